#pragma once
// The forest party's history: the box at the bottom of the table that a touch slides open and shut,
// holding the last 32 results as figures (the newest first, eight a row) with their special marks
// and side. The part owns the box and its figures; a result's winning figure flies into it.
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "minigames/forest_party/SLWHSprites.h"
#include "net/SLWHRound.h"

namespace eng {
class Node;
class Touch;
} // namespace eng

namespace slwh {

class ForestHistory {
public:
    static constexpr float kClosedY = -288;
    static constexpr float kOpenY = -8;

    // The box at the bottom middle of `table`, shut.
    void build(eng::Node& table);
    // The figure becomes the newest record (the oldest goes beyond 32).
    void add(AnimalSprite* figure);
    void clear();
    // The records of a snapshot, oldest first.
    void fill(const std::vector<SLWHHistoryEntry>& entries);
    // A touch at `at` (table coordinates) inside the box slides it open or shut; whether it was.
    bool touched(const eng::Vec2& at);

    eng::Node* box() const { return box_; }
    const eng::Vector<AnimalSprite*>& records() const { return records_; }

private:
    eng::Node* box_ = nullptr;
    eng::Vector<AnimalSprite*> records_;
};

} // namespace slwh
