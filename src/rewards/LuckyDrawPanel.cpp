// The lucky draw: the chest row and its swipe, the lever and its draw, the material bars, the
// dialogue, the lock and unlock around a draw and the star-goldfish page.
#include "rewards/LuckyDrawPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/ScrollView.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/SwimFish.h"
#include "net/COnlineServer.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/TableMsgs.h"
#include "platform/PlatformAPI.h"
#include "rewards/CannonDelegatePanel.h"
#include "rewards/LuchyBoxSprite.h"
#include "shell/LobbyScreen.h"
#include "shell/MediaKit.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 720);
constexpr int kSharkTag = 1001;
// Measured in drawPage_'s space, which is drawn at half scale, so 15 here is a drag of 7.5 units
// in the content node. The drag has to be longer than this; exactly 15 does not change the chest.
constexpr float kSwipe = 15;
const char* const kChestPictures[LuckyDrawPanel::kChests] = {"LuckyBox_muxiang.png", "LuckyBox_tieXiang.png",
                                                             "LuckyBox_tongxiang.png", "LuckyBox_yinxiang.png",
                                                             "LuckyBox_jinBox.png"};
const char* const kLeverEvents[LuckyDrawPanel::kChests] = {"海盗鲨-拉杆(1阶)", "海盗鲨-拉杆(2阶)", "海盗鲨-拉杆(3阶)",
                                                           "海盗鲨-拉杆(4阶)", "海盗鲨-拉杆(5阶)"};
// The gaps in the text are left for the star, sand and chest icons, which setTipLabelWithType lays
// over them at fixed places. Changing a space or a line break here means moving the icons there.
const char* const kOpenableText = "积攒的      和     \n已足够开启        \n也可以继续积累开\n启更珍贵的宝箱哦";
const char* const kChooseText = "来，抉择的时间到了，虽然被人拿走秘宝有点心疼，不过还是让我看看你的运气会如何吧~";
const char* const kPrizeText = "唔，你的运气还不错嘛~这是你的奖品，抬走吧。别忘了继续努力收集材料哈。";

// The stars (entry 0) and the sand (entry 1) the chest of that lottery row needs; 0 when the row
// or the entry is missing.
int needOf(int lotteryId, size_t entry) {
    // A missing row or entry reads as a need of 0, which is easily met. isOpenable and
    // leverTouched therefore ask for the row itself before they compare amounts.
    const LotteryConfig* row = LotteryList::getLotteryById(lotteryId);
    return row && entry < row->NeedItemNums.size() ? row->NeedItemNums[entry] : 0;
}

// The statuses the generic error box keeps silent: no box opens, so nothing would unlock the draw.
bool silentStatus(uint32_t status) { return status >= 100100 && status <= 100102; }

// A prize the game can show and credit: the player's counters and the rows of the item table.
bool knownPrize(uint32_t itemId) {
    // Ids 101 to 104 pass without a table row. For the rest the comparison with the largest int
    // comes before the cast, so a huge unsigned id is refused and cannot turn into a negative one.
    if (itemId >= 101 && itemId <= 104) return true;
    return itemId <= 0x7fffffffu && ItemList::getItemById(static_cast<int>(itemId)) != nullptr;
}

eng::MenuItemSprite* pagesButton(const char* text, const std::function<void()>& touched) {
    auto* item = eng::MenuItemSprite::create(ScreenArt::sprite("LuckyBox_chakanN.png"),
                                             ScreenArt::pressedCopy("LuckyBox_chakanP.png", 1, 0, 8),
                                             [touched](eng::Ref*) { touched(); });
    eng::Label* l = ScreenArt::ttf(text, 30);
    l->enableOutline(eng::Color4B(20, 43, 79, 255), 2);
    l->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(l);
    return item;
}

} // namespace

LuckyDrawPanel* LuckyDrawPanel::create() { return eng::createNode<LuckyDrawPanel>(); }

