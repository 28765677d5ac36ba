// The game's screens as the composition root installs them, where the layers below the screens
// get from it what they cannot build themselves.
#include "shell/ShellTest.h"
#include "support/PictureFixtures.h"

#include "data/CConfigDataMgr.h"

#include "fishing/fish/SwimFish.h"
#include "shell/TitleLayer.h"
#include "shell/UILayerKey.h"

using namespace fh_test;

namespace {

class GameScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (int type = 0; type < 9; ++type) fh_test::addFishKind(type, 2, 0, 0, 80, 40);
    }
    void TearDown() override {
        ShellTest::TearDown();
        CConfigDataMgr::resetAll();
    }

    static std::vector<SwimFish*> fishOf(const eng::Node* screen) {
        std::vector<SwimFish*> fish;
        for (eng::Node* child : screen->getChildren()) {
            if (auto* f = dynamic_cast<SwimFish*>(child)) fish.push_back(f);
        }
        return fish;
    }
};

TEST_F(GameScreensTest, TheTitleScreenSwimsTwoOfTheTablesFishPerRunWithoutTheirShadows) {
    auto* title = ctr->panelAt<TitleLayer>(UILK_TitleLayer);
    ASSERT_NE(title, nullptr);
    const size_t before = fishOf(title).size();
    title->addRandomFish(0);
    const std::vector<SwimFish*> fish = fishOf(title);
    ASSERT_EQ(fish.size(), before + 2);
    for (size_t i = before; i < fish.size(); ++i) {
        EXPECT_FALSE(fish[i]->isVisible()) << "shown by its swim";
        ASSERT_NE(fish[i]->getFishShadow(), nullptr);
        EXPECT_FALSE(fish[i]->getFishShadow()->isVisible());
    }
    // The swim across (a wait below 5 s, three moves of 5 s and two turns of at most 3 s) ends in
    // the fish's removal.
    run(30);
    EXPECT_EQ(fishOf(title).size(), before);
}

} // namespace
