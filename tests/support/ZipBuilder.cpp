/*
 * Collects entries in memory and writes them out as a zip archive through minizip. file() copies
 * the password current at that moment into its entry, so password() affects only files added after
 * it. Plain entries are compressed by minizip itself, while entries with a password are compressed
 * and encrypted here and handed over raw. bytes() runs write() on a temporary file and reads that
 * back.
 */
#include "support/ZipBuilder.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fh_test {

namespace {

// The traditional PKWARE encryption, written out here because the system's minizip is built
// without it: three keys stirred by each plain byte, started from the password.
class ZipCrypto {
public:
    explicit ZipCrypto(const std::string& password) {
        for (char c : password) update(static_cast<unsigned char>(c));
    }
    // The mask must come from the keys before this byte stirs them: a reader has to know the mask
    // to recover the plain byte, and only then can it update its own keys the same way.
    unsigned char encrypt(unsigned char plain) {
        uint32_t temp = (keys_[2] & 0xffff) | 2;
        unsigned char mask = static_cast<unsigned char>(((temp * (temp ^ 1)) >> 8) & 0xff);
        update(plain);
        return plain ^ mask;
    }

private:
    void update(unsigned char c) {
        const z_crc_t* table = get_crc_table();
        keys_[0] = table[(keys_[0] ^ c) & 0xff] ^ (keys_[0] >> 8);
        keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1u;
        keys_[2] = table[(keys_[2] ^ (keys_[1] >> 24)) & 0xff] ^ (keys_[2] >> 8);
    }
    uint32_t keys_[3] = {305419896u, 591751049u, 878082192u};
};

std::string rawDeflate(const std::string& data) {
    // Negative window bits give a bare deflate stream without zlib header and checksum, the form a
    // zip entry holds.
    z_stream s{};
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Sized for the worst case, so that the single Z_FINISH call below can complete; total_out
    // then trims the rest.
    std::string out(deflateBound(&s, static_cast<uLong>(data.size())) + 16, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(&out[0]);
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

} // namespace

ZipBuilder& ZipBuilder::file(const std::string& name, const std::string& content, bool deflate) {
    entries_.push_back(Entry{name, content, password_, deflate});
    return *this;
}

ZipBuilder& ZipBuilder::dir(const std::string& name) {
    // The empty password keeps a folder entry unencrypted even after password() was called.
    entries_.push_back(Entry{name, std::string(), std::string(), false});
    return *this;
}

ZipBuilder& ZipBuilder::password(const std::string& password) {
    password_ = password;
    return *this;
}

bool ZipBuilder::write(const std::string& path) const {
    std::remove(path.c_str());
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const Entry& e : entries_) {
        zip_fileinfo info{};
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(e.content.data()),
                                static_cast<uInt>(e.content.size()));
        const int method = e.deflate ? Z_DEFLATED : 0;
        const int level = e.deflate ? Z_DEFAULT_COMPRESSION : 0;
        const bool encrypt = !e.password.empty();
        if (!encrypt) {
            ok = zipOpenNewFileInZip3_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level, 0,
                                         -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0) == ZIP_OK;
            if (ok && !e.content.empty()) {
                ok = zipWriteInFileInZip(zip, e.content.data(), static_cast<unsigned>(e.content.size())) == ZIP_OK;
            }
            if (zipCloseFileInZip(zip) != ZIP_OK) ok = false;
        } else {
            // Written raw: the 12-byte encryption header (ending in the CRC's two high bytes),
            // then the compressed data, all encrypted; the entry is flagged as encrypted.
            std::string data = e.deflate ? rawDeflate(e.content) : e.content;
            std::string raw;
            // Fixed filler (0x5a, 0x7f, 0xa4, ...) instead of random bytes, so equal entries give
            // equal bytes. A CRC of 0x12345678 then adds 0x34 and 0x12; the last byte lets a
            // reader check the password.
            for (int i = 0; i < 10; ++i) raw.push_back(static_cast<char>(0x5a + 37 * i));
            raw.push_back(static_cast<char>((crc >> 16) & 0xff));
            raw.push_back(static_cast<char>((crc >> 24) & 0xff));
            raw += data;
            // Each entry starts from fresh keys, and the header goes through first because its
            // bytes stir the keys used for the data.
            ZipCrypto crypto(e.password);
            for (char& c : raw) c = static_cast<char>(crypto.encrypt(static_cast<unsigned char>(c)));
            ok = zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level, 1,
                                         -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                         /*flagBase: encrypted*/ 1, 0) == ZIP_OK;
            if (ok) ok = zipWriteInFileInZip(zip, raw.data(), static_cast<unsigned>(raw.size())) == ZIP_OK;
            // minizip saw only encrypted bytes, so the plain size and CRC must be given here. A
            // stored "hello" has 17 bytes written but a size of 5.
            if (zipCloseFileInZipRaw64(zip, e.content.size(), crc) != ZIP_OK) ok = false;
        }
        if (!ok) break;
    }
    // Closed after a failed entry too, to release the handle; the incomplete file then stays at
    // `path`.
    if (zipClose(zip, nullptr) != ZIP_OK) ok = false;
    return ok;
}

std::vector<uint8_t> ZipBuilder::bytes() const {
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base && *base ? base : "/tmp") + "/fishhall-zip-XXXXXX";
    int fd = mkstemp(path.data());
    // An empty result means failure, as even an archive without entries has an end record.
    if (fd < 0) return {};
    ::close(fd);
    std::vector<uint8_t> out;
    if (write(path)) {
        std::ifstream in(path, std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
    return out;
}

} // namespace fh_test
