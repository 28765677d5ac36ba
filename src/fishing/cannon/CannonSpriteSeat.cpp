// The seat's texts and counters: the player's plate, the counter frames of the room kind, the
// four ammunition displays with what happens when they run out, the seat's banners and the removal
// of its coin posts. The members of the energy gauge, the skill names, the gold statistics and the
// idle animations keep the least behaviour here: they change nothing or only store what they are
// given.
#include "fishing/cannon/CannonSprite.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/menu/Menu.h"
#include "engine/services/Armature.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "shell/PlayerHeadItem.h"

#include <algorithm>
#include <string>

namespace {

// The counter frames a room kind shows on the local seat (beside the diamonds) and on the others,
// and what it does to the local seat's level buttons.
enum class LevelButtons { UNCHANGED, ONLY_LEVELS, HIDDEN };

// One row covers the kinds first to last, both included. Bit c of mine or others stands for the
// frame of counter c, so a set of frames fits in one number.
struct RoomSeat {
    int first, last;
    unsigned mine, others; // bits by counter
    LevelButtons buttons;
};

} // namespace

// --- seat display --------------------------------------------------------------------------------

void CannonSprite::showPlayerInfo() {
    cancelChooseCAnnon();
    // Serves a taken and an empty seat alike: without a player the texts are blanked, so nothing
    // of the previous player stays on the plate.
    if (m_Player) {
        const int vip = m_Player->getUserType();
        // The look of the player seated before goes first: a VIP's glow and outline would stay.
        nameLabel->disableEffect(eng::LabelEffect::GLOW);
        nameLabel->disableEffect(eng::LabelEffect::OUTLINE);
        // Three looks: white without effects up to 0, red with glow and outline from 1 to 10,
        // orange with glow and outline from 11.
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
    if (m_PlayerHI) {
        // The top seats hang their head upside down: a VIP frame takes its lower form there.
        m_PlayerHI->setIsVipDown(m_Player && isTurnedSeat() && m_Player->getUserType() > 0);
        // Also called with a null player, so that the head follows when the seat empties.
        m_PlayerHI->updatePlayer(m_Player);
    }
}

// Refreshes just the level and the experience bar; the gold of a shot goes through updateGold.
void CannonSprite::updateAfterShot() {
    if (!m_Player) return;
    playerLevelLabel->setString(std::to_string(m_Player->getLevel()));
    if (expBar) expBar->setPercentage(static_cast<float>(m_Player->getLevelRatio()));
}

void CannonSprite::updateGold(int gold) {
    // The limited value is both shown and stored, so checkIsCanShot later reads the same amount:
    // 30 gold less a shot of 50 leaves 0, not -20.
    const int shown = std::max(0, gold);
    counterLabels[GOLD]->setString(std::to_string(shown));
    if (m_Player) m_Player->setGameGold(shown);
}

void CannonSprite::updateZS(int diamonds) {
    counterLabels[DIAMOND]->setString(std::to_string(diamonds));
    if (m_Player) m_Player->setDimondNum(diamonds);
}

void CannonSprite::updateJQ(int tickets) {
    // m_Player is used below without a test, so isLocalPlayer has to be false for an empty seat.
    if (!isLocalPlayer()) return;
    m_Player->setJiangquanNum(tickets);
    counterLabels[TICKET]->setString(std::to_string(tickets));
}

void CannonSprite::updateMatchScore(int score) {
    if (!m_Player) return;
    m_MatchScore = score;
    counterLabels[MATCH_SCORE]->setString(std::to_string(score));
    // The table ranks by seat position, not by player.
    if (CannonTableDelegate* t = table()) t->updatePlayerRankByScore(static_cast<int>(m_TypeByPos), score);
}

void CannonSprite::setRankingInDKSRoom(int rank) {
    if (!m_Player) return;
    auto* icon = dynamic_cast<eng::Sprite*>(counterFrames[MATCH_SCORE]->getChildByTag(2));
    // Ranks 1 to 4 have their own picture, such as match_rank_3.png; another value brings back the
    // plain score icon.
    CannonArt::show(icon, rank >= 1 && rank <= 4 ? CannonArt::name("match_rank_%d.png", rank) : "matchScoreIcon.png");
}

void CannonSprite::setCannonEnvironmentByRoomType(int kind) {
    constexpr unsigned G = 1u << GOLD, T = 1u << TICKET, M = 1u << MATCH_SCORE, I = 1u << BULLET_ICONS,
                       B = 1u << BULLET_COUNT, S = 1u << SHOT_COUNT, R = 1u << DRILL_RINGS;
    // A new room kind needs a row here, or the local seat shows its diamonds alone and the other
    // seats show no counter. Kind 61, for example, falls in the row 61 to 62: score and bullet
    // count on every seat, with level buttons on the local one.
    static const RoomSeat kRooms[] = {
        {1, 4, T | G, G, LevelButtons::UNCHANGED},         {13, 13, T | G, G, LevelButtons::UNCHANGED},
        {21, 21, M | G, M | G, LevelButtons::ONLY_LEVELS}, {24, 24, M | G, M | G, LevelButtons::ONLY_LEVELS},
        {31, 34, M | G, M | G, LevelButtons::ONLY_LEVELS}, {61, 62, M | B, M | B, LevelButtons::ONLY_LEVELS},
        {22, 23, M | I, M | I, LevelButtons::HIDDEN},      {63, 63, M | S, M | S, LevelButtons::HIDDEN},
        {64, 64, M | R, M | R, LevelButtons::HIDDEN},
    };
    const RoomSeat* room = nullptr;
    for (const RoomSeat& r : kRooms) {
        // The ranges do not overlap, so at most one row matches and the order of the rows does not
        // matter.
        if (kind >= r.first && kind <= r.last) room = &r;
    }
    // All frames are hidden first, because the code below only switches frames on and those of an
    // earlier room kind would stay.
    for (eng::Sprite* f : counterFrames) f->setVisible(false);

    if (isLocalSeat()) {
        // Diamonds are in no row of the table: the local seat shows them for every kind, even an
        // unlisted one.
        counterFrames[DIAMOND]->setVisible(true);
        if (!room) return;
        for (int c = 0; c < COUNTERS; ++c) {
            if (room->mine & (1u << c)) counterFrames[c]->setVisible(true);
        }
        if (room->buttons != LevelButtons::UNCHANGED)
            setCannonLevelIsSwitch(room->buttons == LevelButtons::ONLY_LEVELS);
        return;
    }
    // Level buttons belong to the local seat, whatever the room's row says.
    if (levelMenu) levelMenu->setVisible(false);
    if (room) {
        for (int c = 0; c < COUNTERS; ++c) {
            if (room->others & (1u << c)) counterFrames[c]->setVisible(true);
        }
    }
    if (!isTurnedSeat()) {
        counterFrames[MATCH_SCORE]->setPositionY(45);
        return;
    }
    // Turned seats stack their counters downwards: the ammunition frame at -45 and the score
    // beyond it at -90, so the two do not cover each other.
    counterFrames[MATCH_SCORE]->setPositionY(-90);
    for (Counter c : {BULLET_ICONS, BULLET_COUNT, SHOT_COUNT, DRILL_RINGS}) counterFrames[c]->setPositionY(-45);
}

void CannonSprite::updateBulletNumIcon(int n) {
    // An amount outside 0 to 10 is stored as 0 and leaves the icons as they are.
    if (n < 0 || n > 10) {
        m_RemainBulletByIconNum = 0;
        return;
    }
    m_RemainBulletByIconNum = n;
    for (int i = 0; i < 10; ++i) {
        // The icons carry the tags 1, 11, 21 up to 91. With n = 3, those tagged 1, 11 and 21 are
        // visible.
        if (eng::Node* icon = counterFrames[BULLET_ICONS]->getChildByTag(1 + 10 * i)) icon->setVisible(i < n);
    }
    if (n == 0 && isLocalSeat()) {
        // The last bullet is gone: the seat's match is over a moment later.
        scheduleOnce(
            [](float) {
                // The table is asked for when the timer fires, not when it is set, because it may
                // be gone after the delay.
                if (CannonTableDelegate* t = table()) t->setMatchTime(0, true);
            },
            1.5f, "bulletsGone");
    }
}

void CannonSprite::showWaitingBanner() {
    CannonTableDelegate* t = table();
    eng::Sprite* banner = t ? t->getStartS() : nullptr;
    if (!banner) return;
    CannonArt::show(banner, "font_match_waiteOther.png");
    // An earlier action could still be changing the banner, so it is stopped and scale and opacity
    // are reset before the banner pops up to 1.2 and settles at 1.
    banner->stopAllActions();
    banner->setVisible(true);
    banner->setScale(0);
    banner->setOpacity(255);
    banner->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.1f, 1), nullptr));
}

