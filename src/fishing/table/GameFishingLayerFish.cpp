// The fish of the table: the server's spawn pushes (45006), the scene's troops when the player
// arrives or the scene changes (45007), the boss that comes back circling the screen, and the
// fish list the collision check and the lock-on touch walk.
#include "fishing/table/GameFishingLayer.h"

#include "data/SCConfig.h"
#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/TroopConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/EllipseMT.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/RotateMoveTo.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/UICtr.h"

#include <cmath>

#include "engine/base/Clock.h"

namespace {

// The tag of the speed wrapper the fish's own speed control looks for.
constexpr int kSwimSpeedTag = 889;
// A called fish leaves the table this long after it appears, whatever its path.
constexpr float kCallFishLife = 60;
// The tag of the wave's crossing.
constexpr int kWaveMoveTag = 7001;

// Asked only when addRandomFish places a fish. From then on the fish's own boss flag decides, so
// removeFish never looks at the type again.
bool isBossType(int type) { return type == 21 || type == 22 || type == 25 || type == 28 || type == 54; }

// Either the fish's own type or the type attached to it makes it a crab. addFish uses the answer
// to put crabs one layer below the other fish.
bool isCrab(int type, int attach) { return (type >= 39 && type <= 46) || (attach >= 128 && attach <= 131); }

} // namespace

// Adds the refusals up and writes at most one line a second, so a burst of pushes can't flood the
// log. With 3 refused at 0 ms, 5 at 400 ms and 2 at 1100 ms, the first line says 3 and the second
// says 7. A held-back count waits for the next refusal, as no timer writes it out.
void GameFishingLayer::noteRefusedFish(int refused, const char* from) {
    if (refused <= 0) return;
    refusedFishUnlogged_ += refused;
    const int64_t now = eng::Clock::nowMillis();
    // A negative time means that nothing has been logged yet, so the first refusal is written at
    // once.
    if (refusedFishLoggedMs_ >= 0 && now - refusedFishLoggedMs_ < 1000) return;
    eng::log(
        "GameFishingLayer: %d fish refused since the last such line (latest of the %s): %zu fish on the table "
        "(at most %zu), or their ids already swim",
        refusedFishUnlogged_, from, fishVector.size(), kMaxFish);
    // Cleared only after a line was written; the early return above keeps the sum for the next
    // one.
    refusedFishUnlogged_ = 0;
    refusedFishLoggedMs_ = now;
}

// The two rules of the fish list: fewer than kMaxFish entries, and no id twice. The id test walks
// the whole list. Callers ask before they create a sprite, so a refused fish costs no more than
// this walk.
bool GameFishingLayer::hasRoomForFish(int fishId) const { return fishVector.size() < kMaxFish && !getFishById(fishId); }

// Puts the fish in the list and in the scene together, or in neither. On false the caller must not
// start the fish's swim or set its boss flag.
bool GameFishingLayer::addFish(FishSprite* fish) {
    if (!fish || !hasRoomForFish(fish->getFishID())) return false;
    fishVector.pushBack(fish);
    addChild(fish, isCrab(fish->getFishType(), fish->getAttachFishType()) ? 2 : 3);
    return true;
}

// Empties the table without going through removeFish, which would bring in a successor for each
// boss. Each cannon aiming at a fish lets go of it first, so that none goes on tracking a fish
// that has left.
void GameFishingLayer::clearFishVector() {
    for (FishSprite* f : fishVector) {
        for (CannonSprite* c : seatCannons) {
            if (c && c->getGoalFish() == f) c->setGoalFish(nullptr);
        }
        f->removeFromParent();
    }
    // Emptied after the walk, not entry by entry, because erasing inside the loop would upset the
    // iteration.
    fishVector.clear();
}

void GameFishingLayer::clearFishNotCallFish() {
    for (FishSprite* f : fishVector) {
        if (f->getIsCallFish()) continue;
        for (CannonSprite* c : seatCannons) {
            if (c && c->getGoalFish() == f) c->setGoalFish(nullptr);
        }
        f->removeFromParent();
    }
    fishVector.clear();
}

// A linear search that gives null when no listed fish has the id. As ids are unique in the list,
// the first match is the only one.
FishSprite* GameFishingLayer::getFishById(int fishId) const {
    for (FishSprite* f : fishVector) {
        if (f->getFishID() == fishId) return f;
    }
    return nullptr;
}

