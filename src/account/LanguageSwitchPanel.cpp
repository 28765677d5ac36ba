/*
 * Lists the language editions from a config table, each with a button that opens the edition's
 * address outside the program. The panel makes one item per config row and places it by its index.
 * The row of this build's own channel trades places with the first one and loses its button.
 * Picking an edition switches nothing in the running program and leaves the panel open.
 */
#include "account/LanguageSwitchPanel.h"

#include "account/AccountForm.h"
#include "data/ChangeLanguageConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "platform/PlatformAPI.h"
#include "shell/UICtr.h"

namespace {

// Height of one row including its gap; the items themselves are 90 high.
constexpr float kRowStep = 121;
constexpr int kOwnChannel = 118;
constexpr int kFirstRowTag = 100;
const eng::Color4B kOutline(5, 99, 173, 255);

} // namespace

LangyageItem* LangyageItem::createItemBtnWithConfig(const std::string& name, const std::string& url) {
    return eng::initNode(new LangyageItem(),
                         [&](LangyageItem* item) { return item->initItemBtnWithConfig(name, url); });
}

bool LangyageItem::initItemBtnWithConfig(const std::string& name, const std::string& url) {
    if (!Node::init()) return false;
    setContentSize(eng::Size(680, 90));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    name_ = eng::Label::createWithTTF(name, "fzcy.ttf", 35);
    name_->setPosition(300, 45);
    addChild(name_);
    menu_ = AccountKit::addMenu(this);
    // The callback holds its own copy of the address, so it does not depend on the config row
    // staying alive.
    MyMenuItemSprite* button = AccountKit::addButton(
        menu_, MMIS_BLUE, "", eng::Vec2(590, 45), [url](eng::Ref*) { PlatformAPI::openUrl(url); }, "change");
    if (button) {
        eng::Label* text = eng::Label::createWithTTF("Change", "fzcy.ttf", 25);
        text->setTextColor(eng::Color4B::WHITE);
        text->enableOutline(kOutline, 2);
        const eng::Size size = button->getContentSize();
        text->setPosition(size.width / 2, size.height / 2 + 4);
        button->addChild(text);
    }
    return true;
}

// Works one way: false hides the button, colours the name yellow and moves it right into the freed
// space, while true changes nothing and does not undo an earlier false.
void LangyageItem::setItemBtnVisible(bool visible) {
    if (visible) return;
    menu_->setVisible(false);
    name_->setTextColor(eng::Color4B(255, 238, 71, 255));
    name_->setPosition(365, 45);
}

LanguageSwitchPanel* LanguageSwitchPanel::create() { return eng::createNode<LanguageSwitchPanel>(); }

bool LanguageSwitchPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1080, 660));
    eng::Node* content = contentNode_;
    const eng::Vec2 centre(540, 330);
    eng::Scale9Sprite* bg = AccountKit::addWindow(content, centre);
    eng::Menu* menu = AccountKit::addMenu(content, 4);
    AccountKit::addButton(
        menu, MMIS_CLOSE, nullptr, eng::Vec2(centre.x + 313, centre.y + 186),
        [this](eng::Ref*) {
            UICtr::playEffect("close_wnd.mp3", false, false);
            deactivate();
        },
        "close");
    AccountKit::addTitle(content, "Change Language", eng::Vec2(centre.x, centre.y + 170), kOutline, 35);

    ChangeLanguageList* list = ChangeLanguageList::SharedChangeLanguageList();
    // Null rows are dropped before counting, so they leave no gaps in the height or the positions.
    std::vector<const ChangeLanguageConfig*> rows;
    for (const ChangeLanguageConfig* row : *list)
        if (row) rows.push_back(row);
    const float n = static_cast<float>(rows.size());
    container_ = eng::Node::create();
    container_->setContentSize(eng::Size(670, kRowStep * n));
    LangyageItem* first = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        LangyageItem* item = LangyageItem::createItemBtnWithConfig(rows[i]->clName, rows[i]->clUrl);
        if (!item) continue;
        // Counts down from the container's top. Five rows make it 605 high and put the items at
        // 545, 424, 303, 182 and 61.
        const float y = kRowStep * n - kRowStep * static_cast<float>(i) - 60;
        item->setPosition(310, y);
        container_->addChild(item);
        if (i == 0) {
            item->setTag(kFirstRowTag);
            first = item;
        }
        // With five rows and the own channel at index 2, the first item moves down to 303 and this
        // one up to 545. At index 0 both are the same item and it stays at the top. The trade
        // relies on a single row carrying this channel.
        if (rows[i]->channelId == kOwnChannel) {
            // This build's edition goes to the top in place of the first row.
            if (first) first->setPositionY(y);
            item->setPositionY(kRowStep * n - 60);
            item->setItemBtnVisible(false);
        }
        if (i + 1 < rows.size()) {
            if (eng::Sprite* line = UICtr::shareUICtr()->createSpriteByName("line_FP.png")) {
                // Placed by index and not by item, so the trade above does not disturb the lines.
                // With five rows the first lies at 484, midway between 545 and 424.
                line->setPosition(335, kRowStep * n - kRowStep * static_cast<float>(i + 1));
                container_->addChild(line);
            }
        }
    }
    scroll_ = eng::ui::ScrollView::create(eng::Size(670, 361), container_);
    if (!scroll_) return false;
    scroll_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll_->setPosition(0, 7);
    // Opens the list at its top end, where the own edition stands.
    scroll_->setContentOffset(scroll_->minContainerOffset());
    // Three rows are 363 high against a view of 361, so there is nothing worth scrolling; four
    // make 484 and need it.
    if (rows.size() < 4) scroll_->setTouchEnabled(false);
    (bg ? static_cast<eng::Node*>(bg) : content)->addChild(scroll_, 3);
    return true;
}

void LanguageSwitchPanel::deactivate() {
    // A close pressed again during the shrink restarts it instead of adding a second one, so
    // afterScale still runs once, at the end.
    contentNode_->stopAllActions();
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
}
