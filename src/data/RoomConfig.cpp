/*
 * Moves a fishing-table row between text columns, its binary cache record and memory, and finds
 * rows by room id and line id. The binary reader and writer must keep the same field order and
 * widths, because the record carries no field names.
 */
#include "data/RoomConfig.h"

#include "data/CConfigReader.h"

void RoomConfig::ParseItem(CReaderRow& row) {
    roomId = row.CellOrEmpty("roomId").IntValue();
    onlineId = static_cast<int8_t>(row.CellOrEmpty("onlineId").IntValue());
    roomName = row.CellOrEmpty("roomName").StringValue();
    goldsBottomLimit = row.CellOrEmpty("goldsBottomLimit").IntValue();
    goldsUpLimit = row.CellOrEmpty("goldsUpLimit").IntValue();
    row.CellOrEmpty("bulletSize").VecInt(bulletSize, ',');
    // No column fills extraList, so parsing text leaves it as it was.
    row.CellOrEmpty("bossType").VecInt16(bossType, ',');
}

bool RoomConfig::LoadFromBinary(FILE* f) {
    // The id takes one signed byte in the record and is widened after the read.
    int8_t key = 0;
    if (!BinIO::readI8(f, key)) return false;
    roomId = key;
    // The chain stops at the first failed read, leaving the later fields untouched.
    return BinIO::readI8(f, onlineId) && BinIO::readText(f, roomName) && BinIO::readI32(f, goldsBottomLimit) &&
           BinIO::readI32(f, goldsUpLimit) && BinIO::readListI32(f, bulletSize) && BinIO::readListI16(f, bossType) &&
           BinIO::readListI16(f, extraList);
}

void RoomConfig::SaveToBinary(FILE* f) {
    // Only ids from -128 to 127 read back unchanged.
    BinIO::writeI8(f, static_cast<int8_t>(roomId));
    BinIO::writeI8(f, onlineId);
    BinIO::writeText(f, roomName);
    BinIO::writeI32(f, goldsBottomLimit);
    BinIO::writeI32(f, goldsUpLimit);
    BinIO::writeListI32(f, bulletSize);
    BinIO::writeListI16(f, bossType);
    // The third list too, so that a written cache reads back record for record.
    BinIO::writeListI16(f, extraList);
}

RoomList* RoomList::SharedRoomList() {
    static RoomList list;
    // Done on each access, so the lookup below also goes through it.
    list.ensureCopied();
    return &list;
}

RoomConfig* RoomList::getCfgByRoomIdOnlineId(int roomId, int onlineId) {
    for (RoomConfig* row : *SharedRoomList()) {
        if (row->roomId == roomId && row->onlineId == onlineId) return row;
    }
    return nullptr;
}
