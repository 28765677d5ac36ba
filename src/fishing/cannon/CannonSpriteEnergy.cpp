// The energy cannons' gauge and skill button, the skill name above a seat, and the two rolling
// counters of a seat: the gold a skill catches, and the settlement of a caught full-screen bomb.
#include "fishing/cannon/CannonSprite.h"

#include "data/Saturate.h"
#include "engine/actions/Action.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/cannon/ShowCannonAnimation.h"
#include "shell/UICtr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Kinds whose statistic counts many catches towards a total that keeps growing.
bool countsTowardsTotal(int type) { return type == 5 || type == 20 || type == 22 || type == 26; }

// Null means no sound: tiers 0 and 6 and negative ones are silent, while 7 and above share the
// last sound.
const char* tierSound(int tier) {
    switch (tier) {
    case 1: return "score_increase_1.mp3";
    case 2:
    case 3: return "score_increase_2.mp3";
    case 4: return "score_increase_3.mp3";
    case 5: return "score_increase_4.mp3";
    case 0:
    case 6: return nullptr;
    default: return tier >= 7 ? "score_increase_5.mp3" : nullptr;
    }
}

// The skill name of a catch's kind: the releases' bullet kinds name their cannon.
const char* namePictureOfKind(int kind) {
    // The range test also bounds the array index below: 103 reads entry 1 and becomes kind 14.
    if (kind >= 102 && kind <= 104) {
        static const int kCannonOfRelease[] = {10, 14, 19};
        kind = kCannonOfRelease[kind - 102];
    }
    return CannonArt::skillNamePicture(kind);
}

eng::FiniteTimeAction* scaleSteps(std::initializer_list<float> scales, float each) {
    eng::Vector<eng::FiniteTimeAction*> steps;
    for (float s : scales) steps.pushBack(eng::ScaleTo::create(each, s));
    return eng::Sequence::create(steps);
}

} // namespace

// --- points --------------------------------------------------------------------------------------

eng::Vec2 CannonSprite::toTable(const eng::Vec2& cannonPoint) const {
    // The cannon and the effect layer have their own coordinates, so the point goes through world
    // space. Without a layer the world point is returned.
    const eng::Vec2 world = convertToWorldSpace(cannonPoint);
    eng::Node* layer = effectLayer();
    return layer ? layer->convertToNodeSpace(world) : world;
}

// Same path as toTable(), but the point is given in the coordinates of barrelBase, which must
// already exist.
eng::Vec2 CannonSprite::barrelBaseToTable(const eng::Vec2& point) const {
    const eng::Vec2 world = barrelBase->convertToWorldSpace(point);
    eng::Node* layer = effectLayer();
    return layer ? layer->convertToNodeSpace(world) : world;
}

eng::Vec2 CannonSprite::skillNamePoint() const { return toTable(eng::Vec2(90, 185 * seatSign())); }

// Two ways to place a counter. On a screen exactly 1280 wide, and if the caller asks for it, the
// point is 160 from the cannon's own position. Otherwise it is converted by toTable(), with x 60
// for seats 1 and 3 and 130 for the others.
eng::Vec2 CannonSprite::labelPoint(bool byScreenWidth) const {
    if (byScreenWidth && CannonArt::screenSize().width == 1280) {
        return getPosition() + eng::Vec2(0, 160 * seatSign());
    }
    const int seat = static_cast<int>(m_TypeByPos);
    const float x = seat == 1 || seat == 3 ? 60 : 130;
    return toTable(eng::Vec2(x, 140 * seatSign()));
}

// Looked up by tag at each call rather than stored, so a removed icon comes back as null and
// callers have to test for it.
eng::Node* CannonSprite::bombIcon() const {
    eng::Node* layer = effectLayer();
    return layer ? layer->getChildByTag(kBombIconTag) : nullptr;
}

// The prefix of the gold counter depends on the room type. The bomb's counter does not use this
// and writes its prefix directly.
std::string CannonSprite::goldPrefix() const { return roomType() == 22 ? "=>?" : ":;<"; }

// Whole multiples of perTier reached by the amount: 2500 at 1000 a tier is tier 2. A perTier below
// 1 gives -1, which callers take as no tier, and this also keeps zero out of the division. It is
// 64 bits wide because level times 100 or 200 can exceed an int.
int CannonSprite::tierOf(int amount, int64_t perTier) {
    if (perTier < 1) return -1;
    return static_cast<int>(amount / perTier);
}

