#pragma once
// The accounts the login panel remembers on the device: the three most recently logged-in names,
// most recent first, in the key-value entries "remember account 1" to "remember account 3", and for
// each the password when the player asked for it to be remembered. A password is kept only sealed
// by the platform key store (platform/KeyStore.h), under "remember password <account>": a key that
// neither an account name (letters and digits only) nor another setting can take. An account that
// falls off the list, a password no longer to be remembered and a password just changed leave no
// entry behind.
//
// Earlier versions kept the password under the account name itself, scrambled with the fixed
// one-byte XOR of CUtility::StringSecretKey, or the marker "空的密码" when it was not remembered.
// The first use of the store seals those passwords and deletes the old entries; the game's own
// settings are never taken for such an entry.
#include <string>
#include <vector>

class RememberedAccounts {
public:
    static constexpr int kCount = 3;
    static constexpr const char* kNotRemembered = "空的密码";
    // The key-store alias of the sealed passwords.
    static constexpr const char* kKeyAlias = "accountPasswords";

    // The remembered accounts, most recent first, "" where there is none (always kCount entries).
    static std::vector<std::string> accounts();
    // The remembered password of `account`; false when none is remembered or it no longer opens
    // (a key store that lost its key).
    static bool password(const std::string& account, std::string& password);
    // A login with `account` succeeded: it moves to the top of the list, the password is sealed
    // when `remember` is on and forgotten otherwise, and an account that fell off the list has its
    // password forgotten. The store is flushed.
    static void loggedIn(const std::string& account, bool remember, const std::string& password);
    // Forgets the remembered password of `account` (its password was changed); flushed.
    static void forgetPassword(const std::string& account);

    // The entry keys.
    static std::string accountKey(int position); // 1 .. kCount
    static std::string passwordKey(const std::string& account);

private:
    // Moves the entries of earlier versions into sealed ones, once.
    static void migrateOldEntries();
};
