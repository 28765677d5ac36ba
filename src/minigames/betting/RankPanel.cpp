/*
 * Builds a betting game's ranking panel and fills it from the hall server's replies. Touching a
 * tab or period sends requests, and onMessage routes the replies to onCountdown, onPrize and
 * onList. A countdown reply only stores the seconds; the list reply reads them and either starts
 * the one-second tick or settles the claim button, so the countdown is asked for before the list
 * wherever both are needed. When the tick runs out it asks for the list again, which then takes
 * the claim branch. Cells are kept and refilled between replies: cells_[0] is the player's own
 * line, cells_[1] to cells_[3] are the top tiles, and later entries are rows of the list view.
 */
#include "minigames/betting/RankPanel.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "minigames/station/ChatText.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "shell/ItemsReceived.h"
#include "shell/PlayerCardScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

#include <algorithm>

namespace betting {

namespace {

// A null disabled picture is allowed and gives a button without one, as the close button has.
eng::MenuItemSprite* button(const char* normal, const char* pressed, const char* disabled,
                            const eng::MenuItem::Callback& callback) {
    return eng::MenuItemSprite::create(ScreenArt::sprite(normal), ScreenArt::sprite(pressed),
                                       disabled ? ScreenArt::sprite(disabled) : nullptr, callback);
}

} // namespace

// --- a cell --------------------------------------------------------------------------------------

RankCell* RankCell::createByType(RANKCELL_TYPE type, int rank, const SGRankItem* item) {
    return eng::initNode(new RankCell(), [&](RankCell* cell) { return cell->initByType(type, rank, item); });
}

// Builds the empty cell first and fills it last, because updateCellInfo writes to the labels made
// here. A negative rank fails; rank 0 is allowed and is what the player's own cell uses.
// Coordinates branch on the type: a top tile stacks its parts, while the other two kinds set them
// out in columns.
bool RankCell::initByType(RANKCELL_TYPE type, int rank, const SGRankItem* item) {
    if (rank < 0 || !eng::MenuItem::init()) return false;
    type_ = type;
    rankIndex_ = rank;
    setCallback([this](eng::Ref* s) { beTouched(s); });
    // The list's touch handler, listCells and onList find the cell inside its row holder by this
    // tag.
    setTag(RankPanel::TAG_RankCell);
    eng::Node* bg = nullptr;
    if (type == RANKCELL_TOP) {
        const char* bgs[] = {"rank_firstItemBg.png", "rank_secondItemBg.png", "rank_thirdItemBg.png"};
        const char* icons[] = {"rank_firstItemIcon.png", "rank_secondItemIcon.png", "rank_thirdItemIcon.png"};
        // Maps ranks 1 to 3 to indexes 0 to 2 and keeps any other rank inside the arrays: rank 0
        // gives 0, rank 7 gives 2.
        const int i = std::clamp(rank, 1, 3) - 1;
        bg = ScreenArt::sprite(bgs[i]);
        eng::Sprite* icon = ScreenArt::sprite(icons[i]);
        icon->setAnchorPoint(eng::Vec2(0, 1));
        icon->setPosition(0, bg->getContentSize().height + 5);
        bg->addChild(icon);
    } else if (type == RANKCELL_ROW) {
        bg = ScreenArt::nine("rank_s9PurpleItemBg.png", eng::Rect(10, 10, 75, 35), eng::Size(730, 50));
    } else {
        // The own cell has the same 730 by 50 size as a row, so the column places below suit both.
        // Its picture is 780 by 70 and centred, so it sticks out 25 at each side and 10 above and
        // below.
        bg = eng::Node::create();
        bg->setContentSize(eng::Size(730, 50));
        eng::Scale9Sprite* mine = ScreenArt::nine("rank_s9MyItemBg.png", eng::Rect(17, 17, 85, 40), eng::Size(780, 70));
        mine->setPosition(365, 25);
        bg->addChild(mine);
    }
    const eng::Size size = bg->getContentSize();
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);
    const float h = size.height;
    const bool top = type == RANKCELL_TOP;
    if (!top) {
        // Top tiles get no index label, so getIndexL is null for them. A row's number is written
        // only here, from the rank it is created with; updateCellInfo does not touch it. The own
        // cell starts blank and gets its text from showOwnRank.
        index_ = ScreenArt::ttf(type == RANKCELL_ROW ? std::to_string(rank) : "", 40);
        index_->enableOutline(eng::Color4B(34, 2, 87, 200), 2);
        index_->setPosition(type == RANKCELL_ROW ? 36 : 30, h / 2);
        addChild(index_, 2);
        for (float x : {70.f, 370.f, 520.f}) {
            eng::Sprite* split = ScreenArt::sprite("rank_purpleItemInfoSplit.png");
            split->setPosition(x, h / 2);
            addChild(split);
        }
    }
    // Starts with no player. The result may be null, so each later use of head_ tests it first.
    head_ = PlayerHeadItem::createWithPlayer(nullptr, nullptr, true, true);
    if (head_) {
        head_->setScale(top ? 0.55f : 0.4f);
        head_->setPosition(top ? eng::Vec2(50, 85) : eng::Vec2(110, h / 2));
        addChild(head_);
    }
    sex_ = ScreenArt::sprite("roon_nv.png");
    sex_->setScale(0.7f);
    sex_->setVisible(false);
    sex_->setPosition(top ? eng::Vec2(100, 100) : eng::Vec2(155, h / 2));
    addChild(sex_);
    name_ = eng::Label::createWithSystemFont("", "Helvetica", 25, eng::Size(100, 30));
    name_->setAnchorPoint(eng::Vec2(0, 0.5f));
    name_->setPosition(top ? eng::Vec2(115, 98) : eng::Vec2(170, h / 2));
    addChild(name_);
    score_ = ScreenArt::ttf("", 30);
    score_->setAnchorPoint(top ? eng::Vec2(0, 0.5f) : eng::Vec2(0.5f, 0.5f));
    score_->setPosition(top ? eng::Vec2(95, 65) : eng::Vec2(445, h / 2));
    addChild(score_);
    prize_ = ScreenArt::ttf("", 30);
    prize_->setTextColor(eng::Color4B(255, 255, 0, 255));
    prize_->enableOutline(eng::Color4B(102, 51, 0, 200), 2);
    prize_->setAnchorPoint(eng::Vec2(0, 0.5f));
    prize_->setPosition(top ? eng::Vec2(70, 24) : eng::Vec2(590, h / 2));
    addChild(prize_);
    if (item) updateCellInfo(item);
    return true;
}

