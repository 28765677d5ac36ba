/*
 * Plays scripted TCP servers on the loopback address, moved on only when poll() is called, so a
 * test decides when anything happens. Each poll accepts connections, cuts the received bytes into
 * frames and records them. A frame, a new connection or a push fires a Script, which copies its
 * steps to that connection's queue. run() then works the queue off into an output buffer and the
 * socket, stopping at a step that has to wait. runFrames() and stepFrames() poll all live servers
 * before each engine frame, through a list that constructors and destructors keep.
 */
#include "support/FakeServer.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fh_test::fake {

namespace {

std::vector<FakeServer*>& liveServers() {
    static std::vector<FakeServer*> servers;
    return servers;
}

// Lowest byte first: 0x1234 with width 2 gives 34 12.
void putLE(Bytes& out, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Needs four readable bytes. The casts come before the shifts because a byte of 0x80 or more
// shifted by 24 would not fit a signed int.
uint32_t getU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The accept and recv loops run until the call would block; on a blocking socket they would hang
// the test.
void setNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

} // namespace

// ---- Frame ----

Frame::Frame(uint16_t id) : id_(id) {}
Frame& Frame::user(uint32_t userId) {
    userId_ = userId;
    return *this;
}
Frame& Frame::status(uint32_t status) {
    status_ = status;
    return *this;
}
Frame& Frame::u8(uint8_t v) {
    putLE(body_, v, 1);
    return *this;
}
Frame& Frame::u16(uint16_t v) {
    putLE(body_, v, 2);
    return *this;
}
Frame& Frame::u32(uint32_t v) {
    putLE(body_, v, 4);
    return *this;
}
Frame& Frame::u64(uint64_t v) {
    putLE(body_, v, 8);
    return *this;
}
Frame& Frame::f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return u32(bits);
}
Frame& Frame::f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return u64(bits);
}
// Fills exactly fieldSize bytes: "abc" in 5 gives three letters and two zeros, in 2 just "ab".
// Text that fills the field gets no closing zero.
Frame& Frame::text(const std::string& s, size_t fieldSize) {
    for (size_t i = 0; i < fieldSize; ++i) body_.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    return *this;
}
Frame& Frame::bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    body_.insert(body_.end(), p, p + n);
    return *this;
}
Frame& Frame::zeros(size_t n) {
    body_.insert(body_.end(), n, 0);
    return *this;
}
// Only the announced length changes, not the body, so a frame can claim more or fewer bytes than
// it carries.
Frame& Frame::lengthField(uint32_t value) {
    lengthOverride_ = true;
    length_ = value;
    return *this;
}

// The header takes 14 bytes: length at 0, id at 4, user at 6, status at 10, and the body follows.
// readFrom() cuts frames by the same offsets, so the two must change together.
Bytes Frame::build() const {
    Bytes out;
    out.reserve(size());
    putLE(out, lengthOverride_ ? length_ : static_cast<uint32_t>(size()), 4);
    putLE(out, id_, 2);
    putLE(out, userId_, 4);
    putLE(out, status_, 4);
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
}

// The same seed gives the same bytes, so a failing run can be repeated. Zero would stay zero
// through every shift and xor, so it is replaced by 1.
Bytes garbage(size_t n, uint32_t seed) {
    Bytes out(n);
    uint32_t x = seed ? seed : 1;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return out;
}

// ---- Script ----

struct Script::Step {
    enum Kind { kSend, kMake, kDelay, kPolls, kClose } kind;
    Bytes bytes;
    Reply make;
    // Milliseconds for kDelay, a number of polls for kPolls, unused by the other kinds.
    int64_t amount = 0;
};

Script& Script::reply(const Bytes& bytes) {
    auto s = std::make_shared<Step>();
    s->kind = Step::kSend;
    s->bytes = bytes;
    steps_.push_back(s);
    return *this;
}

// The function is called when the step's turn comes, not when the frame arrives, so after a delay
// it sees the state of that later moment.
Script& Script::reply(Reply make) {
    auto s = std::make_shared<Step>();
    s->kind = Step::kMake;
    s->make = std::move(make);
    steps_.push_back(s);
    return *this;
}

