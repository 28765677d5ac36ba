#pragma once
// The account login panel (layer key 3), opened from the title screen's account button and from
// the settings panel's account switch. The player types an account and a password or picks one of
// the three remembered accounts (RememberedAccounts) from the drop-down list; the login button opens
// the login server's connection, and once it is up the UI controller asks the panel to send the
// account login 103 (the password goes only as the digest the login server compares, the MD5 hex
// of the MD5 hex). The UI controller handles the reply; after the hall login that follows it
// tells the panel to remember the account and closes it.
#include <string>

#include "account/AccountForm.h"
#include "net/msg/LoginMsgs.h"
#include "shell/AccountLoginScreen.h"

namespace eng {
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
}

class AccountLoginPanel : public AccountForm, public AccountLoginScreen {
public:
    static constexpr int kMaxAccountLength = 32;
    static constexpr int kMaxPasswordLength = 32;

    static AccountLoginPanel* create();
    bool init() override;

    // Shows the panel and fills it from the most recent remembered account.
    void activate() override;
    void deactivate() override;
    // Leaves the layer map, then the panel base's end of closing.
    void afterScale() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Keeps letters and digits in the account box and printable ASCII in the password box.
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;

    // Sends 103 unless more than five login requests went unanswered.
    void sendAccountLoginMsg() override;
    // Remembers the account (and its password while the switch is on).
    void loginSuccess() override;
    // The record 103 from the boxes and the platform's strings.
    NetCmd_AccountLogin accountLoginRecord() const;

    // Each shows its message box and answers false when its box is empty.
    bool checkAccountInput();
    bool checkPasswordInput();
    void loginBtnTouched(eng::Ref* sender);
    void pullDownBtnTouched(eng::Ref* sender);
    void rememberTouched(eng::Ref* sender);
    // Picks the account of row 0..2 of the list.
    void accountRowTouched(int row);

    eng::ui::EditBox* getAccountBox() const { return accountBox_; }
    eng::ui::EditBox* getPasswordBox() const { return passwordBox_; }
    bool getIsRememberPassword() const { return remember_; }
    eng::Sprite* getCheckMark() const { return checkMark_; }
    eng::Scale9Sprite* getListBackground() const { return listBg_; }
    eng::MenuItem* getPullDownButton() const { return pullDown_; }
    eng::MenuItem* getAccountRow(int row) const { return row >= 0 && row < 3 ? rows_[row] : nullptr; }
    const char* typeName() const override { return "AccountLoginPanel"; }

private:
    // Puts the account in the box and the switch, check mark and password as remembered for it.
    void fillFromRemembered(const std::string& account);
    void setRemember(bool on);
    void closeList();
    void closeTouched(eng::Ref* sender);

    eng::ui::EditBox* accountBox_ = nullptr;
    eng::ui::EditBox* passwordBox_ = nullptr;
    eng::Sprite* checkMark_ = nullptr;
    eng::Scale9Sprite* listBg_ = nullptr;
    eng::Sprite* arrow_ = nullptr;
    eng::MenuItem* pullDown_ = nullptr;
    eng::MenuItem* rows_[3] = {};
    eng::Label* rowLabels_[3] = {};
    bool remember_ = false;
};
