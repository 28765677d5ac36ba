// The key store stand-in: what it seals opens again only under the same alias and context, each
// seal draws a fresh nonce, and a changed byte or a lost key is refused rather than misread.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/FileUtils.h"
#include "platform/KeyStore.h"
#include "support/TempDir.h"

namespace fh_test {
namespace {

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override { eng::FileUtils::getInstance()->setWritablePath(tmp.path()); }
    void TearDown() override { eng::FileUtils::destroyInstance(); }
    TempDir tmp;
};

TEST_F(KeyStoreTest, SealedSecretsOpenUnderTheirAliasAndContextOnly) {
    const std::string secret = "pass word 32 characters long!!!!";
    const std::string sealed = KeyStore::seal("accounts", secret, "tester01");
    ASSERT_TRUE(KeyStore::isSealed(sealed));
    EXPECT_EQ(sealed.find(secret), std::string::npos);
    std::string back;
    ASSERT_TRUE(KeyStore::open("accounts", sealed, "tester01", back));
    EXPECT_EQ(back, secret);
    // The same secret twice never seals alike: each seal has its own nonce.
    EXPECT_NE(KeyStore::seal("accounts", secret, "tester01"), sealed);
    // Another context or another alias's key does not open it, and says nothing of the secret.
    EXPECT_FALSE(KeyStore::open("accounts", sealed, "tester02", back));
    EXPECT_TRUE(back.empty());
    KeyStore::seal("other", "x", "tester01");
    EXPECT_FALSE(KeyStore::open("other", sealed, "tester01", back));
    // An empty secret round-trips too.
    ASSERT_TRUE(KeyStore::open("accounts", KeyStore::seal("accounts", "", "c"), "c", back));
    EXPECT_EQ(back, "");
}

TEST_F(KeyStoreTest, ChangedBytesBrokenTextsAndALostKeyAreRefused) {
    const std::string sealed = KeyStore::seal("accounts", "secret1", "tester01");
    std::string back;
    for (size_t at : {size_t(3), sealed.size() / 2, sealed.size() - 1}) {
        std::string changed = sealed;
        changed[at] = changed[at] == '0' ? '1' : '0';
        EXPECT_FALSE(KeyStore::open("accounts", changed, "tester01", back)) << at;
    }
    for (const std::string& broken : {std::string("secret1"), std::string("g1:"), std::string("g1:abc"),
                                      std::string("g1:zz") + sealed.substr(5), sealed.substr(0, 20)})
        EXPECT_FALSE(KeyStore::open("accounts", broken, "tester01", back)) << broken;
    // Aliases are bare names: none reaches outside the store's folder.
    EXPECT_TRUE(KeyStore::seal("../accounts", "secret1", "tester01").empty());
    KeyStore::forget("accounts");
    EXPECT_FALSE(KeyStore::open("accounts", sealed, "tester01", back));
}

// Owner-only modes are set again at every load, and a key file of the wrong size is moved aside
// with a log line instead of being written over.
TEST_F(KeyStoreTest, ModesAreRepairedAtEveryLoadAndAWrongSizeKeyIsSetAside) {
    namespace fs = std::filesystem;
    const std::string sealed = KeyStore::seal("accounts", "secret1", "tester01");
    const std::string folder = tmp.file("keystore");
    const std::string key = folder + "/accounts.key";
    const auto modes = [](const std::string& path) { return fs::status(path).permissions() & fs::perms::all; };
    EXPECT_EQ(modes(folder), fs::perms::owner_all);
    EXPECT_EQ(modes(key), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
    fs::permissions(key,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    std::string back;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(KeyStore::open("accounts", sealed, "tester01", back));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("owner-only again"), std::string::npos);
    EXPECT_EQ(modes(folder), fs::perms::owner_all);
    EXPECT_EQ(modes(key), fs::perms::owner_read | fs::perms::owner_write);

    for (const size_t size : {size_t{0}, size_t{31}, size_t{33}}) {
        SCOPED_TRACE(size);
        const std::string wrong(size, 'k');
        tmp.write("keystore/accounts.key", wrong);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(KeyStore::open("accounts", sealed, "tester01", back));
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("not 32"), std::string::npos) << log;
        EXPECT_EQ(tmp.read("keystore/accounts.key.bad-1"), wrong);
        // A new key seals from then on; the one set aside stays as it was.
        const std::string fresh = KeyStore::seal("accounts", "secret2", "tester01");
        ASSERT_TRUE(KeyStore::open("accounts", fresh, "tester01", back));
        EXPECT_EQ(back, "secret2");
        EXPECT_EQ(tmp.read("keystore/accounts.key.bad-1"), wrong);
        fs::remove(key + ".bad-1");
    }
}

} // namespace
} // namespace fh_test
