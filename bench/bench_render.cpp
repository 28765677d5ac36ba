// Drawing one 1280 x 720 frame of a busy screen: 500 sprites (turned, scaled, some additive and
// half transparent, some from a quarter-turned atlas frame) and 50 labels of Latin and Chinese
// text. Goal: 8 ms (the phones are 3-5 times slower than this machine and a frame there has 25 ms),
// drawn by the renderer's own choice of threads; the frame on one thread is shown beside it.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

eng::Texture2D* fishTexture(int w, int h, uint8_t hue) {
    eng::ImageData img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // An opaque oval with soft, transparent corners.
            float dx = (x - w / 2.f) / (w / 2.f), dy = (y - h / 2.f) / (h / 2.f);
            float d = dx * dx + dy * dy;
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = hue;
            p[1] = static_cast<uint8_t>(x * 255 / w);
            p[2] = static_cast<uint8_t>(y * 255 / h);
            p[3] = d < 0.8f ? 255 : (d < 1 ? static_cast<uint8_t>((1 - d) * 5 * 255) : 0);
        }
    return eng::Texture2D::createWithImage(std::move(img), "/bench/fish.png");
}

void BM_RenderBusyFrame(benchmark::State& state) {
    eng::Director::destroyInstance();
    eng::Director* director = eng::Director::getInstance();
    director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    eng::Random::seed(7);

    scene->addChild(eng::LayerColor::create(eng::Color4B(10, 40, 90, 255)));
    eng::Texture2D* small = fishTexture(48, 32, 200);
    eng::Texture2D* large = fishTexture(96, 64, 90);
    eng::SpriteFrame* turned = eng::SpriteFrame::createWithTexture(large, eng::Rect(0, 0, 64, 96), true,
                                                                   eng::Vec2::ZERO, eng::Size(64, 96));
    for (int i = 0; i < 500; ++i) {
        eng::Sprite* s = nullptr;
        switch (i % 3) {
        case 0: s = eng::Sprite::createWithTexture(small); break;
        case 1: s = eng::Sprite::createWithTexture(large); break;
        default: s = eng::Sprite::createWithSpriteFrame(turned); break;
        }
        s->setPosition(static_cast<float>(eng::Random::range(0, 1280)), static_cast<float>(eng::Random::range(0, 720)));
        s->setRotation(static_cast<float>(eng::Random::range(0, 359)));
        s->setScale(0.6f + eng::Random::unit());
        if (i % 7 == 0) s->setBlendFunc(eng::BlendFunc::ADDITIVE);
        if (i % 5 == 0) s->setOpacity(128);
        if (i % 11 == 0) s->setFlippedX(true);
        scene->addChild(s, i % 4);
    }
    for (int i = 0; i < 50; ++i) {
        std::string text = (i % 2) ? "金币 " + std::to_string(100000 + i * 37)
                                   : "Player " + std::to_string(i) + " wins!";
        auto* label = eng::Label::createWithSystemFont(text, "", 18.f + static_cast<float>(i % 4) * 4);
        label->setPosition(static_cast<float>(eng::Random::range(100, 1180)),
                           static_cast<float>(eng::Random::range(30, 690)));
        if (i % 5 == 0) label->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
        scene->addChild(label, 10);
    }

    eng::Renderer renderer;
    renderer.setThreads(static_cast<int>(state.range(0)));
    eng::Canvas canvas(1280, 720);
    renderer.render(scene, canvas); // fonts and glyphs loaded once, as in a running game
    double totalMs = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.render(scene, canvas);
        benchmark::DoNotOptimize(canvas.data().data());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    if (frames > 0) {
        const double ms = totalMs / static_cast<double>(frames);
        if (state.range(0) == 0) {
            const std::string figure = "busy frame on " + std::to_string(renderer.getThreads()) + " threads";
            bench::reportGoal("render", figure.c_str(), true, ms, 8, true, "ms");
        }
        state.counters["ms_per_frame"] = ms;
        state.counters["threads"] = renderer.getThreads();
    }
    eng::Director::destroyInstance();
}
// 0: as many threads as the renderer takes on this machine; 1: the calling thread only.
BENCHMARK(BM_RenderBusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
