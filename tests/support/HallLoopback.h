#pragma once
// The hall session against a fake hall server on loopback, stepped by engine frames: connect,
// wait for frames of an id, and count what arrived once the client has sent what it queued.
// Every wait is bounded by a frame limit.
#include "support/FakeServer.h"

#include "net/COnlineServer.h"

#include <cstdint>

namespace fh_test {

// Connects the hall session to `hall`; true once it is connected and the server accepted it.
inline bool connectHall(fake::FakeServer& hall) {
    COnlineServer* s = COnlineServer::sharedOnlineServer();
    s->connect("127.0.0.1", hall.port(), false);
    return fake::runFrames([&] { return s->isConnected() && hall.accepted() == 1; }, 200,
                           [s] { s->updateOnlineEvent(); });
}

// Steps frames until `hall` has `n` frames of that id; false when they do not come.
inline bool waitForFrames(const fake::FakeServer& hall, uint16_t id, int n) {
    COnlineServer* s = COnlineServer::sharedOnlineServer();
    return fake::runFrames([&] { return hall.count(id) >= n; }, 200, [s] { s->updateOnlineEvent(); });
}

// Lets the client send what it queued, then reports the count of that id (for "nothing sent"
// checks).
inline int settledCount(const fake::FakeServer& hall, uint16_t id) {
    COnlineServer* s = COnlineServer::sharedOnlineServer();
    fake::runFrames([] { return false; }, 20, [s] { s->updateOnlineEvent(); });
    return hall.count(id);
}

} // namespace fh_test
