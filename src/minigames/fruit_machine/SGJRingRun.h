#pragma once
// The draw of the fruit machine, from the result the part keeps: the lamp runs round the ring and
// stops on the server's cell; a special prize runs further lamps, each with its banner, copy on the
// grid or kitten roll; every landed lamp updates the seats' win figures; at the end the result
// picture and sound show and the history strip gets its entry. It is one chain of engine actions
// on the table (tag kRunTag), stopped at every status change. The part lights the board's cells,
// hands the seats their winnings and the prize shows their kinds; of the table it needs the node
// it runs on and the list of the round's sprites (SGJShowHost).
#include <vector>

#include "minigames/fruit_machine/SGJShowHost.h"
#include "net/msg/SGJMsgs.h"

namespace eng {
class FiniteTimeAction;
}

namespace sgj {

class SGJBoard;
class SGJPrizeShows;
class SGJSeats;

class SGJRingRun {
public:
    static constexpr int kRunTag = 888;
    static constexpr int kResultPictureTag = 887;

    SGJRingRun(SGJShowHost& host, SGJBoard& board, SGJSeats& seats, SGJPrizeShows& prizes)
        : host_(host), board_(board), seats_(seats), prizes_(prizes) {}

    // A draw's result: kept for the run (its lamps up to the first outside the ring).
    void takeResult(const SGJDrawResult& draw);
    // The lamp run of the kept result (nothing without a lamp).
    void runCircle();
    // The run stops where it is.
    void stop();
    // A new lamp sound for the next run (at each betting start).
    void pickLampSound();

    void animalBeCheck();
    void nidengBeCheck();
    void jiansuBeCheck();
    void showResultSG();
    void addResultRecord();
    void showAllPlayerWinInfoByIndex(int k);
    void resumeNiDengEffect();
    void pauseNiDengEffect();

    int litCell() const { return litCell_; }
    void setLitCell(int cell) { litCell_ = cell; }
    // The lamp's steps since the draw began (every move of the light, forwards or back).
    int lampSteps() const { return lampSteps_; }
    const SGJDrawResult& result() const { return result_; }
    const std::vector<SGJLamp>& lamps() const { return lamps_; }

private:
    eng::FiniteTimeAction* lampPhase(int k);
    eng::FiniteTimeAction* prizePart(int kind);
    eng::FiniteTimeAction* display(int kind);
    void firstLanding();
    void landLamp(int k);
    eng::FiniteTimeAction* sideRun();
    void kittenRoll();
    void placeCopy(int cell, int place);
    void luckyFlash(int cell);
    void addChild(eng::Node* node, int z);

    SGJShowHost& host_;
    SGJBoard& board_;
    SGJSeats& seats_;
    SGJPrizeShows& prizes_;
    SGJDrawResult result_;
    std::vector<SGJLamp> lamps_;
    int litCell_ = 0;
    int slowSteps_ = 0;
    int lampSteps_ = 0;
    unsigned lampSound_ = 0;
    int lampSoundNumber_ = 1;
    int gridPlace_ = 0;
};

} // namespace sgj
