// Feeds random text to the skeleton reader, which reads "*_ske.json" files from packs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/services/Armature.h"

// The JSON reader recurses once a nesting level and makes many small values. Under the address
// checker each of them keeps its allocation stack and, once freed, a quarantined chunk that costs
// several times its size: replaying one corpus over and over, the process grew by 1.6 GB while it
// held 24 MB (an uninstrumented build stays flat at 12 MB), and a ten-minute run crossed
// libFuzzer's memory limit. Without allocation stacks and with a smaller quarantine it stays
// bounded; a fault's own stack is whole either way, and a run with the defaults shows where the
// memory involved was made.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0:quarantine_size_mb=64"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ArmatureFactory::parseSkeleton(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
