#pragma once
// A fresh engine per test: a running scene at the design size, torn down afterwards.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace fh_test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        director = eng::Director::getInstance();
        director->setFrameSize(1280, 720);
        director->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NO_BORDER);
        scene = eng::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    // Steps `count` frames of `dt` seconds.
    void step(int count = 1, float dt = 0.025f) {
        for (int i = 0; i < count; ++i) director->mainLoop(dt);
    }

    eng::Director* director = nullptr;
    eng::Scene* scene = nullptr;
};

} // namespace fh_test
