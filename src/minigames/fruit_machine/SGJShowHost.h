#pragma once
// What the draw's parts (the lamp run and the prize shows) need of the fruit-machine table: the
// node their sprites and actions stand on, and the list of the sprites made for one round.
namespace eng {
class Node;
}

namespace sgj {

class SGJShowHost {
public:
    // The node the shows stand on and run on (the table).
    virtual eng::Node* showNode() = 0;
    // A sprite made for this round only: the table removes it when the round is cleared.
    virtual void keepForRound(eng::Node* sprite) = 0;

protected:
    ~SGJShowHost() = default;
};

} // namespace sgj
