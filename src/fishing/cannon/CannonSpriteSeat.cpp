// The seat cannon's kind changes, its seat texts and counters, and the members that its skill,
// animation and item effects hang on. Members whose effects are drawn by the seat's skill and
// item code keep the least behaviour here: they change nothing or only store what they are given.
#include "fishing/cannon/CannonSprite.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"

#include <algorithm>
#include <string>

// --- cannon kinds --------------------------------------------------------------------------------

void CannonSprite::setCannonType(CANNOT_TYPE type, int itemLevel, bool, int energyPercent) {
    if (type != cannonType) CannonArt::playEffect("cannon_change_kind.mp3");
    if (itemLevel < 1 || itemLevel > 10 || (type == CANNON_SAKURA && itemLevel > 7)) return;
    CannonTableDelegate* t = table();
    if (t && isLocalSeat() && CannonTypes::familyOf(type) != CannonFamily::TRACKING) t->setTuoguanEnable(true);
    const CANNOT_TYPE old = cannonType;
    if (family() == CannonFamily::TRACKING && m_GoalFish && m_GoalFish->getGenzhongS()) {
        m_GoalFish->getGenzhongS()->setVisible(false);
        m_GoalFish = nullptr;
    }
    // A skill item's cannon is never returned to.
    const CannonGroup oldGroup = kind().group;
    if (oldGroup != CannonGroup::SKILL_TIMED && oldGroup != CannonGroup::SKILL_SHOT) {
        typeBeforeSkill = old;
        itemLevelBeforeSkill = m_Cannonlevel;
    }
    cannonType = type;
    m_Cannonlevel = itemLevel;
    m_CannonEnergyPer = energyPercent;
    if (typeBeforeSkill == CANNON_BOMB) {
        m_IsAcceptTouchLogic = true;
        m_GLTouchPos = ERROR_GL_TOUCH_POINT;
    }
    setCannonNode();
}

bool CannonSprite::playerIsHaveCannonFromType(CANNOT_TYPE type) const {
    if (!m_Player) return false;
    const std::vector<int>& owned = m_Player->getCannonTypeList();
    return std::find(owned.begin(), owned.end(), static_cast<int>(type)) != owned.end();
}

bool CannonSprite::isHaveCannonById(int itemId) const {
    return m_Player && m_Player->getNumfromBackpackById(itemId) >= 1;
}

void CannonSprite::removeCannonTypeFromPlayerCannonTypeVec() {
    Player* me = Player::currentPlayer();
    std::vector<int>& owned = me->getCannonTypeList();
    for (auto it = owned.begin(); it != owned.end();) {
        if (CannonTypes::groupOf(*it) == CannonGroup::SKILL_TIMED) {
            it = owned.erase(it);
            me->setUseItemCannonType(0);
        } else {
            ++it;
        }
    }
}

void CannonSprite::afterZuanTouPaoShot() {
    if (family() != CannonFamily::DRILL) return;
    if (m_CannonBarrel) {
        m_CannonBarrel->removeFromParent();
        m_CannonBarrel = nullptr;
    }
    level = levelBeforeSkill;
    CannonMessages::sendChangeCannonType(typeBeforeSkill);
    setCannonType(typeBeforeSkill, itemLevelBeforeSkill, true, 0);
    sendLevelChangeMsg(level);
    CannonTableDelegate* t = table();
    if (t && t->isTableActive()) {
        if (t->getIsAutoShotStats()) t->tuoguanBtnTouched(nullptr);
        t->setTuoGuanZMZXisVisible(true, zmzxVisibleBeforeSkill);
    }
}

void CannonSprite::changeCannonBtnTouched(eng::Ref*) {}

void CannonSprite::cancelChooseCAnnon() {
    if (!m_CtMenuIsExist) return;
    if (switchMenu) switchMenu->removeFromParent();
    switchMenu = nullptr;
    m_CtMenuIsExist = false;
}

