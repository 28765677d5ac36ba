/*
 * Shows the current player's head, name, level, gold, diamonds, trophies and unread mail in one
 * strip, with buttons leading to the shop and the mail. initWithInfo builds the parts with
 * placeholder figures, and updateView must follow to fill them from Player::currentPlayer, which
 * has to exist by then. The unread count comes from the lobby screen instead and can be refreshed
 * alone through updateNewMsgNum. The tap handlers open their panel and report an event whose
 * wording depends on which match screen is active.
 */
#include "match/BiSaiInfoBar.h"

#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/SocialMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MailScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/ShopScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <string>

namespace {

constexpr float kBarW = 1092;
constexpr float kBarH = 85;

UICtr* ctr() { return UICtr::shareUICtr(); }

// Turns an offset from the bar's centre into the bar's own coordinates, whose origin is the lower
// left corner: around(-500, 0) gives (46, 42.5).
eng::Vec2 around(float x, float y) { return {kBarW / 2 + x, kBarH / 2 + y}; }

eng::Label* amount(eng::Node* plate, float xFraction) {
    eng::Label* text = ScreenArt::ttf("0", 22);
    text->setTextColor(eng::Color4B(255, 255, 255, 255));
    // Anchored at its right edge, so a longer amount grows to the left and stays clear of the plus
    // button. On the 205 wide plates a fraction of 0.75 fixes that edge at 153.75.
    text->setAnchorPoint({1, 0.5f});
    text->setPosition(plate->getContentSize().width * xFraction, plate->getContentSize().height / 2);
    plate->addChild(text, 1);
    return text;
}

eng::Sprite* icon(eng::Node* plate, const char* name, float x) {
    eng::Sprite* s = ScreenArt::sprite(name);
    s->setScale(1.3f);
    // The callers pass x 0, which centres the icon on the plate's left edge so that half of it
    // overhangs.
    s->setPosition(x, plate->getContentSize().height / 2);
    plate->addChild(s, 2);
    return s;
}

eng::MenuItemSprite* addButton(eng::Menu* menu, const char* name, const eng::Vec2& at,
                               const std::function<void()>& onTap) {
    // The lambda keeps its own copy of onTap, because the reference may be to a temporary that
    // ends with the call.
    auto* item = eng::MenuItemSprite::create(ScreenArt::sprite("byfish_bisaizjm_addbtn1.png"),
                                             ScreenArt::sprite("byfish_bisaizjm_addbtn2.png"),
                                             [onTap](eng::Ref*) { onTap(); });
    item->setName(name);
    item->setPosition(at);
    // Without a usable picture the item would have no area to tap, so it gets 50 by 50.
    if (item->getContentSize().width < 1) item->setContentSize(eng::Size(50, 50));
    menu->addChild(item);
    return item;
}

} // namespace

