#include "minigames/fruit_machine/SGJGameLayer.h"

#include <algorithm>
#include <cstring>

#include "data/CUtility.h"
#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "data/VipLevel.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "minigames/betting/TalkPanel.h"
#include "minigames/fruit_machine/SGJPanels.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "net/SGJOnline.h"
#include "net/msg/BettingMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/ChouMaSprite.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MiniGameRoomsScreen.h"
#include "shell/PlayerCardScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace sgj {

namespace {

constexpr uint32_t kGoldShort = 9113;
constexpr uint32_t kRoomUnusable = 9114;
const eng::Color4B kYellow(255, 232, 118, 255);
const eng::Color4B kOutline(85, 17, 14, 255);

// The chip sets of the four room types, and the x of a set's first chip.
const int kChipSets[4][4] = {
    {10, 20, 50, 100}, {100, 200, 500, 1000}, {1000, 2000, 5000, 10000}, {5000, 10000, 20000, 50000}};
constexpr float kChipX = 908;

eng::Vec2 cellPosition(int i) {
    if (i <= 3) return {705.0f, 405.0f - 74.0f * i};
    if (i <= 9) return {987.0f - 94.0f * i, 183.0f};
    if (i <= 15) return {141.0f, 74.0f * i - 483.0f};
    if (i <= 20) return {94.0f * i - 1269.0f, 627.0f};
    return {705.0f, 2181.0f - 74.0f * i};
}

eng::MenuItemSprite* button(const char* normal, const char* selected, const char* disabled, const char* caption,
                            const eng::MenuItem::Callback& onTap) {
    auto withCaption = [caption](const char* picture) {
        eng::Sprite* s = ScreenArt::sprite(picture);
        if (caption) {
            eng::Sprite* c = ScreenArt::sprite(caption);
            c->setPosition(ScreenArt::middleOf(s));
            s->addChild(c);
        }
        return s;
    };
    return eng::MenuItemSprite::create(withCaption(normal), withCaption(selected),
                                       disabled ? withCaption(disabled) : nullptr, onTap);
}

eng::Scale9Sprite* tipBox(int text, int z, eng::Node* parent) {
    eng::Scale9Sprite* box = ScreenArt::nine("s9_tipBg.png", eng::Rect(20, 20, 20, 20), eng::Size(460, 105));
    box->setPosition(503, 390);
    eng::Label* l = ScreenArt::label(UICtr::getMLWById(text), 26);
    l->setPosition(230, 52.5f);
    l->setName("text");
    box->addChild(l);
    box->setVisible(false);
    parent->addChild(box, z);
    return box;
}

constexpr int kMaxThrownChips = 100;

bool validSeat(int seat) { return seat >= 1 && seat <= static_cast<int>(kSeatCount); }

} // namespace

SGJGameLayer::SGJGameLayer() : betting::GameLayer(betting::fruitMachine()) {}

SGJGameLayer* SGJGameLayer::create() { return eng::createNode<SGJGameLayer>(); }

SGJGameLayer::~SGJGameLayer() = default;

bool SGJGameLayer::init() {
    if (!eng::Layer::init()) return false;
    initFrame();
    // The fruit machine dims deeper, over its boards.
    grayLayer_->setOpacity(188);
    reorderChild(grayLayer_, 7);
    buildBoard();
    buildMenus();
    buildDoubleUp();
    waitingTip_ = tipBox(3009, 8, this);
    waitingTip_->setName("waitingTip");
    noWinTip_ = tipBox(5002, 7, this);
    noWinTip_->setName("noWinTip");

    // The chat line's bar at the top, under the table frame's last-chat line.
    eng::Sprite* bar = ScreenArt::sprite("sgj_talkBg.png");
    bar->setPosition(640, 705);
    bar->setScaleX(bar->getContentSize().width > 0 ? 1005 / bar->getContentSize().width : 1);
    addChild(bar, 2);
    eng::Scale9Sprite* inputBg = ScreenArt::nine("sgj_s9_inputBg.png", eng::Rect(10, 10, 10, 10), eng::Size(790, 38));
    inputBg->setPosition(640, 700);
    addChild(inputBg, 2);
    return true;
}

