/*
 * Runs one non-blocking TCP connection as a small state machine that updateNetEvent steps. An
 * attempt begins in connect and is finished there or by checkConnect; when it fails,
 * connectNextOrReport takes the next fall-back address, and the status delegate hears of a failure
 * or time-out once none is left. When connected, a step checks the socket, flushes it, and passes
 * received frames through enumDelegate to the message delegates. sendMsg and receiveFrames share
 * the reply timer, made of replyWait_, lastReceive_ and awaited_, and closeConnectInner resets all
 * three. Delegates may send, close or reconnect from inside a callback, so members are read again
 * after each dispatch.
 */
#include "net/CDrenakServer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "net/NetLog.h"
#include "net/SocketCtr.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A bounded test connection to one IPv6 address: true when it connects within `timeoutMs`.
bool testConnect(const addrinfo* ai, int port, int timeoutMs) {
    const int fd = socket(ai->ai_family, ai->ai_socktype, ai->ai_protocol);
    if (fd < 0) return false;
    sockaddr_in6 addr{};
    std::memcpy(&addr, ai->ai_addr, std::min<size_t>(sizeof addr, ai->ai_addrlen));
    // The lookup in connectByDomainName names no service, so the port has to be filled in here.
    addr.sin6_port = htons(static_cast<uint16_t>(port));
    bool ok = false;
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0) {
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            // A refused connection makes the socket writable too, so SO_ERROR decides whether the
            // attempt succeeded. A poll that times out or fails leaves the result false.
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, timeoutMs) == 1) {
                int err = 0;
                socklen_t len = sizeof err;
                ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
        }
    }
    close(fd);
    return ok;
}

} // namespace

namespace {
// Every connection that exists, for the host's fast runs (frame thread only).
std::vector<CDrenakServer*>& liveConnections() {
    // Built on first use, so the list exists before the first connection registers, even when that
    // connection is a static object.
    static std::vector<CDrenakServer*> all;
    return all;
}
} // namespace

CDrenakServer::CDrenakServer(bool debugTrace) : debugTrace_(debugTrace) { liveConnections().push_back(this); }

// A connection adds at most one entry, since it is either connecting or connected. -1 in
// replyWait_ means that no reply is awaited, so a wait that has already timed out is not listed.
std::vector<CDrenakServer::Wait> CDrenakServer::openWaits() {
    std::vector<Wait> out;
    for (const CDrenakServer* c : liveConnections()) {
        if (c->state_ == kConnecting) out.push_back({c, c->connectStart_, true});
        if (c->state_ == kConnected && c->replyWait_ != -1) out.push_back({c, c->replyWait_, false});
    }
    return out;
}

// Leaves the live list first, so openWaits cannot meet a dead pointer. The status delegate is not
// told, and the delegates are not deleted, as the lists only borrow them.
CDrenakServer::~CDrenakServer() {
    auto& all = liveConnections();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    closeConnectInner();
    delegates_.clear();
    fallbacks_.clear();
}

int64_t CDrenakServer::getMillisecend() { return eng::Clock::nowMillis(); }

// The bytes 0x0A 0xFF become "0A FF " with the trailing blank, six characters and the zero byte.
char* CDrenakServer::hexDump(const unsigned char* data, unsigned length, char* out) {
    static const char kDigits[] = "0123456789ABCDEF";
    char* p = out;
    for (unsigned i = 0; i < length; ++i) {
        *p++ = kDigits[data[i] >> 4];
        *p++ = kDigits[data[i] & 0xF];
        *p++ = ' ';
    }
    *p = '\0';
    return out;
}

void CDrenakServer::report(Event event) {
    if (!statusDelg_) return;
    if (event == Event::kFailed) {
        statusDelg_->onConnectFailed(this);
    } else {
        statusDelg_->onConnectOuttime(this);
    }
}

// Calls connect, which comes back here when an attempt fails at once. Each round removes one
// address, so the recursion ends with the list. The event passed for the last attempt is the one
// reported: a time-out followed by a last address that fails at once is reported as a failure.
int CDrenakServer::connectNextOrReport(int port, bool autoReconnect, Event event) {
    if (!fallbacks_.empty()) {
        // Copied, because pop_front destroys the string that front refers to.
        const std::string next = fallbacks_.front();
        fallbacks_.pop_front();
        return connect(next.c_str(), port, autoReconnect);
    }
    state_ = kClosed;
    report(event);
    return state_;
}

