/*
 * Drives the effects that take over the whole table: the skill overlay, the shakes, the reveal of
 * a new background, the boss warning and the bubbles. They run as actions on the table node or its
 * children, and the longer ones report back through the host: the reveal ends in changeBg, and the
 * boss banner is passed to showBossFont and then to endShowBossCome. The overlays and the
 * background are kept between calls, so a repeated call replaces or reuses them. A shake moves the
 * table node itself, and resetPosition returns it to the window's centre.
 */
#include "fishing/table/TableEffects.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Director.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "fishing/cannon/CannonArt.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <algorithm>
#include <cmath>

namespace {

// The boss warning's red overlay hides again this long after the last arrival.
constexpr float kBossWarningSeconds = 4.1f;
// Marks the hide action alone, so that it can be restarted without stopping the overlay's endless
// fade.
constexpr int kBossWarningHideTag = 998;

eng::Sprite* halfOfSkillOverlay(bool right, const eng::Vec2& centre) {
    eng::Sprite* half = TableArt::sprite("cannonAniBg.png");
    half->setFlippedX(right);
    // Both halves are the same picture, one of them mirrored. Each is anchored at its inner edge,
    // so they meet at the centre and grow outwards when scaled.
    half->setAnchorPoint({right ? 0.0f : 1.0f, 0.5f});
    half->setScale(2);
    // The right half sits one point further left, so the two overlap slightly instead of leaving a
    // gap in the middle.
    half->setPosition(right ? centre - eng::Vec2(1, 0) : centre);
    half->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.2f, 125), eng::FadeTo::create(0.2f, 255), nullptr)));
    return half;
}

// The name picture of a boss type; null for any other type.
const char* bossName(int fishType) {
    switch (fishType) {
    case 21: return "font_boss_jc.png";
    case 22: return "font_boss_hjs.png";
    case 25: return "font_boss_lk.png";
    case 28: return "font_boss_swk.png";
    case 54: return "font_boss_nz.png";
    default: return nullptr;
    }
}

// The background's animated decorations, children of its left half.
struct Decoration {
    const char* pattern;
    int lastFrame;
    float secondsPerFrame;
    float scale;
    float rotation;
    // In the coordinates of the left picture. The right half starts at x = 999 there, so the
    // decoration at 1083 stands on the right half.
    eng::Vec2 at;
};
const Decoration kDecorations[] = {
    {"seaGrass_2_%d.png", 14, 0.2f, 1.5f, -90, {610, 143}}, {"seaGrass_3_%d.png", 29, 0.2f, 1.5f, -60, {1083, 517}},
    {"seaGrass_4_%d.png", 29, 0.2f, 1.5f, -90, {465, 590}}, {"starfish_2_%d.png", 14, 0.3f, 1, 0, {942, 592}},
    {"starfish_1_%d.png", 7, 0.3f, 1, 0, {138, 496}},
};

} // namespace

// --- the skill overlay -----------------------------------------------------------------------------

void TableEffects::showSkillOverlay() {
    // Removes a pair still on show first, so that a repeated call starts the overlay afresh
    // instead of laying a second one over it.
    if (skillOverlayLeft) table_.deleteNode(skillOverlayLeft);
    if (skillOverlayRight) table_.deleteNode(skillOverlayRight);
    const eng::Vec2 centre = TableArt::middleOf(table_.getTableNode());
    skillOverlayLeft = halfOfSkillOverlay(false, centre);
    skillOverlayRight = halfOfSkillOverlay(true, centre);
    table_.getTableNode()->addChild(skillOverlayLeft, 9);
    table_.getTableNode()->addChild(skillOverlayRight, 9);
}

void TableEffects::closeSkillOverlay() {
    if (!skillOverlayLeft || !skillOverlayRight) return;
    for (eng::Sprite* half : {skillOverlayLeft, skillOverlayRight}) {
        // The endless fade must stop first, or it would keep setting the opacity against the fade
        // to 0.
        half->stopAllActions();
        half->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 0), TableArt::removeIt(), nullptr));
    }
    // Cleared while the halves are still fading: they remove themselves after 0.1 s, and a
    // showSkillOverlay in that time must not delete them a second time.
    skillOverlayLeft = nullptr;
    skillOverlayRight = nullptr;
}

