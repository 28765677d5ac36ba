/*
 * Shows messages in a box that is built from a look table and a layout type. The static show calls
 * make or reuse a box, store its text and callbacks, and activate it. A button either runs the
 * confirm at once or only marks it, then starts a short shrink whose end, afterScale(), runs a
 * postponed confirm and finishes the close. The boxes share one counter that limits how many show
 * the disconnect message, so each way out of the screen has to leave that count.
 */
#include "shell/TipPanel.h"

#include <cstdio>
#include <iterator>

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
#include "shell/ScreenArt.h"
#include "shell/TableScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// The boxes that show the disconnect message now. Each box counts once, however often the
// message is shown in it, and leaves the count when it closes, is replaced or shows another text.
int g_disconnectBoxes = 0;

// Button, title and text positions are in this window's coordinates: x 300 is the middle, and the
// OK and Cancel buttons at 160 and 440 stand 140 to either side of it.
const eng::Size kWindowSize(600, 380);

// A common button of the kit's looks.
TipPanel::Button common(int layout, void (TipPanel::*action)(eng::Ref*), const eng::Vec2& at, MMISType look,
                        const char* title) {
    // The four nulls are the normal, pressed and caption pictures and the node name. The null
    // normal picture is what makes addButtons() build a common button.
    return {layout, action, at, look, title, nullptr, nullptr, nullptr, nullptr};
}

// One table serves every layout, and addButtons() picks the rows. An OKCancel box takes its two
// rows plus the close row at the end, so it gets three buttons.
const TipPanel::Button kButtons[] = {
    common(TipPanelType_OK, &TipPanel::okTouched, {300, 60}, MMIS_GREEN, "确定"),
    common(TipPanelType_OKCancel, &TipPanel::okTouched, {160, 60}, MMIS_GREEN, "确定"),
    common(TipPanelType_OKCancel, &TipPanel::cancelTouched, {440, 60}, MMIS_RED, "取消"),
    common(TipPanelType_OKConfirmed, &TipPanel::okTouched, {300, 60}, MMIS_GREEN, "确定"),
    common(TipPanelType_OKAtOnce, &TipPanel::okTouched, {300, 85}, MMIS_GREEN, "确定"),
    common(TipPanelType_Register, &TipPanel::registerTouched, {300, 75}, MMIS_LARGE_GREEN, "注册账号"),
    common(TipPanelType_GotIt, &TipPanel::gotItTouched, {300, 75}, MMIS_LARGE_GREEN, "我知道了"),
    common(TipPanelType_RealName, &TipPanel::realNameTouched, {300, 75}, MMIS_LARGE_RED, "实名认证"),
    common(TipPanel::Button::kEveryLayout, &TipPanel::closeTouched, {563, 348}, MMIS_CLOSE, nullptr),
};

} // namespace

const TipPanel::Look TipPanel::kLook = {
    nullptr,                    // no picture of its own to load
    "backp_tishi.png",          // the window
    eng::Rect(25, 72, 115, 50), //
    "font_tishi.png",           // the title, on the window's background
    eng::Vec2(300, 335),        //
    true,                       //
    eng::Vec2(300, 200),        // the text
    nullptr,                    //
    0,                          // the buttons' menu
    kButtons,                   //
    std::size(kButtons),        //
};

TipPanel* TipPanel::createByType(TipPanelType type) {
    return eng::initNode(new TipPanel(), [&](TipPanel* box) { return box->initByType(type); });
}

// Covers a box destroyed before its shrink has ended, which would otherwise hold its place in the
// count for good.
TipPanel::~TipPanel() { leaveDisconnectCount(); }

int TipPanel::getDisconnectBoxCount() { return g_disconnectBoxes; }

bool TipPanel::initByType(TipPanelType type) { return initWithLook(type, kLook); }

bool TipPanel::initWithLook(TipPanelType type, const Look& look) {
    // The base goes first because the rest adds children to contentNode_.
    if (!BaseTouchPanel::init()) return false;
    setShowSize(kWindowSize);
    target_ = nullptr;
    selector_ = nullptr;
    confirmed_ = false;
    callback_ = nullptr;
    closeCallBack_ = nullptr;
    // Has to be stored before addButtons(), which chooses the rows by it.
    tipPanelType_ = type;

    UICtr* ctr = UICtr::shareUICtr();
    if (look.texture) ctr->loadSingleTexture(look.texture);
    eng::Scale9Sprite* background = nullptr;
    if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName(look.background)) {
        background = eng::Scale9Sprite::createWithSpriteFrame(frame, look.insets);
    }
    if (background) {
        // With its lower-left corner on the content node's origin, a position means the same place
        // on the background as on the node itself.
        background->setAnchorPoint(eng::Vec2::ZERO);
        background->setPreferredSize(kWindowSize);
        contentNode_->addChild(background);
    }
    eng::Node* titleOn = look.titleOnBackground ? background : contentNode_;
    if (titleOn) {
        if (eng::Sprite* title = ctr->createSpriteByName(look.title)) {
            title->setPosition(look.titleAt);
            titleOn->addChild(title, 2);
        }
    }

    const bool register_ = type == TipPanelType_Register;
    // The 550x190 text area is centred on textAt: at (300, 200) it spans x 25 to 575 and y 105 to
    // 295, between the title and the buttons.
    textLabel_ = eng::Label::createWithSystemFont("", "Helvetica", register_ ? 33.f : 35.f, eng::Size(550, 190),
                                                  register_ ? eng::TextHAlignment::LEFT : eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::CENTER);
    textLabel_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2), 0);
    textLabel_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    textLabel_->setPosition(look.textAt);
    if (look.textName) textLabel_->setName(look.textName);
    contentNode_->addChild(textLabel_);

    addButtons(look);
    return true;
}

