// The nets that replace a bullet when it hits, ends its flight or explodes.
#include "fishing/cannon/BulletSprite.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Vector.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteFrame.h"
#include "fishing/cannon/BarrelLooks.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/cannon/TableNet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi314 = 3.14f;
// The delay createNetSprite reports when the barrel has no net; otherwise the row's own delay
// replaces it.
constexpr float kNetFrameDelay = 0.04f;

// The cache is indexed by the barrel's number, so a look with a number above BARREL_BOMB needs
// this bound raised first.
constexpr int kBarrelRows = BARREL_BOMB + 1;
constexpr int kLevelSteps = 4;

// The pictures of the nets shown on one table, looked up at the first net of each look and
// kept for the table (a net plays them from here instead of asking for them by name).
struct NetArt {
    // Means that a lookup was made, not that it found pictures; a missing one isn't asked for
    // again on the same table.
    bool found = false;
    eng::RefPtr<eng::SpriteFrame> first;
    eng::Vector<eng::SpriteFrame*> frames;
    // The same frames as plain pointers, the form playFrames is given.
    std::vector<eng::SpriteFrame*> list;
};

struct TableNetArt {
    const eng::Node* table = nullptr;
    NetArt looks[kBarrelRows][kLevelSteps];
    bool normalFound = false;
    eng::RefPtr<eng::SpriteFrame> ring, flash, bubble;

    // Replacing the entries drops their references to the frames and clears the found flags, so
    // the next net looks its pictures up afresh.
    void forget() {
        table = nullptr;
        for (auto& row : looks)
            for (NetArt& art : row) art = NetArt();
        normalFound = false;
        ring = flash = bubble = nullptr;
    }
};

// One cache serves one table at a time and lives until the program ends. The hook is registered
// once, with the cache, and empties it when the engine resets.
TableNetArt& netArtOf(const eng::Node* table) {
    static TableNetArt* art = [] {
        auto* a = new TableNetArt();
        eng::Director::addResetHook([a] { a->forget(); });
        return a;
    }();
    // Asking for another table empties the cache, so a NetArt reference must not be kept across
    // such a call. Within showNet the parent stays the same, and the reference holds.
    if (art->table != table) {
        art->forget();
        art->table = table;
    }
    return *art;
}

// Looks that change with the item level change in four steps (1-3, 4-6, 7-9, 10 and more).
int levelStep(const BarrelLook& look, int level) {
    // Levels in one step share one entry, filled by whichever level comes first, so they must give
    // the same names. These bounds match those of bombBaseName: level 5 is step 1, the g pictures.
    if (look.netOf) return level <= 3 ? 0 : level <= 6 ? 1 : level <= 9 ? 2 : 3;
    // Step 1 is for levels whose frames are withheld, such as electro outside 1 to 10; without it
    // they would share an entry with levels that do have frames.
    return look.netFramesAt && !look.netFramesAt(level) ? 1 : 0;
}

const NetArt& netArt(const eng::Node* table, const BarrelLook& look, int level) {
    NetArt& art = netArtOf(table).looks[look.barrels][levelStep(look, level)];
    if (art.found) return art;
    // Set before the lookup, so a failed one counts as done.
    art.found = true;
    std::string first, frames;
    look.netNames(level, first, frames);
    if (!first.empty()) art.first = CannonArt::frame(first);
    if (!frames.empty()) {
        const int step = look.netFrom <= look.netTo ? 1 : -1;
        // Both ends are included, and the test at the bottom also lets a range run downwards: 0 to
        // 7 asks for eight frames. Frames that aren't found are left out.
        for (int i = look.netFrom;; i += step) {
            if (eng::SpriteFrame* f = CannonArt::frame(CannonArt::name(frames.c_str(), i))) art.frames.pushBack(f);
            if (i == look.netTo) break;
        }
    }
    // Copied only once the loop has added its last frame.
    art.list = art.frames.raw();
    return art;
}

