// The sign-in calendar: its cells, the state and sign replies, the make-up question and the way to
// a special cannon.
#include "rewards/QiHangQianDaoPanel.h"

#include <cstdio>
#include <string>

#include "data/Player.h"
#include "data/QianDaoPrizeCfg.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/UserDefault.h"
#include "net/COnlineServer.h"
#include "net/msg/GiftMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/BackpackIcon.h"
#include "shell/BackpackScreen.h"
#include "shell/ItemsReceived.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(990, 655);
constexpr int kDays = 30;
// Not a calendar day: the number under which the cumulative prize has its prize row, its cell and
// its sign request.
constexpr int kPrizeDay = 31;
// More signed days than this make the cumulative prize claimable.
constexpr int kPrizeAfterDays = 27;
// The three refusals that refusesSignIn answers with a message of its own.
constexpr uint32_t kDayTaken = 9171;
constexpr uint32_t kDayRefused = 9172;
constexpr uint32_t kNoDiamonds = 9124;
constexpr int kGoldItem = 102;
constexpr int kBombCannon = 13;

// Affects the look of a cell and nothing else: these days of group 1 get the yellow background.
// The prize itself comes from the table.
bool isPrizeDay(int group, int day) { return group == 1 && (day == 2 || day == 7 || day == 14 || day == 30); }

// The language text with its first "%d" replaced by the number: the downloaded text is never used
// as a format.
std::string withNumber(const std::string& text, int n) {
    // "Pay %d now" with 20 becomes "Pay 20 now". A second "%d" stays as it is, and a text without
    // one comes back unchanged.
    std::string out = text;
    const size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
    return out;
}

// The pattern is used as a format, so it must be a literal with one "%d", as at the three calls
// below. A longer result would be cut to fit the buffer.
void dayEvent(const char* pattern, int day) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, day);
    PlatformAPI::TDSDEvent(text);
}

} // namespace

// --- a day cell ----------------------------------------------------------------------------------

