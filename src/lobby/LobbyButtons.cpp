/*
 * Builds the lobby's buttons from one table and runs what they do when pressed. build() turns each
 * row into a menu item, hides those whose switch is off and only then lays out the right column
 * and the bottom row. A press goes through press(), which applies the row's step flags around its
 * opener; the free-gold button has no opener and instead folds three buttons out and in. The
 * sign-in, wheel and share flags decide whether that button shakes, and the countdowns kept here
 * tick through timers scheduled on the lobby layer.
 */
#include "lobby/LobbyButtons.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/LobbyHeader.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/BackpackScreen.h"
#include "shell/FriendsScreen.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MailScreen.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

UICtr* ctr() { return UICtr::shareUICtr(); }

// Returns a reference to the entry's own text, not a copy, so it is good only as long as the entry
// is.
const std::string& switchText(const char* name) { return SCList::getConfigByName(name)->scValue; }

// Where a button stands: a fixed place, a slot of the right column or of the bottom row (both
// close up over hidden buttons), beside a counter plate of the header, or on the free-gold button.
enum class Place { Fixed, RightColumn, BottomRow, Plate, FoldOut };

constexpr float kColumnX = 75; // the left column; the right one stands as far from the right edge
constexpr float kRightTop = 650;
constexpr float kRightStep = 105;
constexpr float kBottomY = 55;
constexpr float kBottomLeft = 200;
constexpr float kBottomStep = 115;
constexpr float kBadgeInset = 12;

const char* const kLikeUsSetting = "lobby.likeUsUrl";
const char* const kDefaultLikeUsUrl = "http://127.0.0.1:8090/like/";
const char* const kActivitiesSecretSetting = "lobby.activitiesSecret";

// The text as it may stand in a query: letters, digits and "-._~" as they are, every other byte
// as %XX.
std::string urlEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned: a negative char would be out of range for isalnum() and as
    // an index into kHex. A slash, 0x2F, splits into 2 and 15 and becomes "%2F"; a UTF-8 character
    // becomes one %XX for each of its bytes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

bool isHttps(const std::string& url) {
    static const char kScheme[] = "https://";
    if (url.size() <= sizeof kScheme - 1) return false;
    for (size_t i = 0; i + 1 < sizeof kScheme; ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    return true;
}

// The frames `names` at `delay` each, then a pause, forever; null when no frame exists.
eng::Action* framesThenPause(const std::vector<std::string>& names, float delay, float pause) {
    eng::Animation* animation = MediaKit::animationOf(names, delay);
    // Callers must test for null: without this return the loop would have nothing to play.
    if (!animation) return nullptr;
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::Animate::create(animation), eng::DelayTime::create(pause), nullptr));
}

} // namespace

// One button as data. The menu handlers keep a pointer to their row, so rows must outlive the
// menu; the static tables below do.
struct LobbyButtons::Row {
    const char* name;
    const char* normal;
    const char* pressed;  // null: the normal picture enlarged
    const char* title;    // a caption picture under the button, or null
    const char* particle; // a particle effect on the button, or null
    Place place;
    float x, y; // a fixed place; for a plate, its centre x
    // Step flags or-ed together, read by press(); 0 means that the opener runs without any of
    // them.
    unsigned steps;
    const char* event; // the analytics event reported after the opener, or null
    // Null sends the press to chestBtnTouched() instead of press().
    Opener open;
    // 0 leaves the item without a tag; setExchangeVisible() finds its button by this value.
    int tag;
};

using B = LobbyButtons;

