// What the registration and the password-change forms accept, case by case, with the message each
// refusal shows and whether it empties the box; and the filters that run as the player types.
#include <gtest/gtest.h>

#include "account/AccountRules.h"

namespace fh_test {
namespace {

using namespace AccountRules;

struct Case {
    const char* input;
    const char* message; // null: accepted
    bool empties;
};

void expectVerdict(const Verdict& v, const Case& c) {
    if (!c.message) {
        EXPECT_TRUE(v.ok()) << c.input << ": " << v.message;
        return;
    }
    ASSERT_FALSE(v.ok()) << c.input;
    EXPECT_STREQ(v.message, c.message) << c.input;
    EXPECT_EQ(v.emptiesBox, c.empties) << c.input;
}

TEST(AccountRules, SimplePasswordsAreRepeatsAndRunsFromTheThirdCharacter) {
    const struct {
        const char* text;
        bool simple;
    } cases[] = {
        {"aaaaaaa", true}, {"abcdef", true},  {"fedcba", true},  {"234567", true}, {"aXcdef", true},
        {"abcdeg", false}, {"abcxef", false}, {"a1b2c3", false}, {"", true},       {"zz", true},
    };
    for (const auto& c : cases) EXPECT_EQ(checkPasswordIsNum(c.text), c.simple) << c.text;
    EXPECT_TRUE(checkAccountIsAllNum("123456"));
    EXPECT_TRUE(checkAccountIsAllNum(""));
    EXPECT_FALSE(checkAccountIsAllNum("12345a"));
}

TEST(AccountRules, RegistrationChecksTheAccountThenThePasswordAndItsConfirmation) {
    const Case accounts[] = {
        {"", "请输入您的账号名称。", false},
        {"abcde", "账号必须6位字符或以上", false},
        {"123456", "账号不允许是纯数字！", false},
        {"abc\xe4\xb8\xad", "账号必须是英文字母和数字组合！", false},
        {"12345a", nullptr, false},
    };
    for (const Case& c : accounts) expectVerdict(registrationAccount(c.input), c);
    expectVerdict(registrationPassword(""), {"", "请输入密码", false});
    // The confirmation equals the password in every case but the mismatch.
    const Case passwords[] = {
        {"abc", "密码不能小于6位，请重新输入", true},
        {"aaaaaa", "密码不能为全部相同的字符", false},
        {"aaaaaaa", "密码不允许是单一字符或连续数字！", false},
        {"123456", "密码不能过于简单", false},
        {"QWERTY", "密码不能过于简单", false},
        {"qwertY", nullptr, false},
        {"abcdef", "密码不允许是单一字符或连续数字！", false},
        {"abcdeg", nullptr, false},
    };
    for (const Case& c : passwords) expectVerdict(registrationConfirmation(c.input, c.input), c);
    // A confirmation that differs from a too-short password reports the mismatch.
    expectVerdict(registrationConfirmation("abc", "abd"), {"abc", "两次密码输入不一致，请检查后再次输入。", false});
}

TEST(AccountRules, PasswordChangeEmptiesTheNewBoxOnEveryRule) {
    expectVerdict(currentPassword(""), {"", "请输入当前密码。", false});
    const Case passwords[] = {
        {"", "请输入新密码。", false},
        {"abcde", "密码不能小于6位，请重新输入！", true},
        {"bbbbbb", "密码不能为全部相同的字符!", true},
        {"password", "密码不能过于简单", true},
        {"765432", "密码不允许是单一字符或连续数字！", true},
        {"s3cret!", nullptr, false},
    };
    for (const Case& c : passwords) expectVerdict(newPassword(c.input), c);
    expectVerdict(newPasswordConfirmation("s3cret!", "s3cret?"), {"", "两次输入的新密码不一致，请再次输入。", false});
    expectVerdict(newPasswordConfirmation("s3cret!", "s3cret!"), {"", nullptr, false});
}

TEST(AccountRules, FiltersCutTheTextBeforeTheFirstRefusedByte) {
    const struct {
        const char* text;
        bool (*keeps)(unsigned char);
        const char* kept;
    } cases[] = {
        {"ab_cd", &isLetterOrDigit, "ab"},
        {"ab\xe4\xb8\xad"
         "cd",
         &isLetterOrDigit, "ab"},
        {"Az09", &isLetterOrDigit, "Az09"},
        {"pass word", &isPrintable, "pass word"},
        {"pass\xe4\xb8\xad", &isPrintable, "pass"},
        {"pass word", &isVisible, "pass"},
        {"p~!@#", &isVisible, "p~!@#"},
    };
    for (const auto& c : cases) EXPECT_EQ(cutAtFirstRefused(c.text, c.keeps), c.kept) << c.text;
    const std::string allPrintable(32, '!');
    EXPECT_EQ(cutAtFirstRefused(allPrintable, &isPrintable), allPrintable);
}

} // namespace
} // namespace fh_test
