/*
 * Keeps one attached item and its count, and switches the strip between three looks: the prompt,
 * the open list, and the icon with its count. A tap on the item box rebuilds and opens the list, a
 * tap on an entry goes through choose() and then updateChooseItemNum(), and dropping the count to
 * zero ends in clearChoice(). An id of 0 stands for no item throughout, both in chosenId_ and as
 * the list's cancel entry.
 */
#include "social/ChooseItemLayer.h"

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "shell/BackpackIcon.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"

namespace {

const eng::Size kStrip(730, 130);

// Read afresh from the backpack at each call, in the backpack's order. Empty slots and entries
// without an item record are skipped.
std::vector<int> giftableIds() {
    std::vector<int> ids;
    for (BackpackNews* item : Player::currentPlayer()->getGiftItems()) {
        if (item && item->item) ids.push_back(item->item->ItemID);
    }
    return ids;
}

} // namespace

ChooseItemLayer* ChooseItemLayer::create() { return eng::createNode<ChooseItemLayer>(); }

bool ChooseItemLayer::init() {
    if (!eng::Node::init()) return false;
    setContentSize(kStrip);
    const float mid = kStrip.height / 2;
    eng::Menu* boxMenu = eng::Menu::create();
    boxMenu->setPosition(0, 0);
    addChild(boxMenu);
    auto* box = eng::MenuItemSprite::create(ScreenArt::sprite("back_itD.png"), ScreenArt::sprite("back_itD.png"),
                                            [this](eng::Ref*) { itemBoxTouched(); });
    box->setName("itemBox");
    box->setScale(0.8f);
    box->setPosition(70, mid);
    boxMenu->addChild(box);
    itemBox_ = box;
    prompt_ = ScreenArt::label("选择\n附件", 40);
    prompt_->setName("prompt");
    prompt_->setPosition(ScreenArt::middleOf(box));
    box->addChild(prompt_, 2);

    listPanel_ = ScreenArt::nine("s9_qingseBg.png", eng::Rect(12, 12, 60, 55), eng::Size(585, 125));
    listPanel_->setName("itemList");
    listPanel_->setPosition(445, mid);
    listPanel_->setVisible(false);
    addChild(listPanel_, 2);

    countMenu_ = eng::Menu::create();
    countMenu_->setPosition(280, mid);
    countMenu_->setVisible(false);
    addChild(countMenu_);
    MyMenuItemSprite* minus = MyMenuItemSprite::createByType(MMIS_STAR, "-", nullptr,
                                                             [this](eng::Ref*) { updateChooseItemNum(count_ - 1); });
    MyMenuItemSprite* plus = MyMenuItemSprite::createByType(MMIS_STAR, "+", nullptr,
                                                            [this](eng::Ref*) { updateChooseItemNum(count_ + 1); });
    // The two buttons are added together or not at all, so the count cannot be left with just one
    // direction.
    if (minus && plus) {
        minus->setName("minus");
        plus->setName("plus");
        minus->setPosition(-67.5f, 0);
        plus->setPosition(67.5f, 0);
        countMenu_->addChild(minus);
        countMenu_->addChild(plus);
    }
    countL_ = ScreenArt::label("0", 30);
    countL_->setName("count");
    countMenu_->addChild(countL_);
    return true;
}

int ChooseItemLayer::getChooseItemId() const { return chosenId_; }
// The panel's visibility is the only record of whether the list is open.
bool ChooseItemLayer::isListOpen() const { return listPanel_->isVisible(); }

// The order matters: updateChooseItemNum() ignores a positive count while no item is chosen. A
// count of 0 leaves nothing attached.
void ChooseItemLayer::setDefaultItem(int itemId, int count) {
    choose(itemId);
    updateChooseItemNum(count);
}

// Swaps the icon and closes the list but leaves count_ as it was, so callers must set the count
// right after. The icon may come back null; the id is still taken, and only the picture is absent.
void ChooseItemLayer::choose(int itemId) {
    if (chosen_) chosen_->removeFromParent();
    chosen_ = BackpackIcon::create(itemId, false, true);
    chosenId_ = itemId;
    if (chosen_) {
        chosen_->setName("chosenItem");
        chosen_->setPosition(ScreenArt::middleOf(itemBox_));
        itemBox_->addChild(chosen_, 1);
    }
    prompt_->setVisible(false);
    listPanel_->setVisible(false);
    countMenu_->setVisible(true);
}

