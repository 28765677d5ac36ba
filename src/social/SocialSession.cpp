#include "social/SocialSession.h"

#include "shell/GameRows.h"
#include "shell/UICtr.h"

namespace social {

// Not the session of the current game (games::sessionOfCurrentGame): friend requests and
// deletions follow the betting table that is open and active, whatever game logged in last, and
// blackjack's table sends them on the hall session.
OnlineSession* requestSession() {
    UICtr* ctr = UICtr::shareUICtr();
    for (const GameRow& game : games::miniGames())
        if (game.betting && ctr->isLayerActive(game.tableKey)) return game.session();
    return games::sessionOf(GAME_ID_HALL);
}

NameColour nameColourOf(int vipLevel) {
    if (vipLevel <= 0) return {255, 255, 255, false};
    if (vipLevel <= 10) return {255, 0, 0, false};
    return {255, 153, 0, true};
}

} // namespace social
