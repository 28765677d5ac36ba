#include "fishing/cannon/BulletSprite.h"

#include "engine/actions/Action.h"
#include "engine/base/Director.h"
#include "engine/graphics/ParticleSystem.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"

#include <cstdio>

namespace {

unsigned int& bulletCounter() {
    // One counter for the run; a fresh engine (a restart) starts it again.
    static unsigned int* counter = [] {
        auto* c = new unsigned int(0);
        eng::Director::addResetHook([c] { *c = 0; });
        return c;
    }();
    return *counter;
}

const char* seatColour(int seat) {
    static const char* colours[] = {"Blue", "Purple", "Green", "Brown"};
    return colours[seat - 1];
}

// The crash rectangle of the special barrels; the others hit with the whole picture.
bool specialCrashRect(BarrelNum barrels, eng::Rect& out) {
    struct Entry {
        BarrelNum barrels;
        eng::Rect rect;
    };
    static const Entry entries[] = {
        {BARREL_SCATTER, {23, 0, 14, 60}}, {BARREL_SAKURA, {24, 24, 27, 68}}, {BARREL_ICE, {30, 35, 28, 85}},
        {BARREL_ELECTRO, {15, 15, 30, 78}}, {BARREL_COMBO, {0, 0, 47, 115}}, {BARREL_FIRE, {10, 60, 32, 65}},
        {BARREL_DRILL, {66, 51, 48, 124}},
    };
    for (const Entry& e : entries) {
        if (e.barrels == barrels) {
            out = e.rect;
            return true;
        }
    }
    return false;
}

} // namespace

std::string BulletSprite::bombBaseName(const char* kind, int itemLevel) {
    const char colour = itemLevel <= 3 ? 'y' : itemLevel <= 6 ? 'g' : itemLevel <= 9 ? 'b' : 'p';
    return std::string("zdp_") + kind + "_" + colour;
}

BulletSprite* BulletSprite::createBullet(int level, PlayerPos seat, BarrelNum barrels, CANNOT_TYPE type, int itemLevel) {
    auto* bullet = new BulletSprite();
    if (bullet->init(level, seat, barrels, type, itemLevel)) {
        bullet->autorelease();
        return bullet;
    }
    delete bullet;
    return nullptr;
}

unsigned int BulletSprite::getNewBulletId() { return ++bulletCounter(); }

bool BulletSprite::init(int level, PlayerPos seat, BarrelNum barrels, CANNOT_TYPE type, int itemLevel) {
    if (!eng::Sprite::init()) return false;
    m_ID = getNewBulletId();
    m_Level = level;
    m_CrashWallTime = 0;
    m_BarrelNum = barrels;
    m_PlayerPos = static_cast<int>(seat);
    m_CannonType = type;
    m_CannonLevel = itemLevel;
    m_SdpPoint = eng::Vec2();
    m_BulletFishWidth = 0;
    m_BulletFishHeight = 0;
    m_BulletFishRotation = 0;
    m_IsCountSecondFish = true;
    m_IsDoneAction = false;
    chooseLook(itemLevel);
    setCrashRectAndAnchor(itemLevel);
    return true;
}

void BulletSprite::addCopies(const char* picture, int count, float scale, float x1, float x2, int z) {
    const float h = getContentSize().height / 2 - 7;
    const float xs[2] = {x1, x2};
    for (int i = 0; i < count; ++i) {
        eng::Sprite* copy = CannonArt::sprite(picture);
        if (!copy) continue;
        copy->setScale(scale);
        copy->setPosition(xs[i], h);
        addChild(copy, z);
    }
}

void BulletSprite::addTrail(const char* plist, const char* frame, const eng::Vec2& at) {
    eng::ParticleSystemQuad* trail = eng::ParticleSystemQuad::create(plist);
    if (!trail) return;
    if (eng::SpriteFrame* f = CannonArt::frame(frame)) trail->setDisplayFrame(f);
    trail->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    trail->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
    trail->setRotation(180);
    trail->setPosition(at);
    addChild(trail, 6);
}

