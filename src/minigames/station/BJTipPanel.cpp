#include "minigames/station/BJTipPanel.h"

#include <string>

#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

const eng::Size kShow(600, 380);

// The first of the three codes that are never shown.
constexpr int kFirstSilentCode = 100100;

} // namespace

BJTipPanel* BJTipPanel::createByType(TipPanelType type) {
    return eng::initNode(new BJTipPanel(), [&](BJTipPanel* box) { return box->initByType(type); });
}

bool BJTipPanel::initByType(TipPanelType type) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kShow);
    type_ = type;
    UICtr::shareUICtr()->loadSingleTexture("s9_bjPanelBg.png");
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_bjPanelBg.png", eng::Rect(85, 85, 70, 190), kShow);
    bg->setAnchorPoint(eng::Vec2::ZERO);
    contentNode_->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("font_bj_tishi.png");
    title->setPosition(300, 380);
    contentNode_->addChild(title, 2);

    const bool noButtons = type == TipPanelType_Register;
    text_ = eng::Label::createWithSystemFont("", "Helvetica", noButtons ? 33.f : 35.f, eng::Size(550, 190),
                                             noButtons ? eng::TextHAlignment::LEFT : eng::TextHAlignment::CENTER,
                                             eng::TextVAlignment::CENTER);
    text_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2), 0);
    text_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    text_->setPosition(300, 215);
    text_->setName("bjTipText");
    contentNode_->addChild(text_);
    if (noButtons) {
        // The box without buttons does not close by a touch outside it either.
        setIsCloseTouchInOutsize(false);
        return true;
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    contentNode_->addChild(menu, 3);
    auto button = [menu](const char* normal, const char* pressed, const char* label, const eng::Vec2& at,
                         const eng::MenuItem::Callback& onTap, const char* name) {
        auto* item = eng::MenuItemSprite::create(ScreenArt::sprite(normal), ScreenArt::sprite(pressed), onTap);
        item->setName(name);
        item->setPosition(at);
        if (label) {
            eng::Sprite* font = ScreenArt::sprite(label);
            font->setPosition(ScreenArt::middleOf(item) + eng::Vec2(0, 2));
            item->addChild(font);
        }
        menu->addChild(item);
    };
    const auto confirm = [this](eng::Ref*) { confirmTouched(); };
    const auto cancel = [this](eng::Ref*) { cancelTouched(); };
    switch (type) {
    case TipPanelType_OKCancel:
        button("btn_2_green_n.png", "btn_2_green_s.png", "font_bj_queding.png", eng::Vec2(160, 60), confirm, "bjTipOk");
        button("btn_2_red_n.png", "btn_2_red_s.png", "font_bj_quxiao.png", eng::Vec2(440, 60), cancel, "bjTipCancel");
        break;
    case TipPanelType_OKAtOnce:
        button("btn_2_green_n.png", "btn_2_green_s.png", "font_bj_queding.png", eng::Vec2(300, 85), confirm, "bjTipOk");
        break;
    default:
        button("btn_2_green_n.png", "btn_2_green_s.png", "font_bj_queding.png", eng::Vec2(300, 60), confirm, "bjTipOk");
        break;
    }
    button(
        "sg_closeBtn_n.png", "sg_closeBtn_s.png", nullptr, eng::Vec2(595, 375), [this](eng::Ref*) { closeBox(); },
        "bjTipClose");
    return true;
}

std::string BJTipPanel::getText() const { return text_ ? text_->getString() : std::string(); }

void BJTipPanel::activateWithMethod(const char* text, eng::Ref* target, SEL_CallFuncO selector) {
    text_->setString(text ? text : "");
    if (target && selector) {
        target_ = target;
        selector_ = selector;
    }
    activate();
}

BJTipPanel* BJTipPanel::showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    BJTipPanel* box = createByType(type);
    if (!box) return nullptr;
    UICtr::shareUICtr()->getUIScene()->addChild(box, kZOrder);
    box->activateWithMethod(text, target, selector);
    return box;
}

BJTipPanel* BJTipPanel::showTPWithErrNo(int code, eng::Ref*, SEL_CallFuncO, TipPanelType type) {
    if (code >= kFirstSilentCode && code < kFirstSilentCode + 3) return nullptr;
    const std::string text = UICtr::getMLWById(2001) + "(" + std::to_string(code) + ")";
    return showTipPanel(text.c_str(), nullptr, nullptr, type);
}

void BJTipPanel::confirmTouched() {
    UICtr::playEffect("close_wnd.mp3", false, false);
    okPressed_ = true;
    // Types 1 and 3 confirm at once; the others when the box has closed.
    if (type_ == TipPanelType_OKCancel || type_ == TipPanelType_OKAtOnce) {
        eng::RefPtr<eng::Ref> target = target_;
        const SEL_CallFuncO selector = selector_;
        target_ = nullptr;
        selector_ = nullptr;
        if (target && selector) (target.get()->*selector)(this);
    }
    closeBox();
}

void BJTipPanel::cancelTouched() {
    target_ = nullptr;
    selector_ = nullptr;
    closeBox();
}

void BJTipPanel::closeBox() {
    if (closing_) return;
    closing_ = true;
    deactivate();
}

void BJTipPanel::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (isOutsideContent(touch) && closeOnOutsideTouch_ && !closing_) {
        UICtr::playEffect("close_wnd.mp3", false, false);
        closeBox();
    }
    moved_ = false;
}

void BJTipPanel::afterScale() {
    eng::RefPtr<BJTipPanel> keep(this);
    const bool callsBack = type_ == TipPanelType_OK || (type_ == TipPanelType_OKConfirmed && okPressed_);
    eng::RefPtr<eng::Ref> target = target_;
    const SEL_CallFuncO selector = selector_;
    target_ = nullptr;
    selector_ = nullptr;
    BaseTouchPanel::afterScale();
    if (callsBack && target && selector) (target.get()->*selector)(this);
}
