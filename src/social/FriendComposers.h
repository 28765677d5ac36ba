#pragma once
// The two composers that write to another player: the friend request (AddFrdMsgPanel, a note and
// an optional gift, sent as a private message and then the request, on the session of the open
// betting table or the hall) and the private message (SendFrdPriMsgPanel, on the hall). Both show
// the addressee, a text frame of at most 300 bytes and the gift strip. A composer whose request
// gets no answer within the spinner's time-out gives the player back the screen.
#include "data/Player.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

class ChooseItemLayer;
class DRInputFrame;
namespace eng {
class MenuItem;
}

class FriendComposer : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static constexpr int kMaxTextBytes = 300;

    virtual Player* getPlayer() const { return player_.get(); }
    virtual void setPlayer(Player* player) { player_ = player; }
    ChooseItemLayer* getChooser() const { return chooser_; }
    DRInputFrame* getTextFrame() const { return text_; }
    eng::MenuItem* getSendButton() const { return send_; }

    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    bool initWithPlayer(Player* player, const char* title, const char* placeHolder);
    virtual void sendTouched() = 0;
    // Waits for the reply of what was sent; without one in time, onReplyTimeOut runs.
    void awaitReply();
    void replyCame();
    virtual void onReplyTimeOut() = 0;
    std::string text() const;
    // Refuses a text with a sensitive word when the word check is on (the frame is emptied).
    bool refusedWords(const char* what);
    bool belowSocialVip() const;
    int socialVipLevel() const;

    eng::RefPtr<Player> player_;
    ChooseItemLayer* chooser_ = nullptr;
    DRInputFrame* text_ = nullptr;
    eng::MenuItem* send_ = nullptr;
    int sentItem_ = 0;
    int sentCount_ = 0;
};

class AddFrdMsgPanel : public FriendComposer {
public:
    static AddFrdMsgPanel* createWithPlayer(Player* player);
    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    const char* typeName() const override { return "AddFrdMsgPanel"; }

protected:
    void sendTouched() override;
    void onReplyTimeOut() override;

private:
    void onApplied();
    bool refusesApply(uint32_t status);
    // The private message that carried a gift: taken only while this panel's own is unanswered.
    bool onGiftMessageReply(MsgParam& param);
    // The private message of this request went out and its answer has not come: a 44047 of the
    // private-message composer is not this panel's.
    bool messageSent_ = false;

    SessionSubscription blackjack_{this, &SessionSubscription::blackjack};
    SessionSubscription forest_{this, &SessionSubscription::forestParty};
    SessionSubscription birds_{this, &SessionSubscription::birdsAndBeasts};
    SessionSubscription fruit_{this, &SessionSubscription::fruitMachine};
    SessionSubscription hall_{this, &SessionSubscription::hall};
};

class SendFrdPriMsgPanel : public FriendComposer {
public:
    static SendFrdPriMsgPanel* createWithPlayer(Player* player);
    // The gift preset by the friend picker.
    void setDefaultItem(int itemId, int count);
    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    const char* typeName() const override { return "SendFrdPriMsgPanel"; }

protected:
    void sendTouched() override;
    void onReplyTimeOut() override;

private:
    void onMessageSent();
    bool refusesMessage(uint32_t status);

    SessionSubscription hall_{this, &SessionSubscription::hall};
};