void TipPanel::addButtons(const Look& look) {
    // A type outside 0 to 6 gets no close button either, and menu_ stays null, so users of
    // getButtonMenu() must allow for that.
    if (tipPanelType_ < TipPanelType_OK || tipPanelType_ > TipPanelType_RealName) return; // no buttons

    menu_ = eng::Menu::create();
    menu_->setPosition(eng::Vec2::ZERO);
    contentNode_->addChild(menu_, look.menuZ);
    for (size_t i = 0; i < look.buttonCount; ++i) {
        const Button& b = look.buttons[i];
        if (b.layout != Button::kEveryLayout && b.layout != tipPanelType_) continue;
        // Copied out of the row so that the callback holds the member pointer itself and not a
        // reference to the loop's `b`.
        const auto action = b.action;
        const eng::MenuItem::Callback onTap = [this, action](eng::Ref* sender) { (this->*action)(sender); };
        eng::MenuItem* item = nullptr;
        if (b.normal) {
            auto* pictured = eng::MenuItemSprite::create(ScreenArt::sprite(b.normal), ScreenArt::sprite(b.pressed),
                                                         onTap);
            if (b.caption) {
                eng::Sprite* caption = ScreenArt::sprite(b.caption);
                caption->setPosition(ScreenArt::middleOf(pictured) + eng::Vec2(0, 2));
                pictured->addChild(caption);
            }
            item = pictured;
        } else {
            item = MyMenuItemSprite::createByType(b.common, b.title, nullptr, onTap);
        }
        // A button that could not be made is left out, and the remaining rows are still added.
        if (!item) continue;
        if (b.name) item->setName(b.name);
        item->setPosition(b.at);
        menu_->addChild(item);
    }
}

// --- showing -------------------------------------------------------------------------------------

