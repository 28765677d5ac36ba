// The sheets of the new-resource table that the loading screen loads with the interface: a name
// below the writable folder, sub-folders included, is looked for there; a name that would leave
// the folder is refused before it is joined to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/NewResourcesConfig.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/ShellTest.h"

namespace {

class NewResourcesTest : public fh_test::ShellTest {
protected:
    static void addRow(const std::string& name, int usedType) {
        auto* row = new NewResourcesConfig();
        row->resourceName = name;
        row->usedType = static_cast<int8_t>(usedType);
        NewResourcesList::SharedNewResourcesList()->adopt(row);
    }
};

TEST_F(NewResourcesTest, OnlySheetsInsideTheWritableFolderAreListed) {
    for (const char* file : {"main.png", "ui/sheet.png", "ui/deep/more.png", "game.png"}) tmp.write(file, "picture");
    addRow("main.plist", 1);
    addRow("ui/sheet.plist", 1);
    addRow("ui/deep/more.plist", 1);
    addRow("ui/../main.plist", 1); // the file it reaches exists, but the name climbs out of ui/
    addRow("/main.plist", 1);
    addRow("ui\\sheet.plist", 1);
    addRow("game.plist", 2); // loaded when a table is joined, not with the interface
    LoadingToGameLayer* loading = LoadingToGameLayer::create();
    ASSERT_NE(loading, nullptr);
    scene->addChild(loading);
    loading->loadUiNewRes();
    EXPECT_EQ(loading->getFirstList(),
              (std::vector<std::string>{writable("main.png"), writable("ui/sheet.png"), writable("ui/deep/more.png")}));
}

} // namespace
