// The day tiles and online-time tiles of the free-gold centre.
#include "rewards/FreeGoldItems.h"

#include <cstdlib>

#include "data/GlobalParamConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/msg/RewardMsgs.h"
#include "shell/LobbyScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Builds the tiles from a status and a reward number: the whole tile is thrown away and drawn
// again whenever its status changes, so build() is the one place that decides its look. Neither
// tile credits gold on a tap. A day tile sends its claim itself and gets the raw reply back
// through onClaimReply, which updates the player and redraws the tile; an online tile hands its
// type to the owner's callback and is later told its new status through setStatus. Light and
// button exist just while the status is claimable.
constexpr uint32_t kAlreadyClaimed = 9125;

// Indexed by day - 1, like kDayTitles below, so the two tables must keep the same order.
const char* const kDayParams[DailyLoginItem::kDays] = {"firstDayPriseOfDL",  "secondDayPriseOfDL", "thirdDayPriseOfDL",
                                                       "fourthDayPriseOfDL", "fifthDayPriseOfDL",  "sixthDayPriseOfDL",
                                                       "seventhDayPriseOfDL"};
const char* const kDayTitles[DailyLoginItem::kDays] = {"dyit", "dert", "dsant", "dsit", "dwut", "dliut", "dqit"};

// What sets one timed box apart: the stem of its title picture and the switch that holds its base
// gold.
struct OnlineBox {
    const char* title; // "font_b_%s.png" before the claim, "font_g_%s.png" after
    const char* goldSwitch;
};
// Indexed by type - 1 for types 1 to 7. The VIP type 8 has no row here, so code must branch on it
// before indexing.
const OnlineBox kBoxes[7] = {{"5fenzhong", "5MMRZXValue"},   {"10fenzhong", "10MMRZXValue"},
                             {"30fenzhong", "30MMRZXValue"}, {"1xiaoshi", "1HMRZXValue"},
                             {"2xiaoshi", "2HMRZXValue"},    {"3xiaoshi", "3HMRZXValue"},
                             {"5xiaoshi", "5HMRZXValue"}};

eng::Sprite* put(eng::Node* parent, const std::string& picture, eng::Vec2 at, int z = 0) {
    eng::Sprite* s = ScreenArt::sprite(picture.c_str());
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

// The tile's blinking light, shown while its reward waits.
void addLight(eng::Node* tile) {
    // Depth 4 puts the light above the pictures and the number (1 to 3) and below the button (5).
    eng::Sprite* light = put(tile, "dii_light1.png", ScreenArt::middleOf(tile), 4);
    light->setName("light");
    ScreenArt::runIf(light, ScreenArt::loopedFrames("dii_light%d.png", 1, 2, 0.18f));
}

// A transparent button over the whole tile.
eng::MenuItemSprite* addButton(eng::Node* tile, const char* picture, std::function<void()> touched) {
    // The face is never seen; its picture gives the button its size, so callers pass the tile's
    // own background to cover the whole tile.
    eng::Sprite* face = ScreenArt::sprite(picture);
    face->setOpacity(0);
    // The callback is captured by copy, since the button outlives this call.
    auto* button = eng::MenuItemSprite::create(face, nullptr, [touched](eng::Ref*) { touched(); });
    button->setName("claim");
    button->setPosition(ScreenArt::middleOf(tile));
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(button);
    tile->addChild(menu, 5);
    return button;
}

// Null when no lobby is registered; callers test the result before using it.
LobbyScreen* lobby() { return UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer); }

} // namespace

// --- a day of the login streak -------------------------------------------------------------------------

int DailyLoginItem::goldOfDay(int day) {
    // The range test comes first because the day indexes the table: day 1 reads entry 0, day 7
    // entry 6.
    if (day < 1 || day > kDays) return 0;
    const GlobalParamConfig* row = GlobalParamList::getConfigByName(kDayParams[day - 1]);
    return row ? row->paramValue : 0;
}

DailyLoginItem* DailyLoginItem::createWithDay(int day, int status) {
    return eng::createNode<DailyLoginItem>(day, status);
}

