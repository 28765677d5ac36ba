#pragma once
// The platform's protected key storage, as the game uses it: the key under an alias never leaves
// the store; the store seals short secrets with it and opens what it sealed. Sealing is AES-256-GCM
// with a fresh random 96-bit nonce for every seal and the 128-bit tag checked on opening, bound to
// a context text (the sealed form opens only with the same context).
//
// On the phone this is the system key store. This stand-in keeps each alias's random key in a file
// of its own, "keystore/<alias>.key" in the writable folder (a folder only its owner may enter),
// apart from the key-value store that holds the sealed texts.
#include <string>

class KeyStore {
public:
    // The sealed form of `secret` as text: "g1:" and the hex digits of nonce, ciphertext and tag.
    // The alias's key is made on first use. Empty when the store cannot seal (a bad alias, no
    // randomness, the key cannot be kept).
    static std::string seal(const std::string& alias, const std::string& secret, const std::string& context);
    // The secret back; false when `sealed` is not what this store sealed under that alias and
    // context (a changed byte, another context, a key that was lost).
    static bool open(const std::string& alias, const std::string& sealed, const std::string& context,
                     std::string& secret);
    // Whether the text has the sealed form (it may still fail to open).
    static bool isSealed(const std::string& text);
    // Drops the alias's key: what it sealed no longer opens.
    static void forget(const std::string& alias);
};
