// The energy releases on the table with the bytes at a fake hall server: each release's shot
// record, its one hit record of sorted, distinct fish ids, releases that overlap, the road from a
// full gauge through the skill button to the touch that releases it, and the freeze bomb.
#include "TableFixture.h"
#include "support/PictureFixtures.h"
#include "support/Records.h"

#include "data/CannonUpgradeConfig.h"
#include "data/FishTypeConfig.h"
#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/NewRoomConfig.h"
#include "engine/actions/MoveActions.h"
#include "engine/events/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/TableItemButton.h"
#include "fishing/table/TableSkillShots.h"
#include "net/msg/TableMsgs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fh_test;

namespace {

constexpr int kMe = 7001;

class SkillShotsTest : public fh_test::HallTableFixture<> {
protected:
    SkillShotsTest() : HallTableFixture(kMe) {}

    void SetUp() override {
        HallTableFixture::SetUp();
        // The beams' pictures at sizes the hit bands fit.
        for (int i = 0; i <= 21; ++i) addPlaceholderFrame("Lsp_lev1_" + std::to_string(i) + ".png", 256, 178);
        addPlaceholderFrame("Dcp_heng_0.png", 700, 120);
        addPlaceholderFrame("jfp_En_level_1.png", 190, 190);
        buildTable();
        connectHall();
        openAt(3);
    }

    // The cannon of a screen seat switched to an energy cannon; another seat gets a player first.
    CannonSprite* energyCannon(int seat, CANNOT_TYPE type) {
        if (seat != 3) {
            Player* p = Player::create();
            p->setUserId(9000 + seat);
            table->playerComeIn(p, seat, 10, CANNON_NORMAL, 1, 0);
        } else {
            Player::currentPlayer()->getCannonTypeList().push_back(type);
        }
        CannonSprite* c = table->getCannonByPos(seat);
        c->setCannonType(type, 1, true, 0);
        return c;
    }
    FishSprite* addFish(int id, const eng::Vec2& at) {
        if (!FishList::getFishConfigByTypeAndAFType(5, 0)) fh_test::addFishKind(5, 2, 60, 40, 100, 60);
        FishSprite* f = FishSprite::createFish(5, 0, id);
        f->setPosition(at);
        table->addFish(f);
        return f;
    }
    // The laser beams on the table, oldest first.
    std::vector<eng::Node*> laserBeams() const {
        std::vector<eng::Node*> out;
        for (eng::Node* n : table->getChildren()) {
            if (n->getTag() == TableSkillShots::kLaserBeamTag) out.push_back(n);
        }
        return out;
    }
    // A point of a laser beam's own space on the table; the diagonal of the level-1 band from
    // (256, 47) to (0, 131) is among the edges that hit.
    eng::Vec2 onBeam(eng::Node* beam, float x) const {
        const float y = 131 - 84 * x / 256;
        return table->convertToNodeSpace(beam->convertToWorldSpace(eng::Vec2(x, y)));
    }
    void run(float seconds) { step(static_cast<int>(seconds / 0.025f + 0.5f)); }

    static void setSatellites(int level, float count) {
        auto* row = new CannonUpgradeConfig();
        row->ItemID = 800 + level;
        row->EffectType = count;
        CannonUpgradeList::getInstance()->adopt(row);
    }
};

TEST_F(SkillShotsTest, LaserReleaseSendsItsShotThenOneSortedHitRecordOfDistinctFish) {
    CannonSprite* mine = energyCannon(3, CANNON_LASER);
    table->freeTheCannonEnergy(3, CANNON_LASER, 1, {265, 600});
    ASSERT_TRUE(waitFor(44004, 1));
    const auto shot = requestOf<NetCmd_Shot>(hall.last(44004));
    EXPECT_EQ(shot.kind, NetCmd_Shot::kKindLaserRelease);
    const uint32_t bulletId = shot.bulletId;
    EXPECT_EQ(bulletId, static_cast<uint32_t>(mine->getStatisticBulletId()));
    EXPECT_EQ(shot.target, 265 * 10000 + 600);
    EXPECT_EQ(shot.itemLevel, 1);

    const std::vector<eng::Node*> beams = laserBeams();
    ASSERT_EQ(beams.size(), 1u);
    // Four fish on the beam in no order of ids (fish 2 on the band's centre), one beside it.
    const struct {
        int id;
        float along;
    } onIt[] = {{8, 20}, {5, 60}, {9, 100}, {2, 128}};
    for (const auto& f : onIt) addFish(f.id, onBeam(beams[0], f.along));
    addFish(4, {900, 400});
    run(3.0f);
    ASSERT_TRUE(waitFor(44005, 1));
    const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
    EXPECT_EQ(hit.bulletId, bulletId);
    EXPECT_EQ(hit.fishIds, (std::vector<uint32_t>{2, 5, 8, 9}));
    run(1.0f);
    EXPECT_EQ(settledCount(44005), 1);
    EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
    EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_ORDINARY);
    EXPECT_TRUE(laserBeams().empty());
}

