#pragma once
// What the seat cannons and their bullets need of the fishing table, beyond what the fish need
// of it: the seats, the room, the table's firing state and buttons, the fish on the table, the
// removal of bullets, and the few shell services (message box, language texts, panels) that the
// table passes on. The fishing table layer implements it; it registers itself once as the open
// table (FishTableDelegate::setOpenTable) and both the fish and the cannons find it there.
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "fishing/cannon/CannonKinds.h"
#include "fishing/fish/FishTableDelegate.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Label;
class Node;
class Ref;
class Sprite;
}

class BulletSprite;
class CannonSprite;
class FishSprite;
class Player;

// The screen edge a point lies beyond.
enum WallSide : int {
    WALL_INSIDE = 0,
    WALL_TOP = 1,
    WALL_LEFT = 2,
    WALL_BOTTOM = 3,
    WALL_RIGHT = 4,
    WALL_TOP_LEFT = 5,
    WALL_TOP_RIGHT = 6,
    WALL_BOTTOM_LEFT = 7,
    WALL_BOTTOM_RIGHT = 8,
};

// What the local player's next shot releases.
enum NEXTSHOT_BULEET_TYPE : int {
    NEXTSHOT_ORDINARY = 0,
    NEXTSHOT_ELECTRO_SKILL = 1,
    NEXTSHOT_HURRICANE_SKILL = 2,
    NEXTSHOT_LASER_SKILL = 3,
    NEXTSHOT_VORTEX_ITEM = 4,
};

class CannonTableDelegate : public FishTableDelegate {
public:
    // The open fishing table, or null when none is open.
    static CannonTableDelegate* getOpenTable();

    // --- seats ---------------------------------------------------------------------------------
    // The cannon of screen seat 1..4; null for any other number, so that a seat number taken from
    // a server message never reaches the seat array unchecked.
    CannonSprite* getCannonByPos(int seat) const;
    // The screen seat of a server seat: 1 and 4, 2 and 3 swap on a turned table. A value outside
    // 1..4 comes back unchanged (and seat lookups with it find no cannon).
    int getGamePosByServerPos(int serverSeat) const;
    // The local player's screen seat, 3 or 4.
    virtual PlayerPos getMyPostion() const = 0;

    // --- room ----------------------------------------------------------------------------------
    virtual int getRoomType() const = 0;
    virtual int getRoomId() const = 0;
    // The server line id that, with the room id, finds a normal room's rule row.
    virtual int getOnLineId() const = 0;

    // --- firing state --------------------------------------------------------------------------
    // Remaining daily bullets of a bullet-limited room; below 0 means used up.
    virtual int getBulletNum() const = 0;
    virtual void setBulletNum(int count) = 0;
    // Refreshes the remaining-bullet counter.
    virtual void updateBulletNum() = 0;
    virtual bool getIsAutoShotting() const = 0;
    virtual void setIsAutoShotting(bool on) = 0;
    // Auto-fire switched on by the player.
    virtual bool getIsAutoShotStats() const = 0;
    virtual void setIsAutoShotStats(bool on) = 0;
    virtual void setIsLSLZPCacShot(bool on) = 0;
    virtual void setLastShotTime(int64_t millis) = 0;
    // False while the table refuses every shot (a match waiting to start or over).
    virtual bool getIsShotEnabled() const = 0;
    // Called just before every shot record is sent (send time in ms modulo 1 000 000 000).
    virtual void onCannonShot(unsigned bulletId, int64_t sendTime) = 0;
    // Takes the bullet out of its seat cannon's bullet map and off the table.
    virtual void removeBullet(BulletSprite* bullet) = 0;
    // Every fish on the table, in the order they were added.
    virtual const eng::Vector<FishSprite*>& getFishVector() const = 0;
    virtual void setBulletTpye(NEXTSHOT_BULEET_TYPE type) = 0;

    // --- buttons and effects -------------------------------------------------------------------
    // Switches auto-fire off.
    virtual void closeTuoguan() = 0;
    // The auto-fire button's handler (toggles auto-fire).
    virtual void tuoguanBtnTouched(eng::Ref* sender) = 0;
    virtual void setTuoguanEnable(bool enabled) = 0;
    virtual void setTuoGuanZMZXisVisible(bool autoFire, bool preciseAim) = 0;
    virtual void setSightingIconVisible(bool visible, bool pulsing) = 0;
    // The table's start banner.
    virtual eng::Sprite* getStartS() = 0;
    virtual void closeJiNengScreenEffect() = 0;
    // The electromagnetic chain hit from a goal fish (it also reports the hit fish).
    virtual void showdcpZMZX(BulletSprite* bullet, FishSprite* goalFish) = 0;

    // --- what the seats' switches, items and counters show on the table -------------------------
    // The label of the local seat's timed-cannon countdown.
    virtual eng::Label* getCountdownL() const = 0;
    // The precise-aim item button.
    virtual bool isZmzxBtnVisible() const = 0;
    virtual void setZmzxBtnVisible(bool visible) = 0;
    // The full-screen overlay of a skill cannon.
    virtual void showJiNengScreenEffect() = 0;
    // The match clock set to `seconds` (negative ones count as 0); `hideClock` keeps it hidden.
    virtual void setMatchTime(int seconds, bool hideClock) = 0;
    // A seat's new match score re-ranks the seats.
    virtual void updatePlayerRankByScore(int screenSeat, int score) = 0;
    // The alloy drill's vortex at a point: with the local seat's shot and hit reports, or shown only.
    virtual void showAndKFSSDWS(const eng::Vec2& point, int itemOrBulletType) = 0;
    virtual void justShowSSDWS(const eng::Vec2& point, int itemOrBulletType) = 0;
    // A landed golden conch: the table takes its data (false when the list does not hold), then
    // calls its fish at the conch and removes the conch.
    virtual bool setCallFishData(const uint8_t* data, size_t len) = 0;
    virtual void showHJHLFish(eng::Node* conch) = 0;

    // --- shell services the table passes on ----------------------------------------------------
    // The shared message box with a button layout; `onOk` (may be empty) runs on its OK button.
    virtual void showTipPanel(const std::string& text, int type, std::function<void()> onOk) = 0;
    // A text of the language table.
    virtual std::string getMLWById(int id) = 0;
    // The lobby's offer to move to a room that fits the player's gold.
    virtual void chooseTRFromGL() = 0;
    // Opens the card panel of another seated player.
    virtual void showPlayerInfoPanel(Player* player) = 0;

protected:
    // The cannon of a screen seat; called with 1..4 only.
    virtual CannonSprite* seatCannon(int seat) const = 0;
    // The local player's server seat; 1 and 2 turn the table.
    virtual int getServerPostion() const = 0;
};
