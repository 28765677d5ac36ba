#pragma once
// Pictures and fish kinds for tests and benchmarks that build sprites without the game's art:
// a placeholder sprite frame of a size, a fish kind (its table row and its first swim frame)
// ready for FishSprite::createFish, and a scene's troop of fish. Header-only and free of any test
// framework, so that benchmarks can use it too.
#include "data/FishTypeConfig.h"
#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/TroopConfig.h"
#include "engine/base/Types.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"

#include <initializer_list>
#include <string>

namespace fh_test {

// A placeholder texture of w x h in the frame cache under `name`, as a loaded sheet would put it.
inline void addPlaceholderFrame(const std::string& name, float w, float h) {
    eng::Texture2D* texture = eng::Texture2D::createPlaceholder(name, static_cast<int>(w), static_cast<int>(h));
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, w, h));
    frame->setName(name);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// The table row of a plain fish kind (no attached kind): `frames` swim frames and a crash box of
// crashW x crashH at the fish's origin. The fish list owns the row.
inline FishTypeConfig* adoptFishRow(int type, int frames, short crashW = 0, short crashH = 0) {
    auto* row = new FishTypeConfig();
    row->fishType = type;
    row->fishFrameNum = static_cast<short>(frames);
    row->fishCrashRect[2] = crashW;
    row->fishCrashRect[3] = crashH;
    return FishList::SharedFishList()->adopt(row);
}

// A plain fish kind with its row and its first swim frame "fish_<type>_0.png", a placeholder of
// picW x picH.
inline FishTypeConfig* addFishKind(int type, int frames, short crashW, short crashH, float picW, float picH) {
    FishTypeConfig* row = adoptFishRow(type, frames, crashW, crashH);
    addPlaceholderFrame("fish_" + std::to_string(type) + "_0.png", picW, picH);
    return row;
}

// Scene `sceneId` (its row) with one troop of fish of one kind that all start at once, the rows a
// scene change and a snapshot's list of fish still alive place fish from. The lists own the rows.
inline void addSceneTroop(int sceneId, int troopId, std::initializer_list<int> fishIds, int fishType) {
    auto* scene = new SceneConfig();
    scene->sceneId = sceneId;
    SceneList::SharedSceneList()->adopt(scene);
    auto* troop = new SceneTroopConfig();
    troop->sceneId = sceneId;
    troop->troopId = troopId;
    SceneTroopList::SharedSceneTroopList()->adopt(troop);
    for (int id : fishIds) {
        auto* member = new TroopConfig();
        member->troopId = troopId;
        member->fishId = id;
        member->fishType = static_cast<short>(fishType);
        TroopList::SharedTroopList()->adopt(member);
    }
}

} // namespace fh_test
