/*
 * Lays out a list of text, image, custom-node and line-break elements as child nodes on lines, and
 * can read that list from XML. Changes to elements, size or spacing end in formatText, which
 * removes the old nodes, puts new ones into lines_, sets the widget's size and then places each
 * node. While elements are being laid out, the last entry of lines_ is the line being filled.
 * Nodes made here and nodes supplied by callers are tracked apart, because they are removed
 * differently.
 */
#include "engine/ui/RichText.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextMetrics.h"

namespace eng::ui {

// --- elements ----------------------------------------------------------------------------------

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize, uint32_t flags) {
    auto* e = new RichElementText(tag, color, opacity);
    e->text_ = text;
    e->fontName_ = fontName;
    e->fontSize_ = fontSize;
    e->flags_ = flags;
    // The caller gets no reference of its own: an element that is not added to a text must be
    // retained to be kept.
    e->autorelease();
    return e;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath) {
    auto* e = new RichElementImage(tag, color, opacity);
    e->filePath_ = filePath;
    e->autorelease();
    return e;
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, uint8_t opacity, Node* node) {
    // Refusing null here lets the layout use the node without a check.
    if (!node) return nullptr;
    auto* e = new RichElementCustomNode(tag, color, opacity);
    // The layout takes the node out of its parent and puts it back, so the element needs its own
    // reference; the destructor gives it up.
    node->retain();
    e->node_ = node;
    e->autorelease();
    return e;
}

RichElementCustomNode::~RichElementCustomNode() {
    if (node_) node_->release();
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, uint8_t opacity) {
    auto* e = new RichElementNewLine(tag, color, opacity);
    e->autorelease();
    return e;
}

// --- rich text ---------------------------------------------------------------------------------

RichText* RichText::create() { return createNode<RichText>(); }

RichText* RichText::createWithXML(const std::string& xml) {
    auto* text = new RichText();
    if (!text->initWithXML(xml)) {
        // Not autoreleased yet, so a failed text is deleted directly.
        delete text;
        return nullptr;
    }
    text->autorelease();
    return text;
}

bool RichText::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    // Run even without elements, so that lines_ holds its one empty line from the start.
    formatText();
    return true;
}

// init comes first, as parsing ends in a layout that needs a set-up widget.
bool RichText::initWithXML(const std::string& xml) { return init() && parseXML(xml); }

RichText::~RichText() = default;

void RichText::pushBackElement(RichElement* element) {
    if (!element) return;
    elements_.pushBack(element);
    formatText();
}

void RichText::insertElement(RichElement* element, int index) {
    if (!element) return;
    // An index below zero inserts at the front and one past the end appends, unlike removeElement,
    // which ignores both.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(elements_.size())));
    elements_.insert(at, element);
    formatText();
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(elements_.size())) return;
    elements_.erase(static_cast<size_t>(index));
    formatText();
}

void RichText::removeElement(RichElement* element) {
    if (elements_.eraseObject(element)) formatText();
}

void RichText::removeAllElements() {
    elements_.clear();
    formatText();
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    formatText();
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    // This setting decides whether text wraps at all, so the lines have to be made again.
    Widget::ignoreContentAdaptWithSize(ignore);
    formatText();
}

void RichText::setContentSize(const Size& size) {
    // Of the size given here only the width shapes the text, as the wrap width; formatText
    // replaces the height with that of the lines.
    Widget::setContentSize(size);
    formatText();
}

// --- layout ------------------------------------------------------------------------------------

void RichText::clearRenderers() {
    // Labels and sprites are made afresh by each layout, so these are dropped for good. A custom
    // node that has moved to another parent is left there.
    for (Node* n : ownRenderers_) n->removeFromParent();
    // The callers' nodes keep their actions and timers: they come back at the next layout.
    for (Node* n : customRenderers_)
        if (n->getParent() == this) n->removeFromParentAndCleanup(false);
    ownRenderers_.clear();
    customRenderers_.clear();
}

void RichText::newLine() {
    // An empty line is as high as a line of the last text's font, so two breaks in a row leave a
    // visible gap. Before the first text that height is 0.
    if (lines_.back().pieces.empty()) lines_.back().height = lastLineHeight_;
    lines_.emplace_back();
}

void RichText::addPiece(Node* node, const Size& size, float wrapWidth, bool owned) {
    if (wrapWidth > 0 && !lines_.back().pieces.empty() && lines_.back().width + size.width > wrapWidth) newLine();
    // Fetched only now, since newLine may move the lines in memory.
    Line& line = lines_.back();
    line.pieces.push_back(node);
    line.sizes.push_back(size);
    line.width += size.width;
    line.height = std::max(line.height, size.height);
    (owned ? ownRenderers_ : customRenderers_).push_back(node);
    Node::addChild(node);
}

