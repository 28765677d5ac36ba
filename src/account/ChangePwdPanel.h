#pragma once
// The password change panel (layer key 43), opened from the profile's change-password button. The
// current password, the new one and its confirmation pass the account rules (AccountRules) before
// the two digests go to the hall (44013), which checks the current one. A password the login panel
// remembers for this account is forgotten once the change has succeeded: it no longer opens it.
#include "account/AccountForm.h"
#include "net/msg/AccountMsgs.h"

class ChangePwdPanel : public AccountForm {
public:
    static ChangePwdPanel* create();
    bool init() override;

    // Shows the panel and listens to the hall.
    void activate() override;
    // Leaves the layer map and the hall at once, then shrinks away.
    void deactivate() override;
    // Keeps the visible ASCII characters (0x21 to 0x7E) in each box.
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    // 44013 (consumed) and the status notice 202 (never consumed).
    bool onMessage(int id, MsgParam& param) override;

    // Each shows its message box and answers false when its box fails the rules.
    bool checkOldPwdInput();
    bool checkNewPwdInput(const std::string& text);
    bool checkConfirmNewPwdInput();
    void confirmBtnTouched(eng::Ref* sender);
    // The record 44013 from the boxes.
    NetCmd_ChangePassword changePasswordRecord() const;

    eng::ui::EditBox* getOldPasswordBox() const { return oldBox_; }
    eng::ui::EditBox* getNewPasswordBox() const { return newBox_; }
    eng::ui::EditBox* getConfirmationBox() const { return confirmBox_; }
    const char* typeName() const override { return "ChangePwdPanel"; }

private:
    bool refusesPasswordChange(uint32_t status);
    void onPasswordChanged();
    void closeTouched(eng::Ref* sender);

    eng::ui::EditBox* oldBox_ = nullptr;
    eng::ui::EditBox* newBox_ = nullptr;
    eng::ui::EditBox* confirmBox_ = nullptr;
};
