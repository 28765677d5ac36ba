#include "net/SocketCtr.h"

#include "net/NetSettings.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_ipVersion = 4;

// Closing never waits: with lingering off, close() returns at once and the kernel sends what is
// still queued in the background.
bool lingerOff(int fd) {
    linger l{};
    l.l_onoff = 0;
    l.l_linger = 0;
    return setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l) == 0;
}

} // namespace

SocketCtr::SocketCtr() { std::memset(sendBuf_, 0, sizeof sendBuf_); }

SocketCtr::~SocketCtr() { closeSocket(); }

int SocketCtr::checkIPVersion() { return checkIPVersion(NetSettings::ipProbeHost()); }

int SocketCtr::checkIPVersion(const std::string& probeHost) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    const int rc = getaddrinfo(probeHost.c_str(), nullptr, &hints, &results);
    if (rc != 0) return rc;
    for (addrinfo* ai = results; ai; ai = ai->ai_next) {
        if (ai->ai_family == AF_INET) {
            g_ipVersion = 4;
        } else if (ai->ai_family == AF_INET6) {
            g_ipVersion = 6;
            break;
        }
    }
    freeaddrinfo(results);
    return 0;
}

int SocketCtr::getIPVersion() { return g_ipVersion; }

void SocketCtr::fail() {
    lastErr_ = errno;
    closeSocket();
}

int SocketCtr::create(const char* host, int port, bool keepAlive) {
    if (!host || !*host) return 0;
    closeSocket();
    const bool v6 = g_ipVersion == 6;
    fd_ = v6 ? socket(AF_INET6, SOCK_STREAM, 0) : socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (fd_ < 0) {
        lastErr_ = errno;
        fd_ = -1;
        return 0;
    }
    if (keepAlive) {
        int on = 1;
        if (setsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0) {
            fail();
            return 0;
        }
    }
    const int flags = fcntl(fd_, F_GETFL, 0);
    if (flags < 0 || fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0) {
        fail();
        return 0;
    }
    sendFill_ = 0;
    ring_.reset();

    sockaddr_storage addr{};
    socklen_t addrLen = 0;
    if (v6) {
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&addr);
        a6->sin6_family = AF_INET6;
        a6->sin6_port = htons(static_cast<uint16_t>(port));
        // A text that is not an IPv6 address would leave the unspecified address "::", which
        // connects to this machine: refuse it like an invalid IPv4 text.
        if (inet_pton(AF_INET6, host, &a6->sin6_addr) != 1) {
            lastErr_ = EINVAL;
            closeSocket();
            return 0;
        }
        addrLen = sizeof(sockaddr_in6);
    } else {
        auto* a4 = reinterpret_cast<sockaddr_in*>(&addr);
        a4->sin_family = AF_INET;
        a4->sin_port = htons(static_cast<uint16_t>(port));
        if (inet_pton(AF_INET, host, &a4->sin_addr) != 1) {
            lastErr_ = EINVAL;
            closeSocket();
            return 0;
        }
        addrLen = sizeof(sockaddr_in);
    }

    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), addrLen) != 0) {
        if (errno != EINPROGRESS) {
            fail();
            return 0;
        }
        return pollConnected();
    }
    // Connected at once: check the pending error and set the options like a finished attempt.
    int err = 0;
    socklen_t len = sizeof err;
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0 || !lingerOff(fd_)) {
        lastErr_ = err ? err : errno;
        closeSocket();
        return 0;
    }
    return 1;
}

int SocketCtr::pollConnected() {
    pollfd p{};
    p.fd = fd_;
    p.events = POLLOUT | POLLPRI;
    const int n = poll(&p, 1, 0);
    if (n <= 0) return -1;
    if (p.revents & POLLPRI) return -1;
    if (!(p.revents & (POLLOUT | POLLERR | POLLHUP))) return -1;
    int err = 0;
    socklen_t len = sizeof err;
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
        fail();
        return 0;
    }
    if (err != 0) {
        lastErr_ = err;
        closeSocket();
        return 0;
    }
    if (!lingerOff(fd_)) {
        fail();
        return 0;
    }
    return 1;
}

