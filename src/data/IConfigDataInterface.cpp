/*
 * Reads and writes the fields that cache records are built from. Integers are split and assembled
 * byte by byte, so the format does not depend on the host's byte order. Texts and lists build on
 * the integer routines and begin with a 16-bit count. A reader assigns its output only after all
 * its reads have succeeded; the writers report nothing.
 */
#include "data/IConfigDataInterface.h"

#include <cstring>

namespace BinIO {

namespace {

// A short read counts as failure, but the bytes that did arrive stay consumed; the file position
// is not restored.
bool readBytes(FILE* f, unsigned char* out, size_t n) { return std::fread(out, 1, n, f) == n; }

// 32767 is the largest signed 16-bit count. Without the limit, 40000 would be stored as -25536 and
// read back as an empty text or list.
size_t clampCount(size_t n) { return n > 32767 ? 32767 : n; }

} // namespace

bool readI8(FILE* f, int8_t& v) {
    unsigned char b[1];
    if (!readBytes(f, b, 1)) return false;
    v = static_cast<int8_t>(b[0]);
    return true;
}

bool readI16(FILE* f, int16_t& v) {
    unsigned char b[2];
    if (!readBytes(f, b, 2)) return false;
    // Bytes FE FF combine to 0xFFFE, which the signed cast turns into -2.
    v = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return true;
}

bool readI32(FILE* f, int32_t& v) {
    unsigned char b[4];
    if (!readBytes(f, b, 4)) return false;
    // Each byte is widened to unsigned before shifting, because a promoted int shifted by 24 could
    // run into the sign bit.
    v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                             (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
    return true;
}

bool readText(FILE* f, std::string& v) {
    int16_t count = 0;
    if (!readI16(f, count)) return false;
    // A zero or negative count gives an empty buffer, so no further bytes are read and the call
    // succeeds.
    std::string bytes(count > 0 ? static_cast<size_t>(count) : 0, '\0');
    if (!bytes.empty() && !readBytes(f, reinterpret_cast<unsigned char*>(&bytes[0]), bytes.size())) return false;
    const size_t zero = bytes.find('\0');
    // All counted bytes are already consumed, so cutting here does not misplace the next field.
    if (zero != std::string::npos) bytes.resize(zero);
    v = std::move(bytes);
    return true;
}

bool readListI16(FILE* f, std::vector<short>& v) {
    int16_t count = 0;
    if (!readI16(f, count)) return false;
    // Collected apart from v so that a file ending midway leaves the caller's list unchanged.
    std::vector<short> items;
    for (int i = 0; i < count; ++i) {
        int16_t x = 0;
        if (!readI16(f, x)) return false;
        items.push_back(x);
    }
    v = std::move(items);
    return true;
}

bool readListI32(FILE* f, std::vector<int>& v) {
    int16_t count = 0;
    if (!readI16(f, count)) return false;
    std::vector<int> items;
    for (int i = 0; i < count; ++i) {
        int32_t x = 0;
        if (!readI32(f, x)) return false;
        items.push_back(x);
    }
    v = std::move(items);
    return true;
}

void writeI8(FILE* f, int8_t v) {
    const unsigned char b = static_cast<unsigned char>(v);
    std::fwrite(&b, 1, 1, f);
}

void writeI16(FILE* f, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    const unsigned char b[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
    std::fwrite(b, 1, 2, f);
}

void writeI32(FILE* f, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    const unsigned char b[4] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>((u >> 8) & 0xFF),
                                static_cast<unsigned char>((u >> 16) & 0xFF), static_cast<unsigned char>(u >> 24)};
    std::fwrite(b, 1, 4, f);
}

void writeText(FILE* f, const std::string& v) {
    const size_t n = clampCount(v.size());
    // The count written must be the clamped one that also limits the bytes below, or a reader
    // would lose its place in the record.
    writeI16(f, static_cast<int16_t>(n));
    if (n) std::fwrite(v.data(), 1, n, f);
}

void writeListI16(FILE* f, const std::vector<short>& v) {
    const size_t n = clampCount(v.size());
    writeI16(f, static_cast<int16_t>(n));
    for (size_t i = 0; i < n; ++i) writeI16(f, v[i]);
}

void writeListI32(FILE* f, const std::vector<int>& v) {
    const size_t n = clampCount(v.size());
    writeI16(f, static_cast<int16_t>(n));
    for (size_t i = 0; i < n; ++i) writeI32(f, v[i]);
}

} // namespace BinIO
