// The fishing table's construction: every node the table later shows, hides, moves or refills is
// built here once, in the order the screen stacks them.
#include "fishing/table/GameFishingLayer.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/SwimFish.h"
#include "fishing/table/TableItemButton.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/UICtr.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A picture by frame or file name; an empty sprite when it is missing, so the table still builds.
eng::Sprite* makeSprite(const char* name) {
    eng::Sprite* s = UICtr::shareUICtr()->createSpriteByName(name);
    return s ? s : eng::Sprite::create();
}

// Text in the platform's own font needs no file, which is why this also serves as the fallback for
// makeTTF.
eng::Label* makeLabel(const std::string& text, float size) {
    return eng::Label::createWithSystemFont(text, "Helvetica", size);
}

// A label in the game's TrueType face, or the system font when the face is missing.
eng::Label* makeTTF(const std::string& text, float size) {
    // The face is read from the writable directory, not from the packaged resources, so it has to
    // be there before the table is built. Otherwise the labels come out in the system font, with
    // different widths.
    const std::string font = eng::FileUtils::getInstance()->getWritablePath() + "fzcy.ttf";
    eng::Label* l = eng::Label::createWithTTF(text, font, size);
    return l ? l : makeLabel(text, size);
}

// Builds a stretchable plate of the given size. The insets give the stretching middle as x, y,
// width and height: for a plate 157 wide, 13 + 131 leaves 13 on the right, so both side borders
// keep their width.
eng::Scale9Sprite* makeNine(const char* name, const eng::Rect& insets, const eng::Size& size) {
    eng::Scale9Sprite* s = nullptr;
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(name)) {
        s = eng::Scale9Sprite::createWithSpriteFrame(frame, insets);
    }
    // A missing frame leaves an empty plate. The size is still applied to it below, so children
    // laid out from the plate's size do not depend on the picture.
    if (!s) s = eng::Scale9Sprite::create();
    s->setPreferredSize(size);
    return s;
}

// The pressed look of a button: the same picture scaled and shifted by a fraction of its size.
eng::Sprite* pressedCopy(const char* name, float scale, float shiftX, float shiftY) {
    eng::Sprite* s = makeSprite(name);
    s->setScale(scale);
    // The content size ignores the scale set above, so the shift is a fraction of the unscaled
    // picture. With scale 1.1 and shift -0.05, a picture 100 wide becomes 110 wide and starts at
    // -5. Anchored at its lower left corner, it then overhangs by 5 on both sides. A shiftY of 0
    // makes the extra height grow upward.
    const eng::Size sz = s->getContentSize();
    s->setPosition(shiftX * sz.width, shiftY * sz.height);
    return s;
}

// Frames `pattern` first..last at `delay` each, repeated forever; null when no frame exists.
eng::Action* loopedFrames(const char* pattern, int first, int last, float delay) {
    // The pattern must hold exactly one integer conversion. Missing numbers are skipped, which
    // shortens the loop rather than leaving a blank step: frames 0 to 31 at 0.15 s take 4.8 s, and
    // with two of them missing 4.5 s.
    eng::Vector<eng::SpriteFrame*> frames;
    char name[64];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(name)) frames.pushBack(f);
    }
    if (frames.empty()) return nullptr;
    return eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay)));
}

// Takes the null that loopedFrames returns when it found no frame, so the node simply stays still
// on its first picture.
void runIf(eng::Node* node, eng::Action* action) {
    if (action) node->runAction(action);
}

// The result is in the node's own coordinates, so it suits children of n, not its siblings.
eng::Vec2 middleOf(const eng::Node* n) {
    return eng::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2);
}

// The server switch exists in the switch table (a lookup would add an empty row for a missing one).
const SCConfig* findSwitch(const char* name) {
    // A linear walk in which the first row with the name wins. The returned pointer refers to the
    // list's own row, so read it at once rather than keeping it.
    for (const SCConfig* row : *SCList::SharedSCList()) {
        if (row->scName == name) return row;
    }
    return nullptr;
}

} // namespace