// The single-fish removal: a boss first gets its successor, then the cannons drop the fish as
// their goal, then it leaves the list and the scene. Null is ignored.
void GameFishingLayer::removeFish(FishSprite* fish) {
    if (!fish) return;
    // The list and the scene may hold the last references, so this one keeps the fish valid until
    // both have let go; the release at the end balances it.
    fish->retain();
    if (fish->getIsBoss()) {
        // A boss never leaves the table: the next one takes its place at the centre at once.
        if (FishSprite* next = FishSprite::createFish(fish->getFishType(), fish->getAttachFishType(),
                                                      fish->getFishID() + 1)) {
            const eng::Vec2 centre = tableCenter;
            if (fish->getPosition() == centre) {
                next->setRotation(std::trunc(fish->getRotation()));
            } else {
                // A boss that leaves from anywhere but the exact centre hands over to one that
                // runs the circling path. The position is set just after, before the action has
                // made its first step, so the path starts from the centre.
                next->runAction(getBossAction());
            }
            next->setPosition(centre);
            // Listed directly, not through addFish: at a full table the room test would refuse the
            // successor, though the old boss gives up its own place a few lines below.
            fishVector.pushBack(next);
            addChild(next, 3);
            next->setIsBoss(true);
        }
    }
    for (CannonSprite* c : seatCannons) {
        if (c && c->getGoalFish() == fish) c->setGoalFish(nullptr);
    }
    fishVector.eraseObject(fish);
    fish->removeFromParent();
    fish->release();
}

// Builds the boss's round trip: 2 s from where it stands to corner a, then ten laps over b, c, d
// and back to a. The corners lie 450 to the side of the centre and 220 above or below it. One lap
// takes four turns of 0.5 s and moves of 3, 2, 3 and 2 s, 12 s in all, so the whole path lasts 122
// s at speed 1.
eng::Action* GameFishingLayer::getBossAction() {
    const float cx = tableCenter.x;
    const float cy = tableCenter.y;
    const eng::Vec2 a = FishTableDelegate::changePosBySide({cx + 450, cy + 220});
    const eng::Vec2 b = FishTableDelegate::changePosBySide({cx - 450, cy + 220});
    const eng::Vec2 c = FishTableDelegate::changePosBySide({cx - 450, cy - 220});
    const eng::Vec2 d = FishTableDelegate::changePosBySide({cx + 450, cy - 220});
    const float turned[4] = {90, 0, 270, 180};
    const float plain[4] = {-90, -180, -270, 0};
    // changePosBySide adapts the corners to the player's side of the table, so the headings need
    // their own set for the turned view; otherwise the boss would not face the way it swims.
    const float* h = isTableTurned() ? turned : plain;
    eng::Sequence* lap = eng::Sequence::create(eng::RotateTo::create(0.5f, h[0]), RotateMoveTo::create(3, b),
                                               eng::RotateTo::create(0.5f, h[1]), RotateMoveTo::create(2, c),
                                               eng::RotateTo::create(0.5f, h[2]), RotateMoveTo::create(3, d),
                                               eng::RotateTo::create(0.5f, h[3]), RotateMoveTo::create(2, a), nullptr);
    eng::Speed* speed =
        eng::Speed::create(eng::Sequence::create(RotateMoveTo::create(2, a), eng::Repeat::create(lap, 10), nullptr), 1);
    // The tag goes on the outer Speed action, because the fish's speed control finds the wrapper
    // by it. Without the tag the path could not be slowed or stopped that way.
    speed->setTag(kSwimSpeedTag);
    return speed;
}

