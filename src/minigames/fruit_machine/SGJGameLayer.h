#pragma once
// The fruit-machine table (layer key 301): a ring of 24 lamp cells round the board, eight fruit
// bet buttons below it, six seats in a column at the right, the result history, the countdown,
// the score and double-up boards and the chat line at the top. It is the message delegate of the
// fruit-machine session while it is shown and shows the round the server drives: betting (0), the
// lamp run of the draw with its special prizes (2), the double-up offer (3) and the settlement
// (4). The table is built anew at each entry; leaving removes it. It stands on the betting games'
// table frame (seats, balances, the bet sends, the shared messages and refusals, leaving, chat)
// and is its own bet board.
//
// The table reads the messages and steps the round; its parts own the rest: the board (ring,
// buttons, countdown, history, tips), the betting (menu, chips, stakes), the seats, the lamp run,
// the prize shows and the double-up. The getters below forward to them.
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "minigames/betting/BetBoard.h"
#include "minigames/betting/BettingGameLayer.h"
#include "minigames/fruit_machine/SGJBetting.h"
#include "minigames/fruit_machine/SGJBoard.h"
#include "minigames/fruit_machine/SGJDoubleUpBoards.h"
#include "minigames/fruit_machine/SGJPrizeShows.h"
#include "minigames/fruit_machine/SGJRingRun.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJSeats.h"
#include "minigames/fruit_machine/SGJShowHost.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "net/msg/SGJMsgs.h"

namespace eng {
class Event;
class Label;
class Menu;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
class Touch;
namespace ui {
class ListView;
class RichText;
} // namespace ui
} // namespace eng

