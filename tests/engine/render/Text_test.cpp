// Labels: glyph ink inside the box the engine's metrics give, alignment, colour, fonts that are
// missing, effects, and character maps.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/graphics/Label.h"
#include "engine/render/FontLibrary.h"

using namespace eng;
using fh_test::near;

namespace {

// Each test puts a label in the fixture's scene, draws a frame and judges the label by its pixels
// alone. inkOf boils a frame down to an Ink, and inside compares that ink's box with the area a
// test expects. Every pixel that is not black counts, wherever it lies, so the scene must hold
// nothing but the label under test. The shadow and character map checks read pixels directly,
// because there the colour at a place matters more than the extent.
struct Ink {
    int count = 0;
    // Set only when count is above 0, so check the count before trusting the box.
    Rect box; // pixels with ink, in design coordinates
    Color4B strongest;
};

class TextTest : public fh_test::RenderTest {
protected:
    // The base SetUp runs first because the check needs the renderer. A skip raised here also
    // keeps the test body from running.
    void SetUp() override {
        RenderTest::SetUp();
        if (renderer.fonts().defaultFace() < 0) GTEST_SKIP() << "no default font installed";
    }
    // The non-black pixels of a frame.
    static Ink inkOf(const Canvas& f) {
        Ink ink;
        // The bounds start inside out, so the first ink pixel replaces all four.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        int best = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                Color4B c = f.pixel(x, y);
                int sum = c.r + c.g + c.b;
                // Alpha is ignored: opaque black text would count as no ink, so the labels here
                // need a visible colour.
                if (sum == 0) continue;
                ++ink.count;
                // Pixel rows count from the top, design y from the bottom: in a 720-row frame row
                // 0 becomes y 719 and row 719 becomes y 0.
                float dx = static_cast<float>(x), dy = static_cast<float>(f.height() - 1 - y);
                // A pixel covers a whole unit, hence the + 1 on the far edges: a lone pixel at (5,
                // 7) gives Rect(5, 7, 1, 1).
                x0 = std::min(x0, dx), y0 = std::min(y0, dy), x1 = std::max(x1, dx + 1), y1 = std::max(y1, dy + 1);
                // The brightest pixel is the one least mixed with the black behind it, so it comes
                // closest to the text's own colour. Among equals the first one scanned stays.
                if (sum > best) best = sum, ink.strongest = c;
            }
        if (ink.count) ink.box = Rect(x0, y0, x1 - x0, y1 - y0);
        return ink;
    }
    // Touching edges count as inside.
    static bool inside(const Rect& inner, const Rect& outer) {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    }
};

