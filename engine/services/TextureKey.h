#pragma once
// The 128-bit key of encrypted texture archives, given to the engine as four 32-bit words at
// start-up. It is only kept here; archives are not decrypted by this engine.
#include <array>
#include <cstdint>

namespace eng {

class TextureKey {
public:
    static void setKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3);
    // One word, index 0..3; other indexes are ignored.
    static void setKeyPart(int index, uint32_t value);
    static std::array<uint32_t, 4> getKey();
    // Whether all four words were given.
    static bool isSet();
    // Forgets the key (a fresh engine).
    static void reset();
};

} // namespace eng
