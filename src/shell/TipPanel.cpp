#include "shell/TipPanel.h"

#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "shell/LuckyDrawScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/TableScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// The boxes that show the disconnect message now. Each box counts once, however often the
// message is shown in it, and leaves the count when it closes, is replaced or shows another text.
int g_disconnectBoxes = 0;

const eng::Size kWindowSize(600, 380);

} // namespace

TipPanel* TipPanel::createByType(TipPanelType type) {
    return eng::initNode(new TipPanel(), [&](TipPanel* box) { return box->initByType(type); });
}

TipPanel::~TipPanel() { leaveDisconnectCount(); }

int TipPanel::getDisconnectBoxCount() { return g_disconnectBoxes; }

bool TipPanel::initByType(TipPanelType type) {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kWindowSize);
    target_ = nullptr;
    selector_ = nullptr;
    confirmed_ = false;
    callback_ = nullptr;
    closeCallBack_ = nullptr;
    tipPanelType_ = type;

    UICtr* ctr = UICtr::shareUICtr();
    if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName("backp_tishi.png")) {
        eng::Scale9Sprite* background = eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(25, 72, 115, 50));
        if (background) {
            background->setAnchorPoint(eng::Vec2::ZERO);
            background->setPreferredSize(kWindowSize);
            contentNode_->addChild(background);
            if (eng::Sprite* title = ctr->createSpriteByName("font_tishi.png")) {
                const eng::Size bg = background->getContentSize();
                title->setPosition(bg.width / 2, bg.height - 45);
                background->addChild(title, 2);
            }
        }
    }

    const bool register_ = type == TipPanelType_Register;
    textLabel_ = eng::Label::createWithSystemFont("", "Helvetica", register_ ? 33.f : 35.f, eng::Size(550, 190),
                                                  register_ ? eng::TextHAlignment::LEFT : eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::CENTER);
    textLabel_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2), 0);
    textLabel_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    textLabel_->setPosition(300, 200);
    contentNode_->addChild(textLabel_);

    addButtons();
    return true;
}

void TipPanel::addButtons() {
    struct Button {
        TipPanelType type;
        MMISType look;
        const char* title;
        float x, y;
        void (TipPanel::*action)(eng::Ref*);
    };
    static const Button kButtons[] = {
        {TipPanelType_OK, MMIS_GREEN, "确定", 300, 60, &TipPanel::okTouched},
        {TipPanelType_OKCancel, MMIS_GREEN, "确定", 160, 60, &TipPanel::okTouched},
        {TipPanelType_OKCancel, MMIS_RED, "取消", 440, 60, &TipPanel::cancelTouched},
        {TipPanelType_OKConfirmed, MMIS_GREEN, "确定", 300, 60, &TipPanel::okTouched},
        {TipPanelType_OKAtOnce, MMIS_GREEN, "确定", 300, 85, &TipPanel::okTouched},
        {TipPanelType_Register, MMIS_LARGE_GREEN, "注册账号", 300, 75, &TipPanel::registerTouched},
        {TipPanelType_GotIt, MMIS_LARGE_GREEN, "我知道了", 300, 75, &TipPanel::gotItTouched},
        {TipPanelType_RealName, MMIS_LARGE_RED, "实名认证", 300, 75, &TipPanel::realNameTouched},
    };
    if (tipPanelType_ < TipPanelType_OK || tipPanelType_ > TipPanelType_RealName) return; // no buttons

    menu_ = eng::Menu::create();
    menu_->setPosition(eng::Vec2::ZERO);
    contentNode_->addChild(menu_);
    auto add = [this](MMISType look, const char* title, float x, float y, void (TipPanel::*action)(eng::Ref*)) {
        MyMenuItemSprite* item = MyMenuItemSprite::createByType(look, title, nullptr, [this, action](eng::Ref* sender) {
            (this->*action)(sender);
        });
        if (!item) return;
        item->setPosition(x, y);
        menu_->addChild(item);
    };
    for (const Button& b : kButtons)
        if (b.type == tipPanelType_) add(b.look, b.title, b.x, b.y, b.action);
    add(MMIS_CLOSE, nullptr, 563, 348, &TipPanel::closeTouched);
}

// --- showing -------------------------------------------------------------------------------------

void TipPanel::showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    if (!text) text = "";
    const std::string message(text);
    if (message == kDisconnectText && g_disconnectBoxes >= kMaxDisconnectBoxes) return;

    UICtr* ctr = UICtr::shareUICtr();
    if (auto* open = ctr->find<TipPanel>(UILK_TipPanel); open && open->isActivate()) {
        const bool openIsOkCancel = open->getTipPanelType() == TipPanelType_OKCancel;
        const bool wantOkCancel = type == TipPanelType_OKCancel;
        if (openIsOkCancel == wantOkCancel) {
            open->activateWithMethod(text, target, selector);
            return;
        }
        // The layouts do not fit: the open box goes at once, without its closing animation.
        eng::RefPtr<TipPanel> keep(open);
        open->leaveDisconnectCount();
        ctr->deleteLayerFromMapByKey(UILK_TipPanel);
        open->removeFromParent();
    }
    TipPanel* box = createByType(type);
    if (!box) return;
    ctr->insertLayerToScene(UILK_TipPanel, box, kZOrder);
    box->activateWithMethod(text, target, selector);
}