// Stores and shows the bullet gold in kinds 61 and 62, then lowers the local seat's level if the
// gold no longer covers it. Elsewhere, or without a room row, the call changes nothing.
void CannonSprite::updateBulletNumLabel(int n) {
    const int room = roomType();
    const NewRoomConfig* row = roomRow();
    if ((room != 61 && room != 62) || !row) return;
    m_RemainBulletNum = n;
    counterLabels[BULLET_COUNT]->setString(std::to_string(n));
    // Other seats stop here, since their level is not chosen on this side. When n equals the level
    // the search below still runs; a listed level is then found again and sent once more.
    if (level < n || !isLocalSeat()) return;
    // The bullet gold no longer pays for the level: the largest level it pays for, or none.
    int best = -1;
    for (int size : row->CannonSize) {
        if (size <= n && size > best) best = size;
    }
    // Not even the smallest size can be paid, say 5 left with sizes from 10. The remainder counts
    // as 0 from now on, so checkIsCanShot refuses any positive level, while the label keeps
    // showing 5.
    if (best < 0) {
        m_RemainBulletNum = 0;
        showWaitingBanner();
        return;
    }
    // With 30 left and sizes 10, 20, 50, level 50 drops to 20. levelBeforeSkill drops too, or
    // setLevelBeforeCannonSwitch could bring back a level that is too dear.
    level = levelBeforeSkill = best;
    if (levelLabel) levelLabel->setString(std::to_string(level));
    sendLevelChangeMsg(level);
}

