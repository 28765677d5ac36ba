#pragma once
// One row per game of the hall, by game id: everything the shell and the screens shared by all
// games know of a game. The hall's row (game 1) names its session only; each mini-game's row names
// its session, its message ids, the layer keys of its screens, its station tile and pack, and how
// its tables take the back key, the application's life, a re-login and a purchase. Every place
// that would name a game by hand reads its row instead, so that a new game is one row here and the
// rows of its screens in the composition root.
//
// A game's parts that live in the layers above (the station's loader of its pictures and sounds)
// are registered into its row from there (app/GameScreens.cpp), never included from here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/GameId.h"

class BettingRoomCfg;
class CDrenakServer;
class JavaPackListener;
class OnlineSession;
class UICtr;

// What the station loads before it opens a game's room choice: the textures (asynchronously, in
// order, each with its sheet), then the timed steps of sounds and sheets, a few at a time.
struct GameLoader {
    struct Step {
        std::vector<std::string> sounds;
        std::string sheet;
    };
    std::vector<std::string> textures;
    // The files that must be in the writable folder once the game's pack is unpacked.
    std::vector<std::string> checkList;
    std::vector<Step> steps;
    // The loader of the station's load-type number (0 blackjack, 1 forest party, 2 fruit machine,
    // 3 birds and beasts).
    int loadType = -1;
    // The ".mp3" sounds are preloaded as music, not as effects.
    bool musicForMp3 = false;
};

struct GameRow {
    GAME_ID game;
    const char* name; // in log lines
    OnlineSession* (*session)();
    // Message ids of the game's server: the session login and the room entry (0 for the hall).
    uint16_t loginId;
    uint16_t enterId;

    // --- layer keys (0: none) ---------------------------------------------------------------
    int roomsKey; // the room choice
    int tableKey;
    int chatKey;
    int rankKey;

    // --- entry and re-login ------------------------------------------------------------------
    // A betting game: its room entry asks the backpack too, its entry reply starts with the seat
    // and the room type, a refusal puts its room choice back, and an open table whose session
    // logged in again asks to enter again.
    bool betting;
    // The room choice is made anew at each opening and leaves the map when the table opens.
    bool freshRooms;
    // A betting game's row of its room table by room type (null: none of that type, or no such
    // table).
    const BettingRoomCfg* (*roomOfType)(int roomType);

    // --- the station: tile and pack ----------------------------------------------------------
    char stationDigit; // its digit in the switch "openSmallGames"
    int tileTag;
    const char* tileNormal;
    const char* tilePressed;
    const char* tileLabel; // the label on the tile, or null
    float tileLabelX;      // < 0: the middle of the tile
    float tileLabelY;
    const char* analytics; // the event of a tap, or null
    const char* storeKey;  // the key-value entry that marks the game installed
    const char* packFolder;
    const char* packName; // the pack's file name, as the download reports it
    // What the station is told once the UI controller has unpacked the pack.
    void (JavaPackListener::*packReady)();
    int packErrorText; // the language text of a failed download
    const char* packErrorBuiltIn;
    const char* loaderKey; // the name of the station's timed loader

    // --- the table's other duties ------------------------------------------------------------
    // The back-key router closes its chat, table and room choice, and its ranking among the
    // panels before them.
    bool backKeyRules;
    // The table is told when the application leaves or comes back to the foreground, and whether
    // that ends the round of tellings.
    bool toldOfLife;
    bool endsOnBackground;
    bool endsOnForeground;
    // The first purchase position number of the open table's room types 1..4 (0: none).
    int purchaseBase;
    // The session stays open when the player is sent back to the title for maintenance or a
    // broken exchange with the login server.
    bool keptOnMaintenance;

    // --- what the session's own class does -----------------------------------------------------
    // Sends the session's login record (the mini-games alike, with the push token).
    void (*logIn)(int userId, const char* sessionKey, const std::string& deviceId, int channelId, int screenClass,
                  int version, const std::string& pushToken);
    // Makes `ctr` the login and connection delegate of the session, or takes it away.
    void (*wire)(UICtr& ctr, bool on);
};

namespace games {

// The rows in game-id order, the hall's first.
struct Range {
    const GameRow* first;
    const GameRow* last;
    const GameRow* begin() const { return first; }
    const GameRow* end() const { return last; }
};
Range all();
// The mini-games' rows alone.
Range miniGames();

// The row of a game id, of a session, of a room-entry id, of a pack file name; null for none.
const GameRow* byGame(int game);
const GameRow* bySession(const CDrenakServer* session);
const GameRow* byEnterId(int id);
const GameRow* byPack(const std::string& packName);

// The session of a game id; null for an id without a row.
OnlineSession* sessionOf(int game);
// The same as a connection, as the delegate lists take it.
CDrenakServer* connectionOf(int game);
// The session of the current game: the UI controller's game id, which the login of a game's
// session sets. The panels shared by all games send on it.
OnlineSession* sessionOfCurrentGame();

// The station's loader of a game, registered from above; empty (load type -1) until then.
void setLoader(GAME_ID game, GameLoader loader);
const GameLoader& loaderOf(int game);

} // namespace games
