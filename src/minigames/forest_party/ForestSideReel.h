#pragma once
// The forest party's side board at the top of the table: the countdown of the round and, during a
// result, the reel of the side words (banker, player, tie) that rolls through its window and stops
// on the result's side. The part owns the board and its words; it needs nothing of the table but
// the node it stands on.
#include <array>

namespace eng {
class Label;
class Node;
class Sprite;
} // namespace eng

namespace slwh {

class ForestSideReel {
public:
    // The side words' pictures, banker, player, tie.
    static const char* const kWords[3];

    // The board at the top middle of `table`.
    void build(eng::Node& table);
    // The reel rolls after `delay` seconds and stops on `side` (0 banker, 1 player, 2 tie; another
    // side stops on the banker, silently); the countdown goes blank meanwhile.
    void run(int side, int delay);
    // The words stop and hide.
    void clear();
    void hideWords();

    eng::Label* countdown() const { return countdown_; }

private:
    eng::Sprite* board_ = nullptr;
    std::array<eng::Sprite*, 3> words_{}; // banker, player, tie
    eng::Label* countdown_ = nullptr;
};

} // namespace slwh