QianDaoItem* QianDaoItem::createByDay(int group, int day, QianDaoState state) {
    // A cell whose setup fails is deleted here, before autorelease, and the caller gets null. A
    // good one is autoreleased, so the caller has to add it to a parent in the same frame to keep
    // it.
    auto* cell = new QianDaoItem();
    if (!cell->initByDay(group, day, state)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Chooses the background by kind of day, looks up the prize row and stacks the parts. It fails
// when the table has no row for the group and day, which is how buildCells learns that the
// calendar ends early.
bool QianDaoItem::initByDay(int group, int day, QianDaoState) {
    const char* bgName = "QHQD_itemBgBlue.png";
    const char* bottomName = "QHQD_itemBgBlueBtm.png";
    // Tested before the prize days, so the cumulative cell is pink in whatever group.
    if (day == kPrizeDay) {
        bgName = "QHQD_itemBgPink.png";
        bottomName = "QHQD_itemBgPinkBtm.png";
    } else if (isPrizeDay(group, day)) {
        bgName = "QHQD_itemBgYellow.png";
        bottomName = "QHQD_itemBgYellowBtm.png";
    }
    if (!initWithNormalSprite(ScreenArt::sprite(bgName), ScreenArt::pressedCopy(bgName, 1.1f, -0.05f, -0.05f), nullptr,
                              nullptr))
        return false;
    group_ = group;
    day_ = day;
    // The row is kept because the cell is asked for it later: cellTouched takes the make-up price
    // from it and onSignReply the item and amount to show.
    prize_ = QianDaoPrizeList::getConfigByGroupAndDay(group, day);
    if (!prize_) return false;
    setName("day" + std::to_string(day));
    const eng::Size size = getContentSize();
    if (BackpackIcon* icon = BackpackIcon::create(prize_->ItemIDs, true, false)) {
        // The icon's own count and background are hidden, as the cell draws both itself.
        icon->setCntLVisible(false);
        icon->setSpriteBgVisible(false);
        icon->setScale(0.7f);
        icon->setPosition(size.width / 2, 60);
        addChild(icon);
    }
    eng::Sprite* bottom = ScreenArt::sprite(bottomName);
    bottom->setAnchorPoint(eng::Vec2(0.5f, 0));
    bottom->setPosition(size.width / 2, 2);
    addChild(bottom, 2);
    eng::Label* count = ScreenArt::label(std::to_string(prize_->ItemNums), 20);
    count->setName("count");
    count->setAnchorPoint(eng::Vec2(1, 0));
    count->setPosition(size.width - 12, day == kPrizeDay ? 4.f : 1.5f);
    addChild(count, 2);
    // The cumulative cell carries a title banner over its upper edge; ordinary days have none.
    if (day == kPrizeDay) {
        eng::Sprite* top = ScreenArt::sprite("QHQD_leiJiQianDaoTopBg.png");
        top->setPosition(size.width / 2 + 1, size.height - 15);
        addChild(top, 4);
        eng::Label* title = ScreenArt::ttf(UICtr::getMLWById(1083), 18);
        title->enableOutline(eng::Color4B(148, 0, 21, 200), 2);
        title->setPosition(ScreenArt::middleOf(top) + eng::Vec2(0, 2));
        top->addChild(title);
    }
    makeUpMark_ = ScreenArt::sprite("QHQD_itemBgBuQianIcon.png");
    makeUpMark_->setAnchorPoint(eng::Vec2(1, 1));
    makeUpMark_->setPosition(size.width - 3, size.height - 3);
    makeUpMark_->setVisible(false);
    addChild(makeUpMark_, 3);
    // Drawn at z 4, over the icon, the count and the make-up mark. On the cumulative cell the
    // banner has the same z but was added earlier, so the shade covers it as well.
    shade_ = ScreenArt::sprite("QHQD_itemZheZhao.png");
    shade_->setPosition(size.width / 2, size.height / 2);
    addChild(shade_, 4);
    eng::Sprite* stamp = ScreenArt::sprite("paotai_yyy.png");
    stamp->setPosition(shade_->getContentSize().width / 2, 40);
    // As a child of the shade the stamp appears and disappears with it, and setQDState has one
    // node to switch.
    shade_->addChild(stamp);
    // Matches what has just been built: shade visible, make-up mark hidden. setQDState compares
    // against this value, so the two must agree or the first change could be skipped.
    state_ = Signed;
    return true;
}

// Switches everything off first and then turns on what the new state needs, so no path has to know
// the state before it.
void QianDaoItem::setQDState(QianDaoState state) {
    // Each state reply runs over all cells; an unchanged one is left alone and its frame keeps
    // blinking undisturbed.
    if (state == state_) return;
    state_ = state;
    shade_->setVisible(false);
    makeUpMark_->setVisible(false);
    if (todayFrame_) todayFrame_->setVisible(false);
    // The cell takes no taps unless its case below enables it again, which Later does not.
    setEnabled(false);
    switch (state) {
    case Signed:
        shade_->setVisible(true);
        // A signed cell still answers a tap with the sound.
        setEnabled(true);
        break;
    case MakeUp:
        makeUpMark_->setVisible(true);
        setEnabled(true);
        break;
    case Today:
        setEnabled(true);
        // Created the first time the cell becomes today's and merely shown or hidden afterwards.
        // One blink takes 0.65 s: 0.2 down to opacity 130, 0.1 held, 0.25 back to 255 and 0.1
        // held.
        if (!todayFrame_) {
            todayFrame_ = ScreenArt::sprite("QHQD_todayItemFrame.png");
            todayFrame_->setPosition(ScreenArt::middleOf(this));
            addChild(todayFrame_, 4);
            todayFrame_->runAction(eng::RepeatForever::create(
                ScreenArt::sequence({eng::FadeTo::create(0.2f, 130), eng::DelayTime::create(0.1f),
                                     eng::FadeTo::create(0.25f, 255), eng::DelayTime::create(0.1f)})));
        }
        todayFrame_->setVisible(true);
        break;
    case Later: break;
    }
}

// --- the calendar --------------------------------------------------------------------------------

QiHangQianDaoPanel* QiHangQianDaoPanel::create() { return eng::createNode<QiHangQianDaoPanel>(); }

// Builds what does not depend on the account: frame, title, counter, two empty text lines and the
// buttons. The day cells need the group, which arrives with the first state reply, so buildCells
// adds them then.
bool QiHangQianDaoPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    bg_ = ScreenArt::nine("QHQD_s9_bg.png", eng::Rect(105, 172, 40, 200), kShow);
    bg_->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg_);
    // The title plate is one half picture used twice, the second mirrored. They meet at x 495.5
    // and 494.5, an overlap of one unit, so no seam opens between them.
    eng::Sprite* left = ScreenArt::sprite("QHQD_titleBgL.png");
    left->setAnchorPoint(eng::Vec2(1, 0.5f));
    left->setPosition(kShow.width / 2 + 0.5f, kShow.height - 20);
    bg_->addChild(left);
    eng::Sprite* right = ScreenArt::sprite("QHQD_titleBgL.png");
    right->setFlippedX(true);
    right->setAnchorPoint(eng::Vec2(0, 0.5f));
    right->setPosition(kShow.width / 2 - 0.5f, kShow.height - 20);
    bg_->addChild(right);
    eng::Sprite* title = ScreenArt::sprite("QHQD_titleFont.png");
    // At x 0 of the right half, whose left edge is the middle of the panel, the title is centred
    // over both halves. It hangs on the half added last and so is drawn over the first one too.
    title->setPosition(0, right->getContentSize().height / 2 + 4);
    right->addChild(title);

    eng::Sprite* plate = ScreenArt::sprite("QHQD_yiQianDaoBg.png");
    plate->setAnchorPoint(eng::Vec2(0, 0.5f));
    plate->setPosition(30, 582);
    bg_->addChild(plate, 2);
    const float mid = plate->getContentSize().height / 2;
    eng::Label* signedText = ScreenArt::ttf(UICtr::getMLWById(1065), 35);
    signedText->enableOutline(eng::Color4B(0, 55, 112, 200), 2);
    signedText->setAnchorPoint(eng::Vec2(0, 0.5f));
    signedText->setPosition(40, mid);
    plate->addChild(signedText);
    // Shows 0 until the first state reply; the sign reply updates it as well.
    signedCountL_ = ScreenArt::ttf("0", 35);
    signedCountL_->setName("signedCount");
    signedCountL_->setColor(eng::Color3B(102, 255, 0));
    signedCountL_->enableOutline(eng::Color4B(24, 67, 0, 200), 2);
    signedCountL_->setPosition(176, mid);
    plate->addChild(signedCountL_);
    const eng::Vec2 infoAt[2] = {eng::Vec2(30, 70), eng::Vec2(115, 37)};
    // Left empty here; buildCells fills both lines with the texts of the group.
    for (int i = 0; i < 2; ++i) {
        infoL_[i] = ScreenArt::label("", 25);
        infoL_[i]->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
        infoL_[i]->setAnchorPoint(eng::Vec2(0, 0.5f));
        infoL_[i]->setPosition(infoAt[i]);
        content->addChild(infoL_[i]);
    }

    // Holds the close and cannon buttons and later all day cells, which are menu items too.
    menu_ = eng::Menu::create();
    menu_->setPosition(0, 0);
    bg_->addChild(menu_, 2);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("QHQD_closeBtn_n.png"),
                                              ScreenArt::sprite("QHQD_closeBtn_s.png"),
                                              [this](eng::Ref*) { closeBtnTouched(); });
    close->setName("CloseBtn");
    close->setPosition(kShow.width - 20, kShow.height - 25);
    menu_->addChild(close);
    cannonBtn_ = MyMenuItemSprite::createByType(MMIS_LARGE_RED, UICtr::getMLWById(1070).c_str(), nullptr,
                                                [this](eng::Ref*) { cannonBtnTouched(); });
    // The button may be missing, so onStateReply tests it again before showing it. It starts
    // hidden because its target depends on the group, which is not known yet.
    if (cannonBtn_) {
        cannonBtn_->setName("cannonBtn");
        cannonBtn_->setPosition(875, 50);
        cannonBtn_->setVisible(false);
        menu_->addChild(cannonBtn_);
    }
    return true;
}

