// The UI controller's registry: the layer map, the screens it builds by key, closing everything,
// the content box, the scene offset and its place among the connections' delegates.
#include "shell/ShellTest.h"

#include <iterator>

#include "engine/actions/MoveActions.h"
#include "engine/graphics/Sprite.h"
#include "shell/BaseTouchPanel.h"
#include "shell/LayerRegistry.h"
#include "shell/ScreenInterfaces.h"
#include "shell/UILayerKey.h"

using namespace fh_test;

namespace {

class UICtrTest : public ShellTest {};

// Records the messages that reach it.
class Listener : public CDrenakServerDelg {
public:
    bool onMessage(int id, MsgParam&) override {
        ids.push_back(id);
        return true;
    }
    std::vector<int> ids;
};

// A modal panel that takes itself out of the scene when it has closed, and keeps the room kind it
// is opened for.
class RoomPanel : public BaseTouchPanel, public RoomScreen {
public:
    static RoomPanel* create() { return eng::createNode<RoomPanel>(); }
    void activate() override {
        roomTypeWhenOpened = roomType;
        BaseTouchPanel::activate();
    }
    int getRoomType() const override { return roomType; }
    void setRoomType(int type) override { roomType = type; }
    int roomType = 0;
    int roomTypeWhenOpened = 0;
};

// Keys of a registration table of the tests' own.
enum TestKey { kShort = 1001, kShortOpened, kLong, kLongOpened, kRoomPanel, kUnbuildable, kUnlisted };

eng::Node* makePlain() { return PlainScreen::create(); }
eng::Node* makeRoomPanel() { return RoomPanel::create(); }
eng::Node* makeNothing() { return nullptr; }

const ScreenEntry kTestScreens[] = {
    {kShort, &makePlain, 6, false},     {kShortOpened, &makePlain, 6, false},   {kLong, &makePlain, 4, true},
    {kLongOpened, &makePlain, 4, true}, {kRoomPanel, &makeRoomPanel, 2, false}, {kUnbuildable, &makeNothing, 2, false},
};

class ScreenRegistryTest : public UICtrTest {
protected:
    void SetUp() override {
        UICtrTest::SetUp();
        LayerRegistry::install(kTestScreens, std::size(kTestScreens));
    }
    void TearDown() override {
        installGameScreens();
        UICtrTest::TearDown();
    }
};

} // namespace

TEST_F(ScreenRegistryTest, AKeyIsBuiltOnceAtItsZOrderAndLongLivedScreensStartHidden) {
    struct Case {
        int key;
        bool open;
        int z;
        int activations, deactivations;
    } cases[] = {
        {kShort, false, 6, 0, 0}, {kShortOpened, true, 6, 1, 0}, {kLong, false, 4, 0, 1}, {kLongOpened, true, 4, 1, 0}};
    for (const Case& c : cases) {
        eng::Node* node = c.open ? ctr->openPanel(c.key) : ctr->panelAt(c.key);
        auto* screen = dynamic_cast<PlainScreen*>(node);
        ASSERT_NE(screen, nullptr) << c.key;
        EXPECT_EQ(ctr->getLayerByKey(c.key), screen) << c.key;
        EXPECT_TRUE(inScene(screen)) << c.key;
        EXPECT_EQ(screen->getLocalZOrder(), c.z) << c.key;
        EXPECT_EQ(screen->activations, c.activations) << c.key;
        EXPECT_EQ(screen->deactivations, c.deactivations) << c.key;
        // Asked for again: the same screen, nothing new in the scene.
        const size_t children = scene->getChildrenCount();
        EXPECT_EQ(ctr->panelAt(c.key), screen) << c.key;
        EXPECT_EQ(ctr->panelAt<DRBasePanelDelegate>(c.key), screen) << c.key;
        EXPECT_EQ(scene->getChildrenCount(), children) << c.key;
    }
}

TEST_F(ScreenRegistryTest, AKeyWithoutAScreenGivesNullAndChangesNothing) {
    const size_t children = scene->getChildrenCount();
    for (int key : {static_cast<int>(kUnlisted), static_cast<int>(kUnbuildable)}) {
        EXPECT_EQ(ctr->panelAt(key), nullptr) << key;
        EXPECT_EQ(ctr->openPanel(key), nullptr) << key;
        bool prepared = false;
        EXPECT_EQ(ctr->openPanel<RoomScreen>(key, [&](RoomScreen*) { prepared = true; }), nullptr) << key;
        EXPECT_FALSE(prepared) << key;
        EXPECT_EQ(ctr->getLayerByKey(key), nullptr) << key;
    }
    EXPECT_EQ(scene->getChildrenCount(), children);
    // A screen that is not of the kind asked for is not handed out as one.
    EXPECT_EQ(ctr->panelAt<RoomScreen>(kShort), nullptr);
}