// Runs the build steps in an order they depend on. The phone box must precede the match boxes,
// because the remaining-shots bar is attached to it, and the buttons must precede their extras,
// which are added to them as children. A false result comes from the base layer or from a cannon
// that could not be created.
bool GameFishingLayer::init() {
    // 1. The layer: the screen's size, centred in the window.
    if (!eng::Layer::init()) return false;
    const eng::Size size = getTableScreenSize();
    const float W = size.width;
    const float H = size.height;
    // The cast drops any fraction, so 1080.4 also counts as narrow. Every other width, smaller or
    // larger, gets the wide layout.
    const bool narrow = static_cast<int>(W) == 1080;
    // A layer ignores its anchor when positioned by default. With that turned off, the position
    // set below refers to the layer's middle, which is what centres it in the window.
    setIgnoreAnchorPointForPosition(false);
    setContentSize(size);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);

    // 2. Initial values (the rest are the members' defaults).
    m_LastShotTime = eng::Clock::nowMillis();
    isCrashCheckOn = true;
    savedCrashCheckOn = true;
    tableCenter = eng::Vec2(W / 2, H / 2);
    // These two resets touch shared objects outside the layer, and they stay in effect even if a
    // later step makes init return false.
    UICtr::shareUICtr()->setInGameRoomTime(0);
    Player::currentPlayer()->setIsHurtBoss(false);

    // This step comes first among the builders because it is the one that can fail. When it does,
    // the panels, buttons and labels below are not created and their members keep their defaults.
    if (!buildWaterAndSeats(W, H, narrow)) return false;
    buildPhoneBox(W, H);
    buildSidePanel();
    buildMatchBoxes(W, H);
    buildButtons(W, H);
    buildButtonExtras(narrow);
    buildBannersAndLabels(W, H, narrow);

    // 24. The match ranking: seats 1..4, nobody seated.
    rankList.clear();
    // Entries are pushed in seat order, so seat n is at index n - 1 until the list is sorted or
    // refilled.
    for (int seat = 1; seat <= 4; ++seat) rankList.push_back({static_cast<PlayerPos>(seat), false, 0, 0});
    return true;
}

bool GameFishingLayer::buildWaterAndSeats(float W, float H, bool narrow) {
    // 3. A 4 x 3 grid of half-transparent animated water.
    for (float y : {160.f, 480.f, 800.f}) {
        // The tile centres are fixed at steps of 320 and do not follow W and H. Tiles 320 across
        // would cover 1280 by 960 from the lower left corner.
        for (float x : {160.f, 480.f, 800.f, 1120.f}) {
            eng::Sprite* water = makeSprite("water_0.png");
            water->setPosition(x, y);
            water->setScale(2.0f);
            water->setOpacity(128);
            addChild(water, 6);
            // Every tile gets an action of its own, because a running action drives a single node
            // and cannot be shared among the twelve.
            runIf(water, loopedFrames("water_%d.png", 0, 31, 0.15f));
        }
    }

    // 4. The wave that sweeps over the table at a scene change, waiting beyond the right edge.
    WaterWaveS = makeSprite("waterWave_0.png");
    // The sprite is anchored at its middle, so half its width past W puts its left edge exactly on
    // the screen's right edge. With W = 1280 and a wave 200 wide, the centre is at 1380 and the
    // left edge at 1280.
    WaterWaveS->setPosition(W + WaterWaveS->getContentSize().width / 2, H / 2);
    runIf(WaterWaveS, loopedFrames("waterWave_%d.png", 0, 1, 0.2f));
    WaterWaveS->setVisible(false);
    addChild(WaterWaveS, 7);

    // 6. Seats: cannons hidden until a player sits down, each with its pulsing empty-seat marker.
    for (int seat = 1; seat <= 4; ++seat) {
        // Seats 1 and 2 are at the top and 3 and 4 at the bottom; odd seats are on the left.
        const bool top = seat <= 2;
        const bool left = seat % 2 == 1;
        // Both layouts mirror left and right. At 1080 the columns are 270 - 40 = 230 and 810 + 40
        // = 850, each 230 from its edge; at 1280 they are 265 and 1015.
        const float x = narrow ? (left ? W / 4 - 40 : 3 * W / 4 + 40) : (left ? 265 : W - 265);
        CannonSprite* cannon = CannonSprite::createCannon(static_cast<PlayerPos>(seat), 2, BARREL_TWO, CANNON_NORMAL, 1, 0);
        if (!cannon) {
            eng::log("GameFishingLayer: the cannon of seat %d cannot be built", seat);
            return false;
        }
        cannon->setAnchorPoint({0.5f, 0});
        cannon->setPosition(x, top ? H : 0);
        if (narrow) cannon->setScale(0.85f);  // 16.
        addChild(cannon, 7);
        cannon->setCannonStaticLAndName();
        cannon->setVisible(false);
        // Arrays count from 0 while seats count from 1; waitJoinS below uses the same index, so a
        // cannon and its marker can be swapped by seat.
        seatCannons[seat - 1] = cannon;

        eng::Sprite* marker = makeSprite("waitJoin.png");
        // Anchoring at the edge nearest the seat keeps a gap of 10 from the top or bottom of the
        // screen, whatever the picture's height.
        marker->setAnchorPoint({0.5f, top ? 1.0f : 0.0f});
        marker->setPosition(x, top ? H - 10 : 10);
        addChild(marker, 7);
        // One pulse takes two seconds, fading to 210 and then to 100, and it keeps running until
        // the action is stopped.
        marker->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(1, 210), eng::FadeTo::create(1, 100), nullptr)));
        waitJoinS[seat - 1] = marker;
    }
    return true;
}

