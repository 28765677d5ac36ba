/*
 * Builds the table's item buttons and the column of item buttons that slides out above the
 * item-menu button. build must run first, since fill and the later calls work on the nodes it
 * makes; fill then creates the column from the room row's allowed items and tags each button with
 * its item id. toggleColumn and waitingItem walk the same row and find the buttons again by that
 * tag. The remaining methods place the side buttons, run the cooldown sweep and set the drill
 * picture.
 */
#include "fishing/table/TableItemMenu.h"

#include "data/ItemConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/table/TableItemButton.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

// The item ids of the room's warhead column, in the room row's order.
bool isColumnItem(int id) { return id >= 204 && id <= 217; }

// The alloy drill item, whose picture the item-menu button shows.
constexpr int kDrillItem = 204;

} // namespace

// Each item entry carries the address of the member it fills, so one loop builds all three. An
// item without a button is skipped, which is why the other methods test these members for null.
void TableItemMenu::build(eng::Menu* buttons, float W) {
    struct Item {
        int itemId;
        TableItemButton** member;
        float x, y;
    };
    const Item kItems[] = {{203, &HjhlBtn, W / 2 - 40, 40}, {201, &JmzbBtn, W - 50, 400}, {202, &ZmzxBtn, W - 50, 300}};
    for (const Item& it : kItems) {
        TableItemButton* item = TableItemButton::create(it.itemId);
        if (!item) continue;
        item->setPosition(it.x, it.y);
        item->setScale(0.88f);
        buttons->addChild(item);
        *it.member = item;
    }
    eng::Sprite* disabled = TableArt::sprite("itemGrayFrameInGL.png");
    // The click handler captures this, so this object must live as long as the button can be
    // clicked.
    SsdwBtn = eng::MenuItemSprite::create(TableArt::sprite("itemRedBgInGL.png"),
                                          TableArt::pressedCopy("itemBlueBgInGL.png", 1.2f, -0.1f, 0), disabled,
                                          [this](eng::Ref*) { toggleColumn(false); });
    SsdwBtn->setPosition(W / 2 + 50, 40);
    SsdwBtn->setScale(0.88f);
    buttons->addChild(SsdwBtn);

    // The cooldown sweep over the item-menu button.
    SsdwCdPT = eng::ProgressTimer::create(TableArt::sprite("itemGrayBgInGL.png"));
    SsdwCdPT->setType(eng::ProgressTimer::Type::RADIAL);
    SsdwCdPT->setReverseDirection(true);
    SsdwCdPT->setPercentage(100);
    SsdwCdPT->setPosition(TableArt::middleOf(SsdwBtn));
    SsdwCdPT->setVisible(false);
    // Order 2 keeps the sweep above the icons that fill adds at order 1.
    SsdwBtn->addChild(SsdwCdPT, 2);

    // The item menu, filled when the table opens.
    SsdwMenu = eng::Menu::create();
    SsdwMenu->setPosition(0, 0);
    table_.getTableNode()->addChild(SsdwMenu, 9);
}

