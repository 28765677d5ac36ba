// The key store's reader: a key file of the input's bytes and a sealed text from the input, opened
// as a remembered password is. Whatever they hold nothing crashes, and a secret sealed under
// whatever key is then in place opens again to the same bytes.
//
// Input: one byte (the key file's length, 0..63), the key file's bytes, then the sealed text; the
// byte after the key picks the context.
#include "fuzz/ScratchFolder.h"
#include "platform/KeyStore.h"

#include "engine/services/FileUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = fuzzing::scratchFolder("fuzz_key_store");
    if (size < 1) return 0;
    fuzzing::emptyFolder(folder);
    size_t keyLength = data[0] % 64;
    if (keyLength > size - 1) keyLength = size - 1;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->createDirectory(folder + "keystore");
    files->writeStringToFile(std::string(reinterpret_cast<const char*>(data) + 1, keyLength),
                             folder + "keystore/accounts.key");
    const size_t rest = 1 + keyLength;
    const std::string context = rest < size && data[rest] & 1 ? "tester01" : "";
    std::string sealed(reinterpret_cast<const char*>(data) + rest, size - rest);
    if (rest < size && data[rest] & 2) sealed = "g1:" + sealed;

    std::string secret;
    KeyStore::open("accounts", sealed, context, secret);
    const std::string mine = "pw" + std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 32));
    const std::string again = KeyStore::seal("accounts", mine, context);
    if (again.empty()) abort();
    if (!KeyStore::open("accounts", again, context, secret) || secret != mine) abort();
    return 0;
}
