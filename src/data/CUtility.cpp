/*
 * Turns raw bytes into the texts and numbers the game needs, and keeps no state of its own beyond
 * one compiled e-mail pattern. Some helpers build on each other: masking sizes its asterisks with
 * calcCharCount and writes them through replaceAllDistinct, the MD5 text is spelled out by
 * md5_16to32, and parseInt narrows what parseInt64 reads. Character steps differ by method: some
 * look at UTF-8 continuation bytes, others take a byte from 0x80 up as the start of three bytes.
 */
#include "data/CUtility.h"

#include "data/SensitiveWordsConfig.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"

#include <openssl/evp.h>
#include <regex.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

bool isBlankByte(unsigned char c) { return std::isspace(c) != 0; }

// The e-mail pattern, compiled once. Inside the brackets a backslash is an ordinary character in
// POSIX expressions; the pattern is kept exactly as the account forms have always used it.
const regex_t* mailPattern() {
    // Both statics are set up on the first call and never released, so the returned pointer stays
    // valid until the program ends.
    static regex_t pattern;
    static const bool ok = regcomp(&pattern, "([0-9A-Za-z\\-_\\.]+)@([0-9a-z]+\\.[a-z]{2,3}(\\.[a-z]{2})?)",
                                   REG_EXTENDED | REG_NOSUB) == 0;
    return ok ? &pattern : nullptr;
}

template <class Rows>
bool maskWithList(std::string& s, const Rows& rows, bool checkOnly) {
    // Rows are applied in list order to the same string, so a later word is searched in text that
    // already holds the asterisks of earlier ones.
    for (const auto* row : rows) {
        const std::string& word = row->Words;
        if (word.empty()) continue;
        if (checkOnly) {
            if (s.find(word) != std::string::npos) return true;
            continue;
        }
        // The mask counts characters, not bytes: a word of two Chinese characters (six bytes)
        // becomes "**", and the text shrinks by four bytes.
        const std::string mask(static_cast<size_t>(CUtility::calcCharCount(word.c_str())), '*');
        CUtility::replaceAllDistinct(s, word, mask, false);
    }
    return !checkOnly;
}

} // namespace

void CUtility::StringSplit(const char* text, char sep, std::vector<std::string>& out, bool keepBlanks) {
    if (!text) return;
    std::string piece;
    for (const char* p = text;; ++p) {
        const char c = *p;
        // The closing zero counts as a separator too, so the last piece is stored before the loop
        // ends. "1, 2,,3" split at ',' without blanks gives "1", "2" and "3"; the empty field
        // leaves no gap, so an index in out need not equal the field number.
        if (c == sep || c == '\0') {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
            if (c == '\0') break;
            continue;
        }
        // Tested after the separator, so a tab or a blank can itself be the separator.
        if (c == '\t') continue;
        if (c == ' ' && !keepBlanks) continue;
        piece.push_back(c);
    }
}

void CUtility::strSplitByStr(const std::string& text, const std::string& sep, std::vector<std::string>& out) {
    if (sep.empty()) {
        out.push_back(text);
        return;
    }
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type at = text.find(sep, start);
        if (at == std::string::npos) break;
        // Two separators in a row make `at` equal to start and give an empty piece: "a||b" split
        // at "|" yields "a", "" and "b".
        out.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    out.push_back(text.substr(start));
}

std::string& CUtility::trim(std::string& s) {
    size_t begin = 0;
    while (begin < s.size() && isBlankByte(static_cast<unsigned char>(s[begin]))) ++begin;
    size_t end = s.size();
    while (end > begin && isBlankByte(static_cast<unsigned char>(s[end - 1]))) --end;
    s = s.substr(begin, end - begin);
    return s;
}

int CUtility::calcCharCount(const char* s) {
    if (!s) return 0;
    int count = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
        // The bytes 61 E4 B8 AD count as 2: 0x61 is ASCII, 0xE4 leads a character, and the other
        // two only continue it.
        if (*p < 0x80 || *p > 0xBF) ++count;
    }
    return count;
}

std::string CUtility::tranToMd5Str(const std::string& s) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The chain stops at the first call that fails, and a null context fails before it is used.
    // EVP_MD_CTX_free accepts null, so both outcomes share the cleanup; a failure ends in an empty
    // string.
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, s.data(), s.size()) == 1 && EVP_DigestFinal_ex(ctx, digest, &length) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok || length != 16) return std::string();
    unsigned char md5[16];
    std::memcpy(md5, digest, 16);
    char hex[33];
    md5_16to32(md5, hex, false);
    return std::string(hex, 32);
}

std::string CUtility::TimeToStringFormate(int seconds, bool longForm) {
    // For 93784 seconds: s = 4, m = 1563 % 60 = 3, h = 26 % 24 = 2 and d = 1, which prints as "1天
    // 02:03:04".
    const int s = seconds % 60;
    const int m = (seconds / 60) % 60;
    const int h = (seconds / 3600) % 24;
    const int d = seconds / 86400;
    char buf[64];
    if (d > 0) {
        std::snprintf(buf, sizeof buf, "%d天 %02d:%02d:%02d", d, h, m, s);
    } else if (h > 0) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    } else if (longForm) {
        std::snprintf(buf, sizeof buf, "00:%02d:%02d", m, s);
    } else {
        std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
    }
    return buf;
}

