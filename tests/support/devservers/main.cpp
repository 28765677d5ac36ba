// fishhall_devservers: the fake login server, hall server and avatar server on 127.0.0.1, for
// running the game on a desktop without the real servers. The login server listens on the
// settings file's "net.loginPort" and the avatar server on its "net.avatarPort"; the hall server
// on a free port, which the login server hands out. The HTTP server (DevHttp.h) listens on the port
// of the settings' "update.configServer": the configuration info, the resource pack, the region
// check, head pictures, the like-us and newest-client pages and the mini-game packs.
//
//   fishhall_devservers [--config PATH] [--assets DIR] [--seconds N] [--cannon TYPE] [--new-player]
//                       [--speed N] [--resource-version N] [--http-fault KIND] [--no-http]
//   fishhall_devservers [--config PATH] [--assets DIR] --make-archive FILE
//
// --resource-version announces pack version N (1, the start archive's, by default: nothing newer).
// --http-fault makes every pack download go wrong: 404, 500, cut (half the body, then the
// connection closes), stall (no answer until the client gives up) or badzip (sealed with another
// password). --no-http starts no HTTP server. --make-archive writes the start archive "h" (the
// files of DIR/start sealed with the settings' archive password) to FILE and exits.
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
#include "support/devservers/DevHttp.h"

#include <fstream>
#include <memory>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) { g_stop = 1; }

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--config PATH] [--assets DIR] [--seconds N] [--cannon TYPE] [--new-player] [--vip LEVEL]\n"
                 "          [--sign-in-day N] [--gold N]\n"
                 "          [--speed N] [--resource-version N] [--http-fault 404|500|cut|stall|badzip] [--no-http]\n"
                 "       %s [--config PATH] [--assets DIR] --make-archive FILE\n",
                 program, program);
    return 2;
}

bool parseCount(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && end != text && *end == '\0' && out >= 0;
}

// The port of an "http://host:port/..." address; 80 without one, 0 when it is not http.
int portOf(const std::string& url) {
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0) return 0;
    const size_t hostEnd = url.find_first_of(":/", scheme.size());
    if (hostEnd == std::string::npos || url[hostEnd] != ':') return 80;
    long port = 0;
    const std::string digits = url.substr(hostEnd + 1, url.find('/', hostEnd) - hostEnd - 1);
    return parseCount(digits.c_str(), port) && port > 0 && port < 65536 ? static_cast<int>(port) : 0;
}

int makeArchive(const std::string& assets, const std::string& path) {
    const std::vector<uint8_t> bytes =
        fh_test::fake::makeStartArchive(assets, Settings::shared()->getString("update.archivePassword", ""));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (bytes.empty() || !out) {
        std::fprintf(stderr, "devservers: cannot write the start archive %s\n", path.c_str());
        return 1;
    }
    std::printf("devservers: start archive %s made from %s/start (%zu bytes)\n", path.c_str(), assets.c_str(),
                bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string config = "config/fishhall.json";
    long seconds = 0;
    long cannon = 0;
    long signInDay = 0;
    bool newPlayer = false;
    long gold = -1; // the player's gold; below 0: the default
    int8_t vip = 0; // the player's VIP level (user type)
    bool http = true;
    std::string archive;
    fh_test::fake::DevHttpOptions web;
    long speed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--new-player") {
            newPlayer = true;
        } else if (arg == "--no-http") {
            http = false;
        } else if (arg == "--speed" && i + 1 < argc) {
            if (!parseCount(argv[++i], speed) || speed < 1 || speed > 1000) return usage(argv[0]);
        } else if (arg == "--config" && i + 1 < argc) {
            config = argv[++i];
        } else if (arg == "--assets" && i + 1 < argc) {
            web.assets = argv[++i];
        } else if (arg == "--make-archive" && i + 1 < argc) {
            archive = argv[++i];
        } else if (arg == "--resource-version" && i + 1 < argc) {
            long version = 0;
            if (!parseCount(argv[++i], version) || version > 0x7fffffff) return usage(argv[0]);
            web.resourceVersion = static_cast<int>(version);
        } else if (arg == "--http-fault" && i + 1 < argc) {
            if (!fh_test::fake::parseHttpFault(argv[++i], web.fault)) return usage(argv[0]);
        } else if (arg == "--gold" && i + 1 < argc) {
            if (!parseCount(argv[++i], gold) || gold > 0x7fffffff) return usage(argv[0]);
        } else if (arg == "--sign-in-day" && i + 1 < argc) {
            if (!parseCount(argv[++i], signInDay) || signInDay < 1 || signInDay > 30) return usage(argv[0]);
        } else if (arg == "--seconds" && i + 1 < argc) {
            if (!parseCount(argv[++i], seconds)) return usage(argv[0]);
        } else if (arg == "--vip" && i + 1 < argc) {
            long level = 0;
            if (!parseCount(argv[++i], level) || level > 13) return usage(argv[0]);
            vip = static_cast<int8_t>(level);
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
    if (!archive.empty()) return makeArchive(web.assets, archive);
    fh_test::fake::DevServersOptions options;
    options.loginPort = Settings::shared()->getInt("net.loginPort", 8989);
    options.avatarPort = Settings::shared()->getInt("net.avatarPort", 12671);
    options.log = [](const std::string& line) { std::printf("devservers: %s\n", line.c_str()); };
    if (cannon != 0) options.player.seatWithEnergyCannon(static_cast<int>(cannon));
    options.player.news = {{1, 4, "4,渔夫小王,50"}};
    options.player.userType = vip;
    if (gold >= 0) options.player.gold = static_cast<uint32_t>(gold);
    // Today is that day, every day before it signed but the one before (a day to make up).
    if (signInDay != 0) {
        options.player.signInToday = static_cast<uint8_t>(signInDay);
        options.player.signedDays.assign(static_cast<size_t>(signInDay), 1);
        options.player.signedDays[static_cast<size_t>(signInDay) - 1] = 0;
        if (signInDay > 1) options.player.signedDays[static_cast<size_t>(signInDay) - 2] = 0;
    }
    if (newPlayer) {
        options.player.guideDue = 1;
        options.player.vipReliefGold = 30000;
        // The level gift boxes the guide opens: one of each level up to the player's.
        for (uint32_t box = 901; box <= 905; ++box) options.player.backpack.push_back({box, 0, 1, 0, 0});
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

    std::unique_ptr<fh_test::fake::DevHttp> httpServer;
    if (http) {
        const std::string address = Settings::shared()->getString("update.configServer", "http://127.0.0.1:8090");
        web.port = portOf(address);
        web.archivePassword = Settings::shared()->getString("update.archivePassword", "");
        web.log = options.log;
        web.paceMs = 150; // the loading screen's download progress shows for a moment
        if (web.port > 0) httpServer = std::make_unique<fh_test::fake::DevHttp>(web);
        if (httpServer && httpServer->listening()) {
            std::printf("devservers: http server on 127.0.0.1:%d, resource version %d%s%s\n", httpServer->port(),
                        web.resourceVersion, web.fault == fh_test::fake::HttpFault::None ? "" : ", pack fault ",
                        web.fault == fh_test::fake::HttpFault::None ? "" : fh_test::fake::httpFaultName(web.fault));
        } else {
            std::fprintf(stderr, "devservers: cannot listen for HTTP at %s (in use?); no http server\n",
                         address.c_str());
        }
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