// Builds the machine, the shark with its speech bubble, the buttons, the bars and both pages; the
// fish page starts hidden in the same place as the draw page. Drawn from back to front: machine,
// title and bars, then lamps and rising bubbles (1), shark, speech bubble and pages (2), buttons
// and lever (3), and cover_ (4). activate later fills in the player's state.
bool LuckyDrawPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    const eng::Vec2 centre(kShow.width / 2, kShow.height / 2);

    eng::Sprite* machine = ScreenArt::sprite("LuckyBox_jiqi.png");
    if (machine->getContentSize().width > 0) machine->setScale(kShow.width / machine->getContentSize().width);
    machine->setPosition(centre);
    content->addChild(machine);
    // The lamps along the machine's frame.
    const struct {
        const char* picture;
        int type;
        eng::Vec2 at;
    } kLamps[] = {{"LuckyBox_Bdeng1.png", BianKuangSprite::DENG_CHASE, {60, 355}},
                  {"LuckyBox_Bdeng1.png", BianKuangSprite::DENG_CHASE_MIRRORED, {1020, 355}},
                  {"LuckyBox_deng1_1.png", BianKuangSprite::DENG_SIDE, {917, 155}},
                  {"LuckyBox_deng2_1.png", BianKuangSprite::DENG_ROWS, {90, 98}}};
    for (const auto& l : kLamps) {
        if (BianKuangSprite* lamps = BianKuangSprite::createWithPicName(l.picture, l.type)) {
            lamps->setName("lamps" + std::to_string(l.type));
            lamps->setPosition(l.at);
            content->addChild(lamps, 1);
        }
    }
    eng::Sprite* title = ScreenArt::sprite("LuckyBox_title.png");
    title->setPosition(kShow.width / 2, 654);
    content->addChild(title);

    shark_ = ScreenArt::sprite("LuckyBox_haidaosha.png");
    shark_->setAnchorPoint(eng::Vec2(0.5f, 0));
    shark_->setPosition(160, 108);
    shark_->setTag(kSharkTag);
    content->addChild(shark_, 2);
    // Two halves of 1.5 s, turning 5 degrees and back, so the shark returns to its start every 3 s
    // and does not drift. The anchor at its bottom middle makes it rock on its base.
    shark_->runAction(eng::RepeatForever::create(ScreenArt::sequence(
        {eng::Spawn::create(eng::RotateBy::create(1.5f, 5), eng::ScaleTo::create(1.5f, 1.0f, 0.98f), nullptr),
         eng::Spawn::create(eng::RotateBy::create(1.5f, -5), eng::ScaleTo::create(1.5f, 1.0f, 1.0f), nullptr)})));

    // The shark blinks every few seconds.
    eng::Sprite* eye = ScreenArt::sprite("LuckyBox_hdsYan1.png");
    eye->setName("sharkEye");
    eye->setPosition(108, 170);
    shark_->addChild(eye);
    // The clip ends on the picture it starts with, so the eye rests on that one during the pause
    // of 2.5 s. Without frames the eye stays still.
    if (eng::ActionInterval* blink = ScreenArt::once(
            MediaKit::animationOf({"LuckyBox_hdsYan1.png", "LuckyBox_hdsYan2.png", "LuckyBox_hdsYan3.png",
                                   "LuckyBox_hdsYan4.png", "LuckyBox_hdsYan1.png"},
                                  0.15f))) {
        eye->runAction(eng::RepeatForever::create(ScreenArt::sequence({eng::DelayTime::create(2.5f), blink})));
    }

    bubble_ = ScreenArt::sprite("LuckyBox_duihuakuang.png");
    bubble_->setPosition(165, 480);
    content->addChild(bubble_, 2);
    tipL_ = ScreenArt::ttf("", 25);
    tipL_->setName("drawTip");
    tipL_->setColor(eng::Color3B(255, 255, 0));
    tipL_->enableOutline(eng::Color4B(255, 0, 0, 255), 1);
    tipL_->setPosition(bubble_->getContentSize().width / 2 - 10, bubble_->getContentSize().height / 2 + 5);
    bubble_->addChild(tipL_);
    starIcon_ = ScreenArt::sprite("LuckyBox_5jiaojinxing.png");
    sandIcon_ = ScreenArt::sprite("LuckyBox_xingjinsha.png");
    chestIcon_ = ScreenArt::sprite(kChestPictures[0]);
    starIcon_->setScale(0.5f);
    sandIcon_->setScale(0.5f);
    chestIcon_->setScale(0.4f);
    for (eng::Sprite* icon : {starIcon_, sandIcon_, chestIcon_}) bubble_->addChild(icon);

    cover_ = ScreenArt::sprite("LuckyBox_zhezhao.png");
    if (cover_->getContentSize().width > 0) cover_->setScale(1280 / cover_->getContentSize().width);
    cover_->setPosition(centre);
    cover_->setVisible(false);
    content->addChild(cover_, 4);

    eng::Menu* buttons = eng::Menu::create();
    buttons->setPosition(0, 0);
    content->addChild(buttons, 3);
    closeBtn_ = eng::MenuItemSprite::create(ScreenArt::sprite("LuckyBox_close.png"),
                                            ScreenArt::pressedCopy("LuckyBox_close.png", 1.1f, 0, 0),
                                            [this](eng::Ref*) { closeTouched(); });
    closeBtn_->setName("drawClose");
    closeBtn_->setPosition(920, 650);
    buttons->addChild(closeBtn_);
    viewBtn_ = pagesButton("查看星金鱼", [this] { viewTouched(); });
    viewBtn_->setName("drawView");
    viewBtn_->setPosition(835, 50);
    buttons->addChild(viewBtn_);
    backBtn_ = pagesButton("返回寻宝", [this] { backTouched(); });
    backBtn_->setName("drawBack");
    backBtn_->setPosition(835, 50);
    backBtn_->setVisible(false);
    buttons->addChild(backBtn_);

    // The lever has a menu of its own so that it can be locked without touching the close and page
    // buttons; touches, page changes and draws all switch it.
    leverMenu_ = eng::Menu::create();
    leverMenu_->setPosition(0, 0);
    content->addChild(leverMenu_, 3);
    lever_ = eng::MenuItemSprite::create(ScreenArt::sprite("LuckyBox_kaiguanN.png"),
                                         ScreenArt::pressedCopy("LuckyBox_kaiguanP.png", 1, -18, -52),
                                         [this](eng::Ref*) { leverTouched(); });
    lever_->setName("drawLever");
    lever_->setPosition(930, 340);
    leverMenu_->addChild(lever_);
    halo_ = ScreenArt::sprite("LuckBox_laganguanghuan.png");
    halo_->setPosition(40, 210);
    halo_->setVisible(false);
    halo_->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
    lever_->addChild(halo_);

    // The two material bars: stars, then sand.
    const struct {
        float x;
        const char* bar;
        const char* icon;
        // timer and label point at the panel's members, so the loop below both builds a bar and
        // stores it where setJinxingProgressTimer finds it.
        eng::ProgressTimer** timer;
        eng::Label** label;
        const char* name;
    } kBars[] = {{220, "LuckyBox_9ggjdtdY.png", "LuckyBox_5jiaojinxing.png", &starBar_, &starL_, "starL"},
                 {495, "LuckyBox_9ggjdtdG.png", "LuckyBox_xingjinsha.png", &sandBar_, &sandL_, "sandL"}};
    for (const auto& b : kBars) {
        eng::Sprite* bg = ScreenArt::sprite("LuckyBox_jindutiaod.png");
        bg->setPosition(b.x, 64);
        content->addChild(bg);
        const eng::Size s = bg->getContentSize();
        eng::ProgressTimer* timer = eng::ProgressTimer::create(ScreenArt::sprite(b.bar));
        timer->setType(eng::ProgressTimer::Type::BAR);
        timer->setMidpoint(eng::Vec2(0, 0.5f));
        timer->setBarChangeRate(eng::Vec2(1, 0));
        timer->setScaleY(1.1f);
        timer->setPercentage(0);
        timer->setPosition(s.width / 2, s.height / 2 - 2);
        bg->addChild(timer);
        eng::Sprite* icon = ScreenArt::sprite(b.icon);
        icon->setPosition(s.width, s.height / 2);
        bg->addChild(icon, 2);
        eng::Label* l = ScreenArt::ttf("0/0", 20);
        l->setName(b.name);
        l->setPosition(s.width / 2, s.height / 2);
        bg->addChild(l, 3);
        *b.timer = timer;
        *b.label = l;
    }

    drawPage_ = eng::Node::create();
    drawPage_->setContentSize(eng::Size(680, 404));
    drawPage_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    drawPage_->setPosition(centre.x, centre.y + 25);
    drawPage_->setScale(0.5f);
    content->addChild(drawPage_, 2);
    // The chest row: a scroll view that shows the selected chest, its offset driven by the panel.
    row_ = eng::Node::create();
    for (int i = 0; i < kChests; ++i) {
        // Index 0 holds chest id 1: chests_ and index_ count from 0, while chest ids and lottery
        // rows count from 1, hence the + 1 in the calls to needOf and isOpenable.
        chests_[i] = newChest(i + 1);
        row_->addChild(chests_[i]);
    }
    const eng::Size chest = chests_[0]->getBoundingBox().size;
    chestWidth_ = chest.width;
    row_->setContentSize(eng::Size(5 * chest.width + 389, chest.height + 50));
    for (int i = 0; i < kChests; ++i) {
        // The middle of chest i lies at i + 0.5 widths, plus 25, plus 80 for each gap before it.
        // With a width of 400 that is 225, 705, 1185 and so on, a step of 480.
        chests_[i]->setPosition(chest.width * (2 * (i + 1) - 1) / 2 + 25 + 80 * i, chest.height / 2 + 25);
    }
    rowView_ = eng::ui::ScrollView::create(eng::Size(chest.width + 60, chest.height + 50), row_);
    rowView_->setName("drawChestRow");
    rowView_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    // The scroll view takes no touches itself; onTouchMoved and scrollRowTo set its offset, which
    // lets the panel bring the row to rest on a chest.
    rowView_->setTouchEnabled(false);
    rowView_->setDelegate(this);
    rowView_->setPosition(150, -10);
    drawPage_->addChild(rowView_);
    prevArrow_ = ScreenArt::sprite("backp_jiantou.png");
    prevArrow_->setFlippedX(true);
    prevArrow_->setPosition(120, 202);
    prevArrow_->setVisible(false);
    drawPage_->addChild(prevArrow_, 2);
    nextArrow_ = ScreenArt::sprite("backp_jiantou.png");
    nextArrow_->setPosition(chest.width + 240, 202);
    drawPage_->addChild(nextArrow_, 2);
    scrollRowTo(0, false);

    fishPage_ = eng::Node::create();
    fishPage_->setContentSize(eng::Size(680, 404));
    fishPage_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    fishPage_->setPosition(centre.x, centre.y + 25);
    fishPage_->setScale(0.5f);
    fishPage_->setVisible(false);
    content->addChild(fishPage_, 2);
    addfishToFishNode();
    setTipLabelWithType(TIP_NEEDS);
    return true;
}

