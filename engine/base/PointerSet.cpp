#include "engine/base/PointerSet.h"

#include <cstdint>
#include <utility>

namespace eng {

namespace {
constexpr size_t kFirstCapacity = 16;
} // namespace

size_t PointerSet::home(const void* p) const {
    // Pointers from an allocator share their low bits: mix every bit into the slot number.
    uint64_t v = reinterpret_cast<uintptr_t>(p);
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    return static_cast<size_t>(v) & (slots_.size() - 1);
}

size_t PointerSet::find(const void* p) const {
    if (slots_.empty()) return slots_.size();
    const size_t mask = slots_.size() - 1;
    for (size_t i = home(p);; i = (i + 1) & mask) {
        if (slots_[i] == p) return i;
        if (!slots_[i]) return slots_.size();
    }
}

bool PointerSet::contains(const void* p) const {
    if (!p) return hasNull_;
    return find(p) != slots_.size();
}

bool PointerSet::insert(const void* p) {
    if (!p) return !std::exchange(hasNull_, true);
    // At most half full, so that searches stay short and always meet an empty slot.
    if ((size_ + 1) * 2 > slots_.size()) grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = home(p);; i = (i + 1) & mask) {
        if (slots_[i] == p) return false;
        if (!slots_[i]) {
            slots_[i] = p;
            ++size_;
            return true;
        }
    }
}

bool PointerSet::erase(const void* p) {
    if (!p) return std::exchange(hasNull_, false);
    size_t hole = find(p);
    if (hole == slots_.size()) return false;
    // Entries after the hole that would no longer be found from their home slot move back into
    // it, so that no search stops early at the emptied slot.
    const size_t mask = slots_.size() - 1;
    for (size_t j = (hole + 1) & mask; slots_[j]; j = (j + 1) & mask) {
        const size_t k = home(slots_[j]);
        const bool staysFound = hole <= j ? (hole < k && k <= j) : (hole < k || k <= j);
        if (staysFound) continue;
        slots_[hole] = slots_[j];
        hole = j;
    }
    slots_[hole] = nullptr;
    --size_;
    return true;
}

void PointerSet::clear() {
    for (const void*& s : slots_) s = nullptr;
    size_ = 0;
    hasNull_ = false;
}

void PointerSet::grow() {
    std::vector<const void*> old(slots_.empty() ? kFirstCapacity : slots_.size() * 2, nullptr);
    old.swap(slots_);
    size_ = 0;
    for (const void* p : old)
        if (p) insert(p);
}

} // namespace eng
