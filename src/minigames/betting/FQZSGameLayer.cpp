/*
 * Runs the wheel's table: it builds the scene, follows the server's room states and plays each
 * drawing as one long chain of timed actions. The enter reply rebuilds the whole table from a
 * snapshot, while a state message either opens betting or stores the drawing in lastDraw_ and
 * starts the light run. From there runCircle leads through the animal show to showCongra,
 * showNewRecordAnimal and showWinInfo, which all read lastDraw_, so it must stay unchanged until
 * the show ends. light_ is the cell where the light stands; each run starts from it and leaves it
 * on the result. Both message handlers first undo what an unfinished show left behind, because a
 * message can arrive in the middle of one.
 */
#include "minigames/betting/FQZSGameLayer.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "minigames/betting/FQZSPanels.h"
#include "minigames/betting/FQZSXiaZhuPanel.h"
#include "minigames/betting/PlayerFrame.h"
#include "net/MsgParam.h"
#include "net/OnlineSession.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdio>
#include <string>

namespace fqzs {

// Counts the steps of the slowing stage. It is static and so shared by all tables; runCircle sets
// it to 0 before each run, and jiansuBeCheck counts it up.
int FQZSGameLayer::JIANSUSTEP = 0;

namespace {

std::string writable(const char* name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

eng::MenuItemSprite* iconButton(const char* normal, const char* pressed, const char* disabled, const char* icon,
                                const eng::MenuItem::Callback& callback) {
    eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite(normal), ScreenArt::sprite(pressed),
                                                         disabled ? ScreenArt::sprite(disabled) : nullptr, callback);
    eng::Sprite* on = ScreenArt::sprite(icon);
    on->setPosition(ScreenArt::middleOf(b));
    b->addChild(on);
    return b;
}

eng::FiniteTimeAction* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

// A repeat of (delay, step) `times` times; null for no times.
eng::ActionInterval* steps(int times, float delay, std::function<void()> step) {
    // A count of zero or less must stop here, since the cast to unsigned would turn a negative one
    // into a huge repeat. The delay comes before the step, so the first step falls one delay after
    // the start.
    if (times <= 0) return nullptr;
    return eng::Repeat::create(eng::Sequence::create(eng::DelayTime::create(delay), call(std::move(step)), nullptr),
                               static_cast<unsigned>(times));
}

} // namespace

FQZSGameLayer::FQZSGameLayer() : betting::GameLayer(betting::birdsAndBeasts()) {}

FQZSGameLayer* FQZSGameLayer::create() {
    return eng::initNode(new FQZSGameLayer(), [&](FQZSGameLayer* table) { return table->init(); });
}

bool FQZSGameLayer::init() {
    if (!eng::Layer::init()) return false;
    setName("fqzsTable");
    roomType_ = 1;
    myPos_ = 0;
    countdown_ = 0;
    light_ = 0;
    buildScene();
    return true;
}

betting::PlayerFrame* FQZSGameLayer::makeFrame(int seat) {
    FQZSPlayerFrame* frame = FQZSPlayerFrame::createWithPos(seat);
    // Seats 1 to 3 stand in the left column and the later ones in the right, three rows each. Seat
    // 5 gets x = 1095 and row (5 - 1) % 3 = 1, so y = 397.
    const float x = seat <= 3 ? 640 - 455 : 640 + 455;
    frame->setPosition(x, 577 - 180.0f * static_cast<float>((seat - 1) % 3));
    addChild(frame, 3);
    return frame;
}

void FQZSGameLayer::buildScene() {
    eng::Sprite* bg = ScreenArt::sprite("fqzs_glBg.png");
    // The background is stretched to the table's width of 1280; the test avoids dividing by zero
    // when the picture is missing.
    if (bg->getContentSize().width > 0) bg->setScale(1280 / bg->getContentSize().width);
    bg->setPosition(640, 360);
    addChild(bg, 0);
    eng::Sprite* glass = ScreenArt::sprite("fqzs_glass.png");
    if (glass->getContentSize().width > 0) glass->setScale(1280 / glass->getContentSize().width);
    glass->setAnchorPoint(eng::Vec2(0.5f, 0));
    glass->setPosition(640, -5);
    addChild(glass, 5);

    // The seat frames must exist before the end of this method, where getPFByPos(2) looks one up.
    initFrame();

    centre_ = ScreenArt::sprite("fqzs_centerPic.png");
    centre_->setName("centrePicture");
    centre_->setPosition(640, 377);
    addChild(centre_, 2);
    centreFrame_ = ScreenArt::sprite("fqzs_glCenterFrame.png");
    centreFrame_->setPosition(640, 377);
    addChild(centreFrame_, 2);
    // Frames 0 to `last` of each pattern loop at 0.17 s. Decorations placed on the centre picture
    // are also collected in decorations_, because they belong to its normal view and are hidden
    // while another picture takes its place. The one on the frame stays visible throughout.
    const struct {
        const char* pattern;
        int last;
        eng::Vec2 at;
        bool onFrame;
    } decorations[] = {{"fqzs_bird_%d.png", 23, {95, 255}, false},
                       {"fqzs_water_%d.png", 5, {230, 45}, false},
                       {"fqzs_yuqun_%d.png", 11, {135, 130}, false},
                       {"fqzs_yutiao_%d.png", 26, {250, 150}, false},
                       {"fqzs_hudie_%d.png", 16, {65, 45}, true}};
    for (const auto& d : decorations) {
        char first[64];
        std::snprintf(first, sizeof first, d.pattern, 0);
        eng::Sprite* s = ScreenArt::sprite(first);
        s->setPosition(d.at);
        ScreenArt::runIf(s, ScreenArt::loopedFrames(d.pattern, 0, d.last, 0.17f));
        (d.onFrame ? centreFrame_ : centre_)->addChild(s);
        if (!d.onFrame) decorations_.push_back(s);
    }
    eng::Sprite* jackpotBox = ScreenArt::sprite("fqzs_caijinBg.png");
    jackpotBox->setAnchorPoint(eng::Vec2(1, 1));
    const eng::Size cf = centreFrame_->getContentSize();
    jackpotBox->setPosition(cf.width - 35, cf.height - 5);
    centreFrame_->addChild(jackpotBox);
    eng::Sprite* jackpotWord = ScreenArt::sprite("fqzs_caijin.png");
    jackpotWord->setPosition(ScreenArt::middleOf(jackpotBox));
    jackpotBox->addChild(jackpotWord);
    jackpotL_ = ScreenArt::digits("num_gold.png", 22, 33, "2345");
    jackpotL_->setName("jackpot");
    jackpotL_->setPosition(ScreenArt::middleOf(jackpotBox));
    jackpotBox->addChild(jackpotL_);

    // Fills cells_ so that the array position equals the ring index. The light steps use cells_
    // directly, without a null test, and rely on every entry being set here.
    for (int i = 0; i < kRingCells; ++i) {
        AnimalRect* cell = AnimalRect::createByIndex(i);
        cell->setName("cell" + std::to_string(i));
        cell->setPosition(ringPosition(i));
        addChild(cell, 2);
        cells_[static_cast<size_t>(i)] = cell;
    }
    countdownL_ = ScreenArt::digits("fqzs_daojishiNum.png", 75, 100, "18");
    countdownL_->setName("tableCountdown");
    countdownL_->setPosition(640, 440);
    addChild(countdownL_, 3);

    tableMenu_ = eng::Menu::create();
    tableMenu_->setPosition(0, 0);
    // Back, settings and top-up ignore taps while the betting board is shown, as the board lies
    // over the table at a higher z order. The board button alone works in both states, since it
    // also closes the board.
    eng::MenuItemSprite* back = iconButton("fqzs_BCBI_n.png", "fqzs_BCBI_s.png", "fqzs_BCBI_d.png",
                                           "fqzs_BCBI_back.png", [this](eng::Ref* s) {
                                               if (!isBoardShown()) closeBtnTouched(s);
                                           });
    back->setName("tableBack");
    back->setPosition(238, 697);
    backBtn_ = back;
    eng::MenuItemSprite* settings = iconButton("fqzs_BCBI_n.png", "fqzs_BCBI_s.png", nullptr, "fqzs_BCBI_set.png",
                                               [this](eng::Ref*) {
                                                   if (isBoardShown()) return;
                                                   UICtr::playEffect("open_wnd.mp3", false, false);
                                                   openSettings();
                                               });
    settings->setName("tableSettings");
    settings->setPosition(1025, 696);
    eng::MenuItemSprite* topUp = iconButton("fqzs_yellowbtn_n.png", "fqzs_yellowbtn_s.png", nullptr,
                                            "fqzs_font_jbcz.png", [this](eng::Ref*) {
                                                if (isBoardShown()) return;
                                                UICtr::playEffect("open_wnd.mp3", false, false);
                                                UICtr::shareUICtr()->tipGoldNoEnough(nullptr);
                                            });
    topUp->setName("tableTopUp");
    topUp->setPosition(183, 55);
    // The handler reaches board_ through `this` at tap time, so the button may be built before the
    // board further down. The arrow handlers use history_ in the same way.
    eng::MenuItemSprite* boardBtn = iconButton("fqzs_greenbtn_n.png", "fqzs_greenbtn_s.png", nullptr,
                                               "fqzs_font_xzmb.png", [this](eng::Ref*) {
                                                   UICtr::playEffect("open_wnd.mp3", false, false);
                                                   if (isBoardShown()) {
                                                       board_->deactivate();
                                                   } else {
                                                       board_->activate();
                                                   }
                                               });
    boardBtn->setName("tableBoard");
    boardBtn->setPosition(1097, 55);
    for (eng::MenuItem* item : {static_cast<eng::MenuItem*>(back), static_cast<eng::MenuItem*>(settings),
                                static_cast<eng::MenuItem*>(topUp), static_cast<eng::MenuItem*>(boardBtn)}) {
        tableMenu_->addChild(item);
    }
    addChild(tableMenu_, 3);

    eng::Sprite* bar = ScreenArt::sprite("fqzs_recordBg.png");
    bar->setAnchorPoint(eng::Vec2(0.5f, 0));
    bar->setPosition(640, -5);
    addChild(bar, 4);
    historyBar_ = bar;
    eng::Menu* arrows = eng::Menu::create();
    arrows->setPosition(0, 0);
    leftArrow_ = iconButton("fqzs_BCBI_n.png", "fqzs_BCBI_s.png", "fqzs_BCBI_d.png", "fqzs_BCBI_sanjiao.png",
                            [this](eng::Ref*) {
                                UICtr::playEffectAtWritePath("fqzs_single_ding_h.mp3", false, false);
                                history_->jumpToLeft();
                            });
    leftArrow_->setPosition(47, 57);
    rightArrow_ = iconButton("fqzs_BCBI_n.png", "fqzs_BCBI_s.png", "fqzs_BCBI_d.png", "fqzs_BCBI_sanjiao.png",
                             [this](eng::Ref*) {
                                 UICtr::playEffectAtWritePath("fqzs_single_ding_h.mp3", false, false);
                                 history_->jumpToRight();
                             });
    // Both arrows share one triangle picture; the right one is turned by half a circle.
    rightArrow_->setRotation(180);
    rightArrow_->setPosition(705, 57);
    arrows->addChild(leftArrow_);
    arrows->addChild(rightArrow_);
    bar->addChild(arrows);
    history_ = eng::ui::ListView::create();
    history_->setName("history");
    history_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    history_->setBounceEnabled(true);
    history_->setContentSize(eng::Size(576, 75));
    history_->setPosition(eng::Vec2(88, 20));
    bar->addChild(history_);

    board_ = FQZSXiaZhuPanel::create();
    board_->setPosition(640, 360);
    addChild(board_, 8);
    // The map entry lets other code find the board by key; onDeactivated takes it out again. The
    // board is closed right after, and onEnterReply or onState opens it when betting runs.
    UICtr::shareUICtr()->insertLayerToMap(UILK_FQZSXiaZhuPanel, board_);
    board_->deactivate();

    congra_ = ScreenArt::sprite("fqzs_congratulation.png");
    congra_->setName("congratulation");
    // Scale 0 is this banner's hidden state. showCongra grows it, and each path that ends or cuts
    // short the show sets it back to 0.
    congra_->setScale(0);
    congra_->setPosition(640, 400);
    addChild(congra_, 5);

    waitBanner_ = ScreenArt::sprite("fqzs_ddxyhhks.png");
    waitBanner_->setName("waitBanner");
    waitBanner_->setPosition(640, 300);
    waitBanner_->setVisible(false);
    eng::Label* wait = ScreenArt::ttf(UICtr::getMLWById(3009), 35);
    wait->setTextColor(eng::Color4B(0, 255, 254, 255));
    wait->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    wait->setPosition(ScreenArt::middleOf(waitBanner_) + eng::Vec2(5, 0));
    waitBanner_->addChild(wait);
    addChild(waitBanner_, 8);

    // Until the snapshot names the seat, seat 2 shows the local player.
    if (betting::PlayerFrame* two = getPFByPos(2)) two->updatePlayer(Player::currentPlayer());
}

// Null outside the ring, so the -1 of a missing result can be passed in and tested by the caller.
AnimalRect* FQZSGameLayer::getCell(int index) const {
    return index >= 0 && index < kRingCells ? cells_[static_cast<size_t>(index)] : nullptr;
}

eng::Rect FQZSGameLayer::chatBarRect() const { return eng::Rect(640 - 350, 670, 700, 50); }

bool FQZSGameLayer::isBoardShown() const { return board_ && board_->isActivate(); }

// The table and the betting board each have their own digits, and writing both here keeps them
// equal whichever one the player sees. The board's label may be null.
void FQZSGameLayer::showCountdown(const std::string& text) {
    countdownL_->setString(text);
    if (board_ && board_->getDaojishiL()) board_->getDaojishiL()->setString(text);
}

void FQZSGameLayer::playGameMusic() {
    const std::string music = writable(("fqzs_glBgMusic_" + std::to_string(ScreenArt::rnd(9) + 1) + ".mp3").c_str());
    UICtr::shareUICtr()->playBackgroundMusic(music.c_str(), true);
}

void FQZSGameLayer::onActivated() {
    // The board is built before the room is settled, so it learns the room type on activation.
    if (board_) board_->setRoomType(roomType_);
    playGameMusic();
}

void FQZSGameLayer::onDeactivated() {
    if (board_ && board_->isActivate()) board_->deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    // The entry is removed only if it still points to this table's board, so a board registered
    // later under the same key keeps its place.
    if (ctr->getLayerByKey(UILK_FQZSXiaZhuPanel) == board_) ctr->deleteLayerFromMapByKey(UILK_FQZSXiaZhuPanel);
}

// The wins of the last drawing stored by onState, in the order of the message; the list is empty
// until a first drawing has come.
std::vector<std::pair<uint32_t, int>> FQZSGameLayer::roundWins() const {
    std::vector<std::pair<uint32_t, int>> wins;
    for (const FQZSPlayerResult& r : lastDraw_.players) wins.emplace_back(r.userId, r.win);
    return wins;
}

// --- messages ------------------------------------------------------------------------------------

bool FQZSGameLayer::onGameMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<FQZSGameLayer>;
    static const Route kRoutes[] = {
        Route::reply<&FQZSGameLayer::onEnterReply>(),
        Route::reply<&FQZSGameLayer::onStateMessage, &FQZSGameLayer::refusesState>(FQZSMsg::State),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void FQZSGameLayer::onStateMessage(const MsgParam& param) {
    NetCmd_FQZSState state;
    // Status 0 stands for a plain state. An empty or unreadable payload is dropped and leaves the
    // table as it is.
    if (param.payloadLen > 0 && readMessage(param, state)) onState(state, 0);
}

// 9113 (gold short) still carries the state: the round goes on and the gold tip follows. 9114
// closes the room; any other refusal shows its box.
bool FQZSGameLayer::refusesState(uint32_t status, const MsgParam& param) {
    if (status == 9114) {
        roomUnusable();
        return true;
    }
    if (status != 9113) return false;
    NetCmd_FQZSState state;
    // The status goes along so that onState can show the gold tip after it has set up the new
    // round.
    if (param.payloadLen > 0 && readMessage(param, state)) onState(state, static_cast<int>(status));
    return true;
}

// Undoes showFeiQinAni, showZouSouAni and showShaYuWillCome, which swap the centre picture and
// hide its decorations. If the frame cannot be found, the current picture stays and the
// decorations return all the same.
void FQZSGameLayer::centreBack() {
    if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName("fqzs_centerPic.png"))
        centre_->setSpriteFrame(f);
    for (eng::Node* d : decorations_) d->setVisible(true);
}

// Clears lamps, bounces and dancers on the whole ring but leaves light_ alone, so selectLight has
// to follow when a cell should stay lit.
void FQZSGameLayer::deselectAll() {
    for (AnimalRect* cell : cells_) {
        cell->beSelected(false);
        cell->showDancer(false);
    }
}

void FQZSGameLayer::selectLight(int index) {
    // An index outside the ring keeps the old light_, so the next run still has a valid starting
    // cell.
    if (index < 0 || index >= kRingCells) return;
    light_ = index;
    cells_[static_cast<size_t>(index)]->beSelected(true);
}

// Both buttons need the betting state and the local player's own frame to allow them; without a
// frame at myPos_ both are off. It reads the frame's present state, so callers run it after
// changing bets or round data.
void FQZSGameLayer::setOddsButtons(bool bettingNow) {
    betting::PlayerFrame* mine = myFrame();
    board_->getQinglingBtn()->setEnabled(bettingNow && mine && mine->isCanQingLing());
    board_->getXuyaBtn()->setEnabled(bettingNow && mine && mine->isCanXuYa());
}

// The names are the keys for stopping the timers later. onState stops updateYaFenData when the
// drawing starts, while setBonusRandomValue may run on into the drawing until showCaijin stops it
// and puts up the real jackpot.
void FQZSGameLayer::startBettingTimers() {
    schedule([this](float dt) { updateYaFenData(dt); }, 1.0f, "updateYaFenData");
    schedule([this](float dt) { setBonusRandomValue(dt); }, 1.0f, "setBonusRandomValue");
}

eng::Node* FQZSGameLayer::historyItem() {
    // An empty 72 x 72 place in the history list; a cell set at (36, 36) stands in its middle. The
    // enter reply fills it at once, the result show only after the cell has flown there.
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setContentSize(eng::Size(72, 72));
    return item;
}

void FQZSGameLayer::onEnterReply(const NetCmd_FQZSEnterReply& snapshot) {
    UICtr* ctr = UICtr::shareUICtr();
    if (LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer()) spinner->deactivate();
    // The entry can fall into an earlier show, so a light run still waiting for the shark warning
    // is cancelled first. The run already under way is stopped by its tag further down.
    unschedule("runCircle");
    clearOneGameOverA();
    ctr->playBackgroundMusic(writable("slwh_wait.mp3").c_str(), true);
    centreBack();
    // Every seat is emptied before the snapshot is applied, since a player from an earlier state
    // who is no longer listed would otherwise stay on the table.
    for (betting::PlayerFrame* frame : frames_) frame->updatePlayer(nullptr);
    myPos_ = snapshot.seat;
    if (betting::PlayerFrame* mine = myFrame()) mine->updatePlayer(Player::currentPlayer());
    roomStatus_ = snapshot.status;
    waitBanner_->setVisible(false);
    countdownL_->setVisible(true);
    if (board_->getDaojishiL()) board_->getDaojishiL()->setVisible(true);
    startCountdown(snapshot.milliseconds);
    grayLayer_->setVisible(false);
    tableMenu_->setEnabled(true);
    stopActionByTag(kLightRunTag);
    backBtn_->setEnabled(true);
    // Clearing comes before selecting: the other way round, the snapshot's cell would be switched
    // off again.
    deselectAll();
    selectLight(snapshot.light);
    congra_->stopAllActions();
    congra_->setScale(0);
    // showWinInfo and showNewRecordAnimal raise the frames and the history bar; these are the
    // values they had in buildScene.
    for (betting::PlayerFrame* frame : frames_) frame->setLocalZOrder(3);
    historyBar_->setLocalZOrder(4);
    board_->resetData();
    if (roomStatus_ == kBetting) {
        board_->activate();
        startBettingTimers();
    } else {
        board_->deactivate();
        unschedule("updateYaFenData");
        // A player who comes in during a drawing does not see that run and gets the waiting banner
        // until the next state arrives.
        if (roomStatus_ == kDrawing) waitBanner_->setVisible(true);
    }
    board_->setJinShaBeiLv(snapshot.sharkOdds);
    // The list is filled from the snapshot below, so results left from an earlier entry must go
    // first or they would show twice.
    clearKJRecord();
    // The newest 20 results, the newest leftmost; an index outside the ring is skipped.
    std::vector<uint8_t> shown;
    for (uint8_t index : snapshot.history) {
        if (index < kRingCells) shown.push_back(index);
    }
    // The snapshot runs from oldest to newest. With 25 valid entries and a limit of 20, `from` is
    // 5, so entries 5 to 24 are used; each is inserted at position 0 and pushes the older ones
    // right, which leaves entry 24 leftmost.
    const size_t from = shown.size() > kHistory ? shown.size() - kHistory : 0;
    for (size_t i = from; i < shown.size(); ++i) {
        AnimalRect* cell = AnimalRect::createByIndex(shown[i]);
        if (!cell) continue;
        eng::Node* item = historyItem();
        cell->setScale(0.88f);
        cell->setPosition(36, 36);
        item->addChild(cell);
        history_->insertCustomItem(static_cast<eng::ui::Widget*>(item), 0);
    }
    for (const FQZSSeatEntry& entry : snapshot.players) {
        betting::PlayerFrame* frame = getPFByPos(entry.seat);
        if (!frame) continue;
        // The local player keeps the one shared Player object, so the seat and the rest of the
        // program see the same data; each other seat gets a new object.
        Player* p = entry.player.userId == static_cast<uint32_t>(Player::currentPlayer()->getUserId())
                        ? Player::currentPlayer()
                        : Player::create();
        p->setUserId(static_cast<int>(entry.player.userId));
        p->setSex(entry.player.sex);
        p->setIsSetHeadIcon(entry.player.hasHeadPicture);
        // The value from the server may not fit an int, so it is limited to the int range instead
        // of wrapping.
        p->setGameGold(saturateToInt(entry.player.gold));
        p->setUserType(entry.player.vipLevel);
        p->setLevel(entry.player.level);
        p->setLevelRatio(entry.player.levelRatio);
        p->setNickName(entry.player.nickName);
        frame->updatePlayer(p);
        if (roomStatus_ == kBetting) frame->updateYaFenVec(entry.bets.bets);
    }
    // Comes after the loop, because the answer depends on the bets that the loop has just given to
    // the local player's frame.
    setOddsButtons(roomStatus_ == kBetting);
}

// Handles three cases: betting resets the table and opens a round, drawing stores the results and
// starts the show, and any other status is just remembered. `status` is the reply's code and
// matters in the betting case alone, where 9113 adds the gold tip.
void FQZSGameLayer::onState(const NetCmd_FQZSState& state, int status) {
    if (state.status == NetCmd_FQZSState::kBetting) {
        roomStatus_ = kBetting;
        // A new round may begin while the old show is still playing, so the waiting run, the
        // banner, the gray layer and the raised frames are all put back here and not left to the
        // show's own end.
        unschedule("runCircle");
        clearOneGameOverA();
        waitBanner_->setVisible(false);
        playGameMusic();
        centreBack();
        countdownL_->setVisible(true);
        if (board_->getDaojishiL()) board_->getDaojishiL()->setVisible(true);
        startCountdown(state.milliseconds);
        deselectAll();
        selectLight(state.light);
        board_->resetData();
        board_->activate();
        board_->setJinShaBeiLv(state.sharkOdds);
        beginBettingRound();
        setOddsButtons(true);
        startBettingTimers();
        congra_->stopAllActions();
        congra_->setScale(0);
        grayLayer_->setVisible(false);
        tableMenu_->setEnabled(true);
        backBtn_->setEnabled(true);
        for (betting::PlayerFrame* frame : frames_) frame->setLocalZOrder(3);
        historyBar_->setLocalZOrder(4);
        // The tip comes last, when the new round is fully set up; being short of gold does not
        // keep the player from watching it.
        if (status == 9113) tipGoldNoEnough();
        return;
    }
    waitBanner_->setVisible(false);
    // For other statuses the waiting banner goes and the state is stored; timers, board and light
    // stay as they are.
    if (state.status != NetCmd_FQZSState::kDrawing) {
        roomStatus_ = state.status;
        return;
    }
    roomStatus_ = kDrawing;
    // An open leave box is closed when the drawing starts. The cast gives null both when no node
    // has the tag and when the node is of another type, so either case is skipped.
    eng::Node* box = UICtr::shareUICtr()->getUIScene()->getChildByTag(game().leaveBoxTag);
    if (auto* leaveBox = dynamic_cast<DRBasePanelDelegate*>(box); leaveBox && leaveBox->isActivate()) {
        leaveBox->deactivate();
    }
    unschedule("updateYaFenData");
    board_->getQinglingBtn()->setEnabled(false);
    board_->getXuyaBtn()->setEnabled(false);
    // A copy is needed because the show runs for many seconds after this message is gone: the
    // result lookups, the jackpot, the record and the win figures all read it.
    lastDraw_ = state;
    if (betting::PlayerFrame* mine = myFrame()) mine->updateYaFenVec(state.ownBets.bets);
    board_->updateAllYaZhu(state.totals.bets);
    UICtr::stopBackgroundMusic();
    startCountdown(state.milliseconds);
    countdownL_->setVisible(false);
    if (board_->getDaojishiL()) board_->getDaojishiL()->setVisible(false);
    board_->deactivate();
    // The new gold goes into the Player objects at once, while showWinInfo hands it to the frames'
    // gold display at the end of the show. An empty seat is skipped.
    for (const FQZSPlayerResult& r : state.players) {
        betting::PlayerFrame* frame = getPFByPos(r.seat);
        if (Player* p = frame ? frame->getPlayer() : nullptr) p->setGameGold(saturateToInt(r.gold));
    }
    for (betting::PlayerFrame* frame : frames_) frame->initYafenData();
    if (betting::PlayerFrame* mine = myFrame()) backBtn_->setEnabled(mine->isCanBack());
    // One result starts the run at once. Two results mean a shark round: the warning plays first
    // and the run follows after kSharkWarning seconds. Any other number of results starts no run.
    if (state.results.size() == 1) {
        runCircle(0);
    } else if (state.results.size() == 2) {
        showShaYuWillCome();
        scheduleOnce([this](float dt) { runCircle(dt); }, kSharkWarning, "runCircle");
    }
}

// --- the light run -------------------------------------------------------------------------------

int FQZSGameLayer::firstResult() const {
    if (lastDraw_.results.empty()) return -1;
    const int r = lastDraw_.results[0].index;
    return r < kRingCells ? r : -1;
}

// Gives -1 for a missing or invalid second result, and runCircle then goes straight from the first
// celebration to the congratulation.
int FQZSGameLayer::secondResult() const {
    if (lastDraw_.results.size() < 2) return -1;
    const int r = lastDraw_.results[1].index;
    return r < kRingCells ? r : -1;
}

// Builds the whole show as one tagged sequence: speeding up, steady run, slowing down,
// celebration, an optional run back to a second result, then the congratulation. The waits between
// the calls must cover the effects those calls start, since nothing reports when an effect has
// ended.
void FQZSGameLayer::runCircle(float) {
    const int r = firstResult();
    if (r < 0) return;
    UICtr::playEffectAtWritePath("fqzs_dengRurnning.mp3", false, false);
    stopActionByTag(kLightRunTag);
    JIANSUSTEP = 0;
    lightSteps_ = 0;
    const int s = light_;
    if (AnimalRect* from = getCell(s)) from->beSelected(false);
    const AnimalType kind = kindOfIndex(r);
    // The gold shark's dancers need three parts of 4.5 s, which makes 13.5 s. The others dance for
    // 4.5 s, so 5 or 6 s outlast them.
    const float afterCelebration = kind == GoldShark ? 13.5f : (kind == SilverShark ? 5.0f : 6.0f);
    eng::Vector<eng::FiniteTimeAction*> run;
    run.pushBack(eng::EaseCubicActionIn::create(steps(15, 0.06f, [this] { animalBeCheck(); })));
    // The stages make 15 + (r - s + 128) + 25 = 168 + r - s steps, and 168 is six full rounds of
    // 28, so the light ends on r. From s = 20 to r = 3 it takes 151 steps, and 20 + 151 = 171 = 6
    // * 28 + 3. The smallest middle count is 128 - 27 = 101, so this stage is never null.
    run.pushBack(steps(r - s + 128, 0.02f, [this] { animalBeCheck(); }));
    run.pushBack(eng::EaseCubicActionOut::create(steps(25, 0.1f, [this] { jiansuBeCheck(); })));
    run.pushBack(call([this] { showResultAnimal(); }));
    run.pushBack(eng::DelayTime::create(2.0f));
    run.pushBack(call([this] { playeResultAnimalEffect(); }));
    run.pushBack(eng::DelayTime::create(afterCelebration));
    const int r2 = secondResult();
    if (lastDraw_.results.size() > 1 && r2 >= 0) {
        // The second run goes backwards, so d counts the cells from r down to r2 across the wrap.
        // For r = 3 and r2 = 20, d is -17 + 28 = 11. With both results on one cell d is 0, steps
        // gives null and the run is left out.
        int d = r - r2;
        if (d < 0) d += kRingCells;
        if (eng::ActionInterval* back = steps(d, 0.02f, [this] { nidengBeCheck(); })) run.pushBack(back);
        run.pushBack(call([this] { showNidengResultAnimal(); }));
        run.pushBack(eng::DelayTime::create(2.0f));
        run.pushBack(call([this] { playeResultAnimalEffect(); }));
        run.pushBack(eng::DelayTime::create(5.0f));
    } else {
        run.pushBack(eng::DelayTime::create(0));
    }
    run.pushBack(call([this] { showCongra(); }));
    eng::Sequence* sequence = eng::Sequence::create(run);
    // The tag lets onEnterReply, or a new run, stop this one before its remaining calls are made.
    sequence->setTag(kLightRunTag);
    runAction(sequence);
}

// One step forwards, from 27 back to 0. light_ moves with each step, so it names the real place of
// the light even if the run is cut short.
void FQZSGameLayer::animalBeCheck() {
    light_ = (light_ + 1) % kRingCells;
    ++lightSteps_;
    cells_[static_cast<size_t>(light_)]->showDeng();
}

void FQZSGameLayer::nidengBeCheck() {
    // Stops at the target, so a surplus step cannot carry the light past it.
    if (light_ == secondResult()) return;
    // Adding 27 before the remainder is one step back without a negative number: from cell 0 it
    // gives 27.
    light_ = (light_ + kRingCells - 1) % kRingCells;
    ++lightSteps_;
    cells_[static_cast<size_t>(light_)]->showDeng();
}

void FQZSGameLayer::jiansuBeCheck() {
    const int s = JIANSUSTEP;
    // From the 22nd call on, a light that already stands on the result stays there. In a full run
    // the light arrives with the 25th and last call.
    if (s > 20 && light_ == firstResult()) return;
    const int n = JIANSUSTEP = s + 1;
    light_ = (light_ + 1) % kRingCells;
    ++lightSteps_;
    // The lamp time grows as the light slows: 0.15 s for steps 1 to 20, then 0.25, 0.35 and 0.45 s
    // for steps 21 to 23. Step 24 holds for 0.8 s and step 25 for 0.65 s.
    float t = 0.15f;
    if (n == 24) {
        t = 0.8f;
    } else if (n > 20) {
        t = static_cast<float>(n - 20) * 0.1f + 0.15f;
    }
    cells_[static_cast<size_t>(light_)]->showDengAsTime(t);
}

void FQZSGameLayer::showResultAnimal() {
    const int r = firstResult();
    if (r < 0) return;
    // Set outright, so the celebration and the next run start from the true result even if the
    // steps ended elsewhere.
    light_ = r;
    cells_[static_cast<size_t>(r)]->beSelected(true);
    UICtr::playEffectAtWritePath("fqzs_runEnd.mp3", false, false);
}

void FQZSGameLayer::showNidengResultAnimal() {
    const int r = secondResult();
    if (r < 0) return;
    // From here light_ names the second result, so the same celebration method can serve both.
    light_ = r;
    cells_[static_cast<size_t>(r)]->beSelected(true);
    UICtr::playEffectAtWritePath("fqzs_shark_shoot.mp3", false, false);
}

// Places a node on the table and registers it with addEffect, so that the show's leftovers can be
// found together. A null node passes through, because createByType may fail; callers that can get
// null test the return value.
eng::Node* FQZSGameLayer::effectAt(eng::Node* node, const eng::Vec2& at, int z) {
    if (!node) return nullptr;
    node->setPosition(at);
    addChild(node, z);
    addEffect(node);
    return node;
}

void FQZSGameLayer::playeResultAnimalEffect() {
    // Works on the cell under the light, so it follows whichever result was shown last and needs
    // no argument.
    AnimalRect* cell = getCell(light_);
    if (!cell) return;
    cell->showDancer(true);
    const AnimalType kind = cell->getType();
    const eng::Vec2 places[] = {{640, 530}, {420, 380}, {860, 380}, {640, 236}};
    for (const eng::Vec2& at : places) {
        eng::Node* dancer = effectAt(DancingAnimal::createByType(kind), at, 5);
        if (!dancer) continue;
        if (kind == GoldShark) {
            // Dancing, hidden and dancing again for 4.5 s each. The hidden part from 4.5 to 9 s
            // leaves the middle of the table free for the jackpot that showCaijin puts up at 5 s.
            dancer->runAction(eng::Sequence::create(eng::DelayTime::create(4.5f), eng::Hide::create(),
                                                    eng::DelayTime::create(4.5f), eng::Show::create(),
                                                    eng::DelayTime::create(4.5f), eng::RemoveSelf::create(), nullptr));
        } else {
            dancer->runAction(eng::Sequence::create(eng::DelayTime::create(4.5f), eng::RemoveSelf::create(), nullptr));
        }
    }
    if (kind == GoldShark) scheduleOnce([this](float dt) { showCaijin(dt); }, 5.0f, "showCaijin");
    // Birds and beasts change the centre picture for their celebration; a shark does neither and
    // keeps the one on show.
    if (isBird(kind)) showFeiQinAni();
    if (isBeast(kind)) showZouSouAni();
    if (const char* sound = lookOf(kind).winSound) UICtr::playEffectAtWritePath(sound, false, false);
}

void FQZSGameLayer::showFeiQinAni() {
    if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName("fqzs_feiqinCenterPic.png")) {
        centre_->setSpriteFrame(f);
    }
    // The decorations are placed for the normal centre picture, so they are hidden with it;
    // centreBack shows them again.
    for (eng::Node* d : decorations_) d->setVisible(false);
}

