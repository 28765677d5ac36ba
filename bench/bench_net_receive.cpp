// Frames of 64 bytes from a loopback peer through the client's receive step and dispatch to one
// delegate. Goal: at least 500,000 frames a second, with no allocation per frame, and never more
// than the step's budget of frames in one step (a stream of frames cannot hold the frame loop).
#include "bench/BenchSupport.h"
#include "net/CDrenakServer.h"
#include "net/CDrenakServerDelg.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <new>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
// Measures how fast the client takes in small frames, with the sender, the client and the counting
// delegate all driven from one thread. Each round writes a whole batch to the peer socket, then
// steps the client until the delegate's running total reaches the expected count or the spin limit
// ends the wait. A process-wide counter in the replaced operator new is read before and after the
// stepping, so the sending stays out of the allocation figure.
std::atomic<long> g_allocations{0};
}

// Counts every allocation, to show that receiving and dispatching allocate nothing per frame.
// (Replacing the global pair makes GCC see malloc/free behind new/delete: that is the point here.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhausted memory, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class Counter : public CDrenakServerDelg {
public:
    // Folding the id and a payload byte into sum makes the dispatch read its data; the benchmark
    // later hands sum to DoNotOptimize so that the work is kept.
    bool onMessage(int id, MsgParam& param) override {
        sum += static_cast<uint64_t>(id) + param.payload[0];
        ++frames;
        return true;
    }
    long frames = 0;
    uint64_t sum = 0;
};

// A connected client and the peer end of its connection, both on 127.0.0.1.
struct Loopback {
    Loopback() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0, so the kernel picks a free one; getsockname then reads it back for
        // the client to connect to.
        bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener, 4);
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        client.addMessageDelegate(&counter);
        client.connect("127.0.0.1", ntohs(addr.sin_port), false);
        // The kernel completes the handshake from the listen backlog, so the client can finish
        // connecting before accept is called. Each poll waits 1 ms at most, which bounds its
        // waiting to about a second.
        for (int i = 0; i < 1000 && client.getState() == CDrenakServer::kConnecting; ++i) {
            pollfd p{listener, POLLIN, 0};
            poll(&p, 1, 1);
            client.updateNetEvent();
        }
        peer = accept(listener, nullptr, nullptr);
    }
    ~Loopback() {
        // Runs while counter, the client's delegate, still exists: members are destroyed after
        // this body, counter before client.
        client.closeConnect();
        if (peer >= 0) close(peer);
        close(listener);
    }
    bool ok() const { return client.isConnected() && peer >= 0; }

    int listener = -1;
    int peer = -1;
    CDrenakServer client;
    Counter counter;
};

void BM_ReceiveAndDispatch64ByteFrames(benchmark::State& state) {
    Loopback loop;
    if (!loop.ok()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    constexpr int kFrame = 64;
    const int batch = static_cast<int>(state.range(0));
    std::vector<uint8_t> bytes(static_cast<size_t>(batch) * kFrame);
    for (int i = 0; i < batch; ++i) {
        uint8_t* f = bytes.data() + i * kFrame;
        const uint32_t length = kFrame;
        // The ids cycle through 45001 to 45004: i = 5 gives 5 & 3 = 1, so 45002.
        const uint16_t id = static_cast<uint16_t>(45001 + (i & 3));
        // The length covers the whole frame, these 4 bytes included. memcpy writes it in host byte
        // order without needing an aligned address.
        std::memcpy(f, &length, 4);
        std::memcpy(f + 4, &id, 2);
        f[14] = static_cast<uint8_t>(i);
    }

    long expected = 0;
    long allocationsInLoop = 0;
    long mostInOneStep = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        size_t sent = 0;
        // send may take only part of the batch, so the loop resumes at sent. Nothing reads until
        // the batch is out, so it has to fit the socket buffers: 1024 * 64 = 65,536 bytes at the
        // largest.
        while (sent < bytes.size()) {
            const ssize_t n = send(loop.peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        // Cumulative, like counter.frames, which is not reset between rounds.
        expected += batch;
        const long before = g_allocations.load(std::memory_order_relaxed);
        // One step may deliver only part of a batch, so stepping repeats; the spin limit turns
        // lost frames into an error instead of an endless loop.
        for (int spins = 0; loop.counter.frames < expected && spins < 100000; ++spins) {
            const long framesBefore = loop.counter.frames;
            loop.client.updateNetEvent();
            mostInOneStep = std::max(mostInOneStep, loop.counter.frames - framesBefore);
        }
        allocationsInLoop += g_allocations.load(std::memory_order_relaxed) - before;
        if (loop.counter.frames < expected) {
            state.SkipWithError("frames did not arrive");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    // This time spans the sends as well as the receiving, so the reported rate includes both.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(loop.counter.sum);
    state.SetItemsProcessed(loop.counter.frames);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(loop.counter.frames),
                                                        benchmark::Counter::kIsRate);
    const double frames = static_cast<double>(loop.counter.frames);
    state.counters["most_frames_in_one_step"] = static_cast<double>(mostInOneStep);
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocationsInLoop) / frames : 0;
    const std::string figure = "frames of 64 bytes in batches of " + std::to_string(batch);
    const bool measured = frames > 0 && seconds > 0;
    bench::reportGoal("net receive", (figure + ", a second").c_str(), measured, measured ? frames / seconds : 0, 500000,
                      false, "/s");
    bench::reportGoal("net receive", (figure + ", allocations a frame").c_str(), measured,
                      measured ? static_cast<double>(allocationsInLoop) / frames : 0, 0, true, "");
    bench::reportGoal("net receive", (figure + ", most in one step").c_str(), measured,
                      static_cast<double>(mostInOneStep), CDrenakServer::kMaxFramesPerStep, true, "");
}

BENCHMARK(BM_ReceiveAndDispatch64ByteFrames)->Arg(64)->Arg(256)->Arg(1024);

} // namespace

BENCHMARK_MAIN();
