// The forest party's wheel and its figures: the wheel's arithmetic, the figures, lamps and
// arrows, and the sections of its messages that come at a record size the server names.
#include "support/ScreenTest.h"

#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "minigames/forest_party/SLWHPanels.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "minigames/forest_party/SLWHWheel.h"
#include "net/SLWHRound.h"
#include "shell/LoadingCircleLayer.h"

using namespace fh_test;
using namespace slwh;

namespace {

class ForestWheelAndFiguresTest : public ScreenTest {};

TEST(ForestWheel, TheSpinKeepsTheSignOfEveryRemainder) {
    struct Case {
        float rotation;
        int arrow, current, figure;
        int m, g, d;
    };
    const Case cases[] = {
        {-495.0f, 0, 0, 23, -135, 135, -30},   // a snapshot with the pointer at arrow 3: both negative
        {-360.0f, 7, 12, 5, 0, 105, 30},       // a whole turn back leaves no remainder
        {-2700.0f, 10, 23, 0, -180, 330, 135}, // after a spin
        {1000.7f, 1, 2, 20, 280, -265, -355},  // truncated to 1000; a negative turn past the whole ones
    };
    for (const Case& c : cases) {
        const SpinPlan s = planSpin(c.rotation, c.arrow, c.current, c.figure);
        EXPECT_EQ(s.m, c.m) << c.rotation;
        EXPECT_EQ(s.g, c.g) << c.rotation;
        EXPECT_EQ(s.d, c.d) << c.rotation;
        // The pointer ends pointing at the arrow, the ring has turned the figure under it.
        const int pointerEnd = static_cast<int>(c.rotation) - 360 + static_cast<int>(s.pointerTurn()) - 360;
        EXPECT_EQ(((pointerEnd - (15 * c.arrow - 180)) % 360 + 360) % 360, 0) << c.rotation;
    }
    EXPECT_FLOAT_EQ(planSpin(-495.0f, 0, 0, 23).ringTurnSeconds(), 6.0f - 30.0f / 180.0f);
    EXPECT_FLOAT_EQ(planSpin(-495.0f, 0, 0, 23).settleSeconds(), 2.6f + 30.0f / 180.0f);
}

TEST_F(ForestWheelAndFiguresTest, FiguresFaceBasesAndWords) {
    AnimalSprite* golden = AnimalSprite::createWithType(AT_GoldenLion);
    ASSERT_NE(golden, nullptr);
    scene->addChild(golden);
    EXPECT_EQ(golden->getPictureName(), "golden_lion.png");
    EXPECT_EQ(golden->getAnimalColor(), AC_Grey);
    golden->showFace(AnimalSprite::FaceHappy, -1);
    EXPECT_EQ(golden->getActionByTag(AnimalSprite::kFaceTag), nullptr); // golden figures stay still
    golden->beNormal();
    EXPECT_EQ(golden->getPictureName(), "golden_lion.png");
    EXPECT_EQ(AnimalSprite::createWithType(AnimalType(16)), nullptr);

    // Happy twice, then back to the first normal frame with every other action stopped.
    AnimalSprite* panda = AnimalSprite::createWithType(AT_Panda);
    scene->addChild(panda);
    panda->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 90)));
    panda->showFace(AnimalSprite::FaceHappy, 2);
    run(0.15f);
    EXPECT_EQ(panda->getPictureName(), "panda_happy_2.png");
    run(0.3f);
    EXPECT_EQ(panda->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(panda->getPictureName(), "panda_normal_1.png");

    struct Base {
        AnimalType kind;
        AnimalColor colour;
        bool hasBase;
    };
    const Base bases[] = {
        {AT_Rabbit, AC_Yellow, true},         {AT_Rabbit, AC_Grey, false}, {AT_Rabbit, AnimalColor(100), false},
        {AT_ThreeColourFirst, AC_Red, false}, {AT_LampRun, AC_Red, false}, {AT_FourAnimals, AC_Green, true},
    };
    for (const Base& b : bases) {
        AnimalSprite* figure = AnimalSprite::createWithType(b.kind);
        ASSERT_NE(figure, nullptr);
        figure->setDiZhuo(AC_Red); // replaced or removed by the colour under test
        figure->setDiZhuo(b.colour);
        EXPECT_EQ(figure->getDiZhuo() != nullptr, b.hasBase) << b.kind << "/" << b.colour;
    }
    AnimalSprite* icon = AnimalSprite::createWithType(AT_LampRun);
    icon->showZhuangHeXian(ZHX_Tie);
    ASSERT_NE(icon->getZhuangHeXian(), nullptr);
    EXPECT_EQ(icon->getZhuangHeXian()->getPictureName(), "slwh_font_he.png");
    EXPECT_FLOAT_EQ(icon->getZhuangHeXian()->getScale(), 1.15f);
    icon->showZhuangHeXian(ZHUANGHEXIAN(7));
    EXPECT_EQ(icon->getZhuangHeXian(), nullptr);
}

