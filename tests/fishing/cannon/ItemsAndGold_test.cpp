// Item effects and gold at the seat: the golden conch from each seat and the data it carries,
// the drill's projectile, the precise-aim effect, the coin posts, the coin shower and the ticket
// circle.
#include "CannonTest.h"
#include "support/TempDir.h"

#include "engine/graphics/Texture2D.h"
#include "engine/render/PngWriter.h"
#include "engine/services/FileUtils.h"
#include "shell/ScreenText.h"

#include <cmath>
#include <set>

using namespace fh_test;

namespace {

// Redirects the engine's writable path to a temporary directory for each test, so that the
// pictures written by download() are the ones the cannon code finds there. The base fixture is set
// up first and torn down last, around this redirection.
class ItemsTest : public CannonTest {
protected:
    void SetUp() override {
        CannonTest::SetUp();
        savedWritable = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(device.path());
    }
    void TearDown() override {
        // The old path goes back while the temporary directory still exists: the device member is
        // destroyed only after TearDown, so the file utilities are not left pointing at it.
        eng::FileUtils::getInstance()->setWritablePath(savedWritable);
        CannonTest::TearDown();
    }

    // A picture of the downloaded resources, w x h.
    void download(const std::string& name, int w, int h) {
        // Four bytes a pixel, all 200, alpha included. The cast comes before the multiplication so
        // that the size is computed in size_t, not int.
        const std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
        const std::vector<uint8_t> png = eng::PngWriter::encode(rgba.data(), w, h);
        device.write(name, std::string(png.begin(), png.end()));
    }
    // The table's children showing a picture.
    std::vector<eng::Sprite*> onTable(const std::string& picture) const {
        // Looks only at direct children and needs the exact picture name; sprites nested deeper,
        // such as those under a cannon, are not found.
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : table->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            if (s && s->getPictureName() == picture) out.push_back(s);
        }
        return out;
    }
    // Conch data: u8 count, u16 record size, then the records (fish id, type, attach type, zeros).
    static std::vector<uint8_t> conch(int records, uint16_t size = 10, int claimed = -1) {
        // Typed by hand: the count and the record size may disagree with the records on purpose.
        fake::Frame b(0);
        // A negative claimed count means an honest one. conch(2, 10, 3) writes 3 in the head but
        // only two records, so the data promises 33 bytes and holds 23.
        b.u8(static_cast<uint8_t>(claimed < 0 ? records : claimed)).u16(size);
        for (int k = 0; k < records; ++k) {
            b.u32(static_cast<uint32_t>(100 + k)).u16(5).u16(0);
            // The three fields take 8 bytes, so a size of 10 adds 2 zeros. For sizes below 8 the
            // guard keeps the negative difference from turning into a huge size_t; the record then
            // still takes 8 bytes whatever the head says.
            if (size > 8) b.zeros(static_cast<size_t>(size - 8));
        }
        const fake::Bytes frame = b.build();
        // The frame builder puts 14 bytes in front of the payload; they are cut off so that the
        // data starts at the record count.
        return std::vector<uint8_t>(frame.begin() + 14, frame.end());
    }

    fh_test::TempDir device;
    std::string savedWritable;
};

TEST_F(ItemsTest, ConchFromEachSeatLandsThereAndHandsItsFishToTheTable) {
    struct Case {
        int seat;
        eng::Vec2 start, landing;
    };
    // Each landing is 150 to the right of its start, and 50 lower for the top seats 1 and 2 or 50
    // higher for seats 3 and 4. The cannon is placed at the same point for every seat, so these
    // points follow from the seat number.
    const Case cases[] = {{1, {200, 570}, {350, 520}},
                          {2, {840, 570}, {990, 520}},
                          {3, {200, 150}, {350, 200}},
                          {4, {840, 150}, {990, 200}}};
    const std::vector<uint8_t> data = conch(2);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seat);
        table->calls.clear();
        TestCannon* c = TestCannon::make(k.seat);
        table->place(c, {320, 50});
        // The payload has to be stored before the throw, since the throw itself is given only the
        // seat.
        ASSERT_TRUE(c->setConchPayload(data.data(), data.size()));
        c->throwHailuoAni(seat(k.seat));
        const std::vector<eng::Sprite*> thrown = onTable("hjhlBigIcon.png");
        ASSERT_EQ(thrown.size(), 1u);
        EXPECT_EQ(thrown[0]->getPosition(), k.start);
        // The flight is over within 0.35 s; the conch then stays on the table, and only during the
        // next 3 s does it hand over its fish and disappear.
        run(0.35f);
        EXPECT_EQ(thrown[0]->getPosition(), k.landing);
        run(3.0f);
        EXPECT_EQ(table->calls, std::vector<std::string>{"showHJHLFish"});
        // Comparing whole vectors checks the length too: two records make 3 + 2 x 10 = 23 bytes.
        EXPECT_EQ(table->callFishData, data); // the bytes the message brought, not the buffer's zeros
        EXPECT_TRUE(onTable("hjhlBigIcon.png").empty());
        c->removeFromParent();
    }
}

