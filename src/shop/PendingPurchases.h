#pragma once
// The store purchases the hall server has not confirmed yet, kept in "HSBdic.plist" of the
// writable folder so that they outlive the run: one text per purchase under the key
// "<order number>,<user id>", the value "%03d%03d" of the purchase data's and the signature's
// lengths followed by the two texts. A purchase whose data names no order and that no open order
// can take is kept under "0,<user id>,<n>" (n from 1), sent with order 0 at each re-delivery.
//
// Every entry is kept twice: in the store, and in a copy of its own beside it
// ("HSBdic.entries/<order>_<user>[_<n>].entry": a checksum, the key and the value), both written
// atomically through the store writer (synced off the frame thread, in order) before the receipt
// goes to the server, and removed only on the server's final answer for it. The store is rebuilt from the copies at
// load, so one damaged byte, a cut or a lost store loses no purchase; a damaged store is moved aside
// ("HSBdic.plist.bad-<n>") with one log line. Entries that read neither as a key nor as a value are set aside once into
// such a file, with one log line, instead of being skipped at every re-delivery.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

class PendingPurchases {
public:
    static constexpr const char* kFileName = "HSBdic.plist";
    static constexpr const char* kCopiesFolder = "HSBdic.entries";
    // What the three digits of a length can say.
    static constexpr size_t kMaxLength = 999;

    struct Entry {
        uint32_t orderNumber = 0; // 0: a purchase that names no order
        std::string key;
        std::string purchaseData;
        std::string signature;
    };

    // The dictionary, read from the file and the copies on first use.
    eng::ValueMap& dictionary();
    bool empty() { return dictionary().empty(); }

    // Told on the frame thread once a kept entry is on disk: false when neither the store nor
    // the copy could be written (the entry is then kept for this run only).
    using Written = std::function<void(bool onDisk)>;

    // Keeps the purchase under its key, replacing an entry of the same key, and hands it to the
    // store writer; `written` follows. False, with nothing kept and nothing told, when a text is
    // longer than its length can say.
    bool put(uint32_t orderNumber, uint32_t userId, const std::string& purchaseData, const std::string& signature,
             Written written = nullptr);
    // Keeps a purchase that names no order under the first free "0,<user>,<n>"; its key, or ""
    // (nothing told) when a text is too long.
    std::string putUnmatched(uint32_t userId, const std::string& purchaseData, const std::string& signature,
                             Written written = nullptr);
    // Removes the entry and writes the store; false when there was none.
    bool remove(uint32_t orderNumber, uint32_t userId);
    bool removeKey(const std::string& key);
    bool holds(uint32_t orderNumber, uint32_t userId);
    bool holdsKey(const std::string& key) { return dictionary().count(key) > 0; }
    // The entries of that user, in key order (the unmatched ones with order 0).
    std::vector<Entry> entriesOf(uint32_t userId);

    static std::string keyOf(uint32_t orderNumber, uint32_t userId);
    // The value of an entry; empty when a text is too long for it.
    static std::string valueOf(const std::string& purchaseData, const std::string& signature);
    // The two texts of a value; false when the value does not hold what its lengths say.
    static bool readValue(const std::string& value, std::string& purchaseData, std::string& signature);
    // The order and user of a key; false for a key of neither form.
    static bool readKey(const std::string& key, uint32_t& orderNumber, uint32_t& userId);

    // The text of an entry's copy, and its key and value read back (false when its checksum does
    // not match what it holds).
    static std::string copyText(const std::string& key, const std::string& value);
    static bool readCopy(const std::string& text, std::string& key, std::string& value);

private:
    std::string path() const;
    std::string copiesPath() const;
    std::string copyPath(const std::string& key) const;
    void load();
    void save(std::function<void(bool)> done = nullptr);
    void writeCopy(const std::string& key, const std::string& value, std::function<void(bool)> done = nullptr);
    void keep(const std::string& key, const std::string& value, Written written);

    bool loaded_ = false;
    eng::ValueMap dictionary_;
};
