/*
 * Registers an account for a guest and then leads the player through up to two follow-up tips. The
 * register button runs the checks, keeps copies of the texts and sends the record; the hall's
 * reply comes back through onMessage and ends in a refusal message or in onRegistered. That closes
 * the form and opens the success tip, whose save button captures the screen and puts the picture
 * tip in its place. The three panels share the duty of clearing the chain's register digit, so a
 * panel that hands over to the next one leaves the digit set.
 */
#include "account/AddRegisterPanel.h"

#include "account/AccountRules.h"
#include "account/MyInfoLayer.h"
#include "data/CUtility.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextMetrics.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/ScreenCapture.h"
#include "net/msg/LoginIds.h"
#include "platform/PlatformAPI.h"
#include "shell/ReplyRoute.h"
#include "shell/SceneZ.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr int kRegisterDigit = 4;
const eng::Color4B kTitleOutline(9, 0, 83, 255);

// The tips' shared frame: the window, its close button and the title; the window back.
eng::Scale9Sprite* addTipFrame(BaseTouchPanel* tip, const char* title, const eng::MenuItem::Callback& close) {
    tip->setShowSize(eng::Size(1080, 660));
    eng::Node* content = tip->getContentNode();
    // The content is 1080 by 660, so this is its middle. Title and close button are placed in the
    // content too, not in the window, and keep their places without it. Both callers test the
    // returned window for null and then use the content as parent.
    eng::Scale9Sprite* window = AccountKit::addWindow(content, eng::Vec2(540, 330));
    AccountKit::addTitle(content, title, eng::Vec2(540, 500), kTitleOutline);
    eng::Menu* menu = AccountKit::addMenu(content, 4);
    AccountKit::addButton(menu, MMIS_CLOSE, nullptr, eng::Vec2(859, 517), close, "close");
    return window;
}

// A field of the success tip: the frame and its text, left aligned.
eng::Label* addField(eng::Node* content, const eng::Vec2& at) {
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("s9_fontBg.png");
    eng::Scale9Sprite* field = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(14, 14, 32, 26))
                                     : nullptr;
    eng::Label* label = eng::Label::createWithSystemFont("", "Helvetica", 30);
    // Without the frame picture the label stands alone at the field's place, so the caller gets a
    // label to fill either way.
    if (!field) {
        label->setPosition(at);
        content->addChild(label, 3);
        return label;
    }
    field->setPreferredSize(eng::Size(337, 45));
    field->setPosition(at);
    content->addChild(field);
    // From here the position counts from the field's corner. The left-middle anchor makes a text
    // of any length start 5 in from the edge; 22 is about half of the height of 45.
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(5, 22);
    field->addChild(label, 3);
    return label;
}

} // namespace

// --- the registration form -----------------------------------------------------------------------

AddRegisterPanel* AddRegisterPanel::create() { return eng::createNode<AddRegisterPanel>(); }

bool AddRegisterPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    static const ThreeBoxLook kLook = {"账号注册",
                                       {{"游戏账号:", eng::Vec2(336, 413), "请输入账号"},
                                        {"登陆密码:", eng::Vec2(336, 343), "请输入密码"},
                                        {"确认密码:", eng::Vec2(336, 273), "请再次输入密码"}},
                                       854.5f,
                                       eng::Vec2(710, 180),
                                       eng::Vec2(450, 180)};
    eng::ui::EditBox* boxes[3] = {};
    // The boxes come back in the order of the rows in kLook, which ties index 0 to the account, 1
    // to the password and 2 to the confirmation. Reordering the rows means reordering the
    // assignments below.
    if (!buildThreeBoxForm(
            kLook, boxes, [this](eng::Ref* s) { registerBtnTouched(s); }, [this](eng::Ref* s) { closeTouched(s); }))
        return false;
    accountBox_ = boxes[0];
    passwordBox_ = boxes[1];
    confirmBox_ = boxes[2];
    return true;
}

void AddRegisterPanel::activate() {
    BaseTouchPanel::activate();
    hallMessages_.add();
    loginMessages_.add();
}

void AddRegisterPanel::deactivate() {
    // Leaving comes before the shrink, so a reply that arrives during the animation no longer
    // reaches a form on its way out. The register digit is not touched here: onRegistered closes
    // the form this way too, and the digit must then wait for the tips.
    leaveConnections();
    leaveLayerMap(UILK_AddRegisterPanel);
    shrinkAway();
}

void AddRegisterPanel::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    // Giving up ends the register step at once, since no tip follows that could clear the digit.
    AccountKit::clearDueDigit(kRegisterDigit);
    deactivate();
}

void AddRegisterPanel::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    // Just the account box is told apart; both password boxes fall to the isVisible rule.
    const bool account = box == accountBox_;
    putBack(box, text,
            AccountRules::cutAtFirstRefused(text, account ? &AccountRules::isLetterOrDigit : &AccountRules::isVisible));
}

bool AddRegisterPanel::checkAccountInput() {
    return AccountKit::passes(AccountRules::registrationAccount(accountBox_->getText()), accountBox_);
}