namespace sgj {

class SGJPlayerFrame;

// Seats 1..6.
using PlayerPos = int;
// 0 betting, 2 draw, 3 double-up, 4 settlement.
using RoomStatus = int;

class SGJGameLayer : public betting::GameLayer,
                     public betting::BetBoard,
                     private SGJShowHost,
                     private SGJSeatsHost,
                     private SGJDoubleUpHost,
                     private SGJBettingHost {
public:
    static constexpr int kRunTag = SGJRingRun::kRunTag;
    static constexpr int kResultPictureTag = SGJRingRun::kResultPictureTag;
    static constexpr int kLeaveBoxTag = 882;
    static constexpr int kPrizeKinds = SGJPrizeShows::kPrizeKinds;

    SGJGameLayer();
    static SGJGameLayer* create();
    bool init() override;
    ~SGJGameLayer() override;

    bool onGrayLayerTouchBegan(eng::Touch* touch, eng::Event* event) override;
    virtual int getAddYaZhuNum() const { return betting_.chip(); }
    virtual void setAddYaZhuNum(int value) { betting_.setChip(value); }
    virtual eng::MenuItemSprite* getQinglingBtn() const { return betting_.qinglingButton(); }
    virtual void setQinglingBtn(eng::MenuItemSprite* button) { betting_.setQinglingButton(button); }
    virtual eng::Scale9Sprite* getZongYaFenBg() const { return board_.totalsBox(); }
    virtual void setZongYaFenBg(eng::Scale9Sprite* bg) { board_.setTotalsBox(bg); }

    // The room type (1..4) and its chip set.
    void setRoomType(int type) override;

    // --- seats and bets ----------------------------------------------------------------------
    SGJPlayerFrame* getPFByPos(PlayerPos pos) const;
    // The bet board: the total-bet box shows while betting; every seat's bets reach the buttons.
    bool isBoardUp() const override { return isZongYaFenShown(); }
    bool takesSeatBets() const override { return true; }
    void addYaFen(PlayerPos pos, int value, int index) override { betting_.addYaFen(pos, value, index); }
    void throwChoumaByValue(PlayerPos pos, int value, int index) override {
        betting_.throwChoumaByValue(pos, value, index);
    }
    void throwChoumaByType(PlayerPos pos, int chip, int index) { betting_.throwChoumaByType(pos, chip, index); }
    void qingling() override { betting_.qingling(); }
    SGJXiaZhuItem* getXiaZhuItemBySGIndex(int cell) const { return board_.betButtonOfCell(cell); }
    void chipTouched(int slot) { betting_.chipTouched(slot); }
    void xuyaTouched(eng::Ref* sender) { betting_.xuyaTouched(sender); }
    void qinglingTouched(eng::Ref* sender) { betting_.qinglingTouched(sender); }
    void rechargeTouched(eng::Ref* sender) { betting_.rechargeTouched(sender); }
    void settingsTouched(eng::Ref* sender) { betting_.settingsTouched(sender); }

    void cleanYaFenData() { betting_.cleanYaFenData(); }
    void setZongYaFeVisible(bool shown) { board_.showTotals(shown); }
    bool isZongYaFenShown() const { return board_.totalsShown(); }
    void clearOneGameOverA();
    void hideAnimateSprites();
    // The end of the settlement's show: the table back and, after a big win, the review offer.
    void showHpylpanel();

    // --- the draw ----------------------------------------------------------------------------
    void runCircle(float) { run_.runCircle(); }
    void animalBeCheck() { run_.animalBeCheck(); }
    void nidengBeCheck() { run_.nidengBeCheck(); }
    void jiansuBeCheck() { run_.jiansuBeCheck(); }
    void showResultSG() { run_.showResultSG(); }
    void addResultRecord() { run_.addResultRecord(); }
    void showAllPlayerWinInfoByIndex(int k) { run_.showAllPlayerWinInfoByIndex(k); }
    void resumeNiDengEffect() { run_.resumeNiDengEffect(); }
    void pauseNiDengEffect() { run_.pauseNiDengEffect(); }
    // The banner marks of kinds 2, 3 and 4 (state digits from the right, 1 coloured).
    void showBannerWithState(int kind, int state) { prizes_.showBannerWithState(kind, state); }

    // --- the double-up -----------------------------------------------------------------------
    void showBiBeiBoard() { doubleUp_.showBiBeiBoard(); }
    void showDeFenBoard() {}
    void halveTouched(eng::Ref* sender) { doubleUp_.halveTouched(sender); }
    void doubleTouched(eng::Ref* sender) { doubleUp_.doubleTouched(sender); }
    void guessTouched(uint8_t choice) { doubleUp_.guessTouched(choice); }
    int scoreValue() const { return doubleUp_.scoreValue(); }

    // --- what the table shows ----------------------------------------------------------------
    SGJSGItem* getCell(int index) const { return board_.cell(index); }
    SGJXiaZhuItem* getBetButton(int index) const { return board_.betButton(index); }
    int getLitCell() const { return run_.litCell(); }
    // The lamp's steps since the draw began (every move of the light, forwards or back).
    int getLampSteps() const { return run_.lampSteps(); }
    int getCountDown() const { return countdown_; }
    eng::Label* getCountDownLabel() const { return board_.countdownLabel(); }
    eng::Sprite* getCountDownTitle() const { return board_.countdownTitle(); }
    eng::Label* getScoreLabel() const { return doubleUp_.scoreLabel(); }
    eng::Label* getDiceLabel() const { return doubleUp_.diceLabel(); }
    eng::Sprite* getScoreBoard() const { return doubleUp_.scoreBoard(); }
    eng::Sprite* getDoubleUpBoard() const { return doubleUp_.doubleUpBoard(); }
    eng::MenuItemSprite* getHalveArrow() const { return doubleUp_.halveArrow(); }
    eng::MenuItemSprite* getDoubleArrow() const { return doubleUp_.doubleArrow(); }
    eng::MenuItemSprite* getSmallBtn() const { return doubleUp_.smallButton(); }
    eng::MenuItemSprite* getBigBtn() const { return doubleUp_.bigButton(); }
    eng::Menu* getDoubleUpMenu() const { return doubleUp_.menu(); }
    eng::MenuItemSprite* getBackBtn() const { return betting_.backButton(); }
    eng::MenuItemSprite* getXuyaBtn() const { return betting_.xuyaButton(); }
    eng::MenuItemSprite* getChipBtn(int slot) const { return betting_.chipButton(slot); }
    eng::Menu* getMainMenu() const { return betting_.menu(); }
    eng::Node* getWaitingTip() const { return board_.waitingTip(); }
    eng::Node* getNoWinTip() const { return board_.noWinTip(); }
    eng::ui::ListView* getHistoryList() const { return board_.historyList(); }
    // The history pictures, newest first (index numbering of the cells and signs).
    std::vector<int> historyPictures() const { return board_.historyPictures(); }
    const SGJDrawResult& getResult() const { return run_.result(); }
    const std::vector<SGJLamp>& getLamps() const { return run_.lamps(); }
    eng::Node* getPrizeNode(int kind) const { return prizes_.getPrizeNode(kind); }
    const eng::Vector<eng::Node*>& getRoundSprites() const { return roundSprites_; }
    eng::ui::RichText* getTicker() const { return lastTalk_; }

    const char* typeName() const override { return "sgj::SGJGameLayer"; }

protected:
    betting::PlayerFrame* makeFrame(int seat) override;
    bool onGameMessage(int id, MsgParam& param) override;
    void showCountdown(const std::string& text) override { board_.showCountdown(text); }
    eng::Rect chatBarRect() const override { return eng::Rect(250, 670, 780, 50); }
    std::vector<std::pair<uint32_t, int>> roundWins() const override;
    void onActivated() override;
    void onDeactivated() override;
    void onSeatTaken(betting::PlayerFrame* frame) override;
    eng::Size lastTalkSize() const override { return eng::Size(780, 38); }
    eng::Vec2 lastTalkPos() const override { return eng::Vec2(640, 700); }

private:
    // What the parts ask of the table.
    eng::Node* showNode() override { return this; }
    void keepForRound(eng::Node* sprite) override { roundSprites_.pushBack(sprite); }
    SGJPlayerFrame* seatFrame(int seat) const override { return getPFByPos(seat); }
    int mySeat() const override { return myPos_; }
    int roomStatus() const override { return roomStatus_; }
    int roomType() const override { return roomType_; }
    eng::Node* chipLayer() override { return this; }
    void backTouched(eng::Ref* sender) override { closeBtnTouched(sender); }
    void openTableSettings() override { openSettings(); }

    void listenToTouches();
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // Message handlers.
    void onSnapshot(const NetCmd_SGJEnterReply& snap);
    void onRoomStatus(MsgParam& param);
    void onBetting(const NetCmd_SGJRoomStatus& msg, const SGJBettingStart& start, uint32_t code);
    void onDraw(const NetCmd_SGJRoomStatus& msg, const SGJDrawResult& draw);
    void onDoubleUpStart(const NetCmd_SGJRoomStatus& msg, const SGJDoubleUpStart& start);
    void onSettlement(const NetCmd_SGJRoomStatus& msg, const std::vector<SGJSettleEntry>& entries);
    void onSeatDoubleUp(const NetCmd_SGJSeatDoubleUp& msg) { doubleUp_.onSeatDoubleUp(msg); }
    // A refused seat push (45405) is dropped without a word.
    bool ignoresRefusal(uint32_t) { return true; }

    void startCountDown(uint32_t millis, const char* title);
    void setBackByFrame();
    void stopDraw();
    // The table back from the settlement's show (the menu, the dimming, the seats' order).
    void restoreTable();

    SGJBoard board_;
    SGJSeats seats_{*this};
    SGJPrizeShows prizes_{*this};
    SGJRingRun run_{*this, board_, seats_, prizes_};
    SGJDoubleUpBoards doubleUp_{*this};
    SGJBetting betting_{*this, board_};

    bool touchMoved_ = false;
    eng::Vec2 touchStart_;
    eng::RefPtr<eng::EventListenerTouchAllAtOnce> touchListener_;
    eng::Vector<eng::Node*> roundSprites_;
};

} // namespace sgj
