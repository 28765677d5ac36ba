// The free-gold centre: its pages and tiles, its requests and the replies it reads.
#include "rewards/FreeGoldPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "data/Settings.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/RewardMsgs.h"
#include "platform/PlatformAPI.h"
#include "rewards/FreeGoldItems.h"
#include "shell/DRInputFrame.h"
#include "shell/GameRows.h"
#include "shell/ItemsReceived.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Runs five tabbed pages that share one panel and one subscription to the hall. init builds the
// pages once with placeholder values; activate subscribes, rebuilds the login tiles and asks the
// server for the current state. Buttons only send requests, and onMessage routes the replies to
// handlers that update the player, the tiles, the tab badges and the lobby's counters. Online time
// also runs on locally, one second per tick, and is set right by the next reply. afterScale stops
// the tick, unsubscribes and removes the panel from the layer map.
const eng::Size kShow(1080, 660);
constexpr uint32_t kAlreadyClaimed = 9125;
constexpr uint32_t kNotVip = 5101;
constexpr uint32_t kOnlineFailed = 9128;
// The number that stands for the VIP special reward in requests and in the reply's answers field;
// the tile itself uses type 8.
constexpr int kVipSpecial = 100;
constexpr int kCodeBytes = 35;
constexpr int kShareLinkBytes = 199;
// The app's page in the store (the setting the review reward opens too) and the official account
// the gift-code page names when the switch "KFWX" is missing: settings.
const char* const kStorePageSetting = "social.storeReviewUrl";
const char* const kServiceAccountSetting = "rewards.serviceAccount";
// LINE's message-share address and the advertising text it carries: settings.
const char* const kLineShareSetting = "rewards.lineShareUrl";
const char* const kLineTextSetting = "rewards.lineShareText";

// The two title pictures of a tab; selectPage swaps them.
struct Tab {
    const char* normal;
    const char* selected;
};
// Indexed by page number, as are kHasBadge, pages_, tabs_ and badges_, so a new page needs an
// entry in both tables.
const Tab kTabs[FreeGoldPanel::kPages] = {{"font_mrdlN.png", "font_mrdlP.png"},
                                          {"font_mrzxN.png", "font_mrzxP.png"},
                                          {"font_hdfxN.png", "font_hdfxP.png"},
                                          {"font_lpdhN.png", "font_lpdhP.png"},
                                          {"font_hpylN.png", "font_hpylP.png"}};
// The gift-code page has no badge; its badges_ entry is not filled and setBadge skips it.
const bool kHasBadge[FreeGoldPanel::kPages] = {true, true, true, false, true};

// The login days a month box asks for and the gold written on it.
struct MonthBox {
    int days;
    int gold;
};
// For display only: the gold credited for a box comes from the server's reply, so changing a
// number here changes just the picture.
const MonthBox kMonth[FreeGoldPanel::kMonthBoxes] = {{3, 2000}, {7, 5000}, {14, 10000}, {21, 20000}, {28, 50000}};

void box(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

void refusal(uint32_t status) {
    TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK);
}

LobbyScreen* lobby() { return UICtr::shareUICtr()->find<LobbyScreen>(UILK_ChooseRoomLayer); }

// Makes the lobby redraw after the player's numbers changed; without a lobby there is nothing to
// do.
void refreshLobby() {
    if (LobbyScreen* hall = lobby()) hall->updateView();
}

// User type 0 is an ordinary player; 1 and above are VIP levels.
bool isVip() { return Player::currentPlayer()->getUserType() >= 1; }

eng::Label* text(eng::Node* parent, const std::string& s, float size, eng::Vec2 at, int z = 1) {
    eng::Label* l = ScreenArt::ttf(s, size);
    l->setPosition(at);
    parent->addChild(l, z);
    return l;
}

