// The seat cannon's construction, its seat layout and the cannon node of each cannon kind.
#include "fishing/cannon/CannonSprite.h"

#include "data/CannonUpgradeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine//actions/CompositeActions.h"
#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "net/COnlineServer.h"
#include "shell/PlayerHeadItem.h"

#include <cstdio>

// A point far outside any screen stands for "no touch", so that (0, 0) remains a usable position.
// init stores it as the first touch position.
const eng::Vec2 CannonSprite::ERROR_GL_TOUCH_POINT(-100000, -100000);

namespace {

// The literal 90 in the positions below is half of this width, the seat's centre line; changing
// the width means changing those too.
constexpr float kWidth = 180;
constexpr float kHeight = 100;

eng::Label* digits(const char* atlas, int w, int h) { return CannonArt::digits(atlas, w, h); }

// The bomb cannon's muzzle fire colour by item level.
const char* muzzleFirePrefix(int itemLevel) {
    // The result is only the start of a name: buildSpecialNode adds "_0.png" for the first picture
    // and "_%d.png" for the loop.
    if (itemLevel <= 3) return "zdp_paoKouFire_y";
    if (itemLevel <= 6) return "zdp_paoKouFire_g";
    if (itemLevel <= 9) return "zdp_paoKouFire_b";
    return "zdp_paoKouFire_p";
}

} // namespace

CannonSprite* CannonSprite::createCannon(PlayerPos seat, int level, BarrelNum barrels, CANNOT_TYPE type, int itemLevel,
                                         int energyPercent) {
    return eng::initNode(new CannonSprite(), [&](CannonSprite* cannon) {
        return cannon->init(seat, level, barrels, type, itemLevel, energyPercent);
    });
}

// Gives back what the cannon holds outside its own children: a sound that may still play, the
// reference taken in setPlayer, and the bullets, which may hang on another node.
CannonSprite::~CannonSprite() {
    if (soundId) CannonArt::stopEffect(soundId);
    if (m_Player) m_Player->release();
    m_Player = nullptr;
    clearBullets();
}

bool CannonSprite::init(PlayerPos seat, int lvl, BarrelNum barrels, CANNOT_TYPE type, int itemLevel,
                        int energyPercent) {
    if (!eng::Sprite::init()) return false;
    m_TypeByPos = seat;
    level = lvl;
    // The copies for skills start equal to the live values, so reading them before any skill has
    // run gives real settings.
    levelBeforeSkill = lvl;
    m_BarrelNum = barrels;
    cannonType = type;
    typeBeforeSkill = type;
    statisticType = type;
    m_Cannonlevel = itemLevel;
    itemLevelBeforeSkill = itemLevel;
    m_CannonEnergyPer = energyPercent;
    bullets.clear();
    setContentSize(eng::Size(kWidth, kHeight));

    m_GoalFish = nullptr;
    m_ItemUseTouch = eng::Vec2();
    m_CtMenuIsExist = false;
    m_ZmzxFishId = 0;
    m_IsAcceptTouchLogic = true;
    m_GLTouchPos = ERROR_GL_TOUCH_POINT;
    const CannonUpgradeConfig* bombRow = CannonUpgradeList::getCannonById(1301);
    // The flag is static and so shared by all cannons: the missing row is logged once per run, not
    // once per seat.
    static bool bombRowLogged = false;
    if (!bombRow && !bombRowLogged) {
        eng::log("cannon upgrade row 1301 missing: bomb interval 0");
        bombRowLogged = true;
    }
    m_ZDPShotInterval = bombRow ? static_cast<int>(bombRow->EffectType) : 0;
    m_IsCanStatisticsGoldNum = false;
    m_StatisticBulletId = -1;
    m_StatisticAllGold = m_StatisticGold = m_QPZDearnGold = 0;
    m_GoldCoinNum = m_SilverCoinNum = 0;
    m_RemainBulletByIconNum = m_RemainBulletNum = m_RemainShotNum = 0;
    m_RemainZTPShotNum = -1;
    m_IsCannonSwitch = true;
    m_IsRobotUsed = false;
    m_LockFish = nullptr;
    m_AiSearchLvl = 1;
    m_MatchScore = 0;
    m_IsJihuoGZItem = false;
    m_EffectId = 0;
    statisticStep = qpzdStep = 1;
    statisticTier = qpzdShown = qpzdTier = 0;

    // Carries the parts that change with the cannon kind, apart from the seat's own nodes. Its
    // anchor at the middle of the bottom edge is the pivot for the half turn of the top seats.
    barrelBase = eng::Node::create();
    barrelBase->setContentSize(eng::Size(kWidth, kHeight));
    barrelBase->setAnchorPoint(eng::Vec2(0.5f, 0));
    barrelBase->setPosition(90, 0);
    addChild(barrelBase, 2);

    // Needs barrelBase and the type, level and energy set above. The cannon has no parent yet at
    // this point, so isLocalSeat can answer true here only through an open table.
    setCannonNode();
    buildSeat();
    return true;
}

