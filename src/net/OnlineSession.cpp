/*
 * Drives a game-server session from connect to login to sending, and keeps unsent frames
 * meanwhile. A send with no connection lands in pending_; the connect callback then sends the
 * stored login, and the accepted reply in onMessage flushes the queue. loginSent_ is the shared
 * login clock: a time while a reply is awaited, -1 otherwise. storeLogin must run before a login
 * can go out, because userId_ starts at -1.
 */
#include "net/OnlineSession.h"

#include "data/Player.h"
#include "net/NetLog.h"
#include "net/msg/PlayerMsgs.h"

// Registering in the base constructor puts this session ahead of delegates that a derived
// constructor adds.
OnlineSession::OnlineSession(int gameId, uint16_t loginMsgId)
    : CDrenakServer(false), gameId_(gameId), loginMsgId_(loginMsgId) {
    setStatusDelg(this);
    addMessageDelegate(this);
}

// A non-null sessionKey must point to at least 16 readable bytes: the copy takes the full field
// and does not stop at a zero byte. Passing autoRelogin as false leaves the auto-reconnect flag as
// it was.
void OnlineSession::storeLogin(int userId, const char* sessionKey, const std::string& deviceId, int channelId,
                               int screenClass, int version, bool autoRelogin) {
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
    // A repeated login restarts the 40-second wait from here.
    loginSent_ = getMillisecend();
    sendOnlineFrame(loginFrame(), loginMsgId_);
}

// The size limit applies only to frames that must be queued; a connected session hands any length
// on to sendMsg.
void OnlineSession::sendOnlineMsg(const char* frame, int length, bool expectReply) {
    if (isConnected()) {
        sendMsg(frame, length, expectReply);
        return;
    }
    if (!frame || length < 1 || length > kPendingCapacity) return; // too long to keep: lost
    if (pending_.size() >= kMaxPendingFrames) {
        ++refusedUnlogged_;
        const int64_t now = getMillisecend();
        // Refusals are counted between log lines. After a line at 5000 ms, refusals at 5200 and
        // 5900 only raise the count, and one at 6300 logs 3 and resets it.
        if (refusedLoggedMs_ < 0 || now - refusedLoggedMs_ >= 1000) {
            NetLog::write(
                "message %d refused: %d frames already wait for the connection (%d refused since the last "
                "such line)",
                idOf(pending_.front()), static_cast<int>(kMaxPendingFrames), refusedUnlogged_);
            refusedUnlogged_ = 0;
            refusedLoggedMs_ = now;
        }
        // The oldest frame goes only after idOf has read it for the log line.
        pending_.pop_front();
    }
    pending_.emplace_back(frame, frame + length);
    // With auto-reconnect on, the per-frame step starts the attempt.
    if (!getIsAutoReconnect()) reconnect();
}

void OnlineSession::reSendLastMsg() {
    if (pending_.empty()) return;
    if (!isConnected()) {
        // They wait for the next login; one attempt is started for all of them.
        if (!getIsAutoReconnect()) reconnect();
        return;
    }
    // Taken out first: a frame that cannot go out queues again, in its order.
    std::deque<std::vector<char>> frames;
    // sendOnlineMsg may append to pending_ when the connection drops midway, which would
    // invalidate a loop running over pending_ itself.
    frames.swap(pending_);
    for (const std::vector<char>& frame : frames) sendOnlineMsg(frame.data(), static_cast<int>(frame.size()), true);
}

int OnlineSession::getPendingLength() const {
    size_t total = 0;
    for (const std::vector<char>& frame : pending_) total += frame.size();
    return static_cast<int>(total);
}

int OnlineSession::idOf(const std::vector<char>& frame) {
    if (frame.size() < NetCmdHead::kSize) return -1;
    // The id sits little-endian at bytes 4 and 5: EE AB gives 0xABEE, which is 44014. The casts
    // keep bytes above 127 from turning negative.
    return static_cast<uint8_t>(frame[4]) | static_cast<uint8_t>(frame[5]) << 8;
}

