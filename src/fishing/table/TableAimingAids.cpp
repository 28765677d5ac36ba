/*
 * Keeps the helpers drawn over the table: the sight for items that need a target point, the arrow
 * over my cannon and the look of the auto-fire button. The sight is shown by showSight and then
 * follows the finger through moveSight, whose result tells the table's touch handlers whether the
 * touch is used up. Auto fire is a flag held by the table; switchAutoFire and stopAutoFire change
 * it, start or stop the cannon and then let showAutoFire match the button to it. build has to run
 * first, since the sight does not exist before it.
 */
#include "fishing/table/TableAimingAids.h"

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonSprite.h"
#include "platform/PlatformAPI.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

void TableAimingAids::build(float W, float H) {
    SightingIcon = TableArt::sprite("byfish_hd_zhunx_0.png");
    SightingIcon->setPosition(W / 2, H / 2);
    SightingIcon->setScale(0);
    SightingIcon->setVisible(false);
    table_.getTableNode()->addChild(SightingIcon, 7);
    // The circle is a child of the auto-fire button, so the button must exist before build runs;
    // otherwise there is no circle and showAutoFire changes only the pictures.
    if (eng::MenuItemSprite* button = table_.getTuoguanBtn()) {
        TuoguanCircleS = TableArt::sprite("tuoguanCircle.png");
        TuoguanCircleS->setPosition(52, 58);
        TuoguanCircleS->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 360)));
        TuoguanCircleS->setVisible(false);
        button->addChild(TuoguanCircleS, 2);
    }
}

void TableAimingAids::pointMyCannon() {
    CannonSprite* c = table_.getMyCannon();
    if (!c) return;
    // A second call replaces the arrow, so there is at most one.
    if (seatArrow) seatArrow->removeFromParent();
    seatArrow = TableArt::sprite("redDownArrow.png");
    seatArrow->setAnchorPoint({0.5f, 0.5f});
    eng::Sprite* caption = TableArt::sprite("font_bw_ndpt.png");
    caption->setPosition(115, 250);
    seatArrow->addChild(caption);
    seatArrow->setPosition(c->getPosition() + eng::Vec2(0, 55));
    table_.getTableNode()->addChild(seatArrow, 9);
    // Ten pulses of 0.6 s would last 6 s, but the removal below comes after 2 or 5 s and cuts them
    // short.
    seatArrow->runAction(eng::Repeat::create(
        eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.8f), eng::ScaleTo::create(0.3f, 1.0f), nullptr), 10));
    eng::Sprite* arrow = seatArrow;
    seatArrow->runAction(eng::Sequence::create(eng::DelayTime::create(table_.getRoomType() == 22 ? 2.0f : 5.0f),
                                               eng::CallFunc::create([this, arrow] {
                                                   // The pointer is cleared only if it still means this
                                                   // arrow, so a late callback cannot make the class
                                                   // lose track of a newer one.
                                                   if (seatArrow == arrow) seatArrow = nullptr;
                                                   arrow->removeFromParent();
                                               }),
                                               nullptr));
}

void TableAimingAids::showSight(bool show, bool centred) {
    if (!SightingIcon) return;
    SightingIcon->stopAllActions();
    if (show) {
        const eng::Size size = table_.getTableNode()->getContentSize();
        SightingIcon->setVisible(true);
        // When not centred, the sight returns to the last point moveSight stored.
        SightingIcon->setPosition(centred ? eng::Vec2(size.width / 2, size.height / 2) : sightPoint);
        SightingIcon->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.2f), eng::ScaleTo::create(0.7f, 0.75f),
                                  eng::ScaleTo::create(0.7f, 1.1f), eng::ScaleTo::create(0.7f, 0.8f), nullptr)));
        return;
    }
    // Shrinking takes 0.3 s and Hide comes last, so until then the sight still counts as visible
    // and moveSight still takes touches.
    SightingIcon->runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 0.9f), eng::ScaleTo::create(0.05f, 1.1f),
                                                  eng::ScaleTo::create(0.2f, 0.0f), eng::Hide::create(), nullptr));
}

bool TableAimingAids::moveSight(const eng::Vec2& p) {
    if (!SightingIcon || !SightingIcon->isVisible()) return false;
    sightPoint = p;
    SightingIcon->setPosition(p);
    return true;
}

void TableAimingAids::showAutoFire(bool on) {
    if (eng::MenuItemSprite* button = table_.getTuoguanBtn()) {
        const char* picture = on ? "qxtgIcon.png" : "tuoguanIcon.png";
        eng::Sprite* normal = TableArt::sprite(picture);
        eng::Sprite* selected = TableArt::sprite(picture);
        selected->setScale(1.2f);
        // At 1.2 times, a picture 100 wide becomes 120 wide. Moving it left by 10, half of the
        // extra width, keeps it centred across the button.
        selected->setPositionX(selected->getPositionX() - selected->getContentSize().width / 10);
        button->setNormalImage(normal);
        button->setSelectedImage(selected);
    }
    if (TuoguanCircleS) TuoguanCircleS->setVisible(on);
}

void TableAimingAids::switchAutoFire() {
    // A user type below 1 gets the VIP panel instead, and neither the flag nor the cannon changes.
    if (Player::currentPlayer()->getUserType() < 1) {
        UICtr::shareUICtr()->openPanel(UILK_VipLayer);
        return;
    }
    CannonSprite* c = table_.getMyCannon();
    if (c && c->getCtMenuIsExist()) c->cancelChooseCAnnon();
    const bool on = !table_.getIsAutoShotting();
    table_.setIsAutoShotting(on);
    if (c && on) {
        // The bomb cannon's own interval is used only once it has a target point. A bomb without
        // one, like the other cannons, starts with 0.33 s.
        const bool aimedBomb = c->getCannonType() == CANNON_BOMB &&
                               c->getGLTouchPos() != CannonSprite::ERROR_GL_TOUCH_POINT;
        c->startShot(aimedBomb ? static_cast<float>(c->getZDPShotInterval()) : 0.33f);
    } else if (c) {
        c->endShot();
    }
    showAutoFire(on);
    table_.setIsAutoShotStats(on);
    PlatformAPI::TDSDEvent("渔场-托管");
}

void TableAimingAids::stopAutoFire() {
    eng::MenuItemSprite* button = table_.getTuoguanBtn();
    // With the button missing or hidden nothing is changed, and a cannon that is firing goes on.
    if (!button || !button->isVisible()) return;
    // Unlike switchAutoFire, this leaves the value of setIsAutoShotStats alone, so it still holds
    // the player's last own choice.
    table_.setIsAutoShotting(false);
    if (CannonSprite* c = table_.getMyCannon()) c->endShot();
    showAutoFire(false);
}
