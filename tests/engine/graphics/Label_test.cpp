// Label measures: deterministic advances, line height, wrapping and character maps.
#include <gtest/gtest.h>

#include "GraphicsFixture.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/TextMetrics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/services/FileUtils.h"

using namespace eng;

namespace {

// Checks the sizes, line breaks and line positions that labels work out from text, font size and
// box. The expected numbers follow one rule: an ASCII character advances half the font size, a
// Chinese one the full font size, and a line is 1.25 font sizes high. Character maps replace that
// rule with their fixed cell size. The tests change a label in place and read it back at once, so
// each setter must leave the layout up to date.
class LabelTest : public fh_test::GraphicsTest {};

struct MetricsCase {
    const char* what;
    std::string text;
    float fontSize;
    // A zero width means no box to wrap in, and a zero height lets the number of lines decide the
    // height.
    Size dimensions;
    // Zero leaves the limit unset, because the loop calls setMaxLineWidth only for positive
    // values.
    float maxLineWidth;
    Size expectedSize;
    std::vector<std::string> expectedLines;
};

// With a box, the reported width is the box's own, such as 25 for lines of 20. With only a maximum
// line width it is the widest line, 40 under a limit of 45. Each stray byte of broken UTF-8
// advances like a wide character, so 10 + 20 + 20 gives 50.
TEST_F(LabelTest, ContentSizeFollowsTheDeterministicMetrics) {
    const MetricsCase cases[] = {
        {"ascii", "abc", 20, Size::ZERO, 0, Size(30, 25), {"abc"}},
        {"chinese", "你好", 20, Size::ZERO, 0, Size(40, 25), {"你好"}},
        {"mixed", "a你b", 30, Size::ZERO, 0, Size(60, 37.5f), {"a你b"}},
        {"line breaks, widest line wins", "ab\n你好吗\n", 10, Size::ZERO, 0, Size(30, 37.5f), {"ab", "你好吗", ""}},
        {"wraps at the box width", "abcdef", 20, Size(25, 0), 0, Size(25, 75), {"ab", "cd", "ef"}},
        {"an exact fit does not wrap", "abcd", 20, Size(40, 0), 0, Size(40, 25), {"abcd"}},
        {"box height is kept", "ab", 20, Size(100, 60), 0, Size(100, 60), {"ab"}},
        {"wraps at the max line width", "你好世界啊", 20, Size::ZERO, 45, Size(40, 75), {"你好", "世界", "啊"}},
        {"a wide character still fills a line", "你a", 20, Size(5, 0), 0, Size(5, 50), {"你", "a"}},
        {"broken utf-8 counts byte by byte", "a\xE4\xBD", 20, Size::ZERO, 0, Size(50, 25), {"a\xE4\xBD"}},
        {"empty", "", 20, Size::ZERO, 0, Size(0, 0), {}},
    };
    for (const MetricsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Label* l = Label::createWithSystemFont(c.text, "Helvetica", c.fontSize, c.dimensions);
        ASSERT_NE(l, nullptr);
        if (c.maxLineWidth > 0) l->setMaxLineWidth(c.maxLineWidth);
        EXPECT_FLOAT_EQ(l->getContentSize().width, c.expectedSize.width);
        EXPECT_FLOAT_EQ(l->getContentSize().height, c.expectedSize.height);
        std::vector<std::string> lines;
        for (const auto& line : l->getLines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.expectedLines);
    }
}

TEST_F(LabelTest, SetStringAndFontSizeReflowTheLabel) {
    Label* l = Label::createWithSystemFont("12", "Helvetica", 20);
    EXPECT_EQ(l->getContentSize(), Size(20, 25));
    // The length counts characters, not bytes. The width is 20 + 20 + 10 + 10 = 60, and doubling
    // the font size below doubles both measures.
    l->setString("中文12");
    EXPECT_EQ(l->getString(), "中文12");
    EXPECT_EQ(l->getStringLength(), 4u);
    EXPECT_EQ(l->getContentSize(), Size(60, 25));
    l->setSystemFontSize(40);
    EXPECT_EQ(l->getContentSize(), Size(120, 50));
    l->setDimensions(50, 0);
    EXPECT_EQ(l->getStringNumLines(), 3); // 中 | 文1 | 2
    EXPECT_EQ(l->getContentSize(), Size(50, 150));
}

TEST_F(LabelTest, AlignmentPlacesEachLineInTheBox) {
    Label* l = Label::createWithSystemFont("abcd\nab", "Helvetica", 10, Size(40, 0), TextHAlignment::CENTER);
    ASSERT_EQ(l->getLines().size(), 2u);
    // The lines are 20 and 10 wide in a box of 40, so centring starts them at (40 - 20) / 2 = 10
    // and (40 - 10) / 2 = 15. Right alignment starts the second at 40 - 10 = 30.
    EXPECT_FLOAT_EQ(l->getLines()[0].x, 10);
    EXPECT_FLOAT_EQ(l->getLines()[1].x, 15);
    l->setHorizontalAlignment(TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(l->getLines()[1].x, 30);
}

TEST_F(LabelTest, CharacterMapsMeasureByTheirCells) {
    // Fourteen cells cover the characters from '0' to '=', so the punctuation in the first string
    // still has cells of its own.
    writePng("digits.png", 18 * 14, 24);
    Label* l = Label::createWithCharMap("digits.png", 18, 24, '0');
    ASSERT_NE(l, nullptr);
    l->setString("1:;<=");
    EXPECT_EQ(l->getContentSize(), Size(90, 24));
    EXPECT_EQ(l->getCharMapStart(), '0');
    EXPECT_EQ(l->getCharMapTexture()->getPixelsWide(), 18 * 14);
    l->setString("12\n3");
    EXPECT_EQ(l->getContentSize(), Size(36, 48));
    EXPECT_EQ(l->describe(), "\"12\\n3\" (digits.png 18x24)");

    Label* fromTexture = Label::createWithCharMap(l->getCharMapTexture(), 10, 10, '0');
    fromTexture->setString("999");
    EXPECT_EQ(fromTexture->getContentSize(), Size(30, 10));
    // A cell without width cannot measure text, so creation is refused with null.
    EXPECT_EQ(Label::createWithCharMap(l->getCharMapTexture(), 0, 10, '0'), nullptr);
}

TEST_F(LabelTest, MissingFontFilesAndCharMapsFollowThePictureMode) {
    testing::internal::CaptureStderr();
    Label* placeholder = Label::createWithCharMap("nums.png", 20, 30, '0');
    Label* ttf = Label::createWithTTF("hi", "fzcy.ttf", 20);
    strict();
    EXPECT_EQ(Label::createWithCharMap("nums.png", 20, 30, '0'), nullptr);
    EXPECT_EQ(Label::createWithTTF("hi", "fzcy.ttf", 20), nullptr);
    // The capture ends before the first ASSERT, which could otherwise leave the test with stderr
    // still redirected.
    testing::internal::GetCapturedStderr();
    ASSERT_NE(placeholder, nullptr);
    placeholder->setString("12");
    EXPECT_EQ(placeholder->getContentSize(), Size(40, 30));
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(ttf->getContentSize(), Size(20, 25));

    // A font written through the engine (as a pack's files are) is found at once.
    eng::FileUtils::getInstance()->writeStringToFile("font bytes", tmp.file("fzcy.ttf"));
    // Strict mode is still on, so a label here proves that the file was found and that the earlier
    // failed lookup was not remembered.
    Label* real = Label::createWithTTF("hi", "fzcy.ttf", 20);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->getFontKind(), Label::FontKind::TTF);
}

TEST_F(LabelTest, EffectsAndColoursAreKept) {
    Label* l = Label::createWithTTF("x", "missing-in-placeholder-mode.ttf", 25);
    l->setTextColor(Color4B(255, 238, 71, 255));
    l->enableOutline(Color4B(85, 17, 14, 255), 2);
    l->enableShadow(Color4B(0, 0, 0, 150), Size(2, -2), 0);
    l->enableGlow(Color4B::WHITE);
    EXPECT_EQ(l->getTextColor(), Color4B(255, 238, 71, 255));
    EXPECT_EQ(l->getOutlineSize(), 2);
    EXPECT_EQ(l->getOutlineColor(), Color4B(85, 17, 14, 255));
    EXPECT_EQ(l->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(l->getShadowColor().a, 150);
    EXPECT_TRUE(l->isGlowEnabled());
    // Naming one effect leaves the others on; the call without an argument below turns off the
    // rest.
    l->disableEffect(LabelEffect::OUTLINE);
    EXPECT_FALSE(l->isOutlineEnabled());
    EXPECT_TRUE(l->isShadowEnabled());
    l->disableEffect();
    EXPECT_FALSE(l->isShadowEnabled());
    EXPECT_FALSE(l->isGlowEnabled());
}

} // namespace
