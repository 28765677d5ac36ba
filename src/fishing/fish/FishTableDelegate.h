#pragma once
// What a fish needs of the fishing table it swims on: the seat-dependent coordinate conversions,
// the room class, the table's effects and the removal of a fish. The fishing table layer
// implements it and registers itself as the open table while it is registered under its layer
// key; fish ask `getOpenTable()` where the game asks whether the table is open.
#include "engine/base/Types.h"

#include <cstdint>

#include <string>

namespace eng {
class Node;
}

class FishSprite;

class FishTableDelegate {
public:
    virtual ~FishTableDelegate();

    // The open fishing table, or null when none is open.
    static FishTableDelegate* getOpenTable();
    // The table registers itself when it opens and clears the entry (null) when it closes.
    static void setOpenTable(FishTableDelegate* table);
    // Counts the changes of the open table (each registration, each clearing), so that a view of
    // it worked out once (a cast) can tell when to work it out again.
    static unsigned openTableChanges();

    // The table node itself: fish and the effects that outlive them are its children.
    virtual eng::Node* getTableNode() = 0;
    // Whether the table is shown (between its activation and its deactivation).
    virtual bool isTableActive() const = 0;
    // Whether the local player's server seat is 1 or 2: the table is seen turned by half a circle.
    virtual bool isTableTurned() const = 0;
    // The screen size in design points that the conversions scale to.
    virtual eng::Size getTableScreenSize() const = 0;
    // 1 for the normal rooms (kinds 1 to 4 and 13), 2 for 21 to 24 and 31 to 34, 3 otherwise.
    virtual int currentRoomBelongToRoomType() const = 0;
    static int roomClassOf(int roomType) {
        if ((roomType >= 1 && roomType <= 4) || roomType == 13) return 1;
        if ((roomType >= 21 && roomType <= 24) || (roomType >= 31 && roomType <= 34)) return 2;
        return 3;
    }

    // Takes the fish off the table's fish list and out of the scene.
    virtual void removeFish(FishSprite* fish) = 0;

    // --- effects of the death show, all placed on the table -----------------------------------
    // A table that shows none of them (a test table, a benchmark) keeps these empty defaults.
    virtual void showFishDieRippleTx(const eng::Vec2& /*point*/) {}
    virtual void showFishDieRedLightTx(const eng::Vec2& /*point*/) {}
    virtual void showJBBombAnimation(const eng::Vec2& /*point*/) {}
    virtual void shakeScreen() {}
    virtual void showExplosionEffect() {}
    virtual void showMiddeFishStatisticTXByParameter(int /*fishType*/, int /*attachType*/, const eng::Vec2& /*from*/,
                                                     const eng::Vec2& /*to*/, int /*gold*/, float /*time*/) {}
    virtual void showGoldNumRollTx(int /*gold*/, const eng::Vec2& /*from*/, const eng::Vec2& /*to*/, float /*time*/,
                                   int /*rollParameter*/) {}
    // A burst of gold pieces around the table's child with that tag.
    virtual void showGoldTx2(int /*tag*/) {}

    // --- coordinate conversions --------------------------------------------------------------
    // A configuration offset in 1/10000 of the screen, negated on a turned table, in whole pixels.
    // The 16-bit forms take a message field and read it as a signed number (65535 is -1).
    int widthFromConfigToClient(int value) const;
    int heightFromConfigToClient(int value) const;
    int widthFromConfigToClient(unsigned short value) const { return widthFromConfigToClient(asSigned(value)); }
    int heightFromConfigToClient(unsigned short value) const { return heightFromConfigToClient(asSigned(value)); }
    // A server coordinate (0..10000 across the screen), mirrored on a turned table, in whole pixels.
    int widthFromServerToClient(int value) const;
    int heightFromServerToClient(int value) const;
    int widthFromServerToClient(unsigned short value) const { return widthFromServerToClient(asSigned(value)); }
    int heightFromServerToClient(unsigned short value) const { return heightFromServerToClient(asSigned(value)); }

    // A curve offset in screen pixels as this table shows it: negated when the table is turned,
    // never scaled.
    float widthFromLine2ToClient(float dx) const { return isTableTurned() ? -dx : dx; }
    float heightFromLine2ToClient(float dy) const { return isTableTurned() ? -dy : dy; }
    // A curve offset as the screen shows it: negated when the open table is turned.
    static eng::Vec2 vec2FromLine2ToClient(const eng::Vec2& p);
    // A design point as the screen shows it: mirrored about the screen centre on a turned table.
    static eng::Vec2 changePosBySide(const eng::Vec2& p);
    // Whether an open table is turned.
    static bool isOpenTableTurned();

private:
    static int asSigned(unsigned short value) { return static_cast<int16_t>(value); }
    // value / 10000 of a screen length, in double precision, truncated toward zero.
    static int fractionOf(float length, int value) { return static_cast<int>(length * (value / 10000.0)); }
};
