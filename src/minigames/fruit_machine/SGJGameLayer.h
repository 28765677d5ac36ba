#pragma once
// The fruit-machine table (layer key 301): a ring of 24 lamp cells round the board, eight fruit
// bet buttons below it, six seats in a column at the right, the result history, the countdown,
// the score and double-up boards and the chat line at the top. It is the message delegate of the
// fruit-machine session while it is shown and shows the round the server drives: betting (0), the
// lamp run of the draw with its special prizes (2), the double-up offer (3) and the settlement
// (4). The table is built anew at each entry; leaving removes it. It stands on the betting games'
// table frame (seats, balances, the bet sends, the shared messages and refusals, leaving, chat)
// and is its own bet board.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "minigames/betting/BetBoard.h"
#include "minigames/betting/BettingTable.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "net/msg/SGJMsgs.h"

namespace eng {
class Event;
class FiniteTimeAction;
class Label;
class LayerColor;
class Menu;
class MenuItem;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
class Touch;
namespace ui {
class ListView;
class RichText;
} // namespace ui
} // namespace eng

class Player;

namespace sgj {

class SGJPlayerFrame;

// Seats 1..6.
using PlayerPos = int;
// 0 betting, 2 draw, 3 double-up, 4 settlement.
using RoomStatus = int;

class SGJGameLayer : public betting::GameLayer, public betting::BetBoard {
public:
    static constexpr int kRunTag = 888;
    static constexpr int kResultPictureTag = 887;
    static constexpr int kLeaveBoxTag = 882;
    static constexpr int kPrizeKinds = 12;

    SGJGameLayer();
    static SGJGameLayer* create();
    bool init() override;
    ~SGJGameLayer() override;

    bool onGrayLayerTouchBegan(eng::Touch* touch, eng::Event* event) override;
    virtual int getAddYaZhuNum() const { return addYaZhuNum_; }
    virtual void setAddYaZhuNum(int value) { addYaZhuNum_ = value; }
    virtual eng::MenuItemSprite* getQinglingBtn() const { return qinglingBtn_; }
    virtual void setQinglingBtn(eng::MenuItemSprite* button) { qinglingBtn_ = button; }
    virtual eng::Scale9Sprite* getZongYaFenBg() const { return zongYaFenBg_; }
    virtual void setZongYaFenBg(eng::Scale9Sprite* bg) { zongYaFenBg_ = bg; }

    // The room type (1..4) and its chip set.
    void setRoomType(int type) override;

    // --- seats and bets ----------------------------------------------------------------------
    SGJPlayerFrame* getPFByPos(PlayerPos pos) const;
    // The bet board: the total-bet box shows while betting; every seat's bets reach the buttons.
    bool isBoardUp() const override { return isZongYaFenShown(); }
    bool takesSeatBets() const override { return true; }
    void addYaFen(PlayerPos pos, int value, int index) override;
    void throwChoumaByValue(PlayerPos pos, int value, int index) override;
    void throwChoumaByType(PlayerPos pos, int chip, int index);
    void qingling() override;
    SGJXiaZhuItem* getXiaZhuItemBySGIndex(int cell) const;
    void chipTouched(int slot);
    void xuyaTouched(eng::Ref* sender);
    void qinglingTouched(eng::Ref* sender);
    void rechargeTouched(eng::Ref* sender);
    void settingsTouched(eng::Ref* sender);

    void cleanYaFenData();
    void setZongYaFeVisible(bool shown);
    bool isZongYaFenShown() const;
    void clearOneGameOverA();
    void hideAnimateSprites();
    // The end of the settlement's show: the table back and, after a big win, the review offer.
    void showHpylpanel();

    // --- the draw ----------------------------------------------------------------------------
    void runCircle(float dt);
    void animalBeCheck();
    void nidengBeCheck();
    void jiansuBeCheck();
    void showResultSG();
    void addResultRecord();
    void showAllPlayerWinInfoByIndex(int k);
    void resumeNiDengEffect();
    void pauseNiDengEffect();
    // The banner marks of kinds 2, 3 and 4 (state digits from the right, 1 coloured).
    void showBannerWithState(int kind, int state);