TEST_F(ForestWheelAndFiguresTest, LampsAndArrowsShowTheirColourAndKeepTheEngineTint) {
    DengPaoSprite* lamp = DengPaoSprite::createWithColor(AC_Grey);
    ColorArrowSprite* arrow = ColorArrowSprite::createWithColor(AnimalColor(9));
    ASSERT_TRUE(lamp && arrow);
    EXPECT_EQ(lamp->getPictureName(), "slwh_grayPoint.png");
    EXPECT_EQ(arrow->getPictureName(), "slwh_grayArrow.png");
    arrow->showColor(AC_Green);
    EXPECT_EQ(arrow->getPictureName(), "slwh_greenArrow.png");
    EXPECT_EQ(arrow->getArrowColor(), AC_Green);
    // The engine's tint is a different operation and changes no picture.
    arrow->setColor(eng::Color3B(10, 20, 30));
    EXPECT_EQ(arrow->getPictureName(), "slwh_greenArrow.png");

    scene->addChild(lamp);
    lamp->showColor(AC_Yellow);
    lamp->runColorAnim();
    run(0.65f);
    EXPECT_EQ(lamp->getPictureName(), "slwh_greenPoint.png"); // 0.6 s a frame without a table
    EXPECT_EQ(lamp->getDengPaoColor(), AC_Yellow);
    lamp->stopAllActions();
    lamp->showColor(AC_Red);
    run(1.0f);
    EXPECT_EQ(lamp->getPictureName(), "slwh_redPoint.png");
}

// A result with `count` entries of `entrySize` (of which `written` are there) and `rows` settlement rows
// of `rowSize` in `rowBytes`, then `tail` bytes for the bet vectors.
fake::Bytes resultBytes(uint16_t count, uint16_t entrySize, uint16_t written, uint16_t rows, uint16_t rowSize,
                        size_t rowBytes, size_t tail) {
    fake::Bytes b = {5, 1, 0x10, 0, 0, 0};
    b.push_back(static_cast<uint8_t>(count));
    b.push_back(static_cast<uint8_t>(count >> 8));
    b.push_back(static_cast<uint8_t>(entrySize));
    b.push_back(0);
    for (int i = 0; i < written * entrySize; ++i) b.push_back(static_cast<uint8_t>(i % entrySize == 0 ? 7 : 2));
    b.push_back(static_cast<uint8_t>(rows));
    b.push_back(0);
    b.push_back(static_cast<uint8_t>(rowSize));
    b.push_back(0);
    for (size_t i = 0; i < rowBytes; ++i) b.push_back(i % rowSize == 0 ? 3 : 0);
    b.insert(b.end(), tail, 1);
    return b;
}