// Shows one ranking entry and keeps a copy in item_. It runs again on the same cell for later
// replies, so whatever the previous entry added, the badge and the prize icon, is taken away
// before anything new is put in. A null item leaves the cell as it was.
void RankCell::updateCellInfo(const SGRankItem* item) {
    if (!item) return;
    item_ = *item;
    // The entry is turned into a Player because the head picture works from one. beTouched later
    // reads the same player back from head_ to know whose card to open.
    Player* p = Player::create();
    p->setUserId(item_.userId);
    p->setNickName(item_.nickName);
    p->setSex(item_.sex);
    p->setUserType(item_.vipLevel);
    p->setIsSetHeadIcon(item_.isSetHeadIcon);
    if (head_) head_->updatePlayer(p);
    if (vip_) vip_->removeFromParent();
    vip_ = nullptr;
    if (item_.vipLevel > 0) {
        if (eng::Sprite* badge = PlayerHeadItem::getVipIcon(item_.vipLevel)) {
            badge->setScale(0.8f);
            // The own cell was made with rank 0, so its badge takes the row place even when the
            // player is among the first three.
            badge->setPosition(rankIndex_ >= 1 && rankIndex_ <= 3 ? eng::Vec2(195, 145)
                                                                  : eng::Vec2(330, getContentSize().height / 2));
            addChild(badge);
            vip_ = badge;
        }
    }
    sex_->setVisible(false);
    // 1 and 2 each have a sign; with any other value the sign stays hidden.
    if (item_.sex == 1 || item_.sex == 2) {
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(item_.sex == 1 ? "room_nan.png"
                                                                                           : "roon_nv.png")) {
            sex_->setSpriteFrame(f);
        }
        sex_->setVisible(true);
    }
    name_->setString(item_.nickName);
    const eng::Color4B c = chat::nameColour(item_.vipLevel);
    name_->setTextColor(c);
    // Level 0 gets a black outline of 2. Higher levels get an outline of 1 in the name's own
    // colour, which thickens the letters instead of framing them.
    if (item_.vipLevel == 0) {
        name_->enableOutline(eng::Color4B::BLACK, 2);
    } else {
        name_->enableOutline(eng::Color4B(c.r, c.g, c.b, 255), 1);
    }
    // Clearing first means that an entry with prize id 0, or an id without an item, ends up with
    // no icon and no number.
    clearPrize();
    const ItemConfig* prize = item_.prizeId != 0 ? ItemList::getItemById(item_.prizeId) : nullptr;
    if (prize) {
        eng::Sprite* icon = ScreenArt::sprite(prize->ResName.c_str());
        icon->setScale(0.5f);
        icon->setPosition(type_ == RANKCELL_TOP ? eng::Vec2(40, 25) : eng::Vec2(560, getContentSize().height / 2));
        addChild(icon);
        prizeIcon_ = icon;
        prize_->setString(std::to_string(item_.prizeNum));
    }
    score_->setString(std::to_string(item_.score));
}

