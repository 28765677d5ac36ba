// The table's message dispatch: my shot replies, seat pushes, other seats' shots, and the catch
// results of my hits and of the other seats. Every handler parses its record through the bounded
// reader; a record too short for its fields, or with a seat outside 1..4, is dropped (one log line)
// and still consumed.
#include "fishing/table/GameFishingLayer.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/LevelUpScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>

// The ids the table owns, in the order they are compared. Those without a handler belong to the
// table's shows that are not built yet: they are consumed, so that no later delegate acts on them,
// except the match messages that the screens opened over the table read too. The money push, the
// item replies and (while the lucky draw is open) the treasure progress are left to them as well.
// A refusal of a reply route shows the generic error box; the other seats' shots and catches and
// the fish pushes show nothing while the table is hidden.
bool GameFishingLayer::onMessage(int id, MsgParam& param) {
    using T = GameFishingLayer;
    using Route = ScreenRoute<T>;
    // The table is built once and holds no layer pointer; the layer is handed in at dispatch. The
    // two styles of entry differ in what the handler receives: a bare member such as onShotReply
    // gets the raw message, because it must look at the status itself and picks the record type by
    // it, while a handler under reply, such as onOtherShot, takes a record that is already parsed.
    static const Route kRoutes[] = {
        {HallMsg::Shot, &T::onShotReply},
        Route::reply<&T::onPlayerSitDown>(HallMsg::PlayerSitDown),
        Route::reply<&T::onPlayerLeave>(HallMsg::PlayerLeave),
        Route::reply<&T::onOtherShot, &T::quietWhileHidden>(HallMsg::OtherShot),
        {HallMsg::HitFish, &T::onHitFishReply},
        Route::reply<&T::onOtherCatch, &T::quietWhileHidden>(HallMsg::OtherCatch),
        Route::reply<&T::onAddFish, &T::quietWhileHidden>(HallMsg::AddFish),
        Route::replyIn<&T::seatItems_, &TableSeatItems::onOtherCannonLevel>(HallMsg::OtherCannonLevel),
        Route::reply<&T::onSwitchScene>(HallMsg::SwitchScene),
        Route::replyIn<&T::seatItems_, &TableSeatItems::onChangeCannonLevel, &TableSeatItems::stopMyFiring>(
            HallMsg::ChangeCannonLevel),
        Route::replyIn<&T::wealth_, &TableWealth::onWealthUpdate>(HallMsg::MoneyRefresh, Route::kPassOn),
        Route::replyIn<&T::chat_, &TableChat::onTableChat>(HallMsg::TableChat),
        {HallMsg::GlobalMsgList, Route::inPart<&T::news_, &TableNewsBanner::onBroadcasts>},
        {HallMsg::ForceLeaveTable, &T::onForceLeaveTable},
        {HallMsg::ChangeCannonType, Route::inPart<&T::seatItems_, &TableSeatItems::onChangeCannonType>},
        {HallMsg::OtherCannonType, Route::inPart<&T::seatItems_, &TableSeatItems::onOtherCannonChange>},
        {HallMsg::ReliefGold, Route::inPart<&T::wealth_, &TableWealth::onReliefGold>},
        {HallMsg::SceneFishData, nullptr},
        // The backpack over the table handles its own item uses; the item panels over the table
        // read the reply too, and only the refusal that shows nothing (9104) stops here.
        Route::deciding(
            HallMsg::UseItem,
            [](T& table, MsgParam& p) {
                if (UICtr::shareUICtr()->isLayerActive(UILK_PlayBackpackPanel)) return false;
                // The table's own part answers first and the decision to stop comes after, so a
                // reply that is passed on has already been applied to seatItems_.
                ScreenReplyKit::answer<TableSeatItems, &TableSeatItems::onUseItem, &TableSeatItems::refusesItemUse>(
                    table.seatItems_, p);
                return p.status == TableSeatItems::kQuietItemRefusal;
            }),
        Route::deciding(HallMsg::TreasureProgress, Route::inPart<&T::wealth_, &TableWealth::onTreasureProgress>),
        {HallMsg::CheckBulletNum, Route::inPart<&T::wealth_, &TableWealth::onCheckBulletNum>},
        {HallMsg::JoinMatch, nullptr, Route::kPassOn},
        Route::deciding(HallMsg::MatchState, &T::onMatchState),
        Route::deciding(HallMsg::MatchRanking, &T::onMatchRanking),
        Route::deciding(HallMsg::MatchTime, &T::onMatchTime),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// --- 44004 ---------------------------------------------------------------------------------------

void GameFishingLayer::onShotReply(MsgParam& param) {
    CannonSprite* mine = getMyCannon();
    if (param.status != 0) {
        const uint32_t s = param.status;
        // Three refusals are acted on here; any other nonzero status ends without a change to the
        // cannon or the player.
        if (s != 9167 && s != 9168 && s != 9169) return;
        if (!mine) return;
        // This refusal keeps the current cannon: the shot is ended and the renewal panel is opened
        // for its type, and no record is read. The other two go on to switch the cannon.
        if (s == 9168) {
            mine->endShot();
            openRenewalPanel(mine);
            closeTuoguan();
            return;
        }
        TipPanel::showTipPanel(TipPanel::kCannonTypeErrorText, nullptr, nullptr, static_cast<TipPanelType>(0));
        closeTuoguan();
        if (s == 9169) mine->removeCannonTypeFromPlayerCannonTypeVec();
        // The replacement cannon comes from the refusal's own payload. It is parsed after the tip
        // and closeTuoguan, so those two take effect even when the record is too short and the
        // cannon stays as it was.
        NetCmd_ShotCannonRecord rec;
        if (!readMessage(param, rec)) return;
        // Must come before setCannonType, while the cannon still has the type that was refused.
        mine->setLevelBeforeCannonSwitch();
        mine->setCannonType(static_cast<CANNOT_TYPE>(rec.cannonType), rec.itemLevel, true, rec.extra);
        return;
    }
    if (param.payloadLen <= 0) return;
    NetCmd_ShotReply rec;
    if (!readMessage(param, rec)) return;
    Player* me = Player::currentPlayer();
    // Taken before setLevel below overwrites it; read later, it would equal rec.level and no
    // level-up could be detected.
    const int current = me->getLevel();

    // Level-up panel: only at a level reached after the bar was seen at 98..100 %.
    if (rec.levelRatio <= 1 && rec.level <= 15 && rec.level > current) levelUpPending = true;
    // A full bar re-arms the panel. Example: at level 7 a reply with level 7 and ratio 99 clears
    // levelUpShown; the next one with level 8 and ratio 0 sets levelUpPending, so the panel opens
    // for 8 and levelUpShown is set again. Further replies at level 8 with a low ratio open
    // nothing. Levels above 15 change neither flag.
    if (rec.levelRatio >= 98 && rec.levelRatio <= 100 && rec.level <= 15 && rec.level == current) levelUpShown = false;
    if (levelUpPending && !levelUpShown) {
        levelUpPending = false;
        levelUpShown = true;
        openLevelUpPanel(rec.level);
    }

    // From here to the level update nothing needs my cannon, so the status box and the player are
    // brought up to date even when the cannon is missing and the handler stops below.
    statusBox_.onShotReplied(rec.bulletId);

    me->setLevel(rec.level);
    me->setLevelRatio(rec.levelRatio);
    if (!mine) return;
    mine->updateAfterShot();
    mine->setCannonEnergyPro(rec.energy, true);
    mine->updatePlayerAboutShotParameter(rec.shotValue);

    const NewRoomConfig* row = getRoomTypeRow();
    // Short means that the gold does not cover one shot at the cannon's level, in a room row with
    // ShootType 1. With level 100, 99 gold is short and 100 is not. Without a row the player never
    // counts as short.
    const bool shortOfGold = me->getGameGold() < mine->getLevel() && row && row->ShootType == 1;
    menus_.showTopUp(shortOfGold);
    if (!shortOfGold) menus_.stopTopUpSpinner();
}

// The panel callback captures level and the start point by reference, so it has to run before
// openNewPanel returns; it must not be stored for later.
void GameFishingLayer::openLevelUpPanel(int level) {
    lastLevelUpPanel = level;
    CannonSprite* mine = getMyCannon();
    eng::Vec2 from;
    // The start point lies one cannon width to the left and 50 higher in y, since subtracting -50
    // adds. A cannon at (600, 40) with width 120 gives (480, 90). Without a cannon the default
    // vector is used.
    if (mine) from = mine->getPosition() - eng::Vec2(mine->getContentSize().width, -50);
    // A panel of its own for each level-up: one that still shows plays to its end.
    UICtr::shareUICtr()->openNewPanel<LevelUpScreen>(UILK_PlayerUpgradePanel,
                                                     [&](LevelUpScreen* panel) { panel->setLevel(level, from); });
}

// The cannon is read without a check, so callers must pass one that exists; onShotReply returns
// earlier when there is none.
void GameFishingLayer::openRenewalPanel(CannonSprite* mine) {
    CannonSprite::openRenewalPanel(UICtr::getCannonIdByCannonType(mine->getCannonType()));
}

// --- 45003 and 45004 -----------------------------------------------------------------------------

bool GameFishingLayer::quietWhileHidden(uint32_t) const { return !isVisible(); }

// The player is filled completely before playerComeIn puts it on the seat. The newcomer starts
// with the normal cannon type. The seat passed on is the server's number; cannon lookups need it
// translated by getGamePosByServerPos first.
void GameFishingLayer::onPlayerSitDown(const NetCmd_PlayerSitDown& rec) {
    Player* player = Player::create();
    player->setUserId(static_cast<int>(rec.userId));
    player->setSexByNew(rec.sexCode);
    player->setIsSetHeadIcon(rec.hasHeadIcon);
    player->setGameGold(static_cast<int>(rec.gold));
    player->setUserType(rec.userType);
    player->setLevel(rec.level);
    player->setLevelRatio(rec.levelRatio);
    player->setNickName(rec.nickName);
    playerComeIn(player, rec.seat, static_cast<int>(rec.cannonLevel), CANNON_NORMAL, 1, 0);
    if (currentRoomBelongToRoomType() == 1) return;
    // Looked up after playerComeIn, so the score and gold go to the cannon that now has the new
    // player.
    if (CannonSprite* c = getCannonByPos(getGamePosByServerPos(rec.seat))) {
        c->updateMatchScore(static_cast<int>(rec.matchScore));
        c->updatePlayerAboutShotParameter(static_cast<int>(rec.gold));
    }
}

void GameFishingLayer::onPlayerLeave(const NetCmd_PlayerLeave& rec) {
    const int screenSeat = getGamePosByServerPos(rec.seat);
    CannonSprite* c = getCannonByPos(screenSeat);
    if (!c) return;
    // The user id is compared so that a leave push for someone else does not clear the player who
    // sits there now. A null player is how playerComeIn is told to empty the seat.
    if (c->getPlayer() && static_cast<uint32_t>(c->getPlayer()->getUserId()) == rec.userId) {
        playerComeIn(nullptr, rec.seat, 1, CANNON_NORMAL, 1, 0);
    }
    c->staticGoldsEnd();
    updatePlayerRankByScore(screenSeat, 0);
}

// --- 45001 ---------------------------------------------------------------------------------------

void GameFishingLayer::onOtherShot(const NetCmd_OtherShot& rec) {
    if (!isVisible() || rec.seat == serverSeat_) return;
    CannonSprite* c = getCannonByPos(getGamePosByServerPos(rec.seat));
    if (!c || !c->isHavePlayer()) return;
    // For aimed shots the target packs a point as x * 10000 + y: 6400360 gives x 640 and y 360.
    // The division is done on integers before the cast, so no fraction leaks into x. Tracking
    // shots use the same field as a fish id instead.
    const float tx = static_cast<float>(rec.target / 10000);
    const float ty = static_cast<float>(rec.target % 10000);
    const int kind = rec.kind;
    // Item shots set the touch point before the item is fired, and return before the cannon's
    // levels, energy and player values are touched.
    if (kind == 50 || (kind >= 52 && kind <= 58)) {
        c->setItemUseTouch(changePosByPos({tx, ty}));
        c->shotHJDTByItemIdOrBulletTyoe(false, kind);
        return;
    }
    // An energy release turns the barrel towards the point first and returns as well, so no
    // ordinary bullet is shown for it.
    if (kind >= 102 && kind <= 104) {
        const int screenSeat = getGamePosByServerPos(rec.seat);
        c->updateBarrelDirection(changePosByPos({tx, ty}) - c->getPosition());
        freeTheCannonEnergy(screenSeat, c->getCannonType(), c->getCannonlevel(), changePosByPos({tx, ty}));
        return;
    }
    c->setLevel(static_cast<int>(rec.cannonLevel));
    // Here the target is a fish id. If that fish is no longer on the table, the cannon keeps its
    // previous goal.
    if (c->getBarrelNum() == BARREL_TRACKING || kind == 51) {
        if (FishSprite* fish = getFishById(static_cast<int>(rec.target))) {
            FishSprite* old = c->getGoalFish();
            // When the goal moves to another fish, the mark on the old one has to be hidden, or
            // two fish would carry it.
            if (old != fish && old && old->getGenzhongSByItem()) old->getGenzhongSByItem()->setVisible(false);
            c->setGoalFish(fish);
        }
    }
    // Each shot sets the tracking item state anew: kind 51 turns it on, and the next shot of
    // another kind turns it off again.
    if (kind == 51) {
        c->setIsJihuoGZItem(true);
        c->showZMZX(true);
    } else {
        c->setIsJihuoGZItem(false);
        c->resetGZItem(0);
    }
    // The energy value is taken when the bullet kind is the cannon's own type; a shot of another
    // kind, such as the tracking item's 51, leaves the energy as it is.
    if (static_cast<int>(c->getCannonType()) == kind) c->setCannonEnergyPro(rec.energy, false);
    c->setCannonlevel(rec.itemLevel);
    if (kind == 27) {
        c->updateBarrelDirection(eng::Vec2(tx, ty) - c->getPosition());
        c->setGLTouchPos({tx, ty});
    }
    // The target is passed on undecoded and read as signed, so 4294967286 arrives as -10.
    c->showShot(static_cast<float>(static_cast<int32_t>(rec.target)), static_cast<int>(rec.bulletId),
                static_cast<CANNOT_TYPE>(kind));
    c->updatePlayerAboutShotParameter(static_cast<int>(rec.shotValue));
    if (Player* p = c->getPlayer()) {
        p->setLevel(rec.level);
        p->setLevelRatio(rec.levelRatio);
    }
    c->updateAfterShot();
}

// --- 44005 and 45002 -----------------------------------------------------------------------------

void GameFishingLayer::onHitFishReply(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_HitFishReply rec;
    if (!readMessage(param, rec)) return;
    if (CannonSprite* c = getMyCannon()) runCatch(true, c, rec);
}

void GameFishingLayer::onOtherCatch(const NetCmd_OtherCatch& rec) {
    if (!isVisible() || rec.seat == serverSeat_) return;
    CannonSprite* c = getCannonByPos(getGamePosByServerPos(rec.seat));
    if (c && c->isHavePlayer()) runCatch(false, c, rec);
}

// Shared by my hits and the other seats' catches. The order matters: player and cannon values,
// then drops, then the chain fish with their victims, then every remaining caught fish, and last
// the displays that need the finished sums. The record names fish by id, and an id that is no
// longer on the table is passed over.
void GameFishingLayer::runCatch(bool mine, CannonSprite* c, const CatchRecord& rec) {
    const int level = static_cast<int>(rec.shotLevel);
    const int kind = rec.kind;
    const bool classOne = currentRoomBelongToRoomType() == 1;
    c->updateGold(static_cast<int>(rec.gold));

    if (mine && ((m_RoomType >= 1 && m_RoomType <= 4) || m_RoomType == 13) && c->getCannonType() != 5 &&
        c->getCannonType() != 22) {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(m_RoomId, getOnLineId());
        // The limit itself does not count: with BusrtCoins 5000, a gold of 5000 hides the show and
        // 5001 starts it. A missing row or a limit of zero or less hides it too.
        if (row && row->BusrtCoins > 0 && static_cast<int64_t>(rec.gold) > row->BusrtCoins) {
            showBaoji();
        } else {
            catchShows_.hideBaoji();
        }
    }
    if (Player* p = c->getPlayer()) {
        p->setLevelRatio(rec.levelRatio);
        p->setLevel(rec.level);
    }
    c->updateAfterShot();
    if (!mine) c->setCannonlevel(rec.itemLevel);

    // Drops go first because runCatchDrops looks each fish up and starts its icons from it; the
    // loops below make those fish die.
    if (!rec.drops.empty()) runCatchDrops(mine, c, rec);

    bool bomb = false;
    for (const auto& e : rec.caught) {
        FishSprite* f = getFishById(static_cast<int>(e.fishId));
        const int t = f ? f->getFishType() : 0;
        // Type 25 is not in this set. One match turns off chain handling for the whole record, so
        // every fish then goes through the plain loop, and the bomb's result is settled after it.
        if (f && f->getAttachFishType() == 100 && (t == 23 || t == 24 || t == 26 || t == 27)) bomb = true;
    }

    // Chain fish: the first fish of each type among the chain attach types.
    struct ChainFish {
        int id;
        int type;
    };
    std::vector<ChainFish> chain;
    if (!bomb) {
        for (const auto& e : rec.caught) {
            for (FishSprite* f : fishVector) {
                if (f->getFishID() != static_cast<int>(e.fishId)) continue;
                const int a = f->getAttachFishType();
                if (a != 102 && a != 108 && a != 109 && a != 110 && a != 118) continue;
                // One chain fish per type is enough, as it takes all plain fish of that type. A
                // second one of the same type stays out of the list and is paid in the plain loop
                // with its own ratio.
                bool seen = false;
                for (const auto& x : chain) seen = seen || x.type == f->getFishType();
                if (seen) continue;
                f->setFishMoveSpeed(0);
                chain.push_back({f->getFishID(), f->getFishType()});
            }
        }
    }
    int goldSum = 0;
    int ratioSum = 0;
    int tickets = 0;
    const bool luckyStarOn = SCList::getConfigByName("isOpenHDS")->scValue == "1" && getLuckyBoxBtn() &&
                             getLuckyBoxBtn()->isVisible();
    const float factor = classOne ? 0.9f : 1.0f;
    for (const auto& x : chain) {
        int r = 0;
        for (const auto& e : rec.caught) {
            if (static_cast<int>(e.fishId) == x.id) {
                r = e.ratio;
                break;
            }
        }
        // The chain fish is paid here by formula: ratio 20 at level 100 gives 1800 in a class 1
        // room and 2000 elsewhere.
        goldSum = saturateToInt(static_cast<float>(goldSum) + static_cast<float>(r) * level * factor);
        ratioSum += r;
        // Every plain fish of the chain fish's type goes with it; without one it dies at once.
        std::vector<FishSprite*> linked;
        std::vector<int> indices;
        for (size_t i = 0; i < fishVector.size(); ++i) {
            FishSprite* f = fishVector.at(i);
            if (f->getFishType() != x.type || f->getAttachFishType() != 0) continue;
            linked.push_back(f);
            indices.push_back(static_cast<int>(i));
        }
        FishSprite* source = getFishById(x.id);
        // The gold was added above, so the result of dead is ignored here; adding it would count
        // the fish twice.
        if (linked.empty()) {
            if (source) source->dead(level, c, r, kind);
        } else {
            catchShows_.showChainLink(source, linked, indices, level, c, r, kind, mine);
        }
    }

    for (const auto& e : rec.caught) {
        FishSprite* f = getFishById(static_cast<int>(e.fishId));
        if (!f) continue;
        bool chained = false;
        for (const auto& x : chain) {
            // Leaves out what the chain step has handled. With a chain fish of id 12 and type 5,
            // fish 12 and every plain fish of type 5 are skipped and add neither gold nor ratio,
            // while a plain fish of type 6 is paid below.
            chained = chained || x.id == f->getFishID() || (f->getAttachFishType() == 0 && f->getFishType() == x.type);
        }
        if (chained) continue;
        if (f->getFishType() == 29) tickets += e.ratio;
        if (mine && luckyStarOn) {
            const int t = f->getFishType();
            const int a = f->getAttachFishType();
            // Either number is enough: the fish type or the attach type. The star needs the living
            // fish, so this runs before dead.
            if ((t >= 47 && t <= 49) || (t >= 51 && t <= 53) || (a >= 102 && a <= 104) || (a >= 108 && a <= 116)) {
                catchShows_.showLuckyStar(f);
            }
        }
        // The sum is formed in 64 bits, so it cannot overflow before it is brought back to int.
        goldSum = saturateToInt(static_cast<int64_t>(goldSum) + f->dead(level, c, e.ratio, kind));
        ratioSum += e.ratio;
    }

    if (classOne) c->addCoinPost(goldSum, ratioSum);
    if (classOne && goldSum >= 0) {
        const bool skillKind = kind == 5 || kind == 20 || kind == 22 || kind == 24 || kind == 26;
        bool stat = false;
        if (mine) {
            // My catch counts when it comes from the bullet the cannon is keeping statistics for,
            // or from a skill kind. For other seats the bullet id is not compared; the kind alone
            // decides, and 102 to 104 count as well.
            stat = static_cast<int>(rec.bulletId) == c->getStatisticBulletId() || skillKind;
        } else if (skillKind || (kind >= 102 && kind <= 104)) {
            c->otherShowCannonNameByBulletType(kind);
            stat = true;
        }
        if (stat) {
            c->setIsCanStatisticsGoldNum(true);
            // The cannon stores the running total, while the display call gets this catch alone: a
            // total of 1500 and a catch of 300 store 1800 and pass 300.
            c->setStatisticAllGold(saturateToInt(static_cast<int64_t>(c->getStatisticAllGold()) + goldSum));
            c->updateStaticGold(static_cast<CANNOT_TYPE>(kind), goldSum);
        }
    }
    if (bomb) {
        // The bomb's gain is the new score minus the one the cannon still holds, for example 5200
        // - 4700 = 500. This has to stay ahead of updateMatchScore below, which would otherwise
        // hand over the new score first. Without a score the summed gold is used.
        c->setQPZDearnGold(rec.score > 0 ? saturateToInt(static_cast<int64_t>(rec.score) - c->getMatchScore())
                                         : goldSum);
        c->qpzdJiesuan();
    }
    if (tickets != 0) catchShows_.showTicketCircle(c, tickets, 2.0f);
    if (!classOne && rec.score > 0) {
        c->updateMatchScore(rec.score);
        if (m_RoomType == 22 && !UICtr::shareUICtr()->isLayerActive(404)) {
            if (!mine) c->otherShowCannonNameByBulletType(kind);
            c->setIsCanStatisticsGoldNum(true);
            // The score is already a total, so the statistic is replaced by it and the difference
            // is worked out before that happens.
            const int delta = saturateToInt(static_cast<int64_t>(rec.score) - c->getStatisticAllGold());
            c->setStatisticAllGold(rec.score);
            c->updateStaticGold(static_cast<CANNOT_TYPE>(kind), delta);
        }
    }
}

void GameFishingLayer::runCatchDrops(bool mine, CannonSprite* c, const CatchRecord& rec) {
    // One show state is shared by all entries of the record, so it is made once, outside the loop.
    TableCatchShows::DropShow show = TableCatchShows::beginDrops(rec.drops);
    for (const auto& d : rec.drops) {
        FishSprite* f = getFishById(static_cast<int>(d.fishId));
        if (!f) continue;
        const int itemId = static_cast<int>(d.itemId);
        Player* me = Player::currentPlayer();
        if (mine) me->addBackpackNewsToVec(itemId, d.count, 0, 1, 1);
        if (itemId == 101) {
            if (d.count > 0) catchShows_.showTicketCircle(c, d.count, 4.0f);
            // updateJQ takes the new total, not the gain: 40 held and 5 dropped pass 45. The
            // circle above is shown for any seat, the total changes for mine alone.
            if (mine) c->updateJQ(saturateToInt(static_cast<int64_t>(me->getJiangquanNum()) + d.count));
        }
        catchShows_.showDropIcons(f, itemId, d.count, c, show);
    }
    updateItemCount();
}

// --- 45012 ---------------------------------------------------------------------------------------

void GameFishingLayer::onForceLeaveTable(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_ForceLeaveTable push;
    if (!readMessage(param, push)) return;
    UICtr* ctr = UICtr::shareUICtr();
    if (static_cast<int64_t>(push.roomId) != ctr->getGameRoomId() ||
        static_cast<int64_t>(push.tableId) != ctr->getGameTableId()) {
        return;
    }
    returnToHall(this);
}

// --- requests ------------------------------------------------------------------------------------

void GameFishingLayer::sendLeaveTable() { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable()); }