// The star-goldfish page: the star goldfish and the fish groups that give stars, each on its
// turning glow, and the four lines that explain the materials.
void LuckyDrawPanel::addfishToFishNode() {
    const float h = fishPage_->getContentSize().height;
    auto glowAt = [this](const eng::Vec2& at, uint8_t opacity) {
        eng::Sprite* glow = ScreenArt::sprite("LuckyBox_mofazhen3.png");
        glow->setName("fishGlow");
        glow->setScale(0.6f);
        glow->setOpacity(opacity);
        glow->setPosition(at);
        glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 30)));
        fishPage_->addChild(glow);
    };
    const struct {
        int type;
        eng::Vec2 at;
        float scale;
    } kFish[] = {{47, {75, h - 90}, 0.5f},   {48, {210, h - 90}, 0.5f},  {49, {340, h - 90}, 0.4f},
                 {52, {470, h - 90}, 0.45f}, {20, {600, h - 90}, 0.35f}, {51, {120, h - 210}, 0.5f},
                 {53, {242, h - 210}, 0.4f}};
    for (const auto& f : kFish) {
        glowAt(f.at, f.type == 49 ? 130 : 80);
        SwimFish* fish = SwimFish::createWithType(f.type, 0);
        if (!fish) continue;
        fish->setName("starFish" + std::to_string(f.type));
        fish->setScale(f.scale);
        fish->setRotation(90);
        fish->setPosition(f.at);
        fishPage_->addChild(fish, 1);
    }
    // The fish groups by their pictures, turning.
    auto picture = [this](const char* name, const eng::Vec2& at, float scale) {
        eng::Sprite* p = ScreenArt::sprite(name);
        p->setScale(scale);
        p->setPosition(at);
        p->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, -360)));
        fishPage_->addChild(p, 1);
    };
    glowAt(eng::Vec2(354, h - 210), 80);
    picture("dasixi.png", eng::Vec2(354, h - 210), 0.5f);
    glowAt(eng::Vec2(461, h - 205), 80);
    for (const eng::Vec2& at : {eng::Vec2(461, h - 190), eng::Vec2(441, h - 220), eng::Vec2(481, h - 220)})
        picture("dasanyuan.png", at, 0.4f);
    glowAt(eng::Vec2(568, h - 205), 80);
    for (const eng::Vec2& at :
         {eng::Vec2(548, h - 190), eng::Vec2(588, h - 190), eng::Vec2(548, h - 220), eng::Vec2(588, h - 220)})
        picture("dasanyuan.png", at, 0.4f);

    auto icon = [this](const char* name, const eng::Vec2& at) {
        eng::Sprite* i = ScreenArt::sprite(name);
        i->setScale(0.65f);
        i->setPosition(at);
        fishPage_->addChild(i, 2);
        return i;
    };
    const char* const star = "LuckyBox_5jiaojinxing.png";
    const char* const sand = "LuckyBox_xingjinsha.png";
    // Adds one line of text from x 135 with an optional bullet before it and returns the label, so
    // a caller can name or measure it. Several texts hold runs of spaces over which icons or the
    // share label are laid.
    auto line = [this](const char* text, float y, bool bullet, const eng::Color3B& colour, float outline) {
        if (bullet) {
            eng::Sprite* b = ScreenArt::sprite("LuckyBox_3jiaojiantou.png");
            b->setName("fishBullet");
            b->setPosition(120, y);
            fishPage_->addChild(b, 2);
        }
        eng::Label* l = ScreenArt::ttf(text, 22);
        l->setColor(colour);
        l->enableOutline(eng::Color4B(36, 37, 85, 255), outline);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(135, y);
        fishPage_->addChild(l, 2);
        return l;
    };
    const eng::Color3B white(255, 255, 255);
    eng::Label* first = line("每捕获1条星金鱼都会获得1颗", 110, true, white, 2);
    // This star follows the measured end of its line; the icons of the other lines sit at fixed x
    // values that match the gaps in their texts, so a new text or font size needs new values.
    icon(star, eng::Vec2(first->getPositionX() + first->getContentSize().width + 20, 110));
    line("捕获星金鱼获得金币的       会转化为", 75, true, white, 2);
    eng::Label* share = ScreenArt::ttf("10%", 22);
    share->setName("fishShare");
    share->setColor(eng::Color3B(255, 255, 0));
    share->enableOutline(eng::Color4B(36, 37, 85, 255), 2);
    share->setPosition(358, 75);
    fishPage_->addChild(share, 2);
    icon(sand, eng::Vec2(490, 75));
    line("使用的炮台倍率越高, 积累       会越快哦。", 40, true, white, 2);
    icon(sand, eng::Vec2(390, 40));
    line("注意,次日00:00:00会清空         和     ", 5, false, eng::Color3B(255, 0, 0), 1)->setName("fishWarning");
    icon(star, eng::Vec2(390, 5));
    icon(sand, eng::Vec2(460, 5));
}

