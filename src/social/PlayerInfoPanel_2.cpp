/*
 * Builds the card's widgets once, empty, and fills them from a Player each time loadInfo runs: for
 * the player the card is opened on, and again when a details reply names the same user id. A big
 * head picture that is not held locally is downloaded while a scheduled check waits for its file,
 * so the default head shows in the meantime. activate joins the five sessions that replies come
 * over; afterScale leaves them, stops the check and gives up the registry entry. Deleting a friend
 * goes through a confirmation, and deleteSent_ ties the answer to the card that asked.
 */
#include "social/PlayerInfoPanel_2.h"

#include "data/CityConfig.h"
#include "data/SCConfig.h"
#include "data/SafePath.h"
#include "data/VipLevelConfig.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shell/VipFrameGlints.h"
#include "social/FriendComposers.h"
#include "social/FriendLayer.h"
#include "social/SocialSession.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The content area. The background is 54 higher (420 + 54 = 474), and both the title at 474 - 47 =
// 427 and the close button at 420 + 23 = 443 lie in that extra strip.
const eng::Size kShow(665, 420);
const eng::Vec2 kFramePlace(100, 292);
constexpr const char* kFrame = "bigHIBgP.png";
constexpr const char* kFemaleFrame = "bigHIBgPnv.png";
// The start and every stop of the file check share this key; a stop under another key would miss
// the running check.
constexpr const char* kHeadCheckKey = "loadLocalHeadIcon";

void tip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// A missing row, an empty value and "0" all count as off; other text counts as on. The switch
// governs two things on the card: the player's own signature and the player's own head picture.
bool showsPlayerInfo() {
    const SCConfig* on = SCList::getConfigByName("isShowPlayerInfo");
    return on && !on->scValue.empty() && on->scValue != "0";
}

// Anchored at the middle of its left edge, so text of differing length grows to the right from x.
// The callers put x 30 to the right of the row's icon, as 30 and 60 or 250 and 280.
eng::Label* boxLabel(eng::Node* box, const char* name, float x, float y, bool shadow) {
    eng::Label* l = ScreenArt::label("", 25);
    l->setName(name);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(x, y);
    if (shadow) l->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    box->addChild(l);
    return l;
}

void boxIcon(eng::Node* box, const char* picture, float x, float y) {
    if (eng::Sprite* s = ScreenArt::sprite(picture)) {
        s->setPosition(x, y);
        box->addChild(s);
    }
}

} // namespace

PlayerInfoPanel_2* PlayerInfoPanel_2::create() { return eng::createNode<PlayerInfoPanel_2>(); }

