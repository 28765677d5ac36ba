#pragma once
// The table frame the three betting games share: the table is shown and left, listens on its
// game's session, counts the countdown down every second, sends the player's bet vector at most
// once a second while betting (and at once on a balance push), seats and unseats players, takes
// other seats' bets, balance, chat and review-reward messages and the common refusals, routes
// touches to the chat bar and the seats, shows the last chat line at the top and offers the
// review reward after a big win. Each game's table (Parts of its own) derives from it and adds its
// board, its room-entry snapshot, its state push and its draw.
//
// A refused bet is taken back in every phase: the own-bets reply's refusals (9105, 9113, 9114) act
// while betting too; only a plain confirmation (status 0) is ignored while betting, since the
// player's later bets are newer than the server's view in it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "minigames/betting/BettingGame.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BettingTableScreen.h"
#include "shell/CloseButtonScreen.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/SessionSubscription.h"

namespace eng {
class ClippingNode;
class EventListener;
class Label;
class LayerColor;
class Menu;
class MenuItem;
class Sprite;
class Touch;
class Event;
namespace ui {
class RichText;
}
} // namespace eng

struct MsgParam;
struct NetCmd_BettingChatPush;
struct NetCmd_BettingChatReply;
struct NetCmd_GoodReviewRewardReply;
struct NetCmd_MoneyRefresh;
class Player;

