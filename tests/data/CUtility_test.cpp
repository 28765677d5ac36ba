// The shared string, time and digest helpers.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/CUtility.h"
#include "data/SensitiveWordsConfig.h"
#include "engine/base/Clock.h"

#include <ctime>

namespace {

using Pieces = std::vector<std::string>;

TEST(CUtility, StringSplitDropsTabsEmptyPiecesAndBlanksUnlessKept) {
    // The piece already present shows that results are appended, so callers reusing a vector must
    // clear it themselves.
    Pieces out{"keep"};
    CUtility::StringSplit("a,,b, c", ',', out, false);
    EXPECT_EQ(out, (Pieces{"keep", "a", "b", "c"}));
    out.clear();
    // Keeping blanks saves the space in " c", but the empty piece between the two commas is still
    // dropped.
    CUtility::StringSplit("a,,b, c", ',', out, true);
    EXPECT_EQ(out, (Pieces{"a", "b", " c"}));
    out.clear();
    // The tab vanishes even inside a piece, turning "x\ty" into "xy". The first two pieces and the
    // one after the last comma end up empty and are left out.
    CUtility::StringSplit("\t,  ,x\ty,", ',', out, false);
    EXPECT_EQ(out, (Pieces{"xy"}));
    out.clear();
    // A null text is accepted and adds nothing.
    CUtility::StringSplit(nullptr, ',', out, false);
    EXPECT_TRUE(out.empty());
}

TEST(CUtility, SplitByTextKeepsEmptyPieces) {
    struct Case {
        std::string text, sep;
        // One piece more than there are separators: "a--b--" has two, so it gives three pieces
        // with an empty one at the end.
        Pieces pieces;
    } cases[] = {
        {"a--b--", "--", {"a", "b", ""}},
        {"whole", "--", {"whole"}},
        {"--", "--", {"", ""}},
        {"1.3.5", ".", {"1", "3", "5"}},
    };
    for (const Case& c : cases) {
        Pieces out;
        CUtility::strSplitByStr(c.text, c.sep, out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(CUtility, Md5IsLowercaseHexOfTheBytes) {
    // A std::string rather than a C string, so that the last case can hold a zero byte and show
    // that hashing doesn't stop there. The 80-digit case is longer than one 64-byte MD5 block.
    struct Case {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const Case& c : cases) EXPECT_EQ(CUtility::tranToMd5Str(c.text), c.digest) << c.text;

    const unsigned char digest[16] = {0xAB, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF};
    // 32 hex digits and the terminating zero; 0x01 must come out as "01", not "1".
    char out[33];
    CUtility::md5_16to32(digest, out, true);
    EXPECT_STREQ(out, "AB0100000000000000000000000000FF");
    CUtility::md5_16to32(digest, out, false);
    EXPECT_STREQ(out, "ab0100000000000000000000000000ff");
}

TEST(CUtility, DurationsAndDates) {
    // The long form adds hours below one hour; from 3600 seconds on both forms show them. 90061 is
    // 86400 + 3600 + 60 + 1, hence one day and 01:01:01.
    struct Case {
        int seconds;
        bool longForm;
        const char* text;
    } cases[] = {
        {59, false, "00:59"},     {59, true, "00:00:59"},     {3599, false, "59:59"},         {3600, false, "01:00:00"},
        {3600, true, "01:00:00"}, {86399, false, "23:59:59"}, {90061, false, "1天 01:01:01"}, {0, false, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(CUtility::TimeToStringFormate(c.seconds, c.longForm), c.text) << c.seconds;

    // tm_mon counts from 0, so 2 is March. Noon keeps the date right even if local daylight saving
    // shifts the result by an hour.
    std::tm day{};
    day.tm_year = 2024 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 9;
    day.tm_hour = 12;
    eng::Clock::setMillis(static_cast<int64_t>(std::mktime(&day)) * 1000 + 250);
    EXPECT_EQ(CUtility::getTodayDate(), "2024-03-09");
    EXPECT_EQ(CUtility::getMillisecend() % 1000, 250u);
    // The pinned clock is global and would otherwise leak into later tests.
    eng::Clock::useRealTime();
}

TEST(CUtility, CharacterCountsAndChineseDetection) {
    // Characters are counted, not bytes: this text has 7 bytes in UTF-8, and the four-byte fish
    // below is still one character.
    EXPECT_EQ(CUtility::calcCharCount("金币a"), 3);
    EXPECT_EQ(CUtility::calcCharCount(""), 0);
    EXPECT_EQ(CUtility::calcCharCount("🐟"), 1);
    // The Chinese character starts at byte 0, 1, 2 and 3 in turn, so a scan in fixed steps of
    // three would miss some of these.
    for (const char* s : {"金abc", "a金", "ab金", "abc金"}) EXPECT_TRUE(CUtility::accountIsContainHanzi(s)) << s;
    EXPECT_FALSE(CUtility::accountIsContainHanzi("abc123"));
    EXPECT_FALSE(CUtility::accountIsContainHanzi("ab\xC3\xA4")); // two-byte character only
    EXPECT_FALSE(CUtility::accountIsContainHanzi("\xE9\x87"));   // cut short
}

TEST(CUtility, MailPatternMatchesAnywhereInTheFirst99Bytes) {
    struct Case {
        // After 95 spaces the 99-byte limit leaves just "a@bc" of the address, which is no match;
        // after 80 spaces all of it lies within the limit.
        std::string text;
        bool ok;
    } cases[] = {
        {"player@example.com", true},
        {"say player_1@mail.qq.com.cn please", true},
        {"no-at-sign.com", false},
        {"a@b.c", false},
        {"user@EXAMPLE.COM", false},
        {std::string(95, ' ') + "a@bc.com", false},
        {std::string(80, ' ') + "a@bc.com", true},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(CUtility::checkMailAvailable(text), c.ok) << c.text;
    }
}

TEST(CUtility, ReplaceNeverSearchesAReplacementAgain) {
    std::string s = "aaa";
    // Each of the three letters is replaced once, giving six. Searching the inserted text again
    // would find a new "a" forever.
    EXPECT_TRUE(CUtility::replaceAllDistinct(s, "a", "aa", false));
    EXPECT_EQ(s, "aaaaaa");
    s = "xyz";
    EXPECT_FALSE(CUtility::replaceAllDistinct(s, "q", "r", false));
    // With true as the last argument the call only reports whether the text occurs, and s stays
    // "xyz".
    EXPECT_TRUE(CUtility::replaceAllDistinct(s, "y", "r", true));
    EXPECT_EQ(s, "xyz");
    // An empty search text counts as not found.
    EXPECT_FALSE(CUtility::replaceAllDistinct(s, "", "r", false));
}

class WordMasking : public fh_test::DataTest {};

TEST_F(WordMasking, MasksEveryWordCharacterByCharacter) {
    auto add = [](const char* word) {
        auto* row = new SensitiveWordsConfig;
        row->Words = word;
        SensitiveWordsList::getInstance()->adopt(row);
    };
    add("坏蛋");
    add("");
    // Masking runs word by word in list order. The first word turns the text into "你是**ab**",
    // where "是*" now matches although it wasn't in the original; "ab" goes last, leaving seven
    // stars for seven characters.
    add("是*"); // matched against the text as the earlier words left it
    add("ab");

    std::string text = "你是坏蛋ab坏蛋";
    EXPECT_TRUE(CUtility::filterString(text, true));
    EXPECT_EQ(text, "你是坏蛋ab坏蛋") << "checking leaves the text alone";
    EXPECT_TRUE(CUtility::filterString(text, false));
    EXPECT_EQ(text, "你*******");

    std::string clean = "hello";
    EXPECT_FALSE(CUtility::filterString(clean, true));
    // When masking, the result is true even though nothing was replaced; only in checking mode
    // does it tell whether a word was found.
    EXPECT_TRUE(CUtility::filterString(clean, false));
    EXPECT_EQ(clean, "hello");

    auto* symbol = new SpecificSymbolConfig;
    symbol->Words = "#";
    SpecificSymbolList::getInstance()->adopt(symbol);
    std::string name = "a#b";
    EXPECT_TRUE(CUtility::checkStringIsHaveSymbol(name, true));
    std::string plain = "ab";
    EXPECT_FALSE(CUtility::checkStringIsHaveSymbol(plain, true));
}

TEST_F(WordMasking, ScramblerUsesTheKeySettingAndUndoesItself) {
    // Texts hold no zero byte (it would scramble to the key, which is kept as it is).
    const std::string text = "scValue Z\xff";
    // The key has no value in the code: without the setting nothing is scrambled.
    EXPECT_EQ(CUtility::secretKey(), 0);
    EXPECT_EQ(CUtility::StringSecretKey(text), text);
    Settings::shared()->set("data.xorKey", 90); // the settings file's key
    const std::string once = CUtility::StringSecretKey(text);
    EXPECT_NE(once, text);
    // 'Z' is 90, and XOR with the key would make it a zero byte. Left alone, it is skipped again
    // on the second pass, so the text still comes back whole.
    EXPECT_EQ(once[8], 'Z') << "a byte equal to the key stays";
    EXPECT_EQ(static_cast<unsigned char>(once[0]), 's' ^ 90);
    EXPECT_EQ(CUtility::StringSecretKey(once), text);

    // The key is changed after it has been used, which shows that each call takes the current
    // setting.
    Settings::shared()->set("data.xorKey", 0x21);
    EXPECT_EQ(static_cast<unsigned char>(CUtility::StringSecretKey("s")[0]), 's' ^ 0x21);
}

TEST(CUtility, SmallTextHelpers) {
    std::string s = " \t padded \r\n";
    // trim changes its argument as well as returning it, so both are checked.
    EXPECT_EQ(CUtility::trim(s), "padded");
    EXPECT_EQ(s, "padded");

    // The result must stay shorter than the limit: "金币a" has 7 bytes, so it needs a limit of 8,
    // and with 7 only the 6 bytes of "金币" are kept.
    EXPECT_EQ(CUtility::interceptionStringByBytes("金币ab", 7), "金币");
    EXPECT_EQ(CUtility::interceptionStringByBytes("金币ab", 8), "金币a");
    EXPECT_EQ(CUtility::interceptionStringByBytes("金", 3), "");
    EXPECT_EQ(CUtility::interceptionStringByBytes("\xE9", 9), "") << "a cut-off character is not read past the end";
    EXPECT_EQ(CUtility::interceptionStringByBytes("abc", 0), "");

    // The two characters \n become a line break, \t is removed, and a lone backslash at the end
    // stays.
    EXPECT_EQ(CUtility::ConvertString("a\\nb\\tc\\"), "a\nbc\\");
    // Digits are taken in pairs, so the odd "f" at the end is dropped.
    EXPECT_EQ(CUtility::hex2bin("41a0f"), std::string("A\xA0", 2));
    EXPECT_FLOAT_EQ(CUtility::GetLabelWidth("a金\\nb", 10, 3), 33);
    EXPECT_FLOAT_EQ(CUtility::GetLabelWidth("\xE9", 10, 3), 10);
}

} // namespace

// Numbers in server and table texts are read with a checked parse: what does not fit, or is no
// number, gives the fallback instead of undefined behaviour.
TEST(CUtility, NumbersFromTextsAreParsedCheckedWithAFallback) {
    // Leading blanks are skipped and parsing stops at the first non-digit after the number, but a
    // plus sign is refused. 8800000000 fits 64 bits and not an int, so the two parsers differ
    // there; twenty nines fit neither, and both give the fallback -1.
    const struct {
        const char* text;
        int64_t asInt64;
        int asInt;
    } cases[] = {
        {"12", 12, 12},
        {"-3", -3, -3},
        {"  7,rest", 7, 7},
        {"8800000000abc", 8800000000LL, -1},
        {"99999999999999999999", -1, -1},
        {"abc", -1, -1},
        {"", -1, -1},
        {"+5", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CUtility::parseInt64(c.text, -1), c.asInt64) << c.text;
        EXPECT_EQ(CUtility::parseInt(c.text, -1), c.asInt) << c.text;
    }
}
