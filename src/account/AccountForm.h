#pragma once
// What the account panels share: the pieces of their windows (the framed background, titles,
// captions, edit boxes and buttons in the looks they all use), and AccountForm, the base of the
// forms with edit boxes that ask a server and wait.
//
// A form's touch focuses its boxes: every touch disables them all and enables the one under it,
// which opens the keyboard; a touch outside the window does not close the form. A request sent
// with sendAwaited shows the shared busy spinner until endWait; when the spinner gives up first,
// the request is taken back from the hall session if it is still waiting for the connection, so
// that it never goes out after its wait was reported as timed out.
#include <string>
#include <vector>

#include "account/AccountRules.h"
#include "engine/menu/Menu.h"
#include "engine/ui/EditBox.h"
#include "net/CDrenakServerDelg.h"
#include "net/COnlineServer.h"
#include "shell/BaseTouchPanel.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class Scale9Sprite;
}

namespace AccountKit {

// The keyboard mode number the account boxes ask the platform for.
constexpr int kAccountKeyboard = 7;
// The window that most account panels draw on: "backp_tishi.png" as a scale-nine, 700 x 435.
constexpr float kWindowWidth = 700, kWindowHeight = 435;

// The framed window centred on `at`.
eng::Scale9Sprite* addWindow(eng::Node* parent, const eng::Vec2& at, const eng::Size& size = eng::Size(700, 435));
// A title in "fzcy.ttf", white with a coloured outline of width 2.
eng::Label* addTitle(eng::Node* parent, const char* text, const eng::Vec2& at, const eng::Color4B& outline,
                     float size = 30);
// A yellow caption with a dark red outline.
eng::Label* addCaption(eng::Node* parent, const char* text, const eng::Vec2& at);

// One edit box on "s9_fontBg.png".
struct BoxLook {
    eng::Size size{330, 50};
    float fontSize = 35;
    const char* placeholder = "";
    int inputMode = kAccountKeyboard;
    int inputFlag = eng::ui::EditBox::kNoInputFlag;
    int maxLength = 0;
};
eng::ui::EditBox* addEditBox(eng::Node* parent, const BoxLook& look, const eng::Vec2& at,
                             eng::ui::EditBoxDelegate* delegate);
// A common button of that look in `menu`, named `name` (found by it in tests); null when its
// picture is missing.
MyMenuItemSprite* addButton(eng::Menu* menu, MMISType look, const char* title, const eng::Vec2& at,
                            const eng::MenuItem::Callback& callback, const char* name = "");
// A menu at the parent's origin.
eng::Menu* addMenu(eng::Node* parent, int z = 0);
// Shows the text in the shared message box with OK and nothing after it.
void tip(const char* text);
// The chain of panels due after login goes on past digit `index` (when the lobby is open).
void clearDueDigit(int index);
// True when the verdict passes; otherwise its message shows, `box` is emptied when the verdict
// says so, and false.
bool passes(const AccountRules::Verdict& verdict, eng::ui::EditBox* box);

} // namespace AccountKit

class AccountForm : public BaseTouchPanel,
                    public eng::ui::EditBoxDelegate,
                    public CDrenakServerDelg,
                    public LoadingCircleDelegate {
public:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Clears the drag only: the form stays open.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void editBoxReturn(eng::ui::EditBox*) override {}

    // The shared spinner gave up: the request still waiting for the connection is dropped, and the
    // time-out message leads back to the title screen.
    void overTime() override;
    // Whether a sent request waits for its reply.
    bool isWaiting() const { return awaitedId_ != 0; }

protected:
    ~AccountForm() override;

    // The window of the forms with three captioned boxes (registration, password change): the
    // title, the captions and their boxes of up to 15 characters, the close button and the confirm and
    // cancel buttons. False when the form cannot be built (a box is missing).
    struct ThreeBoxLook {
        const char* title;
        struct Row {
            const char* caption;
            eng::Vec2 captionAt;
            const char* placeholder;
        } rows[3];
        float closeX;
        eng::Vec2 confirmAt, cancelAt;
    };
    bool buildThreeBoxForm(const ThreeBoxLook& look, eng::ui::EditBox* (&boxes)[3],
                           const eng::MenuItem::Callback& confirm, const eng::MenuItem::Callback& close);
    // Registers a box whose keyboard the form's touches open and close.
    eng::ui::EditBox* addBox(const AccountKit::BoxLook& look, const eng::Vec2& at);
    const std::vector<eng::ui::EditBox*>& boxes() const { return boxes_; }
    // Writes the filtered text back when it differs.
    static void putBack(eng::ui::EditBox* box, const std::string& text, const std::string& filtered);

    // Sends the record on the hall session and shows the shared spinner with `tip`.
    template <class Record>
    void sendAwaited(const Record& rec, const char* tip) {
        awaitedId_ = Record::kId;
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
        showWait(tip);
    }
    // The reply came: the spinner closes.
    void endWait();
    // Leaves the message delegates of the hall and the login connection and stops waiting; for the
    // forms' deactivate.
    void leaveConnections();
    // Removes `key` from the layer map when this form is what it holds.
    void leaveLayerMap(int key);
    // The forms' close: the window shrinks to 0.01 in 0.1 s, then afterScale().
    void shrinkAway();

    // 202, which either server may send to the open forms: a non-zero status shows its box (the
    // route's refusal), a zero one says nothing; never consumed.
    void onStatusNotice() {}

    // The form's places among the hall's and the login connection's delegates (added in activate).
    SessionSubscription hallMessages_{this, &SessionSubscription::hall};
    SessionSubscription loginMessages_{this, &SessionSubscription::login};

private:
    void showWait(const char* tip);
    void releaseSpinner();

    std::vector<eng::ui::EditBox*> boxes_; // children of the content node
    uint16_t awaitedId_ = 0;
    eng::RefPtr<LoadingCircleLayer> spinner_; // the shared spinner while it waits for this form
};
