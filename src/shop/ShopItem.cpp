/*
 * Looks up products in a fixed catalogue, builds the shop's top-up tiles from constant layout
 * tables and hands a tapped tile's product to the shop's purchases. createWithType runs
 * initWithType, which picks the table rows by index and, on tiles 1..7, lets the player's
 * first-purchase status change the mark. A tap goes from beTouched through getItemId to
 * buyItemById, which finds the shop panel through UICtr and begins the purchase there. The product
 * asked for last is kept in one variable that all tiles share.
 */
#include "shop/ShopItem.h"

#include <cstring>

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/services/FileUtils.h"
#include "net/OnlineSession.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ShopPanel.h"

namespace {

// Written by buyItemById and read through getLastProductId; the region pre-order of buyYNItemById
// leaves it as it is.
std::string lastProduct;

// The catalogue: amount, price in fen and name of each product.
struct Product {
    const char* id;
    int amount;
    int price;
    const char* name;
};
// Ids are compared as whole texts, so "1" does not match "10". A zero amount or an empty name is a
// valid row here: "9" has price 0 and "103" has no name, the same answers an unknown id gets.
const Product kProducts[] = {
    {"1", 10000, 100, "1万金币"},
    {"2", 50000, 500, "5万金币"},
    {"3", 100000, 1000, "10万金币"},
    {"4", 350000, 3000, "35万金币(首充翻倍)"},
    {"5", 600000, 5000, "60万金币(首充翻倍)"},
    {"6", 1250000, 10000, "125万金币(首充翻倍)"},
    {"7", 2560000, 20000, "256万金币(首充翻倍)"},
    {"8", 8300000, 60000, "830万金币(首充翻倍)"},
    {"9", 0, 0, "2万5千金币"},
    {"10", 50, 500, "50钻石"},
    {"11", 100, 1000, "100钻石(首充赠15钻石)"},
    {"12", 300, 3000, "300钻石(首充赠60钻石)"},
    {"13", 500, 5000, "500钻石(首充赠130钻石)"},
    {"14", 1000, 10000, "1000钻石(首充赠300钻石)"},
    {"15", 2000, 20000, "2000钻石(首充赠700钻石)"},
    {"16", 6000, 60000, "6000钻石(首充赠2400钻石)"},
    {"101", 1, 3000, "特选礼包(寒冰炮)"},
    {"102", 1, 3000, "特选礼包(电磁炮)"},
    {"103", 1, 3000, ""},
    {"104", 1, 3000, ""},
    {"105", 1, 3000, ""},
    {"106", 1, 3000, ""},
    {"107", 1, 3000, ""},
    {"108", 1, 3000, ""},
    {"109", 1, 3000, ""},
    {"110", 1, 3000, ""},
};

// Walks the table to the first equal id; null for an unknown one. The result points into the
// constant table, so it stays valid and is not to be freed.
const Product* productOf(const std::string& id) {
    for (const Product& p : kProducts) {
        if (id == p.id) return &p;
    }
    return nullptr;
}

// One top-up tile of indexes 1..7: both products, their looks, the first-purchase bonus and
// status place, and the badge.
struct Tile {
    const char* goldId;
    const char* goldIcon;
    // Text for the digit picture of amountL_, whose cells are counted from '0': characters past
    // '9' pick the cells after the ten digits, so ';' is cell 11 and '<' is cell 12.
    const char* goldAmount;
    const char* diamondId;
    const char* diamondIcon;
    const char* diamondAmount;
    const char* price;
    const char* goldBonus;
    const char* diamondBonus;
    // Decimal place of this tile's digit in the status number, 0 being the last digit. The places
    // are not consecutive, so they cannot be derived from the tile index.
    int statusPlace;
    // A null first text means no badge; a second text goes on a line of its own below the first.
    const char* badge[2];
};
const Tile kTiles[7] = {
    {"2", "yuanbaoIcon1.png", "5;<", "10", "shangdian_zs12.png", "50", "HK$ 7.00", "", "", 0, {nullptr, nullptr}},
    {"3", "yuanbaoIcon1.png", "10;<", "11", "shangdian_zs12.png", "100", "HK$ 12.00", "", "15", 2, {nullptr, nullptr}},
    {"4", "yuanbaoIcon2.png", "35;<", "12", "shangdian_zs30.png", "300", "HK$ 36.00", "35", "60", 4, {"最", "畅销"}},
    {"5",
     "yuanbaoIcon3.png",
     "60;<",
     "13",
     "shangdian_zs50.png",
     "500",
     "HK$ 60.00",
     "60",
     "130",
     5,
     {"8.3折", nullptr}},
    {"6",
     "yuanbaoIcon4.png",
     "125;<",
     "14",
     "hangdian_zs128.png",
     "1000",
     "HK$ 120.00",
     "125",
     "300",
     6,
     {"8折", nullptr}},
    {"7",
     "yuanbaoIcon5.png",
     "256;<",
     "15",
     "shangdian_zs258.png",
     "2000",
     "HK$ 240.00",
     "256",
     "700",
     8,
     {"7.8折", nullptr}},
    {"8",
     "yuanbaoIcon6.png",
     "830;<",
     "16",
     "shangdian_zs648.png",
     "6000",
     "HK$ 720.00",
     "830",
     "2400",
     10,
     {"最", "实惠"}},
};

// The region tiles 9..15: prices in dong, their gold amounts and the bonuses of tiles 11..15.
struct RegionTile {
    const char* price;
    const char* goldAmount;
    const char* goldBonus;
    const char* diamondBonus;
};
// Row 0 belongs to tile index 9. The first two rows have null bonuses, and initWithType reads a
// bonus from index 11 on, so a null never reaches a label.
const RegionTile kRegionTiles[7] = {
    {"20K₫", "50>?", nullptr, nullptr},  {"35K₫", "100>?", nullptr, nullptr}, {"100K₫", "350>?", "350K", "60"},
    {"170K₫", "600>?", "600K", "130"},   {"340K₫", "1=25@A", "1.25M", "300"}, {"680K₫", "2=56@A", "2.56M", "700"},
    {"2050K₫", "8=3@A", "8.3M", "2400"},
};

bool isRegion(int index) { return index >= 9 && index <= 15; }
// Region tiles share the rows of tiles 1..7: index 11 gives row 2, the row of tile 3, and so sells
// gold "4" or diamonds "12". Index 8 and anything outside both ranges give null.
const Tile* tileOf(int index) {
    if (index >= 1 && index <= 7) return &kTiles[index - 1];
    if (isRegion(index)) return &kTiles[index - 9];
    return nullptr;
}

std::string writable(const char* name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

eng::Label* outlined(eng::Label* l, const eng::Color4B& outline, int width) {
    l->enableOutline(outline, width);
    return l;
}

} // namespace

int ShopItem::getItemNumById(const std::string& id) {
    const Product* p = productOf(id);
    return p ? p->amount : 0;
}

int ShopItem::getItemPriceById(const std::string& id) {
    const Product* p = productOf(id);
    return p ? p->price : 0;
}

std::string ShopItem::getItemNameById(const std::string& id) {
    const Product* p = productOf(id);
    return p ? p->name : "";
}

// Divides the wanted digit down to the units: status 1020 at place 1 gives 102, whose last digit
// is 2. The divisor has to be 64 bits wide, as place 10 of tile 7 already exceeds 32 bits; the
// limit of 17 keeps it from overflowing.
int ShopItem::firstPurchaseDigit(int64_t status, int place) {
    if (status < 0 || place < 0 || place > 17) return -1;
    int64_t unit = 1;
    for (int i = 0; i < place; ++i) unit *= 10;
    return static_cast<int>((status / unit) % 10);
}

const std::string& ShopItem::getLastProductId() { return lastProduct; }

void ShopItem::buyItemById(const std::string& productId) {
    // Recorded before the shop is looked up, so getLastProductId names this product even when no
    // shop was there to buy it.
    lastProduct = productId;
    auto* shop = UICtr::shareUICtr()->panelAt<ShopPanel>(UILK_ShopPanel);
    if (!shop) {
        UICtr::MyLog("ShopItem::buyItemById: there is no shop to buy through");
        return;
    }
    shop->purchases().begin(productId, true);
}

void ShopItem::buyYNItemById(const std::string& productId) {
    UICtr* ctr = UICtr::shareUICtr();
    OnlineSession* session = ShopPurchases::sessionOfGame(ctr->getGameId());
    if (!session) return;
    NetCmd_RegionPreOrder rec;
    rec.productId = productId;
    // An id that is not in the catalogue goes out with price 0.
    rec.price = static_cast<uint32_t>(getItemPriceById(productId));
    rec.deviceId = PlatformAPI::GetUDID();
    session->sendOnlineRecord(rec);
}

ShopItem* ShopItem::createWithType(int shopItemType, ShopType shopType) {
    return eng::initNode(new ShopItem(), [&](ShopItem* tile) { return tile->initWithType(shopItemType, shopType); });
}

bool ShopItem::initWithType(int shopItemType, ShopType shopType) {
    const Tile* tile = tileOf(shopItemType);
    if (!tile) return false;
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("shangcheng_celld1.png");
    // Without the frame picture the tile is still built, as a plain sprite; the positions below
    // then follow that sprite's size.
    if (frame ? !initWithSpriteFrame(frame) : !init()) return false;
    // The index and the shop type must be set before applyFirstPurchaseStatus runs, since it finds
    // the status number and the digit's place by them.
    index_ = shopItemType;
    shopType_ = shopType;
    const bool gold = shopType == SHOP_TYPE_GOLD;
    const bool region = isRegion(shopItemType);
    const RegionTile* regionTile = region ? &kRegionTiles[shopItemType - 9] : nullptr;
    const eng::Size size = getContentSize();

    eng::Sprite* icon = ScreenArt::sprite(gold ? tile->goldIcon : tile->diamondIcon);
    icon->setPosition(size.width / 2, size.height / 2 + 20);
    addChild(icon, 1);

    const char* amount = gold ? (region ? regionTile->goldAmount : tile->goldAmount) : tile->diamondAmount;
    amountL_ = eng::Label::createWithCharMap(writable("goldNumInSL.png"), 27, 47, '0');
    amountL_->setString(amount);
    amountL_->setPosition(gold ? size.width / 2 : size.width / 2 - 20, size.height - 40);
    addChild(amountL_, 2);

    priceL_ = outlined(ScreenArt::ttf(region ? regionTile->price : tile->price, 30), eng::Color4B(5, 99, 173, 255), 2);
    priceL_->setPosition(size.width / 2, 30);
    addChild(priceL_, 2);

    if (!region) {
        mark_ = ScreenArt::sprite("font_scgmzs.png");
        mark_->setName("mark");
        eng::Label* bonus = ScreenArt::label(gold ? tile->goldBonus : tile->diamondBonus, 25);
        bonus->setName("bonus");
        mark_->addChild(bonus);
        eng::Label* unit = ScreenArt::label(gold ? "万金币" : "钻石", 20);
        unit->setName("unit");
        mark_->addChild(unit);
        if (tile->badge[0]) {
            eng::Sprite* badge = ScreenArt::sprite("shop_dazhed.png");
            badge->setAnchorPoint(eng::Vec2(0, 1));
            badge->setPosition(0, size.height);
            std::string text = tile->badge[0];
            if (tile->badge[1]) text += std::string("\n") + tile->badge[1];
            badge->addChild(ScreenArt::label(text, 25));
            badge->setName("badge");
            addChild(badge, 3);
        }
        applyFirstPurchaseStatus();
    } else if (shopItemType >= 11) {
        mark_ = ScreenArt::sprite(writable("yn_shopItemSend.png").c_str());
        mark_->setName("mark");
        eng::Label* bonus = ScreenArt::label(gold ? regionTile->goldBonus : regionTile->diamondBonus, 25);
        bonus->setName("bonus");
        mark_->addChild(bonus);
        eng::Sprite* corner = ScreenArt::sprite(writable("yn_sendGolds.png").c_str());
        corner->setName("corner");
        addChild(corner, 3);
    }
    // Region tiles 9 and 10 arrive here without a mark.
    if (mark_) {
        mark_->setPosition(size.width / 2, size.height - 90);
        addChild(mark_, 3);
    }
    return true;
}

// Digit 2 hides the mark and digit 1 swaps its picture; any other digit, and the -1 of a negative
// status, leaves the mark as built. The status is read when the tile is built, so a later change
// shows once the tile is built anew. The row lookup cannot give null, because initWithType has
// already turned away indexes without a row.
void ShopItem::applyFirstPurchaseStatus() {
    if (!mark_) return;
    Player* me = Player::currentPlayer();
    const int64_t status = shopType_ == SHOP_TYPE_GOLD ? me->getHaveJinBShopStatus() : me->getHaveDimondShopStatus();
    const int digit = firstPurchaseDigit(status, tileOf(index_)->statusPlace);
    if (digit == 2) {
        mark_->setVisible(false);
    } else if (digit == 1) {
        if (eng::SpriteFrame* bought = UICtr::shareUICtr()->getSpriteFrameByName("shopyihuode.png")) {
            mark_->setSpriteFrame(bought);
        }
    }
}

std::string ShopItem::getItemId() const {
    const Tile* tile = tileOf(index_);
    if (!tile) return std::string();
    return shopType_ == SHOP_TYPE_GOLD ? tile->goldId : tile->diamondId;
}

void ShopItem::beTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 1.2f), eng::ScaleTo::create(0.05f, 1.0f), nullptr));
    buyItemById(getItemId());
}
