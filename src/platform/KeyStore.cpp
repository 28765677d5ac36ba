/*
 * Seals short texts with AES-256-GCM under a random key kept in one file per alias, and opens them
 * again. seal() loads or creates the key, encrypts under a new nonce and returns prefixed hex;
 * open() reverses these steps but never creates a key. Both go through loadKey, which also repairs
 * file modes, and through gcm, which does the cipher work in either direction. No key stays in
 * memory between calls, so each one reads the key file again.
 */
#include "platform/KeyStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/SafePath.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace {

// These sizes fix the stored layout: changing the nonce or tag size makes texts sealed earlier
// unreadable, and changing the key size makes loadKey set existing key files aside.
constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
// Its length, three, is also written as a number in isSealed and open, so the three places must
// change together.
constexpr const char* kPrefix = "g1:";

using Bytes = std::vector<uint8_t>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The alias enters the path unchanged, so callers check it with isBareName first.
std::string folder() { return eng::FileUtils::getInstance()->getWritablePath() + "keystore/"; }
std::string keyPath(const std::string& alias) { return folder() + alias + ".key"; }

// Owner-only modes on the folder and the key file, set again at every load: a folder or file
// whose modes were widened since (a copy, a restore, another tool) is closed again.
void repairModes(const std::string& path, std::filesystem::perms perms) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return;
    // Only the permission bits are compared: a key file at 0644 differs from 0600 and is reset,
    // one already at 0600 is left alone without a log line.
    if ((status.permissions() & std::filesystem::perms::all) == perms) return;
    std::filesystem::permissions(path, perms, std::filesystem::perm_options::replace, ec);
    eng::log("KeyStore: %s was open to others; its modes are owner-only again%s", path.c_str(),
             ec ? " (could not be set)" : "");
}

// The folder needs the execute bit to be entered, hence 0700; the key file gets 0600.
constexpr auto kFolderModes = std::filesystem::perms::owner_all;
constexpr auto kKeyModes = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The alias's key; with `make`, a new random one is made and kept when there is none. A key file
// of the wrong size is never written over: it is moved aside ("<alias>.key.bad-<n>") with a log
// line, so that what it was can still be looked at.
bool loadKey(const std::string& alias, bool make, Bytes& key) {
    // Must come before any use of keyPath, so that an alias cannot name a file outside the folder.
    if (!isBareName(alias)) {
        eng::log("KeyStore: refused the alias %s", alias.c_str());
        return false;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    repairModes(folder(), kFolderModes);
    if (files->readFile(keyPath(alias), key)) {
        repairModes(keyPath(alias), kKeyModes);
        if (key.size() == kKeyBytes) return true;
        const std::string aside = files->setAside(keyPath(alias));
        eng::log("KeyStore: the key of %s has %zu bytes, not %zu; it is kept as %s", alias.c_str(), key.size(),
                 kKeyBytes, aside.empty() ? "it was (it could not be moved)" : aside.c_str());
        // With the old file still in place, going on would write a new key over it, so the load
        // fails even when `make` is set.
        if (aside.empty()) {
            key.clear();
            return false;
        }
    }
    // Drops the bytes of a wrong-sized key. From here a file moved aside is treated like a missing
    // one.
    key.clear();
    if (!make) return false;
    key.resize(kKeyBytes);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        eng::log("KeyStore: no randomness for a new key");
        return false;
    }
    if (!files->createDirectory(folder())) return false;
    // Repeated because the first call does nothing when the folder did not exist yet.
    repairModes(folder(), kFolderModes);
    if (!files->writeDataToFile(key, keyPath(alias))) {
        eng::log("KeyStore: the key of %s cannot be kept", alias.c_str());
        return false;
    }
    std::error_code ignored;
    // An error here does not fail the load; the next load checks the modes again.
    std::filesystem::permissions(keyPath(alias), kKeyModes, std::filesystem::perm_options::replace, ignored);
    return true;
}

