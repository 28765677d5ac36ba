#pragma once
// The records of the shop and the backpack on the hall game server: the store purchase with its
// pre-order and receipt check, the shops' states, the store's notice, the region pre-order, the backpack's equip and
// upgrade replies, the real-prize claim and the friend list the backpack's give button asks for.
// One struct per message id, each declaring its fields once in wire order (net/Wire.h).
#include "net/Wire.h"
#include "net/msg/HallIds.h"

#include <cstdint>
#include <string>
#include <vector>

struct NetCmd_ShopStatus : wire::Empty {
    static constexpr uint16_t kId = HallMsg::ShopStatus;
};

// Two decimal texts: the gold shop's in a 32-byte field, the diamond shop's after it (to its
// first zero byte or the end of the body, at most 32 bytes).
struct NetCmd_ShopStatusReply {
    static constexpr uint16_t kId = HallMsg::ShopStatus;
    std::string goldShop;
    std::string diamondShop;

    template <class V>
    void fields(V& v) {
        v.text(goldShop, 32);
        v.textUpTo(diamondShop, 32);
    }
};

// --- the store purchase (44083, 44084, 44085, 44007, 44064) ---------------------------------------

// 86 bytes: the product as a number, the device id and the pre-trading number of the purchase.
struct NetCmd_PreOrder {
    static constexpr uint16_t kId = HallMsg::PreOrder;
    static constexpr size_t kDeviceIdField = 64;
    uint32_t productId = 0;
    std::string deviceId;
    uint32_t preTradingNum = 0;

    template <class V>
    void fields(V& v) {
        v.u32(productId);
        v.text(deviceId, kDeviceIdField);
        v.u32(preTradingNum);
    }
};

struct NetCmd_PreOrderReply {
    static constexpr uint16_t kId = HallMsg::PreOrder;
    uint32_t productId = 0;
    uint32_t orderNumber = 0;

    template <class V>
    void fields(V& v) {
        v.u32(productId);
        v.u32(orderNumber);
    }
};

// 22 + J + S bytes: the order, then the store's purchase data and its signature, each with a
// 16-bit length and sent as the store gave them (no terminating zero).
struct NetCmd_VerifyReceipt {
    static constexpr uint16_t kId = HallMsg::VerifyReceipt;
    // The record's buffer on the servers' side: data and signature together at most 2026 bytes.
    static constexpr size_t kMaxFrame = 2048;
    uint32_t orderNumber = 0;
    std::vector<uint8_t> purchaseData;
    std::vector<uint8_t> signature;

    template <class V>
    void fields(V& v) {
        v.u32(orderNumber);
        v.list16(purchaseData);
        v.list16(signature);
    }
};

// The server's answer for one receipt (header user id: the player whose purchase it was).
struct NetCmd_VerifyReceiptReply {
    static constexpr uint16_t kId = HallMsg::VerifyReceipt;
    uint8_t result = 0;
    uint32_t orderNumber = 0;

    template <class V>
    void fields(V& v) {
        v.u8(result);
        v.u32(orderNumber);
    }
};

// The first-purchase states are the shop states of the hall's records.
using NetCmd_FirstPurchaseStatus = NetCmd_ShopStatus;

// Received only: a status, and with status 0 a body whose presence alone is read.
struct NetCmd_StoreNotice : wire::Empty {
    static constexpr uint16_t kId = HallMsg::StoreNotice;
};

// 146 bytes: the product id as text, its price in fen and the device id.
struct NetCmd_RegionPreOrder {
    static constexpr uint16_t kId = HallMsg::RegionPreOrder;
    std::string productId;
    uint32_t price = 0;
    std::string deviceId;

    template <class V>
    void fields(V& v) {
        v.text(productId, 64);
        v.u32(price);
        v.text(deviceId, 64);
    }
};

// --- the backpack (44101, 44086, 44075) ------------------------------------------------------------

// 19 bytes: the cannon item and the level to equip. The reply is a status alone.
struct NetCmd_EquipCannonLevel {
    static constexpr uint16_t kId = HallMsg::EquipCannonLevel;
    uint32_t itemId = 0;
    uint8_t level = 0;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
        v.u8(level);
    }
};

