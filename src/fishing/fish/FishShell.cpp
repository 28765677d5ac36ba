#include "fishing/fish/FishShell.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/AudioEngine.h"

#include <set>

namespace {
// Picture files already tried for a missing frame name; forgotten with the engine.
std::set<std::string>& triedFiles() {
    static std::set<std::string>* tried = [] {
        auto* s = new std::set<std::string>();
        eng::Director::addResetHook([s] { s->clear(); });
        return s;
    }();
    return *tried;
}

eng::SpriteFrame* loadSingleFile(const std::string& name) {
    if (!triedFiles().insert(name).second) return nullptr;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(name);
    if (!texture || texture->isPlaceholder()) return nullptr;
    const eng::Size size = texture->getContentSize();
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, size.width, size.height));
    if (!frame) return nullptr;
    frame->setName(name);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}
} // namespace

eng::SpriteFrame* FishShell::getSpriteFrameByName(const std::string& name) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (cache->hasSpriteFrame(name)) return cache->getSpriteFrameByName(name);
    if (eng::SpriteFrame* frame = loadSingleFile(name)) return frame;
    return cache->missingPicture(name);
}

eng::Sprite* FishShell::createSpriteByName(const std::string& name) {
    if (name.empty()) {
        eng::log("createSpriteByName: no picture name");
        return nullptr;
    }
    eng::SpriteFrame* frame = getSpriteFrameByName(name);
    if (!frame) {
        eng::log("createSpriteByName: no picture %s", name.c_str());
        return nullptr;
    }
    return eng::Sprite::createWithSpriteFrame(frame);
}

eng::Texture2D* FishShell::getTextureByFileName(const std::string& file) {
    return eng::TextureCache::getInstance()->addImage(file);
}

unsigned FishShell::playEffect(const std::string& file, bool loop) {
    std::string path = file;
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    path += ".ogg";
    return eng::AudioEngine::getInstance()->playEffect(path, loop);
}

eng::Size FishShell::getMyScreenSize() { return eng::Director::getInstance()->getWinSize(); }

eng::ActionInterval* FishShell::getShakeAction(float distance, float stepTime, int times) {
    const float d = distance;
    eng::Vector<eng::FiniteTimeAction*> moves;
    moves.pushBack(eng::MoveBy::create(stepTime, eng::Vec2(0, d)));
    for (int i = 0; i < times; ++i) {
        moves.pushBack(eng::MoveBy::create(stepTime, eng::Vec2(d, -d)));
        moves.pushBack(eng::MoveBy::create(stepTime, eng::Vec2(-d, -d)));
        moves.pushBack(eng::MoveBy::create(stepTime, eng::Vec2(-d, d)));
        moves.pushBack(eng::MoveBy::create(stepTime, eng::Vec2(d, d)));
    }
    moves.pushBack(eng::MoveBy::create(stepTime, eng::Vec2(0, -d)));
    return eng::Sequence::create(moves);
}

void FishShell::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}
