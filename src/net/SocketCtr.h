#pragma once
// One non-blocking TCP socket with its own send buffer and receive ring. The client that owns it
// creates it for one connection attempt, polls it once per frame and deletes it on close.
// Everything runs on the frame thread.
#include "net/FrameRing.h"

#include <cstdint>
#include <string>

class SocketCtr {
public:
    static constexpr int kSendCapacity = 1048576;

    SocketCtr();
    ~SocketCtr();
    SocketCtr(const SocketCtr&) = delete;
    SocketCtr& operator=(const SocketCtr&) = delete;

    // The process-wide IP version (4 or 6) that decides the address family of every socket. It is
    // measured by resolving the probe host (setting "net.ipProbeHost"): 0 on success, else the
    // resolver's error code with the version left as it was.
    static int checkIPVersion();
    static int checkIPVersion(const std::string& probeHost);
    static int getIPVersion();

    // Opens a connection to a numeric address. 1 connected at once, -1 in progress, 0 failed (the
    // socket is closed then).
    int create(const char* host, int port, bool keepAlive);
    // Progress of an attempt in progress: 1 connected, -1 not yet, 0 failed (socket closed).
    int checkIsConnected();

    // Queues one frame's bytes: 1 queued, 0 nothing queued. A buffer that cannot take them even
    // after a flush means the peer stopped reading: the socket is destroyed.
    int sendMsg(const char* data, int length);
    // Writes what the socket takes: 1 still usable, 0 no socket or destroyed.
    int flush();
    // Takes one whole frame out of the ring. `length` is the buffer's capacity on entry and the
    // frame's length on return. 1 delivered, 0 none complete yet or the socket is gone. A length
    // field above 16384 destroys the socket; so does one below the header's size, after the short
    // frame has been handed out for the client to reject.
    int receiveMsg(char* buffer, int& length);
    // 1 while the connection is alive; 0 when it is gone (the socket is destroyed).
    int checkSocketErr();
    // The last socket error is a real one (neither would-block nor in-progress).
    bool hasError() const;

    // Closes the socket and resets the buffers. Never waits for queued bytes to drain.
    void destroy();
    // Closes the handle only.
    void closeSocket();

    int getHandle() const { return fd_; }
    int getSendFill() const { return sendFill_; }
    const FrameRing& getRing() const { return ring_; }

private:
    int recvFromSock();
    int pollConnected();
    void fail();

    int fd_ = -1;
    int lastErr_ = 0;
    int sendFill_ = 0;
    uint8_t sendBuf_[kSendCapacity];
    FrameRing ring_;
};