// Ten bytes with pieces {4, 3} go out as 4, 3 and the remaining 3, with a poll between them. Sizes
// past the end are cut down or ignored. When the pieces cover everything, the wait after the last
// one stays and holds back the steps that follow.
Script& Script::split(const Bytes& bytes, std::vector<size_t> pieces) {
    size_t at = 0;
    for (size_t n : pieces) {
        if (at >= bytes.size()) break;
        n = std::min(n, bytes.size() - at);
        reply(Bytes(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n)));
        waitPolls(1);
        at += n;
    }
    if (at < bytes.size()) reply(Bytes(bytes.begin() + static_cast<long>(at), bytes.end()));
    return *this;
}

Script& Script::garbage(size_t n, uint32_t seed) { return reply(fake::garbage(n, seed)); }

Script& Script::delay(int64_t ms) {
    auto s = std::make_shared<Step>();
    s->kind = Step::kDelay;
    s->amount = ms;
    steps_.push_back(s);
    return *this;
}

Script& Script::waitPolls(int n) {
    auto s = std::make_shared<Step>();
    s->kind = Step::kPolls;
    s->amount = n;
    steps_.push_back(s);
    return *this;
}

Script& Script::close() {
    auto s = std::make_shared<Step>();
    s->kind = Step::kClose;
    steps_.push_back(s);
    return *this;
}

Script& Script::once() {
    once_ = true;
    return *this;
}

// ---- FakeServer ----

struct FakeServer::Conn {
    // -1 once closed. The entry stays in conns_, and reading, running and polling skip it.
    int fd = -1;
    size_t index = 0;
    // Bytes received that do not yet make a whole frame.
    Bytes in;
    Bytes out; // written as the socket takes it
    bool broken = false;
    bool closing = false;
    // Steps waiting to run, with the trigger that queued each.
    struct Pending {
        // Shared with the script, so a queued step outlives the script being replaced by on().
        std::shared_ptr<Script::Step> step;
        Received trigger;
    };
    std::vector<Pending> queue;
    // Below zero means not started. One pair of waits is enough, as only the step at the head of
    // the queue can be waiting.
    int64_t waitUntilMs = -1; // a delay in progress
    int waitUntilPoll = -1;   // a wait for polls in progress
};

FakeServer::FakeServer(int port) {
    listenOn(port, 64);
    liveServers().push_back(this);
}

FakeServer::~FakeServer() {
    auto& live = liveServers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& c : conns_) {
        if (c->fd >= 0) ::close(c->fd);
    }
    if (fillerFd_ >= 0) ::close(fillerFd_);
    if (listenFd_ >= 0) ::close(listenFd_);
}

void FakeServer::listenOn(int port, int backlog) {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    // Lets the same port be bound again at once while old connections on it are still winding
    // down, as setAccepting() and setListening() need.
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, backlog) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    // With port 0 the system picks a free port; it is read back here so that later reopenings use
    // the same one.
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    setNonBlocking(listenFd_);
}

// Reopens the listening socket on the same port either way. Connections already accepted are not
// touched.
void FakeServer::setAccepting(bool on) {
    if (on == accepting_) return;
    accepting_ = on;
    if (fillerFd_ >= 0) ::close(fillerFd_);
    fillerFd_ = -1;
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    if (on) {
        listenOn(port_, 64);
        return;
    }
    // A backlog of 0 holds one finished handshake; our own connection takes that place and is
    // never accepted, so the handshakes of later attempts are dropped and they stay in progress.
    listenOn(port_, 0);
    // The system completes this handshake by itself, so the connect returns although nobody calls
    // accept.
    fillerFd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fillerFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
}

