#pragma once
// A betting chip of one denomination, used by the mini-games.
#include "engine/graphics/Sprite.h"

// The denominations; each value is its face value.
enum CHOU_MA_TYPE : int {
    CHOU_MA_10 = 10,
    CHOU_MA_20 = 20,
    CHOU_MA_50 = 50,
    CHOU_MA_100 = 100,
    CHOU_MA_200 = 200,
    CHOU_MA_500 = 500,
    CHOU_MA_1K = 1000,
    CHOU_MA_2K = 2000,
    CHOU_MA_5K = 5000,
    CHOU_MA_10K = 10000,
    CHOU_MA_20K = 20000,
    CHOU_MA_50K = 50000,
    CHOU_MA_100K = 100000,
};

class ChouMaSprite : public eng::Sprite {
public:
    // Null for a value outside the denominations or a missing picture.
    static ChouMaSprite* createWithType(CHOU_MA_TYPE type);
    virtual bool initWithType(CHOU_MA_TYPE type);
    // The picture of a denomination, null for any other value.
    static const char* pictureOf(CHOU_MA_TYPE type);

    virtual CHOU_MA_TYPE getType() const { return type_; }
    virtual void setType(CHOU_MA_TYPE type) { type_ = type; }

    const char* typeName() const override { return "ChouMaSprite"; }

protected:
    CHOU_MA_TYPE type_ = CHOU_MA_10;
};