// Opens the calendar and asks for its state. While the match layer is active it does nothing: no
// opening, no subscription and no question.
void QiHangQianDaoPanel::activate() {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->isLayerActive(UILK_QMSaiShiMatchPlayerPanel)) return;
    // Cleared on every opening; otherwise a panel that was closed once could not be closed again.
    closing_ = false;
    BaseTouchPanel::activate();
    // The subscription comes before the question, so that the panel is already listening when the
    // reply arrives.
    hallMessages_.add();
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_SignInState());
}

// The flag lets the first call through and drops repeated ones, such as a second tap on the close
// button during the closing. Messages stop at once, before the base class takes over.
void QiHangQianDaoPanel::deactivate() {
    if (closing_) return;
    closing_ = true;
    hallMessages_.remove();
    BaseTouchPanel::deactivate();
}

void QiHangQianDaoPanel::afterScale() {
    // The panel may go with its parent: keep it until the chain has moved on.
    eng::RefPtr<QiHangQianDaoPanel> keep(this);
    hallMessages_.remove();
    UICtr* ctr = UICtr::shareUICtr();
    // Gives up the key only if it still belongs to this panel.
    if (ctr->getLayerByKey(UILK_QiHangQianDaoPanel) == this) ctr->deleteLayerFromMapByKey(UILK_QiHangQianDaoPanel);
    BaseTouchPanel::afterScale();
    std::string due = ctr->getIsPanelAppear();
    if (due.size() > 1) {
        // Position 1 of the string is cleared, so "1101" becomes "1001"; a string shorter than two
        // characters is left alone. It is stored before openPanelFromPriority runs, so the next
        // step of the chain no longer finds this mark set.
        due[1] = '0';
        ctr->setIsPanelAppear(due);
    }
    ctr->openPanelFromPriority();
}

