#include "shell/PlayerCardScreen.h"

#include "data/Player.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

PlayerCardScreen* openPlayerCard(Player* player) {
    if (!player) return nullptr;
    // The caller's player may be released by the card's own previous one.
    eng::RefPtr<Player> keep(player);
    return UICtr::shareUICtr()->openPanel<PlayerCardScreen>(UILK_PlayerInfoPanel_2, [&keep](PlayerCardScreen* card) {
        card->setShownPlayer(keep.get());
    });
}
