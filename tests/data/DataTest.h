#pragma once
// A fresh data layer per test: empty tables and maps, default settings, the platform's table names
// and version as start-up hands them over, and the engine's file utilities pointed at a scratch
// writable folder and a scratch package folder.
#include <gtest/gtest.h>

#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformAPI.h"
#include "support/DataFixtures.h"
#include "support/TempDir.h"

#include <sys/stat.h>

namespace fh_test {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::shared()->clear();
        Player::currentPlayer()->clearBackpack();
        CConfigDataMgr::resetAll();
        mgr()->setPlatformTables(PlatformAPI::getPlatformTables());
        dirs.writable = tmp.file("writable/");
        dirs.package = tmp.file("package/");
        ::mkdir(dirs.writable.c_str(), 0755);
        ::mkdir(dirs.package.c_str(), 0755);
        eng::FileUtils::destroyInstance();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setWritablePath(dirs.writable);
        files->setSearchPaths({dirs.package});
    }
    void TearDown() override {
        Player::currentPlayer()->clearBackpack();
        CConfigDataMgr::resetAll();
        Settings::shared()->clear();
        eng::FileUtils::destroyInstance();
    }

    CConfigDataMgr* mgr() { return CConfigDataMgr::SharedPetDataConfigMgr(); }

    TempDir tmp;
    DataFolders dirs;
};

} // namespace fh_test
