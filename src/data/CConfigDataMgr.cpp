/*
 * Loads the game's configuration tables into two kinds of store. The manager's own maps, one per
 * kind, hold rows keyed by id and are filled by LoadConfig from text, or by LoadFromBinary and
 * LoadUpdateFile from binary caches in the layout SaveToBinary writes. The shared lists are filled
 * by the separate load functions, which go through readTableInto. loadNativeConfig reads the
 * switches and then runs a fixed list of these loaders; checkData works on the switches and items
 * they leave behind, so it has to come after them.
 */
#include "data/CConfigDataMgr.h"

#include "data/AnnouncementConfig.h"
#include "data/CConfigReader.h"
#include "data/CUtility.h"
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
#include "data/NativeWordsConfig.h"
#include "data/NewResourcesConfig.h"
#include "data/NewRoomConfig.h"
#include "data/NewbieGiftCfg.h"
#include "data/QianDaoPrizeCfg.h"
#include "data/RoomConfig.h"
#include "data/SCConfig.h"
#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/SensitiveWordsConfig.h"
#include "data/Settings.h"
#include "data/SpreadConfig.h"
#include "data/SwimActionConfig.h"
#include "data/SwimLine2Config.h"
#include "data/SwimLineConfig.h"
#include "data/TroopConfig.h"
#include "data/UpdateFileListConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

#include <cstdio>

namespace {

// How a text table is loaded.
enum TableFlags : unsigned {
    kCopied = 1u << 0,           // the packaged copy replaces the writable one first
    kRemovedAfterLoad = 1u << 1, // the writable file is deleted once read (consumed tables)
    kEmptiedFirst = 1u << 2,     // the list is emptied before the new rows go in
};

// Reads the table at path into list. 0 when the file cannot be opened (the list is left as it is).
template <class Row, class List>
int readTableInto(const std::string& path, List* list, unsigned flags) {
    // One reader serves the tables here, so a table has to be read through and unloaded before
    // another is opened.
    CConfigReader* reader = CConfigReader::SharedConfigReader();
    // The list is touched only after the file has opened, and the file is deleted only then too,
    // so a failed load loses nothing.
    if (path.empty() || !reader->LoadFile(path.c_str())) return 0;
    if (flags & kRemovedAfterLoad) eng::FileUtils::getInstance()->removeFile(path);
    if (flags & kEmptiedFirst) list->dropPointers();
    while (CReaderRow* row = reader->EnumNextRow()) {
        Row* item = new Row;
        item->ParseItem(*row);
        list->adopt(item);
    }
    reader->UnLoadFile();
    // 1 means the file was opened, even if it held no rows.
    return 1;
}

// A table stored in the writable folder under the MD5 hex of its name.
template <class Row, class List>
int loadStoredTable(CConfigDataMgr* mgr, const std::string& name, List* list, unsigned flags) {
    const std::string stored = CUtility::tranToMd5Str(name);
    // The packaged file has to carry the hashed name as well, since copyData looks it up by the
    // same string it writes to.
    if (flags & kCopied) mgr->copyData(stored.c_str());
    return readTableInto<Row>(mgr->getFilePath(stored.c_str()), list, flags);
}

// A table under its plain name, found by the engine's lookup (the writable folder first).
template <class Row, class List>
int loadPlainTable(const std::string& name, List* list, unsigned flags) {
    return readTableInto<Row>(eng::FileUtils::getInstance()->fullPathForFilename(name), list, flags);
}

// Indexed by eConfigDataType, like kTextNames below: an entry added or moved in one array has to
// be matched in the other and in the enum.
const char* const kCacheNames[CConfigDataMgr::kMapCount] = {
    "h7qm4wz8t1vr",   "checkfiles.aps",         "fishConfig.aps",     "sceneConfig.aps",
    "sceneTroop.aps", "swimActionConfig.aps",   "swimLineConfig.aps", "troopConfig.aps",
    "roomConfig.aps", "newResourcesConfig.aps", "globalParam.aps",    "updateFileListConfig.aps",
};

const char* const kTextNames[CConfigDataMgr::kMapCount] = {
    "",
    "",
    "fishConfig.txt",
    "sceneConfig.txt",
    "sceneTroop.txt",
    "swimActionConfig.txt",
    "swimLineConfig.txt",
    "troopConfig.txt",
    "roomConfig.txt",
    "newResourcesConfig.txt",
    "globalParam.txt",
    "updateFileListConfig.txt",
};

// The kinds let through here have a case in createRow, which is why readCacheFile can use the new
// row without a null test.
bool isCacheKind(int kind) { return kind >= eConfigData_Fish && kind <= eConfigData_UpdateFileList; }

} // namespace

