// The nets that replace a bullet when it hits, ends its flight or explodes.
#include "fishing/cannon/BulletSprite.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi314 = 3.14f;
constexpr float kNetFrameDelay = 0.04f;

struct NetLook {
    BarrelNum barrels;
    const char* first;   // first picture; null: the net starts empty
    const char* frames;  // frame pattern; null: no frames
    int from, to;
};

const NetLook* netLook(BarrelNum barrels) {
    static const NetLook looks[] = {
        {BARREL_TWO, "putong_net.png", nullptr, 0, 0},
        {BARREL_THREE, "putong_net.png", nullptr, 0, 0},
        {BARREL_SCATTER, "sdbn_0.png", "sdbn_%d.png", 0, 7},
        {BARREL_SAKURA, "Yhp_sj_0.png", "Yhp_sj_%d.png", 0, 11},
        {BARREL_ICE, "hbpb_n_1.png", "hbpb_n_%d.png", 1, 7},
        {BARREL_ELECTRO, "dcp_yu_tx0.png", "dcp_yu_tx%d.png", 0, 11},
        {BARREL_LASER, "Lsp_sj_0.png", "Lsp_sj_%d.png", 0, 7},
        {BARREL_LASER_BEAM, nullptr, "Lsp_sj_%d.png", 0, 7},
        {BARREL_COMBO, "ljp_sj_0.png", "ljp_sj_%d.png", 0, 3},
        {BARREL_HURRICANE, "Jfp_sj_0.png", "Jfp_sj_%d.png", 0, 10},
        {BARREL_FIRE, "hyp_n_0.png", "hyp_n_%d.png", 0, 7},
        {BARREL_DRILL, nullptr, "Ztp_sj_%d.png", 0, 21},
    };
    for (const NetLook& look : looks) {
        if (look.barrels == barrels) return &look;
    }
    return nullptr;
}

std::string hitSound(BarrelNum barrels) {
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
    eng::FiniteTimeAction* play = frames ? static_cast<eng::FiniteTimeAction*>(CannonArt::playOnce(frames->clone())) : nullptr;
    if (play && slide) play = eng::Spawn::create(play, slide, nullptr);
    else if (!play) play = slide;
    if (play) net->runAction(eng::Sequence::create(play, eng::RemoveSelf::create(), nullptr));
    else net->runAction(eng::RemoveSelf::create());
}

// The electromagnetic net takes the size of the first fish it hit, within limits.
float electroNetScale(float fishWidth, float fishHeight, const eng::Size& net) {
    auto limit = [](float s) { return s < 0.5f ? 0.5f : (s > 1.8f ? 1.1f : s); };
    const float sx = net.width > 0 ? limit(fishWidth / net.width) : 1.0f;
    const float sy = net.height > 0 ? limit(fishHeight / net.height) : 1.0f;
    return std::min(sx, sy);
}

} // namespace

eng::Sprite* BulletSprite::createNetSprite(float& frameDelay, eng::Animation*& frames) const {
    frameDelay = kNetFrameDelay;
    frames = nullptr;
    if (m_BarrelNum == BARREL_BOMB) {
        const std::string base = bombBaseName("net", m_CannonLevel);
        eng::Sprite* net = CannonArt::sprite(base + "_0.png");
        if (!net) net = eng::Sprite::create();
        frames = CannonArt::animation((base + "_%d.png").c_str(), 0, 10, frameDelay);
        return net;
    }
    const NetLook* look = netLook(m_BarrelNum);
    if (!look) return nullptr;
    if (m_BarrelNum == BARREL_DRILL) frameDelay = 0.132f;
    eng::Sprite* net = look->first ? CannonArt::sprite(look->first) : nullptr;
    if (!net) net = eng::Sprite::create();
    const bool framesForLevel = m_BarrelNum != BARREL_ELECTRO || (m_CannonLevel >= 1 && m_CannonLevel <= 10);
    if (look->frames && framesForLevel) frames = CannonArt::animation(look->frames, look->from, look->to, frameDelay);
    if (m_BarrelNum == BARREL_DRILL) net->setScale(3);
    return net;
}

void BulletSprite::showNet(float) {
    eng::Node* parent = getParent();
    float frameDelay = kNetFrameDelay;
    eng::Animation* frames = nullptr;
    eng::Sprite* net = parent ? createNetSprite(frameDelay, frames) : nullptr;
    if (net) {
        const float rot = getRotation();
        const float a = (90 - rot) * kPi314 / 180;
        const float h = getContentSize().height;
        const float dx = h * std::cos(a), dy = h * std::sin(a);
        net->setRotation(rot + 90);
        parent->addChild(net, 6);
        net->setPosition(m_BarrelNum == BARREL_BOMB ? getPosition() : getPosition() + eng::Vec2(dx / 2, dy / 2));
        switch (m_BarrelNum) {
        case BARREL_ELECTRO:
            net->setPosition(m_SdpPoint);
            net->setRotation(m_BulletFishRotation);
            net->setScale(electroNetScale(static_cast<float>(m_BulletFishWidth), static_cast<float>(m_BulletFishHeight),
                                          net->getContentSize()));
            playAndGo(net, frames);
            break;
        case BARREL_SAKURA: {
            const eng::Vec2 at = net->getPosition();
            if (m_CannonLevel >= 2 && m_CannonLevel <= 7) {
                eng::Vec2 offsets[2] = {eng::Vec2(50 * std::sin(a), -50 * std::cos(a)),
                                        eng::Vec2(50 * std::cos(a + 60), 50 * std::sin(a + 60))};
                const int extra = m_CannonLevel == 2 ? 1 : 2;
                for (int i = 0; i < extra; ++i) {
                    eng::Sprite* more = CannonArt::sprite("Yhp_sj_0.png");
                    if (!more) continue;
                    more->setRotation(net->getRotation());
                    more->setPosition(at + offsets[i]);
                    parent->addChild(more, 6);
                    playAndGo(more, frames);
                }
            }
            playAndGo(net, frames);
            break;
        }
        case BARREL_TWO:
        case BARREL_THREE:
            showNormalNets(parent, net, dx, dy, a);
            break;
        default:
            playAndGo(net, frames);
            break;
        }
    }
    CannonTableDelegate* table = CannonTableDelegate::getOpenTable();
    if (table && m_PlayerPos == static_cast<int>(table->getMyPostion())) CannonArt::playEffect(hitSound(m_BarrelNum));
    removeSelf(0);
}

