#pragma once
// The forest party's values as the server sends them: the figure kinds, the colours, the side
// results, the special kinds and the room status; and the ring, fixed for every round.
namespace slwh {

// 0..3 the animals, 4..7 their golden figures, 8..11 the animals marked as a three-colour win,
// 12..14 the four-animal icon, 15 the lamp-run icon.
enum AnimalType : int {
    AT_Rabbit = 0,
    AT_Monkey = 1,
    AT_Panda = 2,
    AT_Lion = 3,
    AT_GoldenRabbit = 4,
    AT_GoldenMonkey = 5,
    AT_GoldenPanda = 6,
    AT_GoldenLion = 7,
    AT_ThreeColourFirst = 8,
    AT_ThreeColourLast = 11,
    AT_FourAnimals = 12,
    AT_FourAnimalsLast = 14,
    AT_LampRun = 15,
};

enum AnimalColor : int { AC_Red = 0, AC_Green = 1, AC_Yellow = 2, AC_Grey = 3 };

enum ZHUANGHEXIAN : int { ZHX_Banker = 0, ZHX_Player = 1, ZHX_Tie = 2 };

// The special kind of a result.
enum SpecialKind : int {
    SK_None = 0,
    SK_Lightning = 1,
    SK_ThreeColours = 2,
    SK_FourAnimals = 3,
    SK_Jackpot = 4,
    SK_LampRun = 5,
};

enum RoomStatus : int { RS_Betting = 0, RS_Result = 2 };

// A seat 1..6: 1..3 the left column from the top, 4..6 the right one.
using PlayerPos = int;

constexpr int kRingSize = 24;
constexpr int kLampCount = 10;
constexpr int kHistoryCap = 32;

// The animal of each figure of the ring, in ring order.
constexpr AnimalType kRingAnimals[kRingSize] = {
    AT_Lion,        AT_Monkey, AT_Rabbit, AT_Monkey, AT_Panda,      AT_GoldenRabbit, AT_Monkey,       AT_Lion,
    AT_Panda,       AT_Monkey, AT_Rabbit, AT_Monkey, AT_GoldenLion, AT_Rabbit,       AT_Monkey,       AT_Rabbit,
    AT_GoldenPanda, AT_Rabbit, AT_Monkey, AT_Lion,   AT_Panda,      AT_Rabbit,       AT_GoldenMonkey, AT_Rabbit,
};

// The four plain animals of a kind (golden figures count as their animal); -1 for other kinds.
constexpr int plainAnimal(int kind) { return kind >= 0 && kind <= 3 ? kind : (kind >= 4 && kind <= 7 ? kind - 4 : -1); }

// The special kind of the last result of the registered table (key 101); -1 when no table exists.
int tableSpecialKind();

} // namespace slwh
