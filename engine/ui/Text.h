#pragma once
// A text widget around a system-font label. Its size follows the text; with the size taken in hand
// (ignoreContentAdaptWithSize(false) or a text area) the label wraps inside that box. The font
// name is kept as given (a system font or a ".ttf" file); the measures are the engine's text
// metrics either way.
#include <string>

#include "engine/graphics/Label.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const;
    size_t getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const;
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    // A box for the text: the size becomes the widget's own and the label wraps in it; a box of
    // height 0 grows with the lines.
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const;
    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();
    Label* getVirtualRenderer() const { return label_; }

    const char* typeName() const override { return "Text"; }
    std::string describe() const override;

protected:
    Size getVirtualRendererSize() const override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* from) override;

private:
    Label* label_ = nullptr; // a child
};

} // namespace eng::ui
