/*
 * Changes the current player's password through a form of three boxes. The confirm button checks
 * the boxes in turn, builds a record of two digests and sends it to the hall. The reply returns
 * through onMessage and ends either in a refusal or in onPasswordChanged, which closes the panel.
 * Unlike the registration form, the panel keeps no copies of the texts, as nothing after the reply
 * needs them.
 */
#include "account/ChangePwdPanel.h"

#include "account/AccountRules.h"
#include "account/RememberedAccounts.h"
#include "data/CUtility.h"
#include "data/Player.h"
#include "net/MessageRoutes.h"
#include "net/msg/LoginIds.h"
#include "shell/ReplyRoute.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

ChangePwdPanel* ChangePwdPanel::create() { return eng::createNode<ChangePwdPanel>(); }

bool ChangePwdPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    static const ThreeBoxLook kLook = {"修改密码",
                                       {{"当前密码:", eng::Vec2(348, 408), "请输入当前密码"},
                                        {"新密码:", eng::Vec2(366, 343), "请输入新密码"},
                                        {"确认密码:", eng::Vec2(350, 278), "请再次输入新密码"}},
                                       859,
                                       eng::Vec2(436, 185),
                                       eng::Vec2(653, 185)};
    eng::ui::EditBox* boxes[3] = {};
    // The rows of kLook fix the box order: current, new, confirmation. The assignments below rely
    // on it.
    if (!buildThreeBoxForm(
            kLook, boxes, [this](eng::Ref* s) { confirmBtnTouched(s); }, [this](eng::Ref* s) { closeTouched(s); }))
        return false;
    oldBox_ = boxes[0];
    newBox_ = boxes[1];
    confirmBox_ = boxes[2];
    return true;
}

void ChangePwdPanel::activate() {
    BaseTouchPanel::activate();
    hallMessages_.add();
}

void ChangePwdPanel::deactivate() {
    // The panel stops listening before the animation starts, so a late reply does not act on a
    // closing panel.
    leaveConnections();
    leaveLayerMap(UILK_ChangePwdPanel);
    shrinkAway();
}

void ChangePwdPanel::closeTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
}

void ChangePwdPanel::editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) {
    putBack(box, text, AccountRules::cutAtFirstRefused(text, &AccountRules::isVisible));
}

// The rule sees nothing but the typed text. Whether it is the right password is for the hall to
// say, which answers 5003 if it is not.
bool ChangePwdPanel::checkOldPwdInput() {
    return AccountKit::passes(AccountRules::currentPassword(oldBox_->getText()), oldBox_);
}

bool ChangePwdPanel::checkNewPwdInput(const std::string& text) {
    return AccountKit::passes(AccountRules::newPassword(text), newBox_);
}

bool ChangePwdPanel::checkConfirmNewPwdInput() {
    return AccountKit::passes(AccountRules::newPasswordConfirmation(newBox_->getText(), confirmBox_->getText()),
                              confirmBox_);
}

// Reads the boxes at the time of the call, so it belongs after the checks. The record gets the MD5
// digests, not the texts.
NetCmd_ChangePassword ChangePwdPanel::changePasswordRecord() const {
    NetCmd_ChangePassword rec;
    rec.oldDigest = CUtility::tranToMd5Str(oldBox_->getText());
    rec.newDigest = CUtility::tranToMd5Str(newBox_->getText());
    return rec;
}

void ChangePwdPanel::confirmBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // The first failing check ends the press, so the confirmation is compared only with a new
    // password that has already passed its own rules.
    if (!checkOldPwdInput() || !checkNewPwdInput(newBox_->getText()) || !checkConfirmNewPwdInput()) return;
    sendAwaited(changePasswordRecord(), "正在修改...");
}

bool ChangePwdPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<ChangePwdPanel>;
    static const Route kRoutes[] = {
        Route::reply<&ChangePwdPanel::onStatusNotice>(LoginMsg::StatusNotice, Route::kPassOn),
        Route::reply<&ChangePwdPanel::onPasswordChanged, &ChangePwdPanel::endWait,
                     &ChangePwdPanel::refusesPasswordChange>(HallMsg::ChangePassword),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// True means the player has been told here. 5003 is the one status with its own text, and the
// boxes keep their contents for another try.
bool ChangePwdPanel::refusesPasswordChange(uint32_t status) {
    if (status != 5003) return false;
    AccountKit::tip("旧密码错误，请确认您的旧密码是否正确！");
    return true;
}

// The account comes from the current player, since the form has no box for it. The panel closes
// only on this path and by its close button; a refusal leaves it open.
void ChangePwdPanel::onPasswordChanged() {
    // The remembered password is the old one now.
    RememberedAccounts::forgetPassword(Player::currentPlayer()->getAccount());
    AccountKit::tip("恭喜密码修改成功！");
    deactivate();
}