LuchyBoxSprite* LuckyDrawPanel::newChest(int chestId) {
    LuchyBoxSprite* chest = LuchyBoxSprite::createSprWithBoxId(chestId);
    chest->setName("chest" + std::to_string(chestId));
    return chest;
}

// --- opening and closing ---------------------------------------------------------------------------

void LuckyDrawPanel::activate() {
    closing_ = false;
    Player* me = Player::currentPlayer();
    // Goes from the highest chest down and selects the first one the player can pay for, so the
    // row opens on the best openable chest. When there is none, the index stored in the player
    // stays and is clamped to the row below.
    for (int k = kChests; k >= 1; --k) {
        if (isOpenable(k)) {
            me->setBoxIndex(k - 1);
            break;
        }
    }
    index_ = std::clamp(me->getBoxIndex(), 0, kChests - 1);
    scrollRowTo(index_, false);
    setIndexBoxEnable();
    hall_.add();
    // The first round of the timer comes only after 2 s, so the direct call below puts a pair of
    // bubbles on the screen at once.
    schedule([this](float) { movePaopaoMaker(); }, 2.0f, "bubbleMaker");
    makePaopao();
    // Runs before BaseTouchPanel::activate, so the bars jump to their values; once the panel is
    // active the same method animates them. It also stores the needs that leverTouched compares
    // with, so index_ has to be settled first.
    setJinxingProgressTimer();
    setLaganTexiao();
    setBtnAndScrollStatus(true);
    setTipLabelWithType(TIP_NEEDS);
    BaseTouchPanel::activate();
    playSharkSound();
}