CConfigDataMgr* CConfigDataMgr::SharedPetDataConfigMgr() {
    static CConfigDataMgr* instance = new CConfigDataMgr;
    return instance;
}

// Empties the shared lists first, then the maps, the flags and the reader's state, so that loading
// can start over. Pointers to rows of the maps must not be used afterwards.
void CConfigDataMgr::resetAll() {
    ConfigListRegistry::resetAll();
    CConfigDataMgr* mgr = SharedPetDataConfigMgr();
    // The bound is inclusive, so kMapCount - 1 covers every map.
    mgr->clearMaps(kMapCount - 1);
    mgr->binaryLoaded_ = false;
    mgr->appInView_ = false;
    CConfigReader::SharedConfigReader()->UnLoadFile();
    CReaderRow::m_vStrToIdx.clear();
}

void CConfigDataMgr::clearMaps(int last) {
    for (int kind = 0; kind <= last && kind < kMapCount; ++kind) {
        // The maps own their rows, so these are deleted before the pointers are cleared; a row got
        // from FindDataByUid dies here.
        for (auto& entry : maps_[kind]) delete entry.second;
        maps_[kind].clear();
    }
}

CConfigDataMgr::DataMap& CConfigDataMgr::FindDataMapByType(eConfigDataType kind) {
    static DataMap none;
    if (kind < 0 || kind >= kMapCount) {
        // One empty map serves all kinds out of range; clearing it each time drops what an earlier
        // caller may have put in. A valid kind gets the live map, not a copy.
        none.clear();
        return none;
    }
    return maps_[kind];
}

IConfigDataInterface* CConfigDataMgr::FindDataByUid(uint32_t uid, eConfigDataType kind) {
    auto findIn = [uid](DataMap& map) -> IConfigDataInterface* {
        auto it = map.lower_bound(uid);
        // lower_bound stops at the first key not below uid, so the key is compared as well: among
        // 3 and 7, a search for 5 lands on 7 and gives null.
        return (it != map.end() && it->first == uid) ? it->second : nullptr;
    };
    if (kind == eConfigData_All) {
        // The kinds are tried in enum order and the first match wins, so an id used by several
        // kinds gives the row of the lowest. The update file list, behind GlobalParam, is not
        // searched.
        for (int k = 0; k <= eConfigData_GlobalParam; ++k) {
            if (IConfigDataInterface* row = findIn(maps_[k])) return row;
        }
        return nullptr;
    }
    if (kind < 0 || kind >= kMapCount) return nullptr;
    return findIn(maps_[kind]);
}

// The caller owns the new row until it goes into a map, and has to delete it if it does not.
IConfigDataInterface* CConfigDataMgr::createRow(eConfigDataType kind) {
    switch (kind) {
    case eConfigData_Fish: return new FishTypeConfig;
    case eConfigData_Scene: return new SceneConfig;
    case eConfigData_SceneTroop: return new SceneTroopConfig;
    case eConfigData_SwimAction: return new SwimActionConfig;
    case eConfigData_SwimLine: return new SwimLineConfig;
    case eConfigData_Troop: return new TroopConfig;
    case eConfigData_Room: return new RoomConfig;
    case eConfigData_NewResources: return new NewResourcesConfig;
    case eConfigData_GlobalParam: return new GlobalParamConfig;
    case eConfigData_UpdateFileList: return new UpdateFileListConfig;
    default: return nullptr;
    }
}