std::string toHex(const Bytes& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

// Accepts lowercase only, as toHex writes it; uppercase digits make the whole text invalid.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// `from` must not exceed the text's length, or the unsigned subtraction wraps; open() ensures this
// by checking the prefix first. The pair "3f" gives 3 << 4 | 15 = 63.
bool fromHex(const std::string& text, size_t from, Bytes& out) {
    if ((text.size() - from) % 2 != 0) return false;
    out.clear();
    for (size_t i = from; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    return true;
}

// One pass of AES-256-GCM over `in`: encrypting writes the tag into `tag`, decrypting checks it.
bool gcm(bool encrypt, const Bytes& key, const uint8_t* nonce, const std::string& context, const uint8_t* in, size_t n,
         uint8_t* out, uint8_t* tag) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    auto init = encrypt ? &EVP_EncryptInit_ex : &EVP_DecryptInit_ex;
    auto update = encrypt ? &EVP_EncryptUpdate : &EVP_DecryptUpdate;
    int len = 0;
    // The cipher is chosen first without key or nonce, because the nonce length has to be set
    // before the nonce itself is passed.
    if (init(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return false;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) != 1)
        return false;
    if (init(ctx.get(), nullptr, nullptr, key.data(), nonce) != 1) return false;
    // A null output buffer feeds the context in as authenticated data: it is covered by the tag
    // but not encrypted or stored, so open() needs the same text again.
    if (!context.empty() && update(ctx.get(), nullptr, &len, reinterpret_cast<const uint8_t*>(context.data()),
                                   static_cast<int>(context.size())) != 1)
        return false;
    if (n > 0 && update(ctx.get(), out, &len, in, static_cast<int>(n)) != 1) return false;
    if (encrypt) {
        if (EVP_EncryptFinal_ex(ctx.get(), out + n, &len) != 1) return false;
        return EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) == 1;
    }
    // The expected tag must be set before the final step, which compares it and fails on a
    // mismatch.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag) != 1) return false;
    return EVP_DecryptFinal_ex(ctx.get(), out + n, &len) == 1;
}

} // namespace

// A 5-byte secret gives 12 + 5 + 16 = 33 bytes, so 66 hex digits and 69 characters with the
// prefix. An empty secret is allowed and gives 59, so an empty result always means failure.
std::string KeyStore::seal(const std::string& alias, const std::string& secret, const std::string& context) {
    Bytes key;
    if (!loadKey(alias, true, key)) return std::string();
    // nonce | ciphertext | tag
    Bytes sealed(kNonceBytes + secret.size() + kTagBytes);
    // The nonce must be new for each seal, since GCM loses its protection when a nonce repeats
    // under one key.
    if (RAND_bytes(sealed.data(), static_cast<int>(kNonceBytes)) != 1) return std::string();
    uint8_t* body = sealed.data() + kNonceBytes;
    if (!gcm(true, key, sealed.data(), context, reinterpret_cast<const uint8_t*>(secret.data()), secret.size(), body,
             body + secret.size()))
        return std::string();
    return kPrefix + toHex(sealed);
}

bool KeyStore::isSealed(const std::string& text) { return text.compare(0, 3, kPrefix) == 0; }

bool KeyStore::open(const std::string& alias, const std::string& sealed, const std::string& context,
                    std::string& secret) {
    secret.clear();
    Bytes bytes, key;
    // The size check keeps the subtraction below from wrapping; exactly 28 bytes is valid and
    // holds an empty secret.
    if (!isSealed(sealed) || !fromHex(sealed, 3, bytes) || bytes.size() < kNonceBytes + kTagBytes) return false;
    if (!loadKey(alias, false, key)) return false;
    const size_t n = bytes.size() - kNonceBytes - kTagBytes;
    std::string plain(n, '\0');
    uint8_t* body = bytes.data() + kNonceBytes;
    // Decryption fills `plain` before the tag is checked, so it reaches `secret` only after
    // success; on failure the caller sees an empty string.
    if (!gcm(false, key, bytes.data(), context, body, n, reinterpret_cast<uint8_t*>(plain.data()), body + n))
        return false;
    secret = std::move(plain);
    return true;
}

// A later seal() under this alias makes a new key, which does not open the older texts. A bad
// alias is ignored without a log line.
void KeyStore::forget(const std::string& alias) {
    if (!isBareName(alias)) return;
    eng::FileUtils::getInstance()->removeFile(keyPath(alias));
}
