// Feeds random bytes to the property-list reader, which reads atlases and caches from packs.
#include <cstddef>
#include <cstdint>

#include "engine/services/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    return 0;
}