std::string CConfigDataMgr::GetFilePathByType(eConfigDataType kind, bool aps) {
    if (!isCacheKind(kind)) return std::string();
    std::string name = kTextNames[kind];
    if (aps) {
        // fishConfig.txt keeps its first 11 characters, up to and including the dot, and becomes
        // fishConfig.aps. The result is a bare name without a folder.
        const std::string::size_type dot = name.rfind('.');
        name = (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "aps";
    }
    return name;
}

// ---- files ----

std::string CConfigDataMgr::getFilePath(const char* name) {
    return eng::FileUtils::getInstance()->getWritablePath() + (name ? name : "");
}

// Finds the file that a name stands for: an absolute path as it is, otherwise the first search
// folder that holds it. Empty means not found, which copyData and LoadConfig test for.
std::string CConfigDataMgr::translateString(const char* name) {
    if (!name || !*name) return std::string();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (eng::FileUtils::isAbsolutePath(name)) return files->isFileExist(name) ? name : std::string();
    for (const std::string& folder : files->getSearchPaths()) {
        // Joined without a separator, so the search paths have to end in a slash.
        const std::string path = folder + name;
        if (files->isFileExist(path)) return path;
    }
    return std::string();
}

void CConfigDataMgr::copyData(const char* name) {
    const std::string packaged = translateString(name);
    if (packaged.empty()) return;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    if (!files->readFile(packaged, bytes)) return;
    const std::string target = getFilePath(name);
    // The lookup may have found the writable copy itself, and then there is nothing to copy.
    if (target == packaged) return;
    // A writable copy that already holds the packaged bytes is left as it is (no rewrite and sync).
    std::vector<uint8_t> current;
    if (files->readFile(target, current) && current == bytes) return;
    // A failed write is only logged; the loaders then read whatever the writable folder holds.
    if (!files->writeDataToFile(bytes, target)) eng::log("config: cannot write %s", target.c_str());
}

std::string CConfigDataMgr::getFileMD5(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!eng::FileUtils::getInstance()->readFile(path, bytes)) return std::string();
    const std::string digest = CUtility::tranToMd5Str(std::string(bytes.begin(), bytes.end()));
    // The setting is appended to the finished digest, not hashed with the file, so the result is
    // longer than plain MD5 hex whenever the setting has a value.
    return digest + Settings::shared()->getString("data.fileDigestSalt", "");
}

// ---- binary caches ----

int CConfigDataMgr::readCacheFile(FILE* file, eConfigDataType kind) {
    if (!file || !isCacheKind(kind)) return 0;
    int32_t count = 0;
    if (!BinIO::readI32(file, count)) {
        eng::log("config: the table %s is damaged: it holds no row count", kCacheNames[kind]);
        return 0;
    }
    // Kept apart because count may be lowered below, and the closing message has to name the
    // number the file gave.
    const int32_t told = count;
    // A negative count gets its message here: the loop then makes no pass, the result is 0, and
    // the closing message is left out because told is not above 0.
    if (count < 0) eng::log("config: the table %s is damaged: its row count is %d", kCacheNames[kind], count);
    // Every record of a kind with fields takes at least one byte, so a count above the bytes left
    // cannot be true. Records without fields (the fish kind) take none: without this limit a
    // count from a broken file would make up to two thousand million empty rows.
    const long here = std::ftell(file);
    if (here >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        const long left = std::ftell(file) - here;
        // Goes back to the first record, where the reading of rows begins. A count of 1000 with
        // 200 bytes left is then held to 200.
        std::fseek(file, here, SEEK_SET);
        if (left >= 0 && count > left) count = static_cast<int32_t>(left);
    }
    int kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        IConfigDataInterface* row = createRow(kind);
        // Records follow each other without a length, so after one that fails the start of the
        // next is unknown; the rows read so far stay in the map.
        if (!row->LoadFromBinary(file)) {
            delete row;
            break;
        }
        maps_[kind].insert(DataMap::value_type(row->getUid(), row));
        ++kept;
    }
    if (told > 0 && kept < told) {
        eng::log("config: the table %s is damaged: %d of its %d rows read", kCacheNames[kind], kept, told);
    }
    return kept;
}