int CDrenakServer::connect(const char* host, int port, bool autoReconnect) {
    closeConnectInner();
    autoReconnect_ = autoReconnect;
    if (host && *host) {
        socket_ = new SocketCtr();
        host_ = host;
        port_ = port;
        eng::log("ip %s  port %d", host_.c_str(), port);
        connectStart_ = getMillisecend();
        const int r = socket_->create(host_.c_str(), port, false);
        // create gives 1 for a connection made at once and -1 for one in progress, which
        // checkConnect follows up; other results count as a failure. On success the fall-backs are
        // dropped, so a later loss goes back to this address only. The delegate is called before
        // connect returns, and state_ is read after it, so the caller sees the result of a close
        // made inside the callback.
        if (r == 1) {
            fallbacks_.clear();
            connectStart_ = -1;
            state_ = kConnected;
            if (statusDelg_) statusDelg_->onConnectSuccess(this);
            return state_;
        }
        if (r == -1) {
            state_ = kConnecting;
            return state_;
        }
        connectStart_ = -1;
        closeConnectInner();
    } else {
        connectStart_ = -1;
    }
    return connectNextOrReport(port, autoReconnect, Event::kFailed);
}

int CDrenakServer::connectToAddresses(const std::vector<std::string>& addresses, int port, bool autoReconnect) {
    closeConnectInner();
    autoReconnect_ = autoReconnect;
    // Replaces fall-backs left from an earlier target, which would otherwise be tried for this
    // one.
    fallbacks_.assign(addresses.begin(), addresses.end());
    if (fallbacks_.empty()) {
        connectStart_ = -1;
        state_ = kClosed;
        report(Event::kFailed);
        return state_;
    }
    const std::string first = fallbacks_.front();
    fallbacks_.pop_front();
    return connect(first.c_str(), port, autoReconnect);
}

// Blocks the caller during the name lookup and the IPv6 tests, which run one after another: three
// silent IPv6 addresses take about 3 seconds at 1000 ms each. IPv4 addresses are kept without a
// test connection.
int CDrenakServer::connectByDomainName(const char* host, int port, bool autoReconnect) {
    closeConnectInner();
    autoReconnect_ = autoReconnect;
    port_ = port;

    const bool v6 = SocketCtr::getIPVersion() == 6;
    addrinfo hints{};
    hints.ai_family = v6 ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    std::vector<std::string> kept;
    if (host && *host && getaddrinfo(host, nullptr, &hints, &results) == 0) {
        for (addrinfo* ai = results; ai; ai = ai->ai_next) {
            // Opening and closing a socket shows whether the system supports this address family
            // at all; an entry that fails is skipped.
            const int fd = socket(ai->ai_family, ai->ai_socktype, ai->ai_protocol);
            if (fd < 0) continue;
            close(fd);
            char text[INET6_ADDRSTRLEN] = {};
            if (ai->ai_family == AF_INET6) {
                if (!testConnect(ai, port, kIPv6TestTimeoutMs)) continue;
                const auto* a6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
                if (!inet_ntop(AF_INET6, &a6->sin6_addr, text, sizeof text)) continue;
            } else if (ai->ai_family == AF_INET) {
                const auto* a4 = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
                if (!inet_ntop(AF_INET, &a4->sin_addr, text, sizeof text)) continue;
            } else {
                continue;
            }
            kept.emplace_back(text);
        }
        freeaddrinfo(results);
    }
    if (kept.empty()) {
        connectStart_ = -1;
        closeConnectInner();
        // Addresses of an earlier target must not be tried after this lookup has failed.
        fallbacks_.clear();
        report(Event::kFailed);
        return state_;
    }
    return connectToAddresses(kept, port, autoReconnect);
}

int CDrenakServer::reconnect() {
    lastReconnect_ = getMillisecend();
    // connect assigns host_ from its argument, so it gets a copy rather than a pointer into host_
    // itself.
    const std::string host = host_;
    return connect(host.c_str(), port_, autoReconnect_);
}

void CDrenakServer::closeConnect() {
    autoReconnect_ = false;
    closeConnectInner();
}

// Leaves the fall-backs alone because checkConnect closes a failed attempt first and then takes
// the next address from them. Clearing the wait here also keeps a new connection from inheriting
// the time-out of the old one.
void CDrenakServer::closeConnectInner() {
    if (socket_) {
        socket_->destroy();
        delete socket_;
        socket_ = nullptr;
    }
    state_ = kClosed;
    connectStart_ = -1;
    replyWait_ = -1;
    lastReceive_ = -1;
    awaited_.clear();
}

void CDrenakServer::sendFrame(const std::vector<uint8_t>& frame, uint16_t id) {
    // An empty frame is how a record that could not be built arrives here.
    if (frame.empty()) {
        NetLog::write("message %d not sent: its record does not fit a frame", id);
        return;
    }
    sendMsg(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()), true);
}