    // --- the double-up -----------------------------------------------------------------------
    void showBiBeiBoard();
    void showDeFenBoard() {}
    void halveTouched(eng::Ref* sender);
    void doubleTouched(eng::Ref* sender);
    void guessTouched(uint8_t choice);
    int scoreValue() const;

    // --- what the table shows ----------------------------------------------------------------
    SGJSGItem* getCell(int index) const;
    SGJXiaZhuItem* getBetButton(int index) const;
    int getLitCell() const { return litCell_; }
    // The lamp's steps since the draw began (every move of the light, forwards or back).
    int getLampSteps() const { return lampSteps_; }
    int getCountDown() const { return countdown_; }
    eng::Label* getCountDownLabel() const { return countDownL_; }
    eng::Sprite* getCountDownTitle() const { return countDownTitle_; }
    eng::Label* getScoreLabel() const { return scoreL_; }
    eng::Label* getDiceLabel() const { return diceL_; }
    eng::Sprite* getScoreBoard() const { return scoreBoard_; }
    eng::Sprite* getDoubleUpBoard() const { return doubleUpBoard_; }
    eng::MenuItemSprite* getHalveArrow() const { return halveArrow_; }
    eng::MenuItemSprite* getDoubleArrow() const { return doubleArrow_; }
    eng::MenuItemSprite* getSmallBtn() const { return smallBtn_; }
    eng::MenuItemSprite* getBigBtn() const { return bigBtn_; }
    eng::Menu* getDoubleUpMenu() const { return doubleUpMenu_; }
    eng::MenuItemSprite* getBackBtn() const { return static_cast<eng::MenuItemSprite*>(backBtn_); }
    eng::MenuItemSprite* getXuyaBtn() const { return xuyaBtn_; }
    eng::MenuItemSprite* getChipBtn(int slot) const;
    eng::Menu* getMainMenu() const { return mainMenu_; }
    eng::Node* getWaitingTip() const { return waitingTip_; }
    eng::Node* getNoWinTip() const { return noWinTip_; }
    eng::ui::ListView* getHistoryList() const { return historyList_; }
    // The history pictures, newest first (index numbering of the cells and signs).
    std::vector<int> historyPictures() const;
    const SGJDrawResult& getResult() const { return result_; }
    const std::vector<SGJLamp>& getLamps() const { return lamps_; }
    eng::Node* getPrizeNode(int kind) const;
    const eng::Vector<eng::Node*>& getRoundSprites() const { return roundSprites_; }
    eng::ui::RichText* getTicker() const { return lastTalk_; }

    const char* typeName() const override { return "sgj::SGJGameLayer"; }

protected:
    betting::PlayerFrame* makeFrame(int seat) override;
    bool onGameMessage(int id, MsgParam& param) override;
    void showCountdown(const std::string& text) override;
    eng::Rect chatBarRect() const override { return eng::Rect(250, 670, 780, 50); }
    std::vector<std::pair<uint32_t, int>> roundWins() const override;
    void onActivated() override;
    void onDeactivated() override;
    void onSeatTaken(betting::PlayerFrame* frame) override;
    eng::Size lastTalkSize() const override { return eng::Size(780, 38); }
    eng::Vec2 lastTalkPos() const override { return eng::Vec2(640, 700); }

private:
    void buildBoard();
    void buildMenus();
    void buildDoubleUp();
    void listenToTouches();
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // Message handlers.
    void onSnapshot(const NetCmd_SGJEnterReply& snap);
    void onRoomStatus(MsgParam& param);
    void onBetting(const NetCmd_SGJRoomStatus& msg, uint32_t code);
    void onDraw(const NetCmd_SGJRoomStatus& msg, const SGJDrawResult& draw);
    void onDoubleUpStart(const NetCmd_SGJRoomStatus& msg, const SGJDoubleUpStart& start);
    void onSettlement(const NetCmd_SGJRoomStatus& msg, const std::vector<SGJSettleEntry>& entries);
    void onDoubleUpReply(MsgParam& param);
    void onSeatDoubleUp(const NetCmd_SGJSeatDoubleUp& msg);
    // A refused seat push (45405) is dropped without a word.
    bool ignoresRefusal(uint32_t) { return true; }