// The base class's handling is not called here, so a lifted finger does no more than reset the
// flag.
void QiHangQianDaoPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

bool QiHangQianDaoPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<QiHangQianDaoPanel>;
    // The table is built at the first message and shared by all instances. The state reply is
    // routed by its message id; the sign reply's route also names refusesSignIn, which judges the
    // status codes.
    static const Route kRoutes[] = {
        Route::reply<&QiHangQianDaoPanel::onStateReply>(HallMsg::SignInState),
        Route::reply<&QiHangQianDaoPanel::onSignReply, &QiHangQianDaoPanel::refusesSignIn>(),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Day 1 is at index 0. The cells number at most 30, so 31 always falls through to the cumulative
// cell, which is null outside group 1. A day whose cell was not built gives null, so callers have
// to test the result.
QianDaoItem* QiHangQianDaoPanel::getCell(int day) const {
    if (day >= 1 && day <= static_cast<int>(cells_.size())) return cells_[static_cast<size_t>(day - 1)];
    if (day == kPrizeDay) return cumulative_;
    return nullptr;
}

// Runs after every opening and again after every successful sign, since onSignReply asks anew.
// Today and group are stored first because buildCells, updateState and the buttons read them from
// the members.
void QiHangQianDaoPanel::onStateReply(const NetCmd_SignInStateReply& reply) {
    today_ = reply.today;
    group_ = reply.group;
    if (cannonBtn_) cannonBtn_->setVisible(true);
    signedCountL_->setString(std::to_string(reply.signedDays));
    Player* me = Player::currentPlayer();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // Written for group 1 and only if the stored user id is the current player's, so another
    // account's entries are not overwritten. A negative state of the day is stored as 0.
    if (group_ == 1 && store->getIntegerForKey("TipNewsUserId") == me->getUserId()) {
        store->setIntegerForKey("QHQD_1", today_);
        store->setIntegerForKey("QHQD_STATE", reply.stateOfDay(today_) < 0 ? 0 : reply.stateOfDay(today_));
        store->flush();
    }
    // The cells are built once, from the group of the first reply. Later replies repaint the same
    // cells.
    if (!cellsTried_) {
        cellsTried_ = true;
        buildCells();
        // A day without a prize row stops the building: this reply sets no states.
        if (cells_.size() < static_cast<size_t>(kDays)) return;
    }
    updateState(reply.dayFlags);
    if (cumulative_) {
        // A claimed prize wins over the count. Otherwise 27 signed days still leave the cell at
        // Later, and the 28th makes it claimable, shown with the same frame as today's cell.
        if (reply.prizeClaimed == 1)
            cumulative_->setQDState(QianDaoItem::Signed);
        else
            cumulative_->setQDState(reply.signedDays > kPrizeAfterDays ? QianDaoItem::Today : QianDaoItem::Later);
    }
}

// Adds the cells and then the texts of the group. Group 1 gets the cumulative prize with its note;
// any other group gets two different lines and, for a VIP, a line about the level.
void QiHangQianDaoPanel::buildCells() {
    for (int day = 1; day <= kDays; ++day) {
        QianDaoItem* cell = QianDaoItem::createByDay(group_, day, QianDaoItem::Signed);
        // Stops at the first gap, so the cells present run from day 1 without holes and an index
        // can stand for a day.
        if (!cell) return;
        cell->setCallback([this, cell](eng::Ref*) { cellTouched(cell); });
        // Eight cells to a row, 115 apart. Day 1 is at (92, 500), day 8 at (897, 500), day 9 at
        // (92, 385) and day 30 at (667, 155). The cumulative cell at (897, 155) takes the last
        // column of that fourth row.
        cell->setPosition(92 + 115 * ((day - 1) % 8), 500 - 115 * ((day - 1) / 8));
        menu_->addChild(cell);
        cells_.push_back(cell);
    }
    eng::Node* content = getContentNode();
    if (group_ == 1) {
        cumulative_ = QianDaoItem::createByDay(group_, kPrizeDay, QianDaoItem::Later);
        // Without a prize row for day 31 the calendar simply has no cumulative cell; onStateReply
        // and getCell cope with the null.
        if (cumulative_) {
            cumulative_->setCallback([this](eng::Ref*) { cellTouched(cumulative_); });
            cumulative_->setPosition(897, 155);
            menu_->addChild(cumulative_);
        }
        eng::Label* prizeNote = ScreenArt::ttf(UICtr::getMLWById(1066), 28);
        prizeNote->setName("prizeNote");
        prizeNote->setColor(eng::Color3B(255, 238, 71));
        prizeNote->enableOutline(eng::Color4B(112, 33, 0, 200), 2);
        prizeNote->setAnchorPoint(eng::Vec2(1, 0.5f));
        prizeNote->setPosition(955, 577);
        content->addChild(prizeNote, 2);
        infoL_[0]->setString(UICtr::getMLWById(1067));
        infoL_[1]->setString(UICtr::getMLWById(1068));
        eng::Label* green = ScreenArt::label(UICtr::getMLWById(1069), 25);
        green->setColor(eng::Color3B(114, 255, 0));
        green->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
        green->setAnchorPoint(eng::Vec2(0, 0.5f));
        green->setPosition(138, 70);
        content->addChild(green, 2);
        return;
    }
    infoL_[0]->setString(UICtr::getMLWById(1085));
    infoL_[1]->setString(UICtr::getMLWById(1086));
    const int vip = Player::currentPlayer()->getUserType();
    // Level 0 is not looked up. Without a row the method ends here, with the two lines already
    // set.
    const VipLevelConfig* row = vip > 0 ? VipLevelList::getVipLevelConfigById(vip) : nullptr;
    if (!row) return;
    // The VIP line, right to left from x 955: the pieces of Desc2, even ones white, odd ones yellow.
    std::vector<std::string> pieces;
    std::string piece;
    // Splits at each '#': "a#b#c" gives a, b and c. A text that begins with '#' gets an empty
    // first piece, so its first visible piece is number 1 and yellow.
    for (char c : row->Desc2) {
        if (c == '#') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no '#' behind it and would be lost without this line.
    pieces.push_back(piece);
    float x = 955;
    // The index is unsigned, so it is compared before it is lowered: the body sees the last index
    // down to 0 and the loop ends without wrapping round.
    for (size_t i = pieces.size(); i-- > 0;) {
        eng::Label* l = ScreenArt::ttf(pieces[i], 28);
        l->enableOutline(eng::Color4B(112, 33, 0, 200), 2);
        l->setColor(i % 2 == 0 ? eng::Color3B(255, 255, 255) : eng::Color3B(255, 255, 0));
        l->setAnchorPoint(eng::Vec2(1, 0.5f));
        l->setPosition(x, 577);
        content->addChild(l, 2);
        // Each piece ends where the one to its right begins. With widths of 100 for the last piece
        // and 60 for the one before, they end at 955 and 855, and the level plate at 795.
        x -= l->getContentSize().width;
    }
    eng::Sprite* plate = ScreenArt::sprite(row->StatusPlate.c_str());
    plate->setAnchorPoint(eng::Vec2(1, 0.5f));
    plate->setScale(0.7f);
    plate->setPosition(x, 585);
    content->addChild(plate, 2);
    const eng::Vec2 centre = ScreenArt::middleOf(plate) + eng::Vec2(0, 5);
    // Levels 1 to 10 are drawn as digits; 11, 12 and everything from 13 up have a picture each.
    if (vip >= 11) {
        const char* mark = vip == 11 ? "vipLevel_s.png" : vip == 12 ? "vipLevel_ss.png" : "vipLevel_sss.png";
        eng::Sprite* s = ScreenArt::sprite(mark);
        s->setPosition(centre);
        plate->addChild(s);
    } else if (eng::Label* digits = ScreenArt::digits("vipLevel.png", 24, 35, std::to_string(vip))) {
        digits->setPosition(centre);
        plate->addChild(digits);
    }
}

// Turns the reply's flags, one byte a day from day 1, into cell states. With today at 5, indices 0
// to 3 are past and become make-up or signed, index 4 is today or signed, and the rest are Later
// whatever their flags say.
void QiHangQianDaoPanel::updateState(const unsigned char* flags) {
    // Bounded by the cells as well as by the days, because the building may have stopped early.
    for (size_t i = 0; i < cells_.size() && i < static_cast<size_t>(kDays); ++i) {
        const int index = static_cast<int>(i);
        QianDaoItem::QianDaoState state = QianDaoItem::Later;
        if (index < today_ - 1)
            state = flags[i] == 0 ? QianDaoItem::MakeUp : QianDaoItem::Signed;
        else if (index == today_ - 1)
            state = flags[i] == 0 ? QianDaoItem::Today : QianDaoItem::Signed;
        cells_[i]->setQDState(state);
    }
}

// Signs today, makes up a missed day or claims the cumulative prize, all with the same message;
// the day number tells them apart. Nothing changes on screen until the reply comes.
void QiHangQianDaoPanel::sendSignIn(int day) {
    NetCmd_SignIn sign;
    sign.group = static_cast<uint8_t>(group_);
    sign.day = static_cast<uint8_t>(day);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(sign);
}

// A missed day first asks about its price in diamonds, while today's cell and the claimable
// cumulative cell sign at once. A signed cell has no branch and just plays the sound.
void QiHangQianDaoPanel::cellTouched(QianDaoItem* cell) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const int day = cell->getDay();
    if (cell->getQDState() == QianDaoItem::MakeUp) {
        const QianDaoPrizeCfg* prize = cell->getPrize();
        // Without a price of at least one diamond there is no question, and no request is sent.
        if (!prize || prize->Diamond < 1) return;
        const std::string question = withNumber(UICtr::getMLWById(1084), prize->Diamond);
        // The question may outlive the panel on screen. The reference held by its callback keeps
        // the object alive, so an OK after the panel has gone still finds a valid one.
        eng::RefPtr<QiHangQianDaoPanel> self(this);
        TipPanel::showTPNew(
            question.c_str(), [self, day](eng::Ref*) { self->sendSignIn(day); }, TipPanelType_OKCancel);
        // Reported when the question is shown, not when it is accepted; onSignReply reports the
        // make-up that went through.
        dayEvent("补签第%d天", day);
        return;
    }
    if (cell->getQDState() == QianDaoItem::Today) {
        sendSignIn(day);
        dayEvent("签到第%d天", day);
    }
}

// Returns true for a status it has answered with a message and false for any other, success
// included, so that the caller can go on with it.
bool QiHangQianDaoPanel::refusesSignIn(uint32_t status) {
    switch (status) {
    case kDayTaken:
        TipPanel::showTipPanel(UICtr::getMLWById(1080).c_str(), nullptr, nullptr, TipPanelType_OK);
        return true;
    case kDayRefused:
        TipPanel::showTipPanel(UICtr::getMLWById(1081).c_str(), nullptr, nullptr, TipPanelType_OK);
        return true;
    case kNoDiamonds: UICtr::shareUICtr()->tipDiamondNoEnough(nullptr); return true;
    default: return false;
    }
}

// Marks the cell, shows what was received and asks for the full state again.
void QiHangQianDaoPanel::onSignReply(const NetCmd_SignInReply& reply) {
    const int day = reply.day;
    // Three parallel lists, one entry for each item shown. The mark is 0 for the day's prize and 1
    // for the VIP extra.
    std::vector<int> ids, counts, marks;
    QianDaoItem* cell = day >= 1 && day <= kDays ? getCell(day) : day == kPrizeDay ? cumulative_ : nullptr;
    if (cell) {
        cell->setQDState(QianDaoItem::Signed);
        if (const QianDaoPrizeCfg* prize = cell->getPrize()) {
            ids.push_back(prize->ItemIDs);
            counts.push_back(prize->ItemNums);
            marks.push_back(0);
        }
        // A signed day other than today is a make-up; the first test keeps the cumulative prize
        // out of the count.
        if (day <= kDays && day != today_) dayEvent("确定补签第%d天", day);
    }
    const int vip = Player::currentPlayer()->getUserType();
    // The VIP gold comes with today's sign alone, not with a make-up or the cumulative prize.
    // Level 1 shows 10000 and level 3 shows 20000.
    if (vip >= 1 && day == today_) {
        ids.push_back(kGoldItem);
        counts.push_back((vip + 1) * 5000);
        marks.push_back(1);
    }
    ItemsReceived::show(ids, counts, marks);
    signedCountL_->setString(std::to_string(reply.signedDays));
    // The sign may have changed more than its own cell: the new signed count can make the
    // cumulative prize claimable, and the state reply decides that.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_SignInState());
}

// Group 1 goes to the backpack with the cannon selected, other groups to the monthly gift packs.
void QiHangQianDaoPanel::cannonBtnTouched() {
    PlatformAPI::TDSDEvent("了解炮台");
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr* ctr = UICtr::shareUICtr();
    if (group_ == 1) {
        if (BackpackScreen* backpack = ctr->openPanel<BackpackScreen>(UILK_PlayBackpackPanel))
            backpack->showCannonItemById(kBombCannon);
        // Requested after the panel is opened, and even if it could not be opened.
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
        return;
    }
    ctr->openNewPanel(UILK_MonthlyGiftPanel);
}

void QiHangQianDaoPanel::closeBtnTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}
