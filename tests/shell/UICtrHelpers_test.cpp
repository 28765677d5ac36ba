// The UI controller's helpers: sound filters and the music re-check, pictures from single files,
// skeletal animations, texts and times, the cannon tables, the purchase code and the shortcuts.
#include "shell/ShellTest.h"

#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/Action.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/render/PngWriter.h"
#include "engine/services/Armature.h"
#include "fishing/table/GameFishingLayer.h"
#include "minigames/forest_party/SLWHGameLayer.h"
#include "rewards/LuckyDrawPanel.h"
#include "rewards/VipLayer.h"
#include "shell/UILayerKey.h"
#include "shop/ShopPanel.h"

using namespace fh_test;

namespace {

// Adds picture files made on the spot, so the image tests depend on no game artwork.
class UICtrHelpersTest : public ShellTest {
protected:
    // Fills all four channels of each pixel with 200; a 30x20 picture takes 2400 bytes before
    // encoding. The encoded bytes go into the string by range, since a PNG holds zero bytes that
    // would cut a C string short.
    void writePng(const std::string& name, int width, int height) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
        std::vector<uint8_t> png = eng::PngWriter::encode(rgba.data(), width, height);
        tmp.write(name, std::string(png.begin(), png.end()));
    }
};

} // namespace

TEST_F(UICtrHelpersTest, SoundFiltersOfTheLuckyDrawAndTheCrabGame) {
    enum Open { NOTHING, LUCKY_DRAW, CRAB };
    // Each row opens at most one game and plays one name. The extension is replaced from the last
    // dot on, so "a.b.mp3" becomes "a.b.ogg", and a name without one gets ".ogg". The same sound
    // can pass in one row and be filtered in another: "lagan" is stopped by the crab game but not
    // by the lucky draw or the quiet list.
    const struct {
        Open open;
        bool quietList;
        const char* name;
        const char* played; // null: filtered out
    } cases[] = {
        {NOTHING, false, "close_wnd.mp3", "close_wnd.ogg"},
        {NOTHING, false, "bomb_screen", "bomb_screen.ogg"},
        {NOTHING, false, "a.b.mp3", "a.b.ogg"},
        {NOTHING, true, "bomb_screen.mp3", nullptr},
        {NOTHING, true, "lagan.mp3", "lagan.ogg"},
        {LUCKY_DRAW, false, "bomb_screen.mp3", nullptr},
        {LUCKY_DRAW, false, "lagan.mp3", "lagan.ogg"},
        {CRAB, false, "lagan.mp3", nullptr},
        {CRAB, false, "catch__chain.mp3", "catch__chain.ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are cleared first, or the game of the row before would go on filtering in this
        // one.
        ctr->deleteLayerFromMapByKey(UILK_LuckyDrawPanel);
        ctr->deleteLayerFromMapByKey(UILK_CatchCrabLayer);
        // Registering the lucky draw is enough for its filter, as it is not activated here; the
        // crab game has to be open as well.
        if (c.open == LUCKY_DRAW) ctr->insertLayerToMap(UILK_LuckyDrawPanel, LuckyDrawPanel::create());
        if (c.open == CRAB) addScreen(UILK_CatchCrabLayer, true);
        audio()->clearCalls();

        const unsigned id = UICtr::playEffect(c.name, c.quietList, false);
        if (c.played) {
            EXPECT_NE(id, 0u);
            EXPECT_EQ(effects(), std::vector<std::string>{writable(c.played)});
        } else {
            EXPECT_EQ(id, 0u);
            EXPECT_TRUE(effects().empty());
        }
    }

    // A closed crab game filters nothing; a full path is not joined twice.
    addScreen(UILK_CatchCrabLayer, false);
    audio()->clearCalls();
    // The last argument is the loop flag, which must reach the player unchanged.
    UICtr::playEffectAtWritePath("bj_time_out.mp3", false, true);
    ASSERT_EQ(audio()->getCalls("playEffect").size(), 1u);
    EXPECT_EQ(audio()->getCalls("playEffect")[0].path, writable("bj_time_out.ogg"));
    EXPECT_TRUE(audio()->getCalls("playEffect")[0].loop);
}

TEST_F(UICtrHelpersTest, LoopingMusicIsStartedAgainWithinTwoSecondsOfItsEnd) {
    addScreen(UILK_TitleLayer, true);
    ctr->playBackgroundMusic("music_title.mp3", true);
    EXPECT_EQ(ctr->getMusicName(), "music_title.ogg");
    EXPECT_EQ(audio()->getBackgroundMusicPath(), writable("music_title.ogg"));
    EXPECT_FALSE(audio()->isBackgroundMusicLooping()); // the check loops it, not the player

    // The first start was the call above, so the count begins at 2. Going round twice shows that
    // the check keeps running after a restart instead of firing once; 2.05 s leaves room for one
    // check.
    for (size_t starts = 2; starts <= 3; ++starts) {
        audio()->finishBackgroundMusic();
        run(2.05f);
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        EXPECT_EQ(audio()->getCalls("playBackgroundMusic").size(), starts);
    }

    // Music that does not loop is not started again; stopping ends the checks too.
    ctr->playBackgroundMusic(writable("bj_bg.mp3").c_str(), false);
    // The name was already a full path: only its extension changes, and the folder is not put in
    // front again.
    EXPECT_EQ(audio()->getBackgroundMusicPath(), writable("bj_bg.ogg"));
    audio()->finishBackgroundMusic();
    // Long enough for two checks, so a leftover one from the looping music before would show up as
    // a restart.
    run(4.f);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    ctr->playBackgroundMusic("music_title.mp3", true);
    UICtr::stopBackgroundMusic();
    run(4.f);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(UICtrHelpersTest, PicturesFallBackToSingleImageFiles) {
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::STRICT);
    writePng("single.png", 30, 20);

    // No sheet holds this picture, so it is read from its own file and then kept in the frame
    // cache under the file name, where the next line but two finds it.
    eng::Sprite* sprite = ctr->createSpriteByName("single.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 20));
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame("single.png"));
    EXPECT_NE(ctr->getTextureByFileName("single.png"), nullptr);

    // A missing file, an empty name and a null name all give null, so callers have to check the
    // result before using the sprite.
    EXPECT_EQ(ctr->createSpriteByName("missing.png"), nullptr);
    EXPECT_EQ(ctr->createSpriteByName(""), nullptr);
    EXPECT_EQ(ctr->createSpriteByName(nullptr), nullptr);
}

TEST_F(UICtrHelpersTest, FrameAnimationsLastOneOverTheirRateEachFrame) {
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::STRICT);
    for (int i : {2, 4, 6}) writePng("boom_" + std::to_string(i) + ".png", 8, 8);
    eng::Sprite* sprite = ctr->createSpriteByName("boom_2.png");
    scene->addChild(sprite);
    // Ten frames a second; the numbers after the pattern pick files 2, 4 and 6. Three frames at
    // 0.1 s make 0.3 s.
    eng::ActionInterval* animate = ctr->createAnimateAction(10, "boom_%d.png", 2, 3, 2);
    ASSERT_NE(animate, nullptr);
    EXPECT_NEAR(animate->getDuration(), 0.3f, 1e-5);
    sprite->runAction(animate);
    // Runs past the end, so the last frame is the one left showing.
    run(0.35f);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "boom_6.png");
}

