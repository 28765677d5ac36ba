#pragma once
// What the five game-server sessions share: the connection to one game server together with its
// login. After the login server has handed out a user id, a session key and the address, the
// session connects, sends its login record, reports the outcome to its login delegate, keeps the
// frames that could not be sent and sends them after the next successful login, and reconnects and
// logs in again by itself while auto-relogin is on. A session is its own status delegate and the
// first message delegate of its own connection.
#include "net/CDrenakServer.h"
#include "net/CDrenakServerDelg.h"
#include "net/Wire.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

class OnlineSession : public CDrenakServer, public CDrenakServerDelg {
public:
    static constexpr int kPendingCapacity = 8192;
    // At most this many frames wait for the connection; a further one refuses the oldest.
    static constexpr size_t kMaxPendingFrames = 16;
    static constexpr int64_t kLoginTimeoutMs = 40000;

    // Sends the login record from the stored data; nothing with no user (-1).
    void reLoginOnlineServer();
    // The send of every screen: sent when connected; otherwise queued behind the frames already
    // pending (each at most 8192 bytes; beyond 16 frames the oldest is refused with a log line)
    // and a new attempt started unless auto-reconnect will start one.
    void sendOnlineMsg(const char* frame, int length, bool expectReply);
    // Sends a declared record (net/Wire.h) the same way, with the current player's user id in the
    // header and a reply expected; the second form for a record that several ids share.
    template <class Record>
    void sendOnlineRecord(const Record& rec) {
        sendOnlineFrame(wire::frameOf(rec, currentUserId()), Record::kId);
    }
    template <class Record>
    void sendOnlineRecord(uint16_t id, const Record& rec) {
        sendOnlineFrame(wire::frameOf(id, rec, currentUserId()), id);
    }
    // Sends the pending frames, oldest first.
    void reSendLastMsg();
    // Forgets the pending frames that carry message `id` (their waiting spinner gave up, so they
    // must not go out later); true when one was dropped.
    bool dropPendingFrame(uint16_t id);
    // Whether a frame of message `id` waits for the connection.
    bool isPendingFrame(uint16_t id) const;
    // The per-frame step: the connection's step, then the login time-out.
    void updateOnlineEvent();

    void setIsAutoReconnect(bool on); // off also turns auto-relogin off
    void setIsAutoRelogin(bool on);   // on also turns auto-reconnect on
    bool getIsAutoRelogin() const { return autoRelogin_; }
    // Auto-reconnect and auto-relogin off, connection closed.
    void closeConnect();
    // Closes, forgets the user, the pending frames and the session key.
    void logoutOnlineServer() { resetOnlineData(); }
    void resetOnlineData();

    // 44014: the card of player `playerId`, with the current player's user id in the header.
    void sendMsg_GetPlayerInfo(int playerId);

    int getGameId() const { return gameId_; }
    uint16_t getLoginMessageId() const { return loginMsgId_; }
    int getUserId() const { return userId_; }
    // The bytes of all pending frames, their count, and the oldest one (null when none waits).
    int getPendingLength() const;
    size_t getPendingCount() const { return pending_.size(); }
    const char* getPendingFrame() const { return pending_.empty() ? nullptr : pending_.front().data(); }
    bool isLoginAwaited() const { return loginSent_ >= 0; }

    bool onMessage(int id, MsgParam& param) override;
    void onConnectSuccess(CDrenakServer* server) override;
    void onConnectFailed(CDrenakServer* server) override;
    void onConnectOuttime(CDrenakServer* server) override;
    void onMessageOuttime(CDrenakServer* server) override;
    void onConnectLost(CDrenakServer* server, E_ConnectLostReason reason) override;

protected:
    OnlineSession(int gameId, uint16_t loginMsgId);

    // Stores what every login record carries (each text cut at its field's size).
    void storeLogin(int userId, const char* sessionKey, const std::string& deviceId, int channelId, int screenClass,
                    int version, bool autoRelogin);
    // Fills the fields that both login records share.
    template <class Record>
    void fillLoginCommon(Record& rec) const {
        std::memcpy(rec.sessionKey, sessionKey_, sizeof rec.sessionKey);
        rec.deviceId = deviceId_;
        rec.channelId = static_cast<uint16_t>(channelId_);
        rec.screenClass = static_cast<uint8_t>(screenClass_);
        rec.version = static_cast<uint32_t>(version_);
    }
    // The frame of a login record under this session's login id and user id.
    template <class Record>
    std::vector<uint8_t> loginFrameOf(const Record& rec) const {
        return wire::frameOf(loginMsgId_, rec, static_cast<uint32_t>(userId_));
    }

    // What the kinds of session differ in: the whole login frame.
    virtual std::vector<uint8_t> loginFrame() const = 0;
    // Whether an accepted login reply holds the whole record the session's game sends.
    virtual bool holdsLoginReply(const MsgParam& reply) const = 0;
    virtual void notifyLoginFailed(int status) = 0;
    virtual void notifyLoginSuccess(MsgParam& reply) = 0;
    virtual void notifyLoginOuttime() = 0;
    virtual CDrenakServerDelg* connectionDelegate() const = 0;

private:
    // Sends a built frame; an empty one (a record that could not be built) is logged and dropped.
    void sendOnlineFrame(const std::vector<uint8_t>& frame, uint16_t id);
    static uint32_t currentUserId();
    // The message id in a frame's header, -1 for a frame shorter than the header.
    static int idOf(const std::vector<char>& frame);

    const int gameId_;
    const uint16_t loginMsgId_;
    bool autoRelogin_ = false;
    int userId_ = -1;
    uint8_t sessionKey_[16] = {};
    std::string deviceId_;
    int channelId_ = 0;
    int screenClass_ = 0;
    int version_ = 0;
    std::deque<std::vector<char>> pending_;
    int64_t loginSent_ = -1;
    // Frames refused since the last line about them; one line a second at most, so that a table
    // firing while its connection is down does not flood the log.
    int refusedUnlogged_ = 0;
    int64_t refusedLoggedMs_ = -1;
};
