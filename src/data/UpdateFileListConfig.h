/*
 * Pairs each file name with a version number and offers one shared list to query. Rows carry a
 * fileId as their uid, but the lookup goes by name. A name without a row gives null, which callers
 * must check before reading version.
 */
#pragma once
// Versions of downloaded files: kind 11, "updateFileListConfig.aps".
#include "data/CachedRowList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class UpdateFileListConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    bool LoadFromBinary(FILE* f) override;
    void SaveToBinary(FILE* f) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(fileId); }

    int fileId = 0;
    std::string fileName;
    int version = 0;
};

class UpdateFileList : public CachedRowList<UpdateFileListConfig, eConfigData_UpdateFileList> {
public:
    static UpdateFileList* SharedUpdateFileList();
    static UpdateFileListConfig* getConfigByName(const std::string& name);
};
