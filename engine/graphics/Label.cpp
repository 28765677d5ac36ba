/*
 * Creates text labels from system fonts, font files or character-map textures, and lays their text
 * out in lines. The create functions fill in the font fields first and lay out last, since the
 * layout depends on the font kind and size. Later changes to text, size, line height, dimensions
 * or alignment run updateLayout again, which rebuilds the lines and the content size from the
 * stored fields. Outline, shadow and glow are only recorded and leave the layout as it is.
 */
#include "engine/graphics/Label.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
// Runs init and then the caller's setup, and autoreleases the label only when both succeed. A
// failed label is deleted directly, which is possible because it has not yet been given to the
// autorelease pool.
template <typename F>
Label* make(F&& initialise) {
    auto* label = new Label();
    if (label->init() && initialise(label)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

// A missing font file is logged once per name.
void logMissingFont(const std::string& font) {
    static std::set<std::string> logged;
    if (logged.insert(font).second) log("missing font %s", font.c_str());
}
} // namespace

Label* Label::create() { return createNode<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return make([&](Label* l) {
        l->kind_ = FontKind::SYSTEM;
        l->fontName_ = font;
        l->fontSize_ = fontSize;
        l->dimensions_ = dimensions;
        l->hAlignment_ = hAlignment;
        l->vAlignment_ = vAlignment;
        l->setString(text);
        return true;
    });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (fontFile.empty() || FileUtils::getInstance()->fullPathForFilename(fontFile).empty()) {
        logMissingFont(fontFile);
        // Only strict mode refuses the label. In other modes it is still made, keeps the requested
        // font name and is measured by font size.
        if (SpriteFrameCache::getPictureMode() == PictureMode::STRICT) return nullptr;
    }
    return make([&](Label* l) {
        l->kind_ = FontKind::TTF;
        l->fontName_ = fontFile;
        l->fontSize_ = fontSize;
        l->dimensions_ = dimensions;
        l->hAlignment_ = hAlignment;
        l->vAlignment_ = vAlignment;
        l->setString(text);
        return true;
    });
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    Texture2D* texture = charMapFile.empty() ? nullptr : TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        // A picture that can't be loaded is replaced by the frame cache's substitute, and the
        // label fails only if that is null too.
        SpriteFrame* stand = SpriteFrameCache::getInstance()->missingPicture(charMapFile);
        if (!stand) return nullptr;
        texture = stand->getTexture();
    }
    Label* label = createWithCharMap(texture, itemWidth, itemHeight, startCharMap);
    // Puts back the requested file name, because the texture overload stored the texture's own
    // name, which may be the substitute's.
    if (label) label->charMapName_ = charMapFile;
    return label;
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
    // Cells need a positive width and height, as they supply the character width and line height
    // for the layout.
    if (!texture || itemWidth <= 0 || itemHeight <= 0) return nullptr;
    return make([&](Label* l) {
        l->kind_ = FontKind::CHAR_MAP;
        // This reference belongs to the label and is given up in its destructor.
        texture->retain();
        l->charMap_ = texture;
        l->charMapName_ = texture->getName();
        l->fontName_ = texture->getName();
        l->itemWidth_ = itemWidth;
        l->itemHeight_ = itemHeight;
        l->startChar_ = startCharMap;
        l->fontSize_ = static_cast<float>(itemHeight);
        // Called directly, because no setString call here would trigger it.
        l->updateLayout();
        return true;
    });
}

Label::~Label() {
    if (charMap_) charMap_->release();
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    updateLayout();
}

// Does not lay out again, since the layout works from the font size and not the name.
// Character-map labels ignore the call.
void Label::setSystemFontName(const std::string& name) {
    if (kind_ == FontKind::CHAR_MAP) return;
    fontName_ = name;
}

void Label::setSystemFontSize(float size) {
    if (kind_ == FontKind::CHAR_MAP) return;
    fontSize_ = size;
    updateLayout();
}

// An explicit height wins, then the cell height of a character map, then the metrics for the font
// size.
float Label::getLineHeight() const {
    if (lineHeight_ > 0) return lineHeight_;
    if (kind_ == FontKind::CHAR_MAP) return static_cast<float>(itemHeight_);
    return TextMetrics::lineHeight(fontSize_);
}

void Label::setLineHeight(float height) {
    // Zero or a negative height goes back to the automatic one.
    lineHeight_ = height > 0 ? height : 0;
    updateLayout();
}

void Label::enableOutline(const Color4B& color, int size) {
    outline_ = true;
    outlineColor_ = color;
    // A negative size keeps the outline size set earlier.
    if (size >= 0) outlineSize_ = size;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blurRadius;
}

void Label::enableGlow(const Color4B& color) {
    glow_ = true;
    glowColor_ = color;
}

void Label::disableEffect() { disableEffect(LabelEffect::ALL); }

void Label::disableEffect(LabelEffect effect) {
    if (effect == LabelEffect::OUTLINE || effect == LabelEffect::ALL) outline_ = false;
    if (effect == LabelEffect::SHADOW || effect == LabelEffect::ALL) shadow_ = false;
    if (effect == LabelEffect::GLOW || effect == LabelEffect::ALL) glow_ = false;
}

void Label::setDimensions(float width, float height) {
    // Negative sizes become 0, which means no fixed size on that axis: the text then decides it.
    dimensions_ = Size(std::max(0.f, width), std::max(0.f, height));
    updateLayout();
}

void Label::setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    vAlignment_ = v;
    // Also does the layout; the vertical alignment itself is only stored, as line positions here
    // are horizontal.
    setHorizontalAlignment(h);
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    hAlignment_ = h;
    updateLayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.f, width);
    updateLayout();
}

void Label::updateLayout() {
    // A fixed width takes precedence over the maximum line width, and 0 is passed on when neither
    // is set.
    const float wrap = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    const float cell = kind_ == FontKind::CHAR_MAP ? static_cast<float>(itemWidth_) : 0;
    std::vector<TextLine> laid = TextMetrics::layout(text_, fontSize_, wrap, cell);
    float widest = 0;
    for (const TextLine& l : laid) widest = std::max(widest, l.width);
    // With only a maximum line width the box shrinks to the widest line, so that line starts at 0
    // in every alignment.
    const float boxWidth = dimensions_.width > 0 ? dimensions_.width : widest;
    lines_.clear();
    for (TextLine& l : laid) {
        float x = 0;
        if (hAlignment_ == TextHAlignment::CENTER) x = (boxWidth - l.width) / 2;
        if (hAlignment_ == TextHAlignment::RIGHT) x = boxWidth - l.width;
        lines_.push_back(Line{std::move(l.text), l.width, x});
    }
    const float textHeight = getLineHeight() * static_cast<float>(lines_.size());
    setContentSize(Size(boxWidth, dimensions_.height > 0 ? dimensions_.height : textHeight));
}

std::string Label::describe() const {
    std::string shown;
    // Line breaks and quotes are escaped so that the description stays on one line and the end of
    // the text can be told.
    for (char c : text_) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '"')
            shown += "\\\"";
        else
            shown += c;
    }
    char size[32];
    if (kind_ == FontKind::CHAR_MAP)
        std::snprintf(size, sizeof size, "%dx%d", itemWidth_, itemHeight_);
    else
        std::snprintf(size, sizeof size, "%g", fontSize_);
    std::string out = "\"" + shown + "\" (" + (kind_ == FontKind::CHAR_MAP ? charMapName_ : fontName_) + " " + size +
                      ")";
    if (charMap_ && charMap_->isPlaceholder()) out += " [placeholder]";
    return out;
}

} // namespace eng
