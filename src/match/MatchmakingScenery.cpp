/*
 * Builds the animated backdrop of the matchmaking screen and keeps its mascot moving. Everything
 * is laid out once in the container, and most parts then run on endless actions, while the cloud
 * and the light spot start a new random round each time one ends. The mascot works as a chain:
 * each finished animation raises an event that picks the next one, with a counter and a next name
 * as its memory. Layout comes first, then start, and stop breaks the chain. Action callbacks hold
 * a pointer to this object, so it has to outlive the nodes running them.
 */
#include "match/MatchmakingScenery.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/Armature.h"
#include "engine/ui/Layout.h"
#include "match/MatchJoin.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"

namespace {

constexpr int kLoop = -1;
// Marks the mascot's pause on the container, so stop can cancel that one action.
constexpr int kMascotDelayTag = 311;
// The width of the cloud and light strips and also part of the cloud's travel, so the two have to
// change together.
constexpr float kClipW = 1040;

// A fresh uniform number in [0, 1).
float r01() { return static_cast<float>(ScreenArt::rnd(10000)) / 10000.0f; }

// Additive blending adds the sprite's colour to what is behind it, so dark parts of the art vanish
// and bright parts glow.
eng::Sprite* additive(eng::Sprite* s) {
    s->setBlendFunc(eng::BlendFunc::ADDITIVE);
    return s;
}

// A frame animation of the art played for ever on a node, when its frames exist.
void loopFrames(eng::Node* node, int fps, const char* pattern, int first, int count) {
    eng::ActionInterval* once = MediaKit::createAnimateAction(fps, pattern, first, count, 1);
    if (once) node->runAction(eng::RepeatForever::create(once));
}

eng::Sprite* at(eng::Node* parent, const char* name, float x, float y, int z = 0) {
    eng::Sprite* s = ScreenArt::sprite(name);
    s->setPosition(x, y);
    parent->addChild(s, z);
    return s;
}

} // namespace

