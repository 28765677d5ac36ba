// fishhall_devservers: the fake login server, hall server and avatar server on 127.0.0.1, for
// running the game on a desktop without the real servers. The login server listens on the
// settings file's "net.loginPort" and the avatar server on its "net.avatarPort"; the hall server
// on a free port, which the login server hands out.
//
//   fishhall_devservers [--config PATH] [--seconds N] [--cannon TYPE] [--new-player] [--speed N]
//
// Runs until stopped (Ctrl-C, SIGTERM) or for N seconds, writing one line per message received.
// --cannon seats the player at the table with that cannon kind (one of the energy cannons 10, 14
// and 19, at item level 7 with its gauge at 40 %) and puts its cannon item in the backpack.
// The hall holds one broadcast for the lobby's ticker. With --new-player the player is due the
// new-player guide after login, and the hall has topped the player's gold up (the relief notice).
// --speed runs the servers' own clock (their timed pushes: fish waves, the neighbour's play) N times
// as fast as real time, for a game host that runs its frames as fast as it can (its --fast).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "support/DevServers.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) { g_stop = 1; }

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--config PATH] [--seconds N] [--cannon TYPE] [--new-player] [--speed N]\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string config = "config/fishhall.json";
    long seconds = 0;
    long cannon = 0;
    bool newPlayer = false;
    long speed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--new-player") {
            newPlayer = true;
        } else if (arg == "--speed" && i + 1 < argc) {
            char* end = nullptr;
            speed = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || speed < 1 || speed > 1000) return usage(argv[0]);
        } else if (arg == "--config" && i + 1 < argc) {
            config = argv[++i];
        } else if (arg == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || seconds < 0) return usage(argv[0]);
        } else if (arg == "--cannon" && i + 1 < argc) {
            char* end = nullptr;
            cannon = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || (cannon != 10 && cannon != 14 && cannon != 19)) return usage(argv[0]);
        } else {
            return usage(argv[0]);
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Settings::shared()->loadFile(config);
    fh_test::fake::DevServersOptions options;
    options.loginPort = Settings::shared()->getInt("net.loginPort", 8989);
    options.avatarPort = Settings::shared()->getInt("net.avatarPort", 12671);
    options.log = [](const std::string& line) { std::printf("devservers: %s\n", line.c_str()); };
    if (cannon != 0) options.player.seatWithEnergyCannon(static_cast<int>(cannon));
    options.player.news = {{1, 4, "4,渔夫小王,50"}};
    if (newPlayer) {
        options.player.guideDue = 1;
        options.player.vipReliefGold = 30000;
    }
    fh_test::fake::DevServers servers(options);
    if (!servers.listening()) {
        std::fprintf(stderr, "devservers: cannot listen on 127.0.0.1:%d (in use?)\n", options.loginPort);
        return 1;
    }
    std::printf("devservers: login server on 127.0.0.1:%d, hall server on 127.0.0.1:%d\n", servers.loginPort(),
                servers.hallPort());
    // Without the avatar server only avatar uploads fail.
    if (servers.avatarListening()) {
        std::printf("devservers: avatar server on 127.0.0.1:%d\n", servers.avatarPort());
    } else {
        std::fprintf(stderr, "devservers: cannot listen on 127.0.0.1:%d (in use?); no avatar server\n",
                     options.avatarPort);
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    if (speed > 1) eng::Clock::setMillis(eng::Clock::nowMillis());
    auto last = std::chrono::steady_clock::now();
    while (!g_stop && (seconds == 0 || std::chrono::steady_clock::now() < end)) {
        if (speed > 1) {
            const auto now = std::chrono::steady_clock::now();
            const auto passed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
            last = now;
            eng::Clock::advanceMillis(passed * speed / 1000);
        }
        servers.poll(speed > 1 ? 1 : 20);
        // A long run keeps no history of what it answered.
        servers.login().clearReceived();
        servers.hall().clearReceived();
        servers.avatar().clearReceived();
    }
    std::printf("devservers: stopped\n");
    return 0;
}
