#pragma once
// A fresh engine with a running scene, sprite frames of any size on demand, and touches injected
// through the event dispatcher.
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "support/EngineFixture.h"

namespace fh_test {

class UiTest : public fh_test::EngineTest {
protected:
    eng::EventDispatcher* touches() { return director->getEventDispatcher(); }

    // A real sprite frame of `w` x `h` under `name` in the frame cache.
    static void addFrame(const std::string& name, int w, int h) {
        eng::ImageData image;
        image.width = w;
        image.height = h;
        image.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
        eng::Texture2D* texture = eng::Texture2D::createWithImage(std::move(image), name);
        eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, static_cast<float>(w),
                                                                                         static_cast<float>(h)));
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }

    void tap(const eng::Vec2& p) { touches()->injectTap(1, p); }
    // Down at `from`, moves in `steps` equal steps to `to`, and up there.
    void drag(const eng::Vec2& from, const eng::Vec2& to, int steps = 4) {
        touches()->injectTouchBegan(1, from);
        for (int i = 1; i <= steps; ++i) touches()->injectTouchMoved(1, from.lerp(to, static_cast<float>(i) / steps));
        touches()->injectTouchEnded(1, to);
    }
};

} // namespace fh_test
