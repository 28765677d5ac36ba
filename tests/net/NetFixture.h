#pragma once
// Shared pieces of the connection tests: a fixture that pins the engine clock and captures the
// connections' log lines, and a delegate that records what it hears.
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "net/CDrenakServer.h"
#include "net/NetLog.h"
#include "support/FakeServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fh_test {

class NetFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1700000000000;

    void SetUp() override {
        eng::Clock::setMillis(kStart);
        NetLog::setHook([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        NetLog::setHook({});
        Settings::shared()->clear();
        eng::Director::destroyInstance();
        eng::Clock::useRealTime();
    }

    bool logged(const std::string& line) const {
        for (const auto& l : logLines) {
            if (l == line) return true;
        }
        return false;
    }

    std::vector<std::string> logLines;
};

// Records connection events as short words and every message it is offered.
class Recorder : public CDrenakServerDelg {
public:
    bool onMessage(int id, MsgParam& param) override {
        ids.push_back(id);
        lastPayload.assign(param.payload, param.payload + param.payloadLen);
        lastStatus = param.status;
        lastSource = param.server;
        if (onMsg) return onMsg(id, param);
        return consume;
    }
    void onConnectFailed(CDrenakServer*) override { events.push_back("failed"); }
    void onConnectSuccess(CDrenakServer*) override { events.push_back("success"); }
    void onConnectOuttime(CDrenakServer*) override { events.push_back("outtime"); }
    void onMessageOuttime(CDrenakServer*) override { events.push_back("reply-outtime"); }
    void onConnectLost(CDrenakServer*, E_ConnectLostReason reason) override {
        events.push_back("lost:" + std::to_string(static_cast<int>(reason)));
    }

    bool consume = false;
    std::function<bool(int, MsgParam&)> onMsg;
    std::vector<int> ids;
    std::vector<std::string> events;
    std::vector<uint8_t> lastPayload;
    uint32_t lastStatus = 0;
    CDrenakServer* lastSource = nullptr;
};

// Connects `client` to the server on 127.0.0.1 and steps frames until the client is connected
// and the server has accepted it.
inline bool connectAndWait(CDrenakServer& client, fake::FakeServer& server, int maxFrames = 200) {
    const size_t accepted = server.accepted();
    client.connect("127.0.0.1", server.port(), false);
    return fake::runFrames([&] { return client.isConnected() && server.accepted() == accepted + 1; }, maxFrames,
                           [&] { client.updateNetEvent(); });
}

} // namespace fh_test
