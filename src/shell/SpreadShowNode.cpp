/*
 * Builds a 120x120 tile from one row of the promotion table. The creation call runs the whole
 * setup, which finds the row by id, adds a frame button that opens the row's address, and then
 * lays the row's pictures over it as a looping animation. The button and the picture are
 * independent, so either can be absent while the tile still succeeds.
 */
#include "shell/SpreadShowNode.h"

#include "data/SafePath.h"
#include "data/SpreadConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformAPI.h"
#include "shell/UICtr.h"

SpreadShowNode* SpreadShowNode::createWithId(int spreadAppId) {
    return eng::initNode(new SpreadShowNode(),
                         [&](SpreadShowNode* node) { return node->init() && node->initWithId(spreadAppId); });
}

bool SpreadShowNode::initWithId(int spreadAppId) {
    setContentSize(eng::Size(120, 120));
    spreadAppId_ = spreadAppId;
    SpreadConfig* row = nullptr;
    // The loop has no early exit, so when an id occurs twice the later row is used.
    for (SpreadConfig* r : *SpreadList::getInstance()) {
        if (r && r->SpreadAppId == spreadAppId) row = r;
    }
    // Its pictures are files of the writable folder: a row naming anything else shows no tile.
    if (!row || !row->hasBarePictureNames()) return false;
    UICtr* ctr = UICtr::shareUICtr();
    const eng::Vec2 centre(60, 60);
    // Copied so that the tap callback holds its own string and does not depend on the table row.
    const std::string url = row->DownUrl;
    eng::Sprite* normal = ctr->createSpriteByName("senlinwuhuiD.png");
    eng::Sprite* selected = ctr->createSpriteByName("senlinwuhuiD.png");
    if (normal && selected) {
        // Addresses from the table are opened only when they are web addresses.
        auto* button = eng::MenuItemSprite::create(normal, selected, [url](eng::Ref*) {
            if (isWebUrl(url)) PlatformAPI::openUrl(url);
        });
        eng::Menu* menu = eng::Menu::createWithItem(button);
        menu->setPosition(centre);
        button->setPosition(0, 0);
        addChild(menu);
    }
    if (!row->ShowPics.empty()) {
        // The first picture gives the sprite that carries the animation; if it cannot be made, the
        // other pictures are not tried.
        const std::string first = eng::FileUtils::getInstance()->getWritablePath() + row->ShowPics[0];
        if (eng::Sprite* picture = ctr->createSpriteByName(first.c_str())) {
            picture->setPosition(centre);
            addChild(picture);
            eng::Vector<eng::SpriteFrame*> frames;
            for (const std::string& name : row->ShowPics) {
                const std::string full = eng::FileUtils::getInstance()->getWritablePath() + name;
                if (eng::SpriteFrame* frame = ctr->getSpriteFrameByName(full.c_str())) frames.pushBack(frame);
            }
            // Frames that failed to load were left out, so five names with one missing loop over
            // four frames in 0.4 s.
            if (!frames.empty()) {
                picture->runAction(eng::RepeatForever::create(
                    eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.1f))));
            }
        }
    }
    return true;
}
