#pragma once
// The cannon kinds of a seat, one row per kind: its family and group, the barrel art and cannon
// node it shows, its fire sound, where its bullets leave the barrel, how often it fires and how
// fast its bullets fly, and the backpack items that stand for it. The seat cannon, the fishing
// table and the UI controller read these rows instead of telling the kinds apart themselves.
//
// CANNOT_TYPE is one plain integer enumeration; the player model and the fish only declare it.
// The groups: the normal cannon; owned special cannons with level buttons and an item level;
// special cannons without level buttons, most held for 60 seconds; item and crab cannons that end
// after their shot or after 60 seconds. 50 to 58 are the crab-catching launchers.
#include "engine/base/Types.h"

#include <cstddef>
#include <cstdint>

enum CANNOT_TYPE : int {
    CANNON_NORMAL = 0,
    CANNON_SCATTER_CRAB = 1,
    CANNON_ICE_TIMED = 2,
    CANNON_SAKURA_TIMED = 3,
    CANNON_SAKURA = 4,
    CANNON_SCATTER = 5,
    CANNON_ICE = 6,
    CANNON_TRACKING_FIXED = 7,
    CANNON_TRACKING = 8,
    CANNON_ELECTRO_TIMED = 9,
    CANNON_ELECTRO = 10,
    CANNON_LASER_TIMED = 13,
    CANNON_LASER = 14,
    CANNON_LASER_BEAM = 15, // the laser cannon while its energy beam fires
    CANNON_COMBO_TIMED = 16,
    CANNON_COMBO = 17,
    CANNON_HURRICANE_TIMED = 18,
    CANNON_HURRICANE = 19,
    CANNON_DRILL = 20,
    CANNON_DRILL_CRAB = 21,
    CANNON_FIRE = 22,
    CANNON_FIRE_CRAB = 23,
    CANNON_VORTEX = 24,
    CANNON_VORTEX_CRAB = 25,
    CANNON_BOMB = 27,
    CANNON_CRAB_LAUNCHER_FIRST = 50,
    CANNON_CRAB_LAUNCHER_LAST = 58,
};

// The barrel art of a cannon: 2 and 3 are the normal cannon's two or three barrels, the others the
// special barrels. On a bullet (and on a fish it hit) the same value is the bullet kind.
enum BarrelNum : int {
    BARREL_NONE = 0,
    BARREL_ONE = 1,
    BARREL_TWO = 2,
    BARREL_THREE = 3,
    BARREL_SCATTER = 4,
    BARREL_SAKURA = 5,
    BARREL_ICE = 6,
    BARREL_TRACKING = 8,
    BARREL_ELECTRO = 9,
    BARREL_LASER = 10,
    BARREL_LASER_BEAM = 11,
    BARREL_COMBO = 12,
    BARREL_HURRICANE = 13,
    BARREL_FIRE = 14,
    BARREL_DRILL = 15,
    BARREL_VORTEX = 16,
    BARREL_BOMB = 18,
};

// The cannon a kind is a form of: an owned or item cannon, its timed twin without level buttons
// and its crab twin share the family's way of firing and its idle animation.
enum class CannonFamily : uint8_t {
    NONE, // kinds the seat has no cannon node for
    NORMAL,
    SCATTER,
    ICE,
    SAKURA,
    TRACKING,
    ELECTRO,
    LASER,
    LASER_BEAM,
    COMBO,
    HURRICANE,
    DRILL,
    FIRE,
    VORTEX,
    BOMB,
    CRAB_LAUNCHER,
};

// How a seat comes to hold a kind and how long it keeps it.
enum class CannonGroup : uint8_t {
    NONE,
    NORMAL,
    OWNED,       // level buttons and an item level: 4, 6, 8, 10, 14, 17, 19, 27
    TIMED,       // the owned cannons' twins without buttons, held 60 s: 2, 3, 9, 13, 16, 18
    FIXED,       // the tracking cannon without buttons, not timed: 7
    BEAM,        // the laser cannon's beam, a state of 14: 15
    SKILL_TIMED, // skill items held 60 s: 5, 22
    SKILL_SHOT,  // skill items that end after their shot: 20, 24
    CRAB_TIMED,  // the crab twins of the timed skill items: 1, 23
    CRAB_SHOT,   // the crab twins of the one-shot skill items: 21, 25
    LAUNCHER,    // the crab-catching game's launchers: 50 to 58
};

// When the firing timer calls the next shot after the first.
enum class CannonFiring : uint8_t {
    EVERY_INTERVAL,         // every interval the table asks for
    EVERY_HALF_INTERVAL,    // twice as often
    EVERY_UPGRADE_INTERVAL, // the EffectType of the kind's cannon upgrade row for its item level
    BOMB_TIMER,             // the bomb cannon's own interval while aimed, else 0.33 s
    ONCE,                   // one shot, no timer
    ONCE_HOLDING_TOUCH,     // one shot that owns the cannon's touches until it ends
};

