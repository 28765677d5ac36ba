#pragma once
// The records the fishing table receives, one struct per message id, each with one parse step
// over the bounded payload reader. A parse fails when the payload is shorter than the record, a
// count claims more entries than were received, or a server seat lies outside 1..4.
#include "engine/base/Ref.h"
#include "net/PayloadReader.h"

#include <cstdint>
#include <string>
#include <vector>

// 44004 with status 0: the acknowledgement of one of my shots.
struct NetCmd_ShotReply {
    static constexpr int kId = 44004;
    int32_t shotValue = 0;  // gold after the shot, or the remaining count in counted rooms
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    uint32_t bulletId = 0;
    uint8_t energy = 0;
    bool parse(PayloadReader& r);
};

// 44004 with status 9167 or 9169: the cannon to return to.
struct NetCmd_ShotCannonRecord {
    static constexpr int kId = 44004;
    uint16_t cannonType = 0;
    uint8_t extra = 0;
    uint16_t itemLevel = 0;
    bool parse(PayloadReader& r);
};

// 45003: a player sits down.
struct NetCmd_PlayerSitDown {
    static constexpr int kId = 45003;
    int seat = 0;
    uint32_t userId = 0;
    int sexCode = 0;
    int hasHeadIcon = 0;
    uint32_t gold = 0;
    int userType = 0;
    uint32_t cannonLevel = 0;
    uint16_t level = 0;
    uint16_t levelRatio = 0;
    std::string nickName;
    uint32_t matchScore = 0;
    bool parse(PayloadReader& r);
};

// 45004: a player leaves.
struct NetCmd_PlayerLeave {
    static constexpr int kId = 45004;
    int seat = 0;
    uint32_t userId = 0;
    bool parse(PayloadReader& r);
};

// 45001: another seat's shot.
struct NetCmd_OtherShot {
    static constexpr int kId = 45001;
    int seat = 0;
    uint32_t bulletId = 0;
    uint32_t cannonLevel = 0;
    int kind = 0;
    uint32_t target = 0;
    uint32_t shotValue = 0;
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    uint8_t itemLevel = 0;
    uint8_t energy = 0;
    bool parse(PayloadReader& r);
};

// The catch record of the 44005 reply and the 45002 push.
struct CatchRecord {
    struct Caught {
        uint32_t fishId;
        int16_t ratio;
    };
    struct Drop {
        uint32_t fishId;
        uint32_t itemId;
        uint16_t count;
    };
    int seat = 0;  // 45002 only
    uint32_t gold = 0;
    uint16_t levelRatio = 0;
    uint16_t level = 0;
    uint32_t bulletId = 0;
    uint32_t shotLevel = 0;
    int kind = 0;
    uint8_t itemLevel = 0;
    std::vector<Caught> caught;
    std::vector<Drop> drops;
    int32_t score = 0;
    // `withSeat`: the first byte is a seat that must be 1..4 (45002).
    bool parse(PayloadReader& r, bool withSeat);
};

struct NetCmd_HitFishReply : CatchRecord {
    static constexpr int kId = 44005;
    bool parse(PayloadReader& r) { return CatchRecord::parse(r, false); }
};

struct NetCmd_OtherCatch : CatchRecord {
    static constexpr int kId = 45002;
    bool parse(PayloadReader& r) { return CatchRecord::parse(r, true); }
};

// 45006: newly spawned fish, 32 bytes each.
struct NetCmd_AddFish {
    static constexpr int kId = 45006;
    struct Fish {
        uint32_t fishId;
        uint8_t fishType;
        uint8_t attachType;
        int16_t delayMs;
        int16_t startX, startY;
        int16_t p1x, p1y, p2x, p2y, p3x, p3y;
        int16_t lineId;
        uint16_t durationMs;
    };
    std::vector<Fish> fish;
    bool parse(PayloadReader& r);
};

// 45007: the scene changes.
struct NetCmd_SwitchScene {
    static constexpr int kId = 45007;
    uint16_t sceneId = 0;
    bool parse(PayloadReader& r);
};

// A number shown by a node callback, handed over as a retained engine object (the callee releases it).
class TableText : public eng::Ref {
public:
    static TableText* create(std::string text) {
        auto* t = new TableText();
        t->text = std::move(text);
        t->autorelease();
        return t;
    }
    std::string text;
};