std::string hitSound(BarrelNum barrels) {
    // The number is drawn on each call, even for barrels with one fixed sound.
    const int n = eng::Random::range(1, 3);
    switch (barrels) {
    case BARREL_SCATTER: return "sandan_hit.mp3";
    case BARREL_SAKURA: return CannonArt::name("hit_sakura_%d.mp3", n);
    case BARREL_ICE: return CannonArt::name("hit_ice_%d.mp3", n);
    case BARREL_ELECTRO: return CannonArt::name("hit_rail_%d.mp3", n);
    case BARREL_LASER: return CannonArt::name("hit_ray_%d.mp3", n);
    case BARREL_COMBO: return CannonArt::name("hit_bow_%d.mp3", n);
    case BARREL_HURRICANE: return CannonArt::name("hit_wind_%d.mp3", n);
    case BARREL_FIRE: return CannonArt::name("hit_fire_%d.mp3", n);
    case BARREL_BOMB: return "hit_bomb_1.mp3";
    default: return "net_1.mp3";
    }
}

// Plays the frames (when there are any), then removes the net; `slide` runs alongside.
void playAndGo(eng::Sprite* net, eng::Animation* frames, eng::FiniteTimeAction* slide = nullptr) {
    // Works on a clone because the backpack passes one animation to several nets.
    eng::FiniteTimeAction* play = frames ? static_cast<eng::FiniteTimeAction*>(CannonArt::playOnce(frames->clone()))
                                         : nullptr;
    if (play && slide)
        play = eng::Spawn::create(play, slide, nullptr);
    else if (!play)
        play = slide;
    // The net removes itself after the longer of frames and slide, or at once when it has neither.
    if (play)
        net->runAction(eng::Sequence::create(play, eng::RemoveSelf::create(), nullptr));
    else
        net->runAction(eng::RemoveSelf::create());
}

// The electromagnetic net takes the size of the first fish it hit, within limits.
float electroNetScale(float fishWidth, float fishHeight, const eng::Size& net) {
    // The smaller axis decides. A fish of 150 by 40 on a net of 100 by 100 gives ratios 1.5 and
    // 0.4; the second is raised to 0.5, and 0.5 is the result. A net without width or height
    // counts as 1 on that axis.
    auto limit = [](float s) { return s < 0.5f ? 0.5f : (s > 1.8f ? 1.1f : s); };
    const float sx = net.width > 0 ? limit(fishWidth / net.width) : 1.0f;
    const float sy = net.height > 0 ? limit(fishHeight / net.height) : 1.0f;
    return std::min(sx, sy);
}

} // namespace

// Builds a separate sprite for the backpack, while table nets come from TableNet. On null there
// are no frames either; otherwise the caller adds the sprite to a parent and starts the frames.
eng::Sprite* BulletSprite::createNetSprite(float& frameDelay, eng::Animation*& frames) const {
    frameDelay = kNetFrameDelay;
    frames = nullptr;
    const BarrelLook* look = barrelLook(m_BarrelNum);
    std::string first, pattern;
    if (look) look->netNames(m_CannonLevel, first, pattern);
    // Also covers a barrel without a row, whose names stay empty, so look isn't null below.
    if (first.empty() && pattern.empty()) return nullptr;
    frameDelay = look->netDelay;
    eng::Sprite* net = first.empty() ? nullptr : CannonArt::sprite(first);
    // Some looks have frames but no first picture, and the frames need a sprite to play on.
    if (!net) net = eng::Sprite::create();
    if (!pattern.empty()) frames = CannonArt::animation(pattern.c_str(), look->netFrom, look->netTo, frameDelay);
    if (look->netScale != 1) net->setScale(look->netScale);
    return net;
}