void GameFishingLayer::buildPhoneBox(float W, float H) {
    // 7. The phone-status box: clock, battery, network and ping.
    PhoneInfoBg = makeNine("telphoneInfoBg.png", eng::Rect(13, 13, 131, 6), eng::Size(157, 64));
    PhoneInfoBg->setAnchorPoint({0.5f, 0});
    // The box is anchored at its lower edge, so with its height of 64 its top ends 10 above the
    // screen. At H = 720 it spans 666 to 730 and its upper border is cut off.
    PhoneInfoBg->setPosition(W / 2, H - 64 + 10);
    addChild(PhoneInfoBg, 8);
    TimeL = makeLabel("", 22);
    TimeL->setTextColor(eng::Color4B(108, 213, 59, 255));
    TimeL->setAnchorPoint({0, 0.5f});
    TimeL->setPosition(8, 38);
    PhoneInfoBg->addChild(TimeL, 3);
    eng::Sprite* battery = makeSprite("batteryIcon.png");
    battery->setAnchorPoint({0, 0.5f});
    battery->setPosition(73, 38);
    PhoneInfoBg->addChild(battery, 3);
    BatteryPT = eng::ProgressTimer::create(makeSprite("battery_ratio.png"));
    BatteryPT->setType(eng::ProgressTimer::Type::BAR);
    // A midpoint at x = 0 and a change rate of 1 across and 0 up make the bar fill horizontally
    // from its left end.
    BatteryPT->setMidpoint({0, 0.5f});
    BatteryPT->setBarChangeRate({1, 0});
    BatteryPT->setPosition(2, 2);
    battery->addChild(BatteryPT, 3);
    WifiS = makeSprite("wifiIcon.png");
    WifiS->setAnchorPoint({0, 0.5f});
    WifiS->setPosition(115, 40);
    PhoneInfoBg->addChild(WifiS, 3);
    NetTypeS = makeSprite("2g_3gIcon.png");
    NetTypeS->setAnchorPoint({0, 0.5f});
    // The same spot as the Wi-Fi icon. The two are alternatives, so code that shows one has to
    // hide the other.
    NetTypeS->setPosition(115, 40);
    NetTypeS->setVisible(false);
    PhoneInfoBg->addChild(NetTypeS, 3);
    PingS = makeSprite("ping_green.png");
    PingS->setScale(0.15f);
    PingS->setPosition(35, 15);
    PhoneInfoBg->addChild(PingS);
    PingL = makeLabel("ping 0", 16);
    PingL->setTextColor(eng::Color4B(0, 255, 0, 255));
    PingL->setAnchorPoint({0, 0.5f});
    PingL->setPosition(55, 18);
    PhoneInfoBg->addChild(PingL);
}

void GameFishingLayer::buildSidePanel() {
    // 5. The four side buttons: background, icon and caption; pressed is the background enlarged.
    struct SideButton {
        const char* bg;
        const char* icon;
        const char* caption;
        float y;
        // A member function pointer per row lets one loop create all four buttons; a new button
        // needs just a row here, and room in the panel's height of 425.
        void (GameFishingLayer::*handler)(eng::Ref*);
    };
    static const SideButton kSide[] = {
        {"game_candanBg.png", "game_yuzhong.png", "gamg_yuzhongfont.png", 375, &GameFishingLayer::helpBtnTouched},
        {"game_candanBg.png", "game_grxx.png", "game_grxxfont.png", 275, &GameFishingLayer::infoBtnTouched},
        {"game_candanBg.png", "game_shezhi.png", "game_shezhifont.png", 175, &GameFishingLayer::setBtnTouched},
        {"game_tuichubg.png", "game_back.png", "game_backfont.png", 75, &GameFishingLayer::backBtnTouched},
    };
    SideMenu = eng::Menu::create();
    // With the menu at the origin, the item positions below are directly coordinates of the panel
    // that holds it.
    SideMenu->setPosition(0, 0);
    for (const SideButton& b : kSide) {
        // The pointer is copied out of the row so that the lambda holds it by value and does not
        // refer to the loop variable.
        auto handler = b.handler;
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(
            makeSprite(b.bg), pressedCopy(b.bg, 1.1f, -0.05f, -0.05f), [this, handler](eng::Ref* s) { (this->*handler)(s); });
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(-10, b.y);
        eng::Sprite* icon = makeSprite(b.icon);
        icon->setPosition(middleOf(item));
        // Icon and caption are children of the item, not of its normal picture, so they stay in
        // view when the pressed background takes over.
        item->addChild(icon, 1);
        eng::Sprite* caption = makeSprite(b.caption);
        caption->setPosition(item->getContentSize().width / 2, 0);
        item->addChild(caption, 1);
        SideMenu->addChild(item);
        // Kept in table order, from the top button to the bottom one, so inserting a row shifts
        // the indices after it.
        sideButtons.push_back(item);
    }
    // 8. The panel starts outside the screen, at the left.
    SidePanelBg = makeNine("game_9ggbg.png", eng::Rect(27, 30, 6, 60), eng::Size(100, 425));
    // Anchored at its middle and 100 wide, the panel spans -150 to -50, fully left of the screen.
    // Whoever slides it in moves the buttons along, since they are its descendants.
    SidePanelBg->setPosition(-100, 152);
    SidePanelBg->addChild(SideMenu);
    addChild(SidePanelBg, 9);
}

