// The shop: the shop states (44085), store purchases (a pre-order 44083 is given the next order
// number, a receipt 44084 credits the product and is followed by the money push 45010), purchases
// with diamonds (44074) and item uses (44073), equipping a cannon level (44101), real-prize claims
// (44122), timed cannons' renewals (44081), upgrades (44086) and the bomb cannon (44115).
#include "support/DevScript.h"

#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/TableMsgs.h"
#include "support/Records.h"

#include <algorithm>
#include <string>

namespace fh_test::fake {

namespace {

using dev::backpackEntry;
using dev::readRequest;
using dev::statusOnly;

// The renewal options every timed cannon has (diamonds, days), the diamonds an upgrade costs per
// level reached, the fragments (item 411) that make the bomb cannon (item 13).
constexpr uint32_t kDevRenewPrice[3] = {50, 100, 300};
// Entry i belongs with kDevRenewPrice[i], and renewItem reads both at option minus one: option 1
// is 50 diamonds for 3 days, option 3 is 300 for 30. A change to either table has to keep them the
// same length, and both the option limit and the price loop in renewItem assume three entries.
constexpr uint8_t kDevRenewDays[3] = {3, 7, 30};
constexpr uint32_t kDevUpgradeDiamondsPerLevel = 100;
constexpr uint32_t kDevFragmentItem = 411;
constexpr int32_t kDevFragmentsForBomb = 50;

// Every item is used; the golden conch (item 203) calls two new fish.
constexpr uint32_t kDevConchItem = 203;

// Opens the order that verifyReceipt later looks up by its number. The product id is stored as
// sent, without a look at the player's products; an id that matches none is still given an order
// number but credits nothing when its receipt comes.
DevServers::Outcome preOrder(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_PreOrder>(r);
    NetCmd_PreOrderReply reply;
    reply.productId = request.productId;
    reply.orderNumber = s.player().nextOrder++;
    s.openOrders().emplace_back(reply.orderNumber, reply.productId);
    return {wire::frameOf(reply, r.userId),
            "44083 order " + std::to_string(reply.orderNumber) + " for product " + std::to_string(reply.productId)};
}

// Checks a receipt against the open orders. The result sent back is the player's configured
// receiptResult, not a judgement of the receipt itself, so a test sets that field to choose
// between success and failure.
DevServers::Outcome verifyReceipt(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    NetCmd_VerifyReceipt request;
    // The body is read here directly, not through readRequest, so that one that can't be read gets
    // status 1 and leaves orders and balances as they were.
    if (!wire::readBody(r.payload.data(), r.payload.size(), request)) {
        return statusOnly(HallMsg::VerifyReceipt, r, 1, "44084 unreadable receipt: status 1");
    }
    NetCmd_VerifyReceiptReply reply;
    reply.result = p.receiptResult;
    reply.orderNumber = request.orderNumber;
    std::string note = "44084 order " + std::to_string(request.orderNumber) + ": result " +
                       std::to_string(p.receiptResult);
    auto& orders = s.openOrders();
    const auto order = std::find_if(orders.begin(), orders.end(), [&](const std::pair<uint32_t, uint32_t>& o) {
        return o.first == request.orderNumber;
    });
    // Both conditions are needed to credit: a failed result leaves the order open for a later
    // receipt, and an order number that isn't open credits nothing although the reply still says
    // 0.
    if (reply.result == 0 && order != orders.end()) {
        // Gold and diamonds are credited as amounts of the product, while recharge grows by its
        // price in fen. The loop doesn't stop at a match, so product ids are expected to be
        // unique; two products with one id would both be credited.
        for (const DevPlayer::Product& product : p.products) {
            if (product.id != order->second) continue;
            p.gold += product.gold;
            p.diamonds += product.diamonds;
            p.recharge += product.priceFen;
            note += ", credited " + std::to_string(product.gold) + " gold and " + std::to_string(product.diamonds) +
                    " diamonds";
        }
        // Closing the order makes the credit happen once: the same receipt sent again finds no
        // order and adds nothing. The iterator is last used here, since erase invalidates it.
        orders.erase(order);
    }
    return {wire::frameOf(reply, r.userId), note};
}

// Builds the push from the balances as they stand when it is called, so it has to run after the
// handler that changed them. The triggering message isn't read, and the frame goes to the player's
// own id.
DevServers::Outcome moneyPush(DevServers& s, const Received&) {
    const DevPlayer& p = s.player();
    NetCmd_MoneyRefresh money;
    money.gold = p.gold;
    money.rechargeFen = p.recharge;
    money.diamonds = p.diamonds;
    return {wire::frameOf(money, p.userId), "45010 gold " + std::to_string(p.gold) + ", diamonds " +
                                                std::to_string(p.diamonds) + ", recharge " +
                                                std::to_string(p.recharge)};
}

// Sells an item at its price in itemPrices. No money push is scripted for this message in
// shopScript; the reply carries the diamonds left instead.
DevServers::Outcome buyItemByDiamond(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = readRequest<NetCmd_BuyItemByDiamond>(r);
    // Zero stands for not sold, so an item missing from itemPrices and one priced at zero are
    // refused alike. If an id is listed twice, the later price counts.
    uint32_t price = 0;
    for (const auto& item : p.itemPrices) {
        if (item.first == request.itemId) price = item.second;
    }
    const std::string what = "item " + std::to_string(request.itemId) + " x" + std::to_string(request.count);
    if (price == 0 || request.count == 0)
        return statusOnly(HallMsg::BuyItemByDiamond, r, 1, "44074 " + what + " not sold");
    // The product is taken in 64 bits because it can pass the 32-bit limit: a price of 100000
    // times a count of 50000 is 5000000000, which would wrap to a small cost in 32 bits and slip
    // under the balance check.
    const uint64_t cost = static_cast<uint64_t>(price) * request.count;
    if (cost > p.diamonds) {
        return statusOnly(HallMsg::BuyItemByDiamond, r, 9124, "44074 " + what + ": too few diamonds (9124)");
    }
    // The cost is at most the balance here, so the subtraction can't go below zero.
    p.diamonds -= static_cast<uint32_t>(cost);
    // An item already in the backpack grows in count, which keeps one entry per item id;
    // backpackEntry would only ever find the first of several. An entry that was used down to zero
    // is filled again the same way.
    if (NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId)) {
        entry->count += static_cast<int32_t>(request.count);
    } else {
        p.backpack.push_back({request.itemId, 0, static_cast<int32_t>(request.count), 1, 1});
    }
    NetCmd_BuyItemByDiamondReply reply;
    reply.itemId = request.itemId;
    reply.count = request.count;
    reply.diamonds = p.diamonds;
    return {wire::frameOf(reply, r.userId), "44074 bought " + what + " for " + std::to_string(cost) + " diamonds, " +
                                                std::to_string(p.diamonds) + " left"};
}

// Takes one piece of the item. The entry stays in the backpack at count 0, which is why the check
// below looks at the count as well as at the pointer.
DevServers::Outcome useItem(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = readRequest<NetCmd_UseItem>(r);
    NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId);
    if (!entry || entry->count < 1) {
        return statusOnly(HallMsg::UseItem, r, 9144,
                          "44073 item " + std::to_string(request.itemId) + " not owned (9144)");
    }
    --entry->count;
    NetCmd_UseItemReply reply;
    reply.itemId = request.itemId;
    std::string note = "44073 used item " + std::to_string(request.itemId) + ", " + std::to_string(entry->count) +
                       " left";
    if (request.itemId == kDevConchItem) {
        // The conch calls two fish into the room.
        DevServers::Room& room = s.room();
        // The new fish are entered in the room's swimming list and also sent in the reply, so both
        // sides know the same ids. With nextFishId at 8 the conch calls fish 8 of type 1 (1 + 8 %
        // 4) and fish 9 of type 2, and nextFishId ends at 10.
        CallFishList called;
        for (int k = 0; k < 2; ++k) {
            CallFishList::Fish f;
            f.fishId = static_cast<int32_t>(room.nextFishId++);
            f.fishType = static_cast<uint16_t>(1 + f.fishId % 4);
            room.swimming.push_back(static_cast<uint32_t>(f.fishId));
            called.fish.push_back(f);
        }
        reply.data = fh_test::bodyOf(called);
        note += ", the conch calls fish " + std::to_string(called.fish[0].fishId) + "," +
                std::to_string(called.fish[1].fishId);
    }
    return {wire::frameOf(reply, r.userId), note};
}

