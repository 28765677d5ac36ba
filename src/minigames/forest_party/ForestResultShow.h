#pragma once
// The forest party's result show after the winner is found: the congratulation banner with the
// result's side, the winner (and for the three colours, the four animals and the lamp run the
// figures it stands for) shown big with its odds, the winner's flight into the history with the
// side word, which then marks its record. The part owns the banner and the side word; the table
// dims itself for the show and, once the side word is in the history, shows the settlement.
#include "engine/base/Types.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "net/SLWHRound.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace slwh {

// What the result show needs of its table.
class ForestResultShowHost {
public:
    // The table node the show stands on.
    virtual eng::Node& resultTable() = 0;
    // The result being shown.
    virtual const SLWHResult& shownResult() const = 0;
    // The congratulation begins for `winner` (null for none): the table dims, the prelude's icon
    // and the lamp run's pieces go, the winner looks normal again and the burst goes off.
    virtual void onCongratulation(eng::Node* winner) = 0;
    // A node of the round's show, removed when the next round begins.
    virtual void addShowNode(eng::Node* node, int z) = 0;
    virtual void burst(const char* plist, const eng::Vec2& at) = 0;
    // The board's odds of an animal of a colour; -1 without a board.
    virtual int oddsOf(int kind, int colour) const = 0;
    // The winner becomes the history's newest record; the history's box and newest record.
    virtual void toHistory(AnimalSprite* figure) = 0;
    virtual eng::Node* historyBox() = 0;
    virtual AnimalSprite* newestRecord() = 0;
    // The ring's figures of a lamp run lose their colour.
    virtual void markLampRun() = 0;
    // The side word marked the record: the settlement follows.
    virtual void onShowEnd() = 0;

protected:
    ~ForestResultShowHost() = default;
};

class ForestResultShow {
public:
    // A result figure's odds label and the result badge.
    static constexpr int kLabelTag = 884;
    static constexpr int kBadgeTag = 885;

    explicit ForestResultShow(ForestResultShowHost& host) : host_(host) {}

    // The banner, hidden, on `table`.
    void build(eng::Node& table);
    // The show for the winner `node` (the ring's figure, the lamp run's icon or null).
    void congratulate(eng::Node* node);
    void showResultAnimal();
    void rstAnimStartMove(eng::Node* node);
    void onResultAnimalMoveEnd(eng::Node* node);
    // The banner hides.
    void hideBanner();
    // A new round: the banner stops and hides, the side word goes.
    void clear();

    eng::Sprite* banner() const { return banner_; }

private:
    AnimalSprite* resultFigure(int kind, int colour, bool withOdds);
    // The side word marks the newest record and goes.
    void endShow();

    ForestResultShowHost& host_;
    eng::Sprite* banner_ = nullptr;
    eng::Sprite* sideMarker_ = nullptr;
};

} // namespace slwh