// Holds one reference to the seated player. The new player is retained before the old one is
// released, so a release that frees the old object cannot take the new one with it. The level
// menu's visibility is worked out in setCannonNode and not here.
void CannonSprite::setPlayer(Player* player) {
    if (player == m_Player) return;
    if (player) player->retain();
    if (m_Player) m_Player->release();
    m_Player = player;
}

bool CannonSprite::isTurnedSeat() const {
    const int seat = static_cast<int>(m_TypeByPos);
    return seat == 1 || seat == 2;
}

CannonTableDelegate* CannonSprite::table() { return CannonTableDelegate::getOpenTable(); }

// The node for effects that must not turn or vanish with the cannon. Without an open table it is
// the cannon's parent, which is null before the cannon is added to one.
eng::Node* CannonSprite::effectLayer() const {
    if (CannonTableDelegate* t = table()) return t->getTableNode();
    return getParent();
}

bool CannonSprite::isLocalSeat() const {
    // Before its table opens the cannon already sits on it: room entry seats the players first.
    CannonTableDelegate* t = table();
    if (!t) t = dynamic_cast<CannonTableDelegate*>(getParent());
    // With neither an open table nor a table as parent the answer is false, so callers then treat
    // the seat as someone else's.
    return t && static_cast<int>(t->getMyPostion()) == static_cast<int>(m_TypeByPos);
}

// Asks about the person and not the place: it compares user ids, needs no table, and is false for
// an empty seat.
bool CannonSprite::isLocalPlayer() const {
    return m_Player && m_Player->getUserId() == Player::currentPlayer()->getUserId();
}

// Runs once, from init. These nodes hang on the cannon itself and not on barrelBase, so a change
// of cannon leaves them in place.
void CannonSprite::buildSeat() {
    const bool turned = isTurnedSeat();
    m_PlayerHI = buildPlate(this, static_cast<int>(m_TypeByPos), turned, *this);

    // The crit icon and the upgrade animation.
    critIcon = CannonArt::sprite("baojiFontIcon.png");
    if (critIcon) {
        critIcon->setAnchorPoint(eng::Vec2(0.5f, 0));
        critIcon->setPosition(90, turned ? -90 : 90);
        if (turned) critIcon->setRotation(180.0f);
        critIcon->setVisible(false);
        // The pulse takes two seconds per round and runs while the icon is hidden, so showing the
        // icon is a matter of visibility alone.
        critIcon->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(1, 1.3f), eng::ScaleTo::create(1, 0.8f), nullptr)));
        addChild(critIcon);
    }
    eng::ArmatureFactory* factory = eng::ArmatureFactory::getInstance();
    // The textures are loaded only after the skeleton. If either the skeleton or the display is
    // missing, upgradeArmature is not set here, and the cannon works without the animation.
    if (const eng::SkeletonData* skeleton = factory->loadSkeletonData("db_paotaiwlts_ske.json")) {
        factory->loadTextureAtlasData("db_paotaiwlts_tex.json");
        if (eng::ArmatureDisplay* display = factory->buildArmatureDisplay("", skeleton->name)) {
            display->setPosition(90, 90);
            display->setVisible(false);
            addChild(display);
            upgradeArmature = display;
        }
    }
}