// Empties the cell for a rank that has no entry. The head loses its player as well, so touching
// the cell afterwards plays the sound and opens nothing.
void RankCell::resetData() {
    if (head_) head_->updatePlayer(nullptr);
    if (vip_) vip_->removeFromParent();
    vip_ = nullptr;
    sex_->setVisible(false);
    name_->setString("");
    score_->setString("");
    clearPrize();
    item_ = SGRankItem();
}

void RankCell::clearPrize() {
    prize_->setString("");
    if (prizeIcon_) prizeIcon_->removeFromParent();
    prizeIcon_ = nullptr;
}

// Reached in two ways: top tiles through their menu callback, list rows through the list's
// selection event, which passes null. The sender is therefore not used. The card opens at once
// with the little the entry holds, and the server is then asked for the player's information.
void RankCell::beTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    Player* player = head_ ? head_->getPlayer() : nullptr;
    if (!player) return;
    openPlayerCard(player);
    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(player->getUserId());
}

// --- the panel -----------------------------------------------------------------------------------

RankPanel* RankPanel::create(const GameValues& game) {
    return eng::initNode(new RankPanel(), [&](RankPanel* panel) { return panel->initWithGame(game); });
}

// The look used when the caller gives none. The tab's pressed and disabled pictures are the same,
// since the chosen tab is the disabled one and should go on looking pressed.
const RankPanel::Look& RankPanel::birdsAndBeastsLook() {
    static const Look look{"fqzs_rankPanelBg.png",
                           "fqzs_titleBtn_n.png",
                           "fqzs_titleBtn_s.png",
                           "fqzs_titleBtn_s.png",
                           {{170, 680}, {395, 680}, {620, 680}},
                           "rank_blueBtn_n.png",
                           "rank_blueBtn_d.png",
                           {{350, 610}, {150, 610}},
                           "fqzs_BCBI_n.png",
                           "fqzs_BCBI_s.png",
                           {1020, 610},
                           "fqzs_s9RankItemsBg.png",
                           {20, 48, 63, 45},
                           {665, 368},
                           {740, 330},
                           {{160, 480}, {160, 305}, {160, 130}},
                           {935, 70}};
    return look;
}

bool RankPanel::initWithGame(const GameValues& game) { return initWithGame(game, birdsAndBeastsLook()); }

