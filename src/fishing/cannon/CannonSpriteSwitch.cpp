// The seat cannon's kinds: the one switch operation, the hold of the timed cannons with the local
// seat's countdown and the return to the cannon they replaced, the switch popup with its offers,
// the switches of the backpack, the renewal panel and the skill items, and the list of the local
// player's owned kinds that they keep.
#include "fishing/cannon/CannonSprite.h"

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/BackpackScreen.h"
#include "shell/RenewalScreen.h"
#include "shell/ShopScreen.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// A countdown of ten seconds in hundredths.
constexpr int kCountdownCentis = 1000;

// The match rooms' popup offers fewer kinds and no backpack.
bool isMatchRoom(int room) { return room == 11 || room == 12; }

// Takes every owned kind that `which` picks out of the local player's list, clearing the skill
// item kind in use once for each kind taken.
template <class Which>
void removeOwned(Which which) {
    // The reference reaches the player's own list, so the erasures below change that list and not
    // a copy.
    Player* me = Player::currentPlayer();
    std::vector<int>& owned = me->getCannonTypeList();
    for (auto it = owned.begin(); it != owned.end();) {
        if (which(*it)) {
            // erase returns the position after the removed kind, so the iterator is advanced by
            // hand only past kinds that stay. Two matching neighbours are therefore both taken.
            it = owned.erase(it);
            me->setUseItemCannonType(0);
        } else {
            ++it;
        }
    }
}

} // namespace

// --- the switch ----------------------------------------------------------------------------------

void CannonSprite::setCannonType(CANNOT_TYPE type, int itemLevel, bool startTimer, int energyPercent) {
    // Sounds only when the kind really changes. setCannonCountdown assigns cannonType before it
    // calls this method, so it has to play the effect itself.
    if (type != cannonType) CannonArt::playEffect("cannon_change_kind.mp3");
    // Accepted levels are 1 to 10, and 1 to 7 for CANNON_SAKURA. With any other level the kind,
    // the level and a running hold stay as they are.
    if (itemLevel < 1 || itemLevel > 10 || (type == CANNON_SAKURA && itemLevel > 7)) return;
    CannonTableDelegate* t = table();
    const bool local = t && isLocalSeat();
    if (local && CannonTypes::familyOf(type) != CannonFamily::TRACKING) t->setTuoguanEnable(true);
    // Kept aside because cannonType is overwritten further down, while the label tag, the change
    // animation and the return data still need the replaced kind.
    const CANNOT_TYPE old = cannonType;
    // Leaving a tracking cannon hides the mark on its goal fish and lets go of the fish. This has
    // to come before cannonType changes, while the old kind can still be asked for.
    if (family() == CannonFamily::TRACKING && m_GoalFish && m_GoalFish->getGenzhongS()) {
        m_GoalFish->getGenzhongS()->setVisible(false);
        m_GoalFish = nullptr;
    }

    // The timed cannons' hold; the countdown label remembers the cannon it counts away from.
    eng::Label* label = t ? t->getCountdownL() : nullptr;
    if (startTimer && label) {
        // Timed, skill and crab cannons are only passing kinds, so the tag becomes 0 for them; any
        // other replaced kind is stored as its own number.
        const bool passing = CannonTypes::isTimed(old) || CannonTypes::isSkill(old) || CannonTypes::isCrab(old);
        label->setTag(passing ? 0 : static_cast<int>(old));
    }
    // A timed kind starts its hold only when the caller asks for it. The normal cannon clears the
    // countdown either way, and other kinds leave it to setCannonCountdown, which blanks the label
    // at its next step.
    if (startTimer && CannonTypes::isTimed(type)) {
        m_BarrelNum = CannonTypes::row(type).barrel;
        startTimedHold(local);
    } else if (type == CANNON_NORMAL) {
        countdownCentis = kCountdownCentis;
        if (label) label->setString("");
    }

    // The change animation is left out when either the old or the new kind belongs to the BEAM
    // group.
    if (CannonTypes::groupOf(old) != CannonGroup::BEAM && CannonTypes::groupOf(type) != CannonGroup::BEAM) {
        playChangeAnimation();
    }
    // A skill item's cannon is never returned to.
    if (!CannonTypes::isSkill(old)) {
        // Must run before the new kind and level are stored. Going from kind A to a skill cannon
        // and then to a second skill cannon still leaves A here, because the second switch skips
        // this block.
        typeBeforeSkill = old;
        itemLevelBeforeSkill = m_Cannonlevel;
    }
    cannonType = type;
    m_Cannonlevel = itemLevel;
    m_CannonEnergyPer = energyPercent;
    // A bomb cannon may be replaced while its aimed shot has touch input switched off. Without
    // this reset the new cannon would keep refusing touches, and changeCannonBtnTouched would not
    // open the popup.
    if (typeBeforeSkill == CANNON_BOMB) {
        m_IsAcceptTouchLogic = true;
        m_GLTouchPos = ERROR_GL_TOUCH_POINT;
    }
    if (local) t->setZmzxBtnVisible(!kind().hidesPreciseAim);
    setCannonNode();
}

