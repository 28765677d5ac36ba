#pragma once
// One walking crab of the crab game: the animated body of its item row's fish type with the
// crab's value painted on it, the row it walks in and the id it was given when it was made.
#include "fishing/fish/SwimFish.h"

class CrabItem : public SwimFish {
public:
    // Null when the item row is missing, is no crab row (type 15) or its picture field is not
    // exactly two numbers (fish type, attach type).
    static CrabItem* createWithInfo(int itemId, int kind, int crabId);
    bool initWithInfo(int itemId, int kind, int crabId);

    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int id) { itemId_ = id; }
    virtual int getCrabId() const { return crabId_; }
    virtual void setCrabId(int id) { crabId_ = id; }
    // 1, 2 or 3: the row the crab walks in.
    int getKind() const { return kind_; }
    // The signed length of its walk across the screen (+1480 to the right, -1480 to the left).
    float getWalkDistance() const { return walkDistance_; }
    void setWalkDistance(float d) { walkDistance_ = d; }

    const char* typeName() const override { return "CrabItem"; }

private:
    int kind_ = 1;
    float walkDistance_ = 0;
    int itemId_ = 0;
    int crabId_ = 0;
};