// Creates each widget without player data, so loadInfo must run before the card says anything. It
// fails when the base panel fails or when either friend button cannot be made, since later code
// uses both buttons unchecked; the close button may be absent.
bool PlayerInfoPanel_2::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    eng::Scale9Sprite* bg = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50),
                                            eng::Size(kShow.width, kShow.height + 54));
    bg->setAnchorPoint(eng::Vec2(0, 0));
    content->addChild(bg);
    eng::Label* title = ScreenArt::ttf("详细资料", 30);
    title->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
    title->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height - 47);
    content->addChild(title);

    frame_ = ScreenArt::sprite(kFrame);
    frame_->setName("bigHeadFrame");
    frame_->setPosition(kFramePlace);
    // Order 2 puts the frame above the head, which placeHead adds later at order 1, and both above
    // the background.
    content->addChild(frame_, 2);
    eng::Label* caption = ScreenArt::label("- ID号 -", 30);
    caption->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    caption->setPosition(100, 292 - 103 - 20);
    content->addChild(caption, 2);
    idL_ = ScreenArt::label("", 30);
    idL_->setName("idLabel");
    idL_->setPosition(100, 292 - 103 - 55);
    content->addChild(idL_, 2);

    infoBox_ = ScreenArt::nine("s9_qingsetoumingBg.png", eng::Rect(10, 10, 35, 30), eng::Size(430, 329));
    infoBox_->setPosition(415, 237);
    content->addChild(infoBox_);
    // Both signs share one spot and start hidden. loadInfo shows the one for sex 1 or 2, and
    // neither for another value.
    male_ = ScreenArt::sprite("room_nan.png");
    female_ = ScreenArt::sprite("roon_nv.png");
    for (eng::Sprite* s : {male_, female_}) {
        if (!s) continue;
        s->setPosition(30, 296);
        s->setVisible(false);
        infoBox_->addChild(s);
    }
    nameL_ = boxLabel(infoBox_, "nameLabel", 60, 296, false);
    boxIcon(infoBox_, "jb.png", 250, 296);
    goldL_ = boxLabel(infoBox_, "goldLabel", 280, 296, false);
    boxIcon(infoBox_, "line_FP.png", 215, 272);
    boxIcon(infoBox_, "info_srdg.png", 30, 242);
    birthdayL_ = boxLabel(infoBox_, "birthdayLabel", 60, 242, true);
    boxIcon(infoBox_, "info_mlh.png", 250, 242);
    charmL_ = boxLabel(infoBox_, "charmLabel", 280, 242, true);
    boxIcon(infoBox_, "line_FP.png", 215, 218);
    boxIcon(infoBox_, "info_fangzi.png", 30, 188);
    cityL_ = boxLabel(infoBox_, "cityLabel", 60, 188, true);
    boxIcon(infoBox_, "line_FP.png", 215, 164);
    boxIcon(infoBox_, "info_xz.png", 30, 136);
    signatureL_ = boxLabel(infoBox_, "signatureLabel", 60, 119, true);
    boxIcon(infoBox_, "line_FP.png", 215, 80);
    // The row stays at the box's origin, so the badge positions in loadInfo are box coordinates. A
    // node of its own lets a refill drop the old badges without touching the labels and icons
    // beside them.
    badgeRow_ = eng::Node::create();
    badgeRow_->setName("badges");
    infoBox_->addChild(badgeRow_, 3);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(kShow.width / 2, 35);
    content->addChild(menu, 2);
    // Kept so that showFriendButtons can hide both buttons at once on the player's own card. The
    // two buttons are given no position and lie on the same place, so just one may be visible at a
    // time.
    friendMenu_ = menu;
    addBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_RED, "添加好友", nullptr,
                                             [this](eng::Ref*) { addFriendTouched(); });
    deleteBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_RED, "删除好友", nullptr,
                                                [this](eng::Ref*) { deleteFriendTouched(); });
    if (!addBtn_ || !deleteBtn_) return false;
    addBtn_->setName("addFriend");
    deleteBtn_->setName("deleteFriend");
    menu->addChild(addBtn_);
    menu->addChild(deleteBtn_);
    eng::Menu* closeMenu = eng::Menu::create();
    closeMenu->setPosition(0, 0);
    content->addChild(closeMenu, 2);
    if (MyMenuItemSprite* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr, [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        })) {
        close->setName("close");
        close->setPosition(kShow.width - 36, kShow.height + 23);
        closeMenu->addChild(close);
    }
    return true;
}

// The result is also null when the opened card is not of this class.
PlayerInfoPanel_2* PlayerInfoPanel_2::activateWithPlayer(Player* player) {
    return dynamic_cast<PlayerInfoPanel_2*>(openPlayerCard(player));
}

// The digits are split by division: 19900507 gives 19900507 / 10000 = 1990, then 507 / 100 = 5 and
// 507 % 100 = 7, padded to "1990-05-07".
std::string PlayerInfoPanel_2::birthdayText(int v) {
    if (v == 0) return "保密";
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", v / 10000, v % 10000 / 100, v % 100);
    return text;
}

// Each decimal digit is a flag that is set only when it is exactly 1; a range test such as 1000 to
// 1999 checks the leading digit of the remainder. For 101001 the first, third and last tests hold,
// which gives dj_qcsh, info_haixing and dj_ygb. The order of the tests is the order on the card.
std::vector<std::string> PlayerInfoPanel_2::badgePictures(uint32_t c) {
    std::vector<std::string> out;
    if (c >= 100000 && c <= 199999) out.emplace_back("dj_qcsh.png");
    if (c % 100000 >= 10000 && c % 100000 <= 19999) out.emplace_back("dj_lmy.png");
    if (c % 10000 >= 1000 && c % 10000 <= 1999) out.emplace_back("info_haixing.png");
    if (c % 1000 >= 100 && c % 1000 <= 199) out.emplace_back("dj_hjx.png");
    if (c % 100 >= 10 && c % 100 <= 19) out.emplace_back("dj_hzz.png");
    if (c % 10 == 1) out.emplace_back("dj_ygb.png");
    return out;
}

