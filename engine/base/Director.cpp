/*
 * Drives the frame loop and owns the scheduler, action manager and event dispatcher, along with
 * the running scene and the one waiting to replace it. A frame swaps in the waiting scene, runs
 * the scheduler (which ticks the actions), calls the frame observers and finally empties the
 * autorelease pool. It also derives scale and visible area from the frame size, design size and
 * policy whenever one of the setters is called. Teardown goes through destroyInstance(), which
 * needs the director to exist until its hooks have run.
 */
#include "engine/base/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
Director* g_director = nullptr;
// The action manager ticks before every other update of the frame.
constexpr int kActionManagerPriority = -(1 << 30);

// A function-local static is built on first use, so hooks can be added during static
// initialisation. The list belongs to no director and is not emptied by a teardown, so its hooks
// run again at the next one.
std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

void Director::addResetHook(std::function<void()> hook) { resetHooks().push_back(std::move(hook)); }

void Director::destroyInstance() {
    if (!g_director) return;
    Director* d = g_director;
    // The waiting scene was never entered, so it is released without any exit calls.
    if (d->nextScene_) {
        d->nextScene_->release();
        d->nextScene_ = nullptr;
    }
    if (d->runningScene_) {
        Scene* scene = d->runningScene_;
        // Cleared before the callbacks, so that code they call finds no running scene in the
        // director.
        d->runningScene_ = nullptr;
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    AutoreleasePool::current()->clear();
    // A hook may make a service that adds its own hook: the list can grow while it runs, so each
    // hook is called from a copy and the new ones run too.
    for (size_t i = 0; i < resetHooks().size(); ++i) {
        const std::function<void()> hook = resetHooks()[i];
        hook();
    }
    AutoreleasePool::current()->clear();
    // Exit code and hooks may have queued functions; they run while the services still exist, and
    // the pool is then emptied once more.
    d->scheduler_->runPendingFunctions();
    AutoreleasePool::current()->clear();
    // Cleared only now: a hook calling getInstance() earlier must get this director and not create
    // a second one.
    g_director = nullptr;
    delete d;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {
    scheduler_->scheduleUpdate([this](float dt) { actionManager_->update(dt); }, actionManager_, kActionManagerPriority,
                               false);
}

Director::~Director() {
    delete eventDispatcher_;
    delete actionManager_;
    delete scheduler_;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

// With a scene running, the swap waits for the next mainLoop(), so a scene may ask for its own
// replacement without being torn down in the middle of its call. If asked several times before
// then, the last scene wins.
void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    // Retained before the release below, so queueing the same scene twice cannot free it.
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

// Needs a non-null nextScene_, which mainLoop() checks. The reference taken by replaceScene()
// passes to runningScene_. The waiting slot is emptied before the callbacks, so a replacement
// requested in onEnter() waits for the following frame.
void Director::setNextScene() {
    Scene* old = runningScene_;
    runningScene_ = nextScene_;
    nextScene_ = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }

void Director::mainLoop(float dt) {
    if (nextScene_) setNextScene();
    lastDt_ = dt;
    if (paused_) {
        // Queued functions still run during a pause, while scheduled updates, actions among them,
        // stand still.
        scheduler_->runPendingFunctions();
    } else {
        scheduler_->update(dt);
    }
    ++totalFrames_;
    if (animating_ && runningScene_) {
        // Copy: an observer may remove itself.
        auto observers = observers_;
        for (auto& o : observers) o.fn(runningScene_);
    }
    // An autoreleased object that nobody retained during the frame ends here.
    AutoreleasePool::current()->clear();
}

int Director::addFrameObserver(std::function<void(Scene*)> observer) {
    int id = nextObserverId_++;
    observers_.push_back({id, std::move(observer)});
    return id;
}

void Director::removeFrameObserver(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const Observer& o) { return o.id == id; }),
                     observers_.end());
}

void Director::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
    updateViewport();
}

void Director::updateViewport() {
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        visibleSize_ = designSize_;
        visibleOrigin_ = Vec2::ZERO;
        return;
    }
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    switch (policy_) {
    case ResolutionPolicy::EXACT_FIT: break;
    // The larger scale fills the frame and cuts off the excess; the smaller one below fits
    // everything and leaves bars.
    case ResolutionPolicy::NO_BORDER: sx = sy = std::max(sx, sy); break;
    case ResolutionPolicy::SHOW_ALL: sx = sy = std::min(sx, sy); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        // The height decides the scale and the design width is rewritten to fill the frame: a
        // 600x400 design in a 1600x800 frame gets scale 2 and width 800.
        sx = sy;
        designSize_.width = frameSize_.width / sx;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        sy = sx;
        designSize_.height = frameSize_.height / sy;
        break;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        // A 400x400 design in an 800x400 frame has scale 2, so 400x200 is visible, with its origin
        // at (0, 100).
        visibleSize_ = Size(frameSize_.width / sx, frameSize_.height / sy);
    } else {
        visibleSize_ = designSize_;
    }
    visibleOrigin_ = Vec2((designSize_.width - visibleSize_.width) / 2, (designSize_.height - visibleSize_.height) / 2);
}

} // namespace eng
