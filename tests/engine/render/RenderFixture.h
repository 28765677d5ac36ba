#pragma once
// A fresh engine with a running scene of the design size, a renderer, and pictures made in
// memory for the drawing tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace fh_test {

// Quadrant colours of the test picture: the picture's top-left, top-right, bottom-left and
// bottom-right quarters.
inline const eng::Color4B kTopLeft(255, 0, 0, 255);
inline const eng::Color4B kTopRight(0, 255, 0, 255);
inline const eng::Color4B kBottomLeft(0, 0, 255, 255);
inline const eng::Color4B kBottomRight(255, 255, 0, 255);

class RenderTest : public EngineTest {
protected:
    // A texture whose pixel (x from the left, y from the top) is colour(x, y).
    static eng::Texture2D* makeTexture(int w, int h, const std::function<eng::Color4B(int, int)>& colour,
                                       const std::string& name = "test.png") {
        eng::ImageData img;
        img.width = w;
        img.height = h;
        img.rgba.resize(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                eng::Color4B c = colour(x, y);
                uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        return eng::Texture2D::createWithImage(std::move(img), "/pictures/" + name);
    }
    static eng::Texture2D* solidTexture(int w, int h, eng::Color4B c) {
        return makeTexture(w, h, [c](int, int) { return c; });
    }
    // A w x h picture in four coloured quarters (see kTopLeft...).
    static eng::Texture2D* quadrantTexture(int w = 4, int h = 4) {
        return makeTexture(w, h, [w, h](int x, int y) {
            bool left = x < w / 2, top = y < h / 2;
            return top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
        });
    }

    eng::Canvas draw() { return renderer.renderScene(scene); }

    eng::Renderer renderer;
};

// Colours compared channel by channel within a tolerance, printed readably on failure.
inline ::testing::AssertionResult near(const eng::Color4B& got, const eng::Color4B& want, int tolerance = 2) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a) << ") want ("
               << int(want.r) << "," << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace fh_test