TEST_F(SkillShotsTest, ElectromagneticBeamsReportEachFishOnceAndOtherSeatsSendNothing) {
    energyCannon(3, CANNON_ELECTRO);
    addFish(7, {300, 360});  // in the left beam
    addFish(3, {1000, 340}); // in the right beam
    addFish(6, {300, 600});  // above both
    table->freeTheCannonEnergy(3, CANNON_ELECTRO, 1, {640, 500});
    ASSERT_TRUE(waitFor(44004, 1));
    EXPECT_EQ(requestOf<NetCmd_Shot>(hall.last(44004)).kind, NetCmd_Shot::kKindElectroRelease);
    run(0.6f);
    ASSERT_TRUE(waitFor(44005, 1));
    EXPECT_EQ(requestOf<NetCmd_HitFish>(hall.last(44005)).fishIds, (std::vector<uint32_t>{3, 7}));

    // Another seat's release draws its beams but tells the server nothing.
    energyCannon(4, CANNON_ELECTRO);
    table->freeTheCannonEnergy(4, CANNON_ELECTRO, 1, {640, 500});
    run(1.0f);
    EXPECT_EQ(settledCount(44004), 1);
    EXPECT_EQ(settledCount(44005), 1);
    EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
}

// Another seat's shot record of a release kind plays the release at the table and reports nothing.
TEST_F(SkillShotsTest, AnotherSeatsReleaseArrivesAsItsShotAndIsOnlyDrawn) {
    CannonSprite* other = energyCannon(4, CANNON_LASER);
    NetCmd_OtherShot push;
    push.seat = 4;
    push.bulletId = 900;
    push.kind = static_cast<int8_t>(NetCmd_Shot::kKindLaserRelease);
    push.target = 1015 * 10000 + 600;
    const fake::Bytes body = fh_test::bodyOf(push);
    MsgParam param{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
    EXPECT_TRUE(table->onMessage(NetCmd_OtherShot::kId, param));
    EXPECT_EQ(table->getSkillShots().runningCount(), 1u);
    ASSERT_EQ(laserBeams().size(), 1u);
    addFish(12, onBeam(laserBeams()[0], 60));
    const auto id = static_cast<unsigned>(other->getStatisticBulletId());
    run(1.2f);
    ASSERT_NE(table->getStatFishIds(id), nullptr);
    EXPECT_FALSE(table->getStatFishIds(id)->empty()); // every client collects what the beam touches
    run(2.0f);
    EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
    EXPECT_EQ(settledCount(44004), 0);
    EXPECT_EQ(settledCount(44005), 0);
}

TEST_F(SkillShotsTest, HurricaneReportsWhatItsWhirlsSweptAndEndsEvenWithoutSatellites) {
    const float counts[] = {3, 0}; // 0: the upgrade row gives no satellite
    int sent = 0;
    for (float n : counts) {
        SCOPED_TRACE(n);
        setSatellites(1, n);
        CannonSprite* mine = energyCannon(3, CANNON_HURRICANE);
        const eng::Vec2 target(640, 400);
        FishSprite* swept = addFish(30 + sent, target);
        table->setBulletTpye(static_cast<NEXTSHOT_BULEET_TYPE>(5));
        table->freeTheCannonEnergy(3, CANNON_HURRICANE, 1, target);
        ASSERT_TRUE(waitFor(44004, sent + 1));
        EXPECT_EQ(requestOf<NetCmd_Shot>(hall.last(44004)).kind, NetCmd_Shot::kKindHurricaneRelease);
        run(7.0f);
        ASSERT_TRUE(waitFor(44005, ++sent));
        const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
        EXPECT_EQ(hit.bulletId, static_cast<uint32_t>(mine->getStatisticBulletId()));
        EXPECT_EQ(hit.fishIds, (std::vector<uint32_t>{static_cast<uint32_t>(swept->getFishID())}));
        EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_ORDINARY);
        EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
        table->removeFish(swept);
        CannonUpgradeList::getInstance()->dropPointers();
    }
    EXPECT_EQ(settledCount(44005), 2);
}

