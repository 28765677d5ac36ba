// The prize wheel: its rim, prizes and buttons, the state and spin answers, and the spin.
#include "rewards/ZhuanLunPanel.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/GiftMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/BackpackIcon.h"
#include "shell/LobbyScreen.h"
#include "shell/MediaKit.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(740, 675);
// These two spin statuses get their own treatment in onSpinReply; any other nonzero status goes to
// the general error box.
constexpr uint32_t kNoSpinLeft = 9170;
constexpr uint32_t kNoDiamonds = 9124;
constexpr int kTicketItem = 101;
constexpr int kDiamondItem = 103;
constexpr float kPi = 3.14159265f;
const std::vector<std::string> kBulbFrames = {"zl_bulbDark.png", "zl_bulbGreen.png", "zl_bulbLight.png",
                                              "zl_bulbRed.png"};

// The point p turned clockwise by `degrees` about c.
eng::Vec2 turnedClockwise(const eng::Vec2& p, const eng::Vec2& c, float degrees) {
    // The y axis points up, so a clockwise turn adds dy * sin to x and takes dx * sin from y. A
    // point 10 above the centre turned by 90 degrees has dx 0 and dy 10, and lands 10 to the right
    // of it.
    const float r = degrees * kPi / 180.f;
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    return eng::Vec2(c.x + dx * std::cos(r) + dy * std::sin(r), c.y - dx * std::sin(r) + dy * std::cos(r));
}

// Wire values are unsigned. Anything above 2147483647 is held at that limit, so a huge count such
// as 4294967295 cannot turn negative.
int asInt(uint32_t v) { return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v); }

} // namespace

ZhuanLunPanel* ZhuanLunPanel::create() { return eng::createNode<ZhuanLunPanel>(); }