void GameFishingLayer::buildMatchBoxes(float W, float H) {
    // 9. The match-room box with its room name and ranking.
    MatchInfoBg = makeNine("telphoneInfoBg.png", eng::Rect(13, 13, 131, 6), eng::Size(180, 70));
    MatchInfoBg->setAnchorPoint({0.5f, 0});
    // This takes the same top middle spot as the phone box, so the two overlap if both are
    // visible. Its lower edge is at H - 59.
    MatchInfoBg->setPosition(W / 2, H - 64 + 5);
    MatchNameL = makeTTF("", 24);
    MatchNameL->setScaleX(0.9f);
    MatchNameL->setTextColor(eng::Color4B(108, 250, 255, 255));
    MatchNameL->setPosition(MatchInfoBg->getContentSize().width / 2, 30);
    MatchInfoBg->addChild(MatchNameL, 3);
    MatchRankL = makeLabel("0/0", 22);
    MatchRankL->setPosition(MatchInfoBg->getContentSize().width / 2, 7);
    MatchInfoBg->addChild(MatchRankL, 3);
    MatchInfoBg->setVisible(false);
    addChild(MatchInfoBg);

    // 10. The match clock with its animation.
    MatchTimeBg = makeNine("match_TimeBg.png", eng::Rect(10, 10, 43, 11), eng::Size(129, 31));
    MatchTimeBg->setAnchorPoint({0.5f, 1});
    // Anchored at its top edge, the clock plate hangs from H - 65, which is 6 below the lower edge
    // of the match box.
    MatchTimeBg->setPosition(W / 2 + 10, H - 65);
    const eng::Size tb = MatchTimeBg->getContentSize();
    // The animation is optional: when it cannot be obtained, the plate still shows the time as
    // text.
    if (eng::Node* clock = UICtr::shareUICtr()->getNormalDBAnimation("db_jishi_ske.json", "db_jishi_tex.json", "", "", 0)) {
        clock->setPosition(-550, tb.height / 2 + 340);
        MatchTimeBg->addChild(clock, 4);
    }
    MatchTimeL = makeLabel("00:00:00", 22);
    MatchTimeL->setPosition(tb.width / 2 + 10, tb.height / 2);
    MatchTimeBg->addChild(MatchTimeL, 2);
    MatchTimeBg->setVisible(false);
    addChild(MatchTimeBg);

    // 11. The remaining-shots bar under the phone box.
    RemainBulletBg = makeSprite("syzd_di.png");
    // The position is in the phone box's coordinates, where 157 is the box's width. The division
    // is between integers, so x is 78 + 5 = 83, and the negative y puts the bar below the box.
    RemainBulletBg->setPosition(157 / 2 + 5, -50);
    const eng::Size rb = RemainBulletBg->getContentSize();
    eng::Label* caption = makeLabel("剩余子弹:", 20);
    caption->setPosition(rb.width / 2, rb.height / 2 + 30);
    RemainBulletBg->addChild(caption, 3);
    eng::Sprite* icon = makeSprite("syzd_Icon.png");
    icon->setPosition(0, rb.height / 2);
    RemainBulletBg->addChild(icon, 2);
    RemainBulletPT = eng::ProgressTimer::create(makeSprite("syzd_jindutiao.png"));
    RemainBulletPT->setType(eng::ProgressTimer::Type::BAR);
    // The left anchor fixes the bar's left end at x = 6, and the midpoint makes it shrink toward
    // that end as the percentage drops.
    RemainBulletPT->setAnchorPoint({0, 0.5f});
    RemainBulletPT->setMidpoint({0, 0.5f});
    RemainBulletPT->setBarChangeRate({1, 0});
    RemainBulletPT->setPosition(6, rb.height / 2);
    RemainBulletPT->setPercentage(100);
    RemainBulletBg->addChild(RemainBulletPT);
    RemainBulletL = makeLabel("", 20);
    RemainBulletL->setAnchorPoint({0.5f, 0.5f});
    RemainBulletL->setPosition(rb.width / 2, rb.height / 2);
    RemainBulletBg->addChild(RemainBulletL, 3);
    RemainBulletBg->setVisible(false);
    // As a child of the phone box the bar moves and hides with it, so making the bar visible has
    // no effect while the box is hidden.
    PhoneInfoBg->addChild(RemainBulletBg, 3);
}