// Rebuilds everything that depends on the cannon kind, at construction and again after a change.
// Type, item level and energy must be set before the call. The order matters: read the old angle,
// tear down, drop the pointers, build, then apply the turn and the angle to the new parts.
void CannonSprite::setCannonNode() {
    // 1. Forget the previous cannon, keeping its barrel's angle.
    const float rotation = m_CannonBarrel ? m_CannonBarrel->getRotation() : 0.0f;
    if (levelMenu && levelMenu->getParent()) levelMenu->removeFromParent();
    if (m_CannonBarrel && m_CannonBarrel->getParent()) m_CannonBarrel->removeFromParent();
    // Takes down the children that have no pointer of their own as well, such as spirals and
    // plates. The pointers are cleared right after, because the nodes behind them may be gone.
    barrelBase->removeAllChildren();
    levelMenu = nullptr;
    levelLabel = nullptr;
    m_CannonBarrel = nullptr;
    pedestalSprite = nullptr;
    // The slots and the gauge keep pointers into the tree just removed. Left as they are, the next
    // step would reuse a dead sprite instead of making a new one.
    motion_.forgetSlots();
    gauge_.forget();

    // 2. The node of the kind.
    const CannonTypeRow& row = kind();
    if (cannonType == CANNON_NORMAL) {
        buildPlatform(row.node);
        buildLevelMenu(row.node.add, row.node.minus, row.node.sw);
        const int barrels = barrelsForLevel(level);
        // Anything but 3 gives the two-barrel art, so an unexpected count still yields a cannon.
        buildNormalBarrel(barrels == 3 ? BARREL_THREE : BARREL_TWO, rotation);
        eng::Sprite* plate = CannonArt::sprite("PaoBG.png");
        if (!plate) plate = eng::Sprite::create();
        plate->setAnchorPoint(eng::Vec2(0.5f, 0));
        plate->setPosition(90, 0);
        barrelBase->addChild(plate, 3);
        levelLabel = digits("bullet_size_num.png", 18, 24);
        levelLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        levelLabel->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2 + 5);
        levelLabel->setString(std::to_string(level));
        plate->addChild(levelLabel);
    } else {
        buildSpecialNode();
    }

    // 3. The top seats see their cannon turned.
    if (isTurnedSeat()) barrelBase->setRotation(180.0f);

    // 4. The new barrel points where the old one did.
    if (m_CannonBarrel) m_CannonBarrel->setRotation(rotation);
    turnBarrelParts(rotation);

    // The vortex cannon's aiming beam on the local seat.
    CannonTableDelegate* t = table();
    // The beam hangs on the table's node and outlives a rebuild of the cannon. The test for its
    // tag keeps a second beam from being added on the next call.
    if (row.family == CannonFamily::VORTEX && t && isLocalSeat() && m_CannonBarrel &&
        !t->getTableNode()->getChildByTag(kVortexBeamTag)) {
        if (eng::Sprite* beam = CannonArt::sprite("Wlp_txbs_0.png")) {
            eng::Node* layer = t->getTableNode();
            beam->setAnchorPoint(eng::Vec2(0, 0.5f));
            // The start point is given in the barrel's own space and goes through world space to
            // the table's, so the turn of the barrel and the seat is taken into account.
            beam->setPosition(layer->convertToNodeSpace(m_CannonBarrel->convertToWorldSpace(eng::Vec2(90, 100))));
            // The picture lies along the x axis and starts at its left edge, while a barrel at 0
            // points up. Taking off 90 lines them up: barrel 30 gives beam -60.
            beam->setRotation(m_CannonBarrel->getRotation() - 90);
            const eng::Size s = beam->getContentSize();
            // Stretches the picture to 1160 by 966 whatever its own size: a width of 580 gets
            // scale 2. The test prevents a division by zero.
            if (s.width > 0 && s.height > 0) beam->setScale(1160 / s.width, 966 / s.height);
            beam->setOpacity(0);
            if (eng::ActionInterval* loop = CannonArt::playForever(
                    CannonArt::animation("Wlp_txbs_%d.png", 0, 3, 0.1f))) {
                beam->runAction(loop);
            }
            // Fades in from 0 to 120 of 255, so the beam stays see-through.
            beam->runAction(eng::FadeTo::create(0.2f, 120));
            layer->addChild(beam, 0, kVortexBeamTag);
        }
    }

    // The energy cannons introduce themselves in room kind 22 on the local seat.
    if (t && roomType() == 22 && isLocalSeat() && row.energyRelease != 0) {
        showCannonAnimation(cannonType, false);
        t->setBulletTpye(static_cast<NEXTSHOT_BULEET_TYPE>(row.energyRelease));
        showCannonNameIsNeedMove(cannonType, false);
        scheduleOnce(
            [](float) {
                // The table is looked up again when the timer fires, since it may have closed
                // during the 2.2 seconds; a pointer captured earlier could be stale.
                if (CannonTableDelegate* open = table()) open->setSightingIconVisible(true, true);
            },
            2.2f, "sightingIcon");
    }

    // 5. Only the local player works the level buttons.
    if (levelMenu) levelMenu->setVisible(isLocalPlayer());
}

