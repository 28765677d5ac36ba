// Bad input for the ".aps" binary caches: the first byte picks the table kind, the rest is the
// file. Records are read as far as the bytes go and never past them.
#include "data/CConfigDataMgr.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const eConfigDataType kind = static_cast<eConfigDataType>(eConfigData_Fish + data[0] % 10);
    FILE* file = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!file) return 0;
    CConfigDataMgr* mgr = CConfigDataMgr::SharedPetDataConfigMgr();
    mgr->readCacheFile(file, kind);
    std::fclose(file);
    for (auto& entry : mgr->FindDataMapByType(kind)) {
        (void)mgr->FindDataByUid(entry.first, eConfigData_All);
    }
    CConfigDataMgr::resetAll();
    return 0;
}