// Another seat only gets a delayed staticGoldsEnd, while the local seat runs its hold as actions
// on the table's countdown label. A true `local` also promises that the table exists, since
// setCannonType derives it from a non-null table.
void CannonSprite::startTimedHold(bool local) {
    if (!local) {
        // Another seat's cannon is held for 60 s; the server tells when it returns.
        stopActionByTag(kTimedHoldTag);
        eng::Action* hold = eng::Sequence::create(eng::DelayTime::create(kTimedHoldSeconds + 10),
                                                  eng::CallFunc::create([this] { staticGoldsEnd(); }), nullptr);
        hold->setTag(kTimedHoldTag);
        runAction(hold);
        return;
    }
    eng::Label* label = table()->getCountdownL();
    countdownCentis = kCountdownCentis;
    if (!label) return;
    label->setString("");
    // Drops the steps of an earlier hold. Otherwise two sequences would both lower countdownCentis
    // and the time would run out too fast.
    label->stopAllActions();
    eng::FiniteTimeAction* step = eng::Sequence::create(eng::CallFunc::create([this] { setCannonCountdown(); }),
                                                        eng::DelayTime::create(0.05f), nullptr);
    // After the silent wait, each step takes 5 from countdownCentis. Draining 1000 needs 200
    // steps, which at 0.05 s each is 10 s, and the first call that finds 0 makes the return to the
    // earlier cannon.
    label->runAction(eng::Sequence::create(eng::DelayTime::create(kTimedHoldSeconds),
                                           eng::Repeat::create(step, kCountdownSteps),
                                           eng::CallFunc::create([this] { setCannonCountdown(); }),
                                           eng::ScaleTo::create(0.1f, 1), nullptr));
}

void CannonSprite::playChangeAnimation() {
    eng::Sprite* change = CannonArt::sprite("n_changeCannon_1.png");
    if (!change) return;
    change->setAnchorPoint(eng::Vec2(0.5f, 0));
    change->setPosition(90, 0);
    if (isTurnedSeat()) change->setRotation(180.0f);
    addChild(change, 2);
    eng::FiniteTimeAction* frames = CannonArt::playOnce(CannonArt::animation("n_changeCannon_%d.png", 1, 7, 0.05f));
    // Without frames the sprite still gets a RemoveSelf, so a missing animation leaves no still
    // picture on the cannon.
    change->runAction(frames
                          ? static_cast<eng::Action*>(eng::Sequence::create(frames, eng::RemoveSelf::create(), nullptr))
                          : eng::RemoveSelf::create());
}