void BulletSprite::chooseLook(int L) {
    const int seat = m_PlayerPos;
    if (seat >= 1 && seat <= 4 && m_BarrelNum >= BARREL_ONE && m_BarrelNum <= BARREL_THREE) {
        if (m_BarrelNum == BARREL_ONE) {
            CannonArt::show(this, "colorthreeBullet.png");
        } else {
            const char* pattern = m_BarrelNum == BARREL_TWO ? "twoBullet%s1.png" : "threeBullet%s1.png";
            char name[64];
            std::snprintf(name, sizeof name, pattern, seatColour(seat));
            CannonArt::show(this, name);
        }
        return;
    }
    switch (m_BarrelNum) {
    case BARREL_SCATTER:
        CannonArt::show(this, "sdp_b_0.png");
        break;
    case BARREL_SAKURA: {
        const char* level1 = "yhp_zidan_level_1.png";
        if (L == 2) {
            CannonArt::show(this, level1);
            if (eng::Sprite* copy = CannonArt::sprite(level1)) {
                copy->setPosition(60, getContentSize().height / 2);
                addChild(copy);
            }
        } else if (L == 3 || L == 4) {
            const char* picture = L == 3 ? level1 : "yhp_zidan_level_2.png";
            CannonArt::show(this, picture);
            addCopies(picture, 2, 0.8f, 25, 50, 0);
        } else if (L >= 5 && L <= 7) {
            static const char* pictures[] = {"yhp_zidan_level_3.png", "yhp_zidan_level_4.png", "yhp_zidan_level_5.png"};
            const char* picture = pictures[L - 5];
            CannonArt::show(this, picture);
            addCopies(picture, 2, L == 5 ? 1.0f : 0.8f, 20, 55, 0);
        } else {
            CannonArt::show(this, level1);
        }
        const eng::Size s = getContentSize();
        addTrail("yinghuapao_tuowei.plist", "yinghuapao_tuowei.png", eng::Vec2(s.width / 2, s.height / 3));
        setScale(1.5f);
        break;
    }
    case BARREL_ICE: {
        const int n = L <= 3 ? 1 : L <= 6 ? 2 : L <= 9 ? 3 : 4;
        CannonArt::show(this, CannonArt::name("hbp_zidan_%d.png", n));
        const eng::Size s = getContentSize();
        addTrail("hanbingpao_tuowei.plist", "hanbingpao_tuowei.png", eng::Vec2(s.width / 2, s.height / 3 - 10));
        break;
    }
    case BARREL_ELECTRO: {
        if (L >= 1 && L <= 3) {
            CannonArt::show(this, CannonArt::name("dcp_zidan_%d.png", L));
        } else if (L >= 4 && L <= 6) {
            const std::string picture = CannonArt::name("dcp_zidan_%d.png", L - 3);
            CannonArt::show(this, picture);
            if (eng::Sprite* copy = CannonArt::sprite(picture)) {
                copy->setPosition(50, getContentSize().height / 2);
                addChild(copy);
            }
        } else if (L >= 7 && L <= 10) {
            const std::string picture = CannonArt::name("dcp_zidan_%d.png", L == 10 ? 4 : L - 6);
            CannonArt::show(this, picture);
            const float h = getContentSize().height / 2 - 7;
            if (eng::Sprite* left = CannonArt::sprite(picture)) {
                left->setScale(0.8f);
                left->setPosition(10, h);
                left->setRotation(10);
                left->setFlippedX(true);
                addChild(left, -1);
            }
            if (eng::Sprite* right = CannonArt::sprite(picture)) {
                right->setScale(0.8f);
                right->setPosition(50, h);
                right->setRotation(-10);
                addChild(right, -1);
            }
        } else {
            CannonArt::show(this, "dcp_zidan_1.png");
        }
        const eng::Size s = getContentSize();
        addTrail("diancipaotuowei.plist", "diancipaotuowei.png", eng::Vec2(s.width / 2, s.height / 3 - 10));
        break;
    }
    case BARREL_LASER: {
        if (L >= 4 && L <= 10) {
            const char* first = L <= 6 ? "Lsp_zd2_0.png" : L <= 9 ? "Lsp_zd3_0.png" : "Lsp_zd4_0.png";
            const char* frames = L >= 7 && L <= 9 ? "Lsp_zd3_%d.png" : "Lsp_zd2_%d.png";
            CannonArt::show(this, first);
            if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation(frames, 0, 3, 0.01f))) {
                runAction(loop);
            }
        } else {
            CannonArt::show(this, "lsp_zd1.png");
        }
        break;
    }
    case BARREL_COMBO:
        CannonArt::show(this, "ljp_zidan.png");
        break;
    case BARREL_HURRICANE: {
        CannonArt::show(this, "jfp_zidan_level_1_0.png");
        const char* frames = L <= 3 ? "jfp_zidan_level_1_%d.png" : L <= 6 ? "jfp_zidan_level_2_%d.png"
                                                                         : "jfp_zidan_level_34_%d.png";
        if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation(frames, 0, 3, 0.01f))) {
            runAction(loop);
        }
        break;
    }
    case BARREL_FIRE:
        CannonArt::show(this, "hyp_b_0.png");
        if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation("hyp_b_%d.png", 0, 5, 0.03f))) {
            runAction(loop);
        }
        break;
    case BARREL_DRILL: {
        eng::Sprite* body = CannonArt::sprite("ztp_pg_0.png");
        if (body) {
            if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation("ztp_pg_%d.png", 0, 12, 0.03f))) {
                body->runAction(loop);
            }
            setContentSize(body->getContentSize());
            body->setPosition(getContentSize().width / 2, getContentSize().height / 2);
            addChild(body, 0, kBodyTag);
            if (eng::Sprite* trail = CannonArt::sprite("ztp_tw_0.png")) {
                if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation("ztp_tw_%d.png", 0, 9, 0.03f))) {
                    trail->runAction(loop);
                }
                trail->setAnchorPoint(eng::Vec2(0.5f, 1));
                trail->setPosition(90, 90);
                body->addChild(trail, 6, kBodyTag);
            }
        }
        setScale(1.5f);
        break;
    }
    case BARREL_VORTEX:
        CannonArt::show(this, "wlp_bullet_0.png");
        setScale(2);
        break;
    case BARREL_BOMB: {
        const std::string base = bombBaseName("bullet", L);
        CannonArt::show(this, base + "_0.png");
        if (eng::ActionInterval* loop =
                CannonArt::playForever(CannonArt::animation((base + "_%d.png").c_str(), 0, 5, 0.042f))) {
            runAction(loop);
        }
        setScale(2);
        break;
    }
    default:
        break;
    }
}