// With the default limit, a request at 1000 sets lastReceive_ to 999, and a second at 5000 moves
// only replyWait_. The time-out then falls due at 31000, the first moment more than 30000 past
// 999. A send that expects no reply stops a running timer and forgets the awaited ids.
void CDrenakServer::sendMsg(const char* frame, int length, bool expectReply) {
    const int64_t now = getMillisecend();
    if (expectReply) ++requestsSent_;
    if (!expectReply || replyWait_ == -1) awaited_.clear();
    if (expectReply && length >= NetCmdHead::kSize && awaited_.size() < kMaxAwaited) {
        awaited_.push_back(NetCmdHead::read(reinterpret_cast<const uint8_t*>(frame)).msgId);
    }
    if (!expectReply) {
        replyWait_ = -1;
    } else if (replyWait_ == -1) {
        replyWait_ = now;
        lastReceive_ = now - 1;
    } else {
        // Keep last receive: the time-out counts from the first unanswered request.
        replyWait_ = now;
    }
    if (state_ == kConnected && socket_) socket_->sendMsg(frame, length);
}

void CDrenakServer::checkConnect() {
    if (!socket_) {
        connectStart_ = -1;
        if (fallbacks_.empty()) {
            state_ = kClosed;
            return;
        }
        connectNextOrReport(port_, autoReconnect_, Event::kFailed);
        return;
    }
    const int r = socket_->checkIsConnected();
    if (r == 1) {
        connectStart_ = -1;
        fallbacks_.clear();
        state_ = kConnected;
        if (statusDelg_) statusDelg_->onConnectSuccess(this);
    } else if (r == 0) {
        connectStart_ = -1;
        closeConnectInner();
        connectNextOrReport(port_, autoReconnect_, Event::kFailed);
    } else if (connectStart_ >= 0 && getMillisecend() - connectStart_ > kConnectTimeoutMs) {
        connectStart_ = -1;
        closeConnectInner();
        connectNextOrReport(port_, autoReconnect_, Event::kOuttime);
    }
}

void CDrenakServer::updateNetEvent() {
    // A delegate polling its own connection from inside a dispatch would overwrite the frame
    // that the outer walk is still handing out.
    if (receiving_) return;
    switch (state_) {
    case kClosed:
        // The first reconnect goes out at once, as lastReconnect_ starts at -1; later ones keep
        // the interval, counted from the start of the previous attempt.
        if (autoReconnect_ && (lastReconnect_ < 0 || getMillisecend() - lastReconnect_ >= kReconnectIntervalMs)) {
            reconnect();
        }
        return;
    case kConnecting: checkConnect(); return;
    default: break;
    }

    if (!socket_ || !socket_->checkSocketErr()) {
        closeConnectInner();
        // With auto-reconnect on, this loss goes unreported, and the kClosed branch reopens the
        // connection in a later step.
        if (!autoReconnect_ && statusDelg_) statusDelg_->onConnectLost(this, CONNECT_LOST_SOCKET_ERROR);
        return;
    }
    socket_->flush();
    receiveFrames();

    // A connection closed during receiveFrames has replyWait_ at -1, so it does not time out as
    // well.
    if (replyWait_ != -1 && replyWait_ > lastReceive_ && getMillisecend() - lastReceive_ > replyTimeoutMs_) {
        replyWait_ = -1;
        if (statusDelg_) statusDelg_->onMessageOuttime(this);
    }
}

