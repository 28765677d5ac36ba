#pragma once
// The design the four mini-game sessions share: a singleton per game with its own login message,
// a login delegate of the game's own interface (told with the game's session class) and a plain
// connection delegate for the connection events.
#include "net/OnlineSession.h"
#include "net/msg/MiniGameMsgs.h"

#include <string>

template <class Self, class LoginDelg, int GameId, uint16_t LoginMessage>
class MiniGameSession : public OnlineSession {
public:
    static constexpr int kGameId = GameId;
    static constexpr uint16_t kLoginMessage = LoginMessage;

    static Self* getInstance() {
        if (!instance()) instance() = new Self();
        return instance();
    }
    // Drops the singleton (tests start from a fresh session).
    static void destroyInstance() {
        delete instance();
        instance() = nullptr;
    }

    // Stores the login data and sends the login record.
    void loginOnlineServer(int userId, const char* sessionKey, const std::string& deviceId, int channelId,
                           int screenClass, int version, const std::string& pushToken, bool autoRelogin) {
        storeLogin(userId, sessionKey, deviceId, channelId, screenClass, version, autoRelogin);
        pushToken_ = pushToken;
        reLoginOnlineServer();
    }

    void setLoginDelg(LoginDelg* delegate) { loginDelg_ = delegate; }
    LoginDelg* getLoginDelg() const { return loginDelg_; }
    void setConnectDelg(CDrenakServerDelg* delegate) { connectDelg_ = delegate; }
    CDrenakServerDelg* getConnectDelg() const { return connectDelg_; }

protected:
    MiniGameSession() : OnlineSession(GameId, LoginMessage) {}

    std::vector<uint8_t> loginFrame() const override {
        NetCmd_GameLogin rec;
        fillLoginCommon(rec);
        rec.pushToken = pushToken_;
        return loginFrameOf(rec);
    }
    bool holdsLoginReply(const MsgParam& reply) const override {
        NetCmd_GameLoginReply record;
        return reply.payloadLen > 0 && wire::readBody(reply.payload, static_cast<size_t>(reply.payloadLen), record);
    }
    void notifyLoginFailed(int status) override {
        if (loginDelg_) loginDelg_->onOnlineLoginFailed(static_cast<Self*>(this), status);
    }
    void notifyLoginSuccess(MsgParam& reply) override {
        if (loginDelg_) loginDelg_->onOnlineLoginSuccess(static_cast<Self*>(this), reply);
    }
    void notifyLoginOuttime() override {
        if (loginDelg_) loginDelg_->onOnlineLoginOuttime(static_cast<Self*>(this));
    }
    CDrenakServerDelg* connectionDelegate() const override { return connectDelg_; }

private:
    static Self*& instance() {
        static Self* self = nullptr;
        return self;
    }

    std::string pushToken_;
    LoginDelg* loginDelg_ = nullptr;
    CDrenakServerDelg* connectDelg_ = nullptr;
};
