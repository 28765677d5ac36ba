#pragma once
// The shared message box: a 600x380 window with a title picture, a centred text and one of seven
// button layouts. It is registered under layer key 41 and stands at scene z order 5, above every
// other panel; an open box is reused for the next message where the layouts allow.
//
// A game with art of its own gives the box a look (its window, title, text place and buttons) and
// keeps the box's behaviour (the blackjack box is one).
#include <cstddef>
#include <string>

#include "shell/BaseTouchPanel.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SceneZ.h"
#include "shell/Selectors.h"

namespace eng {
class Label;
class Menu;
}

// The button layouts. When the confirm callback (target and selector, or the callback object)
// runs, and what the close button does:
enum TipPanelType : int {
    TipPanelType_OK = 0,          // OK; the confirm runs when the box has closed, however it closed
    TipPanelType_OKCancel = 1,    // OK and Cancel; the confirm runs on OK, before closing
    TipPanelType_OKConfirmed = 2, // OK; the confirm runs when the box has closed, only after OK
    TipPanelType_OKAtOnce = 3,    // OK; the confirm runs on OK, before closing
    TipPanelType_Register = 4,    // "注册账号" opens the registration panel; outside taps do nothing
    TipPanelType_GotIt = 5,       // "我知道了" closes the box
    TipPanelType_RealName = 6,    // "实名认证" opens the real-name form
};

class TipPanel : public BaseTouchPanel {
public:
    static constexpr const char* kDisconnectText = "网络连接已断开，请重新登录!";
    static constexpr const char* kCannonTypeErrorText = "炮台类型异常！";
    // At most this many boxes show the disconnect message at a time.
    static constexpr int kMaxDisconnectBoxes = 4;
    static constexpr int kZOrder = SceneZ::kMessageBox;

    // One button of a look: the layout it belongs to (kEveryLayout: each of the seven), the box's
    // action it runs, where it stands in the window, and how it is made: from the look's own
    // pictures when `normal` is set (normal, pressed, and a caption picture 2 points above the
    // middle when one is given), else as the common button `common` titled `title`. `name`, when
    // set, names the button's node.
    struct Button {
        static constexpr int kEveryLayout = -1;
        int layout;
        void (TipPanel::*action)(eng::Ref*);
        eng::Vec2 at;
        MMISType common;
        const char* title;
        const char* normal;
        const char* pressed;
        const char* caption;
        const char* name;
    };
    // How a box looks. The window: the nine-slice sprite frame `background` (after loading the
    // single picture `texture` when one is given) at 600x380, and the title picture at z 2, placed
    // on the background (so none without it) or on the window itself. The text stands centred at
    // `textAt`; the buttons are gathered in one menu at z `menuZ`.
    struct Look {
        const char* texture;
        const char* background;
        eng::Rect insets;
        const char* title;
        eng::Vec2 titleAt;
        bool titleOnBackground;
        eng::Vec2 textAt;
        const char* textName;
        int menuZ;
        const Button* buttons;
        size_t buttonCount;
    };
    // The box's own look.
    static const Look kLook;

    static TipPanel* createByType(TipPanelType type);
    virtual bool initByType(TipPanelType type);

    // Shows `text` in the registered box when it is open and its layout fits (a box of type 1 and
    // a call of another type, or the reverse, replace the box), else in a new registered box.
    static void showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type);
    // Always a new box, registered under key 41 (an older box stays on screen, unregistered).
    static void showTPNew(const char* text, const RefCallback& callback, TipPanelType type);
    // The generic error message with the status code; silent for 100100 to 100102. The box is
    // not registered.
    static void showTPWithErrNo(int code, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type);

    // Sets the text; a given target with a selector replaces the stored pair; then activate().
    void activateWithMethod(const char* text, eng::Ref* target, SEL_CallFuncO selector);
    // Sets the text and the callback object; then activate().
    void activateWithMethodNew(const char* text, const RefCallback& callback);

    void activate() override;
    void deactivate() override;
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    virtual eng::Ref* getTarget() const { return target_; }
    virtual void setTarget(eng::Ref* target) { target_ = target; }
    virtual TipPanelType getTipPanelType() const { return tipPanelType_; }
    virtual void setTipPanelType(TipPanelType type) { tipPanelType_ = type; }
    virtual SEL_CallFuncO getSelector() const { return selector_; }
    virtual void setSelector(SEL_CallFuncO selector) { selector_ = selector; }
    // Run by the close and Cancel buttons; activate() clears it, so set it after showing the box.
    virtual const RefCallback& getCloseCallBack() const { return closeCallBack_; }
    virtual void setCloseCallBack(const RefCallback& callback) { closeCallBack_ = callback; }

    eng::Label* getTextLabel() const { return textLabel_; }
    std::string getText() const;
    eng::Menu* getButtonMenu() const { return menu_; }
    // The boxes showing the disconnect message now.
    static int getDisconnectBoxCount();

    // The button actions.
    void okTouched(eng::Ref* sender);
    void cancelTouched(eng::Ref* sender);
    void closeTouched(eng::Ref* sender);
    void registerTouched(eng::Ref* sender);
    void gotItTouched(eng::Ref* sender);
    void realNameTouched(eng::Ref* sender);

    const char* typeName() const override { return "TipPanel"; }

protected:
    TipPanel() = default;
    ~TipPanel() override;

    // The box of `type` in `look`: what initByType does with the look of the box's kind.
    bool initWithLook(TipPanelType type, const Look& look);
    void setText(const char* text);
    // Counts this box among those showing the disconnect message while its text is that message.
    void updateDisconnectCount();
    void leaveDisconnectCount();
    // Runs the target's selector and then the callback object, each when set.
    void runConfirm();
    // The shrink of the register, "got it" and real-name buttons: closes without deactivate().
    void shrinkAndClose();
    void addButtons(const Look& look);

    eng::Ref* target_ = nullptr; // not retained
    SEL_CallFuncO selector_ = nullptr;
    TipPanelType tipPanelType_ = TipPanelType_OK;
    RefCallback closeCallBack_;
    eng::Label* textLabel_ = nullptr; // a child of the content node
    eng::Menu* menu_ = nullptr;
    bool confirmed_ = false;
    RefCallback callback_;
    bool countedDisconnect_ = false;
};