// Puts back the state of a fresh strip, except that the list panel is left to the caller.
void ChooseItemLayer::clearChoice() {
    if (chosen_) chosen_->removeFromParent();
    chosen_ = nullptr;
    chosenId_ = 0;
    count_ = 0;
    countL_->setString("0");
    countMenu_->setVisible(false);
    prompt_->setVisible(true);
}

void ChooseItemLayer::updateChooseItemNum(int n) {
    if (n <= 0) {
        clearChoice();
        return;
    }
    if (chosenId_ == 0) return;
    const int held = Player::currentPlayer()->getNumfromBackpackById(chosenId_);
    // The count is cut to what the backpack holds: asking for 5 with 3 held gives 3, so "+" stops
    // there. If none are left the cut gives 0, and the second test below removes the attachment.
    if (held < n) n = held;
    if (n <= 0) {
        clearChoice();
        return;
    }
    count_ = n;
    countL_->setString(std::to_string(n));
}

// With 4, 7 and 9 giftable and 7 attached, this gives 4 and 9.
std::vector<int> ChooseItemLayer::listedItems() const {
    std::vector<int> out;
    for (int id : giftableIds()) {
        if (id != chosenId_) out.push_back(id);
    }
    return out;
}

void ChooseItemLayer::itemBoxTouched() {
    if (giftableIds().empty()) {
        TipPanel::showTipPanel("您没有可赠送的物品", nullptr, nullptr, TipPanelType_OK);
        return;
    }
    const bool open = !listPanel_->isVisible();
    listPanel_->setVisible(open);
    if (open) {
        rebuildList();
        // The open list spans x from 152.5 to 737.5 and would lie over the count at 280, so the
        // count is hidden until the list closes.
        countMenu_->setVisible(false);
    } else {
        countMenu_->setVisible(chosenId_ != 0);
    }
}

// Entries are only hidden when the list closes, not removed, so a tap is ignored unless the list
// is open. Picking an item starts its count at 1.
void ChooseItemLayer::entryTouched(int itemId) {
    if (!listPanel_->isVisible()) return;
    if (itemId == 0) {
        if (chosenId_ == 0) return;
        clearChoice();
        listPanel_->setVisible(false);
        return;
    }
    choose(itemId);
    updateChooseItemNum(1);
}

// Runs at each opening, so the entries follow the current backpack and choice. The old menu is
// replaced here and not in entryTouched(), which runs inside a callback of one of its entries.
void ChooseItemLayer::rebuildList() {
    if (listMenu_) listMenu_->removeFromParent();
    listMenu_ = eng::Menu::create();
    listMenu_->setPosition(0, 0);
    listPanel_->addChild(listMenu_, 2);
    const float y = listPanel_->getContentSize().height / 2;
    int k = 0;
    // Entries stand at x = 55, 165, 275 and so on. The slot number moves on only when an entry is
    // added, so an icon that could not be made leaves no gap. The tap callback takes itemId by
    // value because it outlives this function.
    auto addEntry = [&](eng::Node* look, int itemId, const std::string& name) {
        auto* entry = eng::MenuItemSprite::create(look, nullptr, [this, itemId](eng::Ref*) { entryTouched(itemId); });
        entry->setName(name);
        entry->setScale(0.8f);
        entry->setPosition(55 + 110.0f * k++, y);
        listMenu_->addChild(entry);
    };
    if (chosenId_ != 0) {
        eng::Sprite* cancel = ScreenArt::sprite("back_itD.png");
        if (cancel) {
            eng::Label* text = ScreenArt::label("取消\n附件", 40);
            text->setPosition(ScreenArt::middleOf(cancel));
            cancel->addChild(text);
            addEntry(cancel, 0, "cancelItem");
        }
    }
    for (int id : listedItems()) {
        if (BackpackIcon* icon = BackpackIcon::create(id, true, true)) addEntry(icon, id, "item" + std::to_string(id));
    }
}
