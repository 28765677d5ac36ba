/*
 * Builds the popup as one menu on the host's node and fills a fixed list of slots with the kinds
 * on offer, then with the backpack entry where allowed. Choosing an entry changes nothing here:
 * its callback hands the kind to the host, which closes the popup and makes the switch. Opening
 * does not remove a popup that still stands, so the host has to close the old one first.
 */
#include "fishing/cannon/CannonSwitcher.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonArt.h"

#include <string>

namespace {

// The popup's slots in the cannon's space, in filling order.
const eng::Vec2 kSlots[] = {{90, 180},  {-20, 125}, {200, 125}, {-20, 240}, {90, 295},
                            {200, 240}, {-20, 355}, {90, 410},  {200, 355}};
constexpr size_t kSlotCount = sizeof kSlots / sizeof kSlots[0];
// Every popup entry ends this wide.
constexpr float kEntryWidth = 110;
} // namespace

void CannonSwitcher::open(CANNOT_TYPE current, const std::vector<int>& offered, bool matchRoom) {
    switchMenu = eng::Menu::create();
    switchMenu->setPosition(0, 0);
    host_.popupParent()->addChild(switchMenu, 4);

    const bool match = matchRoom;
    // Advances only when an entry is added, so skipped kinds leave no gap between slots.
    size_t slot = 0;
    auto addEntry = [&](const std::string& name, const char* title, const char* icon, const eng::Vec2& iconAt,
                        bool locked, const eng::MenuItem::Callback& choose) {
        eng::Sprite* normal = CannonArt::sprite("paoIconS.png");
        // An empty sprite stands in for a missing picture, which keeps the entry and its callback.
        if (!normal) normal = eng::Sprite::create();
        eng::Sprite* pressed = CannonArt::sprite("paoIconSS.png");
        if (pressed) pressed->setPosition(-18, -18);
        eng::MenuItemSprite* entry = eng::MenuItemSprite::create(normal, pressed, choose);
        entry->setName(name);
        if (eng::Sprite* caption = CannonArt::sprite(title)) {
            caption->setPosition(51.5f, 90);
            entry->addChild(caption, 1);
        }
        if (eng::Sprite* i = CannonArt::sprite(icon)) {
            i->setAnchorPoint(eng::Vec2(0.5f, 0));
            i->setPosition(iconAt);
            entry->addChild(i, 1);
        }
        if (locked) {
            if (eng::Sprite* lock = CannonArt::sprite("paotai_suo.png")) {
                lock->setAnchorPoint(eng::Vec2(1, 0));
                lock->setPosition(103, 5);
                entry->addChild(lock, 2);
            }
        }
        // Unchecked here: both callers test slot against kSlotCount first.
        entry->setPosition(kSlots[slot++]);
        const float w = entry->getContentSize().width;
        entry->setScale(0.01f);
        // Grows from almost nothing to 1.1 and settles at the final width. A picture 125 wide ends
        // at scale 110 / 125 = 0.88, and a width of 0 falls back to scale 1 instead of dividing by
        // it.
        entry->runAction(eng::EaseInOut::create(
            eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f),
                                  eng::ScaleTo::create(0.02f, w > 0 ? kEntryWidth / w : 1), nullptr),
            2));
        switchMenu->addChild(entry);
    };

    for (int type : offered) {
        if (slot >= kSlotCount) break;
        const CannonSwitchEntry& e = CannonTypes::row(type).switchEntry;
        if (type == current || !e.name || (match && !e.inMatches)) continue;
        // The lock is only a picture. The entry stays selectable, so that the host can offer the
        // missing cannon.
        const bool locked = e.locked && !host_.holdsItem(CannonTypes::itemOfType(type));
        const auto kind = static_cast<CANNOT_TYPE>(type);
        addEntry("switchTo" + std::to_string(type), e.name, e.icon, {51.5f, 0}, locked,
                 [this, kind](eng::Ref*) { host_.switchEntryChosen(kind); });
    }
    // Comes after the kinds, so nine shown kinds leave no slot for the backpack.
    if (!match && slot < kSlotCount) {
        addEntry("switchToBackpack", "font_gengduo.png", "beibaoIcon.png", {53, 5}, false,
                 [this](eng::Ref*) { host_.backpackEntryChosen(); });
    }
}

void CannonSwitcher::close() {
    if (switchMenu) switchMenu->removeFromParent();
    switchMenu = nullptr;
}