// Returns an autoreleased bar, which the caller must add to a parent or retain to keep. A failed
// init deletes the object at once, before it enters the pool.
BiSaiInfoBar* BiSaiInfoBar::createWithInfo() {
    auto* bar = new BiSaiInfoBar();
    if (!bar->initWithInfo()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool BiSaiInfoBar::initWithInfo() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kBarW, kBarH));
    setAnchorPoint({0.5f, 0.5f});
    setName("match_info_bar");
    Player* me = Player::currentPlayer();

    head_ = PlayerHeadItem::createWithPlayer(me, nullptr, true, true);
    // Stands in for the head's height when no head item could be made. The name and level plates
    // are placed from it: with 120 the name plate's centre is 13.25 above the bar's middle and the
    // level plate's 7.5 below.
    float headH = 120;
    if (head_) {
        head_->setScale(0.52f);
        head_->setPosition(around(-500, 0));
        head_->setName("bar_head_item");
        // The content size ignores the node's scale, so the factor 0.52 is applied again to get
        // the height seen on screen.
        headH = head_->getContentSize().height * 0.52f;
        addChild(head_, 1);
    }
    eng::Scale9Sprite* namePlate = ScreenArt::nine("byfish_bisaizjm_nametextbg.png", eng::Rect(10, 10, 10, 10),
                                                   eng::Size(215, 35));
    // Adding half the plate's width puts its left edge at -420, the same edge the level plate has
    // below it.
    namePlate->setPosition(around(-420 + 215 / 2.0f, 0.3f * headH - 0.65f * 35));
    addChild(namePlate);
    name_ = ScreenArt::label(me->getPlayName(), 25);
    name_->setName("bar_name_text");
    name_->setDimensions(120, 30);
    name_->setAnchorPoint({0, 0.5f});
    name_->setPosition(215 * 0.32f, 35 / 2.0f);
    namePlate->addChild(name_, 1);
    for (eng::Sprite*& sex : sexIcons_) {
        sex = ScreenArt::sprite("byfish_bisaizjm_male.png");
        sex->setAnchorPoint({1, 0.5f});
        sex->setPosition(215 - 0.4f * sex->getContentSize().width, 35 / 2.0f);
        namePlate->addChild(sex, 1);
    }

    auto* menu = eng::Menu::create();
    menu->setName("bar_menu");
    menu->setPosition(0, 0);
    addChild(menu, 3);

    eng::Scale9Sprite* levelPlate = ScreenArt::nine("byfish_bisaizjm_nametextbg.png", eng::Rect(10, 10, 10, 10),
                                                    eng::Size(150, 33));
    levelBar_ = eng::ProgressTimer::create(ScreenArt::sprite("byfish_bisaizjm_bar.png"));
    if (levelBar_) {
        levelBar_->setType(eng::ProgressTimer::Type::BAR);
        // A midpoint at the left and a change rate along x alone make the bar fill from left to
        // right at full height.
        levelBar_->setMidpoint({0, 0.5f});
        levelBar_->setBarChangeRate({1, 0});
        levelBar_->setAnchorPoint({0, 0.5f});
        levelBar_->setPosition(2, 33 / 2.0f);
        levelBar_->setPercentage(0);
        levelPlate->addChild(levelBar_);
    }
    level_ = ScreenArt::ttf("LV:0", 19);
    level_->setName("bar_level_text");
    level_->enableOutline(eng::Color4B(5, 56, 112, 255), 2);
    level_->setAnchorPoint({0, 0.5f});
    level_->setPosition(55, 33 / 2.0f);
    levelPlate->addChild(level_, 1);
    // The whole level plate, with its bar and text, serves as the button's picture; a tap on it
    // just plays a sound.
    auto* levelButton = eng::MenuItemSprite::create(levelPlate, nullptr,
                                                    [](eng::Ref*) { UICtr::playEffect("open_UI.mp3", false, false); });
    levelButton->setName("btn_level");
    levelButton->setPosition(around(-420 + 150 / 2.0f, 33 / 2.0f - 0.2f * headH));
    menu->addChild(levelButton);

    eng::Scale9Sprite* goldPlate = ScreenArt::nine("byfish_bisaizjm_nametextbg.png", eng::Rect(10, 10, 10, 10),
                                                   eng::Size(205, 45));
    goldPlate->setPosition(around(-175, 0));
    addChild(goldPlate);
    gold_ = amount(goldPlate, 0.75f);
    gold_->setName("bar_gold_text");
    icon(goldPlate, "byfish_bisaizjm_goldicon.png", 0);
    addButton(menu, "btn_add_gold", around(-90, 0), [this] { goldTouched(); });

    eng::Scale9Sprite* gemPlate = ScreenArt::nine("byfish_bisaizjm_nametextbg.png", eng::Rect(10, 10, 10, 10),
                                                  eng::Size(205, 45));
    gemPlate->setPosition(around(85, 0));
    addChild(gemPlate);
    diamonds_ = amount(gemPlate, 0.75f);
    diamonds_->setName("bar_diamond_text");
    icon(gemPlate, "byfish_bisaizjm_gem.png", 0);
    addButton(menu, "btn_add_diamond", around(170, 0), [this] { diamondTouched(); });

    eng::Scale9Sprite* cupPlate = ScreenArt::nine("byfish_bisaizjm_nametextbg.png", eng::Rect(10, 10, 10, 10),
                                                  eng::Size(176, 45));
    cupPlate->setPosition(around(340, 0));
    addChild(cupPlate);
    icon(cupPlate, "byfish_bisaizjm_cup.png", 0);
    trophies_ = amount(cupPlate, 0.9f);
    trophies_->setName("bar_trophy_text");

    eng::Sprite* pictures[2] = {ScreenArt::sprite("byfish_bisaizjm_mailbtn1.png"),
                                ScreenArt::sprite("byfish_bisaizjm_mailbtn2.png")};
    // The button shows one picture at rest and the other while pressed, so each carries its own
    // dot and count and both must be kept in step. The count is a child of its dot and disappears
    // with it.
    for (int i = 0; i < 2; ++i) {
        // Gives a picture without a size an area to tap, large enough to hold the dot's centre at
        // (82, 65).
        if (pictures[i]->getContentSize().width < 1) pictures[i]->setContentSize(eng::Size(90, 80));
        dots_[i] = ScreenArt::sprite("byfish_public_reddot.png");
        dots_[i]->setName("mail_red_dot");
        dots_[i]->setPosition(82, 65);
        pictures[i]->addChild(dots_[i]);
        counts_[i] = ScreenArt::label("", 20);
        counts_[i]->setName("mail_count_text");
        counts_[i]->enableOutline(eng::Color4B(41, 0, 0, 255), 2);
        counts_[i]->setPosition(dots_[i]->getContentSize().width / 2, dots_[i]->getContentSize().height / 2 + 2);
        dots_[i]->addChild(counts_[i]);
    }
    auto* mail = eng::MenuItemSprite::create(pictures[0], pictures[1], [this](eng::Ref*) { mailTouched(); });
    mail->setName("btn_mail");
    mail->setPosition(around(490, 0));
    menu->addChild(mail);

    // Both need name_ and the icons to exist, so they come last. The amounts and the level keep
    // their placeholders until updateView runs.
    colourName();
    showSexIcons();
    return true;
}

