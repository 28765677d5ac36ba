/*
 * Looks up an item's row and turns its resource name into a sprite, with picture() putting an
 * empty sprite where knownPicture() gives null.
 */
#include "shell/ItemIcon.h"

#include "data/ItemConfig.h"
#include "engine/graphics/Sprite.h"
#include "shell/ScreenArt.h"

eng::Sprite* ItemIcon::picture(int itemId) {
    eng::Sprite* known = knownPicture(itemId);
    return known ? known : eng::Sprite::create();
}

eng::Sprite* ItemIcon::knownPicture(int itemId) {
    const ItemConfig* row = ItemList::getItemById(itemId);
    if (!row) return nullptr;
    return row->ResName.empty() ? eng::Sprite::create() : ScreenArt::sprite(row->ResName.c_str());
}