void CannonSprite::buildLevelMenu(const eng::Vec2& add, const eng::Vec2& minus, const eng::Vec2& sw) {
    // The touch area is a fixed 80 by 80 around the picture and exists without it. The pictures
    // sit 8 left and 8 right of its centre at 40.
    auto button = [](const char* picture, float pictureX, const eng::MenuItem::Callback& cb, int tag) {
        eng::MenuItem* item = eng::MenuItem::create(cb);
        item->setContentSize(eng::Size(80, 80));
        item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        if (eng::Sprite* s = CannonArt::sprite(picture)) {
            s->setPosition(pictureX, 40);
            item->addChild(s);
        }
        item->setTag(tag);
        return item;
    };
    eng::MenuItem* addItem = button(
        "cannonAdd.png", 32, [this](eng::Ref* s) { addBtnTouched(s); }, kAddTag);
    eng::MenuItem* minusItem = button(
        "cannonMinus.png", 48, [this](eng::Ref* s) { minusBtnTouched(s); }, kMinusTag);
    // Has no picture of its own: it is an invisible touch area of 80 by 100 over the cannon.
    eng::MenuItem* switchItem = eng::MenuItem::create([this](eng::Ref* s) { changeCannonBtnTouched(s); });
    switchItem->setContentSize(eng::Size(80, 100));
    switchItem->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    switchItem->setTag(kSwitchTag);
    addItem->setPosition(add);
    minusItem->setPosition(minus);
    switchItem->setPosition(sw);
    levelMenu = eng::Menu::createWithItems({addItem, minusItem, switchItem});
    levelMenu->setPosition(0, 0);
    // Order 5 puts the buttons above the platform (1), the barrel (2), the plate (3) and a bare
    // level label (4).
    barrelBase->addChild(levelMenu, 5);
}

void CannonSprite::buildNormalBarrel(BarrelNum barrels, float rotation) {
    // Set before the picture is looked up, so the barrel count is right even if the art is
    // missing.
    m_BarrelNum = barrels;
    const bool local = isLocalSeat();
    // The local seat has its own pictures; the other seats get the blue ones.
    const char* picture = barrels == BARREL_THREE ? (local ? "threeCannon.png" : "bluePaoThree.png")
                                                  : (local ? "PaoTwo.png" : "bluePaoTwo.png");
    eng::Sprite* barrel = CannonArt::sprite(picture);
    if (!barrel) return;
    // The anchor is the pivot for aiming: the barrel swings around a point a quarter of the way
    // up, not around its middle.
    barrel->setAnchorPoint(eng::Vec2(0.5f, 0.25f));
    barrel->setPosition(90, 35);
    barrel->setRotation(rotation);
    barrelBase->addChild(barrel, 2);
    m_CannonBarrel = barrel;
    turnBarrelParts(rotation);
}

void CannonSprite::buildPlatform(const CannonNodeArt& node) {
    // With no platform in the row, pedestalSprite stays null from the teardown, and steps for the
    // pedestal are skipped.
    if (!node.platform) return;
    pedestalSprite = CannonArt::sprite(node.platform);
    if (!pedestalSprite) return;
    pedestalSprite->setAnchorPoint(eng::Vec2(0.5f, 0));
    pedestalSprite->setPosition(node.platformAt);
    barrelBase->addChild(pedestalSprite, 1);
}