// In the skill room (22) the cannon's energy is not reset: a release's end arms its skill again
// while icon bullets remain, else the table goes back to ordinary shots without hit checks.
TEST_F(SkillShotsTest, InTheSkillRoomAReleaseReArmsItsSkillWhileIconBulletsRemain) {
    table->setRoomType(22);
    setSatellites(1, 0);
    const struct {
        CANNOT_TYPE type;
        NEXTSHOT_BULEET_TYPE armed;
        float seconds;
    } kinds[] = {{CANNON_ELECTRO, NEXTSHOT_ELECTRO_SKILL, 1.5f}, {CANNON_HURRICANE, NEXTSHOT_HURRICANE_SKILL, 7.0f}};
    int sent = 0;
    for (const auto& kind : kinds) {
        for (int remain : {2, 0}) {
            SCOPED_TRACE(std::to_string(kind.type) + " with " + std::to_string(remain) + " icon bullets");
            CannonSprite* mine = energyCannon(3, kind.type);
            mine->setRemainBulletByIconNum(remain);
            table->setIsCrashCheckOn(true);
            table->setBulletTpye(kind.armed);
            table->freeTheCannonEnergy(3, kind.type, 1, {640, 400});
            ASSERT_TRUE(waitFor(44004, ++sent));
            run(kind.seconds);
            EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
            EXPECT_EQ(table->getBulletTpye(), remain > 0 ? kind.armed : NEXTSHOT_ORDINARY);
            EXPECT_EQ(table->getIsCrashCheckOn(), remain > 0);
            ASSERT_NE(table->getSightingIcon(), nullptr);
            if (remain > 0) {
                EXPECT_TRUE(table->getSightingIcon()->isVisible());
            }
        }
    }
    CannonUpgradeList::getInstance()->dropPointers();
}

// One release's hits never go into another's record, and one release's end takes nothing from
// another still running.
TEST_F(SkillShotsTest, OverlappingReleasesKeepTheirOwnHits) {
    CannonSprite* mine = energyCannon(3, CANNON_LASER);
    energyCannon(4, CANNON_LASER);
    for (bool otherFirst : {false, true}) {
        SCOPED_TRACE(otherFirst);
        const int before = settledCount(44005);
        auto release = [&](int seat) {
            const float x = seat == 3 ? 265.f : 1015.f;
            table->freeTheCannonEnergy(seat, CANNON_LASER, 1, {x, 600});
            return laserBeams().back();
        };
        eng::Node* first = release(otherFirst ? 4 : 3);
        run(0.5f);
        eng::Node* second = release(otherFirst ? 3 : 4);
        eng::Node* myBeam = otherFirst ? second : first;
        eng::Node* otherBeam = otherFirst ? first : second;
        FishSprite* mineHit = addFish(5, onBeam(myBeam, 60));
        FishSprite* otherHit = addFish(77, onBeam(otherBeam, 60));
        ASSERT_GT(mineHit->getPosition().distance(otherHit->getPosition()), 300.0f);
        const auto myId = static_cast<uint32_t>(mine->getStatisticBulletId());
        // My fish goes (caught, or off the table) before the other release ends.
        run(1.7f);
        table->removeFish(mineHit);
        run(2.0f);
        ASSERT_TRUE(waitFor(44005, before + 1));
        const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
        EXPECT_EQ(hit.bulletId, myId);
        EXPECT_EQ(hit.fishIds, (std::vector<uint32_t>{5}));
        EXPECT_EQ(settledCount(44005), before + 1);
        EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
        table->removeFish(otherHit);
    }
}

