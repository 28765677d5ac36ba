#pragma once
// The touch blocker (layer key 9): an invisible full-screen layer that swallows every touch while
// a request is outstanding and declares the network lost when it stays up for 40 s.
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

namespace eng {
class Event;
class Touch;
}

class LoadingLayer : public eng::LayerColor, public DRBasePanelDelegate {
public:
    static constexpr float kTimeOut = 40.f;

    static LoadingLayer* create();
    // The blocker registered under key 9, made (hidden) and registered on first use.
    static LoadingLayer* shareLoadingLayer();
    bool init() override;

    void activate() override;
    void deactivate() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void overTime(float dt);

    eng::EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }
    const char* typeName() const override { return "LoadingLayer"; }

    ~LoadingLayer() override;

protected:
    void attachListener();

    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
