/*
 * Plays the opening show of a special result over the dimmed table and leaves an icon with its
 * title parked at the top left. show picks one of five shows by kind; each builds an icon, hangs a
 * title on it and sends it through an entry action to the parking place. They share icon_ with
 * dropIcon and releaseIcon, a plain pointer to a child of the table. Later steps run from node
 * actions or a table timer, after the show method has returned.
 */
#include "minigames/forest_party/ForestPreludes.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/FileUtils.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace slwh {

namespace {

eng::CallFunc* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

void effect(const char* sound) { UICtr::playEffectAtWritePath(sound, false, false); }

} // namespace

// The colour is stored before the switch because the four animals' show reads colour_ only 2.1 s
// later, when it swaps its icon. Other kinds show nothing.
void ForestPreludes::show(int kind, int colour) {
    colour_ = colour;
    switch (kind) {
    case SK_Lightning: showShanDian(); break;
    case SK_ThreeColours: showDaSanYuan(); break;
    case SK_FourAnimals: showDaSiXi(); break;
    case SK_Jackpot: showCaiJin(); break;
    case SK_LampRun: showSongDeng(); break;
    default: break;
    }
}

void ForestPreludes::dropIcon() {
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
}

// icon_ is null afterwards in either case. An icon that is itself the shown node stays a child of
// the table, only invisible; with a null argument the icon is removed.
void ForestPreludes::releaseIcon(eng::Node* shown) {
    if (icon_ && icon_ != shown) icon_->removeFromParent();
    if (icon_ == shown && shown) shown->setVisible(false);
    icon_ = nullptr;
}

void ForestPreludes::parkIcon(eng::Node* icon, float scale, eng::FiniteTimeAction* entry) {
    const float w = host_.showTable().getContentSize().width;
    icon->setPosition(w / 2, 350);
    host_.showTable().addChild(icon, 5);
    icon->runAction(ScreenArt::sequence({entry, eng::Spawn::create(eng::MoveTo::create(0.3f, eng::Vec2(270, 635)),
                                                                   eng::ScaleTo::create(0.3f, scale), nullptr)}));
}

// The title is a child of the icon, so it flies, scales and leaves with it, and the two scales
// multiply: 0.4 on an icon parked at 0.8 shows as 0.32. A drop of 70 ends at y = 60 - 70 = -10,
// just under the icon's lower edge.
void ForestPreludes::addPreludeTitle(eng::Node* icon, const char* picture, float wait, float drop, float scale,
                                     float time) {
    eng::Sprite* title = ScreenArt::sprite(picture);
    title->setName("preludeTitle");
    title->setPosition(icon->getContentSize().width / 2, 60);
    title->setScale(0);
    icon->addChild(title, 1);
    title->runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                           eng::Spawn::create(eng::MoveBy::create(time, eng::Vec2(0, -drop)),
                                                              eng::ScaleTo::create(time, scale), nullptr),
                                           nullptr));
}

// The title's wait equals the icon's 0.3 s of growing, so it comes out once the icon is big.
// Growing, 1.5 s of waiting and 0.3 s of flight park the icon 2.1 s after the call.
void ForestPreludes::popIcon(const char* picture, const char* titlePicture) {
    if (icon_) icon_->removeFromParent();
    eng::Sprite* icon = ScreenArt::sprite(picture);
    icon->setScale(0);
    icon_ = icon;
    addPreludeTitle(icon, titlePicture, 0.3f, 70, 0.4f, 0.3f);
    parkIcon(icon, 0.8f,
             eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 1.5f)),
                                   eng::DelayTime::create(1.5f), nullptr));
}

void ForestPreludes::burst(const char* plist, const eng::Vec2& at) {
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(eng::FileUtils::getInstance()->getWritablePath() +
                                                                 plist);
    // A particle file that cannot be loaded costs only the effect; the show around it goes on.
    if (!p) return;
    p->setAutoRemoveOnFinish(true);
    p->setPosition(at);
    host_.showTable().addChild(p, 5);
}

void ForestPreludes::showShanDian() {
    host_.dimTable();
    const float w = host_.showTable().getContentSize().width;
    effect("slwh_lighting.mp3");
    eng::Sprite* bolt = ScreenArt::sprite("shandian_0.png");
    bolt->setPosition(w / 2, 390);
    host_.addShowNode(bolt, 5);
    // The bolt hides after its frames but stays on the table until the last step, because the
    // pause and the callback that brings the icon are its own actions and end with it.
    bolt->runAction(ScreenArt::sequence({ScreenArt::once(ScreenArt::frames("shandian_%d.png", 0, 9, 0.1f)),
                                         ScreenArt::hideIt(), eng::DelayTime::create(0.5f), call([this] {
                                             effect("slwh_gxz_double.mp3");
                                             popIcon("slwh_shandianIcon.png", "slwh_font_sandian.png");
                                         }),
                                         ScreenArt::removeIt()}));
}

