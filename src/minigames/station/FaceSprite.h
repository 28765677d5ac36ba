#pragma once
// A 90 x 90 face tile: grey background, the face's animation and its caption. The chat panels'
// face pickers are made of these; seat frames and crabs show one without background and caption.
#include <string>

#include "engine/graphics/Sprite.h"

namespace eng {
class Label;
}

class FaceIcon;

class FaceSprite : public eng::Sprite {
public:
    static constexpr float kSide = 90.0f;

    // Null when the face table has no row of that id.
    static FaceSprite* createWithFaceId(const std::string& faceId);
    bool initWithFaceId(const std::string& faceId);

    void setBgVisible(bool visible);
    void setFontVisible(bool visible);

    const std::string& getFaceId() const { return faceId_; }
    eng::Sprite* getBg() const { return bg_; }
    FaceIcon* getIcon() const { return icon_; }
    eng::Label* getCaption() const { return caption_; }

    const char* typeName() const override { return "FaceSprite"; }

private:
    std::string faceId_;
    eng::Sprite* bg_ = nullptr;
    FaceIcon* icon_ = nullptr;
    eng::Label* caption_ = nullptr;
};
