#pragma once
// The hall and fishing session (game id 1): the lobby, the fishing tables and every hall panel
// talk through it. One COnlineServerDelg hears both its login outcome and its connection events.
#include "net/COnlineServerDelg.h"
#include "net/OnlineSession.h"
#include "net/msg/HallIds.h"

#include <string>

class COnlineServer : public OnlineSession {
public:
    static constexpr int kGameId = 1;
    static constexpr uint16_t kLoginMessage = HallMsg::Login;

    static COnlineServer* sharedOnlineServer();
    // Drops the singleton (tests start from a fresh session).
    static void destroyInstance();

    // Stores the login data and sends the login record. The serial goes into no record.
    void loginOnlineServer(int userId, const char* sessionKey, const std::string& deviceId, int channelId,
                           int screenClass, int version, const std::string& mac, const std::string& adid,
                           const std::string& serial, bool autoRelogin);

    void setOnlineDelg(COnlineServerDelg* delegate) { delegate_ = delegate; }
    COnlineServerDelg* getOnlineDelg() const { return delegate_; }

    // 44073: use an item.
    void sendMsg_UseItemMsg(int itemId);
    // 44074: buy `count` of an item with diamonds.
    void sendMsg_BuyItemByDim(int itemId, int count);

protected:
    std::vector<uint8_t> loginFrame() const override;
    bool holdsLoginReply(const MsgParam& reply) const override;
    void notifyLoginFailed(int status) override;
    void notifyLoginSuccess(MsgParam& reply) override;
    void notifyLoginOuttime() override;
    CDrenakServerDelg* connectionDelegate() const override { return delegate_; }

private:
    COnlineServer();

    std::string mac_;
    std::string adid_;
    COnlineServerDelg* delegate_ = nullptr;
};
