#pragma once
// The screen-test fixture in its launch mode: the whole game launched through AppDelegate on the
// fixture's fresh device folder, with the packaged start archive "h" (LaunchFixture), in place of
// a controller built by the fixture. Until launch() ran there is no engine of the game's own:
// director, ctr and scene are null; the message-box helpers read the running controller and work
// before and after.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "shell/AppDelegate.h"
#include "shell/UICtr.h"
#include "support/LaunchFixture.h"
#include "support/ScreenTest.h"
#include "support/TempDir.h"

namespace fh_test {

class LaunchScreenTest : public ScreenTest {
public:
    // The password of the packaged start archive.
    static constexpr const char* kArchivePassword = "start-archive-pw";

protected:
    void SetUp() override { prepareLaunch(tmp, package, kArchivePassword); }
    void TearDown() override { closeLaunch(); }

    // Launches the game; director, ctr and scene are then the launched game's.
    bool launch() {
        if (!app.applicationDidFinishLaunching()) return false;
        director = eng::Director::getInstance();
        ctr = UICtr::shareUICtr();
        scene = ctr->getUIScene();
        return true;
    }

    TempDir& device = tmp; // the device's writable folder
    TempDir package;       // the packaged files' folder
    AppDelegate app;
};

} // namespace fh_test
