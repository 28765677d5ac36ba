#pragma once
// The blackjack message box: a text in the blackjack look with its buttons by type (every caller
// uses type 0: one confirm button; the box also closes by its close button or a touch outside it,
// and however it closed, the target's selector runs once the closing is done). Boxes stand in the
// UI scene at z 5, are not registered, and several may be open at once.
#include <string>

#include "engine/base/Ref.h"
#include "shell/BaseTouchPanel.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"

namespace eng {
class Label;
}

class BJTipPanel : public BaseTouchPanel {
public:
    static constexpr int kZOrder = 5;

    static BJTipPanel* createByType(TipPanelType type);
    virtual bool initByType(TipPanelType type);

    // Sets the text, keeps the target and selector when both are given, and opens the box.
    void activateWithMethod(const char* text, eng::Ref* target, SEL_CallFuncO selector);
    // A new box of `type` in the UI scene at z 5 showing `text`.
    static BJTipPanel* showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type);
    // "%s(%d)" of language text 2001 and the code, without callback; nothing for the three codes
    // from 100100 up.
    static BJTipPanel* showTPWithErrNo(int code, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type);

    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    virtual eng::Ref* getTarget() const { return target_.get(); }
    virtual void setTarget(eng::Ref* target) { target_ = target; }
    virtual TipPanelType getTipPanelType() const { return type_; }
    virtual void setTipPanelType(TipPanelType type) { type_ = type; }
    virtual SEL_CallFuncO getSelector() const { return selector_; }
    virtual void setSelector(SEL_CallFuncO selector) { selector_ = selector; }
    bool getIsOkPressed() const { return okPressed_; }
    std::string getText() const;

    const char* typeName() const override { return "BJTipPanel"; }

private:
    void confirmTouched();
    void cancelTouched();
    void closeBox();

    // The target is held until the box has called it, so that it cannot go first.
    eng::RefPtr<eng::Ref> target_;
    SEL_CallFuncO selector_ = nullptr;
    TipPanelType type_ = TipPanelType_OK;
    bool okPressed_ = false;
    bool closing_ = false;
    eng::Label* text_ = nullptr;
};
