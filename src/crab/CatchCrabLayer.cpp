/*
 * Runs the crab hunt from the first wave to the server's verdict. Crabs walk across in three
 * lanes, a launched chain tests for a hit at the lanes' heights, and a hooked crab is pulled down
 * by repeated presses until a timer reports the progress; the reply then plays the catch or the
 * escape and the waves start again. chainOut_ marks a round under way and blocks other input,
 * while hooked_ owns the crab of that round, which is no longer in crabs_. activate must find the
 * room already set, and deactivate undoes its timers, listeners and crabs.
 */
#include "crab/CatchCrabLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "crab/CatchCrabRulePanel.h"
#include "crab/CrabDailyLimit.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/UniformAcceMT.h"
#include "net/COnlineServer.h"
#include "net/msg/CrabMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

// Grows by one with each crab addCrab goes on to create and isn't set back on a new visit.
// showRuselt sends its current value with the report.
uint32_t CatchCrabLayer::CRAB_START_ID = CatchCrabLayer::kStartId;
// Faces are drawn with rnd() % 5, so both tables must keep five entries.
const char* const CatchCrabLayer::CRAB_CATCHED_FACE_IDS[5] = {"001002", "001003", "001004", "001010", "001015"};
const char* const CatchCrabLayer::CRAB_LEFT_FACE_IDS[5] = {"001006", "001008", "001013", "001014", "001019"};

namespace {

constexpr uint32_t kDiamondShortage = 9124;
constexpr int kDiamondItem = 103;
// The length of a full crossing, from x = -100 to x = 1380, so a crab starts and ends beyond the
// edges of a 1280 wide screen.
constexpr float kWalk = 1480;
const char* const kShortageText = "亲，你的钻石不足，是否先去补充一下？";
const char* const kLeaveText = "正在缉捕逃逸的螃蟹中，是否确定现在撤离？";

uint32_t rnd() { return eng::Random::next(); }

// A crab tier drawn for a room and a row: the base ids in order with the last draw (modulo
// `modulo`) that still picks each. A modulo of 1 is a fixed tier and draws nothing.
struct TierPick {
    unsigned modulo;
    int ids[8];
    unsigned upTo[8];
};

struct RoomCrabs {
    int roomType;
    TierPick kinds[3];
};

const RoomCrabs kRoomCrabs[] = {
    {1, {{1, {501}, {0}}, {1, {502}, {0}}, {1, {503}, {0}}}},
    {2, {{1, {503}, {0}}, {1, {504}, {0}}, {17, {505, 506, 507}, {7, 12, 16}}}},
    {3, {{1, {504}, {0}}, {5, {505, 506}, {2, 4}}, {19, {507, 508, 509, 510, 511}, {9, 14, 16, 17, 18}}}},
    {4,
     {{11, {505, 506}, {6, 10}},
      {5, {507, 508}, {2, 4}},
      {29, {509, 510, 511, 512, 513, 514, 515}, {9, 16, 21, 24, 26, 27, 28}}}},
    {13,
     {{1, {507}, {0}},
      {7, {508, 509}, {4, 6}},
      {30, {510, 511, 512, 513, 514, 515, 516, 517}, {10, 19, 23, 25, 26, 27, 28, 29}}}},
};

// The base id of a fresh crab, then its variant: base + 18 x (random & 3).
int pickCrabId(int roomType, int kind) {
    // A room without a row of its own uses the first row, that of room 1.
    const RoomCrabs* room = &kRoomCrabs[0];
    for (const RoomCrabs& r : kRoomCrabs) {
        if (r.roomType == roomType) room = &r;
    }
    // The clamp keeps the index within the three tiers whatever kind is passed in.
    const TierPick& pick = room->kinds[std::clamp(kind, 1, 3) - 1];
    int base = pick.ids[0];
    if (pick.modulo > 1) {
        const unsigned draw = rnd() % pick.modulo;
        // The bound of 8 is needed as well as the zero test, because the third tier of room 13
        // fills all eight places and has no zero to end it.
        for (size_t i = 0; i < 8 && pick.ids[i] != 0; ++i) {
            if (draw <= pick.upTo[i]) {
                base = pick.ids[i];
                break;
            }
        }
    }
    // Base 501 can become 501, 519, 537 or 555. The bases run from 501 to 517, so the variants
    // with an offset lie in 519 to 571, the range crabBeCatched tests for.
    return base + 18 * static_cast<int>(rnd() & 3);
}

// The ropes a room offers, in order, with the angle of each on the half circle, and its default.
struct RoomRopes {
    int roomType;
    int ropes[5];
    float angles[5];
    int defaultRope;
};

const RoomRopes kRoomRopes[] = {
    {1, {801, 802, 803, 804}, {180, 120, 60, 0}, 803},  {2, {803, 804, 805, 806}, {180, 120, 60, 0}, 805},
    {3, {804, 805, 806, 807}, {180, 120, 60, 0}, 806},  {4, {805, 806, 807, 808, 809}, {180, 135, 90, 45, 0}, 807},
    {13, {806, 807, 808, 809}, {180, 120, 60, 0}, 808},
};
constexpr int kNoRoomRope = 803;

const RoomRopes* ropesOf(int roomType) {
    for (const RoomRopes& r : kRoomRopes) {
        if (r.roomType == roomType) return &r;
    }
    return nullptr;
}

// The analytics label of a rope's price, or null for prices without one.
const char* priceEvent(int price, bool launch) {
    switch (price) {
    case 20: return launch ? "发射绳索(20钻石)" : "选择绳索(20钻石)";
    case 50: return launch ? "发射绳索(50钻石)" : "选择绳索(50钻石)";
    case 80: return launch ? "发射绳索(80钻石)" : "选择绳索(80钻石)";
    case 100: return launch ? "发射绳索(100钻石)" : "选择绳索(100钻石)";
    case 200: return launch ? "发射绳索(200钻石)" : "选择绳索(200钻石)";
    default: return nullptr;
    }
}

eng::Label* ropeLabel(float size) {
    eng::Label* l = ScreenArt::ttf("", size);
    l->setTextColor(eng::Color4B(255, 242, 100, 255));
    l->enableOutline(eng::Color4B(0, 38, 61, 255), 2);
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return l;
}

eng::MenuItemSprite* button(const char* normal, const char* selected, const char* disabled,
                            const eng::MenuItem::Callback& callback) {
    return eng::MenuItemSprite::create(ScreenArt::sprite(normal), ScreenArt::sprite(selected),
                                       disabled ? ScreenArt::sprite(disabled) : nullptr, callback);
}

// A move button: its three pictures placed at (6.5, 23.5) in empty holders, mirrored for the
// right one.
eng::MenuItemSprite* moveButton(bool mirrored) {
    // The holder has the picture's size but not its offset, so the touch area the layer tests is
    // the holder's box. The items get no callback and stand outside any menu: onTouchBegan handles
    // them itself, because they must act for as long as they are held.
    eng::Node* looks[3];
    const char* names[3] = {"moveLeftBtn_n.png", "moveLeftBtn_s.png", "moveLeftBtn_h.png"};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* picture = ScreenArt::sprite(names[i]);
        picture->setFlippedX(mirrored);
        eng::Sprite* holder = eng::Sprite::create();
        holder->setContentSize(picture->getContentSize());
        picture->setAnchorPoint(eng::Vec2(0, 0));
        picture->setPosition(6.5f, 23.5f);
        holder->addChild(picture);
        looks[i] = holder;
    }
    return eng::MenuItemSprite::create(looks[0], looks[1], looks[2]);
}

