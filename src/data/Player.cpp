/*
 * Keeps a player's backpack and converts the combined codes and wealth figures that setters
 * receive. The entries belong to backpack_ and are found by scanning for the item id, while
 * giftItems_ only borrows pointers to them. Removing or clearing entries must therefore drop them
 * from both lists.
 */
#include "data/Player.h"

#include "data/ItemConfig.h"
#include "data/Saturate.h"
#include "data/VipLevel.h"

#include <algorithm>

Player* Player::currentPlayer() {
    // Allocated once and not deleted here, so no static destructor ends it at exit.
    static Player* player = new Player;
    return player;
}

Player* Player::create() {
    Player* player = new Player;
    player->autorelease();
    return player;
}

Player::~Player() { clearBackpack(); }

void Player::setSexByNew(int code) {
    if (code <= 9) {
        setSex(code);
        setUserType(0);
    } else {
        // Code 14 gives sex 4 % 3 = 1 and user type 7 / 3 = 2; getSexByNew turns these back into 1
        // + 6 + 7 = 14.
        setSex((code - 10) % 3);
        setUserType((code - 7) / 3);
    }
}

int Player::getSexByNew() const {
    if (getUserType() <= 0) return getSex();
    return getSex() + 3 * getUserType() + 7;
}

std::string Player::getPlayName() const {
    const std::string name = getNickName();
    return name.empty() ? std::string("无名小生") : name;
}

BackpackNews* Player::findEntry(int itemId) const {
    for (BackpackNews* entry : backpack_) {
        if (entry->item->ItemID == itemId) return entry;
    }
    return nullptr;
}

void Player::removeEntry(BackpackNews* entry) {
    // The entry must be in backpack_, because erasing the end iterator is undefined. It may be
    // absent from giftItems_, where the remove and erase pair then does nothing. Both lists let go
    // of the pointer before it is deleted.
    backpack_.erase(std::find(backpack_.begin(), backpack_.end(), entry));
    giftItems_.erase(std::remove(giftItems_.begin(), giftItems_.end(), entry), giftItems_.end());
    delete entry;
}

void Player::addBackpackNewsToVec(int itemId, int num, int time, int maxLevel, int useLevel) {
    ItemConfig* item = ItemList::getItemById(itemId);
    if (!item) return;
    if (item->ItemType != 0 && (item->ItemType < 10 || item->ItemType > 18)) return;
    if (BackpackNews* entry = findEntry(itemId)) {
        // Counts come from the server: two huge ones of one item stay at the largest count.
        entry->num = saturateToInt(static_cast<int64_t>(entry->num) + num);
        entry->time = time;
        entry->maxLevel = maxLevel;
        entry->useLevel = useLevel;
        return;
    }
    if (num > 0) backpack_.push_back(new BackpackNews{item, num, time, maxLevel, useLevel});
    // Reached only when the item had no entry, since the merge above returns.
    if (itemId >= 501 && itemId <= 609) setIsHavePangXieItem(true);
}

int Player::getNumfromBackpackById(int itemId) const {
    const BackpackNews* entry = findEntry(itemId);
    return entry ? entry->num : 0;
}

int Player::getItemTimeFromBackpackById(int itemId) const {
    const BackpackNews* entry = findEntry(itemId);
    return entry ? entry->time : 0;
}

int Player::getItemMaxLevelFromBackpackById(int itemId) const {
    const BackpackNews* entry = findEntry(itemId);
    return entry ? entry->maxLevel : 0;
}

int Player::getitemUseLevelFromBackpackById(int itemId) const {
    const BackpackNews* entry = findEntry(itemId);
    return entry ? entry->useLevel : 0;
}

void Player::setItemNums(int itemId, int num) {
    BackpackNews* entry = findEntry(itemId);
    if (!entry) return;
    if (num == 0) {
        removeEntry(entry);
    } else {
        entry->num = num;
    }
}

void Player::deleteBackpackNewsFromItemsID(int itemId, int num) {
    BackpackNews* entry = findEntry(itemId);
    if (!entry) return;
    // With 5 owned, taking 5 or 7 removes the entry and taking 2 leaves 3, so an entry that stays
    // keeps a count above zero.
    if (num >= entry->num) {
        removeEntry(entry);
    } else {
        entry->num -= num;
    }
}

void Player::setPlayerUseCannonLevel(int itemId, int level) {
    // A level out of range is ignored, not clamped.
    if (itemId > 99 || level < 1 || level > 10) return;
    if (itemId == 2 && level > 7) return;
    for (BackpackNews* entry : backpack_) {
        if (entry->item->ItemID == itemId) entry->useLevel = level;
    }
}

void Player::clearBackpack() {
    // The borrowed pointers go first, as the loop below frees what they point to.
    giftItems_.clear();
    for (BackpackNews* entry : backpack_) delete entry;
    backpack_.clear();
}

bool Player::sortItemById(const BackpackNews* a, const BackpackNews* b) { return a->item->ItemID < b->item->ItemID; }

// Stable, so entries with equal ids keep their order.
void Player::sortItem() { std::stable_sort(backpack_.begin(), backpack_.end(), sortItemById); }

// The returned reference is the member itself: the next call refills it, and removing an entry
// also shortens it.
std::vector<BackpackNews*>& Player::getGiftItems() {
    giftItems_.clear();
    for (BackpackNews* entry : backpack_) {
        const int type = entry->item->ItemType;
        if (type == 12 || type == 13 || type == 15) giftItems_.push_back(entry);
    }
    return giftItems_;
}

void Player::setWealth(uint32_t gold, uint32_t rechargeFen, uint32_t diamonds) {
    // Widened before clamping, so 3000000000 is stored as 2147483647 and not as a negative number.
    setGameGold(saturateToInt(static_cast<int64_t>(gold)));
    setRechargeCom(saturateToInt(static_cast<int64_t>(rechargeFen)));
    setDimondNum(saturateToInt(static_cast<int64_t>(diamonds)));
    // Takes the unclamped recharge, and the user type held before this call.
    setUserType(VipLevel::fromRecharge(rechargeFen, getUserType()));
}