TEST_F(UICtrHelpersTest, ShakeEndsWhereItStarted) {
    eng::Node* node = eng::Node::create();
    node->setPosition(100, 100);
    scene->addChild(node);
    eng::ActionInterval* shake = UICtr::getShakeAction(5, 0.05f, 3);
    // The length is fourteen times the 0.05 s given, 0.7 s, so the one-second run below sees the
    // shake finish. The node must be back at 100, 100, or repeated shakes would make it drift.
    EXPECT_NEAR(shake->getDuration(), 0.05f * 14, 1e-5);
    node->runAction(shake);
    run(1.f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
}

TEST_F(UICtrHelpersTest, SkeletalAnimationsTakeTheirDataNameAndDefaultsFromTheFile) {
    // The "name" inside the file differs from the file's own on purpose: the data is stored under
    // the path without "_ske.json". With the armature and animation names left empty, "boss" and
    // the first animation listed, "swim", are taken.
    tmp.write("boss_fish_ske.json", R"({"frameRate": 10, "name": "other",
        "armature": [{"name": "boss", "animation": [{"name": "swim", "duration": 10}, {"name": "die", "duration": 5}]}]})");
    eng::ArmatureDisplay* display = ctr->getNormalDBAnimation(writable("boss_fish_ske.json").c_str(), "", "", "", 0);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getArmatureName(), "boss");
    EXPECT_TRUE(display->isPlaying("swim"));
    EXPECT_NE(eng::ArmatureFactory::getInstance()->getSkeletonData(writable("boss_fish")), nullptr);

    EXPECT_EQ(ctr->getNormalDBAnimation(writable("absent_ske.json").c_str(), "", "", "", 0), nullptr);
    // The file is there but has no armature called "nobody": a wrong name gives null rather than
    // falling back to the default one.
    EXPECT_EQ(ctr->getNormalDBAnimation(writable("boss_fish_ske.json").c_str(), "", "nobody", "", 0), nullptr);
}