eng::ActionInterval* framesOnce(const char* pattern, int first, int last, float delay) {
    return ScreenArt::once(ScreenArt::frames(pattern, first, last, delay));
}

// The callers test the result for null before they use it.
TableScreen* fishingTable() { return UICtr::shareUICtr()->find<TableScreen>(UILK_GameFishingLayer); }

} // namespace

CatchCrabLayer* CatchCrabLayer::create() { return eng::createNode<CatchCrabLayer>(); }

CatchCrabLayer::~CatchCrabLayer() = default;

bool CatchCrabLayer::init() {
    if (!TouchLayer::init()) return false;
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    // With the anchor point respected, the middle anchor and the window's centre as position put
    // the layer in the middle of the window.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(screen);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    chainOut_ = false;
    roomType_ = 1;
    // No rope has this id, so the first setSuoLianByUseItem isn't taken for a repeat of the
    // current choice.
    chosenRope_ = -1;
    buildScreen();
    // The tiles for all the ropes are built once and stay hidden; layOutRopes later shows those of
    // the room. An id without a valid rope row is left out, so tileOf can return null for it.
    for (int id = CatchCrabItem::kFirstRope; id <= CatchCrabItem::kLastRope; ++id) {
        CatchCrabItem* tile = CatchCrabItem::createWithInfo(id, nullptr);
        if (!tile) continue;
        // Set after creation so that the lambda can capture the id. The choice is ignored unless
        // this layer is the active one, and picking a rope closes the half circle of tiles.
        tile->setCallback([this, id](eng::Ref*) {
            if (!UICtr::shareUICtr()->isLayerActive(UILK_CatchCrabLayer)) return;
            UICtr::playEffect("choose_cannon.mp3", false, false);
            if (const char* label = priceEvent(CatchCrabItem::priceOf(id), false)) PlatformAPI::TDSDEvent(label);
            setSuoLianByUseItem(id);
            if (tilesShown()) showTiles(false);
        });
        tile->setVisible(false);
        tiles_.pushBack(tile);
        tileMenu_->addChild(tile);
    }
    return true;
}

// --- the screen ------------------------------------------------------------------------------------

void CatchCrabLayer::buildScreen() {
    const eng::Size size = getContentSize();
    const float W = size.width;
    const float H = size.height;
    eng::Sprite* left = ScreenArt::sprite("cc_bgLeft.png");
    left->setAnchorPoint(eng::Vec2(0, 0));
    left->setPosition(0, 0);
    left->setScaleX(W / 1280);
    left->setScaleY(H / 720);
    addChild(left);
    eng::Sprite* right = ScreenArt::sprite("cc_bgRight.png");
    right->setAnchorPoint(eng::Vec2(0, 0));
    // A child of the left half, so it takes over the scaling from 1280 x 720 and its x of 999 is
    // in those units.
    right->setPosition(999, 0);
    left->addChild(right);

    // One animation serves the twelve water sprites, three rows of four placed 320 apart.
    eng::Animation* water = ScreenArt::frames("water_%d.png", 0, 31, 0.15f);
    for (float y : {160.f, 480.f, 800.f}) {
        for (float x : {160.f, 480.f, 800.f, 1120.f}) {
            eng::Sprite* w = ScreenArt::sprite("water_0.png");
            w->setScale(2);
            w->setOpacity(128);
            w->setPosition(x, y);
            addChild(w, 3);
            ScreenArt::runIf(w, ScreenArt::forever(water));
        }
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 3);
    // Leaving goes through a question first; backBtnTouched is handed to the panel as its callback
    // and isn't called from here.
    eng::MenuItemSprite* back = button("cc_backBtn_n.png", "cc_backBtn_s.png", nullptr, [this](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        TipPanel::showTPNew(
            kLeaveText, [this](eng::Ref* s) { backBtnTouched(s); }, TipPanelType_OKCancel);
    });
    back->setPosition(60, 665);
    menu->addChild(back);
    eng::MenuItemSprite* topUp = button("room_czN.png", "room_czP.png", nullptr, [](eng::Ref*) {
        PlatformAPI::TDSDEvent("螃蟹悬赏令充值");
        UICtr::playEffect("open_wnd.mp3", false, false);
        if (auto* shop = UICtr::shareUICtr()->openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscZSCZTouched();
    });
    eng::Sprite* czFont = ScreenArt::sprite("cz_font.png");
    czFont->setPosition(ScreenArt::middleOf(topUp));
    topUp->addChild(czFont);
    topUp->setPosition(W - 200, 665);
    menu->addChild(topUp);
    pullBackBtn_ = button("cc_pullBackBtn_n.png", "cc_pullBackBtn_s.png", "cc_pullBackBtn_d.png",
                          [this](eng::Ref* s) { pullBackTouched(s); });
    pullBackBtn_->setPosition(W - 100, 70);
    // Stays disabled until crabBeCatched enables it, as there is nothing to pull before a hit.
    pullBackBtn_->setEnabled(false);
    menu->addChild(pullBackBtn_);
    shotBtn_ = button("cc_shotBtn_n.png", "cc_shotBtn_s.png", nullptr, [this](eng::Ref* s) { shotTouched(s); });
    shotBtn_->setPosition(165, 180);
    menu->addChild(shotBtn_);
    eng::MenuItemSprite* help = button("cc_helpBtn_n.png", "cc_helpBtn_s.png", nullptr, [this](eng::Ref*) {
        // The rules can't be opened over a running round.
        if (chainOut_) return;
        UICtr::playEffect("open_wnd.mp3", false, false);
        UICtr::shareUICtr()->openNewPanel(UILK_CatchCrabRulePanel);
    });
    help->setPosition(W - 60, 665);
    menu->addChild(help);

    eng::Sprite* bar = ScreenArt::sprite("backp_jbd.png");
    bar->setPosition(W - 300, 665);
    addChild(bar, 3);
    const eng::Size barSize = bar->getContentSize();
    diamondLabel_ = eng::Label::createWithSystemFont("0", "Helvetica", 30);
    diamondLabel_->enableOutline(eng::Color4B::BLACK, 2);
    diamondLabel_->setAnchorPoint(eng::Vec2(0, 0.5f));
    diamondLabel_->setPosition(barSize.width / 2 - 60, 26);
    bar->addChild(diamondLabel_);
    const ItemConfig* diamond = ItemList::getItemById(kDiamondItem);
    eng::Sprite* diamondIcon = ScreenArt::sprite(diamond ? diamond->ResName.c_str() : "");
    diamondIcon->setPosition(10, barSize.height / 2);
    bar->addChild(diamondIcon);

    handTip_ = ScreenArt::sprite("tipShouShi.png");
    handTip_->setPosition(W - 100 + 60, 70 + 40);
    // The bobbing runs on while the hand is hidden, so showing or hiding it is just a change of
    // visibility.
    handTip_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.065f, eng::Vec2(0, 30)), eng::MoveBy::create(0.065f, eng::Vec2(0, -30)), nullptr)));
    handTip_->setVisible(false);
    addChild(handTip_, 3);

    eng::Sprite* record = ScreenArt::sprite("cc_recordBg.png");
    record->setAnchorPoint(eng::Vec2(0, 1));
    record->setPosition(130, H);
    addChild(record, 3);
    eng::Sprite* harvest = ScreenArt::sprite("cc_shouHuo.png");
    harvest->setPosition(70, 50);
    record->addChild(harvest);
    catchStrip_ = eng::ui::ListView::create();
    catchStrip_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    catchStrip_->setBounceEnabled(true);
    catchStrip_->setContentSize(eng::Size(330, 70));
    catchStrip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    catchStrip_->setPosition(eng::Vec2(302, 57));
    // insertDefaultItem makes each new slot from this model. At 82 wide, four slots (328) nearly
    // fill the 330 wide strip, and more can be scrolled to.
    eng::ui::Layout* model = eng::ui::Layout::create();
    model->setContentSize(eng::Size(82, 70));
    model->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    catchStrip_->setItemModel(model);
    record->addChild(catchStrip_);

    buildLauncher();

    progressBg_ = ScreenArt::sprite("catchCrabProBg.png");
    progressBg_->setPosition(W - 100, H / 2 + 15);
    progressBg_->setVisible(false);
    addChild(progressBg_, 3);
    progress_ = eng::ProgressTimer::create(ScreenArt::sprite("catchCrabPro.png"));
    progress_->setType(eng::ProgressTimer::Type::BAR);
    // With the midpoint at the bottom and change in height alone, the bar fills from the bottom
    // up.
    progress_->setMidpoint(eng::Vec2(0.5f, 0));
    progress_->setBarChangeRate(eng::Vec2(0, 1));
    progress_->setPercentage(0);
    progress_->setPosition(ScreenArt::middleOf(progressBg_));
    progressBg_->addChild(progress_);

    leftBtn_ = moveButton(false);
    leftBtn_->setPosition(100, 55);
    addChild(leftBtn_, 3);
    rightBtn_ = moveButton(true);
    rightBtn_->setPosition(230, 55);
    addChild(rightBtn_, 3);
}

