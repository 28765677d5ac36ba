/*
 * Runs the blackjack table: a button sends a request, and the cards, gold and menus change when
 * the server's answer reaches its handler through onMessage. The room status messages drive a
 * round from bidding through the choice of the banker, the deal and the two turns to the
 * settlement, which clears the table again. Seats are kept by client position, with the own player
 * at P4, and server seats are turned into positions by way of mySeat_, so the reply to entering
 * the room must come before messages that name a seat.
 */
#include "minigames/station/BlackJackGameLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/RichText.h"
#include "minigames/station/JieSuanPanel.h"
#include "minigames/station/XuanzhuangPanel.h"
#include "net/BlackJackOnline.h"
#include "net/msg/BlackJackMsgs.h"
#include "shell/CountDownClock.h"
#include "shell/PlayerCardScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/SettingsScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

using BJ::PlayerPos;

namespace {

BlackJackOnline* session() { return BlackJackOnline::getInstance(); }

// Client positions 1..5: where each seat stands.
const eng::Vec2 kSeatAt[BJ::kSeats] = {{470, 610}, {810, 610}, {1090, 350}, {190, 105}, {190, 350}};
// The chips' denominations, largest first.
const int kDenominations[] = {100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};

void play(const char* name) { UICtr::playEffectAtWritePath(name, false, false); }

// The tap handler is copied into the callback and runs after the bet sound. The caption's picture
// name also becomes the item's name, so buttons of one kind in different menus share a name.
eng::MenuItemSprite* tableButton(const char* normal, const char* pressed, const char* caption,
                                 const eng::MenuItem::Callback& onTap) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(ScreenArt::sprite(normal), ScreenArt::sprite(pressed),
                                                            [onTap](eng::Ref* s) {
                                                                play("bj_bet.mp3");
                                                                onTap(s);
                                                            });
    eng::Sprite* label = ScreenArt::sprite(caption);
    const eng::Vec2 middle = ScreenArt::middleOf(item);
    label->setPosition(middle.x, middle.y + 3);
    item->addChild(label);
    item->setName(caption);
    return item;
}

// Unlike tableButton this adds no sound; the handlers passed in play their own. The fixed size of
// 100 makes (50, 50) the middle for the icon, whatever the ball picture measures.
eng::MenuItemSprite* ballButton(const char* icon, const eng::Vec2& at, const eng::MenuItem::Callback& onTap) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(ScreenArt::sprite("btn_blueBall_n.png"),
                                                            ScreenArt::sprite("btn_blueBall_s.png"), onTap);
    item->setContentSize(eng::Size(100, 100));
    eng::Sprite* picture = ScreenArt::sprite(icon);
    picture->setPosition(50, 50);
    item->addChild(picture);
    item->setPosition(at);
    item->setName(icon);
    return item;
}

} // namespace

BlackJackGameLayer* BlackJackGameLayer::create() { return eng::createNode<BlackJackGameLayer>(); }

BlackJackGameLayer::~BlackJackGameLayer() = default;

// The screen is built first because bankerMark_ is made there. mySeat_ starts at 0, which stands
// for no seat yet: both seat conversions refuse to work until the room reply sets it.
bool BlackJackGameLayer::init() {
    if (!TouchLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(eng::Size(1280, 720));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    roomType_ = 1;
    mySeat_ = 0;
    buildScreen();
    buildMenus();
    bankerMark_->setVisible(false);
    return true;
}

void BlackJackGameLayer::buildScreen() {
    eng::Sprite* left = ScreenArt::sprite("gamelayerBg.png");
    left->setAnchorPoint(eng::Vec2(1, 0.5f));
    // The two mirrored halves overlap by one unit, from 639.5 to 640.5, so that no gap shows down
    // the middle.
    left->setPosition(640.5f, 360);
    addChild(left);
    eng::Sprite* right = ScreenArt::sprite("gamelayerBg.png");
    right->setFlippedX(true);
    right->setAnchorPoint(eng::Vec2(0, 0.5f));
    right->setPosition(639.5f, 360);
    addChild(right);
    eng::Sprite* title = ScreenArt::sprite("font_blackjack_glbg.png");
    title->setPosition(640, 300);
    addChild(title);
    eng::Sprite* bar = ScreenArt::sprite("topBar.png");
    bar->setAnchorPoint(eng::Vec2(0.5f, 1));
    bar->setPosition(640, 720);
    // A bar picture without width is left unscaled, which avoids a division by zero.
    if (bar->getContentSize().width > 0) bar->setScaleX(1280 / bar->getContentSize().width);
    addChild(bar);

    eng::Menu* top = eng::Menu::create();
    top->setPosition(0, 0);
    addChild(top, 3);
    top->addChild(ballButton("backIcon.png", eng::Vec2(150, 690), [this](eng::Ref* s) { backBtnCB(s); }));
    top->addChild(ballButton("bj_talkIconInGL.png", eng::Vec2(250, 690), [this](eng::Ref* s) { talkBtnCB(s); }));
    top->addChild(ballButton("wenhaoIcon.png", eng::Vec2(1050, 690), [this](eng::Ref*) {
        play("bj_click_button.mp3");
        for (PlayerPos pos : {PlayerPos::P4, PlayerPos::P5}) {
            getPIFByPos(pos)->showPokerResult("left", PlayerInfoFrame::kStood, 1.0f);
            getPIFByPos(pos)->showPokerResult("right", PlayerInfoFrame::kStood, 5.0f);
        }
    }));
    top->addChild(ballButton("setIcon.png", eng::Vec2(1150, 690), [](eng::Ref*) {
        play("bj_open_Interface.mp3");
        UICtr::shareUICtr()->openNewPanel<SettingsScreen>(UILK_SetPanel, [](SettingsScreen* panel) {
            panel->hideAccountButtons(false);
        });
    }));
    eng::Sprite* shopLook = ScreenArt::sprite("shopIcon.png");
    eng::Sprite* shopPressed = ScreenArt::sprite("shopIcon.png");
    shopPressed->setScale(1.2f);
    eng::MenuItemSprite* shop = eng::MenuItemSprite::create(shopLook, shopPressed, [](eng::Ref*) {
        play("bj_open_Interface.mp3");
        // The shop is not built here: the button opens a shop panel that is already registered and
        // otherwise does nothing more than play its sound.
        if (auto* panel = UICtr::shareUICtr()->find<DRBasePanelDelegate>(UILK_ShopPanel)) panel->activate();
    });
    shop->setName("shopIcon.png");
    shop->setPosition(1120, 600);
    const std::string sparkle = eng::FileUtils::getInstance()->getWritablePath() + "lz_shopIcon.plist";
    // The particle file lies in the writable folder and may be absent; the button then goes
    // without its sparkle.
    if (eng::ParticleSystem* glow = eng::ParticleSystemQuad::create(sparkle)) {
        glow->setPosition(shop->getContentSize().width / 2, 35);
        shop->addChild(glow);
    }
    eng::Sprite* shopWord = ScreenArt::sprite("shop.png");
    shopWord->setPosition(shop->getContentSize().width / 2, 30);
    shopWord->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(1, 255), eng::DelayTime::create(1), eng::FadeTo::create(1, 180), nullptr)));
    shop->addChild(shopWord);
    top->addChild(shop);

    eng::Scale9Sprite* strip = ScreenArt::nine("s9_inputBgInBJTP.png", eng::Rect(10, 10, 50, 26), eng::Size(695, 44));
    strip->setAnchorPoint(eng::Vec2(0, 0.5f));
    strip->setPosition(300, 690);
    addChild(strip, 2);
    eng::DrawNode* stencil = eng::DrawNode::create();
    // The stencil has the strip's size, so a long line of talk is cut off at the strip's edges.
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(695, 44), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setContentSize(eng::Size(695, 44));
    strip->addChild(clip);
    lastTalk_ = eng::ui::RichText::create();
    lastTalk_->setAnchorPoint(eng::Vec2(0, 0.5f));
    lastTalk_->setPosition(eng::Vec2(0, 26));
    clip->addChild(lastTalk_);

    // Entry i holds client position i + 1; getPIFByPos and kSeatAt depend on this order.
    for (int i = 0; i < BJ::kSeats; ++i) {
        seats_[i] = PlayerInfoFrame::createWithPos(BJ::posOf(i + 1));
        seats_[i]->setPosition(kSeatAt[i]);
        seats_[i]->setName("seat" + std::to_string(i + 1));
        addChild(seats_[i], 1);
    }

    clock_ = CountDownClock::create();
    clock_->setPosition(730, 360);
    clock_->setScale(0.8f);
    addChild(clock_, 3);
    // The order is fixed by getBanner and showRoomStatus: 0 for waiting, 1 for the players' turn,
    // 2 for the banker's turn and 3 for starting.
    const char* bannerPictures[] = {"font_ddqtwjjr.png", "font_ddxjcz.png", "font_ddzjcz.png", "font_ddyxks.png"};
    const eng::Vec2 bannerAt[] = {{640, 250}, {640, 270}, {640, 270}, {640, 250}};
    for (int i = 0; i < 4; ++i) {
        banners_[i] = ScreenArt::sprite(bannerPictures[i]);
        banners_[i]->setName(bannerPictures[i]);
        banners_[i]->setPosition(bannerAt[i]);
        addChild(banners_[i], i == 2 ? 0 : 2);
    }
    eng::Scale9Sprite* stakeBox = ScreenArt::nine("s9_yellowFrame.png", eng::Rect(10, 10, 55, 10), eng::Size(150, 40));
    stakeBox->setPosition(1090, 45);
    addChild(stakeBox, 2);
    baseStakeL_ = ScreenArt::label("", 25);
    baseStakeL_->setPosition(75, 20);
    stakeBox->addChild(baseStakeL_);

    bankerMark_ = ScreenArt::sprite("zhuangIcon.png");
    bankerMark_->setName("bankerMark");
    eng::Sprite* turning = ScreenArt::sprite("zhuangIcon_1.png");
    turning->setPosition(ScreenArt::middleOf(bankerMark_));
    // The turning picture stays still when its frames cannot be found.
    if (eng::Animation* frames = ScreenArt::frames("zhuangIcon_%d.png", 1, 6, 0.15f)) {
        turning->runAction(eng::RepeatForever::create(
            eng::Sequence::create(ScreenArt::once(frames), eng::DelayTime::create(0.5f), nullptr)));
    }
    bankerMark_->addChild(turning);
    addChild(bankerMark_, 3);
}