void LuckyDrawPanel::deactivate() {
    // closing_ lets the rest run once, however often closing is asked for, until activate clears
    // it.
    if (closing_) return;
    closing_ = true;
    stopChargeEffect();
    hall_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // Taking the panel out of the layer map may drop its last reference; keep holds it alive until
    // this method has finished.
    eng::RefPtr<LuckyDrawPanel> keep(this);
    if (ctr->getLayerByKey(UILK_LuckyDrawPanel) == this) ctr->deleteLayerFromMapByKey(UILK_LuckyDrawPanel);
    unschedule("bubbleMaker");
    unschedule("bubbles");
    unschedule("drawReply");
    BaseTouchPanel::deactivate();
    ctr->playBackgroundMusic(ctr->getLayerByKey(UILK_GameFishingLayer) ? "bg_03.mp3" : "music_chooseRoom.mp3", true);
}

void LuckyDrawPanel::closeTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

void LuckyDrawPanel::stopChargeEffect() {
    // 0 means no sound is looping, so the calls from a pick, a chest reset and a close may follow
    // one another freely.
    if (chargeEffect_ == 0) return;
    eng::AudioEngine::getInstance()->stopEffect(chargeEffect_);
    chargeEffect_ = 0;
}

void LuckyDrawPanel::playSharkSound() {
    UICtr::playEffect(ScreenArt::rnd(2) == 0 ? "treasure1_shark.mp3" : "treasure2_shark.mp3", false, false);
}

// --- materials -----------------------------------------------------------------------------------------

bool LuckyDrawPanel::isOpenable(int lotteryId) {
    // A chest without its lottery row has nothing to draw.
    if (!LotteryList::getLotteryById(lotteryId)) return false;
    const Player* me = Player::currentPlayer();
    return me->getJinxingFishNum() >= needOf(lotteryId, 0) && me->getJinxingGoldNum() >= needOf(lotteryId, 1);
}

// Nothing needed counts as full, which also avoids dividing by zero. 30 of 120 gives 25, and 150
// of 120 is cut to 100. Without the casts the integer division would give 0 for an amount below
// the need.
float LuckyDrawPanel::barPercent(int held, int needed) {
    if (needed <= 0) return 100;
    return std::clamp(static_cast<float>(held) / static_cast<float>(needed) * 100, 0.f, 100.f);
}

// Besides drawing the bars, this stores the selected chest's needs in neededStars_ and
// neededSand_, which leverTouched checks. It has to run after index_ changes; selectChest gets
// this through ResetLuckyDrawPanelStatus.
void LuckyDrawPanel::setJinxingProgressTimer() {
    neededStars_ = needOf(index_ + 1, 0);
    neededSand_ = needOf(index_ + 1, 1);
    const Player* me = Player::currentPlayer();
    const struct {
        eng::ProgressTimer* bar;
        eng::Label* label;
        int held;
        int needed;
    } kBars[] = {{starBar_, starL_, me->getJinxingFishNum(), neededStars_},
                 {sandBar_, sandL_, me->getJinxingGoldNum(), neededSand_}};
    for (const auto& b : kBars) {
        const float to = barPercent(b.held, b.needed);
        // A second update within half a second would otherwise leave two animations setting the
        // same bar. The new one starts from the percentage shown, so the bar does not jump.
        b.bar->stopAllActions();
        if (isActivate()) {
            b.bar->runAction(eng::ProgressFromTo::create(0.5f, b.bar->getPercentage(), to));
        } else {
            b.bar->setPercentage(to);
        }
        b.label->setString(std::to_string(b.held) + "/" + std::to_string(b.needed));
    }
}

void LuckyDrawPanel::setLaganTexiao() { halo_->setVisible(isOpenable(index_ + 1)); }

void LuckyDrawPanel::setTipLabelWithType(int type) {
    // Hides the icons for all kinds first, as only TIP_NEEDS lays them over its text; a kind other
    // than the three therefore leaves the old words without icons.
    for (eng::Sprite* icon : {starIcon_, sandIcon_, chestIcon_}) icon->setVisible(false);
    if (type == TIP_CHOOSE || type == TIP_PRIZE) {
        tipL_->setDimensions(230, 0);
        tipL_->setLineHeight(30);
        tipL_->setPosition(bubble_->getContentSize().width / 2, bubble_->getContentSize().height / 2 + 5);
        tipL_->setString(type == TIP_CHOOSE ? kChooseText : kPrizeText);
        return;
    }
    if (type != TIP_NEEDS) return;
    tipL_->setDimensions(0, 0);
    tipL_->setLineHeight(35);
    tipL_->setPosition(bubble_->getContentSize().width / 2 - 10, bubble_->getContentSize().height / 2 + 5);
    chestIcon_->setSpriteFrame(kChestPictures[index_]);
    for (eng::Sprite* icon : {starIcon_, sandIcon_, chestIcon_}) icon->setVisible(true);
    if (isOpenable(index_ + 1)) {
        tipL_->setString(kOpenableText);
        starIcon_->setPosition(136, 188);
        sandIcon_->setPosition(214, 188);
        chestIcon_->setPosition(194, 150);
        return;
    }
    char text[100];
    std::snprintf(text, sizeof text, "  开启        需要:\n        ×%d\n        ×%d\n请努力捕获星金鱼",
                  needOf(index_ + 1, 0), needOf(index_ + 1, 1));
    tipL_->setString(text);
    chestIcon_->setPosition(130, 188);
    starIcon_->setPosition(80, 150);
    sandIcon_->setPosition(80, 112);
}

