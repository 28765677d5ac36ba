// The remembered accounts of the login panel: the most-recent-first rotation, passwords kept only
// sealed under keys of their own, the entries of earlier versions moved and deleted, and every
// entry that must go gone.
#include <gtest/gtest.h>

#include <vector>

#include "account/RememberedAccounts.h"
#include "data/CUtility.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/KeyStore.h"
#include "support/TempDir.h"

namespace fh_test {
namespace {

using List = std::vector<std::string>;

class RememberedAccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::UserDefault::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath(tmp.path());
    }
    void TearDown() override {
        eng::UserDefault::destroyInstance();
        eng::FileUtils::destroyInstance();
    }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
    static std::string remembered(const std::string& account) {
        std::string p;
        return RememberedAccounts::password(account, p) ? p : std::string("<none>");
    }
    static void remember(const List& accounts) {
        for (auto it = accounts.rbegin(); it != accounts.rend(); ++it)
            if (!it->empty()) RememberedAccounts::loggedIn(*it, true, "pw-" + *it);
    }
    TempDir tmp;
};

TEST_F(RememberedAccountsTest, ALoginMovesItsAccountToTheTopWithoutDuplicates) {
    const struct {
        List before;
        std::string login;
        List after;
    } cases[] = {
        {{"", "", ""}, "a", {"a", "", ""}},      {{"a", "", ""}, "b", {"b", "a", ""}},
        {{"a", "b", ""}, "a", {"a", "b", ""}},   {{"a", "b", ""}, "b", {"b", "a", ""}},
        {{"a", "b", "c"}, "c", {"c", "a", "b"}}, {{"a", "b", "c"}, "b", {"b", "a", "c"}},
        {{"a", "b", "c"}, "d", {"d", "a", "b"}},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        eng::FileUtils::getInstance()->setWritablePath(fresh.path());
        eng::UserDefault::destroyInstance();
        remember(c.before);
        ASSERT_EQ(RememberedAccounts::accounts(), c.before);
        RememberedAccounts::loggedIn(c.login, false, "");
        EXPECT_EQ(RememberedAccounts::accounts(), c.after) << c.login;
        eng::UserDefault::destroyInstance();
    }
}

TEST_F(RememberedAccountsTest, PasswordsAreSealedAndGoneWhenNoLongerRemembered) {
    remember({"a", "b", "c"});
    // Sealed under a key of its own, never in the clear.
    const std::string stored = store()->getStringForKey(RememberedAccounts::passwordKey("a"), "");
    EXPECT_TRUE(KeyStore::isSealed(stored));
    EXPECT_EQ(stored.find("pw-a"), std::string::npos);
    EXPECT_EQ(remembered("a"), "pw-a");
    // Remembering switched off forgets it.
    RememberedAccounts::loggedIn("b", false, "pw-b");
    EXPECT_EQ(remembered("b"), "<none>");
    EXPECT_FALSE(store()->hasKey(RememberedAccounts::passwordKey("b")));
    // The account that falls off the list leaves no password behind ("c" was the oldest).
    RememberedAccounts::loggedIn("d", true, "pw-d");
    EXPECT_EQ(RememberedAccounts::accounts(), (List{"d", "b", "a"}));
    EXPECT_FALSE(store()->hasKey(RememberedAccounts::passwordKey("c")));
    // A changed password is forgotten too.
    RememberedAccounts::forgetPassword("a");
    EXPECT_EQ(remembered("a"), "<none>");
    EXPECT_EQ(remembered("d"), "pw-d");
    // A sealed password whose key was lost counts as not remembered.
    KeyStore::forget(RememberedAccounts::kKeyAlias);
    EXPECT_EQ(remembered("d"), "<none>");
}

TEST_F(RememberedAccountsTest, LegacyEntriesAreSealedThenDeletedAndSettingsAreLeftAlone) {
    // An earlier version's store: the password under the account itself, scrambled with the
    // one-byte XOR, the marker for a password not remembered, and an account that shares its
    // name with a setting of the game.
    store()->setStringForKey("remember account 1", "tester01");
    store()->setStringForKey("remember account 2", "tester02");
    store()->setStringForKey("remember account 3", "musicVol");
    store()->setStringForKey("tester01", CUtility::StringSecretKey("old secret"));
    store()->setStringForKey("tester02", RememberedAccounts::kNotRemembered);
    store()->setFloatForKey("musicVol", 0.25f);

    EXPECT_EQ(RememberedAccounts::accounts(), (List{"tester01", "tester02", "musicVol"}));
    EXPECT_EQ(remembered("tester01"), "old secret");
    EXPECT_EQ(remembered("tester02"), "<none>");
    EXPECT_FALSE(store()->hasKey("tester01"));
    EXPECT_FALSE(store()->hasKey("tester02"));
    EXPECT_FLOAT_EQ(store()->getFloatForKey("musicVol", 1), 0.25f);

    // Remembering a password for the account named like the setting leaves the setting as it is.
    RememberedAccounts::loggedIn("musicVol", true, "pw");
    EXPECT_FLOAT_EQ(store()->getFloatForKey("musicVol", 1), 0.25f);
    EXPECT_EQ(remembered("musicVol"), "pw");

    // The store read again after a restart: the migration does not run twice.
    eng::UserDefault::destroyInstance();
    store()->setStringForKey("tester01", "written later by something else");
    EXPECT_EQ(remembered("tester01"), "old secret");
    EXPECT_TRUE(store()->hasKey("tester01"));
}

TEST_F(RememberedAccountsTest, EveryLegacyEntryInTheStoreIsMovedButNoSettingIsTaken) {
    // Old passwords of accounts that already fell off the list, next to settings whose names an
    // account could have: one on the list itself, text settings (one emptied) and other types.
    store()->setStringForKey("remember account 1", "packUnpacking");
    store()->setStringForKey("packUnpacking", "res_2.zip");
    store()->setStringForKey("gone01", CUtility::StringSecretKey("older secret"));
    store()->setStringForKey("gone02", RememberedAccounts::kNotRemembered);
    store()->setStringForKey("isShowCatchCrabRule", "");
    store()->setBoolForKey("hasSeenTip", true);
    store()->setIntegerForKey("level", 12);
    store()->setStringForKey("1-大厅", "2026-12-29");
    store()->flush();
    // The store as a restarted program reads it.
    eng::UserDefault::destroyInstance();

    EXPECT_EQ(RememberedAccounts::accounts(), (List{"packUnpacking", "", ""}));
    EXPECT_EQ(store()->getStringForKey("packUnpacking", ""), "res_2.zip");
    EXPECT_EQ(remembered("packUnpacking"), "<none>");
    EXPECT_EQ(remembered("gone01"), "older secret");
    EXPECT_FALSE(store()->hasKey("gone01"));
    EXPECT_FALSE(store()->hasKey("gone02"));
    EXPECT_FALSE(store()->hasKey(RememberedAccounts::passwordKey("gone02")));
    EXPECT_TRUE(store()->hasKey("isShowCatchCrabRule"));
    EXPECT_TRUE(store()->getBoolForKey("hasSeenTip", false));
    EXPECT_EQ(store()->getIntegerForKey("level", 0), 12);
    EXPECT_EQ(store()->getStringForKey("1-大厅", ""), "2026-12-29");
}

} // namespace
} // namespace fh_test
