// The special cannons as small animated machines: the idle loops of each cannon family by item
// level, the recoil of every shot (with the bomb cannon's reload), the energy gauge the energy
// cannons carry, and the laser cannon's glow while its beam fires.
#include "fishing/cannon/CannonSprite.h"

#include "data/NewRoomConfig.h"
#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "engine/services/Armature.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const eng::Color3B kLaserRed(237, 65, 64);
const eng::Color3B kWhite(255, 255, 255);

// The frames pattern % first..last at `delay`, once or for ever, as the element's only action.
void play(eng::Node* node, const char* pattern, int first, int last, float delay, bool forever) {
    if (!node) return;
    node->stopAllActions();
    eng::Animation* anim = CannonArt::animation(pattern, first, last, delay);
    eng::ActionInterval* action = forever ? CannonArt::playForever(anim) : CannonArt::playOnce(anim);
    if (action) node->runAction(action);
}

// The 13-frame idle loop, the 6- and 5-frame loops and the 5-frame recoil shot.
void loop13(eng::Node* node, const char* pattern) { play(node, pattern, 0, 12, 0.1f, true); }
void loop6(eng::Node* node, const char* pattern) { play(node, pattern, 0, 5, 0.1f, true); }
void loop5(eng::Node* node, const char* pattern) { play(node, pattern, 0, 4, 0.1f, true); }
void shot5(eng::Node* node, const char* pattern, float delay) { play(node, pattern, 0, 4, delay, false); }

// The picture of a pattern's frame 0, then its loop.
void pictureThenLoop(eng::Sprite* sprite, const char* pattern, bool five) {
    if (!sprite) return;
    CannonArt::show(sprite, CannonArt::name(pattern, 0));
    if (five) loop5(sprite, pattern);
    else loop13(sprite, pattern);
}

void spin(eng::Node* node, float degreesPerSecond) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, degreesPerSecond)));
}

// Up and down between two points for ever, `each` seconds a way.
void bob(eng::Node* node, float x, float up, float down, float each) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveTo::create(each, eng::Vec2(x, up)),
                                                                     eng::MoveTo::create(each, eng::Vec2(x, down)), nullptr)));
}

void turnOnce(eng::Node* node, float degrees) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(eng::RotateBy::create(0.5f, degrees));
}

void tintAfter(eng::Node* node, float delay, const eng::Color3B& to) {
    if (node) node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::TintTo::create(0.3f, to), nullptr));
}

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

// --- slots ---------------------------------------------------------------------------------------