TEST_F(UICtrHelpersTest, TimeTexts) {
    const struct {
        int seconds;
        bool words;
        const char* text;
    } cases[] = {
        {3725, true, "1小时2分5秒"}, {3725, false, "01:02:05"}, {3600, false, "01:00:00"},
        {125, false, "02:05"},       {125, true, "2分5秒"},     {0, false, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(UICtr::secondToString(c.seconds, c.words), c.text) << c.seconds;

    std::tm when{};
    // The year counts from 1900 and the month from 0, so 4 is May. The -1 lets mktime work out
    // daylight saving; since it reads the fields as local time, the expected text does not depend
    // on the machine's time zone.
    when.tm_year = 2019 - 1900, when.tm_mon = 4, when.tm_mday = 1, when.tm_hour = 8, when.tm_min = 30;
    when.tm_isdst = -1;
    EXPECT_EQ(UICtr::timeToString(static_cast<long>(std::mktime(&when))), "2019/05/01  08:30");
}

TEST_F(UICtrHelpersTest, SplittingDropsBlanksAndEmptyPiecesAndAppends) {
    // Starts with an element already in it to show that the call appends and does not clear; a
    // caller that reuses a vector has to empty it first.
    std::vector<std::string> out{"kept"};
    UICtr::StringSplit("a, b,,c ", ',', out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b", "c"}));
}

TEST_F(UICtrHelpersTest, RandomNumbersStayBelowTheirRange) {
    for (int i = 0; i < 200; ++i) {
        const int r = UICtr::getRandomInt(7);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
    }
    // An empty range gives 0, a case a plain remainder by the range could not handle.
    EXPECT_EQ(UICtr::getRandomInt(0), 0);
}

TEST_F(UICtrHelpersTest, CannonIdsAndTypes) {
    // Several ids can share a type: 501 and 517 both give 5. An id without a cannon gives 0, as
    // 518 does right after that group.
    const struct {
        int itemId, type;
    } byId[] = {{2, 4},   {13, 27},  {204, 50}, {211, 52}, {214, 55}, {217, 58}, {501, 5}, {517, 5},
                {518, 0}, {519, 22}, {553, 20}, {571, 24}, {572, 0},  {1, 0},    {4, 0},   {6, 0}};
    for (const auto& c : byId) EXPECT_EQ(UICtr::getCannonTypeByCannonId(c.itemId), c.type) << c.itemId;
    // Not a full inverse of the table above: types without an entry here fall back to item 2. Id
    // 211 gives type 52, but 52 gives back 2, so an id cannot be recovered from its type in
    // general.
    const struct {
        int type, itemId;
    } byType[] = {{4, 2}, {6, 3}, {10, 5}, {14, 7}, {19, 8}, {17, 9}, {27, 13}, {5, 2}, {8, 2}, {52, 2}};
    for (const auto& c : byType) EXPECT_EQ(UICtr::getCannonIdByCannonType(c.type), c.itemId) << c.type;
}

TEST_F(UICtrHelpersTest, TheSwitchableCannonListIsSortedWithoutDuplicates) {
    // The list takes the new row over through adopt(), so the test does not delete it.
    auto item = [](int id, int type) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        ItemList::SharedItemList()->adopt(row);
    };
    // Rows are read by consecutive id until one is missing. Ids 3 and 5 have item type 14 and give
    // cannon types 6 and 10, id 4 is passed over for its other type, and the missing 6 ends the
    // reading before 7.
    item(3, 14); // type 6
    item(4, 1);
    item(5, 14); // type 10
    item(7, 14); // after the gap at 6: not read
    Player* player = Player::currentPlayer();
    player->setUserType(1);
    // Type 6 is also in the item rows, so it must appear once in the result. Types 4 and 27 come
    // from neither source and vanish with user type 0.
    player->getCannonTypeList() = {22, 6, 50};

    ctr->insertCannonIdToVecByTxt();
    EXPECT_EQ(ctr->getCannonIdVec(), (std::vector<int>{0, 4, 6, 10, 22, 27, 50}));

    player->setUserType(0);
    player->getCannonTypeList().clear();
    // The second call builds the list anew: 22 and 50, which came from the player, are gone
    // instead of being left over from the first.
    ctr->insertCannonIdToVecByTxt();
    EXPECT_EQ(ctr->getCannonIdVec(), (std::vector<int>{0, 6, 10}));
}

TEST_F(UICtrHelpersTest, BulletIntervalComesFromTheGlobalParameters) {
    // Has to be read before the row is added, as the default holds only while the parameter is
    // absent. The parameter is in milliseconds and the result in seconds: 250 gives 0.25.
    EXPECT_FLOAT_EQ(UICtr::getBulletTimInterval(), 0.33f); // no parameter
    auto* row = new GlobalParamConfig();
    row->paramName = "bulletTimeInterval";
    row->paramValue = 250;
    GlobalParamList::SharedGlobalParamList()->adopt(row);
    EXPECT_FLOAT_EQ(UICtr::getBulletTimInterval(), 0.25f);
}

TEST_F(UICtrHelpersTest, PurchaseCodesNameTheChannelPayModeScreenAndItem) {
    // The code depends on which screen is open, so the shop is opened before asking.
    addScreen(UILK_ShopPanel, true);
    EXPECT_EQ(ctr->getPreTradingNum(118, "GPPAY", "10"), 11020131);
    EXPECT_EQ(ctr->getPreTradingNum(7, "card", "99"), 100);

    // At a fishing table the room type and the open shop decide.
    auto* table = eng::createNode<GameFishingLayer>();
    scene->addChild(table);
    ctr->insertLayerToMap(UILK_GameFishingLayer, table);
    table->activate();
    // Four room types with the shop, the recharge tip or neither open; the expected position
    // depends on both together.
    const struct {
        int roomType;
        bool shop, rechargeTip;
        int position;
    } cases[] = {{1, true, false, 11}, {13, false, true, 35}, {12, false, false, 27}, {61, false, false, 61}};
    PlainScreen* rechargeTip = addScreen(UILK_RechargeTipPanel, false);
    for (const auto& c : cases) {
        table->setRoomType(static_cast<RoomType>(c.roomType));
        // Both panels are set explicitly in each round, because an open one left from the round
        // before would change the position.
        c.shop ? ctr->find<PlainScreen>(UILK_ShopPanel)->activate()
               : ctr->find<PlainScreen>(UILK_ShopPanel)->deactivate();
        c.rechargeTip ? rechargeTip->activate() : rechargeTip->deactivate();
        EXPECT_EQ(ctr->getGmPosNum(), c.position) << c.roomType;
    }

    // The crab game comes first; a betting game gives its own numbers.
    PlainScreen* crab = addScreen(UILK_CatchCrabLayer, true);
    // The table is still open from the last round, so a 5 here instead of 61 shows the crab game
    // taking precedence.
    EXPECT_EQ(ctr->getGmPosNum(), 5);
    // Both have to be closed before the betting game is asked, since the crab game would answer
    // first.
    crab->deactivate();
    table->deactivate();
    auto* forest = slwh::SLWHGameLayer::create();
    scene->addChild(forest);
    ctr->insertLayerToMap(UILK_SLWHGameLayer, forest);
    forest->activate();
    forest->setRoomType(3);
    EXPECT_EQ(ctr->getGmPosNum(), 43);
    // A room type the betting game has no number for gives 0.
    forest->setRoomType(9);
    EXPECT_EQ(ctr->getGmPosNum(), 0);
}

TEST_F(UICtrHelpersTest, ShortcutsOpenTheShopOnItsPagesAndTheVipPanel) {
    // No shop is registered yet, so this call has to create the panel, register it and open it on
    // the gold page.
    ctr->tipGoldNoEnough(nullptr);
    auto* shop = ctr->find<ShopPanel>(UILK_ShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isActivate());
    EXPECT_EQ(shop->getLocalZOrder(), 3);
    EXPECT_EQ(shop->getShownPage(), ShopPanel::PAGE_GOLD);

    ctr->tipDiamondNoEnough(nullptr);
    // The shop that is already there is reused and only turned to another page; a second one would
    // leave the first lying in the scene.
    EXPECT_EQ(ctr->getLayerByKey(UILK_ShopPanel), shop);
    EXPECT_EQ(shop->getShownPage(), ShopPanel::PAGE_DIAMOND);

    ctr->tipVipLevelNoEnough(nullptr);
    auto* vip = ctr->find<VipLayer>(UILK_VipLayer);
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->isActivate());
    EXPECT_TRUE(inScene(vip));
}
