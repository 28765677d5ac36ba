#pragma once
// A mini-game's room choice (blackjack 48, forest party 103, birds and beasts 203, fruit machine
// 303), as the UI controller asks it while it takes the player from the hall to the game's server:
// the room type the player tapped goes into the room-entry request, and a refused entry reaches it.
namespace eng {
class Ref;
}

class MiniGameRoomsScreen {
public:
    // The room type picked last (sent in the room-entry request).
    virtual int getChooseType() const = 0;
    // The betting games' room choices: the room-entry reply came, so their own spinner goes.
    virtual void closeSpinner() {}
    // The betting games' room choices: picks a room the player's gold fits (the confirm of the
    // "gold above the room's limit" message).
    virtual void chooseFitRoom(eng::Ref* sender) { (void)sender; }

protected:
    ~MiniGameRoomsScreen() = default;
};
