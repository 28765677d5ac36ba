/*
 * Carries one real-money purchase through its steps: begin asks the server for an order, the
 * pre-order reply opens the store with that order, and the store's purchase data is written to the
 * pending purchases before its receipt goes out for checking. The receipt's answer then clears the
 * pending entry and ends the attempt. step_, order_ and startedMs_ describe the current attempt,
 * while openOrders_ remembers the product of each order opened in this run, so that late answers
 * can still be matched. Order number 0 stands for "no order" throughout. Purchases left pending go
 * out again through redeliver.
 */
#include "shop/ShopPurchases.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/CUtility.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "net/COnlineServer.h"
#include "net/msg/ShopMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/GameRows.h"
#include "shell/GiftPackScreen.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ReplyRoute.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"

namespace {

constexpr int kChannel = 118;
constexpr const char* kPayMode = "GPPAY";
constexpr const char* kSuccessText = "恭喜充值成功，商品将于30秒内到账，请耐心等待。";

void showTip(const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); }

// A decimal text of 1..10 digits that fits an order number; 0 for anything else.
uint32_t orderOfText(const std::string& text) {
    if (text.empty() || text.size() > 10) return 0;
    // Ten digits fit 64 bits with room to spare, so the sum can't wrap before the range check:
    // "4294967295" is returned as it is, "4294967296" gives 0.
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    return n <= UINT32_MAX ? static_cast<uint32_t>(n) : 0;
}

// Whether byte i of `s` starts a character (it is no UTF-8 continuation byte).
bool startsCharacter(const std::string& s, size_t i) {
    // An index at or past the end counts as a start, which is what stops storeField's scan on the
    // last character. Byte 0xE5 masks to 0xC0 and starts a character; 0xBD masks to 0x80 and
    // continues one.
    return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

} // namespace

OnlineSession* ShopPurchases::sessionOfGame(GAME_ID game) { return games::sessionOf(game); }

bool ShopPurchases::isInFlight() const {
    // An attempt blocks others for kInFlightMs at most. After that step_ may still be other than
    // Idle, but begin is free to replace it, so a store that never answers can't lock the shop.
    return step_ != Step::Idle && eng::Clock::nowMillis() - startedMs_ < kInFlightMs;
}

bool ShopPurchases::begin(const std::string& productId, bool setsBuyTime) {
    if (isInFlight()) {
        UICtr::MyLog(("ShopPurchases: a purchase is under way; product " + productId + " is not bought").c_str());
        return false;
    }
    if (step_ != Step::Idle) UICtr::MyLog("ShopPurchases: the purchase under way got no answer and is given up");
    UICtr* ctr = UICtr::shareUICtr();
    OnlineSession* session = sessionOfGame(ctr->getGameId());
    if (!session) {
        UICtr::MyLog("ShopPurchases: no session of the current game to buy through");
        return false;
    }
    if (setsBuyTime) ctr->setIsBuying(static_cast<int64_t>(CUtility::getMillisecend()));
    NetCmd_PreOrder rec;
    // Text without leading digits becomes product 0.
    rec.productId = static_cast<uint32_t>(std::strtoul(productId.c_str(), nullptr, 10));
    rec.deviceId = PlatformAPI::GetUDID();
    rec.preTradingNum = static_cast<uint32_t>(ctr->getPreTradingNum(kChannel, kPayMode, productId.c_str()));
    // The attempt's state is complete before the request is sent, since onPreOrderReply accepts a
    // reply only in this step and for this product. Clearing order_ keeps purchase data that names
    // no order from being booked on the previous attempt's order.
    step_ = Step::AwaitingPreOrder;
    startedMs_ = eng::Clock::nowMillis();
    productText_ = productId;
    product_ = rec.productId;
    order_ = 0;
    session->sendOnlineRecord(rec);
    return true;
}

// openOrders_ and lastOpened_ stay as they are: the store may still report a payment after the
// attempt has ended, and keep and onReceiptReply need them to match it.
void ShopPurchases::endAttempt() {
    step_ = Step::Idle;
    order_ = 0;
}

