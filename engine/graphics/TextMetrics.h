#pragma once
// Deterministic text measures, the same on every machine and for every font: an ASCII character
// advances half the font size, any other character the whole font size; a line is 1.25 font
// sizes high. Text is UTF-8; a byte that does not start a valid sequence counts as one
// character of its own (U+FFFD), so broken text never reads past its end.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TextLine {
    std::string text; // UTF-8, without the line break
    float width = 0;
};

class TextMetrics {
public:
    static constexpr float kAsciiAdvance = 0.5f;
    static constexpr float kOtherAdvance = 1.0f;
    static constexpr float kLineHeight = 1.25f;

    // The code points of a UTF-8 text, with the byte ranges they came from.
    struct Glyph {
        uint32_t codePoint;
        size_t offset;
        size_t length;
    };
    static std::vector<Glyph> decode(const std::string& utf8);
    static size_t characterCount(const std::string& utf8) { return decode(utf8).size(); }

    static float advance(uint32_t codePoint, float fontSize) {
        return fontSize * (codePoint < 0x80 ? kAsciiAdvance : kOtherAdvance);
    }
    static float lineHeight(float fontSize) { return fontSize * kLineHeight; }
    // Width of one line of text (line breaks are not characters here).
    static float width(const std::string& utf8, float fontSize);

    // Splits at '\n' and, when wrapWidth > 0, wraps before the first character that would pass
    // it (a line always holds at least one character). `cellWidth` > 0 gives every character
    // that advance instead (character maps).
    static std::vector<TextLine> layout(const std::string& utf8, float fontSize, float wrapWidth, float cellWidth = 0);
};

} // namespace eng
