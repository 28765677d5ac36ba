/*
 * Builds a small playable table around the cannon code and lets a test read back what the cannons
 * did to it. SetUp resets the shared singletons, puts a new table into the scene and registers it
 * as the open one; the helpers then seat cannons and add fish and config rows. Cannons reach the
 * table through its delegate methods, which either store the value in a public field or append a
 * line to a log such as `calls`, `tips` or `pingIds`. A test sets the table's fields first, drives
 * the cannon, then compares fields and logs. TearDown unregisters the table and clears the
 * singletons again, so nothing carries over to the next test.
 */
#pragma once
// Fixtures of the cannon tests: the screen-test fixture (a fresh engine and controller, the fake
// hall for the records that must go out byte for byte), empty tables, a stand-in fishing table
// that records what the cannons ask of it, a cannon that shows its inner state, and small row
// builders.
#include "support/FakeServer.h"
#include "support/PictureFixtures.h"
#include "support/Requests.h"
#include "support/ScreenTest.h"

#include "data/CConfigDataMgr.h"
#include "data/CannonUpgradeConfig.h"
#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/services/AudioEngine.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "net/COnlineServer.h"
#include "shell/UICtr.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fh_test {

// A plain cast without a range check, so a test can also make a seat outside 1..4, such as the
// seat 5 of the bullet tests.
inline PlayerPos seat(int n) { return static_cast<PlayerPos>(n); }

// A cannon whose inner state a test may read and set.
class TestCannon : public CannonSprite {
public:
    static TestCannon* make(int seatNo, CANNOT_TYPE type = CANNON_NORMAL, int level = 10, int itemLevel = 1) {
        // The barrel art passed in is BARREL_TWO whatever the type. The cannon has no table and no
        // player yet; myCannon and otherCannon add both.
        return eng::createNode<TestCannon>(seat(seatNo), level, BARREL_TWO, type, itemLevel, 0);
    }
    using CannonSprite::aimAngle;
    using CannonSprite::aimEffectSprite;
    using CannonSprite::barrelBase;
    using CannonSprite::Counter;
    using CannonSprite::goldShows;
    using CannonSprite::lastReplayTime;
    using CannonSprite::level;
    using CannonSprite::levelBeforeSkill;
    using CannonSprite::levelLabel;
    using CannonSprite::levelMenu;
    using CannonSprite::nameLabel;
    using CannonSprite::skillItemId;
    using CannonSprite::switchPopup;
    using CannonSprite::typeBeforeSkill;
    // Whether a counter frame of the room kinds shows, and where.
    bool shows(Counter which) const { return counterFrames[which]->isVisible(); }
    float counterY(Counter which) const { return counterFrames[which]->getPositionY(); }
    eng::Label* counterLabel(Counter which) const { return counterLabels[which]; }
    eng::Node* counterFrame(Counter which) const { return counterFrames[which]; }
    // The entry of the switch popup for a kind ("Backpack" for the backpack), or null.
    eng::MenuItem* switchEntry(const std::string& kind) const {
        eng::Menu* popup = switchPopup();
        // Entries are found by node name, so "Backpack" looks for "switchToBackpack". A closed
        // popup and a missing entry both give null, as dynamic_cast passes null through.
        return popup ? dynamic_cast<eng::MenuItem*>(popup->getChildByName("switchTo" + kind)) : nullptr;
    }
    eng::Label* goldLabel() const { return counterLabels[GOLD]; }
    eng::Label* playerLevel() const { return playerLevelLabel; }
    eng::ProgressTimer* experience() const { return expBar; }
};

// The fishing table as the cannons see it; every request is recorded.
class FakeTable : public eng::Layer, public CannonTableDelegate {
public:
    static FakeTable* create() { return eng::createNode<FakeTable>(); }

