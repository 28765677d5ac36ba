/*
 * Checks how keys and keyboard notices find their way to text fields through the one shared
 * dispatcher. A field is registered from its construction to its destruction, but keys reach only
 * the field that is attached, while notices of the keyboard go to all registered ones. The fields
 * write their calls into a common log, which shows the order across fields. Attaching asks both
 * sides first: the new field must agree to come and the attached one to leave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Director.h"
#include "engine/ui/IMEDispatcher.h"

using namespace eng;
using namespace eng::ui;

namespace {

// A text field that keeps what it is typed and writes every call into a shared log.
class Field : public IMEDelegate {
public:
    // The log is held by reference so that several fields can share it; the string must outlive
    // them.
    Field(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}

    bool canAttachWithIME() override { return attachable; }
    bool canDetachWithIME() override { return detachable; }
    void didAttachWithIME() override { log_ += name_ + ":attach "; }
    void didDetachWithIME() override { log_ += name_ + ":detach "; }
    void insertText(const char* text, size_t length) override { text_.append(text, length); }
    void deleteBackward() override {
        // The dispatcher passes a deletion on even when the field is empty, and pop_back on an
        // empty string is undefined.
        if (!text_.empty()) text_.pop_back();
    }
    std::string getContentText() override { return text_; }
    void keyboardWillShow(const IMEKeyboardNotificationInfo& info) override { note("willShow", info); }
    void keyboardDidShow(const IMEKeyboardNotificationInfo& info) override { note("didShow", info); }
    void keyboardWillHide(const IMEKeyboardNotificationInfo& info) override { note("willHide", info); }
    void keyboardDidHide(const IMEKeyboardNotificationInfo& info) override { note("didHide", info); }

    // The answers to the dispatcher's two questions, changed by a test to make the field refuse.
    bool attachable = true;
    bool detachable = true;
    std::string text_;
    IMEKeyboardNotificationInfo lastInfo;

private:
    void note(const char* what, const IMEKeyboardNotificationInfo& info) {
        log_ += name_ + ":" + what + " ";
        lastInfo = info;
    }
    std::string name_;
    std::string& log_;
};

class IMETest : public ::testing::Test {
protected:
    // The dispatcher lives on between tests. Ending the engine clears its attachment and keyboard
    // state, as the last test here shows.
    void TearDown() override { Director::destroyInstance(); }
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    std::string log;
};

TEST_F(IMETest, KeysGoToTheOneAttachedFieldAndAttachingAnotherDetachesTheFirst) {
    Field a("a", log), b("b", log);
    ime->typeText("lost");
    EXPECT_EQ(a.text_ + b.text_, "") << "nothing attached: keys go nowhere";

    ASSERT_TRUE(a.attachWithIME());
    ime->typeText("hel");
    ime->typeText("lo");
    ime->pressDelete();
    EXPECT_EQ(a.text_, "hell");
    EXPECT_EQ(ime->getContentText(), "hell");

    ASSERT_TRUE(b.attachWithIME());
    // The old field is detached before the new one is attached, so at no point do two fields hold
    // the keyboard.
    EXPECT_EQ(log, "a:attach a:detach b:attach ");
    EXPECT_FALSE(a.isAttachedWithIME());
    EXPECT_TRUE(b.isAttachedWithIME());
    ime->typeText("x");
    ime->pressDelete();
    // The first deletion took the "x"; this one finds nothing and must do no harm to the "yz"
    // typed next.
    ime->pressDelete(); // on an empty field: the field decides
    ime->typeText("yz");
    EXPECT_EQ(a.text_, "hell");
    EXPECT_EQ(b.text_, "yz");

    EXPECT_TRUE(b.attachWithIME()) << "attaching the attached field again succeeds";
    EXPECT_EQ(log, "a:attach a:detach b:attach ") << "and calls no one";
    ASSERT_TRUE(b.detachWithIME());
    EXPECT_FALSE(ime->isAnyDelegateAttached());
    EXPECT_FALSE(a.detachWithIME()) << "a field that is not attached cannot detach";
}

TEST_F(IMETest, AFieldThatRefusesKeepsOrLosesNothing) {
    Field a("a", log), b("b", log);
    b.attachable = false;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_EQ(log, "");

    ASSERT_TRUE(a.attachWithIME());
    a.detachable = false;
    b.attachable = true;
    // The new field agrees but the attached one refuses, so nothing changes and neither is called:
    // the log still holds the first attach alone.
    EXPECT_FALSE(b.attachWithIME()) << "the attached field keeps the keyboard";
    EXPECT_FALSE(a.detachWithIME());
    EXPECT_EQ(ime->getAttachedDelegate(), &a);
    EXPECT_EQ(log, "a:attach ");
}

TEST_F(IMETest, AFieldDestroyedWhileAttachedLeavesWithoutCalls) {
    Field a("a", log);
    // Counted relative to this point, as "a" is registered already.
    size_t before = ime->getDelegateCount();
    {
        Field gone("gone", log);
        EXPECT_EQ(ime->getDelegateCount(), before + 1);
        ASSERT_TRUE(gone.attachWithIME());
    }
    EXPECT_EQ(ime->getDelegateCount(), before);
    EXPECT_FALSE(ime->isAnyDelegateAttached());
    ime->typeText("x"); // must not reach the destroyed field
    EXPECT_TRUE(a.attachWithIME());
    // There is no "gone:detach". By the time a base class destructor runs, the overrides of the
    // derived field can no longer be reached, so the field leaves silently.
    EXPECT_EQ(log, "gone:attach a:attach ");
}

TEST_F(IMETest, KeyboardNoticesReachEveryFieldWithTheFramesAndDuration) {
    Field a("a", log), b("b", log);
    // The frame it starts from, the frame it ends in, and the duration: the keyboard rises from y
    // -300, just below the screen, to y 0.
    IMEKeyboardNotificationInfo info{Rect(0, -300, 1280, 300), Rect(0, 0, 1280, 300), 0.25f};
    ime->showKeyboard(info);
    // All fields hear "will" before any hears "did", and within a round they are called in the
    // order they were made.
    EXPECT_EQ(log, "a:willShow b:willShow a:didShow b:didShow ");
    EXPECT_TRUE(ime->isKeyboardShown());
    EXPECT_EQ(b.lastInfo.end, Rect(0, 0, 1280, 300));
    EXPECT_EQ(b.lastInfo.begin, Rect(0, -300, 1280, 300));
    EXPECT_FLOAT_EQ(b.lastInfo.duration, 0.25f);

    log.clear();
    ime->hideKeyboard(info);
    EXPECT_EQ(log, "a:willHide b:willHide a:didHide b:didHide ");
    EXPECT_FALSE(ime->isKeyboardShown());
}

TEST_F(IMETest, AFieldDestroyedByANoticeIsSkipped) {
    struct Closer : Field {
        using Field::Field;
        std::unique_ptr<Field>* victim = nullptr;
        // Logs the notice like a plain field, then destroys another field while the dispatcher is
        // still going through its fields.
        void keyboardWillShow(const IMEKeyboardNotificationInfo& info) override {
            Field::keyboardWillShow(info);
            victim->reset();
        }
    };
    Closer a("a", log);
    auto b = std::make_unique<Field>("b", log); // made after "a": it would hear the notice next
    a.victim = &b;
    ime->showKeyboard({});
    // A dispatcher walking over a list of pointers copied beforehand, without checking them, would
    // call the destroyed field here. The second round still reaches "a".
    EXPECT_EQ(log, "a:willShow a:didShow ");
}

TEST_F(IMETest, AnEngineResetDropsTheAttachmentAndTheKeyboardState) {
    Field a("a", log);
    ASSERT_TRUE(a.attachWithIME());
    ime->setKeyboardState(true);
    ime->showKeyboard({});
    Director::getInstance(); // a running engine to reset
    // This, not a call on the dispatcher, is what resets it, so state left from one engine does
    // not reach the next.
    Director::destroyInstance();
    EXPECT_FALSE(ime->isAnyDelegateAttached());
    EXPECT_FALSE(ime->getKeyboardState());
    EXPECT_FALSE(ime->isKeyboardShown());
    // The field was made before the reset and is not registered again, yet it can attach.
    EXPECT_TRUE(a.attachWithIME()) << "the field itself stays registered";
}

} // namespace