bool ZhuanLunPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    const eng::Vec2 c(kShow.width / 2, 320);
    // The background and the title bar are each drawn as two mirrored halves. The left one is
    // anchored at its right edge and the flipped one at its left edge, so they meet at x = 370.
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* bg = ScreenArt::sprite("zl_bg_l.png");
        bg->setScale(2);
        bg->setFlippedX(side == 1);
        bg->setAnchorPoint(eng::Vec2(side == 0 ? 1.f : 0.f, 0));
        bg->setPosition(kShow.width / 2, 0);
        content->addChild(bg);
        eng::Sprite* bar = ScreenArt::sprite("zl_titleBg_l.png");
        bar->setFlippedX(side == 1);
        bar->setAnchorPoint(eng::Vec2(side == 0 ? 1.f : 0.f, 0.5f));
        bar->setPosition(kShow.width / 2, 600);
        content->addChild(bar, 2);
    }
    eng::Sprite* title = ScreenArt::sprite("zl_titleFont.png");
    title->setPosition(kShow.width / 2, 615);
    content->addChild(title, 2);

    // Rim lights on a circle of radius 296 at 15-degree steps from straight below the centre,
    // leaving gaps at the top and 60 degrees either side of the bottom.
    for (int i = 0; i < 24; ++i) {
        // Steps 4 and 20 are the gaps beside the bottom; 11, 12 and 13 are the top gap at 165, 180
        // and 195 degrees. Leaving out these five of 24 gives the 19 lights of kBulbs, so the two
        // must change together.
        if (i == 4 || i == 11 || i == 12 || i == 13 || i == 20) continue;
        eng::Sprite* bulb = ScreenArt::sprite("zl_bulbDark.png");
        // The angle is measured from straight down, hence sin for x and minus cos for y. Step 6 is
        // 90 degrees and puts its light at the far right, (370 + 296, 320).
        const float a = static_cast<float>(i) * kPi / 12.f;
        bulb->setPosition(c.x + 296.f * std::sin(a), c.y - 296.f * std::cos(a));
        // Dark, green, light and red in turn, each bulb at a pace of its own.
        const float delay = 0.15f + static_cast<float>(ScreenArt::rnd(100)) / 1000.f;
        // The endless blink is created once per bulb. activate pauses it and startBtnTouched
        // resumes it, so a spin needs no new action.
        if (eng::Action* blink = ScreenArt::forever(MediaKit::animationOf(kBulbFrames, delay))) {
            blink->setTag(TAG_BulbLightA);
            bulb->runAction(blink);
        }
        bulb->setName("bulb" + std::to_string(i));
        content->addChild(bulb);
        bulbs_.push_back(bulb);
    }

    wheel_ = ScreenArt::sprite("zl_lunPan.png");
    wheel_->setName("wheel");
    wheel_->setScale(2);
    wheel_->setPosition(c);
    content->addChild(wheel_);
    highlight_ = ScreenArt::sprite("zl_selectedItemEdge.png");
    // Anchored at the middle of its lower edge and placed on the hub, the highlight reaches upward
    // over the slot at the top, where the winning slot stops.
    highlight_->setAnchorPoint(eng::Vec2(0.5f, 0));
    highlight_->setPosition(c);
    // One pulse lasts 0.1 + 0.05 + 0.15 + 0.05 = 0.35 seconds. It runs from the start, and showing
    // the highlight later is only a matter of visibility.
    highlight_->runAction(eng::RepeatForever::create(
        ScreenArt::sequence({eng::FadeTo::create(0.1f, 130), eng::DelayTime::create(0.05f),
                             eng::FadeTo::create(0.15f, 255), eng::DelayTime::create(0.05f)})));
    content->addChild(highlight_);
    prizeSparkle_ = ScreenArt::sprite("zl_selectedItem.png");
    prizeSparkle_->setPosition(c.x, 510);
    prizeSparkle_->setVisible(false);
    content->addChild(prizeSparkle_, 2);
    pointer_ = ScreenArt::sprite("zl_zhiZhen.png");
    pointer_->setName("pointer");
    // The pivot lies about a sixth of the way up the picture, so the pointer swings about the hub
    // and not about its own middle.
    pointer_->setAnchorPoint(eng::Vec2(0.5f, 0.167f));
    pointer_->setPosition(c);
    content->addChild(pointer_);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 3);
    auto* start = eng::MenuItemSprite::create(ScreenArt::sprite("zl_startBtn.png"),
                                              ScreenArt::pressedCopy("zl_startBtn.png", 1.2f, -0.1f, -0.1f),
                                              [this](eng::Ref*) { spinRequested(); });
    start->setName("startBtn");
    start->setPosition(c);
    menu->addChild(start);
    startBtn_ = start;
    eng::Label* startL = ScreenArt::ttf(UICtr::getMLWById(1064), 40);
    startL->enableOutline(eng::Color4B(4, 100, 23, 200), 2);
    startL->setPosition(ScreenArt::middleOf(start));
    start->addChild(startL);
    startSparkle_ = ScreenArt::sprite("zl_startBefore.png");
    startSparkle_->setPosition(ScreenArt::middleOf(start));
    start->addChild(startSparkle_, -1);
    const ItemConfig* diamond = ItemList::getItemById(kDiamondItem);
    costIcon_ = ScreenArt::sprite(diamond ? diamond->ResName.c_str() : "");
    costIcon_->setScale(0.6f);
    costIcon_->setPosition(65, 40);
    // The price stays hidden and blank until a state answer names one.
    costIcon_->setVisible(false);
    content->addChild(costIcon_, 2);
    costL_ = ScreenArt::ttf("", 28);
    costL_->setName("cost");
    costL_->enableOutline(eng::Color4B(4, 100, 23, 200), 2);
    costL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    costL_->setPosition(85, 40);
    content->addChild(costL_, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("QHQD_closeBtn_n.png"),
                                              ScreenArt::sprite("QHQD_closeBtn_s.png"), [this](eng::Ref*) {
                                                  UICtr::playEffect("close_wnd.mp3", false, false);
                                                  deactivate();
                                              });
    close->setName("CloseBtn");
    close->setPosition(c.x + 360, c.y + 260);
    menu->addChild(close);
    return true;
}

void ZhuanLunPanel::activate() {
    BaseTouchPanel::activate();
    // The subscription comes before the state request at the end of this method, so that the panel
    // is already listening when the answer arrives.
    hallMessages_.add();
    startSparkle_->setVisible(true);
    // The spin turns the wheel by relative angles, so the slot arithmetic in startBtnTouched holds
    // only when it begins from rotation 0.
    wheel_->setRotation(0);
    pointer_->setRotation(0);
    highlight_->setVisible(false);
    prizeSparkle_->setVisible(false);
    for (eng::Sprite* bulb : bulbs_) {
        // The blink may have left any of the four frames showing, so the dark one is set before
        // the bulb is paused on it.
        bulb->setSpriteFrame(kBulbFrames.front());
        bulb->pause();
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_WheelState());
}

void ZhuanLunPanel::afterScale() {
    // Removing the panel from the layer map or from its parent may drop the last reference to it.
    // This one keeps the object alive until the method has returned from the base class.
    eng::RefPtr<ZhuanLunPanel> keep(this);
    hallMessages_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // The key is removed only while it still stands for this panel, so a newer wheel registered
    // under the same key is left alone.
    if (ctr->getLayerByKey(UILK_ZhuanLunPanel) == this) ctr->deleteLayerFromMapByKey(UILK_ZhuanLunPanel);
    BaseTouchPanel::afterScale();
}

void ZhuanLunPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

