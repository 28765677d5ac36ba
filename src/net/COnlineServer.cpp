#include "net/COnlineServer.h"

#include "net/SessionRecords.h"

namespace {
COnlineServer* g_onlineServer = nullptr;
}

COnlineServer* COnlineServer::sharedOnlineServer() {
    if (!g_onlineServer) g_onlineServer = new COnlineServer();
    return g_onlineServer;
}

void COnlineServer::destroyInstance() {
    delete g_onlineServer;
    g_onlineServer = nullptr;
}

COnlineServer::COnlineServer() : OnlineSession(kGameId, kLoginMessage) {}

void COnlineServer::loginOnlineServer(int userId, const char* sessionKey, const std::string& deviceId,
                                      int channelId, int screenClass, int version,
                                      const std::string& mac, const std::string& adid,
                                      const std::string& serial, bool autoRelogin) {
    (void)serial;
    storeLogin(userId, sessionKey, deviceId, channelId, screenClass, version, autoRelogin);
    copyText(mac_, sizeof mac_, mac);
    copyText(adid_, sizeof adid_, adid);
    reLoginOnlineServer();
}

void COnlineServer::fillLoginRecord(uint8_t* record) const {
    NetCmd_OnlineLogin rec;
    std::memset(&rec, 0, sizeof rec);
    fillLoginCommon(rec);
    rec.mark97 = 0;
    rec.mark99 = 2;
    std::memcpy(rec.mac, mac_, sizeof rec.mac);
    std::memcpy(rec.adid, adid_, sizeof rec.adid);
    std::memcpy(record, &rec, sizeof rec);
}

void COnlineServer::notifyLoginFailed(int status) {
    if (delegate_) delegate_->onOnlineLoginFailed(this, status);
}

void COnlineServer::notifyLoginSuccess(MsgParam& reply) {
    if (delegate_) delegate_->onOnlineLoginSuccess(this, reply);
}

void COnlineServer::notifyLoginOuttime() {
    if (delegate_) delegate_->onOnlineLoginOuttime(this);
}

void COnlineServer::sendMsg_UseItemMsg(int itemId) {
    const uint32_t words[1] = {static_cast<uint32_t>(itemId)};
    sendWords(NetCmd_UseItem::kId, words, 1);
}

void COnlineServer::sendMsg_BuyItemByDim(int itemId, int count) {
    const uint32_t words[2] = {static_cast<uint32_t>(itemId), static_cast<uint32_t>(count)};
    sendWords(NetCmd_BuyItemByDiamond::kId, words, 2);
}