// In the order the columns and the bottom row take them.
const LobbyButtons::Row LobbyButtons::kRows[] = {
    // The left column.
    {"vipBtn", "room_vip.png", nullptr, nullptr, "VIP2.plist", Place::Fixed, kColumnX, 560, B::kCommon, "大厅-VIP",
     &B::openVip, 0},
    {"libaoBtn", "yuedlb_icon.png", nullptr, nullptr, nullptr, Place::Fixed, kColumnX, 450, B::kCommon, "大厅-特选礼包",
     &B::openGiftPacks, 0},
    {"matchBtn", "matchIcon.png", nullptr, nullptr, "VIP2.plist", Place::Fixed, kColumnX, 340, B::kSound | B::kFoldIn,
     "大厅-Tolvane比赛", &B::openMatches, 0},
    // The right column, from the top.
    {"rdhdBtn", "room_rdhd.png", "room_rdhd.png", "font_rdhd.png", nullptr, Place::RightColumn, 0, 0, B::kCommon,
     nullptr, &B::openActivities, 0},
    {"mailBtn", "room_xx.png", nullptr, nullptr, nullptr, Place::RightColumn, 0, 0, B::kCommon, nullptr, &B::openMail,
     0},
    {"chestBtn", "room_mfjbN.png", "room_mfjbP.png", "font_mfjbroom.png", nullptr, Place::RightColumn, 0, 0, 0, nullptr,
     nullptr, 0},
    {"likeUsBtn", "tipToHPInCR.png", nullptr, "font_geiwodianzan.png", nullptr, Place::RightColumn, 0, 0, B::kSound,
     nullptr, &B::openLikeUs, 0},
    {"lhlbBtn", "room_lhlbIcon.png", nullptr, "room_lhlbFont.png", nullptr, Place::RightColumn, 0, 0,
     B::kSound | B::kFoldIn, nullptr, &B::openLaunchGiftPack, 0},
    // The bottom row, from the left.
    {"exchangeBtn", "room_duihuan.png", nullptr, nullptr, nullptr, Place::BottomRow, 0, 0, B::kCommon, "大厅-兑换",
     &B::openExchange, LobbyButtons::kExchangeTag},
    {"friendBtn", "room_hy.png", nullptr, nullptr, nullptr, Place::BottomRow, 0, 0, B::kCommon, "大厅-好友",
     &B::openFriends, 0},
    {"shopBtn", "room_sc.png", nullptr, nullptr, "shopTx.plist", Place::BottomRow, 0, 0, B::kCommon, "大厅-商城",
     &B::openShop, 0},
    {"rankBtn", "room_ph.png", nullptr, nullptr, "rankTx.plist", Place::BottomRow, 0, 0, B::kCommon, "大厅-排行",
     &B::openRankings, 0},
    {"setBtn", "room_sz.png", nullptr, nullptr, nullptr, Place::BottomRow, 0, 0, B::kCommon, nullptr, &B::openSettings,
     0},
    {"backpackBtn", "room_bb.png", nullptr, nullptr, nullptr, Place::BottomRow, 0, 0, B::kSound | B::kTouchCheck,
     nullptr, &B::openBackpack, 0},
    // Beside the counters of the header.
    {"topUpGoldBtn", "room_czN.png", "room_czP.png", "cz_font.png", nullptr, Place::Plate, LobbyHeader::kGoldPlateX,
     LobbyHeader::kPlateY, B::kSound | B::kFoldIn, "大厅-充值(金币)", &B::topUpGold, 0},
    {"topUpDiamondBtn", "room_czN.png", "room_czP.png", "cz_font.png", nullptr, Place::Plate,
     LobbyHeader::kDiamondPlateX, LobbyHeader::kPlateY, B::kSound | B::kFoldIn, "大厅-充值(钻石)", &B::topUpDiamonds,
     0},
    {"ticketExchangeBtn", "room_czN.png", "room_czP.png", "dh_font.png", nullptr, Place::Plate,
     LobbyHeader::kTicketPlateX, LobbyHeader::kPlateY, B::kSound | B::kFoldIn, "大厅-兑换(道具)", &B::openExchange, 0},
    // The fold-out row, on the free-gold button: sign-in, prize wheel, share and gift code.
    {"qianDaoBtn", "qhqdBtnIcon.png", nullptr, "qhqdBtnFont.png", nullptr, Place::FoldOut, 0, 0, 0, "大厅-每日签到",
     &B::openSignIn, 0},
    {"zhuanLunBtn", "xyzpBtnBg.png", nullptr, "xyzpBtnFont.png", nullptr, Place::FoldOut, 0, 0, 0, "大厅-在线奖励",
     &B::openWheel, 0},
    {"shareBtn", "shlBtnIcon.png", nullptr, "shlBtnFont.png", nullptr, Place::FoldOut, 0, 0, 0, nullptr, &B::openShare,
     0},
};