bool ZhuanLunPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<ZhuanLunPanel>;
    // The state answer goes through a typed route that hands over a decoded reply. The spin answer
    // arrives raw, because onSpinReply treats several statuses differently and reads the body
    // itself.
    static const Route kRoutes[] = {
        Route::reply<&ZhuanLunPanel::onStateReply, &ZhuanLunPanel::refusesState>(),
        {HallMsg::WheelSpin, &ZhuanLunPanel::onSpinReply},
    };
    return routeMessage(*this, kRoutes, id, param);
}

void ZhuanLunPanel::loadPrizes(const uint32_t (&itemIds)[8], const uint32_t (&counts)[8]) {
    // The old icons are taken off the wheel first, so a repeated state answer replaces the prizes
    // instead of stacking them.
    for (BackpackIcon* old : prizes_) old->removeFromParent();
    prizes_.clear();
    const eng::Size size = wheel_->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    for (int i = 0; i < 8; ++i) {
        BackpackIcon* icon = BackpackIcon::create(asInt(itemIds[i]), true, false);
        // A prize without an icon leaves its slot empty, so prizes_ may hold fewer than eight and
        // its index is not a slot number. The name given below carries the slot.
        if (!icon) continue;
        icon->setItemCount(asInt(counts[i]));
        icon->setSpriteBgVisible(false);
        if (eng::Label* count = icon->getCntL()) {
            count->setSystemFontSize(30);
            count->setPositionY(20);
            count->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
        }
        icon->setScale(0.5f);
        icon->setRotation(45.f * static_cast<float>(i));
        icon->setName("prize" + std::to_string(i));
        // Slot 0 sits at (140, 240) in the wheel's own coordinates and each further slot is 45
        // degrees clockwise. With a centre of (140, 140), slot 2 is turned by 90 degrees and lands
        // at (240, 140). The icon is rotated by the same angle, and as a child of the wheel it
        // turns along with it.
        icon->setPosition(turnedClockwise(eng::Vec2(140, 240), centre, 45.f * static_cast<float>(i)));
        wheel_->addChild(icon);
        prizes_.push_back(icon);
    }
}

// A refused state shows nothing: the wheel keeps its prizes.
bool ZhuanLunPanel::refusesState(uint32_t) { return true; }

void ZhuanLunPanel::onStateReply(const NetCmd_WheelStateReply& reply) {
    // Kept for the spin number reported to the platform after a successful answer.
    spinsDone_ = reply.spinsDone;
    loadPrizes(reply.itemIds, reply.counts);
    if (reply.noSpinLeft()) {
        startBtn_->setVisible(false);
        // The callback holds a counted reference, because the box may be answered after the panel
        // would otherwise have been released.
        eng::RefPtr<ZhuanLunPanel> self(this);
        TipPanel::showTPNew(
            UICtr::getMLWById(1082).c_str(),
            [self](eng::Ref*) {
                UICtr::playEffect("open_wnd.mp3", false, false);
                self->deactivate();
            },
            TipPanelType_OK);
    } else {
        startBtn_->setVisible(true);
    }
    // A price of 0 clears both the number and the icon, so a figure from an earlier answer does
    // not linger.
    if (reply.nextSpinDiamonds != 0) {
        costL_->setString(std::to_string(reply.nextSpinDiamonds));
        costIcon_->setVisible(true);
    } else {
        costL_->setString("");
        costIcon_->setVisible(false);
    }
}

void ZhuanLunPanel::spinRequested() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Hidden before the request leaves, so that repeated taps do not ask for several spins.
    // Whether the button returns is decided branch by branch in onSpinReply.
    startBtn_->setVisible(false);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_WheelSpin());
}

// OK on a spin refused with no spin left or with a general error closes the whole panel. The wheel
// is not reset in place.
void ZhuanLunPanel::onMsgError(eng::Ref*) { deactivate(); }