void CatchCrabLayer::buildLauncher() {
    const float W = getContentSize().width;
    // The cannon picture hangs inside an 80 x 110 holder and is shifted left by 107, so the touch
    // area is the holder's and not the whole picture's.
    eng::Sprite* look = eng::Sprite::create();
    look->setContentSize(eng::Size(80, 110));
    eng::Sprite* cannon = ScreenArt::sprite("catchCrabCannon.png");
    cannon->setAnchorPoint(eng::Vec2(0, 0));
    cannon->setPosition(-107, 0);
    look->addChild(cannon);
    launcher_ = eng::MenuItemSprite::create(look, nullptr, [this](eng::Ref* s) { launcherTouched(s); });
    launcher_->setContentSize(eng::Size(80, 110));
    launcher_->setAnchorPoint(eng::Vec2(0.5f, 0));
    launcher_->setPosition(W / 2, -5);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(launcher_);
    addChild(menu, 1);

    const ItemConfig* diamond = ItemList::getItemById(kDiamondItem);
    ropeDiamondMark_ = ScreenArt::sprite(diamond ? diamond->ResName.c_str() : "");
    ropeDiamondMark_->setScale(0.4f);
    ropeDiamondMark_->setPosition(18, 26);
    ropeDiamondMark_->setVisible(false);
    launcher_->addChild(ropeDiamondMark_, 2);
    ropePriceLabel_ = ropeLabel(20);
    ropePriceLabel_->setPosition(48, 26);
    launcher_->addChild(ropePriceLabel_, 2);
    ropeCountLabel_ = ropeLabel(25);
    ropeCountLabel_->setPosition(41, 26);
    launcher_->addChild(ropeCountLabel_, 2);

    tileMenu_ = eng::Menu::create();
    tileMenu_->setPosition(0, 0);
    launcher_->addChild(tileMenu_, 3);

    // A child of the launcher, so it moves sideways with it, and its negative z order draws it
    // behind the launcher. Being anchored at its top, its position doesn't depend on the length of
    // the chain picture.
    chain_ = ScreenArt::sprite("cc_suoLian3.png");
    chain_->setAnchorPoint(eng::Vec2(0.5f, 1));
    launcher_->addChild(chain_, -1);
    hook_ = ScreenArt::sprite("");
    hook_->setAnchorPoint(eng::Vec2(0.5f, 1));
    chain_->addChild(hook_);
    resetChain();
}

// Puts the chain at rest. Together with the offset set in dressChain, the hook's top comes to (200
// - hookH) + (hookH - 30) = 170 in the launcher's space, whatever the hook's height.
void CatchCrabLayer::resetChain() {
    const float hookH = hook_->getContentSize().height;
    chain_->setPosition(launcher_->getContentSize().width / 2, 200 - hookH);
}

// Gives the chain and the hook the look of chosenRope_, which must be set before the call. A frame
// that isn't found leaves the previous picture in place. showEscape calls it too, because its
// animation replaces the chain's picture.
void CatchCrabLayer::dressChain() {
    const std::string chainPicture = "cc_suoLian" + std::to_string(CatchCrabItem::groupOf(chosenRope_)) + ".png";
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(chainPicture.c_str())) {
        chain_->setSpriteFrame(frame);
    }
    const ItemConfig* rope = ItemList::getItemById(chosenRope_);
    if (rope) {
        if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(rope->ResName.c_str())) {
            hook_->setSpriteFrame(frame);
        }
    }
    hook_->setVisible(true);
    // Read after the frames are set, because a new frame changes the sizes that both positions
    // depend on.
    const eng::Size chainSize = chain_->getContentSize();
    const float hookH = hook_->getContentSize().height;
    resetChain();
    hook_->setPosition(chainSize.width / 2, chainSize.height + hookH - 30);
}

void CatchCrabLayer::updateDiamondL(int diamonds) { diamondLabel_->setString(std::to_string(diamonds)); }

CatchCrabItem* CatchCrabLayer::tileOf(int ropeId) const {
    for (CatchCrabItem* tile : tiles_) {
        if (tile->getItemId() == ropeId) return tile;
    }
    return nullptr;
}

// --- ropes -----------------------------------------------------------------------------------------

bool CatchCrabLayer::tilesShown() const { return !offered_.empty() && offered_.front()->isVisible(); }

