// The text-input frame, typed into through the engine's soft-keyboard dispatcher. Text metrics are
// fixed: at font size 20 an ASCII character is 10 points wide and any other character 20, and a
// 200x50 frame has a text area 184 points wide.
#include "shell/ShellTest.h"

#include "engine/events/EventListener.h"
#include "shell/DRInputFrame.h"

using namespace fh_test;

namespace {

constexpr const char* kBackspace = "\b";

// The frame asks this delegate before it inserts, deletes or attaches, and the flags are the
// answers. All start as true, so a test can set up text first and then refuse one action in
// mid-script.
class Owner : public DRInputDelegate {
public:
    bool onTextInserted(DRInputFrame*, const char*, int) override { return allowInsert; }
    bool onDeleted(DRInputFrame*) override { return allowDelete; }
    bool attachWithIME(DRInputFrame*, eng::Touch*) override { return allowAttach; }
    bool allowInsert = true, allowDelete = true, allowAttach = true;
};

class DRInputFrameTest : public ShellTest {
protected:
    // The scene holds the frame, and the zero anchor makes (100, 100) its lower left corner. At
    // the default width it covers x 100..300 and y 100..150, which is why the tests tap (150, 125)
    // to hit it and (600, 600) to miss it.
    DRInputFrame* makeFrame(DRInputFrameType type, float fontSize = 20, float width = 200) {
        DRInputFrame* frame = DRInputFrame::createWithPlaceHolder("请输入", fontSize, eng::Size(width, 50),
                                                                  eng::TextHAlignment::LEFT, type,
                                                                  eKeyBoardType_Default);
        frame->setAnchorPoint(eng::Vec2::ZERO);
        frame->setPosition(100, 100); // the text area's corner at (108, 107)
        scene->addChild(frame);
        frame->setEnabled(true);
        return frame;
    }
    // Types each step; "\b" is the delete key.
    void play(const std::vector<std::string>& steps) {
        eng::ui::IMEDispatcher* ime = eng::ui::IMEDispatcher::getInstance();
        // Each step reaches the dispatcher as one call, and the frame treats the pieces
        // differently: "\n" typed alone is a lone newline, while "ab\ncd" carries its newline
        // inside a longer insertion. The comparison is by content, since s is a std::string.
        for (const std::string& s : steps) s == kBackspace ? ime->pressDelete() : ime->typeText(s);
    }
    // Reads the lines as the frame has split them. A newline typed alone stays at the end of its
    // line, so "ab", "\n", "cd" gives "ab\n" and "cd".
    std::vector<std::string> lines(const DRInputFrame* frame) const {
        std::vector<std::string> out;
        for (size_t i = 0; i < frame->getLineCount(); ++i) out.push_back(frame->getLineText(i));
        return out;
    }
    static std::string repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
    eng::ui::IMEDispatcher* ime() const { return eng::ui::IMEDispatcher::getInstance(); }
};

} // namespace

