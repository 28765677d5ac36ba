// The motion of a cannon node: steps of an idle loop or recoil by item level on the barrel, the
// platform and the effect slots they make, and the rows' recoils driving each family's shake.
#include "CannonTest.h"

#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonMotion.h"

#include <string>

using namespace fh_test;

namespace {

// Runs cannon motion at two depths. The first tests hand hand-built step lists to a CannonMotion
// over three bare nodes, which this class exposes through the interface the motion reads, and
// check which actions start and which slot sprites appear. The later tests use whole cannons,
// where the type's row supplies the recoil steps and a shake or a shot sets them off. Time moves
// only when a test steps or runs it, so pictures and positions can be read at a chosen moment.
class Pieces final : public CannonPieces {
public:
    eng::Sprite* barrel() const override { return barrelSprite; }
    eng::Sprite* pedestal() const override { return pedestalSprite; }
    eng::Node* barrelBase() const override { return base; }
    // Plain pointers that the fixture fills in; a test may set one to null to stand for a cannon
    // without that piece.
    eng::Sprite* barrelSprite = nullptr;
    eng::Sprite* pedestalSprite = nullptr;
    eng::Node* base = nullptr;
};

class MotionTest : public CannonTest {
protected:
    // The base SetUp comes first, because the scene that takes the pieces comes from it. Barrel
    // and pedestal are siblings under the base, so one can be removed without the other.
    void SetUp() override {
        CannonTest::SetUp();
        pieces.base = eng::Node::create();
        scene->addChild(pieces.base);
        pieces.barrelSprite = CannonArt::sprite("barrel_0.png");
        pieces.pedestalSprite = CannonArt::sprite("pedestal_0.png");
        pieces.base->addChild(pieces.barrelSprite);
        pieces.base->addChild(pieces.pedestalSprite);
    }
    // Fills in only the piece, the move and the frames; level range, slot placement and the rest
    // keep the defaults of CannonStep unless a test sets them.
    static CannonStep make(int piece, CannonMove move, const char* frames = nullptr) {
        CannonStep s;
        s.piece = piece;
        s.move = move;
        s.frames = frames;
        return s;
    }
    Pieces pieces;
};

// The list is played at item level 3, outside the ring's range of 4 to 6, and then twice at 5,
// inside it. The second play at 5 has to reuse what the first one made.
TEST_F(MotionTest, StepsRunForTheirLevelsAndMakeTheirSlotsOnce) {
    CannonStep ring = make(2, CannonMove::LOOP, "ring_%d.png");
    ring.minLevel = 4;
    ring.maxLevel = 6;
    ring.picture = "ring_0.png";
    ring.on = CannonSlotOn::BARREL_CENTRE;
    ring.at = {0, -36};
    ring.z = 2;
    CannonStep wheel = make(3, CannonMove::SPIN);
    wheel.amount = 180;
    wheel.picture = "wheel.png";
    wheel.on = CannonSlotOn::SLOT_CENTRE;
    // Ties the wheel to the ring's slot. The wheel has no level range of its own here, yet it is
    // left out at level 3 because its parent is missing.
    wheel.onSlot = 2;
    const CannonStep list[] = {ring, wheel, make(PIECE_BARREL, CannonMove::LOOP, "barrel_%d.png")};
    const CannonSteps steps{list, 3};

    CannonMotion motion(pieces);
    motion.play(steps, 3);
    EXPECT_EQ(motion.slot(2), nullptr); // below the ring's levels, and the wheel has no ring to sit on
    EXPECT_EQ(motion.slot(3), nullptr);
    // The barrel loop still runs at level 3; a step that is left out does not stop the rest of the
    // list.
    EXPECT_EQ(pieces.barrelSprite->getNumberOfRunningActions(), 1u);

    motion.play(steps, 5);
    eng::Sprite* made = motion.slot(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getParent(), pieces.barrelSprite);
    const eng::Size b = pieces.barrelSprite->getContentSize();
    // The step's offset counts from the centre of the barrel picture: half the width plus 0, half
    // the height minus 36.
    EXPECT_EQ(made->getPosition(), eng::Vec2(b.width / 2, b.height / 2 - 36));
    EXPECT_EQ(made->getLocalZOrder(), 2);
    ASSERT_NE(motion.slot(3), nullptr);
    EXPECT_EQ(motion.slot(3)->getParent(), made);
    const size_t children = pieces.barrelSprite->getChildren().size();
    motion.play(steps, 5);
    EXPECT_EQ(motion.slot(2), made); // kept, not made again
    EXPECT_EQ(pieces.barrelSprite->getChildren().size(), children);
    // Playing again replaces the running loop; a second one on top would make this 2.
    EXPECT_EQ(made->getNumberOfRunningActions(), 1u);

    // A rebuilt node takes its slots with it.
    motion.forgetSlots();
    EXPECT_EQ(motion.slot(2), nullptr);
}

// One slot-making step is enough to hold back the whole list when there is no barrel: the pedestal
// loop does not start either, although it needs no barrel and the ring would sit on the base. The
// same pedestal step in a list without slots does run.
TEST_F(MotionTest, StepsThatMakeSlotsNeedTheBarrel) {
    CannonStep ring = make(2, CannonMove::NONE);
    ring.picture = "ring_0.png";
    ring.on = CannonSlotOn::BASE;
    const CannonStep withSlot[] = {make(PIECE_PEDESTAL, CannonMove::LOOP, "pedestal_%d.png"), ring};
    const CannonStep plain[] = {make(PIECE_PEDESTAL, CannonMove::LOOP, "pedestal_%d.png")};
    pieces.barrelSprite->removeFromParent();
    // Cleared together with the removal, so the motion sees a missing barrel and not a pointer to
    // a removed sprite.
    pieces.barrelSprite = nullptr;
    CannonMotion motion(pieces);
    motion.play({withSlot, 2}, 1);
    EXPECT_EQ(pieces.pedestalSprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(motion.slot(2), nullptr);
    motion.play({plain, 1}, 1);
    EXPECT_EQ(pieces.pedestalSprite->getNumberOfRunningActions(), 1u);
}

// Each family's shake plays the barrel frames of its row's recoil for the item level.
TEST_F(MotionTest, RowRecoilDrivesTheShakeOfEachFamily) {
    const struct {
        CANNOT_TYPE type;
        int itemLevel;
    } cases[] = {{CANNON_SCATTER, 1}, {CANNON_ICE, 10},   {CANNON_SAKURA, 7}, {CANNON_ELECTRO, 4},
                 {CANNON_LASER, 10},  {CANNON_COMBO, 10}, {CANNON_COMBO, 3},  {CANNON_HURRICANE, 1},
                 {CANNON_FIRE, 1},    {CANNON_VORTEX, 1}, {CANNON_BOMB, 1},   {CANNON_LASER_BEAM, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + " at " + std::to_string(k.itemLevel));
        TestCannon* c = otherCannon(4, k.type, 10);
        // Sets the item level under test, which selects the recoil steps that apply.
        c->setCannonType(k.type, k.itemLevel, false, 0);
        const CannonStep* barrelFrames = nullptr;
        for (const CannonStep& s : CannonTypes::row(k.type).recoil) {
            // Both ends of the level range count. If several barrel steps fit, the last one is
            // kept.
            if (s.piece == PIECE_BARREL && s.frames && k.itemLevel >= s.minLevel && k.itemLevel <= s.maxLevel) {
                barrelFrames = &s;
            }
        }
        // A row without barrel frames for this item level fails here, before the pointer is used.
        ASSERT_NE(barrelFrames, nullptr);
        eng::Sprite* barrel = c->getCannonBarrel();
        ASSERT_NE(barrel, nullptr);
        // Stops whatever already runs on the barrel, so the picture read below comes from the
        // shake.
        barrel->stopAllActions();
        c->cannonShake();
        step(1);
        const std::string first = CannonArt::name(barrelFrames->frames, barrelFrames->first);
        const std::string second = CannonArt::name(barrelFrames->frames, barrelFrames->first + 1);
        // After one step the animation may show its first frame or have moved on to the second, so
        // either is accepted.
        EXPECT_TRUE(barrel->getPictureName() == first || barrel->getPictureName() == second)
            << barrel->getPictureName();
        c->removeFromParent();
    }
    // The normal barrel kicks back along its angle and returns.
    TestCannon* plain = otherCannon(4);
    eng::Sprite* barrel = plain->getCannonBarrel();
    const eng::Vec2 rest = barrel->getPosition();
    plain->cannonShake();
    run(0.05f);
    // The barrel has not been turned, so the kick goes straight down: more than 7 below rest after
    // 0.05 s, and exactly back at rest by 0.15 s. A rest position that drifted with each shot
    // would fail the last check.
    EXPECT_LT(barrel->getPositionY(), rest.y - 7);
    run(0.1f);
    EXPECT_EQ(barrel->getPosition(), rest);
}

// The normal barrel flashes at its muzzle for each shot, by its barrel count; other kinds do not.
TEST_F(MotionTest, NormalBarrelFlashesAtItsMuzzle) {
    // Counts the direct children that show the given picture; children that are not sprites are
    // passed over by the cast.
    auto flashes = [](eng::Node* barrel, const char* picture) {
        int n = 0;
        for (eng::Node* child : barrel->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(child);
            if (s && s->getPictureName() == picture) ++n;
        }
        return n;
    };
    TestCannon* plain = otherCannon(4);
    plain->cannonFire();
    EXPECT_EQ(flashes(plain->getCannonBarrel(), "PaoTwoFire.png"), 1);
    // Long enough for the flash to end and leave the barrel, so flashes do not pile up from shot
    // to shot.
    run(0.25f);
    EXPECT_EQ(flashes(plain->getCannonBarrel(), "PaoTwoFire.png"), 0);
    // The barrel count is changed between shots, and the next flash takes the three-barrel
    // picture.
    plain->updateBarrelNum(BARREL_THREE);
    plain->cannonFire();
    EXPECT_EQ(flashes(plain->getCannonBarrel(), "PaoThreeFire.png"), 1);
    TestCannon* ice = otherCannon(1, CANNON_ICE);
    ice->cannonFire();
    EXPECT_EQ(flashes(ice->getCannonBarrel(), "PaoTwoFire.png"), 0);
}

} // namespace
