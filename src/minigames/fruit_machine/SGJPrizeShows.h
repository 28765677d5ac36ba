#pragma once
// The special prizes' shows of the fruit machine's draw: the display of each prize kind 1..12
// (its picture popping up, frames, banners with their marks and falling letters, the treasure box,
// the grand slam's confetti and ribbons), the glow behind them and the coin rain. The part makes
// a kind's display node the first time the kind shows and keeps it; what it needs of the table is
// the node the shows stand on and the list of the round's sprites (SGJShowHost).
#include <array>

#include "engine/base/Types.h"
#include "minigames/fruit_machine/SGJShowHost.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace sgj {

class SGJPrizeShows {
public:
    static constexpr int kPrizeKinds = 12;

    explicit SGJPrizeShows(SGJShowHost& host) : host_(host) {}

    // The glow, hidden, on the show node.
    void buildGlow();
    // The display of prize kind 1..12.
    void showPrize(int kind);
    // The banner marks of kinds 2, 3 and 4 (state digits from the right, 1 coloured).
    void showBannerWithState(int kind, int state);
    // The display node of kind 1..11 (null before it first showed).
    eng::Node* getPrizeNode(int kind) const;
    // Every display shrunk to nothing (their actions run on).
    void shrinkAll();
    // The glow hidden and every display stopped and shrunk.
    void hideAll();

private:
    void showGlow();
    eng::Sprite* prizeNode(int kind, const char* picture, const eng::Vec2& at);
    void coinRain();
    // The banner letters of kinds 2 to 4 drop in one by one; the middle one shakes and greys the marks.
    void dropLetters(int kind, eng::Node* banner);
    // The grand slam's confetti: four bursts on its picture in place of the last ones.
    void dmgPenCaiKuai();
    void addChild(eng::Node* node, int z);

    SGJShowHost& host_;
    std::array<eng::Node*, 11> prizeNodes_{};
    eng::Sprite* glow_ = nullptr;
};

} // namespace sgj