eng::Sprite* CannonSprite::ensureSlot(int n, const char* picture, eng::Node* parent, int z, const eng::Vec2& at) {
    eng::Sprite*& s = effectSprites[n - 1];
    if (s || !parent) return s;
    s = CannonArt::sprite(picture);
    if (!s) return nullptr;
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

eng::Sprite* CannonSprite::ensureSlotCentred(int n, const char* picture, int z) {
    if (!m_CannonBarrel) return slot(n);
    const eng::Size b = m_CannonBarrel->getContentSize();
    return ensureSlot(n, picture, m_CannonBarrel, z, eng::Vec2(b.width / 2, b.height / 2));
}

void CannonSprite::ensureGaugeCentre() {
    if (!m_CannonBarrel) return;
    const eng::Size b = m_CannonBarrel->getContentSize();
    ensureSlot(4, "dcp_zhongxin.png", m_CannonBarrel, 2, eng::Vec2(b.width / 2, b.height / 2 - 36));
    ensureSlot(5, "dcp_zhongxin2.png", m_CannonBarrel, 2, eng::Vec2(b.width / 2, b.height / 2 - 36));
}

void CannonSprite::buildEnergyGauge(const char* barPicture) {
    if (energyBar || !m_CannonBarrel) return;
    eng::Sprite* picture = CannonArt::sprite(barPicture);
    if (!picture) return;
    const eng::Size b = m_CannonBarrel->getContentSize();
    energyBar = eng::ProgressTimer::create(picture);
    energyBar->setType(eng::ProgressTimer::Type::BAR);
    energyBar->setMidpoint(eng::Vec2(0.5f, 0));
    energyBar->setBarChangeRate(eng::Vec2(0, 1));
    energyBar->setScaleX(0.5f);
    energyBar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    energyBar->setPosition(b.width / 2, b.height / 2 - 36);
    energyBar->setRotation(-m_CannonBarrel->getRotation());
    m_CannonBarrel->addChild(energyBar, 3);
    const float fifthWidth = slot(5) ? slot(5)->getContentSize().width : 0;
    if (eng::Sprite* line = ensureSlot(6, "dcp_jdt_1.png", energyBar, 0, eng::Vec2(fifthWidth / 2, 10))) {
        play(line, "dcp_jdt_%d.png", 1, 7, 0.1f, true);
    }
    m_CannonEnergyPer = std::min(m_CannonEnergyPer, 100);
    placeEnergyLine(static_cast<float>(m_CannonEnergyPer));
    // The gauge fills; the energy button stays as the cannon's node left it.
    const bool buttonShown = energyMenu && energyMenu->isVisible();
    setCannonEnergyPro(static_cast<float>(m_CannonEnergyPer), false);
    if (energyMenu) energyMenu->setVisible(buttonShown);
}

// --- idle animations -----------------------------------------------------------------------------

void CannonSprite::setSandanWait(float) {
    if (cannonType != CANNON_SCATTER_CRAB && cannonType != CANNON_SCATTER) return;
    if (m_CannonBarrel) m_CannonBarrel->stopAllActions();
    if (pedestalSprite) pedestalSprite->stopAllActions();
    loop13(pedestalSprite, "sdps_w_%d.png");
    loop13(m_CannonBarrel, "sdpg_w_%d.png");
}

void CannonSprite::setHanbingWait(float) {
    if (family() != CannonFamily::ICE || !m_CannonBarrel) return;
    m_CannonBarrel->stopAllActions();
    const eng::Size b = m_CannonBarrel->getContentSize();
    ensureSlot(1, "hbp_w_2_0.png", m_CannonBarrel, 2, eng::Vec2(b.width / 2, 45));
    struct Wheel {
        int holder, wheel, glow;
        float x, from, spinDeg;
    } wheels[] = {{2, 3, 10, 30, 40, -180}, {4, 5, 11, 150, 45, 180}};
    for (const Wheel& w : wheels) {
        eng::Sprite* holder = ensureSlot(w.holder, "hbp_w4_0.png", barrelBase, -1, eng::Vec2(w.x, w.from));
        bob(holder, w.x, 45, 35, 0.65f);
        if (!holder) continue;
        const eng::Vec2 c(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        spin(ensureSlot(w.wheel, "hbp_w4_1_0.png", holder, -1, c), w.spinDeg);
        if (eng::Sprite* glow = ensureSlot(w.glow, "hbp_w4_2_0.png", holder, 0, c)) {
            glow->setScale(1.3f);
            loop6(glow, "hbp_w4_2_%d.png");
        }
    }
    const int lv = m_Cannonlevel;
    if (lv == 10) loop13(ensureSlotCentred(9, "hbp_w3_1_0.png", -1), "hbp_w3_1_%d.png");
    if (lv >= 7) loop13(ensureSlotCentred(8, "hbp_w3_2_0.png", -1), "hbp_w3_2_%d.png");
    if (lv >= 4) loop13(ensureSlotCentred(7, "hbp_w1_2_0.png", 2), "hbp_w1_2_%d.png");
    if (lv >= 7) loop13(ensureSlotCentred(6, "hbp_w1_1_0.png", -2), "hbp_w1_1_%d.png");
    loop13(m_CannonBarrel, "hbp_w1_%d.png");
}

void CannonSprite::setShandianWaite(float) {
    if (family() != CannonFamily::ELECTRO || !m_CannonBarrel) return;
    m_CannonBarrel->stopAllActions();
    loop13(ensureSlotCentred(1, "dcpg_w2_0.png", 2), "dcpg_w2_%d.png");
    ensureGaugeCentre();
    eng::Sprite* ring = ensureSlotCentred(2, "dcpg_w3_1_0.png", 0);
    const int lv = m_Cannonlevel;
    if (lv <= 3) loop13(ring, "dcpg_w3_1_%d.png");
    else if (lv <= 6) pictureThenLoop(ring, "dcpg_w3_2_%d.png", false);
    else pictureThenLoop(ring, "dcpg_w3_3_%d.png", false);
    if (lv == 10) loop13(ensureSlotCentred(3, "dcpg_w3_4_0.png", 0), "dcpg_w3_4_%d.png");
    loop13(m_CannonBarrel, "dcpg_w_%d.png");
    buildEnergyGauge("dcp_jinduT.png");
}

void CannonSprite::setLieJuWaite(float) {
    if (family() != CannonFamily::COMBO || !m_CannonBarrel) return;
    m_CannonBarrel->stopAllActions();
    const eng::Size b = m_CannonBarrel->getContentSize();
    ensureSlot(1, "ljp_w2_0.png", m_CannonBarrel, 2, eng::Vec2(b.width / 2, 50));
    eng::Sprite* ring = ensureSlotCentred(2, "ljp_w3_1_0.png", -1);
    eng::Sprite* core = ensureSlotCentred(4, "ljp_w5_1_6_0.png", 0);
    if (eng::Sprite* left = ensureSlot(5, "ztp_luoXuanJiang.png", barrelBase, -1, eng::Vec2(25, 33))) {
        left->setFlippedX(true);
        spin(left, -180);
    }
    spin(ensureSlot(6, "ztp_luoXuanJiang.png", barrelBase, -1, eng::Vec2(155, 33)), 180);
    const int lv = m_Cannonlevel;
    if (lv <= 3) {
        loop13(ensureSlotCentred(3, "ljp_w4_1_0.png", -1), "ljp_w4_1_%d.png");
        pictureThenLoop(core, "ljp_w5_1_6_%d.png", false);
        pictureThenLoop(ring, "ljp_w3_1_%d.png", false);
    } else if (lv <= 6) {
        pictureThenLoop(core, "ljp_w5_1_6_%d.png", false);
        pictureThenLoop(ring, "ljp_w3_2_%d.png", false);
    } else {
        pictureThenLoop(core, lv == 10 ? "ljp_w5_10_%d.png" : "ljp_w5_7_9_%d.png", false);
        pictureThenLoop(ring, "ljp_w3_3_4_%d.png", false);
    }
    loop13(m_CannonBarrel, lv <= 6 ? "ljp_w1_1_2_3_%d.png" : "ljp_w1_4_%d.png");
}

void CannonSprite::setJuFengWaite(float) {
    if (family() != CannonFamily::HURRICANE || !m_CannonBarrel) return;
    m_CannonBarrel->stopAllActions();
    const eng::Size b = m_CannonBarrel->getContentSize();
    ensureGaugeCentre();
    eng::Sprite* ring = ensureSlotCentred(2, "jfp_w2_1_3_0.png", 0);
    if (eng::Sprite* right = ensureSlot(7, "jfp_luoXuanJiang.png", barrelBase, 0, eng::Vec2(155, 33))) {
        right->setFlippedX(true);
        spin(right, 180);
    }
    spin(ensureSlot(8, "jfp_luoXuanJiang.png", barrelBase, 0, eng::Vec2(25, 33)), -180);
    eng::Sprite* whirl = ensureSlot(9, "jfp_w4_1_1.png", m_CannonBarrel, 0, eng::Vec2(b.width / 2, 115));
    if (whirl) {
        whirl->setPosition(b.width / 2, 115);
        whirl->setOpacity(255);
        spin(whirl, 720);
    }
    const int lv = m_Cannonlevel;
    loop13(ring, lv <= 3 ? "jfp_w2_1_3_%d.png" : "jfp_w2_4_10_%d.png");
    CannonArt::show(whirl, lv <= 3 ? "jfp_w4_1_1.png" : lv <= 6 ? "jfp_w4_2_2.png" : "jfp_w4_3_4_3.png");
    if (lv >= 7) loop13(ensureSlotCentred(1, "jfp_w3_0.png", 0), "jfp_w3_%d.png");
    if (lv == 10) loop13(ensureSlotCentred(3, "jfp_w4_0.png", -1), "jfp_w4_%d.png");
    loop13(m_CannonBarrel, "jfp_w1_%d.png");
    buildEnergyGauge("jfp_jinduT.png");
}

void CannonSprite::setLeisheWait(float) {
    if (cannonType != CANNON_LASER_TIMED && cannonType != CANNON_LASER) return;
    if (!m_CannonBarrel) return;
    m_CannonBarrel->stopAllActions();
    loop13(ensureSlotCentred(1, "lsp_w3_0.png", -1), "lsp_w3_%d.png");
    loop13(ensureSlotCentred(2, "lsp_w4_0.png", 0), "lsp_w4_%d.png");
    ensureSlotCentred(11, "lsp_g9_0.png", 2);
    ensureGaugeCentre();
    eng::Sprite* third = ensureSlotCentred(3, "lsp_w4_0.png", 0);
    loop13(ensureSlotCentred(7, "lsp_w3_1_0.png", -1), "lsp_w3_1_%d.png");
    loop13(ensureSlotCentred(8, "lsp_w6_0.png", 1), "lsp_w6_%d.png");
    const int lv = m_Cannonlevel;
    if (third) third->setVisible(lv >= 4);
    if (between(lv, 4, 6)) pictureThenLoop(third, "lsp_w8_%d.png", false);
    if (lv >= 7) {
        pictureThenLoop(third, "lsp_w5_%d.png", false);
        loop13(ensureSlotCentred(9, "lsp_w4_1_0.png", lv == 10 ? -1 : 0), "lsp_w4_1_%d.png");
    }
    if (lv == 10) loop13(ensureSlotCentred(10, "lsp_w7_0.png", 0), "lsp_w7_%d.png");
    loop13(m_CannonBarrel, "lsp_w1_%d.png");
    buildEnergyGauge("lsp_jinduT.png");
}

void CannonSprite::setYinghuaWait(float) {
    if (family() != CannonFamily::SAKURA || !m_CannonBarrel) return;
    m_CannonBarrel->stopAllActions();
    if (!m_CannonBarrel->getChildByTag(kArmedMarkTag)) {
        if (eng::Sprite* petals = CannonArt::sprite("yhp_w2.png")) {
            petals->setPosition(109, 47);
            m_CannonBarrel->addChild(petals, 0, kArmedMarkTag);
        }
    }
    eng::Sprite* first = ensureSlotCentred(1, "yhp_w3_1_0.png", 2);
    const int lv = m_Cannonlevel;
    if (lv == 1) loop13(first, "yhp_w3_1_%d.png");
    else if (lv == 2) pictureThenLoop(first, "yhp_w3_2_%d.png", false);
    else {
        CannonArt::show(first, "yhp_w3_2_0.png");
        loop13(first, lv == 7 ? "yhp_w3_7_%d.png" : "yhp_w3_3_4_5_6_%d.png");
    }
    if (lv >= 4) loop13(ensureSlotCentred(2, "yhp_w4_4_5_6_7_0.png", 2), "yhp_w4_4_5_6_7_%d.png");
    if (lv >= 6) loop13(ensureSlotCentred(3, "yhp_w5_6_7_0.png", 2), "yhp_w5_6_7_%d.png");
    if (lv >= 7) loop13(ensureSlotCentred(4, "yhp_w6_7_0.png", 2), "yhp_w6_7_%d.png");
    if (lv >= 5) loop13(ensureSlotCentred(5, "yhp_w7_5_6_7_0.png", 2), "yhp_w7_5_6_7_%d.png");
    loop13(m_CannonBarrel, "yhp_w1_%d.png");
}

void CannonSprite::setGenzhongWait(float) {
    if (family() != CannonFamily::TRACKING) return;
    if (m_CannonBarrel) m_CannonBarrel->stopAllActions();
    // The tracking ends: the fish it followed loses its mark and is no longer the goal.
    if (m_GoalFish) {
        if (eng::Sprite* mark = m_GoalFish->getGenzhongS()) {
            mark->setVisible(false);
            m_GoalFish = nullptr;
        }
    }
    loop13(pedestalSprite, "gzpg_%d.png");
    if (m_CannonBarrel) m_CannonBarrel->setVisible(false);
}

void CannonSprite::setZhaDanPaoWait(float) {
    if (cannonType != CANNON_BOMB || !m_CannonBarrel) return;
    play(m_CannonBarrel, "zdp_pg_w_%d.png", 0, 12, 0.06f, true);
}

void CannonSprite::setHuoYanWait(float) {}

// --- recoil --------------------------------------------------------------------------------------

void CannonSprite::cannonShake() {
    eng::Sprite* barrel = m_CannonBarrel;
    const int lv = m_Cannonlevel;
    switch (cannonType) {
    case CANNON_NORMAL: {
        if (!barrel) return;
        barrel->stopAllActions();
        const float a = (90 - barrel->getRotation()) * 3.14f / 180;
        const eng::Vec2 p = barrel->getPosition();
        barrel->runAction(eng::Sequence::create(
            eng::MoveTo::create(0.05f, eng::Vec2(p.x - 8 * std::cos(a), p.y - 8 * std::sin(a))),
            eng::MoveTo::create(0.05f, eng::Vec2(90, 35)), nullptr));
        return;
    }
    case CANNON_SCATTER_CRAB:
    case CANNON_SCATTER:
        shot5(pedestalSprite, "sdps_s_%d.png", 0.05f);
        shot5(barrel, "sdpg_s_%d.png", 0.05f);
        return;
    case CANNON_FIRE:
    case CANNON_FIRE_CRAB:
        shot5(pedestalSprite, "sdps_s_%d.png", 0.05f);
        shot5(barrel, "hyp_ps_faShe_%d.png", 0.05f);
        return;
    case CANNON_SAKURA_TIMED:
    case CANNON_SAKURA:
        loop5(slot(1), lv == 1 ? "yhp_g3_1_%d.png" : lv == 2 ? "yhp_g3_3_%d.png" : lv == 7 ? "yhp_g3_7_%d.png"
                                                                                        : "yhp_g3_3_4_5_6_%d.png");
        if (lv >= 4) loop5(slot(2), "yhp_g4_4_5_6_7_%d.png");
        if (lv >= 6) loop5(slot(3), "yhp_g5_6_7_%d.png");
        if (lv >= 7) loop5(slot(4), "yhp_g6_7_%d.png");
        if (lv >= 5) loop5(slot(5), "yhp_g7_5_6_7_%d.png");
        play(barrel, "yhp_g1_%d.png", 0, 4, 0.1f, false);
        return;
    case CANNON_ICE_TIMED:
    case CANNON_ICE:
        bob(slot(2), 30, 43, 37, 0.2f);
        spin(slot(3), -360);
        bob(slot(4), 150, 43, 37, 0.2f);
        spin(slot(5), 360);
        if (lv >= 4) loop5(slot(7), "hbp_g1_2_%d.png");
        if (lv >= 7) {
            loop5(slot(6), "hbp_w1_1_%d.png");
            loop5(slot(8), "hbp_g3_2_%d.png");
        }
        if (lv == 10) loop5(slot(9), "hbp_g3_1_%d.png");
        shot5(barrel, "hbp_g1_%d.png", 0.05f);
        return;
    case CANNON_ELECTRO_TIMED:
    case CANNON_ELECTRO:
        loop5(slot(1), "dcpg_g2_%d.png");
        loop5(slot(2), lv <= 3 ? "dcpg_g3_1_%d.png" : lv <= 6 ? "dcpg_g3_2_%d.png" : "dcpg_g3_3_%d.png");
        if (lv == 10) loop5(slot(3), "dcpg_g3_4_%d.png");
        shot5(barrel, "dcpg_g_%d.png", 0.05f);
        return;
    case CANNON_TRACKING_FIXED:
    case CANNON_TRACKING:
        if (barrel) barrel->setVisible(true);
        return;
    case CANNON_LASER_TIMED:
    case CANNON_LASER: {
        shot5(slot(1), "lsp_g3_%d.png", 0.05f);
        shot5(slot(2), "lsp_g4_%d.png", 0.05f);
        shot5(slot(7), "lsp_g3_1_%d.png", 0.05f);
        shot5(slot(8), "lsp_g6_%d.png", 0.05f);
        if (eng::Sprite* third = slot(3)) {
            third->setVisible(lv >= 4);
            if (between(lv, 4, 6)) {
                CannonArt::show(third, "lsp_w8_0.png");
                loop5(third, "lsp_g8_%d.png");
            } else if (lv >= 7) {
                CannonArt::show(third, "lsp_w5_0.png");
                loop5(third, "lsp_g5_%d.png");
            }
        }
        if (lv >= 7) loop5(slot(9), "lsp_g4_1_%d.png");
        if (lv == 10) loop5(slot(10), "lsp_g7_%d.png");
        shot5(barrel, "lsp_g1_%d.png", 0.05f);
        return;
    }
    case CANNON_LASER_BEAM:
        play(barrel, "lsplzp_w_%d.png", 0, 3, 0.16f, false);
        return;
    case CANNON_COMBO_TIMED:
    case CANNON_COMBO: {
        turnOnce(slot(5), -360);
        turnOnce(slot(6), 360);
        if (eng::Sprite* bow = slot(1)) {
            CannonArt::show(bow, "ljp_g2_0.png");
            play(bow, "ljp_g2_%d.png", 0, 1, 0.1f, true);
        }
        if (lv <= 6) {
            if (lv == 1) loop5(slot(3), "ljp_g4_1_%d.png");
            pictureThenLoop(slot(4), "ljp_g5_1_6_%d.png", true);
            pictureThenLoop(slot(2), lv <= 3 ? "ljp_g3_1_%d.png" : "ljp_g3_2_%d.png", true);
        } else {
            pictureThenLoop(slot(4), lv == 10 ? "ljp_g5_10_%d.png" : "ljp_g5_7_9_%d.png", true);
            pictureThenLoop(slot(2), "ljp_g3_3_%d.png", true);
        }
        const char* frames = lv == 10 ? "ljp_g1_4_%d.png" : "ljp_g1_1_2_3_%d.png";
        if (barrel) CannonArt::show(barrel, CannonArt::name(frames, 0));
        play(barrel, frames, 0, 4, 0.1f, false);
        return;
    }
    case CANNON_HURRICANE_TIMED:
    case CANNON_HURRICANE: {
        turnOnce(slot(7), 360);
        turnOnce(slot(8), -360);
        if (eng::Sprite* whirl = slot(9); whirl && barrel) {
            const float x = barrel->getContentSize().width / 2;
            whirl->stopAllActions();
            whirl->setOpacity(255);
            whirl->setPosition(x, 115);
            whirl->runAction(eng::Spawn::create(eng::FadeTo::create(0.1f, 10), eng::MoveTo::create(0.1f, eng::Vec2(x, 175)),
                                                nullptr));
        }
        play(barrel, "jfp_g1_%d.png", 0, 4, 0.1f, false);
        play(slot(2), lv <= 3 ? "jfp_g2_1_3_%d.png" : "jfp_g2_4_10_%d.png", 0, 4, 0.1f, false);
        if (lv >= 7) play(slot(1), "jfp_g3_%d.png", 0, 4, 0.1f, false);
        if (lv == 10) play(slot(3), "jfp_g4_%d.png", 0, 4, 0.1f, false);
        return;
    }
    case CANNON_VORTEX:
    case CANNON_VORTEX_CRAB:
        for (eng::Sprite* s : effectSprites) {
            if (!s) continue;
            if (auto* speed = dynamic_cast<eng::Speed*>(s->getActionByTag(kIdleSpeedTag))) speed->setSpeed(3);
        }
        shot5(barrel, "wlp_ps_faShe_%d.png", 0.03f);
        return;
    case CANNON_BOMB:
        shot5(barrel, "zdp_pg_s_%d.png", 0.03f);
        // The reload follows the recoil's five frames.
        scheduleOnce([this](float) { reloadBomb(); }, 5 * 0.03f, "bombReload");
        return;
    default: return;
    }
}

void CannonSprite::reloadBomb() {
    CannonTableDelegate* t = table();
    if (!t || !isLocalSeat() || cannonType != CANNON_BOMB) return;
    setZhaDanPaoWait(0);
    const float wait = std::max(0.0f, static_cast<float>(m_ZDPShotInterval) - 0.2f);
    // The wait runs on the cannon: the step below may rebuild the barrel.
    scheduleOnce(
        [this](float) {
            if (cannonType != CANNON_BOMB) return;
            m_IsAcceptTouchLogic = true;
            CannonTableDelegate* open = table();
            if (open && open->getRoomType() == 23 && m_RemainBulletByIconNum > 0) {
                const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(23, 1);
                const int fired = row ? row->ShootNum - m_RemainBulletByIconNum : -1;
                if (row && m_Cannonlevel != fired + 1 && isLocalSeat()) {
                    if (auto* upgrade = dynamic_cast<eng::ArmatureDisplay*>(upgradeArmature)) {
                        upgrade->setVisible(true);
                        upgrade->play("", 1);
                    }
                    cannonSwithInBackpackByItemIdAndLevel(CannonTypes::itemOfType(cannonType), m_Cannonlevel + 1);
                }
            }
            if (m_CannonBarrel) {
                if (eng::Node* fire = m_CannonBarrel->getChildByTag(kMuzzleFireTag)) fire->setVisible(true);
            }
        },
        wait, "bombLoaded");
}

// --- the laser cannon's beam ---------------------------------------------------------------------

void CannonSprite::setLeisheShotByEnergy(SHOT_STATUE state) {
    if (cannonType != CANNON_LASER || !m_CannonBarrel) return;
    eng::Sprite* barrel = m_CannonBarrel;
    eng::Sprite* glow = slot(11);
    if (state == SHOT_STATUE_BEAM_START) {
        play(barrel, "lsp_g1_2_%d.png", 0, 4, 0.1f, false);
        if (glow) {
            glow->stopAllActions();
            eng::ActionInterval* flash = CannonArt::playOnce(CannonArt::animation("lsp_g9_%d.png", 0, 2, 0.1f));
            eng::FiniteTimeAction* tint = eng::TintTo::create(0.3f, kLaserRed);
            glow->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.25f),
                flash ? static_cast<eng::FiniteTimeAction*>(eng::Spawn::create(flash, tint, nullptr)) : tint, nullptr));
        }
        tintAfter(barrel, 0.1f, kLaserRed);
        tintAfter(slot(2), 0.2f, kLaserRed);
        tintAfter(slot(9), 0.15f, kLaserRed);
        tintAfter(slot(10), 0.25f, kLaserRed);
        return;
    }
    if (eng::Node* particles = barrel->getChildByTag(kLaserParticlesTag)) {
        particles->runAction(eng::Sequence::create(eng::TintTo::create(0.1f, 0, 0, 0), eng::RemoveSelf::create(), nullptr));
    }
    play(barrel, "lsp_g1_2_%d.png", 4, 0, 0.1f, false);
    tintAfter(barrel, 0.25f, kWhite);
    if (glow) {
        glow->stopAllActions();
        eng::ActionInterval* flash = CannonArt::playOnce(CannonArt::animation("lsp_g9_%d.png", 2, 0, 0.1f));
        eng::FiniteTimeAction* tint = eng::TintTo::create(0.3f, kWhite);
        glow->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.25f),
            flash ? static_cast<eng::FiniteTimeAction*>(eng::Spawn::create(flash, tint, nullptr)) : tint, nullptr));
    }
    for (int n : {2, 9, 10}) tintAfter(slot(n), 0.25f, kWhite);
    // The end steps run on the cannon, so that a missing glow or barrel picture cannot hold them.
    scheduleOnce([this](float) { laserBeamEndA(); }, 0.25f + 0.3f, "laserEndA");
    scheduleOnce([this](float) { laserBeamEndB(); }, 0.25f + 0.3f + 0.4f, "laserEndB");
}

void CannonSprite::laserBeamEndA() {
    CannonTableDelegate* t = table();
    if (!t || !isLocalSeat()) return;
    const bool counted = t->getRoomType() == 22;
    if (counted && m_RemainBulletByIconNum > 0) {
        t->setBulletTpye(NEXTSHOT_LASER_SKILL);
    } else {
        t->setBulletTpye(NEXTSHOT_ORDINARY);
        if (counted) t->setIsCrashCheckOn(false);
    }
}

void CannonSprite::laserBeamEndB() {
    CannonTableDelegate* t = table();
    if (!t || !isLocalSeat()) return;
    if (t->isTableActive() && t->getIsAutoShotStats()) {
        t->closeTuoguan();
        t->tuoguanBtnTouched(nullptr);
    }
    const bool counted = t->getRoomType() == 22;
    if (counted) {
        t->setTuoGuanZMZXisVisible(false, false);
    } else {
        t->setTuoGuanZMZXisVisible(true, true);
        setCannonLevelVisible(true);
    }
    // A counted room whose shots are all fired keeps its collision check off.
    if (!counted || m_RemainBulletByIconNum > 0) t->setIsCrashCheckOn(true);
    m_IsAcceptTouchLogic = true;
}
