// The games' rows as the shell and the shared panels read them: each row leads to its own session
// and back, the session of the current game follows the controller's game id, friend requests
// follow the open betting table instead, and every mini-game has the screens and the station
// loader its row names registered by the composition root.
#include "shell/ShellTest.h"

#include "net/OnlineSession.h"
#include "shell/GameRows.h"
#include "shell/LayerRegistry.h"
#include "social/SocialSession.h"

using namespace fh_test;

namespace {

class GameRowsTest : public ShellTest {};

} // namespace

TEST_F(GameRowsTest, EachRowLeadsToItsOwnSessionAndBack) {
    for (const GameRow& row : games::all()) {
        SCOPED_TRACE(row.name);
        OnlineSession* session = row.session();
        ASSERT_NE(session, nullptr);
        // The session's own class agrees with the row on its game and its login message.
        EXPECT_EQ(session->getGameId(), row.game);
        EXPECT_EQ(session->getLoginMessageId(), row.loginId);
        EXPECT_EQ(games::bySession(session), &row);
        EXPECT_EQ(games::byGame(row.game), &row);
        if (row.enterId != 0) {
            EXPECT_EQ(games::byEnterId(row.enterId), &row);
        }
    }
    EXPECT_EQ(games::byGame(0), nullptr);
    EXPECT_EQ(games::byGame(6), nullptr);
    EXPECT_EQ(games::bySession(nullptr), nullptr);
    // The hall's row has no room entry of its own: id 0 names no game.
    EXPECT_EQ(games::byEnterId(0), nullptr);
}

TEST_F(GameRowsTest, TheSessionOfTheCurrentGameFollowsTheControllersGameId) {
    for (const GameRow& row : games::all()) {
        SCOPED_TRACE(row.name);
        ctr->setGameId(row.game);
        EXPECT_EQ(games::sessionOfCurrentGame(), row.session());
    }
    // A game id without a row sends nowhere.
    ctr->setGameId(static_cast<GAME_ID>(9));
    EXPECT_EQ(games::sessionOfCurrentGame(), nullptr);
}

TEST_F(GameRowsTest, FriendRequestsFollowTheOpenBettingTableNotTheCurrentGame) {
    // Logged in to blackjack last, with no betting table open: the hall takes them.
    ctr->setGameId(GAME_ID_BLACKJACK);
    addScreen(UILK_BlackJackGameLayer, true);
    EXPECT_EQ(social::requestSession(), games::sessionOf(GAME_ID_HALL));
    // The first open betting table in game order, whatever the game id says.
    addScreen(UILK_SGJGameLayer, true);
    EXPECT_EQ(social::requestSession(), games::sessionOf(GAME_ID_SGJ));
    addScreen(UILK_FQZSGameLayer, true);
    EXPECT_EQ(social::requestSession(), games::sessionOf(GAME_ID_FQZS));
    // A registered table that is closed does not count.
    addScreen(UILK_SLWHGameLayer, false);
    EXPECT_EQ(social::requestSession(), games::sessionOf(GAME_ID_FQZS));
}

TEST_F(GameRowsTest, EveryMiniGameHasTheScreensAndTheLoaderItsRowNames) {
    for (const GameRow& row : games::miniGames()) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(LayerRegistry::entryOf(row.roomsKey), nullptr);
        EXPECT_NE(LayerRegistry::entryOf(row.tableKey), nullptr);
        EXPECT_NE(LayerRegistry::entryOf(row.chatKey), nullptr);
        if (row.rankKey != 0) {
            EXPECT_NE(LayerRegistry::entryOf(row.rankKey), nullptr);
        }
        const GameLoader& loader = games::loaderOf(row.game);
        EXPECT_GE(loader.loadType, 0);
        EXPECT_FALSE(loader.textures.empty());
        EXPECT_FALSE(loader.checkList.empty());
        EXPECT_FALSE(loader.steps.empty());
        ASSERT_NE(row.packName, nullptr);
        EXPECT_EQ(games::byPack(row.packName), &row);
    }
    // Only a pack of a row is a pack: a path or an unknown name names no game.
    EXPECT_EQ(games::byPack("../zip_bj_android_jianti.zip"), nullptr);
    EXPECT_EQ(games::byPack(""), nullptr);
}