void FQZSGameLayer::showZouSouAni() {
    if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName("fqzs_zousouCenterPic.png")) {
        centre_->setSpriteFrame(f);
    }
    for (eng::Node* d : decorations_) d->setVisible(false);
}

// Announces a shark round: warning music, the shark centre picture and three spinning sharks with
// pulsing glows. The sharks spin for kSharkWarning, the same time after which onState starts the
// light run.
void FQZSGameLayer::showShaYuWillCome() {
    UICtr::shareUICtr()->playBackgroundMusic(writable("fqzs_shark_warning.mp3").c_str(), false);
    if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName("fqzs_shayuCenterPic.png")) {
        centre_->setSpriteFrame(f);
    }
    for (eng::Node* d : decorations_) d->setVisible(false);
    const struct {
        const char* picture;
        eng::Vec2 at;
    } sharks[] = {{"fqzs_yinshaInAni.png", {480, 380}},
                  {"fqzs_jinshaInAni.png", {640, 380}},
                  {"fqzs_yinshaInAni.png", {800, 380}}};
    for (const auto& s : sharks) {
        eng::Node* shark = effectAt(ScreenArt::sprite(s.picture), s.at, 5);
        shark->runAction(
            eng::Sequence::create(eng::RotateBy::create(kSharkWarning, -4800), eng::RemoveSelf::create(), nullptr));
        // Three glows per shark start 0.33 s apart, which gives the look of rings following each
        // other. The first pulses 14 times and the later ones 13, so their ends at 14, 13.33 and
        // 13.66 s lie close together.
        for (int ring = 0; ring < 3; ++ring) {
            eng::Node* glow = effectAt(ScreenArt::sprite("fqzs_caijinGuang.png"), s.at, 4);
            glow->setScale(0);
            // A pulse grows for one second and fades in its last third. The reset at its end is
            // needed because the next repeat must start again from scale 0 and full opacity.
            eng::Sequence* pulse =
                eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(1.0f, 0.6f),
                                                         eng::Sequence::create(eng::DelayTime::create(0.67f),
                                                                               eng::FadeOut::create(0.33f), nullptr),
                                                         nullptr),
                                      eng::CallFuncN::create([this](eng::Node* n) { resetCaijinLight(n); }), nullptr);
            glow->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.33f * static_cast<float>(ring)),
                                      eng::Repeat::create(pulse, static_cast<unsigned>(14 - (ring ? 1 : 0))), nullptr));
        }
    }
}