    // FishTableDelegate
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return active; }
    // Seats 1 and 2 see the table turned. The default server seat 3 does not, so a test must
    // change `serverSeat` to get the turned view.
    bool isTableTurned() const override { return serverSeat == 1 || serverSeat == 2; }
    eng::Size getTableScreenSize() const override { return {1280, 720}; }
    // Derived from `roomType`, so setting that one field changes the room class as well.
    int currentRoomBelongToRoomType() const override { return roomClassOf(roomType); }
    void removeFish(FishSprite* fish) override { fish->removeFromParent(); }

    // CannonTableDelegate
    PlayerPos getMyPostion() const override { return seat(myPos); }
    int getRoomType() const override { return roomType; }
    int getRoomId() const override { return roomId; }
    int getOnLineId() const override { return onlineId; }
    int getBulletNum() const override { return bulletNum; }
    void setBulletNum(int n) override { bulletNum = n; }
    void updateBulletNum() override { calls.push_back("updateBulletNum"); }
    bool getIsAutoShotting() const override { return autoShotting; }
    void setIsAutoShotting(bool on) override { autoShotting = on; }
    bool getIsAutoShotStats() const override { return autoShotStats; }
    void setIsAutoShotStats(bool on) override { autoShotStats = on; }
    void setIsLSLZPCacShot(bool on) override { lslzp = on; }
    void setLastShotTime(int64_t ms) override { lastShotTime = ms; }
    bool getIsShotEnabled() const override { return shotEnabled; }
    // The time is dropped. Tests use the size of `pingIds` as the number of shots and its entries
    // as the bullet ids, in firing order.
    void onCannonShot(unsigned id, int64_t) override { pingIds.push_back(id); }
    void removeBullet(BulletSprite* bullet) override {
        // The seat and the id are read before the bullet leaves its parent, because
        // removeFromParent may drop the last reference to it. An empty seat has no map to clean,
        // but the bullet still leaves the table.
        if (CannonSprite* c = getCannonByPos(bullet->getPlayerPos())) c->getBullets().erase(bullet->getID());
        bullet->removeFromParent();
    }
    const eng::Vector<FishSprite*>& getFishVector() const override { return fish; }
    void setBulletTpye(NEXTSHOT_BULEET_TYPE t) override { bulletType = t; }
    void setIsCrashCheckOn(bool on) override { crashCheckOn = on; }
    void closeTuoguan() override { calls.push_back("closeTuoguan"); }
    void tuoguanBtnTouched(eng::Ref*) override { calls.push_back("tuoguanBtnTouched"); }
    void setTuoguanEnable(bool enabled) override { autoFireEnabled = enabled; }
    void setTuoGuanZMZXisVisible(bool autoFire, bool aim) override {
        // These two flags hold what was last asked for, not a log. The second is shared with
        // setZmzxBtnVisible, so the later of the two calls wins.
        autoFireShown = autoFire;
        preciseAimShown = aim;
    }
    void setSightingIconVisible(bool, bool) override {}
    void closeJiNengScreenEffect() override { calls.push_back("closeJiNengScreenEffect"); }
    void showdcpZMZX(BulletSprite*, FishSprite*) override { calls.push_back("showdcpZMZX"); }
    void showTipPanel(const std::string& text, int type, std::function<void()>) override {
        // Recorded as "text|type", for example "text 12|1" for text 12 shown with type 1. The
        // callback is dropped and does not run.
        tips.push_back(text + "|" + std::to_string(type));
    }
    // Gives a predictable text for each id, so a test can name the expected tip without loading a
    // language table.
    std::string getMLWById(int id) override { return "text " + std::to_string(id); }
    void chooseTRFromGL() override {}
    void showPlayerInfoPanel(Player*) override { calls.push_back("playerInfo"); }
    eng::Label* getCountdownL() const override { return countdown; }
    bool isZmzxBtnVisible() const override { return preciseAimShown; }
    void setZmzxBtnVisible(bool visible) override { preciseAimShown = visible; }
    void showJiNengScreenEffect() override { calls.push_back("showJiNengScreenEffect"); }
    void setMatchTime(int seconds, bool hide) override {
        // 30 seconds is logged as "setMatchTime 30", or as "setMatchTime 30 hidden" when the flag
        // is set.
        calls.push_back("setMatchTime " + std::to_string(seconds) + (hide ? " hidden" : ""));
    }
    void updatePlayerRankByScore(int s, int score) override {
        calls.push_back("rank " + std::to_string(s) + " " + std::to_string(score));
    }
    void showAndKFSSDWS(const eng::Vec2&, int id) override { calls.push_back("showAndKFSSDWS " + std::to_string(id)); }
    void justShowSSDWS(const eng::Vec2&, int id) override { calls.push_back("justShowSSDWS " + std::to_string(id)); }
    bool setCallFishData(const uint8_t* data, size_t len) override {
        // Copies the bytes, so the caller's buffer may go away afterwards. A second call replaces
        // the first one's data.
        callFishData.assign(data, data + len);
        return true;
    }
    void showHJHLFish(eng::Node* conch) override {
        calls.push_back("showHJHLFish");
        // The conch leaves its parent here, so a caller that goes on using it must hold its own
        // reference.
        conch->removeFromParent();
    }
    eng::Sprite* getStartS() override { return startBanner; }

    // Seats a cannon on the table at its seat.
    void place(CannonSprite* cannon, const eng::Vec2& at) {
        // Seats count from 1 and the array from 0: seat 3 goes to cannons[2]. The seat must be
        // 1..4. The array does not own the cannon, the child list does, and placing a second
        // cannon at the same seat takes over the entry.
        cannons[static_cast<int>(cannon->getTypeByPos()) - 1] = cannon;
        cannon->setPosition(at);
        // Draw order 4 puts cannons above the fish, which addFish adds at 3.
        addChild(cannon, 4);
    }

    // The countdown label and start banner of the table.
    bool init() override {
        if (!eng::Layer::init()) return false;
        // Both nodes are made with the table because getCountdownL and getStartS hand them out as
        // they are. As children they live as long as the table.
        countdown = eng::Label::create();
        addChild(countdown);
        startBanner = eng::Sprite::create();
        addChild(startBanner);
        return true;
    }

    bool active = true;
    // Kept apart from `myPos`: this one decides whether the table is turned, the other where the
    // local player's cannon sits. A test that moves the player may need to set both.
    int serverSeat = 3;
    int myPos = 3;
    int roomType = 1;
    int roomId = 1;
    int onlineId = 1;
    int bulletNum = 0;
    bool autoShotting = false;
    bool autoShotStats = false;
    // Starts true, like `crashCheckOn` below, so that a call switching it off leaves a visible
    // change.
    bool lslzp = true;
    int64_t lastShotTime = 0;
    bool shotEnabled = true;
    NEXTSHOT_BULEET_TYPE bulletType = NEXTSHOT_ORDINARY;
    bool crashCheckOn = true;
    eng::Vector<FishSprite*> fish;
    // The empty braces set all four seats to null, which is how a seat without a cannon is told
    // apart.
    CannonSprite* cannons[4] = {};
    std::vector<unsigned> pingIds;
    std::vector<std::string> calls;
    std::vector<std::string> tips;
    eng::Label* countdown = nullptr;
    eng::Sprite* startBanner = nullptr;
    bool autoFireEnabled = true;
    bool autoFireShown = true;
    bool preciseAimShown = true;
    std::vector<uint8_t> callFishData;

