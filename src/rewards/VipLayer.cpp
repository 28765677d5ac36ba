// The VIP panel: the bar of the recharge still needed, the thirteen privilege pages and paging.
#include "rewards/VipLayer.h"

#include <algorithm>

#include "data/Player.h"
#include "data/VipLevel.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "platform/PlatformAPI.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

const eng::Size kShow(1080, 660);
constexpr float kSwipe = 15;
// The level digits: "0" first, ";" (the sign of no level) the twelfth glyph.
const char* const kLevelDigits = "vipLevel.png";
// Cell size of one glyph in the digit sheet; the bar's level label and the plates on the pages
// both cut the sheet with it.
constexpr int kDigitW = 24;
constexpr int kDigitH = 35;

// The picture that stands for levels 11, 12 and 13 in place of digits; null for the others.
const char* highTierPicture(int level) {
    switch (level) {
    case 11: return "vipLevel_s.png";
    case 12: return "vipLevel_ss.png";
    case 13: return "vipLevel_sss.png";
    default: return nullptr;
    }
}

// Cuts at each '#' and keeps empty pieces: "a##b" gives "a", "" and "b". The result has at least
// one element, even for an empty text.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '#')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// An index past the end gives an empty string, so a table text with fewer '#' marks than expected
// shortens the hint instead of reading out of range.
std::string part(const std::vector<std::string>& parts, size_t i) {
    return i < parts.size() ? parts[i] : std::string();
}

} // namespace

// Works only from its arguments and the level table and touches no node. Each early return hands
// back the defaults of VipProgress for whatever was not filled in yet.
VipProgress VipLayer::progressFor(int userType, int rechargeFen) {
    VipProgress p;
    // Fen to whole yuan, rounded down: 1999 fen count as 19 yuan. A negative sum counts as zero,
    // here and in the unsigned conversion below, where it would otherwise turn into a huge amount.
    const int a = std::max(rechargeFen, 0) / 100;
    // The clamp keeps the level within the thirteen pages and the table rows looked up below.
    const int b = std::clamp(VipLevel::fromRecharge(static_cast<uint32_t>(std::max(rechargeFen, 0)), userType), 0, 13);
    p.level = b;
    // Pages count from 0 and levels from 1, so level 5 opens page 4. Level 0 has no page of its
    // own and shares page 0 with level 1.
    p.page = std::max(b - 1, 0);
    auto row = [](int level) { return VipLevelList::getVipLevelConfigById(level); };
    auto percentOf = [](int have, int need) {
        // Two levels at one threshold: the next one is reached.
        if (need <= 0) return 100.f;
        return std::clamp(100.f * static_cast<float>(have) / static_cast<float>(need), 0.f, 100.f);
    };
    // Without a level there is no lower threshold to subtract, so the bar runs from zero to the
    // first level's threshold. If that were 10 yuan and 3 were paid, the bar would stand at 30
    // percent and the hint would ask for 7.
    if (b == 0) {
        const VipLevelConfig* first = row(1);
        if (!first) return p;
        p.have = a;
        p.need = first->Recharge;
        p.percent = percentOf(a, first->Recharge);
        p.hint = "再充值" + std::to_string(std::max(first->Recharge - a, 0)) + "元，马上成为VIP1,永久享用专属特权。";
        p.markerShown = p.percent != 100;
        return p;
    }
    const VipLevelConfig* here = row(b);
    // The top level has no next row, so this case must come before the lookup of b + 1. The bar is
    // full, and the numbers show the step from level 12 to 13 as completed.
    if (b == 13) {
        p.topUpShown = false;
        p.markerShown = false;
        p.percent = 100;
        const VipLevelConfig* below = row(12);
        if (here && below) p.have = p.need = here->Recharge - below->Recharge;
        if (here) p.hint = part(split(here->Desc7), 0);
        return p;
    }
    const VipLevelConfig* next = row(b + 1);
    if (!here || !next) return p;
    // Both figures are relative to the current level's threshold. With thresholds of 100 and 300
    // and 150 yuan paid, have is 50, need is 200 and the bar stands at 25 percent.
    p.have = a - here->Recharge;
    p.need = next->Recharge - here->Recharge;
    p.percent = percentOf(p.have, p.need);
    p.markerShown = p.percent != 100;
    const std::vector<std::string> d = split(here->Desc7);
    // The second piece of Desc7 is left out and the amount still missing takes its place: "A#9#B"
    // with 150 yuan to go becomes "A150B".
    p.hint = part(d, 0) + std::to_string(std::max(next->Recharge - a, 0)) + part(d, 2);
    return p;
}