// Makes the menus once, hidden, and the handlers later just switch their visibility. Each menu
// gets buttons of its own from the small factories, because a node can have just one parent.
void BlackJackGameLayer::buildMenus() {
    // Being static, these two names can be used in the lambdas below without being captured.
    static const char* const purpleN = "btn_2_purple_n.png";
    static const char* const purpleS = "btn_2_purple_s.png";
    auto hit = [this](int hand) {
        return tableButton(purpleN, purpleS, "font_yaopai.png", [this, hand](eng::Ref*) { hitBtnCB(hand); });
    };
    auto stand = [this](int hand) {
        return tableButton(purpleN, purpleS, "font_tingpai.png", [this, hand](eng::Ref*) { standBtnCB(hand); });
    };
    auto split = [this] {
        return tableButton(purpleN, purpleS, "font_fenpai.png", [this](eng::Ref* s) { fenpaiBtnCB(s); });
    };
    auto twice = [this] {
        return tableButton(purpleN, purpleS, "font_jiabei.png", [this](eng::Ref* s) { jiabeiBtnCB(s); });
    };
    // The position in this array is the MenuKind that showMenu uses as an index, so lists, names
    // and enum must keep the same order. Hand 1 is the first or left hand, hand 2 the right one.
    const std::vector<eng::MenuItem*> items[kMenus] = {
        {tableButton("btn_2_green_n.png", "btn_2_green_s.png", "font_qiangzhuang.png",
                     [this](eng::Ref* s) { qiangzhuangBtnCB(s); }),
         tableButton("btn_2_red_n.png", "btn_2_red_s.png", "font_buqiang.png",
                     [this](eng::Ref* s) { buqiangBtnCB(s); })},
        {split(), twice(), hit(1), stand(1)},
        {twice(), hit(1), stand(1)},
        {hit(1), stand(1)},
        {hit(2), stand(2)},
        {hit(1), stand(1)},
    };
    const char* names[kMenus] = {"bidMenu", "splitMenu", "firstMenu", "leftMenu", "rightMenu", "singleMenu"};
    for (int k = 0; k < kMenus; ++k) {
        menus_[k] = eng::Menu::createWithItems(items[k]);
        menus_[k]->alignItemsHorizontallyWithPadding(50);
        // The menus of the left and right hand stand 400 apart, since both can be open at once
        // after a split; the rest share the middle.
        menus_[k]->setPosition(k == LeftHandMenu ? 440 : k == RightHandMenu ? 840 : 640, 205);
        menus_[k]->setName(names[k]);
        menus_[k]->setVisible(false);
        addChild(menus_[k], 3);
    }
}

// --- life cycle -------------------------------------------------------------------------------------

void BlackJackGameLayer::activate() {
    active_ = true;
    setVisible(true);
    session_.add();
    listenTouches();
    const std::string music = std::string("bj_bgm") + (ScreenArt::rnd(2) ? "2" : "1") + ".mp3";
    UICtr::shareUICtr()->playBackgroundMusic((eng::FileUtils::getInstance()->getWritablePath() + music).c_str(), true);
    // A newly opened table starts from the waiting state, with no cards, chips, menus or banker.
    cleanTable();
}

