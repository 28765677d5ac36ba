#pragma once
// Static helpers on byte strings (UTF-8 held as bytes) and times shared by the whole game: splitting,
// trimming, character counts, MD5 hex digests, duration and date texts, the e-mail pattern, masking
// of sensitive words and symbols, and the reversible string scrambler of the switch file.
#include <cstdint>
#include <string>
#include <vector>

class CUtility {
public:
    // The number at the start of a text from a server or a table (after blanks; digits after an
    // optional '-'), read with a checked parse: `fallback` when there is none or it does not fit.
    static int64_t parseInt64(const std::string& text, int64_t fallback = 0);
    static int parseInt(const std::string& text, int fallback = 0);
    // Appends the pieces of text between separators to out (out is not cleared). Tabs are always
    // dropped from the pieces, blanks unless keepBlanks; pieces left empty are not appended.
    static void StringSplit(const char* text, char sep, std::vector<std::string>& out, bool keepBlanks);
    // Appends every piece between occurrences of sep, empty ones too, then the rest after the last
    // occurrence (also when empty). An empty sep gives the whole text as one piece.
    static void strSplitByStr(const std::string& text, const std::string& sep, std::vector<std::string>& out);
    // Removes leading and trailing white space in place.
    static std::string& trim(std::string& s);
    // UTF-8 characters: bytes that are not continuation bytes (0x80..0xBF).
    static int calcCharCount(const char* s);
    // MD5 of the bytes as 32 lowercase hexadecimal digits.
    static std::string tranToMd5Str(const std::string& s);
    // "%d天 %02d:%02d:%02d" from a day on, "%02d:%02d:%02d" from an hour on, else "%02d:%02d"
    // ("00:%02d:%02d" with longForm). Defined for seconds >= 0.
    static std::string TimeToStringFormate(int seconds, bool longForm);
    // The local date of the engine's clock as "%Y-%m-%d".
    static std::string getTodayDate();
    // Milliseconds since the epoch on the engine's clock.
    static uint64_t getMillisecend();
    // True when the text (its first 99 bytes) holds an e-mail address anywhere.
    static bool checkMailAvailable(const std::string& s);
    // True when the text holds a three-byte sequence of bytes >= 0x80 (a Chinese character).
    static bool accountIsContainHanzi(const std::string& s);
    // Replaces every occurrence of old by repl, never searching a replacement again. With checkOnly
    // only answers whether old occurs. Returns whether anything was found. An empty old does nothing.
    static bool replaceAllDistinct(std::string& s, const std::string& old, const std::string& repl, bool checkOnly);
    // Masks every word of the sensitive-word table with one '*' per character. With checkOnly the
    // text is left as it is and the result says whether a word occurs; otherwise the result is true.
    static bool filterString(std::string& s, bool checkOnly);
    // The same over the special-symbol table.
    static bool checkStringIsHaveSymbol(std::string& s, bool checkOnly);
    // XOR of every byte with the one-byte key (setting "data.xorKey"); bytes equal to the key are
    // kept. Applying it twice gives the input back.
    static std::string StringSecretKey(const std::string& s);
    static unsigned char secretKey();

    // Width of a text: charWidth per character (a byte >= 0x80 starts a three-byte character) and
    // newlineWidth for each escaped "\n".
    static float GetLabelWidth(const std::string& text, float charWidth, float newlineWidth);
    // 16 digest bytes as 32 hexadecimal digits and a terminating zero.
    static void md5_16to32(const unsigned char (&digest)[16], char (&out)[33], bool upper);
    // At most `bytes` bytes of the text, never ending inside a UTF-8 character.
    static std::string cutAtCharacter(const std::string& text, size_t bytes);
    // The text cut to fewer than n bytes without splitting a three-byte character.
    static std::string interceptionStringByBytes(const std::string& text, int n);
    // Turns every backslash-n pair into a line feed and drops other backslash pairs.
    static std::string ConvertString(const std::string& text);
    // Every pair of hexadecimal digits as one byte (an odd last digit is ignored).
    static std::string hex2bin(const std::string& text);
};
