#pragma once
// A scriptable game server on real loopback TCP sockets, for end-to-end tests (namespace
// fh_test::fake; a test file that says `using namespace fh_test;` writes fake::...).
//
//     fake::FakeServer hall;                                    // 127.0.0.1, a free port
//     hall.on(40102).reply(fake::Frame(40102).u32(7).zeros(20));
//     hall.on(44004).delay(500).reply(fake::Frame(44004).status(9113));
//     hall.on(44005).split(fake::Frame(44005).u32(1), {3, 9});  // one write per poll
//     hall.onConnect().reply(fake::Frame(45008).u32(1));        // a push on every new client
//     ... connect the client to hall.port(), then
//     fake::runFrames([&] { return hall.count(40102) == 1; });  // bounded: gives up by itself
//     EXPECT_EQ(hall.last(40102).payload.size(), 154u);
//
// The server runs on the test's own thread: it moves only when pumped (pumpServers, runFrames),
// so what a test sees never races a background thread. Delays count on the engine's settable
// wall clock (eng::Clock), so tests pass time by setting it. Everything is bounded: pumping
// waits at most a few milliseconds, runFrames gives up after its frame limit.
//
// Wait for what must arrive with runFrames(condition), not a fixed number of frames: the server
// answers at once, but a client's small writes may sit in its kernel until the server's delayed
// acknowledgement (tens of milliseconds of real time), as on any TCP connection.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fh_test::fake {

using Bytes = std::vector<uint8_t>;

// One frame, little-endian: the 14-byte header (length written at the end) and the body.
class Frame {
public:
    explicit Frame(uint16_t id);
    Frame& user(uint32_t userId);
    Frame& status(uint32_t status);
    Frame& u8(uint8_t v);
    Frame& u16(uint16_t v);
    Frame& u32(uint32_t v);
    Frame& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Frame& u64(uint64_t v);
    Frame& f32(float v);
    Frame& f64(double v);
    // A fixed text field: cut or zero-padded to `fieldSize`.
    Frame& text(const std::string& s, size_t fieldSize);
    Frame& bytes(const void* data, size_t n);
    Frame& bytes(const Bytes& b) { return bytes(b.data(), b.size()); }
    Frame& zeros(size_t n);
    // Puts this value in the length field instead of the real length (broken streams).
    Frame& lengthField(uint32_t value);

    Bytes build() const;
    operator Bytes() const { return build(); } // NOLINT: frames read as bytes in scripts
    size_t size() const { return body_.size() + 14; }

private:
    uint16_t id_;
    uint32_t userId_ = 0;
    uint32_t status_ = 0;
    bool lengthOverride_ = false;
    uint32_t length_ = 0;
    Bytes body_;
};

// A frame (or a broken piece of stream) the server received.
struct Received {
    size_t connection = 0; // index of the accepted connection, from 0
    uint32_t length = 0;
    uint16_t id = 0;
    uint32_t userId = 0;
    uint32_t status = 0;
    Bytes payload; // the bytes after the header
    Bytes raw;     // the whole frame
};

// Deterministic bytes that are not a frame.
Bytes garbage(size_t n, uint32_t seed = 1);

// What the server does when a trigger fires, step by step. Steps run in order on the connection
// that fired the trigger; a step waits for the ones before it.
class Script {
public:
    using Reply = std::function<Bytes(const Received&)>;

    Script& reply(const Bytes& bytes);
    Script& reply(Reply make);
    // The bytes over several writes: pieces of the given sizes (the rest as the last piece), one
    // piece per poll, so that the client's reads see them apart.
    Script& split(const Bytes& bytes, std::vector<size_t> pieces);
    Script& garbage(size_t n, uint32_t seed = 1);
    // The steps after this wait until `ms` have passed on the engine clock.
    Script& delay(int64_t ms);
    // The steps after this wait `n` polls of the server.
    Script& waitPolls(int n);
    Script& close();
    // The trigger fires only the first time.
    Script& once();

    struct Step;

private:
    friend class FakeServer;
    std::vector<std::shared_ptr<Step>> steps_;
    bool once_ = false;
    int fired_ = 0;
};

class FakeServer {
public:
    // Listens on 127.0.0.1: `port` 0 picks a free port.
    explicit FakeServer(int port = 0);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int port() const { return port_; }
    // False when the port could not be bound (taken by another program) or listening is off.
    bool listening() const { return listenFd_ >= 0; }

    // Scripts by message id, and for every newly accepted connection. A later on(id) replaces the
    // earlier script for that id.
    Script& on(uint16_t id);
    Script& onConnect();
    // Replies on the connection that sent each frame, for every id without its own script.
    Script& onAny();

    // A script for the newest open connection, run from the next poll on (dropped when no
    // connection is open then).
    Script& push();
    void send(const Bytes& bytes) { push().reply(bytes); }
    // Closes every open connection now.
    void closeClients();

    // Stops (false) or resumes reading: a client that keeps sending fills its buffers.
    void setReading(bool on) { reading_ = on; }
    // false: attempts to connect stay in progress (the accept queue is kept full, so the kernel
    // drops their handshakes); true: listening normally again on the same port.
    void setAccepting(bool on);

    // false: the port is closed, so attempts to connect are refused; true: listening again on
    // the same port.
    void setListening(bool on);

    // One step: accept, read, run due script steps, write. Waits up to `waitMs` for activity.
    void poll(int waitMs = 0);

    const std::vector<Received>& received() const { return received_; }
    std::vector<uint16_t> receivedIds() const;
    int count(uint16_t id) const;
    // The latest frame with this id (a default Received when there is none).
    Received last(uint16_t id) const;
    void clearReceived() { received_.clear(); }
    // Bytes that did not form a frame (length field below 14 or above 16384), per connection.
    size_t brokenStreams() const { return broken_; }
    size_t accepted() const { return accepted_; }
    size_t openClients() const;
    // Bytes read from all connections so far.
    size_t bytesRead() const { return bytesRead_; }

    struct Conn;

private:
    void listenOn(int port, int backlog);
    void acceptAll();
    void readFrom(Conn& c);
    void run(Conn& c);
    void fire(Conn& c, Script& script, const Received* trigger);

    int port_ = 0;
    int listenFd_ = -1;
    int fillerFd_ = -1; // a connection that keeps the accept queue full while not accepting
    bool accepting_ = true;
    bool reading_ = true;
    int pollCount_ = 0;
    std::vector<std::pair<uint16_t, std::unique_ptr<Script>>> byId_;
    Script onConnect_;
    Script onAny_;
    std::vector<std::unique_ptr<Conn>> conns_;
    std::vector<std::unique_ptr<Script>> pushes_;
    std::vector<Received> received_;
    size_t broken_ = 0;
    size_t accepted_ = 0;
    size_t bytesRead_ = 0;
};

// Pumps every live FakeServer once, waiting up to `waitMs` for network activity.
void pumpServers(int waitMs = 1);

// Steps frames until `done()` holds, at most `maxFrames`: each frame pumps the servers, runs
// `eachFrame` (poll the client under test here) and the engine's frame loop (mainLoop, 0.025 s).
// Returns whether `done()` held.
bool runFrames(const std::function<bool()>& done, int maxFrames = 400, const std::function<void()>& eachFrame = {});
// Steps exactly `n` frames the same way.
void stepFrames(int n, const std::function<void()>& eachFrame = {});

} // namespace fh_test::fake