VipLayer* VipLayer::create() { return eng::createNode<VipLayer>(); }

bool VipLayer::init() {
    if (!BaseTouchPanel::init()) return false;
    const int level = Player::currentPlayer()->getUserType();
    // A player who holds a level needs that level's table row, otherwise the panel is not created.
    // Level 0 needs none.
    if (level >= 1 && !VipLevelList::getVipLevelConfigById(level)) return false;
    setShowSize(kShow);
    setIsCloseTouchInOutsize(false);
    eng::Node* content = getContentNode();
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(bg);
    // Both pictures share one position; the second is added later and so lies over the first.
    for (const char* name : {"vip_hongjin.png", "font_viptq.png"}) {
        eng::Sprite* title = ScreenArt::sprite(name);
        title->setPosition(170, 603);
        content->addChild(title);
    }
    // The hint, the level and the progress numbers start empty; activate() fills them each time
    // the panel is shown.
    hintL_ = ScreenArt::ttf("", 25);
    hintL_->setName("vipHint");
    hintL_->setColor(eng::Color3B(255, 238, 71));
    hintL_->enableOutline(eng::Color4B(153, 0, 0, 255), 2);
    hintL_->setPosition(kShow.width / 2, 528);
    content->addChild(hintL_);
    eng::Node* holder = ScreenArt::nine("s9b_3.png", eng::Rect(12, 12, 48, 18), eng::Size(710, 46));
    holder->setPosition(490, 490);
    content->addChild(holder);
    vipIcon_ = ScreenArt::sprite("vipIconInVip.png");
    vipIcon_->setName("vipIcon");
    vipIcon_->setPosition(10, 28);
    holder->addChild(vipIcon_);
    levelL_ = ScreenArt::digits(kLevelDigits, kDigitW, kDigitH, "");
    levelL_->setName("vipLevel");
    levelL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    levelL_->setScale(1.2f);
    levelL_->setPosition(vipIcon_->getPositionX(), 20);
    holder->addChild(levelL_);
    barFrame_ = ScreenArt::sprite("jdt_redBInVip.png");
    barFrame_->setPosition(200, 23);
    holder->addChild(barFrame_);
    bar_ = eng::ProgressTimer::create(ScreenArt::sprite("jdt_redInVip.png"));
    bar_->setName("vipBar");
    bar_->setType(eng::ProgressTimer::Type::BAR);
    // With the midpoint on the left edge and a change rate along x only, the bar fills from left
    // to right.
    bar_->setMidpoint(eng::Vec2(0, 0.5f));
    bar_->setBarChangeRate(eng::Vec2(1, 0));
    bar_->setPercentage(0);
    bar_->setAnchorPoint(eng::Vec2(0, 0.5f));
    bar_->setPosition(2, barFrame_->getContentSize().height / 2);
    barFrame_->addChild(bar_);
    marker_ = ScreenArt::sprite("vipLevel_pro_tx0.png");
    marker_->setAnchorPoint(eng::Vec2(0.5f, 0));
    ScreenArt::runIf(marker_, ScreenArt::loopedFrames("vipLevel_pro_tx%d.png", 0, 7, 0.03f));
    barFrame_->addChild(marker_);
    progressL_ = ScreenArt::label("", 20);
    progressL_->setName("vipProgress");
    progressL_->setPosition(ScreenArt::middleOf(barFrame_));
    barFrame_->addChild(progressL_, 2);

    frame_ = ScreenArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(kPageWidth, kPageHeight));
    frame_->setPosition(kShow.width / 2 - 7, kShow.height / 2 - 80);
    content->addChild(frame_);
    // The pager shows one page of the strip at a time; the panel drives its offset.
    strip_ = eng::Node::create();
    strip_->setContentSize(eng::Size(kPageWidth * kPages, kPageHeight));
    // The window is 2 points narrower than the frame and sits 1 point in, which leaves the frame's
    // side edges visible.
    pager_ = eng::ui::ScrollView::create(eng::Size(kPageWidth - 2, kPageHeight), strip_);
    pager_->setName("vipPager");
    pager_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    // The scroll view's own touch handling is off because the panel's touch methods set its
    // offset; with both at work they would compete for it.
    pager_->setTouchEnabled(false);
    pager_->setBounceEnabled(true);
    pager_->setPosition(1, 0);
    frame_->addChild(pager_);
    for (int level = 1; level <= kPages; ++level) {
        eng::Node* page = makePage(level);
        // Stored even when null, so that a level's page is found at index level - 1 whatever rows
        // are missing.
        pages_.push_back(page);
        if (!page) continue;
        // Page n of the strip starts at n * kPageWidth, so level 3 lies at 1840. showPage() relies
        // on the same spacing.
        page->setPosition(kPageWidth * static_cast<float>(level - 1), 0);
        strip_->addChild(page);
    }
    nextArrow_ = ScreenArt::sprite("backp_jiantou.png");
    // Both arrows are plain sprites without a callback. They only show that a page lies on that
    // side.
    nextArrow_->setPosition(kPageWidth, kPageHeight / 2);
    frame_->addChild(nextArrow_, 3);
    prevArrow_ = ScreenArt::sprite("backp_jiantou.png");
    prevArrow_->setFlippedX(true);
    prevArrow_->setPosition(0, kPageHeight / 2);
    frame_->addChild(prevArrow_, 3);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { deactivate(); })) {
        close->setName("CloseBtn");
        close->setPosition(1011, 573);
        menu->addChild(close);
    }
    topUpBtn_ = MyMenuItemSprite::createByType(MMIS_GREEN, "充值", nullptr, [this](eng::Ref*) {
        PlatformAPI::TDSDEvent("VIP充值");
        // This panel closes first, then the shop opens.
        deactivate();
        UICtr::shareUICtr()->openPanel(UILK_ShopPanel);
    });
    if (topUpBtn_) {
        topUpBtn_->setName("vipTopUp");
        topUpBtn_->setPosition(925, 489);
        menu->addChild(topUpBtn_);
    }
    return true;
}

