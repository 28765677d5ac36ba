#include "fishing/table/GameFishingLayer.h"

bool GameFishingLayer::init() { return eng::Layer::init(); }

void GameFishingLayer::activate() {
    active_ = true;
    setVisible(true);
}

void GameFishingLayer::deactivate() {
    active_ = false;
    setVisible(false);
}

void GameFishingLayer::closeTuoguan() { m_IsAutoShotting = false; }