// User type 0 gets white text with a black outline, 1 to 10 red and 11 upwards orange. In the
// coloured cases the outline has the text's own colour, which just thickens the letters.
void BiSaiInfoBar::colourName() {
    const int vip = Player::currentPlayer()->getUserType();
    if (vip == 0) {
        name_->setTextColor(eng::Color4B(255, 255, 255, 255));
        name_->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    } else if (vip < 11) {
        name_->setTextColor(eng::Color4B(255, 0, 0, 255));
        name_->enableOutline(eng::Color4B(255, 0, 0, 255), 1);
    } else {
        name_->setTextColor(eng::Color4B(255, 153, 0, 255));
        name_->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
    }
}

void BiSaiInfoBar::showSexIcons() {
    // An icon hidden here stays hidden: the bar never shows it again.
    const int sex = Player::currentPlayer()->getSex();
    if (sex == 0) {
        sexIcons_[0]->setVisible(false);
        sexIcons_[1]->setVisible(false);
    } else if (sex == 1) {
        sexIcons_[1]->setVisible(false);
    } else {
        sexIcons_[0]->setVisible(false);
    }
}

// head_ and levelBar_ are checked because init tolerates their absence; the labels are always made
// there. The name's colour is set again since the user type may have changed along with the name.
void BiSaiInfoBar::updateView() {
    Player* me = Player::currentPlayer();
    if (head_) head_->updatePlayer(me);
    name_->setString(me->getPlayName());
    colourName();
    if (levelBar_) levelBar_->setPercentage(static_cast<float>(me->getLevelRatio()));
    level_->setString("LV:" + std::to_string(me->getLevel()));
    gold_->setString(std::to_string(me->getGameGold()));
    trophies_->setString(std::to_string(me->getJiangBeiNum()));
    diamonds_->setString(std::to_string(me->getDimondNum()));
    showSexIcons();
    updateNewMsgNum();
}

// Adds the lobby's system and friend message counts: 3 and 2 show "5" on both pictures. When the
// total is 0, or no lobby screen is found, the dots are hidden and the texts emptied.
void BiSaiInfoBar::updateNewMsgNum() {
    int unread = 0;
    if (auto* lobby = ctr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) {
        unread = lobby->getUndelSysMsgNum() + lobby->getUndelFriPriMsgNum();
    }
    for (int i = 0; i < 2; ++i) {
        dots_[i]->setVisible(unread >= 1);
        counts_[i]->setString(unread >= 1 ? std::to_string(unread) : std::string());
    }
}

// The prefix names the match-type choice while that panel is active and the match list otherwise,
// so the result depends on the moment of the call.
std::string BiSaiInfoBar::eventText(const char* what) {
    const bool choice = ctr()->isLayerActive(UILK_BiSaiChooseRoomPanel);
    return std::string(choice ? "Tolvane比赛主界面-" : "Tolvane比赛列表-") + what;
}

void BiSaiInfoBar::goldTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // If the shop does not open, its gold page is skipped but the event is still reported.
    if (auto* shop = ctr()->openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscJBCZTouched();
    PlatformAPI::TDSDEvent(eventText("充值(金币)"));
}

void BiSaiInfoBar::diamondTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    if (auto* shop = ctr()->openPanel<ShopScreen>(UILK_ShopPanel)) shop->yxscZSCZTouched();
    PlatformAPI::TDSDEvent(eventText("充值(钻石)"));
}

void BiSaiInfoBar::mailTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Taken before the mail opens, so the prefix describes the screen on which the button was
    // tapped.
    const std::string event = eventText("打开邮件");
    MailScreen* mail = ctr()->openNewPanel<MailScreen>(UILK_NewsLayer);
    if (mail) {
        // Hands the lobby's two counts to the mail screen separately, whereas the bar's dot shows
        // their sum. Without a lobby screen the mail keeps its own initial counts.
        if (auto* lobby = ctr()->find<LobbyScreen>(UILK_ChooseRoomLayer)) {
            mail->updateNewXTXXNum(lobby->getUndelSysMsgNum());
            mail->updateNewHYSXNum(lobby->getUndelFriPriMsgNum());
        }
    }
    // The messages are requested even when no mail screen was opened; the waiting circle needs
    // both the screen and its loading layer.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_PrivateMessages());
    if (mail && mail->getLoadingLayer()) mail->getLoadingLayer()->activateWithTip(UICtr::getMLWById(1005).c_str());
    PlatformAPI::TDSDEvent(event);
}
