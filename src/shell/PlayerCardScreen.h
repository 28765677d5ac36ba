#pragma once
// The card panel of a player (layer key 13).

namespace eng {
class HttpClient;
class HttpResponse;
}
class Player;

class PlayerCardScreen {
public:
    // The player the card shows when it opens (kept while the panel lives).
    virtual void setShownPlayer(Player* player) = 0;
    virtual Player* getShownPlayer() const = 0;
    // The reply to the card's request for its player's large picture.
    virtual void OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response) = 0;

protected:
    ~PlayerCardScreen() = default;
};

// Opens the card of `player` over the screen registry (the registered card, or a new one, shows
// that player); null for a null player or without a card screen. The opener sends the 44014 that
// completes the card when it wants fresh details.
PlayerCardScreen* openPlayerCard(Player* player);