protected:
    // The reverse of the shift in place(): seat 1 reads cannons[0] and seat 4 reads cannons[3].
    CannonSprite* seatCannon(int s) const override { return cannons[s - 1]; }
    int getServerPostion() const override { return serverSeat; }
};

class CannonTest : public fh_test::ScreenTest {
protected:
    // The local player's id. Expected hall frames are built with it, and otherCannon uses 9000
    // plus the seat, so the two cannot be confused.
    static constexpr int kUser = 7001;

    void SetUp() override {
        // The base goes first: it provides the scene that the table is added to below.
        fh_test::ScreenTest::SetUp();
        // A fixed start time keeps results independent of the machine's clock.
        eng::Clock::setMillis(1700000000000);
        CConfigDataMgr::resetAll();
        // The audio engine is shared by all tests and sounds() reads its whole log, so the log
        // must start empty.
        eng::AudioEngine::getInstance()->clearCalls();
        Player* me = Player::currentPlayer();
        me->setUserId(kUser);
        me->setGameGold(100000);
        me->getCannonTypeList() = {0};
        table = FakeTable::create();
        scene->addChild(table);
        // A static registration, which TearDown has to undo. Otherwise it would still point at
        // this test's table when the next test begins.
        FishTableDelegate::setOpenTable(table);
    }
    void TearDown() override {
        FishTableDelegate::setOpenTable(nullptr);
        COnlineServer::destroyInstance();
        CConfigDataMgr::resetAll();
        Player::currentPlayer()->getCannonTypeList().clear();
        // The picture mode is global too. It is put back here in case a test switched it.
        eng::SpriteFrameCache::setPictureMode(eng::PictureMode::PLACEHOLDER);
        fh_test::ScreenTest::TearDown();
    }