void FQZSGameLayer::resetCaijinLight(eng::Node* node) {
    node->setScale(0);
    node->setOpacity(255);
}

void FQZSGameLayer::showCaijin(float) {
    // Stopped before the amount is tested: the random figures would otherwise overwrite the real
    // jackpot a second later.
    unschedule("setBonusRandomValue");
    const uint32_t amount = lastDraw_.results.empty() ? 0 : lastDraw_.results[0].jackpot;
    if (amount == 0) return;
    jackpotL_->setString(std::to_string(amount));
    eng::Sprite* show = ScreenArt::sprite("fqzs_caijin_0.png");
    effectAt(show, eng::Vec2(640, 400), 5);
    show->setScale(0);
    if (eng::Animation* a = ScreenArt::frames("fqzs_caijin_%d.png", 0, 5, 0.067f)) {
        // Ten plays of 6 frames at 0.067 s last about 4 s, longer than the 2.7 s the picture
        // stays, so it does not freeze before it is removed.
        show->runAction(eng::Repeat::create(ScreenArt::once(a), 10));
    }
    // The laser is started before RemoveSelf, since the removal ends this node and its actions.
    show->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.0f), eng::DelayTime::create(2.5f),
                                          call([this] { showJinShaJiGuang(); }), eng::RemoveSelf::create(), nullptr));
    UICtr::playEffectAtWritePath("fqzs_winning.mp3", false, false);
}

