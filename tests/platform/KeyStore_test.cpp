// The key store stand-in: what it seals opens again only under the same alias and context, each
// seal draws a fresh nonce, and a changed byte or a lost key is refused rather than misread.
#include <gtest/gtest.h>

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

} // namespace
} // namespace fh_test