// Must leave no trace of the player shown before, because the same card is filled more than once.
// A null player leaves it as it was.
void PlayerInfoPanel_2::loadInfo(Player* player) {
    if (!player) return;
    // Set before the helpers below, as showFriendButtons and showHead read player_ and not the
    // argument. The RefPtr also keeps a Player built from a reply alive while the card shows it.
    player_ = player;
    idL_->setString(std::to_string(player->getUserId()));
    const social::NameColour colour = social::nameColourOf(player->getUserType());
    nameL_->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    // The card is filled again by the details reply: a lower level than before loses the outline.
    if (colour.outlined)
        nameL_->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
    else
        nameL_->disableEffect(eng::LabelEffect::OUTLINE);
    nameL_->setString(player->getPlayName());
    if (male_) male_->setVisible(player->getSex() == 1);
    if (female_) female_->setVisible(player->getSex() == 2);
    goldL_->setString(std::to_string(player->getGameGold()));
    charmL_->setString(std::to_string(player->getMeiliNum()));
    // The city is stored as text holding an id. atoi turns empty or non-numeric text into 0, and
    // an id without a row shows as "保密".
    const CityConfig* city = CityList::getCityById(std::atoi(player->getLiveCity().c_str()));
    cityL_->setString(city ? city->Country + city->Province + city->City : std::string("保密"));
    birthdayL_->setString(birthdayText(player->getBirthday()));
    showFriendButtons();
    signatureL_->setString(showsPlayerInfo() && !player->getInfo().empty() ? player->getInfo()
                                                                           : std::string("这家伙很聪明，什么都没留下"));
    // The order matters: the old VIP decoration goes first, showHead then sets the plain frame for
    // the sex, and only after that does a level above 0 replace the picture. With showHead last,
    // the plain frame would cover the VIP one.
    clearVipFrame();
    showHead();
    if (player->getUserType() > 0) {
        setHeadFrameFromVipLevel(player->getUserType());
        addToHeadFrameLevelIcon(player->getUserType());
    }
    badgeRow_->removeAllChildren();
    int k = 0;
    for (const std::string& picture : badgePictures(static_cast<uint32_t>(player->getPresentStatus()))) {
        if (eng::Sprite* s = ScreenArt::sprite(picture.c_str())) {
            s->setName(picture);
            s->setScale(0.5f);
            s->setPosition(40 + 60.0f * k, 40);
            badgeRow_->addChild(s);
        }
        // Counts on even when a picture could not be made, so the later badges keep their places:
        // the third stands at 40 + 60 * 2 = 160 whether or not the second is there.
        ++k;
    }
}

// The player's own card hides the whole menu, whatever the friend flag says. On other cards a
// non-zero flag shows the delete button and zero the add button.
void PlayerInfoPanel_2::showFriendButtons() {
    const bool own = player_ && player_->getUserId() == Player::currentPlayer()->getUserId();
    friendMenu_->setVisible(!own);
    const bool friendOf = player_ && player_->getIsMyFriend() != 0;
    deleteBtn_->setVisible(friendOf);
    addBtn_->setVisible(!friendOf);
}