// With the socket closed, new attempts are refused at once, whereas setAccepting(false) leaves
// them hanging. Turning it on again also ends an earlier setAccepting(false).
void FakeServer::setListening(bool on) {
    if (on == (listenFd_ >= 0)) return;
    if (!on) {
        if (fillerFd_ >= 0) ::close(fillerFd_);
        fillerFd_ = -1;
        ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    accepting_ = true;
    listenOn(port_, 64);
}

// Starts the id's script afresh, its fired count included; steps already queued still run.
Script& FakeServer::on(uint16_t id) {
    for (auto& entry : byId_) {
        if (entry.first == id) {
            *entry.second = Script();
            return *entry.second;
        }
    }
    // Held by pointer so that references handed out earlier stay valid when the list grows.
    byId_.emplace_back(id, std::make_unique<Script>());
    return *byId_.back().second;
}

Script& FakeServer::onConnect() { return onConnect_; }
Script& FakeServer::onAny() { return onAny_; }

// The script is filled in after this returns and fired by the next poll, which then destroys it,
// so the reference must not be kept beyond that.
Script& FakeServer::push() {
    pushes_.push_back(std::make_unique<Script>());
    return *pushes_.back();
}

void FakeServer::closeClients() {
    for (auto& c : conns_) {
        if (c->fd >= 0) ::close(c->fd);
        c->fd = -1;
    }
}

size_t FakeServer::openClients() const {
    return static_cast<size_t>(
        std::count_if(conns_.begin(), conns_.end(), [](const std::unique_ptr<Conn>& c) { return c->fd >= 0; }));
}

std::vector<uint16_t> FakeServer::receivedIds() const {
    std::vector<uint16_t> ids;
    for (const auto& r : received_) ids.push_back(r.id);
    return ids;
}

int FakeServer::count(uint16_t id) const {
    return static_cast<int>(
        std::count_if(received_.begin(), received_.end(), [id](const Received& r) { return r.id == id; }));
}

// Gives a default Received when no such frame came; count() tells the two cases apart.
Received FakeServer::last(uint16_t id) const {
    for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
        if (it->id == id) return *it;
    }
    return Received();
}

void FakeServer::fire(Conn& c, Script& script, const Received* trigger) {
    // Counted per script, not per connection: a once() script in onConnect() serves the first
    // client only.
    if (script.once_ && script.fired_ > 0) return;
    ++script.fired_;
    for (const auto& step : script.steps_) {
        // The trigger is copied because received_ may move its elements as it grows, long before a
        // delayed step runs.
        c.queue.push_back({step, trigger ? *trigger : Received()});
    }
}

void FakeServer::acceptAll() {
    if (!accepting_ || listenFd_ < 0) return;
    while (true) {
        const int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) return;
        setNonBlocking(fd);
        // Replies go out at once instead of waiting for the client's delayed acknowledgement.
        int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto c = std::make_unique<Conn>();
        c->fd = fd;
        c->index = accepted_++;
        // Queued before any frame is read, so a greeting goes out ahead of the first answers.
        fire(*c, onConnect_, nullptr);
        conns_.push_back(std::move(c));
    }
}

void FakeServer::readFrom(Conn& c) {
    // With reading off, the bytes stay in the system's buffers until the client can send no more.
    if (!reading_ || c.fd < 0) return;
    uint8_t buf[65536];
    while (true) {
        const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
        if (n > 0) {
            c.in.insert(c.in.end(), buf, buf + n);
            bytesRead_ += static_cast<size_t>(n);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            ::close(c.fd);
            // Whole frames received before the close are still cut and recorded below, but run()
            // no longer answers them.
            c.fd = -1;
        }
        break;
    }
    // Cut frames; a length field outside 14..16384 makes the rest of this stream unreadable.
    size_t at = 0;
    while (!c.broken && c.in.size() - at >= 4) {
        const uint32_t length = getU32(c.in.data() + at);
        if (length < 14 || length > 16384) {
            c.broken = true;
            ++broken_;
            break;
        }
        // A 20-byte frame arriving as 12 and then 8 bytes stops here first and is cut once the
        // rest is in.
        if (c.in.size() - at < length) break;
        Received r;
        r.connection = c.index;
        r.length = length;
        const uint8_t* p = c.in.data() + at;
        r.id = static_cast<uint16_t>(p[4] | (p[5] << 8));
        r.userId = getU32(p + 6);
        r.status = getU32(p + 10);
        r.payload.assign(p + 14, p + length);
        r.raw.assign(p, p + length);
        at += length;
        received_.push_back(r);
        Script* script = nullptr;
        for (auto& entry : byId_) {
            if (entry.first == r.id) script = entry.second.get();
        }
        // An id with a script of its own never falls back to onAny_, even if that script is empty.
        fire(c, script ? *script : onAny_, &received_.back());
    }
    if (c.broken) {
        // The connection stays open; what it sends later is read, counted in bytesRead_ and
        // dropped.
        c.in.clear();
    } else {
        c.in.erase(c.in.begin(), c.in.begin() + static_cast<long>(at));
    }
}

