/*
 * Sends made-up touches to menus and checks which callbacks ran, which image an item shows and
 * where items are placed. Items made by button() append their name to a log shared through the
 * fixture, so its text tells what was activated and how often. Tests that touch put the menu into
 * the scene first and then aim at points around kCentre, reading the state between the events. The
 * tests of alignment and of item images call the objects directly and need no scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// A menu sits with its origin at the window's centre (640, 360); a 100x40 item at (0, 0) covers
// x 590..690, y 340..380 on the screen.
const Vec2 kCentre(640, 360);

class MenuTest : public fh_test::EngineTest {
protected:
    // Asked from the director at each use, so no pointer to it is kept in the fixture.
    EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    // A bare node with a size is enough: the item needs something to measure and to show or hide,
    // not a real picture.
    static Node* image(float w, float h) {
        Node* n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    }

    // A button that counts its activations under `name` in the log.
    MenuItemSprite* button(const std::string& name, float w = 100, float h = 40) {
        // Each state gets a node of its own, because the item shows one by hiding the others; a
        // shared node would be both. The callback writes to the fixture, so the item must not be
        // tapped after the test has ended.
        return MenuItemSprite::create(image(w, h), image(w, h), image(w, h), [this, name](Ref*) { log += name; });
    }

    void tap(const Vec2& p) { dispatcher()->injectTap(1, p); }

    // Empty at the start of each test, as GoogleTest builds a new fixture object for each one.
    std::string log;
};

TEST_F(MenuTest, TapActivatesTheItemUnderTheFingerWhenLiftedOnIt) {
    MenuItemSprite* ok = button("ok");
    Menu* menu = Menu::create(ok, nullptr);
    scene->addChild(menu);
    auto* d = dispatcher();

    // Pressing selects and does no more; the activation is left to the lifting, so a finger can
    // still change its mind.
    d->injectTouchBegan(1, kCentre);
    EXPECT_TRUE(menu->isTrackingTouch());
    EXPECT_TRUE(ok->isSelected());
    EXPECT_TRUE(ok->getSelectedImage()->isVisible());
    EXPECT_FALSE(ok->getNormalImage()->isVisible());
    EXPECT_EQ(log, "") << "nothing happens before the finger lifts";

    // x is now 840, well beyond the item's right edge at 690.
    d->injectTouchMoved(1, kCentre + Vec2(200, 0)); // slides off: unselected
    EXPECT_FALSE(ok->isSelected());
    EXPECT_TRUE(ok->getNormalImage()->isVisible());
    // The menu had claimed the touch and goes on tracking it off the item; lifting there ends the
    // tracking without activating.
    d->injectTouchEnded(1, kCentre + Vec2(200, 0));
    EXPECT_EQ(log, "");
    EXPECT_FALSE(menu->isTrackingTouch());

    d->injectTouchBegan(1, kCentre);
    d->injectTouchMoved(1, kCentre + Vec2(200, 0));
    // (685, 375) lies just inside the item's edges at 690 and 380. Sliding back selects it again
    // within the same touch.
    d->injectTouchMoved(1, kCentre + Vec2(45, 15)); // back on it, near the corner
    EXPECT_TRUE(ok->isSelected());
    d->injectTouchEnded(1, kCentre + Vec2(45, 15));
    EXPECT_EQ(log, "ok");
    EXPECT_FALSE(ok->isSelected());

    d->injectTouchBegan(1, kCentre);
    d->injectTouchCancelled(1, kCentre);
    EXPECT_EQ(log, "ok") << "a cancelled touch activates nothing";
    EXPECT_FALSE(menu->isTrackingTouch());
}

TEST_F(MenuTest, IgnoresTouchesWhenItOrAnAncestorIsHiddenOrItIsDisabled) {
    // The first row has every condition true and activates; each other row turns off a single one,
    // so a failure names the condition that was missed.
    struct Case {
        const char* what;
        bool ancestorVisible, menuVisible, menuEnabled, itemVisible, itemEnabled;
        bool activates;
    } cases[] = {
        {"all shown and enabled", true, true, true, true, true, true},
        {"hidden ancestor", false, true, true, true, true, false},
        {"hidden menu", true, false, true, true, true, false},
        {"disabled menu", true, true, false, true, true, false},
        {"hidden item", true, true, true, false, true, false},
        {"disabled item", true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Layer* panel = Layer::create();
        scene->addChild(panel, 0);
        MenuItemSprite* item = button("hit");
        Menu* menu = Menu::create(item);
        panel->addChild(menu);
        // A listener underneath hears the touches the menu leaves alone.
        Node* below = Node::create();
        scene->addChild(below, -1);
        auto* under = EventListenerTouchOneByOne::create();
        under->onTouchBegan = [this](Touch*, Event*) {
            // Returning false means this listener claims nothing; it only leaves a trace of having
            // been reached.
            log += "below";
            return false;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(under, below);

        panel->setVisible(c.ancestorVisible);
        menu->setVisible(c.menuVisible);
        menu->setEnabled(c.menuEnabled);
        item->setVisible(c.itemVisible);
        item->setEnabled(c.itemEnabled);
        tap(kCentre);
        // Either word alone is right. If the menu claimed a touch without swallowing it, both
        // words would be in the log.
        EXPECT_EQ(log, c.activates ? "hit" : "below") << "a claimed touch is swallowed";
        // The cases share one scene, so these nodes have to go before the next case taps the same
        // point.
        panel->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(MenuTest, TopmostItemWinsAndOneFingerAtATime) {
    MenuItemSprite* back = button("back");
    MenuItemSprite* front = button("front");
    Menu* menu = Menu::create();
    // The front item is added first but with the higher z, so a menu that went by the order of
    // adding would pick the other one.
    menu->addChild(front, 2);
    menu->addChild(back, 1);
    scene->addChild(menu);
    auto* d = dispatcher();

    d->injectTouchBegan(1, kCentre);
    d->injectTouchBegan(2, kCentre); // a second finger is not taken while the first is down
    EXPECT_EQ(menu->getSelectedItem(), front);
    // Lifting the second finger must not end or activate what the first one is holding.
    d->injectTouchEnded(2, kCentre);
    EXPECT_EQ(log, "");
    d->injectTouchEnded(1, kCentre);
    EXPECT_EQ(log, "front");
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuOrItsItem) {
    MenuItemSprite* close = button("close");
    Menu* menu = Menu::create(close);
    Layer* panel = Layer::create();
    panel->addChild(menu);
    scene->addChild(panel);
    // Replaces the callback set by button(). It removes the panel that holds the menu and the
    // sender while the menu is still handling the touch.
    close->setCallback([&](Ref* sender) {
        EXPECT_EQ(sender, close);
        log += "close";
        panel->removeFromParent();
    });
    // Without this step the pool's references would keep the panel alive through the callback, and
    // the hard case, its release in the middle of the touch, would not be tested.
    step(); // only the scene keeps the panel now
    tap(kCentre);
    EXPECT_EQ(log, "close");
    tap(kCentre);
    EXPECT_EQ(log, "close");

    // The tracked item is taken away mid-touch: nothing is activated, nothing dangles.
    MenuItemSprite* item = button("x");
    Menu* other = Menu::create(item);
    scene->addChild(other);
    dispatcher()->injectTouchBegan(1, kCentre);
    item->removeFromParent();
    // Lets the pool release the removed item, so the menu meets the end of the touch with the item
    // possibly destroyed already.
    step();
    dispatcher()->injectTouchEnded(1, kCentre);
    EXPECT_EQ(log, "close");
    EXPECT_FALSE(other->isTrackingTouch());
}

TEST_F(MenuTest, LeavingTheSceneDropsTheSelectionAndCleanupDoesNotDeafenIt) {
    MenuItemSprite* item = button("go");
    Menu* menu = Menu::create(item);
    // Keeps the menu alive after its removal, since it is examined and added to the scene again.
    RefPtr<Menu> keep(menu);
    scene->addChild(menu);
    dispatcher()->injectTouchBegan(1, kCentre);
    menu->removeFromParent(); // with cleanup
    EXPECT_FALSE(item->isSelected());
    EXPECT_FALSE(menu->isTrackingTouch());
    // The finger lifts after the menu has left. An activation here would make the log "gogo" at
    // the end.
    dispatcher()->injectTouchEnded(1, kCentre);

    scene->addChild(menu);
    // Removal with cleanup must not cost the menu its touch listener for good; back in the scene,
    // it answers again.
    tap(kCentre);
    EXPECT_EQ(log, "go");
}

TEST_F(MenuTest, AlignsItemsAroundTheOrigin) {
    MenuItemSprite* a = button("a", 100, 40);
    MenuItemSprite* b = button("b", 60, 20);
    b->setScale(2); // counts as 120x40
    MenuItemSprite* c = button("c", 80, 30);
    Menu* menu = Menu::create(a, b, c, nullptr);

    // The column starts at half the height, 65, and runs down: a is centred at 65 - 20 = 45, b at
    // 15 - 20 = -5 and c at -35 - 15 = -50.
    menu->alignItemsVerticallyWithPadding(10); // total height 40+40+30+20 = 130
    EXPECT_EQ(a->getPosition(), Vec2(0, 45));
    EXPECT_EQ(b->getPosition(), Vec2(0, -5));
    EXPECT_EQ(c->getPosition(), Vec2(0, -50));

    // The row starts at -155 and runs right: a is centred at -155 + 50 = -105, b at -50 + 60 = 10
    // and c at 75 + 40 = 115. The heights left by the column are set back to 0.
    menu->alignItemsHorizontally(); // padding 5: total width 100+120+80+10 = 310
    EXPECT_EQ(a->getPosition(), Vec2(-105, 0));
    EXPECT_EQ(b->getPosition(), Vec2(10, 0));
    EXPECT_EQ(c->getPosition(), Vec2(115, 0));
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    Node* normal = image(50, 50);
    Node* disabled = image(50, 50);
    // The selected image may be left out; the normal one may not, as the last check shows. The
    // item takes its size from the normal image.
    MenuItemSprite* item = MenuItemSprite::create(normal, nullptr, disabled);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(50, 50));
    item->selected(); // no selected image: the normal one stays
    EXPECT_TRUE(normal->isVisible());
    item->unselected();
    item->setEnabled(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(disabled->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_EQ(MenuItemSprite::create(nullptr, image(1, 1)), nullptr);
}

TEST_F(MenuTest, LabelItemGreysWhileDisabled) {
    Node* label = image(80, 20);
    label->setColor(Color3B::YELLOW);
    MenuItemLabel* item = MenuItemLabel::create(label);
    EXPECT_EQ(item->getContentSize(), Size(80, 20));
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), Color3B(126, 126, 126));
    // Takes effect at once because the item is disabled at this moment.
    item->setDisabledColor(Color3B::RED);
    EXPECT_EQ(label->getColor(), Color3B::RED);
    // Disabling twice must not store the disabled red as the colour to return to; the yellow from
    // before the first disabling has to come back.
    item->setEnabled(false);
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B::YELLOW);
}

TEST_F(MenuTest, ToggleShowsTheNextSubItemBeforeItsCallback) {
    MenuItemSprite* on = button("on", 60, 30);
    MenuItemSprite* off = button("off", 40, 20);
    std::vector<unsigned> seen;
    // Reads the index inside the callback, which shows that the toggle has already moved on when
    // it calls.
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); }, on, off,
        nullptr);
    Menu* menu = Menu::create(toggle);
    scene->addChild(menu);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(toggle->getContentSize(), Size(60, 30));

    tap(kCentre);
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(off->getParent(), toggle);
    // Only the sub-item on show is a child of the toggle; the other is kept by it without a
    // parent. The size follows the one on show.
    EXPECT_EQ(on->getParent(), nullptr);
    EXPECT_EQ(toggle->getContentSize(), Size(40, 20));
    tap(kCentre);
    // The first tap goes from 0 to 1, the second wraps from the last of two back to 0.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(log, "") << "the sub-items' own callbacks stay silent";

    toggle->setSelectedIndex(7); // past the end: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    toggle->setEnabled(false);
    // The hidden sub-item is disabled along with the toggle, so it is not left enabled when its
    // turn comes.
    EXPECT_FALSE(off->isEnabled());
    tap(kCentre);
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace

namespace {

TEST_F(MenuTest, ImageItemBuildsItsImagesFromFramesOrFiles) {
    auto* cache = SpriteFrameCache::getInstance();
    Texture2D* texture = Texture2D::createPlaceholder("buttons", 64, 64);
    cache->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 20)), "btn_n.png");
    cache->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(30, 0, 30, 20)), "btn_s.png");

    SpriteFrameCache::setPictureMode(PictureMode::STRICT);
    MenuItemImage* item = MenuItemImage::createWithSpriteFrameNames("btn_n.png", "btn_s.png", "btn_gone.png",
                                                                    [this](Ref*) { log += "tap"; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    EXPECT_EQ(static_cast<Sprite*>(item->getSelectedImage())->getPictureName(), "btn_s.png");
    EXPECT_EQ(item->getDisabledImage(), nullptr) << "a missing optional picture leaves no image";
    // The normal picture is required: without it there is no item, even though the selected one
    // exists.
    EXPECT_EQ(MenuItemImage::createWithSpriteFrameNames("btn_gone.png", "btn_s.png", ""), nullptr);
    EXPECT_EQ(MenuItemImage::create("no_such_file.png", ""), nullptr);

    scene->addChild(Menu::create(item));
    // Just inside the corner of the 30x20 item, whose edges lie 15 and 10 from its centre.
    tap(kCentre + Vec2(14, 9));
    EXPECT_EQ(log, "tap");

    SpriteFrameCache::setPictureMode(PictureMode::PLACEHOLDER);
    MenuItemImage* stand_in = MenuItemImage::create("no_such_file.png", "");
    ASSERT_NE(stand_in, nullptr);
    // The item takes the placeholder's default size, so it can still be seen and tapped.
    EXPECT_EQ(stand_in->getContentSize(), Size(64, 64));
    EXPECT_EQ(stand_in->getSelectedImage(), nullptr);
}

} // namespace
