#include "engine/services/TextureKey.h"

#include <mutex>

namespace eng {

namespace {
// Read by background texture loaders, so kept under a lock.
std::mutex g_mutex;
std::array<uint32_t, 4> g_key{};
unsigned g_partsSet = 0; // bit i: word i was given
} // namespace

void TextureKey::setKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_key = {k0, k1, k2, k3};
    g_partsSet = 0xF;
}

void TextureKey::setKeyPart(int index, uint32_t value) {
    if (index < 0 || index > 3) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_key[static_cast<size_t>(index)] = value;
    g_partsSet |= 1u << index;
}

std::array<uint32_t, 4> TextureKey::getKey() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_key;
}

bool TextureKey::isSet() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_partsSet == 0xF;
}

void TextureKey::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_key = {};
    g_partsSet = 0;
}

} // namespace eng
