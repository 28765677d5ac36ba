#pragma once
// What the account tests share: finding a node by name below another, a tap on a node's centre as
// the player's finger would give it, and the launched game on the development servers with the
// title, the account panel and the lobby at hand (the screen-test fixture in its launch mode, whose
// message-box helpers the tests use).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/AccountLoginPanel.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "lobby/ChooseRoomLayer.h"
#include "shell/TipPanel.h"
#include "shell/TitleLayer.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "support/DevServers.h"
#include "support/LaunchScreenTest.h"
#include "support/Workers.h"

namespace fh_test {

// The first node named `name` below `root`, depth first (null when none).
inline eng::Node* namedNode(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (eng::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (eng::Node* found = namedNode(child, name)) return found;
    }
    return nullptr;
}

inline void tapNode(eng::Node* node) {
    const eng::Size size = node->getContentSize();
    const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::Director::getInstance()->getEventDispatcher()->injectTap(1, centre);
}

class AccountRoadTest : public LaunchScreenTest {
protected:
    void SetUp() override {
        LaunchScreenTest::SetUp();
        ASSERT_TRUE(servers.listening());
        Settings::shared()->set("net.loginPort", servers.loginPort());
        eng::UserDefault::destroyInstance();
    }
    bool pump(const std::function<bool()>& done, int frames = 3000) {
        return fake::runFrames(done, frames, [this] {
            servers.poll(0);
            // The launch's update check runs on the HTTP worker, kept in step with the frames.
            fh_test::finishBackgroundWork();
        });
    }
    // The running controller (the fixture's member `ctr` is set only once launch() ran).
    static UICtr* ctr() { return UICtr::shareUICtr(); }
    static TitleLayer* title() { return ctr()->find<TitleLayer>(UILK_TitleLayer); }
    static AccountLoginPanel* panel() { return ctr()->find<AccountLoginPanel>(UILK_AccountLoginPanel); }
    static ChooseRoomLayer* lobby() { return ctr()->find<ChooseRoomLayer>(UILK_ChooseRoomLayer); }
    // Launch, the title, its account button and the panel at rest after its opening.
    void openThePanel() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
        eng::Node* button = namedNode(title(), "accountLogin");
        ASSERT_NE(button, nullptr);
        tapNode(button);
        ASSERT_TRUE(pump([] { return panel() && panel()->isActivate(); }, 20));
        fake::stepFrames(20);
    }

    // Launch, the account panel and a login with these texts: the lobby is open.
    void accountLoginToLobby(const std::string& account, const std::string& password, bool remember) {
        openThePanel();
        panel()->getAccountBox()->setText(account);
        panel()->getPasswordBox()->setText(password);
        if (panel()->getIsRememberPassword() != remember) tapNode(namedNode(panel(), "remember"));
        tapNode(namedNode(panel(), "login"));
        ASSERT_TRUE(pump([&] { return lobby() && lobby()->isActivate() && servers.hall().count(44107) == 1; }));
        fake::stepFrames(20);
    }
    // Opens the registered form `key` over the lobby and lets its opening end.
    template <class Form>
    static Form* openForm(int key) {
        Form* form = ctr()->openPanel<Form>(key);
        fake::stepFrames(20);
        return form;
    }

    // Launch and the title tap (the quick login): the lobby is open.
    void quickLoginToLobby() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(pump([] { return title() && title()->isActivate(); }));
        eng::Director::getInstance()->getEventDispatcher()->injectTap(1, eng::Vec2(640, 360));
        ASSERT_TRUE(pump([&] { return lobby() && lobby()->isActivate() && servers.hall().count(44107) == 1; }));
        fake::stepFrames(20);
    }

    fake::DevServers servers;
};

} // namespace fh_test