void BulletSprite::showNormalNets(eng::Node* parent, eng::Sprite* first, float dx, float dy, float a) {
    // Every net of the hit shows the same pictures: each is looked up once here, not once per net.
    eng::SpriteFrame* netFrame = CannonArt::frame("putong_net.png");
    eng::SpriteFrame* ringFrame = CannonArt::frame("putong_netTx_1.png");
    eng::SpriteFrame* flashFrame = CannonArt::frame("putong_netTx_2.png");
    auto spriteOf = [](eng::SpriteFrame* f) { return f ? eng::Sprite::createWithSpriteFrame(f) : nullptr; };
    std::vector<eng::Sprite*> nets{first};
    first->setPosition(getPosition() - eng::Vec2(dx / 2, dy / 2));
    const eng::Vec2 at = first->getPosition();
    if (eng::Sprite* second = spriteOf(netFrame)) {
        second->setRotation(getRotation());
        second->setPosition(at + eng::Vec2(50 * std::sin(a), -50 * std::cos(a)));
        parent->addChild(second, 6);
        nets.push_back(second);
    }
    if (m_BarrelNum == BARREL_THREE) {
        if (eng::Sprite* third = spriteOf(netFrame)) {
            third->setPosition(at + eng::Vec2(50 * std::cos(a + 60), 50 * std::sin(a + 60)));
            parent->addChild(third, 6);
            nets.push_back(third);
        }
    }
    for (eng::Sprite* net : nets) {
        net->setScale(0.78f);
        net->runAction(eng::Sequence::create(eng::ScaleTo::create(0.04f, 1.02f), eng::ScaleTo::create(0.06f, 0.97f),
                                             eng::ScaleTo::create(0.09f, 1.01f), eng::ScaleTo::create(0.11f, 1.02f),
                                             eng::RemoveSelf::create(), nullptr));
        const eng::Vec2 centre(net->getContentSize().width / 2, net->getContentSize().height / 2);
        if (eng::Sprite* ring = spriteOf(ringFrame)) {
            ring->setRotation(static_cast<float>(eng::Random::range(0, 359)));
            ring->setPosition(centre);
            net->addChild(ring);
            ring->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 2.2f), eng::RemoveSelf::create(), nullptr));
        }
        if (eng::Sprite* flash = spriteOf(flashFrame)) {
            flash->setRotation(static_cast<float>(eng::Random::range(0, 359)));
            flash->setScale(0);
            flash->setPosition(centre);
            net->addChild(flash);
            flash->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.2f), eng::RemoveSelf::create(), nullptr));
        }
    }
    if (eng::ParticleSystemQuad* burst = eng::ParticleSystemQuad::create("baopo_qipao.plist")) {
        if (eng::SpriteFrame* f = CannonArt::frame("baopo_qipao.png")) burst->setDisplayFrame(f);
        burst->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
        const eng::Vec2 mid = nets.size() > 1 ? (nets[0]->getPosition() + nets[1]->getPosition()) * 0.5f : at;
        burst->setPosition(mid);
        parent->addChild(burst, 6);
        burst->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::RemoveSelf::create(), nullptr));
    }
}

void BulletSprite::showNetForBackpack(float scale, EFFECT_MOVE_DIREECTION direction) {
    static const BarrelNum shown[] = {BARREL_SAKURA, BARREL_ICE,       BARREL_ELECTRO, BARREL_LASER,
                                      BARREL_COMBO,  BARREL_HURRICANE, BARREL_FIRE,    BARREL_BOMB};
    eng::Node* parent = getParent();
    const bool hasNet = std::find(std::begin(shown), std::end(shown), m_BarrelNum) != std::end(shown);
    float frameDelay = kNetFrameDelay;
    eng::Animation* frames = nullptr;
    eng::Sprite* net = parent && hasNet ? createNetSprite(frameDelay, frames) : nullptr;
    if (net && m_BarrelNum == BARREL_SAKURA) CannonArt::show(net, "yhpb_n_1.png");
    if (m_BarrelNum == BARREL_FIRE) frames = nullptr;
    if (net) {
        const float rot = getRotation();
        const float a = (90 - rot) * kPi314 / 180;
        const float h = getContentSize().height;
        const eng::Vec2 tip(h * std::cos(a) / 2 * scale, h * std::sin(a) / 2 * scale);
        net->setRotation(rot + 90);
        net->setScale(m_BarrelNum == BARREL_BOMB ? 1.0f : scale);
        if (m_BarrelNum == BARREL_ELECTRO) {
            net->setScale(scale * electroNetScale(static_cast<float>(m_BulletFishWidth),
                                                  static_cast<float>(m_BulletFishHeight), net->getContentSize()));
        }
        net->setPosition(getPosition() + tip);
        parent->addChild(net, 6);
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