    void startCountDown(uint32_t millis, const char* title);
    void enableBetButtons();
    void setBackByFrame();
    void stopDraw();
    // The table back from the settlement's show (the menu, the dimming, the seats' order).
    void restoreTable();
    Player* playerOf(const SGJSeatPlayer& rec) const;

    // Draw parts.
    eng::FiniteTimeAction* lampPhase(int k);
    eng::FiniteTimeAction* prizePart(int kind);
    eng::FiniteTimeAction* display(int kind);
    void firstLanding();
    void landLamp(int k);
    eng::FiniteTimeAction* sideRun();
    void kittenRoll();
    void placeCopy(int cell, int place);
    void showPrize(int kind);
    eng::Sprite* prizeNode(int kind, const char* picture, const eng::Vec2& at);
    void showGlow();
    void coinRain();
    // The banner letters of kinds 2 to 4 drop in one by one; the middle one shakes and greys the marks.
    void dropLetters(int kind, eng::Node* banner);
    // The grand slam's confetti: four bursts on its picture in place of the last ones.
    void dmgPenCaiKuai();
    void luckyFlash(int cell);

    // Double-up parts.
    void offerDoubleUp(int stake);
    void setScore(int value);
    void doubleUpResult(int number, int winnings);

    int addYaZhuNum_ = 0;
    int litCell_ = 0;
    int slowSteps_ = 0;
    int lampSteps_ = 0;
    unsigned lampSound_ = 0;
    int lampSoundNumber_ = 1;
    bool touchMoved_ = false;
    eng::Vec2 touchStart_;
    SGJDrawResult result_;
    std::vector<SGJLamp> lamps_;
    int gridPlace_ = 0;

    eng::RefPtr<eng::EventListenerTouchAllAtOnce> touchListener_;
    eng::Vector<SGJSGItem*> cells_;
    eng::Vector<eng::Node*> roundSprites_;
    eng::Vector<SGJXiaZhuItem*> betButtons_;
    std::array<eng::MenuItemSprite*, 16> chipBtns_{};
    std::array<eng::Node*, 11> prizeNodes_{};

    eng::MenuItemSprite* qinglingBtn_ = nullptr;
    eng::Scale9Sprite* zongYaFenBg_ = nullptr;
    eng::Node* waitingTip_ = nullptr;
    eng::Node* noWinTip_ = nullptr;
    eng::Node* board_ = nullptr;
    eng::ui::ListView* historyList_ = nullptr;
    eng::MenuItemSprite* xuyaBtn_ = nullptr;
    eng::Menu* mainMenu_ = nullptr;
    eng::Label* countDownL_ = nullptr;
    eng::Sprite* countDownPanel_ = nullptr;
    eng::Sprite* countDownTitle_ = nullptr;
    eng::Sprite* machineIcon_ = nullptr;
    eng::Sprite* glow_ = nullptr;
    eng::Sprite* scoreBoard_ = nullptr;
    eng::Sprite* doubleUpBoard_ = nullptr;
    eng::Label* scoreL_ = nullptr;
    eng::Label* diceL_ = nullptr;
    eng::Menu* doubleUpMenu_ = nullptr;
    eng::MenuItemSprite* halveArrow_ = nullptr;
    eng::MenuItemSprite* doubleArrow_ = nullptr;
    eng::MenuItemSprite* smallBtn_ = nullptr;
    eng::MenuItemSprite* bigBtn_ = nullptr;
};

} // namespace sgj
