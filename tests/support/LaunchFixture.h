#pragma once
// What an end-to-end test of the launched game sets up first: the game's screens, a fresh engine on
// a fresh device folder, the packaged start archive "h", and settings that keep every address on
// loopback.
#include "app/GameScreens.h"
#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "net/BlackJackOnline.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/FQZSOnline.h"
#include "net/SGJOnline.h"
#include "net/SLWHOnline.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace fh_test {

inline void prepareLaunch(const TempDir& device, const TempDir& package, const char* archivePassword) {
    installGameScreens();
    eng::Director::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(device.path());
    files->addSearchPath(package.path());
    eng::Director::getInstance()->setFrameSize(1280, 720);
    Settings* s = Settings::shared();
    s->set("update.archivePassword", archivePassword);
    // Nothing listens on port 1: the update check fails at once and loading starts.
    s->set("update.configServer", "http://127.0.0.1:1");
    s->set("update.httpServer", "http://127.0.0.1:1/rira/");
    s->set("shell.regionCheckUrl", "http://127.0.0.1:1/ig/f.php");
    s->set("net.loginHostPattern", "127.0.0.1");
    s->set("net.loginTestAddress", "127.0.0.1");
    ZipBuilder().password(archivePassword).file("from_start_archive.txt", "first run").write(package.path() + "h");
}

// After a test of the game: the loaded tables and every server connection go, so that the next
// test starts from none.
inline void closeGameData() {
    // The backpack's entries point into the item table, which goes next.
    Player::currentPlayer()->clearBackpack();
    CConfigDataMgr::resetAll();
    CLoginServer::destroyInstance();
    COnlineServer::destroyInstance();
    BlackJackOnline::destroyInstance();
    SLWHOnline::destroyInstance();
    FQZSOnline::destroyInstance();
    SGJOnline::destroyInstance();
}

// The end of a test of the launched game: the engine, the key-value store and the file services go,
// the clock runs free again, and the game's data and connections go (closeGameData).
inline void closeLaunch() {
    eng::Director::destroyInstance();
    eng::UserDefault::destroyInstance();
    eng::FileUtils::destroyInstance();
    eng::Clock::useRealTime();
    closeGameData();
}

} // namespace fh_test
