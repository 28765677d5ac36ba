#pragma once
// The blackjack message box: the kit's message box (shell/TipPanel.h) in the blackjack look, its
// window, title, text place and buttons from the blackjack pack. Every caller uses type 0: one
// confirm button; the box also closes by its close button or a touch outside it, and however it
// closed, the target's selector runs once the closing is done. Unlike the kit's box, a blackjack
// box is never registered: each message gets a box of its own in the UI scene at z 5, several may
// be open at once, and closing one leaves the layer map and the after-login panels alone.
#include "engine/base/Ref.h"
#include "shell/SceneZ.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"

class BJTipPanel : public TipPanel {
public:
    static constexpr int kZOrder = SceneZ::kMessageBox;
    // The blackjack look.
    static const Look kBlackJackLook;

    static BJTipPanel* createByType(TipPanelType type);
    bool initByType(TipPanelType type) override;

    // A new box of `type` in the UI scene at z 5 showing `text`; the target is held until the box
    // has closed, so that it cannot go before its callback.
    static BJTipPanel* showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type);
    // "%s(%d)" of language text 2001 and the code, without callback; nothing for the three codes
    // from 100100 up.
    static BJTipPanel* showTPWithErrNo(int code, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type);

    // The panel's closing animation alone: the box is not the registered one.
    void deactivate() override;
    void afterScale() override;

    bool getIsOkPressed() const { return confirmed_; }

    const char* typeName() const override { return "BJTipPanel"; }

protected:
    BJTipPanel() = default;

private:
    eng::RefPtr<eng::Ref> heldTarget_;
};