// The label pulses even for a tier without a sound, and ends at scale 0.7.
void CannonSprite::announceTier(eng::Label* label, int tier) {
    if (const char* sound = tierSound(tier)) CannonArt::playEffect(sound);
    if (label) label->runAction(scaleSteps({0.4f, 0.85f, 0.7f}, 0.1f));
}

// --- the nodes on the table ----------------------------------------------------------------------

void CannonSprite::setCannonStaticLAndName() {
    // Can be called again: nodes that exist are not created twice, just moved to their points.
    // Without an effect layer nothing is created, which is why other methods test the labels and
    // the name for null.
    eng::Node* layer = effectLayer();
    if (!layer) return;
    // Takes the member pointer by reference, so the label created here is stored in the member
    // itself.
    auto counter = [&](eng::Label*& label) {
        if (!label) {
            label = CannonArt::digits("staticGoldNum.png", 43, 70);
            label->setScale(0.7f);
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label->setString("");
            label->setVisible(false);
            layer->addChild(label, 9);
        }
        label->setPosition(labelPoint(true));
    };
    counter(statisticLabel);
    counter(bombLabel);
    if (!m_CannonName) {
        m_CannonName = CannonArt::sprite("name_cltd.png");
        // An empty sprite keeps the name node present when its picture is missing. Its visibility
        // matters beyond drawing: staticGoldsEnd() and forceStopGoldsStatistic() read it as the
        // sign that a skill's statistic is showing.
        if (!m_CannonName) m_CannonName = eng::Sprite::create();
        m_CannonName->setVisible(false);
        layer->addChild(m_CannonName, 9);
    }
    m_CannonName->setPosition(skillNamePoint());
}

// --- the gauge -----------------------------------------------------------------------------------

void CannonSprite::setCannonEnergyPro(float percent, bool showButton) { gauge_.fill(percent, showButton); }

void CannonSprite::resetCannonEnergyState(CANNOT_TYPE type) {
    // A call for a cannon the seat no longer holds must not drain the gauge of the present one.
    if (type != cannonType) return;
    gauge_.drain();
    if (m_CannonBarrel) {
        if (eng::Node* particles = m_CannonBarrel->getChildByTag(kHurricaneParticlesTag)) {
            // The particles darken for 0.1 seconds and are then removed, which frees the tag, so
            // the next touch of the button can add them again.
            particles->runAction(
                eng::Sequence::create(eng::TintTo::create(0.1f, 0, 0, 0), eng::RemoveSelf::create(), nullptr));
        }
    }
}

// --- the energy button ---------------------------------------------------------------------------