void RichText::addText(const RichElementText* element, float wrapWidth) {
    const std::string& text = element->getText();
    float fontSize = element->getFontSize();
    // Set even for an empty text, so a break after it uses this font size.
    lastLineHeight_ = TextMetrics::lineHeight(fontSize);

    std::string run;
    float runWidth = 0;
    // Makes one label of the characters gathered for the current line, then starts an empty run.
    // It must come before each newLine, or the run would end up on the following line.
    auto flush = [&] {
        if (run.empty()) return;
        Label* label = Label::createWithSystemFont(run, element->getFontName(), fontSize);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setColor(element->getColor());
        label->setOpacity(element->getOpacity());
        addPiece(label, label->getContentSize(), 0, true); // the run was cut to fit already
        run.clear();
        runWidth = 0;
    };
    for (const TextMetrics::Glyph& g : TextMetrics::decode(text)) {
        if (g.codePoint == '\n') {
            flush();
            newLine();
            continue;
        }
        float advance = TextMetrics::advance(g.codePoint, fontSize);
        // Counts the pieces on the line and the run not yet made into a label. With 60 on the
        // line, a run of 35 and a glyph of 10, the sum 105 passes a wrap width of 100, so the
        // glyph opens the next line. A break can fall inside a word, as spaces get no special
        // treatment. A glyph wider than the wrap width stays alone on its line, because `used` is
        // 0 there.
        float used = lines_.back().width + runWidth;
        if (wrapWidth > 0 && used > 0 && used + advance > wrapWidth) {
            flush();
            newLine();
        }
        // Offset and length count bytes of `text`, so a character of several bytes is copied
        // whole.
        run.append(text, g.offset, g.length);
        runWidth += advance;
    }
    flush();
}

void RichText::formatText() {
    // Calls that come back in during a layout are dropped: they would clear the lines and nodes
    // that the loops below are working on.
    if (formatting_) return;
    formatting_ = true;
    clearRenderers();
    // There is one line from the outset, so lines_.back() is valid everywhere below.
    lines_.assign(1, Line());
    lastLineHeight_ = 0;
    // 0 stands for no wrapping: the widget follows its content, or no width was set.
    float wrapWidth = !ignoreSize_ && customSize_.width > 0 ? customSize_.width : 0;

    for (RichElement* element : elements_) {
        switch (element->getType()) {
        case RichElement::Type::TEXT: addText(static_cast<RichElementText*>(element), wrapWidth); break;
        case RichElement::Type::IMAGE: {
            const std::string& name = static_cast<RichElementImage*>(element)->getFilePath();
            SpriteFrameCache* frames = SpriteFrameCache::getInstance();
            // A sprite frame of this name takes precedence over a file.
            Sprite* sprite = frames->hasSpriteFrame(name)
                                 ? Sprite::createWithSpriteFrame(frames->getSpriteFrameByName(name))
                                 : Sprite::create(name);
            if (!sprite) break; // a missing picture in strict mode takes no room
            sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
            sprite->setColor(element->getColor());
            sprite->setOpacity(element->getOpacity());
            addPiece(sprite, sprite->getContentSize(), wrapWidth, true);
            break;
        }
        case RichElement::Type::CUSTOM: {
            Node* node = static_cast<RichElementCustomNode*>(element)->getCustomNode();
            // The node may sit under another parent; the element's reference keeps it alive while
            // it changes hands.
            if (node->getParent()) node->removeFromParentAndCleanup(false);
            addPiece(node, node->getContentSize(), wrapWidth, false);
            break;
        }
        case RichElement::Type::NEWLINE: newLine(); break;
        }
    }

    // A text of nothing but breaks gets height 0, whatever heights its empty lines carry.
    bool anything = !ownRenderers_.empty() || !customRenderers_.empty();
    // The last line is not closed by newLine, so an empty one after a final break gets its height
    // here.
    if (lines_.back().pieces.empty()) lines_.back().height = lastLineHeight_;
    float height = 0, widest = 0;
    if (anything) {
        for (const Line& line : lines_) {
            height += line.height;
            widest = std::max(widest, line.width);
        }
        height += verticalSpace_ * static_cast<float>(lines_.size() - 1);
    }
    // Node's version is called by name because this class's own would start another layout. When
    // wrapping, the widget keeps the full wrap width even if all lines are shorter.
    Node::setContentSize(Size(wrapWidth > 0 ? wrapWidth : widest, height));

    // Lines from the top down; each piece sits on its line's bottom, placed by its anchor.
    float y = height;
    for (const Line& line : lines_) {
        // y becomes the line's bottom: with the three lines above it goes from 68 to 48, then 24,
        // then 0.
        y -= line.height;
        float x = 0;
        for (size_t i = 0; i < line.pieces.size(); ++i) {
            const Vec2& a = line.pieces[i]->getAnchorPoint();
            const Size& s = line.sizes[i];
            // A piece 40 wide that starts at x = 10 is set to 10 if its anchor is at the left and
            // to 30 if it is centred; both cover 10 to 50.
            line.pieces[i]->setPosition(Vec2(x + a.x * s.width, y + a.y * s.height));
            x += s.width;
        }
        y -= verticalSpace_;
    }
    formatting_ = false;
}

