#include "fishing/cannon/CannonMessages.h"

#include "data/CUtility.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "net/COnlineServer.h"
#include "net/c_pack.h"

uint32_t CannonMessages::localUserId() { return static_cast<uint32_t>(Player::currentPlayer()->getUserId()); }

NetCmd_Shot CannonMessages::makeShot(uint32_t level, uint8_t kind, uint32_t bulletId, int32_t target,
                                     uint8_t itemLevel) {
    NetCmd_Shot rec{};
    rec.head.fill(NetCmd_Shot::kId, localUserId(), sizeof rec);
    rec.level = level;
    rec.kind = kind;
    rec.bulletId = bulletId;
    rec.target = target;
    rec.itemLevel = itemLevel;
    return rec;
}

NetCmd_ChangeCannonLevel CannonMessages::makeChangeCannonLevel(int level) {
    NetCmd_ChangeCannonLevel rec{};
    rec.head.fill(NetCmd_ChangeCannonLevel::kId, localUserId(), sizeof rec);
    rec.level = static_cast<uint32_t>(level);
    return rec;
}

NetCmd_ChangeCannonType CannonMessages::makeChangeCannonType(int cannon) {
    NetCmd_ChangeCannonType rec{};
    rec.head.fill(NetCmd_ChangeCannonType::kId, localUserId(), sizeof rec);
    rec.cannon = static_cast<uint16_t>(cannon);
    return rec;
}

void CannonMessages::sendShot(uint32_t level, uint8_t kind, uint32_t bulletId, int32_t target, uint8_t itemLevel) {
    const NetCmd_Shot rec = makeShot(level, kind, bulletId, target, itemLevel);
    if (CannonTableDelegate* table = CannonTableDelegate::getOpenTable()) {
        table->onCannonShot(bulletId, static_cast<int64_t>(CUtility::getMillisecend() % 1000000000ULL));
    }
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(reinterpret_cast<const char*>(&rec), sizeof rec, true);
}

void CannonMessages::sendChangeCannonLevel(int level) {
    const NetCmd_ChangeCannonLevel rec = makeChangeCannonLevel(level);
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(reinterpret_cast<const char*>(&rec), sizeof rec, true);
}

void CannonMessages::sendChangeCannonType(int cannon) {
    const NetCmd_ChangeCannonType rec = makeChangeCannonType(cannon);
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(reinterpret_cast<const char*>(&rec), sizeof rec, true);
}

void CannonMessages::sendHitFish(uint32_t bulletId, const std::vector<uint32_t>& fishIds) {
    c_pack pack;
    pack.begin();
    pack.pack(static_cast<unsigned short>(kHitFishId), 0);
    pack.pack(static_cast<unsigned int>(localUserId()), 0);
    pack.pack(static_cast<unsigned int>(0), 0);
    pack.pack(static_cast<unsigned short>(fishIds.size()), 0);
    pack.pack(static_cast<unsigned int>(bulletId), 0);
    for (uint32_t id : fishIds) pack.pack(static_cast<unsigned int>(id), 0);
    const int length = pack.end(0);
    if (length < 0 || fishIds.size() > 0xFFFF) {
        eng::log("hit report of bullet %u too long (%zu fish), not sent", bulletId, fishIds.size());
        return;
    }
    COnlineServer::sharedOnlineServer()->sendOnlineMsg(pack.getData(), length, true);
}
