// Bad input for the text table reader: any bytes are refused or read as far as they go, and the
// rows they give parse into table rows without reading or writing past a buffer.
#include "data/CConfigReader.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/SwimLine2Config.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CReaderRow::m_vStrToIdx.clear();
    CConfigReader* reader = CConfigReader::SharedConfigReader();
    reader->LoadBytes(reinterpret_cast<const char*>(data), size);
    while (CReaderRow* row = reader->EnumNextRow()) {
        ItemConfig item;
        item.ParseItem(*row);
        FishTypeConfig fish;
        fish.ParseItem(*row);
        SwimLine2Config curve;
        curve.ParseItem(*row);
        for (short i = 0; i < row->GetCellCount(); ++i) {
            const CReaderCell* cell = row->GetCellByIndex(i);
            (void)cell->IntValue();
            (void)cell->FloatValue();
        }
    }
    reader->UnLoadFile();
    return 0;
}
