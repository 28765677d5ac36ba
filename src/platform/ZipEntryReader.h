#pragma once
// Reads the current entry of an open minizip archive as plain bytes and checks it whole: its size
// and CRC must match the archive's record once the last byte was read.
//
// Entries under the traditional PKWARE encryption are decrypted here, because the system's minizip
// is built without its own decryption: such an entry is read raw through minizip, decrypted with
// the password and inflated with zlib. The check byte at the end of the entry's 12-byte encryption
// header tells a wrong password before any data is handed out. Plain entries go through minizip.
#include <unzip.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

class ZipEntryReader {
public:
    explicit ZipEntryReader(unzFile archive);
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // Opens the archive's current entry, described by `info`. An encrypted entry needs `password`
    // (null or empty: none) and does not open without it or with a wrong one.
    bool open(const unz_file_info64& info, const char* password);
    // Up to `size` plain bytes into `out`: their count, 0 at the end of the entry, -1 on an error.
    int read(char* out, unsigned size);
    // Closes the entry; true when it was read to its end and its size and CRC held.
    bool close();

private:
    bool openEncrypted(const unz_file_info64& info, const char* password);
    int readInflated(char* out, unsigned size);
    bool fillInput();
    void decrypt(unsigned char* bytes, size_t n);
    void updateKeys(unsigned char plain);
    int fail();

    unzFile zip_;
    bool open_ = false;
    bool encrypted_ = false;
    bool inflating_ = false;
    bool streamEnd_ = false;
    bool inputEnd_ = false;
    bool failed_ = false;
    uint32_t keys_[3] = {0, 0, 0};
    z_stream stream_{};
    std::vector<unsigned char> input_;
    uLong crc_ = 0;
    uint64_t total_ = 0;
    uLong expectedCrc_ = 0;
    uint64_t expectedSize_ = 0;
};
