/*
 * Collects rows or binary fields in memory through chained builder calls, then writes the finished
 * bytes in one go to a path that DataFolders works out. TableBuilder lays out its text when text()
 * is called, while BytesBuilder appends at once, so there the order of calls is the file's layout.
 * makeGameTables combines these pieces into one set of files whose ids refer to each other across
 * tables. giftsInBackpack writes no file: it changes the shared Player and ItemList objects
 * directly.
 */
#pragma once
// Builders of game-data files for tests and benchmarks: text tables (with or without the UTF-8 mark,
// LF or CR LF), ".aps" binary caches, the scrambled server switch file, and a folder layout with a
// writable folder (tables under the MD5 of their names) and a package folder. Header-only, free of
// any test framework, so that benchmarks and fuzz targets can use it too.
#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace fh_test {

// A text table: a title line and rows of cells.
class TableBuilder {
public:
    // The number of titles is not compared with the rows added later, so the caller must give each
    // row its cells in title order, empty ones included.
    explicit TableBuilder(std::vector<std::string> titles) : titles_(std::move(titles)) {}
    TableBuilder& row(std::vector<std::string> cells) {
        rows_.push_back(std::move(cells));
        return *this;
    }
    // The flag is only read in text(), so it may be set before or after the rows. A bare call
    // turns it on and withMark(false) turns it off again.
    TableBuilder& withMark(bool on = true) {
        mark_ = on;
        return *this;
    }
    TableBuilder& withCrLf(bool on = true) {
        crlf_ = on;
        return *this;
    }
    // The title line and the last row get a line end too. Titles ID, Words and one row 1, # give
    // "ID\tWords\n1\t#\n". The builder is left unchanged, so more rows can follow and text() can
    // be called again.
    std::string text() const {
        const std::string end = crlf_ ? "\r\n" : "\n";
        // The mark stands directly before the first title with no separator, so a reader that does
        // not strip it sees it as part of that title.
        std::string out = mark_ ? "\xEF\xBB\xBF" : "";
        out += join(titles_) + end;
        for (const auto& r : rows_) out += join(r) + end;
        return out;
    }

private:
    // Nothing is quoted or escaped: a tab or line end inside a cell would shift the columns or
    // split the row. Empty cells keep their place, so a, empty, b becomes "a\t\tb".
    static std::string join(const std::vector<std::string>& cells) {
        std::string out;
        for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
        return out;
    }
    std::vector<std::string> titles_;
    std::vector<std::vector<std::string>> rows_;
    bool mark_ = false;
    bool crlf_ = false;
};

// Little-endian bytes of a binary cache or switch file.
class BytesBuilder {
public:
    BytesBuilder& i8(int v) {
        bytes_.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    // Going through an unsigned type keeps the two's complement bits of a negative number: -5
    // becomes 0xFFFB and is stored as FB FF. Higher bits are dropped.
    BytesBuilder& i16(int v) {
        const uint16_t u = static_cast<uint16_t>(v);
        bytes_.push_back(static_cast<char>(u & 0xFF));
        bytes_.push_back(static_cast<char>(u >> 8));
        return *this;
    }
    // The 64-bit parameter takes signed and unsigned 32-bit values alike, and only the low 32 bits
    // are kept. 330 is 0x14A and is stored as 4A 01 00 00; -1 gives four FF bytes.
    BytesBuilder& i32(int64_t v) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int s = 0; s < 32; s += 8) bytes_.push_back(static_cast<char>((u >> s) & 0xFF));
        return *this;
    }
    // A 16-bit counted text.
    BytesBuilder& text(const std::string& s) {
        // The count is in bytes, not characters: in UTF-8 a text of two Chinese characters and one
        // digit counts 7. It must stay below 65536, or the 16-bit count no longer matches the
        // bytes that follow.
        i16(static_cast<int>(s.size()));
        bytes_ += s;
        return *this;
    }
    BytesBuilder& listI16(const std::vector<int>& v) {
        // An empty list still writes its count, as two zero bytes, so the field keeps its place in
        // the record.
        i16(static_cast<int>(v.size()));
        for (int x : v) i16(x);
        return *this;
    }
    BytesBuilder& listI32(const std::vector<int>& v) {
        // The count is 16 bits wide here as well; only the elements are 32 bits.
        i16(static_cast<int>(v.size()));
        for (int x : v) i32(x);
        return *this;
    }
    // Adds the bytes with no count in front, unlike text().
    BytesBuilder& raw(const std::string& s) {
        bytes_ += s;
        return *this;
    }
    // This refers to the builder's own string: it changes with later appends and must not outlive
    // the builder.
    const std::string& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