// Decides between three sources: a local file that is still in date, a download with the default
// picture shown until it arrives, or the default picture alone when the switch is off or the
// player has set no picture.
void PlayerInfoPanel_2::showHead() {
    if (head_) head_->removeFromParent();
    head_ = nullptr;
    // Without this, a check begun for an earlier player would go on after the card has turned to
    // one that needs no download.
    unschedule(kHeadCheckKey);
    const int id = player_->getUserId();
    const bool female = player_->getSex() == 2;
    std::string picture = female ? "default_BFHI.png" : "default_BMHI.png";
    bool fromFile = false;
    if (showsPlayerInfo() && player_->getIsSetHeadIcon()) {
        if (PlayerHeadItem::isLocalHaveBigHI(id) && !PlayerHeadItem::isHIOutTime(PlayerHeadItem::bigKey(id))) {
            fromFile = true;
        } else {
            eng::HttpRequest* request = eng::HttpRequest::create();
            request->setRequestType(eng::HttpRequest::Type::GET);
            request->setUrl(PlayerHeadItem::getBHIUrl(id));
            request->setTag(std::to_string(id));
            request->setResponseCallback(this, [](eng::HttpClient* client, eng::HttpResponse* response) {
                UICtr::shareUICtr()->OnBHICompleted(client, response);
            });
            eng::HttpClient* http = eng::HttpClient::getInstance();
            http->setTimeoutForConnect(PlayerHeadItem::kPictureConnectTimeoutSeconds);
            http->send(request);
            // The response does not touch the head on the card. This check finds the file and
            // swaps the picture, so it has to run from the moment the request is sent.
            schedule([this](float dt) { loadLocalHeadIcon(dt); }, kHeadCheckKey);
        }
    }
    eng::Sprite* s = fromFile ? eng::Sprite::create(PlayerHeadItem::getBHIFilePath(id))
                              : ScreenArt::sprite(picture.c_str());
    // A local file that exists but cannot be made into a sprite falls back to the default head.
    if (!s) s = ScreenArt::sprite(picture.c_str());
    setFramePicture(female ? kFemaleFrame : kFrame);
    if (!s) return;
    placeHead(s);
}

// A name without a sprite frame leaves the present picture in place.
void PlayerInfoPanel_2::setFramePicture(const std::string& name) {
    if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(name.c_str())) frame_->setSpriteFrame(f);
}

// Leaves the frame's picture alone, which showHead resets right after. The glints share one tag
// and the lookup yields one child at a time, hence the loop. Sparkle and plate are only hidden:
// the sparkle is used again, and the plate is replaced when the next level is shown.
void PlayerInfoPanel_2::clearVipFrame() {
    while (eng::Node* glint = frame_->getChildByTag(kGlintTag)) frame_->removeChild(glint);
    if (sparkle_) sparkle_->setVisible(false);
    if (plate_) plate_->setVisible(false);
    frame_->setPosition(kFramePlace);
}

// The old glints go before the row is looked up, so they are gone on each way out, and a second
// call does not pile new ones on top of them.
void PlayerInfoPanel_2::setHeadFrameFromVipLevel(int vipLevel) {
    while (eng::Node* glint = frame_->getChildByTag(kGlintTag)) frame_->removeChild(glint);
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(vipLevel);
    if (!row) {
        frame_->setPosition(kFramePlace);
        if (sparkle_) sparkle_->setVisible(false);
        return;
    }
    // The size test guards the two indexes read here and below: entry 1 names the big frame
    // picture, and entry 2 only has to be non-empty.
    if (row->PhotoFrame.size() < 3 || row->PhotoFrame[2].empty()) return;
    if (!isBareName(row->PhotoFrame[1])) {
        eng::log("PlayerInfoPanel_2: VIP level %d has no usable big frame picture", vipLevel);
        return;
    }
    setFramePicture(row->PhotoFrame[1]);
    frame_->setPosition(kFramePlace);
    // Measured after the picture was changed, because the new frame may have another size than the
    // plain one.
    const eng::Vec2 middle = ScreenArt::middleOf(frame_);
    // Created once and kept as a child of the frame, so it follows the frame and its looping
    // action is started a single time; later calls only centre and show it.
    if (!sparkle_) {
        sparkle_ = ScreenArt::sprite("vipLevel_midFrame_tx0.png");
        sparkle_->setName("frameSparkle");
        frame_->addChild(sparkle_, 1);
        ScreenArt::runIf(sparkle_, ScreenArt::loopedFrames("vipLevel_midFrame_tx%d.png", 0, 5, 0.15f));
    }
    sparkle_->setPosition(middle);
    sparkle_->setVisible(true);
    VipFrameGlints::addTo(frame_, vipLevel, kGlintTag);
}