void CannonSprite::energyBtnBetouched(eng::Ref*) {
    // Arms the skill of an energy cannon: firing stops, the counter is cleared, banner and name
    // are shown, the button gets its mark, and an active table is told what the next shot is. The
    // parity of a random number picks a single spoken cue or a repeated sound.
    if (eng::Random::next() % 2) {
        CannonArt::playEffect("shoot_prepare_word.mp3");
    } else {
        schedule(&CannonSprite::playShootPrepareSound, 2.2f, 10, 0.05f);
    }
    if (levelMenu) levelMenu->setVisible(false);
    endShot();
    eng::Node* button = gauge_.button();
    if (eng::Menu* menu = gauge_.menu()) menu->setVisible(false);
    // The mark on the button shows that the skill is already armed. A further touch still stops
    // firing and hides the menus, but does not build the effects twice.
    if (!button || button->getChildByTag(kArmedMarkTag)) return;

    CannonTableDelegate* t = table();
    if (t) t->showJiNengScreenEffect();
    resetStaticGold();
    gauge_.flash();

    // The banner and the name of the skill: the electromagnetic, hurricane or laser cannon's.
    CANNOT_TYPE banner;
    // Types of one family share the banner of a single type. Other families leave here, after
    // firing has stopped and the counter is cleared, but without a mark on the button.
    switch (family()) {
    case CannonFamily::ELECTRO: banner = CANNON_ELECTRO; break;
    case CannonFamily::HURRICANE: banner = CANNON_HURRICANE; break;
    case CannonFamily::LASER: banner = CANNON_LASER; break;
    default: return;
    }
    showCannonAnimation(banner, false);
    showCannonNameIsNeedMove(banner, false);

    const eng::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
    auto mark = [&](const char* picture) {
        eng::Sprite* s = CannonArt::sprite(picture);
        // The mark must exist even without its picture, because the test above relies on its tag.
        // It also means that mark() does not return null, so its callers use the result directly.
        if (!s) s = eng::Sprite::create();
        s->setPosition(centre);
        button->addChild(s, 0, kArmedMarkTag);
        return s;
    };
    auto particles = [&](const char* plist, float y, int tag) {
        // The tag keeps a second set of particles off the same barrel.
        if (!m_CannonBarrel || m_CannonBarrel->getChildByTag(tag)) return;
        eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(plist);
        if (!p) return;
        if (eng::SpriteFrame* f = CannonArt::frame("Lsp_xslz.png")) p->setDisplayFrame(f);
        p->setPositionType(eng::ParticleSystem::PositionType::RELATIVE);
        p->setPosition(m_CannonBarrel->getContentSize().width / 2, y);
        m_CannonBarrel->addChild(p, 0, tag);
    };
    // The effects are drawn either way; the table's next shot is changed only while the table is
    // active.
    const bool active = t && t->isTableActive();

    switch (family()) {
    case CannonFamily::ELECTRO: {
        eng::Sprite* s = mark("Dcp_Tb_5.png");
        std::vector<std::string> names;
        // Frames run 0 to 8 and back to 0, so the loop swings to and fro: 17 frames at 0.1
        // seconds, 1.7 a cycle.
        for (int i = 0; i <= 8; ++i) names.push_back(CannonArt::name("Dcp_Tb_%d.png", i));
        for (int i = 7; i >= 0; --i) names.push_back(CannonArt::name("Dcp_Tb_%d.png", i));
        if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation(names, 0.1f))) s->runAction(loop);
        if (active) t->setBulletTpye(NEXTSHOT_ELECTRO_SKILL);
        break;
    }
    case CannonFamily::HURRICANE: {
        particles("Jfp_xslz.plist", 115, kHurricaneParticlesTag);
        mark("jfpEnergyIcon.png")->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 720)));
        if (active) t->setBulletTpye(NEXTSHOT_HURRICANE_SKILL);
        break;
    }
    case CannonFamily::LASER: {
        // On an active table the seat also stops reacting to touches from here on, which the other
        // two skills do not do.
        if (active) {
            t->closeTuoguan();
            t->setTuoGuanZMZXisVisible(false, false);
            m_IsAcceptTouchLogic = false;
        }
        particles("Lsp_xslz.plist", 50, kLaserParticlesTag);
        eng::Sprite* s = mark("Lsp_tb_10.png");
        std::vector<std::string> names;
        // Takes the even pictures 0 to 16, nine frames or 0.9 seconds, followed by a pause of one
        // second before the next round.
        for (int i = 0; i <= 16; i += 2) names.push_back(CannonArt::name("Lsp_tb_%d.png", i));
        if (eng::ActionInterval* play = CannonArt::playOnce(CannonArt::animation(names, 0.1f))) {
            s->runAction(eng::RepeatForever::create(eng::Sequence::create(play, eng::DelayTime::create(1), nullptr)));
        }
        eng::Node* layer = effectLayer();
        // The aim line is a child of the effect layer, not of the barrel. It takes the barrel's
        // place and angle once and does not follow later turns by itself. The tag prevents a
        // second line.
        if (layer && m_CannonBarrel && !layer->getChildByTag(kLaserAimTag)) {
            if (eng::Sprite* aim = CannonArt::sprite("Lsp_txbs_0.png")) {
                // Anchored at the middle of its left edge, so that widening it stretches the line
                // away from the barrel while the near end stays in place.
                aim->setAnchorPoint(eng::Vec2(0, 0.5f));
                aim->setPosition(layer->convertToNodeSpace(m_CannonBarrel->convertToWorldSpace(eng::Vec2(90, 50))));
                // A barrel at rotation 0 points up, while the picture lies along the x axis.
                // Taking 90 off turns the picture upwards too.
                aim->setRotation(m_CannonBarrel->getRotation() - 90);
                aim->setScale(0, 2);
                aim->setOpacity(0);
                std::vector<std::string> frames;
                for (int round = 0; round < 2; ++round) {
                    for (int i = 0; i <= 3; ++i) frames.push_back(CannonArt::name("Lsp_txbs_%d.png", i));
                }
                if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation(frames, 0.1f))) {
                    aim->runAction(loop);
                }
                aim->runAction(eng::FadeTo::create(0.2f, 120));
                const float w = aim->getContentSize().width;
                // The line starts with no width and after 2 seconds grows to 1350 in 0.2 seconds.
                // A picture 270 wide is scaled by 5. The test of w avoids a division by zero.
                aim->runAction(eng::Sequence::create(eng::DelayTime::create(2),
                                                     eng::ScaleTo::create(0.2f, w > 0 ? 1350 / w : 0, 2), nullptr));
                layer->addChild(aim, 0, kLaserAimTag);
            }
        }
        if (active) t->setBulletTpye(NEXTSHOT_LASER_SKILL);
        break;
    }
    default: break;
    }
}