bool OnlineSession::isPendingFrame(uint16_t id) const {
    for (const std::vector<char>& frame : pending_) {
        if (idOf(frame) == id) return true;
    }
    return false;
}

// Removes every frame with this id, not just the first, and logs one line however many went.
bool OnlineSession::dropPendingFrame(uint16_t id) {
    const size_t before = pending_.size();
    for (auto it = pending_.begin(); it != pending_.end();) {
        // erase already returns the next element, so the iterator advances only when the frame is
        // kept.
        it = idOf(*it) == id ? pending_.erase(it) : it + 1;
    }
    if (pending_.size() == before) return false;
    NetLog::write("message %d dropped: its wait timed out before it could be sent", id);
    return true;
}

void OnlineSession::updateOnlineEvent() {
    updateNetEvent();
    if (loginSent_ >= 0 && getMillisecend() - loginSent_ > kLoginTimeoutMs) {
        // Cleared before the notification, so the time-out is told once and a login started inside
        // the handler keeps its new start time.
        loginSent_ = -1;
        notifyLoginOuttime();
    }
}

// Together with setIsAutoRelogin this keeps one rule: auto-relogin is never left on while
// auto-reconnect is turned off.
void OnlineSession::setIsAutoReconnect(bool on) {
    setAutoReconnectFlag(on);
    if (!on) autoRelogin_ = false;
}

void OnlineSession::setIsAutoRelogin(bool on) {
    autoRelogin_ = on;
    if (on) setAutoReconnectFlag(true);
}

// Pending frames and the stored login survive a close; resetOnlineData is the call that clears the
// frames, user and key.
void OnlineSession::closeConnect() {
    CDrenakServer::closeConnect();
    autoRelogin_ = false;
    loginSent_ = -1; // a closed session awaits no login answer: its time-out would tell twice
}

void OnlineSession::resetOnlineData() {
    closeConnect();
    userId_ = -1;
    pending_.clear();
    std::memset(sessionKey_, 0, sizeof sessionKey_);
    loginSent_ = -1; // idle: no login reply awaited any more
}

// Ordinary records carry this id in their header, while login frames carry the stored userId_.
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

// Returns false for ids other than the login's, leaving them unclaimed. A refused login ends the
// wait but keeps the pending frames.
bool OnlineSession::onMessage(int id, MsgParam& param) {
    if (id != loginMsgId_) return false;
    if (param.status != 0) {
        loginSent_ = -1;
        notifyLoginFailed(static_cast<int>(param.status));
        return true;
    }
    // An acceptance too short for the login record is no answer: dropped, and the wait for the
    // reply and the login's time-out go on running, so the player hears of the time-out.
    if (!holdsLoginReply(param)) {
        logDroppedMessage(id, param.payloadLen);
        dropAsAnswer();
        return true;
    }
    loginSent_ = -1;
    // The delegate is told before the queue is flushed, so frames it sends while connected go out
    // ahead of the older pending ones.
    notifyLoginSuccess(param);
    if (!pending_.empty()) reSendLastMsg();
    return true;
}

void OnlineSession::onConnectSuccess(CDrenakServer*) {
    CDrenakServerDelg* delegate = connectionDelegate();
    if (!delegate) return;
    // Waiting frames need a login first, so they trigger one even without auto-relogin. The
    // delegate then does not hear of the connection, only of the login's outcome.
    if (autoRelogin_ || !pending_.empty()) {
        reLoginOnlineServer();
    } else {
        delegate->onConnectSuccess(this);
    }
}

void OnlineSession::onConnectFailed(CDrenakServer*) {
    CDrenakServerDelg* delegate = connectionDelegate();
    // Under auto-relogin, failed and timed-out attempts stay silent; a lost connection is still
    // reported.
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
