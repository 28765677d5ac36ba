#pragma once
// The forest-party table (layer key 101): twenty-four animal figures on a ring round a dish with a
// pointer in the centre. Each round the server sends a betting phase (the bet board raised, bets sent
// each second they changed) and a result: the ring and the pointer spin until the winning figure
// stands at the result's arrow under the pointer, special results play their prelude first, the
// winner is highlighted and shown big, flies into the history (the last 32 results) and every
// seat's win is shown. The table decides nothing; it mirrors the server.
//
// The table's own messages are the snapshot 44201 and the round state 45152; every index they carry
// (figure, arrow) is used only inside the ring, and every count and record size only within the
// bytes received.
#include <array>
#include <string>

#include "engine/actions/Action.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "minigames/betting/BettingGameLayer.h"
#include "minigames/betting/PlayerFrame.h"
#include "minigames/forest_party/ForestBetting.h"
#include "minigames/forest_party/ForestHistory.h"
#include "minigames/forest_party/ForestPreludes.h"
#include "minigames/forest_party/ForestResultShow.h"
#include "minigames/forest_party/ForestRun.h"
#include "minigames/forest_party/ForestSeats.h"
#include "minigames/forest_party/ForestSideReel.h"
#include "minigames/forest_party/ForestWheel.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "minigames/forest_party/SLWHTypes.h"
#include "minigames/forest_party/SLWHWheel.h"
#include "net/SLWHRound.h"

namespace eng {
class Event;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Sprite;
class Touch;
namespace ui {
class RichText;
}
} // namespace eng

