#include "rewards/LookGoldfishPanel.h"

#include "engine/graphics/Sprite.h"
#include "shell/ScreenArt.h"

LookGoldfishPanel* LookGoldfishPanel::create() { return eng::createNode<LookGoldfishPanel>(); }

bool LookGoldfishPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    const eng::Size show(1080, 720);
    setShowSize(show);
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(show.width / 2, show.height / 2);
    getContentNode()->addChild(bg);
    addMenuWithCloseButton(eng::Vec2(1011, 603));
    return true;
}

// The end of a drag only clears it; any other release is the base's (outside the window: closed).
void LookGoldfishPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (moved_) {
        moved_ = false;
        return;
    }
    BaseTouchPanel::onTouchEnded(touch, event);
    moved_ = false;
}