void GameFishingLayer::buildButtons(float W, float H) {
    // 12. The button column and the item buttons, all in one menu.
    mainMenu = eng::Menu::create();
    mainMenu->setPosition(0, 0);
    addChild(mainMenu, 9);
    // Creates a button for a picture and adds it to mainMenu, so the menu must exist first.
    // Without a pressed copy the item gets a null pressed picture. The caller sets position and
    // scale on the returned item.
    auto column = [this](const char* pic, bool pressedCopyToo, void (GameFishingLayer::*handler)(eng::Ref*)) {
        eng::Node* pressed = pressedCopyToo ? pressedCopy(pic, 1.2f, -0.1f, 0) : nullptr;
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(makeSprite(pic), pressed, [this, handler](eng::Ref* s) { (this->*handler)(s); });
        mainMenu->addChild(item);
        return item;
    };
    SideArrowBtn = column("sanjiaoArrow.png", false, &GameFishingLayer::sideArrowTouched);
    SideArrowBtn->setRotation(180);
    // The centre lies on the left screen edge, so half of the arrow is outside.
    SideArrowBtn->setPosition(0, H / 2 + 180);
    ShopBtn = column("room_sc.png", true, &GameFishingLayer::shopBtnTouched);
    ShopBtn->setPosition(45, H / 2 + 90);
    ShopBtn->setScale(0.8f);
    TalkBtn = column("talkIcon.png", true, &GameFishingLayer::talkBtnTouched);
    TalkBtn->setPosition(45, H / 2 - 20);
    TalkBtn->setScale(0.8f);
    TuoguanBtn = column("tuoguanIcon.png", true, &GameFishingLayer::autoFireBtnTouched);
    TuoguanBtn->setPosition(45, H / 2 - 130);
    TuoguanBtn->setScale(0.8f);
    BcjbBtn = column("buchongjinbiIcon.png", false, &GameFishingLayer::bcjbBtnTouched);
    BcjbBtn->setPosition(265, 165);
    BcjbBtn->setScale(0.8f);

    struct Item {
        int itemId;
        // Points at the layer's own member, so the loop can store the created button in it.
        TableItemButton** member;
        float x, y;
    };
    // Unlike the side button table this one is not static: its rows depend on W and on the
    // addresses of this layer's members, which differ between layers.
    const Item kItems[] = {{203, &HjhlBtn, W / 2 - 40, 40}, {201, &JmzbBtn, W - 50, 400}, {202, &ZmzxBtn, W - 50, 300}};
    for (const Item& it : kItems) {
        TableItemButton* item = TableItemButton::create(it.itemId);
        // An item that cannot be created is skipped and its member keeps its default, so users of
        // these three members must allow for a button that was not made.
        if (!item) continue;
        item->setPosition(it.x, it.y);
        item->setScale(0.88f);
        mainMenu->addChild(item);
        *it.member = item;
    }
    eng::Sprite* disabled = makeSprite("itemGrayFrameInGL.png");
    // Normal, pressed and disabled looks are three different pictures here, so disabling the item
    // changes its look without extra code.
    SsdwBtn = eng::MenuItemSprite::create(makeSprite("itemRedBgInGL.png"), pressedCopy("itemBlueBgInGL.png", 1.2f, -0.1f, 0),
                                          disabled,
                                          [this](eng::Ref*) { ssdwMenuBeTouched(false); });
    SsdwBtn->setPosition(W / 2 + 50, 40);
    SsdwBtn->setScale(0.88f);
    mainMenu->addChild(SsdwBtn);

    LuckyBoxBtn = eng::MenuItemSprite::create(makeSprite("LuckyBox_haishadao.png"),
                                              pressedCopy("LuckyBox_haishadao.png", 1.1f, -0.05f, -0.05f),
                                              [this](eng::Ref* s) { luckyBoxBtnTouched(s); });
    LuckyBoxBtn->setPosition(W - 52, 620);
    LuckyBoxBtn->setScale(0.95f);
    mainMenu->addChild(LuckyBoxBtn);
    CrabBtn = eng::MenuItemSprite::create(makeSprite("itemBlueBgInGL.png"), nullptr, makeSprite("itemGrayFrameInGL.png"),
                                          [this](eng::Ref* s) { crabBtnTouched(s); });
    CrabBtn->setPosition(W - 52, 530);
    CrabBtn->setScale(0.95f);
    mainMenu->addChild(CrabBtn);

    // The item menu, filled when the table opens.
    SsdwMenu = eng::Menu::create();
    // A menu of its own lets its items be cleared and refilled without touching the buttons in
    // mainMenu. It shares order 9 but is added later, so it draws above them.
    SsdwMenu->setPosition(0, 0);
    addChild(SsdwMenu, 9);
}