void BlackJackGameLayer::deactivate() {
    // The table may go from inside a handler of its own: it lives until the frame ends.
    retain();
    autorelease();
    active_ = false;
    setVisible(false);
    stopTouches();
    UICtr* ctr = UICtr::shareUICtr();
    // The key may belong to another layer by now, so the entry is deleted just when it is this
    // table.
    if (ctr->getLayerByKey(UILK_BlackJackGameLayer) == this) ctr->deleteLayerFromMapByKey(UILK_BlackJackGameLayer);
    session_.remove();
    // A settlement still open goes with the table: it must not stay behind the room choice.
    while (eng::Node* settlement = ctr->getUIScene()->getChildByName(kSettlementName)) settlement->removeFromParent();
    removeFromParent();
    ctr->playBackgroundMusic("music_chooseRoom.mp3", true);
}

// Returns the table to the state between two rounds. The own seat number, the room type and the
// base stake are kept, because they hold for the whole stay in the room.
void BlackJackGameLayer::cleanTable() {
    for (PlayerInfoFrame* seat : seats_) seat->cleanStatus();
    dealCursor_ = 0;
    zhuangPos_ = PlayerPos::None;
    bankerMark_->setVisible(false);
    hideAllMenu();
    // This also stops a deal that is still running, so no further card is sent to a seat just
    // cleaned.
    cleanPaidui();
    resetRoomStatus();
    roomStatus_ = BJRS_Waiting;
    for (ChouMaSprite* chip : chips_) chip->removeFromParent();
    chips_.clear();
}

// --- seats --------------------------------------------------------------------------------------------

PlayerInfoFrame* BlackJackGameLayer::getPIFByPos(PlayerPos pos) const {
    const int n = BJ::toInt(pos);
    // A position outside 1..5 gives null, so callers that pass on a converted server seat must
    // check the result.
    return n >= 1 && n <= BJ::kSeats ? seats_[n - 1] : nullptr;
}

PlayerPos BlackJackGameLayer::posFromServerToClient(int serverSeat) const {
    // Before the room is entered, or for a seat number outside 1..5, there is no position to give.
    if (mySeat_ == 0 || serverSeat < 1 || serverSeat > BJ::kSeats) return PlayerPos::None;
    // Turns the ring so that the own seat lands on 4. With mySeat_ 2, seat 2 gives 8 % 5 + 1 = 4,
    // seat 3 gives 5 and seat 1 gives 3. The 8 also keeps the left side of % positive: the
    // smallest case is 1 - 5 + 8 = 4.
    return BJ::posOf((serverSeat - mySeat_ + 8) % 5 + 1);
}

int BlackJackGameLayer::posFromClientToServer(PlayerPos pos) const {
    const int client = BJ::toInt(pos);
    if (mySeat_ == 0 || client < 1 || client > BJ::kSeats) return 0;
    // The inverse of the turn above: with mySeat_ 2, position 5 gives 7 % 5 + 1 = 3 and position 4
    // gives the own seat 2. The result 0 is kept for no seat.
    return (client + mySeat_) % 5 + 1;
}

PlayerInfoFrame* BlackJackGameLayer::seatOfServer(int serverSeat) const {
    return getPIFByPos(posFromServerToClient(serverSeat));
}

void BlackJackGameLayer::pifSayWords(PlayerPos pos, const std::string& text) {
    PlayerInfoFrame* seat = getPIFByPos(pos);
    // A seat that nobody occupies shows no bubble.
    if (seat && seat->getPlayer()) seat->showTalkInfo(text);
}

// Puts a user on a server seat and returns its frame, or null when the seat cannot be converted.
// Both the seat messages and the reply to entering the room come through here.
PlayerInfoFrame* BlackJackGameLayer::seatPlayer(int serverSeat, uint32_t userId, int gold, const std::string& nick,
                                                int sex, int ownAvatar, int userType, int level, int levelRatio) {
    PlayerInfoFrame* seat = seatOfServer(serverSeat);
    if (!seat) return nullptr;
    Player* there = seat->getPlayer();
    // The same user again means that just the gold can differ, so the Player object is kept; a
    // different user gets a new one, which replaces the former occupant.
    if (there && there->getUserId() == static_cast<int>(userId)) {
        seat->updatePlayerGold(gold);
        return seat;
    }
    Player* p = Player::create();
    p->setUserId(static_cast<int>(userId));
    p->setNickName(nick);
    p->setSex(sex);
    p->setIsSetHeadIcon(ownAvatar);
    p->setUserType(userType);
    p->setGameGold(gold);
    p->setLevel(level);
    p->setLevelRatio(levelRatio);
    seat->updatePlayer(p);
    return seat;
}

// An unsplit hand shows its result at "mid", although its value is read under the name "left". A
// split one has a result on either side.
void BlackJackGameLayer::showResults(PlayerInfoFrame* seat) {
    if (seat->isSplit()) {
        seat->showPokerResult("left", -1, 0);
        seat->showPokerResult("right", -1, 0);
    } else {
        seat->showPokerResult("mid", -1, 0);
    }
}

// Rebuilds one seat for a player who enters while a round is running. It reads roomStatus_,
// zhuangPos_ and mySeat_, so onEnterRoom sets these three before calling it.
void BlackJackGameLayer::showUserStatus(const BJ_UserInfo& info) {
    const BJ_SeatPlayer& who = info.player;
    PlayerInfoFrame* seat = seatPlayer(who.seat, who.userId, who.gold, who.nickName, who.sex, who.ownAvatar,
                                       who.userType, who.level, who.levelRatio);
    if (!seat) return;
    seat->setIsInGame(info.inRound != 0);
    // Somebody who sits at the table but is not in the round has a frame and no cards, so nothing
    // further applies.
    if (!seat->getIsInGame()) return;
    seat->createHandPokers(info.firstCards, info.secondCards);
    const bool own = seat == mySeatFrame();
    const bool banker = seat->getPos() == zhuangPos_;
    switch (roomStatus_) {
    case BJRS_Bidding:
        // A bid of 1 is a grab already made. A bid of 0 on the own seat means that the choice is
        // still open, so the bid menu is offered again.
        if (info.bid == 1) {
            seat->showInfo("qiangzhuang");
        } else if (info.bid == 0 && own) {
            hideAllMenu();
            showMenu(BidMenu);
        }
        break;
    case BJRS_PlayersTurn:
        if (own) {
            hideAllMenu();
            showResults(seat);
            // The banker waits during the players' turn and gets no menu here.
            if (!banker) offerByFinished(info.firstDone, info.secondDone);
        } else if (!banker) {
            if (seat->isSplit()) {
                seat->showPokerResult("left", info.firstDone == 1 ? PlayerInfoFrame::kStood : -1, 0);
                seat->showPokerResult("right", info.secondDone == 1 ? PlayerInfoFrame::kStood : -1, 0);
            } else {
                seat->showPokerResult("mid", info.firstDone == 1 ? PlayerInfoFrame::kStood : -1, 0);
            }
        }
        break;
    case BJRS_BankersTurn:
        // In the banker's turn the other seats are finished and show their results, while the
        // banker's own hand is the one still in play.
        if (!banker) {
            showResults(seat);
        } else if (!seat->isSplit()) {
            if (own) {
                hideAllMenu();
                seat->showPokerResult("mid", -1, 0);
                // A hand above the limit cannot ask for more, so no menu appears.
                if (seat->getPokersValue("left") <= kOfferLimit) showMenu(SingleHandMenu);
            } else {
                seat->showPokerResult("mid", info.firstDone == 1 ? PlayerInfoFrame::kStood : -1, 0);
            }
        }
        break;
    default: break;
    }
}

