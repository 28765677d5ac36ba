/*
 * Lays out rich texts and reads back their lines, pieces and content size, then turns to the XML
 * reader and the elements it makes or refuses to make. The expected figures follow from the glyph
 * widths and line heights of the font size, so the builders in the fixture and the numbers in the
 * tests have to change together. Sizes are read straight after each change, with no frame stepped
 * in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Label.h"
#include "engine/ui/RichText.h"

using namespace eng;
using namespace eng::ui;

namespace {

class RichTextTest : public fh_test::UiTest {
protected:
    // The layout tests count on the default size: at 20 points three ASCII characters are 30 wide,
    // while at 40 points two are 40 wide and their line is 50 high.
    static RichElementText* text(const std::string& s, float size = 20) {
        return RichElementText::create(0, Color3B::WHITE, 255, s, "Helvetica", size);
    }
    static Node* box(float w, float h) {
        Node* n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    }
    // A rich text of fixed width `width` (sizes are 20 points: ASCII 10 wide, others 20; lines 25).
    static RichText* fixed(float width) {
        RichText* rt = RichText::create();
        // Without this the width would follow the content and nothing would wrap. The height of 0
        // is only a start, since the layout replaces it with the height of the lines.
        rt->ignoreContentAdaptWithSize(false);
        rt->setContentSize(Size(width, 0));
        return rt;
    }
};

TEST_F(RichTextTest, AFixedWidthWrapsTheTextAndTheHeightFollows) {
    RichText* rt = fixed(100);
    rt->pushBackElement(text("aaaaaaaaaaaa")); // 120 wide: ten on the first line, two on the next
    EXPECT_EQ(rt->getContentSize(), Size(100, 50));
    ASSERT_EQ(rt->getLines().size(), 2u);
    EXPECT_EQ(static_cast<Label*>(rt->getLines()[0].pieces[0])->getString(), "aaaaaaaaaa");

    // Each character is three UTF-8 bytes, so the wrap has to measure characters, not bytes, to
    // fit four of them on line two.
    rt->pushBackElement(text("\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94")); // five CJK, 100 wide
    // Line two holds "aa" (20) and four of them (80, a full line); the fifth goes to line three.
    EXPECT_EQ(rt->getLines().size(), 3u);
    EXPECT_EQ(rt->getLines()[1].width, 100);
    EXPECT_EQ(rt->getContentSize(), Size(100, 75));

    // The space goes between lines only: three lines of 25 and two gaps of 5 make 85.
    rt->setVerticalSpace(5);
    EXPECT_EQ(rt->getContentSize(), Size(100, 85));
    rt->setContentSize(Size(200, 0));
    EXPECT_EQ(rt->getContentSize(), Size(200, 50 + 5))
        << "a wider box: 200 on the first line, one character on the next";
}

TEST_F(RichTextTest, PicturesAndNodesTakeTheirSizeAndStartALineWhenTheyDoNotFit) {
    addFrame("face.png", 40, 40);
    RichText* rt = fixed(100);
    rt->pushBackElement(text("aaaaaa")); // 60
    // 60 + 40 is exactly the width of 100, so the picture still fits; the 30 wide node after it
    // does not.
    rt->pushBackElement(RichElementImage::create(1, Color3B::WHITE, 255, "face.png"));
    Node* node = box(30, 10);
    rt->pushBackElement(RichElementCustomNode::create(2, Color3B::WHITE, 255, node));
    ASSERT_EQ(rt->getLines().size(), 2u);
    EXPECT_EQ(rt->getLines()[0].height, 40) << "the picture is the highest piece";
    EXPECT_EQ(rt->getLines()[1].width, 30);
    EXPECT_EQ(rt->getContentSize(), Size(100, 50));
    EXPECT_EQ(node->getParent(), rt);
    // Lines run from the top down and pieces sit on their line's bottom.
    EXPECT_EQ(rt->getLines()[0].pieces[0]->getPosition(), Vec2(0, 10));
    // The second line takes the lowest 10 points, so the first line's bottom is at 10; the picture
    // starts where the 60 wide text ends.
    EXPECT_EQ(rt->getLines()[0].pieces[1]->getPosition(), Vec2(60, 10));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(RichTextTest, ByDefaultTheSizeIsWhatTheUnwrappedLinesTake) {
    RichText* rt = RichText::create();
    rt->pushBackElement(text("abc"));
    rt->pushBackElement(RichElementNewLine::create(0));
    rt->pushBackElement(text("de", 40));
    EXPECT_EQ(rt->getContentSize(), Size(40, 25 + 50));
    rt->pushBackElement(text(" and a long tail that no width stops"));
    EXPECT_EQ(rt->getLines().size(), 2u);

    rt->removeAllElements();
    EXPECT_EQ(rt->getContentSize(), Size(0, 0));
    EXPECT_EQ(rt->getChildrenCount(), 0u);
}

TEST_F(RichTextTest, ACustomNodeKeepsItsActionsThroughLayoutsAndRemoval) {
    Node* face = box(20, 20);
    // Holds the node across the change of parent and the removal, so that it can still be examined
    // once it has no parent.
    RefPtr<Node> keep(face);
    scene->addChild(face); // somewhere else first: the rich text takes it over
    face->runAction(DelayTime::create(10));
    RichText* rt = RichText::create();
    scene->addChild(rt);
    rt->pushBackElement(text("x"));
    rt->pushBackElement(RichElementCustomNode::create(1, Color3B::WHITE, 255, face));
    // Inserting in front lays everything out again and moves the custom node to index 2, the one
    // removed below.
    rt->insertElement(text("y"), 0);
    EXPECT_EQ(face->getParent(), rt);
    EXPECT_EQ(face->getNumberOfRunningActions(), 1u);
    rt->removeElement(2);
    EXPECT_EQ(face->getParent(), nullptr);
    // The node leaves without the cleanup that would stop its actions, so it could be added
    // elsewhere with the action still running.
    EXPECT_EQ(face->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(rt->getContentSize(), Size(20, 25));
}

TEST_F(RichTextTest, TheXmlFormGivesStyledElementsAndLineBreaks) {
    RichText* rt = RichText::createWithXML(
        "<font face=\"fzcy.ttf\" color=\"#FF8000\" size=\"30\">gold <b>x2</b></font><br/>plain "
        "<i>it</i><font color=\"#GG0000\" size=\"-3\">kept</font>&lt;3");
    ASSERT_NE(rt, nullptr);
    const auto& e = rt->getElements();
    // Stops on a wrong count, since the lines below index the elements directly and, after the
    // first, cast without a check.
    ASSERT_EQ(e.size(), 7u);
    auto* gold = dynamic_cast<RichElementText*>(e.at(0));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getText(), "gold ");
    EXPECT_EQ(gold->getFontName(), "fzcy.ttf");
    EXPECT_EQ(gold->getFontSize(), 30);
    EXPECT_EQ(gold->getColor(), Color3B(255, 128, 0));
    auto* bold = static_cast<RichElementText*>(e.at(1));
    EXPECT_EQ(bold->getFlags(), RichElementText::BOLD_FLAG);
    EXPECT_EQ(bold->getColor(), Color3B(255, 128, 0)) << "inherited from the font around it";
    EXPECT_EQ(e.at(2)->getType(), RichElement::Type::NEWLINE);
    auto* plain = static_cast<RichElementText*>(e.at(3));
    EXPECT_EQ(plain->getText(), "plain ");
    EXPECT_EQ(plain->getFontName(), RichText::kDefaultFontFace);
    EXPECT_EQ(plain->getFontSize(), RichText::kDefaultFontSize);
    EXPECT_EQ(static_cast<RichElementText*>(e.at(4))->getFlags(), RichElementText::ITALICS_FLAG);
    auto* kept = static_cast<RichElementText*>(e.at(5));
    EXPECT_EQ(kept->getColor(), Color3B::WHITE) << "a bad colour or size keeps what was there";
    EXPECT_EQ(kept->getFontSize(), RichText::kDefaultFontSize);
    EXPECT_EQ(static_cast<RichElementText*>(e.at(6))->getText(), "<3");
    EXPECT_EQ(rt->getLines().size(), 2u);
}

TEST_F(RichTextTest, SpaceBetweenTagsIsText) {
    RichText* rt = RichText::createWithXML("<b>a</b> <i>b</i>\n<b>c</b>");
    ASSERT_NE(rt, nullptr);
    std::string joined;
    // The brackets mark where each element ends, so a dropped space or two merged texts would
    // change the string.
    for (RichElement* e : rt->getElements()) joined += "[" + static_cast<RichElementText*>(e)->getText() + "]";
    EXPECT_EQ(joined, "[a][ ][b][\n][c]");
}

TEST_F(RichTextTest, MalformedXmlGivesNullAndOneLogLine) {
    std::string deep;
    // Each turn adds one more matching pair, so the tags are well formed and the depth alone gets
    // this text refused.
    for (int i = 0; i < 200; ++i) deep = "<b>" + deep + "</b>"; // nested past what the reader takes
    for (std::string xml : {std::string("<font size=\"20\">unclosed"), std::string("<b>crossed</i>"),
                            std::string("1 < 2"), std::string("<font color=red>x</font>"), deep}) {
        // Cut short because the nested text is 200 * 7 = 1400 characters long.
        SCOPED_TRACE(xml.substr(0, 40));
        ::testing::internal::CaptureStderr();
        RichText* rt = RichText::createWithXML(xml);
        // Ends the capture before the next turn starts another, as only one may be open at a time.
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(rt, nullptr);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.find(xml), std::string::npos) << "the text itself is not logged";
    }
}

} // namespace
