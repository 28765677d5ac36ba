/*
 * Turns a face id into a sprite that animates itself. The id must have a row in the face table,
 * whose FrameNum says how many numbered pictures to look for; the first picture becomes the
 * sprite's own frame before the loop starts.
 */
#include "minigames/station/FaceIcon.h"

#include "data/FaceConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Vector.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"
#include "shell/UICtr.h"

#include <string>

FaceIcon* FaceIcon::createWithFaceId(const std::string& faceId) {
    return eng::initNode(new FaceIcon(), [&](FaceIcon* icon) { return icon->initWithFaceId(faceId); });
}

bool FaceIcon::initWithFaceId(const std::string& faceId) {
    const FaceConfig* row = FaceList::getFaceConfigById(faceId);
    if (!row) return false;
    faceId_ = faceId;
    UICtr* ctr = UICtr::shareUICtr();
    const std::string first = faceId + "_1.png";
    // Loaded before the lookup below, which needs the picture to be there.
    ctr->loadSingleTexture(first.c_str());
    eng::SpriteFrame* frame = ctr->getSpriteFrameByName(first.c_str());
    if (!frame || !initWithSpriteFrame(frame)) return false;

    // Later frames come from the frame cache as the face atlas loaded them; a missing one is
    // left out of the loop.
    eng::Vector<eng::SpriteFrame*> frames;
    for (int n = 1; n <= row->FrameNum; ++n) {
        const std::string name = faceId + "_" + std::to_string(n) + ".png";
        if (eng::SpriteFrame* f = ctr->getSpriteFrameByName(name.c_str())) frames.pushBack(f);
    }
    // With no frames collected, for example when FrameNum is 0, the icon stays a still first
    // picture.
    if (frames.size() > 0) {
        eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, kFrameDelay);
        runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
    return true;
}
