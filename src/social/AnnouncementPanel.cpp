/*
 * Builds the popup in one go from the announcement table, lays the wrapped text out in a scroll
 * view and then waits for taps. Both buttons go through close() to deactivate(), which shrinks the
 * content and ends in afterScale(). The tick box works apart from closing: tickTouched() stores
 * the day number at the moment of ticking. init() must have run first, since the other steps use
 * the nodes it sets up.
 */
#include "social/AnnouncementPanel.h"

#include "data/AnnouncementConfig.h"
#include "data/CUtility.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const eng::Size kShow(1080, 660);
const eng::Size kTextFrame(870, 435);
constexpr float kTextWidth = 850;
constexpr float kContentWidth = 870;
constexpr float kViewWidth = 890;

// The height of 0 leaves the label as tall as its wrapped text needs. The anchor at the lower left
// makes setPosition() place the bottom edge, which the stacking in init() counts on.
eng::Label* wrapped(const std::string& text, float size) {
    eng::Label* l = ScreenArt::label(text, size);
    l->setDimensions(kTextWidth, 0);
    l->setAnchorPoint(eng::Vec2(0, 0));
    return l;
}

// init() measures each label twice, for the total and for the positions. Rounding down both times
// keeps the two in step: a height of 35.6 counts as 35 in each.
float whole(float v) { return std::floor(v); }

void close(AnnouncementPanel* panel) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    panel->deactivate();
}

} // namespace

AnnouncementPanel* AnnouncementPanel::create() { return eng::createNode<AnnouncementPanel>(); }

// Dropping the remainder keeps the number the same for 86400000 milliseconds: 86399999 gives 0 and
// 86400000 gives 1.
int64_t AnnouncementPanel::today() { return static_cast<int64_t>(CUtility::getMillisecend() / 86400000); }