// Without a parent or a look no net appears, but the sound and the removal still follow. The net
// is placed from the bullet's position, rotation and size, so this must happen while the bullet is
// still there.
void BulletSprite::showNet(float) {
    eng::Node* parent = getParent();
    const BarrelLook* look = parent ? barrelLook(m_BarrelNum) : nullptr;
    const NetArt* art = look ? &netArt(parent, *look, m_CannonLevel) : nullptr;
    // A look whose pictures are all missing shows nothing.
    TableNet* net = art && (art->first || !art->list.empty())
                        ? TableNet::take(parent, 6, art->first ? art->first.get() : art->list.front())
                        : nullptr;
    if (net) {
        const float rot = getRotation();
        // Turns a rotation measured from straight up into an angle from the x axis. Rotation 0
        // gives 1.57 and an offset of about (0, h); rotation 90 gives 0 and (h, 0).
        const float a = (90 - rot) * kPi314 / 180;
        const float h = getContentSize().height;
        const float dx = h * std::cos(a), dy = h * std::sin(a);
        net->setRotation(rot + 90);
        if (look->netScale != 1) net->setScale(look->netScale);
        // Half the bullet's height ahead along its flight; the bomb's net stays on the bullet
        // itself.
        net->setPosition(m_BarrelNum == BARREL_BOMB ? getPosition() : getPosition() + eng::Vec2(dx / 2, dy / 2));
        switch (m_BarrelNum) {
        case BARREL_ELECTRO:
            // Replaces the general placement above: this net sits at the stored point and takes
            // the stored turn and size of the fish. With the zero size set by init the scale comes
            // out at 0.5.
            net->setPosition(m_SdpPoint);
            net->setRotation(m_BulletFishRotation);
            net->setScale(electroNetScale(static_cast<float>(m_BulletFishWidth), static_cast<float>(m_BulletFishHeight),
                                          net->getContentSize()));
            net->playFrames(art->list, look->netDelay);
            break;
        case BARREL_SAKURA: {
            const eng::Vec2 at = net->getPosition();
            if (m_CannonLevel >= 2 && m_CannonLevel <= 7 && art->first) {
                // The first offset is at right angles to the flight: for an upright shot it is
                // about (50, 0), to the right.
                eng::Vec2 offsets[2] = {eng::Vec2(50 * std::sin(a), -50 * std::cos(a)),
                                        eng::Vec2(50 * std::cos(a + 60), 50 * std::sin(a + 60))};
                // Level 2 adds one net and levels 3 to 7 add two, the same numbers as the copies
                // the bullet carried.
                const int extra = m_CannonLevel == 2 ? 1 : 2;
                for (int i = 0; i < extra; ++i) {
                    TableNet* more = TableNet::take(parent, 6, art->first.get());
                    if (!more) continue;
                    more->setRotation(net->getRotation());
                    more->setPosition(at + offsets[i]);
                    more->playFrames(art->list, look->netDelay);
                }
            }
            net->playFrames(art->list, look->netDelay);
            break;
        }
        case BARREL_TWO:
        case BARREL_THREE: showNormalNets(parent, net, dx, dy, a); break;
        default: net->playFrames(art->list, look->netDelay); break;
        }
    }
    CannonTableDelegate* table = CannonTableDelegate::getOpenTable();
    // Only the player's own bullets are heard, and only while a table is open.
    if (table && m_PlayerPos == static_cast<int>(table->getMyPostion())) CannonArt::playEffect(hitSound(m_BarrelNum));
    // Comes last because the bullet may be gone afterwards; nothing below may use its members.
    removeSelf(0);
}