// --- menus --------------------------------------------------------------------------------------------

void BlackJackGameLayer::hideAllMenu() {
    // Menus are shown one by one on top of what is visible, so the handlers call this before
    // offering a new choice.
    for (eng::Menu* m : menus_) m->setVisible(false);
}

void BlackJackGameLayer::showMenu(MenuKind kind) { menus_[kind]->setVisible(true); }

std::vector<BlackJackGameLayer::MenuKind> BlackJackGameLayer::shownMenus() const {
    std::vector<MenuKind> out;
    for (int k = 0; k < kMenus; ++k) {
        if (menus_[k]->isVisible()) out.push_back(static_cast<MenuKind>(k));
    }
    return out;
}

// Offers the choices for a hand that has not been split. Doubling and splitting need exactly two
// cards; after more cards just hit and stand are left.
void BlackJackGameLayer::offerFirstActions() {
    PlayerInfoFrame* me = mySeatFrame();
    const eng::Vector<PokerSprite*>& hand = me->getFirstHand();
    // No cards, no turn: a seat left out of the round is offered nothing.
    if (hand.empty() || me->getPokersValue("left") > kOfferLimit) return;
    if (hand.size() == 2) {
        // Splitting is offered when both cards have the same number value, for instance two
        // eights; an eight and a nine get the menu without it.
        showMenu(hand.at(0)->getNumValue() == hand.at(1)->getNumValue() ? FirstActionSplitMenu : FirstActionMenu);
    } else {
        showMenu(SingleHandMenu);
    }
}

// Picks the menus from the two done flags the server sends, for somebody who comes back in the
// middle of the players' turn. A hand needs an open flag and a value within the limit to get its
// menu; with both flags at 1 nothing is offered.
void BlackJackGameLayer::offerByFinished(int firstDone, int secondDone) {
    PlayerInfoFrame* me = mySeatFrame();
    const bool split = me->isSplit();
    const bool firstOpen = me->getPokersValue("left") <= kOfferLimit;
    const bool secondOpen = me->getPokersValue("right") <= kOfferLimit;
    // With both flags at 0 an unsplit hand is treated as freshly dealt, while a split one may show
    // the left and the right menu together.
    if (firstDone == 0 && secondDone == 0) {
        if (!split) {
            offerFirstActions();
            return;
        }
        if (firstOpen) showMenu(LeftHandMenu);
        if (secondOpen) showMenu(RightHandMenu);
    } else if (firstDone == 0 && secondDone == 1) {
        if (split && firstOpen) showMenu(LeftHandMenu);
    } else if (firstDone == 1 && secondDone == 0) {
        // An unsplit hand that has stood also arrives as 1 and 0. The split test keeps it from
        // getting a menu for a second hand it does not have.
        if (split && secondOpen) showMenu(RightHandMenu);
    }
}

// --- requests -----------------------------------------------------------------------------------------

template <class Record>
void BlackJackGameLayer::sendRecord(const Record& rec) {
    session()->sendOnlineRecord(rec);
}

// Like the other request buttons this changes nothing on the table: the menu stays open until
// onBid hides it on the server's reply.
void BlackJackGameLayer::qiangzhuangBtnCB(eng::Ref*) {
    NetCmd_BJBid bid;
    bid.choice = NetCmd_BJBid::kGrab;
    sendRecord(bid);
}

void BlackJackGameLayer::buqiangBtnCB(eng::Ref*) {
    NetCmd_BJBid bid;
    bid.choice = NetCmd_BJBid::kPass;
    sendRecord(bid);
}

void BlackJackGameLayer::fenpaiBtnCB(eng::Ref*) { sendRecord(NetCmd_BJSplit()); }

void BlackJackGameLayer::jiabeiBtnCB(eng::Ref*) { sendRecord(NetCmd_BJDouble()); }

void BlackJackGameLayer::hitBtnCB(int hand) {
    NetCmd_BJHit hit;
    // The hand is the 1 or 2 bound to the button in buildMenus; an unsplit hand is sent as 1.
    hit.hand = static_cast<uint8_t>(hand);
    sendRecord(hit);
}

void BlackJackGameLayer::standBtnCB(int hand) {
    NetCmd_BJStand stand;
    stand.hand = static_cast<uint8_t>(hand);
    sendRecord(stand);
}

void BlackJackGameLayer::talkBtnCB(eng::Ref*) {
    play("bj_open_Interface.mp3");
    UICtr* ctr = UICtr::shareUICtr();
    // A chat panel that is registered but inactive is activated again with its list; a new one is
    // built when none is registered.
    if (auto* open = ctr->find<DRBasePanelDelegate>(UILK_BJTalkPanel)) {
        if (!open->isActivate()) open->activate();
        return;
    }
    ctr->openNewPanel(UILK_BJTalkPanel);
}

// Asks to leave and keeps the table as it is. The connection is changed in onLeaveRoom, once the
// server has answered.
void BlackJackGameLayer::backBtnCB(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    sendRecord(NetCmd_BJLeaveRoom());
}

// --- touches ------------------------------------------------------------------------------------------

bool BlackJackGameLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!active_) return false;
    moved_ = false;
    touchStart_ = convertToNodeSpace(touch->getLocation());
    return true;
}

void BlackJackGameLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = convertToNodeSpace(touch->getLocation());
    // More than 15 units from the start makes the touch a drag. The flag stays set until the touch
    // ends, so moving back does not turn it into a tap again.
    if (at.distance(touchStart_) > 15) moved_ = true;
}

void BlackJackGameLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!moved_) {
        const eng::Vec2 at = convertToNodeSpace(touch->getLocation());
        // The own position P4 is left out, so a tap on the own seat opens no card.
        for (PlayerPos pos : {PlayerPos::P1, PlayerPos::P2, PlayerPos::P3, PlayerPos::P5}) {
            PlayerInfoFrame* seat = getPIFByPos(pos);
            Player* player = seat->getPlayer();
            if (!player || !seat->getBoundingBox().containsPoint(at)) continue;
            // The id is taken before the card opens, so the request below does not need the player
            // object any more.
            const int userId = player->getUserId();
            openPlayerCard(player);
            session()->sendMsg_GetPlayerInfo(userId);
            break;
        }
    }
    moved_ = false;
}

