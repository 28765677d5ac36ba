#pragma once
// The fixture of the station's whole-game tests: the game launched on a fresh device folder with
// the development servers (login, hall and the mini-game sessions) and the development HTTP server
// that serves the mini-game packs, logged in to the lobby, the station button switched on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/MiniGameRoomCfg.h"
#include "data/SCConfig.h"
#include "data/Settings.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "lobby/ChooseRoomLayer.h"
#include "minigames/station/BJChooseRoomPanel.h"
#include "minigames/station/TolvaneYiZhanPanel.h"
#include "shell/AppDelegate.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/FakeServer.h"
#include "support/LaunchFixture.h"
#include "support/TempDir.h"
#include "support/Workers.h"
#include "support/devservers/DevHttp.h"

namespace fh_test {

class StationRoadTest : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "start-archive-pw";

    void SetUp() override {
        prepareLaunch(device, package, kPassword);
        ASSERT_TRUE(servers.listening());
        Settings::shared()->set("net.loginPort", servers.loginPort());
    }
    void TearDown() override { closeLaunch(); }

    // Frames until `done`, with the servers polled and the background workers in step.
    bool pump(const std::function<bool()>& done, int frames = 3000) {
        return fake::runFrames(done, frames, [this] {
            servers.poll(0);
            finishBackgroundWork();
        });
    }
    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static eng::EventDispatcher* events() { return eng::Director::getInstance()->getEventDispatcher(); }
    static ChooseRoomLayer* lobby() { return ctr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer); }
    static TolvaneYiZhanPanel* station() { return ctr()->find<TolvaneYiZhanPanel>(UILK_TolvaneYiZhanPanel); }
    static BJChooseRoomPanel* bjRooms() { return ctr()->find<BJChooseRoomPanel>(UILK_BJChooseRoomPanel); }
    static eng::Vec2 middleOf(eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    static void tapNode(eng::Node* node, int finger = 1) {
        ASSERT_NE(node, nullptr);
        events()->injectTap(finger, middleOf(node));
    }
    // The first node named `name` below `root` (the UI scene when null), depth first.
    static eng::Node* find(const std::string& name, eng::Node* root = nullptr) {
        eng::Node* from = root ? root : ctr()->getUIScene();
        for (eng::Node* child : from->getChildren()) {
            if (child->getName() == name) return child;
            if (eng::Node* below = find(name, child)) return below;
        }
        return nullptr;
    }

    // Launch, the title tap and the login, then the station's switches and the blackjack rooms:
    // the lobby is open with its station button.
    bool launchToLobby(const std::string& games = "1234") {
        if (!app.applicationDidFinishLaunching()) return false;
        if (!pump([&] {
                auto* title = ctr()->find<TitleLayer>(UILK_TitleLayer);
                return title && title->isActivate();
            })) {
            ADD_FAILURE() << "no title screen";
            return false;
        }
        events()->injectTap(1, eng::Vec2(640, 360));
        if (!pump([&] { return lobby() && lobby()->isActivate() && servers.hall().count(44107) == 1; })) {
            ADD_FAILURE() << "no lobby";
            return false;
        }
        SCList::getConfigByName("isOpenQZYZ")->scValue = "1";
        SCList::getConfigByName("openSmallGames")->scValue = games;
        for (int type = 1; type <= 4; ++type) {
            auto* row = new BJRoomCfg();
            row->RoomId = type;
            row->RoomType = type;
            row->RoomBtmLim = 1000 * type;
            row->RoomDiZhu = 10 * type;
            BJRoomList::getInstance()->adopt(row);
        }
        lobby()->deactivate();
        lobby()->activate();
        return lobby()->getStationBtnSprite()->isVisible();
    }
    // The station from the lobby's button.
    bool openStation() {
        tapNode(lobby()->getStationBtnSprite(), 7);
        return pump([] { return station() && station()->isActivate(); }, 100);
    }
    static void markInstalled(const char* storeKey) { eng::UserDefault::getInstance()->setBoolForKey(storeKey, true); }
    static std::string writable() { return eng::FileUtils::getInstance()->getWritablePath(); }

    fake::DevServers servers;
    TempDir device;
    TempDir package;
    AppDelegate app;
};

} // namespace fh_test