// --- XML ---------------------------------------------------------------------------------------

namespace {

// The look of text at one point in the XML; the defaults apply outside any tag.
struct Style {
    std::string face = RichText::kDefaultFontFace;
    float size = RichText::kDefaultFontSize;
    Color3B color = Color3B::WHITE;
    uint32_t flags = 0;
};

// "#RRGGBB"; false for anything else.
bool parseColor(const char* text, Color3B& out) {
    // Null is a missing attribute. The fixed length makes the indexing below valid, and `out` is
    // written only on success, so a bad colour changes nothing.
    if (!text || std::strlen(text) != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (int i = 1; i < 7; ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // Each cast keeps the low byte: "#FF8000" gives 0xFF8000, which splits into 255, 128 and 0.
    out = Color3B(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value));
    return true;
}

// Walks the tree in document order and appends a flat run of elements. Each tag works on its own
// copy of the style, so its changes reach its content but end with the tag. An unknown tag adds
// nothing itself, but its content is still read.
void readNode(const tinyxml2::XMLNode* parent, const Style& style, Vector<RichElement*>& out) {
    for (const tinyxml2::XMLNode* child = parent->FirstChild(); child; child = child->NextSibling()) {
        if (const tinyxml2::XMLText* text = child->ToText()) {
            if (text->Value() && *text->Value())
                out.pushBack(
                    RichElementText::create(0, style.color, 255, text->Value(), style.face, style.size, style.flags));
            continue;
        }
        const tinyxml2::XMLElement* element = child->ToElement();
        if (!element) continue; // comments and declarations
        std::string name = element->Name();
        if (name == "br") {
            out.pushBack(RichElementNewLine::create(0, style.color, 255));
            // Skips the descent, so anything inside a br tag is ignored.
            continue;
        }
        Style inner = style;
        if (name == "font") {
            if (const char* face = element->Attribute("face")) inner.face = face;
            Color3B color;
            // A missing or malformed attribute leaves the value from the enclosing tag in place.
            if (parseColor(element->Attribute("color"), color)) inner.color = color;
            float size = 0;
            // Infinite, not-a-number, zero and negative sizes are turned down, as the layout
            // builds its widths and heights from this value.
            if (element->QueryFloatAttribute("size", &size) == tinyxml2::XML_SUCCESS && std::isfinite(size) && size > 0)
                inner.size = size;
        } else if (name == "b") {
            inner.flags |= RichElementText::BOLD_FLAG;
        } else if (name == "i") {
            inner.flags |= RichElementText::ITALICS_FLAG;
        }
        readNode(element, inner, out);
    }
}

// The XML reader drops text that is only white space between two tags ("<b>a</b> <b>b</b>"),
// but in a text that space is meant: write it as character references, which it keeps.
std::string keepSpacesBetweenTags(const std::string& xml) {
    std::string out;
    out.reserve(xml.size());
    for (size_t i = 0; i < xml.size(); ++i) {
        out += xml[i];
        // Only a run of white space that fills the whole gap between '>' and '<' is rewritten:
        // "</b> <b>" becomes "</b>&#32;<b>". Spaces next to other text are copied unchanged.
        if (xml[i] != '>') continue;
        size_t end = i + 1;
        while (end < xml.size() && (xml[end] == ' ' || xml[end] == '\t' || xml[end] == '\n' || xml[end] == '\r')) ++end;
        if (end == i + 1 || end >= xml.size() || xml[end] != '<') continue;
        for (size_t k = i + 1; k < end; ++k) out += "&#" + std::to_string(static_cast<int>(xml[k])) + ";";
        // The loop's own step then lands on the '<'.
        i = end - 1;
    }
    return out;
}

} // namespace

bool RichText::parseXML(const std::string& xml) {
    // A root of our own lets the text hold several top-level tags and plain text.
    std::string wrapped = keepSpacesBetweenTags("<richtext>" + xml + "</richtext>");
    // The first argument turns on entity handling, which changes the character references back
    // into white space.
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(wrapped.c_str(), wrapped.size()) != tinyxml2::XML_SUCCESS) {
        log("RichText: malformed XML (%s, line %d)", doc.ErrorName(), doc.ErrorLineNum());
        // Returns before elements_ is touched, so a failed parse keeps the previous content.
        return false;
    }
    Vector<RichElement*> parsed;
    readNode(doc.RootElement(), Style(), parsed);
    // The new elements replace all earlier ones, and the single layout below covers them together.
    elements_ = parsed;
    formatText();
    return true;
}

std::string RichText::describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "elements=%zu lines=%zu", elements_.size(), lines_.size());
    return buf;
}

} // namespace eng::ui