bool AnnouncementPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    eng::Node* content = getContentNode();
    eng::Scale9Sprite* frame = ScreenArt::nine("ac_di.png", eng::Rect(70, 85, 65, 45), eng::Size(950, 600));
    frame->setPosition(kShow.width / 2, kShow.height / 2);
    content->addChild(frame);
    eng::Sprite* title = ScreenArt::sprite("ac_title.png");
    title->setPosition(475, 547);
    frame->addChild(title);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    if (MyMenuItemSprite* x = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                             [this](eng::Ref*) { close(this); })) {
        x->setName("CloseBtn");
        x->setPosition(980, 595);
        menu->addChild(x);
    }
    if (MyMenuItemSprite* ok = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, nullptr, nullptr,
                                                              [this](eng::Ref*) { close(this); })) {
        ok->setName("gotIt");
        const eng::Size bs = ok->getContentSize();
        eng::Label* l = ScreenArt::ttf("我知道了", 30);
        l->enableOutline(eng::Color4B(25, 89, 0, 255), 1);
        l->setPosition(bs.width / 2, bs.height / 2 + 5);
        ok->addChild(l);
        ok->setPosition(850, 76);
        ok->setScale(0.8f);
        menu->addChild(ok);
    }
    // A menu item with no picture of its own, so that box and caption share one touch area. Scaled
    // by 0.8 it is 360 by 48 around (270, 76), so x runs from 90 to 450 and the caption's centre
    // at (270, 80) lies within it.
    eng::MenuItem* tickArea = eng::MenuItem::create([this](eng::Ref*) { tickTouched(); });
    tickArea->setName("tickBox");
    tickArea->setContentSize(eng::Size(450, 60));
    tickArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    tickArea->setPosition(270, 76);
    tickArea->setScale(0.8f);
    menu->addChild(tickArea);
    eng::Sprite* box = ScreenArt::sprite("s9_fontBg.png");
    box->setPosition(40, 6);
    tickArea->addChild(box);
    tick_ = ScreenArt::sprite("rightInActLogin.png");
    tick_->setName("tick");
    tick_->setPosition(ScreenArt::middleOf(box));
    tick_->setVisible(false);
    box->addChild(tick_);
    eng::Label* notAgain = ScreenArt::ttf("今日不在提示", 30);
    notAgain->setTextColor(eng::Color4B(255, 238, 71, 255));
    notAgain->enableOutline(eng::Color4B(153, 0, 0, 255), 1);
    notAgain->setPosition(270, 80);
    content->addChild(notAgain, 3);

    eng::Scale9Sprite* textFrame = ScreenArt::nine("s9_qingsetoumingBg.png", eng::Rect(10, 10, 35, 30), kTextFrame);
    textFrame->setAnchorPoint(eng::Vec2(0.5f, 0));
    textFrame->setPosition(kShow.width / 2 - 5, 80);
    content->addChild(textFrame);

    // Headings and lines, stacked from the top of a content node as tall as they are together.
    struct Block {
        eng::Label* heading;
        std::vector<eng::Label*> lines;
    };
    std::vector<Block> blocks;
    // total is the height of the text node and the base of the positions; measure only decides
    // whether the view can be dragged.
    float total = 0, measure = 0;
    for (const AnnouncementConfig* row : *AnnouncementList::SharedAnnouncementList()) {
        if (!row) continue;
        Block b{wrapped(row->acTitle, 40), {}};
        b.heading->setTextColor(eng::Color4B(255, 238, 71, 255));
        std::vector<std::string> lines;
        UICtr::StringSplit(row->acContent.c_str(), '#', lines);
        for (const std::string& line : lines) b.lines.push_back(wrapped(line, 30));
        const float hh = whole(b.heading->getContentSize().height);
        float lh = 0;
        for (eng::Label* l : b.lines) lh += whole(l->getContentSize().height);
        total += hh + lh + 25;
        measure += hh + 10 + lh + 30;
        blocks.push_back(b);
    }
    eng::Node* text = eng::Node::create();
    text->setName("announcementText");
    text->setContentSize(eng::Size(kContentWidth, total));
    float above = 0;
    for (const Block& b : blocks) {
        const float hh = whole(b.heading->getContentSize().height);
        // Positions count up from the bottom, so total has to be complete before this pass. With
        // one heading of 40 and two lines of 30, total is 40 + 60 + 25 = 125, the heading stands
        // at 125 - 40 - 10 = 75 and the lines at 40 and 10.
        const float y = total - hh - 10 - above;
        b.heading->setPosition(0, y);
        text->addChild(b.heading);
        float down = 0;
        for (eng::Label* l : b.lines) {
            down += whole(l->getContentSize().height);
            l->setPosition(0, y - 5 - down);
            text->addChild(l);
        }
        above += down + hh + 25;
    }
    view_ = eng::ui::ScrollView::create(eng::Size(kViewWidth, kViewHeight), text);
    view_->setName("announcementView");
    view_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view_->setPosition(0, 3);
    textFrame->addChild(view_);
    view_->setContentOffset(view_->minContainerOffset(), false);
    // In the same example measure is 140, and 110 is within 429, so dragging is off. It is off
    // with no rows as well.
    if (measure - 30 <= kViewHeight - 1) view_->setTouchEnabled(false);
    return true;
}

void AnnouncementPanel::tickTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    ticked_ = !ticked_;
    tick_->setVisible(ticked_);
    // The day is stored as decimal text and flushed at once, so it does not depend on how the
    // panel is closed later.
    if (!ticked_) return;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setStringForKey(kDayKey, std::to_string(today()));
    store->flush();
}

void AnnouncementPanel::deactivate() {
    // A second tap during the 0.1 seconds of shrinking must not start another sequence, which
    // would call afterScale() again. Nothing in this class clears the flag, so a panel closes
    // once.
    if (closing_) return;
    closing_ = true;
    getContentNode()->runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 0.01f), 1.0f),
                                                      eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void AnnouncementPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }
