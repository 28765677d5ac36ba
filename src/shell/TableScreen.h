#pragma once
// What the shell asks of the fishing table (layer key 5): room entry builds it from the table
// snapshot, seats the players and starts the scene; the busy spinner and the message box look at
// its state; the purchase code reads its room kind; the top-up offer pauses its idle checks; the
// back key asks it whether to leave; it is told when the application leaves the foreground and
// comes back; the shop, backpack, reward, chat and crab screens use its cannon, item buttons and
// chat tips. The fishing table implements it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/Layer.h"
#include "shell/AppLifeScreen.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RoomScreen.h"

namespace eng {
class Menu;
class MenuItemSprite;
} // namespace eng
class CannonSprite;
class LoadingCircleLayer;
class Player;
class TableItemButton;
enum CANNOT_TYPE : int;
enum PlayerPos : int;
enum RoomType : int;

class TableScreen : public eng::Layer, public DRBasePanelDelegate, public RoomScreen, public AppLifeScreen {
public:
    // --- room entry ------------------------------------------------------------------------------
    // 1 for the normal rooms, 2 for the match rooms of kinds 21 to 24 and 31 to 34, 3 otherwise.
    virtual int currentRoomBelongToRoomType() const = 0;
    virtual void leftGameLayer() = 0;
    // The device back key while the table shows: asks whether to go back to the lobby.
    virtual void onBackMenuTouched() = 0;
    virtual void setRoomId(int roomId) = 0;
    virtual void setTableId(int tableId) = 0;
    virtual int getSceneID() const = 0;
    virtual void setSceneID(int sceneId) = 0;
    // My server seat; seats 1 and 2 turn the table.
    virtual void setServerPostion(int serverSeat) = 0;
    virtual void hideAllCannons() = 0;
    virtual void setRoomEnvironmentByRoomType(RoomType type) = 0;
    // Seats a player at a server seat (null empties the seat).
    virtual void playerComeIn(Player* player, int serverSeat, int cannonLevel, CANNOT_TYPE type, int itemLevel,
                              int extra) = 0;
    // My cannon stops firing.
    virtual void endMyShot() = 0;
    // A finger held on the table across the rejoin fires again.
    virtual void resumeHeldFiring() = 0;
    // The scene's fish still alive (u16 count, then u16 ids), `elapsedMs` into the scene.
    virtual void addSceneFish(int elapsedMs, const uint8_t* alive, size_t aliveLen) = 0;

    // --- the busy spinner: the time the table started waiting for a seat, -1 when it is not ---
    virtual int64_t getWaitSitDownTime() const = 0;
    virtual void setWaitSitDownTime(int64_t millis) = 0;

    // --- the message box: auto-fire stops on the cannon-type error -----------------------------
    virtual bool getIsAutoShotting() const = 0;
    virtual void setIsAutoShotStats(bool on) = 0;
    virtual void closeTuoguan() = 0;

    // --- the shop: the wait for a top-up bought at the table ends --------------------------------
    virtual void endTopUpWait() = 0;

    // --- the top-up offer: the table's relief flag, its top-up button and purchase spinner, and
    // the idle leave checks, which stop while the offer covers the table and come back when it
    // closes (the leave countdown too when its tip shows) ------------------------------------------
    virtual void setIsBcjbing(bool on) = 0;
    virtual eng::MenuItemSprite* getBcjbBtn() const = 0;
    virtual LoadingCircleLayer* getBcjbLoading() const = 0;
    virtual void pauseLeaveChecks() = 0;
    virtual void resumeLeaveChecks() = 0;
    // The top-up button shows when my gold is below one shot in a room that sells it.
    virtual void updateBcjbBtnVisible() = 0;

    // --- the screens over the table: my seat and cannon, today's shots (the room kind is the
    // room screen's getRoomType) ---------------------------------------------------------------
    // My seat as the table shows it (the chat tips go over it).
    virtual PlayerPos getMyPostion() const = 0;
    // My seat's cannon, null while the seat is empty.
    virtual CannonSprite* getMyCannon() const = 0;
    // The shots left today under the bullet limit.
    virtual int getBulletNum() const = 0;

    // --- the item buttons: the three consumables and the warhead column ---------------------------
    virtual TableItemButton* getJmzbBtn() const = 0;
    virtual TableItemButton* getZmzxBtn() const = 0;
    virtual TableItemButton* getHjhlBtn() const = 0;
    // The button that opens the warhead column, and the column's menu (entries tagged by item id).
    virtual eng::MenuItemSprite* getSsdwBtn() const = 0;
    virtual eng::Menu* getSsdwMenu() const = 0;
    // Opens or closes the warhead column (`closeOnly` only closes it).
    virtual void ssdwMenuBeTouched(bool closeOnly) = 0;
    // The drill icon on my cannon shows the item.
    virtual void setSSDWIconByItemId(int itemId) = 0;
    // The drill item charges my cannon.
    virtual void onSSDWBeTouched() = 0;
    // A touch of the table places the chosen warhead of the column (cleared once it is placed).
    virtual void setIsHJDTBeUse(bool on) = 0;
    // The sight over the table shows (pulsing) or hides.
    virtual void setSightingIconVisible(bool visible, bool pulsing) = 0;

    // --- the chat: a face or a text over a seat, by screen seat ----------------------------------
    virtual void showFaceTip(int screenSeat, int face) = 0;
    virtual void showFontTip(int screenSeat, const std::string& text) = 0;

protected:
    ~TableScreen() override = default;
};
