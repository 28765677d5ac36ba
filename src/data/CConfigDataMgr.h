#pragma once
// Loads every configuration table: the text tables into their list singletons, the binary caches
// (".aps") into uid-keyed maps from which the lists of those kinds copy their rows, and the server
// switch file. Every file lives in the writable folder under the MD5 hex digest of its name; the
// tables that ship with the application are first copied there from the package.
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

enum eConfigDataType {
    eConfigData_Fish = 2,
    eConfigData_Scene = 3,
    eConfigData_SceneTroop = 4,
    eConfigData_SwimAction = 5,
    eConfigData_SwimLine = 6,
    eConfigData_Troop = 7,
    eConfigData_Room = 8,
    eConfigData_NewResources = 9,
    eConfigData_GlobalParam = 10,
    eConfigData_UpdateFileList = 11,
    // Lookup only: every map from 0 to 10.
    eConfigData_All = 13,
};

class CConfigDataMgr {
public:
    using DataMap = std::multimap<uint32_t, IConfigDataInterface*>;
    static const int kMapCount = 12;

    // What the platform tells the tables at start-up: its own file names of the switch, spread,
    // language-choice and announcement tables, and the application's version name, which the
    // store-review check compares. Kept for the whole run (a reset of the tables keeps it).
    struct PlatformTables {
        std::string switchFile;
        std::string spreadFile;
        std::string changeLanguageFile;
        std::string announcementFile;
        std::string versionName;
    };
    void setPlatformTables(const PlatformTables& tables) { platform_ = tables; }
    const PlatformTables& getPlatformTables() const { return platform_; }

    static CConfigDataMgr* SharedPetDataConfigMgr();
    // Empties every list singleton and every map, as at a fresh start (tests). Whatever still
    // points at a row (a player's backpack) must be cleared first.
    static void resetAll();

    DataMap& FindDataMapByType(eConfigDataType kind);
    // The row with that uid from one map, or with eConfigData_All the first found in maps 0..10.
    IConfigDataInterface* FindDataByUid(uint32_t uid, eConfigDataType kind);
    // A new empty row of a cache kind (null for other kinds).
    static IConfigDataInterface* createRow(eConfigDataType kind);
    // The text table name of a kind, with "aps" after the last '.' when aps is set.
    static std::string GetFilePathByType(eConfigDataType kind, bool aps);

    // Caches of kinds 2..10 from the writable folder; always true. The lists of those kinds copy
    // their maps once, so this must not run again after any of them was used.
    bool LoadFromBinary();
    // Reads the records of one cache file into the map of kind (appending). Returns the number of
    // records kept; reading stops at the end of the file.
    int readCacheFile(FILE* file, eConfigDataType kind);
    bool isBinaryLoaded() const { return binaryLoaded_; }

    // The switch file and every text table, in their fixed order. The switch file's result when
    // every text loader read its file, else 0.
    int loadNativeConfig();
    // Store-review and item adjustments after loading; always 1.
    int checkData();
    // Whether checkData found the build under store review; the handler (installed by the UI
    // controller) is told at that moment.
    bool isAppInView() const { return appInView_; }
    void setAppInViewHandler(std::function<void(bool)> handler) { appInViewHandler_ = std::move(handler); }

    int loadSCConfig();
    int loadItemConfig();
    int loadCommodityConfig();
    int loadGiftConfig();
    int loadLotteryConfig();
    int loadSpreadConfig();
    int loadExchangeConfig();
    int loadSenWordsConfig();
    int loadCityConfig();
    int loadCannonUpgradeConfig();
    int loadVipLevelConfig();
    int loadChangeLanguageConfig();
    int loadAnnouncementConfig();
    int loadSpecificSymbolConfig();
    int loadFaceConfig();
    int loadMulLanguageCfg();
    int loadSLWHRoomCfg();
    int loadFQZSRoomCfg();
    int loadSGJRoomCfg();
    int loadMatchCfg();
    int loadFishCfg();
    int loadQianDaoPrizeCfg();
    int loadNewbieGift();
    int loadQMMatchAwardCfg();
    int loadNewRoomConfg();
    // The curve swim-line table: the MD5-named copy in the writable folder, else the plain name
    // through the engine's file lookup.
    int loadSwinLine2();

    // Loaders no start-up step calls; they read the plain file names.
    int loadNativeWords();
    int loadUserAgreementConfig();
    int loadBJRoomCfg();
    int loadMatchPrizeCfg();
    int loadSceneCfg();
    // The update file list cache "updateFileListConfig.aps" (writable, else packaged); 0 when
    // neither opens.
    int LoadUpdateFile();
    // Developer tools: maps 2..11 from the packaged text tables, and maps 2..11 written as caches.
    void LoadConfig();
    void SaveToBinary();
    // MD5 hex of a file's bytes followed by the salt (setting "data.fileDigestSalt"); "" when the
    // file cannot be read.
    std::string getFileMD5(const std::string& path);

    // The writable folder followed by name.
    std::string getFilePath(const char* name);
    // The packaged copy of name (the search paths other than the writable folder); "" when none.
    std::string translateString(const char* name);
    // Copies the packaged file of that name over the writable folder's file of the same name.
    void copyData(const char* name);

private:
    CConfigDataMgr() = default;
    ~CConfigDataMgr() = delete; // kept for the whole run
    CConfigDataMgr(const CConfigDataMgr&) = delete;
    CConfigDataMgr& operator=(const CConfigDataMgr&) = delete;
    void clearMaps(int last);

    DataMap maps_[kMapCount];
    bool binaryLoaded_ = false;
    bool appInView_ = false;
    std::function<void(bool)> appInViewHandler_;
    PlatformTables platform_;
};
