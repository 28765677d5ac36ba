#pragma once
// The card of one player (layer key 13): head picture in its VIP frame, id, name, sex, gold,
// birthday, charm, city, signature and badges, with a button to ask for or end the friendship.
// Opened only through activateWithPlayer (over the screen registry); whoever opens it sends the
// 44014 that completes it. It listens on the hall and the four mini-game sessions, and takes a
// 44014 only when it describes the player it shows.
#include "data/Player.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/PlayerCardScreen.h"
#include "shell/SessionSubscription.h"

#include <string>

namespace eng {
class Label;
class Sprite;
class MenuItem;
} // namespace eng
struct NetCmd_GetPlayerInfoReply;

class PlayerInfoPanel_2 : public BaseTouchPanel, public PlayerCardScreen, public CDrenakServerDelg {
public:
    static constexpr int kPlayerMissing = 5005;
    static constexpr int kNotAFriend = 9117;

    static PlayerInfoPanel_2* create();
    bool init() override;

    // The one way to open a card: the registered card (or a new one) shows `player` and opens.
    // Null for a null player.
    static PlayerInfoPanel_2* activateWithPlayer(Player* player);
    // Shows `player` in every field.
    void loadInfo(Player* player);

    void setShownPlayer(Player* player) override { loadInfo(player); }
    Player* getShownPlayer() const override { return player_.get(); }
    void OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response) override;

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;

    // A Player built from a 44014 reply.
    static Player* playerFromReply(const NetCmd_GetPlayerInfoReply& reply);
    // The birthday yyyymmdd as "%d-%02d-%02d"; "保密" for 0.
    static std::string birthdayText(int birthday);
    // The badge pictures of the six badge digits, left to right.
    static std::vector<std::string> badgePictures(uint32_t digits);

    // The tag of the VIP glints on the head frame.
    static constexpr int kGlintTag = 10;
    // The big head frame of a VIP level: the level row's big frame picture, the looping sparkle
    // over it and the level's glints; without a row the frame goes back to its place and the
    // sparkle hides. A row without its three frame pictures changes nothing.
    void setHeadFrameFromVipLevel(int vipLevel);
    // The level plate on the frame (hidden without a row).
    void addToHeadFrameLevelIcon(int vipLevel);
    eng::Sprite* getHeadFrame() const { return frame_; }
    eng::Sprite* getFrameSparkle() const { return sparkle_; }
    eng::Sprite* getLevelPlate() const { return plate_; }

    const char* typeName() const override { return "PlayerInfoPanel_2"; }

private:
    void onPlayerInfo(MsgParam& param);
    bool onDeleteFriendReply(MsgParam& param);
    void onWealth(const NetCmd_MoneyRefresh& money);
    void addFriendTouched();
    void deleteFriendTouched();
    void sendDelFriendMsg(eng::Ref*);
    void showFriendButtons();
    void showHead();
    void placeHead(eng::Sprite* head);
    void loadLocalHeadIcon(float dt);
    void clearVipFrame();
    void setFramePicture(const std::string& name);

    eng::RefPtr<Player> player_;
    eng::Label* idL_ = nullptr;
    eng::Label* nameL_ = nullptr;
    eng::Label* goldL_ = nullptr;
    eng::Label* charmL_ = nullptr;
    eng::Label* birthdayL_ = nullptr;
    eng::Label* cityL_ = nullptr;
    eng::Label* signatureL_ = nullptr;
    eng::Sprite* male_ = nullptr;
    eng::Sprite* female_ = nullptr;
    eng::Node* infoBox_ = nullptr;
    eng::Node* badgeRow_ = nullptr;
    eng::Node* head_ = nullptr;
    eng::Sprite* frame_ = nullptr;
    eng::Sprite* sparkle_ = nullptr;
    eng::Sprite* plate_ = nullptr;
    eng::Node* friendMenu_ = nullptr;
    eng::MenuItem* addBtn_ = nullptr;
    eng::MenuItem* deleteBtn_ = nullptr;
    bool deleteSent_ = false;
    SessionSubscription blackjack_{this, &SessionSubscription::blackjack};
    SessionSubscription forest_{this, &SessionSubscription::forestParty};
    SessionSubscription birds_{this, &SessionSubscription::birdsAndBeasts};
    SessionSubscription fruit_{this, &SessionSubscription::fruitMachine};
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
