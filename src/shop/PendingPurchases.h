#pragma once
// The store purchases the hall server has not confirmed yet, kept in "HSBdic.plist" of the
// writable folder so that they outlive the run: one text per purchase under the key
// "<order number>,<user id>", the value "%03d%03d" of the purchase data's and the signature's
// lengths followed by the two texts. An entry is written (to a temporary file that then replaces
// the store) before its receipt goes to the server, and removed only on the server's final
// answer for it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"

class PendingPurchases {
public:
    static constexpr const char* kFileName = "HSBdic.plist";
    // What the three digits of a length can say.
    static constexpr size_t kMaxLength = 999;

    struct Entry {
        uint32_t orderNumber = 0;
        std::string purchaseData;
        std::string signature;
    };

    // The dictionary, read from the file on first use (empty when the file is missing or broken).
    eng::ValueMap& dictionary();
    bool empty() { return dictionary().empty(); }

    // Keeps the purchase under its key, replacing an entry of the same key, and writes the store.
    // False, with nothing kept, when a text is longer than its length can say; false too when the
    // file could not be written (the entry is then kept for this run only).
    bool put(uint32_t orderNumber, uint32_t userId, const std::string& purchaseData, const std::string& signature);
    // Removes the entry and writes the store; false when there was none.
    bool remove(uint32_t orderNumber, uint32_t userId);
    bool holds(uint32_t orderNumber, uint32_t userId);
    // The entries of that user whose key and value read whole, in key order; the others are
    // skipped with one log line each.
    std::vector<Entry> entriesOf(uint32_t userId);

    static std::string keyOf(uint32_t orderNumber, uint32_t userId);
    // The value of an entry; empty when a text is too long for it.
    static std::string valueOf(const std::string& purchaseData, const std::string& signature);
    // The two texts of a value; false when the value does not hold what its lengths say.
    static bool readValue(const std::string& value, std::string& purchaseData, std::string& signature);

private:
    std::string path() const;
    bool save();

    bool loaded_ = false;
    eng::ValueMap dictionary_;
};