// Dereferences the buttons made by buildButtons, so it must run after it.
void GameFishingLayer::buildButtonExtras(bool narrow) {
    // 13. The auto-fire ring, the pulsing top-up button and the item menu's cooldown sweep.
    TuoguanCircleS = makeSprite("tuoguanCircle.png");
    TuoguanCircleS->setPosition(52, 58);
    // One turn takes 4 seconds. The rotation is started once and is independent of visibility, so
    // showing the ring is all that is needed later.
    TuoguanCircleS->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 360)));
    TuoguanCircleS->setVisible(false);
    TuoguanBtn->addChild(TuoguanCircleS, 2);
    // ScaleTo sets absolute scales, so the 0.8 given at creation is just the starting point: after
    // the first 0.6 s the button swings between 1.1 and 0.9.
    BcjbBtn->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.6f, 1.1f), eng::ScaleTo::create(0.6f, 0.9f), nullptr)));
    BcjbBtn->setVisible(false);
    SsdwCdPT = eng::ProgressTimer::create(makeSprite("itemGrayBgInGL.png"));
    SsdwCdPT->setType(eng::ProgressTimer::Type::RADIAL);
    SsdwCdPT->setReverseDirection(true);
    // At 100 the grey picture covers the whole button; lowering the percentage uncovers it around
    // the centre. It stays hidden until a cooldown needs it.
    SsdwCdPT->setPercentage(100);
    SsdwCdPT->setPosition(middleOf(SsdwBtn));
    SsdwCdPT->setVisible(false);
    SsdwBtn->addChild(SsdwCdPT, 2);

    // 14. The treasure button's glow, its flashing ring and its bubble.
    const eng::Size lb = LuckyBoxBtn->getContentSize();
    LuckyBoxBackS = makeSprite("LuckyBox_haishdaod.png");
    LuckyBoxBackS->setPosition(lb.width / 2, lb.height / 2);
    LuckyBoxBackS->setVisible(false);
    // The negative order draws the glow behind the button's own picture; the ring and the bubble
    // below use the default order and appear in front.
    LuckyBoxBtn->addChild(LuckyBoxBackS, -1);
    LuckyBoxFlashS = makeSprite("LuckyBox_haishadaotx1.png");
    LuckyBoxFlashS->setPosition(lb.width / 2 - 9, lb.height / 2 - 9);
    runIf(LuckyBoxFlashS, loopedFrames("LuckyBox_haishadaotx%d.png", 1, 10, 0.1f));
    LuckyBoxFlashS->setVisible(false);
    LuckyBoxBtn->addChild(LuckyBoxFlashS);
    LuckyBoxTipBg = makeNine("talkInfoDownBg.png", eng::Rect(65, 20, 10, 10), eng::Size(120, 80));
    LuckyBoxTipBg->setAnchorPoint({0.5f, 0});
    LuckyBoxTipBg->setPosition(35, lb.height - 20);
    const eng::Size tb = LuckyBoxTipBg->getContentSize();
    // The run of spaces leaves a gap in the black text for LuckyBoxTipL, a separate red label
    // placed over it. Changing the wording, the font size or the line width of 105 moves the gap,
    // and the red label has to be moved to match.
    eng::Label* tip = makeTTF("现在可以打开          了哦", 18);
    tip->setTextColor(eng::Color4B(0, 0, 0, 255));
    tip->setMaxLineWidth(105);
    tip->setPosition(tb.width / 2, tb.height / 2 + 13);
    LuckyBoxTipBg->addChild(tip);
    LuckyBoxTipL = makeTTF("", 18);
    LuckyBoxTipL->setTextColor(eng::Color4B(255, 0, 0, 255));
    LuckyBoxTipL->setPosition(tb.width / 2 - 10, tb.height / 2 + 3);
    LuckyBoxTipBg->addChild(LuckyBoxTipL);
    LuckyBoxTipBg->setVisible(false);
    LuckyBoxBtn->addChild(LuckyBoxTipBg);
    if (const SCConfig* hds = findSwitch("isOpenHDS")) {
        // A value of "0" hides the button, and so does text that does not start with a number,
        // because atoi yields 0 for it. With no such switch at all the button stays visible.
        if (std::atoi(hds->scValue.c_str()) == 0) LuckyBoxBtn->setVisible(false);
    }

    // 15. The crab bounty button carries a walking crab.
    const eng::Size cb = CrabBtn->getContentSize();
    crabBody = SwimFish::createWithType(41, 122);
    // Without a crab the button still works as a plain one, but crabBody is null and later users
    // have to test it.
    if (crabBody) {
        crabBody->setScale(0.5f);
        crabBody->setRotation(-90);
        if (eng::Sprite* shadow = crabBody->getFishShadow()) shadow->setVisible(false);
        crabBody->setPosition(cb.width / 2, cb.height / 2 + 10);
        CrabBtn->addChild(crabBody);
        // The lambdas hold a plain pointer to the crab, which suffices because the sequence runs
        // on the crab itself.
        SwimFish* body = crabBody;
        auto speed = [body](float s) { return eng::CallFunc::create([body, s] { body->setSwimSpeed(s); }); };
        // The cycle lasts 5 + 0.56 + 0.7 + 1.12 = 7.38 s: a long slow walk at 0.1, then a burst
        // that dies down from 0.5 through 0.4 to 0.25. In the three burst steps speed times
        // duration is 0.28 each, so changing one speed alone breaks that balance.
        crabBody->runAction(eng::RepeatForever::create(eng::Sequence::create(
            speed(0.1f), eng::DelayTime::create(5), speed(0.5f), eng::DelayTime::create(0.56f), speed(0.4f),
            eng::DelayTime::create(0.7f), speed(0.25f), eng::DelayTime::create(1.12f), nullptr)));
    }
    CrabBtn->setVisible(false);

    // 16. A 1080-wide screen lowers the top-up button (the cannons were placed with their seats).
    if (narrow) BcjbBtn->setPositionY(150);

    // 17. The top-up purchase spinner on the top-up button.
    BcjbLoading = LoadingCircleLayer::createWithSize(eng::Size(180, 180), eng::Color4B(0, 0, 0, 0));
    if (BcjbLoading) {
        BcjbLoading->setMsgTimeOut(90);
        if (eng::Sprite* circle = BcjbLoading->getCircleS()) circle->setPositionY(circle->getPositionY() + 15);
        if (eng::Label* info = BcjbLoading->getInfoL()) info->setSystemFontSize(25);
        BcjbLoading->setIgnoreAnchorPointForPosition(false);
        BcjbLoading->setAnchorPoint({0.5f, 0.5f});
        // The position is copied once, after the narrow screen's adjustment, so moving the button
        // later does not move the spinner. The coordinates agree because the button's menu sits at
        // the layer's origin.
        BcjbLoading->setPosition(BcjbBtn->getPosition());
        addChild(BcjbLoading, 6);
        BcjbLoading->setVisible(false);
    }
}

