/*
 * Shows or hides each button and box of the table according to the room type, then places the
 * conch and item-menu buttons. apply is the entry: it takes either the ordinary or the match path
 * and runs the placement last, because the placement reads the visibility set before it. Nothing
 * is stored here; all state is reached through the table's host interface.
 */
#include "fishing/table/TableEnvironment.h"

#include "data/CUtility.h"
#include "data/NewRoomConfig.h"
#include "data/SCConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "fishing/table/TableItemButton.h"

namespace {

// The match name as the controller's text buffer holds it: at most 99 bytes.
constexpr size_t kNameBytes = 99;

// Buttons may be absent, for instance when no item button could be built, so null is passed over.
void show(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

bool switchIsOne(const char* name) { return SCList::getConfigByName(name)->scValue == "1"; }

bool treasureOpen() { return SCList::getNumberByName("isOpenHDS") == 1; }

} // namespace

void TableEnvironment::apply(int roomType) {
    // Every other number takes the match path: 4 and 13 are ordinary, while 5 or 0 needs a rule
    // row to change anything.
    if ((roomType >= 1 && roomType <= 4) || roomType == 13) {
        showOrdinaryRoom();
    } else {
        showMatchRoom();
    }
    placeItemButtons();
}

void TableEnvironment::showOrdinaryRoom() {
    TableEnvironmentHost& t = table_;
    show(t.getShopBtn(), true);
    t.setIsSCisVisible(true);
    show(t.getTalkBtn(), true);
    show(t.getTuoguanBtn(), true);
    t.setIsTGisVisible(true);
    for (eng::Node* item : {static_cast<eng::Node*>(t.getHjhlBtn()), static_cast<eng::Node*>(t.getSsdwBtn()),
                            static_cast<eng::Node*>(t.getJmzbBtn()), static_cast<eng::Node*>(t.getZmzxBtn())}) {
        show(item, true);
    }
    // These three switches only turn things on; when one is off, the button keeps the visibility
    // it had.
    if (switchIsOne("isOpenBulletLimit")) show(t.getRemainBulletBg(), true);
    if (switchIsOne("isOpenCatchCrab")) show(t.getCrabBtn(), true);
    if (treasureOpen()) show(t.getLuckyBoxBtn(), true);
    show(t.getMatchInfoBg(), false);
    show(t.getMatchTimeBg(), false);
}

void TableEnvironment::showMatchRoom() {
    TableEnvironmentHost& t = table_;
    const NewRoomConfig* row = t.getRoomTypeRow();
    if (!row) return;
    const float H = t.getTableScreenSize().height;
    show(t.getCrabBtn(), false);
    show(t.getJmzbBtn(), false);
    show(t.getRemainBulletBg(), false);
    const bool shoots = row->ShootType == 1;
    show(t.getShopBtn(), shoots);
    t.setIsSCisVisible(shoots);
    show(t.getTuoguanBtn(), shoots);
    t.setIsTGisVisible(shoots);
    // With shooting kind 1 and the treasure switch off, the button is left as it was.
    if (!shoots) {
        show(t.getLuckyBoxBtn(), false);
    } else if (treasureOpen()) {
        show(t.getLuckyBoxBtn(), true);
    }
    // On a screen 720 high, chat sits at 340 beside the shop and at 450 without it.
    if (eng::MenuItemSprite* chat = t.getTalkBtn()) chat->setPositionY(shoots ? H / 2 - 20 : H / 2 + 90);
    showAllowedItems();
    if (eng::Label* name = t.getMatchNameL()) name->setString(CUtility::cutAtCharacter(row->Name, kNameBytes));
    show(t.getMatchInfoBg(), true);
    show(t.getMatchTimeBg(), true);
}

void TableEnvironment::showAllowedItems() {
    TableEnvironmentHost& t = table_;
    const NewRoomConfig* row = t.getRoomTypeRow();
    if (!row) return;
    // All four are hidden first, so a button left from an earlier room cannot linger. A row
    // allowing 202 and 204 then shows two of them; no id brings back getJmzbBtn's button.
    show(t.getJmzbBtn(), false);
    show(t.getHjhlBtn(), false);
    show(t.getSsdwBtn(), false);
    show(t.getZmzxBtn(), false);
    for (int item : row->AllowItem) {
        if (item == 202) show(t.getZmzxBtn(), true);
        if (item == 203) show(t.getHjhlBtn(), true);
        if (item == 204) show(t.getSsdwBtn(), true);
    }
}

void TableEnvironment::placeItemButtons() {
    TableEnvironmentHost& t = table_;
    const float W = t.getTableScreenSize().width;
    eng::Node* conch = t.getHjhlBtn();
    eng::Node* itemMenu = t.getSsdwBtn();
    if (static_cast<int>(t.getMyPostion()) == 4) {
        // At seat 4 the conch takes the item menu's empty place; otherwise both buttons stay where
        // they are.
        if (conch && itemMenu && !itemMenu->isVisible()) conch->setPosition(W / 2 + 50, 40);
        return;
    }
    if (itemMenu) itemMenu->setPosition(W / 2 + 50, 40);
    if (conch) conch->setPosition(W / 2 - 40, 40);
}
