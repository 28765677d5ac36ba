#pragma once
// The title and login screen (layer key 1). Made once during start-up and never removed: besides
// the screen it carries the duties of the one node that always exists. Its per-frame update polls
// every server connection (the only place the network advances), its keyboard listener is the
// back-key router of the whole application, and it owns the avatar-upload connection. A tap
// anywhere on the visible screen starts the quick login by device (message 112).
#include <cstdint>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "net/msg/LoginMsgs.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/TouchLayer.h"

namespace eng {
class ActionInterval;
class Menu;
class MenuItem;
class Touch;
} // namespace eng

class CDrenakServer;

class TitleLayer : public TouchLayer, public DRBasePanelDelegate {
public:
    // The device name goes into the quick login cut to this many bytes.
    static constexpr size_t kDeviceNameLimit = 15;
    static constexpr int kMaxLoginRequests = 5;
    static constexpr int kSpreadSlots = 4;

    static TitleLayer* create();
    bool init() override;
    ~TitleLayer() override;

    void activate() override;
    void deactivate() override;
    // Every frame, shown or not: the login connection, the avatar connection and the sessions of
    // the current and the connecting game advance.
    void update(float dt) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back-key router: only the back key is handled.
    void onKeyReleased(eng::EventKeyboard::KeyCode code, eng::Event* event);

    void quickLoginTouched(eng::Ref* sender);
    void accountLoginTouched(eng::Ref* sender);
    // The language button: the panel of language editions, made by the maker handed in (the
    // screens above build it); nothing without one.
    void languageTouched(eng::Ref* sender);
    void setLanguagePanelMaker(eng::Node* (*make)()) { languagePanelMaker_ = make; }
    // The customer-service button: the panel under its key, made afresh.
    void customerServiceTouched(eng::Ref* sender);
    // The announcement popup, made by the maker handed in (the screens above build it) at the
    // first activation when it is due; none without one.
    void setAnnouncementMaker(eng::Node* (*make)()) { announcementMaker_ = make; }
    // Builds and sends 112, unless more than five requests went out without a reply.
    void sendQuickLoginMsg();
    // The quick login 112 from the platform's strings.
    static NetCmd_QuickLogin quickLoginRecord();
    // The device tail that ends both login records (112 and the account login 103).
    static LoginDeviceInfo loginDeviceInfo();

    // The avatar upload: connects the avatar server when both pictures can be read.
    void checkUploadHI(float dt);
    CDrenakServer* getHiNetwork() const { return hiNetwork_.get(); }
    void resetHINetwork();

    void schduleMusic(float dt);
    void checkDuiHuanPic();

    // Promoted-app tiles along the right edge.
    void checkSpread();
    void showSpreadApp(float dt);
    void addSpread(int spreadAppId);
    eng::Node* getSpreadSlot(int slot) const {
        return slot >= 1 && slot <= kSpreadSlots ? spreadSlots_[slot - 1] : nullptr;
    }

    // The fish that swim across the background are the fishing table's; whoever builds the screen
    // hands in how to make one: a fish body of a kind (0..8) with its shadow hidden, and a straight
    // move that keeps the fish turned along its way. Without them no fish swim.
    struct BackgroundFish {
        eng::Node* (*create)(int fishType) = nullptr;
        eng::ActionInterval* (*swimTo)(float seconds, const eng::Vec2& to) = nullptr;
    };
    void setBackgroundFish(const BackgroundFish& fish) { backgroundFish_ = fish; }

    // Decorations.
    void movePaopaoMaker(float dt);
    void makePaopao(float dt);
    void addRandomFish(float dt);
    void deleteNode(eng::Node* node);

    eng::Node* getBubbleMaker() const { return bubbleMaker_; }
    const char* typeName() const override { return "TitleLayer"; }
    std::string describe() const override { return active_ ? "open" : "closed"; }

private:
    eng::RefPtr<eng::EventListenerKeyboard> keyListener_;
    std::unique_ptr<CDrenakServer> hiNetwork_;
    eng::MenuItem* accountButton_ = nullptr;
    eng::Node* bubbleMaker_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::Node* spreadSlots_[kSpreadSlots] = {};
    bool announcementShown_ = false;
    bool firstActivation_ = true;
    BackgroundFish backgroundFish_;
    eng::Node* (*languagePanelMaker_)() = nullptr;
    eng::Node* (*announcementMaker_)() = nullptr;
};