void TableItemMenu::fill() {
    if (!SsdwMenu) return;
    // Emptying the menu first keeps a table opened again from holding two buttons with the same
    // tag.
    SsdwMenu->removeAllChildren();
    const float W = table_.getTableScreenSize().width;
    if (const NewRoomConfig* row = table_.getRoomTypeRow()) {
        for (int id : row->AllowItem) {
            if (!isColumnItem(id)) continue;
            TableItemButton* button = TableItemButton::create(id);
            if (!button) continue;
            button->setPosition(W / 2 + 50, 0);
            button->setScale(0.88f);
            button->setVisible(false);
            // The item id as tag is the only link between the row and its button; toggleColumn and
            // waitingItem depend on it.
            SsdwMenu->addChild(button, 0, id);
        }
    } else {
        eng::log("TableItemMenu: room type %d has no rule row: the item column stays empty", table_.getRoomType());
    }
    if (!SsdwBtn) return;
    const eng::Vec2 centre = TableArt::middleOf(SsdwBtn);
    const ItemConfig* drill = ItemList::getItemById(kDrillItem);
    // A table opened again keeps one drill icon.
    if (eng::Node* old = SsdwBtn->getChildByTag(kDrillItem)) old->removeFromParent();
    if (drill) {
        eng::Sprite* icon = TableArt::sprite(drill->ResName.c_str());
        icon->setTag(kDrillItem);
        icon->setPosition(centre);
        icon->setScale(0.65f);
        SsdwBtn->addChild(icon, 1);
        TableArt::runIf(icon, TableArt::loopedFrames("item_ssdw_%d.png", 0, 3, 0.3f));
    } else {
        eng::log("TableItemMenu: item 204 has no row: the item-menu button shows no drill");
    }
    // The icon is made once. Made here, it belongs to the item-menu button, and setDrillIcon later
    // changes this same sprite instead of adding one to the cannon.
    if (!HjdtIcon) {
        HjdtIcon = TableArt::sprite("item_ssdw_zidan.png");
        HjdtIcon->setPosition(centre);
        HjdtIcon->setScale(0.65f);
        SsdwBtn->addChild(HjdtIcon, 1);
    }
}

// The item-menu button is used without a null test, so build has to come before this call.
void TableItemMenu::showOnOpen(bool preciseAim) {
    if (HjhlBtn) HjhlBtn->setVisible(true);
    if (JmzbBtn) JmzbBtn->setVisible(true);
    SsdwBtn->setVisible(true);
    if (ZmzxBtn) ZmzxBtn->setVisible(preciseAim);
}

void TableItemMenu::layOutFor(bool myCannonAtLeft, float W) {
    // With W = 1280 the two buttons stand at x 50 or x 1230, both 100 points lower than build put
    // them.
    const float edgeX = myCannonAtLeft ? 50 : W - 50;
    if (JmzbBtn) JmzbBtn->setPosition(edgeX, 300);
    if (ZmzxBtn) ZmzxBtn->setPosition(edgeX, 200);
}

void TableItemMenu::showPreciseAim(bool shown) {
    if (!ZmzxBtn) return;
    ZmzxBtn->setVisible(shown);
    // The cooldown is ended on hiding as well as on showing, so the button never comes back still
    // resting.
    ZmzxBtn->resetEnable();
}

// The point is given in the table node's space. A bounding box is in its parent's space, so the
// point goes through world space into that parent's before the test. The item-menu button itself
// is not tested.
bool TableItemMenu::isOnItemButton(const eng::Vec2& p) const {
    for (eng::Node* button :
         {static_cast<eng::Node*>(HjhlBtn), static_cast<eng::Node*>(JmzbBtn), static_cast<eng::Node*>(ZmzxBtn)}) {
        if (!button || !button->getParent()) continue;
        const eng::Vec2 inParent = button->getParent()->convertToNodeSpace(
            table_.getTableNode()->convertToWorldSpace(p));
        if (button->getBoundingBox().containsPoint(inParent)) return true;
    }
    return false;
}

void TableItemMenu::updateItemCount() {
    for (TableItemButton* button : {HjhlBtn, JmzbBtn, ZmzxBtn}) {
        if (button) button->updateCount();
    }
}

