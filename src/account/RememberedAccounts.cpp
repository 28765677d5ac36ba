#include "account/RememberedAccounts.h"

#include <algorithm>

#include "account/AccountRules.h"
#include "data/CUtility.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"
#include "platform/CDownloadData.h"
#include "platform/KeyStore.h"

namespace {

// Set once the entries of earlier versions have been moved.
constexpr const char* kMigratedKey = "remember password sealed";

// The settings the game writes under names an account could have; such an entry is a setting, not
// an old password.
const char* const kOwnSettings[] = {
    "musicVol",    "effectVol",         "UserId",           "TipNewsUserId",      "Time",
    "isAgreeDeal", "hasLoadedStartRes", "hasLoadedVersion", "isShowCatchCrabRule"};

bool isOwnSetting(const std::string& name) {
    return name == CDownloadData::kUnfinishedUnpackKey ||
           std::find(std::begin(kOwnSettings), std::end(kOwnSettings), name) != std::end(kOwnSettings);
}

bool isAccountName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return AccountRules::isLetterOrDigit(static_cast<unsigned char>(c));
    });
}

// An entry an earlier version wrote for an account: named like an account and no setting, holding
// text that is either the marker or a scrambled password the login box could have taken (printable
// bytes only). A setting of another type, an empty text or one that unscrambles to other bytes is
// left alone.
bool isOldPasswordEntry(const eng::UserDefault& s, const std::string& key) {
    if (!isAccountName(key) || isOwnSetting(key) || s.typeForKey(key) != eng::Value::Type::STRING) return false;
    const std::string old = s.getStringForKey(key, "");
    if (old.empty()) return false;
    if (old == RememberedAccounts::kNotRemembered) return true;
    const std::string plain = CUtility::StringSecretKey(old);
    return std::all_of(plain.begin(), plain.end(),
                       [](char c) { return AccountRules::isPrintable(static_cast<unsigned char>(c)); });
}

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

void seal(const std::string& account, const std::string& password) {
    const std::string sealed = KeyStore::seal(RememberedAccounts::kKeyAlias, password, account);
    if (sealed.empty()) {
        // Nothing readable is kept in its place.
        eng::log("RememberedAccounts: the password of an account cannot be sealed; it is not remembered");
        store()->deleteValueForKey(RememberedAccounts::passwordKey(account));
        return;
    }
    store()->setStringForKey(RememberedAccounts::passwordKey(account), sealed);
}

} // namespace

std::string RememberedAccounts::accountKey(int position) { return "remember account " + std::to_string(position); }

std::string RememberedAccounts::passwordKey(const std::string& account) { return "remember password " + account; }

std::vector<std::string> RememberedAccounts::accounts() {
    migrateOldEntries();
    std::vector<std::string> list;
    for (int i = 1; i <= kCount; ++i) list.push_back(store()->getStringForKey(accountKey(i), ""));
    return list;
}

bool RememberedAccounts::password(const std::string& account, std::string& password) {
    password.clear();
    if (account.empty()) return false;
    migrateOldEntries();
    const std::string sealed = store()->getStringForKey(passwordKey(account), "");
    if (sealed.empty()) return false;
    if (KeyStore::open(kKeyAlias, sealed, account, password)) return true;
    eng::log("RememberedAccounts: a remembered password no longer opens; it counts as not remembered");
    return false;
}

void RememberedAccounts::loggedIn(const std::string& account, bool remember, const std::string& password) {
    if (account.empty()) return;
    const std::vector<std::string> before = accounts();
    std::vector<std::string> after = before;
    if (account != before[0]) {
        // The account leaves its place (or the last place, when it is new) and goes on top;
        // a new account fills the first empty place instead when there is one.
        auto at = std::find(after.begin(), after.end(), account);
        if (at == after.end()) at = std::find(after.begin(), after.end(), std::string());
        if (at == after.end()) at = after.end() - 1;
        after.erase(at);
        after.insert(after.begin(), account);
    }
    for (int i = 0; i < kCount; ++i) store()->setStringForKey(accountKey(i + 1), after[static_cast<size_t>(i)]);
    for (const std::string& old : before) {
        if (!old.empty() && std::find(after.begin(), after.end(), old) == after.end())
            store()->deleteValueForKey(passwordKey(old));
    }
    if (remember) {
        seal(account, password);
    } else {
        store()->deleteValueForKey(passwordKey(account));
    }
    store()->flush();
}

void RememberedAccounts::forgetPassword(const std::string& account) {
    if (account.empty()) return;
    migrateOldEntries();
    store()->deleteValueForKey(passwordKey(account));
    store()->flush();
}

void RememberedAccounts::migrateOldEntries() {
    eng::UserDefault* s = store();
    if (s->getBoolForKey(kMigratedKey, false)) return;
    // Every old entry in the store, also those of accounts that already fell off the list.
    for (const std::string& account : s->keys()) {
        if (!isOldPasswordEntry(*s, account)) continue;
        const std::string old = s->getStringForKey(account, "");
        if (old != kNotRemembered && !s->hasKey(passwordKey(account))) seal(account, CUtility::StringSecretKey(old));
        s->deleteValueForKey(account);
    }
    s->setBoolForKey(kMigratedKey, true);
    s->flush();
}