bool CConfigDataMgr::LoadFromBinary() {
    // Stops at GlobalParam, as the loop below does, so the update file list read by LoadUpdateFile
    // survives.
    clearMaps(eConfigData_GlobalParam);
    for (int kind = eConfigData_Fish; kind <= eConfigData_GlobalParam; ++kind) {
        const std::string path = getFilePath(CUtility::tranToMd5Str(kCacheNames[kind]).c_str());
        FILE* file = std::fopen(path.c_str(), "rb");
        // A kind without a cache file simply keeps its emptied map; the function still returns
        // true.
        if (!file) continue;
        readCacheFile(file, static_cast<eConfigDataType>(kind));
        std::fclose(file);
    }
    binaryLoaded_ = true;
    return true;
}

int CConfigDataMgr::LoadUpdateFile() {
    const char* name = kCacheNames[eConfigData_UpdateFileList];
    FILE* file = std::fopen(getFilePath(name).c_str(), "rb");
    // The writable copy wins; the packaged one is the fallback. Rows are added to those already in
    // the map, as nothing is cleared here.
    if (!file) {
        const std::string packaged = translateString(name);
        if (!packaged.empty()) file = std::fopen(packaged.c_str(), "rb");
    }
    if (!file) return 0;
    readCacheFile(file, eConfigData_UpdateFileList);
    std::fclose(file);
    return 1;
}

// Fills the same maps as the caches, but from the text tables, adding to what they hold. A table
// that is not found or cannot be opened is passed over.
void CConfigDataMgr::LoadConfig() {
    CConfigReader* reader = CConfigReader::SharedConfigReader();
    for (int kind = eConfigData_Fish; kind <= eConfigData_UpdateFileList; ++kind) {
        const std::string path = translateString(kTextNames[kind]);
        if (path.empty() || !reader->LoadFile(path.c_str())) continue;
        while (CReaderRow* row = reader->EnumNextRow()) {
            IConfigDataInterface* item = createRow(static_cast<eConfigDataType>(kind));
            item->ParseItem(*row);
            maps_[kind].insert(DataMap::value_type(item->getUid(), item));
        }
        reader->UnLoadFile();
    }
}

void CConfigDataMgr::SaveToBinary() {
    for (int kind = eConfigData_Fish; kind <= eConfigData_UpdateFileList; ++kind) {
        const std::string path = getFilePath(GetFilePathByType(static_cast<eConfigDataType>(kind), true).c_str());
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            eng::log("config: cannot write %s", path.c_str());
            continue;
        }
        // The row count comes first and then the records in key order, the layout readCacheFile
        // expects. An empty map still writes a file with the count 0.
        BinIO::writeI32(file, static_cast<int32_t>(maps_[kind].size()));
        for (auto& entry : maps_[kind]) entry.second->SaveToBinary(file);
        std::fclose(file);
    }
    // The binary tables are looked up by name later on.
    eng::FileUtils::getInstance()->purgeCachedEntries();
}

// ---- text tables ----

int CConfigDataMgr::loadSCConfig() {
    const std::string stored = CUtility::tranToMd5Str(platform_.switchFile);
    const std::string path = getFilePath(stored.c_str());
    FILE* file = std::fopen(path.c_str(), "rb");
    // Unlike the kCopied tables, the packaged file is copied only when the writable one cannot be
    // opened, so a switch file already there is kept.
    if (!file) {
        copyData(stored.c_str());
        file = std::fopen(path.c_str(), "rb");
    }
    if (!file) return 0;
    const int result = SCList::readSwitchFile(file);
    std::fclose(file);
    return result;
}