void CDrenakServer::receiveFrames() {
    receiving_ = true;
    const auto started = std::chrono::steady_clock::now();
    // socket_ is tested on each round because a delegate may have closed the connection. The real
    // clock is read only before the 16th, 32nd and each further 16th frame, so up to 15 frames go
    // out whatever the time spent.
    for (int taken = 0; socket_ && taken < kMaxFramesPerStep; ++taken) {
        if (taken % 16 == 15 &&
            std::chrono::steady_clock::now() - started > std::chrono::microseconds(kStepBudgetMicros))
            break;
        // Only the bytes of the previous frame can be non-zero: clear just those.
        std::memset(frame_, 0, static_cast<size_t>(lastFrameLength_));
        lastFrameLength_ = 0;
        // Goes in as the buffer's capacity and comes back as the length of the received frame.
        int length = NetCmdHead::kMaxFrame;
        if (!socket_->receiveMsg(frame_, length)) break;
        lastFrameLength_ = length;
        if (length < NetCmdHead::kSize) {
            NetLog::write("CNetwork::updateNetEvent   invalid length %d", length);
            closeConnectInner();
            break;
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(frame_);
        const NetCmdHead head = NetCmdHead::read(bytes);
        if (debugTrace_) {
            char dump[3 * 32 + 1];
            const unsigned shown = static_cast<unsigned>(std::min(length, 32));
            eng::log("recv id %d length %d: %s", head.msgId, length, hexDump(bytes, shown, dump));
        }
        // The body points into frame_, which the next round overwrites, so a delegate that needs
        // it later must copy it.
        MsgParam param{head.userId, head.status, bytes + NetCmdHead::kSize, length - NetCmdHead::kSize, this};
        // Taken before the dispatch, so that requests sent by the handler can be told from those
        // that were already waiting.
        const uint64_t requestsBefore = requestsSent_;
        const bool waitedBefore = replyWait_ != -1;
        const size_t awaitedBefore = awaited_.size();
        droppedAsAnswer_ = false;
        const bool consumed = enumDelegate(head.msgId, param);
        const bool answer = !droppedAsAnswer_;
        droppedAsAnswer_ = false;
        if (answer && consumed) {
            // A frame a screen takes ends the wait, an awaited reply among them, whatever else is
            // still awaited. A request its handler sent (a login reply followed by the room entry)
            // waits for its own answer from now on.
            const int64_t now = getMillisecend();
            if (requestsSent_ == requestsBefore) {
                lastReceive_ = now;
                replyWait_ = -1;
                awaited_.clear();
            } else {
                lastReceive_ = now - 1;
                // With ids 10 and 11 awaited and 12 sent by the handler, the first two go and 12
                // stays. The minimum covers a handler that emptied the list by closing. Without an
                // earlier wait, sendMsg has already cleared the old ids.
                if (waitedBefore)
                    awaited_.erase(awaited_.begin(), awaited_.begin() + std::min(awaitedBefore, awaited_.size()));
            }
            continue;
        }
        const auto awaited = std::find(awaited_.begin(), awaited_.end(), head.msgId);
        if (answer && awaited != awaited_.end()) {
            // The reply of one request that nobody takes: the wait goes on while others are
            // unanswered.
            awaited_.erase(awaited);
            if (awaited_.empty()) {
                lastReceive_ = getMillisecend();
                replyWait_ = -1;
            }
            continue;
        }
        // Nobody takes it: it does not count as an answer, and a stream of such frames is a flood.
        const int64_t now = getMillisecend();
        // The window opens with the first untaken frame and is replaced once 1000 ms have passed.
        // Within one window, the 1001st such frame closes the connection.
        if (untakenSince_ < 0 || now - untakenSince_ >= 1000) {
            untakenSince_ = now;
            untaken_ = 0;
        }
        if (++untaken_ > kMaxUntakenPerSecond && socket_) {
            NetLog::write("CNetwork::updateNetEvent   more than %d frames nobody takes in a second: connection closed",
                          kMaxUntakenPerSecond);
            untakenSince_ = -1;
            closeConnectInner();
            // Told even with auto-reconnect on (which reopens the connection on the next frame as
            // ever): the owner shows the player the reconnect or the loss.
            if (statusDelg_) statusDelg_->onConnectLost(this, CONNECT_LOST_FLOOD);
        }
    }
    receiving_ = false;
}

// Adding a delegate again moves it to the end under a new serial, so it is never called twice for
// one message. The pointer is borrowed: a delegate must be removed before it is destroyed.
bool CDrenakServer::addMessageDelegate(CDrenakServerDelg* delegate) {
    removeMessageDelegate(delegate);
    delegates_.push_back(Entry{delegate, nextSerial_++});
    return true;
}

void CDrenakServer::removeMessageDelegate(CDrenakServerDelg* delegate) {
    auto it = std::find_if(delegates_.begin(), delegates_.end(),
                           [delegate](const Entry& e) { return e.delegate == delegate; });
    if (it != delegates_.end()) delegates_.erase(it);
}

void CDrenakServer::removeAllDelegate() { delegates_.clear(); }

// A non-zero status is only logged; the message still goes to the delegates, which read the status
// from param.
bool CDrenakServer::enumDelegate(int id, MsgParam& param) {
    if (param.status != 0) {
        NetLog::write("ERROR!!!  strcmd %d  statuscode %d", id, static_cast<int>(param.status));
    }
    // Walk by registration serial, not by position, so that removals and additions made by the
    // delegates themselves never skip or repeat one.
    const uint64_t end = nextSerial_;
    uint64_t last = 0;
    while (true) {
        // Finds the first entry with a serial above the last one called. With serials 1, 2 and 3,
        // if the first delegate removes the second, the walk goes on at 3; one added meanwhile
        // gets 4, which equals end, and waits for the next message.
        auto it = std::upper_bound(delegates_.begin(), delegates_.end(), last,
                                   [](uint64_t s, const Entry& e) { return s < e.serial; });
        if (it == delegates_.end() || it->serial >= end) return false;
        last = it->serial;
        if (it->delegate && it->delegate->onMessage(id, param)) return true;
    }
}
