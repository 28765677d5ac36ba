#pragma once
// Text in several styles with pictures and nodes in its lines. Elements are laid out in order
// on lines from the top down; an element that does not fit the rest of a line starts the next one
// (text breaks between characters, as labels do). Text measures are the engine's text metrics
// (engine/graphics/TextMetrics.h); a picture or node takes its content size. A line is as high as
// its highest piece, everything sits on the line's bottom, and lines are the vertical space apart.
//
// Size: by default the rich text is one unwrapped line per "\n" or line break and its size is what
// the lines take. With ignoreContentAdaptWithSize(false) the width of the content size set is
// fixed and lines wrap at it; the height becomes the wrapped height. The rich text is laid out
// again after every change, so its size is always current; formatText does it on demand.
//
// The XML form (createWithXML) reads text with the tags <font face="" color="#RRGGBB" size="">,
// <b>, <i> (kept as flags of the text) and <br/> (a line break); other tags are read for their
// text. Malformed XML gives null and one log line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class RichElement : public Ref {
public:
    enum class Type { TEXT, IMAGE, CUSTOM, NEWLINE };

    Type getType() const { return type_; }
    int getTag() const { return tag_; }
    const Color3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }

protected:
    RichElement(Type type, int tag, const Color3B& color, uint8_t opacity)
        : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

private:
    Type type_;
    int tag_;
    Color3B color_;
    uint8_t opacity_;
};

class RichElementText : public RichElement {
public:
    enum : uint32_t { ITALICS_FLAG = 1 << 0, BOLD_FLAG = 1 << 1 };

    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize, uint32_t flags = 0);
    const std::string& getText() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    uint32_t getFlags() const { return flags_; }

private:
    RichElementText(int tag, const Color3B& color, uint8_t opacity) : RichElement(Type::TEXT, tag, color, opacity) {}
    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    uint32_t flags_ = 0;
};

// A picture: a sprite frame of that name when the frame cache has one, else the picture file.
class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);
    const std::string& getFilePath() const { return filePath_; }

private:
    RichElementImage(int tag, const Color3B& color, uint8_t opacity) : RichElement(Type::IMAGE, tag, color, opacity) {}
    std::string filePath_;
};

// A node of the caller's (retained); it becomes a child of the rich text while laid out in it.
class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, const Color3B& color, uint8_t opacity, Node* node);
    ~RichElementCustomNode() override;
    Node* getCustomNode() const { return node_; }

private:
    RichElementCustomNode(int tag, const Color3B& color, uint8_t opacity)
        : RichElement(Type::CUSTOM, tag, color, opacity) {}
    Node* node_ = nullptr;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color = Color3B::WHITE, uint8_t opacity = 255);

private:
    RichElementNewLine(int tag, const Color3B& color, uint8_t opacity)
        : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

class RichText : public Widget {
public:
    // What a text of the XML form has before any <font> says otherwise.
    static constexpr const char* kDefaultFontFace = "Helvetica";
    static constexpr float kDefaultFontSize = 12;

    static RichText* create();
    static RichText* createWithXML(const std::string& xml);
    bool init() override;
    bool initWithXML(const std::string& xml);
    ~RichText() override;

    void pushBackElement(RichElement* element);
    // An index past the end appends.
    void insertElement(RichElement* element, int index);
    // An index outside the list removes nothing.
    void removeElement(int index);
    void removeElement(RichElement* element);
    void removeAllElements();
    const Vector<RichElement*>& getElements() const { return elements_; }

    void setVerticalSpace(float space);
    float getVerticalSpace() const { return verticalSpace_; }
    void ignoreContentAdaptWithSize(bool ignore) override;
    void setContentSize(const Size& size) override;

    // Lays the elements out (done after every change anyway).
    void formatText();
    // The laid-out lines: the nodes of each line with the room each takes, and the line's size.
    struct Line {
        std::vector<Node*> pieces;
        std::vector<Size> sizes;
        float width = 0;
        float height = 0;
    };
    const std::vector<Line>& getLines() const { return lines_; }

    const char* typeName() const override { return "RichText"; }
    std::string describe() const override;

protected:
    Widget* createCloneInstance() const override { return nullptr; }

private:
    void clearRenderers();
    void addText(const RichElementText* element, float wrapWidth);
    void addPiece(Node* node, const Size& size, float wrapWidth, bool owned);
    void newLine();
    bool parseXML(const std::string& xml);

    Vector<RichElement*> elements_;
    float verticalSpace_ = 0;
    bool formatting_ = false;

    // Layout state.
    std::vector<Line> lines_;
    std::vector<Node*> ownRenderers_;    // labels and sprites made here (children)
    std::vector<Node*> customRenderers_; // the callers' nodes (children while laid out)
    float lastLineHeight_ = 0;
};

} // namespace eng::ui