// Accepts any item and level with status 0 and stores neither; the values appear only in the note.
DevServers::Outcome equipCannonLevel(DevServers&, const Received& r) {
    const auto request = readRequest<NetCmd_EquipCannonLevel>(r);
    return statusOnly(HallMsg::EquipCannonLevel, r, 0,
                      "44101 item " + std::to_string(request.itemId) + " at level " + std::to_string(request.level));
}

// Takes one piece of the item if there is one, never going below zero, and answers status 0 in
// either case.
DevServers::Outcome realPrizeClaim(DevServers& s, const Received& r) {
    const auto request = readRequest<NetCmd_RealPrizeClaim>(r);
    if (NetCmd_BackpackListReply::Item* entry = backpackEntry(s.player(), request.itemId)) {
        if (entry->count > 0) --entry->count;
    }
    return statusOnly(HallMsg::RealPrizeClaim, r, 0,
                      "44122 prize of item " + std::to_string(request.itemId) + " claimed");
}

// Serves two steps with one message: option 0 asks for the prices, options 1 to 3 buy. The price
// request is answered before the backpack is searched, so it works for an item the player doesn't
// own.
DevServers::Outcome renewItem(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = readRequest<NetCmd_RenewItem>(r);
    const std::string what = "item " + std::to_string(request.itemId);
    NetCmd_RenewItemReply reply;
    reply.itemId = request.itemId;
    if (request.option == 0) {
        NetCmd_RenewItemReply::Prices row;
        for (int i = 0; i < 3; ++i) {
            row.price[i] = kDevRenewPrice[i];
            row.days[i] = kDevRenewDays[i];
        }
        reply.rows.push_back(row);
        return {wire::frameOf(reply, r.userId), "44081 prices of " + what};
    }
    NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId);
    // The upper limit guards the table lookups below, as option 0 has already returned: what is
    // left is 1 to 3, giving indexes 0 to 2.
    if (!entry || request.option > 3) return statusOnly(HallMsg::RenewItem, r, 1, "44081 " + what + " not renewable");
    const uint32_t price = kDevRenewPrice[request.option - 1];
    if (price > p.diamonds)
        return statusOnly(HallMsg::RenewItem, r, 9124, "44081 " + what + ": too few diamonds (9124)");
    p.diamonds -= price;
    // The days are added to the entry's time as seconds, on top of what is there. Option 2 takes
    // 100 diamonds and adds 7 * 86400 = 604800.
    entry->time += kDevRenewDays[request.option - 1] * 86400;
    reply.kind = request.option;
    return {wire::frameOf(reply, r.userId), "44081 " + what + " renewed by " +
                                                std::to_string(kDevRenewDays[request.option - 1]) + " days for " +
                                                std::to_string(price) + " diamonds"};
}

