#pragma once
// The match rooms' bar at the top centre of the table: the box with the room's name and my rank
// "rank/total", the match clock with its animation, and the banner that starts and ends a match.
// All of it stays hidden outside the match rooms (the banner at scale 0); the match messages and
// the room environment start the clock, name the room and show the bar.
namespace eng {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
}

class TableMatchBar {
public:
    // Builds the boxes (z-order 0) and the banner (z-order 8) on the table for a screen of W x H.
    void build(eng::Node* table, float W, float H);

    // One second of the match clock. While more than a second is left the clock counts down
    // (the last five seconds with a tick) and true comes back; at the end the clock hides, the end
    // banner pops up and false comes back.
    bool countDown();
    // The clock at `seconds` (negative ones count as 0), shown unless `hideClock`.
    void setMatchTime(int seconds, bool hideClock);
    // My rank "rank/total"; negative values change nothing.
    void showRank(int rank, int total);
    void showRankLabel(bool shown);
    int getMatchSeconds() const { return matchSeconds; }
    void setMatchSeconds(int seconds) { matchSeconds = seconds; }

    eng::Scale9Sprite* getMatchInfoBg() const { return MatchInfoBg; }
    eng::Label* getMatchNameL() const { return MatchNameL; }
    eng::Label* getMatchRankL() const { return MatchRankL; }
    eng::Scale9Sprite* getMatchTimeBg() const { return MatchTimeBg; }
    eng::Label* getMatchTimeL() const { return MatchTimeL; }
    eng::Sprite* getStartS() const { return StartS; }

private:
    void showEndBanner();
    // The clock shows the seconds left as minutes and seconds.
    void showClock();

    int matchSeconds = 0;
    eng::Scale9Sprite* MatchInfoBg = nullptr;
    eng::Label* MatchNameL = nullptr;
    eng::Label* MatchRankL = nullptr;
    eng::Scale9Sprite* MatchTimeBg = nullptr;
    eng::Label* MatchTimeL = nullptr;
    eng::Sprite* StartS = nullptr;
};