void FQZSGameLayer::showJinShaJiGuang() {
    eng::Sprite* laser = ScreenArt::sprite("fqzs_shayuJiGuang_1.png");
    effectAt(laser, eng::Vec2(640, 380), 5);
    ScreenArt::runIf(laser, ScreenArt::loopedFrames("fqzs_shayuJiGuang_%d.png", 1, 2, 0.2f));
    // The half turn in 0.01 s looks like a jump between two slow sweeps. The whole sequence takes
    // 4.21 s and ends within the gold shark's 13.5 s of celebration.
    laser->runAction(eng::Sequence::create(eng::RotateBy::create(2.0f, 90), eng::RotateBy::create(0.01f, 180),
                                           eng::RotateBy::create(2.0f, -90), eng::DelayTime::create(0.2f),
                                           eng::RemoveSelf::create(), nullptr));
    UICtr::playEffectAtWritePath("fqzs_dianLiu.mp3", false, false);
}

// --- the result show -----------------------------------------------------------------------------

void FQZSGameLayer::showCongra() {
    // The gray layer and the disabled menu stay through the record and win figures. Each way out
    // of the show, including a new state or entry, has to undo both.
    grayLayer_->setVisible(true);
    tableMenu_->setEnabled(false);
    congra_->stopAllActions();
    congra_->setPosition(640, 400);
    congra_->setScale(0);
    // Grows for 0.2 s, holds for 1 s, rises and shrinks for 0.4 s and waits 0.5 s, so the record
    // begins 2.1 s after the start.
    congra_->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.2f)), eng::DelayTime::create(1.0f),
        eng::EaseBackIn::create(eng::Spawn::create(eng::ScaleTo::create(0.4f, 0.7f),
                                                   eng::MoveTo::create(0.4f, eng::Vec2(640, 600)), nullptr)),
        eng::DelayTime::create(0.5f), call([this] { showNewRecordAnimal(); }), nullptr));
}