// The diamonds an upgrade cost, the cannon item and its new highest level.
struct NetCmd_UpgradeCannonReply {
    static constexpr uint16_t kId = HallMsg::UpgradeCannon;
    uint32_t diamondsSpent = 0;
    uint32_t itemId = 0;
    uint8_t newLevel = 0;

    template <class V>
    void fields(V& v) {
        v.u32(diamondsSpent);
        v.u32(itemId);
        v.u8(newLevel);
    }
};

// 19 bytes: the cannon item and the highest level it has, the level it is raised from: the
// equip request's fields under its own id. The reply is NetCmd_UpgradeCannonReply.
struct NetCmd_UpgradeCannon : NetCmd_EquipCannonLevel {
    static constexpr uint16_t kId = HallMsg::UpgradeCannon;
};

// --- renewals and the bomb cannon (44081, 44115) ----------------------------------------------------

// 19 bytes: option 0 asks for the price list of a timed cannon item, 1..3 renew it by that option.
struct NetCmd_RenewItem {
    static constexpr uint16_t kId = HallMsg::RenewItem;
    uint8_t option = 0;
    uint32_t itemId = 0;

    template <class V>
    void fields(V& v) {
        v.u8(option);
        v.u32(itemId);
    }
};

// Kind 0: the price list of the item, rows of exactly kRowSize bytes (a list with rows of any
// other size is refused whole); any other kind: the renewal is done, nothing follows.
struct NetCmd_RenewItemReply {
    static constexpr uint16_t kId = HallMsg::RenewItem;
    static constexpr uint16_t kRowSize = 15;
    struct Prices {
        uint32_t price[3] = {};
        uint8_t days[3] = {};

        template <class V>
        void fields(V& v) {
            for (int i = 0; i < 3; ++i) {
                v.u32(price[i]);
                v.u8(days[i]);
            }
        }
    };
    uint8_t kind = 0;
    uint32_t itemId = 0;
    uint16_t rowSize = kRowSize;
    std::vector<Prices> rows;

    template <class V>
    void fields(V& v) {
        v.u8(kind);
        v.u32(itemId);
        if (kind != 0) return;
        v.list8(rows, [this](auto& w) {
            w.u16(rowSize);
            w.require(rowSize == kRowSize);
        });
    }
};

// 14 bytes: turns the player's bomb-cannon fragments into the bomb cannon. The reply is a status.
struct NetCmd_BombCannonUpgrade : wire::Empty {
    static constexpr uint16_t kId = HallMsg::BombCannonUpgrade;
};

// 22 bytes: the header and two numbers that the backpack's give button sends as zeros.
struct NetCmd_FriendList {
    static constexpr uint16_t kId = HallMsg::FriendList;
    uint32_t first = 0;
    uint32_t second = 0;

    template <class V>
    void fields(V& v) {
        v.u32(first);
        v.u32(second);
    }
};

// --- the real-prize claim (44122) ------------------------------------------------------------------

// 261 bytes: the voucher item, the count (always 1) and the winner's name, mobile number and
// e-mail address, each zero-padded to its field. The reply is a status alone.
struct NetCmd_RealPrizeClaim {
    static constexpr uint16_t kId = HallMsg::RealPrizeClaim;
    static constexpr size_t kNameField = 32;
    static constexpr size_t kMobileField = 15;
    static constexpr size_t kMailField = 192;
    uint32_t itemId = 0;
    uint32_t count = 1;
    std::string name;
    std::string mobile;
    std::string mail;

    template <class V>
    void fields(V& v) {
        v.u32(itemId);
        v.u32(count);
        v.text(name, kNameField);
        v.text(mobile, kMobileField);
        v.text(mail, kMailField);
    }
};

namespace wire {
using ShopRecords =
    Records<NetCmd_ShopStatus, NetCmd_ShopStatusReply, NetCmd_PreOrder, NetCmd_PreOrderReply, NetCmd_VerifyReceipt,
            NetCmd_VerifyReceiptReply, NetCmd_StoreNotice, NetCmd_RegionPreOrder, NetCmd_EquipCannonLevel,
            NetCmd_UpgradeCannonReply, NetCmd_FriendList, NetCmd_RealPrizeClaim, NetCmd_UpgradeCannon, NetCmd_RenewItem,
            NetCmd_RenewItemReply, NetCmd_BombCannonUpgrade>;
} // namespace wire
