/*
 * Checks a text box from the tap that opens it to the notices its delegate receives. Taps go
 * through the scene of the UI fixture, while keys are given to the IME dispatcher, which passes
 * them to the box being edited. A recorder joins the notices into one string, so a test compares
 * their order and number as well as their content. The dispatcher is shared by the boxes, and
 * opening one therefore ends the editing of another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/graphics/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/IMEDispatcher.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Writes every notice into a log; "changed" carries the text.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log += "begin "; }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        log += "changed(" + text + ") ";
        // Called after the notice is logged, so anything a handler causes would appear behind it
        // in the log. The check is needed because calling an empty std::function throws.
        if (onChanged) onChanged(box, text);
    }
    void editBoxEditingDidEnd(EditBox*) override { log += "end "; }
    void editBoxReturn(EditBox*) override { log += "return "; }

    std::string log;
    std::function<void(EditBox*, const std::string&)> onChanged;
};

class EditBoxTest : public fh_test::UiTest {
protected:
    void SetUp() override {
        // The base fixture goes first; the picture added next is the one makeBox names as its
        // background.
        UiTest::SetUp();
        addFrame("s9_fontBg.png", 40, 40);
    }

    // A 200x50 box with its bottom-left corner at (100, 100).
    EditBox* makeBox(Recorder& recorder, int maxLength = 0) {
        EditBox* box = EditBox::create(Size(200, 50), "s9_fontBg.png", TextureResType::PLIST);
        box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        box->setPosition(Vec2(100, 100));
        // With 0, the default here, typing is not cut; the tests of the limit pass 4 and 5.
        box->setMaxLength(maxLength);
        box->setDelegate(&recorder);
        scene->addChild(box);
        return box;
    }

    IMEDispatcher* ime = IMEDispatcher::getInstance();
    // Members: the boxes still in the scene tell them their editing ended at teardown.
    Recorder recorder, other;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndTypingReachesTheBoxThroughTheIME) {
    EditBox* box = makeBox(recorder);
    box->setPlaceHolder("请输入账号");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());

    // The box covers x 100 to 300 and y 100 to 150, so this point is inside it.
    tap(Vec2(150, 125));
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(ime->getKeyboardState()) << "the box asks for the soft keyboard";
    ime->typeText("ab");
    ime->typeText("c");
    ime->pressDelete();
    EXPECT_EQ(box->getText(), "ab");
    // Deleting sends a changed notice too, carrying the shortened text.
    EXPECT_EQ(recorder.log, "begin changed(ab) changed(abc) changed(ab) ");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(box->getTextLabel()->getString(), "ab");

    recorder.log.clear();
    ime->pressReturn();
    // Editing ends before the return is told, so a return handler finds the box already closed.
    EXPECT_EQ(recorder.log, "end return ");
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(ime->getKeyboardState());
    ime->typeText("z");
    EXPECT_EQ(box->getText(), "ab") << "a closed box takes no keys";
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersNotBytes) {
    EditBox* box = makeBox(recorder, 4);
    box->openKeyboard();
    ime->typeText("\xe4\xbd\xa0\xe5\xa5\xbd"); // two CJK characters, six bytes
    // The two characters before took two of the four places, which leaves room for two more.
    // Counted in bytes, the six already there would have been over the limit.
    ime->typeText("abc");                      // only "ab" fits
    // The literal is split because a hex escape takes all hex digits that follow it: "\xbdab"
    // would be read as one escape.
    EXPECT_EQ(box->getText(),
              "\xe4\xbd\xa0\xe5\xa5\xbd"
              "ab");
    recorder.log.clear();
    ime->typeText("d");
    EXPECT_EQ(box->getText(),
              "\xe4\xbd\xa0\xe5\xa5\xbd"
              "ab");
    EXPECT_EQ(recorder.log, "") << "a full box ignores keys without a notice";

    // The three deletions take "b", "a" and then the second CJK character with its three bytes,
    // leaving the first whole.
    ime->pressDelete();
    ime->pressDelete();
    ime->pressDelete(); // removes a whole three-byte character
    EXPECT_EQ(box->getText(), "\xe4\xbd\xa0");
}

TEST_F(EditBoxTest, TextSetFromCodeSendsNoChangedNotice) {
    EditBox* box = makeBox(recorder, 5);
    box->setText("123456789");
    EXPECT_EQ(box->getText(), "12345") << "cut to the maximum length";
    EXPECT_EQ(recorder.log, "");

    // A digits-only filter writes its result back from inside the notice: no second notice.
    recorder.onChanged = [](EditBox* b, const std::string& text) {
        std::string digits;
        for (char c : text)
            if (c >= '0' && c <= '9') digits += c;
        if (digits != text) b->setText(digits);
    };
    // The box is full with its five characters, so it has to be emptied before it can take keys.
    box->setText("");
    box->openKeyboard();
    recorder.log.clear();
    // Typing "1a" sends one notice; the handler sets "1" from inside it. If setText sent a notice
    // as well, the log would also show changed(1).
    ime->typeText("1a");
    EXPECT_EQ(box->getText(), "1");
    EXPECT_EQ(recorder.log, "changed(1a) ");
}

TEST_F(EditBoxTest, APasswordShowsDotsAndKeepsTheTextOutOfDumps) {
    EditBox* box = makeBox(recorder);
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("s3cr\xe5\xaf\x86");
    EXPECT_EQ(box->getText(), "s3cr\xe5\xaf\x86");
    // One dot per character: four ASCII letters and one three-byte character make five dots, not
    // seven.
    EXPECT_EQ(box->getTextLabel()->getString(), "●●●●●");
    EXPECT_EQ(box->describe().find("s3cr"), std::string::npos);

    box->setInputFlag(7); // a platform number of our own: kept as it is
    EXPECT_EQ(box->getInputFlag(), 7);
    // Any flag other than PASSWORD would do here: the label goes back to showing the text itself.
    EXPECT_EQ(box->getTextLabel()->getString(), "s3cr\xe5\xaf\x86");
    box->setInputMode(7);
    EXPECT_EQ(box->getInputMode(), 7);
}

TEST_F(EditBoxTest, ADisabledBoxIgnoresTapsAndAnotherBoxTakesTheKeyboardOver) {
    EditBox* first = makeBox(recorder);
    EditBox* second = makeBox(other);
    // Moved to y 300 to 350, so the tap at 325 reaches this box and the one at 125 reaches the
    // first.
    second->setPosition(Vec2(100, 300));

    first->setEnabled(false);
    tap(Vec2(150, 125));
    EXPECT_FALSE(first->isEditing());
    first->openKeyboard();
    EXPECT_FALSE(first->isEditing()) << "nor opens from code while disabled";

    first->setEnabled(true);
    tap(Vec2(150, 125));
    tap(Vec2(150, 325));
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(recorder.log, "begin end ") << "no return for a box that only lost the keyboard";
    EXPECT_EQ(other.log, "begin ");
    EXPECT_TRUE(ime->getKeyboardState());
}

TEST_F(EditBoxTest, ABoxLeavingTheSceneStopsTakingKeys) {
    EditBox* box = makeBox(recorder);
    // Leaving the parent gives up the scene's reference; this one keeps the box valid for the
    // checks that follow.
    RefPtr<EditBox> keep(box);
    box->openKeyboard();
    box->removeFromParent();
    EXPECT_FALSE(box->isEditing());
    // Removal ends the editing as losing the keyboard does: an end without a return.
    EXPECT_EQ(recorder.log, "begin end ");
    ime->typeText("x");
    EXPECT_EQ(box->getText(), "");
}

TEST_F(EditBoxTest, AMissingBackgroundInStrictModeGivesNoBox) {
    SpriteFrameCache::setPictureMode(PictureMode::STRICT);
    // The result is a null pointer rather than a box without a picture, so callers in this mode
    // have to check it.
    EXPECT_EQ(EditBox::create(Size(100, 40), "nowhere.png", TextureResType::PLIST), nullptr);
}

} // namespace