void ShopPurchases::onPreOrderReply(MsgParam& param) {
    if (step_ != Step::AwaitingPreOrder || !isInFlight()) {
        UICtr::MyLog("ShopPurchases: a pre-order reply nobody waits for starts nothing");
        return;
    }
    if (param.status != 0) {
        shop_.getRechargeFeedback(0);
        UICtr::shareUICtr()->TipRechargeFailed(nullptr);
        return;
    }
    // A reply with good status but no body opens no order, so the attempt ends here and the player
    // can try again at once.
    if (param.payloadLen <= 0) {
        if (LoadingCircleLayer* spinner = shop_.getLoadingCL()) spinner->deactivate();
        endAttempt();
        return;
    }
    NetCmd_PreOrderReply reply;
    if (!readMessage(param, reply)) return;
    // The attempt is left waiting in this case, so the matching reply can still arrive within
    // kInFlightMs. Order 0 is refused because it would later read as "no order".
    if (reply.productId != product_ || reply.orderNumber == 0) {
        UICtr::MyLog("ShopPurchases: a pre-order reply for another product starts nothing");
        return;
    }
    if (LoadingCircleLayer* spinner = shop_.getLoadingCL()) {
        if (eng::Label* info = spinner->getInfoL()) info->setString("正在进行购买...");
    }
    // The order is registered before the store is opened, so that a store callback finds it in
    // openOrders_ and the step at InStore.
    step_ = Step::InStore;
    order_ = reply.orderNumber;
    lastOpened_ = order_;
    openOrders_[order_] = product_;
    const std::string product = std::to_string(reply.productId);
    const std::string name = ShopItem::getItemNameById(product);
    const int price = ShopItem::getItemPriceById(product);
    Player* me = Player::currentPlayer();
    PlatformAPI::tpBuyItem(storeParameters(order_, reply.productId, me->getUserId(), name, price, me->getNickName()));
    PlatformAPI::onChargeRequstByTDGA(static_cast<int>(order_), name, price);
}

// Reads the order number back out of the store's JSON, where developerPayload may be text or a
// number. Broken JSON, a root that is no object, a missing payload, a negative number or one
// beyond 32 bits all give 0, and keep then looks for an order itself.
uint32_t ShopPurchases::orderOfPurchase(const std::string& purchaseData) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const char* begin = purchaseData.data();
    if (!reader->parse(begin, begin + purchaseData.size(), &root, &errors) || !root.isObject()) return 0;
    const Json::Value& payload = root["developerPayload"];
    if (payload.isString()) return orderOfText(payload.asString());
    if (payload.isUInt()) return payload.asUInt();
    return 0;
}

// Settles which order the purchase belongs to, then hands it to the pending store. The result
// reaches `then` from the write's callback, or directly from here when the store refuses the
// entry, so a caller must be ready for both.
void ShopPurchases::keep(const std::string& purchaseData, const std::string& signature,
                         std::function<void(const Kept&)> then) {
    Kept kept;
    const uint32_t me = static_cast<uint32_t>(Player::currentPlayer()->getUserId());
    kept.order = orderOfPurchase(purchaseData);
    if (kept.order == 0) {
        // Data that names no order belongs to the purchase now in the store, else to the last
        // order this run opened while it waits for its answer.
        if ((step_ == Step::InStore || step_ == Step::Checking) && order_ != 0) {
            kept.order = order_;
        } else if (openOrders_.count(lastOpened_)) {
            kept.order = lastOpened_;
        }
    }
    // Taken now, not when the write finishes: by then a receipt answer may have erased the order
    // from openOrders_.
    kept.orderIsOpen = kept.order != 0 && openOrders_.count(kept.order) > 0;
    // The write may finish after this object is gone. The weak pointer lets the callback notice
    // that and drop out before `then` touches a member.
    std::weak_ptr<int> alive = alive_;
    auto written = [alive, kept, then](bool onDisk) {
        if (alive.expired()) return;
        Kept done = kept;
        done.onDisk = onDisk;
        if (then) then(done);
    };
    if (kept.order == 0) {
        const std::string key = pending_.putUnmatched(me, purchaseData, signature, written);
        UICtr::MyLog(key.empty() ? "ShopPurchases: a purchase that names no order is too long to keep"
                                 : "ShopPurchases: a purchase that names no order is kept pending; it goes at the "
                                   "next re-delivery");
        if (key.empty() && then) then(kept);
        return;
    }
    if (!pending_.put(kept.order, me, purchaseData, signature, written) && then) then(kept);
}