// Raises a cannon by one level. The request names the level it starts from.
DevServers::Outcome upgradeCannon(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    const auto request = readRequest<NetCmd_UpgradeCannon>(r);
    const std::string what = "item " + std::to_string(request.itemId);
    NetCmd_BackpackListReply::Item* entry = backpackEntry(p, request.itemId);
    // Item 2 stops at level 7, every other item at level 10.
    const int last = request.itemId == 2 ? 7 : 10;
    // The level sent must equal the entry's maxLevel, so a request repeated after it succeeded is
    // refused instead of paying for a second level.
    if (!entry || entry->maxLevel != request.level || entry->maxLevel >= last) {
        return statusOnly(HallMsg::UpgradeCannon, r, 1,
                          "44086 " + what + " at level " + std::to_string(request.level) + " cannot be upgraded");
    }
    // The price follows the level being reached, so it is worked out before maxLevel is raised:
    // from level 3 to 4 it is 100 * 4 = 400 diamonds.
    const uint32_t cost = kDevUpgradeDiamondsPerLevel * static_cast<uint32_t>(entry->maxLevel + 1);
    if (cost > p.diamonds)
        return statusOnly(HallMsg::UpgradeCannon, r, 9124, "44086 " + what + ": too few diamonds (9124)");
    p.diamonds -= cost;
    ++entry->maxLevel;
    NetCmd_UpgradeCannonReply reply;
    reply.diamondsSpent = cost;
    reply.itemId = request.itemId;
    reply.newLevel = static_cast<uint8_t>(entry->maxLevel);
    return {wire::frameOf(reply, r.userId), "44086 " + what + " upgraded to level " + std::to_string(reply.newLevel) +
                                                " for " + std::to_string(cost) + " diamonds"};
}