// Places the plate by the frame's width, so it has to run after setHeadFrameFromVipLevel has
// chosen the picture. On a frame 200 wide the plate's left edge would be at 200 - 62 = 138.
void PlayerInfoPanel_2::addToHeadFrameLevelIcon(int vipLevel) {
    if (!VipLevelList::getVipLevelConfigById(vipLevel)) {
        if (plate_) plate_->setVisible(false);
        return;
    }
    // The icon depends on the level, so the old plate is taken off and not reused. The assignment
    // below replaces the pointer even when no icon comes back, and so it does not keep pointing at
    // the removed node.
    if (plate_) plate_->removeFromParent();
    plate_ = PlayerHeadItem::getVipIcon(vipLevel);
    if (!plate_) return;
    plate_->setName("levelPlate");
    plate_->setAnchorPoint(eng::Vec2(0, 0.5f));
    plate_->setPosition(frame_->getContentSize().width - 62, 45);
    frame_->addChild(plate_, 3);
}

// Stretches a picture of whatever size to 150 by 206, each axis by itself: 300 by 300 gets the
// scales 0.5 and about 0.69. A zero size keeps its scale, which avoids a division by zero. The
// caller takes the previous head off first, because head_ is overwritten here.
void PlayerInfoPanel_2::placeHead(eng::Sprite* s) {
    s->setName("bigHead");
    const eng::Size size = s->getContentSize();
    if (size.width > 0 && size.height > 0) {
        s->setScaleX(150 / size.width);
        s->setScaleY(206 / size.height);
    }
    s->setPosition(100, 296);
    getContentNode()->addChild(s, 1);
    head_ = s;
}

// Stops itself only after a head was placed. A missing file, or one that does not yet load as a
// sprite, just means another try, and the default head stays up until its replacement exists.
void PlayerInfoPanel_2::loadLocalHeadIcon(float) {
    if (!player_) return;
    const std::string path = PlayerHeadItem::getBHIFilePath(player_->getUserId());
    if (!eng::FileUtils::getInstance()->isFileExist(path)) return;
    eng::Sprite* s = eng::Sprite::create(path);
    if (!s) return;
    if (head_) head_->removeFromParent();
    placeHead(s);
    unschedule(kHeadCheckKey);
}

// Passes the downloaded data on to be kept under the shown player's id and changes nothing on the
// card itself.
void PlayerInfoPanel_2::OnBHICompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !player_) return;
    PlayerHeadItem::keepDownloadedPicture(response, player_->getUserId(), true);
}

void PlayerInfoPanel_2::activate() {
    BaseTouchPanel::activate();
    for (SessionSubscription* s : {&blackjack_, &forest_, &birds_, &fruit_, &hall_}) s->add();
}

// Undoes what activate and the time on screen set up. Clearing deleteSent_ keeps a late delete
// answer from being taken as this card's after it has closed.
void PlayerInfoPanel_2::afterScale() {
    for (SessionSubscription* s : {&blackjack_, &forest_, &birds_, &fruit_, &hall_}) s->remove();
    unschedule(kHeadCheckKey);
    deleteSent_ = false;
    UICtr* ctr = UICtr::shareUICtr();
    // Only its own entry is removed: if another card has been registered under the key meanwhile,
    // that one stays.
    if (ctr->getLayerByKey(UILK_PlayerInfoPanel_2) == this) ctr->deleteLayerFromMapByKey(UILK_PlayerInfoPanel_2);
    BaseTouchPanel::afterScale();
}

// Carries the reply over to the fields loadInfo reads; the charm ends up in MeiliNum and the badge
// digits in PresentStatus. Flowers, eggs and the level values are kept in the Player, though the
// card has no label for them.
Player* PlayerInfoPanel_2::playerFromReply(const NetCmd_GetPlayerInfoReply& r) {
    Player* p = Player::create();
    p->setUserId(static_cast<int>(r.userId));
    p->setNickName(r.nickName);
    p->setSexByNew(r.sex);
    p->setLiveCity(r.city);
    p->setUserType(r.userType);
    p->setBirthday(static_cast<int>(r.birthday));
    p->setGameGold(static_cast<int>(r.gold));
    p->setFlowers(static_cast<int>(r.flowers));
    p->setEggs(static_cast<int>(r.eggs));
    p->setLevelRatio(r.levelRatio);
    p->setLevel(r.level);
    p->setIsSetHeadIcon(r.hasHeadPicture);
    p->setIsMyFriend(r.isMyFriend);
    p->setMeiliNum(static_cast<int>(r.charm));
    p->setPresentStatus(static_cast<int>(r.badges));
    p->setInfo(r.signature);
    return p;
}

