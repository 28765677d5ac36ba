/*
 * Turns UTF-8 text into glyphs and measures or breaks lines from them. Both width and layout run
 * on the output of decode, so they agree on what counts as one character even when the bytes are
 * damaged. Nothing is stored between calls.
 */
#include "engine/graphics/TextMetrics.h"

namespace eng {

namespace {
constexpr uint32_t kReplacement = 0xFFFD;
// Advances are multiples of a half font size; this keeps a line that fits exactly from wrapping
// on rounding.
constexpr float kFitSlack = 1e-3f;
} // namespace

// Each failed check emits one U+FFFD of length 1 and moves on a single byte, so the glyph ranges
// always cover the input without gaps. The overlong pair C0 80 yields cp 0, below min 0x80, and
// becomes two replacement glyphs.
std::vector<TextMetrics::Glyph> TextMetrics::decode(const std::string& s) {
    std::vector<Glyph> out;
    out.reserve(s.size());
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = b[i];
        size_t len = 0;
        uint32_t cp = 0;
        uint32_t min = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
            min = 0x10000;
        }
        // Checked before the loop so that a sequence cut off by the end of the text is never read.
        // A stray continuation byte leaves len at 0 and fails here too.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b[i + k] & 0x3F);
        }
        if (ok && len > 1 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back({kReplacement, i, 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

float TextMetrics::width(const std::string& utf8, float fontSize) {
    float w = 0;
    for (const Glyph& g : decode(utf8))
        if (g.codePoint != '\n') w += advance(g.codePoint, fontSize);
    return w;
}

// Empty text gives no lines, but "a\n" gives two, the last one empty. At font size 20 and
// wrapWidth 30, "abcd" breaks after "abc": three advances of 10 fit, the fourth would make 40.
std::vector<TextLine> TextMetrics::layout(const std::string& utf8, float fontSize, float wrapWidth, float cellWidth) {
    std::vector<TextLine> lines;
    if (utf8.empty()) return lines;
    lines.emplace_back();
    size_t countOnLine = 0;
    for (const Glyph& g : decode(utf8)) {
        if (g.codePoint == '\n') {
            lines.emplace_back();
            countOnLine = 0;
            continue;
        }
        float adv = cellWidth > 0 ? cellWidth : advance(g.codePoint, fontSize);
        if (wrapWidth > 0 && countOnLine > 0 && lines.back().width + adv > wrapWidth + kFitSlack) {
            lines.emplace_back();
            countOnLine = 0;
        }
        TextLine& line = lines.back();
        // Copies the source bytes, so damaged input stays as it was and is not rewritten as
        // U+FFFD.
        line.text.append(utf8, g.offset, g.length);
        line.width += adv;
        ++countOnLine;
    }
    return lines;
}

} // namespace eng