void GameFishingLayer::buildBannersAndLabels(float W, float H, bool narrow) {
    // 18. The news banner: a clipped strip in which the broadcast text scrolls.
    NewsTipBg = makeSprite("newsTipBg_l.png");
    NewsTipBg->setPosition(W / 2, 545);
    NewsTipBg->setVisible(false);
    addChild(NewsTipBg, 8);
    eng::DrawNode* stencil = eng::DrawNode::create();
    // The rectangle marks the part of the strip where text can be seen; its colour is not drawn.
    // The clip node's content size below repeats 880 by 60, so centring the node also centres the
    // window, and the two sizes must change together.
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(880, 60), eng::Color4F(1, 1, 1, 1));
    NewsClip = eng::ClippingNode::create(stencil);
    NewsClip->setContentSize(eng::Size(880, 60));
    NewsClip->setAnchorPoint({0.5f, 0.5f});
    NewsClip->setPosition(middleOf(NewsTipBg));
    NewsTipBg->addChild(NewsClip);
    NewsTextNode = eng::Node::create();
    // The node starts with no width because it has no text yet. Its height of 30, centred at y =
    // 30, puts it between 15 and 45 in the strip of 60.
    NewsTextNode->setContentSize(eng::Size(0, 30));
    NewsTextNode->setAnchorPoint({0, 0.5f});
    NewsTextNode->setPosition(0, 30);
    NewsClip->addChild(NewsTextNode);

    // 19. The critical-hit caption.
    BaojiS = makeSprite("baojiFontIcon.png");
    BaojiS->setAnchorPoint({0.5f, 0});
    // No position is given here, so the caption has to be placed before it is shown.
    BaojiS->setVisible(false);
    addChild(BaojiS, 7);

    // 20. The idle-leave warning with its digits.
    LeftGameTipBg = makeSprite("leftGameTipBg.png");
    LeftGameTipBg->setPosition(W / 2, H / 2);
    LeftGameTipBg->setVisible(false);
    if (narrow) LeftGameTipBg->setScale(0.85f);
    addChild(LeftGameTipBg, 8);
    // The map's cells are 48 by 54 and its first one stands for '0', so the text set on this label
    // must use characters the picture holds in code order from there.
    LeftGameNumA = eng::Label::createWithCharMap("CatchNum.png", 48, 54, '0');
    if (!LeftGameNumA) LeftGameNumA = makeLabel("", 30);
    LeftGameNumA->setAnchorPoint({0.5f, 0.5f});
    LeftGameNumA->setScale(0.68f);
    LeftGameNumA->setPosition(619, 30);
    LeftGameTipBg->addChild(LeftGameNumA);

    // 21. Labels for tips and countdowns.
    BigTipL = makeLabel("", 35);
    BigTipL->setAnchorPoint({0.5f, 0.5f});
    BigTipL->setPosition(W / 2, 150);
    // This label is hidden by opacity, not by visibility, so showing it means raising the opacity;
    // setVisible(true) alone changes nothing.
    BigTipL->setOpacity(0);
    addChild(BigTipL, 8);
    // Neither hidden nor transparent: it shows nothing simply because its text is empty, and
    // clearing the text hides it again.
    CountdownL = makeTTF("", 30);
    CountdownL->setTextColor(eng::Color4B(250, 80, 80, 255));
    CountdownL->enableOutline(eng::Color4B(50, 50, 50, 255), 2);
    CountdownL->setAnchorPoint({0.5f, 0.5f});
    CountdownL->setPosition(265, 100);
    addChild(CountdownL, 8);
    YellowTipL = makeTTF("", 30);
    YellowTipL->setTextColor(eng::Color4B(255, 238, 71, 255));
    YellowTipL->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    YellowTipL->setPosition(W / 2, 350);
    YellowTipL->setVisible(false);
    addChild(YellowTipL, 8);
    // The text comes from the string table at construction, so showing the tip later takes no more
    // than making it visible.
    CyanTipL = makeTTF(UICtr::getMLWById(1029), 30);
    CyanTipL->setTextColor(eng::Color4B(0, 255, 254, 255));
    CyanTipL->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    CyanTipL->setPosition(W / 2, 400);
    CyanTipL->setVisible(false);
    addChild(CyanTipL, 8);

    // 22. The match-start picture and the lock-on sight.
    StartS = makeSprite("font_match_start.png");
    StartS->setPosition(W / 2, H / 2);
    // The picture is visible but scaled to nothing, so a scaling action alone brings it up.
    StartS->setScale(0);
    addChild(StartS, 8);
    SightingIcon = makeSprite("byfish_hd_zhunx_0.png");
    SightingIcon->setPosition(W / 2, H / 2);
    // The sight is both scaled to 0 and hidden, so both have to be changed before it appears.
    SightingIcon->setScale(0);
    SightingIcon->setVisible(false);
    addChild(SightingIcon, 7);

    // 23. The full-table waiting spinner.
    WaitLoading = LoadingCircleLayer::createWithSize(eng::Size(W, H), eng::Color4B(0, 0, 0, 125));
    // The spinner may be missing, so WaitLoading can be null for the table's whole life. Order 10
    // is the highest given to the layer's children here, so its half-transparent black covers the
    // entire table, menus included.
    if (WaitLoading) {
        WaitLoading->setMsgTimeOut(180);
        WaitLoading->setIgnoreAnchorPointForPosition(false);
        WaitLoading->setAnchorPoint({0.5f, 0.5f});
        WaitLoading->setPosition(W / 2, H / 2);
        addChild(WaitLoading, 10);
        WaitLoading->setVisible(false);
    }
}
