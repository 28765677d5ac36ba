// The blackjack room choice (its cards from the room table, a room tap leaving the hall for the
// login server, its closing) and the blackjack message box.
#include "support/ScreenTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/MiniGameRoomCfg.h"
#include "data/Settings.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "minigames/station/BJChooseRoomPanel.h"
#include "minigames/station/BJTipPanel.h"
#include "net/BlackJackOnline.h"
#include "net/CLoginServer.h"

using namespace fh_test;

namespace {

// A message-box callback's target that counts its calls.
class Counter : public eng::Layer {
public:
    static Counter* create() { return eng::createNode<Counter>(); }
    void called(eng::Ref*) { ++calls; }
    int calls = 0;
};

// Adds helpers for room rows and card labels to the shared screen fixture. Each room test fills
// the table itself; the message box tests need no rows.
class BJRoomsTest : public ScreenTest {
protected:
    // Adds one row per type, with limit and stake derived from it: type 3 gets 3000 and 30. Calls
    // add up within a test, as rows from an earlier call stay in the list.
    void addRooms(std::initializer_list<int> types) {
        for (int type : types) {
            auto* row = new BJRoomCfg();
            row->RoomType = type;
            row->RoomBtmLim = 1000 * type;
            row->RoomDiZhu = 10 * type;
            // The list takes over the row, so nothing here deletes it.
            BJRoomList::getInstance()->adopt(row);
        }
    }
    // Looks for the label below the named card, because label names are not unique to a card. A
    // label that is not found gives "(none)", so the comparison fails with readable text instead
    // of a null access.
    std::string labelOf(const std::string& card, const std::string& label) {
        auto* l = find<eng::Label>(label, find(card));
        return l ? l->getString() : std::string("(none)");
    }
};

TEST_F(BJRoomsTest, TheCardsComeFromTheRoomTableAndTheFirstOneIsNeeded) {
    addRooms({2, 4});
    // Types 2 and 4 alone are not enough: without type 1 the opening returns null and leaves no
    // layer under the key.
    EXPECT_EQ(ctr->openNewPanel(UILK_BJChooseRoomPanel), nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_BJChooseRoomPanel), nullptr);

    // Joins the two earlier rows, so the table now holds types 1, 2 and 4; the stake of type 4 is
    // 10 * 4 = 40.
    addRooms({1});
    ASSERT_NE(ctr->openNewPanel(UILK_BJChooseRoomPanel), nullptr);
    EXPECT_EQ(labelOf("bjRoom1", "minGold"), ">1000");
    EXPECT_EQ(labelOf("bjRoom4", "baseStake"), "底注: 40");
    EXPECT_EQ(find("bjRoom3"), nullptr); // no row, no card
}

TEST_F(BJRoomsTest, ARoomTapLeavesTheHallForTheLoginServerAndClosingLeavesTheMap) {
    addRooms({1, 2, 3, 4});
    connectHall();
    // Taken before the panel opens, so that the one delegate it adds, and later removes, can be
    // counted against it.
    const size_t before = BlackJackOnline::getInstance()->getDelegateCount();
    auto* rooms = ctr->openNewPanel<BJChooseRoomPanel>(UILK_BJChooseRoomPanel);
    ASSERT_NE(rooms, nullptr);
    run(0.5f);
    const size_t listening = BlackJackOnline::getInstance()->getDelegateCount(); // the panel among them
    EXPECT_EQ(rooms->getChooseType(), 1);
    fake::FakeServer login;
    // Must be set before the tap, which starts the connection to this port.
    Settings::shared()->set("net.loginPort", login.port());
    tap("bjRoom3");
    EXPECT_EQ(rooms->getChooseType(), 3);
    // The hall connection is already gone when the tap returns, before the login connection is
    // awaited.
    EXPECT_FALSE(hall->isConnected());
    // The login connection needs its network events pumped, so they are updated while waiting for
    // the one accepted connection.
    EXPECT_TRUE(fake::runFrames([&] { return login.accepted() == 1; }, 200,
                                [] { CLoginServer::sharedLoginServer()->updateNetEvent(); }));
    EXPECT_FALSE(rooms->onMessage(44151, *std::make_unique<MsgParam>()));

    tap("bjRoomsClose");
    run(0.5f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_BJChooseRoomPanel), nullptr);
    EXPECT_EQ(listening, before + 1);
    EXPECT_EQ(BlackJackOnline::getInstance()->getDelegateCount(), before);
}