TEST_F(DRInputFrameTest, EditScripts) {
    const std::string letters20 = "abcdefghijklmnopqrst";
    const struct {
        const char* name;
        DRInputFrameType type;
        // The limit counts bytes, and 0 means the script sets none. A Chinese character takes
        // three bytes in UTF-8: with limit 6, "ab" and the first character make 5, and the second
        // would need 8, so it is dropped whole.
        int maxSize;
        std::vector<std::string> steps;
        // The text without its outer blanks, which the limit ignores too: " ab " and then "c"
        // leaves "ab c", exactly 4 bytes, while the line still shows the leading blank.
        std::string text;
        // A line breaks before the character that would pass 184 points. Eighteen letters take 180
        // and a nineteenth would make 190; nine wide characters also take 180.
        std::vector<std::string> lines;
        // False where a newline ended single-line input. The frame has then let go of the
        // keyboard, so a later step such as "cd" no longer reaches it.
        bool attachedAfter;
    } cases[] = {
        {"enter closes a single line", DRInputFrameType_SingleLine, 0, {"ab", "\n", "cd"}, "ab", {"ab"}, false},
        {"a newline inside cuts a single line", DRInputFrameType_SingleLine, 0, {"ab\ncd"}, "ab", {"ab"}, false},
        {"a lone newline is kept", DRInputFrameType_MultiLine, 0, {"ab", "\n", "cd"}, "ab\ncd", {"ab\n", "cd"}, true},
        {"a newline inside starts a line", DRInputFrameType_MultiLine, 0, {"ab\ncd"}, "abcd", {"ab", "cd"}, true},
        {"wrap ascii", DRInputFrameType_MultiLine, 0, {letters20}, letters20, {"abcdefghijklmnopqr", "st"}, true},
        {"wrap wide characters",
         DRInputFrameType_MultiLine,
         0,
         {repeat("中", 10)},
         repeat("中", 10),
         {repeat("中", 9), "中"},
         true},
        {"byte limit",
         DRInputFrameType_SingleLine,
         30,
         {repeat("x", 28), "abcd", "e"},
         repeat("x", 28) + "ab",
         {repeat("x", 28) + "ab"},
         true},
        {"byte limit ends on a character", DRInputFrameType_SingleLine, 6, {"ab", "中文"}, "ab中", {"ab中"}, true},
        {"byte limit drops a partial character", DRInputFrameType_SingleLine, 4, {"ab", "中"}, "ab", {"ab"}, true},
        {"trimmed blanks do not count", DRInputFrameType_SingleLine, 4, {" ab ", "c"}, "ab c", {" ab c"}, true},
        {"delete a wide character", DRInputFrameType_SingleLine, 0, {"a中", kBackspace}, "a", {"a"}, true},
        {"delete an empty last line",
         DRInputFrameType_MultiLine,
         0,
         {"a", "\n", "b", "\n", kBackspace},
         "a\nb",
         {"a\n", "b\n"},
         true},
        {"delete on one empty line", DRInputFrameType_MultiLine, 0, {kBackspace, kBackspace}, "", {""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DRInputFrame* frame = makeFrame(c.type);
        if (c.maxSize) frame->setMaxCharSize(c.maxSize);
        ASSERT_TRUE(frame->attachWithIME());
        play(c.steps);
        EXPECT_EQ(frame->getLabelText(), c.text);
        EXPECT_EQ(lines(frame), c.lines);
        EXPECT_EQ(frame->isAttached(), c.attachedAfter);
        EXPECT_EQ(ime()->getKeyboardState(), c.attachedAfter);
        // Most scripts leave the frame attached, so it is taken out of the scene before the next
        // case puts a new one in the same place.
        frame->removeFromParent();
    }
}

TEST_F(DRInputFrameTest, ACharacterWiderThanTheAreaTakesALineOfItsOwn) {
    DRInputFrame* frame = makeFrame(DRInputFrameType_MultiLine, 200); // one character: 200 > 184
    frame->attachWithIME();
    play({"中文a"});
    // The "a" is 100 points wide at this font size and cannot share a line with a 200-point
    // character. An oversized character must still be placed, or the wrapping could never get past
    // it.
    EXPECT_EQ(lines(frame), (std::vector<std::string>{"中", "文", "a"}));
    EXPECT_EQ(frame->getLabelText(), "中文a");
}

TEST_F(DRInputFrameTest, PasswordDotsOnePerByte) {
    DRInputFrame* frame = makeFrame(DRInputFrameType_SingleLine);
    frame->setIsPsw(true);
    frame->attachWithIME();
    play({"abcdef"});
    eng::Label* dots = frame->getPasswordLabel();
    EXPECT_EQ(dots->getString(), repeat(DRInputFrame::kPasswordDot, 6));
    // The cursor follows the dots, 5 points past their right end, and not the hidden line label
    // that holds the real text.
    EXPECT_NEAR(frame->getCursor()->getPositionX(), dots->getPositionX() + dots->getContentSize().width + 5, 1e-4);
    EXPECT_FALSE(frame->getLineLabel(0)->isVisible());
    play({"中"});
    // The character adds three bytes and so three dots, 6 + 3 = 9. One delete removes the whole
    // character and all three dots with it.
    EXPECT_EQ(dots->getString(), repeat(DRInputFrame::kPasswordDot, 9));
    play({kBackspace});
    EXPECT_EQ(dots->getString(), repeat(DRInputFrame::kPasswordDot, 6));

    frame->setText("");
    EXPECT_EQ(dots->getString(), "");
    EXPECT_TRUE(frame->getPlaceHolderLabel()->isVisible());
}

TEST_F(DRInputFrameTest, ALongSingleLineKeepsItsEndInView) {
    DRInputFrame* frame = makeFrame(DRInputFrameType_SingleLine);
    frame->attachWithIME();
    play({"abcdefghijklmnopqrst"}); // 200 points in a 184-point area
    eng::Label* line = frame->getLineLabel(0);
    // The line shifts left by its overflow, 184 - 200 = -16, which puts its end and the cursor on
    // the right edge of the area.
    EXPECT_NEAR(line->getPositionX(), -16, 1e-4);
    EXPECT_NEAR(frame->getCursor()->getPositionX(), 184, 1e-4);
    // Eighteen letters fit again, so the shift must return to 0; keeping -16 would hide the start
    // of a text that has room.
    play({kBackspace, kBackspace}); // 180 points: back to the start
    EXPECT_NEAR(line->getPositionX(), 0, 1e-4);
}

TEST_F(DRInputFrameTest, SetTextReplacesOnlyADifferentTextAndSetTextRectWrapsAgain) {
    DRInputFrame* frame = makeFrame(DRInputFrameType_MultiLine);
    frame->setText("abcdefghijklmnopqrst");
    EXPECT_EQ(frame->getLineCount(), 2u);
    EXPECT_FALSE(frame->getPlaceHolderLabel()->isVisible());

    // The new area is 284 points wide, so the 200-point text that needed two lines goes back to
    // one without being set again.
    frame->setTextRect(eng::Rect(8, 7, 284, 36));
    EXPECT_EQ(lines(frame), std::vector<std::string>{"abcdefghijklmnopqrst"});

    Owner owner;
    frame->setDelegate(&owner);
    owner.allowInsert = false;
    frame->setText("abcdefghijklmnopqrst"); // the same text: nothing happens, not even a question
    EXPECT_EQ(frame->getLabelText(), "abcdefghijklmnopqrst");
    frame->setText("other"); // cleared, then the owner refuses the insertion
    EXPECT_EQ(frame->getLabelText(), "");
    frame->setTextWithoutDel("other"); // not asked
    EXPECT_EQ(frame->getLabelText(), "other");
}

TEST_F(DRInputFrameTest, TheOwnerMayRefuseInsertingDeletingAndAttaching) {
    DRInputFrame* frame = makeFrame(DRInputFrameType_SingleLine);
    Owner owner;
    frame->setDelegate(&owner);
    frame->attachWithIME();
    play({"ab"});
    owner.allowDelete = false;
    play({kBackspace});
    owner.allowInsert = false;
    play({"c"});
    // One check covers both refusals: a delete that got through would leave "a", an insertion
    // "abc", and both together "ac".
    EXPECT_EQ(frame->getLabelText(), "ab");

    // The frame has to be detached first, since a tap on an attached one would not show whether
    // the owner was asked.
    frame->detachWithIME();
    owner.allowAttach = false;
    tap(150, 125);
    EXPECT_FALSE(frame->isAttached());
}

TEST_F(DRInputFrameTest, TouchesAttachAndEmptyTheFieldAndDetachOutside) {
    int below = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Counts the touch, then claims it by returning true. The listener comes after the field's
    // own, so it sees just the touches the field lets through.
    listener->onTouchBegan = [&below](eng::Touch*, eng::Event*) { return ++below, true; };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);

    DRInputFrame* frame = makeFrame(DRInputFrameType_SingleLine);
    frame->setEnabled(false);
    tap(150, 125);
    EXPECT_FALSE(frame->isAttached());
    EXPECT_EQ(below, 1); // a disabled field passes the touch on

    frame->setEnabled(true);
    // Gives the tap something to clear: attaching by touch empties the field and brings the
    // placeholder back.
    frame->setTextWithoutDel("old");
    tap(150, 125);
    EXPECT_TRUE(frame->isAttached());
    EXPECT_EQ(below, 1); // claimed and swallowed
    EXPECT_EQ(frame->getLabelText(), "");
    EXPECT_TRUE(frame->getPlaceHolderLabel()->isVisible());
    EXPECT_TRUE(ime()->getKeyboardState());

    // A tap outside detaches the field but is not swallowed, so the count below goes up to 2.
    tap(600, 600);
    EXPECT_FALSE(frame->isAttached());
    EXPECT_FALSE(ime()->getKeyboardState());
    EXPECT_EQ(below, 2);
}

TEST_F(DRInputFrameTest, TheSceneLiftsAboveTheKeyboardWhileAttached) {
    DRInputFrame* frame = makeFrame(DRInputFrameType_SingleLine);
    eng::ui::IMEKeyboardNotificationInfo info;
    info.end = eng::Rect(0, 0, 1280, 300);
    // With no duration the lift is complete at once, and the test can read the scene's position
    // without running frames.
    info.duration = 0;

    ime()->showKeyboard(info);
    EXPECT_EQ(scene->getPosition(), eng::Vec2::ZERO); // not attached: nothing moves

    frame->attachWithIME();
    ime()->showKeyboard(info);
    // The lift is 223, which brings the text area's lower edge from 107 to 330, 30 points above
    // the keyboard's top at 300.
    EXPECT_NEAR(scene->getPositionY(), 300 - 107 + 30, 1e-3); // keyboard top - text area + 30
    ime()->hideKeyboard(info);
    EXPECT_EQ(scene->getPosition(), eng::Vec2::ZERO);

    // A keyboard that stays below the field lifts nothing.
    frame->setPosition(100, 500);
    scene->setPosition(0, 0);
    // The text area now starts at 507. The same sum would give 300 - 507 + 30 = -177, and a
    // negative lift must not pull the scene down.
    ime()->showKeyboard(info);
    EXPECT_EQ(scene->getPosition(), eng::Vec2::ZERO);
}
