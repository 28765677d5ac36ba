#pragma once
// What the benchmark programs share:
// - the engine's log goes to a counting sink for the whole run, so that no line is written to a
//   terminal, a pipe or a file inside a measured loop (the figures would measure the terminal);
//   the count and the first line are printed when the program ends;
// - a loopback peer that accepts one connection and reads and drops whatever it is sent, for a
//   connection that must be up while a benchmark measures what is sent on it;
// - one line per goal, "goal: program | figure | value | goal | met", which scripts/bench.sh
//   gathers into its closing table.
#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace bench {

class QuietLog {
public:
    QuietLog() {
        eng::setLogSink([this](const char* line) {
            if (lines_++ == 0) first_ = line;
        });
    }
    ~QuietLog() {
        eng::setLogSink({});
        if (lines_ > 0) {
            std::printf("engine log: %ld lines kept out of the measurements (the first: %s)\n", lines_, first_.c_str());
        }
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    long lines_ = 0;
    std::string first_;
};

// Every program that includes this header keeps its engine log out of its measurements.
inline QuietLog g_quietLog;

// Prints one goal's line. `atMost` says whether the figure must stay at or below the goal (times)
// or reach it (rates). Nothing measured gives "not measured", which the table counts as missed.
inline void reportGoal(const char* program, const char* figure, bool measured, double value, double goal, bool atMost,
                       const char* unit) {
    const char* verdict = !measured ? "not measured" : (atMost ? value <= goal : value >= goal) ? "met" : "missed";
    std::printf("goal: %s | %s | %.4g %s | %s %.4g %s | %s\n", program, figure, value, unit, atMost ? "<=" : ">=", goal,
                unit, verdict);
}

// 127.0.0.1 on a free port; one client at a time, whose bytes are read and dropped on a thread of
// its own until the peer is destroyed.
class LoopbackSink {
public:
    LoopbackSink() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listen_ < 0) return;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 1) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(listen_);
            listen_ = -1;
            return;
        }
        port_ = ntohs(addr.sin_port);
        reader_ = std::thread([this] { run(); });
    }
    ~LoopbackSink() {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
        if (listen_ >= 0) ::close(listen_);
    }
    LoopbackSink(const LoopbackSink&) = delete;
    LoopbackSink& operator=(const LoopbackSink&) = delete;

    int port() const { return port_; }
    long received() const { return received_; }

private:
    void run() {
        int client = -1;
        char buf[65536];
        while (!stop_) {
            pollfd p{client >= 0 ? client : listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            if (client < 0) {
                client = ::accept(listen_, nullptr, nullptr);
                continue;
            }
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) {
                ::close(client);
                client = -1;
                continue;
            }
            received_ += n;
        }
        if (client >= 0) ::close(client);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<long> received_{0};
    std::thread reader_;
};

} // namespace bench