// A page of one level: its plate, the player's avatar frame and the privilege lines; null for a
// level without its table row (the page stays empty).
eng::Node* VipLayer::makePage(int level) {
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(level);
    if (!row) return nullptr;
    eng::Node* page = eng::Node::create();
    page->setName("vipPage" + std::to_string(level));
    page->setContentSize(eng::Size(kPageWidth, kPageHeight));
    // The level's plate and the privileges title right after it, the pair centred.
    eng::Sprite* plate = ScreenArt::sprite(row->StatusPlate.c_str());
    plate->setName("vipPlate");
    plate->setAnchorPoint(eng::Vec2(0, 0.5f));
    eng::Sprite* head = ScreenArt::sprite("vip_font_zgtq.png");
    head->setAnchorPoint(eng::Vec2(0, 0.5f));
    const float plateW = plate->getContentSize().width;
    // The space left over by the pair is halved. With a plate 200 wide and a title 300 wide, the
    // plate starts at 210 and the title at 410.
    const float left = (kPageWidth - plateW - head->getContentSize().width) / 2;
    plate->setPosition(left, 335);
    head->setPosition(left + plateW, 325);
    page->addChild(plate);
    page->addChild(head);
    const eng::Vec2 onPlate = ScreenArt::middleOf(plate) + eng::Vec2(0, 5);
    if (const char* tier = highTierPicture(level)) {
        eng::Sprite* mark = ScreenArt::sprite(tier);
        mark->setName("vipPlateLevel");
        mark->setPosition(onPlate);
        plate->addChild(mark);
    } else {
        eng::Label* digits = ScreenArt::digits(kLevelDigits, kDigitW, kDigitH, std::to_string(level));
        digits->setName("vipPlateLevel");
        digits->setPosition(onPlate);
        plate->addChild(digits);
    }
    // The player as this level would frame them.
    if (PlayerHeadItem* avatar = PlayerHeadItem::createWithPlayer(Player::currentPlayer(), nullptr, true, true)) {
        avatar->setName("vipAvatar");
        // The frame and the level icon are set from the page's level, not the player's own, so
        // each page previews its tier.
        avatar->setHeadFrameFromVipLevel(level);
        avatar->addToHeadFrameLevelIcon(level);
        avatar->setScale(1.3f);
        avatar->setPosition(760, kPageHeight / 2);
        page->addChild(avatar);
    }
    const std::string lines[6] = {row->Desc1, row->Desc2, row->Desc3, row->Desc4, row->Desc5, row->Desc6};
    // Heights of the lines from top to bottom, 48, 58 or 68 points apart for six, five or four
    // lines. The trailing zeros only pad the arrays and are not read, since count stops the loop
    // before them.
    static const float kWith6[6] = {275, 227, 179, 131, 83, 35};
    static const float kWith5[6] = {272, 214, 156, 98, 40, 0};
    static const float kWith4[6] = {254, 186, 118, 50, 0, 0};
    // The last filled text decides the layout: a filled Desc6 gives six lines, otherwise a filled
    // Desc5 gives five. Four is the minimum, so an empty text among the first four still gets its
    // bullet. The same test must pick both the heights and the count.
    const float* ys = !row->Desc6.empty() ? kWith6 : !row->Desc5.empty() ? kWith5 : kWith4;
    const int count = !row->Desc6.empty() ? 6 : !row->Desc5.empty() ? 5 : 4;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* bullet = ScreenArt::sprite("kongxinjiantou.png");
        bullet->setPosition(70, ys[i]);
        page->addChild(bullet);
        float x = 100;
        // Only the second to fifth lines carry '#' marks for colouring. The first and sixth are
        // drawn whole, so a '#' in them would appear as text.
        const std::vector<std::string> segments = (i >= 1 && i <= 4) ? split(lines[i])
                                                                     : std::vector<std::string>{lines[i]};
        for (size_t s = 0; s < segments.size(); ++s) {
            eng::Label* l = ScreenArt::ttf(segments[s], 25);
            l->enableOutline(eng::Color4B(20, 39, 89, 255), 2);
            // Pieces alternate between white and yellow, starting with white: in "a#30#b" only the
            // 30 is yellow. A line that starts with '#' has an empty first piece and so begins in
            // yellow.
            l->setColor(s % 2 == 0 ? eng::Color3B(255, 255, 255) : eng::Color3B(255, 255, 0));
            l->setAnchorPoint(eng::Vec2(0, 0.5f));
            l->setPosition(x, ys[i]);
            page->addChild(l);
            // The next piece starts where this one ends, which makes the separate labels read as
            // one line.
            x += l->getContentSize().width;
        }
    }
    return page;
}