void CannonSprite::setUseCannonByType(CANNOT_TYPE) {}
void CannonSprite::cannonSwithInBackpackByItemIdAndLevel(int, int) {}
void CannonSprite::usePangXieItemById(int) {}
void CannonSprite::buyCannonByCannonId(int) {}
void CannonSprite::setCannonCountdown() {}

// --- seat display --------------------------------------------------------------------------------

void CannonSprite::showPlayerInfo() {
    cancelChooseCAnnon();
    if (m_Player) {
        const int vip = m_Player->getUserType();
        if (vip <= 0) {
            nameLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
        } else if (vip <= 10) {
            nameLabel->setTextColor(eng::Color4B(255, 0, 0, 255));
            nameLabel->enableGlow(eng::Color4B(255, 255, 255, 255));
            nameLabel->enableOutline(eng::Color4B(255, 0, 0, 255), 1);
        } else {
            nameLabel->setTextColor(eng::Color4B(255, 153, 0, 255));
            nameLabel->enableGlow(eng::Color4B(255, 255, 255, 255));
            nameLabel->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
        }
        nameLabel->setString(m_Player->getPlayName());
        playerLevelLabel->setString(std::to_string(m_Player->getLevel()));
        counterLabels[GOLD]->setString(std::to_string(m_Player->getGameGold()));
        counterLabels[TICKET]->setString(std::to_string(m_Player->getJiangquanNum()));
        counterLabels[DIAMOND]->setString(std::to_string(m_Player->getDimondNum()));
        if (expBar) expBar->setPercentage(static_cast<float>(m_Player->getLevelRatio()));
    } else {
        nameLabel->setString("");
        playerLevelLabel->setString("");
        for (Counter c : {GOLD, TICKET, DIAMOND}) counterLabels[c]->setString("");
        if (expBar) expBar->setPercentage(0);
    }
}

void CannonSprite::updateAfterShot() {
    if (!m_Player) return;
    playerLevelLabel->setString(std::to_string(m_Player->getLevel()));
    if (expBar) expBar->setPercentage(static_cast<float>(m_Player->getLevelRatio()));
}

void CannonSprite::updateGold(int gold) {
    const int shown = std::max(0, gold);
    counterLabels[GOLD]->setString(std::to_string(shown));
    if (m_Player) m_Player->setGameGold(shown);
}

void CannonSprite::updateZS(int diamonds) {
    counterLabels[DIAMOND]->setString(std::to_string(diamonds));
    if (m_Player) m_Player->setDimondNum(diamonds);
}

void CannonSprite::updateJQ(int tickets) {
    if (!isLocalPlayer()) return;
    m_Player->setJiangquanNum(tickets);
    counterLabels[TICKET]->setString(std::to_string(tickets));
}

void CannonSprite::updateMatchScore(int score) {
    if (!m_Player) return;
    m_MatchScore = score;
    counterLabels[MATCH_SCORE]->setString(std::to_string(score));
}

void CannonSprite::setRankingInDKSRoom(int) {}
void CannonSprite::setCannonEnvironmentByRoomType(int) {}

void CannonSprite::updateBulletNumIcon(int n) {
    if (n < 0 || n > 10) {
        m_RemainBulletByIconNum = 0;
        return;
    }
    m_RemainBulletByIconNum = n;
    for (int i = 0; i < 10; ++i) {
        if (eng::Node* icon = counterFrames[BULLET_ICONS]->getChildByTag(1 + 10 * i)) icon->setVisible(i < n);
    }
}

void CannonSprite::updateBulletNumLabel(int n) {
    if (!roomRow()) return;
    m_RemainBulletNum = n;
    counterLabels[BULLET_COUNT]->setString(std::to_string(n));
}

void CannonSprite::updateShotsNumLabel(int n) {
    const NewRoomConfig* row = roomRow();
    if (!row) return;
    m_RemainShotNum = n;
    counterLabels[SHOT_COUNT]->setString(std::to_string(n) + "/" + std::to_string(row->ShootNum));
}