// --- the skill banner and name -------------------------------------------------------------------

void CannonSprite::showCannonAnimation(CANNOT_TYPE type, bool showBackground) {
    // The callback refers to this method's parameters by reference, so it is valid only until
    // showCannonAnimation() returns.
    UICtr::shareUICtr()->openPanel<ShowCannonAnimation>(
        ShowCannonAnimation::kLayerKey, [&](ShowCannonAnimation* banner) { banner->playType(type, showBackground); });
}

// --- the skill name ------------------------------------------------------------------------------

void CannonSprite::showSkillName(int type, float delay) {
    // Shows the name at once when delay is 0, otherwise after the delay. A name that was hidden
    // stays hidden through the delay, so methods that test its visibility do not yet see a
    // statistic.
    if (!m_CannonName) return;
    // A kind without a picture keeps the one shown before.
    if (const char* picture = namePictureOfKind(type)) CannonArt::show(m_CannonName, picture);
    // updateStaticGold() may have moved the name up, or still be moving it. Its actions are
    // stopped before the position is set, or a running move would carry it off again.
    m_CannonName->stopAllActions();
    m_CannonName->setPosition(skillNamePoint());
    m_CannonName->setScale(0);
    eng::Vector<eng::FiniteTimeAction*> steps;
    if (delay > 0) {
        steps.pushBack(eng::DelayTime::create(delay));
        // The bomb's icon and label make way for the name.
        // The steps run on the name, which lives on the effect layer: they keep the cannon alive.
        steps.pushBack(eng::CallFunc::create([this, self = eng::RefPtr<CannonSprite>(this)] {
            const float s = seatSign();
            if (eng::Node* icon = bombIcon()) {
                icon->runAction(eng::MoveTo::create(0.1f, icon->getPosition() + eng::Vec2(0, 85 * s)));
                if (bombLabel) bombLabel->setPosition(bombLabel->getPosition() + eng::Vec2(0, 100 * s));
            }
        }));
    }
    // With a delay, showing has to be a step after the wait. Then five scale steps of 0.1 seconds
    // bring the name from nothing to 0.65.
    if (delay > 0)
        steps.pushBack(eng::Show::create());
    else
        m_CannonName->setVisible(true);
    steps.pushBack(scaleSteps({0.8f, 0.6f, 0.68f, 0.64f, 0.65f}, 0.1f));
    m_CannonName->runAction(eng::Sequence::create(steps));
}

// The second argument is ignored; the name comes after a fixed 2 seconds.
void CannonSprite::showCannonNameIsNeedMove(CANNOT_TYPE type, bool) { showSkillName(type, 2); }

void CannonSprite::otherShowCannonNameByBulletType(int bulletType) {
    // Without the visibility test, each further bullet of the same skill would start the name's
    // animation anew.
    if (!m_CannonName || m_CannonName->isVisible()) return;
    showSkillName(bulletType, 0);
}

// --- the gold statistic --------------------------------------------------------------------------

