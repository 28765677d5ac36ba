/*
 * Builds a crab from its item row, refusing a row that does not fit before any body is made, then
 * paints the row's CharmValue on it.
 */
#include "crab/CrabItem.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "engine/graphics/Label.h"
#include "shell/ScreenArt.h"

namespace {
constexpr int kCrabItemType = 15;

// A whole decimal number, nothing else.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    // At most eight digits, 99999999 at the highest, so the atoi calls in initWithInfo cannot
    // overflow an int.
    return s.size() < 9;
}
} // namespace

CrabItem* CrabItem::createWithInfo(int itemId, int kind, int crabId) {
    auto* crab = new CrabItem();
    if (!crab->initWithInfo(itemId, kind, crabId)) {
        delete crab;
        return nullptr;
    }
    // Only a finished crab goes to the pool; a refused one is deleted directly, so it is never
    // released twice.
    crab->autorelease();
    return crab;
}

bool CrabItem::initWithInfo(int itemId, int kind, int crabId) {
    const ItemConfig* row = ItemList::getItemById(itemId);
    if (!row || row->ItemType != kCrabItemType) return false;
    // A ResName of "41,122" passes as fish type 41 and attach type 122; a third part would refuse
    // the row.
    std::vector<std::string> parts;
    CUtility::StringSplit(row->ResName.c_str(), ',', parts, false);
    if (parts.size() != 2 || !isNumber(parts[0]) || !isNumber(parts[1])) return false;
    if (!SwimFish::initWithType(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()))) return false;
    crabId_ = crabId;
    itemId_ = itemId;
    kind_ = kind;
    eng::Label* value = ScreenArt::digits("bullet_size_num.png", 18, 24, std::to_string(row->CharmValue));
    if (value) {
        value->setRotation(90);
        value->setScale(1.2f);
        value->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size size = getContentSize();
        value->setPosition(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y);
        addChild(value);
    }
    return true;
}
