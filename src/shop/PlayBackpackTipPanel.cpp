/*
 * Lays out the icons of received items in one of two ways and closes itself with a short shrink.
 * Up to three icons stand directly in the content node; from four on they go into a strip inside a
 * horizontal scroll view. The icons and their count labels come from PlayBackpackSprite, with the
 * counts then overwritten by the received amounts. Building the panel is not free of side effects,
 * since the short layout also credits trophies to the player model, so build one panel per reward.
 * The close button leads to afterScale, which releases the lucky-draw screen, if there is one,
 * before the base class finishes.
 */
#include "shop/PlayBackpackTipPanel.h"

#include <algorithm>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "shell/LuckyDrawScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/PlayBackpackSprite.h"

namespace {

constexpr int kTrophies = 104;
const eng::Size kPanel(1080, 660);

// Whether the id occurs at another position of the list too.
bool repeated(const std::vector<int>& ids, size_t i) { return std::count(ids.begin(), ids.end(), ids[i]) > 1; }

} // namespace

PlayBackpackTipPanel* PlayBackpackTipPanel::createWithItemIds(const std::vector<int>& ids,
                                                              const std::vector<int>& counts,
                                                              const std::vector<int>& specialAwards) {
    // The panel returned is not yet in any scene and not opened; activateWithItemIds does both.
    return eng::initNode(new PlayBackpackTipPanel(), [&](PlayBackpackTipPanel* panel) {
        return panel->initWithItemIds(ids, counts, specialAwards);
    });
}

PlayBackpackTipPanel* PlayBackpackTipPanel::activateWithItemIds(const std::vector<int>& ids,
                                                                const std::vector<int>& counts,
                                                                const std::vector<int>& specialAwards) {
    PlayBackpackTipPanel* panel = createWithItemIds(ids, counts, specialAwards);
    // A failed build leaves the scene as it was. Otherwise the panel joins the scene first and is
    // activated after that.
    if (!panel) return nullptr;
    UICtr::shareUICtr()->getUIScene()->addChild(panel, kZOrder);
    panel->activate();
    return panel;
}