void ForestPreludes::showDaSanYuan() {
    host_.dimTable();
    const float w = host_.showTable().getContentSize().width;
    effect("slwh_threecircles.mp3");
    const struct {
        const char* name;
        eng::Vec2 at;
    } circles[3] = {{"redCirle.png", {w / 2 - 200, 550}},
                    {"greenCirle.png", {w / 2 + 200, 550}},
                    {"yellowCirle.png", {w / 2, 150}}};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* circle = ScreenArt::sprite(circles[i].name);
        circle->setPosition(circles[i].at);
        host_.addShowNode(circle, 5);
        // Only the first circle carries the follow-up, or the burst and the icon would come three
        // times. w is captured by value because the callback runs after this method has returned.
        eng::FiniteTimeAction* after = i == 0 ? call([this, w] {
            effect("slwh_stars.mp3");
            burst("dsy_guanghuan3.plist", eng::Vec2(w / 2, 350));
            // The wait runs on the table, since the circle removes itself right after this
            // callback and would take its own actions along.
            host_.showTable().scheduleOnce(
                [this](float) {
                    if (icon_) icon_->removeFromParent();
                    eng::Sprite* icon = ScreenArt::sprite("slwh_dasanyuan_0.png");
                    icon->setScale(2);
                    icon_ = icon;
                    addPreludeTitle(icon, "slwh_font_dasanyuan.png", 0, 70, 0.4f, 0.3f);
                    eng::ActionInterval* turns = ScreenArt::once(
                        ScreenArt::frames("slwh_dasanyuan_%d.png", 0, 6, 0.1f));
                    parkIcon(icon, 0.7f,
                             ScreenArt::sequence(
                                 {eng::DelayTime::create(1.5f), turns ? eng::Repeat::create(turns, 3) : nullptr}));
                },
                1.0f, "slwhThreeColourIcon");
        })
                                              : nullptr;
        circle->runAction(ScreenArt::sequence({eng::Spawn::create(eng::MoveTo::create(0.5f, eng::Vec2(w / 2, 350)),
                                                                  eng::ScaleTo::create(0.5f, 0.4f), nullptr),
                                               after, ScreenArt::removeIt()}));
    }
}

void ForestPreludes::showDaSiXi() {
    host_.dimTable();
    effect("slwh_fourhappiness.mp3");
    if (icon_) icon_->removeFromParent();
    eng::Node* group = eng::Node::create();
    // A bare node has no size. This one gives addPreludeTitle its middle (120 / 2 = 60), and the
    // centred anchor makes the group scale about its middle.
    group->setContentSize(eng::Size(120, 120));
    group->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The waits differ by the 0.2 s each animal takes to grow, so they pop up one after another
    // from the lion to the monkey. The last is full at 0.8 s, before the title starts at 1.0 s.
    const struct {
        AnimalType kind;
        eng::Vec2 at;
        float turn, wait;
    } four[4] = {{AT_Monkey, {30, 90}, -15, 0.6f},
                 {AT_Rabbit, {90, 90}, 15, 0.4f},
                 {AT_Panda, {90, 40}, 15, 0.2f},
                 {AT_Lion, {30, 30}, -15, 0}};
    for (const auto& a : four) {
        AnimalSprite* f = AnimalSprite::createWithType(a.kind);
        if (!f) continue;
        f->setPosition(a.at);
        f->setRotation(a.turn);
        f->setScale(0);
        f->showFace(AnimalSprite::FaceHappy, -1);
        group->addChild(f);
        f->runAction(eng::Sequence::create(eng::DelayTime::create(a.wait), eng::ScaleTo::create(0.2f, 1),
                                           call([] { effect("slwh_fouranimals.mp3"); }), nullptr));
    }
    icon_ = group;
    addPreludeTitle(group, "slwh_font_dasixi.png", 1.0f, 80, 0.4f, 0.2f);
    parkIcon(group, 0.7f,
             eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.5f), eng::DelayTime::create(1.5f), nullptr));
    // Runs beside the parking sequence and is timed to it: 0.3 + 1.5 + 0.3 = 2.1 s. If those times
    // change, this one must follow, or the swap happens away from the parking place.
    group->runAction(eng::Sequence::create(eng::DelayTime::create(2.1f), call([this, group] {
                                               if (icon_ != group) return;
                                               group->removeFromParent();
                                               const int colour = colour_;
                                               // The figure's type is chosen by colour, so colour 2
                                               // asks for type 14. It is set straight on the end
                                               // point of parkIcon's flight and needs no entry of
                                               // its own.
                                               AnimalSprite* icon = AnimalSprite::createWithType(
                                                   static_cast<AnimalType>(12 + colour));
                                               icon_ = icon;
                                               if (!icon) return;
                                               icon->setPosition(270, 635);
                                               host_.showTable().addChild(icon, 5);
                                               eng::Sprite* title = ScreenArt::sprite("slwh_font_dasixi.png");
                                               title->setName("preludeTitle");
                                               title->setPosition(icon->getContentSize().width / 2, -5);
                                               title->setScale(0.3f);
                                               icon->addChild(title, 1);
                                           }),
                                           nullptr));
}

