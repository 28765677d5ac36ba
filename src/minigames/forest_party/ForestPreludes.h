#pragma once
// The preludes of the forest party's special results: the lightning, the three colours, the four
// animals, the jackpot and the lamp run each play their show over the dimmed table and park their
// icon, with the kind's title below it, at the top left, where it stays until the winner is shown.
// The part owns the icon; the table starts a prelude 3.5 s after the result and the spin 5 s later.
#include "engine/base/Types.h"

namespace eng {
class Node;
class Sprite;
class FiniteTimeAction;
} // namespace eng

namespace slwh {

// What the preludes need of their table.
class ForestPreludesHost {
public:
    // The table node the shows stand on.
    virtual eng::Node& showTable() = 0;
    // The grey layer over the table, the table's menu off.
    virtual void dimTable() = 0;
    // A node of the round's show, removed when the next round begins.
    virtual void addShowNode(eng::Node* node, int z) = 0;
    // The jackpot's board, which the jackpot's prelude makes blink and bob.
    virtual eng::Sprite* bonusBoard() = 0;

protected:
    ~ForestPreludesHost() = default;
};

class ForestPreludes {
public:
    // The bobbing of the bonus board.
    static constexpr int kBobTag = 883;

    explicit ForestPreludes(ForestPreludesHost& host) : host_(host) {}

    // The prelude of special kind `kind` (1..5); `colour` is the first result's (the four animals'
    // icon takes it).
    void show(int kind, int colour);
    // A particle burst of the writable folder's `plist` on the table.
    void burst(const char* plist, const eng::Vec2& at);

    // The parked icon (null when none).
    eng::Node* icon() const { return icon_; }
    // The icon leaves the table.
    void dropIcon();
    // The winner comes out: the icon goes, unless it is `shown` (the lamp run's icon becomes the
    // winner), which only hides.
    void releaseIcon(eng::Node* shown);

private:
    void showShanDian();
    void showDaSanYuan();
    void showDaSiXi();
    void showCaiJin();
    void showSongDeng();
    // The icon moves from the table's middle to (270, 635) at `scale` after its entry.
    void parkIcon(eng::Node* icon, float scale, eng::FiniteTimeAction* entry);
    // The prelude's title on its icon: at (icon width / 2, 60) from scale 0, after `wait` it drops by
    // `drop` while growing to `scale` in `time`.
    void addPreludeTitle(eng::Node* icon, const char* picture, float wait, float drop, float scale, float time);
    // A new prelude icon in place of the last one: it pops up with its title in the table's middle,
    // waits, and parks at 0.8.
    void popIcon(const char* picture, const char* titlePicture);

    ForestPreludesHost& host_;
    eng::Node* icon_ = nullptr;
    int colour_ = 0;
};

} // namespace slwh
