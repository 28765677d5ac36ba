#pragma once
// The base of every configuration row, and the little-endian field codec of the binary caches.
// A cache record is a row's fields one after the other: 32-bit and 16-bit integers, 8-bit values,
// texts as a signed 16-bit byte count and the bytes, lists as a signed 16-bit count and the elements.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CReaderRow;

class IConfigDataInterface {
public:
    virtual ~IConfigDataInterface() = default;
    // Fills the row from a text table row.
    virtual void ParseItem(CReaderRow&) {}
    // Reads one cache record; false when the file ended inside it (the row is then dropped).
    virtual bool LoadFromBinary(FILE*) { return true; }
    // Writes one cache record.
    virtual void SaveToBinary(FILE*) {}
    // The key of the row in the manager's maps (for most tables the id column).
    virtual uint32_t getUid() const { return 0; }
};

// Every read returns false at the end of the file and leaves the value as it was (zero for the
// fields of a new row). Negative counts read as 0.
namespace BinIO {
bool readI8(FILE* f, int8_t& v);
bool readI16(FILE* f, int16_t& v);
bool readI32(FILE* f, int32_t& v);
// A text of a 16-bit byte count; it ends early at an embedded zero byte.
bool readText(FILE* f, std::string& v);
bool readListI16(FILE* f, std::vector<short>& v);
bool readListI32(FILE* f, std::vector<int>& v);

void writeI8(FILE* f, int8_t v);
void writeI16(FILE* f, int16_t v);
void writeI32(FILE* f, int32_t v);
// Texts and lists longer than a 16-bit count allows are cut to 32767 bytes or elements.
void writeText(FILE* f, const std::string& v);
void writeListI16(FILE* f, const std::vector<short>& v);
void writeListI32(FILE* f, const std::vector<int>& v);
} // namespace BinIO