// --- phases, the banker and the chips -------------------------------------------------------------------

eng::Sprite* BlackJackGameLayer::getBanner(int status) const {
    // Bidding has no banner and gives null like an unknown status, so callers must check the
    // result.
    switch (status) {
    case BJRS_Waiting: return banners_[0];
    case BJRS_PlayersTurn: return banners_[1];
    case BJRS_BankersTurn: return banners_[2];
    case BJRS_Starting: return banners_[3];
    default: return nullptr;
    }
}

void BlackJackGameLayer::resetRoomStatus() {
    for (eng::Sprite* banner : banners_) banner->setVisible(false);
    clock_->setVisible(false);
    clock_->setShowTime(0);
}

// Clears the former phase first, so at most one banner is visible. The clock appears just for a
// positive number of seconds, and an unknown status leaves banners and clock hidden.
void BlackJackGameLayer::showRoomStatus(int status, int seconds) {
    resetRoomStatus();
    switch (status) {
    case BJRS_Waiting: banners_[0]->setVisible(true); break;
    case BJRS_Starting:
        banners_[3]->setVisible(true);
        if (seconds > 0) {
            clock_->setVisible(true);
            clock_->setPosition(640, 380);
            clock_->countDownTime(seconds);
        }
        break;
    case BJRS_Bidding:
    case BJRS_PlayersTurn:
    case BJRS_BankersTurn:
        // The bidding phase comes this way too and has no banner, hence the check.
        if (eng::Sprite* banner = getBanner(status)) banner->setVisible(true);
        if (seconds > 0) {
            clock_->setVisible(true);
            clock_->countDownTime(seconds);
        }
        break;
    default: break;
    }
}

// Places the banker's mark beside the banker's seat and throws the banker's chips. A call without
// a banker hides the mark and throws nothing.
void BlackJackGameLayer::showZhuangJia() {
    if (zhuangPos_ == PlayerPos::None) {
        bankerMark_->setVisible(false);
        return;
    }
    eng::Vec2 target;
    switch (zhuangPos_) {
    case PlayerPos::P1: target = eng::Vec2(280, kSeatAt[0].y); break;
    case PlayerPos::P2: target = eng::Vec2(100, kSeatAt[1].y); break;
    case PlayerPos::P3: target = eng::Vec2(kSeatAt[2].x, 480); break;
    case PlayerPos::P4: target = eng::Vec2(320, 180); break;
    default: target = eng::Vec2(kSeatAt[4].x, 480); break;
    }
    bankerMark_->setVisible(true);
    // An earlier slide could still be running and would pull the mark to the former banker, so it
    // is stopped before the new start is set.
    bankerMark_->stopAllActions();
    // The mark starts 50 above its target and drops into place in 0.2 seconds.
    bankerMark_->setPosition(target.x, target.y + 50);
    bankerMark_->runAction(eng::EaseOut::create(eng::MoveTo::create(0.2f, target), 2));
    int inRound = 0;
    for (PlayerInfoFrame* seat : seats_) inRound += seat->getIsInGame() ? 1 : 0;
    // With three seats in the round and a base stake of 100 this is (2 * 2 - 1.5) * 100 = 250.
    // With one seat or none it is negative and no chip is thrown. The sum is done in double and
    // saturated, so a large stake cannot overflow int.
    throwChouMaByValue(zhuangPos_, saturateToInt((2.0 * (inRound - 1) - 1.5) * baseStake_), true);
}

// A stake on the table is one and a half times the base stake: 100 puts down 150, which becomes a
// chip of 100 and one of 50.
void BlackJackGameLayer::throwStake(PlayerPos pos, bool animated) {
    throwChouMaByValue(pos, saturateToInt(baseStake_ * 1.5), animated);
}

void BlackJackGameLayer::throwChouMaByValue(PlayerPos pos, int amount, bool animated) {
    // A stake from the server makes a pile of a bounded number of chips, however large it is.
    int thrown = 0;
    for (int piece : kDenominations) {
        // Takes the largest chip that still fits: 270 gives 200 and 50, and the last 20, being
        // less than the smallest chip, is not shown. Zero or a negative amount throws nothing.
        while (amount >= piece && thrown < kMaxChipsPerThrow) {
            // The cast works because a chip type's number is its denomination.
            throwChouMaByType(pos, static_cast<CHOU_MA_TYPE>(piece), animated);
            amount -= piece;
            ++thrown;
        }
    }
}

// Adds one chip at a random spot in the middle of the table and, when animated, lets it fly there
// from its seat. chips_ keeps the chip so that cleanTable can take it away.
void BlackJackGameLayer::throwChouMaByType(PlayerPos pos, CHOU_MA_TYPE type, bool animated) {
    ChouMaSprite* chip = ChouMaSprite::createWithType(type);
    if (!chip) return;
    addChild(chip, 2);
    chips_.pushBack(chip);
    // The draw of 0 to 20 puts x between 440 and 840, the two ends of a circle of radius 200
    // around (640, 350). Going beyond that range would make the square root below negative.
    const float x = 440.f + 20.f * static_cast<float>(ScreenArt::rnd(21));
    const float h = std::sqrt(40000.f - (640.f - x) * (640.f - x));
    // The chip lies up to half the circle's height at this x above or below the middle. At x = 640
    // that is up to 100, so y lies between 250 and 450; at x = 440 it is exactly 350.
    const float d = h * 0.5f * static_cast<float>(ScreenArt::rnd(11)) / 10.f;
    const eng::Vec2 landing(x, ScreenArt::rnd(2) ? 350.f - d : 350.f + d);
    PlayerInfoFrame* seat = getPIFByPos(pos);
    // Gold already on the table when the player enters belongs to no position, so those chips
    // appear in place.
    if (!animated || !seat) {
        chip->setPosition(landing);
        return;
    }
    // The seat check above has ruled out positions outside 1..5, so the index is valid.
    const eng::Vec2 at = kSeatAt[BJ::toInt(pos) - 1];
    eng::Vec2 start;
    switch (pos) {
    case PlayerPos::P1:
    case PlayerPos::P2: start = eng::Vec2(at.x, at.y - 50); break;
    case PlayerPos::P3: start = eng::Vec2(at.x - 50, at.y); break;
    case PlayerPos::P5: start = eng::Vec2(at.x + 50, at.y); break;
    default: start = eng::Vec2(640, 100); break;
    }
    chip->setPosition(start);
    chip->runAction(eng::MoveTo::create(0.2f, landing));
}

// --- dealing ------------------------------------------------------------------------------------------