void LuckyDrawPanel::setHeiquanVisible(bool visible) { cover_->setVisible(visible); }

// --- the chest row ---------------------------------------------------------------------------------------

void LuckyDrawPanel::scrollRowTo(int index, bool animated) {
    // One step is a fifth of the row: with a chest width of 400 the row is 2389 wide, a step is
    // 477.8 and index 2 is reached at an offset of -955.6. The offset is negative because the row
    // moves left behind a fixed window.
    rowView_->setContentOffset(eng::Vec2(-(row_->getContentSize().width / kChests) * static_cast<float>(index), 0),
                               animated);
}

// Only the selected chest's rings answer.
void LuckyDrawPanel::setIndexBoxEnable() {
    for (int i = 0; i < kChests; ++i) chests_[i]->setMenuEnable(i == index_);
}

void LuckyDrawPanel::selectChest(int index) {
    const int to = std::clamp(index, 0, kChests - 1);
    if (to != index_) {
        index_ = to;
        scrollRowTo(index_, true);
        setIndexBoxEnable();
        prevArrow_->setVisible(index_ != 0);
        nextArrow_->setVisible(index_ != kChests - 1);
    } else {
        // At either end the row slides back to the chest it shows.
        scrollRowTo(index_, true);
    }
    ResetLuckyDrawPanelStatus();
}

bool LuckyDrawPanel::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (shark_->getBoundingBox().containsPoint(getContentNode()->convertToNodeSpace(touch->getLocation()))) {
        playSharkSound();
    }
    if (touching_) return false;
    if (!isActivate()) return false;
    touching_ = true;
    // The lever is off while a finger is down, so a swipe cannot pull it; onTouchEnded puts the
    // saved state back.
    savedLeverMenu_ = leverMenu_->isEnabled();
    leverMenu_->setEnabled(false);
    const eng::Vec2 p = drawPage_->convertToNodeSpace(touch->getLocation());
    // The point (0, 0) stands for no swipe. onTouchMoved and onTouchEnded test for a zero
    // coordinate, so a touch that began outside the row does not move it.
    swipeStart_ = rowView_->getBoundingBox().containsPoint(p) ? p : eng::Vec2(0, 0);
    return true;
}

void LuckyDrawPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!swipeAllowed_ || swipeStart_.x == 0 || swipeStart_.y == 0) return;
    const eng::Vec2 p = drawPage_->convertToNodeSpace(touch->getLocation());
    // A slide still running would fight with the finger over the offset. The new offset is the
    // resting place of the selected chest plus the distance the finger has gone.
    rowView_->stopAnimatedScroll();
    rowView_->setContentOffset(
        eng::Vec2(-(row_->getContentSize().width / kChests) * static_cast<float>(index_) + (p.x - swipeStart_.x), 0));
}

void LuckyDrawPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    moved_ = false;
    touching_ = false;
    // A show that began during the touch keeps the lever off.
    leverMenu_->setEnabled(savedLeverMenu_ && openedIndex_ == kNoChest);
    // While the row is locked the method stops here; otherwise the reset below would replace a
    // chest in the middle of its show.
    if (!swipeAllowed_ || swipeStart_.x == 0 || swipeStart_.y == 0) return;
    const float dx = drawPage_->convertToNodeSpace(touch->getLocation()).x - swipeStart_.x;
    swipeStart_ = eng::Vec2(0, 0);
    // Dragging to the right brings in the chest on the left: 20 goes to the previous index, -20 to
    // the next, and 15 or less either way slides back to the same chest.
    if (dx > kSwipe) {
        selectChest(index_ - 1);
    } else if (dx < -kSwipe) {
        selectChest(index_ + 1);
    } else {
        scrollRowTo(index_, true);
        ResetLuckyDrawPanelStatus();
    }
}

// --- the draw -------------------------------------------------------------------------------------------