void CannonSprite::updateShotsNumLabel(int n) {
    const NewRoomConfig* row = roomRow();
    if (roomType() != 63 || !row) return;
    m_RemainShotNum = n;
    // Shots left over the room's total, such as 37/50.
    counterLabels[SHOT_COUNT]->setString(std::to_string(n) + "/" + std::to_string(row->ShootNum));
    if (!isLocalSeat()) return;
    if (n < 1) {
        endShot();
        showWaitingBanner();
        return;
    }
    // Every ten shots taken raise the cannon one item level.
    if ((row->ShootNum - n) / 10 != m_Cannonlevel) return;
    if (auto* upgrade = dynamic_cast<eng::ArmatureDisplay*>(upgradeArmature)) {
        upgrade->setVisible(true);
        upgrade->play("", 1);
    }
    cannonSwithInBackpackByItemIdAndLevel(CannonTypes::itemOfType(cannonType), m_Cannonlevel + 1);
    // Keeps the level buttons hidden after the switch, as the row for kind 63 has them.
    setCannonLevelIsSwitch(false);
}

void CannonSprite::updateZTPShotsShow(int n) {
    if (roomType() != 64 || !roomRow()) return;
    // As with the bullet icons, an amount outside the display's range is stored as 0 and the rings
    // keep their state.
    if (n < 0 || n > 3) {
        m_RemainZTPShotNum = 0;
        return;
    }
    m_RemainZTPShotNum = n;
    for (int tag = 1; tag <= 3; ++tag) {
        // Rings are tagged 1 to 3 and go out from the highest tag: with n = 2, ring 3 is hidden.
        if (eng::Node* ring = counterFrames[DRILL_RINGS]->getChildByTag(tag)) ring->setVisible(tag <= n);
    }
    // With no shots left the seat stands without a barrel. The pointer is cleared too, which
    // updateBarrelDirection and otherShot test before they go on.
    if (n == 0 && m_CannonBarrel) {
        m_CannonBarrel->removeFromParent();
        m_CannonBarrel = nullptr;
    }
}

