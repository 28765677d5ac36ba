#include "shop/PendingPurchases.h"

#include <cstdio>
#include <cstdlib>

#include "data/CUtility.h"
#include "engine/services/FileUtils.h"
#include "shell/UICtr.h"

namespace {

// A decimal number of exactly the given digits (at most 18); false for anything else.
bool readDigits(const std::string& text, size_t from, size_t count, uint64_t& out) {
    if (from + count > text.size() || count == 0 || count > 18) return false;
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    return true;
}

} // namespace

std::string PendingPurchases::path() const {
    return eng::FileUtils::getInstance()->getWritablePath() + kFileName;
}

eng::ValueMap& PendingPurchases::dictionary() {
    if (!loaded_) {
        loaded_ = true;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        if (files->isFileExist(path())) dictionary_ = files->getValueMapFromFile(path());
    }
    return dictionary_;
}

std::string PendingPurchases::keyOf(uint32_t orderNumber, uint32_t userId) {
    return std::to_string(orderNumber) + "," + std::to_string(userId);
}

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
    if (value.size() < 6 + j + s) return false;
    purchaseData = value.substr(6, j);
    signature = value.substr(6 + j, s);
    return true;
}

bool PendingPurchases::save() {
    if (eng::FileUtils::getInstance()->writeValueMapToFile(dictionary_, path())) return true;
    UICtr::MyLog("PendingPurchases: the store of pending purchases could not be written");
    return false;
}

bool PendingPurchases::put(uint32_t orderNumber, uint32_t userId, const std::string& purchaseData,
                           const std::string& signature) {
    const std::string value = valueOf(purchaseData, signature);
    if (value.empty()) {
        UICtr::MyLog("PendingPurchases: a purchase too long for the store is not kept");
        return false;
    }
    dictionary()[keyOf(orderNumber, userId)] = value;
    return save();
}

bool PendingPurchases::remove(uint32_t orderNumber, uint32_t userId) {
    if (dictionary().erase(keyOf(orderNumber, userId)) == 0) return false;
    save();
    return true;
}

bool PendingPurchases::holds(uint32_t orderNumber, uint32_t userId) {
    return dictionary().count(keyOf(orderNumber, userId)) > 0;
}

std::vector<PendingPurchases::Entry> PendingPurchases::entriesOf(uint32_t userId) {
    std::vector<Entry> out;
    for (const auto& item : dictionary()) {
        std::vector<std::string> pieces;
        CUtility::StringSplit(item.first.c_str(), ',', pieces, false);
        if (pieces.size() != 2) continue;
        uint64_t order = 0;
        uint64_t user = 0;
        if (!readDigits(pieces[0], 0, pieces[0].size(), order) || !readDigits(pieces[1], 0, pieces[1].size(), user) ||
            order > UINT32_MAX || user != userId) {
            continue;
        }
        Entry entry;
        entry.orderNumber = static_cast<uint32_t>(order);
        if (!readValue(item.second.asString(), entry.purchaseData, entry.signature)) {
            UICtr::MyLog("PendingPurchases: an entry whose texts do not match their lengths is skipped");
            continue;
        }
        out.push_back(std::move(entry));
    }
    return out;
}