bool AddRegisterPanel::checkPasswordInput() {
    return AccountKit::passes(AccountRules::registrationPassword(passwordBox_->getText()), passwordBox_);
}

bool AddRegisterPanel::checkConfirmPasswordInput() {
    return AccountKit::passes(AccountRules::registrationConfirmation(passwordBox_->getText(), confirmBox_->getText()),
                              passwordBox_);
}

void AddRegisterPanel::registerBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // The checks stop at the first failure, so a later box is not complained about before the
    // earlier ones pass, and nothing is kept or sent.
    if (!checkAccountInput() || !checkPasswordInput() || !checkConfirmPasswordInput()) return;
    // Copied once the checks have passed. The record and the success tip are filled from these
    // members, so typing in the boxes afterwards does not change either.
    account_ = accountBox_->getText();
    password_ = passwordBox_->getText();
    send_AddRegisterMsg();
}

// Reads the kept members, not the boxes, so registerBtnTouched has to fill them first.
void AddRegisterPanel::send_AddRegisterMsg() {
    NetCmd_SupplementRegister rec;
    rec.account = account_;
    rec.passwordDigest = CUtility::tranToMd5Str(password_);
    sendAwaited(rec, "正在注册...");
}

bool AddRegisterPanel::onMessage(int id, MsgParam& param) {
    using T = AddRegisterPanel;
    using Route = ScreenRoute<T>;
    // Built on the first call and shared by all instances: the routes name member functions, and
    // the object they run on is passed to routeMessage separately.
    static const Route kRoutes[] = {
        Route::reply<&T::onStatusNotice>(LoginMsg::StatusNotice, Route::kPassOn),
        Route::reply<&T::onRegistered, &T::endWait, &T::refusesRegister>(HallMsg::SupplementRegister),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// Answers true when it has told the player itself and false for a status it has no text for. 9003
// leaves the typed name in the box to be varied, while 9009 empties the box.
bool AddRegisterPanel::refusesRegister(uint32_t status) {
    switch (status) {
    case 9003: AccountKit::tip("该账号已被其它玩家注册，请重新输入一个账号"); return true;
    case 9009:
        AccountKit::tip("您输入的账号不合法，请重新输入！");
        accountBox_->setText("");
        return true;
    default: return false;
    }
}

void AddRegisterPanel::onRegistered() {
    UICtr* ctr = UICtr::shareUICtr();
    // The form can also be opened without the profile, so the lookup may find none. The name is
    // read from the box, which is why this comes before the form closes.
    if (auto* profile = ctr->find<MyInfoLayer>(UILK_MyInfoLayer))
        profile->onBuchongzhuceSuccess(accountBox_->getText());
    // Kept before the form goes: closing it may release it.
    const std::string account = account_, password = password_;
    eng::RefPtr<AddRegisterPanel> keep(this);
    deactivate();
    // The tip hangs on the UI scene and not on the form, so it outlives it. The register digit is
    // still set here and becomes the tip's to clear.
    if (RegisterSucceedTipPanel* tip = RegisterSucceedTipPanel::createSucceedTip()) {
        ctr->getUIScene()->addChild(tip, SceneZ::kOverPanels);
        tip->activate();
        tip->setzhanghaoLabel(account);
        tip->setdengluMimaLabe(password);
    }
}

// --- the success tip -----------------------------------------------------------------------------

RegisterSucceedTipPanel* RegisterSucceedTipPanel::createSucceedTip() {
    return eng::createNode<RegisterSucceedTipPanel>();
}

bool RegisterSucceedTipPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    eng::Scale9Sprite* window = addTipFrame(this, "账号注册", [this](eng::Ref* s) { closeTouched(s); });
    eng::Node* content = contentNode_;
    AccountKit::addCaption(content, "游戏账号:", eng::Vec2(336, 332));
    AccountKit::addCaption(content, "登陆密码:", eng::Vec2(336, 258));
    accountLabel_ = addField(content, eng::Vec2(585, 334));
    passwordLabel_ = addField(content, eng::Vec2(585, 254));
    eng::Label* notice = eng::Label::createWithSystemFont("注册成功，请牢记您的账号信息！", "Helvetica", 30);
    notice->setPosition(250, 304);
    // The notice is placed in the window's space, while captions, fields and the save button use
    // the content's.
    if (window) {
        window->addChild(notice, 3);
    } else {
        content->addChild(notice, 3);
    }
    eng::Menu* menu = AccountKit::addMenu(content, 4);
    AccountKit::addButton(
        menu, MMIS_LARGE_RED, "截图保存", eng::Vec2(760, 415), [this](eng::Ref* s) { saveTouched(s); }, "save");
    return true;
}

void RegisterSucceedTipPanel::activate() {
    // The tip sets its open mark itself and afterScale takes it off once the closing animation is
    // over.
    active_ = true;
    BaseTouchPanel::activate();
}

void RegisterSucceedTipPanel::afterScale() {
    active_ = false;
    BaseTouchPanel::afterScale();
}

void RegisterSucceedTipPanel::deactivate() {
    // Asked before the base closes the tip, because that may change the answer. A tip that was not
    // open leaves the digit alone, and so does one that afterCapture has replaced with the picture
    // tip.
    const bool wasOpen = isActivate();
    BaseTouchPanel::deactivate();
    if (wasOpen && !handedToPicture_) AccountKit::clearDueDigit(kRegisterDigit);
}

void RegisterSucceedTipPanel::setzhanghaoLabel(const std::string& account) {
    if (accountLabel_) accountLabel_->setString(account);
}

void RegisterSucceedTipPanel::setdengluMimaLabe(const std::string& password) {
    // A password of 8 characters gives 8 stars; the text itself is not passed to the label.
    if (passwordLabel_) passwordLabel_->setString(std::string(eng::TextMetrics::characterCount(password), '*'));
}

void RegisterSucceedTipPanel::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

void RegisterSucceedTipPanel::saveTouched(eng::Ref*) {
    UICtr::playEffect("jietu.mp3", false, false);
    // The result arrives through a callback. The copy of this reference inside it keeps the tip
    // alive until then, even if the player closes it in between.
    eng::RefPtr<RegisterSucceedTipPanel> keep(this);
    eng::ScreenCapture::captureScreen([keep](bool ok, const std::string& path) { keep->afterCapture(ok, path); },
                                      kPictureName);
}

void RegisterSucceedTipPanel::afterCapture(bool succeeded, const std::string& path) {
    // A failed capture leaves the tip open and the digit set, so the player can press save again.
    if (!succeeded) {
        AccountKit::tip("截图失败");
        return;
    }
    // The picture tip hands the chain on when it closes.
    handedToPicture_ = true;
    // deactivate reads the flag, so the flag has to be set first; the other way round the digit
    // would be cleared while the picture tip is still to come.
    deactivate();
    if (RegisterCaptureScreeTip* tip = RegisterCaptureScreeTip::createCaptureScreeTipWithfile(path)) {
        UICtr::shareUICtr()->getUIScene()->addChild(tip, SceneZ::kOverPanels);
        tip->activate();
    }
    // A copy in the phone's shared storage; a failed copy is silent.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    // The file name is appended as it is, so the store path has to end in its own separator. An
    // empty path or an unreadable picture skips the copy.
    const std::string store = PlatformAPI::getStorePath();
    if (!store.empty() && files->readFile(path, bytes)) files->writeDataToFile(bytes, store + "zhmm_sc.png");
}

// --- the picture tip -----------------------------------------------------------------------------

RegisterCaptureScreeTip* RegisterCaptureScreeTip::createCaptureScreeTipWithfile(const std::string& path) {
    return eng::initNode(new RegisterCaptureScreeTip(),
                         [&](RegisterCaptureScreeTip* tip) { return tip->initWithFile(path); });
}

bool RegisterCaptureScreeTip::initWithFile(const std::string& path) {
    if (!BaseTouchPanel::init()) return false;
    eng::Scale9Sprite* window = addTipFrame(this, "提示", [this](eng::Ref* s) { closeTouched(s); });
    eng::Node* holder = window ? static_cast<eng::Node*>(window) : contentNode_;
    const eng::Size size = holder->getContentSize();
    // A picture that cannot be loaded leaves the tip with its text alone.
    if (eng::Sprite* picture = eng::Sprite::create(path)) {
        picture->setPosition(size.width / 2 - 8, size.height / 2 - 6);
        const float height = picture->getContentSize().height;
        // Brings any capture to a height of 300: one 750 high is scaled by 0.4, one 600 high by
        // 0.5. A height of 0 would divide by zero and keeps its scale.
        if (height > 0) picture->setScale(300 / height);
        holder->addChild(picture, 3);
    }
    // A later capture under the same name is read again.
    eng::TextureCache::getInstance()->removeTextureForKey(path);
    eng::Label* where = eng::Label::createWithSystemFont("截图已保存到手机内部存储/pelk/zhmm_sc.png 中", "Helvetica",
                                                         28);
    where->setPosition(size.width / 2, 35);
    holder->addChild(where, 3);
    // Done while the tip is built, so the album gets the picture once per tip, however the tip
    // closes later.
    PlatformAPI::saveImageToPhotoAlbum(path);
    return true;
}

void RegisterCaptureScreeTip::activate() {
    active_ = true;
    BaseTouchPanel::activate();
}

void RegisterCaptureScreeTip::afterScale() {
    active_ = false;
    BaseTouchPanel::afterScale();
}

void RegisterCaptureScreeTip::deactivate() {
    // Read before the base call for the same reason as in the success tip. There is no further tip
    // to hand the digit to, so closing an open one clears it without another condition.
    const bool wasOpen = isActivate();
    BaseTouchPanel::deactivate();
    if (wasOpen) AccountKit::clearDueDigit(kRegisterDigit);
}

void RegisterCaptureScreeTip::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}