void CannonSprite::setCannonCountdown() {
    CannonTableDelegate* t = table();
    eng::Label* label = t ? t->getCountdownL() : nullptr;
    // Switching to an untimed kind does not stop the label's actions. A step that arrives
    // afterwards ends here and cannot force a return to an older cannon.
    if (!CannonTypes::isTimed(cannonType)) {
        if (label) label->setString("");
        return;
    }
    if (countdownCentis > 0) {
        // Lowered before it is shown, so the first text comes from 995, which gives 9 and 95. The
        // seconds thus stay a single digit, as the fixed leading zero in the format requires.
        countdownCentis -= 5;
        const int seconds = countdownCentis / 100;
        const int hundredths = countdownCentis % 100;
        char text[48];
        // True on whole seconds, such as 900, which is shown as 09:00 and makes the label pulse.
        if (hundredths == 0) {
            std::snprintf(text, sizeof text, "剩余:0%d:%d0", seconds, hundredths);
            if (label) {
                label->runAction(
                    eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.3f), eng::ScaleTo::create(0.1f, 1), nullptr));
            }
        } else {
            std::snprintf(text, sizeof text, "剩余:0%d:%d", seconds, hundredths);
        }
        if (label) label->setString(text);
        return;
    }

    // The hold is over: back to the cannon the timed one replaced. A timed cannon returned to
    // holds once more and then goes to the normal cannon, never back to itself.
    staticGoldsEnd();
    const CANNOT_TYPE ended = cannonType;
    if (CannonTypes::isSkill(ended) || CannonTypes::isCrab(ended)) removeOwnedType(ended);
    int itemLevel = itemLevelBeforeSkill;
    // Equality means that the ended cannon had itself been returned to: the call of setCannonType
    // below records the returned kind as its own predecessor. Falling back to the normal cannon at
    // level 1 breaks that loop.
    if (typeBeforeSkill == ended) {
        typeBeforeSkill = CANNON_NORMAL;
        itemLevel = 1;
    }
    // Assigned ahead of setCannonType so that the ended kind is not taken for the replaced one
    // there and stored again as the cannon to return to.
    cannonType = typeBeforeSkill;
    level = levelBeforeSkill;
    CannonArt::playEffect("cannon_change_kind.mp3");
    setCannonType(cannonType, itemLevel, true, 0);
    if (label) label->setString("");
    CannonMessages::sendChangeCannonType(cannonType);
    sendLevelChangeMsg(level);
    restartAutoFire();
}

void CannonSprite::restartAutoFire() {
    CannonTableDelegate* t = table();
    if (!t || !t->isTableActive() || !t->getIsAutoShotStats()) return;
    // The button handler toggles, so auto-fire is closed first and the simulated press then always
    // switches it on. The check above keeps this from starting it for a player who had it off.
    t->closeTuoguan();
    t->tuoguanBtnTouched(nullptr);
}

void CannonSprite::switchAndSend(CANNOT_TYPE type, int itemLevel) {
    CannonMessages::sendChangeCannonType(type);
    setCannonType(type, itemLevel, true, 0);
}

// --- owned kinds ---------------------------------------------------------------------------------

bool CannonSprite::playerIsHaveCannonFromType(CANNOT_TYPE type) const {
    if (!m_Player) return false;
    const std::vector<int>& owned = m_Player->getCannonTypeList();
    return std::find(owned.begin(), owned.end(), static_cast<int>(type)) != owned.end();
}

bool CannonSprite::isHaveCannonById(int itemId) const {
    return m_Player && m_Player->getNumfromBackpackById(itemId) >= 1;
}

void CannonSprite::removeCannonTypeFromPlayerCannonTypeVec() {
    // Takes the whole SKILL_TIMED group, however many of its kinds are listed; one-shot skill
    // kinds stay.
    removeOwned([](int type) { return CannonTypes::groupOf(type) == CannonGroup::SKILL_TIMED; });
}

void CannonSprite::removeOwnedType(int type) {
    removeOwned([type](int owned) { return owned == type; });
}

// --- the switch popup ----------------------------------------------------------------------------

