#include "minigames/station/BJTipPanel.h"

#include <iterator>
#include <string>

#include "engine/scene/Scene.h"
#include "shell/UICtr.h"

namespace {

// The first of the three codes that are never shown.
constexpr int kFirstSilentCode = 100100;

// The buttons in the pack's pictures: confirm and cancel with their caption pictures, and the
// close button of every layout but type 4, which has no buttons at all.
TipPanel::Button pictured(int layout, void (TipPanel::*action)(eng::Ref*), const eng::Vec2& at, const char* normal,
                          const char* pressed, const char* caption, const char* name) {
    return {layout, action, at, MMIS_GREEN, nullptr, normal, pressed, caption, name};
}
TipPanel::Button confirmButton(int layout, const eng::Vec2& at) {
    return pictured(layout, &TipPanel::okTouched, at, "btn_2_green_n.png", "btn_2_green_s.png", "font_bj_queding.png",
                    "bjTipOk");
}
TipPanel::Button cancelButton(int layout, const eng::Vec2& at) {
    return pictured(layout, &TipPanel::cancelTouched, at, "btn_2_red_n.png", "btn_2_red_s.png", "font_bj_quxiao.png",
                    "bjTipCancel");
}
TipPanel::Button closeButton(int layout) {
    return pictured(layout, &TipPanel::closeTouched, eng::Vec2(595, 375), "sg_closeBtn_n.png", "sg_closeBtn_s.png",
                    nullptr, "bjTipClose");
}

const TipPanel::Button kButtons[] = {
    confirmButton(TipPanelType_OK, {300, 60}),
    closeButton(TipPanelType_OK),
    confirmButton(TipPanelType_OKCancel, {160, 60}),
    cancelButton(TipPanelType_OKCancel, {440, 60}),
    closeButton(TipPanelType_OKCancel),
    confirmButton(TipPanelType_OKConfirmed, {300, 60}),
    closeButton(TipPanelType_OKConfirmed),
    confirmButton(TipPanelType_OKAtOnce, {300, 85}),
    closeButton(TipPanelType_OKAtOnce),
};

} // namespace

const TipPanel::Look BJTipPanel::kBlackJackLook = {
    "s9_bjPanelBg.png",         // the pack's window picture, loaded first
    "s9_bjPanelBg.png",         //
    eng::Rect(85, 85, 70, 190), //
    "font_bj_tishi.png",        // the title, at the window's top centre
    eng::Vec2(300, 380),        //
    false,                      //
    eng::Vec2(300, 215),        // the text
    "bjTipText",                //
    3,                          // the buttons' menu
    kButtons,                   //
    std::size(kButtons),        //
};

BJTipPanel* BJTipPanel::createByType(TipPanelType type) {
    return eng::initNode(new BJTipPanel(), [&](BJTipPanel* box) { return box->initByType(type); });
}

bool BJTipPanel::initByType(TipPanelType type) { return initWithLook(type, kBlackJackLook); }

BJTipPanel* BJTipPanel::showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    BJTipPanel* box = createByType(type);
    if (!box) return nullptr;
    UICtr::shareUICtr()->getUIScene()->addChild(box, kZOrder);
    if (target && selector) box->heldTarget_ = target;
    box->activateWithMethod(text, target, selector);
    return box;
}

BJTipPanel* BJTipPanel::showTPWithErrNo(int code, eng::Ref*, SEL_CallFuncO, TipPanelType type) {
    if (code >= kFirstSilentCode && code < kFirstSilentCode + 3) return nullptr;
    const std::string text = UICtr::getMLWById(2001) + "(" + std::to_string(code) + ")";
    return showTipPanel(text.c_str(), nullptr, nullptr, type);
}

void BJTipPanel::deactivate() { BaseTouchPanel::deactivate(); }

void BJTipPanel::afterScale() {
    // The target goes once its callback (in the box's closing) has run.
    eng::RefPtr<eng::Ref> held = std::move(heldTarget_);
    TipPanel::afterScale();
}
