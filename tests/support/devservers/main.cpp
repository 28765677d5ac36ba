// fishhall_devservers: the fake login server, hall server and avatar server on 127.0.0.1, for
// running the game on a desktop without the real servers. The login server listens on the
// settings file's "net.loginPort" and the avatar server on its "net.avatarPort"; the hall server
// and the mini-game and match servers on free ports, which the login server hands out. The HTTP
// server (DevHttp.h) listens on the port of the settings' "update.configServer": the
// configuration info, the resource pack, the region check, head pictures, the like-us and
// newest-client pages and the mini-game packs. usage() describes every option.
//
// Runs until stopped (Ctrl-C, SIGTERM) or for N seconds, writing one line per message received.
// The servers' timed pushes (fish waves, the neighbour's play, the mini-game rounds, the match
// clock) run on the engine clock: real time, --speed N times real time, or with --game-clock the
// game time of a host that runs its frames as fast as it can.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SharedGameClock.h"
#include "data/Settings.h"
#include "engine/base/Clock.h"
#include "support/DevServers.h"
#include "support/devservers/DevHttp.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) { g_stop = 1; }

const char* const kUsage =
    "usage: %s [--config PATH] [--assets DIR] [--seconds N] [--speed N | --game-clock FILE]\n"
    "          [--cannon 10|14|19] [--new-player] [--vip LEVEL] [--gold N] [--sign-in-day N] [--starter-pack DAYS]\n"
    "          [--resource-version N] [--http-fault 404|500|cut|stall|badzip|huge|bigentry] [--no-http]\n"
    "       %s [--config PATH] [--assets DIR] --make-archive FILE\n"
    "  --config      the settings file (default config/fishhall.json): its ports, addresses and the\n"
    "                archive password; a file that is missing or does not parse stops the servers\n"
    "  --assets      the development resource folder (default devassets): the start archive, the\n"
    "                resource pack and the mini-game packs are made from it\n"
    "  --seconds     stop after N seconds of real time (default: run until stopped)\n"
    "  --speed       run the servers' timed pushes N times as fast as real time (1-1000)\n"
    "  --game-clock  run the timed pushes on the game time of the host started with the same\n"
    "                --game-clock FILE (its --fast), however fast its frames run\n"
    "  --cannon      seat the player with the energy cannon 10, 14 or 19 (item level 7, gauge 40 %%)\n"
    "                and put its cannon item in the backpack\n"
    "  --new-player  the player is due the new-player guide and the hall has topped its gold up\n"
    "  --vip         the player's VIP level, 0-13 (default 0)\n"
    "  --gold        the player's gold (default 100000)\n"
    "  --sign-in-day today is day N of the sign-in calendar, 1-30: the days before it are signed\n"
    "                but the one just before (a day to make up)\n"
    "  --starter-pack  the hall offers the new-player pack: 0 for sale, N (1-30) bought with N days\n"
    "                left to collect (default: the hall does not answer the pack's query)\n"
    "  --resource-version  the resource pack version announced (default 1, the start archive's)\n"
    "  --http-fault  every pack download goes wrong: 404, 500, cut (half the body, then the\n"
    "                connection closes), stall (no answer until the game gives up), badzip\n"
    "                (sealed with another password), huge (400 MB with no length announced) or\n"
    "                bigentry (a small pack whose one entry inflates to 400 MB)\n"
    "  --no-http     start no HTTP server\n"
    "  --make-archive  write the start archive \"h\" (DIR/start sealed with the settings' archive\n"
    "                password) to FILE and exit\n";