void MatchmakingScenery::initStaticUIShow(eng::Node* container, float w, float h) {
    // Kept because the mascot's pause later runs as an action on the container.
    container_ = container;
    const float cx = w / 2;
    const float cy = h / 2;
    // The frame.
    at(container, "byfish_bisaixq_decT2.png", cx, 722, -5);
    eng::Node* frame = ScreenArt::nine("byfish_bisai_midbg.png", eng::Rect(57, 54, 59, 58), eng::Size(1066, 603));
    frame->setPosition(cx, 310);
    container->addChild(frame, -5);
    eng::Sprite* ground = at(container, "byfish_dkbisaip_bg.png", cx, cy - 59, -5);
    const eng::Size groundSize = ground->getContentSize();
    // The ground is stretched to 1040 x 550 whatever its art measures; art without a size is left
    // alone to avoid dividing by zero.
    if (groundSize.width > 0 && groundSize.height > 0) {
        ground->setScaleX(1040 / groundSize.width);
        ground->setScaleY(550 / groundSize.height);
    }

    // The drifting cloud.
    auto* sky = eng::ui::Layout::create();
    sky->setContentSize(eng::Size(kClipW, 400));
    sky->setAnchorPoint({0.5f, 0.5f});
    // Clipping cuts the cloud at the strip's edges, so it slides in and out of view.
    sky->setClippingEnabled(true);
    sky->setPosition(cx, cy);
    sky->setName("cloud_layout");
    container->addChild(sky, -5);
    cloud_ = ScreenArt::sprite("byfish_dksPp_yun_0.png");
    cloud_->setName("sprite_cloud");
    cloud_->setAnchorPoint({0.5f, 0});
    sky->addChild(cloud_);
    // The random part runs from -50 to 50, which puts the first crossing between 240 and 340 up.
    // Later crossings use 320 as their middle.
    drift(cloud_, 290 + (2 * r01() - 1) * 50);

    // The light spot.
    auto* light = eng::ui::Layout::create();
    light->setContentSize(eng::Size(kClipW, 550));
    light->setAnchorPoint({0.5f, 0.5f});
    light->setClippingEnabled(true);
    light->setPosition(cx, cy - 59);
    container->addChild(light, -1);
    eng::Sprite* spot = additive(ScreenArt::sprite("byfish_dksPp_guangban_0.png"));
    spot->setName("sprite_light_spot");
    // The off-centre anchor makes the spot swing around a point near its right side, which is
    // pinned to the strip's upper right corner.
    spot->setAnchorPoint({0.78f, 0.5f});
    spot->setScale(2);
    spot->setPosition(kClipW, 550);
    light->addChild(spot);
    // The turn of zero length sets the angle back to 0 at the start of each round. Without it
    // every round would go on from the last angle, 180 degrees further.
    spot->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::RotateTo::create(0, 0), eng::RotateBy::create(60, -180), eng::DelayTime::create(2), nullptr)));
    fadeInOut(spot);

    // The islands under seats 3, 4, 1 and 2, each with its water.
    const struct {
        float x, y;
        const char* water;
        float dx, dy, turn;
    } islands[] = {{cx - 319, cy - 186, "byfish_dks_waterzx__%d.png", 0, -12, 0},
                   {cx + 324, cy - 195, "byfish_dks_wateryx__%d.png", -6.8f, 0, 2},
                   {cx - 249, cy + 26, "byfish_dks_waterzs__1_%d.png", -9, -5, 0},
                   {cx + 326, cy - 4, "byfish_dks_waterys__%d.png", 0, -10, 10}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "byfish_dkbisaip_dao" + std::to_string(i + 1) + ".png";
        at(container, name.c_str(), islands[i].x, islands[i].y, -2);
        // The first frame serves as the still picture, so the water shows even when its animation
        // cannot be built.
        const std::string first = MediaKit::frameName(islands[i].water, 0);
        eng::Sprite* water = additive(
            at(container, first.c_str(), islands[i].x + islands[i].dx, islands[i].y + islands[i].dy, -4));
        water->setRotation(islands[i].turn);
        // Seven frames, 0 to 6, at 12 a second make a round of a little over half a second.
        loopFrames(water, 12, islands[i].water, 0, 7);
    }

    // The decorations.
    at(container, "byfish_bisai_decleft.png", 135.15f, 314.2f);
    at(container, "byfish_bisai_decdown.png", 643, 10.83f);
    at(container, "byfish_bisai_decright.png", 1153, 313.83f);
    for (float dx : {-446.0f, 446.0f}) {
        if (auto* sparks = eng::ParticleSystemQuad::create("lz_dksfq_jbzs.plist")) {
            sparks->setPosition(cx + dx, cy - 285);
            container->addChild(sparks);
        }
    }
    at(container, "byfish_bisaixq_decT.png", cx, 564)->setAnchorPoint({1, 0.5f});
    // One picture makes both halves of the title: the first ends at cx, and its mirror image
    // starts one unit earlier, so the halves overlap and leave no gap.
    eng::Sprite* mirrored = at(container, "byfish_bisaixq_decT.png", cx - 1, 564);
    mirrored->setAnchorPoint({0, 0.5f});
    mirrored->setFlippedX(true);
    at(container, "byfish_bisaixq_decL.png", 108.2f, 249.2f);
    at(container, "byfish_bisaixq_decL.png", 1174.2f, 249.2f)->setFlippedX(true);
    at(container, "byfish_dkbisaixq_decL.png", cx - 269, cy + 242, 2)->setName("title_dec_sprite1");
    at(container, "byfish_dkbisaixq_decR.png", cx + 291, cy + 242, 2)->setName("title_dec_sprite2");

    // The "VS" emblem: frames, a bounce and a squash, all for ever.
    eng::Sprite* vs = at(container, "byfish_dksPp_vs_000.png", cx, 327, 1);
    vs->setName("sprite_vs");
    loopFrames(vs, 5, "byfish_dksPp_vs_%03d.png", 0, 4);
    // The four moves add up to zero (-5 + 35 - 7 - 23), so the emblem does not wander over many
    // rounds. They last about 1.208 s, the same as the squash below, which keeps the two in step.
    vs->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(1.0f / 6, eng::Vec2(0, -5)), eng::MoveBy::create(0.25f, eng::Vec2(0, 35)),
        eng::MoveBy::create(0.375f, eng::Vec2(0, -7)), eng::MoveBy::create(0.4167f, eng::Vec2(0, -23)), nullptr)));
    vs->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(1.0f / 6, 1.1f, 0.9f), eng::ScaleTo::create(0.25f, 0.9f, 1.1f),
        eng::ScaleTo::create(0.2083f, 0.95f, 1.05f), eng::ScaleTo::create(0.5833f, 1, 1), nullptr)));
    eng::Sprite* lightning = additive(at(container, "byfish_dksPp_VSSD_0.png", cx, 340, 1));
    lightning->setName("sprite_vs_light");
    lightning->setScale(1.2f);
    // Hidden at first; each round waits, shows the lightning, plays its 18 frames and hides it
    // again before the next wait.
    lightning->setVisible(false);
    eng::FiniteTimeAction* flash = MediaKit::createAnimateAction(23, "byfish_dksPp_VSSD_%d.png", 0, 18, 1);
    lightning->runAction(
        eng::RepeatForever::create(ScreenArt::sequence({eng::DelayTime::create(0.4167f), ScreenArt::showIt(), flash,
                                                        ScreenArt::hideIt(), eng::DelayTime::create(0.0417f)})));

    // The mascot.
    auto* shore = eng::ui::Layout::create();
    shore->setContentSize(eng::Size(1100, 300));
    shore->setAnchorPoint({0.5f, 0});
    shore->setClippingEnabled(true);
    shore->setPosition(cx, 26);
    container->addChild(shore, 0);
    mascot_ = match::skeleton("db_pangxie", kLoop);
    if (mascot_) {
        mascot_->setName("db_pangxie");
        mascot_->setAnchorPoint({0.5f, 0});
        // Half of the strip's 1100 is its middle, and the mascot's base lies 5 under the lower
        // edge, where the clipping cuts it off.
        mascot_->setPosition(550, -5);
        shore->addChild(mascot_);
    }
}