TEST_F(SkillShotsTest, ReleaseOfAnotherKindOnlyStartsIt) {
    CannonSprite* mine = table->getCannonByPos(3);
    const int before = mine->getStatisticBulletId();
    eng::Clock::setMillis(kStartMillis + 5000);
    table->setBulletTpye(static_cast<NEXTSHOT_BULEET_TYPE>(5)); // the touch that released it
    table->freeTheCannonEnergy(3, CANNON_NORMAL, 1, {640, 400});
    EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_ORDINARY); // the table takes touches again
    EXPECT_NE(mine->getStatisticBulletId(), before);
    EXPECT_EQ(table->getLastShotTime(), kStartMillis + 5000);
    EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
    run(1.0f);
    EXPECT_EQ(settledCount(44004), 0);
    EXPECT_EQ(settledCount(44005), 0);
}

// A full gauge shows the button; the button arms the laser; the next touch releases it.
TEST_F(SkillShotsTest, FullGaugeArmsTheSkillAndTheNextTouchReleasesIt) {
    CannonSprite* mine = energyCannon(3, CANNON_LASER);
    NetCmd_ShotReply reply;
    reply.shotValue = 99000;
    reply.level = 3;
    reply.bulletId = 1;
    reply.energy = 100;
    const fake::Bytes body = fh_test::bodyOf(reply);
    MsgParam param{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
    table->onMessage(NetCmd_ShotReply::kId, param);
    run(0.2f);
    ASSERT_NE(mine->getEnergyMenu(), nullptr);
    ASSERT_TRUE(mine->getEnergyMenu()->isVisible());
    auto* button = dynamic_cast<eng::MenuItem*>(mine->getEnergyMenu()->getChildByTag(CannonSprite::kEnergyButtonTag));
    ASSERT_NE(button, nullptr);
    button->activate();
    EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_LASER_SKILL);
    EXPECT_FALSE(mine->getIsAcceptTouchLogic());

    eng::Touch* touch = eng::Touch::create(1, {265, 500});
    EXPECT_TRUE(table->onTouchBegan(touch, nullptr));
    table->onTouchEnded(touch, nullptr);
    EXPECT_EQ(static_cast<int>(table->getBulletTpye()), 5); // under way
    ASSERT_TRUE(waitFor(44004, 1));
    const auto shot = requestOf<NetCmd_Shot>(hall.last(44004));
    EXPECT_EQ(shot.kind, NetCmd_Shot::kKindLaserRelease);
    EXPECT_EQ(shot.target, 265 * 10000 + 500);
    run(3.8f);
    ASSERT_TRUE(waitFor(44005, 1));
    EXPECT_EQ(table->getBulletTpye(), NEXTSHOT_ORDINARY);
    EXPECT_TRUE(mine->getIsAcceptTouchLogic());
    EXPECT_EQ(settledCount(44004), 1);
}

TEST_F(SkillShotsTest, FreezeBombShakesTheTableStopsTheFishAndALaterOneStartsTheTimeAgain) {
    auto* freeze = new GlobalParamConfig();
    freeze->paramName = "dingpingzhadanTime";
    freeze->paramValue = 1000;
    GlobalParamList::SharedGlobalParamList()->adopt(freeze);
    FishSprite* swimmer = addFish(11, {200, 300});
    swimmer->runAction(eng::MoveBy::create(20, {1000, 0}));
    const eng::Vec2 centre = table->getPosition();
    table->showDPZD(3);
    const eng::Vec2 frozen = swimmer->getPosition();
    EXPECT_EQ(effectsNamed("freeze"), 0);
    run(0.225f); // the bomb has flown to the middle: the table shakes with the freeze sound
    EXPECT_EQ(effectsNamed("freeze"), 1);
    EXPECT_NE(table->getPosition(), centre);
    run(0.375f);
    EXPECT_EQ(swimmer->getPosition(), frozen);
    table->showDPZD(4); // another seat's bomb while the fish stand
    run(0.8f);          // past the first bomb's time
    EXPECT_EQ(swimmer->getPosition(), frozen);
    run(0.4f);
    EXPECT_NE(swimmer->getPosition(), frozen);
}

