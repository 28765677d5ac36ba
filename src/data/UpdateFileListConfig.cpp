/*
 * Records a version number per file name, in text or binary form, and looks a file up by its name.
 */
#include "data/UpdateFileListConfig.h"

#include "data/CConfigReader.h"

void UpdateFileListConfig::ParseItem(CReaderRow& row) {
    fileId = row.CellOrEmpty("fileId").IntValue();
    fileName = row.CellOrEmpty("fileName").StringValue();
    version = row.CellOrEmpty("version").IntValue();
}

bool UpdateFileListConfig::LoadFromBinary(FILE* f) {
    // The name varies in length, so version can be read only after it, in the order SaveToBinary
    // uses.
    return BinIO::readI32(f, fileId) && BinIO::readText(f, fileName) && BinIO::readI32(f, version);
}

void UpdateFileListConfig::SaveToBinary(FILE* f) {
    BinIO::writeI32(f, fileId);
    BinIO::writeText(f, fileName);
    BinIO::writeI32(f, version);
}

UpdateFileList* UpdateFileList::SharedUpdateFileList() {
    static UpdateFileList list;
    list.ensureCopied();
    return &list;
}

UpdateFileListConfig* UpdateFileList::getConfigByName(const std::string& name) {
    for (UpdateFileListConfig* row : *SharedUpdateFileList()) {
        // Compares the whole string, case included, so "A.png" does not find "a.png"; with
        // duplicate names the first row wins.
        if (row->fileName == name) return row;
    }
    return nullptr;
}