void ForestPreludes::showCaiJin() {
    eng::Sprite* board = host_.bonusBoard();
    host_.dimTable();
    const float w = host_.showTable().getContentSize().width;
    // The board may still blink and bob from an earlier jackpot. Both stop before the position is
    // reset, because the bob moves relative to where the board stands and a second one would add
    // to it.
    board->stopAllActions();
    board->setLocalZOrder(6);
    board->setPosition(0, 682);
    effect("slwh_gxz_bonus.mp3");
    eng::Animation* blink = MediaKit::animationOf({"bonusYellow.png", "bonusGreen.png"}, 0.3f);
    if (blink && !blink->getFrames().empty()) board->runAction(eng::RepeatForever::create(eng::Animate::create(blink)));
    eng::Action* bob = eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.5f, eng::Vec2(0, 8)), eng::MoveBy::create(0.5f, eng::Vec2(0, -8)), nullptr));
    bob->setTag(kBobTag);
    board->runAction(bob);
    // The number of 30-unit steps between the margins: a table 1280 wide gives (1280 - 200) / 30 =
    // 36. The lower limit of 1 keeps a narrow table from giving zero or a negative number, which
    // must not be converted to unsigned.
    const unsigned spread = static_cast<unsigned>(std::max(1.0f, (w - 200) / 30));
    for (int i = 0; i < 5; ++i) {
        effect("slwh_firework.mp3");
        // An empty node is the rocket; only its position matters. Each starts 0.1 s after the one
        // before and rises 500 in a second, and its burst goes off where it then stands, the last
        // at 0.4 + 1.0 = 1.4 s.
        eng::Node* trail = eng::Node::create();
        trail->setPosition(100 + 30 * static_cast<float>(ScreenArt::rnd(spread)), 0);
        host_.addShowNode(trail, 5);
        trail->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * static_cast<float>(i)),
                                               eng::MoveBy::create(1.0f, eng::Vec2(0, 500)),
                                               call([this, trail] { burst("slwh_lihua.plist", trail->getPosition()); }),
                                               eng::RemoveSelf::create(), nullptr));
    }
    popIcon("slwh_caijinIcon.png", "slwh_fontCaiJin.png");
}

// The icon keeps scale 0 for 1.5 s while the burst started in the last line plays alone. Then it
// pops up among two more bursts, waits and flies, and is parked 3.6 s after the call.
void ForestPreludes::showSongDeng() {
    host_.dimTable();
    const float w = host_.showTable().getContentSize().width;
    effect("slwh_bonuslights.mp3");
    if (icon_) icon_->removeFromParent();
    AnimalSprite* icon = AnimalSprite::createWithType(AT_LampRun);
    if (!icon) return;
    icon->setScale(0);
    icon_ = icon;
    // The title has finished growing by 0.6 s, while the icon is still at scale 0, so it comes up
    // together with the icon, already in place.
    addPreludeTitle(icon, "slwh_font_caideng.png", 0.3f, 80, 0.6f, 0.3f);
    parkIcon(icon, 0.51f,
             eng::Sequence::create(eng::DelayTime::create(1.5f), call([this, w] {
                                       effect("slwh_gxz_light.mp3");
                                       effect("slwh_stars.mp3");
                                       burst("baozha.plist", eng::Vec2(w / 2, 350));
                                       burst("slwh_songdeng_point_con.plist", eng::Vec2(w / 2, 350));
                                   }),
                                   eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 1)),
                                   eng::DelayTime::create(1.5f), nullptr));
    burst("slwh_songdeng_luoxuanxian.plist", eng::Vec2(w / 2, 350));
}

} // namespace slwh