void CannonSprite::changeCannonBtnTouched(eng::Ref*) {
    if (!m_IsCannonSwitch) return;
    CannonTableDelegate* t = table();
    if (!m_IsAcceptTouchLogic) {
        // A bomb cannon busy with its aimed shot stops auto-fire instead.
        if (family() == CannonFamily::BOMB && t) {
            t->closeTuoguan();
            t->setIsAutoShotStats(false);
        }
        return;
    }
    // The same button closes a popup that is already open.
    if (m_CtMenuIsExist) {
        cancelChooseCAnnon();
        return;
    }
    // Timed skill kinds leave the owned list before the popup opens, even if the player then
    // chooses nothing.
    removeCannonTypeFromPlayerCannonTypeVec();
    if (!m_Player) return;

    switcher_.open(cannonType, UICtr::shareUICtr()->getCannonIdVec(), isMatchRoom(roomType()));
    m_CtMenuIsExist = true;
}

void CannonSprite::cancelChooseCAnnon() {
    if (!m_CtMenuIsExist) return;
    switcher_.close();
    m_CtMenuIsExist = false;
}

void CannonSprite::chooseSwitchEntry(CANNOT_TYPE type) {
    cancelChooseCAnnon();
    const CannonTypeRow& row = CannonTypes::row(type);
    // Kinds without a cannon item need nothing from the backpack and are used at level 1.
    int itemLevel = 1;
    if (row.cannonItem != 0) {
        // A cannon the player lacks is offered; an expired one is offered for renewal.
        if (!isHaveCannonById(row.cannonItem)) {
            buyCannonByCannonId(row.cannonItem);
            return;
        }
        // m_Player is not null here, because isHaveCannonById answers false without a player. The
        // remaining time counts only for items that can expire.
        if (row.itemExpires && m_Player->getItemTimeFromBackpackById(row.cannonItem) < 1) {
            openRenewalPanel(row.cannonItem);
            return;
        }
        itemLevel = m_Player->getitemUseLevelFromBackpackById(row.cannonItem);
    }
    switchAndSend(type, itemLevel);
    // The tracking cannon fires only at its target.
    if (row.family != CannonFamily::TRACKING) restartAutoFire();
}

void CannonSprite::openBackpackFromPopup() {
    cancelChooseCAnnon();
    UICtr::shareUICtr()->openPanel<BackpackScreen>(UILK_PlayBackpackPanel, [](BackpackScreen* backpack) {
        backpack->setGNPBtnAndXHPBtnIsVisible(true);
    });
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_BackpackList());
}

void CannonSprite::openRenewalPanel(int itemId) {
    // Packs item and level into one number: item 52 at use level 3 gives 5203. Levels up to 10 fit
    // in the last two digits.
    const int code = Player::currentPlayer()->getitemUseLevelFromBackpackById(itemId) + 100 * itemId;
    UICtr::shareUICtr()->openPanel<RenewalScreen>(UILK_DaoHuXuQiPanel,
                                                  [code](RenewalScreen* panel) { panel->setItemCode(code); });
}

void CannonSprite::buyCannonByCannonId(int itemId) {
    const CannonTypeRow& row = CannonTypes::row(CannonTypes::typeOfItem(itemId));
    UICtr* ctr = UICtr::shareUICtr();
    switch (row.offer) {
    case CannonOffer::VIP_PANEL: ctr->openPanel(UILK_VipLayer); break;
    case CannonOffer::UPGRADE_PANEL: ctr->openPanel(UILK_ZDPUpgradePanel); break;
    case CannonOffer::STORE:
        // Acts only when a shop panel is found under its key; otherwise no purchase is started.
        if (ShopScreen* shop = ctr->panelAt<ShopScreen>(UILK_ShopPanel)) shop->buyProduct(row.product);
        break;
    }
}

// --- switches from the backpack, the renewal panel and the skill items ----------------------------

void CannonSprite::setUseCannonByType(CANNOT_TYPE type) {
    // Only kinds marked equipsByKind can be put on this way; for others neither a message nor a
    // switch follows.
    if (!CannonTypes::row(type).switchEntry.equipsByKind) return;
    switchAndSend(type, Player::currentPlayer()->getitemUseLevelFromBackpackById(CannonTypes::itemOfType(type)));
    cancelChooseCAnnon();
}

