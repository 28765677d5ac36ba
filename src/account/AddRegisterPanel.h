#pragma once
// The registration of a guest account (layer key 29), opened from the profile's register button and
// from the register button of the message box the after-login chain shows. The account, the
// password and its confirmation pass the account rules (AccountRules); the account and the
// password's digest go to the hall (44012). On success a reminder of the new account shows
// (RegisterSucceedTipPanel), whose save button keeps a screen picture of it (RegisterCaptureScreeTip);
// the reminder masks the password, so no picture ever holds it.
//
// Closing the form without registering, or closing the last of the two tips, clears the chain's
// register digit and opens the next panel due after login.
#include <string>

#include "account/AccountForm.h"

class AddRegisterPanel : public AccountForm {
public:
    static AddRegisterPanel* create();
    bool init() override;

    // Shows the form and listens to the hall and the login connection.
    void activate() override;
    // Leaves both connections and the layer map at once, then shrinks away.
    void deactivate() override;
    // Letters and digits in the account box, visible ASCII (0x21 to 0x7E) in the password boxes.
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    // 44012 (consumed) and the status notice 202 (never consumed).
    bool onMessage(int id, MsgParam& param) override;

    bool checkAccountInput();
    bool checkPasswordInput();
    bool checkConfirmPasswordInput();
    void registerBtnTouched(eng::Ref* sender);
    // Builds 44012 from the kept account and password and sends it.
    void send_AddRegisterMsg();

    eng::ui::EditBox* getAccountBox() const { return accountBox_; }
    eng::ui::EditBox* getPasswordBox() const { return passwordBox_; }
    eng::ui::EditBox* getConfirmationBox() const { return confirmBox_; }
    const char* typeName() const override { return "AddRegisterPanel"; }

private:
    bool refusesRegister(uint32_t status);
    void onRegistered();
    void closeTouched(eng::Ref* sender);

    eng::ui::EditBox* accountBox_ = nullptr;
    eng::ui::EditBox* passwordBox_ = nullptr;
    eng::ui::EditBox* confirmBox_ = nullptr;
    std::string account_;  // kept when the confirm button passed the checks
    std::string password_; // the same; only its digest is sent, only its mask is shown
};

// The reminder of the new account: the account and the password as stars, and a save button that
// keeps a screen picture of it. Not registered; a release outside it closes it.
class RegisterSucceedTipPanel : public BaseTouchPanel {
public:
    static constexpr const char* kPictureName = "pelkScreenShot.png";

    static RegisterSucceedTipPanel* createSucceedTip();
    bool init() override;
    void activate() override;
    // However it closes (its button, a release outside it, the back key) the after-login chain
    // goes on, unless the picture tip takes its place.
    void deactivate() override;
    void afterScale() override;

    void setzhanghaoLabel(const std::string& account);
    // Shows one star per character of `password`.
    void setdengluMimaLabe(const std::string& password);
    // The screen capture's end: the picture tip on success, "截图失败" otherwise.
    void afterCapture(bool succeeded, const std::string& path);

    eng::Label* getAccountLabel() const { return accountLabel_; }
    eng::Label* getPasswordLabel() const { return passwordLabel_; }
    const char* typeName() const override { return "RegisterSucceedTipPanel"; }

private:
    void saveTouched(eng::Ref* sender);
    void closeTouched(eng::Ref* sender);

    eng::Label* accountLabel_ = nullptr;
    eng::Label* passwordLabel_ = nullptr;
    bool handedToPicture_ = false;
};

// The saved screen picture, shown once and handed to the platform's photo album.
class RegisterCaptureScreeTip : public BaseTouchPanel {
public:
    static RegisterCaptureScreeTip* createCaptureScreeTipWithfile(const std::string& path);
    bool initWithFile(const std::string& path);
    void activate() override;
    // However it closes the after-login chain goes on.
    void deactivate() override;
    void afterScale() override;
    const char* typeName() const override { return "RegisterCaptureScreeTip"; }

private:
    void closeTouched(eng::Ref* sender);
};