// The header builds the avatar; its handler takes these steps.
const LobbyButtons::Row LobbyButtons::kAvatarRow = {
    "headItem", nullptr,         nullptr, nullptr, nullptr, Place::Fixed, 0, 0, B::kSound | B::kTouchCheck,
    nullptr,    &B::openProfile, 0};

// --- badges ----------------------------------------------------------------------------------------

void LobbyButtons::Badge::setCount(int count) {
    // Zero and negative counts also clear the text, not just hide the badge: openFriends() reads
    // the number back from it, and a stale one would be passed to the screen.
    if (count >= 1) {
        setText(std::to_string(count));
        setVisible(true);
    } else {
        setText("");
        setVisible(false);
    }
}

void LobbyButtons::Badge::setText(const std::string& text) {
    for (eng::Label* l : labels) {
        if (l) l->setString(text);
    }
}

void LobbyButtons::Badge::setVisible(bool visible) {
    for (eng::Sprite* p : pictures) {
        if (p) p->setVisible(visible);
    }
}

// The normal picture and its label answer for both copies, since setText() and setVisible() treat
// the two alike. A badge that was never added reads as hidden and empty.
bool LobbyButtons::Badge::isVisible() const { return pictures[0] && pictures[0]->isVisible(); }

std::string LobbyButtons::Badge::text() const { return labels[0] ? labels[0]->getString() : std::string(); }

void LobbyButtons::addBadge(eng::MenuItemSprite* item, Badge& badge, const char* text) {
    // The item shows its normal or its pressed picture, so each gets a badge of its own; with just
    // one, the badge would vanish while the button is held down.
    eng::Node* images[2] = {item->getNormalImage(), item->getSelectedImage()};
    for (int i = 0; i < 2; ++i) {
        if (!images[i]) continue;
        eng::Sprite* picture = ScreenArt::sprite("msgNumBg.png");
        const eng::Size s = images[i]->getContentSize();
        // Centred 12 in from the top right corner: on a picture of 100 by 90 the badge stands at
        // (88, 78).
        picture->setPosition(s.width - kBadgeInset, s.height - kBadgeInset);
        images[i]->addChild(picture, 10);
        eng::Label* label = ScreenArt::label(text, 22);
        label->setPosition(ScreenArt::middleOf(picture));
        picture->addChild(label);
        badge.pictures[i] = picture;
        badge.labels[i] = label;
    }
    badge.setVisible(false);
}

// --- building ----------------------------------------------------------------------------------

eng::MenuItemSprite* LobbyButtons::addButton(const Row& row) {
    eng::Node* pressed = row.pressed ? static_cast<eng::Node*>(ScreenArt::sprite(row.pressed))
                                     : ScreenArt::pressedCopy(row.normal, 1.1f, -0.05f, -0.05f);
    // The handler captures the address of the table row, not of a local copy, so it stays valid
    // after addButton() returns.
    const Row* r = &row;
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(ScreenArt::sprite(row.normal), pressed,
                                                            [this, r](eng::Ref* sender) {
                                                                if (r->open) {
                                                                    press(*r);
                                                                } else {
                                                                    chestBtnTouched(sender);
                                                                }
                                                            });
    item->setName(row.name);
    item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (row.tag) item->setTag(row.tag);
    if (row.title) {
        eng::Sprite* title = ScreenArt::sprite(row.title);
        // On a plate the caption lies in the middle of the button; elsewhere its centre sits on
        // the button's bottom edge.
        title->setPosition(item->getContentSize().width / 2,
                           row.place == Place::Plate ? item->getContentSize().height / 2 : 0);
        item->addChild(title, 2);
    }
    if (row.particle) {
        if (eng::ParticleSystemQuad* sparkle = eng::ParticleSystemQuad::create(row.particle)) {
            sparkle->setPosition(ScreenArt::middleOf(item));
            item->addChild(sparkle, 3);
        }
    }
    switch (row.place) {
    case Place::Fixed: item->setPosition(row.x, row.y); break;
    case Place::Plate: item->setPosition(row.x + LobbyHeader::kPlateButtonDX, row.y); break;
    // Column and row buttons are only collected here, in table order. They get their places from
    // the layout functions, once build() has set which ones are visible.
    case Place::RightColumn: rightColumn_.push_back(item); break;
    case Place::BottomRow: bottomRow_.push_back(item); break;
    // Placed at the end of build(), on top of the free-gold button.
    case Place::FoldOut: break;
    }
    funcMenu_->addChild(item);
    return item;
}