void TipPanel::showTPNew(const char* text, const RefCallback& callback, TipPanelType type) {
    if (!text) text = "";
    if (std::string(text) == kDisconnectText && g_disconnectBoxes >= kMaxDisconnectBoxes) return;
    TipPanel* box = createByType(type);
    if (!box) return;
    UICtr::shareUICtr()->insertLayerToScene(UILK_TipPanel, box, kZOrder);
    box->activateWithMethodNew(text, callback);
}

void TipPanel::showTPWithErrNo(int code, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    if (code >= 100100 && code <= 100102) return;
    TipPanel* box = createByType(type);
    if (!box) return;
    UICtr::shareUICtr()->getUIScene()->addChild(box, kZOrder);
    char text[200];
    std::snprintf(text, sizeof text, "系统繁忙，请联系客服!(%d)", code);
    box->activateWithMethod(text, target, selector);
}

void TipPanel::activateWithMethod(const char* text, eng::Ref* target, SEL_CallFuncO selector) {
    setText(text);
    if (target && selector) {
        target_ = target;
        selector_ = selector;
    }
    activate();
}

void TipPanel::activateWithMethodNew(const char* text, const RefCallback& callback) {
    setText(text);
    callback_ = callback;
    activate();
}

std::string TipPanel::getText() const { return textLabel_->getString(); }

void TipPanel::setText(const char* text) {
    textLabel_->setString(text ? text : "");
    updateDisconnectCount();
}

void TipPanel::updateDisconnectCount() {
    const bool showsDisconnect = getText() == kDisconnectText;
    if (showsDisconnect && !countedDisconnect_) {
        countedDisconnect_ = true;
        ++g_disconnectBoxes;
    } else if (!showsDisconnect) {
        leaveDisconnectCount();
    }
}

void TipPanel::leaveDisconnectCount() {
    if (!countedDisconnect_) return;
    countedDisconnect_ = false;
    --g_disconnectBoxes;
}

// --- opening and closing -------------------------------------------------------------------------

void TipPanel::activate() {
    closeCallBack_ = nullptr;
    BaseTouchPanel::activate();
    UICtr* ctr = UICtr::shareUICtr();
    auto* table = ctr->find<TableScreen>(UILK_GameFishingLayer);
    if (table && table->isActivate() && table->getIsAutoShotting() && getText() == kCannonTypeErrorText) {
        table->closeTuoguan();
        table->setIsAutoShotStats(false);
    }
}

void TipPanel::deactivate() {
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
    UICtr* ctr = UICtr::shareUICtr();
    ctr->deleteLayerFromMapByKey(UILK_TipPanel);
    if (ctr->isLayerActive(UILK_AddRegisterPanel)) return;

    if (auto* luckyDraw = ctr->find<LuckyDrawScreen>(UILK_LuckyDrawPanel)) {
        luckyDraw->setBtnAndScrollStatus(true);
        luckyDraw->ResetLuckyDrawPanelStatus();
    }
    if (ctr->isLayerActive(UILK_ChooseRoomLayer)) {
        // The after-login chain: this box was the register tip, or the sign-in calendar is up.
        std::string pending = ctr->getIsPanelAppear();
        if (ctr->isLayerActive(UILK_QiHangQianDaoPanel)) {
            if (pending.size() > 1) pending[1] = '0';
            ctr->setIsPanelAppear(pending);
            return;
        }
        if (pending.size() > 4) pending[4] = '0';
        ctr->setIsPanelAppear(pending);
        ctr->openPanelFromPriority();
    }
}

void TipPanel::afterScale() {
    // A callback may close everything, this box included.
    eng::RefPtr<TipPanel> keep(this);
    leaveDisconnectCount();
    if (tipPanelType_ == TipPanelType_OK || (tipPanelType_ == TipPanelType_OKConfirmed && confirmed_)) runConfirm();
    BaseTouchPanel::afterScale();
}

void TipPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (tipPanelType_ == TipPanelType_Register) {
        moved_ = false;
        return;
    }
    BaseTouchPanel::onTouchEnded(touch, event);
}

void TipPanel::runConfirm() {
    if (target_ && selector_) (target_->*selector_)(nullptr);
    if (callback_) callback_(nullptr);
}

void TipPanel::shrinkAndClose() {
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

// --- buttons -------------------------------------------------------------------------------------

void TipPanel::okTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (tipPanelType_ == TipPanelType_OK || tipPanelType_ == TipPanelType_OKConfirmed) {
        confirmed_ = true;
    } else {
        runConfirm();
    }
    deactivate();
}

void TipPanel::cancelTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    if (closeCallBack_) closeCallBack_(nullptr);
}

void TipPanel::closeTouched(eng::Ref*) {
    deactivate();
    if (tipPanelType_ != TipPanelType_OK && tipPanelType_ != TipPanelType_OKConfirmed && closeCallBack_) {
        closeCallBack_(nullptr);
    }
}

void TipPanel::registerTouched(eng::Ref*) {
    shrinkAndClose();
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->openPanel(UILK_AddRegisterPanel);
}

void TipPanel::gotItTouched(eng::Ref*) {
    shrinkAndClose();
    UICtr::playEffect("open_wnd.mp3", false, false);
}

void TipPanel::realNameTouched(eng::Ref*) {
    shrinkAndClose();
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->openPanel(UILK_RealNameAuthentication);
}
