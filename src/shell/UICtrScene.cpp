// The UI controller's part of start-up: the scene's permanent content, and the moves between the
// background and the foreground.
#include <sys/stat.h>

#include "engine/base/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/PlatformAPI.h"
#include "data/Player.h"
#include "shell/PlayerHeadItem.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// One band of side pictures beyond an edge of the content box.
eng::Sprite* makeSideBand(UICtr* ctr, bool flipped) {
    // The right picture is a child of the left one, so the caller anchors, places and adds a
    // single sprite. Without the left picture there is no band; without the right one the left
    // stands alone.
    eng::Sprite* left = ctr->createSpriteByName("sceneSide_l.png");
    if (!left) return nullptr;
    if (eng::Sprite* right = ctr->createSpriteByName("sceneSide_r.png")) {
        right->setAnchorPoint(eng::Vec2(0, 0));
        right->setPosition(999, 0);
        // The flip is set on each of the two pictures, as a flip of the parent sprite mirrors its
        // own image and not its children.
        if (flipped) right->setFlippedY(true);
        left->addChild(right);
    }
    if (flipped) left->setFlippedY(true);
    return left;
}

} // namespace

eng::Scene* UICtr::initScene() {
    setScreenSize();
    eng::Scene* scene = getUIScene();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();

    // The name is appended without a separator, so the writable path has to end in a slash.
    const std::string avatars = writable + "hi/";
    if (!files->isDirectoryExist(avatars)) {
        ::mkdir(avatars.c_str(), 0777);
    }
    PlatformAPI::setStorePath(avatars);

    // The sheets are loaded before the loading screen and the side bands are made, as these come
    // after the loop. A missing sheet is logged and start-up goes on without its frames.
    for (const char* sheet : {"ui_1.plist", "ui_6.plist", "ui_3.plist", "wbfl_1.plist", "wbfl_2.plist", "wbfl_3.plist",
                              "wbfl_0.plist", "ui_7.plist", "ui_4.plist"}) {
        const std::string path = writable + sheet;
        if (files->isFileExist(path)) {
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
        } else {
            MyLog((std::string("UICtr::initScene: sheet ") + sheet + " is missing").c_str());
        }
    }

    openPanel(UILK_LoadingToGameLayer);

    eng::Layer* frame = eng::Layer::create();
    const eng::Size size = getMyScreenSize();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // With the anchor point honoured, the frame's middle lands on the middle of the window, and
    // its children are placed in content box coordinates from 0 to size.
    frame->setIgnoreAnchorPointForPosition(false);
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    frame->setContentSize(size);
    frame->setPosition(win.width / 2, win.height / 2);
    if (eng::Sprite* upper = makeSideBand(this, false)) {
        // The upper band stands with its bottom edge on the top of the box; the lower one hangs
        // with its top edge at 0. Both therefore lie outside the box.
        upper->setAnchorPoint(eng::Vec2(0.5f, 0));
        upper->setPosition(size.width / 2 - 140, size.height);
        frame->addChild(upper);
    }
    if (eng::Sprite* lower = makeSideBand(this, true)) {
        lower->setAnchorPoint(eng::Vec2(0.5f, 1));
        lower->setPosition(size.width / 2 - 140, 0);
        frame->addChild(lower);
    }
    insertLayerToScene(UILK_ScreenFrameLayer, frame, 3);

    wireConnections();

    eng::UserDefault* store = eng::UserDefault::getInstance();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // The second argument is the volume used until the player has stored one: full for music, 0.8
    // for effects.
    audio->setBackgroundMusicVolume(store->getFloatForKey("musicVol", 1.0f));
    audio->setEffectsVolume(store->getFloatForKey("effectVol", 0.8f));
    store->flush();
    MyLog("UICtr::initScene: the scene is ready, the loading screen waits for the update check");
    return scene;
}

void UICtr::onAppEnterBg() {
    // The shop's top-up check and the game screens' own background handling come with those
    // screens; the controller's part here is the matchmaking room's and theirs to add.
    if (getIsBuying() != 0) MyLog("UICtr::onAppEnterBg: a purchase is under way");
}

void UICtr::onAppEnterFg() {
    // The flag works once: it is lowered here, so a second call does nothing until it is raised
    // again.
    if (!getOnWindowFocusChanged()) return;
    setOnWindowFocusChanged(false);
}