// The item menu holds the warheads the room's row allows, in its order, hidden until the column
// opens; the item-menu button shows the drill's picture.
TEST_F(SkillShotsTest, ItemColumnHoldsTheWarheadsTheRoomAllows) {
    auto* room = new NewRoomConfig();
    room->RoomId = 1;
    room->OnlineId = 1;
    room->AllowItem = {201, 211, 204, 300, 217};
    NewRoomList::getInstance()->adopt(room);
    auto* drill = new ItemConfig();
    drill->ItemID = 204;
    drill->ResName = "item_204.png";
    ItemList::SharedItemList()->adopt(drill);
    table->createSSDWMenu();
    table->createSSDWMenu(); // a table opened again fills it afresh
    eng::Menu* column = table->getSsdwMenu();
    std::vector<int> tags;
    for (eng::Node* n : column->getChildren()) {
        tags.push_back(n->getTag());
        EXPECT_FALSE(n->isVisible());
        EXPECT_FLOAT_EQ(n->getPositionX(), table->getTableScreenSize().width / 2 + 50);
    }
    EXPECT_EQ(tags, (std::vector<int>{211, 204, 217}));
    EXPECT_EQ(picturesOn(table->getSsdwBtn(), "item_204.png").size(), 1u);
    ASSERT_NE(table->getHjdtIcon(), nullptr);
    EXPECT_EQ(table->getHjdtIcon()->getParent(), table->getSsdwBtn());
    table->ssdwMenuBeTouched(false);
    for (eng::Node* n : column->getChildren()) EXPECT_TRUE(n->isVisible());
}

} // namespace

namespace {

// My item use of a warhead releases its button of the item column (the column's next choice fires
// that one, not the old one) and fires the item shot; the drill's vortex at the touched point sends
// its shot and reports the fish within 250 of the point, and sends nothing once the day's bullets
// are spent. A skill-cannon item (501..535) turns my cannon into its cannon at the server.
TEST_F(SkillShotsTest, ItemUseOfAWarheadReleasesItsButtonAndTheDrillReportsTheFishInReach) {
    auto* room = new NewRoomConfig();
    room->RoomId = 1;
    room->OnlineId = 1;
    room->AllowItem = {204, 211};
    NewRoomList::getInstance()->adopt(room);
    table->createSSDWMenu();
    auto* drill = dynamic_cast<TableItemButton*>(table->getSsdwMenu()->getChildByTag(204));
    ASSERT_NE(drill, nullptr);
    Player::currentPlayer()->addBackpackNewsToVec(204, 2, 0, 1, 1);
    CannonSprite* mine = table->getCannonByPos(3);
    const eng::Vec2 point(640, 360);
    mine->setItemUseTouch(point);
    addFish(1, point + eng::Vec2(200, 0));
    addFish(2, point + eng::Vec2(0, 260));
    NetCmd_UseItemReply used;
    used.itemId = 204;

    table->setBulletNum(10);
    drill->setIsBeTouched(true); // chosen in the column, waiting for its reply
    EXPECT_FALSE(deliver(used));
    EXPECT_FALSE(drill->getIsBeTouched());
    EXPECT_EQ(table->getSkillShots().runningCount(), 0u);
    EXPECT_EQ(Player::currentPlayer()->getNumfromBackpackById(204), 1);
    run(1.5f);
    ASSERT_TRUE(waitFor(44005, 1));
    const auto shot = requestOf<NetCmd_Shot>(hall.last(44004));
    EXPECT_EQ(shot.kind, CannonTypes::typeOfItem(204));
    const eng::Vec2 at = GameFishingLayer::changePosByPos(point);
    EXPECT_EQ(shot.target, static_cast<int>(at.x) * 10000 + static_cast<int>(at.y));
    EXPECT_EQ(table->getBulletNum(), 9);
    const auto hit = requestOf<NetCmd_HitFish>(hall.last(44005));
    EXPECT_EQ(hit.bulletId, shot.bulletId);
    EXPECT_EQ(hit.fishIds, (std::vector<uint32_t>{1}));

    // No bullets left today: the vortex shows and nothing is sent.
    table->setBulletNum(0);
    EXPECT_FALSE(deliver(used));
    run(1.5f);
    EXPECT_EQ(settledCount(44004), 1);
    EXPECT_EQ(settledCount(44005), 1);

    ASSERT_NE(CannonTypes::typeOfItem(501), CANNON_NORMAL);
    NetCmd_UseItemReply skill;
    skill.itemId = 501;
    EXPECT_FALSE(deliver(skill));
    ASSERT_TRUE(waitFor(44057, 1));
    EXPECT_EQ(hall.last(44057).payload, (fake::Bytes{0xF5, 0x01}));
    const std::vector<int>& owned = Player::currentPlayer()->getCannonTypeList();
    EXPECT_NE(std::find(owned.begin(), owned.end(), CannonTypes::typeOfItem(501)), owned.end());
}

} // namespace

