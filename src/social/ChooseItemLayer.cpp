#include "social/ChooseItemLayer.h"

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "shell/BackpackIcon.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"

namespace {

const eng::Size kStrip(730, 130);
const eng::Size kListPanel(585, 125);
constexpr float kListViewWidth = 570;
constexpr float kEntryPitch = 110;
constexpr float kEntryScale = 0.8f;

std::vector<int> giftableIds() {
    std::vector<int> ids;
    for (BackpackNews* item : Player::currentPlayer()->getGiftItems()) {
        if (item && item->item) ids.push_back(item->item->ItemID);
    }
    return ids;
}

// Whether a world point lies on the node's box (in its parent's space).
bool hits(const eng::Node* node, const eng::Vec2& world) {
    return node && node->getParent() &&
           node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

} // namespace

ChooseItemLayer* ChooseItemLayer::create() { return eng::createNode<ChooseItemLayer>(); }

ChooseItemLayer::~ChooseItemLayer() = default;

bool ChooseItemLayer::init() {
    if (!eng::Node::init()) return false;
    setContentSize(kStrip);
    const float mid = kStrip.height / 2;
    eng::Sprite* box = ScreenArt::sprite("back_itD.png");
    if (!box) return false;
    box->setName("itemBox");
    box->setScale(kEntryScale);
    box->setPosition(70, mid);
    addChild(box);
    itemBox_ = box;
    prompt_ = ScreenArt::label("选择\n附件", 40);
    prompt_->setName("prompt");
    prompt_->setPosition(ScreenArt::middleOf(box));
    box->addChild(prompt_, 2);

    cancel_ = ScreenArt::sprite("back_itD.png");
    if (!cancel_) return false;
    cancel_->setName("cancelItem");
    cancel_->setScale(kEntryScale);
    eng::Label* cancelText = ScreenArt::label("取消\n附件", 40);
    cancelText->setPosition(ScreenArt::middleOf(cancel_.get()));
    cancel_->addChild(cancelText);

    listPanel_ = ScreenArt::nine("s9_qingseBg.png", eng::Rect(12, 12, 60, 55), kListPanel);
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
    if (!minus || !plus) return false;
    minus->setName("minus");
    plus->setName("plus");
    countMenu_->addChild(minus);
    countMenu_->addChild(plus);
    countMenu_->alignItemsHorizontallyWithPadding(135);
    // The count stands on its plate between the two buttons.
    eng::Sprite* plate = ScreenArt::sprite("numBg_FP.png");
    if (!plate) return false;
    plate->setName("countPlate");
    plate->setPosition(135, 34);
    minus->addChild(plate);
    countL_ = ScreenArt::label("0", 30);
    countL_->setName("count");
    countL_->setPosition(ScreenArt::middleOf(plate));
    plate->addChild(countL_);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event*) { onTouchEnded(t); };
    listener_ = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

int ChooseItemLayer::getChooseItemId() const { return chosenId_; }
bool ChooseItemLayer::isListOpen() const { return listPanel_->isVisible(); }

void ChooseItemLayer::setNumMenuVisible(bool visible) { countMenu_->setVisible(visible); }

void ChooseItemLayer::setDefaultItem(int itemId, int count) {
    choose(itemId);
    updateChooseItemNum(count);
}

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
    if (needTouch_) {
        const int held = Player::currentPlayer()->getNumfromBackpackById(chosenId_);
        if (held < n) n = held;
        if (n <= 0) {
            clearChoice();
            return;
        }
    }
    count_ = n;
    countL_->setString(std::to_string(n));
}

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
        countMenu_->setVisible(false);
    } else {
        countMenu_->setVisible(chosenId_ != 0);
    }
}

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

void ChooseItemLayer::rebuildList() {
    if (view_) view_->removeFromParent();
    view_ = nullptr;
    if (cancel_->getParent()) cancel_->removeFromParent();
    entries_.clear();
    const std::vector<int> giftable = giftableIds();
    const float mid = kStrip.height / 2;
    eng::Node* container = eng::Node::create();
    container->setContentSize(eng::Size(static_cast<float>(giftable.size()) * kEntryPitch + 10, kStrip.height));
    int k = 0;
    auto place = [&](eng::Node* entry, int itemId, float y) {
        entry->setPosition(55 + kEntryPitch * static_cast<float>(k++), y);
        container->addChild(entry);
        entries_.emplace_back(entry, itemId);
    };
    if (chosenId_ != 0) place(cancel_.get(), 0, mid - 2);
    for (int id : listedItems()) {
        BackpackIcon* icon = BackpackIcon::create(id, true, true);
        if (!icon) continue;
        icon->setName("item" + std::to_string(id));
        icon->setScale(kEntryScale);
        place(icon, id, mid - 2);
    }
    view_ = eng::ui::ScrollView::create(eng::Size(kListViewWidth, kListPanel.height), container);
    view_->setName("itemListView");
    view_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    view_->setPosition(10, 0);
    listPanel_->addChild(view_, 2);
    view_->setContentOffset(eng::Vec2(0, 0));
}

// --- touches ---------------------------------------------------------------------------------------

bool ChooseItemLayer::onTouchBegan(eng::Touch* touch) {
    if (!needTouch_ || !touch || !isVisibleInTree() || !hits(this, touch->getLocation())) return false;
    touchStart_ = touch->getLocation();
    moved_ = false;
    return true;
}

void ChooseItemLayer::onTouchMoved(eng::Touch* touch) {
    if (touch && touch->getLocation().distance(touchStart_) > kDragDistance) moved_ = true;
}

void ChooseItemLayer::onTouchEnded(eng::Touch* touch) {
    if (!touch || moved_) return;
    const eng::Vec2 at = touch->getLocation();
    if (hits(itemBox_, at)) {
        itemBoxTouched();
        return;
    }
    if (!listPanel_->isVisible()) return;
    // Only an entry in the list's window: the others are scrolled out of sight.
    for (const auto& [entry, itemId] : std::vector<std::pair<eng::Node*, int>>(entries_)) {
        if (!hits(entry, at) || !entry->isShownByAncestorsAt(at)) continue;
        entryTouched(itemId);
        return;
    }
}