void BlackJackGameLayer::initPaidui() {
    // The last card added lies on top and is also the back of deck_, which is where the deal takes
    // from. The cards stay hidden until they are sent to a seat.
    for (int i = 0; i < kDeckSize; ++i) {
        PokerSprite* card = PokerSprite::createWithValue(PokerSprite::kFaceDown);
        if (!card) continue;
        card->setPosition(540 + 0.5f * static_cast<float>(i), 360 - 0.5f * static_cast<float>(i));
        card->setVisible(false);
        addChild(card, 2);
        deck_.pushBack(card);
    }
}

// Stops the dealing timer before the cards go, so no tick finds a half-removed deck. It may also
// be called when there is no deck.
void BlackJackGameLayer::cleanPaidui() {
    unschedule("faPai");
    for (PokerSprite* card : deck_) card->removeFromParent();
    deck_.clear();
}

void BlackJackGameLayer::faPai(float) {
    // One tick deals one card to the next seat in the round, passing over seats that are not in
    // it.
    for (int i = 0; i < BJ::kSeats; ++i) {
        // dealCursor_ is the position served last plus one, so the search begins at the seat after
        // that one. After position 4 the cursor is 5 and (0 + 5 + 4) % 5 + 1 gives 5; after
        // position 5 it is 6 and gives 1.
        const PlayerPos pos = BJ::posOf((i + dealCursor_ + 4) % 5 + 1);
        PlayerInfoFrame* seat = getPIFByPos(pos);
        if (!seat || !seat->getIsInGame()) continue;
        dealCursor_ = BJ::toInt(pos) + 1;
        play("bj_deal.mp3");
        if (deck_.empty()) return;
        PokerSprite* card = deck_.back();
        // The value was laid on the card by dealing(), so a card without a known value is handed
        // over face down.
        sendPokerToPlayer(card, pos, card->getPokerValue() == PokerSprite::kFaceDown, false);
        return;
    }
}

// Moves a card from the deck to a seat. An empty deck or a null card is ignored.
void BlackJackGameLayer::sendPokerToPlayer(PokerSprite* card, PlayerPos pos, bool faceDown, bool secondHand) {
    if (deck_.empty() || !card) return;
    // Erasing the card drops the deck's reference, so this one holds it until the seat has taken
    // it over.
    eng::RefPtr<PokerSprite> keep(card);
    deck_.eraseObject(card);
    card->setVisible(true);
    card->setLocalZOrder(2);
    if (PlayerInfoFrame* seat = getPIFByPos(pos)) seat->addHandPoker(card, faceDown, secondHand);
}

// Lays the server's cards on top of a new deck in the order in which faPai will hand them out,
// then starts the timer. The values follow the seats with a first card and faPai follows the seats
// marked as in the round, so both must name the same seats for each card to reach its owner.
void BlackJackGameLayer::dealing(const NetCmd_BJRoomStatus& st) {
    resetRoomStatus();
    cleanPaidui();
    initPaidui();
    const int banker = posFromClientToServer(zhuangPos_);
    std::vector<int> order; // the server seats dealt to, the banker last
    int ownRank = -1;
    for (int i = 0; i < BJ::kSeats; ++i) {
        // The index is a server seat less one. For banker seat 2 it runs 2, 3, 4, 0, 1, that is
        // seats 3, 4, 5, 1 and at last 2, the banker.
        const int index = (i + banker) % 5;
        // A first card of 0 marks a seat that is not dealt to.
        if (st.firstCards[index] == 0) continue;
        if (index + 1 == mySeat_) ownRank = static_cast<int>(order.size());
        order.push_back(index + 1);
    }
    const int k = static_cast<int>(order.size());
    const int deck = static_cast<int>(deck_.size());
    // The first cards go on the k topmost places and the second cards on the k below them. For
    // three seats, ranks 0 to 2 take the first to third card from the top and then the fourth to
    // sixth. The bound on deck keeps the index from going below 0.
    for (int r = 0; r < k && r < deck; ++r) deck_.at(deck - 1 - r)->setPokerValue(st.firstCards[order[r] - 1]);
    for (int r = 0; r < k && k + r < deck; ++r) {
        // The message brings just the own second card; the others are dealt face down.
        const bool own = r == ownRank && st.ownSecondCard != 0;
        deck_.at(deck - 1 - k - r)->setPokerValue(own ? st.ownSecondCard : PokerSprite::kFaceDown);
    }
    // The same meaning as in faPai: the banker counts as served last, so the deal starts at the
    // next seat.
    dealCursor_ = BJ::toInt(zhuangPos_) + 1;
    // Without this test 2 * k - 1 would wrap to a huge unsigned number when nobody is dealt to.
    // The timer fires once and then repeats, so three seats give 1 + 5 = 6 cards, the first after
    // one second.
    if (k > 0) {
        schedule([this](float dt) { faPai(dt); }, 0.1f, static_cast<unsigned>(2 * k - 1), 1.0f, "faPai");
    }
}

// --- messages -----------------------------------------------------------------------------------------