int usage(const char* program, const std::string& error = std::string()) {
    if (!error.empty()) std::fprintf(stderr, "devservers: %s\n", error.c_str());
    std::fprintf(error.empty() ? stdout : stderr, kUsage, program, program);
    return error.empty() ? 0 : 2;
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
    std::error_code ec;
    if (!std::filesystem::is_directory(assets + "/start", ec)) {
        std::fprintf(stderr, "devservers: no start archive: %s/start is not a folder (see --assets)\n", assets.c_str());
        return 1;
    }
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
    std::string gameClockPath;
    long seconds = 0;
    long cannon = 0;
    long signInDay = 0;
    long starterPack = -1; // the new-player pack: 0 for sale, N its collection with N days left
    bool newPlayer = false;
    long gold = -1; // the player's gold; below 0: the default
    long vip = 0;   // the player's VIP level (user type)
    bool http = true;
    std::string archive;
    fh_test::fake::DevHttpOptions web;
    long speed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The value of an option that takes one; null (and the error said) when it is missing.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        // A bad or missing value: the option, what was given and what it wants.
        auto refuse = [&](const char* given, const char* wants) {
            return usage(argv[0], arg + (given ? " " + std::string(given) : std::string()) + ": wants " + wants);
        };
        // A whole number in [low, high] for the option; `allowed` names them in the error.
        auto number = [&](long& out, long low, long high, const char* allowed) -> bool {
            const char* given = value();
            if (given && parseCount(given, out) && out >= low && out <= high) return true;
            refuse(given, allowed);
            return false;
        };
        auto text = [&](std::string& out) -> bool {
            const char* v = value();
            if (v && *v) {
                out = v;
                return true;
            }
            usage(argv[0], arg + " needs a value");
            return false;
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            return usage(argv[0]);
        } else if (arg == "--new-player") {
            newPlayer = true;
        } else if (arg == "--no-http") {
            http = false;
        } else if (arg == "--speed") {
            ok = number(speed, 1, 1000, "a whole number from 1 to 1000");
        } else if (arg == "--game-clock") {
            ok = text(gameClockPath);
        } else if (arg == "--config") {
            ok = text(config);
        } else if (arg == "--assets") {
            ok = text(web.assets);
        } else if (arg == "--make-archive") {
            ok = text(archive);
        } else if (arg == "--resource-version") {
            long version = 0;
            ok = number(version, 0, 0x7fffffff, "a version number");
            web.resourceVersion = static_cast<int>(version);
        } else if (arg == "--http-fault") {
            const char* kind = value();
            if (!kind || !fh_test::fake::parseHttpFault(kind, web.fault))
                return refuse(kind, "404, 500, cut, stall, badzip, huge or bigentry");
        } else if (arg == "--gold") {
            ok = number(gold, 0, 0x7fffffff, "an amount of gold from 0 to 2147483647");
        } else if (arg == "--starter-pack") {
            ok = number(starterPack, 0, 30, "0 (the pack for sale) or the days left to collect, up to 30");
        } else if (arg == "--sign-in-day") {
            ok = number(signInDay, 1, 30, "a day from 1 to 30");
        } else if (arg == "--seconds") {
            ok = number(seconds, 0, 0x7fffffff, "a number of seconds");
        } else if (arg == "--vip") {
            ok = number(vip, 0, 13, "a VIP level from 0 to 13");
        } else if (arg == "--cannon") {
            const char* kind = value();
            if (!kind || !parseCount(kind, cannon) || (cannon != 10 && cannon != 14 && cannon != 19))
                return refuse(kind, "one of the energy cannons 10, 14 and 19");
        } else {
            return usage(argv[0], "unknown option " + arg);
        }
        if (!ok) return 2;
    }
    if (speed > 1 && !gameClockPath.empty()) return usage(argv[0], "--speed and --game-clock exclude each other");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // The servers' ports come from the settings: without them the servers would listen where the
    // game, started with another file, does not look.
    if (!Settings::shared()->loadFile(config)) {
        std::fprintf(stderr,
                     "devservers: the settings file %s cannot be used (see above); the servers need its ports\n",
                     config.c_str());
        return 1;
    }
    if (!archive.empty()) return makeArchive(web.assets, archive);
    fh_test::fake::DevServersOptions options;
    options.loginPort = Settings::shared()->getInt("net.loginPort", 8989);
    options.avatarPort = Settings::shared()->getInt("net.avatarPort", 12671);
    options.log = [](const std::string& line) { std::printf("devservers: %s\n", line.c_str()); };
    if (cannon != 0) options.player.seatWithEnergyCannon(static_cast<int>(cannon));
    options.player.news = {{1, 4, "4,渔夫小王,50"}};
    options.player.userType = static_cast<int8_t>(vip);
    if (gold >= 0) options.player.gold = static_cast<uint32_t>(gold);
    options.player.starterPackDays = static_cast<int>(starterPack);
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
    std::printf("devservers: the player: VIP %ld, %u gold%s%s%s%s; settings from %s, clock %s\n", vip,
                options.player.gold, newPlayer ? ", a new player" : "",
                cannon != 0 ? (", energy cannon " + std::to_string(cannon)).c_str() : "",
                signInDay != 0 ? (", sign-in day " + std::to_string(signInDay)).c_str() : "",
                web.resourceVersion != 1 ? (", resource version " + std::to_string(web.resourceVersion)).c_str() : "",
                config.c_str(),
                !gameClockPath.empty() ? ("the game time of " + gameClockPath).c_str()
                : speed > 1            ? (std::to_string(speed) + " times real time").c_str()
                                       : "real time");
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
    SharedGameClock gameClock;
    if (!gameClockPath.empty() && !gameClock.open(gameClockPath)) {
        std::fprintf(stderr, "devservers: cannot open the game clock %s\n", gameClockPath.c_str());
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    if (speed > 1) eng::Clock::setMillis(eng::Clock::nowMillis());
    auto last = std::chrono::steady_clock::now();
    while (!g_stop && (seconds == 0 || std::chrono::steady_clock::now() < end)) {
        if (gameClock.isOpen()) {
            // The host's game time (real time until a host has run); the pushes due by it go out,
            // then the servers say how far they have run and when their next push is due.
            const int64_t game = gameClock.hostMillis();
            if (game > 0) eng::Clock::setMillis(game);
            servers.poll(1);
            gameClock.setNextDueMillis(servers.nextPushDueMillis());
            gameClock.setServersMillis(game);
        } else {
            if (speed > 1) {
                const auto now = std::chrono::steady_clock::now();
                const auto passed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
                last = now;
                eng::Clock::advanceMillis(passed * speed / 1000);
            }
            servers.poll(speed > 1 ? 1 : 20);
        }
        // A long run keeps no history of what it answered.
        servers.login().clearReceived();
        servers.hall().clearReceived();
        servers.avatar().clearReceived();
    }
    std::printf("devservers: stopped\n");
    return 0;
}