void LuckyDrawPanel::leverTouched() {
    // One draw at a time: none while a draw waits for its reply or a chest shows its prize.
    if (drawing_ || openedIndex_ != kNoChest) return;
    // Locks before the checks, so that both outcomes start from the same state: the message box
    // gives the controls back when it closes, and a draw does so through unlock or at the end of
    // the prize display.
    setBtnAndScrollStatus(false);
    leverMenu_->setEnabled(false);
    halo_->setVisible(false);
    UICtr::playEffect("lagan.mp3", false, false);
    const Player* me = Player::currentPlayer();
    // neededStars_ and neededSand_ are the values last stored by setJinxingProgressTimer for the
    // selected chest. The server is asked only when the row exists and both amounts suffice.
    if (!LotteryList::getLotteryById(index_ + 1) || me->getJinxingFishNum() < neededStars_ ||
        me->getJinxingGoldNum() < neededSand_) {
        // The box's closing gives the panel its controls back.
        TipPanel::showTipPanel(kNotQualifiedText, nullptr, nullptr, TipPanelType_OK);
        return;
    }
    PlatformAPI::TDSDEvent(kLeverEvents[index_]);
    scrollRowTo(index_, true);
    drawnIndex_ = index_;
    NetCmd_LuckyDraw ask;
    ask.chestIndex = static_cast<uint8_t>(index_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
    drawing_ = true;
    // A reply that never comes must not leave the panel without its close button.
    scheduleOnce([this](float) { unlock(); }, kReplySeconds, "drawReply");
}

// Undoes the lock of leverTouched for a draw that ends without a prize to show: the time-out, a
// refusal, an empty or unreadable reply, or one with no known prize. The reset at the end also
// refreshes the bars, the halo and the tip.
void LuckyDrawPanel::unlock() {
    unschedule("drawReply");
    drawing_ = false;
    setBtnAndScrollStatus(true);
    leverMenu_->setEnabled(true);
    ResetLuckyDrawPanelStatus();
}

bool LuckyDrawPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<LuckyDrawPanel>;
    // The table is static and built on the first message, which works because it names member
    // functions and holds no panel; the panel is passed in at the call.
    static const Route kRoutes[] = {
        Route::reply<&LuckyDrawPanel::onDrawReply, &LuckyDrawPanel::endDrawWait, &LuckyDrawPanel::refusesDraw>(
            HallMsg::LuckyDraw),
        Route::reply<&LuckyDrawPanel::onProgress, &LuckyDrawPanel::refusesProgress>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Ends the waiting but leaves the panel locked. What follows decides about the controls: a prize
// keeps them locked through its show, while a reply without one calls unlock.
void LuckyDrawPanel::endDrawWait() {
    unschedule("drawReply");
    drawing_ = false;
}

// The unqualified player is told why; a status the box keeps quiet about gives the controls back.
bool LuckyDrawPanel::refusesDraw(uint32_t status) {
    // Returning true means the refusal was dealt with here; false leaves it to the general
    // handling, which stays quiet for the silent statuses, so for those the panel is unlocked
    // first.
    if (status == kNotQualified) {
        TipPanel::showTipPanel(kNotQualifiedText, nullptr, nullptr, TipPanelType_OK);
        unlock();
        return true;
    }
    if (silentStatus(status)) unlock();
    return false;
}

void LuckyDrawPanel::onDrawReply(const MsgParam& param) {
    NetCmd_LuckyDrawReply reply;
    // An empty or broken reply shows nothing: the panel gets its controls back.
    if (param.payloadLen <= 0 || !readMessage(param, reply)) {
        unlock();
        return;
    }
    Player* me = Player::currentPlayer();
    int shownItem = 0;
    int shownCount = 0;
    bool credited = false;
    if (reply.kind == NetCmd_LuckyDrawReply::kDrawKind) {
        for (const NetCmd_LuckyDrawReply::Prize& prize : reply.prizes) {
            if (!knownPrize(prize.itemId)) continue;
            const int item = static_cast<int>(prize.itemId);
            const int count = saturateToInt(static_cast<int64_t>(prize.count));
            me->addBackpackNewsToVec(item, count, 0, 1, 1);
            if (item == 101) {
                // The sum is formed in 64 bits and then held to the int range: 2147483000 plus
                // 1000 ends at 2147483647 and does not wrap. The cannon and the lobby are
                // refreshed with it when they are present.
                me->setJiangquanNum(saturateToInt(static_cast<int64_t>(me->getJiangquanNum()) + count));
                if (CannonSprite* mine = CannonPanelSteps::ownCannon()) mine->updateJQ(me->getJiangquanNum());
                if (auto* lobby = UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
            }
            shownItem = item;
            shownCount = count;
            credited = true;
        }
    }
    me->setGameTipIndex(0);
    if (!credited) {
        unlock();
        return;
    }
    // A reply that comes after the wait gave the controls back is shown as any other: on the draw
    // page, with the panel locked until the items-received panel closes.
    if (fishPage_->isVisible()) {
        // switchPages turns the swipe and possibly the lever back on, so it has to come before the
        // lock below.
        switchPages();
        backBtn_->setVisible(false);
        viewBtn_->setVisible(true);
    }
    // The prize is the drawn chest's, wherever the row was swiped to since.
    if (index_ != drawnIndex_) {
        // Done before the lock, because setBtnAndScrollStatus switches the menu of chests_[index_]
        // and sets the arrows for the current index.
        index_ = drawnIndex_;
        scrollRowTo(index_, false);
        setIndexBoxEnable();
    }
    setBtnAndScrollStatus(false);
    leverMenu_->setEnabled(false);
    halo_->setVisible(false);
    // Every prize is credited; the chest shows the last one.
    openedIndex_ = index_;
    // The prize is recorded after the show has started, still in time: the chest reads it only
    // when a ring is picked, which is possible 2.4 s later at the earliest.
    chests_[index_]->makeBoxAnimation();
    chests_[index_]->setGainIconDisPlayFrameByItemId(shownItem, shownCount);
}

// A refused progress shows nothing: the bars keep what they showed.
bool LuckyDrawPanel::refusesProgress(uint32_t) { return true; }

void LuckyDrawPanel::onProgress(const NetCmd_TreasureProgress& push) {
    Player* me = Player::currentPlayer();
    me->setJinxingFishNum(push.fish);
    me->setJinxingGoldNum(saturateToInt(static_cast<int64_t>(push.gold)));
    me->setIsJinxingFishCondition(me->getJinxingFishNum() >= needOf(1, 0));
    me->setIsJinxingGoldCondition(me->getJinxingGoldNum() >= needOf(1, 1));
    // Stores the id of the highest openable chest, counted from 1; when none is openable the
    // earlier value stays. onDrawReply sets it to 0.
    for (int k = kChests; k >= 1; --k) {
        if (isOpenable(k)) {
            me->setGameTipIndex(k);
            break;
        }
    }
    setJinxingProgressTimer();
}

// --- lock, unlock and reset -----------------------------------------------------------------------------

void LuckyDrawPanel::setBtnAndScrollStatus(bool enabled) {
    // The lever is not part of this switch; the callers handle leverMenu_ themselves. When
    // enabling, an arrow shows only if there is a chest on its side. Only the selected chest's
    // menu is touched, and the others stay as setIndexBoxEnable left them.
    buttonsEnabled_ = enabled;
    viewBtn_->setEnabled(enabled);
    closeBtn_->setVisible(enabled);
    swipeAllowed_ = enabled;
    prevArrow_->setVisible(enabled && index_ != 0);
    nextArrow_->setVisible(enabled && index_ != kChests - 1);
    chests_[index_]->setMenuEnable(enabled);
}

void LuckyDrawPanel::ResetLuckyDrawPanelStatus() {
    setJinxingProgressTimer();
    setLaganTexiao();
    setTipLabelWithType(TIP_NEEDS);
    // The used chest is replaced while openedIndex_ still names it; clearing the index first would
    // leave the opened chest in the row.
    if (openedIndex_ >= 0 && openedIndex_ < kChests) ResetLuckyDrawBox();
    openedIndex_ = kNoChest;
    leverMenu_->setEnabled(true);
}

// Replaces the used chest with a fresh one, because a chest's opened and picked states are never
// set back. The position is copied before the old chest leaves the row, since removal may destroy
// it, and chests_ is updated so that later calls by index reach the new one. With no chest open it
// only enables the lever.
void LuckyDrawPanel::ResetLuckyDrawBox() {
    leverMenu_->setEnabled(true);
    if (openedIndex_ < 0 || openedIndex_ >= kChests) return;
    LuchyBoxSprite* old = chests_[openedIndex_];
    LuchyBoxSprite* fresh = newChest(openedIndex_ + 1);
    fresh->setPosition(old->getPosition());
    old->removeFromParent();
    row_->addChild(fresh);
    chests_[openedIndex_] = fresh;
    fresh->setMenuEnable(openedIndex_ == index_);
    stopChargeEffect();
}

// --- pages and bubbles ------------------------------------------------------------------------------------

void LuckyDrawPanel::viewTouched() {
    PlatformAPI::TDSDEvent("海盗鲨-查看星金鱼");
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Taken before the switch, since switchPages puts this value into the lever menu on the way
    // back.
    savedLeverButton_ = lever_->isEnabled();
    switchPages();
    viewBtn_->setVisible(false);
    halo_->setVisible(false);
    backBtn_->setVisible(true);
}

void LuckyDrawPanel::backTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    switchPages();
    setLaganTexiao();
    backBtn_->setVisible(false);
    viewBtn_->setVisible(true);
}

void LuckyDrawPanel::switchPages() {
    if (drawPage_->isVisible()) {
        // An opened chest does not survive leaving the page: it is replaced and its index cleared
        // before the page is hidden.
        ResetLuckyDrawBox();
        openedIndex_ = kNoChest;
        drawPage_->setVisible(false);
        fishPage_->setVisible(true);
        bubble_->setVisible(false);
        leverMenu_->setEnabled(false);
        // The touch handlers serve both pages, so the swipe has to be blocked here or a drag would
        // move the hidden row.
        swipeAllowed_ = false;
        return;
    }
    drawPage_->setVisible(true);
    fishPage_->setVisible(false);
    bubble_->setVisible(true);
    leverMenu_->setEnabled(savedLeverButton_);
    swipeAllowed_ = true;
}

// Every 2 s: a pair of bubbles after 1 s and three more pairs 0.8 s apart (a new round replaces
// what is left of the last one).
void LuckyDrawPanel::movePaopaoMaker() {
    // The 3 counts repeats after the first run, so a full round makes four pairs, at 1.0, 1.8, 2.6
    // and 3.4 s.
    schedule([this](float) { makePaopao(); }, 0.8f, 3, 1.0f, "bubbles");
}

void LuckyDrawPanel::makePaopao() {
    // Gives 5.0 to 5.7 s, shared by both bubbles of the pair, so the two rise side by side.
    const float rise = (50 + static_cast<float>(ScreenArt::rnd(8))) / 10;
    for (float x : {770.f + static_cast<float>(ScreenArt::rnd(70)), 270.f + static_cast<float>(ScreenArt::rnd(30))}) {
        eng::Sprite* bubble = ScreenArt::sprite("paopao.png");
        bubble->setName("drawBubble");
        bubble->setScale(0.2f + static_cast<float>(ScreenArt::rnd(21)) / 100);
        bubble->setPosition(x, 210);
        getContentNode()->addChild(bubble, 1);
        // Each bubble climbs from 210 to 625 and then removes itself, so the timer does not pile
        // them up.
        bubble->runAction(ScreenArt::sequence({eng::MoveBy::create(rise, eng::Vec2(0, 415)), ScreenArt::removeIt()}));
    }
}