int CConfigDataMgr::loadItemConfig() {
    return loadStoredTable<ItemConfig>(this, "itemConfig.txt", ItemList::SharedItemList(), kCopied);
}

int CConfigDataMgr::loadCommodityConfig() {
    const int ok = loadStoredTable<CommodityConfig>(this, "commodityConfig.txt", CommodityList::getInstance(), kCopied);
    // Sorting follows a successful load only, since a failed one adds no rows.
    if (ok) CommodityList::sortList();
    return ok;
}

int CConfigDataMgr::loadGiftConfig() {
    // The file is used up by the load, so a second call gives 0 until a new file has been put in
    // the writable folder.
    return loadStoredTable<GiftConfig>(this, "giftConfig.txt", GiftList::getInstance(), kRemovedAfterLoad);
}

int CConfigDataMgr::loadLotteryConfig() {
    // Without kCopied nothing is fetched from the package, so the file must already lie in the
    // writable folder.
    return loadStoredTable<LotteryConfig>(this, "lotteryConfig.txt", LotteryList::getInstance(), 0);
}

int CConfigDataMgr::loadSpreadConfig() {
    return loadStoredTable<SpreadConfig>(this, platform_.spreadFile, SpreadList::getInstance(), 0);
}

int CConfigDataMgr::loadExchangeConfig() {
    const int ok = loadStoredTable<ExchangeConfig>(this, "exchangeConfigGP.txt", ExchangeList::getInstance(), 0);
    if (ok) ExchangeList::sortList();
    return ok;
}

int CConfigDataMgr::loadSenWordsConfig() {
    return loadStoredTable<SensitiveWordsConfig>(this, "sensitiveWords.txt", SensitiveWordsList::getInstance(),
                                                 kCopied);
}

int CConfigDataMgr::loadCityConfig() {
    return loadStoredTable<CityConfig>(this, "CityConfig.txt", CityList::getInstance(), kCopied);
}

int CConfigDataMgr::loadCannonUpgradeConfig() {
    return loadStoredTable<CannonUpgradeConfig>(this, "CannonUpgrade.txt", CannonUpgradeList::getInstance(), kCopied);
}

int CConfigDataMgr::loadVipLevelConfig() {
    return loadStoredTable<VipLevelConfig>(this, "VipLevelConfig.txt", VipLevelList::getInstance(), kCopied);
}

int CConfigDataMgr::loadChangeLanguageConfig() {
    return loadStoredTable<ChangeLanguageConfig>(this, platform_.changeLanguageFile,
                                                 ChangeLanguageList::SharedChangeLanguageList(), 0);
}

int CConfigDataMgr::loadAnnouncementConfig() {
    return loadStoredTable<AnnouncementConfig>(this, platform_.announcementFile,
                                               AnnouncementList::SharedAnnouncementList(), 0);
}

int CConfigDataMgr::loadSpecificSymbolConfig() {
    return loadStoredTable<SpecificSymbolConfig>(this, "specificSymbol.txt", SpecificSymbolList::getInstance(),
                                                 kCopied);
}

int CConfigDataMgr::loadFaceConfig() {
    return loadStoredTable<FaceConfig>(this, "faceConfig.txt", FaceList::getInstance(), kCopied);
}

int CConfigDataMgr::loadMulLanguageCfg() {
    return loadStoredTable<MulLanguageCfg>(this, "MulLanguageCfg.txt", MulLanguageList::getInstance(), kCopied);
}

int CConfigDataMgr::loadSLWHRoomCfg() {
    return loadStoredTable<SLWHRoomCfg>(this, "slwhRoomCfg.txt", SLWHRoomList::getInstance(), kCopied);
}

int CConfigDataMgr::loadFQZSRoomCfg() {
    return loadStoredTable<FQZSRoomCfg>(this, "fqzsRoomCfg.txt", FQZSRoomList::getInstance(), kCopied);
}