void TipPanel::showTipPanel(const char* text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    // A std::string must not be built from a null pointer, so null is treated as an empty text.
    if (!text) text = "";
    const std::string message(text);
    // Tested before the search for an open box: with four boxes counted, a further disconnect
    // message is dropped even if the registered box could have taken it.
    if (message == kDisconnectText && g_disconnectBoxes >= kMaxDisconnectBoxes) return;

    UICtr* ctr = UICtr::shareUICtr();
    if (auto* open = ctr->find<TipPanel>(UILK_TipPanel); open && open->isActivate()) {
        // Only the presence of a Cancel choice is compared. An open OK box (0) asked to show a
        // GotIt message (5) is reused: it takes the new text but keeps its OK button and its own
        // confirm timing.
        const bool openIsOkCancel = open->getTipPanelType() == TipPanelType_OKCancel;
        const bool wantOkCancel = type == TipPanelType_OKCancel;
        if (openIsOkCancel == wantOkCancel) {
            open->activateWithMethod(text, target, selector);
            return;
        }
        // The layouts do not fit: the open box goes at once, without its closing animation.
        eng::RefPtr<TipPanel> keep(open);
        // This path skips deactivate() and afterScale(), so the count is left here. `keep` holds
        // the box alive until the block ends, even if unregistering or removing it drops the other
        // references.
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
    // Added straight to the scene without a layer key, so showTipPanel() will not find this box
    // and reuse it for a later message.
    UICtr::shareUICtr()->getUIScene()->addChild(box, kZOrder);
    char text[200];
    std::snprintf(text, sizeof text, "系统繁忙，请联系客服!(%d)", code);
    box->activateWithMethod(text, target, selector);
}

void TipPanel::activateWithMethod(const char* text, eng::Ref* target, SEL_CallFuncO selector) {
    setText(text);
    // The pair is taken only when complete, since runConfirm() needs both halves to make the call.
    if (target && selector) {
        target_ = target;
        selector_ = selector;
    }
    // Comes after setText() because activate() compares the box's text with the cannon-type error.
    activate();
}

void TipPanel::activateWithMethodNew(const char* text, const RefCallback& callback) {
    setText(text);
    // Replaced without a test, unlike the target pair: an empty callback clears the stored one.
    callback_ = callback;
    activate();
}

std::string TipPanel::getText() const { return textLabel_->getString(); }

void TipPanel::setText(const char* text) {
    textLabel_->setString(text ? text : "");
    // Recounted on each change of text, because a reused box may switch to or from the disconnect
    // message.
    updateDisconnectCount();
}

void TipPanel::updateDisconnectCount() {
    const bool showsDisconnect = getText() == kDisconnectText;
    // The flag keeps a repeated message from counting twice: showing it again in a counted box
    // leaves the total as it was.
    if (showsDisconnect && !countedDisconnect_) {
        countedDisconnect_ = true;
        ++g_disconnectBoxes;
    } else if (!showsDisconnect) {
        leaveDisconnectCount();
    }
}

void TipPanel::leaveDisconnectCount() {
    // One box can come here several times, for instance from afterScale() and then from the
    // destructor. Only the first call lowers the total.
    if (!countedDisconnect_) return;
    countedDisconnect_ = false;
    --g_disconnectBoxes;
}

// --- opening and closing -------------------------------------------------------------------------

void TipPanel::activate() {
    // Keeps a reused box from running the close callback that belonged to its previous message.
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
    // The shrink takes 0.1 s, while everything below runs at once. The box is thus unregistered
    // while still visible, and a message shown in that time gets a new box instead of the closing
    // one.
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
    UICtr* ctr = UICtr::shareUICtr();
    ctr->deleteLayerFromMapByKey(UILK_TipPanel);
    // While the registration panel is up, neither the lucky draw is reset nor the next pending
    // panel opened.
    if (ctr->isLayerActive(UILK_AddRegisterPanel)) return;

    if (auto* luckyDraw = ctr->find<LuckyDrawScreen>(UILK_LuckyDrawPanel)) {
        luckyDraw->setBtnAndScrollStatus(true);
        luckyDraw->ResetLuckyDrawPanelStatus();
    }
    if (ctr->isLayerActive(UILK_ChooseRoomLayer)) {
        // The after-login chain: this box was the register tip, or the sign-in calendar is up.
        std::string pending = ctr->getIsPanelAppear();
        if (ctr->isLayerActive(UILK_QiHangQianDaoPanel)) {
            // Position 1 is cleared and nothing is opened: "11111" becomes "10111". The length
            // test leaves a shorter text unchanged.
            if (pending.size() > 1) pending[1] = '0';
            ctr->setIsPanelAppear(pending);
            return;
        }
        // Otherwise position 4 is cleared, "11111" becoming "11110", and stored before
        // openPanelFromPriority() is called. A text of four characters has no such position and
        // stays as it is.
        if (pending.size() > 4) pending[4] = '0';
        ctr->setIsPanelAppear(pending);
        ctr->openPanelFromPriority();
    }
}

void TipPanel::afterScale() {
    // A callback may close everything, this box included.
    eng::RefPtr<TipPanel> keep(this);
    // Left before the confirm runs, so a confirm that shows the disconnect message again finds
    // this box's place free.
    leaveDisconnectCount();
    // confirmed_ is set only by the OK button: an OKConfirmed box closed by its corner button ends
    // here without running the confirm.
    if (tipPanelType_ == TipPanelType_OK || (tipPanelType_ == TipPanelType_OKConfirmed && confirmed_)) runConfirm();
    BaseTouchPanel::afterScale();
}

void TipPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    // Skipping the base handler is what keeps outside taps from closing this layout; moved_ is
    // still cleared so that the touch leaves nothing behind for the next one.
    if (tipPanelType_ == TipPanelType_Register) {
        moved_ = false;
        return;
    }
    BaseTouchPanel::onTouchEnded(touch, event);
}

void TipPanel::runConfirm() {
    // Both forms receive a null sender, so a confirm handler must not use its argument.
    if (target_ && selector_) (target_->*selector_)(nullptr);
    if (callback_) callback_(nullptr);
}

void TipPanel::shrinkAndClose() {
    // Ends in the same afterScale() as deactivate(), so the disconnect count is left here too, but
    // the lucky draw and pending-panel steps of deactivate() do not run.
    contentNode_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.01f),
                                                  eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

// --- buttons -------------------------------------------------------------------------------------

void TipPanel::okTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    if (tipPanelType_ == TipPanelType_OK || tipPanelType_ == TipPanelType_OKConfirmed) {
        // Only marks the choice; the confirm itself follows in afterScale(), once the shrink is
        // over.
        confirmed_ = true;
    } else {
        runConfirm();
    }
    deactivate();
}

void TipPanel::cancelTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    // Runs after deactivate() has freed the layer key, so a message shown from this callback opens
    // a box of its own.
    if (closeCallBack_) closeCallBack_(nullptr);
}

void TipPanel::closeTouched(eng::Ref*) {
    deactivate();
    // For these two layouts the close button leaves the close callback out; an OK box still runs
    // its confirm from afterScale().
    if (tipPanelType_ != TipPanelType_OK && tipPanelType_ != TipPanelType_OKConfirmed && closeCallBack_) {
        closeCallBack_(nullptr);
    }
}

void TipPanel::registerTouched(eng::Ref*) {
    shrinkAndClose();
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Opened without waiting for the shrink, so the panel is requested while this box is still
    // closing.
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