int SocketCtr::checkIsConnected() {
    if (fd_ < 0) return 0;
    return pollConnected();
}

int SocketCtr::sendMsg(const char* data, int length) {
    if (!data || length < 1 || fd_ < 0) return 0;
    if (length > kSendCapacity - sendFill_) {
        flush();
        if (fd_ < 0) return 0;
        if (length > kSendCapacity - sendFill_) {
            // The peer has stopped reading: drop the connection rather than part of the stream.
            destroy();
            return 0;
        }
    }
    std::memcpy(sendBuf_ + sendFill_, data, static_cast<size_t>(length));
    sendFill_ += length;
    return 1;
}

int SocketCtr::flush() {
    if (fd_ < 0) return 0;
    if (sendFill_ == 0) return 1;
    // MSG_NOSIGNAL: a peer that has gone away gives EPIPE here instead of killing the process.
    const ssize_t n = ::send(fd_, sendBuf_, static_cast<size_t>(sendFill_), MSG_NOSIGNAL);
    if (n > 0) {
        const int sent = static_cast<int>(n);
        std::memmove(sendBuf_, sendBuf_ + sent, static_cast<size_t>(sendFill_ - sent));
        sendFill_ -= sent;
        return 1;
    }
    lastErr_ = n < 0 ? errno : 0;
    if (n < 0 && hasError()) {
        destroy();
        return 0;
    }
    return 1;
}

int SocketCtr::recvFromSock() {
    if (fd_ < 0 || ring_.isFull()) return 0;
    int want = 0;
    uint8_t* dst = ring_.freeSpace(&want);
    ssize_t n = ::recv(fd_, dst, static_cast<size_t>(want), 0);
    if (n > 0) {
        ring_.commit(static_cast<int>(n));
        if (n < want || ring_.isFull()) return 1;
        // The first read filled the space up to the ring's end: continue at its beginning. A
        // close or an error there is left to the next read, so that the bytes already in the
        // ring are delivered before the socket goes.
        dst = ring_.freeSpace(&want);
        n = ::recv(fd_, dst, static_cast<size_t>(want), 0);
        if (n > 0) ring_.commit(static_cast<int>(n));
        return 1;
    }
    if (n == 0) {
        destroy(); // the peer closed
        return 0;
    }
    lastErr_ = errno;
    if (hasError()) {
        destroy();
        return 0;
    }
    return 1;
}

int SocketCtr::receiveMsg(char* buffer, int& length) {
    if (!buffer || length < 1 || fd_ < 0) return 0;
    int frameLength = 0;
    const FrameRing::Take took = ring_.next(reinterpret_cast<uint8_t*>(buffer), length, &frameLength,
                                            [this] { recvFromSock(); });
    if (took == FrameRing::Take::kBroken) {
        destroy();
        return 0;
    }
    if (took == FrameRing::Take::kNone) return 0;
    length = frameLength;
    if (frameLength < 14) {
        // Shorter than its own header: the stream cannot be cut any further.
        destroy();
    }
    return 1;
}

int SocketCtr::checkSocketErr() {
    if (fd_ < 0) return 0;
    char byte = 0;
    const ssize_t n = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0) return 1;
    if (n == 0) {
        destroy();
        return 0;
    }
    lastErr_ = errno;
    if (hasError()) {
        destroy();
        return 0;
    }
    return 1;
}

bool SocketCtr::hasError() const {
    return lastErr_ != 0 && lastErr_ != EAGAIN && lastErr_ != EWOULDBLOCK && lastErr_ != EINPROGRESS;
}

void SocketCtr::destroy() {
    if (fd_ >= 0) lingerOff(fd_);
    closeSocket();
    sendFill_ = 0;
    std::memset(sendBuf_, 0, sizeof sendBuf_);
    ring_.wipe();
}

void SocketCtr::closeSocket() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