namespace betting {

class PlayerFrame;

class GameLayer : public eng::Layer,
                  public DRBasePanelDelegate,
                  public CDrenakServerDelg,
                  public BettingTableScreen,
                  public CloseButtonScreen {
public:
    static constexpr int kSeats = 6;
    static constexpr int kMaxChatIn = 249;
    // The room status of a betting table.
    enum RoomStatus { kBetting = 0, kDrawing = 2 };

    const GameValues& game() const { return *game_; }

    void activate() override;
    void deactivate() override;
    bool onMessage(int id, MsgParam& param) override;
    virtual bool onGrayLayerTouchBegan(eng::Touch* touch, eng::Event* event);

    int getRoomType() const override { return roomType_; }
    void setRoomType(int type) override { roomType_ = type; }
    virtual int getMyPos() const { return myPos_; }
    void setMyPos(int seat) override { myPos_ = seat; }
    virtual int getRoomStatus() const { return roomStatus_; }
    virtual void setRoomStatus(int status) { roomStatus_ = status; }
    virtual eng::LayerColor* getGrayLayer() const { return grayLayer_; }
    virtual void setGrayLayer(eng::LayerColor* layer) { grayLayer_ = layer; }

    // The back button: asks whether to leave (language text 1012).
    void closeBtnTouched(eng::Ref* sender) override;
    // Leaves the table: back to the lobby and the room choice.
    void backBtnTouched(eng::Ref* sender);
    void onAppEnterBg() {}
    void onAppEnterFg() {}
    PlayerFrame* getPFByPos(int seat) const;
    PlayerFrame* myFrame() const { return getPFByPos(myPos_); }
    void countDownTime(float dt);
    void updateYaFenData(float dt);
    // Sends the whole bet vector now and marks it sent (while the session is logged in).
    void sendYaFenVec();
    void setBonusRandomValue(float dt);
    void hideJieSuanAnim(float dt);
    void updateLastTalk(int sex, const std::string& name, int userType, const std::string& text);
    // Removes the effect nodes of the round's show.
    void clearOneGameOverA();
    void addEffect(eng::Node* node);

    int getCountdownSeconds() const { return countdown_; }
    void setCountdownSeconds(int seconds) { countdown_ = seconds; }
    // Starts the countdown from `milliseconds`: its whole seconds show at once, and every second
    // the timer shows them and counts one down.
    void startCountdown(uint32_t milliseconds);
    eng::ui::RichText* getLastTalk() const { return lastTalk_; }
    eng::MenuItem* getBackBtn() const { return backBtn_; }
    eng::Sprite* getWaitBanner() const { return waitBanner_; }
    eng::Menu* getTableMenu() const { return tableMenu_; }
    const eng::Vector<eng::Node*>& getEffects() const { return effects_; }

protected:
    explicit GameLayer(const GameValues& game);
    ~GameLayer() override;
    // Builds the shared parts: seat frames (makeFrame), dimming layer, the last-chat line.
    bool initFrame();

    // --- what each game gives ---------------------------------------------------------------------
    virtual PlayerFrame* makeFrame(int seat) = 0;
    // The game's own messages (room-entry snapshot, state push...); whether consumed.
    virtual bool onGameMessage(int id, MsgParam& param) = 0;
    // The countdown shows `text` on the game's countdown label(s).
    virtual void showCountdown(const std::string& text) = 0;
    // The touch area that opens the chat panel, in table coordinates.
    virtual eng::Rect chatBarRect() const = 0;
    // The chat panel under the game's chat key, made (hidden) when absent.
    virtual eng::Node* chatPanel(bool create);
    // The game's jackpot label, for the decorative ticker (null: none).
    virtual eng::Label* jackpotLabel() const { return nullptr; }
    // The round's win of the local player against 20 x UpperBets, from the game's result record.
    virtual std::vector<std::pair<uint32_t, int>> roundWins() const { return {}; }
    // The end of a round's show (hideJieSuanAnim): the game's own parts of it go back.
    virtual void restoreResultShow() {}
    // The game's parts when the table opens and closes (music, board, listeners).
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    // The bet board shows (the table ignores its own touches then).
    virtual bool isBoardShown() const { return false; }
    // The player's bets were refused wholly (9113): the board takes them back.
    virtual void clearOwnBets();
    // A player took `frame`'s seat (after the frame shows them and their gold).
    virtual void onSeatTaken(PlayerFrame* frame) { (void)frame; }
    // The last-chat line's box (width, height) and where it stands.
    virtual eng::Size lastTalkSize() const { return eng::Size(690, 38); }
    virtual eng::Vec2 lastTalkPos() const { return eng::Vec2(630, 693); }

    // A betting phase begins: every seat starts from no bets.
    void beginBettingRound();
    // The room can no longer be used: the table is left and the room choice offers a fitting room.
    void roomUnusable();
    // Language text 1003 with the shop's gold top-up.
    static void tipGoldNoEnough();
    // The settings panel, made afresh, without its account-switch and feedback buttons.
    static void openSettings();
    // The chat line of a seat reached the table (44204 for the own seat, 45155 for others).
    void takeChatLine(int seat, const std::string& text);

    const GameValues* game_;
    int roomType_ = 1;
    int myPos_ = 0;
    int roomStatus_ = kBetting;
    int countdown_ = 0;
    std::array<PlayerFrame*, kSeats> frames_{};
    eng::LayerColor* grayLayer_ = nullptr;
    eng::Menu* tableMenu_ = nullptr;
    eng::MenuItem* backBtn_ = nullptr;
    eng::Sprite* waitBanner_ = nullptr;
    eng::ClippingNode* lastTalkClip_ = nullptr;
    eng::ui::RichText* lastTalk_ = nullptr;
    eng::Vector<eng::Node*> effects_;
    SessionSubscription session_;

private:
    bool onSharedMessage(int id, MsgParam& param, bool& consumed);
    void onMoneyRefresh(const NetCmd_MoneyRefresh& money);
    // 9132: the reward was claimed before.
    bool refusesGoodReview(uint32_t status);
    void onGoodReviewReward(const NetCmd_GoodReviewRewardReply& reward);
    // 9155: the chat costs more gold than the player has.
    bool refusesChat(uint32_t status);
    void onChatReply(const NetCmd_BettingChatReply& reply);
    // Refused pushes are the server's business.
    bool quietRefusal(uint32_t) { return true; }
    void onChatPush(const NetCmd_BettingChatPush& push);
    void onOwnBetsReply(MsgParam& param);
    void onTouchEnded(eng::Touch* touch);
    void addListeners();
    void removeListeners();

    eng::Vec2 touchStart_;
    bool moved_ = false;
    std::vector<eng::RefPtr<eng::EventListener>> listeners_;
};

} // namespace betting
