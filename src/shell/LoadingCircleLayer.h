#pragma once
// The busy spinner: a dimmed layer with a turning picture and a one-line text that swallows the
// touches on it while the system waits for a server, and gives up after its time-out: it then
// tells its delegate, or shows the network time-out message that leads back to the title screen.
#include <string>

#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

namespace eng {
class Event;
class Label;
class Sprite;
class Touch;
}

// Told instead of the default message when a spinner times out.
class LoadingCircleDelegate {
public:
    virtual void overTime() = 0;

protected:
    ~LoadingCircleDelegate() = default;
};

class LoadingCircleLayer : public eng::LayerColor, public DRBasePanelDelegate {
public:
    static constexpr int kDefaultTimeOut = 40;
    // The fishing table's text after a return to the foreground; see deactivate().
    static constexpr const char* kReconnectText = "网络连接已断开,正在恢复...";
    // The text of a connection or a login that did not answer in time.
    static constexpr const char* kTimeOutText = "网络连接超时,请检查网络然后重试！";
    // The spinner's own time-out, when no delegate takes it (its own wording, full-width comma).
    static constexpr const char* kSpinnerTimeOutText = "网络连接超时，请检查网络然后重试";

    static LoadingCircleLayer* createWithSize(const eng::Size& size, const eng::Color4B& color);
    virtual bool initWithSize(const eng::Size& size, const eng::Color4B& color);

    // Shows the spinner, swallows touches on it and (re)starts the time-out from its full value.
    void activate() override;
    void activateWithTip(const char* text);
    // Hides the spinner. While the table's reconnect text shows within 3 s of a return to the
    // foreground, the spinner stays up one more second instead.
    void deactivate() override;

    virtual eng::Sprite* getCircleS() const { return circle_; }
    virtual void setCircleS(eng::Sprite* sprite) { circle_ = sprite; }
    virtual eng::Label* getInfoL() const { return info_; }
    virtual void setInfoL(eng::Label* label) { info_ = label; }
    virtual int getMsgTimeOut() const { return msgTimeOut_; }
    virtual void setMsgTimeOut(int seconds) { msgTimeOut_ = seconds; }

    void setDelegate(LoadingCircleDelegate* delegate) { delegate_ = delegate; }
    LoadingCircleDelegate* getDelegate() const { return delegate_; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    // The time-out.
    void overTime(float dt);
    void overTimeWithoutTip(float dt);

    eng::EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }
    const char* typeName() const override { return "LoadingCircleLayer"; }

protected:
    LoadingCircleLayer() = default;
    ~LoadingCircleLayer() override;

    eng::Sprite* circle_ = nullptr; // children of the layer
    eng::Label* info_ = nullptr;
    int msgTimeOut_ = kDefaultTimeOut;
    LoadingCircleDelegate* delegate_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