// Trades fragments for one bomb cannon without reading anything from the request. With 120
// fragments one call leaves 70, a second leaves 20, and a third is refused with 9174.
DevServers::Outcome bombCannonUpgrade(DevServers& s, const Received& r) {
    DevPlayer& p = s.player();
    NetCmd_BackpackListReply::Item* fragments = backpackEntry(p, kDevFragmentItem);
    if (!fragments || fragments->count < kDevFragmentsForBomb) {
        return statusOnly(HallMsg::BombCannonUpgrade, r, 9174, "44115 too few fragments (9174)");
    }
    // The fragments are taken before a bomb entry may be appended below, so this pointer isn't
    // used once the backpack may have grown.
    fragments->count -= kDevFragmentsForBomb;
    if (NetCmd_BackpackListReply::Item* bomb = backpackEntry(p, 13)) {
        ++bomb->count;
    } else {
        // Laid out like the entry buyItemByDiamond appends: the first value is the item id, the
        // third the count.
        p.backpack.push_back({13, 0, 1, 1, 1});
    }
    return statusOnly(HallMsg::BombCannonUpgrade, r, 0, "44115 the bomb cannon made from fragments");
}

} // namespace

// Sends the player's two shop states as decimal text, since the reply's fields are strings.
DevServers::Outcome DevServers::shopStates(DevServers& s, const Received& r) {
    const DevPlayer& p = s.player();
    NetCmd_ShopStatusReply reply;
    reply.goldShop = std::to_string(p.goldShopState);
    reply.diamondShop = std::to_string(p.diamondShopState);
    return {wire::frameOf(reply, r.userId),
            "44085 gold shop " + reply.goldShop + ", diamond shop " + reply.diamondShop};
}

namespace dev {

// A reply that is its status alone.
DevServers::Outcome statusOnly(uint16_t id, const Received& r, uint32_t status, const std::string& note) {
    // The status travels in the frame and the body is empty, so handlers use this for refusals as
    // well as for successes that have nothing to report. The note isn't part of the frame.
    return {wire::frameOf(id, wire::Empty(), r.userId, status), note};
}

// Returns the first entry with this id, or null if there is none. The pointer leads into the
// player's backpack, so callers change the count, time or level through it directly; it must not
// be kept across a change to the backpack's entries.
NetCmd_BackpackListReply::Item* backpackEntry(DevPlayer& p, uint32_t itemId) {
    for (NetCmd_BackpackListReply::Item& item : p.backpack) {
        if (item.itemId == itemId) return &item;
    }
    return nullptr;
}

// The first list ties each request type to its handler, the second names the messages that
// moneyPush follows. A new handler that changes balances needs an entry in the second list too,
// unless its own reply reports them.
DevServers::Script shopScript() {
    return {{
                DevServers::answer<NetCmd_ShopStatus>(Side::Hall, "shop states", &DevServers::shopStates),
                DevServers::answer<NetCmd_PreOrder>(Side::Hall, "pre-order", &preOrder),
                DevServers::answer<NetCmd_VerifyReceipt>(Side::Hall, "receipt check", &verifyReceipt, Sized::Any),
                DevServers::answer<NetCmd_BuyItemByDiamond>(Side::Hall, "buy with diamonds", &buyItemByDiamond),
                DevServers::answer<NetCmd_UseItem>(Side::Hall, "item use", &useItem),
                DevServers::answer<NetCmd_EquipCannonLevel>(Side::Hall, "equip cannon level", &equipCannonLevel),
                DevServers::answer<NetCmd_RealPrizeClaim>(Side::Hall, "real-prize claim", &realPrizeClaim),
                DevServers::answer<NetCmd_RenewItem>(Side::Hall, "cannon renewal", &renewItem),
                DevServers::answer<NetCmd_UpgradeCannon>(Side::Hall, "cannon upgrade", &upgradeCannon),
                DevServers::answer<NetCmd_BombCannonUpgrade>(Side::Hall, "bomb cannon", &bombCannonUpgrade),
            },
            {
                // Purchases, upgrades and renewals are followed by the money push.
                {Side::Hall, HallMsg::VerifyReceipt, 1, 100, 0, "money", &moneyPush},
                {Side::Hall, HallMsg::UpgradeCannon, 1, 100, 0, "money", &moneyPush},
                {Side::Hall, HallMsg::RenewItem, 1, 100, 0, "money", &moneyPush},
            }};
}

} // namespace dev

} // namespace fh_test::fake
