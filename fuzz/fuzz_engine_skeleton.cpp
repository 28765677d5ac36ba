// Feeds random text to the skeleton reader, which reads "*_ske.json" files from packs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/services/Armature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ArmatureFactory::parseSkeleton(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