void LobbyButtons::build(const eng::Size& size, bool narrow) {
    screenWidth_ = size.width;
    funcMenu_ = eng::Menu::create();
    funcMenu_->setName("funcMenu");
    funcMenu_->setPosition(0, 0);
    lobby_.addChild(funcMenu_, 5);
    for (const Row& row : kRows) addButton(row);

    // Each name asked for below must stand in kRows, because the results are used without a null
    // test.
    auto item = [this](const char* name) { return static_cast<eng::MenuItemSprite*>(button(name)); };
    chestBtn_ = item("chestBtn");
    qianDaoBtn_ = item("qianDaoBtn");
    zhuanLunBtn_ = item("zhuanLunBtn");
    shareBtn_ = item("shareBtn");
    lhlbBtn_ = item("lhlbBtn");
    lhlbBtn_->setVisible(false);

    addBadge(item("mailBtn"), mailBadge_, "");
    addBadge(item("friendBtn"), friendBadge_, "");
    addBadge(item("libaoBtn"), libaoBadge_, "");
    // The "!" and the "1" are set up front because updateChestBtnState() and setSharePending()
    // switch just the visibility and leave the text alone.
    addBadge(chestBtn_, chestBadge_, "!");
    addBadge(shareBtn_, shareBadge_, "1");

    // The hot-activities pictures play their frames, then rest for 3 s.
    eng::MenuItemSprite* activities = item("rdhdBtn");
    std::vector<std::string> frames;
    // Frames 0 to 8 and then 0 again make ten frames of 0.1 s, so one round lasts 1 s plus the 3 s
    // rest, and the rest shows the first picture.
    for (int i = 0; i <= 8; ++i) frames.push_back(MediaKit::frameName("room_rdhd_%d.png", i));
    frames.push_back("room_rdhd_0.png");
    for (eng::Node* image : {activities->getNormalImage(), activities->getSelectedImage()}) {
        if (eng::Action* loop = framesThenPause(frames, 0.1f, 3.0f)) image->runAction(loop);
    }

    // The prize wheel's picture and countdown, and the sign-in button's pen.
    zhuanLunIcon_ = ScreenArt::sprite("xyzpBtnIcon.png");
    zhuanLunIcon_->setName("zhuanLunIcon");
    zhuanLunIcon_->setPosition(ScreenArt::middleOf(zhuanLunBtn_));
    // The icon lies under the caption that addButton() put at 2, the countdown above it at 3, so
    // the spinning icon covers neither.
    zhuanLunBtn_->addChild(zhuanLunIcon_, 1);
    zhuanLunTimeL_ = ScreenArt::ttf("", 25);
    zhuanLunTimeL_->setName("zhuanLunTimeL");
    zhuanLunTimeL_->setPosition(zhuanLunBtn_->getContentSize().width / 2, 20);
    zhuanLunBtn_->addChild(zhuanLunTimeL_, 3);
    qianDaoPen_ = ScreenArt::sprite("qhqdBtnPen.png");
    qianDaoPen_->setName("qianDaoPen");
    qianDaoPen_->setPosition(45, 65);
    qianDaoPen_->setVisible(false);
    qianDaoBtn_->addChild(qianDaoPen_, 3);

    // The switches of the build: a missing "isOpenRank" or "isOpenDuiHuan" counts as on.
    item("libaoBtn")->setVisible(switchText("isOpenDYTX") != "0");
    activities->setVisible(switchText("isOpenRDHD") != "0");
    // Shown only for exactly "1", whereas the switches compared with "0" are on for any other
    // text.
    item("matchBtn")->setVisible(switchText("isOpenBaiSai") == "1");
    item("rankBtn")->setVisible(switchText("isOpenRank") != "0");
    item("ticketExchangeBtn")->setVisible(!narrow && SCList::exchangeOpen());
    // Laid out after the switches, since hidden buttons take no place, and before the loop below,
    // which copies the free-gold button's final position.
    layoutRightColumn();
    layoutBottomRow();

    // The fold-out row waits on the free-gold button, at its scale, hidden.
    for (eng::MenuItemSprite* b : {qianDaoBtn_, zhuanLunBtn_, shareBtn_}) {
        b->setPosition(chestBtn_->getPosition());
        b->setScale(chestBtn_->getScale());
        b->setVisible(false);
    }
}

