// Bad input for the scrambled server switch file: records are read as far as the bytes go.
#include "data/CConfigDataMgr.h"
#include "data/SCConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    SCList::readSwitchFile(file);
    std::fclose(file);
    for (SCConfig* row : *SCList::SharedSCList()) (void)row->scValue.size();
    (void)SCList::getConfigByName("isOpenDuiHuan")->scValue;
    CConfigDataMgr::resetAll();
    return 0;
}
