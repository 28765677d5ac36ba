/*
 * Packs a cannon's requests into records and hands them to the online server connection. The
 * methods hold no state, and the fields are filled in without range checks. A shot is also
 * reported to the open table, if there is one.
 */
#include "fishing/cannon/CannonMessages.h"

#include "data/CUtility.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "net/COnlineServer.h"

void CannonMessages::sendShot(uint32_t level, uint8_t kind, uint32_t bulletId, int32_t target, uint8_t itemLevel) {
    NetCmd_Shot rec;
    rec.level = level;
    rec.kind = kind;
    rec.bulletId = bulletId;
    rec.target = target;
    rec.itemLevel = itemLevel;
    // The table learns of the shot before the record goes out. The modulo keeps the time below
    // 1,000,000,000 ms, so a clock at 1,000,000,123 reports 123.
    if (CannonTableDelegate* table = CannonTableDelegate::getOpenTable()) {
        table->onCannonShot(bulletId, static_cast<int64_t>(CUtility::getMillisecend() % 1000000000ULL));
    }
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

void CannonMessages::sendChangeCannonLevel(int level) {
    NetCmd_ChangeCannonLevel rec;
    rec.level = static_cast<uint32_t>(level);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

void CannonMessages::sendChangeCannonType(int cannon) {
    NetCmd_ChangeCannonType rec;
    // The record's field has 16 bits, so a larger value would keep only its low half: 65537 would
    // go out as 1.
    rec.cannon = static_cast<uint16_t>(cannon);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}

void CannonMessages::sendHitFish(uint32_t bulletId, const std::vector<uint32_t>& fishIds) {
    NetCmd_HitFish rec;
    rec.bulletId = bulletId;
    rec.fishIds = fishIds;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(rec);
}