bool PlayerInfoPanel_2::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<PlayerInfoPanel_2>;
    // Built once for all cards, which works because the handlers receive the card as an argument
    // and capture nothing.
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::GetPlayerInfo,
                        [](PlayerInfoPanel_2& card, MsgParam& p) {
                            // A card that is closing takes nothing.
                            if (!card.isActivate()) return false;
                            // A failed reply is handled before the body is read, so no player id
                            // is compared in this case and the open card shows the error.
                            if (p.status != 0) {
                                card.onPlayerInfo(p);
                                return true;
                            }
                            NetCmd_GetPlayerInfoReply reply;
                            if (!readMessage(p, reply)) return true;
                            // The details of another player are someone else's (the friends
                            // window's search, for one).
                            if (!card.player_ || static_cast<int>(reply.userId) != card.player_->getUserId())
                                return false;
                            // The card turns to a new Player made from the reply, and the whole of
                            // it is filled again, head and frame included.
                            card.loadInfo(playerFromReply(reply));
                            return true;
                        }),
        Route::deciding(HallMsg::DeleteFriend, &PlayerInfoPanel_2::onDeleteFriendReply),
        // The lobby and the table read the pushed wealth too.
        Route::reply<&PlayerInfoPanel_2::onWealth>(HallMsg::MoneyRefresh, Route::kPassOn),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void PlayerInfoPanel_2::onPlayerInfo(MsgParam& param) {
    if (param.status == kPlayerMissing) {
        tip("您要添加的玩家不存在。");
    } else {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
    }
}

// The flag is cleared for success and failure alike, so one request takes one answer. Success also
// updates the friends window, if there is one, and closes the card; a failure leaves the card open
// with its buttons unchanged.
bool PlayerInfoPanel_2::onDeleteFriendReply(MsgParam& param) {
    // Only the card that asked reads the answer.
    if (!deleteSent_) return false;
    deleteSent_ = false;
    if (param.status == 0) {
        tip("删除好友成功！");
        addBtn_->setVisible(true);
        deleteBtn_->setVisible(false);
        if (player_) player_->setIsMyFriend(0);
        UICtr* ctr = UICtr::shareUICtr();
        if (auto* friends = ctr->find<FriendLayer>(UILK_FriendLayer); friends && player_) {
            friends->onDeleteFriend(player_->getUserId());
        }
        deactivate();
    } else if (param.status == kNotAFriend) {
        tip("对不起，对方不是您的好友。");
    } else {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
    }
    return true;
}

// The local player's wealth is stored whichever player the card shows.
void PlayerInfoPanel_2::onWealth(const NetCmd_MoneyRefresh& money) {
    Player* me = Player::currentPlayer();
    me->setWealth(money.gold, money.rechargeFen, money.diamonds);
    // The pushed gold is the local player's: only the own card shows it.
    if (player_ && player_->getUserId() == me->getUserId()) goldL_->setString(std::to_string(me->getGameGold()));
}

// Only opens the message composer for this player; the card sends no friend request itself.
void PlayerInfoPanel_2::addFriendTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!player_) return;
    if (AddFrdMsgPanel* composer = AddFrdMsgPanel::createWithPlayer(player_.get())) {
        UICtr::shareUICtr()->getUIScene()->addChild(composer, SceneZ::kPanel);
        composer->activate();
    }
}

// Nothing is sent yet: sendDelFriendMsg is handed to the dialog as its callback. A very long name
// is cut to fit the buffer.
void PlayerInfoPanel_2::deleteFriendTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (!player_) return;
    char text[160];
    std::snprintf(text, sizeof text, "您确定要删除好友[%s]吗？", player_->getPlayName().c_str());
    TipPanel::showTipPanel(text, this, callfuncO_selector(&PlayerInfoPanel_2::sendDelFriendMsg), TipPanelType_OKCancel);
}

void PlayerInfoPanel_2::sendDelFriendMsg(eng::Ref*) {
    if (!player_) return;
    NetCmd_DeleteFriend rec;
    rec.userId = static_cast<uint32_t>(player_->getUserId());
    social::sendOn(social::requestSession(), rec);
    // From here on onDeleteFriendReply accepts an answer; without the flag it would leave the
    // reply to others.
    deleteSent_ = true;
}