namespace slwh {

class SLWHXiaZhuPanel;

using betting::PlayerFrame;

// The table frame of the three betting games (seats, the shared messages, the countdown, the bet
// sending, leaving) is betting::GameLayer's. This class builds the forest party's table, reads its
// round messages and hands the round to its parts, each in its own file with a small interface of
// what it needs of the table: the wheel (ForestWheel), the wheel run (ForestRun), the preludes
// (ForestPreludes), the result show (ForestResultShow), the side board (ForestSideReel), the
// history (ForestHistory), the seats (ForestSeats) and the bet board's side (ForestBetting).
class SLWHGameLayer : public betting::GameLayer,
                      private ForestWheelHost,
                      private ForestSeatsHost,
                      private ForestPreludesHost,
                      private ForestResultShowHost,
                      private ForestRunHost {
public:
    SLWHGameLayer()
        : betting::GameLayer(betting::forestParty()),
          wheel_(*this),
          seats_(*this),
          preludes_(*this),
          show_(*this),
          run_(*this) {}

    // Tags: the lamp-run counter and icon, the bonus board's bobbing, a result figure's label, the
    // result badge, the highlight and run actions of the figures, the leave confirmation.
    static constexpr int kCounterTag = ForestRun::kCounterTag;
    static constexpr int kLampRunIconTag = ForestRun::kLampRunIconTag;
    static constexpr int kBobTag = ForestPreludes::kBobTag;
    static constexpr int kLabelTag = ForestResultShow::kLabelTag;
    static constexpr int kBadgeTag = ForestResultShow::kBadgeTag;
    static constexpr int kHighlightTag = ForestRun::kHighlightTag;
    static constexpr int kRunTag = ForestWheel::kRunTag;
    static constexpr int kLeaveConfirmTag = 881;
    static constexpr float kHistoryClosedY = ForestHistory::kClosedY;

    static SLWHGameLayer* create();
    bool init() override;
    ~SLWHGameLayer() override;

    virtual bool onKJJLFTouchBegan(eng::Touch* touch, eng::Event* event);

    // --- the own seat, as the bet board changes it --------------------------------------------
    void ownSeatGolds(int gold);
    // The own seat shows `gold` and records `bet` as its bet on cell `index`.
    void ownSeatBet(int gold, int bet, int index);
    void ownSeatBetEntry(int bet, int index);
    void ownSeatRepeat();
    void ownSeatClear();

    // --- timers -------------------------------------------------------------------------------
    void meteorFlight(float dt);

    // --- the ring and the history -------------------------------------------------------------
    void addKJRecord(AnimalSprite* figure);
    void clearKJRecord();

    // --- the result: the run and the shows ------------------------------------------------------
    void runZHXAnimate(int side, int delay);
    void runCircle(float dt);
    void onRunEnd();
    void showCongratulation(eng::Node* node);
    void setAnimalBeSelected(eng::Node* node);
    void setAnimalNormal(eng::Node* node);
    void stopBoundBoardMove();
    void clearSDResultAnimA();

    // --- what the table shows -------------------------------------------------------------------
    const eng::Vector<AnimalSprite*>& getFigures() const { return wheel_.figures(); }
    const eng::Vector<ColorArrowSprite*>& getArrows() const { return wheel_.arrows(); }
    const eng::Vector<DengPaoSprite*>& getLamps() const { return wheel_.lamps(); }
    const eng::Vector<AnimalSprite*>& getHistory() const { return history_.records(); }
    const eng::Vector<AnimalSprite*>& getLampRunFigures() const { return run_.collected(); }
    eng::Sprite* getPointer() const { return wheel_.pointer(); }
    eng::Sprite* getDish() const { return wheel_.dish(); }
    eng::Vec2 ringCentre() const;
    eng::Label* getCountdownLabel() const { return countdownLabel_; }
    eng::Label* getBonusLabel() const { return bonusLabel_; }
    eng::Node* getHistoryBox() const { return historyBox_; }
    eng::Sprite* getBanner() const { return show_.banner(); }
    eng::Node* getSpecialIcon() const { return preludes_.icon(); }
    eng::Sprite* getSpecialOverlay() const { return specialOverlay_; }
    eng::MenuItemSprite* getHideSeatsBtn() const { return hideSeatsBtn_; }
    eng::Menu* getMenu() const { return menu_; }
    SLWHXiaZhuPanel* getBoard() const { return board_; }
    int getCurrentFigure() const { return wheel_.currentFigure(); }
    int getLampRunStep() const { return run_.step(); }
    int getRevealStep() const { return wheel_.revealStep(); }
    bool getSeatsHidden() const { return seats_.hidden(); }
    void hideSeatsTouched();
    AnimalColor arrowColourOf(int arrow) const { return wheel_.arrowColourOf(arrow); }
    // The last result of status 2 (kind -1 before the first).
    const SLWHResult& getLastResult() const { return lastResult_; }
    int lastSpecialKind() const { return hasResult_ ? lastResult_.kind : 0; }

    const char* typeName() const override { return "slwh::SLWHGameLayer"; }

private:
    void build();
    void buildBoards();
    void buildMenu();
    static void effect(const char* sound);
    eng::MenuItemSprite* menuButton(const char* icon, const eng::MenuItem::Callback& callback, bool withDisabled);

    // 9113 and 9114 refuse the entry with their own answers; other refusals get the message box.
    bool refusesEntry(uint32_t status);
    void onEnterReply(const NetCmd_SLWHEnterReply& reply);
    void onRoundState(const MsgParam& param);
    bool refusesRoundState(uint32_t status, const MsgParam& param);
    void onBettingBegins(const NetCmd_SLWHRoundState& state, const SLWHBettingState& betting, uint32_t status);
    void onResult(const NetCmd_SLWHRoundState& state, const SLWHResult& result);
    // Cancels whatever a result left running: the shows, the marker, the banner, the tagged actions,
    // the lamp-run pieces; resets the lights, lamps and bonus board.
    void clearRound();
    void enableOwnButtons(bool betting);

    // The special kind's prelude 3.5 s after its result, and the spin 5 s after that.
    void prelude(int kind);

    bool onTableTouches(const std::vector<eng::Touch*>& touches, bool began);

    // --- ForestWheelHost ------------------------------------------------------------------------------
    eng::Node& wheelTable() override;
    void onSpinEnd() override;
    void onRingSettles() override;
    void onPointerStops() override;
    // --- ForestSeatsHost ------------------------------------------------------------------------------
    PlayerFrame* seatFrame(int seat) const override;
    int ownSeat() const override;
    // --- ForestPreludesHost ---------------------------------------------------------------------------
    eng::Node& showTable() override;
    void dimTable() override;
    void addShowNode(eng::Node* node, int z) override;
    eng::Sprite* bonusBoard() override;
    // --- ForestResultShowHost -------------------------------------------------------------------------
    eng::Node& resultTable() override;
    const SLWHResult& shownResult() const override;
    void onCongratulation(eng::Node* winner) override;
    void burst(const char* plist, const eng::Vec2& at) override;
    int oddsOf(int kind, int colour) const override;
    void toHistory(AnimalSprite* figure) override;
    eng::Node* historyBox() override;
    AnimalSprite* newestRecord() override;
    void markLampRun() override;
    void onShowEnd() override;
    // --- ForestRunHost --------------------------------------------------------------------------------
    eng::Node& runTable() override;
    const SLWHResult& runResult() const override;
    ForestWheel& runWheel() override;
    eng::Node* preludeIcon() override;
    void onSpinStarts() override;
    void showWinner(eng::Node* winner) override;
    void onJackpotShown(int jackpot) override;

    // --- the table frame's hooks ------------------------------------------------------------------
    PlayerFrame* makeFrame(int seat) override;
    bool onGameMessage(int id, MsgParam& param) override;
    void showCountdown(const std::string& text) override;
    eng::Rect chatBarRect() const override;
    eng::Label* jackpotLabel() const override { return bonusLabel_; }
    std::vector<std::pair<uint32_t, int>> roundWins() const override;
    void restoreResultShow() override;
    void onActivated() override;
    void onDeactivated() override;
    eng::Size lastTalkSize() const override;
    eng::Vec2 lastTalkPos() const override;
    void scheduleBets(bool on);

    ForestWheel wheel_;
    ForestSeats seats_;
    ForestSideReel reel_;
    ForestHistory history_;
    ForestPreludes preludes_;
    ForestBetting betting_;
    ForestResultShow show_;
    ForestRun run_;
    bool hasResult_ = false;
    SLWHResult lastResult_;

    eng::Sprite* background_ = nullptr;
    eng::Sprite* specialOverlay_ = nullptr;
    eng::Sprite* bonusBoard_ = nullptr;
    eng::Label* bonusLabel_ = nullptr;
    eng::Label* countdownLabel_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::MenuItemSprite* hideSeatsBtn_ = nullptr;
    SLWHXiaZhuPanel* board_ = nullptr;
    eng::Node* historyBox_ = nullptr;
    eng::Node* chatBar_ = nullptr;

    eng::RefPtr<eng::EventListenerTouchAllAtOnce> tableListener_;
    eng::RefPtr<eng::EventListenerTouchOneByOne> historyListener_;
};

} // namespace slwh