int CConfigDataMgr::loadSGJRoomCfg() {
    return loadStoredTable<SGJRoomCfg>(this, "sgjRoomCfg.txt", SGJRoomList::getInstance(), kCopied);
}

int CConfigDataMgr::loadMatchCfg() {
    // The MD5-named copy is refreshed and must be readable; the rows come from the plain-named file.
    const std::string stored = CUtility::tranToMd5Str("matchCfg.txt");
    copyData(stored.c_str());
    CConfigReader* reader = CConfigReader::SharedConfigReader();
    if (!reader->LoadFile(getFilePath(stored.c_str()).c_str())) return 0;
    // Only the opening counted; the shared reader has to be free before readTableInto loads the
    // next file.
    reader->UnLoadFile();
    return readTableInto<MatchCfg>(getFilePath("matchCfg.txt"), MatchList::getInstance(), 0);
}

int CConfigDataMgr::loadFishCfg() {
    // Emptied first, so that a reload replaces the rows instead of adding to them.
    return loadStoredTable<FishTypeConfig>(this, "fishConfig.txt", FishList::SharedFishList(), kCopied | kEmptiedFirst);
}

int CConfigDataMgr::loadQianDaoPrizeCfg() {
    return loadStoredTable<QianDaoPrizeCfg>(this, "dailyLogin.txt", QianDaoPrizeList::getInstance(), kCopied);
}

int CConfigDataMgr::loadNewbieGift() {
    return loadStoredTable<NewbieGiftCfg>(this, "newbieGift.txt", NewbieGift::getInstance(), kCopied);
}

int CConfigDataMgr::loadQMMatchAwardCfg() {
    const int ok = loadStoredTable<QMMatchAwardCfg>(this, "matchAwardConfig.txt", QMMatchAwardList::getInstance(),
                                                    kRemovedAfterLoad | kEmptiedFirst);
    if (ok) QMMatchAwardList::sortMatchList();
    return ok;
}

int CConfigDataMgr::loadNewRoomConfg() {
    return loadStoredTable<NewRoomConfig>(this, "newRoomConfig.txt", NewRoomList::getInstance(), 0);
}

int CConfigDataMgr::loadSwinLine2() {
    const char* name = "swimLine2Config.txt";
    const std::string stored = getFilePath(CUtility::tranToMd5Str(name).c_str());
    // The stored file is preferred; if it exists but cannot be opened the result is 0, with no
    // fall back to the plain name.
    if (eng::FileUtils::getInstance()->isFileExist(stored)) {
        return readTableInto<SwimLine2Config>(stored, SwimLine2List::SharedSwimLine2List(), 0);
    }
    return loadPlainTable<SwimLine2Config>(name, SwimLine2List::SharedSwimLine2List(), 0);
}

int CConfigDataMgr::loadNativeWords() {
    copyData("nativeWordsConfig.txt");
    return loadPlainTable<NativeWordsConfig>("nativeWordsConfig.txt", NativeWordsList::SharedNativeWordsList(), 0);
}

int CConfigDataMgr::loadUserAgreementConfig() {
    return loadPlainTable<UserAgreementConfig>("UserAgreement.txt", UserAgreementList::SharedUserAgreementList(), 0);
}

int CConfigDataMgr::loadBJRoomCfg() {
    copyData("bjRoomCfg.txt");
    return loadPlainTable<BJRoomCfg>("bjRoomCfg.txt", BJRoomList::getInstance(), 0);
}

int CConfigDataMgr::loadMatchPrizeCfg() {
    return loadPlainTable<MatchPrizeCfg>("matchPrizeCfg.txt", MatchPrizeList::getInstance(), 0);
}