TEST_F(ScreenRegistryTest, FindLooksUpARegisteredScreenByItsKindAndNeverBuildsOne) {
    const size_t children = scene->getChildrenCount();
    // Keys with a row but nothing registered, and keys without a row: nothing found, nothing built.
    for (int key : {static_cast<int>(kShort), static_cast<int>(kLong), static_cast<int>(kRoomPanel),
                    static_cast<int>(kUnlisted)}) {
        EXPECT_EQ(ctr->find<DRBasePanelDelegate>(key), nullptr) << key;
        EXPECT_EQ(ctr->find<eng::Node>(key), nullptr) << key;
        EXPECT_EQ(ctr->getLayerByKey(key), nullptr) << key;
    }
    EXPECT_EQ(scene->getChildrenCount(), children);

    auto* panel = ctr->openPanel<RoomPanel>(kRoomPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ctr->find<RoomPanel>(kRoomPanel), panel);
    EXPECT_EQ(ctr->find<RoomScreen>(kRoomPanel), panel);
    EXPECT_EQ(ctr->find<const DRBasePanelDelegate>(kRoomPanel), panel);
    // Registered, but not of the kind asked for.
    EXPECT_EQ(ctr->find<PlainScreen>(kRoomPanel), nullptr);
    EXPECT_EQ(ctr->find<ShopScreen>(kRoomPanel), nullptr);
}

TEST_F(ScreenRegistryTest, OpeningAgainBringsBackAPanelThatLeftTheSceneWhenItClosed) {
    auto* panel = ctr->openPanel<RoomPanel>(kRoomPanel, [](RoomScreen* room) { room->setRoomType(3); });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->roomTypeWhenOpened, 3) << "prepared before it opens";
    EXPECT_TRUE(panel->isActivate());
    panel->deactivate();
    run(0.5f);
    EXPECT_FALSE(inScene(panel));
    EXPECT_EQ(ctr->getLayerByKey(kRoomPanel), panel);

    // Found, not rebuilt: back in the scene at its z order, open and prepared anew.
    EXPECT_EQ(ctr->openPanel<RoomScreen>(kRoomPanel, [](RoomScreen* room) { room->setRoomType(13); }), panel);
    EXPECT_TRUE(inScene(panel));
    EXPECT_EQ(panel->getLocalZOrder(), 2);
    EXPECT_TRUE(panel->isActivate());
    EXPECT_EQ(panel->roomTypeWhenOpened, 13);
}

TEST_F(UICtrTest, ReplacingAKeyReleasesTheOlderNodeAndLeavesItInTheScene) {
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    scene->addChild(a);
    const unsigned before = a->getReferenceCount();

    ctr->insertLayerToMap(UILK_TipPanel, a);
    EXPECT_EQ(a->getReferenceCount(), before + 1);
    ctr->insertLayerToMap(UILK_TipPanel, b);

    EXPECT_EQ(ctr->getLayerByKey(UILK_TipPanel), b);
    EXPECT_EQ(a->getReferenceCount(), before);
    EXPECT_TRUE(inScene(a));

    ctr->deleteLayerFromMapByKey(UILK_TipPanel);
    ctr->deleteLayerFromMapByKey(UILK_TipPanel); // absent: nothing
    EXPECT_EQ(ctr->getLayerByKey(UILK_TipPanel), nullptr);
    ctr->insertLayerToMap(UILK_TipPanel, nullptr); // refused
    EXPECT_EQ(ctr->getLayerByKey(UILK_TipPanel), nullptr);
}

