/*
 * Supplies the hall-specific parts of an online session. A login stores its data first and then
 * goes out through the base class, which gets the record from loginFrame and reports the outcome
 * through the notify methods. Each of those does nothing while no delegate is set. The item
 * requests are plain records passed to sendOnlineRecord.
 */
#include "net/COnlineServer.h"

#include "net/msg/HallSessionMsgs.h"
#include "net/msg/PlayerMsgs.h"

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

void COnlineServer::loginOnlineServer(int userId, const char* sessionKey, const std::string& deviceId, int channelId,
                                      int screenClass, int version, const std::string& mac, const std::string& adid,
                                      const std::string& serial, bool autoRelogin) {
    (void)serial;
    storeLogin(userId, sessionKey, deviceId, channelId, screenClass, version, autoRelogin);
    // These two fields are not part of storeLogin, and loginFrame reads them, so they must be set
    // before the login is sent.
    mac_ = mac;
    adid_ = adid;
    reLoginOnlineServer();
}

std::vector<uint8_t> COnlineServer::loginFrame() const {
    NetCmd_OnlineLogin rec;
    fillLoginCommon(rec);
    rec.mac = mac_;
    rec.adid = adid_;
    return loginFrameOf(rec);
}

bool COnlineServer::holdsLoginReply(const MsgParam& reply) const {
    NetCmd_OnlineLoginReply record;
    // The length is tested before the cast because payloadLen is signed: a frame shorter than its
    // 14-byte header gives a negative value, which would become a huge size_t.
    return reply.payloadLen > 0 && wire::readBody(reply.payload, static_cast<size_t>(reply.payloadLen), record);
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
    NetCmd_UseItem rec;
    rec.itemId = static_cast<uint32_t>(itemId);
    sendOnlineRecord(rec);
}

void COnlineServer::sendMsg_BuyItemByDim(int itemId, int count) {
    NetCmd_BuyItemByDiamond rec;
    rec.itemId = static_cast<uint32_t>(itemId);
    rec.count = static_cast<uint32_t>(count);
    sendOnlineRecord(rec);
}
