// The fish help panel: its cells for the room's fish, the bosses of the rooms up to the table's
// room and the special kills, each cell's picture and multiplier, and the list that scrolls
// without closing the panel.
#include "TableFixture.h"
#include "support/PictureFixtures.h"

#include "data/CConfigDataMgr.h"
#include "data/FishTypeConfig.h"
#include "data/RoomConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "fishing/fish/SwimFish.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/HelpPanel.h"
#include "shell/LobbyScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kMe = 7001;
// The one line id that the controller, the lobby cards and the room rows all carry.
constexpr int kLine = 1;

class HelpPanelTest : public fh_test::TableFixture<> {
protected:
    HelpPanelTest() : TableFixture(kMe) {}

    void SetUp() override {
        TableFixture::SetUp();
        buildTable();
        UICtr* ctr = UICtr::shareUICtr();
        ctr->insertLayerToMap(GameFishingLayer::kLayerKey, table);
        ctr->setOnLineId(kLine);
        // The lobby's five room cards (newbie to VIP are rooms 11 to 15) with their bosses 21,
        // 22, 25, 28 and 54.
        auto* lobby = ctr->panelAt<LobbyScreen>(UILK_ChooseRoomLayer);
        ASSERT_NE(lobby, nullptr);
        for (int card = 0; card < 5; ++card) lobby->loadRoomView(card, static_cast<unsigned>(11 + card), kLine);
        addRooms();
    }
    // Also called by the missing-kind test after it resets the configuration. The 99 beside each
    // boss has no row in allKinds and appears in none of the expected lists.
    static void addRooms() {
        const short bosses[] = {21, 22, 25, 28, 54};
        for (int card = 0; card < 5; ++card) {
            auto* room = new RoomConfig();
            room->roomId = 11 + card;
            room->onlineId = kLine;
            room->bossType = {bosses[card], 99};
            RoomList::SharedRoomList()->adopt(room);
        }
    }
    // Rows for every kind the panel may show; `missing` is left out.
    static void allKinds(int missing = -1) {
        // Odd kinds get equal limits and show one number, even kinds a range: kind 5 has 7 and 7
        // and reads "7", kind 8 has 10 and 18 and reads "10~18".
        for (int t = 0; t <= 55; ++t) {
            if (t == missing) continue;
            FishTypeConfig* row = fh_test::adoptFishRow(t, 2, 60, 40);
            row->fishRatioMin = static_cast<short>(t + 2);
            row->fishRatioMax = static_cast<short>(t % 2 ? t + 2 : t + 10);
        }
        // Special kills are extra rows that share a fish type with an ordinary row and differ by
        // their attach type. `missing` does not apply to them.
        for (int attach = 100; attach <= 104; ++attach) {
            for (int t : {1, 23, 24, 26, 27}) {
                FishTypeConfig* row = fh_test::adoptFishRow(t, 2, 60, 40);
                row->attachFishType = static_cast<short>(attach);
            }
        }
    }
    // The room type is set before the panel is created, so both creation and activation see it.
    // Returns null when creation fails; otherwise the UI scene holds the panel, and callers that
    // open several remove each one first.
    HelpPanel* open(int roomType) {
        table->setRoomType(roomType);
        HelpPanel* panel = HelpPanel::create();
        if (panel) {
            UICtr::shareUICtr()->getUIScene()->addChild(panel, 2);
            panel->activate();
        }
        return panel;
    }
    // The attach type has to be part of the pair: fish type 1 appears once as a fixed kind and
    // again for the kills 101 to 104.
    static std::vector<std::pair<int, int>> kinds(const HelpPanel* panel) {
        std::vector<std::pair<int, int>> out;
        for (const FishHelpSprite* cell : panel->getCells())
            out.push_back({cell->getFishType(), cell->getAttachType()});
        return out;
    }
    // The order matters, since a cell's index decides its place: 18 stands between 14 and 15.
    static std::vector<std::pair<int, int>> fixedKinds() {
        std::vector<std::pair<int, int>> out;
        for (int t :
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 15, 16, 17, 19, 20, 47, 48, 49, 50, 51, 52, 53}) {
            out.push_back({t, 0});
        }
        return out;
    }
    // Six columns 148 apart and rows 120 apart, counted down from the top because y grows upwards.
    // For k = 8 in a list 723 high: column 2 gives x = 444, row 1 gives y = 723 - 120 - 60 = 543.
    static eng::Vec2 place(int k, float listHeight) {
        return {148.0f * static_cast<float>(k % 6 + 1), listHeight - 120.0f * static_cast<float>(k / 6) - 60};
    }
};

