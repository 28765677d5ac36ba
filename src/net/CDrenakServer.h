#pragma once
// The TCP client of one server connection. It has no thread: its owner calls updateNetEvent once
// per frame, which advances a connection attempt, reconnects when asked to, checks that the
// connection is alive, sends what is queued, hands every complete frame to the message delegates
// and watches for a missing reply. Connection events go to one status delegate. The sessions
// derive from it.
#include "net/CDrenakServerDelg.h"
#include "net/MsgParam.h"
#include "net/NetCmdHead.h"
#include "net/Wire.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class SocketCtr;

class CDrenakServer {
public:
    enum State { kConnected = 0, kClosed = 1, kConnecting = 2 };

    // How long an attempt may stay in progress, and how long a reply may take.
    static constexpr int64_t kConnectTimeoutMs = 6000;
    static constexpr int64_t kReplyTimeoutMs = 30000;
    // How long connectByDomainName waits for the test connection of one IPv6 address.
    static constexpr int kIPv6TestTimeoutMs = 1000;
    // The frames one step hands out at most, and the time it may spend on them (real time, as
    // it bounds the work of one frame); the rest wait for the next step, so that a server
    // streaming frames cannot hold the frame loop, and a reply behind a stream is still reached.
    static constexpr int kMaxFramesPerStep = 512;
    static constexpr int kStepBudgetMicros = 4000;
    // Frames no delegate takes, more than this many within a second of the engine's clock: a
    // flood, and the connection is closed as a lost one (reported as CONNECT_LOST_FLOOD, with
    // auto-reconnect on too).
    static constexpr int kMaxUntakenPerSecond = 1000;
    // With auto-reconnect on, a closed connection is opened again at most this often: a server
    // that is gone is not asked again on every frame.
    static constexpr int64_t kReconnectIntervalMs = 1000;

    explicit CDrenakServer(bool debugTrace = false);
    virtual ~CDrenakServer();
    CDrenakServer(const CDrenakServer&) = delete;
    CDrenakServer& operator=(const CDrenakServer&) = delete;

    // Opens a connection to a numeric address; returns the state after the call.
    int connect(const char* host, int port, bool autoReconnect);
    // Resolves a host name and connects to its first usable address, keeping the others as
    // fall-backs tried in order when an attempt fails or times out.
    int connectByDomainName(const char* host, int port, bool autoReconnect);
    // Connects to the first of `addresses` (numeric) with the rest as fall-backs.
    int connectToAddresses(const std::vector<std::string>& addresses, int port, bool autoReconnect);
    // Connects again to the last numeric address with the stored auto-reconnect flag.
    int reconnect();
    // Clears auto-reconnect, then closeConnectInner().
    void closeConnect();
    // Destroys the socket, state closed, the three times cleared. Delegates, host, port and the
    // fall-backs stay.
    void closeConnectInner();

    // Sends one whole frame when connected (dropped otherwise). With expectReply the reply timer
    // runs: unless a frame some delegate takes (an awaited reply among them) or the replies of
    // every request sent since it started (frames of their ids) arrive within the limit, the
    // status delegate hears onMessageOuttime. Other frames nobody takes do not stop the timer.
    void sendMsg(const char* frame, int length, bool expectReply);
    // Called by a delegate while a frame is delivered: the frame holds no usable answer (a reply
    // cut short and dropped), so it neither ends the reply wait, whoever took it, nor answers a
    // request; it counts as a frame nobody takes.
    void dropAsAnswer() { droppedAsAnswer_ = true; }
    // Sends a declared record (net/Wire.h) under its own id, with `userId` in the header and a
    // reply expected; a record that cannot be built is not sent (one log line).
    template <class Record>
    void sendRecord(const Record& rec, uint32_t userId) {
        sendFrame(wire::frameOf(rec, userId), Record::kId);
    }

    // The per-frame step.
    void updateNetEvent();
    // The per-frame step while connecting.
    void checkConnect();

    // Appends a delegate (after removing an earlier entry of it). Always true.
    bool addMessageDelegate(CDrenakServerDelg* delegate);
    void removeMessageDelegate(CDrenakServerDelg* delegate);
    void removeAllDelegate();
    void setStatusDelg(CDrenakServerDelg* delegate) { statusDelg_ = delegate; }
    CDrenakServerDelg* getStatusDelg() const { return statusDelg_; }

    // Offers one message to the delegates in list order until one consumes it (then true).
    // Delegates may add, remove or close during the walk: it goes on with those registered after
    // the current one that are still registered; a delegate added during the walk sees the next
    // message.
    bool enumDelegate(int id, MsgParam& param);

    // Wall-clock milliseconds (the engine's settable clock).
    static int64_t getMillisecend();
    // Each byte as two uppercase hex digits and a blank, then a zero byte; `out` holds 3n+1.
    static char* hexDump(const unsigned char* data, unsigned length, char* out);

    // What the connections that exist wait for from their servers now: an attempt to connect,
    // or replies (since: when the wait began, engine clock). For a host that runs frames as fast
    // as it can and lets the servers answer before game time moves on.
    struct Wait {
        const CDrenakServer* connection;
        int64_t since;
        bool connecting;
    };
    static std::vector<Wait> openWaits();

    int getState() const { return state_; }
    bool isConnected() const { return state_ == kConnected; }
    const std::string& getHost() const { return host_; }
    int getPort() const { return port_; }
    bool getIsAutoReconnect() const { return autoReconnect_; }
    size_t getDelegateCount() const { return delegates_.size(); }
    SocketCtr* getSocket() const { return socket_; }

protected:
    void setAutoReconnectFlag(bool on) { autoReconnect_ = on; }
    // The reply time-out of this connection (the login server's is shorter).
    void setReplyTimeout(int64_t ms) { replyTimeoutMs_ = ms; }

private:
    void sendFrame(const std::vector<uint8_t>& frame, uint16_t id);

    struct Entry {
        CDrenakServerDelg* delegate;
        uint64_t serial; // registration order; the list stays sorted by it
    };
    enum class Event { kFailed, kOuttime };

    int connectNextOrReport(int port, bool autoReconnect, Event event);
    void report(Event event);
    void receiveFrames();

    SocketCtr* socket_ = nullptr;
    std::string host_;
    int port_ = 0;
    std::vector<Entry> delegates_;
    uint64_t nextSerial_ = 1;
    CDrenakServerDelg* statusDelg_ = nullptr;
    int state_ = kClosed;
    int64_t connectStart_ = -1;
    int64_t replyWait_ = -1;
    int64_t lastReceive_ = -1;
    int64_t lastReconnect_ = -1;
    bool autoReconnect_ = false;
    bool debugTrace_ = false;
    bool receiving_ = false;
    bool droppedAsAnswer_ = false;
    int64_t replyTimeoutMs_ = kReplyTimeoutMs;
    std::deque<std::string> fallbacks_;
    int lastFrameLength_ = 0;
    // The ids of the requests the reply timer waits for, one per request (at most kMaxAwaited).
    static constexpr size_t kMaxAwaited = 64;
    std::vector<uint16_t> awaited_;
    // Requests sent with a reply expected, counted, so that a taken frame whose handler sent a new
    // request leaves that request's wait running.
    uint64_t requestsSent_ = 0;
    // Frames nobody took in the current second of the engine's clock.
    int64_t untakenSince_ = -1;
    int untaken_ = 0;
    char frame_[NetCmdHead::kMaxFrame] = {};
};