void CannonSprite::updateZTPShotsShow(int n) {
    if (roomType() != 64 || !roomRow()) return;
    if (n < 0 || n > 3) {
        m_RemainZTPShotNum = 0;
        return;
    }
    m_RemainZTPShotNum = n;
    for (int tag = 1; tag <= 3; ++tag) {
        if (eng::Node* ring = counterFrames[DRILL_RINGS]->getChildByTag(tag)) ring->setVisible(tag <= n);
    }
    if (n == 0 && m_CannonBarrel) {
        m_CannonBarrel->removeFromParent();
        m_CannonBarrel = nullptr;
    }
}

void CannonSprite::showJMZBS() {}
void CannonSprite::showJiangquanDead(const eng::Vec2&) {}
void CannonSprite::removeCostPost1() {}
void CannonSprite::minusCoinPost(float) {}

// --- energy gauge, skill names, gold statistics --------------------------------------------------

void CannonSprite::setCannonStaticLAndName() {}
void CannonSprite::setCannonEnergyPro(float, bool) {}
void CannonSprite::resetCannonEnergyState(CANNOT_TYPE) {}
void CannonSprite::showCannonNameIsNeedMove(CANNOT_TYPE, bool) {}
void CannonSprite::otherShowCannonNameByBulletType(int) {}
void CannonSprite::updateStaticGold(CANNOT_TYPE, int) {}
void CannonSprite::changGoldLabel(float) {}
void CannonSprite::staticGoldsEnd() {}
void CannonSprite::resetStaticGold() {}
void CannonSprite::forceStopGoldsStatistic() {}
void CannonSprite::qpzdJiesuan() {}
void CannonSprite::changQPZDLabel(float) {}
void CannonSprite::QPZDStaticGoldsEnd() {}
void CannonSprite::energyBtnBetouched(eng::Ref*) {}

// --- idle, recoil and beam animations ------------------------------------------------------------

void CannonSprite::setSandanWait(float) {}
void CannonSprite::setHanbingWait(float) {}
void CannonSprite::setShandianWaite(float) {}
void CannonSprite::setLieJuWaite(float) {}
void CannonSprite::setJuFengWaite(float) {}
void CannonSprite::setLeisheWait(float) {}
void CannonSprite::setYinghuaWait(float) {}
void CannonSprite::setGenzhongWait(float) {}
void CannonSprite::setZhaDanPaoWait(float) {}
void CannonSprite::setHuoYanWait(float) {}
void CannonSprite::cannonShake() {}
void CannonSprite::setLeisheShotByEnergy(SHOT_STATUE) {}

// --- item shots and seat item effects ------------------------------------------------------------

void CannonSprite::onSSDWXuNeng() {}
void CannonSprite::shotHJDTByItemIdOrBulletTyoe(bool, int) {}
void CannonSprite::shotHJDTNet(eng::Node*, int) {}
void CannonSprite::showHJDTNet(eng::Node*, int) {}
void CannonSprite::showZMZX(bool) {}
void CannonSprite::resetGZItem(float) {}
void CannonSprite::throwHailuoAni(PlayerPos) {}
void CannonSprite::showMusic(eng::Node*) {}
void CannonSprite::showHJHLFish(eng::Node*) {}

// --- gold effects at the seat --------------------------------------------------------------------

void CannonSprite::addCoinPost(int, int) {}

void CannonSprite::showJiangquanCircle(eng::Node*, eng::Ref* data) {
    // The caller retained the number for this callback.
    if (data) data->release();
}

void CannonSprite::showGoldsEndTx(int, int) {
    m_GoldCoinNum = 0;
    m_SilverCoinNum = 0;
}

void CannonSprite::playShootPrepareSound(float) { CannonArt::playEffect("shoot_prepare_sound.mp3"); }

void CannonSprite::playScoreTurnSound(float) { CannonArt::playEffect("score_turn.mp3"); }

void CannonSprite::showCannonAnimation(CANNOT_TYPE, bool) {}