TEST_F(HelpPanelTest, CellsFollowTheRoomTypeBossesAndKills) {
    allKinds();
    // The heights follow from the cell count: 28 + 6 = 34 cells need six rows, 6 x 120 + 3 = 723,
    // while room type 13 has 28 + 11 = 39 cells, so seven rows and 843. Room type 21 expects no
    // cell with attach type 100.
    struct Case {
        int roomType;
        std::vector<std::pair<int, int>> after; // the cells after the fixed 28
        float listHeight;
    } cases[] = {
        {1, {{21, 0}, {26, 100}, {1, 101}, {1, 102}, {1, 103}, {1, 104}}, 723},
        {3, {{21, 0}, {22, 0}, {25, 0}, {24, 100}, {1, 101}, {1, 102}, {1, 103}, {1, 104}}, 723},
        {13,
         {{21, 0}, {22, 0}, {25, 0}, {28, 0}, {54, 0}, {55, 0}, {27, 100}, {1, 101}, {1, 102}, {1, 103}, {1, 104}},
         843},
        {21, {{21, 0}, {1, 101}, {1, 102}, {1, 103}, {1, 104}}, 723},
    };
    for (const Case& c : cases) {
        HelpPanel* panel = open(c.roomType);
        ASSERT_NE(panel, nullptr) << c.roomType;
        std::vector<std::pair<int, int>> expected = fixedKinds();
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(kinds(panel), expected) << c.roomType;
        EXPECT_EQ(panel->getListNode()->getContentSize(), eng::Size(930, c.listHeight)) << c.roomType;
        // With the 723 high list in the 480 high view, the offset expected below is 480 - 723 =
        // -243, which brings both top edges together.
        for (size_t k = 0; k < panel->getCells().size(); ++k) {
            EXPECT_EQ(panel->getCells()[k]->getPosition(), place(static_cast<int>(k), c.listHeight)) << k;
        }
        // Scrolled to the top.
        EXPECT_EQ(panel->getListView()->getContentOffset(), eng::Vec2(0, 480 - c.listHeight)) << c.roomType;
        EXPECT_EQ(panel->getListView()->getContentSize(), eng::Size(1000, 480));
        panel->removeFromParent();
    }
}

// A fixed kind without a body leaves its place empty; a later cell without one takes no place.
TEST_F(HelpPanelTest, AMissingKindKeepsAFixedPlaceButNotALaterOne) {
    // Without kind 7, kind 8 is the eighth cell (index 7) but stays at place 8, leaving a gap.
    // Without boss 21, the next cell, (26, 100), moves up into place 28.
    struct Case {
        int missing;
        int firstMoved; // the place of the cell after the missing one
    } cases[] = {{7, 8}, {21, 28}};
    for (const Case& c : cases) {
        // Drops the rows of the previous case, or the kind left out now would still be there from
        // before; rooms and fish must then both be added again.
        CConfigDataMgr::resetAll();
        addRooms();
        allKinds(c.missing);
        HelpPanel* panel = open(1);
        ASSERT_NE(panel, nullptr);
        const std::vector<FishHelpSprite*>& cells = panel->getCells();
        // Room type 1 normally gives 34 cells, so one missing kind leaves 33 in either case,
        // whether or not its place stays empty.
        ASSERT_EQ(cells.size(), 33u) << c.missing;
        for (const FishHelpSprite* cell : cells) EXPECT_NE(cell->getFishType(), c.missing);
        // The cell listed right after the missing kind.
        const size_t afterMissing = c.missing == 7 ? 7 : 28;
        EXPECT_EQ(cells[afterMissing]->getPosition(), place(c.firstMoved, 723)) << c.missing;
        panel->removeFromParent();
    }
}

