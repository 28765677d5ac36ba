#pragma once
// The one connection to the login server. Its own job is only to reach a login server: it picks
// one of ten host names by an index, moves on to the next host when an attempt fails or times
// out, and after ten attempts in a row gives up and tells its login delegate. It handles no
// message itself; the UI controller, its first message delegate, reads the replies.
#include "net/CDrenakServer.h"
#include "net/CDrenakServerDelg.h"

#include <functional>
#include <string>

class CLoginServer : public CDrenakServer, public CDrenakServerDelg {
public:
    static constexpr int kHostCount = 10;
    static constexpr int kMaxAttempts = 10;
    static constexpr int64_t kLoginReplyTimeoutMs = 10000;

    static CLoginServer* sharedLoginServer();
    // Drops the singleton (tests start from a fresh connection).
    static void destroyInstance();

    // One attempt to the current host: the in-house test address while the in-house switch is
    // on, otherwise the host name made from the pattern and the host index. Returns the state.
    int connectToLoginServer();

    void setLoginDelegate(CDrenakServerDelg* delegate) { loginDelg_ = delegate; }
    CDrenakServerDelg* getLoginDelegate() const { return loginDelg_; }
    // The in-house switch lives in the UI controller; it hands us how to read it.
    void setInHouseSwitch(std::function<bool()> isInHouse) { isInHouse_ = std::move(isInHouse); }

    int getHostIndex() const { return hostIndex_; }
    int getAttemptCount() const { return attempts_; }
    // The login host name for a host index.
    static std::string hostNameForIndex(int index);

    void onConnectSuccess(CDrenakServer* server) override;
    void onConnectFailed(CDrenakServer* server) override;
    void onConnectOuttime(CDrenakServer* server) override;

private:
    CLoginServer();
    void retryOrReport(bool timedOut);

    int hostIndex_ = 1;
    int attempts_ = 0;
    CDrenakServerDelg* loginDelg_ = nullptr;
    std::function<bool()> isInHouse_;
};