// --- shakes ------------------------------------------------------------------------------------------

eng::ActionInterval* TableEffects::shakeSteps(float first, float big, float mid, float small, float last) {
    constexpr float kStep = 0.03f;
    eng::Vector<eng::FiniteTimeAction*> steps;
    auto squares = [&](float d, int times) {
        for (int i = 0; i < times; ++i) {
            // The four moves add up to zero, so a square ends where it began. From there it goes
            // down to 2 * d and d to either side; with a first lift of 10 and d = 10 the table
            // swings 10 points around its centre.
            for (const eng::Vec2& by : {eng::Vec2(d, -d), eng::Vec2(-d, -d), eng::Vec2(-d, d), eng::Vec2(d, d)}) {
                steps.pushBack(eng::MoveBy::create(kStep, by));
            }
        }
    };
    // Takes out the offset that the first lift left, and any rounding from the many small moves,
    // before the next group starts.
    auto centre = [&] { steps.pushBack(eng::CallFunc::create([this] { resetPosition(); })); };
    steps.pushBack(eng::MoveBy::create(kStep, eng::Vec2(0, first)));
    squares(big, 6);
    squares(mid, 3);
    centre();
    squares(small, 2);
    centre();
    squares(small, 1);
    steps.pushBack(eng::MoveBy::create(kStep, eng::Vec2(0, -last)));
    centre();
    // 1 + 24 + 12 + 8 + 4 + 1 = 50 moves of 0.03 s make 1.5 s, whatever the distances are.
    return eng::Sequence::create(steps);
}

void TableEffects::startShake(eng::ActionInterval* steps) {
    // Both shakes share one tag, so a new one replaces the one running. The kept action must not
    // be running when it is started again, and a shake cut short leaves the table off centre,
    // hence the reset before the start.
    table_.getTableNode()->stopActionByTag(kShakeTag);
    resetPosition();
    steps->setTag(kShakeTag);
    table_.getTableNode()->runAction(steps);
}

void TableEffects::shake() {
    // Built at the first shake and run again for later ones; the steps refer to this object, which
    // has to outlive them.
    if (!shake_) shake_ = shakeSteps(10, 10, 5, 2, 1);
    startShake(shake_.get());
}

void TableEffects::shakeForFreeze() {
    UICtr::playEffect("freeze.mp3", false, false);
    // Softer than shake(), with the same number of steps and so the same 1.5 s.
    if (!freezeShake_) freezeShake_ = shakeSteps(7, 7, 3, 1, 0);
    startShake(freezeShake_.get());
}

void TableEffects::resetPosition() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    table_.getTableNode()->setPosition(win.width / 2, win.height / 2);
}

// --- the scene change ----------------------------------------------------------------------------------

void TableEffects::revealNewBackground(float waveWidth) {
    const eng::Size screen = table_.getTableScreenSize();
    const float W = screen.width, H = screen.height;
    // The extra time grows with the part of the wave wider than 70; a narrower wave adds none, as
    // a delay cannot be negative.
    const float afterWave = std::max(0.0f, (waveWidth - 70) / kWaveSpeed);
    TableEffectsHost* table = &table_;
    struct Half {
        const char* picture;
        eng::Vec2 at;
        bool fillsLate; // the left half fills after the right one
    };
    const Half halves[] = {{"gameBg1_l.png", {W / 2 - 140, H / 2}, true},
                           {"gameBg1_r.png", {W / 2 + 499, H / 2}, false}};
    for (const Half& h : halves) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(TableArt::sprite(h.picture));
        if (!bar) continue;
        bar->setType(eng::ProgressTimer::Type::BAR);
        // Midpoint 1 with change along x only makes the bar fill from its right edge to the left.
        bar->setMidpoint({1, 0});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(0);
        bar->setPosition(h.at);
        table_.getTableNode()->addChild(bar, 3);
        // The right half fills in 0.8 s while the left one waits, then the left one takes 2.857143
        // s, so the new picture appears in one sweep from right to left. Both fills last 3.657143
        // s in total, so the two bars end together.
        eng::FiniteTimeAction* fill = h.fillsLate
                                          ? static_cast<eng::FiniteTimeAction*>(
                                                eng::Sequence::create(eng::DelayTime::create(0.8f),
                                                                      eng::ProgressTo::create(2.857143f, 100), nullptr))
                                          : eng::Sequence::create(eng::ProgressTo::create(0.8f, 100),
                                                                  eng::DelayTime::create(2.857143f), nullptr);
        // Each bar empties itself at the end and then calls changeBg with itself, so the host gets
        // one call per bar.
        bar->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), fill, eng::DelayTime::create(afterWave),
                                             eng::ProgressTo::create(0, 0),
                                             eng::CallFuncN::create([table](eng::Node* n) { table->changeBg(n); }),
                                             nullptr));
    }
}