void SGJGameLayer::buildBoard() {
    eng::Scale9Sprite* bg = ScreenArt::nine("sgj_s9_gameLayerBigBg.png", eng::Rect(185, 310, 65, 20),
                                            eng::Size(1280, 720));
    bg->setPosition(640, 360);
    addChild(bg, -1);
    eng::Scale9Sprite* board = ScreenArt::nine("sgj_s9_gameLayerBg.png", eng::Rect(202, 110, 70, 55),
                                               eng::Size(846, 680));
    board->setAnchorPoint(eng::Vec2(0, 0));
    board->setPosition(80, 0);
    board->setName("board");
    addChild(board, 2);
    board_ = board;

    for (int i = 0; i < SGJSGItem::kRingCells; ++i) {
        SGJSGItem* cell = SGJSGItem::createByIndex(i);
        cell->setPosition(cellPosition(i));
        board->addChild(cell, 1);
        cells_.pushBack(cell);
    }
    for (int k = 0; k < 10; ++k) {
        for (float x : {77.0f, 770.0f}) {
            ColorDengPao* bulb = ColorDengPao::createWithColor(k % 4);
            bulb->setPosition(x, 652.0f - 55.0f * k);
            board->addChild(bulb);
        }
    }
    eng::Sprite* rectBg = ScreenArt::sprite("sgj_sgRectBg.png");
    rectBg->setPosition(423, 404);
    board->addChild(rectBg);
    machineIcon_ = ScreenArt::sprite("sgj_sgjIcon.png");
    machineIcon_->setPosition(423, 404);
    machineIcon_->setName("machineIcon");
    board->addChild(machineIcon_);

    countDownPanel_ = ScreenArt::sprite("sgj_daojishiBg.png");
    countDownPanel_->setPosition(614, 543);
    countDownPanel_->setName("countDownPanel");
    board->addChild(countDownPanel_, 2);
    countDownTitle_ = ScreenArt::sprite("sgj_font_xiazhushijian.png");
    countDownTitle_->setPosition(ScreenArt::middleOf(countDownPanel_) + eng::Vec2(0, 30));
    countDownPanel_->addChild(countDownTitle_);
    countDownL_ = ScreenArt::ttf("00", 35);
    countDownL_->setPosition(ScreenArt::middleOf(countDownPanel_));
    countDownL_->setName("countDown");
    countDownPanel_->addChild(countDownL_);

    zongYaFenBg_ = ScreenArt::nine("sgj_s9_yafenBg.png", eng::Rect(10, 10, 10, 10), eng::Size(727, 90));
    zongYaFenBg_->setAnchorPoint(eng::Vec2(0, 0));
    zongYaFenBg_->setPosition(60, 88);
    zongYaFenBg_->setName("zongYaFen");
    board->addChild(zongYaFenBg_, 2);
    eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(3007), 28);
    title->setTextColor(kYellow);
    title->setPosition(40, 64);
    zongYaFenBg_->addChild(title);
    eng::Label* hint = ScreenArt::ttf(UICtr::getMLWById(3002), 24);
    hint->setPosition(100, 115);
    board->addChild(hint, 2);

    eng::Sprite* historyTitle = ScreenArt::sprite("sgj_lsjlFontBg.png");
    historyTitle->setPosition(898, 650);
    eng::Sprite* historyFont = ScreenArt::sprite("sgj_font_lishijilu.png");
    historyFont->setPosition(ScreenArt::middleOf(historyTitle));
    historyTitle->addChild(historyFont);
    addChild(historyTitle, 2);
    historyList_ = eng::ui::ListView::create();
    historyList_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    historyList_->setBounceEnabled(true);
    historyList_->setContentSize(eng::Size(60, 450));
    historyList_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    historyList_->setPosition(eng::Vec2(898, 395));
    historyList_->setName("history");
    addChild(historyList_, 2);

    for (int j = 0; j < SGJXiaZhuItem::kCount; ++j) {
        SGJXiaZhuItem* b = SGJXiaZhuItem::createByIndex(j);
        b->setPosition(826.0f - 82.0f * j, 60);
        b->setName("bet" + std::to_string(j));
        board->addChild(b, 3);
        betButtons_.pushBack(b);
    }

    glow_ = ScreenArt::sprite("sgj_tyxgLiZi_1.png");
    glow_->setPosition(503, 390);
    glow_->setVisible(false);
    glow_->setName("glow");
    eng::Sprite* behind = ScreenArt::sprite("sgj_tongYongXiaoGuo.png");
    behind->setPosition(ScreenArt::middleOf(glow_));
    behind->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 360)));
    glow_->addChild(behind, -1);
    ScreenArt::runIf(glow_, ScreenArt::loopedFrames("sgj_tyxgLiZi_%d.png", 1, 7, 0.1f));
    addChild(glow_, 6);
}

betting::PlayerFrame* SGJGameLayer::makeFrame(int seat) {
    SGJPlayerFrame* frame = SGJPlayerFrame::createWithPos(seat);
    frame->setPosition(1038, 635.0f - 85.0f * static_cast<float>(seat - 1));
    addChild(frame, 3);
    return frame;
}