bool RankPanel::initWithGame(const GameValues& game, const Look& look) {
    if (!BaseTouchPanel::init()) return false;
    // Only the address is kept and it is read at each list or prize request, so the game values
    // must outlive the panel.
    game_ = &game;
    setShowSize(eng::Size(1080, 720));
    eng::Node* content = getContentNode();
    eng::Sprite* bg = ScreenArt::sprite(look.bg);
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(540, 0);
    bg->setScale(2);
    content->addChild(bg);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    const int tabTexts[] = {1075, 1074, 1076};
    for (int t = 1; t <= 3; ++t) {
        // The tab number is captured by value and counts from 1, as the requests send it; the
        // arrays are indexed one lower.
        eng::MenuItemSprite* tab = button(look.tabN, look.tabS, look.tabD, [this, t](eng::Ref*) { tabTouched(t); });
        tab->setName("rankTab" + std::to_string(t));
        tab->setPosition(look.tabAt[t - 1]);
        eng::Label* text = ScreenArt::ttf(UICtr::getMLWById(tabTexts[t - 1]), 35);
        text->setPosition(ScreenArt::middleOf(tab));
        tab->addChild(text);
        menu->addChild(tab);
        tabs_[static_cast<size_t>(t - 1)] = tab;
    }
    // The third tab is hidden but still created, because tabTouched goes over all three.
    tabs_[2]->setVisible(false);
    const int periodTexts[] = {1078, 1077};
    for (int p = 1; p <= 2; ++p) {
        eng::MenuItemSprite* period = button(look.periodN, look.periodN, look.periodD,
                                             [this, p](eng::Ref*) { periodTouched(p); });
        period->setName("rankPeriod" + std::to_string(p));
        period->setPosition(look.periodAt[p - 1]);
        eng::Label* text = ScreenArt::ttf(UICtr::getMLWById(periodTexts[p - 1]), 30);
        text->setPosition(ScreenArt::middleOf(period));
        period->addChild(text);
        menu->addChild(period);
        periods_[static_cast<size_t>(p - 1)] = period;
    }
    eng::MenuItemSprite* close = button(look.closeN, look.closeS, nullptr, [this](eng::Ref* s) { closeTouched(s); });
    close->setName("rankClose");
    close->setPosition(look.closeAt);
    menu->addChild(close);
    claim_ = button("rank_getPrizeBtn_n.png", "rank_getPrizeBtn_s.png", "rank_getPrizeBtn_d.png",
                    [this](eng::Ref* s) { claimTouched(s); });
    claim_->setName("rankClaim");
    claim_->setPosition(look.claimAt);
    // Stays hidden until a list reply shows whether there is something to claim.
    claim_->setVisible(false);
    menu->addChild(claim_);

    eng::Scale9Sprite* frame = ScreenArt::nine(look.frame, look.frameInsets, eng::Size(760, 400));
    frame->setPosition(look.frameAt);
    content->addChild(frame);
    const eng::Size fs = frame->getPreferredSize();
    const int heads[] = {1019, 1020, 1077, 1022};
    const float headX[] = {60, 230, 460, 630};
    for (int i = 0; i < 4; ++i) {
        eng::Label* head = ScreenArt::ttf(UICtr::getMLWById(heads[i]), 35);
        head->setTextColor(eng::Color4B(102, 255, 255, 255));
        head->setPosition(headX[i], 375);
        frame->addChild(head);
        // The third heading names the chosen period, so periodTouched needs to reach it later.
        if (i == 2) periodL_ = head;
    }
    emptyL_ = ScreenArt::label(UICtr::getMLWById(1090), 40);
    emptyL_->setName("rankEmpty");
    emptyL_->setTextColor(eng::Color4B::GRAY);
    emptyL_->setPosition(fs.width / 2, fs.height - 100);
    emptyL_->setVisible(false);
    frame->addChild(emptyL_);
    list_ = eng::ui::ListView::create();
    list_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list_->setContentSize(look.listSize);
    list_->setAnchorPoint(eng::Vec2(0.5f, 1));
    // The anchor is at the top, so the list hangs from this point. With a frame 400 high the top
    // is at 345, under the headings at 375, and a list 330 high ends at 15.
    list_->setPosition(eng::Vec2(fs.width / 2, fs.height - 55));
    // Rows sit in the list and not in a menu, so their own callbacks are not triggered by one. The
    // list reports the selected row when the touch ends, and the cell in it is called by hand.
    list_->addEventListener([this](eng::Ref*, eng::ui::ListView::EventType type) {
        if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
        eng::ui::Widget* row = list_->getItem(list_->getCurSelectedIndex());
        if (auto* cell = row ? dynamic_cast<RankCell*>(row->getChildByTag(TAG_RankCell)) : nullptr) {
            cell->beTouched(nullptr);
        }
    });
    frame->addChild(list_);

    // The own line hangs below the frame's lower edge. It is disabled and outside the menu, so it
    // does not open a card.
    cells_[0] = RankCell::createByType(RANKCELL_OWN, 0, nullptr);
    cells_[0]->setPosition(fs.width / 2, -30);
    cells_[0]->setEnabled(false);
    frame->addChild(cells_[0]);
    for (int r = 1; r <= 3; ++r) {
        RankCell* cell = RankCell::createByType(RANKCELL_TOP, r, nullptr);
        cell->setName("rankTop" + std::to_string(r));
        cell->setPosition(look.tileAt[r - 1]);
        // Top tiles are menu items and go into the menu, which is what lets their callbacks fire.
        menu->addChild(cell);
        cells_[static_cast<size_t>(r)] = cell;
    }
    content->addChild(menu, 3);

    countdownL_ = ScreenArt::ttf("", 30);
    countdownL_->setName("rankCountdown");
    countdownL_->setTextColor(eng::Color4B(102, 255, 255, 255));
    countdownL_->enableOutline(eng::Color4B(138, 47, 1, 200), 2);
    countdownL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    countdownL_->setPosition(285, 70);
    content->addChild(countdownL_, 3);

    // The chosen buttons start disabled: the first tab and the second period. This must agree with
    // the starting values of tab_ and period_, and with the third heading, which starts with the
    // second period's text.
    tabs_[0]->setEnabled(false);
    periods_[1]->setEnabled(false);
    return true;
}

