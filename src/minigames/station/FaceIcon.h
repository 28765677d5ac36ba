#pragma once
// The looping animation of one face of the face table ("001003_1.png" ... "001003_<FrameNum>.png",
// 0.1 s a frame). Chat lines, face pickers and the face tiles over seats and crabs show it.
#include <string>

#include "engine/graphics/Sprite.h"

class FaceIcon : public eng::Sprite {
public:
    static constexpr float kFrameDelay = 0.1f;

    // Null when the face table has no row of that id or its first frame cannot be made.
    static FaceIcon* createWithFaceId(const std::string& faceId);
    bool initWithFaceId(const std::string& faceId);

    const std::string& getFaceId() const { return faceId_; }

    const char* typeName() const override { return "FaceIcon"; }

private:
    std::string faceId_;
};
