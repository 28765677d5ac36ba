#pragma once
// The shop's store purchases with real money, one at a time:
//
//   1. begin: the pre-order 44083 goes out on the session of the current game;
//   2. its reply opens the order and hands the order and the product to the Java layer's store;
//   3. the store returns the purchase data and its signature, whose "developerPayload" names the
//      order the purchase was made for; the purchase is written to the pending-purchase store
//      (PendingPurchases) and, once the store writer reports it on disk (a frame or so later),
//      sent for checking as 44084 on the hall session;
//   4. the server's answer closes the order and, when it is final, removes the pending entry.
//
// Only a pre-order this shop waits for opens an order: a reply nobody waits for, or one for
// another product, starts nothing. Nothing the store reports as bought is dropped. The receipt
// names its own order, taken from the purchase's payload; data that names none belongs to the
// purchase in the store, else to the last order this run opened that is still open; with no such
// order it is kept pending under no order and sent at the next re-delivery. A payload that names
// an order this run did not open is kept for the next re-delivery but not sent now. A purchase
// that could not be written (a full disk, the store's name taken by a folder) or that is too long
// for the store is still sent, with a log line: the server is the record of the payment. Success
// (its text, the local credit of a gift pack and the charge analytics) follows only the server's
// result 0. The purchase data and the signature (the purchase token among them) are never logged.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/MsgParam.h"
#include "shell/GameId.h"
#include "shop/PendingPurchases.h"

class OnlineSession;
class ShopPanel;
struct NetCmd_VerifyReceiptReply;

class ShopPurchases {
public:
    // A purchase without any answer for this long is given up (the purchase spinner's time-out).
    static constexpr int64_t kInFlightMs = 180000;
    // A field of the store's parameter text holds at most this many bytes.
    static constexpr size_t kStoreFieldBytes = 69;

    // The server's answers to a receipt.
    enum ReceiptResult : int {
        RECEIPT_OK = 0,
        RECEIPT_ALREADY_PROCESSED = 1,
        RECEIPT_NO_PRE_ORDER = 2,
        RECEIPT_INVALID = 3,
        RECEIPT_CHECK_FAILED = 4,
    };

    explicit ShopPurchases(ShopPanel& shop) : shop_(shop) {}
    ShopPurchases(const ShopPurchases&) = delete;
    ShopPurchases& operator=(const ShopPurchases&) = delete;

    // The session of a game (1 hall ... 5 fruit machine); null for any other.
    static OnlineSession* sessionOfGame(GAME_ID game);

    // Sends the pre-order of a product on the current game's session, with the buy time set when
    // asked; false (nothing sent) while another purchase is under way or there is no session.
    bool begin(const std::string& productId, bool setsBuyTime);
    // The attempt is over (cancelled, failed, timed out): no pre-order is awaited any more and
    // another purchase may start. Orders already opened stay open for their receipts.
    void endAttempt();
    bool isInFlight() const;
    // The order of the purchase in the store, 0 when none.
    uint32_t getOrderNumber() const { return order_; }
    uint32_t getProductId() const { return product_; }

    // The 44083 reply, and the 44084 reply the shop read (its refusal is the shop's).
    void onPreOrderReply(MsgParam& param);
    void onReceiptReply(const NetCmd_VerifyReceiptReply& reply, const MsgParam& param);

    // The store's purchase, kept (recordGooglePay) or kept and sent for checking
    // (onGooglePaySuccess).
    void record(const std::string& purchaseData, const std::string& signature);
    void deliver(const std::string& purchaseData, const std::string& signature);
    // Sends the receipt of every pending purchase of the current player; how many were sent.
    int redeliver();

    PendingPurchases& pending() { return pending_; }

    // The parameter text of the store call: order, product, user, product name, price in fen,
    // nickname and 0, joined by commas; in each field '%', ',' and control bytes are written as
    // "%XX", and a field is cut to kStoreFieldBytes without splitting a character.
    static std::string storeParameters(uint32_t order, uint32_t productId, int userId, const std::string& name,
                                       int price, const std::string& nickName);
    static std::string storeField(const std::string& text);
    // The order a purchase's data names in its member "developerPayload" (a decimal number);
    // 0 when the data does not parse or names none.
    static uint32_t orderOfPurchase(const std::string& purchaseData);
    // The text shown for a receipt result, empty for none; "%d" is the order.
    static std::string receiptText(int result, uint32_t order);

private:
    enum class Step { Idle, AwaitingPreOrder, InStore, Checking };

    // Where a purchase of the store went.
    struct Kept {
        uint32_t order = 0;       // 0: it names no order and no open order takes it
        bool orderIsOpen = false; // this run opened its order and waits for its answer
        bool onDisk = false;      // the pending store holds it on disk
    };
    // Keeps the purchase; `then` runs once its writes are done (at once when it is too long to
    // keep), unless this shop is gone by then.
    void keep(const std::string& purchaseData, const std::string& signature, std::function<void(const Kept&)> then);
    void sendReceipt(uint32_t order, const std::string& purchaseData, const std::string& signature);

    ShopPanel& shop_;
    PendingPurchases pending_;
    Step step_ = Step::Idle;
    int64_t startedMs_ = 0;
    std::string productText_;
    uint32_t product_ = 0;
    uint32_t order_ = 0;
    // The order this run opened last, kept after its attempt ended.
    uint32_t lastOpened_ = 0;
    // The keys of the purchases under no order, in the order their receipts went out with order 0:
    // the server's answers for order 0 come back in that order.
    std::deque<std::string> unmatchedSent_;
    // The orders this run opened, with their products, until their final answers.
    std::map<uint32_t, uint32_t> openOrders_;
    // Expires with this shop: a write told after it is gone does nothing more.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