// Records of the server switch file, scrambled with the game's current key.
inline std::string switchFile(const std::vector<std::pair<std::string, std::string>>& switches) {
    BytesBuilder b;
    // The record count comes first and is not scrambled, and neither are the ids.
    b.i32(static_cast<int64_t>(switches.size()));
    // Ids follow the position in the list, starting at 1.
    int id = 1;
    for (const auto& s : switches) {
        // Name and value are scrambled separately before text() counts them, so each count is the
        // length of the scrambled text.
        b.i32(id++).text(CUtility::StringSecretKey(s.first)).text(CUtility::StringSecretKey(s.second));
    }
    return b.bytes();
}

// An existing file is replaced. Binary mode keeps line ends as they were built on every platform.
// Folders are not created, so a missing one makes this return false.
inline bool writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may only reach the disk at that point.
    return std::fclose(f) == 0 && ok;
}

// A file that can't be opened gives an empty string, the same as an empty file, so callers can't
// tell the two apart by the result.
inline std::string readFile(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// The writable folder and the package folder of one test; both paths end in "/". The caller points
// the engine's FileUtils at them.
struct DataFolders {
    // Names are appended to the paths without a separator. Without the final "/" a file would land
    // beside the folder under a joined name.
    std::string writable;
    std::string package;

    // A table or cache in the writable folder under the MD5 of its name.
    std::string stored(const std::string& name) const { return writable + CUtility::tranToMd5Str(name); }
    bool putStored(const std::string& name, const std::string& bytes) const { return writeFile(stored(name), bytes); }
    // A packaged copy: shipped files are stored under the MD5 of their names as well.
    bool putPackaged(const std::string& name, const std::string& bytes) const {
        return writeFile(package + CUtility::tranToMd5Str(name), bytes);
    }
    // Uses the name as it stands, with no MD5, for files looked up by their plain name.
    bool putPlain(const std::string& name, const std::string& bytes) const { return writeFile(writable + name, bytes); }
};

// Sizes of the game-like fixture of makeGameTables.
struct GameTableSizes {
    // Filler rows on top of the six fixed ones: the default gives 46 rows, and 0 still leaves the
    // six.
    int items = 40;
    int languageRows = 60;
    int cacheRows = 20; // rows of each binary cache
};

// Writes every table, cache and the switch file that start-up loads, sized as asked. Copied tables
// go to the package folder (start-up copies them), the others straight to the writable folder.
// The switch "appleViewVer" is set to reviewVersion.
inline void makeGameTables(const DataFolders& dirs, const GameTableSizes& sizes,
                           const std::string& reviewVersion = "9.9.9") {
    auto n = [](long v) { return std::to_string(v); };

    // Items: a few of fixed meaning, then filler rows.
    TableBuilder items(
        {"ItemID", "ItemName", "ItemType", "CharmValue", "AppendageItems", "ItemDesc", "ResName", "Validity"});
    // Other tables below refer to these ids: 211 and 401 appear among the commodities, gifts,
    // daily logins and the newbie gift, 401 and 402 in the lottery. Change an id here and there
    // together.
    items.row({"2", "樱花炮", "14", "0", "", "cannon", "item_2.png", "0"});
    items.row({"211", "冰冻", "10", "0", "", "freeze", "item_211.png", "0"});
    items.row({"401", "铜宝箱", "0", "5", "102,1000", "chest", "item_401.png", "0"});
    items.row({"402", "银宝箱", "0", "5", "102,2000", "chest", "item_402.png", "0"});
    items.row({"403", "金宝箱", "0", "5", "102,3000", "chest", "item_403.png", "0"});
    items.row({"501", "螃蟹炮", "16", "3", "", "crab", "item_501.png", "0"});
    // Filler ids start at 10000 to stay clear of the fixed ones, while type and charm value cycle.
    // Row i = 20 gets id 10020, type 1 (20 % 19) and charm value 6 (20 % 7).
    for (int i = 0; i < sizes.items; ++i) {
        items.row(
            {n(10000 + i), "道具" + n(i), n(i % 19), n(i % 7), "1,2,3", "描述" + n(i), "res_" + n(i) + ".png", "30"});
    }
    dirs.putPackaged("itemConfig.txt", items.withMark().withCrLf().text());

    TableBuilder commodities({"CommodityID", "CommodityName", "DiamondValue", "ShowValue", "ItemID", "ItemCnt",
                              "ForSale", "DiscountRate", "Order", "CommodityDesc"});
    // The Order column runs 30, 10, 20 against the file order, so sorting by it gives commodities
    // 2, 3, 1 and a reader that keeps file order shows up.
    commodities.row({"1", "late", "10", "10", "211", "1", "1", "0.8", "30", "d"});
    commodities.row({"2", "early", "12", "12", "211", "2", "1", "1.0", "10", "d"});
    commodities.row({"3", "middle", "20", "20", "401", "1", "1", "0.5", "20", "d"});
    dirs.putPackaged("commodityConfig.txt", commodities.text());

    TableBuilder gifts({"GiftID", "GiftName", "ItemIDs", "ItemNumsSingle", "ItemNumsTotal", "ItemTimeType",
                        "ItemTimeLength", "GetGiftType", "GetGiftCnts", "ForSale", "GiftDesc1", "GiftDesc2",
                        "GiftDesc3", "GiftDesc4", "ItemShowPics", "ItemDescs"});
    // The comma lists run in parallel: item 211 goes with 1, 3 and 30, item 401 with 2, 4 and 60.
    // The descriptions are parted by "#" instead, as the first one contains a comma.
    gifts.row({"7", "月卡", "211,401", "1,2", "3,4", "1", "30,60", "1", "1", "1", "a", "b", "c", "d", "p1.png,p2.png",
               "每日领取,共30天#附赠宝箱"});
    dirs.putStored("giftConfig.txt", gifts.text());

    TableBuilder lotteries({"LotteryID", "LotteryName", "ItemIDs", "ItemNumsSingle", "ItemNumsTotal", "ItemGetRates",
                            "NeedItemIDs", "NeedItemNums", "ItemShowPics"});
    lotteries.row({"1", "宝箱", "401,402", "1,1", "5,5", "50,50", "601,602", "10,20", "a.png,b.png"});
    dirs.putStored("lotteryConfig.txt", lotteries.text());

    dirs.putStored("spreadConfigANDROIDGP.txt", TableBuilder({"SpreadAppId", "DownUrl", "ShowPics", "ShowWords"})
                                                    .row({"3", "https://example.invalid/app", "a.png,b.png", "play"})
                                                    .text());

    TableBuilder exchange({"ExchangItemID", "ExchangItemName", "ExchangItemType", "ExchangItemDesc", "ResName",
                           "NeedPrizeNum", "ForSale", "PosID"});
    // PosID is the reverse of the file order here, so position and row number can't be confused.
    exchange.row({"21", "话费", "1", "d", "r.png", "100", "1", "2"});
    exchange.row({"22", "QQ", "2", "d", "r.png", "50", "1", "1"});
    dirs.putStored("exchangeConfigGP.txt", exchange.text());

    dirs.putPackaged("sensitiveWords.txt", TableBuilder({"ID", "Words"}).row({"1", "坏蛋"}).row({"2", "fool"}).text());
    dirs.putPackaged("specificSymbol.txt", TableBuilder({"ID", "Words"}).row({"1", "#"}).text());
    dirs.putPackaged(
        "CityConfig.txt",
        TableBuilder({"CityID", "Country", "Province", "City"}).row({"110", "中国", "北京", "北京"}).text());

    TableBuilder upgrades({"ItemID", "Name", "ItemDesc", "UpgradeDiamond", "UpgradeDesc", "EffectType", "SpeedDown",
                           "MinHit", "MaxHit", "ResName"});
    upgrades.row({"1301", "炸弹炮", "a#b", "100", "up", "1.5", "0", "1", "9", "zdp.png"});
    dirs.putPackaged("CannonUpgrade.txt", upgrades.text());

    TableBuilder vips({"VipLevel", "Recharge", "NameColor", "StatusPlate", "PhotoFrame", "LoginBonus", "Desc1", "Desc2",
                       "Desc3", "Desc4", "Desc5", "Desc6", "Desc7"});
    vips.row({"1", "10", "ff0000", "plate1.png", "frame1.png,frame1s.png", "100", "a", "b", "c", "d", "e", "f", "g"});
    dirs.putPackaged("VipLevelConfig.txt", vips.text());

    dirs.putStored("changeLanguage.txt", TableBuilder({"clId", "channelId", "clName", "clUrl"})
                                             .row({"1", "118", "简体中文", "https://example.invalid/cn"})
                                             .row({"2", "119", "English", "https://example.invalid/en"})
                                             .text());
    dirs.putStored("announcementANDROIDGP.txt",
                   TableBuilder({"acId", "acTitle", "acContent"}).row({"1", "公告", "维护通知"}).text());
    dirs.putPackaged(
        "faceConfig.txt",
        TableBuilder({"ID", "Type", "FrameNum", "VIPLevel", "DescFont"}).row({"7", "1", "4", "0", "[微笑]"}).text());

    TableBuilder language({"WordsID", "SimpleChinese", "TraditionalChinese"});
    // Ids run from 1 up to and including languageRows. The two language columns differ only by the
    // last character, which shows which column was read.
    for (int i = 1; i <= sizes.languageRows; ++i) language.row({n(i), "文本" + n(i), "文本" + n(i) + "繁"});
    dirs.putPackaged("MulLanguageCfg.txt", language.withMark().text());

    // The three betting room tables share these ten columns, so a column added or moved here must
    // be changed in each of their rows.
    const std::vector<std::string> betColumns = {"RoomId",    "RoomName",  "RoomType", "RoomBtmLim", "RoomTopLim",
                                                 "BonusRate", "RoleLevel", "VipLevel", "LowerBets",  "UpperBets"};
    dirs.putPackaged("slwhRoomCfg.txt",
                     TableBuilder(betColumns).row({"1", "森林", "3", "100", "0", "5", "1", "0", "10", "1000"}).text());
    dirs.putPackaged("fqzsRoomCfg.txt",
                     TableBuilder(betColumns).row({"1", "飞禽", "4", "100", "0", "5", "1", "0", "10", "1000"}).text());
    dirs.putPackaged("sgjRoomCfg.txt",
                     TableBuilder(betColumns).row({"1", "水果", "5", "100", "0", "5", "1", "0", "10", "1000"}).text());
    // The blackjack rooms ship under their own name.
    writeFile(dirs.package + "bjRoomCfg.txt",
              TableBuilder({"RoomId", "RoomName", "RoomType", "RoomBtmLim", "RoomTopLim", "RoomDiZhu"})
                  .row({"1", "初来乍到", "1", "1000", "-1", "10"})
                  .row({"2", "渐入佳境", "2", "10000", "-1", "100"})
                  .text());

    const std::string matches = TableBuilder({"MatchId", "MatchName", "StartDate", "EndDate", "StartTime", "EndTime",
                                              "AttendCnt", "UpperCoin", "LowCoin", "MatchTime", "RestTime", "GunNums"})
                                    .row({"5", "周赛", "2024-01-01", "2024-12-31", "10:00", "22:00", "100", "0", "0",
                                          "600", "60", "1,2,3"})
                                    .text();
    // The same bytes go to both folders: under the MD5 name in the package and under the plain
    // name in the writable folder.
    dirs.putPackaged("matchCfg.txt", matches);
    dirs.putPlain("matchCfg.txt", matches);

    TableBuilder fish({"fishType", "attachFishType", "fishRatioMin", "fishRatioMax", "fishFrameNum", "fishDeadFrameNum",
                       "fishCrashRect", "fishName"});
    // List cells differ in length between the two rows: the dead frames have two numbers, then
    // one, and the crash rectangle four, then two.
    fish.row({"1", "0", "2", "2", "12", "13,14", "10,20,30,40", "小黄鱼"});
    fish.row({"39", "128", "10", "20", "8", "9", "5,6", "螃蟹"});
    dirs.putPackaged("fishConfig.txt", fish.withCrLf().text());

    dirs.putPackaged("dailyLogin.txt", TableBuilder({"Group", "Day", "Diamond", "ItemIDs", "ItemNums"})
                                           .row({"1", "1", "10", "211", "1"})
                                           .row({"1", "2", "20", "401", "1"})
                                           .text());

    TableBuilder newbie({"GiftID", "CannonID", "CannonTime", "Probability", "CannonDesc", "ItemIDs", "ItemNums",
                         "ItemDescs", "ItemDownPics", "ItemUpDesc"});
    newbie.row({"1", "3", "86400", "50", "冰冻炮", "211,401", "5,1", "冰冻#宝箱", "a.png,b.png", "x#y"});
    dirs.putPackaged("newbieGift.txt", newbie.text());

    // Awards 1 and 2 belong to match 5 of matchCfg.txt and cover rank 1 and ranks 2 to 10. Award 3
    // names another match, so a lookup for match 5 has a row to leave out.
    dirs.putStored("matchAwardConfig.txt",
                   TableBuilder({"AwardId", "MatchId", "StartRank", "EndRank", "ItemID", "ItemNum"})
                       .row({"1", "5", "1", "1", "102", "10000"})
                       .row({"2", "5", "2", "10", "102", "1000"})
                       .row({"3", "6", "1", "1", "103", "10"})
                       .text());

    TableBuilder rooms({"Icon",       "Name",       "StartTime",  "EndTime",   "CannonSize", "AllowItem", "CrabCannon",
                        "OnlineId",   "RoomId",     "RepeatType", "AttendCnt", "RoleLevel",  "VIPLevel",  "RoleNum",
                        "EntryCoins", "BusrtCoins", "EntryTime",  "ShootType", "ShootNum",   "IsOpen",    "BossId"});
    // The two empty cells are the start and end time. They must stay, or the other cells move two
    // columns to the left.
    rooms.row({"r1.png", "新手房", "",  "",  "1,2,3", "211,212", "1,5", "1", "1", "0", "0",
               "0",      "0",      "4", "0", "50000", "0",       "0",   "0", "1", "30"});
    dirs.putStored("newRoomConfig.txt", rooms.text());

    TableBuilder curves({"lineId", "lineType", "coe0", "coe1", "coe2", "coe3", "coe4", "coe5", "coe6", "x0", "ax0",
                         "vx0", "changeVCount", "changeConfig"});
    curves.row({"1", "1", "0.5", "1.5", "2", "3", "4", "5", "6", "10", "0.1", "20", "2.9", "0.5,1,2"});
    // The first two coefficients are formulas in paramT here, where the row above has plain
    // numbers. The last cell is empty, so this line ends with a tab.
    curves.row({"9", "9", "sin(paramT)*100", "paramT*50", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""});
    dirs.putStored("swimLine2Config.txt", curves.text());

    dirs.putPackaged("scConfigANDROIDGP.txt", switchFile({{"appleViewVer", reviewVersion},
                                                          {"isOpenDuiHuan", "1"},
                                                          {"isOpenRank", "1"},
                                                          {"isOpenJinBiDaoJu", "0"},
                                                          {"KFTel", "400-000-0000"}}));

    // Binary caches, sizes.cacheRows records each.
    const int rows = sizes.cacheRows;
    BytesBuilder fishCache;
    // The file is therefore just the four-byte count, whatever the number of rows.
    fishCache.i32(rows); // fish records are empty
    dirs.putStored("fishConfig.aps", fishCache.bytes());

    BytesBuilder scenes, troopsOfScenes, actions, lines, troops, tables, resources, params;
    // Each cache starts with its record count, written before the loop. The loop must then add
    // exactly one record to each of these builders per pass, or count and content disagree.
    scenes.i32(rows);
    troopsOfScenes.i32(rows);
    actions.i32(rows);
    lines.i32(rows);
    troops.i32(rows);
    tables.i32(rows);
    resources.i32(rows);
    // Two more than the others, for the two named parameters appended after the loop.
    params.i32(rows + 2);
    for (int i = 0; i < rows; ++i) {
        scenes.i32(i + 1).i32(60000).listI16({1, 2, 3});
        // The first field repeats every four records, so several records share one value. For i =
        // 5 the record is 2, 6, 500, -5, 5, 1, 1, with the negative number in a 16-bit field.
        troopsOfScenes.i32(i % 4 + 1).i32(i + 1).i32(i * 100).i16(-i).i16(i).i32(i % 5 + 1).i16(1);
        // The widths matter as much as the values: 4 bytes, seven 16-bit fields, then two of 4
        // bytes make 26 bytes per record.
        actions.i32(i + 1).i16(i % 3).i16(1).i16(2).i16(3).i16(4).i16(5).i16(6).i32(1).i32(2000);
        lines.i32(i % 5 + 1).listI32({i + 1, i + 2}).i32(i * 10);
        troops.i32(i % 3 + 1).i32(i).i16(1).i16(0).i16(i).i16(-i);
        // Texts and lists make these records vary in length, so one field of the wrong width would
        // shift everything after it. The closing empty list still adds its two count bytes.
        tables.i8(i % 4 + 1)
            .i8(i % 2 + 1)
            .text("房间" + n(i))
            .i32(100 * i)
            .i32(-1)
            .listI32({1, 2, 3})
            .listI16({30, 31})
            .listI16({});
        resources.i8(i % 2).text("res/" + n(i) + ".plist").i8(i % 2 + 1);
        params.i32(i + 1).text("param" + n(i)).i32(i);
    }
    // The ids continue after those of the loop: with 20 rows these two records get 21 and 22.
    params.i32(rows + 1).text("bulletTimeInterval").i32(330);
    params.i32(rows + 2).text("dingpingzhadanTime").i32(8000);
    dirs.putStored("sceneConfig.aps", scenes.bytes());
    dirs.putStored("sceneTroop.aps", troopsOfScenes.bytes());
    dirs.putStored("swimActionConfig.aps", actions.bytes());
    dirs.putStored("swimLineConfig.aps", lines.bytes());
    dirs.putStored("troopConfig.aps", troops.bytes());
    dirs.putStored("roomConfig.aps", tables.bytes());
    dirs.putStored("newResourcesConfig.aps", resources.bytes());
    dirs.putStored("globalParam.aps", params.bytes());
}

// My backpack holds one each of the gift items (type 12) `firstId` to `lastId`, with their rows
// in the item table: what the gift chooser lists.
inline void giftsInBackpack(int firstId, int lastId) {
    Player* me = Player::currentPlayer();
    // Clearing first means that only the gifts added below remain, even after an earlier call.
    // With firstId above lastId the loop doesn't run and the backpack stays empty.
    me->clearBackpack();
    for (int id = firstId; id <= lastId; ++id) {
        auto* gift = new ItemConfig();
        gift->ItemID = id;
        gift->ItemType = 12;
        gift->ResName = "item_" + std::to_string(id) + ".png";
        // The row is filled in before it is handed to the item table, and it is there before the
        // backpack entry with the same id is added. It is not deleted here.
        ItemList::SharedItemList()->adopt(gift);
        me->addBackpackNewsToVec(id, 1, 0, 0, 0);
    }
}

} // namespace fh_test
