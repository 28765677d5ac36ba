// The login server's address replies, for the hall (110) and a mini-game (116), through the UI
// controller's message hub: the login connection closes whatever they say; a refusal is explained
// as its status says (maintenance leads back to the title), an empty or short reply only closes
// the spinner, and an address connects the game's session to it.
#include "ShellTest.h"

#include <string>

#include "net/CLoginServer.h"
#include "net/msg/LoginMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "support/FakeServer.h"
#include "support/Records.h"

using namespace fh_test;

namespace {

const char* const kMaintain = "对不起，服务器正在维护，请稍后再试。";

class AddressRepliesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(game.listening());
        CLoginServer* login = CLoginServer::sharedLoginServer();
        login->connect("127.0.0.1", loginServer.port(), false);
        ASSERT_TRUE(fake::runFrames([&] { return login->isConnected(); }, 400, [login] { login->updateNetEvent(); }));
    }
    // A reply of the login server to the controller.
    bool fromLogin(int id, uint32_t status, const fake::Bytes& body) {
        return deliver(id, body, status, CLoginServer::sharedLoginServer());
    }
    fake::Bytes hallAddress() const {
        NetCmd_GetOnlineAddrReply reply;
        reply.server = {"127.0.0.1", static_cast<uint16_t>(game.port()), "localhost"};
        return bodyOf(reply);
    }
    fake::Bytes gameAddress(int8_t gameId) const {
        NetCmd_GetGameAddrReply reply;
        reply.gameId = gameId;
        reply.server = {"127.0.0.1", static_cast<uint16_t>(game.port()), "localhost"};
        return bodyOf(reply);
    }
    // Texts of every message box in the scene.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (TipPanel* box : boxesInScene()) out.push_back(box->getText());
        return out;
    }

    fake::FakeServer loginServer;
    fake::FakeServer game;
};

} // namespace

TEST_F(AddressRepliesTest, RefusedEmptyAndShortRepliesCloseTheLoginConnectionAndTheSpinner) {
    const struct Case {
        const char* what;
        int id;
        uint32_t status;
        fake::Bytes body;
        std::vector<std::string> texts;
    } cases[] = {
        {"110: busy", 110, 5001, {}, {"系统繁忙，请联系客服!(5001)"}},
        {"116: busy", 116, 100000, {}, {"系统繁忙，请联系客服!(100000)"}},
        {"110: a banned account is not told here", 110, 5002, {}, {}},
        {"110: maintenance", 110, 10002, {}, {kMaintain}},
        {"116: maintenance", 116, 10002, {}, {kMaintain}},
        {"116: a status without a text", 116, 5003, {}, {}},
        {"110: an empty body", 110, 0, {}, {}},
        {"116: a body too short for its address", 116, 0, fake::Bytes{3, '1', '2'}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLoginServer* login = CLoginServer::sharedLoginServer();
        if (!login->isConnected()) {
            login->connect("127.0.0.1", loginServer.port(), false);
            ASSERT_TRUE(
                fake::runFrames([&] { return login->isConnected(); }, 400, [login] { login->updateNetEvent(); }));
        }
        dropMessageBox();
        for (TipPanel* box : boxesInScene()) box->removeFromParent();
        LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
        spinner->activate();

        EXPECT_TRUE(fromLogin(c.id, c.status, c.body));
        EXPECT_FALSE(login->isConnected());
        EXPECT_FALSE(spinner->isActivate());
        EXPECT_EQ(texts(), c.texts);
        if (!c.texts.empty() && c.texts[0] == kMaintain) {
            EXPECT_EQ(messageBox()->getSelector(), callfuncO_selector(&UICtr::justShowTitleLayer));
        }
        EXPECT_FALSE(COnlineServer::sharedOnlineServer()->isConnected());
    }
    EXPECT_EQ(game.accepted(), 0u);
}

TEST_F(AddressRepliesTest, AnAddressConnectsTheGamesSession) {
    // The hall's address: stored, and the hall session connects to it; the spinner stays up for
    // the session's login.
    LoadingCircleLayer* spinner = ctr->getLoadingCircleLayer();
    spinner->activate();
    EXPECT_TRUE(fromLogin(110, 0, hallAddress()));
    EXPECT_FALSE(CLoginServer::sharedLoginServer()->isConnected());
    EXPECT_EQ(ctr->getOnlineIp(), "127.0.0.1");
    EXPECT_EQ(ctr->getOnlinePort(), game.port());
    EXPECT_EQ(ctr->getOnlineDomain(), "localhost");
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    EXPECT_TRUE(fake::runFrames([&] { return game.accepted() == 1; }, 400, [hall] { hall->updateNetEvent(); }));
    EXPECT_TRUE(spinner->isActivate());

    // A mini-game's address goes to its entry and its session connects; an unknown game changes
    // nothing.
    EXPECT_TRUE(fromLogin(116, 0, gameAddress(7)));
    EXPECT_EQ(ctr->getConnectGameId(), GAME_ID_HALL);
    EXPECT_TRUE(fromLogin(116, 0, gameAddress(GAME_ID_SLWH)));
    EXPECT_EQ(ctr->getConnectGameId(), GAME_ID_SLWH);
    EXPECT_EQ(ctr->getMiniGameServer(GAME_ID_SLWH)->port, game.port());
    EXPECT_EQ(ctr->getMiniGameServer(GAME_ID_SLWH)->domain, "localhost");
    EXPECT_EQ(ctr->getMiniGameServer(GAME_ID_FQZS)->port, 0);
    SLWHOnline* slwh = SLWHOnline::getInstance();
    EXPECT_TRUE(fake::runFrames([&] { return game.accepted() == 2; }, 400, [slwh] { slwh->updateNetEvent(); }));
}