void CatchCrabLayer::showTiles(bool shown) {
    for (CatchCrabItem* tile : offered_) tile->setVisible(shown);
}

void CatchCrabLayer::layOutRopes() {
    // Every tile is refreshed and hidden first, since the room may differ from the one on the last
    // visit.
    for (CatchCrabItem* tile : tiles_) {
        tile->updateInfo();
        tile->setVisible(false);
    }
    offered_.clear();
    const RoomRopes* room = ropesOf(roomType_);
    const eng::Vec2 centre(launcher_->getContentSize().width / 2, 40);
    if (room) {
        for (size_t i = 0; i < 5 && room->ropes[i] != 0; ++i) {
            CatchCrabItem* tile = tileOf(room->ropes[i]);
            if (!tile) continue;
            const float a = room->angles[i] * 3.14159265f / 180;
            // Places the tile on a circle of radius 150 around the launcher. With the 80 wide
            // launcher the centre is (40, 40), so the rope at 120 degrees lands at about (-35,
            // 170).
            tile->setPosition(centre.x + 150 * std::cos(a), centre.y + 150 * std::sin(a));
            tile->setVisible(true);
            offered_.pushBack(tile);
        }
    }
    // Does nothing while the chain is out or when the default is already chosen; activate
    // therefore clears chainOut_ before it comes here.
    setSuoLianByUseItem(room ? room->defaultRope : kNoRoomRope);
    // The rope chosen on the last visit keeps its place; its count may have changed since.
    showRopeLabels(chosenRope_, Player::currentPlayer()->getNumfromBackpackById(chosenRope_));
}

// Shows either the price with its diamond mark or the owned count, never both, and clears the
// unused label. The rope id matters for the price alone.
void CatchCrabLayer::showRopeLabels(int ropeId, int count) {
    if (count < 1) {
        ropeDiamondMark_->setVisible(true);
        ropeCountLabel_->setString("");
        ropePriceLabel_->setString(std::to_string(CatchCrabItem::priceOf(ropeId)));
    } else {
        ropeDiamondMark_->setVisible(false);
        ropePriceLabel_->setString("");
        ropeCountLabel_->setString("x" + std::to_string(count));
    }
}

// Changes the rope between rounds. A repeated choice, a launched chain or an id that is no rope
// row leaves everything as it was, so the rope can't change between the launch and the report.
void CatchCrabLayer::setSuoLianByUseItem(int itemId) {
    if (chainOut_ || itemId == chosenRope_ || !CatchCrabItem::isRope(itemId)) return;
    showRopeLabels(itemId, Player::currentPlayer()->getNumfromBackpackById(itemId));
    chosenRope_ = itemId;
    // The chosen tile is disabled, which shows its ringed look and keeps it from being picked
    // again.
    for (CatchCrabItem* tile : tiles_) tile->setEnabled(tile->getItemId() != itemId);
    dressChain();
    UICtr::playEffect("cannon_change_kind.mp3", false, false);
    eng::Sprite* flash = ScreenArt::sprite("n_changeCannon_1.png");
    flash->setAnchorPoint(eng::Vec2(0.5f, 0));
    flash->setPosition(launcher_->getContentSize().width / 2, 0);
    launcher_->addChild(flash, 4);
    // The flash lies over the launcher for its seven frames and then removes itself, so repeated
    // changes leave no sprites behind.
    flash->runAction(ScreenArt::sequence({framesOnce("n_changeCannon_%d.png", 1, 7, 0.05f), ScreenArt::removeIt()}));
}

void CatchCrabLayer::launcherTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (chainOut_ || offered_.empty()) return;
    showTiles(!offered_.front()->isVisible());
}

void CatchCrabLayer::showStep(int step) {
    // Step 1 alone has an effect: it centres the launcher and opens the tiles.
    if (step != 1) return;
    launcher_->setPositionX(getContentSize().width / 2);
    showTiles(true);
}

// --- crabs -----------------------------------------------------------------------------------------

CrabItem* CatchCrabLayer::addCrab(int kind, float delay) {
    const int itemId = pickCrabId(roomType_, kind);
    if (!ItemList::getItemById(itemId)) return nullptr;
    ++CRAB_START_ID;
    CrabItem* crab = CrabItem::createWithInfo(itemId, kind, static_cast<int>(CRAB_START_ID));
    if (!crab) return nullptr;
    addChild(crab, 2);
    crabs_.pushBack(crab);
    float e = 10;
    float y = crab->getPositionY();
    if (kind == 1) {
        y = 300;
        crab->setScale(0.6f);
        e = 8;
    } else if (kind == 2) {
        y = 420;
        crab->setScale(0.8f);
        e = 5;
    } else if (kind == 3) {
        y = 550;
        e = 3.3f;
    }
    float x = -100;
    float D = kWalk;
    // Half of the crabs enter from the right. The sign of D carries the direction, and showEscape
    // reads it back through getWalkDistance to send the crab on the same way.
    if ((rnd() & 1) == 0) {
        x = 1380;
        D = -kWalk;
    }
    crab->setPosition(x, y);
    crab->setWalkDistance(D);
    crab->setRotation(-90);
    // g (0.40 to 0.60) is the share of the time spent in the slow middle part, h (0.20 to 0.40)
    // the share of the distance covered there, and t (0.2 to 0.8) splits the remaining distance
    // and time between the first and the last part.
    const float g = static_cast<float>(rnd() % 21 + 40) / 100;
    const float h = static_cast<float>(rnd() % 21 + 20) / 100;
    const float t = static_cast<float>(rnd() % 7 + 2) / 10;
    // Quick, slow in the middle, quick again: three uniformly accelerated moves over D in e seconds.
    const float S = D * (1 - h);
    const float T = e * (1 - g);
    const float A = D * h / (e * g);
    // Between speeds quick and A the mean is S / T, which gives this formula. With D = 1480, e =
    // 10, g = 0.5, h = 0.3 and t = 0.5, S is 1036, T is 5, A is 88.8 and quick is 325.6. The first
    // part then covers 518 in 2.5 seconds, a mean of 207.2, so the speeds meet without a jump.
    const float quick = 2 * S / T - A;
    const eng::Vec2 p1(x + S * t, y);
    const eng::Vec2 p2(p1.x + D * h, y);
    const eng::Vec2 p3(p2.x + S * (1 - t), y);
    // Captured by the callback, so the crab stays alive while it is erased from crabs_ and until
    // RemoveSelf takes it off the layer.
    eng::RefPtr<CrabItem> keep(crab);
    // A delay of 0 with a negative jitter would be below zero, hence the max. The list entry is
    // dropped before the node is removed, so crabs_ doesn't keep crabs that have left the screen.
    eng::Action* walk = eng::Sequence::create(
        eng::DelayTime::create(std::max(delay, 0.f)), UniformAcceMB::create(T * t, p1, eng::Vec2(quick, 0)),
        UniformAcceMB::create(e * g, p2, eng::Vec2(A, 0)), UniformAcceMB::create(T * (1 - t), p3, eng::Vec2(A, 0)),
        eng::CallFunc::create([this, keep] { crabs_.eraseObject(keep.get()); }), eng::RemoveSelf::create(), nullptr);
    // The tag lets a hit or a pull replace the movement without touching the crab's other actions.
    walk->setTag(kWalkTag);
    crab->runAction(walk);
    return crab;
}