// Builds a special cannon from its table row, so a new kind mostly needs a row and no code here.
// The idle play comes last, because its steps look for the barrel built before it.
void CannonSprite::buildSpecialNode() {
    const CannonTypeRow& row = kind();
    const CannonNodeArt& node = row.node;
    // A row without barrel art builds nothing at all: no platform, no buttons, no level label and
    // no idle play.
    if (!node.barrel) return;
    buildPlatform(node);
    if (node.spirals) {
        for (const eng::Vec2& at : {eng::Vec2(25, 60), eng::Vec2(155, 60)}) {
            if (eng::Sprite* spiral = CannonArt::sprite("ztp_luoXuanJiang.png")) {
                spiral->setPosition(at);
                barrelBase->addChild(spiral, 1);
            }
        }
    }
    if (eng::Sprite* barrel = CannonArt::sprite(node.barrel)) {
        barrel->setAnchorPoint(eng::Vec2(0.5f, node.barrelAnchorY));
        barrel->setPosition(node.barrelAt);
        barrelBase->addChild(barrel, 2);
        m_CannonBarrel = barrel;
        // A hidden barrel is still built, since the aim angle and the effect slots depend on it.
        if (node.barrelHidden) barrel->setVisible(false);
        const CannonFrames& loop = node.barrelLoop;
        if (loop.pattern) {
            if (eng::ActionInterval* play = CannonArt::playForever(
                    CannonArt::animation(loop.pattern, loop.first, loop.last, loop.delay))) {
                barrel->runAction(play);
            }
        }
        if (row.family == CannonFamily::BOMB) {
            // Item level 5 gives "zdp_paoKouFire_g", so the first picture is
            // "zdp_paoKouFire_g_0.png". The fire is a child of the barrel and so turns with it.
            const std::string prefix = muzzleFirePrefix(m_Cannonlevel);
            if (eng::Sprite* fire = CannonArt::sprite(prefix + "_0.png")) {
                fire->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                const eng::Size s = barrel->getContentSize();
                fire->setPosition(s.width / 2, s.height - 20);
                if (eng::ActionInterval* loop = CannonArt::playForever(
                        CannonArt::animation((prefix + "_%d.png").c_str(), 0, 11, 0.05f))) {
                    fire->runAction(loop);
                }
                barrel->addChild(fire, 0, kMuzzleFireTag);
            }
        }
    }
    if (node.levelMenu) buildLevelMenu(node.add, node.minus, node.sw);

    levelLabel = digits("bullet_size_num.png", 18, 24);
    levelLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    levelLabel->setString(std::to_string(level));
    eng::Sprite* labelPlate = node.labelPlate ? CannonArt::sprite(node.labelPlate) : nullptr;
    // With a plate the label is centred on it; without one it takes the plate's position itself.
    // Either way node.label says where the number appears.
    if (labelPlate) {
        labelPlate->setPosition(node.label);
        barrelBase->addChild(labelPlate, 3);
        levelLabel->setPosition(labelPlate->getContentSize().width / 2, labelPlate->getContentSize().height / 2);
        labelPlate->addChild(levelLabel);
    } else {
        levelLabel->setPosition(node.label);
        barrelBase->addChild(levelLabel, 4);
    }

    // The second argument is true at exactly 100: an energy of 99 passes false.
    if (row.energyButton) gauge_.buildButton(row.energyButton, m_CannonEnergyPer == 100);

    // A row with BARREL_NONE keeps the barrel count of the cannon before it.
    if (row.barrel != BARREL_NONE) m_BarrelNum = row.barrel;
    startIdleAnimation();
}

void CannonSprite::turnBarrelParts(float rotation) {
    gauge_.turn(rotation);
    // Slot 5 gets the opposite angle: on a barrel turned by 30 it is set to -30, which cancels the
    // turn and keeps its picture upright.
    if (eng::Sprite* centre = slot(5)) centre->setRotation(-rotation);
}

void CannonSprite::startIdleAnimation() {
    if (kind().idleOnBuild) idle();
}

// Bullets that still have a parent are taken off the screen first, as the map is the way to reach
// them; after clear the cannon no longer knows them.
void CannonSprite::clearBullets() {
    for (const auto& kv : bullets) {
        if (kv.second->getParent()) kv.second->removeFromParent();
    }
    bullets.clear();
}

void CannonSprite::setHeadItemEnable(bool enabled) {
    if (m_PlayerHI) m_PlayerHI->setEnabled(enabled);
}

void CannonSprite::deleteNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

// Turns the given node 40 degrees further with every call, not the cannon itself: nine calls make
// a full round.
void CannonSprite::setRotation(eng::Node* node) {
    if (node) node->setRotation(node->getRotation() + 40);
}

// The unused float gives the method the shape of a scheduler callback.
void CannonSprite::hideZMZXSBySche(float) {
    if (aimEffectSprite) aimEffectSprite->setVisible(false);
}

// The panel opens at once with what the client already knows, and the request for the player's
// details follows. It goes out even when no table is open. An empty seat does nothing.
void CannonSprite::headItemTouched(eng::Ref*) {
    if (!m_Player) return;
    CannonArt::playEffect("open_wnd.mp3");
    if (CannonTableDelegate* t = table()) t->showPlayerInfoPanel(m_Player);
    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(m_Player->getUserId());
}

std::string CannonSprite::describe() const {
    // The fixed text takes 27 characters and four 32-bit numbers at most 11 each, 71 in all, so
    // the buffer holds the longest result with its end mark.
    char buf[96];
    std::snprintf(buf, sizeof buf, "seat=%d type=%d level=%d barrels=%d", static_cast<int>(m_TypeByPos),
                  static_cast<int>(cannonType), level, static_cast<int>(m_BarrelNum));
    return buf;
}
