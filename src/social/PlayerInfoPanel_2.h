#pragma once
// The card panel of a player (layer key 13). Opened with activate() once added to the UI scene and registered.
#include "data/Player.h"
#include "shell/BaseTouchPanel.h"
#include "shell/PlayerCardScreen.h"

class PlayerInfoPanel_2 : public BaseTouchPanel, public PlayerCardScreen {
public:
    static PlayerInfoPanel_2* create();
    bool init() override;

    // Opens the card of that player (kept while the panel lives).
    void activateWithPlayer(Player* player);
    void setShownPlayer(Player* player) override { player_ = player; }
    Player* getShownPlayer() const override { return player_.get(); }
    // The large picture of the shown player: kept in its file and marked fresh in the avatar
    // dictionary; a missing or failed reply is ignored.
    void OnBHICompleted(eng::HttpClient* client, eng::HttpResponse* response) override;

    const char* typeName() const override { return "PlayerInfoPanel_2"; }

protected:
    eng::RefPtr<Player> player_;
};