// Takes a level counted from 1. Null means either a level out of range or one without a table row.
eng::Node* VipLayer::getPageOf(int level) const {
    return level >= 1 && level <= kPages ? pages_[static_cast<size_t>(level - 1)] : nullptr;
}

void VipLayer::activate() {
    // The same object is shown again and again, so the guard set by the last deactivate() must be
    // cleared or the panel could not be closed a second time.
    closing_ = false;
    BaseTouchPanel::activate();
    // Needed on every showing after the first, because afterScale() hides the node.
    setVisible(true);
    Player* me = Player::currentPlayer();
    progress_ = progressFor(me->getUserType(), me->getRechargeCom());
    bar_->setPercentage(progress_.percent);
    progressL_->setString(std::to_string(progress_.have) + "/" + std::to_string(progress_.need));
    hintL_->setString(progress_.hint);
    // The button may be missing if its creation failed in init().
    if (topUpBtn_) topUpBtn_->setVisible(progress_.topUpShown);
    marker_->setVisible(progress_.markerShown);
    // Puts the marker at the filled end of the bar: at 50 percent it stands half the frame's width
    // to the right of the bar's left edge.
    marker_->setPosition(bar_->getPositionX() + progress_.percent / 100.f * barFrame_->getContentSize().width, -5);
    vipIcon_->setSpriteFrame(progress_.level == 0 ? "vipIconGrayInVip.png" : "vipIconInVip.png");
    vipIcon_->setVisible(true);
    // Levels 1 to 10 in digits, ";" without a level; the three highest tiers by their picture.
    if (tierMark_) {
        tierMark_->removeFromParent();
        tierMark_ = nullptr;
    }
    const char* tier = highTierPicture(progress_.level);
    levelL_->setVisible(tier == nullptr);
    // The character ';' comes eleven places after '0' in ASCII, which is how it reaches the
    // twelfth glyph of the sheet. For the three highest tiers the text is set too, but the label
    // is hidden.
    levelL_->setString(progress_.level == 0 ? ";" : std::to_string(progress_.level));
    if (tier) {
        tierMark_ = ScreenArt::sprite(tier);
        tierMark_->setName("vipTier");
        tierMark_->setScale(1.3f);
        tierMark_->setPosition(-85, barFrame_->getContentSize().height / 2);
        barFrame_->addChild(tierMark_);
    }
    // Jumps without animation, so the panel opens on the player's own page and not on the one last
    // viewed.
    showPage(progress_.page, false);
}

