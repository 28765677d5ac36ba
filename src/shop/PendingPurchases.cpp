/*
 * Mirrors a dictionary of purchases on disk twice: whole in the store file, and entry by entry in
 * small checksummed files. The first call of dictionary() runs load(), which merges both sources,
 * sets aside what does not parse and writes again what differs. The public operations reach the
 * data through dictionary(), so none works on an unloaded one. put and putUnmatched build the
 * texts and meet in keep(). What keyOf and valueOf pack has to stay readable for readKey and
 * readValue, because load() takes out entries that fail either.
 */
#include "shop/PendingPurchases.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "data/CUtility.h"
#include "engine/services/FileUtils.h"
#include "engine/services/StoreWriter.h"
#include "shell/UICtr.h"

namespace {

constexpr const char* kCopyExtension = ".entry";

// A decimal number of exactly the given digits (at most 18); false for anything else.
bool readDigits(const std::string& text, size_t from, size_t count, uint64_t& out) {
    // Eighteen digits stay below 10^18, so the 64-bit sum cannot overflow; an empty piece is
    // refused, not read as 0.
    if (from + count > text.size() || count == 0 || count > 18) return false;
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    return true;
}

bool readNumber(const std::string& text, uint64_t& out) { return readDigits(text, 0, text.size(), out); }

// FNV-1a over the text, as 16 hex digits: enough to tell a damaged copy from a whole one.
std::string checksumOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned: a signed char above 127 would be sign-extended and change the
    // upper bits of the hash too.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string PendingPurchases::path() const { return eng::FileUtils::getInstance()->getWritablePath() + kFileName; }

std::string PendingPurchases::copiesPath() const {
    return eng::FileUtils::getInstance()->getWritablePath() + kCopiesFolder + "/";
}

// Commas become underscores: "0,7,2" gives "0_7_2.entry". load() compares a file's path with this
// result to see whether the key inside belongs to that file.
std::string PendingPurchases::copyPath(const std::string& key) const {
    std::string name = key;
    for (char& c : name) {
        if (c == ',') c = '_';
    }
    return copiesPath() + name + kCopyExtension;
}

std::string PendingPurchases::copyText(const std::string& key, const std::string& value) {
    const std::string body = key + "\n" + value;
    return checksumOf(body) + "\n" + body;
}

// Cuts at the first two line ends only, so a value may contain line ends itself. key and value
// stay filled when the checksum fails, and load() uses them to rescue a damaged copy.
bool PendingPurchases::readCopy(const std::string& text, std::string& key, std::string& value) {
    const size_t sumEnd = text.find('\n');
    if (sumEnd == std::string::npos) return false;
    const std::string body = text.substr(sumEnd + 1);
    const size_t keyEnd = body.find('\n');
    if (keyEnd == std::string::npos) return false;
    key = body.substr(0, keyEnd);
    value = body.substr(keyEnd + 1);
    return text.compare(0, sumEnd, checksumOf(body)) == 0;
}

eng::ValueMap& PendingPurchases::dictionary() {
    if (!loaded_) {
        loaded_ = true;
        load();
    }
    return dictionary_;
}

void PendingPurchases::load() {
    // What this program still has queued for the store is read back as it will be on disk.
    eng::StoreWriter::getInstance()->finish();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    bool changed = files->readStore(path(), dictionary_) == eng::FileUtils::StoreRead::Damaged;

    // The copies hold every entry whole, checked by their checksums: they win over the store.
    std::map<std::string, std::string> copies;
    int damagedCopies = 0;
    for (const std::string& file : files->listFiles(copiesPath())) {
        if (!endsWith(file, kCopyExtension)) continue;
        std::string key, value;
        // A copy counts only under the name its own key gives, so one lying under another key's
        // name is treated as damaged.
        if (readCopy(files->getStringFromFile(file), key, value) && file == copyPath(key)) {
            copies[key] = value;
            continue;
        }
        ++damagedCopies;
        uint32_t order = 0, user = 0;
        std::string data, signature;
        // A damaged copy whose entry the store no longer holds is still the best there is.
        if (!dictionary_.count(key) && readKey(key, order, user) && readValue(value, data, signature) &&
            file == copyPath(key)) {
            // Here the key, the value and the file name fit and only the checksum is wrong. The
            // entry is not added to copies, so it gets a fresh copy further down.
            dictionary_[key] = value;
            changed = true;
        }
        files->removeFile(file);
    }
    if (damagedCopies) {
        UICtr::MyLog(("PendingPurchases: " + std::to_string(damagedCopies) +
                      " damaged copies of pending purchases are written again from the store")
                         .c_str());
    }
    std::map<std::string, std::string> keyOfValue;
    for (const auto& [key, value] : copies) {
        keyOfValue[value] = key;
        auto it = dictionary_.find(key);
        if (it == dictionary_.end() || it->second.asString() != value) {
            dictionary_[key] = value;
            changed = true;
        }
    }

    // What reads neither as a key nor as a value, and what a damaged key duplicated, goes aside.
    eng::ValueMap unreadable;
    for (auto it = dictionary_.begin(); it != dictionary_.end();) {
        uint32_t order = 0, user = 0;
        std::string data, signature;
        const std::string value = it->second.asString();
        const bool reads = readKey(it->first, order, user) && readValue(value, data, signature);
        const auto twin = keyOfValue.find(value);
        // An entry without a copy, whose value has a copy under another key, is a double. If
        // "15,7" was damaged into "95,7" in the store, the merge above brought "15,7" back, and
        // "95,7" goes aside.
        const bool duplicate = reads && !copies.count(it->first) && twin != keyOfValue.end();
        if (reads && !duplicate) {
            ++it;
            continue;
        }
        unreadable[it->first] = it->second;
        it = dictionary_.erase(it);
        changed = true;
    }
    if (!unreadable.empty()) {
        std::string aside;
        // Takes the first free number from 1 to 999, so earlier files are not overwritten. When
        // none is free, the entries still leave the dictionary and the log names no file.
        for (int n = 1; n < 1000 && aside.empty(); ++n) {
            const std::string candidate = path() + ".bad-" + std::to_string(n);
            if (!files->isFileExist(candidate) && !files->isDirectoryExist(candidate)) aside = candidate;
        }
        const bool written = !aside.empty() && files->writeValueMapToFile(unreadable, aside);
        UICtr::MyLog(("PendingPurchases: " + std::to_string(unreadable.size()) +
                      " entries that do not read are set aside" + (written ? " in " + aside : std::string()))
                         .c_str());
    }

    // Every entry has its copy again.
    for (const auto& [key, value] : dictionary_) {
        auto it = copies.find(key);
        if (it == copies.end() || it->second != value.asString()) writeCopy(key, value.asString());
    }
    for (const auto& [key, value] : copies) {
        // A copy can match its checksum and still hold a key or value that does not parse. Its
        // file must go too, or the next load would bring the entry back.
        if (!dictionary_.count(key)) files->removeFile(copyPath(key));
    }
    if (changed) save();
}

std::string PendingPurchases::keyOf(uint32_t orderNumber, uint32_t userId) {
    return std::to_string(orderNumber) + "," + std::to_string(userId);
}

// Accepts "15,7" and "0,7,2", and refuses "0,7", "15,7,1" and "0,7,0". The two outputs are written
// only on success.
bool PendingPurchases::readKey(const std::string& key, uint32_t& orderNumber, uint32_t& userId) {
    std::vector<std::string> pieces;
    CUtility::StringSplit(key.c_str(), ',', pieces, false);
    if (key.find(",,") != std::string::npos || key.empty() || key.front() == ',' || key.back() == ',') return false;
    uint64_t order = 0, user = 0, n = 0;
    if (pieces.size() < 2 || pieces.size() > 3 || !readNumber(pieces[0], order) || !readNumber(pieces[1], user) ||
        order > UINT32_MAX || user > UINT32_MAX) {
        return false;
    }
    // The third piece numbers the purchases that name no order.
    if (pieces.size() == 3 && (order != 0 || !readNumber(pieces[2], n) || n == 0)) return false;
    if (pieces.size() == 2 && order == 0) return false;
    orderNumber = static_cast<uint32_t>(order);
    userId = static_cast<uint32_t>(user);
    return true;
}

// Data of 12 and a signature of 5 characters give "012005" and both texts, 23 characters in all.
// Two empty texts give "000000", so an empty result can only mean a text too long.
std::string PendingPurchases::valueOf(const std::string& purchaseData, const std::string& signature) {
    if (purchaseData.size() > kMaxLength || signature.size() > kMaxLength) return std::string();
    char lengths[8];
    std::snprintf(lengths, sizeof lengths, "%03u%03u", static_cast<unsigned>(purchaseData.size()),
                  static_cast<unsigned>(signature.size()));
    return lengths + purchaseData + signature;
}

bool PendingPurchases::readValue(const std::string& value, std::string& purchaseData, std::string& signature) {
    uint64_t j = 0;
    uint64_t s = 0;
    if (!readDigits(value, 0, 3, j) || !readDigits(value, 3, 3, s)) return false;
    // "012005" needs at least 6 + 12 + 5 = 23 characters; a value cut short fails here, and
    // anything past them is ignored.
    if (value.size() < 6 + j + s) return false;
    purchaseData = value.substr(6, j);
    signature = value.substr(6 + j, s);
    return true;
}

void PendingPurchases::save(std::function<void(bool)> done) {
    // The dictionary is turned into text at the call, so changes made while the write waits are
    // not in it; each change needs its own save().
    eng::StoreWriter::getInstance()->write(path(), eng::FileUtils::valueMapToXml(dictionary_), [done](bool ok) {
        if (!ok) {
            UICtr::MyLog(
                "PendingPurchases: the store of pending "
                "purchases could not be written");
        }
        if (done) done(ok);
    });
}

void PendingPurchases::writeCopy(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    eng::FileUtils::getInstance()->createDirectory(copiesPath());
    eng::StoreWriter::getInstance()->write(copyPath(key), copyText(key, value), [done](bool ok) {
        if (!ok) UICtr::MyLog("PendingPurchases: the copy of a pending purchase could not be written");
        if (done) done(ok);
    });
}

void PendingPurchases::keep(const std::string& key, const std::string& value, Written written) {
    dictionary()[key] = value;
    // Both writes are told, in order; the entry is on disk when either holds it.
    struct Outcome {
        int told = 0;
        bool onDisk = false;
    };
    // Both callbacks share one Outcome through this pointer, which keeps it alive until the second
    // answer. If the copy is written and the store fails, written is called once, with true.
    auto outcome = std::make_shared<Outcome>();
    auto tell = [outcome, written](bool ok) {
        outcome->onDisk = outcome->onDisk || ok;
        if (++outcome->told == 2 && written) written(outcome->onDisk);
    };
    // The copy first: the store is rebuilt from the copies, never the other way round.
    writeCopy(key, value, tell);
    save(tell);
}

bool PendingPurchases::put(uint32_t orderNumber, uint32_t userId, const std::string& purchaseData,
                           const std::string& signature, Written written) {
    const std::string value = valueOf(purchaseData, signature);
    if (value.empty()) {
        UICtr::MyLog("PendingPurchases: a purchase too long for the store is not kept");
        return false;
    }
    // orderNumber has to be non-zero: keyOf(0, 7) gives "0,7", which readKey() refuses, so
    // entriesOf() would skip the entry and the next load would set it aside.
    keep(keyOf(orderNumber, userId), value, std::move(written));
    return true;
}

std::string PendingPurchases::putUnmatched(uint32_t userId, const std::string& purchaseData,
                                           const std::string& signature, Written written) {
    const std::string value = valueOf(purchaseData, signature);
    if (value.empty()) {
        UICtr::MyLog("PendingPurchases: a purchase too long for the store is not kept");
        return std::string();
    }
    std::string key;
    // The empty key makes the loop run at least once. If "0,7,1" holds another purchase, "0,7,2"
    // is tried: the loop ends there if it is free, or by the break if it holds this very value.
    for (int n = 1; key.empty() || dictionary().count(key); ++n) {
        key = keyOf(0, userId) + "," + std::to_string(n);
        // The same purchase delivered again keeps its one entry.
        auto it = dictionary().find(key);
        if (it != dictionary().end() && it->second.asString() == value) break;
    }
    keep(key, value, std::move(written));
    return key;
}

bool PendingPurchases::removeKey(const std::string& key) {
    if (dictionary().erase(key) == 0) return false;
    // The copy first: a store written without the entry while its copy stays would bring it back.
    eng::StoreWriter::getInstance()->remove(copyPath(key));
    save();
    return true;
}

// Reaches only keys of two pieces; an unmatched purchase is removed through removeKey() with its
// full key.
bool PendingPurchases::remove(uint32_t orderNumber, uint32_t userId) { return removeKey(keyOf(orderNumber, userId)); }

bool PendingPurchases::holds(uint32_t orderNumber, uint32_t userId) {
    return dictionary().count(keyOf(orderNumber, userId)) > 0;
}

// Scans the whole dictionary, as the user stands only inside the key. The entries are copies, so a
// caller may remove purchases while going through them.
std::vector<PendingPurchases::Entry> PendingPurchases::entriesOf(uint32_t userId) {
    std::vector<Entry> out;
    for (const auto& item : dictionary()) {
        Entry entry;
        uint32_t user = 0;
        if (!readKey(item.first, entry.orderNumber, user) || user != userId) continue;
        if (!readValue(item.second.asString(), entry.purchaseData, entry.signature)) continue;
        entry.key = item.first;
        out.push_back(std::move(entry));
    }
    return out;
}
