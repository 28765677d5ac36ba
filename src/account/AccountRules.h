#pragma once
// What the account forms accept before anything is sent: the character filters that run on every
// change of an edit box, and the checks of the registration and the password-change forms, which
// share their password rules with texts of their own. A check gives the message to show when the
// input fails (none when it passes) and whether the failing box is emptied. Lengths count bytes of
// the UTF-8 text.
#include <string>

namespace AccountRules {

// The bytes each kind of box keeps.
bool isLetterOrDigit(unsigned char b); // 0-9, A-Z, a-z: account names
bool isPrintable(unsigned char b);     // 0x20 to 0x7E: the login's password
bool isVisible(unsigned char b);       // 0x21 to 0x7E: the passwords of registration and change

// The text cut before its first byte that `keeps` refuses.
std::string cutAtFirstRefused(const std::string& text, bool (*keeps)(unsigned char));

// The text cut to at most `bytes` bytes at a character boundary (a record's fixed field).
std::string cutToBytes(const std::string& text, size_t bytes);

// Every byte an ASCII digit (an empty text too).
bool checkAccountIsAllNum(const std::string& text);
// One repeated character, or a run rising or falling by one from the first character at every
// index from 2 on (the character at index 1 is not compared).
bool checkPasswordIsNum(const std::string& password);
// One of the passwords everyone tries first.
bool isWeakPassword(const std::string& password);

struct Verdict {
    const char* message = nullptr; // null: the input passes
    bool emptiesBox = false;
    bool ok() const { return message == nullptr; }
};

// Registration, in this order: the account, the password box, the confirmation (which is compared
// with the password first).
Verdict registrationAccount(const std::string& account);
Verdict registrationPassword(const std::string& password);
Verdict registrationConfirmation(const std::string& password, const std::string& confirmation);

// Password change, in this order: the current password, the new one, its confirmation.
Verdict currentPassword(const std::string& password);
Verdict newPassword(const std::string& password);
Verdict newPasswordConfirmation(const std::string& password, const std::string& confirmation);

} // namespace AccountRules