// Conch data from a server is held against the bytes copied: at most 100, every record inside.
TEST_F(ItemsTest, ConchDataThatDoesNotHoldIsRefused) {
    std::vector<uint8_t> longList = conch(10); // 103 bytes: the tenth record lies past the copy
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        bool kept;
    };
    // The bytes needed are 3 + count x size, held against at most 100 copied. Nine records of 10
    // need 93 and fit, ten need 103 and do not. With no records the head alone is enough.
    const Case cases[] = {
        {"two records", conch(2), true},
        {"no records", conch(0, 8), true},
        {"nine records in 93 bytes", conch(9), true},
        {"a record past the copy", longList, false},
        {"more records claimed than sent", conch(2, 10, 3), false},
        {"records smaller than a fish", conch(2, 4), false},
        {"a size past the bytes", conch(1, 60000), false},
        {"cut in its head", {1, 10}, false},
    };
    // One cannon takes all the cases in turn, so the first refusal comes while the nine records
    // kept just before are still in its buffer. The zeros expected below therefore show that a
    // refusal also wipes older data.
    TestCannon* c = otherCannon(4);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(c->setConchPayload(k.data.data(), k.data.size()), k.kept);
        if (k.kept) continue;
        const uint8_t* buffer = c->getConchPayload();
        EXPECT_TRUE(std::all_of(buffer, buffer + CannonSprite::kConchBufferSize, [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(ItemsTest, DrillProjectileFliesToTheItemPointAndLandsThere) {
    struct Case {
        const char* what;
        int seat;
        eng::Vec2 cannonAt, target;
        bool mine;
        int item;
        float barrel;     // the barrel's turn
        const char* call; // what the landing asks of the table
    };
    // The angle is taken from a point 50 above the cannon: in the first case (640, 100) to (1240,
    // 100) is level, so the barrel turns exactly 90. Straight up gives 90 - 90 x pi / 3.14 =
    // -0.0457 instead of 0, because the code converts with 3.14; the top seat gets the opposite
    // sign.
    const Case cases[] = {
        {"my alloy drill", 3, {640, 50}, {640 + 600, 100}, true, 204, 90.0f, "showAndKFSSDWS 204"},
        {"another seat's warhead", 4, {960, 50}, {960, 700}, false, 52, -0.0457f, "justShowSSDWS 52"},
        {"a top seat aims upside down", 1, {320, 670}, {320, 70}, false, 212, 0.0457f, "justShowSSDWS 212"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        table->calls.clear();
        TestCannon* c = TestCannon::make(k.seat);
        table->place(c, k.cannonAt);
        // Set only for the local player's case. It stays at 3 for the later cases, whose seats 4
        // and 1 therefore still count as other players.
        if (k.mine) table->myPos = k.seat;
        c->setItemUseTouch(k.target);
        c->shotHJDTByItemIdOrBulletTyoe(k.mine, k.item);
        EXPECT_NEAR(c->getCannonBarrel()->getRotation(), k.barrel, 0.01f);
        // The projectile covers 1200 points a second. The first two cases fly 600 points in 0.5 s,
        // the third 650 points in about 0.54 s.
        const float flight = (k.cannonAt + eng::Vec2(0, 50)).distance(k.target) / 1200;
        run(flight - 0.1f);
        // The table must hear nothing 0.1 s before arrival, which ties the call to the landing and
        // not to the launch.
        EXPECT_TRUE(table->calls.empty());
        run(0.1f);
        EXPECT_EQ(table->calls, std::vector<std::string>{k.call});
        EXPECT_TRUE(onTable("ssdw_b_1.png").empty());
        c->removeFromParent();
    }
}

TEST_F(ItemsTest, PreciseAimShowsUntilTheItemEnds) {
    TestCannon* c = myCannon();
    FishSprite* fish = addFish(61, {600, 400});
    c->setGoalFish(fish);
    c->setIsJihuoGZItem(true);
    // With false the effect has no time limit: it is still visible after 3 s, longer than the 2 s
    // of the true form below, and goes only when resetGZItem ends the item, which also drops the
    // followed fish.
    c->showZMZX(false);
    eng::Sprite* aim = c->aimEffectSprite;
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->getPosition(), eng::Vec2(90, 50));
    run(3);
    EXPECT_TRUE(aim->isVisible());
    c->resetGZItem(0);
    EXPECT_FALSE(aim->isVisible());
    EXPECT_FALSE(c->getIsJihuoGZItem());
    EXPECT_EQ(c->getGoalFish(), nullptr);

    // Another seat's shot at its target shows the effect for 2 s; a top seat hangs it below.
    TestCannon* top = otherCannon(1, CANNON_NORMAL, 10, {320, 670});
    top->showZMZX(true);
    EXPECT_EQ(top->aimEffectSprite->getPosition(), eng::Vec2(90, -50));
    run(1.9f);
    EXPECT_TRUE(top->aimEffectSprite->isVisible());
    run(0.2f);
    EXPECT_FALSE(top->aimEffectSprite->isVisible());
}

TEST_F(ItemsTest, CoinPostsStandInARowOfThreeAndLeaveOneByOne) {
    download("smallCoinRoll.png", 304, 36);
    download("mincoinnum.png", 120, 17);
    TestCannon* c = myCannon();
    // Counts the coin sprites of a post by picture name, since its children also include the tag
    // and other parts.
    auto coinsIn = [](eng::Node* post) {
        int n = 0;
        for (eng::Node* part : post->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(part);
            if (s && s->getPictureName() == "qianbi_31x5.png") ++n;
        }
        return n;
    };
    auto tagOf = [](eng::Node* post) {
        for (eng::Node* part : post->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(part);
            // Matches the start of the name only, so that either colour of tag is found; a post
            // without a tag gives an empty string.
            if (s && s->getPictureName().find("popgoldsbg") == 0) return s->getPictureName();
        }
        return std::string();
    };

    c->addCoinPost(0, 10); // no gold, no post
    EXPECT_EQ(c->goldShows().postCount(), 0);
    // The serial must not move either, so a call without gold leaves no trace and the next real
    // post is still the first, with the red tag.
    EXPECT_EQ(c->goldShows().postSerial(), 0);
    c->addCoinPost(300, 120);
    c->addCoinPost(50, 5);
    c->addCoinPost(70, 7);
    ASSERT_EQ(c->goldShows().postCount(), 3);
    // 120 coins are asked for, but the column stops at the cap.
    EXPECT_EQ(coinsIn(c->goldShows().post(0)), CannonSprite::kCoinPostMaxCoins);
    EXPECT_EQ(tagOf(c->goldShows().post(0)), "popgoldsbgRed.png");
    EXPECT_EQ(tagOf(c->goldShows().post(1)), "popgoldsbgGreen.png");
    // Slots are 33 points apart, going left from -10.
    const float xs[] = {-10, -43, -76};
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(c->goldShows().post(slot)->getPosition(), eng::Vec2(xs[slot], 20));

    // A fourth makes room: the oldest goes, the others move over, the new one shows 0.6 s later.
    eng::Node* second = c->goldShows().post(1);
    c->addCoinPost(90, 3);
    EXPECT_EQ(c->goldShows().postCount(), 3);
    EXPECT_EQ(c->goldShows().post(0), second);
    run(0.45f);
    // Halfway through a move of 0.3 s that starts at 0.3 s: -43 + 16.5 = -26.5. The new post,
    // already in slot 2, stays fully transparent until the move is over.
    EXPECT_NEAR(second->getPositionX(), -43 + 33 * 0.5f, 1.0f); // moving over since 0.3 s
    for (eng::Node* part : c->goldShows().post(2)->getChildren()) EXPECT_EQ(part->getOpacity(), 0) << part->describe();
    run(0.3f);
    EXPECT_FLOAT_EQ(second->getPositionX(), -10);
    EXPECT_EQ(c->goldShows().post(2)->getChildren().front()->getOpacity(), 255);

    // Every 5 s the oldest goes, until none is left.
    run(20);
    // Three posts at 5 s each are gone after 15 s, so 20 s leaves a margin. The timer must stop
    // with the last post.
    EXPECT_EQ(c->goldShows().postCount(), 0);
    EXPECT_FALSE(c->isScheduled(&CannonSprite::minusCoinPost));

    // On a top seat the column grows downwards.
    TestCannon* top = otherCannon(1, CANNON_NORMAL, 10, {320, 670});
    top->addCoinPost(40, 2);
    EXPECT_EQ(top->goldShows().post(0)->getPosition(), eng::Vec2(-10, -20));
    run(0.1f);
    std::vector<float> ys;
    for (eng::Node* part : top->goldShows().post(0)->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(part);
        if (s && s->getPictureName() == "qianbi_31x5.png") ys.push_back(s->getPositionY());
    }
    // Two coins 4.5 apart below the post's origin; the first child is the farthest one.
    EXPECT_EQ(ys, (std::vector<float>{-9, -4.5f}));
}

TEST_F(ItemsTest, CoinShowerThrowsEveryCoinFromTheCannon) {
    download("goldAnimation_3.png", 1000, 112);
    download("silvercoin.png", 1000, 112);
    struct Case {
        int gold, silver;
    };
    for (const Case& k : {Case{50, 50}, Case{100, 0}}) {
        TestCannon* c = otherCannon(4);
        c->setGoldCoinNum(k.gold);
        c->setSilverCoinNum(k.silver);
        // New coins are appended after the existing children, so this count is also the index of
        // the first coin.
        const size_t parts = c->barrelBase->getChildrenCount();
        c->showGoldsEndTx(k.gold, k.silver);
        EXPECT_EQ(c->barrelBase->getChildrenCount(), parts + static_cast<size_t>(k.gold + k.silver));
        // The counters are cleared by the call itself, before any coin has moved, so the same
        // coins cannot be thrown twice.
        EXPECT_EQ(c->getGoldCoinNum(), 0);
        EXPECT_EQ(c->getSilverCoinNum(), 0);
        // Every coin waits hidden, then spins through its sheet while it hops out and drops to the
        // foot of the cannon, where it goes.
        std::vector<eng::RefPtr<eng::Sprite>> coins;
        std::vector<std::set<const eng::SpriteFrame*>> spun(static_cast<size_t>(k.gold + k.silver));
        for (size_t i = parts; i < c->barrelBase->getChildrenCount(); ++i) {
            coins.emplace_back(dynamic_cast<eng::Sprite*>(c->barrelBase->getChildren().at(i)));
            ASSERT_TRUE(coins.back()) << i;
            EXPECT_FALSE(coins.back()->isVisible());
        }
        // 600 steps of 0.01 s make 6 s. With 100 coins the last one starts at about 3.9 s, which
        // leaves some 2 s for its jumps.
        for (int frame = 0; frame < 600; ++frame) { // the latest start (2.9 s plus 0.01 s a coin) and both jumps
            step(1, 0.01f);
            for (size_t i = 0; i < coins.size(); ++i) {
                // The set keeps each frame once, so its size tells how many different pictures a
                // coin showed while visible; at least 5 means that it really spun.
                if (coins[i]->getParent() && coins[i]->isVisible()) spun[i].insert(coins[i]->getSpriteFrame());
            }
        }
        EXPECT_EQ(c->barrelBase->getChildrenCount(), parts);
        for (size_t i = 0; i < coins.size(); ++i) {
            EXPECT_EQ(coins[i]->getParent(), nullptr) << i;
            EXPECT_FLOAT_EQ(coins[i]->getPositionY(), 0) << i;
            EXPECT_NEAR(coins[i]->getPositionX(), 90, 15) << i;
            EXPECT_GE(spun[i].size(), 5u) << i;
        }
        c->removeFromParent();
    }
}

TEST_F(ItemsTest, TicketCircleStandsAboveTheSeatForItsTime) {
    download("jiangquanNum.png", 48 * 14, 54);
    // The second value is the badge's height: 260 above a bottom seat gives 310, 260 below a top
    // seat gives 410.
    for (const auto& k : {std::make_pair(3, 50.0f + 260), std::make_pair(1, 670.0f - 260)}) {
        SCOPED_TRACE(k.first);
        TestCannon* c = TestCannon::make(k.first);
        table->place(c, {640, k.first == 1 ? 670.0f : 50.0f});
        // The RefPtr keeps its own reference, so the text outlives the release inside
        // showJiangquanCircle and its count can be compared afterwards.
        eng::RefPtr<TableText> number(TableText::create("7"));
        number->retain(); // the caller's, released by the circle
        const unsigned held = number->getReferenceCount();
        const size_t before = table->getChildrenCount();
        c->showJiangquanCircle(c, number.get());
        EXPECT_EQ(number->getReferenceCount(), held - 1);
        const std::vector<eng::Sprite*> badge = onTable("jiangquanBSBg.png");
        ASSERT_EQ(badge.size(), 1u);
        EXPECT_EQ(badge[0]->getPosition(), eng::Vec2(640, k.second));
        // The circle adds five nodes straight to the table, the badge and the number's label among
        // them, and has to remove all of them by 4.6 s.
        EXPECT_EQ(table->getChildrenCount(), before + 5);
        bool shown = false;
        for (eng::Node* n : table->getChildren()) {
            // The label shows the number with three more characters behind it, so a search for a
            // plain "7" would find nothing.
            if (auto* l = dynamic_cast<eng::Label*>(n)) shown = shown || l->getString() == "7;<=";
        }
        EXPECT_TRUE(shown);
        run(4.6f);
        EXPECT_EQ(table->getChildrenCount(), before);
        c->removeFromParent();
    }
    const std::vector<std::string> played = sounds();
    // One sound for each of the two seats. Only the file name is compared; without a slash, rfind
    // gives npos, and npos + 1 wraps to 0, which takes the whole string.
    ASSERT_EQ(played.size(), 2u);
    for (const std::string& s : played) EXPECT_EQ(s.substr(s.rfind('/') + 1), "dongdongdong.ogg");
}

} // namespace
