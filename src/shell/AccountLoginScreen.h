#pragma once
// The account-login panel (layer key 3): it sends its login record once the login server is
// connected, and remembers the account when the hall login that followed has succeeded.

class AccountLoginScreen {
public:
    virtual void sendAccountLoginMsg() = 0;
    virtual void loginSuccess() = 0;

protected:
    ~AccountLoginScreen() = default;
};