// Null before build() has made the menu.
eng::MenuItem* LobbyButtons::button(const char* name) const {
    return funcMenu_ ? funcMenu_->getChildByName<eng::MenuItem*>(name) : nullptr;
}

// With all buttons shown, the free-gold button is the third and stands at 650 - 2 * 105 = 440;
// with rdhdBtn hidden it moves up to 545. A hidden button keeps its old position until it is shown
// and laid out again.
void LobbyButtons::layoutRightColumn() {
    float y = kRightTop;
    for (eng::MenuItemSprite* b : rightColumn_) {
        if (!b->isVisible()) continue;
        b->setPosition(screenWidth_ - kColumnX, y);
        y -= kRightStep;
    }
}

// The buttons stand at x = 200, 315, 430 and so on. With rankBtn hidden, setBtn takes its place at
// 545 instead of 660.
void LobbyButtons::layoutBottomRow() {
    float x = kBottomLeft;
    for (eng::MenuItemSprite* b : bottomRow_) {
        if (!b->isVisible()) continue;
        b->setPosition(x, kBottomY);
        x += kBottomStep;
    }
}

// Changes the bottom row's exchange button, the one with the tag; ticketExchangeBtn beside the
// counter is left as it is. The row is laid out again only on a real change.
void LobbyButtons::setExchangeVisible(bool visible) {
    if (eng::MenuItem* exchange = funcMenu_->getChildByTag<eng::MenuItem*>(kExchangeTag)) {
        if (exchange->isVisible() == visible) return;
        exchange->setVisible(visible);
        layoutBottomRow();
    }
}

// This button is the last of the right column, so showing or hiding it moves no other one, and the
// fold-out row's home on the free-gold button stays right.
void LobbyButtons::setLHLBBtnVisible(bool visible) {
    lhlbBtn_->setVisible(visible);
    layoutRightColumn();
}

// --- the handlers' common steps ----------------------------------------------------------------

void LobbyButtons::press(const Row& row) {
    // The sound comes before the touch check, so a press that is refused below is still heard.
    if (row.steps & kSound) UICtr::playEffect("open_wnd.mp3", false, false);
    // chestBtnTouched() toggles, hence the test that the row is out: without it this step would
    // unfold a closed row.
    if ((row.steps & kFoldIn) && isChestMenuOpen_) chestBtnTouched(nullptr);
    // A refused press neither opens anything nor reports its event.
    if ((row.steps & kTouchCheck) && !lobby_.getIsTouchEnded()) return;
    (this->*row.open)();
    // Reported after the opener. Openers that report by themselves, such as openMail() and
    // openActivities(), have a null event in their row; a name there would count the press twice.
    if (row.event) PlatformAPI::TDSDEvent(row.event);
}

// kAvatarRow is not part of kRows, so build() makes no button for it; it just lends its steps to
// the header's avatar.
void LobbyButtons::avatarTouched(eng::Ref*) { press(kAvatarRow); }

// --- the openers ---------------------------------------------------------------------------------

void LobbyButtons::openVip() { ctr()->openPanel(UILK_VipLayer); }

void LobbyButtons::openGiftPacks() { ctr()->openNewPanel(UILK_MonthlyGiftPanel); }