bool BlackJackGameLayer::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<BlackJackGameLayer>;
    using T = BlackJackGameLayer;
    // The table is built once and shared by later calls. Leaving the room names its message id
    // here because its handler takes the raw message instead of a decoded record.
    static const Route kRoutes[] = {
        Route::reply<&T::onEnterRoom>(),  Route::reply<&T::onLeaveRoom>(BlackJackMsg::LeaveRoom),
        Route::reply<&T::onBid>(),        Route::reply<&T::onSplit>(),
        Route::reply<&T::onDouble>(),     Route::reply<&T::onHit>(),
        Route::reply<&T::onStand>(),      Route::reply<&T::onSeatPlayer>(),
        Route::reply<&T::onSeatLeft>(),   Route::reply<&T::onRoomStatus>(),
        Route::reply<&T::onClock>(),      Route::reply<&T::onSeatSplit>(),
        Route::reply<&T::onSeatDouble>(), Route::reply<&T::onSeatHit>(),
        Route::reply<&T::onSeatStand>(),  Route::reply<&T::onSeatBid>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Rebuilds the whole table from one reply, which may come in the middle of a round. The order
// matters: the status, the own seat and the banker must be known before the seats are drawn.
void BlackJackGameLayer::onEnterRoom(const NetCmd_BJEnterRoomReply& r) {
    baseStakeL_->setString("底注: " + std::to_string(r.baseStake));
    baseStake_ = r.baseStake;
    roomType_ = r.roomType;
    roomStatus_ = r.status;
    mySeat_ = r.mySeat;
    // Needs mySeat_ from the line above. A banker seat outside 1..5 gives None, and no mark is
    // shown.
    zhuangPos_ = posFromServerToClient(r.bankerSeat);
    if (zhuangPos_ != PlayerPos::None) showZhuangJia();
    // The server counts in milliseconds and the clock in whole seconds: 15900 becomes 15.
    showRoomStatus(r.status, static_cast<int>(r.msLeft / 1000));
    PlayerInfoFrame* me = mySeatFrame();
    me->updatePlayer(Player::currentPlayer());
    // The own seat counts as out of the round until the own record further down says otherwise.
    me->setIsInGame(false);
    throwChouMaByValue(PlayerPos::None, r.tableGold, false);
    for (const BJ_UserInfo& seat : r.seats) showUserStatus(seat);
    const BJ_SelfHand& own = r.self;
    // A seat of 0 means that the reply brings no hand of the player's own.
    if (own.seat == 0) return;
    me->setIsInGame(own.inRound != 0);
    if (!me->getIsInGame()) return;
    me->createHandPokers(own.firstCards, own.secondCards);
    showResults(me);
    switch (roomStatus_) {
    case BJRS_Bidding:
        if (own.bid == 1) {
            me->showInfo("qiangzhuang");
        } else if (own.bid == 0) {
            hideAllMenu();
            showMenu(BidMenu);
        }
        break;
    case BJRS_PlayersTurn:
        hideAllMenu();
        // The banker has no move in this phase, so the menus stay hidden for him.
        if (!iAmBanker()) offerByFinished(own.firstDone, own.secondDone);
        break;
    case BJRS_BankersTurn:
        if (iAmBanker()) {
            hideAllMenu();
            if (own.firstDone == 0 && me->getPokersValue("left") <= kOfferLimit) showMenu(SingleHandMenu);
        }
        break;
    default: break;
    }
}

// The table is left with or without a body; the own gold comes when the body holds it.
void BlackJackGameLayer::onLeaveRoom(const MsgParam& p) {
    // A missing or unreadable body, or one without gold, leaves the player's gold unchanged; the
    // way back to the hall is the same in each case.
    NetCmd_BJLeaveRoomReply r;
    if (p.payloadLen > 0 && readMessage(p, r) && r.hasGold) {
        Player::currentPlayer()->setGameGold(saturateToInt(r.gold));
    }
    // The blackjack connection is closed before the hall's is opened.
    session()->closeConnect();
    UICtr::shareUICtr()->connectGameOnline(GAME_ID_HALL);
}

// Confirms the own bid: the menu goes, and the own seat shows the choice the server accepted.
void BlackJackGameLayer::onBid(const NetCmd_BJBidReply& r) {
    hideAllMenu();
    mySeatFrame()->showInfo(r.choice == NetCmd_BJBid::kGrab   ? "qiangzhuang"
                            : r.choice == NetCmd_BJBid::kPass ? "buqiang"
                                                              : "");
}

// The cards are rebuilt first, because the values and the menus below are read from the new hands.
// The second hand costs a further stake, and each hand within the limit gets its own menu.
void BlackJackGameLayer::onSplit(const NetCmd_BJSplitReply& r) {
    hideAllMenu();
    PlayerInfoFrame* me = mySeatFrame();
    me->createHandPokers(r.firstCards, r.secondCards);
    throwStake(PlayerPos::P4, true);
    me->updatePlayerGold(r.gold);
    me->showPokerResult("left", -1, 0);
    me->showPokerResult("right", -1, 0);
    if (me->getPokersValue("left") <= kOfferLimit) showMenu(LeftHandMenu);
    if (me->getPokersValue("right") <= kOfferLimit) showMenu(RightHandMenu);
}

// A doubled hand ends with this card, so the menus stay hidden whatever its value.
void BlackJackGameLayer::onDouble(const NetCmd_BJDoubleReply& r) {
    hideAllMenu();
    PlayerInfoFrame* me = mySeatFrame();
    me->createHandPokers(r.firstCards, r.secondCards);
    me->updatePlayerGold(r.gold);
    throwStake(PlayerPos::P4, true);
    me->showPokerResult("mid", -1, 0);
}

// Each hit is followed by a fresh offer: a hand within the limit may hit or stand again, and one
// above it gets no menu. Doubling and splitting are not offered after a hit.
void BlackJackGameLayer::onHit(const NetCmd_BJHitReply& r) {
    hideAllMenu();
    PlayerInfoFrame* me = mySeatFrame();
    me->createHandPokers(r.firstCards, r.secondCards);
    me->updatePlayerGold(r.gold);
    if (me->isSplit()) {
        me->showPokerResult("left", -1, 0);
        me->showPokerResult("right", -1, 0);
        if (me->getPokersValue("left") <= kOfferLimit) showMenu(LeftHandMenu);
        if (me->getPokersValue("right") <= kOfferLimit) showMenu(RightHandMenu);
    } else {
        me->showPokerResult("mid", -1, 0);
        if (me->getPokersValue("left") <= kOfferLimit) showMenu(SingleHandMenu);
    }
}

void BlackJackGameLayer::onStand(const NetCmd_BJStandReply&) { hideAllMenu(); }

void BlackJackGameLayer::onSeatPlayer(const NetCmd_BJSeatPlayer& r) {
    seatPlayer(r.seat, r.userId, r.gold, r.nickName, r.sex, r.ownAvatar, r.userType, r.level, r.levelRatio);
}

void BlackJackGameLayer::onSeatLeft(const NetCmd_BJSeatLeft& r) {
    // A null player empties the frame for the next visitor.
    if (PlayerInfoFrame* seat = seatOfServer(r.seat)) seat->updatePlayer(nullptr);
}

void BlackJackGameLayer::onClock(const NetCmd_BJClock& r) {
    // A clock message of another phase is ignored, so a late one cannot restart the countdown of
    // the current phase.
    if (r.status == roomStatus_) clock_->countDownTime(static_cast<int>(r.msLeft / 1000));
}

void BlackJackGameLayer::onSeatSplit(const NetCmd_BJSeatSplit& r) {
    PlayerInfoFrame* seat = seatOfServer(r.seat);
    if (!seat) return;
    seat->createHandPokers(r.firstCards, r.secondCards);
    throwStake(seat->getPos(), true);
    seat->showPokerResult("left", -1, 0);
    seat->showPokerResult("right", -1, 0);
    seat->updatePlayerGold(r.gold);
}

void BlackJackGameLayer::onSeatDouble(const NetCmd_BJSeatDouble& r) {
    PlayerInfoFrame* seat = seatOfServer(r.seat);
    if (!seat) return;
    // Card value 0 stands for no card, so five zeros give the seat an empty second hand and the
    // result can go to "mid".
    const uint8_t none[5] = {};
    seat->createHandPokers(r.firstCards, none);
    throwStake(seat->getPos(), true);
    seat->updatePlayerGold(r.gold);
    seat->showPokerResult("mid", -1, 0);
}

void BlackJackGameLayer::onSeatHit(const NetCmd_BJSeatHit& r) {
    PlayerInfoFrame* seat = seatOfServer(r.seat);
    if (!seat) return;
    seat->createHandPokers(r.firstCards, r.secondCards);
    showResults(seat);
    seat->updatePlayerGold(r.gold);
}

void BlackJackGameLayer::onSeatStand(const NetCmd_BJSeatStand& r) {
    hideAllMenu();
    PlayerInfoFrame* seat = seatOfServer(r.seat);
    if (!seat) return;
    if (seat->isSplit()) {
        // Either hand of a split seat is marked by its own flag, so the other can remain in play.
        if (r.firstDone == 1) seat->showPokerResult("left", PlayerInfoFrame::kStood, 0);
        if (r.secondDone == 1) seat->showPokerResult("right", PlayerInfoFrame::kStood, 0);
    } else if (r.firstDone == 1) {
        seat->showPokerResult("mid", PlayerInfoFrame::kStood, 0);
    }
    seat->updatePlayerGold(r.gold);
}

void BlackJackGameLayer::onSeatBid(const NetCmd_BJSeatBid& r) {
    if (PlayerInfoFrame* seat = seatOfServer(r.seat)) {
        seat->showInfo(r.choice == NetCmd_BJBid::kGrab   ? "qiangzhuang"
                       : r.choice == NetCmd_BJBid::kPass ? "buqiang"
                                                         : "");
    }
}

// Moves the table to the phase the server names. The status is stored first, since onClock
// compares later clock messages with it.
void BlackJackGameLayer::onRoomStatus(const NetCmd_BJRoomStatus& st) {
    roomStatus_ = st.status;
    const int seconds = static_cast<int>(st.msLeft / 1000);
    switch (st.status) {
    case BJRS_Starting:
        resetRoomStatus();
        showRoomStatus(BJRS_Starting, seconds);
        break;
    case BJRS_Bidding:
        resetRoomStatus();
        showRoomStatus(BJRS_Bidding, seconds);
        hideAllMenu();
        for (int i = 1; i <= BJ::kSeats; ++i) {
            PlayerInfoFrame* seat = getPIFByPos(BJ::posOf(i));
            if (!seat->getPlayer()) continue;
            // Each occupied seat joins the round here and pays its stake. These flags decide later
            // who is dealt to and how large the banker's chips are.
            seat->setIsInGame(true);
            throwStake(BJ::posOf(i), true);
        }
        showMenu(BidMenu);
        break;
    case BJRS_BankerDecided: bankerDecided(st); break;
    case BJRS_Dealing: dealing(st); break;
    case BJRS_PlayersTurn:
        // During the players' turn the banker has nothing to choose.
        if (!iAmBanker()) {
            hideAllMenu();
            offerFirstActions();
        }
        showRoomStatus(BJRS_PlayersTurn, seconds);
        break;
    case BJRS_BankersTurn: {
        hideAllMenu();
        PlayerInfoFrame* me = mySeatFrame();
        // A banker without cards, as after joining late, is offered nothing.
        if (iAmBanker() && !me->getFirstHand().empty() && me->getPokersValue("left") <= kOfferLimit) {
            showMenu(SingleHandMenu);
        }
        showRoomStatus(BJRS_BankersTurn, seconds);
        break;
    }
    case BJRS_Settlement: settlement(st); break;
    default: showRoomStatus(st.status, 0); break;
    }
}

// The server has already chosen the banker; this decides whether a draw is shown first. Two or
// more candidates open the reel, and otherwise the mark goes straight to the banker.
void BlackJackGameLayer::bankerDecided(const NetCmd_BJRoomStatus& st) {
    hideAllMenu();
    zhuangPos_ = posFromServerToClient(st.bankerSeat);
    for (PlayerInfoFrame* seat : seats_) seat->removeQZResult();
    std::vector<Player*> candidates;
    for (int s = 1; s <= BJ::kSeats; ++s) {
        // The array is indexed by server seat less one, so seat 5 reads entry 4.
        if (st.grabbed[s - 1] != 1) continue;
        PlayerInfoFrame* seat = seatOfServer(s);
        if (seat && seat->getPlayer()) candidates.push_back(seat->getPlayer());
    }
    // When nobody grabbed, the banker is drawn among the players in the round, so they become the
    // candidates.
    if (candidates.empty()) {
        for (PlayerInfoFrame* seat : seats_) {
            if (seat->getIsInGame() && seat->getPlayer()) candidates.push_back(seat->getPlayer());
        }
    }
    if (candidates.size() < 2) {
        showZhuangJia();
        return;
    }
    PlayerInfoFrame* bankerSeat = getPIFByPos(zhuangPos_);
    // The reel needs the id of the player it has to stop at, so without an occupied banker seat it
    // is not opened.
    if (!bankerSeat || !bankerSeat->getPlayer()) return;
    UICtr::shareUICtr()->openNewPanel<XuanzhuangPanel>(UILK_XuanzhuangPanel, [&](XuanzhuangPanel* reel) {
        reel->updateXuanZhuangNode(candidates, bankerSeat->getPlayer()->getUserId());
    });
    play("bj_open_Interface.mp3");
}

// Writes the results into one string for the settlement panel, opens the panel and then clears the
// table. The string must be complete before that, because the hand values are read from the cards
// on the table.
void BlackJackGameLayer::settlement(const NetCmd_BJRoomStatus& st) {
    std::string text;
    for (const BJ_SettleInfo& row : st.rows) {
        PlayerInfoFrame* seat = seatOfServer(row.seat);
        if (!seat) continue; // a row of a bad seat is skipped
        // The other seats may still hold face-down cards; the rows bring the real ones, and these
        // must be in place before the values are read. The own cards are known already.
        if (seat != mySeatFrame()) seat->createHandPokers(row.firstCards, row.secondCards);
        const int pos = BJ::toInt(seat->getPos());
        // The fields are position, value, outcome and amount: position 4 with 20 points, outcome 1
        // and amount 300 gives "4,20,1,300". A split seat adds the value and outcome of its second
        // hand, so a record has four or six fields.
        std::string piece = std::to_string(pos) + "," + std::to_string(seat->getPokersValue("left")) + "," +
                            std::to_string(row.firstOutcome) + "," + std::to_string(row.amount);
        if (seat->isSplit()) {
            piece += "," + std::to_string(seat->getPokersValue("right")) + "," + std::to_string(row.secondOutcome);
        }
        // Records are joined with "&", with none before the first.
        if (!text.empty()) text += "&";
        text += piece;
    }
    JieSuanPanel* panel = JieSuanPanel::create();
    // If the panel cannot be made, the table is still cleared for the next round.
    if (panel) {
        UICtr* ctr = UICtr::shareUICtr();
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        panel->setPosition(win.width / 2, win.height / 2);
        panel->setName(kSettlementName);
        ctr->getUIScene()->addChild(panel, SceneZ::kPanel);
        panel->activate();
        play("bj_open_Interface.mp3");
        panel->showPlayer(text);
    }
    cleanTable();
    // cleanTable hides the banners, so the waiting banner has to be shown after it.
    showRoomStatus(BJRS_Waiting, 0);
}