// --- the boss warning -------------------------------------------------------------------------------------

void TableEffects::showBossWarning(int fishType) {
    // The host keeps the sound's id, so that endBossWarning can stop it.
    table_.setSoundId(UICtr::playEffect("warningBoss.mp3", false, false));
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    const float W = screen.width, H = screen.height;
    // Made once and then only hidden and shown again; its endless fade goes on in between.
    if (!bossWarningOverlay) {
        bossWarningOverlay = TableArt::sprite("bossComingBg.png");
        const eng::Size s = bossWarningOverlay->getContentSize();
        if (s.width > 0 && s.height > 0) bossWarningOverlay->setScale(W / s.width, H / s.height);
        bossWarningOverlay->setPosition(W / 2, H / 2);
        bossWarningOverlay->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.5f, 64), eng::FadeTo::create(0.2f, 255), nullptr)));
        table_.getTableNode()->addChild(bossWarningOverlay, 7);
    }
    bossWarningOverlay->setVisible(true);
    // A second boss within the time cancels the pending hide, so the overlay gets its full time
    // again.
    bossWarningOverlay->stopActionByTag(kBossWarningHideTag);
    // The 4.1 s match the banner's steps below: 0.2 + 1.5 + 2.0 + 0.4.
    eng::Action* hide = eng::Sequence::create(eng::DelayTime::create(kBossWarningSeconds), TableArt::hideIt(), nullptr);
    hide->setTag(kBossWarningHideTag);
    bossWarningOverlay->runAction(hide);

    eng::Sprite* banner = TableArt::sprite("bosslaixiFontBg.png");
    // The tag carries the fish type to showBossFont, which gets nothing but the banner.
    banner->setTag(fishType);
    const eng::Size b = banner->getContentSize();
    eng::Sprite* font = TableArt::sprite("font_bosslaixi.png");
    font->setPosition(b.width / 2, b.height / 2);
    banner->addChild(font);
    struct Light {
        const char* picture;
        float y;
        int from, to;
    };
    // The upper light asks for frames 1 to 5 and the lower one for 5 to 1, so they run in opposite
    // order.
    for (const Light& l : {Light{"gdt_1.png", b.height, 1, 5}, Light{"gdt_5.png", 0, 5, 1}}) {
        eng::Sprite* light = TableArt::sprite(l.picture);
        light->setPosition(b.width / 2, l.y);
        TableArt::runIf(light, TableArt::forever(TableArt::frames("gdt_%d.png", l.from, l.to, 0.1f)));
        banner->addChild(light);
    }
    // Starts with its right edge on the screen's left edge, just out of sight, and slides in from
    // there.
    banner->setPosition(-b.width / 2, H / 2);
    table_.getTableNode()->addChild(banner, 7);
    TableEffectsHost* table = &table_;
    banner->runAction(
        eng::Sequence::create(eng::MoveTo::create(0.2f, eng::Vec2(W / 2, H / 2)), eng::DelayTime::create(1.5f),
                              eng::CallFuncN::create([table](eng::Node* n) { table->showBossFont(n); }),
                              eng::DelayTime::create(2.0f), eng::FadeOut::create(0.4f),
                              eng::CallFuncN::create([table](eng::Node* n) { table->endShowBossCome(n); }), nullptr));
}