void LobbyButtons::openMatches() { ctr()->openPanel(UILK_BiSaiChooseRoomPanel); }

void LobbyButtons::openExchange() { ctr()->openNewPanel(UILK_DuihuanLayer); }

void LobbyButtons::openMail() {
    MailScreen* mail = ctr()->openNewPanel<MailScreen>(UILK_NewsLayer);
    if (mail) {
        // The panel starts with the lobby's present counts, before any answer to the request
        // below.
        mail->updateNewXTXXNum(lobby_.getUndelSysMsgNum());
        mail->updateNewHYSXNum(lobby_.getUndelFriPriMsgNum());
    }
    PlatformAPI::TDSDEvent("大厅-消息");
    // Sent even when no panel came back; only the waiting circle depends on the panel and its
    // loading layer.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_PrivateMessages());
    if (mail && mail->getLoadingLayer()) mail->getLoadingLayer()->activateWithTip("拼命加载中...");
}

void LobbyButtons::openLikeUs() {
    const std::string& page = switchText("KFWX");
    // The switch's address wins when it is not empty, then the local setting, then the built-in
    // default.
    PlatformAPI::openUrl(!page.empty() ? page : Settings::shared()->getString(kLikeUsSetting, kDefaultLikeUsUrl));
}

// Returns an empty string, which openActivities() takes as a refusal, unless the base is an https
// address and the secret is set. The query starts with "?", so the base must not bring one of its
// own.
std::string LobbyButtons::activitiesAddress(int userId, const std::string& deviceId, const std::string& version,
                                            const std::string& base, const std::string& secret) {
    if (!isHttps(base) || secret.empty()) return std::string();
    // The token is made from the raw device id, while the query carries the encoded one. For user
    // 7 and device "a/b" the text hashed is "7,a/b," and the secret, but the query says
    // "ud=a%2Fb". The secret itself is not put into the address.
    const std::string token = CUtility::tranToMd5Str(std::to_string(userId) + "," + deviceId + "," + secret);
    return base + "?uid=" + std::to_string(userId) + "&token=" + token + "&ud=" + urlEncoded(deviceId) +
           "&ver=" + urlEncoded(version) + "&platform=1&gameid=1";
}

void LobbyButtons::openActivities() {
    // Reported before the address is built, so a press counts even when no page opens.
    PlatformAPI::TDSDEvent("大厅-热点活动");
    const std::string url = activitiesAddress(Player::currentPlayer()->getUserId(), PlatformAPI::GetUDID(),
                                              PlatformAPI::GetSourVersion(), switchText("huodongDizhi"),
                                              Settings::shared()->getString(kActivitiesSecretSetting, ""));
    if (url.empty()) {
        eng::log("ChooseRoomLayer: the activities page needs an https address and its signing secret");
        return;
    }
    PlatformAPI::openUrl(url);
}

void LobbyButtons::openFriends() {
    // The number comes from the badge's text; a hidden badge has an empty text, which atoi() turns
    // into 0.
    if (FriendsScreen* friends = ctr()->openNewPanel<FriendsScreen>(UILK_FriendLayer))
        friends->updateApplyCount(std::atoi(friendBadge_.text().c_str()));
}

void LobbyButtons::openShop() { ctr()->openPanel(UILK_ShopPanel); }

void LobbyButtons::openRankings() {
    ctr()->openPanel(UILK_RankLayer);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GetMyInfo());
}

void LobbyButtons::openSettings() { ctr()->openNewPanel(UILK_SetPanel); }

void LobbyButtons::openBackpack() {
    if (BackpackScreen* backpack = ctr()->openPanel<BackpackScreen>(UILK_PlayBackpackPanel))
        backpack->setGNPBtnAndXHPBtnIsVisible(true);
    // The list is requested whether or not openPanel() returned a screen.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
}

void LobbyButtons::openSignInCalendar() {
    // A calendar that is already active is left alone instead of being opened a second time.
    if (!ctr()->isLayerActive(UILK_QiHangQianDaoPanel)) ctr()->openPanel(UILK_QiHangQianDaoPanel);
}

