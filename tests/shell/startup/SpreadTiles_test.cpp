// The promoted-app tiles of the title screen: switched on by "isOpenYXTG", a tile only once all
// of its pictures are on the device, re-checked every 2 s while some are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SCConfig.h"
#include "data/Settings.h"
#include "data/SpreadConfig.h"
#include "engine/graphics/Scale9Sprite.h"
#include "shell/ShellTest.h"
#include "shell/SpreadShowNode.h"
#include "shell/TitleLayer.h"

namespace {

const char* const kTimerKey = "showSpreadApp";

class SpreadTilesTest : public fh_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Picture downloads fail at once: nothing listens on port 1.
        Settings::shared()->set("update.httpServer", "http://127.0.0.1:1/rira/");
        title = TitleLayer::create();
        ASSERT_NE(title, nullptr);
        scene->addChild(title);
    }
    void addRow(int id, std::vector<std::string> pics, const std::string& words) {
        auto* row = new SpreadConfig();
        row->SpreadAppId = id;
        row->DownUrl = "http://127.0.0.1:1/app" + std::to_string(id);
        row->ShowPics = std::move(pics);
        row->ShowWords = words;
        SpreadList::getInstance()->adopt(row);
    }
    void putPicture(const std::string& name) { tmp.write(name, "picture"); }
    std::vector<SpreadShowNode*> tiles() const {
        std::vector<SpreadShowNode*> out;
        for (eng::Node* child : title->getChildren()) {
            if (auto* tile = dynamic_cast<SpreadShowNode*>(child)) out.push_back(tile);
        }
        return out;
    }
    int bubbles() const {
        int n = 0;
        for (eng::Node* child : title->getChildren()) n += dynamic_cast<eng::Scale9Sprite*>(child) != nullptr;
        return n;
    }

    TitleLayer* title = nullptr;
};

TEST_F(SpreadTilesTest, OnlyTheSwitchAtExactlyOneShowsTiles) {
    addRow(1001, {"a1.png"}, "");
    putPicture("a1.png");
    for (const char* value : {"0", "11", ""}) {
        SCOPED_TRACE(value);
        SCList::getConfigByName("isOpenYXTG")->scValue = value;
        title->checkSpread();
        EXPECT_TRUE(tiles().empty());
        EXPECT_FALSE(title->isScheduled(kTimerKey));
    }
    SCList::getConfigByName("isOpenYXTG")->scValue = "1";
    title->checkSpread();
    EXPECT_EQ(tiles().size(), 1u);
}

TEST_F(SpreadTilesTest, TilesWithAllTheirPicturesAreAddedAtOnceInTheirSlots) {
    SCList::getConfigByName("isOpenYXTG")->scValue = "1";
    addRow(1001, {"a1.png", "a2.png"}, "");
    addRow(2002, {"b1.png"}, "Try our other game");
    for (const char* pic : {"a1.png", "a2.png", "b1.png"}) putPicture(pic);
    const int bubblesBefore = bubbles();
    title->checkSpread();
    EXPECT_FALSE(title->isScheduled(kTimerKey));

    const std::vector<SpreadShowNode*> shown = tiles();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(title->getSpreadSlot(1), shown[0]);
    EXPECT_EQ(title->getSpreadSlot(2), shown[1]);
    const eng::Size size = title->getContentSize();
    EXPECT_FLOAT_EQ(shown[1]->getPositionX(), size.width - 10);
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), size.height - 280);
    EXPECT_EQ(shown[1]->getContentSize(), eng::Size(120, 120));
    // Only the row with words gets a speech bubble.
    EXPECT_EQ(bubbles() - bubblesBefore, 1);

    // A second check finds the slots taken.
    title->checkSpread();
    EXPECT_EQ(tiles().size(), 2u);
}

// A picture name that is not a bare name is not looked for: the writable folder keeps the
// pictures under their bare names, so such a row shows no tile even when the path it names
// exists, and is not waited for.
TEST_F(SpreadTilesTest, ARowNamingAPictureOutsideTheWritableFolderShowsNoTile) {
    SCList::getConfigByName("isOpenYXTG")->scValue = "1";
    addRow(1001, {"a1.png", "sub/a2.png"}, "");
    addRow(2002, {"../b1.png"}, "");
    addRow(3003, {"c1.png"}, "");
    for (const char* pic : {"a1.png", "sub/a2.png", "c1.png"}) putPicture(pic);
    title->checkSpread();
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_EQ(tiles()[0]->getSpreadAppId(), 3003);
    EXPECT_FALSE(title->isScheduled(kTimerKey));
    EXPECT_EQ(SpreadShowNode::createWithId(1001), nullptr);
}

TEST_F(SpreadTilesTest, AMissingPictureDelaysItsTileUntilARecheckFindsIt) {
    SCList::getConfigByName("isOpenYXTG")->scValue = "1";
    addRow(1001, {"a1.png", "a2.png"}, "");
    addRow(2002, {"b1.png"}, "");
    putPicture("a1.png");
    putPicture("b1.png");
    title->checkSpread();
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_EQ(tiles()[0]->getSpreadAppId(), 2002);
    EXPECT_TRUE(title->isScheduled(kTimerKey));

    run(2.1f);
    EXPECT_EQ(tiles().size(), 1u);
    putPicture("a2.png");
    run(2.0f);
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_NE(title->getSpreadSlot(1), nullptr);
    EXPECT_FALSE(title->isScheduled(kTimerKey));
}

TEST_F(SpreadTilesTest, APictureThatNeverArrivesStopsTheRechecksAfterEleven) {
    SCList::getConfigByName("isOpenYXTG")->scValue = "1";
    addRow(1001, {"never.png"}, "");
    title->checkSpread();
    run(2.0f * 11 - 0.5f);
    EXPECT_TRUE(title->isScheduled(kTimerKey));
    run(1.0f);
    EXPECT_FALSE(title->isScheduled(kTimerKey));
    EXPECT_TRUE(tiles().empty());
    // Its picture arriving later changes nothing.
    putPicture("never.png");
    run(4.0f);
    EXPECT_TRUE(tiles().empty());
}

} // namespace