void TableEffects::showBossFont(eng::Node* banner) {
    if (!banner) return;
    const eng::Size b = banner->getContentSize();
    struct Side {
        bool flipped;
        eng::Vec2 from, to;
        float seconds;
    };
    const Side sides[] = {{false, {b.width + 300, 500}, {b.width - 30, b.height / 2 + 30}, 0.2f},
                          {true, {-300, 500}, {30, b.height / 2 + 30}, 0.15f}};
    // The two icons fly in from outside the banner and stop 30 points inside its edges, the left
    // one slightly sooner.
    for (const Side& s : sides) {
        eng::Sprite* icon = TableArt::sprite("blxFontIRcon.png");
        icon->setFlippedX(s.flipped);
        icon->setPosition(s.from);
        banner->addChild(icon);
        icon->runAction(eng::MoveTo::create(s.seconds, s.to));
    }
    // A type without a name picture gets the icons alone. The title drops into place 0.65 s after
    // this call, well within the 2 s the banner still stands.
    if (const char* name = bossName(banner->getTag())) {
        eng::Sprite* title = TableArt::sprite(name);
        title->setPosition(b.width / 2, 500);
        banner->addChild(title);
        title->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                               eng::MoveTo::create(0.15f, eng::Vec2(b.width / 2, 130)), nullptr));
    }
}

void TableEffects::endBossWarning(eng::Node* banner) {
    eng::AudioEngine::getInstance()->stopEffect(table_.getSoundId());
    table_.deleteNode(banner);
}

// --- the background and the bubbles ----------------------------------------------------------------------

void TableEffects::changeBackground() {
    // The right half and the decorations are children of the left one and go with it.
    if (backgroundSprite) table_.deleteNode(backgroundSprite);
    // Every scene shows the first background: the background number the scene change computes
    // picks no picture.
    backgroundSprite = TableArt::sprite("gameBg1_l.png");
    eng::Sprite* right = TableArt::sprite("gameBg1_r.png");
    right->setAnchorPoint({0, 0});
    right->setPosition(999, 0);
    backgroundSprite->addChild(right);
    const eng::Size table = table_.getTableNode()->getContentSize();
    backgroundSprite->setPosition(table.width / 2 - 140, table.height / 2);
    table_.getTableNode()->addChild(backgroundSprite, -1);
    for (const Decoration& d : kDecorations) {
        eng::Sprite* deco = TableArt::sprite(CannonArt::name(d.pattern, 1).c_str());
        deco->setScale(d.scale);
        deco->setRotation(d.rotation);
        deco->setPosition(d.at);
        TableArt::runIf(deco, TableArt::loopedFrames(d.pattern, 1, d.lastFrame, d.secondsPerFrame));
        backgroundSprite->addChild(deco);
    }
}

void TableEffects::addBubbles() {
    const std::string plist = eng::FileUtils::getInstance()->getWritablePath() + "seabubles.plist";
    eng::ParticleSystemQuad* bubbles = eng::ParticleSystemQuad::create(plist);
    // Without a usable particle file there are no bubbles, and nothing else is affected.
    if (!bubbles) return;
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("seabubles.png"))
        bubbles->setDisplayFrame(frame);
    bubbles->setAutoRemoveOnFinish(true);
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    const int W = static_cast<int>(screen.width), H = static_cast<int>(screen.height);
    // The size is raised to at least 1 because a random draw needs a range that is not empty.
    const int x = static_cast<int>(TableArt::rnd(static_cast<unsigned>(std::max(W, 1))));
    const int y = static_cast<int>(TableArt::rnd(static_cast<unsigned>(std::max(H, 1))));
    bubbles->setPosition(static_cast<float>(x), static_cast<float>(y));
    const double dx = W / 2.0 - x, dy = H / 2.0 - y;
    constexpr double kPi = 3.141592653589793;
    // A start on the vertical middle line has no slope to divide by, so the angle is set to 90 or
    // -90 by hand.
    const double turn = dx == 0 ? (dy >= 0 ? 90.0 : -90.0) : std::atan(dy / dx) * 180 / kPi;
    // The arctangent cannot tell a direction from its opposite, so the side picks the base. On
    // 1280 x 720 a start at (320, 180) gives a turn of 29.4 and a rotation of 240.6; the mirrored
    // start (960, 540) gives 60.6, exactly 180 less.
    bubbles->setRotation(static_cast<float>(dx >= 0 ? 270 - turn : 90 - turn));
    table_.getTableNode()->addChild(bubbles);
}