void LobbyButtons::openSignIn() {
    openSignInCalendar();
    // Toggles the row, which folds it in when the press came from the open row. The three fold-out
    // buttons have no step flags: this call brings the sound and its own touch check, though it
    // checks after the panel was opened.
    chestBtnTouched(nullptr);
}

void LobbyButtons::openWheel() {
    ctr()->openNewPanel(UILK_ZhuanLunPanel);
    chestBtnTouched(nullptr);
}

void LobbyButtons::openShare() {
    ctr()->openNewPanel(UILK_SendGift);
    chestBtnTouched(nullptr);
}

void LobbyButtons::openLaunchGiftPack() { ctr()->openNewPanel(UILK_QiHangLiBaoPanel); }

void LobbyButtons::topUpGold() { ctr()->tipGoldNoEnough(nullptr); }

void LobbyButtons::topUpDiamonds() { ctr()->tipDiamondNoEnough(nullptr); }

void LobbyButtons::openProfile() {
    ctr()->openNewPanel(UILK_MyInfoLayer);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_GetMyInfo());
}

// --- badges, the free-gold button and what waits ----------------------------------------------

void LobbyButtons::updateFriendApplyNum(int count) {
    friendApplyNum_ = count;
    friendBadge_.setCount(count);
}

void LobbyButtons::updateChestNewNum() {
    int count = lobby_.getMrzxNewNum() + lobby_.getMrdlNewNum();
    // The third count is added only while getIsAppInView() is false.
    if (!ctr()->getIsAppInView()) count += lobby_.getHdfxNewNum();
    chestBadge_.setCount(count);
    if (count >= 1) {
        shakeChestBtn();
    } else {
        lobby_.resetChest();
    }
}

// One pending item is enough to make the button shake and show its badge; all three must be
// settled to still it. showWheelState() calls this itself, whereas setQianDaoPending() and
// setSharePending() just store their flag, so the button follows them at the next call.
void LobbyButtons::updateChestBtnState() {
    if (!isQianDaoPending_ && !isZhuanLunFree_ && !isSharePending_) {
        stillChestBtn();
        chestBadge_.setVisible(false);
        return;
    }
    shakeChestBtn();
    chestBadge_.setVisible(true);
}

void LobbyButtons::shakeChestBtn() {
    // Stops the running loop first, so that repeated calls restart the shaking instead of stacking
    // loops. One round takes 0.6 s of swinging, ending upright, and 1 s of rest.
    chestBtn_->stopAllActions();
    chestBtn_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.1f, kShakeDegrees), eng::RotateTo::create(0.1f, -kShakeDegrees),
                              eng::RotateTo::create(0.1f, kShakeDegrees), eng::RotateTo::create(0.1f, -kShakeDegrees),
                              eng::RotateTo::create(0.1f, kShakeDegrees), eng::RotateTo::create(0.1f, 0),
                              eng::DelayTime::create(1.0f), nullptr)));
}

void LobbyButtons::stillChestBtn() {
    chestBtn_->stopAllActions();
    // Stopping in mid-swing would leave the button tilted, so the rotation is set back by hand.
    chestBtn_->setRotation(0);
}

// Toggles the fold-out row. The sound is played even when the touch check then refuses, and the
// event is reported for folding in as well as for folding out.
void LobbyButtons::chestBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!lobby_.getIsTouchEnded()) return;
    PlatformAPI::TDSDEvent("大厅-免费金币");
    eng::MenuItemSprite* row[3] = {qianDaoBtn_, zhuanLunBtn_, shareBtn_};
    const eng::Vec2 home = chestBtn_->getPosition();
    for (int i = 0; i < 3; ++i) {
        // Drops a fold still under way; otherwise its closing Hide could hide a button that has
        // just been folded out again.
        row[i]->stopAllActions();
        if (isChestMenuOpen_) {
            // Hidden only after arriving, so the buttons are seen sliding home.
            row[i]->runAction(
                eng::Sequence::create(eng::MoveTo::create(kFoldSeconds, home), eng::Hide::create(), nullptr));
        } else {
            row[i]->setVisible(true);
            // The first button goes furthest: qianDaoBtn_ three spans to the left, zhuanLunBtn_
            // two and shareBtn_ one.
            row[i]->runAction(eng::MoveTo::create(kFoldSeconds, home - eng::Vec2(kFoldOutSpan * (3 - i), 0)));
        }
    }
    isChestMenuOpen_ = !isChestMenuOpen_;
}