std::string CUtility::getTodayDate() {
    const std::tm local = eng::Clock::localTime();
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

uint64_t CUtility::getMillisecend() { return static_cast<uint64_t>(eng::Clock::nowMillis()); }

bool CUtility::checkMailAvailable(const std::string& s) {
    const regex_t* pattern = mailPattern();
    if (!pattern) return false;
    // The address is looked for in the first 99 bytes only, as the forms' input buffer holds.
    const std::string head = s.substr(0, 99);
    return regexec(pattern, head.c_str(), 0, nullptr, 0) == 0;
}

bool CUtility::accountIsContainHanzi(const std::string& s) {
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) continue;
        if (i + 2 < n && static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 2]) >= 0x80) {
            return true;
        }
    }
    return false;
}

bool CUtility::replaceAllDistinct(std::string& s, const std::string& old, const std::string& repl, bool checkOnly) {
    if (old.empty()) return false;
    bool replaced = false;
    std::string::size_type pos = 0;
    while (true) {
        const std::string::size_type at = s.find(old, pos);
        if (at == std::string::npos) break;
        if (checkOnly) return true;
        s.replace(at, old.size(), repl);
        // Continues behind the inserted text, so the loop ends even when repl contains old: "a"
        // replaced by "aa" turns "aba" into "aabaa" and stops.
        pos = at + repl.size();
        replaced = true;
    }
    return replaced;
}

bool CUtility::filterString(std::string& s, bool checkOnly) {
    return maskWithList(s, *SensitiveWordsList::getInstance(), checkOnly);
}

bool CUtility::checkStringIsHaveSymbol(std::string& s, bool checkOnly) {
    return maskWithList(s, *SpecificSymbolList::getInstance(), checkOnly);
}

unsigned char CUtility::secretKey() {
    // Only the low eight bits of the setting count: 300 gives 44. Without the setting the key is 0
    // and StringSecretKey returns its input unchanged.
    return static_cast<unsigned char>(Settings::shared()->getInt("data.xorKey", 0) & 0xFF);
}

std::string CUtility::StringSecretKey(const std::string& s) {
    const unsigned char key = secretKey();
    std::string out(s);
    for (char& c : out) {
        const unsigned char b = static_cast<unsigned char>(c);
        // A byte equal to the key would turn into zero, which ends a C string, so it stays as it
        // is.
        if (b != key) c = static_cast<char>(b ^ key);
    }
    return out;
}

float CUtility::GetLabelWidth(const std::string& text, float charWidth, float newlineWidth) {
    float width = 0;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            width += newlineWidth;
            i += 2;
        } else {
            width += charWidth;
            // "ab" followed by one Chinese character takes steps of 1, 1 and 3 bytes and measures
            // three times charWidth.
            i += c >= 0x80 ? 3 : 1;
        }
    }
    return width;
}

void CUtility::md5_16to32(const unsigned char (&digest)[16], char (&out)[33], bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    out[32] = '\0';
}

std::string CUtility::cutAtCharacter(const std::string& text, size_t bytes) {
    // Besides sparing the copy work, this keeps text[bytes] inside the string for the loop below.
    if (bytes >= text.size()) return text;
    // Back over the continuation bytes (0x80..0xBF) of the character the cut would split.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

std::string CUtility::interceptionStringByBytes(const std::string& text, int n) {
    size_t kept = 0;
    while (kept < text.size()) {
        const size_t step = static_cast<unsigned char>(text[kept]) >= 0x80 ? 3 : 1;
        // The comparison is >=, so the result stays below n: two Chinese characters (six bytes)
        // with n = 6 keep only the first, and n <= 1 gives an empty text.
        if (static_cast<long>(kept + step) >= static_cast<long>(n) || kept + step > text.size()) break;
        kept += step;
    }
    return text.substr(0, kept);
}

std::string CUtility::ConvertString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has no partner and is copied like any other byte.
        if (text[i] == '\\' && i + 1 < text.size()) {
            if (text[i + 1] == 'n') out.push_back('\n');
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string CUtility::hex2bin(const std::string& text) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 0;
    };
    std::string out;
    // "4a6F" gives the bytes 0x4A and 0x6F. A character that is no hexadecimal digit counts as 0
    // instead of stopping the conversion.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        out.push_back(static_cast<char>((nibble(text[i]) << 4) | nibble(text[i + 1])));
    }
    return out;
}

int64_t CUtility::parseInt64(const std::string& text, int64_t fallback) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t')) ++begin;
    int64_t value = 0;
    // from_chars skips no white space itself, hence the loop above, and stops at the first
    // non-digit: "12abc" gives 12.
    const auto [next, error] = std::from_chars(begin, end, value);
    return error == std::errc() && next != begin ? value : fallback;
}

int CUtility::parseInt(const std::string& text, int fallback) {
    // Parsed in 64 bits first, so "3000000000" is read correctly, found too large for an int and
    // replaced by fallback.
    const int64_t value = parseInt64(text, fallback);
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : fallback;
}
