#pragma once
// What the match panels share: the one entry-cost check, the join request, the join-reply codes,
// the seating of a successful join at the fishing table and the texts they format.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/MsgParam.h"
#include "net/msg/MatchMsgs.h"
#include "shell/TipPanel.h"

namespace eng {
class ArmatureDisplay;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
struct Vec2;
} // namespace eng

namespace match {

// The match id the next join of an unfinished match joins (one for the whole program).
int& notOverMatchId();

// A language text used as a format with one value: the first "%d" or "%s" is replaced by the
// value as text, and nothing else of the text is read as a format (the table is downloaded).
std::string fillIn(int textId, const std::string& value);
std::string fillIn(int textId, long long value);
// The match's name in the analytics events (null for a match without one).
const char* eventName(int matchId);
// The room rule row's name of a match (online id 1), empty when there is none.
std::string matchName(int matchId);

// The texts a panel shows when a condition is not met (kinds 102, 103, 104).
struct EntryTexts {
    int gold = 1003;
    int diamonds = 6018;
    int trophies = 10135;
};
// Checks the conditions in order against the player's gold, diamonds and trophies (signed; a
// negative amount counts as 0); the first one short shows its box and false comes back.
bool entryCheckPasses(const std::vector<BS_ConditionItem>& conditions, const EntryTexts& texts);

// 46007 with the match id, then the backpack list (44100).
void sendJoin(int matchId);
// Joins `matchId` once the table's resources are loaded (loading them through the loading screen
// first when they are not), under the shared spinner.
void joinWhenLoaded(int matchId);

// A join refused: the open fishing table closes, the lobby and the hall show.
void closeMatchTable();
// A refused join's message box as the join-reply code table gives it: its text and button layout.
// `ownRow` is false for a code the table has no row of its own for (its text is the fallback
// 7019), and for 9156 without the byte that names the unfinished match; a 9156 that names it
// stores that match in notOverMatchId().
struct JoinRefusal {
    std::string text;
    TipPanelType type = TipPanelType_OK;
    bool ownRow = false;
};
JoinRefusal joinRefusalOf(uint32_t status, const MsgParam& param, int matchId);
// Whether the hall asks for its list again after the code (9158, 9159, 9175, 9177).
bool refreshesHall(uint32_t status);

// The message box of a refused join (46007, 47006 codes). `matchId` names the match of the row;
// `joinNotOver` runs on the OK of 9156 (the unfinished match's id is then in notOverMatchId());
// `refreshHall` after the codes that ask for a fresh list.
void showJoinRefusal(uint32_t status, const MsgParam& param, int matchId, const std::function<void()>& joinNotOver,
                     const std::function<void()>& refreshHall);

// A successful join (46007 or 47006 body): the players are seated at the fishing table (reused or
// built), the lobby and the hall close and the table gets the body. False when the body cannot
// be read (nothing is seated).
bool seatAtMatchTable(const MsgParam& param);

// A button of two pictures with a caption, named `name`, added to `menu` at `at`.
eng::MenuItemSprite* addButton(eng::Menu* menu, const char* normal, const char* pressed, const std::string& caption,
                               const std::string& name, const eng::Vec2& at, const std::function<void()>& onTap);
// The frame of the match screens around their middle: the middle plate (1066 x 603 at the
// middle of `width`, 310 up) at `middleZ`, and its four side pieces above it ("frame_down",
// "frame_left", "frame_right", "frame_up"). Returns the lower piece, whose height places what
// stands on it.
eng::Sprite* addMiddleFrame(eng::Node* content, float width, int middleZ);
// The skeletal animation "<base>_ske.json" with its "<base>_tex.json" atlas, playing `playTimes`
// (-1 for ever); null when it cannot be built.
eng::ArmatureDisplay* skeleton(const char* base, int playTimes);
// "HH:MM:SS" of a count of seconds (hours past 24 keep counting).
std::string timeText(int seconds);
// An amount as the match panels write it: 9999, 1.5万, 1.2百万 (texts 11030 and 11029).
std::string amountText(int amount);

} // namespace match
