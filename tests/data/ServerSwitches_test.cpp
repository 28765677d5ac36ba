// The server switch table and its scrambled file.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/SCConfig.h"

namespace {

// Checks how the switch table is read from its scrambled file, looked up by name and written back.
// Lookups add a row when a name is unknown, so asking for a switch changes the size of the list;
// size checks therefore come before such lookups or take them into account.
class ServerSwitches : public fh_test::DataTest {};

TEST_F(ServerSwitches, UnknownNamesGetOneEmptyRow) {
    SCConfig* a = SCList::getConfigByName("isOpenRank");
    SCConfig* b = SCList::getConfigByName("isOpenRank");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->scValue, "");
    EXPECT_EQ(a->scId, 0);
    EXPECT_EQ(SCList::SharedSCList()->size(), 1u);
    // The lookup returns the row itself and not a copy, so a value written through the pointer is
    // seen by later lookups.
    a->scValue = "0";
    EXPECT_EQ(SCList::getConfigByName("isOpenRank")->scValue, "0") << "a writer's value is what readers see";
}

TEST_F(ServerSwitches, SwitchFileIsUnscrambledAndTheFirstOfTwoNamesWins) {
    dirs.putStored("scConfigANDROIDGP.txt",
                   fh_test::switchFile(
                       {{"isOpenRank", "1"}, {"KFQQ", "12345"}, {"isOpenRank", "0"}, {"链接", "http://a.b/c"}}));
    EXPECT_EQ(mgr()->loadSCConfig(), 1);
    // Both rows named "isOpenRank" are kept in the list; only the lookup stops at the first.
    EXPECT_EQ(SCList::SharedSCList()->size(), 4u);
    EXPECT_EQ(SCList::getConfigByName("isOpenRank")->scValue, "1");
    EXPECT_EQ(SCList::getConfigByName("isOpenRank")->scId, 1);
    EXPECT_EQ(SCList::getConfigByName("KFQQ")->scValue, "12345");
    EXPECT_EQ(SCList::getConfigByName("链接")->scValue, "http://a.b/c");
}

TEST_F(ServerSwitches, MissingFileIsCopiedFromThePackageOrRefused) {
    EXPECT_EQ(mgr()->loadSCConfig(), 0);
    EXPECT_TRUE(SCList::SharedSCList()->empty());

    dirs.putPackaged("scConfigANDROIDGP.txt", fh_test::switchFile({{"isOpenHDS", "1"}}));
    EXPECT_EQ(mgr()->loadSCConfig(), 1);
    EXPECT_EQ(SCList::getConfigByName("isOpenHDS")->scValue, "1");
    // The copy is byte for byte the packaged file, so it stays scrambled in the writable folder.
    EXPECT_EQ(fh_test::readFile(dirs.stored("scConfigANDROIDGP.txt")), fh_test::switchFile({{"isOpenHDS", "1"}}));
}

// Cutting one byte leaves the second record incomplete. It is dropped, while the load still
// reports success with the first.
TEST_F(ServerSwitches, ShortFileKeepsWholeRecords) {
    std::string bytes = fh_test::switchFile({{"a", "1"}, {"b", "2"}});
    bytes.resize(bytes.size() - 1);
    dirs.putStored("scConfigANDROIDGP.txt", bytes);
    EXPECT_EQ(mgr()->loadSCConfig(), 1);
    EXPECT_EQ(SCList::SharedSCList()->size(), 1u);
}

TEST_F(ServerSwitches, WrittenRecordReadsBackWithTheConfiguredKey) {
    // The key must be set before the row is written, because writing and reading both use it.
    Settings::shared()->set("data.xorKey", 0x35);
    SCConfig row;
    row.scId = 9;
    row.scName = "isOpenQZYZ";
    row.scValue = "1";
    char buffer[64] = {};
    FILE* f = fmemopen(buffer, sizeof buffer, "wb");
    // SaveToBinary writes just the row, so the count that the reader expects in front is written
    // by hand.
    BinIO::writeI32(f, 1);
    row.SaveToBinary(f);
    const size_t length = static_cast<size_t>(std::ftell(f));
    std::fclose(f);
    // The count takes the first four bytes and the row puts six more before its name, so the ten
    // scrambled characters begin at offset 10. The buffer is read only after fclose, which flushes
    // the stream into it.
    EXPECT_EQ(std::string(buffer + 10, 10), CUtility::StringSecretKey("isOpenQZYZ")) << "the name is stored scrambled";

    f = fmemopen(buffer, length, "rb");
    SCList::readSwitchFile(f);
    std::fclose(f);
    EXPECT_EQ(SCList::getConfigByName("isOpenQZYZ")->scId, 9);
}

} // namespace