TEST_F(HelpPanelTest, CellPicturesAndMultipliers) {
    allKinds();
    FishList::getFishConfigByTypeAndAFType(3, 0)->fishRatioMax = 5; // min 5: one number
    // For the ring cells (102 to 104) scale, rotation and onPlate are placeholders, as the loop
    // leaves before reading them.
    struct Case {
        int type, attach;
        bool onPlate; // the body stands on the plate, else on the cell
        float scale;
        float rotation;
        const char* ratio;
        int rings; // ring pictures instead of a body
    } cases[] = {
        {0, 0, true, 1.2f, 90, "2~10", 0},     {5, 0, true, 2.0f, 90, "7", 0}, // 80 / its crash height of 40
        {8, 0, true, 0.7f, 90, "10~18", 0},    {3, 0, false, 2.0f, 90, "5", 0},
        {14, 0, false, 2.6f, 90, "16~24", 0},  {28, 0, false, 0.4f, -90, "30~38", 0},
        {55, 0, false, 0.7f, 0, "57", 0},      {1, 100, true, 0.6f, 90, "全屏炸弹", 0},
        {1, 101, true, 0.8f, 90, "随机鱼", 0}, {1, 102, false, 0, 0, "同类鱼", 1},
        {1, 103, false, 0, 0, "3环", 3},       {1, 104, false, 0, 0, "4环", 4},
    };
    for (const Case& c : cases) {
        FishHelpSprite* cell = FishHelpSprite::createWithType(c.type, c.attach);
        ASSERT_NE(cell, nullptr) << c.type << "/" << c.attach;
        EXPECT_EQ(cell->getContentSize(), eng::Size(132, 106));
        EXPECT_EQ(cell->getRatioL()->getString(), c.ratio) << c.type << "/" << c.attach;
        if (c.rings > 0) {
            EXPECT_EQ(cell->getFishBody(), nullptr);
            int rings = 0;
            for (eng::Node* n : cell->getChildren()) {
                auto* s = dynamic_cast<eng::Sprite*>(n);
                // Adds one for a sprite whose picture name starts with "das"; rfind with position
                // 0 is a prefix test. Children that are not sprites give a null cast and add
                // nothing.
                rings += s && s->getPictureName().rfind("das", 0) == 0;
            }
            EXPECT_EQ(rings, c.rings) << c.attach;
            continue;
        }
        SwimFish* body = cell->getFishBody();
        ASSERT_NE(body, nullptr);
        // A body on the plate has some other node as its parent, so onPlate is checked as "not a
        // direct child of the cell". The position expected below is the same for both.
        EXPECT_EQ(body->getParent() == cell, !c.onPlate) << c.type << "/" << c.attach;
        EXPECT_FLOAT_EQ(body->getScale(), c.scale) << c.type << "/" << c.attach;
        EXPECT_FLOAT_EQ(body->getRotation(), c.rotation) << c.type << "/" << c.attach;
        EXPECT_EQ(body->getPosition(), eng::Vec2(66, 70));
    }
    // allKinds stops at 55, so kind 60 has no row and the factory returns null rather than an
    // empty cell.
    EXPECT_EQ(FishHelpSprite::createWithType(60, 0), nullptr); // no such kind
}

TEST_F(HelpPanelTest, DraggingTheListNeverClosesThePanel) {
    allKinds();
    scene->addChild(UICtr::shareUICtr()->getUIScene());
    // The reference keeps the panel alive after it closes, so that isActivate can still be read at
    // the end.
    eng::RefPtr<HelpPanel> panel(open(1));
    ASSERT_NE(panel, nullptr);
    step(10);
    eng::EventDispatcher* events = director->getEventDispatcher();
    // A drag from the window's title that ends outside the window.
    events->injectTouchBegan(1, {640, 650});
    events->injectTouchMoved(1, {640, 690});
    // The drag is released at the very point where the later tap closes the panel, so the two
    // differ in where the touch began, not where it ended.
    events->injectTouchEnded(1, {10, 10});
    // Frames must pass before the check, so that a close spread over several frames would show.
    step(10);
    EXPECT_TRUE(panel->isActivate());
    // A tap outside closes it.
    events->injectTouchBegan(2, {10, 10});
    events->injectTouchEnded(2, {10, 10});
    step(10);
    EXPECT_FALSE(panel->isActivate());
}

} // namespace