TEST_F(UICtrTest, DeactivateAllLayerClosesPanelsKeepsRegisteredLayersAndDropsTheRest) {
    eng::Layer* frame = eng::Layer::create();
    scene->addChild(frame);
    ctr->insertLayerToMap(UILK_ScreenFrameLayer, frame);
    eng::Sprite* stray = eng::Sprite::create();
    scene->addChild(stray);
    PlainScreen* registered = addScreen(UILK_ChooseRoomLayer, true);
    PlainScreen* loose = PlainScreen::create();
    scene->addChild(loose);
    loose->activate();
    eng::Node* camera = scene->getDefaultCamera();

    ctr->deactivateAllLayer();

    EXPECT_TRUE(inScene(frame));
    EXPECT_FALSE(inScene(stray));
    EXPECT_TRUE(inScene(camera));
    EXPECT_FALSE(registered->isActivate());
    EXPECT_FALSE(loose->isActivate());
    EXPECT_TRUE(inScene(loose)); // closed, not removed: a panel removes itself
}

TEST_F(UICtrTest, JustShowTitleLayerClosesEverythingAndOpensTheTitleScreen) {
    PlainScreen* title = addScreen(UILK_TitleLayer, false);
    PlainScreen* lobby = addScreen(UILK_ChooseRoomLayer, true);

    ctr->justShowTitleLayer(nullptr);

    EXPECT_FALSE(lobby->isActivate());
    EXPECT_TRUE(title->isActivate());
}

TEST_F(UICtrTest, ContentBoxFitsTheDeviceScreen) {
    struct Case {
        float frameW, frameH;
        float contentW;
        float designW, designH;
    };
    const Case cases[] = {
        {1920, 1080, 1280, 1280, 720},
        {2340, 1080, 1280, 1560, 877.5f},
        {1024, 768, 1080, 1215, 810},
        {1639, 1000, 1080, 1180.08f, 786.72f}, // ratio exactly 1.639: the narrow box
    };
    for (const Case& c : cases) {
        director->setFrameSize(c.frameW, c.frameH);
        ctr->setScreenSize();
        SCOPED_TRACE(std::to_string(c.frameW) + "x" + std::to_string(c.frameH));
        EXPECT_EQ(ctr->getMyScreenSize().width, c.contentW);
        EXPECT_EQ(ctr->getMyScreenSize().height, 720);
        EXPECT_NEAR(director->getWinSize().width, c.designW, 0.01);
        EXPECT_NEAR(director->getWinSize().height, c.designH, 0.01);
        EXPECT_EQ(director->getResolutionPolicy(), eng::ResolutionPolicy::NO_BORDER);
    }
}

TEST_F(UICtrTest, ScreenOffsetMovesAtOnceOrReplacesTheRunningMove) {
    ctr->setScreenOffset(eng::Vec2(0, 100), 0.5f);
    run(0.25f);
    ASSERT_NE(scene->getActionByTag(UICtr::kScreenOffsetActionTag), nullptr);

    // At once: the position is set and the running move keeps going.
    ctr->setScreenOffset(eng::Vec2(0, 300), 0);
    EXPECT_EQ(scene->getPosition(), eng::Vec2(0, 300));
    EXPECT_NE(scene->getActionByTag(UICtr::kScreenOffsetActionTag), nullptr);

    // A new move replaces the old one: the scene ends where the new one goes.
    ctr->setScreenOffset(eng::Vec2(0, 40), 0.1f);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    run(1.0f);
    EXPECT_NEAR(scene->getPositionY(), 40, 0.01);
}

TEST_F(UICtrTest, IsTheSecondDelegateOfEveryConnection) {
    ctr->wireConnections();

    CLoginServer* login = CLoginServer::sharedLoginServer();
    EXPECT_EQ(login->getLoginDelegate(), ctr);
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    EXPECT_EQ(hall->getOnlineDelg(), ctr);
    EXPECT_EQ(BlackJackOnline::getInstance()->getLoginDelg(), ctr);
    EXPECT_EQ(SGJOnline::getInstance()->getConnectDelg(), static_cast<CDrenakServerDelg*>(ctr));

    // A hall message the controller does not handle goes on to the delegates after it.
    Listener later;
    hall->addMessageDelegate(&later);
    EXPECT_EQ(hall->getDelegateCount(), 3u);
    MsgParam param{0, 0, nullptr, 0, hall};
    hall->enumDelegate(45009, param);
    EXPECT_EQ(later.ids, std::vector<int>{45009});
    hall->removeMessageDelegate(&later);

    // A fresh engine drops the controller and with it its registrations.
    eng::Director::destroyInstance();
    EXPECT_EQ(hall->getDelegateCount(), 1u);
    EXPECT_EQ(hall->getOnlineDelg(), nullptr);
    EXPECT_EQ(login->getLoginDelegate(), nullptr);
}