// The day is checked, the status is not: a value other than claimable or claimed is drawn like a
// day not yet due.
bool DailyLoginItem::initWithDay(int day, int status) {
    if (day < 1 || day > kDays || !eng::Node::init()) return false;
    day_ = day;
    status_ = status;
    // The amount is read once here; later redraws and the flying gold use this stored value.
    gold_ = goldOfDay(day);
    setName("day" + std::to_string(day));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    build();
    return true;
}

// Runs at creation and again after a claim, so it starts from an empty tile.
void DailyLoginItem::build() {
    removeAllChildren();
    // The old button went with the children, so the pointer is cleared; it stays null unless the
    // tile turns out claimable below.
    button_ = nullptr;
    eng::Sprite* bg = ScreenArt::sprite("dii_bg.png");
    // The size has to be set before middleOf(this) is asked, because the positions below are
    // measured from the tile's centre.
    setContentSize(bg->getContentSize());
    bg->setPosition(ScreenArt::middleOf(this));
    addChild(bg);
    const eng::Vec2 c = ScreenArt::middleOf(this);
    const std::string title = kDayTitles[day_ - 1];
    const bool claimed = status_ == DLI_CLAIMED;
    put(this, claimed ? "dii_darkBg.png" : "dii_blueBg.png", c, 1);
    if (claimed) put(this, "dii_bgh.png", c, 1);
    put(this, (claimed ? "font_g_" : "font_b_") + title + ".png", c + eng::Vec2(0, 60), 2);
    put(this, claimed ? "dii_goldIconh.png" : "dii_goldIcon.png", c, 2);
    put(this, claimed ? "mfjb_ldh.png" : "mfjb_ld.png", c - eng::Vec2(0, 45), 2);
    eng::Label* amount = claimed ? ScreenArt::digits("goldNumInSLh.png", 25, 43, std::to_string(gold_))
                                 : ScreenArt::digits("goldNumInSL.png", 27, 47, std::to_string(gold_));
    amount->setName("gold");
    amount->setScale(0.7f);
    amount->setPosition(c - eng::Vec2(0, 45));
    addChild(amount, 3);
    // Claimed days and days not yet due end here, without light, frame or button.
    if (status_ != DLI_CLAIMABLE) return;
    addLight(this);
    eng::Sprite* frame = put(this, "mfjb_huangfk.png", c, 3);
    frame->setScale(1.1f);
    frame->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.6f, 0), eng::FadeTo::create(0.6f, 255), nullptr)));
    // A tap only sends the request. The tile keeps its look until the reply arrives through
    // onClaimReply.
    button_ = addButton(this, "dii_bg.png", [] {
        UICtr::playEffect("open_wnd.mp3", false, false);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_DailyLoginClaim());
    });
}

void DailyLoginItem::onClaimReply(MsgParam& param) {
    if (param.status == kAlreadyClaimed) {
        TipPanel::showTipPanel("领取失败，登录奖励已领取。", nullptr, nullptr, TipPanelType_OK);
        // Hiding the button stops a second request for a reward the server says is gone.
        if (button_) button_->setVisible(false);
        return;
    }
    // refusal by hand: the panel hands the tile the whole reply
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    // An empty or unreadable payload skips the gold and the month request, yet the tile still
    // turns claimed below, since the status reported success.
    NetCmd_DailyLoginClaimReply reply;
    if (param.payloadLen > 0 && readMessage(param, reply)) {
        // Set before the month's state is asked, because the panel counts an unclaimed day into
        // its badge when that reply comes.
        UICtr::shareUICtr()->setIsGotMRDLP(true);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_MonthLoginBoxes());
        // The number of coins grows with the day: (1 + 2) * 2 = 6 on day 1, (7 + 2) * 2 = 18 on
        // day 7.
        if (LobbyScreen* hall = lobby()) hall->addFlyGoldA(gold_, (day_ + 2) * 2, eng::Vec2(450, 630));
        // The balance is replaced by the server's total rather than raised by gold_, so a stale
        // local balance is corrected too.
        Player::currentPlayer()->setGameGold(saturateToInt(static_cast<int64_t>(reply.goldAfter)));
    }
    // build() reads status_, so the new status must be stored before the redraw.
    status_ = DLI_CLAIMED;
    build();
}