// Without closeOnly each button flips its own state: hidden ones slide up to their place and
// visible ones slide home. With closeOnly nothing is opened.
void TableItemMenu::toggleColumn(bool closeOnly) {
    const NewRoomConfig* row = table_.getRoomTypeRow();
    if (!row || !SsdwMenu) return;
    const double W = table_.getTableScreenSize().width;
    const eng::Vec2 home(static_cast<float>(W / 2 + 50), 40);
    int k = 0;
    for (int id : row->AllowItem) {
        if (!isColumnItem(id)) continue;
        eng::Node* button = SsdwMenu->getChildByTag(id);
        if (!button) continue;
        // Only buttons that exist are counted, so an allowed item without a button leaves no gap
        // in the column.
        ++k;
        if (button->isVisible()) {
            // Hide comes after the move in the sequence, so the button stays in sight while it
            // slides down.
            button->runAction(eng::Sequence::create(eng::MoveTo::create(0.1f, home), eng::Hide::create(), nullptr));
        } else if (closeOnly) {
            // The first hidden button is taken to mean that the column is already closed, so the
            // rest is not looked at.
            break;
        } else {
            button->setVisible(true);
            // A button 100 high is drawn 88 high at scale 0.88; with the gap of 8, the first lands
            // at y 136 and the second at 232.
            const double y = 0.88 * button->getContentSize().height * k + 40 + 8 * k;
            button->runAction(eng::MoveTo::create(0.1f, eng::Vec2(home.x, static_cast<float>(y))));
        }
    }
}

// Returns the first button in the row's order whose touched flag is set, or null when none waits,
// there is no row or the menu is not built.
TableItemButton* TableItemMenu::waitingItem() const {
    const NewRoomConfig* row = table_.getRoomTypeRow();
    if (!row || !SsdwMenu) return nullptr;
    for (int id : row->AllowItem) {
        if (!isColumnItem(id)) continue;
        auto* button = dynamic_cast<TableItemButton*>(SsdwMenu->getChildByTag(id));
        if (button && button->getIsBeTouched()) return button;
    }
    return nullptr;
}

void TableItemMenu::restAfterUse() {
    if (!SsdwCdPT) return;
    if (SsdwBtn) SsdwBtn->setEnabled(false);
    SsdwCdPT->setVisible(true);
    // A rest still running is dropped before the new one starts. Otherwise, after a second use at
    // 4 s, the old callback would enable the button at 10 s, with 40 percent of the new sweep
    // left.
    SsdwCdPT->stopAllActions();
    SsdwCdPT->runAction(eng::Sequence::create(eng::ProgressFromTo::create(TableItemButton::kCooldown, 100, 0),
                                              eng::CallFunc::create([this] {
                                                  if (SsdwBtn) SsdwBtn->setEnabled(true);
                                                  SsdwCdPT->setVisible(false);
                                              }),
                                              nullptr));
}

void TableItemMenu::chargeDrill() {
    CannonSprite* c = table_.getMyCannon();
    if (!c) return;
    c->onSSDWXuNeng();
    c->updateZS(Player::currentPlayer()->getDimondNum());
}

void TableItemMenu::setDrillIcon(int itemId) {
    if (!HjdtIcon) {
        // The icon sits on my cannon; made when an item first names it.
        CannonSprite* c = table_.getMyCannon();
        if (!c) return;
        HjdtIcon = TableArt::sprite("item_ssdw_zidan.png");
        c->addChild(HjdtIcon, 5);
    }
    // Ordered by item id from 211 up, while the picture numbers run down: 211 takes index 0,
    // hejindantou_6.png, and 217 takes index 6, hejindantou_0.png.
    static const char* const kDrillFrames[] = {"hejindantou_6.png", "hejindantou_5.png", "hejindantou_4.png",
                                               "hejindantou_3.png", "hejindantou_2.png", "hejindantou_1.png",
                                               "hejindantou_0.png"};
    // This small tilted pose suits the pictures of 211 to 217; item 204 overrides it below. An id
    // outside both cases gets the pose but keeps the picture shown before.
    HjdtIcon->setScale(0.4f);
    HjdtIcon->setRotation(-30);
    const char* frame = nullptr;
    if (itemId == 204) {
        HjdtIcon->setScale(0.65f);
        HjdtIcon->setRotation(0);
        frame = "item_ssdw_zidan.png";
    } else if (itemId >= 211 && itemId <= 217) {
        frame = kDrillFrames[itemId - 211];
    }
    if (frame) {
        // When the frame is not found, the icon keeps its present picture.
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(frame)) HjdtIcon->setSpriteFrame(f);
    }
}