eng::Sprite* put(eng::Node* parent, const char* picture, eng::Vec2 at, int z = 0) {
    eng::Sprite* s = ScreenArt::sprite(picture);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

// The menu sits at the parent's origin, so its buttons are placed in the parent's own coordinates.
eng::Menu* menuOn(eng::Node* parent) {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    parent->addChild(menu, 4);
    return menu;
}

// Returns null when the look cannot be created, so members that keep the result are tested before
// use.
MyMenuItemSprite* button(eng::Menu* menu, MMISType look, const char* title, const char* name, eng::Vec2 at,
                         std::function<void()> touched) {
    MyMenuItemSprite* b = MyMenuItemSprite::createByType(look, title, nullptr, [touched](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        touched();
    });
    if (!b) return nullptr;
    b->setName(name);
    b->setPosition(at);
    menu->addChild(b);
    return b;
}

// The pattern with its "%s" replaced by the text (texts are never used as formats).
std::string fill(const char* pattern, const std::string& value) {
    std::string out = pattern;
    const size_t at = out.find("%s");
    // Only the first placeholder is replaced, and a pattern without one comes back unchanged.
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

// The user id is part of the key, so accounts sharing a device keep separate records.
std::string vipGoldKey() { return std::to_string(Player::currentPlayer()->getUserId()) + "-GETVIPGOLDS"; }

std::string today() {
    // Uses the device's local date; tm counts years from 1900 and months from 0, hence the two
    // additions.
    const std::tm t = eng::Clock::localTime();
    char s[40];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return s;
}

// The VIP special reward stored today ("date,gold"), or 0.
int vipGoldOfToday() {
    const std::string stored = eng::UserDefault::getInstance()->getStringForKey(vipGoldKey());
    const size_t comma = stored.find(',');
    // A missing comma covers the never stored, empty case. A record of another day counts as 0, so
    // old entries need no clearing.
    if (comma == std::string::npos || stored.substr(0, comma) != today()) return 0;
    // Reads the number after the comma: today's date followed by ",900" gives 900.
    return std::atoi(stored.c_str() + comma + 1);
}

} // namespace

FreeGoldPanel* FreeGoldPanel::create() { return eng::createNode<FreeGoldPanel>(); }

// Order matters: pages and tabs are made first, then filled, then hidden where not allowed, and
// selectPage comes last because it touches all of them.
bool FreeGoldPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    put(content, "backp_bg.png", eng::Vec2(kShow.width / 2, kShow.height / 2));
    eng::Menu* menu = addMenuWithCloseButton(eng::Vec2(1011, 573));
    for (int p = 0; p < kPages; ++p) {
        // The page number is captured by value, so each tab keeps its own.
        tabs_[p] = MyMenuItemSprite::createByType(MMIS_TAB, nullptr, nullptr, [this, p](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            selectPage(p);
        });
        pages_[p] = eng::Node::create();
        pages_[p]->setContentSize(kShow);
        content->addChild(pages_[p], 2);
        // The page node already exists at this point, so pages_ is filled even when a tab could
        // not be made; that is why later code tests tabs_ but not pages_.
        if (!tabs_[p]) continue;
        tabs_[p]->setName("freeGoldTab" + std::to_string(p));
        tabs_[p]->setPosition(150 + 190 * p, 570);
        menu->addChild(tabs_[p]);
        tabFaces_[p] = put(tabs_[p], kTabs[p].normal, ScreenArt::middleOf(tabs_[p]), 1);
        if (!kHasBadge[p]) continue;
        badges_[p] = put(tabs_[p], "msgNumBg.png",
                         eng::Vec2(tabs_[p]->getContentSize().width - 10, tabs_[p]->getContentSize().height - 10), 2);
        eng::Label* count = ScreenArt::label("0", 25);
        count->setName("count");
        count->setPosition(ScreenArt::middleOf(badges_[p]));
        badges_[p]->addChild(count);
        // Hidden until a reply brings a count of at least 1.
        badges_[p]->setVisible(false);
    }
    buildDailyPage();
    buildOnlinePage();
    buildSharingPage();
    buildGiftCodePage();
    buildReviewPage();
    // A player who rated the app, or a hall that keeps the review reward closed, has no review
    // page; in the store's review mode there is no sharing, gift code or review page.
    const int limit = SCList::getNumberByName("LimitByPlayerLevel");
    Player* me = Player::currentPlayer();
    // All three must hold: not yet rated, the switch at 1, and the level at or above the limit.
    const bool review = me->getIsHaoPing() == 0 && SCList::getNumberByName("isOpenPJYL") == 1 &&
                        me->getLevel() >= limit;
    if (tabs_[kGoodReview]) tabs_[kGoodReview]->setVisible(review);
    // Comes after the line above so that it can hide a review tab that was just allowed.
    if (UICtr::shareUICtr()->getIsAppInView()) {
        for (int p : {kGoodReview, kSharing, kGiftCode}) {
            if (tabs_[p]) tabs_[p]->setVisible(false);
        }
    }
    selectPage(kDailyLogin);
    return true;
}

// --- the pages ---------------------------------------------------------------------------------------------