void CannonSprite::updateStaticGold(CANNOT_TYPE type, int gold) {
    // Prepares the counting: m_StatisticAllGold is the total to reach and m_StatisticGold the
    // number shown so far. This method picks the step between them, and changGoldLabel() does the
    // counting on a timer. The flag is cleared by resetStaticGold(), and until it is set again
    // catches are ignored here.
    if (!m_IsCanStatisticsGoldNum) return;
    const bool countedRoom = roomType() == 22;
    // One of these cannons with a total of 0 has nothing to count, so the statistic is closed at
    // once. In room type 22 it stays open while bullets remain.
    if (m_StatisticAllGold == 0 && (cannonType == CANNON_ELECTRO || cannonType == CANNON_LASER ||
                                    cannonType == CANNON_HURRICANE || cannonType == CANNON_VORTEX)) {
        if (!(countedRoom && m_RemainBulletByIconNum > 0)) staticGoldsEnd();
        return;
    }
    statisticType = type;
    const float s = seatSign();
    if (m_StatisticAllGold > 0) {
        schedule(&CannonSprite::playScoreTurnSound, 0.46f, 99, 0.05f);
        if (m_CannonName) m_CannonName->runAction(eng::MoveTo::create(0.05f, toTable(eng::Vec2(90, 235 * s))));
    }
    eng::Node* icon = bombIcon();
    // Both counters are on screen, so the bomb's icon and label move up to make room for the gold.
    if (icon && icon->isVisible() && bombLabel && bombLabel->isVisible() && m_StatisticAllGold > 0) {
        icon->runAction(eng::MoveTo::create(0.1f, barrelBaseToTable(eng::Vec2(90, 170)) + eng::Vec2(0, 185 * s)));
        bombLabel->runAction(eng::MoveTo::create(0.1f, toTable(eng::Vec2(90, 310 * s))));
    }
    // Here the step follows the distance still to go: 1000 left gives steps of 25, 40 ticks of
    // 0.025 seconds or about one second. Below 40 the division gives 0 and the whole rest is taken
    // in one step.
    if (countsTowardsTotal(type) || countedRoom) {
        const int left = m_StatisticAllGold - m_StatisticGold;
        statisticStep = left / 40 != 0 ? left / 40 : left;
    } else {
        // Other kinds step by this catch alone: 5000 gives 25 a tick, and a catch below 200 is
        // added whole.
        statisticStep = gold / 200 != 0 ? gold / 200 : gold;
    }
    // A catch of no gold (the end of a skill) still counts up to the total, in one step.
    if (statisticStep < 1) statisticStep = std::max(1, m_StatisticAllGold - m_StatisticGold);
    if (statisticLabel) statisticLabel->setScale(0.6f);
    schedule(&CannonSprite::changGoldLabel, 0.025f);
}

void CannonSprite::changGoldLabel(float) {
    if (m_StatisticGold < m_StatisticAllGold) {
        // The last step is cut to land on the total: at 990 of 1000 with a step of 25, the
        // remaining 10 is smaller, so 1000 is shown and not 1015.
        m_StatisticGold = m_StatisticAllGold - m_StatisticGold < statisticStep ? m_StatisticAllGold
                                                                               : m_StatisticGold + statisticStep;
        if (statisticLabel) {
            statisticLabel->setString(goldPrefix() + std::to_string(m_StatisticGold));
            statisticLabel->setVisible(true);
        }
        // A tier is 100 times the bullet level. At level 10 a shown 2500 is tier 2.
        const int tier = tierOf(m_StatisticGold, int64_t{level} * 100);
        CannonTableDelegate* t = table();
        // Compared with the last tier announced, so a tier sounds when the count enters it and not
        // on each tick within it.
        if (tier >= 0 && tier != statisticTier && t && t->currentRoomBelongToRoomType() == 1) {
            statisticTier = tier;
            announceTier(statisticLabel, tier);
        }
        return;
    }
    // Reached on the tick after the total was shown, since the branch above returns.
    unschedule(&CannonSprite::changGoldLabel);
    if (m_StatisticAllGold > 0) unschedule(&CannonSprite::playScoreTurnSound);
    // Kinds that gather many catches, and room type 22, keep the number open for more gold. The
    // others close it here.
    if (roomType() != 22 && !countsTowardsTotal(statisticType)) staticGoldsEnd();
}