void SGJGameLayer::buildMenus() {
    mainMenu_ = eng::Menu::create();
    mainMenu_->setPosition(0, 0);
    mainMenu_->setName("mainMenu");
    addChild(mainMenu_, 3);
    tableMenu_ = mainMenu_;
    backBtn_ = button("sgj_backBtn_n.png", "sgj_backBtn_s.png", "sgj_backBtn_d.png", nullptr,
                      [this](eng::Ref* s) { closeBtnTouched(s); });
    backBtn_->setPosition(152, 695);
    backBtn_->setName("backBtn");
    eng::MenuItemSprite* settings = button("sgj_setBtn_n.png", "sgj_setBtn_s.png", nullptr, nullptr,
                                           [this](eng::Ref* s) { settingsTouched(s); });
    settings->setPosition(1130, 695);
    settings->setName("settingsBtn");
    eng::MenuItemSprite* recharge = button("sgj_chongzhiBtn_n.png", "sgj_chongzhiBtn_s.png", nullptr,
                                           "sgj_font_chongzhi.png", [this](eng::Ref* s) { rechargeTouched(s); });
    recharge->setPosition(155, 55);
    recharge->setName("rechargeBtn");
    for (eng::MenuItem* item : {static_cast<eng::MenuItem*>(backBtn_), static_cast<eng::MenuItem*>(settings),
                                static_cast<eng::MenuItem*>(recharge)}) {
        mainMenu_->addChild(item);
    }
    for (int set = 0; set < 4; ++set) {
        for (int c = 0; c < 4; ++c) {
            const int slot = set * 4 + c;
            const auto type = static_cast<CHOU_MA_TYPE>(kChipSets[set][c]);
            eng::Node* normal = ChouMaSprite::createWithType(type);
            eng::Node* selected = ChouMaSprite::createWithType(type);
            if (!normal) normal = eng::Sprite::create();
            if (!selected) selected = eng::Sprite::create();
            eng::MenuItemSprite* chip = eng::MenuItemSprite::create(normal, selected,
                                                                    [this, slot](eng::Ref*) { chipTouched(slot); });
            chip->setPosition(kChipX + 70.5f * c, 120);
            chip->setVisible(false);
            chip->setName("chip" + std::to_string(kChipSets[set][c]) + "_" + std::to_string(set + 1));
            mainMenu_->addChild(chip);
            chipBtns_[static_cast<size_t>(slot)] = chip;
        }
    }
    xuyaBtn_ = button("sgj_xuyaBtn_n.png", "sgj_xuyaBtn_s.png", "sgj_qinglingBtn_d.png", "sgj_font_xuya.png",
                      [this](eng::Ref* s) { xuyaTouched(s); });
    xuyaBtn_->setPosition(988, 28);
    xuyaBtn_->setName("xuyaBtn");
    mainMenu_->addChild(xuyaBtn_);
    qinglingBtn_ = button("sgj_qinglingBtn_n.png", "sgj_qinglingBtn_s.png", "sgj_qinglingBtn_d.png",
                          "sgj_font_qingling.png", [this](eng::Ref* s) { qinglingTouched(s); });
    qinglingBtn_->setPosition(1118, 28);
    qinglingBtn_->setName("qinglingBtn");
    mainMenu_->addChild(qinglingBtn_);
}

void SGJGameLayer::buildDoubleUp() {
    scoreBoard_ = ScreenArt::sprite("sgj_defenBg.png");
    scoreBoard_->setPosition(503, 540);
    scoreBoard_->setScale(0);
    scoreBoard_->setName("scoreBoard");
    addChild(scoreBoard_, 7);
    const float sw = scoreBoard_->getContentSize().width;
    eng::Sprite* scoreTitle = ScreenArt::sprite("sgj_fontDefen.png");
    scoreTitle->setPosition(sw / 2, 86);
    scoreBoard_->addChild(scoreTitle);
    scoreL_ = ScreenArt::digits("sgj_defenNum.png", 28, 48, "000001235");
    if (!scoreL_) scoreL_ = ScreenArt::label("000001235", 40);
    scoreL_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scoreL_->setPosition(sw / 2, 35);
    scoreL_->setName("score");
    scoreBoard_->addChild(scoreL_);

    doubleUpBoard_ = ScreenArt::sprite("sgj_bibeiBg.png");
    doubleUpBoard_->setPosition(503, 360);
    doubleUpBoard_->setScale(0);
    doubleUpBoard_->setName("doubleUpBoard");
    addChild(doubleUpBoard_, 7);
    const float dw = doubleUpBoard_->getContentSize().width;
    eng::Sprite* title = ScreenArt::sprite("sgj_font_bibei.png");
    title->setPosition(dw / 2, 170);
    doubleUpBoard_->addChild(title);
    eng::Sprite* frame = ScreenArt::sprite("sgj_bbFrame.png");
    frame->setPosition(dw / 2, 10);
    doubleUpBoard_->addChild(frame);
    diceL_ = ScreenArt::digits("sgj_bibeiNum.png", 28, 45, "");
    if (!diceL_) diceL_ = ScreenArt::label("", 40);
    diceL_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    diceL_->setPosition(52.5f, 37);
    diceL_->setName("dice");
    frame->addChild(diceL_);

    auto arrow = [](bool flipped, const eng::MenuItem::Callback& onTap) {
        eng::Sprite* images[3] = {ScreenArt::sprite("sgj_bbJiantou_n.png"), ScreenArt::sprite("sgj_bbJiantou_s.png"),
                                  ScreenArt::sprite("sgj_bbJiantou_d.png")};
        for (eng::Sprite* s : images) s->setFlippedX(flipped);
        return eng::MenuItemSprite::create(images[0], images[1], images[2], onTap);
    };
    halveArrow_ = arrow(false, [this](eng::Ref* s) { halveTouched(s); });
    halveArrow_->setPosition(60, 92);
    halveArrow_->setName("halveArrow");
    doubleArrow_ = arrow(true, [this](eng::Ref* s) { doubleTouched(s); });
    doubleArrow_->setPosition(170, 92);
    doubleArrow_->setName("doubleArrow");
    auto guess = [](const char* caption, const eng::MenuItem::Callback& onTap) {
        eng::MenuItemSprite* b = eng::MenuItemSprite::create(ScreenArt::sprite("sgj_bdxBtn_n.png"),
                                                             ScreenArt::sprite("sgj_bdxBtn_s.png"),
                                                             ScreenArt::sprite("sgj_bdxBtn_d.png"), onTap);
        eng::Label* l = ScreenArt::ttf(caption, 28);
        l->setTextColor(eng::Color4B(255, 0, 0, 255));
        l->enableOutline(kOutline, 2);
        l->setPosition(55, 45);
        b->addChild(l, 5);
        return b;
    };
    smallBtn_ = guess("1~6", [this](eng::Ref*) { guessTouched(NetCmd_SGJDoubleUp::kSmall); });
    smallBtn_->setPosition(290, 92);
    smallBtn_->setName("smallBtn");
    bigBtn_ = guess("8~13", [this](eng::Ref*) { guessTouched(NetCmd_SGJDoubleUp::kBig); });
    bigBtn_->setPosition(400, 92);
    bigBtn_->setName("bigBtn");
    doubleUpMenu_ = eng::Menu::create();
    doubleUpMenu_->setPosition(0, 0);
    doubleUpMenu_->setName("doubleUpMenu");
    for (eng::MenuItemSprite* item : {halveArrow_, doubleArrow_, smallBtn_, bigBtn_}) doubleUpMenu_->addChild(item);
    doubleUpBoard_->addChild(doubleUpMenu_);
}

