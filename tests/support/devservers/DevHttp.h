#pragma once
// The development HTTP server (cpp-httplib) on 127.0.0.1: what the game fetches over HTTP besides
// its TCP servers, so that a run on the desktop shows the start-up update, the region check and the
// head pictures working against a server.
//
//     fake::DevHttpOptions o;                 // port 0: a free one
//     o.assets = "devassets";
//     o.archivePassword = Settings::shared()->getString("update.archivePassword", "");
//     fake::DevHttp http(o);
//     Settings::shared()->set("update.configServer", http.url(""));
//
// It answers, logging one line per request with what was answered:
// - "/cfginfo.php": the configuration info, a JSON object with the resource server's address and
//   the resource version the servers announce ("resourceVersion");
// - "/rira/data_androidGP.res": the resource pack, a zip of every file below assets/pack/ and the
//   server switch table, sealed with the archive password and made at start. Its ETag is the
//   announced version; a request whose If-None-Match names that version gets 304 (nothing newer);
// - "/ig/f.php": the region check's answer (not a regional player: an empty text);
// - "/hi/NNN/ID_sm.png" and "/hi/NNN/ID.png": a head picture (PNG) of user ID, NNN being
//   (ID mod 10000) / 10 with three digits; another NNN is 404;
// - "/like/" and "/client/": the like-us page and the newest client's download page;
// - "/sg/DIR/NAME.zip": the mini-game pack made from assets/sg/DIR/NAME.list (one file name a
//   line; ".plist" names become empty sprite sheets, the others small placeholder files), without a
//   password.
// Anything else is 404. A fault (`--http-fault`) replaces the answer of every pack download.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace fh_test::fake {

// How a pack download goes wrong.
enum class HttpFault {
    None,
    NotFound,    // "404": status 404
    ServerError, // "500": status 500
    Cut,         // "cut": the full length announced, half the body sent, then the connection closed
    Stall,       // "stall": nothing is answered until the client gives up (or the server stops)
    BadZip,      // "badzip": a zip whose entries are sealed with another password
    Huge,        // "huge": a body of `hugeBytes` with no length announced, made as it is sent
    BigEntry,    // "bigentry": a small pack sealed with the password whose one entry inflates to `hugeBytes`
};
// "404", "500", "cut", "stall", "badzip", "huge" or "bigentry"; false for any other text.
bool parseHttpFault(const std::string& text, HttpFault& fault);
const char* httpFaultName(HttpFault fault);

struct DevHttpOptions {
    int port = 0; // 0: a free port
    std::string assets = "devassets";
    std::string archivePassword;
    int resourceVersion = 1; // the pack version announced
    HttpFault fault = HttpFault::None;
    int stallSeconds = 60;                       // how long a stalled answer keeps the client waiting at most
    int paceMs = 0;                              // > 0: a pack goes out in ten pieces this far apart
    size_t hugeBytes = size_t{400} << 20;        // the length of a "huge" body or a "bigentry" entry
    std::function<void(const std::string&)> log; // called from the server's threads, one line at a time
};

// The files of a folder, by their names below it ("a/b.txt"), in name order; empty when missing.
std::map<std::string, std::string> readFolder(const std::string& folder);
// A zip of the files (name -> bytes), every entry sealed with the password ("" for none).
std::vector<uint8_t> makeArchive(const std::map<std::string, std::string>& files, const std::string& password);
// The start archive "h": the files below assets/start/ and the version store "allFiles.aps" that
// records the resource pack's version 1 as the one the start resources hold.
std::vector<uint8_t> makeStartArchive(const std::string& assets, const std::string& password);
// The resource pack's files: those below assets/pack/ and the server switch table.
std::map<std::string, std::string> packFiles(const std::string& assets);
// The small PNG head picture of a user (a colour of its own for each id).
std::string headPicture(uint32_t userId);

class DevHttp {
public:
    explicit DevHttp(const DevHttpOptions& options);
    ~DevHttp();
    DevHttp(const DevHttp&) = delete;
    DevHttp& operator=(const DevHttp&) = delete;

    bool listening() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string url(const std::string& path) const;
    const std::vector<uint8_t>& pack() const { return pack_; }

    // The paths asked for (with their queries), in order.
    std::vector<std::string> requests() const;
    size_t count(const std::string& path) const;

private:
    void route();
    void say(const std::string& line) const;
    void record(const httplib::Request& req);
    // Answers a pack download: the fault when there is one, else the bytes.
    void servePack(const httplib::Request& req, httplib::Response& res, const std::vector<uint8_t>& bytes,
                   const std::string& what);
    // Waits until the server stops or `seconds` passed.
    void stall(int seconds);
    // Waits `ms`; false when the server stops meanwhile.
    bool pause(int ms);

    DevHttpOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::vector<uint8_t> pack_;
    std::vector<uint8_t> badPack_;
    std::vector<uint8_t> bigEntryPack_;                         // made only for that fault
    std::map<std::string, std::vector<uint8_t>> miniGamePacks_; // "/sg/DIR/NAME.zip" -> bytes
    std::map<std::string, std::string> prizePictures_;          // the exchange table's pictures -> PNG

    mutable std::mutex mutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
    std::vector<std::string> requests_;
};

} // namespace fh_test::fake
