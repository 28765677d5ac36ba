/*
 * Passes each call on to the static functions of MediaKit or to the shared UICtr object and keeps
 * no state of its own.
 */
#include "fishing/fish/FishShell.h"

#include "shell/MediaKit.h"
#include "shell/UICtr.h"

eng::SpriteFrame* FishShell::getSpriteFrameByName(const std::string& name) {
    // The pointer from c_str() is valid only while the caller's string lives, which covers the
    // length of this call.
    return MediaKit::getSpriteFrameByName(name.c_str());
}

eng::Sprite* FishShell::createSpriteByName(const std::string& name) {
    return MediaKit::createSpriteByName(name.c_str());
}

eng::Texture2D* FishShell::getTextureByFileName(const std::string& file) {
    return MediaKit::getTextureByFileName(file.c_str());
}

unsigned FishShell::playEffect(const std::string& file, bool loop) {
    return UICtr::shareUICtr()->media().playEffect(file.c_str(), false, loop);
}

eng::Size FishShell::getMyScreenSize() { return UICtr::shareUICtr()->getMyScreenSize(); }

eng::ActionInterval* FishShell::getShakeAction(float distance, float stepTime, int times) {
    return MediaKit::getShakeAction(distance, stepTime, times);
}

void FishShell::deleteNode(eng::Node* node) { UICtr::shareUICtr()->deleteNode(node); }
