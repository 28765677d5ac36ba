#pragma once
// Mini-game room entry: once a mini-game session has logged in, the room-entry request (44151
// blackjack, 44201 forest party, 44301 birds and beasts, 44401 fruit machine) goes out with the
// room type picked on the game's room choice, or, when an open betting table logged in again, with
// that table's room type. The entry reply builds the game's table through the screen registry (the
// shell names no mini-game class), registers and activates it and hands it the reply; a refusal
// brings the room choice back with its message.
#include <cstdint>

#include "net/MsgParam.h"

struct GameRow;
class UICtr;

class MiniGameEntry {
public:
    // Each mini-game is known by its row (shell/GameRows.h).
    using Game = GameRow;

    explicit MiniGameEntry(UICtr& ctr) : ctr_(ctr) {}
    MiniGameEntry(const MiniGameEntry&) = delete;
    MiniGameEntry& operator=(const MiniGameEntry&) = delete;

    // An open betting table's session logged in again (a reconnection): the table asks to enter
    // again with its own room type when it is registered and open; otherwise the player is told
    // that the connection timed out and goes back to the title screen.
    void reenterTable(const Game& game);
    // The room-entry request with the room type of the game's room choice, and for the betting
    // games the backpack list on the same session. Nothing while the room choice is not open.
    void sendEnterRequest(const Game& game);

    // The room-entry replies (each game's by its row's entry id), from the game's own session
    // only. An acceptance cut short is dropped with its log line and is no answer: the wait for
    // it runs on to its time-out.
    void onEnterReply(int id, MsgParam& param);

private:
    // Whether the table opened (false: the acceptance was cut short).
    bool openTable(const Game& game, int id, MsgParam& param);
    // A betting game's refusal 9113 / 9114 puts the room choice back before its message.
    void restoreRoomChoice(const Game& game);

    UICtr& ctr_;
};