void FQZSGameLayer::showNewRecordAnimal() {
    // The new cells fly to fixed places at the left end of the history, so the list is moved there
    // and the arrows are locked to keep it from scrolling away.
    leftArrow_->setEnabled(false);
    rightArrow_->setEnabled(false);
    history_->jumpToLeft();
    historyBar_->setLocalZOrder(6);
    std::vector<int> results;
    for (const FQZSResult& r : lastDraw_.results) {
        if (r.index < kRingCells) results.push_back(r.index);
    }
    const int c = static_cast<int>(results.size());
    // Without a valid result there is no cell whose actions could lead on, so the win figures are
    // called directly; otherwise the gray layer would stay.
    if (c == 0) {
        showWinInfo();
        return;
    }
    const bool goldShark = kindOfIndex(results[0]) == GoldShark;
    // Half the width of the row, at 140 for each picture: the results, a place for the group icon
    // and, after a gold shark, one for the jackpot. A single lion gives w = 140, with the cell at
    // x 570 and the group icon at 710, even round 640.
    const float w = static_cast<float>(c + 1 + (goldShark ? 1 : 0)) * 70;
    for (int i = 0; i < c; ++i) {
        if (AnimalRect* ring = getCell(results[static_cast<size_t>(i)])) ring->showDancer(false);
        AnimalRect* cell = AnimalRect::createByIndex(results[static_cast<size_t>(i)]);
        // The last result gets slot 0. The slot is also the cell's final position in the history,
        // because each later insertion at 0 pushes the earlier ones right; it is kept as the tag
        // for onResultAnimalMoveEnd.
        const int slot = c - i - 1;
        cell->setTag(slot);
        cell->setScale(0);
        cell->setPosition(640 + static_cast<float>(slot) * 140 - w + 70, 350);
        char odds[24];
        std::snprintf(odds, sizeof odds, ":%d", board_->getBeiLvByType(cell->getType()));
        eng::Label* label = ScreenArt::digits("goldNumInSL.png", 27, 47, odds);
        label->setTag(kOddsLabelTag);
        label->setPosition(cell->getContentSize().width / 2, -20);
        cell->addChild(label);
        addChild(cell, 6);
        addEffect(cell);
        // Room is made before the insertion by dropping the oldest items at the right end, so the
        // list holds at most kHistory items afterwards.
        while (history_->getItems().size() >= kHistory) {
            history_->removeItem(static_cast<ssize_t>(history_->getItems().size() - 1));
        }
        // An empty item reserves the place now, so the list has already moved over when the cell
        // lands in it.
        history_->insertCustomItem(static_cast<eng::ui::Widget*>(historyItem()), 0);
        const bool last = i == c - 1;
        cell->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.1f, 1.5f), eng::DelayTime::create(3.0f + 0.3f * static_cast<float>(i)),
            eng::CallFuncN::create([this](eng::Node* n) { rstAnimStartMove(n); }),
            eng::Spawn::create(eng::MoveTo::create(0.2f, eng::Vec2(640 - 253 + static_cast<float>(slot) * 72, 48)),
                               eng::ScaleTo::create(0.2f, 0.88f), nullptr),
            // The win figures come first: moving into the history stops the cell's own actions.
            last ? call([this] { showWinInfo(); }) : eng::DelayTime::create(0),
            eng::CallFuncN::create([this](eng::Node* n) { onResultAnimalMoveEnd(n); }), nullptr));
    }
    const AnimalType lastKind = kindOfIndex(results.back());
    // The group icon follows the last result: in a shark round that is the second one, and a shark
    // there has no group, so the method ends.
    const AnimalType group = isBird(lastKind) ? Birds : (isBeast(lastKind) ? Beasts : NoAnimal);
    if (group == NoAnimal) return;
    AnimalRect* icon = AnimalRect::createByType(group);
    char odds[24];
    std::snprintf(odds, sizeof odds, ":%d", board_->getBeiLvByType(group));
    eng::Label* label = ScreenArt::digits("goldNumInSL.png", 27, 47, odds);
    label->setPosition(icon->getContentSize().width / 2, -20);
    icon->addChild(label);
    icon->setScale(0);
    effectAt(icon, eng::Vec2(640 + w - 70, 350), 6);
    icon->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.5f), eng::DelayTime::create(3.0f),
                                          eng::RemoveSelf::create(), nullptr));
    if (!goldShark) return;
    // With a jackpot to show, the group icon moves one place of 140 to the left and the jackpot
    // takes the right end. For two results w is 280, which puts the icon at x 710 and the jackpot
    // at 900.
    icon->setPosition(640 + w - 210, 350);
    eng::Sprite* jackpot = ScreenArt::sprite("fqzs_caijinIcon.png");
    const BettingRoomCfg* room = game().room(roomType_);
    char text[48];
    // The jackpot amount, then the room's bonus rate, or 0 when the room has no row.
    std::snprintf(text, sizeof text, "%u:%d", lastDraw_.results[0].jackpot, room ? room->BonusRate : 0);
    eng::Label* jackpotText = ScreenArt::digits("goldNumInSL.png", 27, 47, text);
    jackpotText->setPosition(jackpot->getContentSize().width / 2, -20);
    jackpot->addChild(jackpotText);
    jackpot->setScale(0);
    effectAt(jackpot, eng::Vec2(640 + w - 20, 350), 6);
    jackpot->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(3.0f),
                                             eng::RemoveSelf::create(), nullptr));
}

