#pragma once
// The scenery of the matchmaking room: the frame, the drifting cloud and the flickering light
// spot, the four islands with their water, the decorations, the "VS" emblem with its lightning and
// the crab mascot with its animation cycle (appear, idle twice, the special animation, idle three
// times, leave, then after 2 s a random pick of the two other specials or appear). Nothing of it
// talks to a server.
#include <string>

namespace eng {
class ArmatureDisplay;
class Node;
class Sprite;
} // namespace eng

class MatchmakingScenery {
public:
    // Builds everything under `container` (content size w x h); once, when the room is made.
    void initStaticUIShow(eng::Node* container, float w, float h);
    // The room opens and closes: the mascot's completion listener and its cycle from "appear".
    void start();
    void stop();
    // The room's title and seats were reset.
    void resetIdleCount() { mascotIdleCount_ = 0; }

    // The end of one of the mascot's animations.
    void animationEventHandler(const std::string& finished);
    // The cloud reached the right edge: again from the left at a new height, scale and speed.
    void moveDoneCallback(eng::Node* cloud);
    // One flicker of the light spot; it schedules the next.
    void fadeInOut(eng::Node* spot);

    const std::string& getMascotPlaying() const { return mascotPlaying_; }
    const std::string& getMascotNext() const { return mascotNext_; }
    int getMascotIdleCount() const { return mascotIdleCount_; }
    eng::Node* getCloud() const { return cloud_; }

private:
    void play(const std::string& name, int times);
    void randomPick();
    void drift(eng::Node* cloud, float y);

    eng::Node* container_ = nullptr;
    eng::ArmatureDisplay* mascot_ = nullptr;
    eng::Node* cloud_ = nullptr;
    int listener_ = -1;
    int mascotIdleCount_ = 0;
    std::string mascotNext_ = "specal an";
    std::string mascotPlaying_;
};
