/*
 * Streams one archive entry at a time: open resets the counters and picks the path, read hands out
 * plain bytes while adding them to a running size and CRC, and close compares both with the
 * record. Plain entries are inflated by minizip; encrypted ones come raw and pass through decrypt
 * and, if deflated, through zlib here. The cipher keys move on with every byte, so bytes must be
 * decrypted once each and in order. Callers read until 0 before they trust close.
 */
#include "platform/ZipEntryReader.h"

namespace {

constexpr size_t kInputChunk = 4096;
constexpr size_t kCryptHeaderSize = 12;
constexpr uLong kFlagEncrypted = 1;
constexpr uLong kFlagDataDescriptor = 8;
constexpr uLong kFlagStrongEncryption = 64;

} // namespace

ZipEntryReader::ZipEntryReader(unzFile archive) : zip_(archive) {}

// Ends only the entry; the archive handle stays with the caller and must outlive this reader.
ZipEntryReader::~ZipEntryReader() {
    if (open_) close();
}

// An error sticks: later reads return -1 and close returns false until the next open clears it.
int ZipEntryReader::fail() {
    failed_ = true;
    return -1;
}

bool ZipEntryReader::open(const unz_file_info64& info, const char* password) {
    // One entry at a time: a second open without a close is refused and leaves the running one
    // untouched.
    if (open_ || !zip_) return false;
    crc_ = crc32(0L, Z_NULL, 0);
    total_ = 0;
    expectedCrc_ = info.crc;
    expectedSize_ = info.uncompressed_size;
    failed_ = streamEnd_ = inputEnd_ = inflating_ = false;
    encrypted_ = (info.flag & kFlagEncrypted) != 0;
    if (!encrypted_) {
        open_ = unzOpenCurrentFile(zip_) == UNZ_OK;
        return open_;
    }
    return openEncrypted(info, password);
}

// The key schedule of the traditional PKWARE encryption: three 32-bit keys stirred by every plain
// byte, started from fixed values and the password.
void ZipEntryReader::updateKeys(unsigned char plain) {
    const z_crc_t* table = get_crc_table();
    keys_[0] = table[(keys_[0] ^ plain) & 0xff] ^ (keys_[0] >> 8);
    keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1u;
    keys_[2] = table[(keys_[2] ^ (keys_[1] >> 24)) & 0xff] ^ (keys_[2] >> 8);
}

void ZipEntryReader::decrypt(unsigned char* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t temp = (keys_[2] & 0xffff) | 2;
        bytes[i] = static_cast<unsigned char>(bytes[i] ^ (((temp * (temp ^ 1)) >> 8) & 0xff));
        // Runs after the XOR because the keys are stirred by the plain byte, not the encrypted
        // one.
        updateKeys(bytes[i]);
    }
}

bool ZipEntryReader::openEncrypted(const unz_file_info64& info, const char* password) {
    if (!password || !*password) return false;
    if ((info.flag & kFlagStrongEncryption) != 0) return false;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) return false;
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(zip_, &method, &level, 1) != UNZ_OK) return false;
    open_ = true;

    keys_[0] = 305419896u;
    keys_[1] = 591751049u;
    keys_[2] = 878082192u;
    for (const char* p = password; *p; ++p) updateKeys(static_cast<unsigned char>(*p));

    unsigned char header[kCryptHeaderSize];
    size_t got = 0;
    while (got < kCryptHeaderSize) {
        int n = unzReadCurrentFile(zip_, header + got, static_cast<unsigned>(kCryptHeaderSize - got));
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got == kCryptHeaderSize) decrypt(header, got);
    // The last header byte repeats the high byte of the CRC, or of the DOS time when the sizes
    // and CRC follow the data.
    const uLong check = (info.flag & kFlagDataDescriptor) ? (info.dosDate >> 8) & 0xff : (info.crc >> 24) & 0xff;
    // The test covers one byte, so about one wrong password in 256 gets past it; such an entry is
    // left to inflate and to the size and CRC test in close.
    if (got != kCryptHeaderSize || header[kCryptHeaderSize - 1] != check) {
        close();
        return false;
    }
    if (info.compression_method == Z_DEFLATED) {
        stream_ = z_stream{};
        // Negative window bits select raw deflate, since zip entries carry no zlib header or
        // trailer.
        if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) {
            close();
            return false;
        }
        inflating_ = true;
        input_.resize(kInputChunk);
    }
    return true;
}

bool ZipEntryReader::fillInput() {
    int n = unzReadCurrentFile(zip_, input_.data(), static_cast<unsigned>(input_.size()));
    if (n < 0) return false;
    if (n == 0) inputEnd_ = true;
    decrypt(input_.data(), static_cast<size_t>(n));
    stream_.next_in = input_.data();
    stream_.avail_in = static_cast<uInt>(n);
    return true;
}

int ZipEntryReader::readInflated(char* out, unsigned size) {
    while (true) {
        if (stream_.avail_in == 0 && !inputEnd_ && !fillInput()) return fail();
        stream_.next_out = reinterpret_cast<Bytef*>(out);
        stream_.avail_out = size;
        int rc = inflate(&stream_, Z_NO_FLUSH);
        unsigned produced = size - stream_.avail_out;
        if (rc == Z_STREAM_END) {
            // Bytes may come out together with the end mark, so they are returned first and the
            // next read gives 0.
            streamEnd_ = true;
        } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
            // Z_BUF_ERROR only means that no progress was possible; the loop then fetches more
            // input.
            return fail();
        }
        if (produced > 0) return static_cast<int>(produced);
        if (streamEnd_) return 0;
        if (stream_.avail_in == 0 && inputEnd_) return fail(); // the data ended inside the stream
    }
}

int ZipEntryReader::read(char* out, unsigned size) {
    if (!open_ || failed_) return -1;
    if (size == 0) return 0;
    int n;
    if (inflating_) {
        n = readInflated(out, size);
    } else {
        n = unzReadCurrentFile(zip_, out, size);
        if (n < 0) return fail();
        if (encrypted_) decrypt(reinterpret_cast<unsigned char*>(out), static_cast<size_t>(n));
    }
    if (n <= 0) return n;
    crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(out), static_cast<uInt>(n));
    total_ += static_cast<uint64_t>(n);
    // More than the record announces: a damaged stream or a wrong record; stop inflating it.
    if (total_ > expectedSize_) return fail();
    return n;
}

bool ZipEntryReader::close() {
    if (!open_) return false;
    open_ = false;
    bool ok = !failed_;
    if (inflating_) {
        // The last bytes can come out before the end mark is seen, so a caller that stops short of
        // the 0 gets false here.
        ok = ok && streamEnd_;
        inflateEnd(&stream_);
        inflating_ = false;
    }
    // minizip checks the CRC of a plain entry read to its end; for raw reads it checks nothing.
    if (unzCloseCurrentFile(zip_) != UNZ_OK) ok = false;
    return ok && total_ == expectedSize_ && crc_ == expectedCrc_;
}
