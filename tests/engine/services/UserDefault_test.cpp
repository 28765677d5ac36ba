// The key-value store: defaults, lenient reads and persistence across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/StoreWriter.h"
#include "engine/services/UserDefault.h"
#include "support/TempDir.h"

using eng::FileUtils;
using eng::UserDefault;

namespace {

// A temporary folder stands in for the program's writable path, so what one test stores is not
// read by the next. As a member of the fixture, the folder is still there when TearDown ends the
// singletons, which matters because a store that is shut down writes its pending changes.
class UserDefaultTest : public ::testing::Test {
protected:
    // Set before a test body first asks for the store, whose file is expected inside this folder.
    void SetUp() override { FileUtils::getInstance()->setWritablePath(tmp.path()); }
    void TearDown() override {
        eng::Director::destroyInstance();
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    // What the next run of the program sees.
    UserDefault* restart() {
        // Destroying the store forces the next one to read its values from disk instead of from
        // memory. A pointer taken before this call must not be used after it, so the tests take
        // the returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    fh_test::TempDir tmp;
};

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefault) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->getBoolForKey("isAgreeDeal"));
    // The default given here is true, so a store that simply answered false for an absent key
    // would fail.
    EXPECT_TRUE(ud->getBoolForKey("screen stay on switch", true));
    EXPECT_EQ(ud->getIntegerForKey("UserId"), 0);
    EXPECT_FLOAT_EQ(ud->getFloatForKey("musicVol", 1.0f), 1.0f);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(ud->getStringForKey("1-event", "neverTouch"), "neverTouch");
    EXPECT_EQ(ud->getFilePath(), tmp.file("UserDefault.xml"));
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("isAgreeDeal", true);
    ud->setIntegerForKey("UserId", 1234567);
    ud->setFloatForKey("effectVol", 0.8f);
    // One third has no exact decimal form. The exact comparison after the restart passes only if
    // the file holds enough digits to read back the same double.
    ud->setDoubleForKey("ratio", 1.0 / 3.0);
    // Keys and texts that are not valid XML names or plain ASCII.
    ud->setStringForKey("1234-大厅-免费金币", "2019-05-01");
    // The text holds characters that XML reserves, so it survives only if they are escaped on
    // writing and restored on reading.
    ud->setStringForKey("FSY,1,2", "a<b>&\"c\"");
    // A stored empty text is not the same as an absent key: after the restart the key exists and
    // the caller's "default" is not used.
    ud->setStringForKey("remember account 1", "");
    // Set and deleted before the flush, so the key must not reach the file; the default of -1
    // comes back later.
    ud->setIntegerForKey("deleted", 5);
    ud->deleteValueForKey("deleted");
    ud->flush();

    ud = restart();
    EXPECT_TRUE(ud->getBoolForKey("isAgreeDeal"));
    EXPECT_EQ(ud->getIntegerForKey("UserId"), 1234567);
    EXPECT_EQ(ud->getFloatForKey("effectVol"), 0.8f);
    EXPECT_EQ(ud->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("1234-大厅-免费金币"), "2019-05-01");
    EXPECT_EQ(ud->getStringForKey("FSY,1,2"), "a<b>&\"c\"");
    EXPECT_TRUE(ud->hasKey("remember account 1"));
    EXPECT_EQ(ud->getStringForKey("remember account 1", "default"), "");
    EXPECT_EQ(ud->getIntegerForKey("deleted", -1), -1);
    // The keys and the types of their values come back as they were written.
    std::vector<std::string> keys = ud->keys();
    // Sorted because the order of keys() is not part of the check. The expected list is in byte
    // order: digits, then capitals, then small letters.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"1234-大厅-免费金币", "FSY,1,2", "UserId", "effectVol", "isAgreeDeal",
                                              "ratio", "remember account 1"}));
    EXPECT_EQ(ud->typeForKey("isAgreeDeal"), eng::Value::Type::BOOLEAN);
    EXPECT_EQ(ud->typeForKey("UserId"), eng::Value::Type::INTEGER);
    EXPECT_EQ(ud->typeForKey("remember account 1"), eng::Value::Type::STRING);
    EXPECT_EQ(ud->typeForKey("deleted"), eng::Value::Type::NONE);

    // Overwrite with another type, then a shutdown without an explicit flush still keeps it.
    ud->setStringForKey("UserId", "42");
    ud = restart();
    // The text "42" replaced the integer 1234567 and is converted on reading.
    EXPECT_EQ(ud->getIntegerForKey("UserId"), 42);
    EXPECT_EQ(ud->getStringForKey("UserId"), "42");
}