// A waiting step holds back everything queued behind it, answers to later frames included, so
// replies keep their order.
void FakeServer::run(Conn& c) {
    while (c.fd >= 0 && !c.queue.empty()) {
        Conn::Pending& head = c.queue.front();
        Script::Step& step = *head.step;
        bool done = true;
        switch (step.kind) {
        case Script::Step::kSend: c.out.insert(c.out.end(), step.bytes.begin(), step.bytes.end()); break;
        case Script::Step::kMake: {
            const Bytes b = step.make(head.trigger);
            c.out.insert(c.out.end(), b.begin(), b.end());
            break;
        }
        case Script::Step::kDelay:
            // The time starts when the step reaches the head, so two delays in a row add up.
            if (c.waitUntilMs < 0) c.waitUntilMs = eng::Clock::nowMillis() + step.amount;
            done = eng::Clock::nowMillis() >= c.waitUntilMs;
            if (done) c.waitUntilMs = -1;
            break;
        case Script::Step::kPolls:
            // At poll 7 a wait of 2 ends in poll 9.
            if (c.waitUntilPoll < 0) c.waitUntilPoll = pollCount_ + static_cast<int>(step.amount);
            done = pollCount_ >= c.waitUntilPoll;
            if (done) c.waitUntilPoll = -1;
            break;
        case Script::Step::kClose:
            // Close once what was written before has gone out.
            done = c.out.empty();
            if (done) c.closing = true;
            break;
        }
        if (!done) break;
        // This ends the life of head and may free step, so neither may be used below.
        c.queue.erase(c.queue.begin());
        // Write as we go, so that a following wait separates the writes.
        while (!c.out.empty()) {
            // MSG_NOSIGNAL keeps a client that has gone away from ending the test process with
            // SIGPIPE. What the socket does not take stays in out for a later poll.
            const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            c.out.erase(c.out.begin(), c.out.begin() + n);
        }
        if (c.closing) {
            ::close(c.fd);
            c.fd = -1;
        }
    }
    // Sends what an earlier poll left over even when the queue is empty or waiting; a pending
    // close depends on it.
    while (c.fd >= 0 && !c.out.empty()) {
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        c.out.erase(c.out.begin(), c.out.begin() + n);
    }
}

void FakeServer::poll(int waitMs) {
    ++pollCount_;
    if (waitMs > 0) {
        std::vector<pollfd> fds;
        if (listenFd_ >= 0 && accepting_) fds.push_back({listenFd_, POLLIN, 0});
        for (auto& c : conns_) {
            if (c->fd >= 0) fds.push_back({c->fd, static_cast<short>(reading_ ? POLLIN : 0), 0});
        }
        if (!fds.empty()) ::poll(fds.data(), fds.size(), waitMs);
    }
    acceptAll();
    // Pushes go to the newest open connection; with none open they are dropped.
    Conn* newest = nullptr;
    // Connections are kept in order of acceptance, so the last open one is the newest, and one
    // accepted in this very poll counts.
    for (auto& c : conns_) {
        if (c->fd >= 0) newest = c.get();
    }
    for (auto& p : pushes_) {
        if (newest) fire(*newest, *p, nullptr);
    }
    pushes_.clear();
    // Reading comes before running, so an answer without a wait goes out in the poll that read its
    // frame.
    for (auto& c : conns_) readFrom(*c);
    for (auto& c : conns_) run(*c);
}

// ---- frame stepping ----

void pumpServers(int waitMs) {
    // A copy, since a reply function may create a server and so change the list during the loop.
    const std::vector<FakeServer*> servers = liveServers();
    // Only the first server waits, so the whole pump takes waitMs at most once, however many
    // servers there are.
    for (size_t i = 0; i < servers.size(); ++i) servers[i]->poll(i == 0 ? waitMs : 0);
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame. Each frame advances the engine by a fixed 0.025 s: 40 frames make one second.
bool runFrames(const std::function<bool()>& done, int maxFrames, const std::function<void()>& eachFrame) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        pumpServers(1);
        if (eachFrame) eachFrame();
        eng::Director::getInstance()->mainLoop(0.025f);
    }
    return done();
}

void stepFrames(int n, const std::function<void()>& eachFrame) {
    for (int i = 0; i < n; ++i) {
        pumpServers(1);
        if (eachFrame) eachFrame();
        eng::Director::getInstance()->mainLoop(0.025f);
    }
}

} // namespace fh_test::fake