// Places one pushed fish and starts its swim. The room test comes before the sprite is created,
// and a fish that is turned away leaves no trace. Times arrive in milliseconds and go on in
// seconds, so a duration of 2500 becomes 2.5.
void GameFishingLayer::addRandomFish(int fishId, int fishType, int attachType, const eng::Vec2& start,
                                     const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3, int durationMs,
                                     int delayMs, int lineId) {
    // The exchange's ticket fish swims only while the exchange is on.
    if (fishType == 29 && !SCList::exchangeOpen()) return;
    if (!hasRoomForFish(fishId)) return;
    FishSprite* fish = FishSprite::createFish(fishType, attachType, fishId);
    if (!fish) return;
    fish->setPosition(start);
    const float W = getTableScreenSize().width;
    // These types are flipped when they enter from one side: 11, 25 and 54 from beyond the right
    // edge, 28 from beyond the left. On a table 1280 wide, type 25 starting at x 1400 is flipped
    // and at x -100 is not. A fish with an attached type is never flipped.
    const bool mirror = attachType == 0 && (((fishType == 11 || fishType == 25 || fishType == 54) && start.x > W) ||
                                            (fishType == 28 && start.x < 0));
    if (mirror) {
        fish->setScaleX(-1);
        fish->setFishScaleX(-1);
    }
    if (!addFish(fish)) return;
    if (isBossType(fishType)) {
        // A boss comes back circling the screen when it leaves (removeFish).
        fish->setIsBoss(true);
        showBossComingAni(fishType);
    }
    fish->swimByPosition(p1, p2, p3, durationMs / 1000.0f, delayMs / 1000.0f, lineId);
}

// --- called fish ---------------------------------------------------------------------------------

bool GameFishingLayer::setCallFishData(const uint8_t* data, size_t len) {
    // The old records go before the new ones are read, so data that can't be read leaves no called
    // fish rather than those of an earlier call.
    callFishRecords.clear();
    CallFishList list;
    if (!wire::readBody(data, len, list)) {
        eng::log("GameFishingLayer: call-fish data of %zu bytes dropped", len);
        return false;
    }
    for (const CallFishList::Fish& f : list.fish) callFishRecords.push_back({f.fishId, f.fishType, f.attachType});
    return true;
}

// Releases the fish recorded by setCallFishData at the place of the given node, then removes that
// node, even if no fish could be placed. The records stay, but a second release while the fish
// still swim is refused by their ids.
void GameFishingLayer::showHJHLFish(eng::Node* at) {
    if (!at) return;
    int refused = 0;
    for (const CallFishRecord& rec : callFishRecords) {
        if (!hasRoomForFish(rec.fishId)) {
            ++refused;
            continue;
        }
        FishSprite* fish = FishSprite::createFish(rec.fishType, rec.attachType, rec.fishId);
        if (!fish) continue;
        fish->setIsCallFish(true);
        fish->setPosition(at->getPosition());
        // The room test was passed above, so the fish is listed directly; each one counts at once
        // for the next record's test, and an id repeated in the records is refused.
        fishVector.pushBack(fish);
        addChild(fish, 3);
        fish->runAction(getCallFishMove(fish));
        // Runs beside the path, and whichever ends first removes the fish. The callback holds the
        // fish without retaining it: the fish owns the action, and a retained pointer would tie
        // the two into a cycle.
        fish->runAction(eng::Sequence::create(eng::DelayTime::create(kCallFishLife),
                                              eng::CallFunc::create([fish] { fish->removeMySelf(fish); }), nullptr));
    }
    noteRefusedFish(refused, "conch's call");
    at->removeFromParent();
}

eng::Action* GameFishingLayer::getCallFishMove(FishSprite* fish) {
    const eng::Size screen = getTableScreenSize();
    const eng::Vec2 target = changePosByPos({screen.width / 8, screen.height / 2});
    // The time follows from the distance, so that each called fish covers the first stretch at 150
    // units a second: 600 units away gives 4 s.
    const float seconds = fish->getPosition().distance(target) / 150.0f;
    eng::Speed* speed = eng::Speed::create(
        eng::Sequence::create(RotateMoveTo::create(seconds, target), EllipseMT::create(60, screen.width * 3 / 8, 250),
                              eng::CallFunc::create([fish] { fish->removeMySelf(fish); }), nullptr),
        1);
    speed->setTag(kSwimSpeedTag);
    return speed;
}

// A wait still pending is dropped first, so the fish resume the given time after the latest call,
// not after the first.
void GameFishingLayer::resumeFishsAfter(float seconds) {
    unschedule(&GameFishingLayer::resumeFishs);
    scheduleOnce(&GameFishingLayer::resumeFishs, seconds);
}

