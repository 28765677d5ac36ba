#pragma once
// The director owns the frame loop: one running scene, the scheduler, the action manager and the
// event dispatcher. Time advances only through mainLoop(dt).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Node;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    EXACT_FIT,    // stretch the design to the frame
    NO_BORDER,    // cover the frame, cropping one axis
    SHOW_ALL,     // fit inside the frame, with bars
    FIXED_HEIGHT, // keep the design height
    FIXED_WIDTH,  // keep the design width
};

class Director {
public:
    static Director* getInstance();
    // Ends the running scene, drops every cache and the singletons that registered a reset, and
    // deletes the director; the next getInstance starts a fresh engine (tests use this).
    static void destroyInstance();
    // Registers a function that destroyInstance calls (caches and singletons of the engine).
    static void addResetHook(std::function<void()> hook);

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // Runs `scene` at once as the running scene (the first scene), or replaces the running one.
    void runWithScene(Scene* scene);
    // Switches to `scene` at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    // One frame: scene switch, handed-over functions, timers and actions (unless paused), the
    // frame observers (a drawing backend), then the autorelease pool is drained.
    void mainLoop(float dt);
    // mainLoop with the animation interval.
    void mainLoop();
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return lastDt_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Paused: frames still run handed-over functions and drain the pool, but timers and actions
    // stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Asks the host to stop the frame loop.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    // Drawing on or off (the host turns it off in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The device screen in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design size.
    Size getWinSize() const { return designSize_; }
    // The part of the design that is on the screen, and its origin.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    // Design units to screen pixels on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Called at the end of every frame with the running scene (drawing, screenshots).
    int addFrameObserver(std::function<void(Scene*)> observer);
    void removeFrameObserver(int id);

private:
    Director();
    ~Director();
    void setNextScene();
    void updateViewport();

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;

    double animationInterval_ = 1.0 / 60;
    uint64_t totalFrames_ = 0;
    float lastDt_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool animating_ = true;

    Size frameSize_{1280, 720};
    Size designSize_{1280, 720};
    Size visibleSize_{1280, 720};
    Vec2 visibleOrigin_;
    float scaleX_ = 1, scaleY_ = 1;
    ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;

    struct Observer {
        int id;
        std::function<void(Scene*)> fn;
    };
    std::vector<Observer> observers_;
    int nextObserverId_ = 1;
};

} // namespace eng