TEST_F(BJRoomsTest, AConfirmBoxCallsBackHoweverItClosesAndThreeErrorCodesAreSilent) {
    struct Case {
        const char* how;
        bool outside;
    };
    for (const Case& c : {Case{"by its confirm button", false}, Case{"by a touch outside it", true}}) {
        SCOPED_TRACE(c.how);
        // A new target per pass starts its count at 0, and the scene holds it while the frames
        // run.
        Counter* target = Counter::create();
        scene->addChild(target);
        BJTipPanel* box = BJTipPanel::showTipPanel("text", target, callfuncO_selector(&Counter::called),
                                                   TipPanelType_OK);
        ASSERT_NE(box, nullptr);
        run(0.5f);
        if (c.outside) {
            tap(10, 10);
        } else {
            tap("bjTipOk");
        }
        // The tap only begins the closing: the count is 0 here and exactly 1 after the next half
        // second.
        EXPECT_EQ(target->calls, 0); // once the closing has run
        run(0.5f);
        EXPECT_EQ(target->calls, 1);
        // Compares addresses only, since the closed box may already be destroyed and must not be
        // dereferenced.
        for (eng::Node* child : scene->getChildren()) EXPECT_NE(dynamic_cast<BJTipPanel*>(child), box);
    }
    for (int code : {100100, 100101, 100102})
        EXPECT_EQ(BJTipPanel::showTPWithErrNo(code, nullptr, nullptr, TipPanelType_OK), nullptr);
    BJTipPanel* error = BJTipPanel::showTPWithErrNo(100103, nullptr, nullptr, TipPanelType_OK);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getText(), "(100103)"); // no language table here: text 2001 is empty
}

TEST_F(BJRoomsTest, TheBoxLaysOutTheBlackJackLookByTypeAndLeavesTheRegisteredBoxAlone) {
    struct Case {
        TipPanelType type;
        std::vector<std::pair<std::string, eng::Vec2>> buttons;
    };
    const eng::Vec2 close(595, 375);
    const Case cases[] = {
        {TipPanelType_OK, {{"bjTipOk", {300, 60}}, {"bjTipClose", close}}},
        {TipPanelType_OKCancel, {{"bjTipOk", {160, 60}}, {"bjTipCancel", {440, 60}}, {"bjTipClose", close}}},
        {TipPanelType_OKAtOnce, {{"bjTipOk", {300, 85}}, {"bjTipClose", close}}},
        {TipPanelType_Register, {}}, // no buttons at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BJTipPanel* box = BJTipPanel::createByType(c.type);
        ASSERT_NE(box, nullptr);
        auto* text = find<eng::Label>("bjTipText", box);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getPosition(), eng::Vec2(300, 215));
        size_t items = 0;
        // The menu may be null; items then stays 0, which matches the empty button list of the
        // Register case.
        if (eng::Menu* menu = box->getButtonMenu()) items = menu->getChildrenCount();
        // The count catches an extra button, which the lookups by name below would miss.
        EXPECT_EQ(items, c.buttons.size());
        for (const auto& [name, at] : c.buttons) {
            eng::Node* button = find(name, box);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->getPosition(), at) << name;
        }
    }

    // A blackjack box over the kit's registered box: its closing leaves that box open and registered.
    TipPanel::showTipPanel("kit", nullptr, nullptr, TipPanelType_OK);
    // The reference keeps the box alive after it closes, so its pointer is still valid for the
    // inScene check.
    eng::RefPtr<BJTipPanel> box(BJTipPanel::showTipPanel("blackjack", nullptr, nullptr, TipPanelType_OK));
    run(0.5f);
    EXPECT_EQ(lastBoxText(), "blackjack");
    tap("bjTipOk");
    run(0.5f);
    EXPECT_FALSE(inScene(box.get()));
    EXPECT_EQ(boxText(), "kit");

    // Type 4 stays open on a touch outside it.
    BJTipPanel* bare = BJTipPanel::showTipPanel("bare", nullptr, nullptr, TipPanelType_Register);
    run(0.5f);
    tap(10, 10);
    run(0.5f);
    EXPECT_TRUE(bare->isActivate());
}

} // namespace