void SGJGameLayer::setRoomType(int type) {
    for (eng::MenuItemSprite* chip : chipBtns_) chip->setVisible(false);
    roomType_ = type;
    if (type < 1 || type > 4) return;
    for (int c = 0; c < 4; ++c) chipBtns_[static_cast<size_t>((type - 1) * 4 + c)]->setVisible(true);
    chipTouched((type - 1) * 4);
}

void SGJGameLayer::chipTouched(int slot) {
    if (slot < 0 || slot >= 16) return;
    const int set = slot / 4;
    UICtr::playEffectAtWritePath("fqzs_switchbet.mp3", false, false);
    for (int c = 0; c < 4; ++c) {
        eng::MenuItemSprite* chip = chipBtns_[static_cast<size_t>(set * 4 + c)];
        const bool chosen = set * 4 + c == slot;
        for (eng::Node* image : {chip->getNormalImage(), chip->getSelectedImage()}) {
            if (image) image->setColor(chosen ? eng::Color3B(255, 255, 255) : eng::Color3B(100, 100, 100));
        }
    }
    addYaZhuNum_ = kChipSets[set][slot % 4];
}

eng::MenuItemSprite* SGJGameLayer::getChipBtn(int slot) const {
    return slot >= 0 && slot < 16 ? chipBtns_[static_cast<size_t>(slot)] : nullptr;
}

void SGJGameLayer::onActivated() { listenToTouches(); }

void SGJGameLayer::onDeactivated() {
    if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
    pauseNiDengEffect();
}

void SGJGameLayer::listenToTouches() {
    if (touchListener_) return;
    eng::EventListenerTouchAllAtOnce* l = eng::EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesBegan(t, e); };
    l->onTouchesMoved = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesMoved(t, e); };
    l->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesEnded(t, e); };
    l->onTouchesCancelled = [this](const std::vector<eng::Touch*>& t, eng::Event* e) { onTouchesCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
    touchListener_ = l;
}

bool SGJGameLayer::onGrayLayerTouchBegan(eng::Touch*, eng::Event*) {
    if (waitingTip_->isVisible() || UICtr::shareUICtr()->isLayerActive(UILK_SGJTalkPanel)) return false;
    return grayLayer_->isVisible();
}

void SGJGameLayer::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (!isActivate()) return;
    touchMoved_ = false;
    if (!touches.empty()) touchStart_ = touches.front()->getLocation();
    if (roomStatus_ != 0 || grayLayer_->isVisible()) return;
    for (eng::Touch* t : touches) {
        for (SGJXiaZhuItem* b : betButtons_) {
            const eng::Vec2 p = b->getParent()->convertToNodeSpace(t->getLocation());
            if (b->getBoundingBox().containsPoint(p)) b->beHold();
        }
    }
}

void SGJGameLayer::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (!isActivate() || touches.empty()) return;
    if (touches.front()->getLocation().distance(touchStart_) > 15) touchMoved_ = true;
}

// Taps on the chat bar and the seats are the table frame's; these touches hold the bet buttons.
void SGJGameLayer::onTouchesEnded(const std::vector<eng::Touch*>&, eng::Event*) {
    if (!isActivate()) return;
    for (SGJXiaZhuItem* b : betButtons_) b->unHold();
    touchMoved_ = false;
}

void SGJGameLayer::onTouchesCancelled(const std::vector<eng::Touch*>&, eng::Event*) {
    for (SGJXiaZhuItem* b : betButtons_) b->unHold();
    touchMoved_ = false;
}

void SGJGameLayer::rechargeTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->tipGoldNoEnough(nullptr);
}

void SGJGameLayer::settingsTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    openSettings();
}

// --- seats and bets ------------------------------------------------------------------------------

SGJPlayerFrame* SGJGameLayer::getPFByPos(PlayerPos pos) const {
    return static_cast<SGJPlayerFrame*>(betting::GameLayer::getPFByPos(pos));
}