    // The local player's cannon at the bottom seat 3, on the table.
    TestCannon* myCannon(CANNOT_TYPE type = CANNON_NORMAL, int level = 10, int itemLevel = 1) {
        // Takes the seat from `table->myPos`, so a test wanting another seat sets that before the
        // call. The position stays {640, 50} either way.
        TestCannon* c = TestCannon::make(table->myPos, type, level, itemLevel);
        table->place(c, {640, 50});
        c->setPlayer(Player::currentPlayer());
        // The player must own a special cannon to use it, so its type joins the list that SetUp
        // started. A second call with the same type adds it again.
        if (type != CANNON_NORMAL) Player::currentPlayer()->getCannonTypeList().push_back(type);
        return c;
    }
    // Another player's cannon at a seat.
    TestCannon* otherCannon(int seatNo, CANNOT_TYPE type = CANNON_NORMAL, int level = 10,
                            const eng::Vec2& at = {320, 50}) {
        TestCannon* c = TestCannon::make(seatNo, type, level);
        table->place(c, at);
        Player* other = Player::create();
        // Seat 4 gives user 9004, which differs from kUser and so marks the cannon as someone
        // else's.
        other->setUserId(9000 + seatNo);
        c->setPlayer(other);
        return c;
    }

    std::vector<fake::Received> framesOf(uint16_t id) const {
        std::vector<fake::Received> out;
        for (const auto& r : hall.received()) {
            if (r.id == id) out.push_back(r);
        }
        return out;
    }

    static NewRoomConfig* addRoom(int roomId, int onlineId, std::vector<int> sizes, int busrt = 0, int shootNum = 0) {
        auto* row = new NewRoomConfig();
        row->RoomId = roomId;
        row->OnlineId = onlineId;
        row->CannonSize = std::move(sizes);
        row->BusrtCoins = busrt;
        row->ShootNum = shootNum;
        // The row is created here but not deleted: it is handed over to the list. The same holds
        // for the other row builders.
        return NewRoomList::getInstance()->adopt(row);
    }
    static void addUpgrade(int id, float effect, int maxHit) {
        auto* row = new CannonUpgradeConfig();
        row->ItemID = id;
        row->EffectType = effect;
        row->MaxHit = maxHit;
        CannonUpgradeList::getInstance()->adopt(row);
    }
    static void addItem(int id, int charm) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->CharmValue = charm;
        ItemList::SharedItemList()->adopt(row);
    }
    // The returned row is dereferenced directly, so the name must be one that getConfigByName has
    // a row for.
    static void setSwitch(const char* name, const char* value) { SCList::getConfigByName(name)->scValue = value; }

    // A fish on the table with a crash rectangle of the given height.
    FishSprite* addFish(int id, const eng::Vec2& at, short crashHeight = 40) {
        // Kind 5 is registered once, by the first fish that finds it missing. A different
        // `crashHeight` in a later call of the same test therefore has no effect: after heights 40
        // and 80, both fish have 40.
        if (!FishList::getFishConfigByTypeAndAFType(5, 0)) fh_test::addFishKind(5, 2, 60, crashHeight, 100, 60);
        FishSprite* f = FishSprite::createFish(5, 0, id);
        f->setPosition(at);
        table->addChild(f, 3);
        // The fish goes into both places: the child list puts it in the scene, and this vector is
        // what getFishVector returns to the cannons.
        table->fish.pushBack(f);
        return f;
    }

    // Bullets on the table by picture, and sounds played.
    std::vector<BulletSprite*> bulletsOnTable() const {
        std::vector<BulletSprite*> out;
        for (eng::Node* n : table->getChildren()) {
            if (auto* b = dynamic_cast<BulletSprite*>(n)) out.push_back(b);
        }
        return out;
    }
    int childrenShowing(const std::string& picture) const {
        int n = 0;
        for (eng::Node* c : table->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(c);
            // Bullets are sprites too, so they are left out explicitly. A drill's tails can then
            // be counted without the drill itself. Grandchildren of the table are not searched.
            if (s && !dynamic_cast<BulletSprite*>(c) && s->getPictureName() == picture) ++n;
        }
        return n;
    }
    // The file names of the effects played so far (without the writable folder they play from).
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : eng::AudioEngine::getInstance()->getCalls("playEffect")) {
            // Keeps what follows the last slash: "a/b/hit.ogg" gives "hit.ogg". Without a slash
            // rfind returns npos, and npos + 1 wraps to 0, so the whole path is kept.
            out.push_back(c.path.substr(c.path.rfind('/') + 1));
        }
        return out;
    }
    // The fixture's fake hall, under the name the cannon tests give it.
    fake::FakeServer& hall = server;
    // Owned by the scene it was added to. The pointer is valid between SetUp and TearDown.
    FakeTable* table = nullptr;
};

} // namespace fh_test