namespace {
// The delays of a wave's crabs by row (kind 3, 2, 1).
const float kFirstWave2[] = {5.01f, 6.68f, 8.35f};
const float kWave1[] = {0, 1.42f, 2.84f, 4.29f, 5.71f, 7.14f, 8.57f};
const float kWave3[] = {0, 3.33f, 6.67f};
const float kWave2[] = {0, 1.67f, 3.34f, 5.01f, 6.68f, 8.35f};

// Gives -0.30 to 0.30 seconds in steps of 0.01, so the crabs of a wave don't enter at an even
// beat.
float jitter() { return static_cast<float>(rnd() % 61) / 100 - 0.3f; }
} // namespace

// Starts the waves afresh on opening and after a hooked crab's round. The old timer goes first, so
// that two never run together. Three crabs of kind 2 and seven of kind 1 fill the first ten
// seconds, then full waves follow every ten seconds; kind 3 first comes with those.
void CatchCrabLayer::startMoveCrab() {
    unschedule(&CatchCrabLayer::addNewCrab);
    for (float d : kFirstWave2) addCrab(2, d + jitter());
    for (float d : kWave1) addCrab(1, d + jitter());
    schedule(&CatchCrabLayer::addNewCrab, 10.0f, eng::REPEAT_FOREVER, 10.0f);
}

void CatchCrabLayer::addNewCrab(float) {
    // A wave that falls due during a launch is dropped, not postponed; the next chance is ten
    // seconds later. A full wave is 3 + 6 + 7 = 16 crabs.
    if (chainOut_) return;
    for (float d : kWave3) addCrab(3, d + jitter());
    for (float d : kWave2) addCrab(2, d + jitter());
    for (float d : kWave1) addCrab(1, d + jitter());
}

// --- the launcher's moves --------------------------------------------------------------------------

bool CatchCrabLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // An inactive layer doesn't claim the touch. The later returns claim it even when nothing is
    // pressed.
    if (!active_) return false;
    // While one finger holds a move button, a second one can't take over the movement.
    if (moveHeld_ || chainOut_) return true;
    if (tilesShown()) showTiles(false);
    const eng::Vec2 p = convertTouchToNodeSpace(touch);
    eng::MenuItemSprite* held = nullptr;
    if (leftBtn_->getBoundingBox().containsPoint(p)) {
        held = leftBtn_;
        moveStep_ = -3;
    } else if (rightBtn_->getBoundingBox().containsPoint(p)) {
        held = rightBtn_;
        moveStep_ = 3;
    }
    if (held && held->isEnabled()) {
        moveTouch_ = touch;
        moveHeld_ = true;
        held->selected();
        // Moves one step at once, so even a short tap shifts the launcher; the timer then repeats
        // it.
        moveCannon(0);
        schedule(&CatchCrabLayer::moveCannon, 0.01f);
        // The move sound loops, so an earlier one must be stopped before its handle is
        // overwritten, or it could no longer be stopped.
        if (moveSound_) eng::AudioEngine::getInstance()->stopEffect(moveSound_);
        moveSound_ = UICtr::playEffect("move_cannon.mp3", false, true);
    } else {
        moveStep_ = 0;
    }
    return true;
}

// Lets the holding finger slide from one button to the other. Away from both, the step is 0 but
// the hold goes on, so sliding back onto a button resumes the movement.
void CatchCrabLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (touch != moveTouch_ || !moveHeld_ || chainOut_) return;
    const eng::Vec2 p = convertTouchToNodeSpace(touch);
    if (leftBtn_->getBoundingBox().containsPoint(p)) {
        leftBtn_->selected();
        rightBtn_->unselected();
        moveStep_ = -3;
    } else if (rightBtn_->getBoundingBox().containsPoint(p)) {
        rightBtn_->selected();
        leftBtn_->unselected();
        moveStep_ = 3;
    } else {
        moveStep_ = 0;
        leftBtn_->unselected();
        rightBtn_->unselected();
        launcher_->stopAllActions();
    }
}

// Clears everything that belongs to a held button: the looks, the timer, the looping sound and the
// remembered touch. A touch that ends, a launch and the closing of the layer all come through
// here, and a call with nothing held does no harm.
void CatchCrabLayer::stopMoving() {
    leftBtn_->unselected();
    rightBtn_->unselected();
    unschedule(&CatchCrabLayer::moveCannon);
    if (moveSound_) eng::AudioEngine::getInstance()->stopEffect(moveSound_);
    moveSound_ = 0;
    moveStep_ = 0;
    moveHeld_ = false;
    moveTouch_ = nullptr;
}

void CatchCrabLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Nothing is left to release here during a round, because shotTouched stops the movement
    // before it sets chainOut_.
    if (chainOut_) return;
    if (touch == moveTouch_) stopMoving();
    if (tilesShown()) showTiles(false);
}

void CatchCrabLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

void CatchCrabLayer::moveCannon(float) {
    const float W = getContentSize().width;
    const float x = launcher_->getPositionX();
    if (moveStep_ == 0 || x > W - 300 || x < 300) return;
    // Keeps the launcher between 340 and W - 300, which is 340 to 980 on a 1280 wide layer. From x
    // = 341 a step of -3 would give 338, and the clamp makes it 340.
    const float next = std::max(340.f, std::min(x + static_cast<float>(moveStep_), W - 300));
    launcher_->setPositionX(next);
}

// --- the launch ------------------------------------------------------------------------------------

void CatchCrabLayer::idleButtons() {
    shotBtn_->setVisible(true);
    leftBtn_->setEnabled(true);
    rightBtn_->setEnabled(true);
    pullBackBtn_->setEnabled(false);
    handTip_->setVisible(false);
}