int CConfigDataMgr::loadSceneCfg() {
    int ok = 1;
    // Each loader gives 1 or 0 and &= does not cut short, so all five tables are tried and a
    // single failure makes the result 0.
    ok &= loadPlainTable<SceneConfig>("sceneConfig.txt", SceneList::SharedSceneList(), kEmptiedFirst);
    ok &= loadPlainTable<SceneTroopConfig>("sceneTroop.txt", SceneTroopList::SharedSceneTroopList(), kEmptiedFirst);
    ok &= loadPlainTable<SwimActionConfig>("swimActionConfig.txt", SwimActionList::SharedSwimActionList(),
                                           kEmptiedFirst);
    ok &= loadPlainTable<SwimLineConfig>("swimLineConfig.txt", SwimLineList::SharedSwimLineList(), kEmptiedFirst);
    ok &= loadPlainTable<TroopConfig>("troopConfig.txt", TroopList::SharedTroopList(), kEmptiedFirst);
    return ok;
}

int CConfigDataMgr::loadNativeConfig() {
    // The switches are read before the tables, and their result is handed on only if no loader
    // gives 0. Native words, the user agreement, match prizes and the scene tables are not in the
    // list below and have to be loaded by their own calls.
    const int switches = loadSCConfig();
    // Every loader runs, whatever the others gave.
    int (CConfigDataMgr::*const loaders[])() = {
        &CConfigDataMgr::loadItemConfig,
        &CConfigDataMgr::loadCommodityConfig,
        &CConfigDataMgr::loadGiftConfig,
        &CConfigDataMgr::loadLotteryConfig,
        &CConfigDataMgr::loadSpreadConfig,
        &CConfigDataMgr::loadExchangeConfig,
        &CConfigDataMgr::loadSenWordsConfig,
        &CConfigDataMgr::loadCityConfig,
        &CConfigDataMgr::loadCannonUpgradeConfig,
        &CConfigDataMgr::loadVipLevelConfig,
        &CConfigDataMgr::loadChangeLanguageConfig,
        &CConfigDataMgr::loadAnnouncementConfig,
        &CConfigDataMgr::loadSpecificSymbolConfig,
        &CConfigDataMgr::loadFaceConfig,
        &CConfigDataMgr::loadMulLanguageCfg,
        &CConfigDataMgr::loadSLWHRoomCfg,
        &CConfigDataMgr::loadFQZSRoomCfg,
        &CConfigDataMgr::loadSGJRoomCfg,
        // The blackjack rooms: without them the blackjack room choice has no card to build.
        &CConfigDataMgr::loadBJRoomCfg,
        &CConfigDataMgr::loadMatchCfg,
        &CConfigDataMgr::loadFishCfg,
        &CConfigDataMgr::loadQianDaoPrizeCfg,
        &CConfigDataMgr::loadNewbieGift,
        &CConfigDataMgr::loadQMMatchAwardCfg,
        &CConfigDataMgr::loadNewRoomConfg,
        // The curve swim lines: fish on curve paths look their rows up from the first spawn on.
        &CConfigDataMgr::loadSwinLine2,
    };
    bool all = true;
    for (auto loader : loaders) {
        if ((this->*loader)() == 0) all = false;
    }
    return all ? switches : 0;
}

// Needs the switches and the items to be loaded, since it reads the first and rewrites rows of
// both in memory only; the files are not changed.
int CConfigDataMgr::checkData() {
    const std::string reviewVersion = SCList::getConfigByName("appleViewVer")->scValue;
    if (reviewVersion == platform_.versionName) {
        appInView_ = true;
        if (appInViewHandler_) appInViewHandler_(true);
        for (const char* name :
             {"isOpenYXTG", "isOpenRDHD", "isOpenDuiHuan", "isOpenRank", "isOpenQZYZ", "isOpenOtherGM"}) {
            SCList::getConfigByName(name)->scValue = "0";
        }
    }
    if (SCList::getConfigByName("isOpenJinBiDaoJu")->scValue == "0") {
        for (ItemConfig* item : *ItemList::SharedItemList()) {
            // The type is changed in the shared rows, so code that asks ItemList for item 401, 402
            // or 403 sees type 11 from here on.
            if (item->ItemID == 401 || item->ItemID == 402 || item->ItemID == 403) item->ItemType = 11;
        }
    }
    return 1;
}