// The three lists run in parallel by index, and ids sets the length. The other two may be shorter:
// their missing entries fall back to a count of 0 and, in the short layout, to no mark.
bool PlayBackpackTipPanel::initWithItemIds(const std::vector<int>& ids, const std::vector<int>& counts,
                                           const std::vector<int>& specialAwards) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kPanel);
    eng::Node* content = getContentNode();
    const eng::Vec2 centre(kPanel.width / 2, kPanel.height / 2);
    background_ = ScreenArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), eng::Size(527, 300));
    background_->setPosition(centre);
    content->addChild(background_);
    eng::Label* title = ScreenArt::ttf("恭喜获得", 30);
    title->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
    title->setPosition(centre.x - 10, centre.y + 105);
    content->addChild(title);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 4);
    if (auto* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                     [this](eng::Ref*) { afterScale(); })) {
        close->setName("close");
        close->setPosition(centre.x + 227, centre.y + 119);
        menu->addChild(close);
    }
    // With three ids and two counts, the third icon shows 0 instead of reading past the end.
    auto countOf = [&](size_t i) { return i < counts.size() ? counts[i] : 0; };

    // An empty list also comes this way and gives a panel with no icons. Here icons_ is the
    // content node itself, so getIconParent() also holds the background, the title and the menu.
    if (ids.size() < 4) {
        icons_ = content;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!ItemList::getItemById(ids[i])) continue;
            PlayBackpackSprite* icon = PlayBackpackSprite::createWithItemId(ids[i], true, false);
            if (!icon) continue;
            // The icon starts with the count the player owns; this replaces it with the amount
            // received.
            icon->setItemCount(countOf(i));
            icon->setSpecialAwardsIconVisible(i < specialAwards.size() && specialAwards[i] == 1);
            float x = centre.x - 5;
            // With the centre at x = 540, one icon stands at 535, two at 425 and 645, three at
            // 393, 533 and 673. The slot follows the index in ids, so a skipped item leaves its
            // place empty.
            if (ids.size() == 2) x = centre.x - 115 + 220 * static_cast<float>(i);
            if (ids.size() == 3) x = centre.x - 147 + 140 * static_cast<float>(i);
            icon->setPosition(x, centre.y);
            content->addChild(icon, 2);
            // Reached only when the icon was made. The total is raised before the refresh, so the
            // bars read the new number, and each entry with this id adds its own count.
            if (ids[i] == kTrophies) {
                Player* me = Player::currentPlayer();
                me->setJiangBeiNum(me->getJiangBeiNum() + countOf(i));
                UICtr::shareUICtr()->refreshMatchBars(); // the open match panels show the trophies
            }
        }
    } else {
        icons_ = eng::Node::create();
        // Each id takes a slot 140 wide, with its icon in the middle: five ids make a strip of 700
        // with icons at 70, 210, 350, 490 and 630. An id whose icon fails still keeps its slot.
        icons_->setContentSize(eng::Size(140 * static_cast<float>(ids.size()), 133));
        for (size_t i = 0; i < ids.size(); ++i) {
            PlayBackpackSprite* icon = PlayBackpackSprite::createWithItemId(ids[i], true, false);
            if (!icon) continue;
            icon->setItemCount(countOf(i));
            // In this layout the mark follows repetition within ids: for 211, 211, 102, 103 the
            // first two icons carry it.
            icon->setSpecialAwardsIconVisible(repeated(ids, i));
            icon->setPosition(140 * static_cast<float>(i) + 70, 66);
            icons_->addChild(icon);
        }
        // The window of 420 shows three slots at a time. It hangs on the background, so its
        // position counts from the background's corner, not from the content's.
        scrollView_ = eng::ui::ScrollView::create(eng::Size(420, 133), icons_);
        scrollView_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        scrollView_->setPosition(43, 70);
        background_->addChild(scrollView_, 3);
        const eng::Size bg = background_->getContentSize();
        eng::Sprite* left = ScreenArt::sprite("backp_jiantou.png");
        // One arrow picture serves both sides. The arrows are plain sprites that hint at scrolling
        // and take no touches themselves.
        left->setFlippedX(true);
        left->setPosition(0, bg.height / 2 - 10);
        background_->addChild(left, 4);
        eng::Sprite* right = ScreenArt::sprite("backp_jiantou.png");
        right->setPosition(bg.width - 20, bg.height / 2 - 10);
        background_->addChild(right, 4);
    }
    eng::Label* line = ScreenArt::label("已放入你的背包。", 30);
    line->setScale(0.8f);
    line->setPosition(background_->getContentSize().width / 2, 50);
    background_->addChild(line, 3);
    return true;
}

void PlayBackpackTipPanel::activate() { BaseTouchPanel::activate(); }

void PlayBackpackTipPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void PlayBackpackTipPanel::afterScale() {
    // Cleared at once, while the node stays visible for about 0.12 seconds more: 0.02 to swell to
    // 1.1 and 0.1 to shrink to 0.01.
    active_ = false;
    getContentNode()->runAction(eng::Sequence::create(
        eng::EaseInOut::create(
            eng::Sequence::create(eng::ScaleTo::create(0.02f, 1.1f), eng::ScaleTo::create(0.1f, 0.01f), nullptr), 1.0f),
        eng::CallFunc::create([this] {
            setVisible(false);
            // The draw screen gets its buttons and scrolling back only after the shrink has ended.
            // When none is found, this step is skipped.
            if (auto* draw = UICtr::shareUICtr()->find<LuckyDrawScreen>(UILK_LuckyDrawPanel)) {
                draw->setBtnAndScrollStatus(true);
                draw->ResetLuckyDrawPanelStatus();
            }
            // The base close comes last, after everything here that still uses the panel.
            BaseTouchPanel::afterScale();
        }),
        nullptr));
}