void CannonSprite::cannonSwithInBackpackByItemIdAndLevel(int itemId, int itemLevel) {
    switchAndSend(static_cast<CANNOT_TYPE>(CannonTypes::typeOfItem(itemId)), itemLevel);
    CannonTableDelegate* t = table();
    if (t && t->currentRoomBelongToRoomType() != 1) setCannonLevelIsSwitch(false);
}

void CannonSprite::usePangXieItemById(int itemId) {
    const auto type = static_cast<CANNOT_TYPE>(CannonTypes::typeOfItem(itemId));
    if (!CannonTypes::isSkillItem(itemId)) {
        eng::log("CannonSprite: item %d gives no skill cannon", itemId);
        return;
    }
    skillItemId = itemId;
    const bool oneShot = CannonTypes::groupOf(type) == CannonGroup::SKILL_SHOT;
    CannonTableDelegate* t = table();
    const bool local = t && isLocalSeat();
    if (local) {
        // Sends the item's id, where switchAndSend sends the kind.
        CannonMessages::sendChangeCannonType(itemId);
        // Must precede the two writes to the player below: it removes an earlier timed skill kind
        // and, in doing so, resets the item kind in use to 0.
        removeCannonTypeFromPlayerCannonTypeVec();
        Player* me = Player::currentPlayer();
        me->getCannonTypeList().push_back(type);
        // Saved before the item's CharmValue replaces the level further down; the return to the
        // earlier cannon reads it back.
        levelBeforeSkill = level;
        if (oneShot) {
            // Read before the buttons are hidden two lines below, so that afterZuanTouPaoShot can
            // restore the precise-aim button as it was.
            zmzxVisibleBeforeSkill = t->isZmzxBtnVisible();
            t->closeTuoguan();
            t->setTuoGuanZMZXisVisible(false, false);
            resetGZItem(0);
            t->showJiNengScreenEffect();
        } else {
            me->setUseItemCannonType(type);
        }
        resetStaticGold();
        showCannonAnimation(type, !oneShot);
        if (CannonTypes::familyOf(type) == CannonFamily::VORTEX) t->setBulletTpye(NEXTSHOT_VORTEX_ITEM);
        showCannonNameIsNeedMove(type, !oneShot);
    }
    if (const ItemConfig* item = ItemList::getItemById(itemId)) {
        level = item->CharmValue;
    } else {
        eng::log("CannonSprite: item %d missing: the skill cannon keeps level %d", itemId, level);
    }
    m_StatisticAllGold = 0;
    // Runs for every seat, not just the local one, and asks for the hold, which starts only if the
    // kind is timed.
    setCannonType(type, 1, true, 0);
    if (local && !oneShot) restartAutoFire();
}

void CannonSprite::afterZuanTouPaoShot() {
    if (family() != CannonFamily::DRILL) return;
    if (m_CannonBarrel) {
        m_CannonBarrel->removeFromParent();
        m_CannonBarrel = nullptr;
    }
    // Level and kind are both put back before sendLevelChangeMsg, so the server hears of the kind
    // first and then of its level.
    level = levelBeforeSkill;
    switchAndSend(typeBeforeSkill, itemLevelBeforeSkill);
    sendLevelChangeMsg(level);
    CannonTableDelegate* t = table();
    if (t && t->isTableActive()) {
        // One press is enough, since usePangXieItemById had already closed auto-fire when the item
        // was used.
        if (t->getIsAutoShotStats()) t->tuoguanBtnTouched(nullptr);
        t->setTuoGuanZMZXisVisible(true, zmzxVisibleBeforeSkill);
    }
}

// Uses the same count check as chooseSwitchEntry, so an entry's lock and the offer made on
// choosing it agree.
bool CannonSprite::SwitchHost::holdsItem(int itemId) const { return cannon.isHaveCannonById(itemId); }