// Closes the gold statistic in stages: counting and sound stop at once, the label pulses, coins
// follow at 3.8 seconds and the reset at 4. Without a visible name it does nothing.
void CannonSprite::staticGoldsEnd() {
    if (!m_CannonName || !m_CannonName->isVisible()) return;
    if (roomType() == 22 && m_StatisticGold >= 1) {
        // Counting is stopped below, so the number jumps to the total first. This must come before
        // the total is zeroed.
        m_StatisticGold = m_StatisticAllGold;
        if (statisticLabel) statisticLabel->setString("=>?" + std::to_string(m_StatisticGold));
    }
    m_StatisticAllGold = 0;
    unschedule(&CannonSprite::playScoreTurnSound);
    unschedule(&CannonSprite::changGoldLabel);
    if (statisticLabel) {
        statisticLabel->runAction(
            eng::Sequence::create(scaleSteps({0.5f, 1.1f, 0.9f}, 0.1f),
                                  // On the effect layer's label: the cannon
                                  // may leave the table before it runs.
                                  eng::CallFunc::create([this, self = eng::RefPtr<CannonSprite>(this)] {
                                      if (m_StatisticAllGold >= 1) CannonArt::playEffect("score_clear_2.mp3");
                                  }),
                                  nullptr));
    }
    // The coins have to come before the reset at 4.0 seconds. The name is hidden in that later
    // step, so until then other methods still see a statistic on screen.
    scheduleOnce(
        [this](float) {
            CannonTableDelegate* t = table();
            if (m_GoldCoinNum + m_SilverCoinNum >= 1 && t && t->currentRoomBelongToRoomType() == 1) {
                CannonArt::playEffect("coins_jump_1.mp3");
                showGoldsEndTx(50, 50);
            }
        },
        3.8f, "statisticCoins");
    scheduleOnce(
        [this](float) {
            resetStaticGold();
            if (m_CannonName) m_CannonName->setVisible(false);
        },
        4.0f, "statisticReset");
}

// Puts the counter back to empty and closes it to new catches by clearing the flag. The total is
// not touched here; staticGoldsEnd() zeroes it. The numbers are reset before the label is tested,
// so this part works without a label.
void CannonSprite::resetStaticGold() {
    unschedule(&CannonSprite::changGoldLabel);
    statisticType = cannonType;
    m_IsCanStatisticsGoldNum = false;
    m_StatisticGold = 0;
    if (!statisticLabel) return;
    // A pulse still running would go on changing the scale that is set below.
    statisticLabel->stopAllActions();
    statisticLabel->setString("");
    statisticLabel->setScale(0.7f);
    statisticLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    statisticLabel->setVisible(false);
}

// Clears both counters at once, without the closing animations. The bomb's half and the skill's
// half are tested separately, because either can be showing without the other.
void CannonSprite::forceStopGoldsStatistic() {
    if (bombLabel && bombLabel->isVisible()) {
        if (eng::Node* icon = bombIcon()) icon->setVisible(false);
        unschedule(&CannonSprite::playScoreTurnSound);
        unschedule(&CannonSprite::changQPZDLabel);
        bombLabel->setString("");
        bombLabel->setVisible(false);
    }
    if (m_CannonName && m_CannonName->isVisible()) {
        unschedule(&CannonSprite::playScoreTurnSound);
        resetStaticGold();
        if (CannonTableDelegate* t = table()) t->closeJiNengScreenEffect();
        m_CannonName->setVisible(false);
        unschedule(&CannonSprite::playShootPrepareSound);
    }
}

// --- the full-screen bomb's settlement -----------------------------------------------------------

