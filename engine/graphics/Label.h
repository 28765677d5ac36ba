#pragma once
// A text node: a system font, a TrueType font file or a character map (a picture of fixed-size
// glyph cells in character order from a first character). Colours, effects and box parameters
// are kept for a drawing backend; the measures follow TextMetrics exactly, so a layout is the
// same on every machine.
//
// Content size: with dimensions set, the dimensions (a zero height grows with the lines);
// otherwise the widest line by the number of lines times the line height. Lines wrap at the
// dimensions' width, else at the maximum line width, on character boundaries.
#include <string>
#include <vector>

#include "engine/graphics/TextMetrics.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };
enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

class Label : public Node {
public:
    enum class FontKind { SYSTEM, TTF, CHAR_MAP };

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null in strict picture mode when the font file is missing.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // A missing picture follows the frame cache's picture mode.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
    static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
    ~Label() override;
    bool init() override;

    // --- text --------------------------------------------------------------------------------
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const { return TextMetrics::characterCount(text_); }
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    // The laid-out lines, each with its width and its x offset inside the box by the alignment.
    struct Line {
        std::string text;
        float width;
        float x;
    };
    const std::vector<Line>& getLines() const { return lines_; }

    // --- font --------------------------------------------------------------------------------
    FontKind getFontKind() const { return kind_; }
    // The system font's name or the font file.
    const std::string& getFontName() const { return fontName_; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    float getFontSize() const { return fontSize_; }
    // 1.25 x the font size (the cell height for character maps) unless set.
    float getLineHeight() const;
    void setLineHeight(float height);
    // Character maps: the picture, the cell and the first character.
    Texture2D* getCharMapTexture() const { return charMap_; }
    Size getCharMapCell() const { return Size(static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)); }
    int getCharMapStart() const { return startChar_; }

    // --- colours and effects -----------------------------------------------------------------
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    // A negative size keeps the current one (1 when none was set).
    void enableOutline(const Color4B& color, int size = -1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();
    void disableEffect(LabelEffect effect);
    bool isOutlineEnabled() const { return outline_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outline_ ? outlineSize_ : 0; }
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    bool isGlowEnabled() const { return glow_; }
    const Color4B& getGlowColor() const { return glowColor_; }

    // --- box ---------------------------------------------------------------------------------
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    float getWidth() const { return dimensions_.width; }
    float getHeight() const { return dimensions_.height; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v) { vAlignment_ = v; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // Wraps lines at this width when no box width is set (0: no wrapping).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    // Lines always break on character boundaries here; the flag is kept for the backend.
    void setLineBreakWithoutSpace(bool breakWithoutSpace) { breakWithoutSpace_ = breakWithoutSpace; }
    bool isLineBreakWithoutSpace() const { return breakWithoutSpace_; }

    const char* typeName() const override { return "Label"; }
    std::string describe() const override;

protected:
    void updateLayout();

    FontKind kind_ = FontKind::SYSTEM;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    float lineHeight_ = 0; // 0: from the font
    Texture2D* charMap_ = nullptr;
    std::string charMapName_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;

    Color4B textColor_ = Color4B::WHITE;
    bool outline_ = false;
    Color4B outlineColor_;
    int outlineSize_ = 1;
    bool shadow_ = false;
    Color4B shadowColor_ = Color4B::BLACK;
    Size shadowOffset_{2, -2};
    int shadowBlur_ = 0;
    bool glow_ = false;
    Color4B glowColor_;

    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    float maxLineWidth_ = 0;
    bool breakWithoutSpace_ = false;
    std::vector<Line> lines_;
};

} // namespace eng
