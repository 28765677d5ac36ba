// The small shared widgets: the countdown clock, the chips, the common buttons and the item icon.
#include "shell/ShellTest.h"

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "shell/ChouMaSprite.h"
#include "shell/CountDownClock.h"
#include "shell/ItemIcon.h"
#include "shell/MyMenuItemSprite.h"

using namespace fh_test;

namespace {

// Runs the small widgets in a live scene and checks what a player would see and hear: label texts,
// picture names, child pictures, clicks and recorded sound effects. The countdown test turns a run
// of the clock into a list of strings through record, which steps the director and compares the
// label and the effect list after each frame. The other tests build a widget through its factory
// function and read its state back, with null expected for a type that does not exist. Effects
// stay on record until they are cleared, so sounds from one clock would otherwise count for the
// next.
class WidgetsTest : public ShellTest {
protected:
    // What the clock shows and sounds, one entry per change: "3!" a warning, "0x" the time-out.
    std::vector<std::string> record(CountDownClock* clock, float seconds) {
        std::vector<std::string> out;
        std::string shown = clock->getTimeLabel()->getString();
        size_t sounds = 0;
        // Marks the newest entry for each effect played since the last call; sounds remembers how
        // far the list was read. The entry list must not be empty here, so the starting text is
        // pushed before the first call. That call also picks up effects played before record
        // began, which is how a countdown from 3 opens with "3!".
        auto note = [&]() {
            const std::vector<std::string> played = effects();
            for (; sounds < played.size(); ++sounds) {
                if (played[sounds] == writable("bj_clock_warning.ogg")) out.back() += "!";
                if (played[sounds] == writable("bj_time_out.ogg")) out.back() += "x";
            }
        };
        out.push_back(shown);
        note();
        for (int i = 0; i < static_cast<int>(seconds / 0.025f); ++i) {
            director->mainLoop(0.025f);
            const std::string now = clock->getTimeLabel()->getString();
            if (now != shown || effects().size() > sounds) {
                // The new text goes in before note runs; otherwise the warning that comes with the
                // change from 6 to 5 would be marked on the 6.
                if (now != shown) out.push_back(now);
                shown = now;
                note();
            }
        }
        return out;
    }
};

} // namespace

TEST_F(WidgetsTest, CountdownWarnsForTheLastFiveSecondsAndTimesOutOnce) {
    const struct {
        int from;
        std::vector<std::string> seen;
    } cases[] = {
        {3, {"3!", "2!", "1!", "0x"}},
        {0, {"0x"}},
        {8, {"8", "7", "6", "5!", "4!", "3!", "2!", "1!", "0x"}},
    };
    for (const auto& c : cases) {
        CountDownClock* clock = CountDownClock::create();
        ASSERT_NE(clock, nullptr);
        scene->addChild(clock);
        audio()->clearCalls();
        clock->countDownTime(c.from);
        // The three extra seconds run past zero, so a repeated time-out would show up as "0xx" and
        // a further count as another entry.
        EXPECT_EQ(record(clock, c.from + 3.f), c.seen) << c.from;
        clock->removeFromParent();
    }
}

TEST_F(WidgetsTest, ShowTimeShowsWithoutSoundOrCounting) {
    CountDownClock* clock = CountDownClock::create();
    scene->addChild(clock);
    clock->setShowTime(12);
    run(3.f);
    EXPECT_EQ(clock->getTimeLabel()->getString(), "12");
    EXPECT_TRUE(effects().empty());
}

TEST_F(WidgetsTest, ChipsExistOnlyForTheirDenominations) {
    for (int value : {10, 500, 1000, 100000}) {
        ChouMaSprite* chip = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(value));
        ASSERT_NE(chip, nullptr) << value;
        EXPECT_EQ(chip->getType(), value);
    }
    EXPECT_EQ(std::string(ChouMaSprite::pictureOf(CHOU_MA_2K)), "cm_2k.png");
    for (int value : {0, 30, 25000}) EXPECT_EQ(ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(value)), nullptr);
}

TEST_F(WidgetsTest, CommonButtonsClickAndCarryTheirTitles) {
    int clicks = 0;
    MyMenuItemSprite* green = MyMenuItemSprite::createByType(MMIS_GREEN, "确定", nullptr,
                                                             [&clicks](eng::Ref*) { ++clicks; });
    ASSERT_NE(green, nullptr);
    // The pressed picture is the normal one at 0.9, kept centred.
    eng::Node* pressed = green->getSelectedImage();
    EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f);
    // Centring a picture of 0.9 size leaves half of the missing tenth on each side: a width of 200
    // gives an offset of 10.
    EXPECT_NEAR(pressed->getPositionX(), green->getContentSize().width * 0.05f, 1e-4);
    eng::Menu* menu = eng::Menu::create(green, nullptr);
    // With the menu at the origin, the button's own position is also the point to tap.
    menu->setPosition(eng::Vec2::ZERO);
    green->setPosition(200, 200);
    scene->addChild(menu);
    tap(200, 200);
    EXPECT_EQ(clicks, 1);

    // A close button with an empty title carries no picture; one with a title does.
    MyMenuItemSprite* bare = MyMenuItemSprite::createByType(MMIS_CLOSE, "", nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize(), eng::Size(100, 100));
    EXPECT_EQ(bare->getNormalImage()->getChildrenCount(), 0u);
    MyMenuItemSprite* titled = MyMenuItemSprite::createByType(MMIS_CLOSE, "x_font.png", nullptr, nullptr);
    EXPECT_EQ(titled->getNormalImage()->getChildrenCount(), 1u);
    // The title has to be on both pictures, or it would vanish while the button is held down.
    EXPECT_EQ(titled->getSelectedImage()->getChildrenCount(), 1u);

    EXPECT_EQ(MyMenuItemSprite::createByType(static_cast<MMISType>(10), "a", nullptr, nullptr), nullptr);
}

// An item icon takes its row's picture; an item the table does not know gives an empty picture
// (what holds it still builds) or no icon at all, as each form says.
TEST_F(WidgetsTest, AnItemIconShowsItsRowsPictureAndCopesWithAnUnknownItem) {
    for (auto [id, picture] : {std::pair{102, "gold.png"}, {401, "item401.png"}, {405, ""}}) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ResName = picture;
        ItemList::SharedItemList()->adopt(row);
    }
    struct Case {
        int id;
        bool known;
        const char* picture;
    } cases[] = {{401, true, "item401.png"}, {405, true, ""}, {999, false, ""}};
    for (const Case& c : cases) {
        eng::Sprite* picture = ItemIcon::picture(c.id);
        ASSERT_NE(picture, nullptr) << c.id;
        EXPECT_EQ(picture->getPictureName(), c.picture) << c.id;
        // This form tells apart what the other cannot: 405 has a row with no picture name, 999 has
        // no row, and both give an empty picture above.
        eng::Sprite* known = ItemIcon::knownPicture(c.id);
        EXPECT_EQ(known != nullptr, c.known) << c.id;
        if (known) {
            EXPECT_EQ(known->getPictureName(), c.picture) << c.id;
        }
    }
}
