/*
 * Builds a modal notice with a text and three buttons, and carries out the player's choice. Each
 * button handler closes the panel through deactivate, which first gives up the panel's entry in
 * the UICtr layer map. Only then does the handler open the lucky draw or hand the table to
 * returnToHall, so the next screen never meets this one still registered.
 */
#include "fishing/table/GameOverPanel.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/table/GameFishingLayer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

GameOverPanel* GameOverPanel::createGameOverPanel() { return eng::createNode<GameOverPanel>(); }

bool GameOverPanel::initGameOverPanel() {
    if (!BaseTouchPanel::init()) return false;
    const eng::Size size(600, 380);
    setShowSize(size);
    eng::Node* content = getContentNode();

    eng::Scale9Sprite* bg = TableArt::nine("backp_tishi.png", eng::Rect(25, 72, 115, 50), size);
    bg->setAnchorPoint({0, 0});
    bg->setPosition(0, 0);
    content->addChild(bg);
    eng::Sprite* title = TableArt::sprite("font_tishi.png");
    title->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height - 45);
    bg->addChild(title, 2);

    // The text wraps inside a box of 550 by 190. Centred at (296, 200) it spans 21 to 571 across
    // and 105 to 295 upwards, which keeps it above the two large buttons centred at height 60.
    textL_ = eng::Label::createWithSystemFont(kText, "Helvetica", 30, eng::Size(550, 190), eng::TextHAlignment::CENTER,
                                              eng::TextVAlignment::CENTER);
    textL_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    textL_->setAnchorPoint({0.5f, 0.5f});
    textL_->setPosition(296, 200);
    content->addChild(textL_);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu);
    struct Button {
        MMISType look;
        const char* title;
        eng::Vec2 at;
        const char* name;
        void (GameOverPanel::*touched)(eng::Ref*);
    };
    const Button buttons[] = {
        {MMIS_LARGE_GREEN, "开启宝箱", {160, 60}, "OpenBtn", &GameOverPanel::openTreasureTouched},
        {MMIS_LARGE_RED, "返回大厅", {440, 60}, "BackBtn", &GameOverPanel::backToHallTouched},
        {MMIS_CLOSE, "", {564, 350}, "CloseBtn", &GameOverPanel::closeTouched},
    };
    for (const Button& b : buttons) {
        // The member pointer is copied for the lambda, because the button table is a local that is
        // gone once this method returns.
        auto touched = b.touched;
        MyMenuItemSprite* item = MyMenuItemSprite::createByType(b.look, b.title, nullptr,
                                                                [this, touched](eng::Ref* s) { (this->*touched)(s); });
        if (!item) continue;
        item->setName(b.name);
        item->setPosition(b.at);
        menu->addChild(item);
    }
    return true;
}

void GameOverPanel::onTouchEnded(eng::Touch*, eng::Event*) {}

void GameOverPanel::deactivate() {
    UICtr* ctr = UICtr::shareUICtr();
    // The entry is removed only if it is this panel; another panel registered under the same key
    // stays.
    if (ctr->getLayerByKey(kLayerKey) == this) ctr->deleteLayerFromMapByKey(kLayerKey);
    BaseTouchPanel::deactivate();
}

void GameOverPanel::openTreasureTouched(eng::Ref*) {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->playBackgroundMusic("hdsBgm.mp3", true);
    // After closing, only the controller fetched beforehand is used and no member of this panel,
    // which may be gone by then.
    deactivate();
    ctr->openPanel(UILK_LuckyDrawPanel);
}

void GameOverPanel::backToHallTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    deactivate();
    // The table is looked up by key at the moment of the touch, so the panel holds no pointer to
    // it that could go stale.
    GameFishingLayer::returnToHall(UICtr::shareUICtr()->find<GameFishingLayer>(GameFishingLayer::kLayerKey));
}

void GameOverPanel::closeTouched(eng::Ref*) { deactivate(); }