void BulletSprite::setCrashRectAndAnchor(int itemLevel) {
    const eng::Size size = getContentSize();
    eng::Rect rect;
    if (!specialCrashRect(m_BarrelNum, rect)) rect = eng::Rect(0, 0, size.width, size.height);
    m_CrashRect = rect;
    eng::Vec2 anchor(0.5f, 0.5f);
    if (size.width > 0 && size.height > 0) {
        anchor = eng::Vec2((rect.origin.x + rect.size.width / 2) / size.width,
                           (rect.origin.y + rect.size.height / 2) / size.height);
    }
    if ((m_BarrelNum == BARREL_SAKURA && itemLevel == 2) ||
        (m_BarrelNum == BARREL_ELECTRO && itemLevel >= 4 && itemLevel <= 6)) {
        anchor.x = 0.65f;
    }
    setAnchorPoint(anchor);
}

void BulletSprite::removeSelf(float) {
    CannonTableDelegate* table = CannonTableDelegate::getOpenTable();
    if (table && getParent() && getParent() == table->getTableNode()) {
        table->removeBullet(this);
    } else {
        removeFromParent();
    }
}

void BulletSprite::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

bool BulletSprite::armDrillBlast() {
    if (drillArmed_) return false;
    drillArmed_ = true;
    return true;
}

std::string BulletSprite::describe() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, " id=%u seat=%d barrel=%d", m_ID, m_PlayerPos, static_cast<int>(m_BarrelNum));
    return eng::Sprite::describe() + buf;
}