TEST(ForestRecords, ResultsAndSeatsAreReadAtTheServersSizesAndNeverPastTheBytes) {
    SLWHResult r;
    // Two entries of 6 bytes, one settlement row of 25, both bet vectors.
    ASSERT_TRUE(r.read(resultBytes(2, 6, 2, 1, 25, 25, 120)));
    EXPECT_EQ(r.kind, 5);
    EXPECT_EQ(r.jackpot, 0x10u);
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[1].figure, 7);
    ASSERT_EQ(r.settlements.size(), 1u);
    EXPECT_EQ(r.settlements[0].seat, 3);
    EXPECT_EQ(r.tableBets[14], 0x01010101u);
    // What the writer gives reads back the same.
    SLWHResult back;
    ASSERT_TRUE(back.read(r.write()));
    EXPECT_EQ(back.write(), r.write());

    const struct {
        fake::Bytes bytes;
        const char* why;
    } refused[] = {
        {resultBytes(60, 4, 1, 0, 21, 0, 0), "more entries than bytes"},
        {resultBytes(1, 3, 1, 0, 21, 0, 120), "entries shorter than an entry"},
        {resultBytes(1, 4, 1, 1, 20, 20, 120), "rows shorter than a row"},
        {resultBytes(1, 4, 1, 2, 21, 21, 120), "more rows than bytes"},
        {resultBytes(1, 4, 1, 0, 21, 0, 119), "the bet vectors cut short"},
    };
    for (const auto& c : refused) EXPECT_FALSE(SLWHResult().read(c.bytes)) << c.why;

    SLWHSeat seat;
    seat.row.seat = 4;
    seat.row.nickName = "ann";
    seat.bets[3] = 500;
    for (uint16_t size : {48, 108, 120}) {
        NetCmd_SLWHEnterReply reply;
        slwhWriteSeats({seat, seat}, size, reply);
        std::vector<SLWHSeat> seats;
        ASSERT_TRUE(slwhSplitSeats(reply, seats)) << size;
        ASSERT_EQ(seats.size(), 2u);
        EXPECT_EQ(seats[1].row.nickName, "ann");
        EXPECT_EQ(seats[1].hasBets, size >= 108) << size;
        EXPECT_EQ(seats[1].bets[3], size >= 108 ? 500u : 0u) << size;
        reply.seatRows.pop_back();
        EXPECT_FALSE(slwhSplitSeats(reply, seats)) << size << ": the last row cut";
    }
    NetCmd_SLWHEnterReply shortRows;
    shortRows.seatCount = 1;
    shortRows.seatRowSize = 47;
    shortRows.seatRows.assign(47, 0);
    std::vector<SLWHSeat> none;
    EXPECT_FALSE(slwhSplitSeats(shortRows, none));
}

} // namespace

namespace {

TEST_F(ForestWheelAndFiguresTest, TheRoomChoiceBuildsATilePerRoomAndATapRemembersTheRoom) {
    const int lower[4] = {0, 10000, 50000, 200000};
    for (int t = 1; t <= 4; ++t) {
        auto* room = new SLWHRoomCfg();
        room->RoomId = t;
        room->RoomType = t;
        room->RoomBtmLim = lower[t - 1];
        room->RoomTopLim = t == 1 ? 20000 : -1;
        room->BonusRate = 100 * t;
        SLWHRoomList::getInstance()->adopt(room);
    }
    Player::currentPlayer()->setGameGold(30000);
    auto* rooms = ctr->openPanel<SLWHChooseRoomPanel>(UILK_SLWHChooseRoomPanel);
    ASSERT_NE(rooms, nullptr);
    run(0.5f);
    for (int t = 1; t <= 4; ++t) ASSERT_NE(rooms->getTile(t), nullptr) << t;
    // Room 1 is below the gold (over its limit), room 2 open, rooms 3 and 4 locked.
    EXPECT_TRUE(rooms->getTile(1)->getBaoMark()->isVisible());
    EXPECT_FALSE(rooms->getTile(1)->getOpenDecoration()->isVisible());
    EXPECT_TRUE(rooms->getTile(2)->getOpenDecoration()->isVisible());
    EXPECT_TRUE(rooms->getTile(3)->getLockMark()->isVisible());
    EXPECT_NE(find<eng::Label>("roomBonus", rooms->getTile(3))->getString().find("X 300"), std::string::npos);
    rooms->tileTapped(2, true);
    EXPECT_EQ(rooms->getChooseType(), 2);
    EXPECT_TRUE(rooms->getSpinner()->isActivate());
    EXPECT_EQ(ctr->getLayerByKey(UILK_SLWHChooseRoomPanel), rooms);
}

} // namespace