// Frames a sprite plays for ever: pattern % first .. last, `delay` seconds each.
struct CannonFrames {
    const char* pattern = nullptr;
    int first = 0, last = 0;
    float delay = 0;
};

// The cannon node of a kind, in the barrel base's space (the normal cannon's barrels and level
// plate follow its level and are built by the seat).
struct CannonNodeArt {
    const char* platform = nullptr; // null: none
    eng::Vec2 platformAt;
    bool spirals = false;         // the drill's two spirals beside the platform
    const char* barrel = nullptr; // null: the kind has no node of its own
    float barrelAnchorY = 0;
    eng::Vec2 barrelAt;
    CannonFrames barrelLoop;   // frames the barrel plays for ever (pattern null: none)
    bool barrelHidden = false; // shown only while it fires
    bool levelMenu = false;    // add, minus and switch buttons
    eng::Vec2 add, minus, sw;
    eng::Vec2 label; // the level label, or the plate carrying it
    const char* labelPlate = nullptr;
};

// The kind's entry in the seat's switch popup (name null: the popup offers none).
struct CannonSwitchEntry {
    const char* name = nullptr; // the name picture above the icon
    const char* icon = nullptr;
    bool locked = false;       // a lock shows while the player holds none of the kind's cannon item
    bool inMatches = true;     // offered in the match rooms (kinds 11 and 12)
    bool equipsByKind = false; // the renewal panel may equip the kind once its item is renewed
};

// A piece of a cannon node that a step of its idle loop or recoil moves: the barrel, the
// platform, the armed mark on the barrel, or effect slot 1..11 of the special cannons.
enum CannonPiece : int {
    PIECE_MARK = -2,
    PIECE_PEDESTAL = -1,
    PIECE_BARREL = 0,
    // 1..11: the effect slots
    PIECE_EVERY_SLOT = 12,
};

// Where a step makes its effect slot the first time the slot is needed.
enum class CannonSlotOn : uint8_t {
    NONE,          // the step only uses the slot
    BARREL,        // on the barrel at `at`
    BARREL_CENTRE, // on the barrel, `at` from its centre
    BARREL_MIDDLE, // on the barrel, at its middle x plus `at.x` and at height `at.y`
    BASE,          // on the barrel base at `at`
    SLOT_CENTRE,   // on effect slot `onSlot`, at its centre
};

// What a step does to its piece.
enum class CannonMove : uint8_t {
    NONE,         // only makes the slot
    LOOP,         // frames `first` .. `last` for ever, `delay` seconds each
    ONCE,         // the frames once
    PICTURE_LOOP, // frame `first` at once, then the frames for ever
    PICTURE_ONCE, // frame `first` at once, then the frames once
    PICTURE,      // shows the picture `frames`
    SPIN,         // turns for ever, `amount` degrees a second
    TURN,         // turns once by `amount` degrees in 0.5 s
    BOB,          // up to y `up` and down to y `down` at x `amount`, `each` seconds a way, for ever
    SHOW,
    HIDE,
    STOP,  // stops what the piece plays
    KICK,  // back `amount` points along the barrel, then to `at`, `delay` seconds each way
    BLOW,  // from height `at.y` up to `amount` over the barrel's middle, fading, in `delay`
    SPEED, // the speed wrappers of every effect slot's idle play set to `amount`
    RESET, // back where the step makes it, at full opacity
};

// One step of a cannon family's idle loop or recoil, for item levels minLevel..maxLevel.
struct CannonStep {
    int piece = PIECE_BARREL;
    int minLevel = -1000000, maxLevel = 1000000;
    CannonMove move = CannonMove::NONE;
    const char* frames = nullptr; // a printf pattern of frames, or the picture of PICTURE
    int first = 0, last = 12;
    float delay = 0.1f;
    float amount = 0, up = 0, down = 0, each = 0;
    // The slot's making (picture null: the step takes the slot as it is).
    const char* picture = nullptr;
    CannonSlotOn on = CannonSlotOn::NONE;
    int onSlot = 0;
    int z = 0;
    eng::Vec2 at;
    // Applied to the piece every time the step runs.
    bool flippedX = false;
    float scale = 0; // 0: the scale stays
};

// The steps of an idle loop or a recoil, in the order they run.
struct CannonSteps {
    const CannonStep* steps = nullptr;
    size_t count = 0;
    const CannonStep* begin() const { return steps; }
    const CannonStep* end() const { return steps + count; }
};