// Walks the list as it is when the time is up, so fish that joined during the wait are resumed
// too.
void GameFishingLayer::resumeFishs(float) {
    for (FishSprite* f : fishVector) f->resumeFromDPZD();
}

// Fills the table from the scene's troop rows, for both ways in. With the filter on, only fish
// whose ids are in the server's alive list are placed; with it off, the list is not read and the
// rows alone decide. Scene 0 places nothing.
void GameFishingLayer::placeSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen, bool filter) {
    if (m_SceneID == 0) return;
    const SceneConfig* scene = SceneList::getSceneConfigById(m_SceneID);
    if (!scene) {
        eng::log("GameFishingLayer: scene %d has no row", m_SceneID);
        return;
    }
    AliveFishList aliveList;
    if (filter && !wire::readBody(alive, aliveLen, aliveList)) {
        eng::log("GameFishingLayer: alive list of %zu bytes is short", aliveLen);
    }
    const std::vector<uint16_t>& ids = aliveList.fishIds;
    // Copies: creating fish may look rows up again and refill the lists' shared result.
    const std::vector<SceneTroopConfig*> troops = SceneTroopList::getConfigBySceneId(scene->sceneId);
    int refused = 0;
    for (const SceneTroopConfig* troop : troops) {
        if (!filter && troop->startTime < elapsedMs) break;
        // The troop's point is in server coordinates and each member's offset in config
        // coordinates, so each is converted by its own functions before the two are added.
        const eng::Vec2 start(static_cast<float>(widthFromServerToClient(troop->p_x)),
                              static_cast<float>(heightFromServerToClient(troop->p_y)));
        const std::vector<TroopConfig*> members = TroopList::getConfigByTroopId(troop->troopId);
        for (const TroopConfig* row : members) {
            if (filter) {
                bool found = false;
                for (uint16_t id : ids) {
                    if (id == row->fishId) {
                        found = true;
                        break;
                    }
                }
                if (!found) continue;
            }
            // Tested apart from addFish so that only fish turned away for lack of room or for a
            // known id are counted, not those whose sprite could not be made.
            if (!hasRoomForFish(row->fishId)) {
                ++refused;
                continue;
            }
            FishSprite* fish = FishSprite::createFish(row->fishType, row->attachFishType, row->fishId);
            if (!fish || !addFish(fish)) continue;
            fish->setPosition(start + eng::Vec2(static_cast<float>(widthFromConfigToClient(row->p_x)),
                                                static_cast<float>(heightFromConfigToClient(row->p_y))));
            fish->swimAsLineCfg(troop->swimLineId, troop->repeatTime, troop->startTime, elapsedMs);
            // A troop that is not due yet is placed now but kept hidden: a start at 5000 ms with
            // 2000 ms elapsed shows the fish after 3 s. checkCrash marks invisible fish as hidden
            // in its grid, so waiting fish are left out of the hits.
            const int wait = troop->startTime - elapsedMs;
            if (wait > 0) {
                fish->setVisible(false);
                fish->runAction(
                    eng::Sequence::create(eng::DelayTime::create(wait / 1000.0f), eng::Show::create(), nullptr));
            }
        }
    }
    noteRefusedFish(refused, "scene");
}

void GameFishingLayer::addSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen) {
    placeSceneFish(elapsedMs, alive, aliveLen, true);
}

void GameFishingLayer::showSceneFish(int elapsedMs) { placeSceneFish(elapsedMs, nullptr, 0, false); }