// The odds belong to the big display and are taken off before the flight, so the cell arrives in
// the history bare.
void FQZSGameLayer::rstAnimStartMove(eng::Node* node) { node->removeChildByTag(kOddsLabelTag); }

void FQZSGameLayer::onResultAnimalMoveEnd(eng::Node* node) {
    const int slot = node->getTag();
    // The tag is the history position set in showNewRecordAnimal. It is checked again because the
    // list may have been cleared while the cell was flying.
    eng::ui::Widget* item = slot >= 0 && static_cast<size_t>(slot) < history_->getItems().size()
                                ? history_->getItem(static_cast<ssize_t>(slot))
                                : nullptr;
    // Leaving the parent and the effects list may drop the last references, so the node is held
    // until the history item owns it. Without an item the final release lets it go.
    node->retain();
    node->removeFromParent();
    // The cell now belongs to the history, so it must not be removed with the show's other
    // effects.
    effects_.eraseObject(node);
    if (item) {
        node->setPosition(36, 36);
        item->addChild(node);
    }
    node->release();
}

void FQZSGameLayer::showWinInfo() {
    bool shown = false;
    for (const FQZSPlayerResult& r : lastDraw_.players) {
        // The sound is for the local player's own result alone; a result of exactly 0 plays none.
        if (r.seat == myPos_) {
            if (r.win > 0) UICtr::playEffectAtWritePath("fqzs_resultWinSound.mp3", false, false);
            if (r.win < 0) UICtr::playEffectAtWritePath("fqzs_resultLostSound.mp3", false, false);
        }
        betting::PlayerFrame* frame = getPFByPos(r.seat);
        Player* p = frame ? frame->getPlayer() : nullptr;
        // The seat may have changed hands since the drawing was sent, so the user id must match
        // before the figures are shown there.
        if (!p || p->getUserId() != static_cast<int>(r.userId)) continue;
        frame->setLocalZOrder(5);
        frame->showWinInfo(r.win, saturateToInt(r.tickets), saturateToInt(r.experience));
        frame->updateGolds(p->getGameGold());
        shown = true;
    }
    // With figures on show the table is restored 7 s later by hideJieSuanAnim. If no frame could
    // show any, nothing needs to be read and the table is freed at once.
    if (shown) {
        scheduleOnce([this](float dt) { hideJieSuanAnim(dt); }, 7.0f, "hideJieSuanAnim");
    } else {
        grayLayer_->setVisible(false);
        congra_->setScale(0);
        tableMenu_->setEnabled(true);
        leftArrow_->setEnabled(true);
        rightArrow_->setEnabled(true);
    }
    countdownL_->setVisible(true);
}

// Gives back what showNewRecordAnimal locked and hides the banner, the part of the clean-up that
// concerns this table's own nodes.
void FQZSGameLayer::restoreResultShow() {
    leftArrow_->setEnabled(true);
    rightArrow_->setEnabled(true);
    congra_->setScale(0);
}

void FQZSGameLayer::clearKJRecord() { history_->removeAllItems(); }

// The ring indexes from left to right, newest first. A place whose cell is still flying has no
// child cell yet and gives -1.
std::vector<int> FQZSGameLayer::historyIndexes() const {
    std::vector<int> out;
    for (eng::ui::Widget* item : history_->getItems()) {
        int index = -1;
        for (eng::Node* child : item->getChildren()) {
            if (auto* cell = dynamic_cast<AnimalRect*>(child)) index = cell->getIndex();
        }
        out.push_back(index);
    }
    return out;
}

} // namespace fqzs
