// The store writer: files written and removed off the frame thread in the order asked, the
// newest content of a file kept, completions told on the frame thread, failures reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/StoreWriter.h"
#include "support/TempDir.h"

using eng::StoreWriter;

namespace {

class StoreWriterTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Director::destroyInstance(); }
    void frame() { eng::Director::getInstance()->mainLoop(0.025f); }
    fh_test::TempDir tmp;
    StoreWriter* writer = StoreWriter::getInstance();
};

TEST_F(StoreWriterTest, JobsRunInOrderAndTheirCompletionsComeOnAFrame) {
    std::vector<std::string> told;
    auto note = [&](const std::string& what) {
        return [&told, what](bool ok) { told.push_back(what + (ok ? "" : " failed")); };
    };
    const std::string a = tmp.file("a.plist");
    const std::string b = tmp.file("b.plist");
    for (int i = 0; i < 50; ++i) writer->write(a, "a" + std::to_string(i), note("a" + std::to_string(i)));
    writer->write(b, "b", note("b"));
    writer->remove(a, note("a removed"));
    writer->write(b, "b again", note("b again"));
    writer->write(tmp.file("no folder/c.plist"), "c", note("c"));
    EXPECT_FALSE(writer->finish()) << "the write into a missing folder failed";
    EXPECT_TRUE(told.empty()) << "completions run on the frame thread only";

    frame();
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(a));
    EXPECT_EQ(tmp.read("b.plist"), "b again");
    // Every job is told once, after its file holds what it asked or something newer: a write
    // superseded by a newer one of its file is told with that one, so jobs of one file are told in
    // the order given.
    ASSERT_EQ(told.size(), 54u);
    auto at = [&](const std::string& what) {
        size_t found = told.size();
        for (size_t i = 0; i < told.size(); ++i) {
            if (told[i] == what) {
                EXPECT_EQ(found, told.size()) << what << " told twice";
                found = i;
            }
        }
        EXPECT_LT(found, told.size()) << what << " never told";
        return found;
    };
    for (int i = 1; i < 50; ++i) EXPECT_LT(at("a" + std::to_string(i - 1)), at("a" + std::to_string(i)));
    EXPECT_LT(at("a49"), at("a removed"));
    EXPECT_LT(at("b"), at("b again"));
    at("c failed");
    EXPECT_TRUE(writer->finish()) << "a failure is reported once";
    EXPECT_EQ(writer->pendingCount(), 0u);
}

TEST_F(StoreWriterTest, AFreshEngineStartsWithEveryWriteOnDisk) {
    frame();
    for (int i = 0; i < 20; ++i) writer->write(tmp.file("f" + std::to_string(i)), std::string(4096, 'x'));
    eng::Director::destroyInstance();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tmp.read("f" + std::to_string(i)).size(), 4096u) << i;
}

} // namespace