TEST_F(UserDefaultTest, ValuesReadLenientlyAcrossTypes) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("Time", "18017");
    ud->setIntegerForKey("flag", 1);
    ud->setBoolForKey("b", true);
    EXPECT_EQ(ud->getIntegerForKey("Time"), 18017);
    EXPECT_TRUE(ud->getBoolForKey("flag"));
    // A stored true reads as the number 1, just as the stored number 1 reads as true.
    EXPECT_EQ(ud->getIntegerForKey("b"), 1);
    EXPECT_EQ(ud->getStringForKey("flag"), "1");
}

TEST_F(UserDefaultTest, FailedFlushKeepsTheOldFileAndTheChangesPending) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("UserId", 1);
    ASSERT_TRUE(ud->flushNow());
    // The bytes of the last good file, compared after the failed flush, and the base for the size
    // limits below.
    std::string before = tmp.read("UserDefault.xml");

    ud->setStringForKey("big", std::string(4000, 'z'));
    {
        // The limit leaves 100 bytes over the old file while the new text alone needs 4000, so the
        // write cannot complete. The inner scope ends the limit before the retry.
        fh_test::FileSizeLimit nearlyFull(before.size() + 100);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(ud->flushNow());
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("UserDefault"), std::string::npos);
    }
    EXPECT_EQ(tmp.read("UserDefault.xml"), before);
    EXPECT_EQ(ud->getStringForKey("big").size(), 4000u);

    // With room again the pending change is written by the next flush.
    EXPECT_TRUE(ud->flushNow());
    // Read through a new store, so the 4000 characters must have come from disk.
    EXPECT_EQ(restart()->getStringForKey("big").size(), 4000u);

    // A write the writer fails off the frame thread is told on a frame: the change is written again.
    ud = UserDefault::getInstance();
    ud->setStringForKey("big", std::string(5000, 'y'));
    {
        fh_test::FileSizeLimit nearlyFull(before.size() + 100);
        ::testing::internal::CaptureStderr();
        ud->flush();
        // The order matters: flush hands the write over, finish waits until the writer has tried
        // it, and the frame then delivers the completion that tells the store of the failure.
        eng::StoreWriter::getInstance()->finish();
        eng::Director::getInstance()->mainLoop(0.025f);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("UserDefault"), std::string::npos);
    }
    EXPECT_EQ(tmp.read("UserDefault.xml").find("yyyy"), std::string::npos);
    // No value is set between the two flushes, so the text can reach the file only if the failed
    // change still counts as pending.
    ud->flush();
    eng::StoreWriter::getInstance()->finish();
    EXPECT_NE(tmp.read("UserDefault.xml").find("yyyy"), std::string::npos);
}

TEST_F(UserDefaultTest, ADamagedFileKeepsWhatReadsIsMovedAsideAndIsWrittenWholeAgain) {
    // Only the Account entry is complete. The tag after Sound breaks off and the integer of UserId
    // is never closed, so UserId falls back to the caller's -1.
    tmp.write("UserDefault.xml",
              "<plist><dict><key>Account</key><string>ann</string><key>Sound</key><tru"
              "<key>UserId</key><integer>7");
    ::testing::internal::CaptureStderr();
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(ud->getStringForKey("Account"), "ann");
    EXPECT_EQ(ud->getIntegerForKey("UserId", -1), -1);
    // The file moved aside keeps its raw content, including the 7 that could not be read.
    EXPECT_NE(tmp.read("UserDefault.xml.bad-1").find("<integer>7"), std::string::npos);
    // What still read is written whole at once, before any change.
    UserDefault* next = restart();
    EXPECT_EQ(next->getStringForKey("Account"), "ann");
    next->setIntegerForKey("UserId", 8);
    // Two restarts in a row: the new value and the rescued one must both be in the rewritten file.
    EXPECT_EQ(restart()->getIntegerForKey("UserId"), 8);
    EXPECT_EQ(restart()->getStringForKey("Account"), "ann");
}

} // namespace
