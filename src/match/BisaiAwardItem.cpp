/*
 * Draws one award as an icon and runs its press-and-hold bubble. Building the node stacks frame,
 * picture and texts and registers a touch listener tied to the node's place in the scene. A touch
 * that begins on the icon starts a short named timer, and if the timer fires, the hall panel is
 * looked up and told to show the item's text. Moving off the icon or lifting the finger cancels
 * that timer and hides the bubble.
 */
#include "match/BisaiAwardItem.h"

#include "data/ItemConfig.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "match/NBisaiPanel.h"
#include "shell/BackpackIcon.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr const char* kClickKey = "itemClickTouched";

eng::Label* outlined(const std::string& text, float size) {
    eng::Label* label = ScreenArt::ttf(text, size);
    label->enableOutline(eng::Color4B(0, 64, 129, 255), 2);
    return label;
}

NBisaiPanel* hall() { return UICtr::shareUICtr()->find<NBisaiPanel>(UILK_NBisaiPanel); }

} // namespace

// The icon comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it. A failed init gives null.
BisaiAwardItem* BisaiAwardItem::createWithId(int itemId, int amount) {
    auto* icon = new BisaiAwardItem();
    if (!icon->initWithId(itemId, amount)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

// The node's own destruction takes its listener out of the dispatcher.
BisaiAwardItem::~BisaiAwardItem() = default;

// The larger limit is tested first, and integer division drops the rest: 19999 becomes 1 with text
// 11030, 2500000 becomes 2 with text 11029. 9999 and negative amounts stay plain digits.
std::string BisaiAwardItem::amountText(int amount) {
    if (amount > 999999) return std::to_string(amount / 1000000) + UICtr::getMLWById(11029);
    if (amount > 9999) return std::to_string(amount / 10000) + UICtr::getMLWById(11030);
    return std::to_string(amount);
}

bool BisaiAwardItem::initWithId(int itemId, int amount) {
    if (!eng::Node::init()) return false;
    itemId_ = itemId;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = eng::RefPtr<eng::EventListenerTouchOneByOne>(listener);

    eng::Sprite* frame = ScreenArt::sprite("byfish_bisaizjm_iconbg.png");
    eng::Size size = frame->getContentSize();
    // Frame art without a size falls back to 100 x 100, because the touch box and the positions
    // below are worked out from this size.
    if (size.width < 1 || size.height < 1) size = eng::Size(100, 100);
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    frame->setName("icon_frame");
    frame->setPosition(size.width / 2, size.height / 2);
    addChild(frame);

    if (BackpackIcon* picture = BackpackIcon::create(itemId, true, false)) {
        picture->setName("item_picture");
        picture->setPosition(size.width / 2, size.height / 2);
        const eng::Size own = picture->getContentSize();
        // Items 102, 103 and 104 keep their picture's own size. Others are fitted to 90% of the
        // frame on each axis separately: a picture 50 wide on a frame 100 wide is scaled by 1.8.
        const bool currency = itemId == 102 || itemId == 103 || itemId == 104;
        if (!currency && own.width > 0 && own.height > 0) {
            picture->setScaleX(size.width * 0.9f / own.width);
            picture->setScaleY(size.height * 0.9f / own.height);
        }
        // This node draws its own frame and amount, so the picture's own background and count are
        // switched off.
        picture->setSpriteBgVisible(false);
        picture->setCntLVisible(false);
        addChild(picture, 1);
    }
    if (itemId >= 501 && itemId <= 599) {
        const ItemConfig* row = ItemList::getItemById(itemId);
        // An item without a config row shows a charm of 0.
        eng::Label* charm = outlined(std::to_string(row ? row->CharmValue : 0), 20);
        charm->setName("charm_text");
        charm->setAnchorPoint({1, 1});
        charm->setPosition(size.width - 10, size.height - 4);
        addChild(charm, 2);
    }
    eng::Label* count = outlined(amountText(amount), 25);
    count->setName("amount_text");
    count->setAnchorPoint({1, 0});
    count->setPosition(size.width * 0.9f, size.height * 0.04f);
    addChild(count, 2);
    return true;
}

// The bounding box is in the parent's coordinates, so the touch is converted to that space first.
// Without a parent nothing counts as inside.
bool BisaiAwardItem::insideIcon(eng::Touch* touch) const {
    const eng::Node* parent = getParent();
    if (!parent) return false;
    return getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

bool BisaiAwardItem::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Only an icon on screen: it and every node above it shown (the hall's list, its view).
    for (const eng::Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    if (!insideIcon(touch)) return false;
    // The key lets a move off the icon or a release cancel the timer, so a tap shorter than 0.2 s
    // shows nothing.
    scheduleOnce([this](float dt) { itemClickTouched(dt); }, 0.2f, kClickKey);
    return true;
}

// Sliding back onto the icon does not start the timer again; that takes a new touch.
void BisaiAwardItem::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (insideIcon(touch)) return;
    hideBubble();
    unschedule(kClickKey);
}

void BisaiAwardItem::onTouchEnded(eng::Touch*, eng::Event*) {
    unschedule(kClickKey);
    hideBubble();
}

void BisaiAwardItem::itemClickTouched(float) {
    NBisaiPanel* open = hall();
    if (!open || !getParent()) return;
    // The bubble's point lies 90 units above the icon's position, added in the parent's space and
    // then turned into world coordinates for the hall.
    const eng::Vec2 at = getParent()->convertToWorldSpace(getPosition() + eng::Vec2(0, 90));
    open->showAwardItemMsg(itemId_, at);
}

void BisaiAwardItem::hideBubble() {
    if (NBisaiPanel* open = hall()) open->hideAwardItemMsg();
}