SGJSGItem* SGJGameLayer::getCell(int index) const {
    return index >= 0 && index < SGJSGItem::kRingCells ? cells_.at(static_cast<size_t>(index)) : nullptr;
}

SGJXiaZhuItem* SGJGameLayer::getBetButton(int index) const {
    return index >= 0 && index < SGJXiaZhuItem::kCount ? betButtons_.at(static_cast<size_t>(index)) : nullptr;
}

SGJXiaZhuItem* SGJGameLayer::getXiaZhuItemBySGIndex(int cell) const {
    return getBetButton(SGJSGItem::betIndexOfCell(cell));
}

void SGJGameLayer::addYaFen(PlayerPos pos, int value, int index) {
    SGJXiaZhuItem* b = getBetButton(index);
    if (!b) return;
    b->setTotalYaZhu(saturateToInt(int64_t{b->getTotalYaZhuNum()} + value));
    if (pos == myPos_) {
        if (SGJPlayerFrame* mine = getPFByPos(myPos_))
            mine->updateGolds(saturateToInt(int64_t{Player::currentPlayer()->getGameGold()} - value));
        b->setMyYaZhu(saturateToInt(int64_t{b->getMyYaZhuNum()} + value));
    }
}

void SGJGameLayer::throwChoumaByValue(PlayerPos pos, int value, int index) {
    int set = roomType_ == 1 ? 0 : (roomType_ == 2 ? 1 : (roomType_ == 4 ? 3 : 2));
    int rest = value;
    // A value from a server is thrown as at most kMaxThrownChips chips.
    for (int thrown = 0; rest > 0 && thrown < kMaxThrownChips; ++thrown) {
        int chip = 0;
        for (int c = 3; c >= 0; --c) {
            if (kChipSets[set][c] <= rest) {
                chip = kChipSets[set][c];
                break;
            }
        }
        if (chip == 0) break;
        throwChoumaByType(pos, chip, index);
        rest -= chip;
    }
}

void SGJGameLayer::throwChoumaByType(PlayerPos pos, int chip, int index) {
    SGJXiaZhuItem* b = getBetButton(index);
    SGJPlayerFrame* from = getPFByPos(pos);
    ChouMaSprite* sprite = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(chip));
    if (!b || !from || !sprite) return;
    sprite->setName("thrownChip");
    sprite->setPosition(1000, from->getPositionY());
    addChild(sprite, 3);
    b->showTouchAnim();
    const eng::Vec2 to = convertToNodeSpace(b->getParent()->convertToWorldSpace(b->getPosition()));
    sprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, to), eng::DelayTime::create(0.1f),
                                            eng::RemoveSelf::create(), nullptr));
}

void SGJGameLayer::qingling() {
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    Player* me = Player::currentPlayer();
    for (SGJXiaZhuItem* b : betButtons_) {
        const int stake = b->getMyYaZhuNum();
        b->setTotalYaZhu(saturateToInt(int64_t{b->getTotalYaZhuNum()} - stake));
        if (mine) mine->updateGolds(saturateToInt(int64_t{me->getGameGold()} + stake));
        if (mine) mine->updateYaFenByIndex(0, b->getIndex());
        b->setMyYaZhu(0);
    }
}

void SGJGameLayer::xuyaTouched(eng::Ref*) {
    if (roomStatus_ != 0) {
        UICtr::playEffectAtWritePath("fqzs_errorEffect.mp3", false, false);
        return;
    }
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    if (SGJPlayerFrame* mine = getPFByPos(myPos_)) mine->xuya();
    qinglingBtn_->setEnabled(true);
}

void SGJGameLayer::qinglingTouched(eng::Ref*) {
    if (roomStatus_ != 0) {
        UICtr::playEffectAtWritePath("fqzs_errorEffect.mp3", false, false);
        return;
    }
    UICtr::playEffectAtWritePath("slwh_button.mp3", false, false);
    if (SGJPlayerFrame* mine = getPFByPos(myPos_)) mine->qingling();
    qinglingBtn_->setEnabled(false);
}

void SGJGameLayer::showCountdown(const std::string& text) { countDownL_->setString(text); }

void SGJGameLayer::startCountDown(uint32_t millis, const char* title) {
    countDownPanel_->setVisible(title != nullptr);
    if (title) countDownTitle_->setSpriteFrame(title);
    startCountdown(millis);
}

void SGJGameLayer::cleanYaFenData() {
    for (SGJXiaZhuItem* b : betButtons_) {
        b->setMyYaZhu(0);
        b->setTotalYaZhu(0);
    }
    qinglingBtn_->setEnabled(false);
}

void SGJGameLayer::setZongYaFeVisible(bool shown) {
    zongYaFenBg_->setVisible(shown);
    for (SGJXiaZhuItem* b : betButtons_) b->getZongYFNumBg()->setVisible(shown);
}

bool SGJGameLayer::isZongYaFenShown() const { return zongYaFenBg_->isVisible(); }

void SGJGameLayer::clearOneGameOverA() {
    for (eng::Node* n : roundSprites_) n->removeFromParent();
    roundSprites_.clear();
}