// What a seat offers for a kind whose cannon item the player lacks.
enum class CannonOffer : uint8_t {
    STORE,         // the store purchase of the row's product
    VIP_PANEL,     // the kind comes with a VIP level
    UPGRADE_PANEL, // the bomb cannon's upgrade panel
};

// How a switch of another seat to the kind, pushed by the server, is taken.
enum class CannonPush : uint8_t {
    NONE,          // not taken
    PLAIN,         // at item level 1, without energy
    AT_ITEM_LEVEL, // at the pushed item level and energy
};

struct CannonTypeRow {
    // Muzzle distance of kinds whose bullets leave at the top of the barrel sprite.
    static constexpr float kAtBarrelTop = -1.0e6f;

    int type = -1;
    CannonFamily family = CannonFamily::NONE;
    CannonGroup group = CannonGroup::NONE;

    // The barrel art the kind sets (BARREL_NONE: the kind keeps the one it has).
    BarrelNum barrel = BARREL_NONE;
    CannonNodeArt node;
    // The energy cannons: the picture of their energy button, and the table's next-shot bullet
    // kind that their release arms (0: no energy).
    const char* energyButton = nullptr;
    int energyRelease = 0;

    // Fire sound of the seat's own shots; "%d" takes a number from 1 to 3. Null: silent.
    const char* fireSound = "shot_1.mp3";
    // Idle animation: started with the node, after the seat's own firing stops, after a
    // replayed shot.
    bool idleOnBuild = false, idleAfterShot = false, idleAfterReplay = false;

    // Distance from the cannon's centre at which a bullet is placed, for the seat's own shots and
    // for replayed ones; kAtBarrelTop: the barrel sprite's height.
    float muzzle = kAtBarrelTop, replayMuzzle = kAtBarrelTop;
    // Added to the barrel's height above the cannon where a bullet starts.
    float muzzleLift = 0;
    CannonFiring firing = CannonFiring::EVERY_INTERVAL;
    // Seconds of one straight bullet flight of kBulletSpeed points.
    float flightSeconds = 5;
    // Fires whatever the player's gold; a shot leaves the seat's gold as it is.
    bool needsNoGold = false, costsNoGold = false;

    // The backpack cannon item of the kind (0: none) and whether its time in the backpack runs out.
    int cannonItem = 0;
    bool itemExpires = false;
    // The backpack item whose possession adds the kind to the player's owned cannons (0: none).
    int grantItem = 0;
    // The skill or crab items that turn a seat into this kind.
    int firstSkillItem = 0, lastSkillItem = -1;

    CannonSwitchEntry switchEntry;
    CannonOffer offer = CannonOffer::STORE;
    const char* product = "105";
    CannonPush pushed = CannonPush::NONE;
    // The precise-aim item button hides while the local seat holds the kind.
    bool hidesPreciseAim = false;

    // The family's idle loop (played as `idleOnBuild` and the idleAfter flags say) and the recoil of
    // every shot, by item level.
    CannonSteps idleLoop, recoil;
    // The energy gauge's bar picture of the energy cannons, built after their idle loop (null: none).
    const char* gaugeBar = nullptr;
    // The tracking cannon's idle ends its tracking: the followed fish loses its mark and goal.
    bool idleEndsTracking = false;
    // The bomb cannon reloads after its recoil's frames.
    bool reloadsAfterRecoil = false;
};

class CannonTypes {
public:
    // Length in points of one straight bullet flight.
    static constexpr int kBulletSpeed = 4000;
    // A seat's own shot is refused while more of its bullets than this are in flight.
    static constexpr int kBulletCap = 30;

    // The row of a kind; kinds without one get a row of defaults (no node, "shot_1.mp3", bullets
    // from the barrel's top, a shot every interval).
    static const CannonTypeRow& row(int type);
    static CannonFamily familyOf(int type) { return row(type).family; }
    static CannonGroup groupOf(int type) { return row(type).group; }
    // Kinds a seat holds for 60 seconds.
    static bool isTimed(int type);
    // Kinds that a skill or crab item gives for its time or its shot.
    static bool isSkill(int type);
    // Kinds a crab gives.
    static bool isCrab(int type);
    // The items that turn a seat into a skill cannon (isSkill).
    static bool isSkillItem(int itemId);

    // The kind a cannon, skill or crab item stands for; 0 for any other item.
    static int typeOfItem(int itemId);
    // The cannon item of an owned kind; 2 for every other kind.
    static int itemOfType(int type);
    // The kind that holding a backpack item grants; 0 for none.
    static int typeGrantedByItem(uint32_t itemId);

    // Seconds between two touch shots: the global parameter "bulletTimeInterval" in milliseconds
    // (0.33 s when the parameter is missing).
    static float firingInterval();
};
