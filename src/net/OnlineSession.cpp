#include "net/OnlineSession.h"

#include "data/Player.h"
#include "net/NetLog.h"
#include "net/msg/PlayerMsgs.h"

OnlineSession::OnlineSession(int gameId, uint16_t loginMsgId)
    : CDrenakServer(false), gameId_(gameId), loginMsgId_(loginMsgId) {
    setStatusDelg(this);
    addMessageDelegate(this);
}

void OnlineSession::storeLogin(int userId, const char* sessionKey, const std::string& deviceId,
                               int channelId, int screenClass, int version, bool autoRelogin) {
    autoRelogin_ = autoRelogin;
    if (autoRelogin) setAutoReconnectFlag(true);
    userId_ = userId;
    if (sessionKey) {
        std::memcpy(sessionKey_, sessionKey, sizeof sessionKey_);
    } else {
        std::memset(sessionKey_, 0, sizeof sessionKey_);
    }
    deviceId_ = deviceId;
    channelId_ = channelId;
    screenClass_ = screenClass;
    version_ = version;
}

void OnlineSession::reLoginOnlineServer() {
    if (userId_ == -1) return;
    loginSent_ = getMillisecend();
    sendOnlineFrame(loginFrame(), loginMsgId_);
}

void OnlineSession::sendOnlineMsg(const char* frame, int length, bool expectReply) {
    if (isConnected()) {
        sendMsg(frame, length, expectReply);
        return;
    }
    if (!frame || length < 1 || length > kPendingCapacity) return;  // too long to keep: lost
    std::memset(pending_, 0, sizeof pending_);
    std::memcpy(pending_, frame, static_cast<size_t>(length));
    pendingLength_ = length;
    // With auto-reconnect on, the per-frame step starts the attempt.
    if (!getIsAutoReconnect()) reconnect();
}

void OnlineSession::reSendLastMsg() {
    if (pendingLength_ <= 0) return;
    char copy[kPendingCapacity];
    const int length = pendingLength_;
    std::memcpy(copy, pending_, static_cast<size_t>(length));
    std::memset(pending_, 0, sizeof pending_);
    pendingLength_ = 0;
    sendOnlineMsg(copy, length, true);
}

bool OnlineSession::dropPendingFrame(uint16_t id) {
    if (pendingLength_ < NetCmdHead::kSize) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(pending_);
    if (static_cast<uint16_t>(bytes[4] | bytes[5] << 8) != id) return false;
    std::memset(pending_, 0, sizeof pending_);
    pendingLength_ = 0;
    NetLog::write("message %d dropped: its wait timed out before it could be sent", id);
    return true;
}

void OnlineSession::updateOnlineEvent() {
    updateNetEvent();
    if (loginSent_ >= 0 && getMillisecend() - loginSent_ > kLoginTimeoutMs) {
        loginSent_ = -1;
        notifyLoginOuttime();
    }
}

void OnlineSession::setIsAutoReconnect(bool on) {
    setAutoReconnectFlag(on);
    if (!on) autoRelogin_ = false;
}

void OnlineSession::setIsAutoRelogin(bool on) {
    autoRelogin_ = on;
    if (on) setAutoReconnectFlag(true);
}

void OnlineSession::closeConnect() {
    CDrenakServer::closeConnect();
    autoRelogin_ = false;
    loginSent_ = -1;  // a closed session awaits no login answer: its time-out would tell twice
}

void OnlineSession::resetOnlineData() {
    closeConnect();
    userId_ = -1;
    std::memset(pending_, 0, sizeof pending_);
    pendingLength_ = 0;
    std::memset(sessionKey_, 0, sizeof sessionKey_);
    loginSent_ = -1;  // idle: no login reply awaited any more
}

uint32_t OnlineSession::currentUserId() { return static_cast<uint32_t>(Player::currentPlayer()->getUserId()); }

void OnlineSession::sendOnlineFrame(const std::vector<uint8_t>& frame, uint16_t id) {
    if (frame.empty()) {
        NetLog::write("message %d not sent: its record does not fit a frame", id);
        return;
    }
    sendOnlineMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), true);
}

void OnlineSession::sendMsg_GetPlayerInfo(int playerId) {
    NetCmd_GetPlayerInfo rec;
    rec.playerId = static_cast<uint32_t>(playerId);
    sendOnlineRecord(rec);
}

bool OnlineSession::onMessage(int id, MsgParam& param) {
    if (id != loginMsgId_) return false;
    if (param.status != 0) {
        loginSent_ = -1;
        notifyLoginFailed(static_cast<int>(param.status));
        return true;
    }
    // An acceptance too short for the login record is no answer: dropped, and the login's time-out
    // goes on running.
    if (!holdsLoginReply(param)) {
        logDroppedMessage(id, param.payloadLen);
        return true;
    }
    loginSent_ = -1;
    notifyLoginSuccess(param);
    if (pendingLength_ > 0) reSendLastMsg();
    return true;
}

void OnlineSession::onConnectSuccess(CDrenakServer*) {
    CDrenakServerDelg* delegate = connectionDelegate();
    if (!delegate) return;
    if (autoRelogin_ || pendingLength_ > 0) {
        reLoginOnlineServer();
    } else {
        delegate->onConnectSuccess(this);
    }
}

void OnlineSession::onConnectFailed(CDrenakServer*) {
    CDrenakServerDelg* delegate = connectionDelegate();
    if (delegate && !autoRelogin_) delegate->onConnectFailed(this);
}

void OnlineSession::onConnectOuttime(CDrenakServer*) {
    CDrenakServerDelg* delegate = connectionDelegate();
    if (delegate && !autoRelogin_) delegate->onConnectOuttime(this);
}

void OnlineSession::onMessageOuttime(CDrenakServer*) {
    if (CDrenakServerDelg* delegate = connectionDelegate()) delegate->onMessageOuttime(this);
}

void OnlineSession::onConnectLost(CDrenakServer*, E_ConnectLostReason reason) {
    if (CDrenakServerDelg* delegate = connectionDelegate()) delegate->onConnectLost(this, reason);
}