void SGJGameLayer::hideAnimateSprites() {
    glow_->setVisible(false);
    for (size_t k = 0; k < prizeNodes_.size(); ++k) {
        eng::Node* n = prizeNodes_[k];
        if (!n) continue;
        n->stopAllActions();
        n->setScale(0);
    }
    scoreBoard_->stopAllActions();
    scoreBoard_->setScale(0);
    doubleUpBoard_->stopAllActions();
    doubleUpBoard_->setScale(0);
    noWinTip_->setVisible(false);
    restoreTable();
    for (int s = 1; s <= kSeats; ++s) getPFByPos(s)->showGoldsInfoByType(0);
    pauseNiDengEffect();
}

void SGJGameLayer::restoreTable() {
    mainMenu_->setEnabled(true);
    grayLayer_->setVisible(false);
    for (int s = 1; s <= kSeats; ++s) getPFByPos(s)->setLocalZOrder(3);
}

void SGJGameLayer::showHpylpanel() { hideJieSuanAnim(0); }

std::vector<std::pair<uint32_t, int>> SGJGameLayer::roundWins() const {
    // The seats the round's result names, with what their win plates show after the double-up.
    std::vector<std::pair<uint32_t, int>> wins;
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = getPFByPos(s);
        Player* p = f->getPlayer();
        if (!p || static_cast<uint32_t>(p->getUserId()) != result_.userIds[static_cast<size_t>(s - 1)]) continue;
        wins.emplace_back(static_cast<uint32_t>(p->getUserId()), f->winLabelValue());
    }
    return wins;
}

std::vector<int> SGJGameLayer::historyPictures() const {
    std::vector<int> out;
    for (eng::ui::Widget* item : historyList_->getItems()) {
        for (eng::Node* child : item->getChildren()) {
            if (auto* cell = dynamic_cast<SGJSGItem*>(child)) out.push_back(cell->getIndex());
        }
    }
    return out;
}

// --- messages ------------------------------------------------------------------------------------