void CatchCrabLayer::shotTouched(eng::Ref*) {
    if (chainOut_) return;
    UICtr::playEffect("launch_chain.mp3", false, false);
    // The daily limit and the cost are checked before any round state changes, so a refused launch
    // leaves the screen ready for another try.
    if (!CrabDailyLimit::mayLaunch()) {
        TipPanel::showTipPanel(UICtr::getMLWById(1063).c_str(), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (tilesShown()) showTiles(false);
    Player* me = Player::currentPlayer();
    const int price = CatchCrabItem::priceOf(chosenRope_);
    // A rope in the backpack needs no diamonds. Without one, holding exactly the price is enough.
    // Nothing is deducted here; the new balance and count come with the reply.
    if (me->getNumfromBackpackById(chosenRope_) < 1 && me->getDimondNum() < price) {
        const std::string text = "亲，你的钻石不足" + std::to_string(price) + "，是否先去补充一下？";
        TipPanel::showTPNew(
            text.c_str(), [](eng::Ref* s) { UICtr::shareUICtr()->tipDiamondNoEnough(s); }, TipPanelType_OKAtOnce);
        return;
    }
    if (const char* label = priceEvent(price, true)) PlatformAPI::TDSDEvent(label);
    // The move buttons are disabled below and onTouchEnded ignores touches during a round, so a
    // held button has to be released now.
    if (moveHeld_) stopMoving();
    chainOut_ = true;
    shotBtn_->setVisible(false);
    leftBtn_->setEnabled(false);
    rightBtn_->setEnabled(false);
    auto hookAt = [this](float y) { return eng::CallFunc::create([this, y] { checkHook(y); }); };
    // The chain goes out 170 + 130 + 140 = 440 and back by the same steps in 1.08 seconds. It
    // tests the two lower lanes both on the way out and on the way back, and the top lane once.
    // The heights 280, 400 and 530 suit crabs walking at 300, 420 and 550. A hit stops the
    // sequence, so emptyReturn runs only after a miss.
    chain_->runAction(eng::Sequence::create(
        eng::MoveBy::create(0.17f, eng::Vec2(0, 170)), hookAt(280), eng::MoveBy::create(0.13f, eng::Vec2(0, 130)),
        hookAt(400), eng::MoveBy::create(0.14f, eng::Vec2(0, 140)), hookAt(530), eng::DelayTime::create(0.2f),
        eng::MoveBy::create(0.14f, eng::Vec2(0, -140)), hookAt(400), eng::MoveBy::create(0.13f, eng::Vec2(0, -130)),
        hookAt(280), eng::MoveBy::create(0.17f, eng::Vec2(0, -170)), eng::CallFunc::create([this] { emptyReturn(); }),
        nullptr));
}

// A miss ends the round here without a report. The waves need no restart, as their timer kept
// running.
void CatchCrabLayer::emptyReturn() {
    chainOut_ = false;
    idleButtons();
    resetChain();
    UICtr::playEffect("pull_chain.mp3", false, false);
}

bool CatchCrabLayer::checkHook(float y) {
    // One launch hooks one crab at most.
    if (hooked_) return false;
    const eng::Rect hookBox(launcher_->getPositionX() - 15, y, 30, 40);
    for (CrabItem* crab : crabs_) {
        // Half the width of the hit box grows with the kind: 21, 28 or 35. With the launcher at
        // 640 the hook box spans 625 to 655, so a kind 1 crab at x = 610, spanning 589 to 631, is
        // hit. The first match in list order wins.
        const float w = crab->getKind() == 2 ? 28.f : (crab->getKind() == 3 ? 35.f : 21.f);
        const eng::Vec2 p = crab->getPosition();
        if (eng::Rect(p.x - w, p.y, 2 * w, 40).intersectsRect(hookBox)) {
            // The loop must end right after this call, because crabBeCatched rebuilds crabs_ and
            // its iterators are no longer valid.
            crabBeCatched(crab);
            return true;
        }
    }
    return false;
}

void CatchCrabLayer::crabBeCatched(CrabItem* crab) {
    // The list gives up its hold on the crab below, so this reference keeps it alive until hooked_
    // takes it over.
    eng::RefPtr<CrabItem> keep(crab);
    // No new crabs come while one is being pulled; startMoveCrab brings them back once the round
    // is settled.
    unschedule(&CatchCrabLayer::addNewCrab);
    UICtr::playEffect("hit_chain.mp3", false, false);
    const float launcherX = launcher_->getPositionX();
    eng::Vector<CrabItem*> others;
    for (CrabItem* c : crabs_) {
        if (c != crab) others.pushBack(c);
    }
    crabs_.clear();
    crabs_ = others;
    // The other crabs flee from the launcher's side, a full 1480 in 2 seconds, which carries them
    // off the screen. They stay in crabs_ until then, so deactivate can still remove them.
    for (CrabItem* other : others) {
        other->stopActionByTag(kWalkTag);
        eng::RefPtr<CrabItem> o(other);
        eng::Action* run = eng::Sequence::create(
            eng::MoveBy::create(2.0f, eng::Vec2(other->getPositionX() < launcherX ? -kWalk : kWalk, 0)),
            eng::CallFunc::create([this, o] { crabs_.eraseObject(o.get()); }), eng::RemoveSelf::create(), nullptr);
        run->setTag(kWalkTag);
        other->runAction(run);
    }
    crab->stopActionByTag(kWalkTag);
    crab->setLocalZOrder(3);
    crab->beCatched(true);
    hooked_ = crab;
    const int item = crab->getItemId();
    // Centres the crab on the chain. The offset variants, ids 519 to 571, are placed 10 further
    // left than the base ids.
    crab->setPositionX(item >= 519 && item <= 571 ? launcherX - 10 : launcherX);
    // Drops the rest of the flight, including the later hook tests and emptyReturn, which would
    // otherwise end the round while the crab is held.
    chain_->stopAllActions();
    hook_->setVisible(false);
    progressBg_->setVisible(true);
    progress_->stopAllActions();
    progress_->setPercentage(0);
    pullPressed_ = false;
    pullCount_ = 0;
    shotBtn_->setVisible(false);
    leftBtn_->setEnabled(false);
    rightBtn_->setEnabled(false);
    pullBackBtn_->setEnabled(true);
    handTip_->setVisible(true);
    crab->showFace(CRAB_CATCHED_FACE_IDS[rnd() % 5]);
    float after = 0;
    // A higher kind needs more counted presses but also gets more time: kind 1 needs 30 within 2
    // to 6 seconds, kind 2 needs 39 within 3 to 7, and kind 3 needs 52 within 5 to 9. The time is
    // drawn anew for each catch.
    switch (crab->getKind()) {
    case 2:
        pullTarget_ = 39;
        after = static_cast<float>(rnd() % 5 + 3);
        break;
    case 3:
        pullTarget_ = 52;
        after = static_cast<float>(rnd() % 5 + 5);
        break;
    default:
        pullTarget_ = 30;
        after = static_cast<float>(rnd() % 5 + 2);
        break;
    }
    // Pulling runs on two timers: the repeated check turns presses into progress, and this single
    // one ends the pull when the time is up, whether the bar is full or not.
    scheduleOnce(&CatchCrabLayer::showRuselt, after);
    schedule(&CatchCrabLayer::checkIsPullBack, CheckInterval);
    if (chainSound_) eng::AudioEngine::getInstance()->stopEffect(chainSound_);
    chainSound_ = UICtr::playEffect("fill_chain.mp3", false, true);
}

// --- pulling and the report ------------------------------------------------------------------------

void CatchCrabLayer::pullBackTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Only notes the press. checkIsPullBack counts it at its next tick, so several presses within
    // one interval count once.
    pullPressed_ = true;
}

void CatchCrabLayer::checkIsPullBack(float) {
    // Uses the count from before this tick's press, so the bar follows one tick behind: 13 of 52
    // shows as 25 percent. A target of 0 gives 0 instead of a division by zero.
    const float percent = pullTarget_ > 0 ? static_cast<float>(pullCount_) * 100 / static_cast<float>(pullTarget_) : 0;
    // One animation at a time, so that the bar comes to rest on the count's exact percentage.
    progress_->stopAllActions();
    if (std::fabs(progress_->getPercentage() - percent) < 0.01f) {
        progress_->setPercentage(percent);
    } else {
        progress_->runAction(eng::ProgressTo::create(CheckInterval, percent));
    }
    // Without a hooked crab there is nothing to pull, so the launcher goes back to idle.
    if (!hooked_) {
        pullCount_ = 0;
        pullPressed_ = false;
        chainOut_ = false;
        resetChain();
        idleButtons();
        return;
    }
    hooked_->stopActionByTag(kWalkTag);
    chain_->stopAllActions();
    // Chain and crab get the same move of 3.2 down, which keeps them together. The old moves are
    // stopped above so that two never add up. At the target the presses no longer count, so kind 3
    // comes down by at most 52 x 3.2 = 166.4.
    if (pullPressed_ && pullCount_ < pullTarget_) {
        ++pullCount_;
        chain_->runAction(eng::MoveBy::create(CheckInterval, eng::Vec2(0, -3.2f)));
        eng::Action* down = eng::MoveBy::create(CheckInterval, eng::Vec2(0, -3.2f));
        down->setTag(kWalkTag);
        hooked_->runAction(down);
    }
    // Cleared even when the press wasn't counted, so a press at a full bar isn't carried on.
    pullPressed_ = false;
}

// Ends the pulling and reports it. chainOut_ and hooked_ stay set, so the round remains open until
// the server's answer settles it.
void CatchCrabLayer::showRuselt(float) {
    unschedule(&CatchCrabLayer::checkIsPullBack);
    if (chainSound_) eng::AudioEngine::getInstance()->stopEffect(chainSound_);
    chainSound_ = 0;
    if (!hooked_) return;
    // An attempt is counted when a hooked crab is reported, so a launch that missed doesn't use up
    // the daily limit here.
    CrabDailyLimit::countAttempt();
    NetCmd_CatchCrab report;
    report.crabCounter = CRAB_START_ID;
    report.ropeId = static_cast<uint32_t>(chosenRope_);
    report.crabItemId = static_cast<uint32_t>(hooked_->getItemId());
    // Takes the bar as it is drawn at this moment, not pullCount_. The clamp comes before the cast
    // so that the value fits a byte, and the fraction is cut off: 66.7 is sent as 66.
    report.percent = static_cast<uint8_t>(std::clamp(progress_->getPercentage(), 0.f, 100.f));
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(report);
}

// --- messages --------------------------------------------------------------------------------------

// Later listeners read both messages too, except a body-less one, which goes no further.
bool CatchCrabLayer::onMessage(int id, MsgParam& param) {
    // Messages from any other server are left for other listeners.
    if (param.server != COnlineServer::sharedOnlineServer()) return false;
    using Route = ScreenRoute<CatchCrabLayer>;
    static const Route kRoutes[] = {
        Route::reply<&CatchCrabLayer::onMoneyRefresh>(HallMsg::MoneyRefresh, Route::kPassOn).consumingEmpty(),
        Route::reply<&CatchCrabLayer::onCatchReply, &CatchCrabLayer::refusesCatch>(HallMsg::CatchCrab, Route::kPassOn)
            .consumingEmpty(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void CatchCrabLayer::onMoneyRefresh(const NetCmd_MoneyRefresh& money) {
    Player* me = Player::currentPlayer();
    me->setWealth(money.gold, money.rechargeFen, money.diamonds);
    updateDiamondL(me->getDimondNum());
}

// A refused report counts as an escape for the show, the buttons put back at once; the diamond
// shortage asks for a top-up, any other status gets the error box.
bool CatchCrabLayer::refusesCatch(uint32_t status) {
    // Held locally because showEscape resets hooked_ while the crab is still in use. It may be
    // null, and then the chain's animation alone is played.
    eng::RefPtr<CrabItem> crab(hooked_.get());
    progressBg_->setVisible(false);
    idleButtons();
    chain_->stopAllActions();
    // Passes false because the buttons are already back; the chain's animation need not restore
    // them again.
    showEscape(crab.get(), false);
    if (status != kDiamondShortage) return false;
    TipPanel::showTPNew(
        kShortageText, [](eng::Ref* s) { UICtr::shareUICtr()->tipDiamondNoEnough(s); }, TipPanelType_OKAtOnce);
    return true;
}

void CatchCrabLayer::onCatchReply(const NetCmd_CatchCrabReply& reply) {
    eng::RefPtr<CrabItem> crab(hooked_.get());
    progressBg_->setVisible(false);
    if (crab) {
        if (reply.result == NetCmd_CatchCrabReply::kCaught) {
            showCaught(crab.get());
        } else {
            UICtr::playEffect("escape_chain.mp3", false, false);
            // crabBeCatched took the crab out of the list. It goes back in for its run off the
            // screen, so that deactivate finds it there if the player leaves meanwhile.
            crabs_.pushBack(crab.get());
            crab->beCatched(false);
            showEscape(crab.get(), true);
        }
    } else {
        // No crab waits for this answer (the screen was left and opened again): the round is idle.
        chainOut_ = false;
        idleButtons();
    }
    Player* me = Player::currentPlayer();
    // The reply carries the resulting totals, not differences, so they replace the player's
    // numbers. Saturating keeps a value too large for an int from wrapping around.
    me->setDimondNum(saturateToInt(static_cast<int64_t>(reply.diamonds)));
    updateDiamondL(me->getDimondNum());
    const int ropeId = saturateToInt(static_cast<int64_t>(reply.ropeId));
    const int count = saturateToInt(static_cast<int64_t>(reply.ropeCount));
    // A rope that isn't in the backpack yet needs a new entry; otherwise the count of the existing
    // one is overwritten, also when it falls to 0.
    if (me->getNumfromBackpackById(ropeId) == 0 && count > 0) {
        me->addBackpackNewsToVec(ropeId, count, 0, 0, 0);
    } else {
        me->setItemNums(ropeId, count);
    }
    CatchCrabItem* tile = nullptr;
    for (CatchCrabItem* t : offered_) {
        if (t->getItemId() == ropeId) tile = t;
    }
    // If this room doesn't offer the rope, no visible tile or label needs an update.
    if (!tile) return;
    tile->updateInfo();
    showRopeLabels(chosenRope_, count);
}

void CatchCrabLayer::showCaught(CrabItem* crab) {
    eng::RefPtr<CrabItem> keep(crab);
    // The strip can't be scrolled while the crab flies to it; the landing callback turns this on
    // again.
    catchStrip_->setTouchEnabled(false);
    // The newest catch goes to the front, and the strip jumps there so that its slot is in view
    // when the crab arrives.
    catchStrip_->insertDefaultItem(0);
    catchStrip_->jumpToLeft();
    // Held until the landing, so the slot stays valid even if the strip is emptied during the half
    // second of flight.
    eng::RefPtr<eng::ui::Widget> slot(catchStrip_->getItem(0));
    hook_->setVisible(true);
    resetChain();
    crab->showFace("-1");
    // Settling the round waits for the landing. The crab must leave the layer before it is added
    // to the slot, since a node has one parent, and the captured reference keeps it alive between
    // the two. hooked_ is reset only if it still holds this crab, and the waves restart last.
    crab->runAction(ScreenArt::sequence({eng::Spawn::create(eng::JumpTo::create(0.5f, eng::Vec2(300, 665), 100, 1),
                                                            eng::ScaleTo::create(0.5f, 0.35f), nullptr),
                                         eng::CallFunc::create([this, keep, slot] {
                                             UICtr::playEffect("catch__chain.mp3", false, false);
                                             chainOut_ = false;
                                             idleButtons();
                                             catchStrip_->setTouchEnabled(true);
                                             keep->stopAllActions();
                                             keep->removeFromParent();
                                             keep->setPosition(ScreenArt::middleOf(slot.get()));
                                             slot->addChild(keep.get());
                                             keep->beCatched(false);
                                             if (hooked_.get() == keep.get()) hooked_.reset();
                                             startMoveCrab();
                                         })}));
}

// Plays the loss of the crab: a burst at its place, the chain's animation and the crab's run.
// Without a crab just the chain part plays, which still brings the launcher back to rest.
void CatchCrabLayer::showEscape(CrabItem* crab, bool afterReply) {
    if (crab) {
        eng::Sprite* escape = ScreenArt::sprite("tuogou_EX_0.png");
        escape->setPosition(crab->getPositionX(), crab->getPositionY() - 10);
        addChild(escape, 3);
        escape->runAction(ScreenArt::sequence({framesOnce("tuogou_EX_%d.png", 0, 4, 0.065f), ScreenArt::removeIt()}));
    }
    const int group = CatchCrabItem::groupOf(chosenRope_);
    const std::string pattern = "shengsuo_" + std::to_string(group) + "_%d.png";
    // The frames belong to the rope's group and overwrite the chain's picture. When they are
    // through, chainOut_ is cleared and dressChain restores the picture, the resting position and
    // the hook.
    chain_->runAction(
        ScreenArt::sequence({framesOnce(pattern.c_str(), 1, 8, 0.05f), eng::CallFunc::create([this, afterReply] {
                                 chainOut_ = false;
                                 if (afterReply) idleButtons();
                                 dressChain();
                             })}));
    if (crab) {
        eng::RefPtr<CrabItem> keep(crab);
        crab->showFace(CRAB_LEFT_FACE_IDS[rnd() % 5]);
        const float d = crab->getWalkDistance();
        // The crab jumps aside, pauses and runs on in its old direction by a full crossing, so it
        // leaves the screen from any position. The waves restart at the end of the run, about 2.4
        // seconds after the escape began.
        eng::Action* off = eng::Sequence::create(
            eng::JumpBy::create(0.2f, eng::Vec2(d >= 0 ? 80.f : -80.f, 100), 50, 1), eng::DelayTime::create(0.2f),
            eng::MoveBy::create(2.0f, eng::Vec2(d, 0)), eng::CallFunc::create([this, keep] {
                crabs_.eraseObject(keep.get());
                startMoveCrab();
            }),
            eng::RemoveSelf::create(), nullptr);
        off->setTag(kWalkTag);
        crab->runAction(off);
    }
    // The test keeps a crab hooked by another round from being released.
    if (hooked_.get() == crab) hooked_.reset();
}

// --- opening and closing ---------------------------------------------------------------------------

void CatchCrabLayer::stopLeaveChecks(bool stop) {
    TableScreen* table = fishingTable();
    // The table may not be open, and then there are no checks to pause or resume.
    if (!table) return;
    if (stop) {
        table->pauseLeaveChecks();
    } else {
        table->resumeLeaveChecks();
    }
}

// Opens a visit. The room must be set before, because the first wave and the ropes both depend on
// it. The message listener, the touches and the paused leave checks begun here are undone in
// deactivate.
void CatchCrabLayer::activate() {
    active_ = true;
    moveHeld_ = false;
    moveStep_ = 0;
    setVisible(true);
    UICtr* ctr = UICtr::shareUICtr();
    hall_.add();
    ctr->playBackgroundMusic("music_catchCrabs.mp3", true);
    listenTouches();
    stopLeaveChecks(true);
    updateDiamondL(Player::currentPlayer()->getDimondNum());
    chainOut_ = false;
    idleButtons();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // The rules open by themselves on the first visit only; the stored flag remembers it from then
    // on.
    if (!store->getBoolForKey("isShowCatchCrabRule", false)) {
        ctr->openNewPanel(UILK_CatchCrabRulePanel);
        store->setBoolForKey("isShowCatchCrabRule", true);
    }
    startMoveCrab();
    layOutRopes();
    // The strip shows the catches of the current visit, so it starts empty.
    catchStrip_->removeAllItems();
}

void CatchCrabLayer::deactivate() {
    active_ = false;
    setVisible(false);
    hall_.remove();
    UICtr::shareUICtr()->playBackgroundMusic("bg_03.mp3", true);
    progressBg_->setVisible(false);
    // Without this the report timer could still fire and send a result for a round the player has
    // left.
    unschedule(&CatchCrabLayer::showRuselt);
    unschedule(&CatchCrabLayer::checkIsPullBack);
    if (chainSound_) eng::AudioEngine::getInstance()->stopEffect(chainSound_);
    chainSound_ = 0;
    if (moveHeld_) stopMoving();
    chainOut_ = false;
    // Stops a flight or an escape animation part way, so its callbacks can't change the round's
    // state after the layer is closed.
    chain_->stopAllActions();
    hook_->setVisible(true);
    resetChain();
    // The hooked crab isn't in crabs_, so the loop at the end wouldn't remove it.
    if (hooked_) {
        hooked_->removeFromParent();
        hooked_.reset();
    }
    stopTouches();
    if (TableScreen* table = fishingTable()) {
        stopLeaveChecks(false);
        // Diamonds may have changed during the visit, so the player's cannon at the table gets the
        // current number.
        if (CannonSprite* mine = table->getMyCannon()) mine->updateZS(Player::currentPlayer()->getDimondNum());
    }
    unschedule(&CatchCrabLayer::addNewCrab);
    // The nodes leave the layer while the list still holds them, and the list is emptied
    // afterwards. Their walks end with them, so no callback erases from crabs_ during this loop.
    for (CrabItem* crab : crabs_) crab->removeFromParent();
    crabs_.clear();
}

void CatchCrabLayer::backBtnTouched(eng::Ref*) {
    // Closes the hunt before the table is shown, so the leave checks run again and the cannon's
    // number is fresh when it appears.
    deactivate();
    if (eng::Node* table = UICtr::shareUICtr()->getLayerByKey(UILK_GameFishingLayer)) table->setVisible(true);
}