// Sends the cloud across once. It starts centred half its width left of the strip and travels its
// width plus the strip's: a cloud 200 wide goes from -100 to 1140. A crossing takes 80 to 100 s,
// and a new scale from 1 to 1.5 is drawn each time.
void MatchmakingScenery::drift(eng::Node* cloud, float y) {
    const float width = cloud->getContentSize().width;
    const float r = r01();
    cloud->setScale(1 + r01() * 0.5f);
    cloud->setPosition(-width / 2, y);
    cloud->runAction(eng::Sequence::create(eng::MoveBy::create(80 + 20 * r, eng::Vec2(width + kClipW, 0)),
                                           eng::CallFunc::create([this, cloud] { moveDoneCallback(cloud); }), nullptr));
}

// Starts the next crossing at a new height, which keeps the cloud going without a repeating action
// that would reuse the same random values.
void MatchmakingScenery::moveDoneCallback(eng::Node* cloud) { drift(cloud, 320 + (2 * r01() - 1) * 50); }

// One pulse from a dim level of 20..99 up to full and back, then a new one with fresh numbers. The
// time for each half follows the distance: from 55 with a divisor of 200 it is (255 - 55) / 200 =
// 1 s.
void MatchmakingScenery::fadeInOut(eng::Node* spot) {
    const unsigned b = ScreenArt::rnd(80) + 20;
    const float seconds = static_cast<float>(255 - b) / static_cast<float>(ScreenArt::rnd(250) + 160);
    spot->setOpacity(static_cast<uint8_t>(b));
    spot->runAction(eng::Sequence::create(eng::FadeTo::create(seconds, 255),
                                          eng::FadeTo::create(seconds, static_cast<uint8_t>(b)),
                                          eng::CallFunc::create([this, spot] { fadeInOut(spot); }), nullptr));
}

void MatchmakingScenery::start() {
    // The listener is added only while none is registered, since a second one would handle each
    // finished animation twice and push the chain ahead.
    if (mascot_ && listener_ < 0) {
        listener_ = mascot_->addEventListener(eng::ArmatureEventType::COMPLETE, [this](const eng::ArmatureEvent& e) {
            animationEventHandler(e.animationName);
        });
    }
    play("appear", 1);
}

void MatchmakingScenery::stop() {
    if (!mascot_) return;
    // The listener goes before the mascot is stopped, so stopping cannot trigger another step.
    // Setting the id to -1 lets start register again.
    if (listener_ >= 0) mascot_->removeEventListener(listener_);
    listener_ = -1;
    mascot_->stop();
    // A pause still running would otherwise call randomPick later and set the mascot moving again.
    // The cloud, light and emblem actions are not touched here.
    if (container_) container_->stopActionByTag(kMascotDelayTag);
}

void MatchmakingScenery::play(const std::string& name, int times) {
    mascotPlaying_ = name;
    // Without a skeleton only the name is recorded, and the rest of the scenery works as usual.
    if (mascot_) mascot_->play(name, times);
}

// The numbers are 0, 1 and 2, so the default branch takes 0 and brings the mascot back through
// "appear", which starts the full cycle again.
void MatchmakingScenery::randomPick() {
    switch (ScreenArt::rnd(3)) {
    case 1: play("specal an01", 1); break;
    case 2: play("specal an02", 1); break;
    default: play("appear", 1); break;
    }
}

// The chain runs appear, idle twice, "specal an", idle with three loops, leave, a pause of 2 s and
// then a random pick. The names have to match those in the skeleton's data exactly, odd spelling
// included, or the chain stops.
void MatchmakingScenery::animationEventHandler(const std::string& finished) {
    if (finished == "appear") {
        mascotIdleCount_ = 0;
        mascotNext_ = "specal an";
        play("idle", 1);
    } else if (finished == "idle") {
        ++mascotIdleCount_;
        // Tested before the counter, so the idle that follows "specal an" leads straight to
        // leaving.
        if (mascotNext_ == "leave") {
            mascotIdleCount_ = 0;
            // After "appear" the first idle ends with a count of 1 and is played again; the second
            // ends with 2 and goes on to the stored next animation.
            play("leave", 1);
        } else if (mascotIdleCount_ > 1) {
            mascotIdleCount_ = 0;
            play(mascotNext_, 1);
        } else {
            play("idle", 1);
        }
    } else if (finished == "specal an") {
        mascotIdleCount_ = 0;
        mascotNext_ = "leave";
        play("idle", 3);
    } else if (finished == "specal an01" || finished == "specal an02") {
        // These two do not return to idle: another pick follows at once, so they can repeat
        // several times before "appear" comes up.
        randomPick();
    } else if (finished == "leave") {
        // Nothing plays during the pause, so the current name is emptied until randomPick sets it
        // again.
        mascotPlaying_.clear();
        if (!container_) return;
        eng::Action* later = eng::Sequence::create(eng::DelayTime::create(2.0f),
                                                   eng::CallFunc::create([this] { randomPick(); }), nullptr);
        later->setTag(kMascotDelayTag);
        container_->runAction(later);
    }
}