namespace {

// My laser's aiming line waits for my own release: another seat's laser leaves it as it is; my
// release turns it with the beam and fades it away.
TEST_F(SkillShotsTest, AnotherSeatsLaserLeavesMyAimingLine) {
    energyCannon(4, CANNON_LASER);
    energyCannon(3, CANNON_LASER);
    eng::Sprite* aim = eng::Sprite::create();
    aim->setOpacity(120);
    table->addChild(aim, 0, CannonSprite::kLaserAimTag);
    NetCmd_OtherShot push;
    push.seat = 4;
    push.bulletId = 901;
    push.kind = static_cast<int8_t>(NetCmd_Shot::kKindLaserRelease);
    push.target = 1015 * 10000 + 600;
    const fake::Bytes body = fh_test::bodyOf(push);
    MsgParam param{kMe, 0, body.data(), static_cast<int>(body.size()), nullptr};
    EXPECT_TRUE(table->onMessage(NetCmd_OtherShot::kId, param));
    run(2.0f);
    ASSERT_EQ(table->getChildByTag(CannonSprite::kLaserAimTag), aim);
    EXPECT_EQ(aim->getOpacity(), 120);

    table->freeTheCannonEnergy(3, CANNON_LASER, 1, {265, 600});
    run(2.0f);
    EXPECT_EQ(table->getChildByTag(CannonSprite::kLaserAimTag), nullptr);
}

// The drill vortex by kind (an item id or its drill bullet kind): its picture on the point, its
// scale and depth, and its show time; an unknown kind keeps the plain picture at scale 1.
TEST_F(SkillShotsTest, TheDrillVortexShowsByKindForItsShowTime) {
    struct Case {
        int kind;
        float scale;
        int z;
        float seconds;
    };
    const Case cases[] = {{204, 2.0f, 0, 1.2f},  {50, 2.0f, 0, 1.2f},  {211, 3.5f, 6, 1.38f}, {53, 3.3f, 6, 1.38f},
                          {217, 2.0f, 6, 1.38f}, {58, 2.0f, 6, 1.38f}, {999, 1.0f, 6, 1.38f}};
    const eng::Vec2 point(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        eng::AudioEngine::getInstance()->clearCalls();
        const size_t before = table->getChildrenCount();
        table->justShowSSDWS(point, c.kind);
        ASSERT_EQ(table->getChildrenCount(), before + 1);
        eng::Node* vortex = table->getChildren().back();
        auto* sprite = dynamic_cast<eng::Sprite*>(vortex);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getPictureName(), "ssdw_1.png");
        EXPECT_EQ(vortex->getPosition(), point);
        EXPECT_FLOAT_EQ(vortex->getScale(), c.scale);
        EXPECT_EQ(vortex->getLocalZOrder(), c.z);
        const auto effects = eng::AudioEngine::getInstance()->getCalls("playEffect");
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_NE(effects[0].path.find("ssdw_xuanwo"), std::string::npos);
        eng::RefPtr<eng::Node> keep(vortex);
        run(c.seconds - 0.1f);
        EXPECT_EQ(vortex->getParent(), table);
        run(0.2f);
        EXPECT_EQ(vortex->getParent(), nullptr) << "removed after its show time";
    }
}

} // namespace