void VipLayer::deactivate() {
    // A repeated call while closing does nothing; activate() lifts the guard again.
    if (closing_) return;
    closing_ = true;
    BaseTouchPanel::deactivate();
}

void VipLayer::afterScale() {
    // Long-lived: hidden with its touches off, kept in the scene and under its key.
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    // onTouchBegan() refuses touches while the panel is not active.
    active_ = false;
    setVisible(false);
}

void VipLayer::showPage(int page, bool animated) {
    // Callers may pass a page one step outside the range: -1 becomes 0 and 13 becomes 12, so a
    // swipe at either end slides back to the same page.
    page_ = std::clamp(page, 0, kPages - 1);
    // The strip moves left to show later pages, hence the negative offset: page 2 is at -1840.
    pager_->setContentOffset(eng::Vec2(-kPageWidth * static_cast<float>(page_), 0), animated);
    nextArrow_->setVisible(page_ < kPages - 1);
    prevArrow_->setVisible(page_ > 0);
}

bool VipLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isActivate()) return false;
    const eng::Vec2 p = frame_->convertToNodeSpace(touch->getLocation());
    // The pager's box is given in the space of its parent, the frame, so the touch is converted to
    // that space first. Only a touch that starts inside the box can move the pages.
    pagerTouched_ = pager_->getBoundingBox().containsPoint(p);
    pagerStart_ = p;
    return true;
}

void VipLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!pagerTouched_) return;
    const eng::Vec2 p = frame_->convertToNodeSpace(touch->getLocation());
    // Stops a page slide still running from the last swipe, which would otherwise keep changing
    // the offset set below.
    pager_->stopAnimatedScroll();
    // The offset is the current page's resting place plus the whole drag since the start, not the
    // last step. On page 2 a drag of 100 to the left gives -1940.
    pager_->setContentOffset(eng::Vec2(-kPageWidth * static_cast<float>(page_) + (p.x - pagerStart_.x), 0));
}

void VipLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!pagerTouched_) return;
    pagerTouched_ = false;
    const float d = frame_->convertToNodeSpace(touch->getLocation()).x - pagerStart_.x;
    // A drag to the right goes back a page and one to the left goes forward. The two conditions
    // exclude each other, so one swipe turns at most one page however long it is.
    if (d > kSwipe) showPage(page_ - 1, true);
    if (d < -kSwipe) showPage(page_ + 1, true);
}