// Fills the own line from the local player first, so that it is not blank while the replies are on
// their way. The prize set here lasts until a list reply for the shown tab and period clears it.
// The session added here is removed again in afterScale.
void RankPanel::activate() {
    BaseTouchPanel::activate();
    session_.add();
    Player* me = Player::currentPlayer();
    SGRankItem own;
    own.prizeId = 102;
    own.userId = me->getUserId();
    own.nickName = CUtility::cutAtCharacter(me->getNickName(), 32);
    own.sex = static_cast<uint8_t>(me->getSex());
    own.vipLevel = static_cast<uint8_t>(me->getUserType());
    own.isSetHeadIcon = static_cast<uint8_t>(me->getIsSetHeadIcon());
    cells_[0]->updateCellInfo(&own);
    askDaoJiShi();
    askRankData();
}

// Hides the panel and drops its touch listener and session, but leaves the cells in place for the
// next activate. The listener is reset after removal, so a second call does not remove it twice.
void RankPanel::afterScale() {
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    setVisible(false);
    session_.remove();
}

// Sends the current tab and period. The reply carries both back, which lets onList drop an answer
// to a choice the player has since left.
void RankPanel::askRankData() {
    NetCmd_SGRankList ask;
    ask.gameId = static_cast<uint8_t>(game_->gameId);
    ask.tab = static_cast<uint8_t>(tab_);
    ask.period = static_cast<uint8_t>(period_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

// The countdown depends on the tab alone, which is why periodTouched asks only for the list.
void RankPanel::askDaoJiShi() {
    NetCmd_SGRankCountdown ask;
    ask.tab = static_cast<uint8_t>(tab_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void RankPanel::tabTouched(int tab) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    for (int t = 1; t <= 3; ++t) tabs_[static_cast<size_t>(t - 1)]->setEnabled(t != tab);
    // Must be set before the two requests, since both read tab_, and the replies are compared with
    // it.
    tab_ = tab;
    askDaoJiShi();
    askRankData();
}

void RankPanel::periodTouched(int period) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    for (int p = 1; p <= 2; ++p) periods_[static_cast<size_t>(p - 1)]->setEnabled(p != period);
    period_ = period;
    askRankData();
    periodL_->setString(UICtr::getMLWById(period == 1 ? 1078 : 1077));
}

// Only sends the request. The button changes when the reply comes, in onPrize.
void RankPanel::claimTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    NetCmd_SGRankPrize ask;
    ask.gameId = static_cast<uint8_t>(game_->gameId);
    ask.period = static_cast<uint8_t>(period_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void RankPanel::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

// Shows the seconds left and then takes one off. From 2 it shows 2, a second later 1, and a second
// after that it finds 0, clears the text, stops its own timer and asks for the list. Because
// countdown_ is then 0, that list reply goes on to the claim button.
void RankPanel::updateDaoJiShi(float) {
    if (countdown_ < 1) {
        countdown_ = 0;
        countdownL_->setString("");
        unschedule("updateDaoJiShi");
        askRankData();
        return;
    }
    countdownL_->setString(UICtr::getMLWById(tab_ == 2 ? 1087 : 1079) + " " +
                           CUtility::TimeToStringFormate(countdown_, false));
    --countdown_;
}

// Writes the player's place on the own line. Rank 0 means no place and shows a text instead,
// scaled to 0.7; the scale is set back to full when a number returns.
void RankPanel::showOwnRank(int rank) {
    if (!cells_[0]->getIndexL()) return;
    if (rank != 0) {
        cells_[0]->getIndexL()->setScale(1.0f);
        cells_[0]->getIndexL()->setString(std::to_string(rank));
    } else {
        cells_[0]->getIndexL()->setScale(0.7f);
        cells_[0]->getIndexL()->setString(UICtr::getMLWById(1034));
    }
}

std::vector<RankCell*> RankPanel::listCells() const {
    std::vector<RankCell*> out;
    for (eng::ui::Widget* row : list_->getItems()) {
        if (auto* cell = dynamic_cast<RankCell*>(row->getChildByTag(TAG_RankCell))) out.push_back(cell);
    }
    return out;
}

bool RankPanel::onMessage(int id, MsgParam& param) {
    // The lists are the hall's.
    if (param.server != COnlineServer::sharedOnlineServer()) return false;
    using Route = ScreenRoute<RankPanel>;
    // The list and countdown replies send a refusal to quietRefusal, while the prize route names
    // no refusal handler of its own.
    static const Route kRoutes[] = {
        Route::reply<&RankPanel::onList, &RankPanel::quietRefusal>(HallMsg::SGRankList),
        Route::reply<&RankPanel::onPrize>(HallMsg::SGRankPrize),
        Route::reply<&RankPanel::onCountdown, &RankPanel::quietRefusal>(HallMsg::SGRankCountdown),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void RankPanel::onPrize(const NetCmd_SGRankPrizeReply& reply) {
    if (reply.period != period_) return;
    showOwnRank(reply.ownRank);
    ItemsReceived::show({reply.prizeId}, {reply.prizeCount}, {});
    // Prevents a second claim from the same view. The next list reply sets the button again from
    // its claimed flag.
    claim_->setEnabled(false);
}

// Only stores the seconds; the label and the timer wait for the list reply. An answer for another
// tab is dropped.
void RankPanel::onCountdown(const NetCmd_SGRankCountdownReply& reply) {
    if (reply.tab == tab_) countdown_ = reply.seconds;
}

// Brings the whole panel in line with one reply: the own line, the countdown or claim button, the
// three tiles and the rows. Replies for another tab or period are ignored.
void RankPanel::onList(const NetCmd_SGRankListReply& reply) {
    if (reply.tab != tab_ || reply.period != period_) return;
    RankCell* own = cells_[0];
    // The own line is refilled only if the player is among the rows, so an old prize has to go
    // first. The score and rank come from the reply itself and are shown in either case.
    own->clearPrize();
    own->getDeFenL()->setString(std::to_string(reply.ownScore));
    if (countdown_ > 0) {
        claim_->setVisible(false);
        // A timer from an earlier reply is stopped first so that only one runs. The direct call
        // shows the time at once instead of after the first second.
        unschedule("updateDaoJiShi");
        updateDaoJiShi(0);
        schedule([this](float dt) { updateDaoJiShi(dt); }, 1.0f, "updateDaoJiShi");
    } else {
        countdownL_->setString("");
        // Only places 1 to 100 see the button; ranks 0 and 101 both hide it. If the prize was
        // already claimed the button is shown but disabled, and the second tab adds a text saying
        // so in the countdown's place.
        if (reply.ownRank < 1 || reply.ownRank > 100) {
            claim_->setVisible(false);
        } else {
            if (reply.claimed == 1) {
                claim_->setEnabled(false);
                if (tab_ == 2) countdownL_->setString(UICtr::getMLWById(1089));
            } else {
                claim_->setEnabled(true);
            }
            claim_->setVisible(true);
        }
    }
    showOwnRank(reply.ownRank);
    const size_t count = reply.rows.size();
    // The first three entries belong to the tiles, so 10 entries keep at most 7 rows and 2 entries
    // keep none. Surplus rows are removed from the end, leaving the earlier ones to be refilled.
    const size_t keep = count >= 3 ? count - 3 : 0;
    while (list_->getItems().size() > keep) list_->removeItem(static_cast<ssize_t>(list_->getItems().size() - 1));
    emptyL_->setVisible(count <= 3);
    // Tiles beyond the number of entries lose their old player: with one entry, tiles 2 and 3 are
    // emptied.
    for (size_t t = count + 1; t <= 3; ++t) cells_[t]->resetData();
    for (size_t i = 0; i < count; ++i) {
        const SGRankItem& row = reply.rows[i];
        if (row.rank == 0) continue;
        if (row.userId == Player::currentPlayer()->getUserId()) own->updateCellInfo(&row);
        if (i <= 2) {
            // The tile is chosen by the entry's rank, not by its position in the reply, and the
            // range test keeps the index away from the own cell and inside the array.
            if (row.rank >= 1 && row.rank <= 3) cells_[static_cast<size_t>(row.rank)]->updateCellInfo(&row);
            continue;
        }
        // Entry 3 is the first list row, entry 9 the seventh. An existing row is refilled; a new
        // one is built only when the list is too short.
        const size_t at = i - 3;
        if (at < list_->getItems().size()) {
            eng::ui::Widget* item = list_->getItem(static_cast<ssize_t>(at));
            if (auto* cell = dynamic_cast<RankCell*>(item->getChildByTag(TAG_RankCell))) cell->updateCellInfo(&row);
            continue;
        }
        RankCell* cell = RankCell::createByType(RANKCELL_ROW, row.rank, &row);
        if (!cell) continue;
        // The list holds widgets, so the cell is wrapped in a layout. The layout must accept
        // touches for the list to report the row as selected. The cell is placed by its centre,
        // half of 740 by 55.
        eng::ui::Layout* holder = eng::ui::Layout::create();
        holder->setContentSize(eng::Size(740, 55));
        holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        holder->setTouchEnabled(true);
        cell->setPosition(370, 27.5f);
        holder->addChild(cell);
        list_->insertCustomItem(holder, static_cast<ssize_t>(at));
    }
}

} // namespace betting
