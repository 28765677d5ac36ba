#pragma once
// The plate of a seat beside its cannon: the player's plate (head button, name, level and
// experience bar) and the counter frames of the room kinds with their numbers. The part builds and
// owns these nodes; the seat cannon (which has the plate as a base, so that its display
// operations read the nodes by their names) fills them and says which counters a room kind shows.
namespace eng {
class Label;
class Menu;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
} // namespace eng

class PlayerHeadItem;

// What the plate needs of its seat.
class CannonPlateHost {
public:
    // The head button was touched.
    virtual void headTouched(eng::Ref* sender) = 0;

protected:
    ~CannonPlateHost() = default;
};

class CannonSeatPlate {
public:
    // The eight counter frames and their numbers.
    enum Counter { GOLD, DIAMOND, TICKET, MATCH_SCORE, BULLET_ICONS, BULLET_COUNT, SHOT_COUNT, DRILL_RINGS, COUNTERS };

protected:
    CannonSeatPlate() = default;
    ~CannonSeatPlate() = default;

    // Builds the plate and the counter frames (all hidden) on `seat` for screen seat 1..4; the
    // top seats 1 and 2 (`turned`) hang them upside down. The head button (telling `host` of its
    // touches), or null.
    PlayerHeadItem* buildPlate(eng::Node* seat, int seatNo, bool turned, CannonPlateHost& host);

    eng::ProgressTimer* expBar = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Label* playerLevelLabel = nullptr;
    eng::Sprite* playerPlate = nullptr;
    eng::Menu* headMenu = nullptr;
    eng::Sprite* counterFrames[COUNTERS] = {};
    eng::Label* counterLabels[COUNTERS] = {};
};
