#include "account/AccountRules.h"

#include <cstdint>

#include "data/CUtility.h"
#include "engine/graphics/TextMetrics.h"

namespace AccountRules {

namespace {

const char* const kWeakPasswords[] = {"123123", "123456", "12345678", "654321", "password",
                                      "qwerty", "112233", "QAZWSX",   "qazwsx", "QWERTY"};

bool allSame(const std::string& p) { return p.find_first_not_of(p[0]) == std::string::npos; }

// The length, six equal bytes, weak and simple rules that both forms apply to a new password, with
// the form's own texts for the first two.
Verdict passwordRules(const std::string& p, const char* tooShort, const char* allEqual, bool emptiesOnRule) {
    if (p.size() <= 5) return {tooShort, true};
    if (p.size() == 6 && allSame(p)) return {allEqual, emptiesOnRule};
    if (isWeakPassword(p)) return {"密码不能过于简单", emptiesOnRule};
    if (checkPasswordIsNum(p)) return {"密码不允许是单一字符或连续数字！", emptiesOnRule};
    return {};
}

} // namespace

bool isLetterOrDigit(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}
bool isPrintable(unsigned char b) { return b >= 0x20 && b <= 0x7E; }
bool isVisible(unsigned char b) { return b >= 0x21 && b <= 0x7E; }

std::string cutAtFirstRefused(const std::string& text, bool (*keeps)(unsigned char)) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!keeps(static_cast<unsigned char>(text[i]))) return text.substr(0, i);
    }
    return text;
}

std::string cutToBytes(const std::string& text, size_t bytes) {
    size_t kept = 0;
    for (const eng::TextMetrics::Glyph& g : eng::TextMetrics::decode(text)) {
        if (g.offset + g.length > bytes) break;
        kept = g.offset + g.length;
    }
    return text.substr(0, kept);
}

bool checkAccountIsAllNum(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

bool checkPasswordIsNum(const std::string& p) {
    if (p.empty()) return true;
    const int first = static_cast<int8_t>(p[0]);
    bool run = true;
    for (size_t i = 2; i < p.size() && run; ++i) {
        const int c = static_cast<int8_t>(p[i]);
        const int step = static_cast<int>(i);
        run = c == first + step || c == first - step;
    }
    return allSame(p) || run;
}

bool isWeakPassword(const std::string& p) {
    for (const char* weak : kWeakPasswords)
        if (p == weak) return true;
    return false;
}

Verdict registrationAccount(const std::string& a) {
    if (a.empty()) return {"请输入您的账号名称。"};
    if (a.size() <= 5) return {"账号必须6位字符或以上"};
    if (checkAccountIsAllNum(a)) return {"账号不允许是纯数字！"};
    if (CUtility::accountIsContainHanzi(a)) return {"账号必须是英文字母和数字组合！"};
    return {};
}

Verdict registrationPassword(const std::string& p) {
    if (p.empty()) return {"请输入密码"};
    return {};
}

Verdict registrationConfirmation(const std::string& p, const std::string& c) {
    if (p != c) return {"两次密码输入不一致，请检查后再次输入。"};
    if (p.empty()) return {"请输入新密码"};
    return passwordRules(p, "密码不能小于6位，请重新输入", "密码不能为全部相同的字符", false);
}

Verdict currentPassword(const std::string& p) {
    if (p.empty()) return {"请输入当前密码。"};
    return {};
}

Verdict newPassword(const std::string& n) {
    if (n.empty()) return {"请输入新密码。"};
    return passwordRules(n, "密码不能小于6位，请重新输入！", "密码不能为全部相同的字符!", true);
}

Verdict newPasswordConfirmation(const std::string& n, const std::string& c) {
    if (n != c) return {"两次输入的新密码不一致，请再次输入。"};
    return {};
}

} // namespace AccountRules
