/*
 * Keeps trying login hosts until one connects or the attempts run out. The object is its own
 * status delegate, so connection results arrive here first, and the login delegate hears only a
 * success or the final failure. attempts_ counts the tries since the last success or reported
 * failure.
 */
#include "net/CLoginServer.h"

#include "net/NetSettings.h"

namespace {
CLoginServer* g_loginServer = nullptr;
}

CLoginServer* CLoginServer::sharedLoginServer() {
    if (!g_loginServer) g_loginServer = new CLoginServer();
    return g_loginServer;
}

void CLoginServer::destroyInstance() {
    delete g_loginServer;
    g_loginServer = nullptr;
}

CLoginServer::CLoginServer() : CDrenakServer(false) {
    setStatusDelg(this);
    setReplyTimeout(kLoginReplyTimeoutMs);
}

std::string CLoginServer::hostNameForIndex(int index) {
    return NetSettings::formatHost(NetSettings::loginHostPattern(), index);
}

int CLoginServer::connectToLoginServer() {
    ++attempts_;
    const int port = NetSettings::loginPort();
    if (isInHouse_ && isInHouse_()) {
        return connect(NetSettings::loginTestAddress().c_str(), port, false);
    }
    return connectByDomainName(hostNameForIndex(hostIndex_).c_str(), port, false);
}

void CLoginServer::onConnectSuccess(CDrenakServer*) {
    attempts_ = 0;
    if (loginDelg_) loginDelg_->onConnectSuccess(this);
}

void CLoginServer::onConnectFailed(CDrenakServer*) { retryOrReport(false); }

void CLoginServer::onConnectOuttime(CDrenakServer*) { retryOrReport(true); }

void CLoginServer::retryOrReport(bool timedOut) {
    if (attempts_ < kMaxAttempts) {
        // From the initial index 1 the hosts tried are 1 to 9, then 0. The tenth failure reports
        // and leaves the index at 0.
        hostIndex_ = (hostIndex_ + 1) % kHostCount;
        connectToLoginServer();
        return;
    }
    attempts_ = 0;
    if (!loginDelg_) return;
    if (timedOut) {
        loginDelg_->onConnectOuttime(this);
    } else {
        loginDelg_->onConnectFailed(this);
    }
}