// Starts the scene change, and resetSceneAnim ends it when the wave has crossed. In between,
// shooting and the collision check are off. Scene 0 has no wave and only takes fish away.
void GameFishingLayer::showSceneAnim() {
    if (m_SceneID == 0) {
        clearFishNotCallFish();
        return;
    }
    if (isVisible()) UICtr::shareUICtr()->playBackgroundMusic("senceConver.mp3", false);
    savedShootingEnabled = shootingEnabled;
    shootingEnabled = false;
    // A change that comes while the wave still runs keeps the collision check's state from
    // before the first one.
    eng::Sprite* wave = ensureWaterWave();
    if (wave->getActionByTag(kWaveMoveTag)) {
        isCrashCheckOn = false;
    } else {
        saveCrashCheckAndStop();
    }
    // Scenes share five backgrounds, numbered 1 to 5: scene 7 uses 2, and scene 10, whose
    // remainder is 0, uses 5.
    backgroundIndex = m_SceneID % 5 == 0 ? 5 : m_SceneID % 5;
    clearFishNotCallFish();
    // The new background wipes in while the wave runs from the right edge to the left one; the
    // new scene starts when the wave has passed.
    const eng::Size screen = getTableScreenSize();
    const float w = wave->getContentSize().width;
    effects_.revealNewBackground(w);
    // A crossing still under way is stopped along with its callback, which would otherwise end the
    // change before the new wave has passed.
    wave->stopActionByTag(kWaveMoveTag);
    wave->setVisible(true);
    // The distance is the screen plus one wave width, as the centre goes from half a width beyond
    // the right edge to half a width beyond the left. With a screen of 1280 and a wave of 200 that
    // is from 1380 to -100, or 1480 units.
    eng::Action* move = eng::Sequence::create(eng::MoveTo::create((screen.width + w) / TableEffects::kWaveSpeed,
                                                                  {-w / 2, screen.height / 2}),
                                              eng::CallFunc::create([this] { resetSceneAnim(); }), nullptr);
    // This tag is how a later scene change notices that a crossing is still running.
    move->setTag(kWaveMoveTag);
    wave->runAction(move);
}

// Makes the wave at its first use and keeps it for later changes. If the picture is missing, an
// empty sprite stands in, so callers get a node to move and the scene change still reaches its
// end.
eng::Sprite* GameFishingLayer::ensureWaterWave() {
    if (!WaterWaveS) {
        WaterWaveS = UICtr::shareUICtr()->createSpriteByName("waterWave_0.png");
        if (!WaterWaveS) WaterWaveS = eng::Sprite::create();
        const eng::Size screen = getTableScreenSize();
        WaterWaveS->setPosition({screen.width + WaterWaveS->getContentSize().width / 2, screen.height / 2});
        WaterWaveS->setVisible(false);
        addChild(WaterWaveS, 7);
    }
    return WaterWaveS;
}

// Ends the scene change: the wave is parked beyond the right edge for the next time, the
// background changes and play goes on.
void GameFishingLayer::resetSceneAnim() {
    const eng::Size screen = getTableScreenSize();
    if (WaterWaveS) {
        WaterWaveS->setVisible(false);
        WaterWaveS->setPosition({screen.width + WaterWaveS->getContentSize().width / 2, screen.height / 2});
    }
    if (isVisible()) UICtr::shareUICtr()->playBackgroundMusic("bg_03.mp3", true);
    changeLayerBg();
    // Fish pushed during the crossing are in the list by now, so it is cleared again. This must
    // come before showSceneFish, or leftover fish could take the room or the ids of the new
    // scene's.
    clearFishVector();
    shootingEnabled = savedShootingEnabled;
    restoreCrashCheck();
    showSceneFish(0);
}

// --- 45006 and 45007 -----------------------------------------------------------------------------

void GameFishingLayer::onAddFish(const NetCmd_AddFish& msg) {
    if (!isVisible()) return;
    int refused = 0;
    for (const NetCmd_AddFish::Fish& f : msg.fish) {
        if (!hasRoomForFish(static_cast<int>(f.fishId))) {
            ++refused;
            continue;
        }
        // The three path points come in config coordinates, unlike the start point, which comes in
        // server coordinates.
        auto cfg = [this](int x, int y) {
            return eng::Vec2(static_cast<float>(widthFromConfigToClient(x)),
                             static_cast<float>(heightFromConfigToClient(y)));
        };
        const eng::Vec2 start(static_cast<float>(widthFromServerToClient(f.startX)),
                              static_cast<float>(heightFromServerToClient(f.startY)));
        addRandomFish(static_cast<int>(f.fishId), f.fishType, f.attachType, start, cfg(f.p1x, f.p1y), cfg(f.p2x, f.p2y),
                      cfg(f.p3x, f.p3y), f.durationMs, f.delayMs, f.lineId);
    }
    noteRefusedFish(refused, "spawn push");
}

void GameFishingLayer::onSwitchScene(const NetCmd_SwitchScene& msg) {
    // Set first, because showSceneAnim and the fish placed after the wave both read it.
    m_SceneID = msg.sceneId;
    showSceneAnim();
}
