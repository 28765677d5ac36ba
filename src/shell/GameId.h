#pragma once
// The game a session belongs to, each with its row in shell/GameRows.h. Panels shared by all games
// send through the session of the current game id.
enum GAME_ID : int {
    GAME_ID_HALL = 1, // the hall and the fishing tables
    GAME_ID_BLACKJACK = 2,
    GAME_ID_SLWH = 3, // forest party
    GAME_ID_FQZS = 4, // birds and beasts
    GAME_ID_SGJ = 5,  // fruit machine
    GAME_ID_LAST = GAME_ID_SGJ,
};