void LobbyButtons::startChestCountdown(int seconds) {
    chestCountdown_ = seconds;
    stillChestBtn();
    // The direct call already takes one second off: from 3 it leaves 2, the next two ticks leave 1
    // and 0, and the third tick starts the shaking, 3 s after the start. With 0 the shaking starts
    // at once.
    updateChestL();
    // The repeat count is unsigned, so a negative number of seconds is raised to 0 before the
    // cast.
    lobby_.schedule(&ChooseRoomLayer::updateChestL, 1.0f, static_cast<unsigned>(seconds > 0 ? seconds : 0), 1.0f);
}

void LobbyButtons::updateChestL() {
    if (chestCountdown_ > 0) {
        --chestCountdown_;
        return;
    }
    // The timer is taken off before the shaking, since another tick would restart the shake from
    // its beginning.
    lobby_.unschedule(&ChooseRoomLayer::updateChestL);
    shakeChestBtn();
}

void LobbyButtons::setQianDaoPending(bool pending) {
    isQianDaoPending_ = pending;
    qianDaoPen_->stopAllActions();
    qianDaoPen_->setVisible(pending);
    if (!pending) return;
    // The moves add up to (20, -25), so each round ends at (65, 40). Placing the pen back at (45,
    // 65) first keeps it from drifting away.
    qianDaoPen_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Place::create(eng::Vec2(45, 65)), eng::MoveBy::create(0.3f, eng::Vec2(20, 0)),
                              eng::MoveBy::create(0.3f, eng::Vec2(-20, -25)),
                              eng::MoveBy::create(0.3f, eng::Vec2(20, 0)), eng::DelayTime::create(2.0f), nullptr)));
}

// Switches the wheel between free, at exactly 0, and counting down. The old spin and timer are
// stopped first, so the call can be repeated in either state.
void LobbyButtons::showWheelState(int secondsToFreeSpin) {
    zhuanLunIcon_->stopAllActions();
    zhuanLunCountdown_ = secondsToFreeSpin;
    lobby_.unschedule(&ChooseRoomLayer::updateXYZPDaoJiShi);
    if (secondsToFreeSpin == 0) {
        isZhuanLunFree_ = true;
        zhuanLunTimeL_->setString("");
        zhuanLunIcon_->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0f, 360)));
        zhuanLunBtn_->setEnabled(true);
    } else {
        isZhuanLunFree_ = false;
        zhuanLunTimeL_->setString(CUtility::TimeToStringFormate(secondsToFreeSpin, false));
        lobby_.schedule(&ChooseRoomLayer::updateXYZPDaoJiShi, 1.0f);
        zhuanLunBtn_->setEnabled(false);
    }
    // Comes last, because it reads the isZhuanLunFree_ just set.
    updateChestBtnState();
}

// Shows the count, then lowers it. After showWheelState(3) the ticks show 3, 2 and 1, and the
// fourth finds 0, clears the text, stops the timer and calls sendWheelState(). The button stays
// disabled until showWheelState() is called with 0.
void LobbyButtons::updateXYZPDaoJiShi() {
    if (zhuanLunCountdown_ > 0) {
        zhuanLunTimeL_->setString(CUtility::TimeToStringFormate(zhuanLunCountdown_, false));
        zhuanLunBtn_->setEnabled(false);
    } else {
        lobby_.unschedule(&ChooseRoomLayer::updateXYZPDaoJiShi);
        zhuanLunTimeL_->setString("");
        lobby_.messages().sendWheelState();
    }
    --zhuanLunCountdown_;
}

// Shows or hides the badge with the "1" that build() gave it; the shaking is left to
// updateChestBtnState().
void LobbyButtons::setSharePending(bool pending) {
    isSharePending_ = pending;
    shareBadge_.setVisible(pending);
}