void CannonSprite::showJMZBS() {
    // Built on the first call and kept for later ones. If the picture is missing, the pointer
    // stays null and the next call tries again.
    if (!jmzbBanner) {
        jmzbBanner = CannonArt::sprite("font_jimozhongbai.png");
        if (!jmzbBanner) return;
        jmzbBanner->setPosition(90, isTurnedSeat() ? -130 : 130);
        jmzbBanner->setOpacity(0);
        addChild(jmzbBanner, 5);
    }
    // A call during a running show starts it over instead of letting two fades work against each
    // other.
    jmzbBanner->stopAllActions();
    jmzbBanner->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(2),
                                                eng::FadeOut::create(0.2f), nullptr));
}

void CannonSprite::showJiangquanDead(const eng::Vec2& point) {
    eng::Node* layer = effectLayer();
    eng::Sprite* ticket = layer ? CannonArt::sprite("jiangquanFishIcon.png") : nullptr;
    if (!ticket) return;
    ticket->setPosition(point);
    layer->addChild(ticket, 7);
    const eng::Vec2 home = getPosition() + eng::Vec2(0, isTurnedSeat() ? -50 : 50);
    // The jump ends where it starts, so the ticket hops on the spot, waits and then flies to the
    // seat. The flight time grows with the distance at 720 units a second: 360 units take half a
    // second. RemoveSelf then takes it off the layer.
    ticket->runAction(eng::Sequence::create(eng::JumpTo::create(0.3f, point, 80, 1), eng::DelayTime::create(1.2f),
                                            eng::MoveTo::create(getPosition().distance(point) / 720, home),
                                            eng::RemoveSelf::create(), nullptr));
}

// --- the gold shows ------------------------------------------------------------------------------

void CannonSprite::addCoinPost(int gold, int coins) {
    if (!goldShows_.addCoinPost(gold, coins)) return;
    // Restarting the timer gives a full 5 seconds after the newest post before the oldest one is
    // taken away.
    unschedule(&CannonSprite::minusCoinPost);
    schedule(&CannonSprite::minusCoinPost, 5);
}

void CannonSprite::removeCostPost1() { goldShows_.fadeOldestPost(); }

void CannonSprite::minusCoinPost(float) {
    // The timer ends itself once there is no post to take; addCoinPost starts it again.
    if (!goldShows_.takeOldestPost()) unschedule(&CannonSprite::minusCoinPost);
}

void CannonSprite::showJiangquanCircle(eng::Node*, eng::Ref* data) { goldShows_.showJiangquanCircle(data); }

void CannonSprite::showGoldsEndTx(int goldCoins, int silverCoins) {
    goldShows_.showGoldsEndTx(goldCoins, silverCoins);
    // Both coin counts start again from zero once the closing show has its amounts.
    m_GoldCoinNum = 0;
    m_SilverCoinNum = 0;
}

void CannonSprite::playShootPrepareSound(float) { CannonArt::playEffect("shoot_prepare_sound.mp3"); }

void CannonSprite::playScoreTurnSound(float) { CannonArt::playEffect("score_turn.mp3"); }