TEST_F(TextTest, LabelInkStaysInsideItsBoxAndFillsIt) {
    struct Case {
        const char* what;
        std::string text;
        float fontSize;
    };
    const Case cases[] = {
        {"latin", "Hello, fishing hall!", 24},
        {"chinese", "捕鱼大厅", 30},
        {"mixed, two lines", "Gold 金币\n12345", 20},
        {"wide latin glyphs are narrowed to their cells", "WWWMMM", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's label would otherwise add its ink to this one's.
        scene->removeAllChildren();
        auto* label = Label::createWithSystemFont(c.text, "Arial", c.fontSize);
        label->setPosition(640, 360);
        scene->addChild(label);
        const Rect box = label->getBoundingBox();
        Ink ink = inkOf(draw());
        ASSERT_GT(ink.count, 20);
        EXPECT_TRUE(inside(ink.box, box)) << toString(ink.box) << " not in " << toString(box);
        // The text spreads over its box, not into one corner of it.
        EXPECT_GT(ink.box.size.width, box.size.width * 0.8f);
        // The bound shrinks with the number of lines: one line must fill 0.4 of the box height,
        // two lines only 0.2.
        EXPECT_GT(ink.box.size.height, box.size.height * 0.4f / static_cast<float>(label->getStringNumLines()));
        EXPECT_TRUE(near(ink.strongest, Color4B::WHITE, 40));
    }
}

TEST_F(TextTest, AlignmentPlacesLinesInTheDimensions) {
    struct Case {
        const char* what;
        TextHAlignment h;
        TextVAlignment v;
        Rect expectedPart; // the part of the 300 x 100 box (at 100, 100) where the ink must be
    };
    // The box spans x 100 to 400 and y 100 to 200. "left top" allows x 100 to 200 and y 150 to
    // 200; the centred part shares the box's middle, (250, 150).
    const Case cases[] = {
        {"left top", TextHAlignment::LEFT, TextVAlignment::TOP, Rect(100, 150, 100, 50)},
        {"right bottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, Rect(300, 100, 100, 50)},
        {"centred", TextHAlignment::CENTER, TextVAlignment::CENTER, Rect(175, 110, 150, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto* label = Label::createWithSystemFont("abcd", "", 20, Size(300, 100), c.h, c.v);
        // With a zero anchor the position is the box's lower left corner, which the expected parts
        // rely on.
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(100, 100);
        scene->addChild(label);
        Ink ink = inkOf(draw());
        ASSERT_GT(ink.count, 10);
        EXPECT_TRUE(inside(ink.box, c.expectedPart)) << toString(ink.box);
    }
}

TEST_F(TextTest, TextColourNodeColourAndOpacityMultiply) {
    auto* label = Label::createWithSystemFont("I", "", 60);
    label->setTextColor(Color4B(255, 200, 0, 255));
    label->setColor(Color3B(255, 128, 255));
    label->setOpacity(128);
    label->setPosition(300, 300);
    scene->addChild(label);
    Ink ink = inkOf(draw());
    ASSERT_GT(ink.count, 0);
    // Red is 255 * 128 / 255 = 128. Green is 200 * 128 / 255, about 100, then halved by the
    // opacity to about 50. Over black, opacity shows as darkening.
    EXPECT_TRUE(near(ink.strongest, Color4B(128, 50, 0, 255), 8));
}

TEST_F(TextTest, MissingTrueTypeFileFallsBackToTheDefaultFont) {
    auto* label = Label::createWithTTF("Play 开始", "fonts/missing.ttf", 30); // placeholder mode
    ASSERT_NE(label, nullptr);
    label->setPosition(400, 400);
    scene->addChild(label);
    Ink ink = inkOf(draw());
    EXPECT_GT(ink.count, 50);
    EXPECT_TRUE(inside(ink.box, label->getBoundingBox()));
}

TEST_F(TextTest, EffectsDrawAroundTheGlyphs) {
    auto* label = Label::createWithSystemFont("O", "", 60);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setPosition(300, 300);
    scene->addChild(label);
    // The frame without effects is the baseline for the outline checks, so it must be drawn before
    // any effect is enabled.
    const Ink plain = inkOf(draw());

    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    const Ink outlined = inkOf(draw());
    EXPECT_GT(outlined.count, plain.count * 1.3);
    // An outline of 3 on both sides could add 6; asking for 4 leaves room for soft edges.
    EXPECT_GE(outlined.box.size.width, plain.box.size.width + 4);

    label->disableEffect();
    label->enableShadow(Color4B(0, 0, 255, 255), Size(6, -6));
    Canvas frame = draw();
    int blue = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            Color4B c = frame.pixel(x, y);
            // The white glyph is strong in blue too; the limit on red keeps its pixels out of the
            // count.
            if (c.b > 200 && c.r < 50) ++blue;
        }
    EXPECT_GT(blue, 20) << "the shadow shows beside the glyph";
}

TEST_F(TextTest, CharacterMapDrawsTheCellsOfItsCharacters) {
    // Cells 10 x 20 for '0'..'3', each a colour of its own, in one row.
    const Color4B cellColour[] = {Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                                  Color4B(255, 255, 0, 255)};
    Texture2D* map = makeTexture(40, 20, [&](int x, int) { return cellColour[x / 10]; });
    auto* label = Label::createWithCharMap(map, 10, 20, '0');
    ASSERT_NE(label, nullptr);
    // The digits are out of order, so a cell chosen by position instead of by character would show
    // the wrong colour.
    label->setString("3102");
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(100, 100);
    scene->addChild(label);
    Canvas frame = draw();
    const int order[] = {3, 1, 0, 2};
    // Samples the middle of each 10 x 20 cell: '3' at x 105 must be yellow, '1' at 115 green.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(frame.pixelAt(105.f + 10 * i, 110), cellColour[order[i]])) << i;
    // Four cells end at x 140 and y 120, so this point and the next lie just outside the text.
    EXPECT_TRUE(near(frame.pixelAt(141, 110), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(105, 121), Color4B::BLACK));

    // A character outside the map leaves its cell empty.
    label->setString("0x1");
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(105, 110), cellColour[0]));
    // 'x' is far beyond '3', the map's last character. It still takes up 10 units, so the '1'
    // after it stays at 125.
    EXPECT_TRUE(near(frame.pixelAt(115, 110), Color4B::BLACK));
    EXPECT_TRUE(near(frame.pixelAt(125, 110), cellColour[1]));
}

} // namespace