// --- an online-time box ------------------------------------------------------------------------------------

int MRZXItem::goldOfType(int type, int vipLevel) {
    // Type 8 gives 0 here: the VIP reward has no switch and gets its amount through setGoldNum.
    if (type < 1 || type > 7) return 0;
    const int base = SCList::getNumberByName(kBoxes[type - 1].goldSwitch);
    // Level 0 gets the base amount. A base of 500 at level 2 gives 500 * 3 = 1500; the product is
    // taken in 64 bits so that a large base cannot overflow before it is limited to int.
    return saturateToInt(static_cast<int64_t>(base) * (vipLevel + 1));
}

MRZXItem* MRZXItem::createWithTypeAndSta(int type, int status) { return eng::createNode<MRZXItem>(type, status); }

bool MRZXItem::initWithTypeAndSta(int type, int status) {
    if (type < 1 || type > kTypes || !eng::Node::init()) return false;
    type_ = type;
    status_ = status;
    // The VIP tile starts at 0 gold, and its owner fills in the amount later.
    if (type != MRZXI_VIP) gold_ = goldOfType(type, Player::currentPlayer()->getUserType());
    setName("online" + std::to_string(type));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    build();
    return true;
}

void MRZXItem::setStatus(int status) {
    // An unchanged status keeps the existing children, so the blinking light is not restarted by
    // repeated replies.
    if (status == status_) return;
    status_ = status;
    build();
}

// Works in any status without a redraw; the stored number also survives the next build().
void MRZXItem::setGoldNum(int gold) {
    gold_ = gold;
    if (goldL_) goldL_->setString(std::to_string(gold));
}

void MRZXItem::build() {
    removeAllChildren();
    // The label was among the removed children; the pointer is cleared until the new one is made.
    goldL_ = nullptr;
    const bool vip = type_ == MRZXI_VIP;
    eng::Sprite* bg = ScreenArt::sprite(vip ? "redBgMFJBItem.png" : "dii_bg.png");
    setContentSize(bg->getContentSize());
    bg->setPosition(ScreenArt::middleOf(this));
    addChild(bg);
    const eng::Vec2 c = ScreenArt::middleOf(this);
    const bool claimed = status_ == MRZXI_CLAIMED;
    // The VIP branch uses fixed title pictures and must not reach kBoxes, which ends at type 7.
    if (vip) {
        put(this, "mfjb_hd.png", c + eng::Vec2(0, 60), 2);
        put(this, "fontVipInMFJBP.png", c + eng::Vec2(0, 30), 2);
    } else {
        put(this, claimed ? "dii_darkBg.png" : "dii_blueBg.png", c, 1);
        put(this, std::string(claimed ? "font_g_" : "font_b_") + kBoxes[type_ - 1].title + ".png", c + eng::Vec2(0, 60),
            2);
    }
    put(this, claimed ? "dii_goldIconh.png" : "dii_goldIcon.png", c, 2);
    goldL_ = claimed ? ScreenArt::digits("goldNumInSLh.png", 25, 43, std::to_string(gold_))
                     : ScreenArt::digits("goldNumInSL.png", 27, 47, std::to_string(gold_));
    goldL_->setName("gold");
    goldL_->setScale(0.7f);
    goldL_->setPosition(c - eng::Vec2(0, 45));
    addChild(goldL_, 3);
    if (status_ != MRZXI_CLAIMABLE) return;
    addLight(this);
    // onClaim_ is looked up at the tap, not when the button is built. The owner can therefore set
    // it after creation, although the first build() has already run by then.
    addButton(this, vip ? "redBgMFJBItem.png" : "dii_bg.png", [this] {
        UICtr::playEffect("open_wnd.mp3", false, false);
        if (onClaim_) onClaim_(type_);
    });
}