void ZhuanLunPanel::onSpinReply(MsgParam& param) {
    eng::RefPtr<ZhuanLunPanel> self(this);
    if (param.status == kNoSpinLeft) {
        TipPanel::showTPNew(
            UICtr::getMLWById(1082).c_str(), [self](eng::Ref* s) { self->onMsgError(s); }, TipPanelType_OK);
        return;
    }
    if (param.status == kNoDiamonds) {
        // A shortage of diamonds can be cured, so the button comes back and the panel stays open.
        startBtn_->setVisible(true);
        UICtr::shareUICtr()->tipDiamondNoEnough(nullptr);
        return;
    }
    // refusal by hand: the box's OK resets the wheel
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), this,
                                  static_cast<SEL_CallFuncO>(&ZhuanLunPanel::onMsgError), TipPanelType_OK);
        return;
    }
    NetCmd_WheelSpinReply reply;
    // An answer without its whole body turns nothing: the player may ask again.
    if (!readMessage(param, reply)) {
        // During a running turn the button must stay hidden, so a broken answer arriving then does
        // not bring it back.
        if (!spinning_) startBtn_->setVisible(true);
        return;
    }
    // The turn is computed from k; a slot past 0..8 would stop the wheel on no prize.
    if (!isSlotTaken(reply.slot)) {
        UICtr::MyLog(("ZhuanLunPanel: spin answer with slot " + std::to_string(reply.slot) + " dropped").c_str());
        startBtn_->setVisible(true);
        return;
    }
    // A second answer during a turn is dropped before the fields below are overwritten; spinDone
    // still needs the item and count of the spin being shown.
    if (spinning_) return;
    slot_ = reply.slot;
    prizeItem_ = asInt(reply.itemId);
    prizeCount_ = asInt(reply.count);
    Player* me = Player::currentPlayer();
    // The diamond balance is replaced by the server's total, not reduced locally: with 500 held
    // and 480 in the answer it becomes 480. An equal total causes no write.
    if (asInt(reply.diamondsAfter) != me->getDimondNum()) me->setDimondNum(asInt(reply.diamondsAfter));
    // For this item the prize is added to the local count, so 30 held and a prize of 5 give 35.
    // That happens as the turn starts, not when the wheel stops.
    if (prizeItem_ == kTicketItem) me->setJiangquanNum(me->getJiangquanNum() + prizeCount_);
    // This reads slot_, so it must follow the assignments above.
    startBtnTouched(nullptr);
    char event[32];
    // spinsDone_ counts the spins before this one: after 2 earlier spins the event reads "转轮3次".
    std::snprintf(event, sizeof event, "转轮%d次", spinsDone_ + 1);
    PlatformAPI::TDSDEvent(event);
}

void ZhuanLunPanel::startBtnTouched(eng::Ref*) {
    spinning_ = true;
    for (eng::Sprite* bulb : bulbs_) bulb->resume();
    startBtn_->setVisible(false);
    // The wheel speeds up over 45 degrees, runs at 720 degrees a second for a + 1440, then slows
    // over 675. For slot 1, a is 360 and the middle part is 1800 degrees in 2.5 seconds; the sum
    // of 2520 is exactly seven turns, leaving slot 0 on top. These numbers must stay in step with
    // spinDegrees and spinSeconds.
    const float a = 405.f - 45.f * static_cast<float>(slot_);
    wheel_->runAction(ScreenArt::sequence({eng::EaseQuadraticActionIn::create(eng::RotateBy::create(0.3125f, 45)),
                                           eng::RotateBy::create(a / 720.f + 2.f, a + 1440.f),
                                           eng::EaseCubicActionOut::create(eng::RotateBy::create(3.5f, 675))}));
    // Each wobble swings 20 degrees out and back, so the pointer ends upright however often it is
    // repeated. It lasts twice the given seconds.
    auto wobble = [](float seconds) {
        return ScreenArt::sequence({eng::RotateBy::create(seconds, 20), eng::RotateBy::create(seconds, -20)});
    };
    eng::RefPtr<ZhuanLunPanel> self(this);
    // The pointer moves for 0.625 + 0.0625 * (41 - slot) + 4 seconds. For slot 1 that is 7.125
    // against the wheel's 6.3125. A higher slot shortens both by the same amount, so the highlight
    // appears 0.8125 seconds after the wheel stops for any slot, and spinDone follows 2 seconds
    // later.
    pointer_->runAction(ScreenArt::sequence(
        {eng::EaseQuadraticActionIn::create(wobble(0.3125f)), eng::Repeat::create(wobble(0.03125f), 41 - slot_),
         eng::EaseCubicActionOut::create(eng::Repeat::create(wobble(0.25f), 8)), eng::CallFunc::create([self] {
             self->highlight_->setVisible(true);
             self->prizeSparkle_->setVisible(true);
         }),
         eng::DelayTime::create(2.f), eng::CallFunc::create([self] { self->spinDone(); })}));
}

void ZhuanLunPanel::spinDone() {
    spinning_ = false;
    UICtr* ctr = UICtr::shareUICtr();
    if (!ctr->isLayerActive(UILK_ChooseRoomLayer)) return;
    LobbyScreen* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer);
    if (!lobby) return;
    // The prize show starts half a second later, when this panel has already been taken down. The
    // callback therefore gets copies of the item and count, and does not touch the panel.
    const int item = prizeItem_;
    const int count = prizeCount_;
    eng::RefPtr<eng::Node> lobbyNode(lobby);
    // The delay runs on the lobby and not on this panel, which is about to be removed. The counted
    // reference keeps the lobby object valid until the callback has run.
    lobby->runAction(ScreenArt::sequence({eng::DelayTime::create(0.5f), eng::CallFunc::create([lobbyNode, item, count] {
                                              if (auto* l = dynamic_cast<LobbyScreen*>(lobbyNode.get()))
                                                  l->showGotZLPrise(item, count, UILK_ZhuanLunPanel);
                                          })}));
    // Taken down at once: no closing animation.
    afterScale();
}
