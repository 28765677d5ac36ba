// Start-up loading end to end on a small game-like folder: caches, switches, every text table, the
// store-review adjustments, and a second start.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/AnnouncementConfig.h"
#include "data/CannonUpgradeConfig.h"
#include "data/ChangeLanguageConfig.h"
#include "data/CityConfig.h"
#include "data/CommodityConfig.h"
#include "data/ExchangeConfig.h"
#include "data/FaceConfig.h"
#include "data/FishTypeConfig.h"
#include "data/GiftConfig.h"
#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/LotteryConfig.h"
#include "data/MatchCfg.h"
#include "data/MiniGameRoomCfg.h"
#include "data/MulLanguageCfg.h"
#include "data/NewRoomConfig.h"
#include "data/NewbieGiftCfg.h"
#include "data/QianDaoPrizeCfg.h"
#include "data/RoomConfig.h"
#include "data/SCConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/SpreadConfig.h"
#include "data/SwimLine2Config.h"
#include "data/VipLevelConfig.h"
#include "engine/services/FileUtils.h"

namespace {

using Texts = std::vector<std::string>;

// Runs the configuration load from raw files to lookups: tests write tables into the scratch
// folders held in dirs, run startUp or a single loader, and read the rows back through the static
// functions of the list classes. Those lists are shared state outside the fixture, so what one
// load adds is still there for the next one until CConfigDataMgr::resetAll runs. DataTest does
// that around each test; a test that loads more than once has to reset by itself or count the
// extra rows. Expected values are tied to the rows that makeGameTables writes.
class ConfigDataMgrTest : public fh_test::DataTest {
protected:
    // The start-up order: language table at launch, then caches, tables and adjustments.
    int startUp() {
        // The language table is loaded on its own, before the caches and the other tables, and its
        // result is not part of what startUp returns.
        mgr()->loadMulLanguageCfg();
        mgr()->LoadFromBinary();
        // The result is kept before checkData runs, so startUp reports on the text tables alone: 1
        // when they loaded, 0 when one was missing.
        const int loaded = mgr()->loadNativeConfig();
        // This step has to come last. It changes rows that are already in the lists, such as
        // switch values and the item types of the chests, and before loadNativeConfig there would
        // be no item rows to change.
        mgr()->checkData();
        return loaded;
    }
    bool exists(const std::string& path) { return eng::FileUtils::getInstance()->isFileExist(path); }
};

// Checks at least one row of many tables, picking the values whose conversion can go wrong: lists,
// decimals, rectangles, sort orders and lookups by two keys.
TEST_F(ConfigDataMgrTest, FirstStartLoadsEveryTableAndLookupsAnswer) {
    fh_test::makeGameTables(dirs, {});
    EXPECT_EQ(startUp(), 1);

    // Items (a CR LF table with the mark) and the shop, sorted by Order.
    ASSERT_NE(ItemList::getItemById(2), nullptr);
    EXPECT_EQ(ItemList::getItemById(2)->ResName, "item_2.png");
    // The cell holds a list, which arrives as separate numbers in table order.
    EXPECT_EQ(ItemList::getItemById(401)->AppendageItems, (std::vector<int>{102, 1000}));
    EXPECT_EQ(ItemList::getItemById(12345), nullptr);
    CommodityList* shop = CommodityList::getInstance();
    ASSERT_EQ(shop->size(), 3u);
    EXPECT_EQ((*shop)[0]->CommodityName, "early");
    EXPECT_EQ((*shop)[2]->CommodityName, "late");
    // This lookup takes an item id and returns a commodity, while getComById below takes the
    // commodity's own id. Mixing up the two still compiles, as both take a number.
    EXPECT_EQ(CommodityList::getItemById(211)->CommodityID, 2) << "the item's commodity of the lowest Order";
    EXPECT_FLOAT_EQ(CommodityList::getComById(1)->DiscountRate, 0.8f);

    GiftConfig* gift = GiftList::getGiftById(7);
    ASSERT_NE(gift, nullptr);
    // The first text contains a comma and still comes back as one element, so this column is not
    // split at commas.
    EXPECT_EQ(gift->ItemDescs, (Texts{"每日领取,共30天", "附赠宝箱"}));
    EXPECT_EQ(gift->ItemShowPics, (Texts{"p1.png", "p2.png"}));
    EXPECT_EQ(gift->ItemTimeLength, (std::vector<int>{30, 60}));
    EXPECT_EQ(LotteryList::getLotteryById(1)->NeedItemNums, (std::vector<int>{10, 20}));
    EXPECT_EQ((*ExchangeList::getInstance())[0]->ExchangItemID, 22) << "sorted by PosID";
    EXPECT_EQ(VipLevelList::getVipLevelConfigById(1)->PhotoFrame, (Texts{"frame1.png", "frame1s.png"}));
    EXPECT_FLOAT_EQ(CannonUpgradeList::getCannonById(1301)->EffectType, 1.5f);
    EXPECT_EQ(QianDaoPrizeList::getConfigByGroupAndDay(1, 2)->Diamond, 20);
    // Group 1 exists but has no day 3. Both keys must match, and the answer is then null, not the
    // nearest day.
    EXPECT_EQ(QianDaoPrizeList::getConfigByGroupAndDay(1, 3), nullptr);
    EXPECT_EQ(NewbieGift::getNBGiftById(1)->ItemDescs, (Texts{"冰冻", "宝箱"}));

    // Texts and interface tables.
    EXPECT_EQ(MulLanguageList::getConfigById(5)->SimpleChinese, "文本5");
    EXPECT_NE(FaceList::getFaceConfigById("7"), nullptr);
    // Face ids are compared as text, so "07" and "7" are different keys although they are the same
    // number.
    EXPECT_EQ(FaceList::getFaceConfigById("07"), nullptr);
    EXPECT_EQ(CityList::getCityById(110)->City, "北京");
    EXPECT_EQ(ChangeLanguageList::SharedChangeLanguageList()->size(), 2u);
    EXPECT_EQ(AnnouncementList::SharedAnnouncementList()->at(0)->acContent, "维护通知");
    EXPECT_EQ(SpreadList::getSpreadById(3)->ShowPics, (Texts{"a.png", "b.png"}));

    // Fish (the text table's rows, not the cache's empty records), rooms, matches, curves.
    EXPECT_EQ(FishList::SharedFishList()->size(), 2u);
    FishTypeConfig* fish = FishList::getFishConfigByTypeAndAFType(1, 0);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->fishDeadFrameNum, (std::vector<short>{13, 14}));
    EXPECT_EQ(fish->getFishCrashRect().size.width, 30);
    // The rectangle is returned by value, so the copy can be kept while other lookups run.
    const eng::Rect crab = FishList::getFishConfigByTypeAndAFType(39, 128)->getFishCrashRect();
    EXPECT_EQ(crab.origin.y, 6);
    EXPECT_EQ(crab.size.height, 0) << "missing numbers of the rectangle are 0";
    EXPECT_EQ(NewRoomList::getConfigByRoomIdOnlineId(1, 1)->BusrtCoins, 50000);
    // Room 1 exists only with online id 1 here; the room id alone is not enough to find a row.
    EXPECT_EQ(NewRoomList::getConfigByRoomIdOnlineId(1, 2), nullptr);
    EXPECT_EQ(SLWHRoomList::getConfigByType(3)->RoomName, "森林");
    EXPECT_EQ(FQZSRoomList::getConfigByType(4)->UpperBets, 1000);
    EXPECT_EQ(SGJRoomList::getConfigByType(5)->RoomId, 1);
    ASSERT_NE(BJRoomList::getConfigByType(2), nullptr);
    EXPECT_EQ(BJRoomList::getConfigByType(2)->RoomDiZhu, 100);
    EXPECT_EQ(MatchList::getConfigById(5)->GunNums, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(QMMatchAwardList::getConfigListByMatchId(5).size(), 2u);
    // A match without awards gives an empty list, so callers can loop over the result without a
    // null check.
    EXPECT_TRUE(QMMatchAwardList::getConfigListByMatchId(7).empty());
    SwimLine2Config* curve = SwimLine2List::getCfgById(1);
    ASSERT_NE(curve, nullptr) << "the curve swim-line table is loaded at start-up";
    EXPECT_FLOAT_EQ(curve->coe0, 0.5f);
    EXPECT_EQ(curve->changeVCount, 2);
    EXPECT_EQ(curve->changeConfig, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    // A coefficient may be a formula instead of a number. The text is then kept in coe0Text, while
    // the numeric coe0 reads as 0 because "sin(paramT)*100" does not begin with a number.
    EXPECT_EQ(SwimLine2List::getCfgById(9)->coe0Text, "sin(paramT)*100");
    EXPECT_EQ(SwimLine2List::getCfgById(9)->coe0, 0.0f);

    // Caches.
    EXPECT_EQ(GlobalParamList::getConfigByName("bulletTimeInterval")->paramValue, 330);
    EXPECT_EQ(GlobalParamList::getConfigByName("nope"), nullptr);
    EXPECT_NE(RoomList::getCfgByRoomIdOnlineId(1, 1), nullptr);
    EXPECT_EQ(SceneTroopList::getConfigBySceneId(1).size(), 5u);
    EXPECT_EQ(SCList::getConfigByName("KFTel")->scValue, "400-000-0000");

    // The consumed tables are gone; the copied ones are in the writable folder.
    EXPECT_FALSE(exists(dirs.stored("giftConfig.txt")));
    EXPECT_FALSE(exists(dirs.stored("matchAwardConfig.txt")));
    EXPECT_TRUE(exists(dirs.stored("itemConfig.txt")));
    EXPECT_TRUE(exists(dirs.stored("lotteryConfig.txt")));
}

// The version in the switch file equals the reported one exactly, so checkData rewrites the
// switches in memory and tells the handler.
TEST_F(ConfigDataMgrTest, MatchingReviewVersionSwitchesTheSixFeaturesOff) {
    fh_test::makeGameTables(dirs, {}, "1.0.0"); // the version the platform reports without its Java layer
    bool told = false;
    // The handler captures a local variable by reference, so it must be taken off the manager
    // before the test returns. The checks after it are EXPECT, which do not leave the function
    // early, so the last line is reached.
    mgr()->setAppInViewHandler([&](bool on) { told = on; });
    EXPECT_EQ(startUp(), 1);
    EXPECT_TRUE(told);
    EXPECT_TRUE(mgr()->isAppInView());
    for (const char* name :
         {"isOpenYXTG", "isOpenRDHD", "isOpenDuiHuan", "isOpenRank", "isOpenQZYZ", "isOpenOtherGM"}) {
        EXPECT_EQ(SCList::getConfigByName(name)->scValue, "0") << name;
    }
    // A row that is not one of the six names keeps the value it had in the file.
    EXPECT_EQ(SCList::getConfigByName("KFTel")->scValue, "400-000-0000");
    // isOpenJinBiDaoJu is "0": the chests become type 11.
    for (int id : {401, 402, 403}) EXPECT_EQ(ItemList::getItemById(id)->ItemType, 11) << id;
    // Item 2 shows that the change of type is limited to the chests: it keeps the 14 from its
    // table.
    EXPECT_EQ(ItemList::getItemById(2)->ItemType, 14);
    mgr()->setAppInViewHandler(nullptr);
}

// The cases are near misses. "1.0.0 " differs from "1.0.0" by one blank, and "00" and " 0" differ
// from "0" although all three read as zero. Both comparisons work on the exact text, so none of
// the cases may trigger an adjustment.
TEST_F(ConfigDataMgrTest, OtherReviewVersionOrOtherItemSwitchChangesNothing) {
    struct Case {
        std::string review;
        std::string jinBi;
    } cases[] = {{"9.9.9", "00"}, {"", " 0"}, {"1.0.0 ", "1"}};
    for (const Case& c : cases) {
        // Loading appends to the lists and lookups return the first match, so without this reset
        // the second case would still see the rows of the first.
        CConfigDataMgr::resetAll();
        fh_test::makeGameTables(dirs, {}, c.review);
        // Replaces the switch file from makeGameTables with one that holds known values. The copy
        // in the writable folder is then deleted, so that the values of this case are the ones
        // loaded.
        dirs.putPackaged("scConfigANDROIDGP.txt",
                         fh_test::switchFile(
                             {{"appleViewVer", c.review}, {"isOpenRank", "1"}, {"isOpenJinBiDaoJu", c.jinBi}}));
        ::remove(dirs.stored("scConfigANDROIDGP.txt").c_str());
        startUp();
        EXPECT_FALSE(mgr()->isAppInView()) << c.review;
        EXPECT_EQ(SCList::getConfigByName("isOpenRank")->scValue, "1") << c.review;
        EXPECT_EQ(ItemList::getItemById(401)->ItemType, 0) << c.jinBi;
    }
}

// Without an appleViewVer row the lookup supplies a new row with an empty value. That does not
// equal the reported version, so the features stay on.
TEST_F(ConfigDataMgrTest, MissingReviewSwitchComparesAnEmptyValue) {
    fh_test::makeGameTables(dirs, {});
    dirs.putPackaged("scConfigANDROIDGP.txt", fh_test::switchFile({{"isOpenRank", "1"}}));
    startUp();
    EXPECT_FALSE(mgr()->isAppInView());
    EXPECT_EQ(SCList::getConfigByName("isOpenRank")->scValue, "1");
    EXPECT_EQ(SCList::getConfigByName("appleViewVer")->scValue, "");
}

// Repeats only loadNativeConfig, without a reset, to show which lists grow, which are refilled and
// which stay as they were.
TEST_F(ConfigDataMgrTest, SecondStartKeepsLookupsAndReportsTheConsumedTables) {
    fh_test::makeGameTables(dirs, {});
    ASSERT_EQ(startUp(), 1);
    // The pointer is held across the second load. It must stay valid, because other code may keep
    // rows in the same way.
    ItemConfig* item = ItemList::getItemById(2);
    const size_t items = ItemList::SharedItemList()->size();
    const size_t switches = SCList::SharedSCList()->size();
    const size_t awards = QMMatchAwardList::getInstance()->size();

    EXPECT_EQ(mgr()->loadNativeConfig(), 0) << "the gift and match award tables were consumed";
    EXPECT_EQ(ItemList::getItemById(2), item) << "lookups find the first copy";
    // The second load appends a full copy of the table behind the first, so a loop over the list
    // meets each item twice although lookups by id do not show it.
    EXPECT_EQ(ItemList::SharedItemList()->size(), 2 * items);
    EXPECT_EQ(SCList::SharedSCList()->size(), 2 * switches);
    EXPECT_EQ(FishList::SharedFishList()->size(), 2u) << "the fish list is emptied before it is filled";
    // The award file no longer exists, so nothing is appended and the rows of the first load
    // remain in use.
    EXPECT_EQ(QMMatchAwardList::getInstance()->size(), awards);
    EXPECT_EQ(GiftList::getGiftById(7)->GiftName, "月卡");
    EXPECT_EQ(MulLanguageList::getConfigById(3)->SimpleChinese, "文本3");
}

// The two stored files are written after makeGameTables so that they replace what it may have put
// there. Only the item table is then overwritten from the package during start-up.
TEST_F(ConfigDataMgrTest, PackagedCopyReplacesAnEditedWritableCopy) {
    fh_test::makeGameTables(dirs, {});
    dirs.putStored("itemConfig.txt", fh_test::TableBuilder({"ItemID", "ResName"}).row({"2", "edited.png"}).text());
    dirs.putStored("lotteryConfig.txt",
                   fh_test::TableBuilder({"LotteryID", "LotteryName"}).row({"1", "edited"}).text());
    startUp();
    EXPECT_EQ(ItemList::getItemById(2)->ResName, "item_2.png");
    EXPECT_EQ(LotteryList::getLotteryById(1)->LotteryName, "edited") << "a table that is not copied is read as it is";
}

// Nothing is written to either folder. The load reports 0, but the lookups must still work on
// empty lists.
TEST_F(ConfigDataMgrTest, MissingTablesLeaveTheirListsEmpty) {
    EXPECT_EQ(startUp(), 0);
    EXPECT_TRUE(ItemList::SharedItemList()->empty());
    EXPECT_EQ(ItemList::getItemById(2), nullptr);
    EXPECT_TRUE(SceneTroopList::getConfigBySceneId(1).empty());
    EXPECT_EQ(SwimLine2List::getCfgById(1), nullptr);
    // Unlike ItemList, this lookup does not return null for an unknown id: it adds a row and finds
    // the same one again. The size of 1 checked next depends on these two calls.
    EXPECT_EQ(MulLanguageList::getConfigById(8), MulLanguageList::getConfigById(8)) << "one new row for an unknown id";
    EXPECT_EQ(MulLanguageList::getInstance()->size(), 1u);
}

// Calls the one loader directly, so no other table is needed. The file lies under the name given
// to putPlain, not under the name that putStored would use.
TEST_F(ConfigDataMgrTest, CurveTableUnderItsPlainNameIsFoundThroughTheEngineLookup) {
    dirs.putPlain("swimLine2Config.txt", fh_test::TableBuilder({"lineId", "lineType"}).row({"4", "3"}).text());
    EXPECT_EQ(mgr()->loadSwinLine2(), 1);
    EXPECT_EQ(SwimLine2List::getCfgById(4)->lineType, 3);
}

TEST_F(ConfigDataMgrTest, FileNamesAndDigests) {
    EXPECT_EQ(mgr()->getFilePath("x.txt"), dirs.writable + "x.txt");
    // The flag selects between the two forms of a table's name: true gives the .aps name and false
    // the .txt name.
    EXPECT_EQ(CConfigDataMgr::GetFilePathByType(eConfigData_Scene, true), "sceneConfig.aps");
    EXPECT_EQ(CConfigDataMgr::GetFilePathByType(eConfigData_SceneTroop, false), "sceneTroop.txt");
    dirs.putPlain("f.bin", "abc");
    // The salt has no value in the code, only in the settings file.
    EXPECT_EQ(mgr()->getFileMD5(dirs.writable + "f.bin"), "900150983cd24fb0d6963f7d28e17f72");
    Settings::shared()->set("data.fileDigestSalt", "salt");
    // The salt is appended to the finished digest text and is not hashed with the file, so the
    // first 32 characters stay the same.
    EXPECT_EQ(mgr()->getFileMD5(dirs.writable + "f.bin"), "900150983cd24fb0d6963f7d28e17f72salt");
    // The salt is still set here, so an empty result shows that a missing file does not return the
    // salt alone.
    EXPECT_EQ(mgr()->getFileMD5(dirs.writable + "none"), "");
    EXPECT_EQ(mgr()->translateString("nowhere.txt"), "");
}

} // namespace
