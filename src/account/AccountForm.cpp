#include "account/AccountForm.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "net/CLoginServer.h"
#include "shell/ReplyRoute.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"

namespace AccountKit {

eng::Scale9Sprite* addWindow(eng::Node* parent, const eng::Vec2& at, const eng::Size& size) {
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("backp_tishi.png");
    eng::Scale9Sprite* window = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(25, 72, 115, 50))
                                      : nullptr;
    if (!window) return nullptr;
    window->setPreferredSize(size);
    window->setPosition(at);
    parent->addChild(window);
    return window;
}

eng::Label* addTitle(eng::Node* parent, const char* text, const eng::Vec2& at, const eng::Color4B& outline,
                     float size) {
    eng::Label* title = eng::Label::createWithTTF(text, "fzcy.ttf", size);
    if (!title) return nullptr;
    title->setTextColor(eng::Color4B::WHITE);
    title->enableOutline(outline, 2);
    title->setPosition(at);
    parent->addChild(title);
    return title;
}

eng::Label* addCaption(eng::Node* parent, const char* text, const eng::Vec2& at) {
    eng::Label* caption = eng::Label::createWithTTF(text, "fzcy.ttf", 30);
    if (!caption) return nullptr;
    caption->setTextColor(eng::Color4B(255, 238, 71, 255));
    caption->enableOutline(eng::Color4B(153, 0, 0, 255), 2);
    caption->setPosition(at);
    parent->addChild(caption);
    return caption;
}

eng::ui::EditBox* addEditBox(eng::Node* parent, const BoxLook& look, const eng::Vec2& at,
                             eng::ui::EditBoxDelegate* delegate) {
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("s9_fontBg.png");
    eng::Scale9Sprite* background = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame) : nullptr;
    eng::ui::EditBox* box = background ? eng::ui::EditBox::create(look.size, background) : nullptr;
    if (!box) return nullptr;
    box->setFontSize(look.fontSize);
    box->setFontColor(eng::Color3B::WHITE);
    box->setPlaceHolder(look.placeholder);
    box->setPlaceholderFontColor(eng::Color3B(127, 133, 135));
    box->setInputMode(look.inputMode);
    if (look.inputFlag != eng::ui::EditBox::kNoInputFlag) box->setInputFlag(look.inputFlag);
    box->setMaxLength(look.maxLength);
    box->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    box->setDelegate(delegate);
    box->setPosition(at);
    parent->addChild(box);
    return box;
}

MyMenuItemSprite* addButton(eng::Menu* menu, MMISType look, const char* title, const eng::Vec2& at,
                            const eng::MenuItem::Callback& callback, const char* name) {
    MyMenuItemSprite* button = MyMenuItemSprite::createByType(look, title, nullptr, callback);
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(at);
    menu->addChild(button);
    return button;
}

eng::Menu* addMenu(eng::Node* parent, int z) {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Vec2::ZERO);
    parent->addChild(menu, z);
    return menu;
}

void tip(const char* text) { TipPanel::showTipPanel(text, nullptr, nullptr, TipPanelType_OK); }

void clearDueDigit(int index) { UICtr::shareUICtr()->chainPanelClosed(static_cast<size_t>(index)); }

bool passes(const AccountRules::Verdict& verdict, eng::ui::EditBox* box) {
    if (verdict.ok()) return true;
    tip(verdict.message);
    if (verdict.emptiesBox && box) box->setText("");
    return false;
}

} // namespace AccountKit

AccountForm::~AccountForm() { releaseSpinner(); }

eng::ui::EditBox* AccountForm::addBox(const AccountKit::BoxLook& look, const eng::Vec2& at) {
    eng::ui::EditBox* box = AccountKit::addEditBox(contentNode_, look, at, this);
    if (!box) return nullptr;
    box->setEnabled(false);
    boxes_.push_back(box);
    return box;
}

bool AccountForm::buildThreeBoxForm(const ThreeBoxLook& look, eng::ui::EditBox* (&boxes)[3],
                                    const eng::MenuItem::Callback& confirm, const eng::MenuItem::Callback& close) {
    setShowSize(eng::Size(1080, 660));
    eng::Node* content = contentNode_;
    AccountKit::addWindow(content, eng::Vec2(540, 330));
    AccountKit::addTitle(content, look.title, eng::Vec2(540, 500), eng::Color4B(9, 0, 83, 255));
    const float boxY[] = {414, 344, 274};
    AccountKit::BoxLook box;
    box.maxLength = 15;
    for (int i = 0; i < 3; ++i) {
        AccountKit::addCaption(content, look.rows[i].caption, look.rows[i].captionAt);
        box.placeholder = look.rows[i].placeholder;
        boxes[i] = addBox(box, eng::Vec2(603, boxY[i]));
        if (!boxes[i]) return false;
    }
    eng::Menu* menu = AccountKit::addMenu(content);
    AccountKit::addButton(menu, MMIS_CLOSE, nullptr, eng::Vec2(look.closeX, 517), close, "close");
    AccountKit::addButton(menu, MMIS_GREEN, "确定", look.confirmAt, confirm, "confirm");
    AccountKit::addButton(menu, MMIS_RED, "取消", look.cancelAt, close, "cancel");
    return true;
}

void AccountForm::putBack(eng::ui::EditBox* box, const std::string& text, const std::string& filtered) {
    if (filtered != text) box->setText(filtered);
}

bool AccountForm::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!BaseTouchPanel::onTouchBegan(touch, event)) return false;
    eng::ui::EditBox* hit = nullptr;
    for (eng::ui::EditBox* box : boxes_) {
        box->setEnabled(false);
        if (box->isVisible() && box->getBoundingBox().containsPoint(contentNode_->convertTouchToNodeSpace(touch)))
            hit = box;
    }
    if (hit) {
        hit->setEnabled(true);
        hit->openKeyboard();
    }
    return true;
}

void AccountForm::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void AccountForm::showWait(const char* tip) {
    LoadingCircleLayer* spinner = UICtr::shareUICtr()->getLoadingCircleLayer();
    if (!spinner) return;
    spinner->activateWithTip(tip);
    spinner->setDelegate(this);
    spinner_ = spinner;
}

void AccountForm::releaseSpinner() {
    awaitedId_ = 0;
    // The shared spinner outlives the form: it must not call back into a form that is gone.
    if (spinner_ && spinner_->getDelegate() == this) spinner_->setDelegate(nullptr);
    spinner_.reset();
}

void AccountForm::endWait() {
    releaseSpinner();
    if (LoadingCircleLayer* spinner = UICtr::shareUICtr()->getLoadingCircleLayer()) spinner->deactivate();
}

void AccountForm::overTime() {
    const uint16_t id = awaitedId_;
    releaseSpinner();
    if (id != 0) COnlineServer::sharedOnlineServer()->dropPendingFrame(id);
    UICtr* ctr = UICtr::shareUICtr();
    TipPanel::showTipPanel(LoadingCircleLayer::kTimeOutText, ctr, callfuncO_selector(&UICtr::justShowTitleLayer),
                           TipPanelType_OK);
}

void AccountForm::leaveConnections() {
    hallMessages_.remove();
    loginMessages_.remove();
    releaseSpinner();
}

void AccountForm::leaveLayerMap(int key) {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getLayerByKey(key) == this) ctr->deleteLayerFromMapByKey(key);
}

void AccountForm::shrinkAway() {
    contentNode_->stopAllActions();
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
}