bool SGJGameLayer::onGameMessage(int id, MsgParam& param) {
    eng::RefPtr<SGJGameLayer> keep(this);
    using T = SGJGameLayer;
    using Route = ScreenRoute<T>;
    // The status push goes on with a refused status (9113) and a refused guess still shows the
    // reply's winnings: both read their status themselves.
    static const Route kRoutes[] = {
        Route::reply<&T::onSnapshot>(),
        {SGJMsg::State, &T::onRoomStatus},
        {SGJMsg::DoubleUp, &T::onDoubleUpReply},
        Route::reply<&T::onSeatDoubleUp, &T::ignoresRefusal>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void SGJGameLayer::onSeatTaken(betting::PlayerFrame* frame) {
    // A player sitting down after the betting sits the round out.
    if (roomStatus_ != kBetting) static_cast<SGJPlayerFrame*>(frame)->getBlackMask()->setVisible(true);
}

Player* SGJGameLayer::playerOf(const SGJSeatPlayer& rec) const {
    Player* p = Player::create();
    p->setUserId(static_cast<int>(rec.userId));
    p->setSex(rec.sex);
    p->setIsSetHeadIcon(rec.hasHeadPicture);
    p->setGameGold(saturateToInt(rec.gold));
    p->setUserType(rec.userType);
    p->setLevel(rec.level);
    p->setLevelRatio(rec.levelRatio);
    p->setNickName(rec.nickName);
    return p;
}

void SGJGameLayer::enableBetButtons() {
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    qinglingBtn_->setEnabled(mine && mine->isCanQingLing());
    xuyaBtn_->setEnabled(mine && mine->isCanXuYa());
}

void SGJGameLayer::setBackByFrame() {
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    backBtn_->setEnabled(!mine || mine->isCanBack());
}

void SGJGameLayer::stopDraw() {
    stopActionByTag(kRunTag);
    unschedule(&SGJGameLayer::runCircle);
}

void SGJGameLayer::onSnapshot(const NetCmd_SGJEnterReply& snap) {
    UICtr* ctr = UICtr::shareUICtr();
    if (LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer()) spinner->deactivate();
    stopDraw();
    clearOneGameOverA();
    UICtr::stopBackgroundMusic();
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = getPFByPos(s);
        f->updatePlayer(nullptr);
        f->getBlackMask()->setVisible(false);
    }
    cleanYaFenData();
    myPos_ = snap.mySeat;
    if (SGJPlayerFrame* mine = getPFByPos(myPos_)) mine->updatePlayer(Player::currentPlayer());
    roomStatus_ = snap.status;
    startCountDown(snap.remainMillis, nullptr);
    countDownPanel_->setVisible(true);
    grayLayer_->setVisible(false);
    mainMenu_->setEnabled(true);
    backBtn_->setEnabled(true);
    for (SGJSGItem* c : cells_) c->beSelected(false);
    for (SGJXiaZhuItem* b : betButtons_) b->beNormal();
    litCell_ = snap.litCell < SGJSGItem::kRingCells ? snap.litCell : 0;
    hideAnimateSprites();
    if (roomStatus_ == 0) {
        setZongYaFeVisible(true);
        machineIcon_->setVisible(true);
        lampSoundNumber_ = static_cast<int>(ScreenArt::rnd(3)) + 1;
        countDownTitle_->setSpriteFrame("sgj_font_xiazhushijian.png");
        schedule([this](float dt) { updateYaFenData(dt); }, 1.0f, "updateYaFenData");
        waitingTip_->setVisible(false);
    } else {
        setZongYaFeVisible(false);
        machineIcon_->setVisible(false);
        countDownTitle_->setSpriteFrame("sgj_font_shengyushijian.png");
        unschedule("updateYaFenData");
        waitingTip_->setVisible(true);
    }
    historyList_->removeAllItems();
    // Each entry goes on top of the ones before it: the last entry ends at the top.
    std::vector<eng::ui::Widget*> history;
    for (auto picture = snap.history.rbegin(); picture != snap.history.rend(); ++picture) {
        SGJSGItem* cell = SGJSGItem::createByIndex(*picture);
        if (!cell) continue;
        eng::ui::Layout* item = eng::ui::Layout::create();
        item->setContentSize(eng::Size(60, 54));
        cell->setScale(0.7f);
        cell->setPosition(30, 27);
        item->addChild(cell);
        history.push_back(item);
    }
    historyList_->insertCustomItems(history, 0);
    for (const SGJSeatRecord& seat : snap.seats) {
        SGJPlayerFrame* f = getPFByPos(seat.player.seat);
        if (!f) continue; // a seat the table has no frame for
        f->updatePlayer(static_cast<int>(seat.player.userId) == Player::currentPlayer()->getUserId() &&
                                seat.player.seat == myPos_
                            ? Player::currentPlayer()
                            : playerOf(seat.player));
        if (seat.player.seat == myPos_) f->updateGolds(saturateToInt(seat.player.gold));
        if (roomStatus_ == 0) f->updateYaFenVec(seat.bets);
    }
    if (roomStatus_ == 0) {
        enableBetButtons();
    } else {
        qinglingBtn_->setEnabled(false);
        xuyaBtn_->setEnabled(false);
    }
}

void SGJGameLayer::onRoomStatus(MsgParam& param) {
    const uint32_t code = param.status;
    if (code == kRoomUnusable) {
        roomUnusable();
        return;
    }
    if (code != 0 && code != kGoldShort) {
        TipPanel::showTPWithErrNo(static_cast<int>(code), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (param.payloadLen <= 0) {
        if (code == kGoldShort) tipGoldNoEnough();
        return;
    }
    NetCmd_SGJRoomStatus msg;
    if (!readMessage(param, msg)) return;
    // The status's own part, read before anything changes.
    SGJBettingStart betting;
    SGJDrawResult draw;
    SGJDoubleUpStart doubleUp;
    SGJSettlement settlement;
    std::vector<SGJSettleEntry> entries;
    const uint8_t* rest = msg.rest.data();
    const size_t n = msg.rest.size();
    bool whole = true;
    switch (msg.status) {
    case NetCmd_SGJRoomStatus::kBetting: whole = wire::readBody(rest, n, betting); break;
    case NetCmd_SGJRoomStatus::kDraw: whole = wire::readBody(rest, n, draw); break;
    case NetCmd_SGJRoomStatus::kDoubleUp: whole = wire::readBody(rest, n, doubleUp); break;
    case NetCmd_SGJRoomStatus::kSettlement:
        whole = wire::readBody(rest, n, settlement) && settlement.entries(entries);
        break;
    default: break;
    }
    if (!whole) {
        UICtr::MyLog(
            ("sgj: status " + std::to_string(msg.status) + " too short (" + std::to_string(n) + " bytes)").c_str());
        return;
    }
    waitingTip_->setVisible(false);
    roomStatus_ = msg.status;
    stopDraw();
    switch (msg.status) {
    case NetCmd_SGJRoomStatus::kBetting:
        onBetting(msg, code);
        {
            litCell_ = betting.litCell < SGJSGItem::kRingCells ? betting.litCell : litCell_;
            for (int s = 1; s <= static_cast<int>(kSeatCount); ++s) {
                SGJPlayerFrame* f = getPFByPos(s);
                f->updateGolds(saturateToInt(betting.gold[static_cast<size_t>(s - 1)]));
                f->getBlackMask()->setVisible(false);
            }
            schedule([this](float dt) { updateYaFenData(dt); }, 1.0f, "updateYaFenData");
            if (code == kGoldShort) tipGoldNoEnough();
        }
        break;
    case NetCmd_SGJRoomStatus::kDraw: onDraw(msg, draw); break;
    case NetCmd_SGJRoomStatus::kDoubleUp: onDoubleUpStart(msg, doubleUp); break;
    case NetCmd_SGJRoomStatus::kSettlement: onSettlement(msg, entries); break;
    default: break;
    }
    if (msg.status != NetCmd_SGJRoomStatus::kBetting && code == kGoldShort) tipGoldNoEnough();
}

void SGJGameLayer::onBetting(const NetCmd_SGJRoomStatus& msg, uint32_t) {
    setZongYaFeVisible(true);
    machineIcon_->setVisible(true);
    machineIcon_->stopAllActions();
    const float bounce[9][2] = {{0.55f, 0.72f},   {1.14f, 1.04f},   {0.81f, 1.32f},
                                {1.056f, 0.913f}, {0.975f, 1.043f}, {1.023f, 0.972f},
                                {0.991f, 1.028f}, {1.008f, 0.992f}, {1, 1}};
    eng::Vector<eng::FiniteTimeAction*> steps;
    for (const auto& b : bounce) steps.pushBack(eng::ScaleTo::create(0.1f, b[0], b[1]));
    machineIcon_->runAction(eng::Sequence::create(steps));
    lampSoundNumber_ = static_cast<int>(ScreenArt::rnd(3)) + 1;
    UICtr::stopBackgroundMusic();
    clearOneGameOverA();
    hideAnimateSprites();
    startCountDown(msg.remainMillis, "sgj_font_xiazhushijian.png");
    for (SGJSGItem* c : cells_) c->beSelected(false);
    for (SGJXiaZhuItem* b : betButtons_) b->beNormal();
    cleanYaFenData();
    beginBettingRound();
    enableBetButtons();
    grayLayer_->setVisible(false);
    mainMenu_->setEnabled(true);
    backBtn_->setEnabled(true);
}

void SGJGameLayer::onDraw(const NetCmd_SGJRoomStatus& msg, const SGJDrawResult& draw) {
    setZongYaFeVisible(false);
    machineIcon_->setVisible(false);
    if (eng::Node* box = UICtr::shareUICtr()->getUIScene()->getChildByTag(kLeaveBoxTag)) {
        if (auto* tip = dynamic_cast<TipPanel*>(box)) tip->deactivate();
    }
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    unschedule("updateYaFenData");
    qinglingBtn_->setEnabled(false);
    xuyaBtn_->setEnabled(false);
    result_ = draw;
    lamps_ = draw.lamps();
    SGJPlayerFrame* mine = getPFByPos(myPos_);
    if (mine) mine->setYaFenVec(draw.myBets);
    startCountDown(msg.remainMillis, nullptr);
    for (int s = 1; s <= kSeats; ++s) {
        SGJPlayerFrame* f = getPFByPos(s);
        if (f->isCanQingLing()) {
            f->showGoldsInfoByType(1);
            f->getWinGoldsL()->setString("0");
        } else {
            f->getBlackMask()->setVisible(true);
        }
        f->initYafenData();
    }
    setBackByFrame();
    // A draw whose first lamp lies outside the ring still ends the betting; it has no lamp to run.
    if (lamps_.empty()) {
        UICtr::MyLog("sgj: a draw whose first lamp is outside the ring runs no lamp");
        return;
    }
    runCircle(0);
}

void SGJGameLayer::onDoubleUpStart(const NetCmd_SGJRoomStatus& msg, const SGJDoubleUpStart& start) {
    unschedule("updateYaFenData");
    setBackByFrame();
    for (eng::Node* n : prizeNodes_) {
        if (n) n->setScale(0);
    }
    qinglingBtn_->setEnabled(false);
    xuyaBtn_->setEnabled(false);
    removeChildByTag(kResultPictureTag);
    for (int s = 1; s <= static_cast<int>(kSeatCount); ++s) {
        getPFByPos(s)->getWinGoldsL()->setString(std::to_string(saturateToInt(start.wins[static_cast<size_t>(s - 1)])));
    }
    startCountDown(msg.remainMillis, "sgj_font_bibeishijian.png");
    const int mine = validSeat(myPos_) ? saturateToInt(start.wins[static_cast<size_t>(myPos_ - 1)]) : 0;
    if (mine != 0) {
        offerDoubleUp(mine);
    } else {
        noWinTip_->setVisible(true);
    }
}

void SGJGameLayer::onSettlement(const NetCmd_SGJRoomStatus& msg, const std::vector<SGJSettleEntry>& entries) {
    unschedule("updateYaFenData");
    setBackByFrame();
    qinglingBtn_->setEnabled(false);
    xuyaBtn_->setEnabled(false);
    noWinTip_->setVisible(false);
    scoreBoard_->stopAllActions();
    scoreBoard_->setScale(0);
    doubleUpBoard_->stopAllActions();
    doubleUpBoard_->setScale(0);
    startCountDown(msg.remainMillis, "sgj_font_shengyushijian.png");
    removeChildByTag(kResultPictureTag);
    for (int s = 1; s <= kSeats; ++s) getPFByPos(s)->showGoldsInfoByType(0);
    bool matched = false;
    for (const SGJSettleEntry& e : entries) {
        if (e.seat == myPos_) {
            if (e.win > 0) UICtr::playEffectAtWritePath("fqzs_resultWinSound.mp3", false, false);
            if (e.win < 0) UICtr::playEffectAtWritePath("fqzs_resultLostSound.mp3", false, false);
        }
        SGJPlayerFrame* f = getPFByPos(e.seat);
        Player* p = f ? f->getPlayer() : nullptr;
        if (!p || static_cast<uint32_t>(p->getUserId()) != e.userId) continue;
        f->setLocalZOrder(7);
        f->showWinInfo(e.win, saturateToInt(e.tickets), saturateToInt(e.experience));
        f->updateGolds(saturateToInt(e.gold));
        matched = true;
    }
    if (matched) {
        grayLayer_->setVisible(true);
        mainMenu_->setEnabled(false);
        scheduleOnce([this](float dt) { hideJieSuanAnim(dt); }, 7.0f, "hideJieSuanAnim");
    } else {
        grayLayer_->setVisible(false);
        mainMenu_->setEnabled(true);
    }
}

} // namespace sgj