void CannonSprite::qpzdJiesuan() {
    // Settles a caught bomb in a chain: the icon flies to the seat, waits a second, takes its
    // final place and then starts the counting timer. changQPZDLabel() counts up and calls
    // QPZDStaticGoldsEnd() when done.
    if (m_QPZDearnGold < 1) return;
    // The level is the server's: its step is held to what an int keeps.
    qpzdStep = saturateToInt(static_cast<int64_t>(level) * 10);
    // With a step below 1 the number would not reach the total and the timer would not end.
    if (qpzdStep < 1) {
        eng::log("CannonSprite: bullet level %d: the bomb settles in one step", level);
        qpzdStep = m_QPZDearnGold;
    }
    const bool nameShown = m_CannonName && m_CannonName->isVisible();
    if (bombLabel) {
        if (!nameShown) bombLabel->setVisible(true);
        bombLabel->setScale(0.6f);
    }
    eng::Node* icon = bombIcon();
    // The icon's own sequence starts the count, so without an icon there is no counting.
    if (!icon) return;
    const eng::Vec2 target = barrelBaseToTable(eng::Vec2(90, nameShown ? 320.0f : 170.0f));
    // The flight time keeps the speed at 450 a second: a distance of 900 takes 2 seconds.
    const float fly = icon->getPosition().distance(target) / 450;
    // With the skill name showing, the icon stays at the higher target. Otherwise it rises by
    // another 55.
    eng::FiniteTimeAction* settle = nameShown ? static_cast<eng::FiniteTimeAction*>(eng::Place::create(target))
                                              : eng::MoveTo::create(0.05f, target + eng::Vec2(0, 55 * seatSign()));
    icon->runAction(eng::Sequence::create(eng::MoveTo::create(fly, target), eng::DelayTime::create(1), settle,
                                          eng::CallFunc::create([this, self = eng::RefPtr<CannonSprite>(this)] {
                                              schedule(&CannonSprite::changQPZDLabel, 0.05f);
                                          }),
                                          nullptr));
    // Timed to the count: flight, the second of waiting, the 0.05 of the final move, and then
    // about one tick of the counting timer. A flight of 2 seconds gives 3.11.
    if (!nameShown) schedule(&CannonSprite::playScoreTurnSound, 0.46f, 99, fly + 1 + 0.06f + 0.05f);
}

// Counts like changGoldLabel(), the last step again cut to the total. The tick after the total is
// reached stops the timer and starts the closing.
void CannonSprite::changQPZDLabel(float) {
    if (qpzdShown < m_QPZDearnGold) {
        qpzdShown = m_QPZDearnGold - qpzdShown < qpzdStep ? m_QPZDearnGold : qpzdShown + qpzdStep;
        if (bombLabel) bombLabel->setString(":;<" + std::to_string(qpzdShown));
        // A tier is 200 times the level here, twice as much as for the gold: at level 10 a shown
        // 5000 is tier 2. The room type plays no part.
        const int tier = tierOf(qpzdShown, int64_t{level} * 200);
        if (tier >= 0 && tier != qpzdTier) {
            qpzdTier = tier;
            announceTier(bombLabel, tier);
        }
        return;
    }
    unschedule(&CannonSprite::changQPZDLabel);
    QPZDStaticGoldsEnd();
}

// The sound stops in any case. The rest needs the icon, which removes itself at the end, so a call
// after that has nothing left to close.
void CannonSprite::QPZDStaticGoldsEnd() {
    unschedule(&CannonSprite::playScoreTurnSound);
    eng::Node* icon = bombIcon();
    if (!icon) return;
    unschedule(&CannonSprite::changQPZDLabel);
    if (bombLabel) {
        CannonArt::playEffect("score_clear_1.mp3");
        const eng::Vec2 at = bombLabel->getPosition();
        // Four seconds in all: 3.5 of standing with a short pulse inside, 0.2 upwards, 0.3 falling
        // and fading. The icon's sequence below has the same times, so the two leave together.
        bombLabel->runAction(eng::Sequence::create(
            eng::Spawn::create(scaleSteps({0.5f, 1.1f, 0.9f}, 0.1f), eng::DelayTime::create(3.5f), nullptr),
            eng::MoveBy::create(0.2f, eng::Vec2(0, 20)),
            eng::Spawn::create(eng::FadeOut::create(0.3f), eng::MoveTo::create(0.3f, eng::Vec2(at.x, 0)), nullptr),
            eng::CallFunc::create([this, self = eng::RefPtr<CannonSprite>(this)] {
                // The label is kept for the next bomb, so what the animation changed is undone:
                // the fade left it transparent and the move left it at y 0. The count starts from
                // 0 again.
                qpzdShown = 0;
                bombLabel->setString("");
                bombLabel->setVisible(false);
                bombLabel->setOpacity(255);
                bombLabel->setPosition(labelPoint(false));
            }),
            nullptr));
    }
    // Unlike the label, the icon is removed for good, and from then on bombIcon() returns null.
    icon->runAction(eng::Sequence::create(
        eng::DelayTime::create(3.5f), eng::MoveBy::create(0.2f, eng::Vec2(0, 20)),
        eng::Spawn::create(eng::FadeOut::create(0.3f), eng::MoveTo::create(0.3f, barrelBaseToTable(eng::Vec2(90, 0))),
                           nullptr),
        eng::RemoveSelf::create(), nullptr));
}