void FreeGoldPanel::buildDailyPage() {
    // The month part is drawn empty here and filled by onMonthBoxes; the day tiles need only the
    // login state already held by UICtr.
    eng::Node* p = page(kDailyLogin);
    eng::Sprite* barBg = put(p, "proBgInMFJBP.png", eng::Vec2(460, 170));
    auto* bar = eng::ProgressTimer::create(ScreenArt::sprite("proGreenInMFJBP.png"));
    bar->setType(eng::ProgressTimer::Type::BAR);
    // Midpoint x = 0 with a change rate of 1 in x and 0 in y makes the bar grow from its left end
    // to the right.
    bar->setMidpoint(eng::Vec2(0, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setPercentage(0);
    bar->setName("monthBar");
    bar->setPosition(ScreenArt::middleOf(barBg));
    barBg->addChild(bar);
    monthBar_ = bar;
    monthL_ = text(p, "本月已登录：   天", 25, eng::Vec2(460, 210));
    monthL_->setName("monthL");
    for (int b = 0; b < kMonthBoxes; ++b) {
        boxes_[b] = eng::Node::create();
        boxes_[b]->setName("monthBox" + std::to_string(b + 1));
        boxes_[b]->setPosition(200 + 130 * b, 95);
        p->addChild(boxes_[b], 2);
        // Boxes start as not reached, so none can be claimed before the server has reported its
        // state.
        setMonthBox(b + 1, 2);
    }
    setNeedGetDay(UICtr::shareUICtr()->getContLoginDays());
    showVipDLItem();
}

// Tiles start as not yet due and get their real status from onOnlineTime.
void FreeGoldPanel::buildOnlinePage() {
    eng::Node* p = page(kOnlineTime);
    onlineL_ = text(p, "今日已在线捕鱼:0小时0分钟", 25, eng::Vec2(540, 480));
    onlineL_->setName("onlineL");
    for (int type = 1; type <= MRZXItem::kTypes; ++type) {
        MRZXItem* tile = MRZXItem::createWithTypeAndSta(type, MRZXI_NOT_DUE);
        if (!tile) continue;
        tile->setScale(0.92f);
        // Spaces the eight tiles evenly: type 1 at x = 85, type 8 at x = 890.
        tile->setPosition(static_cast<float>(type) * 115 - 30, 340);
        // Translates the VIP tile's type 8 into the request number 100; types 1 to 7 go through as
        // they are.
        tile->setOnClaim([this](int t) { claimOnline(t == MRZXI_VIP ? kVipSpecial : t); });
        p->addChild(tile, 2);
        online_[type - 1] = tile;
    }
    text(p, "小贴士：VIP特别奖励每日只可领取1次。\n          当日累计时间越长，特别奖励越丰厚。", 22,
         eng::Vec2(420, 120));
    topUpBtn_ = button(menuOn(p), MMIS_LARGE_GREEN, "立即充值", "onlineTopUp", eng::Vec2(880, 120),
                       [] { UICtr::shareUICtr()->openPanel(UILK_ShopPanel); });
}

void FreeGoldPanel::buildSharingPage() {
    eng::Node* p = page(kSharing);
    put(p, "line.png", eng::Vec2(140, 420));
    put(p, "weixinIcon.png", eng::Vec2(220, 420));
    put(p, "fengxiangIcon.png", eng::Vec2(140, 240));
    put(p, "sdlrIcon.png", eng::Vec2(220, 240));
    text(p, "今日Line和微信互动奖励次数：0", 25, eng::Vec2(560, 460))->setName("interactionsL");
    text(p, "邀请Line和微信好友", 25, eng::Vec2(560, 420));
    // The gap in this text is filled by the gold picture and the amount placed below, so wording,
    // font size and those positions have to be changed together.
    text(p, "累计可获得10次奖励(每次获得              )！", 25, eng::Vec2(560, 380));
    put(p, "jb.png", eng::Vec2(640, 380), 2);
    text(p, "x" + SCList::getConfigByName("hyhdPrize")->scValue, 25, eng::Vec2(700, 380), 2);
    text(p, "今日分享奖励次数:0", 25, eng::Vec2(560, 280))->setName("sharesL");
    text(p, "每日前10次分享，都能获得               奖励", 25, eng::Vec2(560, 240));
    put(p, "jb.png", eng::Vec2(660, 240), 2);
    text(p, "x" + SCList::getConfigByName("xqfxPrize")->scValue, 25, eng::Vec2(720, 240), 2);
    text(p, "分享发送的礼品码被使用，还能获得更多奖励！", 25, eng::Vec2(560, 180));
}

void FreeGoldPanel::buildGiftCodePage() {
    eng::Node* p = page(kGiftCode);
    // The number is rewritten by onUsedCodes.
    usedCodesL_ = text(p, "有 0 张被使用的礼品码", 25, eng::Vec2(400, 460));
    usedCodesL_->setName("usedCodesL");
    text(p, "每张礼品码被使用，都能获得               奖励", 25, eng::Vec2(400, 420));
    put(p, "jb.png", eng::Vec2(520, 420), 2);
    text(p, "x" + SCList::getConfigByName("lpmPrize")->scValue, 25, eng::Vec2(580, 420), 2);
    eng::Menu* menu = menuOn(p);
    button(menu, MMIS_LARGE_GREEN, "领取奖励", "usedCodesBtn", eng::Vec2(880, 440), [this] { claimUsedCodes(); });
    codeInput_ = DRInputFrame::createWithPlaceHolder("请输入礼品码", 30, eng::Size(460, 60), eng::TextHAlignment::LEFT,
                                                     DRInputFrameType_SingleLine, eKeyBoardType_Default);
    if (codeInput_) {
        codeInput_->setName("codeInput");
        codeInput_->setMaxCharSize(kCodeBytes);
        // The field stays off until selectPage opens its page, so it cannot take input while
        // another page is shown.
        codeInput_->setEnabled(false);
        codeInput_->setPosition(400, 330);
        p->addChild(codeInput_, 3);
    }
    button(menu, MMIS_GREEN, "粘贴", "pasteBtn", eng::Vec2(720, 330), [this] { niantieBtnTouched(); });
    button(menu, MMIS_LARGE_RED, "兑换奖励", "exchangeBtn", eng::Vec2(880, 330), [this] { duihuanTouched(); });
    text(p, "提示:好友互动获得的礼品码只可使用1张", 22, eng::Vec2(540, 200));
    // The server's switch wins; the local setting is used just when the switch's text is empty.
    std::string account = SCList::getConfigByName("KFWX")->scValue;
    if (account.empty()) account = Settings::shared()->getString(kServiceAccountSetting, "");
    text(p, fill("如有任何疑问，请联系官方微信公众号: %s", account), 22, eng::Vec2(540, 140));
    put(p, "weixinIcon.png", eng::Vec2(150, 140));
}

void FreeGoldPanel::buildReviewPage() {
    eng::Node* p = page(kGoodReview);
    put(p, "hpylPanelInfo.png", eng::Vec2(540, 330));
    // Kept as a member because onGoodReview swaps its picture once the reward is paid.
    reviewMark_ = put(p, "tipToHaoping.png", eng::Vec2(540, 200), 2);
    reviewMark_->setName("reviewMark");
    reviewBtn_ = button(menuOn(p), MMIS_LARGE_GREEN, "现在就去", "reviewBtn", eng::Vec2(540, 100),
                        [this] { xzjqBtnTouched(); });
}

// Refuses a locked page before anything changes, so the page shown so far stays selected.
void FreeGoldPanel::selectPage(int p) {
    if (p < 0 || p >= kPages) return;
    // Sharing and the pages after it need the player's level. The two pages before it open at any
    // level, which lets init select the daily page safely for new players.
    if (p >= kSharing) {
        const std::string& limit = SCList::getConfigByName("LimitByPlayerLevel")->scValue;
        if (Player::currentPlayer()->getLevel() < SCList::getNumberByName("LimitByPlayerLevel")) {
            // Indexed by p - kSharing, so the texts must follow the page order and cover every
            // page from sharing on.
            static const char* const kLocked[] = {"等级%s开启微信分享，获得更多免费金币。请继续努力！",
                                                  "等级%s开放礼品码兑换，获得更多免费金币。请继续努力！",
                                                  "等级%s开放好评有礼，一大波免费金币等你领取。请继续努力！"};
            box(fill(kLocked[p - kSharing], limit));
            return;
        }
    }
    page_ = p;
    for (int i = 0; i < kPages; ++i) {
        pages_[i]->setVisible(i == p);
        if (!tabs_[i]) continue;
        // The open page's tab is disabled, so it cannot be tapped again; onAppEnterFg also reads
        // this to tell whether the review page is showing.
        tabs_[i]->setEnabled(i != p);
        if (tabFaces_[i]) tabFaces_[i]->setSpriteFrame(i == p ? kTabs[i].selected : kTabs[i].normal);
    }
    if (codeInput_) {
        // Field and cursor follow the page, so leaving the gift-code page turns both off.
        codeInput_->setEnabled(p == kGiftCode);
        codeInput_->setCursorVisible(p == kGiftCode);
    }
}

// A count below 1 hides the badge but is still written into its label.
void FreeGoldPanel::setBadge(int p, int count) {
    eng::Node* b = badges_[p];
    if (!b) return;
    b->setVisible(count >= 1);
    if (auto* l = dynamic_cast<eng::Label*>(b->getChildByName("count"))) l->setString(std::to_string(count));
}

// Rebuilds the seven day tiles for the given streak day. With day 3 unclaimed, days 1 and 2 are
// claimed, 3 is claimable and 4 to 7 are not due; at most one tile is claimable, which
// onDailyLogin relies on.
void FreeGoldPanel::setNeedGetDay(int day) {
    const bool gotToday = UICtr::shareUICtr()->getIsGotMRDLP();
    for (int n = 1; n <= DailyLoginItem::kDays; ++n) {
        // This runs in init and again in activate, so the tiles of the earlier run are taken out
        // first.
        if (days_[n - 1]) days_[n - 1]->removeFromParent();
        int status = n < day ? DLI_CLAIMED : DLI_NOT_DUE;
        if (n == day) status = gotToday ? DLI_CLAIMED : DLI_CLAIMABLE;
        days_[n - 1] = DailyLoginItem::createWithDay(n, status);
        // A tile that could not be made leaves a null entry, which the other loops over days_
        // skip.
        if (!days_[n - 1]) continue;
        days_[n - 1]->setScale(0.92f);
        days_[n - 1]->setPosition(static_cast<float>(n) * 115 - 30, 355);
        page(kDailyLogin)->addChild(days_[n - 1], 2);
    }
}

// The VIP login reward: claimable by a VIP player once a day; anyone else is shown what makes VIP.
void FreeGoldPanel::showVipDLItem() {
    // The tile is replaced as a whole, so calling this after a claim is enough to show the new
    // state.
    if (vipTile_) vipTile_->removeFromParent();
    vipTile_ = eng::Node::create();
    vipTile_->setName("vipLoginTile");
    eng::Sprite* bg = ScreenArt::sprite("redBgMFJBItem.png");
    vipTile_->setContentSize(bg->getContentSize());
    vipTile_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    vipTile_->setPosition(8 * 115 - 30, 355);
    bg->setPosition(ScreenArt::middleOf(vipTile_));
    vipTile_->addChild(bg);
    page(kDailyLogin)->addChild(vipTile_, 2);
    const eng::Vec2 c = ScreenArt::middleOf(vipTile_);
    put(vipTile_, "redTitleBgMFJBItem.png", c + eng::Vec2(0, 60), 1);
    Player* me = Player::currentPlayer();
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(me->getUserType());
    // For display only: onVipLogin takes the amount won from the reply. Without a row for the
    // level the tile shows 10000.
    const int gold = row ? row->LoginBonus : 10000;
    eng::Label* amount = ScreenArt::digits("goldNumInSL.png", 27, 47, std::to_string(gold));
    amount->setName("gold");
    amount->setScale(0.7f);
    amount->setPosition(c - eng::Vec2(0, 45));
    vipTile_->addChild(amount, 3);
    eng::Menu* menu = menuOn(vipTile_);
    if (!isVip()) {
        char hint[160];
        // The recharge sum is divided by 100 before it is taken from 30: a sum of 1200 leaves 30 -
        // 12 = 18 in the hint.
        std::snprintf(hint, sizeof hint, "再充值%d元即可成为VIP,每日领取更多奖励。", 30 - me->getRechargeCom() / 100);
        eng::Label* l = text(page(kDailyLogin), hint, 22, eng::Vec2(800, 250));
        l->setName("vipHint");
        button(menuOn(page(kDailyLogin)), MMIS_LARGE_GREEN, "立即充值", "vipTopUp", eng::Vec2(800, 200),
               [] { UICtr::shareUICtr()->openPanel(UILK_ShopPanel); });
    }
    // A reward already taken gets the dark cover and the claimed mark, and returns before the
    // light and the button are added.
    if (UICtr::shareUICtr()->getIsGotVipMRDLP()) {
        put(vipTile_, "dii_darkBg.png", c, 1);
        put(vipTile_, "dii_bgh.png", c, 1);
        put(vipTile_, "fontVipInMFJBP2.png", c + eng::Vec2(0, 30), 2);
        return;
    }
    put(vipTile_, "fontVipInMFJBP.png", c + eng::Vec2(0, 30), 2);
    // Only the light depends on VIP. The button below is made for both kinds of player, since
    // claimVipLogin sends the others to the VIP panel.
    if (isVip()) {
        eng::Sprite* light = put(vipTile_, "dii_light1.png", c, 4);
        light->setName("light");
        ScreenArt::runIf(light, ScreenArt::loopedFrames("dii_light%d.png", 1, 2, 0.18f));
    }
    eng::Sprite* face = ScreenArt::sprite("redBgMFJBItem.png");
    face->setOpacity(0);
    auto* claim = eng::MenuItemSprite::create(face, nullptr, [this](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        claimVipLogin();
    });
    claim->setName("claim");
    claim->setPosition(c);
    menu->addChild(claim);
}

// A month box: 0 lit with its claim button, 1 claimed (grey), 2 not yet reached.
void FreeGoldPanel::setMonthBox(int b, int status) {
    // Boxes are numbered from 1 here and in the requests, but stored from 0; the caller must pass
    // 1 to kMonthBoxes.
    eng::Node* holder = boxes_[b - 1];
    // Drops the old picture, light and button, so the method can run again for each reply.
    holder->removeAllChildren();
    const MonthBox& m = kMonth[b - 1];
    const bool claimed = status == 1;
    put(holder, claimed ? "box_gray.png" : "box_yellow.png", eng::Vec2());
    text(holder, std::to_string(m.days) + "天", 22, eng::Vec2(0, 55), 2);
    eng::Label* gold = claimed ? ScreenArt::digits("goldNumInSLh.png", 25, 43, std::to_string(m.gold))
                               : ScreenArt::digits("goldNumInSL.png", 27, 47, std::to_string(m.gold));
    gold->setScale(0.5f);
    gold->setPosition(0, -50);
    holder->addChild(gold, 2);
    // The tag keeps the status on the node itself.
    holder->setTag(status);
    if (status == 0) showBoxCanGot(b);
}

// Adds to what setMonthBox has just drawn, so it must run after the holder was emptied and
// refilled.
void FreeGoldPanel::showBoxCanGot(int b) {
    eng::Node* holder = boxes_[b - 1];
    eng::Sprite* light = put(holder, "dii_light1.png", eng::Vec2(), 1);
    light->setName("light");
    ScreenArt::runIf(light, ScreenArt::loopedFrames("dii_light%d.png", 1, 2, 0.18f));
    eng::Sprite* face = ScreenArt::sprite("box_yellow.png");
    // The invisible face has the box's own picture, so the touch area matches the box.
    face->setOpacity(0);
    auto* claim = eng::MenuItemSprite::create(face, nullptr, [this, b](eng::Ref*) {
        UICtr::playEffect("open_wnd.mp3", false, false);
        claimMonthBox(b);
    });
    claim->setName("claim");
    menuOn(holder)->addChild(claim);
}

void FreeGoldPanel::activate() {
    // The subscription comes before the requests below, so that their replies find the panel
    // listening.
    hall_.add();
    BaseTouchPanel::activate();
    // The login day and the claimed flags may have changed since init, so the tiles are made
    // again.
    setNeedGetDay(UICtr::shareUICtr()->getContLoginDays());
    showVipDLItem();
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    // These requests carry no box or reward number; the same messages with a number filled in are
    // the claims.
    hall->sendOnlineRecord(NetCmd_MonthLoginBoxes());
    hall->sendOnlineRecord(NetCmd_ShareReport());
    hall->sendOnlineRecord(NetCmd_OnlineTimeReward());
}

void FreeGoldPanel::afterScale() {
    // Stops the one-second tick that onOnlineTime started, so the online time is not counted on by
    // a closed panel.
    unschedule("online");
    hall_.remove();
    refreshLobby();
    if (codeInput_) codeInput_->setEnabled(false);
    UICtr* ctr = UICtr::shareUICtr();
    // The entry is removed only if it still points to this panel; another panel registered under
    // the key by now is left alone.
    if (ctr->getLayerByKey(UILK_FreeGoldPanel) == this) ctr->deleteLayerFromMapByKey(UILK_FreeGoldPanel);
    BaseTouchPanel::afterScale();
}

void FreeGoldPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

// --- the Java layer -----------------------------------------------------------------------------------

void FreeGoldPanel::onGetBoardInfo(const std::string& s) {
    if (s.empty()) {
        box(kNothingOnBoard);
        return;
    }
    // Kept in a member because the field is filled 0.2 seconds later, after the caller's string
    // may be gone.
    boardText_ = s;
    scheduleOnce([this](float) { resetLipinNumL(); }, 0.2f, "boardText");
}

void FreeGoldPanel::resetLipinNumL() {
    if (codeInput_) codeInput_->setText(boardText_.c_str());
}

void FreeGoldPanel::wxShareSuccess() {
    NetCmd_ShareReport report;
    // The scene is the one set by the last share button, so a button must set shareScene_ before
    // sharing starts.
    report.scene = static_cast<uint8_t>(shareScene_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(report);
}

void FreeGoldPanel::nothingOnBoard() {
    scheduleOnce([](float) { box(kNothingOnBoard); }, 0.2f, "board");
}

void FreeGoldPanel::onAppEnterFg() {
    // Goes on only if the review page is open (its tab is disabled) and the store was opened from
    // it.
    if (!tabs_[kGoodReview] || tabs_[kGoodReview]->isEnabled() || !wentToStore_) return;
    // Sent through the current game's session instead of the hall connection; with no session
    // nothing is sent.
    if (OnlineSession* session = games::sessionOfCurrentGame()) session->sendOnlineRecord(NetCmd_GoodReviewReward());
}

// --- requests ------------------------------------------------------------------------------------------

void FreeGoldPanel::claimDay() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_DailyLoginClaim()); }

void FreeGoldPanel::claimVipLogin() {
    if (!isVip()) {
        UICtr::shareUICtr()->openPanel(UILK_VipLayer);
        return;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_VipLoginReward());
}

void FreeGoldPanel::claimOnline(int which) {
    // Lets 1 to 7 and 100 through. The tile type 8 is refused, so the tile's callback has to
    // translate it first.
    if (which != kVipSpecial && (which < 1 || which > 7)) return;
    if (which == kVipSpecial) {
        if (!isVip()) {
            UICtr::shareUICtr()->openPanel(UILK_VipLayer);
            return;
        }
        // The special reward is 30 gold per full minute, so under 60 seconds there is nothing to
        // claim.
        if (Player::currentPlayer()->getMrzxtime() < 60) {
            box("当前在线时长不足一分钟，还无法领取VIP特别奖励。");
            return;
        }
    }
    NetCmd_OnlineTimeReward ask;
    // Both ranges fit the one-byte field, 100 being the largest value.
    ask.which = static_cast<uint8_t>(which);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void FreeGoldPanel::claimMonthBox(int b) {
    // Checked before the cast, because a larger number would be cut to one byte and could name a
    // different box.
    if (b < 1 || b > kMonthBoxes) return;
    NetCmd_MonthLoginBoxes ask;
    ask.box = static_cast<uint8_t>(b);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

// The code is a decimal number that fits the request's u32; anything else is no code.
void FreeGoldPanel::exchangeCode(const std::string& code) {
    if (code.empty()) {
        box("请输入礼品码");
        return;
    }
    char* end = nullptr;
    const unsigned long long n = std::strtoull(code.c_str(), &end, 10);
    // strtoull would skip leading spaces and accept a sign, so the first character must be a
    // digit. "12a" fails because parsing stops at the letter, and 4294967296 because it is one
    // above the u32 range; a number too long for strtoull returns its maximum and fails the same
    // test.
    if (*end != '\0' || code[0] < '0' || code[0] > '9' || n > 0xffffffffull) {
        box("抱歉，没有这样的兑换码！");
        return;
    }
    NetCmd_GiftCodeExchange ask;
    ask.code = static_cast<uint32_t>(n);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void FreeGoldPanel::claimUsedCodes() {
    // Answered locally when the known count is 0, which saves a request the server would refuse
    // with 9131.
    if (usedCodes_ <= 0) {
        box("目前没有被使用的礼品码，赶快去【好友互动】、【心情分享】吧");
        return;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_UsedCodeReward());
}

// Nothing is returned here; the text is taken in later by onGetBoardInfo.
void FreeGoldPanel::niantieBtnTouched() { PlatformAPI::getBoardString(); }

// A missing field counts as empty input, which exchangeCode answers with the prompt to enter a
// code.
void FreeGoldPanel::duihuanTouched() { exchangeCode(codeInput_ ? codeInput_->getLabelText() : std::string()); }

void FreeGoldPanel::xzjqBtnTouched() {
    // Set before the app is left, because onAppEnterFg checks it on the way back.
    wentToStore_ = true;
    PlatformAPI::openUrl(Settings::shared()->getString(kStorePageSetting, ""));
}

void FreeGoldPanel::fbBtnTouched() { shareScene_ = 1; }

void FreeGoldPanel::hyhdBtnTouched() {
    // Stored before the request, since onShareCode passes shareScene_ on when the code arrives.
    shareScene_ = 1;
    NetCmd_ShareGiftCode ask;
    ask.kind = 1;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void FreeGoldPanel::xqfxBtnTouched() {
    // This kind of share uses scene 2 and kind 3, where the friend invitation uses 1 and 1.
    shareScene_ = 2;
    NetCmd_ShareGiftCode ask;
    ask.kind = 3;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(ask);
}

void FreeGoldPanel::lineBtnTouched() {
    shareScene_ = 1;
    NetCmd_ShareReport report;
    report.scene = 1;
    // Reported at the tap, before the address is opened, without waiting for a share result.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(report);
    PlatformAPI::TDSDEvent("line_click");
    Settings* settings = Settings::shared();
    // The address is joined from three settings in this order; one that is missing adds nothing.
    PlatformAPI::openUrl(settings->getString(kLineShareSetting, "") + settings->getString(kLineTextSetting, "") +
                         settings->getString(kStorePageSetting, ""));
}

// --- replies -----------------------------------------------------------------------------------------------

bool FreeGoldPanel::onMessage(int id, MsgParam& param) {
    using T = FreeGoldPanel;
    using Route = ScreenRoute<T>;
    // The daily login takes the raw message and looks at the status itself. The other routes name
    // a handler for the decoded reply and, where listed, one for refusals that returns true when
    // it has dealt with the status.
    static const Route kRoutes[] = {
        Route::deciding(HallMsg::DailyLoginClaim, &T::onDailyLogin),
        Route::reply<&T::onVipLogin, &T::refusesVipLogin>(HallMsg::VipLoginReward),
        Route::reply<&T::onOnlineTime, &T::refusesOnlineTime>(HallMsg::OnlineTimeReward),
        Route::reply<&T::onShareCode>(HallMsg::ShareGiftCode),
        Route::reply<&T::onGiftCode, &T::refusesGiftCode>(HallMsg::GiftCodeExchange),
        Route::reply<&T::onUsedCodes, &T::refusesUsedCodes>(HallMsg::UsedCodeReward),
        Route::reply<&T::onGoodReview, &T::refusesGoodReview>(HallMsg::GoodReviewReward),
        Route::reply<&T::onMonthBoxes>(HallMsg::MonthLoginBoxes),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Only the animation: the balance is changed separately by setGold or addAmount. Zero or negative
// gold shows nothing.
void FreeGoldPanel::flyGold(int gold, int coins, eng::Vec2 target) {
    if (gold <= 0) return;
    if (LobbyScreen* hall = lobby()) hall->addFlyGoldA(gold, coins, target);
}

// For replies that carry the new total; addAmount is for those that carry only what was won. Using
// both for one reply would count the reward twice.
void FreeGoldPanel::setGold(uint32_t gold) {
    Player::currentPlayer()->setGameGold(saturateToInt(static_cast<int64_t>(gold)));
    refreshLobby();
}

void FreeGoldPanel::addAmount(uint8_t kind, uint32_t amount) {
    Player* me = Player::currentPlayer();
    // Kind 0 is gold and kind 1 prize tickets; other kinds change nothing. The sum is taken in 64
    // bits, so a balance near the int limit does not wrap round to a negative number.
    if (kind == 0) me->setGameGold(saturateToInt(static_cast<int64_t>(me->getGameGold()) + amount));
    if (kind == 1) me->setJiangquanNum(saturateToInt(static_cast<int64_t>(me->getJiangquanNum()) + amount));
}

// The claim of today's login reward: the claimable day tile reads it; without one the reply is
// still the centre's.
bool FreeGoldPanel::onDailyLogin(MsgParam& param) {
    // The tile gets refusals as well as successes, and the search ends at the first claimable one.
    for (DailyLoginItem* day : days_) {
        if (day && day->getStatus() == DLI_CLAIMABLE) {
            day->onClaimReply(param);
            return true;
        }
    }
    if (param.status == kAlreadyClaimed) {
        box("领取失败，登录奖励已领取。");
        return true;
    }
    // refusal by hand: the claimable tile answers it first
    if (param.status != 0) refusal(param.status);
    return true;
}

// Returns false for a status it has no text for, leaving that one to the general handling.
bool FreeGoldPanel::refusesVipLogin(uint32_t status) {
    if (status == kAlreadyClaimed) {
        box("领取失败，登录奖励已领取。");
        return true;
    }
    if (status == kNotVip) {
        box("抱歉，您不是VIP玩家。");
        return true;
    }
    return false;
}

void FreeGoldPanel::onVipLogin(const NetCmd_VipLoginRewardReply& reply) {
    // Set before showVipDLItem at the end, which reads it to draw the tile as claimed.
    UICtr::shareUICtr()->setIsGotVipMRDLP(true);
    // One reward fewer is waiting, so a count of 3 becomes 2; the test keeps it from going below 0
    // if no month reply has set it yet.
    if (dailyBadge_ > 0) --dailyBadge_;
    setBadge(kDailyLogin, dailyBadge_);
    if (LobbyScreen* hall = lobby()) hall->setMrdlNewNum(dailyBadge_);
    flyGold(saturateToInt(static_cast<int64_t>(reply.goldWon)), 10, eng::Vec2(450, 660));
    // goldAfter is the total after the reward, so goldWon is used for the flying coins alone.
    setGold(reply.goldAfter);
    showVipDLItem();
}

bool FreeGoldPanel::refusesOnlineTime(uint32_t status) {
    if (status == kOnlineFailed) {
        box("抱歉，领取失败。");
        return true;
    }
    if (status == kNotVip) {
        UICtr::shareUICtr()->openPanel(UILK_VipLayer);
        return true;
    }
    return false;
}

// Handles both the plain question about the state and a claim: states, time and badges are taken
// over each time, and gold is added only when answers is not 0.
void FreeGoldPanel::onOnlineTime(const NetCmd_OnlineTimeRewardReply& reply) {
    int waiting = 0;
    // State 0 means claimable. Boxes at 0, 0, 1, 2, 2, 2, 2 give 2, and a VIP player whose special
    // reward is open gets 3.
    for (uint8_t state : reply.boxStates) waiting += state == 0;
    if (reply.vipState == 0 && isVip()) ++waiting;
    onlineBadge_ = waiting;
    setBadge(kOnlineTime, waiting);
    if (LobbyScreen* hall = lobby()) {
        hall->setMrzxNewNum(waiting);
        hall->updateChestNewNum();
    }
    // The server's time replaces the locally counted one, so drift in the tick ends with each
    // reply.
    Player::currentPlayer()->setMrzxtime(saturateToInt(static_cast<int64_t>(reply.secondsOnline)));
    showOnline();
    // The key is the one afterScale uses to stop the tick.
    schedule([this](float) { tickOnline(); }, 1.0f, "online");
    for (int type = 1; type <= 7; ++type) {
        if (online_[type - 1]) online_[type - 1]->setStatus(reply.boxStates[type - 1]);
    }
    if (MRZXItem* vip = online_[MRZXI_VIP - 1]) {
        vip->setStatus(reply.vipState);
        // The amount of a claim made earlier today comes from the local record; without a record
        // for today the tile shows 0.
        if (reply.vipState == MRZXI_CLAIMED) vip->setGoldNum(vipGoldOfToday());
    }
    if (reply.answers != 0) {
        if (reply.answers == kVipSpecial) {
            const int gold = saturateToInt(static_cast<int64_t>(reply.vipGold));
            flyGold(gold, 10, eng::Vec2(450, 660));
            // Stored with today's date so that later replies, which find the reward claimed, can
            // show the amount again.
            eng::UserDefault::getInstance()->setStringForKey(vipGoldKey(), today() + "," + std::to_string(gold));
            // The tile was given the stored amount above, before this claim was recorded, so the
            // number has to be set once more.
            if (MRZXItem* vip = online_[MRZXI_VIP - 1]) vip->setGoldNum(gold);
            addAmount(0, reply.vipGold);
        } else {
            flyGold(saturateToInt(static_cast<int64_t>(reply.boxGold)), 10, eng::Vec2(450, 660));
            // The reply gives the gold of the box, not a new total, so it is added to the balance.
            addAmount(0, reply.boxGold);
        }
        refreshLobby();
    }
    if (topUpBtn_ && isVip()) topUpBtn_->setVisible(false);
}

void FreeGoldPanel::showOnline() {
    const int s = Player::currentPlayer()->getMrzxtime();
    char line[80];
    // Whole hours, then the whole minutes of the rest: 7380 seconds show as 2 hours and 3 minutes.
    std::snprintf(line, sizeof line, "今日已在线捕鱼:%d小时%d分钟", s / 3600, s % 3600 / 60);
    onlineL_->setString(line);
}

void FreeGoldPanel::tickOnline() {
    Player* me = Player::currentPlayer();
    me->setMrzxtime(saturateToInt(static_cast<int64_t>(me->getMrzxtime()) + 1));
    showOnline();
    MRZXItem* vip = online_[MRZXI_VIP - 1];
    // The division comes first, so only full minutes count: 3599 seconds give 59 * 30 = 1770, and
    // one second later it is 1800.
    const int special = me->getMrzxtime() / 60 * 30;
    // A claimed tile keeps the amount that was paid. The comparison limits rewriting the label to
    // the moments when the amount changes.
    if (vip && vip->getStatus() != MRZXI_CLAIMED && vip->getGoldNum() != special) vip->setGoldNum(special);
    for (int step : kOnlineSteps) {
        // The time grows by one per tick, so the equality meets a step without asking again on
        // later ticks. The reply then brings the new box states.
        if (me->getMrzxtime() == step) COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_OnlineTimeReward());
    }
}

// The code to share goes out as a link through the platform.
void FreeGoldPanel::onShareCode(const NetCmd_ShareGiftCodeReply& reply) {
    std::string link = SCList::getConfigByName("WXShareLink")->scValue + std::to_string(reply.code);
    // The code stands at the end of the link, so the configured address has to leave room for its
    // digits within the 199 bytes.
    if (link.size() > kShareLinkBytes) link = CUtility::cutAtCharacter(link, kShareLinkBytes);
    PlatformAPI::wxShareLink(link, shareScene_);
}

bool FreeGoldPanel::refusesGiftCode(uint32_t status) {
    static const struct {
        uint32_t status;
        const char* text;
    } kTexts[] = {{9129, "抱歉，没有这样的兑换码！"},
                  {9130, "抱歉，这张奖券过期了！"},
                  {9134, "您已经领取过好友互动的兑换码啦~"},
                  {9150, "抱歉，不可以兑换自己的礼品码！"}};
    // Each status in the table has its own text; one that is not listed returns false below.
    for (const auto& t : kTexts) {
        if (t.status == status) {
            box(t.text);
            return true;
        }
    }
    return false;
}

void FreeGoldPanel::onGiftCode(const NetCmd_GiftCodeExchangeReply& reply) {
    // Two parallel lists: the count at a position belongs to the item id at the same position.
    std::vector<int> ids;
    std::vector<int> counts;
    for (const FreeGoldAmount& a : reply.amounts) {
        // Only gold and tickets have an item id below, so other kinds are neither credited nor
        // shown.
        if (a.kind > 1) continue;
        addAmount(a.kind, a.amount);
        ids.push_back(a.kind == 0 ? 102 : 101);
        counts.push_back(saturateToInt(static_cast<int64_t>(a.amount)));
    }
    // A reply without usable amounts opens no window, but the lobby is refreshed all the same.
    if (!ids.empty()) ItemsReceived::show(ids, counts, {});
    refreshLobby();
}

bool FreeGoldPanel::refusesUsedCodes(uint32_t status) {
    if (status == 9131) {
        box("目前没有被使用的礼品码，赶快去【好友互动】、【心情分享】吧");
        return true;
    }
    return false;
}

void FreeGoldPanel::onUsedCodes(const NetCmd_UsedCodeRewardReply& reply) {
    addAmount(reply.kind, reply.amount);
    refreshLobby();
    box("恭喜，领取成功");
    // One reply settles one used code: with 3 waiting, 2 remain for the label, the badge and the
    // lobby.
    if (usedCodes_ > 0) --usedCodes_;
    usedCodesL_->setString("有 " + std::to_string(usedCodes_) + " 张被使用的礼品码");
    // The count goes on the sharing tab, because the gift-code tab has no badge.
    setBadge(kSharing, usedCodes_);
    if (LobbyScreen* hall = lobby()) {
        hall->setHdfxNewNum(usedCodes_);
        hall->updateChestNewNum();
    }
}

bool FreeGoldPanel::refusesGoodReview(uint32_t status) {
    if (status == 9132) {
        box("抱歉，您已领取过好评奖励！");
        // The server knows of a review the client did not, so the flag is corrected and the next
        // panel is built without the review tab.
        Player::currentPlayer()->setIsHaoPing(1);
        deactivate();
        return true;
    }
    return false;
}

void FreeGoldPanel::onGoodReview(const NetCmd_GoodReviewRewardReply& reply) {
    flyGold(saturateToInt(static_cast<int64_t>(reply.goldWon)), 10, eng::Vec2(450, 660));
    setGold(reply.goldAfter);
    // The button goes and the mark changes, but the page stays open, so the player sees the
    // result.
    if (reviewBtn_) reviewBtn_->setVisible(false);
    reviewMark_->setSpriteFrame("tipHasHaoping.png");
    Player::currentPlayer()->setIsHaoPing(1);
}

// Answers both the question sent by activate and a claimed box; the boxes are redrawn from the
// server's states in either case.
void FreeGoldPanel::onMonthBoxes(const NetCmd_MonthLoginBoxesReply& reply) {
    daysThisMonth_ = reply.daysLogged;
    monthL_->setString("本月已登录：" + std::to_string(daysThisMonth_) + "天");
    // Days times 10 / 3 gives percent of a 30-day month: 15 days fill half the bar, 30 days all of
    // it.
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(monthBar_))
        bar->setPercentage(static_cast<float>(daysThisMonth_) * 10.f / 3.f);
    int waiting = 0;
    for (int b = 1; b <= kMonthBoxes; ++b) {
        const uint8_t state = reply.boxStates[b - 1];
        waiting += state == 0;
        setMonthBox(b, state);
    }
    // A reply that only reports the state has claimed at 0, and the balance is left alone.
    if (reply.claimed != 0 && reply.goldWon != 0) {
        flyGold(saturateToInt(static_cast<int64_t>(reply.goldWon)), 10, eng::Vec2(450, 630));
        setGold(reply.goldAfter);
    }
    UICtr* ctr = UICtr::shareUICtr();
    // The daily badge adds up the open month boxes, today's login reward if unclaimed, and the VIP
    // login reward for a VIP player: two open boxes with both rewards waiting show 4.
    if (!ctr->getIsGotMRDLP()) ++waiting;
    if (isVip() && !ctr->getIsGotVipMRDLP()) ++waiting;
    // Remembered so that onVipLogin can count down by one without asking the server again.
    dailyBadge_ = waiting;
    setBadge(kDailyLogin, waiting);
    if (LobbyScreen* hall = lobby()) {
        hall->setMrdlNewNum(waiting);
        hall->updateChestNewNum();
    }
}
