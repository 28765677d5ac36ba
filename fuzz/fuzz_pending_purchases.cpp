// The pending-purchase store's reader: "HSBdic.plist" and up to three copies beside it made of the
// input's bytes, then the store loaded as a start of the game loads it. Whatever the files hold,
// what the load leaves on disk loads again to the same entries, and every entry it gives reads
// back whole.
//
// Input: one byte (how many copies, 0..3), then pieces each led by a two-byte length: the store's
// text, then each copy's text (a copy is named after the key on its second line).
#include "fuzz/ScratchFolder.h"
#include "shop/PendingPurchases.h"

#include "engine/services/FileUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kMe = 7001;

// The next piece of the input: a little-endian two-byte length, then that many bytes (or the rest).
std::string piece(const uint8_t* data, size_t size, size_t& pos) {
    if (pos + 2 > size) {
        pos = size;
        return std::string();
    }
    size_t n = static_cast<size_t>(data[pos] | data[pos + 1] << 8);
    pos += 2;
    if (n > size - pos) n = size - pos;
    std::string out(reinterpret_cast<const char*>(data) + pos, n);
    pos += n;
    return out;
}

// A copy's file name from its claimed key: the key's digits and commas, as the store names them.
std::string copyName(const std::string& text, int index) {
    const size_t first = text.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
    std::string key = second == std::string::npos ? std::string() : text.substr(first + 1, second - first - 1);
    for (char& c : key) {
        if (c == ',') {
            c = '_';
        } else if (c < '0' || c > '9') {
            key.clear();
            break;
        }
    }
    return (key.empty() ? "x" + std::to_string(index) : key) + ".entry";
}

std::vector<PendingPurchases::Entry> load() {
    PendingPurchases store;
    return store.entriesOf(kMe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = fuzzing::scratchFolder("fuzz_pending_purchases");
    if (size < 1) return 0;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    fuzzing::emptyFolder(folder);
    size_t pos = 1;
    files->writeStringToFile(piece(data, size, pos), folder + PendingPurchases::kFileName);
    const std::string copies = folder + PendingPurchases::kCopiesFolder + "/";
    for (int i = 0; i < data[0] % 4; ++i) {
        files->createDirectory(copies);
        const std::string text = piece(data, size, pos);
        files->writeStringToFile(text, copies + copyName(text, i));
    }

    const std::vector<PendingPurchases::Entry> first = load();
    for (const PendingPurchases::Entry& e : first) {
        std::string purchase, signature;
        if (!PendingPurchases::readValue(PendingPurchases::valueOf(e.purchaseData, e.signature), purchase, signature) ||
            purchase != e.purchaseData || signature != e.signature)
            abort();
    }
    // The load wrote back what it mended: the next start finds the same purchases.
    const std::vector<PendingPurchases::Entry> second = load();
    if (second.size() != first.size()) abort();
    for (size_t i = 0; i < first.size(); ++i) {
        if (second[i].key != first[i].key || second[i].purchaseData != first[i].purchaseData ||
            second[i].signature != first[i].signature)
            abort();
    }
    return 0;
}
