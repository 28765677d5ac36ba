#pragma once
// The lobby's header: the player's avatar, name and sex, and the three counters of gold, diamonds
// and prize tickets on their plates. The buttons beside the plates are function buttons of the
// lobby's menu (LobbyButtons), placed by the plates' positions here.
#include "engine/base/Types.h"

class ChooseRoomLayer;
class PlayerHeadItem;

namespace eng {
class Label;
class Menu;
class Sprite;
}

class LobbyHeader {
public:
    // The row of the three plates, and the plates' centres in the wide and the narrow arrangement
    // (the ticket plate shows only in the wide one).
    static constexpr float kPlateY = 655;
    static constexpr float kGoldPlateX = 330;
    static constexpr float kDiamondPlateX = 580;
    static constexpr float kTicketPlateX = 830;
    // A plate's button stands this far right of the plate's centre.
    static constexpr float kPlateButtonDX = 105;
    // The size of the name and the counters' numbers.
    static constexpr float kFontSize = 30;

    explicit LobbyHeader(ChooseRoomLayer& lobby) : lobby_(lobby) {}
    LobbyHeader(const LobbyHeader&) = delete;
    LobbyHeader& operator=(const LobbyHeader&) = delete;

    // Builds the header into the lobby; the avatar is an item of `menu`. The narrow arrangement
    // has no ticket counter.
    void build(eng::Menu* menu, bool narrow);
    // Counters, name and its colour, sex icon and avatar from the player model.
    void refresh();
    // Rebinds the avatar to the current player.
    void updateHeadItem();

    // The number the gold counter shows (its text read as a decimal number).
    int shownGold() const;
    void showGold(int gold);
    void showDiamonds(int diamonds);

    eng::Label* getGoldNumL() const { return goldNumL_; }
    eng::Label* getDiamondNumL() const { return diamondNumL_; }
    eng::Label* getDjNumL() const { return djNumL_; }
    eng::Label* getNameL() const { return nameL_; }
    eng::Sprite* getSexIconMale() const { return sexIconMale_; }
    eng::Sprite* getSexIconFemale() const { return sexIconFemale_; }
    PlayerHeadItem* getHeadItem() const { return headItem_; }

private:
    // A plate with its icon and its number label; hidden unless `shown`.
    eng::Label* addCounter(float plateX, eng::Sprite* icon, bool shown);
    // The name's colour, glow and outline for a VIP level.
    void colourName(int vipLevel);

    ChooseRoomLayer& lobby_;
    PlayerHeadItem* headItem_ = nullptr;
    eng::Label* nameL_ = nullptr;
    eng::Sprite* sexIconMale_ = nullptr;
    eng::Sprite* sexIconFemale_ = nullptr;
    eng::Label* goldNumL_ = nullptr;
    eng::Label* diamondNumL_ = nullptr;
    eng::Label* djNumL_ = nullptr;
};
