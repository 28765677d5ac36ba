#pragma once
// The forest party's wheel run: the spins of one result (one for most kinds, one per result entry
// for the lamp run, three seconds apart), the music of the kind, the lamp run's icon and counter in
// the middle, and what each kind does when its spin ends: the winner rises to the centre, the
// three colours and the four animals walk their matching figures, the lamp run collects each
// figure at the sides. Then the table's result show brings the winner out.
#include "engine/base/Vector.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "net/SLWHRound.h"

namespace eng {
class FiniteTimeAction;
class Node;
} // namespace eng

namespace slwh {

class ForestWheel;

// What the run needs of its table.
class ForestRunHost {
public:
    // The table node: the run's timers and its middle pieces are on it.
    virtual eng::Node& runTable() = 0;
    virtual const SLWHResult& runResult() const = 0;
    virtual ForestWheel& runWheel() = 0;
    // The prelude's parked icon (null when none).
    virtual eng::Node* preludeIcon() = 0;
    // A spin starts: the prelude's icon and the bonus board go below the show, the table lights up.
    virtual void onSpinStarts() = 0;
    // The winner (the ring's figure, the lamp run's icon or null) is shown.
    virtual void showWinner(eng::Node* winner) = 0;
    // The jackpot's winner is found: the bonus board shows the server's jackpot.
    virtual void onJackpotShown(int jackpot) = 0;

protected:
    ~ForestRunHost() = default;
};

class ForestRun {
public:
    // The lamp run's counter and icon in the middle, the highlight of a figure.
    static constexpr int kCounterTag = 881;
    static constexpr int kLampRunIconTag = 882;
    static constexpr int kHighlightTag = 886;

    explicit ForestRun(ForestRunHost& host) : host_(host) {}

    // A new result: no spin has run.
    void reset() { lampRunStep_ = 0; }
    // The next spin of the result (nothing once every entry has had its spin).
    void spinNext();
    // The next spin after `delay` seconds.
    void scheduleNext(float delay);
    // The spin's last figure stopped.
    void onSpinEnd();
    // The voice of the three colours and the four animals as the ring settles.
    void playModelEffect();
    // A new round: the pending spin and the counter's timers stop.
    void stopTimers();
    // The figures the lamp run collected at the sides go.
    void clearCollected();

    int step() const { return lampRunStep_; }
    const eng::Vector<AnimalSprite*>& collected() const { return lampRunFigures_; }

    static void setAnimalBeSelected(eng::Node* node);
    static void setAnimalNormal(eng::Node* node);

private:
    void highlight(eng::Node* node, float wait, eng::FiniteTimeAction* after);
    void walkWinners(const SLWHResultEntry& winner, bool byColour);
    void setCaiDengRandomValue();
    void showCaiDengFinalValue();
    static void playResultAnimalEffect(eng::Node* node);
    static void playAnimalWinEffect(eng::Node* node);

    ForestRunHost& host_;
    int lampRunStep_ = 0;
    eng::Vector<AnimalSprite*> lampRunFigures_;
};

} // namespace slwh