// The first net must come from TableNet::take, as it is cast back to that type. Its picture is
// passed on to the other nets, so it must already be set.
void BulletSprite::showNormalNets(eng::Node* parent, eng::Sprite* firstNet, float dx, float dy, float a) {
    TableNetArt& art = netArtOf(parent);
    if (!art.normalFound) {
        // Set first, so pictures that are missing aren't looked up for each hit.
        art.normalFound = true;
        art.ring = CannonArt::frame("putong_netTx_1.png");
        art.flash = CannonArt::frame("putong_netTx_2.png");
        art.bubble = CannonArt::frame("baopo_qipao.png");
    }
    auto* first = static_cast<TableNet*>(firstNet);
    eng::SpriteFrame* netFrame = first->getSpriteFrame();
    TableNet* nets[3] = {first, nullptr, nullptr};
    size_t count = 1;
    // Overrides the position showNet chose, moving the net to half a bullet's height behind the
    // bullet.
    first->setPosition(getPosition() - eng::Vec2(dx / 2, dy / 2));
    const eng::Vec2 at = first->getPosition();
    if (TableNet* second = TableNet::take(parent, 6, netFrame)) {
        second->setRotation(getRotation());
        second->setPosition(at + eng::Vec2(50 * std::sin(a), -50 * std::cos(a)));
        nets[count++] = second;
    }
    if (m_BarrelNum == BARREL_THREE) {
        if (TableNet* third = TableNet::take(parent, 6, netFrame)) {
            // Filled through count, the array has no gaps: if the second net can't be had, the
            // third takes its slot.
            third->setPosition(at + eng::Vec2(50 * std::cos(a + 60), 50 * std::sin(a + 60)));
            nets[count++] = third;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const float ringTurn = art.ring ? static_cast<float>(eng::Random::range(0, 359)) : 0;
        const float flashTurn = art.flash ? static_cast<float>(eng::Random::range(0, 359)) : 0;
        nets[i]->beat(art.ring.get(), art.flash.get(), ringTurn, flashTurn);
    }
    if (TableNetBurst* burst = TableNetBurst::take("baopo_qipao.plist")) {
        if (art.bubble) burst->setDisplayFrame(art.bubble.get());
        burst->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
        // The burst sits halfway between the first two nets, or on the first when it is alone.
        const eng::Vec2 mid = count > 1 ? (nets[0]->getPosition() + nets[1]->getPosition()) * 0.5f : at;
        burst->setPosition(mid);
        parent->addChild(burst, 6);
        burst->showFor(0.5f);
    }
}

// The backpack's counterpart of showNet: no sound and no TableNet, with offsets scaled to the
// preview. Barrels outside the list show no net, but the bullet is still removed.
void BulletSprite::showNetForBackpack(float scale, EFFECT_MOVE_DIREECTION direction) {
    static const BarrelNum shown[] = {BARREL_SAKURA, BARREL_ICE,       BARREL_ELECTRO, BARREL_LASER,
                                      BARREL_COMBO,  BARREL_HURRICANE, BARREL_FIRE,    BARREL_BOMB};
    eng::Node* parent = getParent();
    const bool hasNet = std::find(std::begin(shown), std::end(shown), m_BarrelNum) != std::end(shown);
    float frameDelay = kNetFrameDelay;
    eng::Animation* frames = nullptr;
    eng::Sprite* net = parent && hasNet ? createNetSprite(frameDelay, frames) : nullptr;
    if (net && m_BarrelNum == BARREL_SAKURA) CannonArt::show(net, "yhpb_n_1.png");
    // Without frames the fire net lasts only as long as its slide.
    if (m_BarrelNum == BARREL_FIRE) frames = nullptr;
    if (net) {
        const float rot = getRotation();
        const float a = (90 - rot) * kPi314 / 180;
        const float h = getContentSize().height;
        // An upright bullet 100 high at scale 0.5 gives about (0, 25).
        const eng::Vec2 tip(h * std::cos(a) / 2 * scale, h * std::sin(a) / 2 * scale);
        net->setRotation(rot + 90);
        // Replaces the scale createNetSprite set from the row; the bomb ignores the preview's
        // scale.
        net->setScale(m_BarrelNum == BARREL_BOMB ? 1.0f : scale);
        if (m_BarrelNum == BARREL_ELECTRO) {
            net->setScale(scale * electroNetScale(static_cast<float>(m_BulletFishWidth),
                                                  static_cast<float>(m_BulletFishHeight), net->getContentSize()));
        }
        net->setPosition(getPosition() + tip);
        parent->addChild(net, 6);
        // Makes a new action on each call, as one action can't run on several nets. It returns
        // null for other directions, which playAndGo accepts.
        auto slide = [direction]() -> eng::FiniteTimeAction* {
            if (direction == EFFECT_MOVE_RIGHT) return eng::MoveBy::create(0.48f, eng::Vec2(48, 0));
            if (direction == EFFECT_MOVE_LEFT) return eng::MoveBy::create(0.48f, eng::Vec2(-48, 0));
            return nullptr;
        };
        if (m_BarrelNum == BARREL_SAKURA && m_CannonLevel >= 2 && m_CannonLevel <= 7) {
            const eng::Vec2 at = net->getPosition();
            const eng::Vec2 offsets[2] = {eng::Vec2(50 * std::sin(a), -50 * std::cos(a)) * scale,
                                          eng::Vec2(50 * std::cos(a + 60), 50 * std::sin(a + 60)) * scale};
            const int extra = m_CannonLevel == 2 ? 1 : 2;
            for (int i = 0; i < extra; ++i) {
                eng::Sprite* more = CannonArt::sprite("Yhp_sj_0.png");
                if (!more) continue;
                more->setRotation(net->getRotation());
                more->setScale(scale);
                more->setPosition(at + offsets[i]);
                parent->addChild(more, 6);
                playAndGo(more, frames, slide());
            }
        }
        playAndGo(net, frames, slide());
    }
    removeSelf(0);
}
