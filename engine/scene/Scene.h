#pragma once
// The root of the running scene graph. Its first child is a default Camera.
#include "engine/scene/Node.h"

namespace eng {

class Camera : public Node {
public:
    static Camera* create();
    const char* typeName() const override { return "Camera"; }
};

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    Camera* getDefaultCamera() const { return camera_; }
    const char* typeName() const override { return "Scene"; }

private:
    Camera* camera_ = nullptr;
};

} // namespace eng
