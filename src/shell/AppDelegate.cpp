#include "shell/AppDelegate.h"

#include <cstdlib>
#include <string>

#include "data/CConfigDataMgr.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "engine/base/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "net/CLoginServer.h"
#include "net/NetLog.h"
#include "platform/CDownloadData.h"
#include "platform/PlatformAPI.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ProfileScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

void AppDelegate::installHooks() {
    CLoginServer::sharedLoginServer()->setInHouseSwitch([] { return UICtr::shareUICtr()->getIsInNeiWang(); });
    NetLog::setHook([](const std::string& line) { UICtr::MyLog(line.c_str()); });
    CConfigDataMgr* tables = CConfigDataMgr::SharedPetDataConfigMgr();
    tables->setPlatformTables(PlatformAPI::getPlatformTables());
    tables->setAppInViewHandler([](bool inView) { UICtr::shareUICtr()->setIsAppInView(inView); });
    PlatformAPI::setTipHandler(
        [](const std::string& text) { TipPanel::showTipPanel(text.c_str(), nullptr, nullptr, TipPanelType_OK); });
    // The date picker starts from the open profile's birthday text.
    PlatformAPI::setBirthdayTextProvider([] {
        auto* profile = UICtr::shareUICtr()->find<ProfileScreen>(UILK_MyInfoLayer);
        return profile ? profile->getShengriLabel() : std::string(PlatformAPI::kDefaultBirthday);
    });
    CDownloadData::setScreenWidthProvider([] { return UICtr::shareUICtr()->getMyScreenSize().width; });
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);

    // The texture-archive key: four 32-bit words of a setting (hex text); the engine's archive
    // decryption is the phone engine's, so here the key is only kept.
    const std::string key = Settings::shared()->getString("shell.textureKey", "");
    for (int i = 0; i < 4 && key.size() >= static_cast<size_t>(8 * (i + 1)); ++i) {
        textureKey_[i] = static_cast<uint32_t>(std::strtoul(key.substr(8 * i, 8).c_str(), nullptr, 16));
    }

    // A run killed while it wrote a file leaves its temporary copy behind; nothing of this run has
    // written yet. Only the folders the game writes are walked (the unpacked resources are not):
    // the writable folder itself, the head pictures, the key store and the pending purchases.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->removeStaleTemporaries(files->getWritablePath(), false);
    for (const char* folder : {"hi/", "keystore/", "HSBdic.entries/"}) {
        files->removeStaleTemporaries(files->getWritablePath() + folder);
    }

    UICtr* ctr = UICtr::shareUICtr();
    installHooks();
    ctr->setScreenSize();
    director->runWithScene(ctr->getUIScene());

    eng::UserDefault* store = eng::UserDefault::getInstance();
    const int version = PlatformAPI::GetVersion();
    if (!store->getBoolForKey("hasLoadedStartRes", false) && store->getIntegerForKey("hasLoadedVersion", 0) < version) {
        CConfigDataMgr::SharedPetDataConfigMgr()->copyData("h");
        const std::string path = files->getWritablePath() + "h";
        const bool unpacked = ctr->unZIPFile(path.c_str(), true);
        // Only an archive that was unpacked is remembered: a failed copy or unpack is tried again
        // on the next launch instead of leaving the device without its first pictures for good.
        if (unpacked) {
            UICtr::MyLog("AppDelegate: the start archive is unpacked");
            store->setBoolForKey("hasLoadedStartRes", true);
            store->setIntegerForKey("hasLoadedVersion", version);
            store->flush();
        } else {
            UICtr::MyLog("AppDelegate: the start archive could not be unpacked; the next launch tries again");
        }
    }

    ctr->initScene();
    CConfigDataMgr::SharedPetDataConfigMgr()->loadMulLanguageCfg();
    UICtr::MyLog("AppDelegate: checking for updates");
    CDownloadData::ShareCDownloadData()->CheckUpdate();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    UICtr* ctr = UICtr::shareUICtr();
    ctr->onAppEnterBg();
    eng::Director::getInstance()->stopAnimation();
    ctr->setOnWindowFocusChanged(true);
    PlayerHeadItem::shareHIDic();
    PlayerHeadItem::saveHIDic();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    UICtr::shareUICtr()->onAppEnterFg();
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}