void ShopPurchases::record(const std::string& purchaseData, const std::string& signature) {
    keep(purchaseData, signature, nullptr);
}

void ShopPurchases::deliver(const std::string& purchaseData, const std::string& signature) {
    // The receipt goes once the purchase is on disk, a frame or so later.
    keep(purchaseData, signature, [this, purchaseData, signature](const Kept& kept) {
        // The purchase was filed under an unmatched key; redeliver sends it later with order 0.
        if (kept.order == 0) return;
        if (!kept.orderIsOpen) {
            UICtr::MyLog(("ShopPurchases: order " + std::to_string(kept.order) +
                          " was not opened by this run; it waits for the next re-delivery")
                             .c_str());
            if (kept.onDisk) return;
            // Not on disk either: sending it now is the only record of the payment there is.
        }
        if (!kept.onDisk) {
            UICtr::MyLog(("ShopPurchases: the purchase of order " + std::to_string(kept.order) +
                          " could not be kept on disk; its receipt is sent all the same, the server keeps the payment")
                             .c_str());
        }
        // A late purchase of an earlier order still gets its receipt sent, but must not move the
        // step of a newer attempt.
        if (kept.order == order_) step_ = Step::Checking;
        sendReceipt(kept.order, purchaseData, signature);
    });
}

// Goes through COnlineServer whichever game is current, unlike the pre-order, which uses the
// current game's session.
void ShopPurchases::sendReceipt(uint32_t order, const std::string& purchaseData, const std::string& signature) {
    NetCmd_VerifyReceipt rec;
    rec.orderNumber = order;
    rec.purchaseData.assign(purchaseData.begin(), purchaseData.end());
    rec.signature.assign(signature.begin(), signature.end());
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

int ShopPurchases::redeliver() {
    const uint32_t me = static_cast<uint32_t>(Player::currentPlayer()->getUserId());
    int sent = 0;
    for (const PendingPurchases::Entry& entry : pending_.entriesOf(me)) {
        // The answer to such a receipt carries no order, so its key is queued in sending order and
        // onReceiptReply pairs answers with the front of the queue. One push for each receipt sent
        // keeps the two in step.
        if (entry.orderNumber == 0) unmatchedSent_.push_back(entry.key);
        sendReceipt(entry.orderNumber, entry.purchaseData, entry.signature);
        ++sent;
    }
    return sent;
}

// Failure texts are prefixed with the order, as in "(1234)充值失败,回执无效". A result not listed gives
// empty text, for which onReceiptReply shows no tip.
std::string ShopPurchases::receiptText(int result, uint32_t order) {
    const char* text = nullptr;
    switch (result) {
    case RECEIPT_OK: return kSuccessText;
    case RECEIPT_ALREADY_PROCESSED: text = "回执已处理，请勿重复提交"; break;
    case RECEIPT_NO_PRE_ORDER: text = "预交易不存在，请尝试重新购买"; break;
    case RECEIPT_INVALID: text = "充值失败,回执无效"; break;
    case RECEIPT_CHECK_FAILED: text = "充值失败,回执校验失败"; break;
    default: return std::string();
    }
    return "(" + std::to_string(order) + ")" + text;
}

void ShopPurchases::onReceiptReply(const NetCmd_VerifyReceiptReply& reply, const MsgParam& param) {
    if (LoadingCircleLayer* spinner = shop_.getLoadingCL()) spinner->deactivate();
    const uint32_t order = reply.orderNumber;
    // Relies on the numeric order of the receipt results: values up to RECEIPT_INVALID settle the
    // purchase and drop its pending entry, larger ones leave it for another re-delivery.
    const bool final = reply.result <= RECEIPT_INVALID;
    const auto open = openOrders_.find(order);
    const bool thisRun = open != openOrders_.end();
    // The product is copied out here because the entry may be erased below, which invalidates the
    // iterator.
    const uint32_t product = thisRun ? open->second : 0;
    if (order == 0 && !unmatchedSent_.empty()) {
        // The answer for the oldest receipt sent under no order.
        const std::string key = unmatchedSent_.front();
        unmatchedSent_.pop_front();
        uint32_t ignored = 0;
        uint32_t user = 0;
        // The key is removed only if its user is the one this reply is for, so an answer to one
        // account can't delete another account's pending purchase.
        if (final && PendingPurchases::readKey(key, ignored, user) && user == param.userId) pending_.removeKey(key);
    } else if (final) {
        pending_.remove(order, param.userId);
        if (thisRun) openOrders_.erase(open);
    } else if (reply.result != RECEIPT_CHECK_FAILED) {
        UICtr::MyLog(("ShopPurchases: receipt result " + std::to_string(reply.result) + " for order " +
                      std::to_string(order) + " is no final answer; the purchase stays pending")
                         .c_str());
    }
    // An answer to a re-delivered older order leaves the current attempt running.
    if (order == order_) endAttempt();
    const std::string text = receiptText(reply.result, order);
    if (!text.empty()) showTip(text);
    if (reply.result != RECEIPT_OK) return;

    // Only the monthly packs' own products grant a pack, and only once the hall confirmed them.
    if (thisRun && product >= 101 && product <= 105) {
        if (auto* pack = UICtr::shareUICtr()->find<GiftPackScreen>(UILK_MonthlyGiftPanel)) {
            pack->buyLiBaoSuccess();
        }
    }
    PlatformAPI::onChargeSuccessByTDGA(static_cast<int>(order));
    // The product is known only for orders opened in this run. A receipt re-delivered from an
    // earlier run therefore gets its tip and the charge report above, but not this one.
    if (thisRun) {
        const std::string id = std::to_string(product);
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d,%d", ShopItem::getItemPriceById(id), ShopItem::getItemNumById(id), 1);
        PlatformAPI::umengRealPay(text);
    }
}

// Escapes what would break the comma-separated list: "a,b" becomes "a%2Cb" and '%' itself becomes
// "%25". The limit kStoreFieldBytes counts the escaped bytes, so a comma uses three of them.
std::string ShopPurchases::storeField(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::string piece;
        if (c == '%' || c == ',' || c < 0x20 || c == 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            piece = hex;
        } else {
            // The whole character, so that a cut never splits it.
            size_t end = i + 1;
            while (!startsCharacter(text, end)) ++end;
            piece = text.substr(i, end - i);
            // The loop's own ++i then lands on the next character's first byte.
            i = end - 1;
        }
        // Stops at the first piece that doesn't fit, so neither an escape nor a character is cut
        // in half.
        if (out.size() + piece.size() > kStoreFieldBytes) break;
        out += piece;
    }
    return out;
}

// Joins seven fields by position. Order 7, product 101, user 12, name "A,B", price 6 and nickname
// "x" give "7,101,12,A%2CB,6,x,0".
std::string ShopPurchases::storeParameters(uint32_t order, uint32_t productId, int userId, const std::string& name,
                                           int price, const std::string& nickName) {
    const std::string fields[] = {std::to_string(order),
                                  std::to_string(productId),
                                  std::to_string(userId),
                                  name,
                                  std::to_string(price),
                                  nickName,
                                  "0"};
    std::string out;
    for (const std::string& f : fields) {
        // The order text in front is never empty, so this test skips the comma just once and an
        // empty name still keeps its place, as in "7,101,12,,6,x,0".
        if (!out.empty()) out += ",";
        out += storeField(f);
    }
    return out;
}
