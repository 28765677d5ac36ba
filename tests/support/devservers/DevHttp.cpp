/*
 * Serves prepared archives, pictures and small pages over loopback HTTP, and can spoil pack
 * downloads on request. The constructor builds the archives and pictures in memory, registers the
 * handlers through route(), binds the port and only then starts the listening thread. From then on
 * the handlers just read that content, so it needs no lock. What does change while serving, the
 * request list and the stop flag, is guarded by one mutex, which also keeps log calls apart. Pack
 * routes end in servePack(), which chooses between a fault, a range, a paced body and a plain one.
 * The destructor wakes waiting handlers before it stops the library and joins the thread.
 */
#include "support/devservers/DevHttp.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/CUtility.h"
#include "engine/render/PngWriter.h"
#include "platform/PlatformAPI.h"
#include "support/DataFixtures.h"
#include "support/ZipBuilder.h"

namespace fh_test::fake {

namespace {

// Used both for the download route and for the entry in the version store, so the name served and
// the name recorded stay the same.
const char* const kPackName = "data_androidGP.res";
const char* const kVersionStore = "allFiles.aps";
const int kStartPackVersion = 1; // the pack version the start archive's resources are

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened reads as an empty string.
std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Low byte first whatever the host's byte order: 18 becomes 12 00 in hex. Bits above the sixteenth
// are dropped, so the value must be below 65536.
void putU16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

// Low byte first as well: version 1 becomes 01 00 00 00.
void putU32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The version store with one entry.
std::string versionStore(const std::string& name, int version) {
    // Layout: entry count (4 bytes), name length (2), the name without a terminator, version (4).
    // For the 18 characters of kPackName that makes 4 + 2 + 18 + 4 = 28 bytes.
    std::string out;
    putU32(out, 1);
    putU16(out, static_cast<uint32_t>(name.size()));
    out += name;
    putU32(out, static_cast<uint32_t>(version));
    return out;
}

// A sprite sheet without frames: the engine reads it and adds nothing.
const char* const kEmptySheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\"><dict><key>frames</key><dict/><key>metadata</key><dict>"
    "<key>format</key><integer>2</integer></dict></dict></plist>\n";

// Carriage returns count as blanks, so lists and tables saved with Windows line ends give clean
// names. A line of blanks alone gives "", because b is npos then and substr() must not be reached
// with it.
std::string trimmed(const std::string& line) {
    const size_t b = line.find_first_not_of(" \t\r");
    const size_t e = line.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : line.substr(b, e - b + 1);
}

// The one-line summary of a request for the log: its method and target as sent.
std::string requestLine(const httplib::Request& req) { return req.method + " " + req.target; }

// Compares with the ASCII digits directly, independent of any locale. An empty string is no
// number.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// The text must match exactly, case included. On false, `fault` keeps the value it had; "none" is
// not accepted, although httpFaultName() can return it.
bool parseHttpFault(const std::string& text, HttpFault& fault) {
    static const std::pair<const char*, HttpFault> kinds[] = {
        {"404", HttpFault::NotFound},      {"500", HttpFault::ServerError}, {"cut", HttpFault::Cut},
        {"stall", HttpFault::Stall},       {"badzip", HttpFault::BadZip},   {"huge", HttpFault::Huge},
        {"bigentry", HttpFault::BigEntry},
    };
    for (const auto& k : kinds) {
        if (text == k.first) {
            fault = k.second;
            return true;
        }
    }
    return false;
}

// The inverse of the table in parseHttpFault(): a new fault needs an entry in both, or its name
// will not parse back.
const char* httpFaultName(HttpFault fault) {
    switch (fault) {
    case HttpFault::None: return "none";
    case HttpFault::NotFound: return "404";
    case HttpFault::ServerError: return "500";
    case HttpFault::Cut: return "cut";
    case HttpFault::Stall: return "stall";
    case HttpFault::BadZip: return "badzip";
    case HttpFault::Huge: return "huge";
    case HttpFault::BigEntry: return "bigentry";
    }
    // Reached only by a value outside the enumeration.
    return "none";
}

// The map sorts by name, so the result does not depend on the order in which the file system lists
// the folder.
std::map<std::string, std::string> readFolder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // The error_code overload makes a missing folder an empty result instead of an exception;
    // callers rely on this for optional asset folders.
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        // generic_string() puts "/" between folders on every platform, as zip names and the URL
        // keys made from these names need.
        const std::string name = std::filesystem::relative(entry.path(), folder).generic_string();
        files[name] = readWhole(entry.path());
    }
    return files;
}

std::vector<uint8_t> makeArchive(const std::map<std::string, std::string>& files, const std::string& password) {
    ZipBuilder zip;
    // Must come before the entries: ZipBuilder applies a password only to entries added after it
    // is set.
    zip.password(password);
    for (const auto& f : files) zip.file(f.first, f.second);
    return zip.bytes();
}

std::vector<uint8_t> makeStartArchive(const std::string& assets, const std::string& password) {
    std::map<std::string, std::string> files = readFolder(assets + "/start");
    // Each sprite sheet gets its texture, a small clear picture, unless the folder has one.
    std::vector<std::string> textures;
    // Texture names are gathered first and added after the loop, so the map does not grow while it
    // is being walked. "ui_1.plist" asks for "ui_1.png"; a file named just ".plist" is passed over
    // by the length test.
    for (const auto& f : files) {
        const std::string& name = f.first;
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0)
            textures.push_back(name.substr(0, name.size() - 6) + ".png");
    }
    // 4 x 4 pixels of 4 bytes each, all zero, so alpha is 0 and the picture is fully transparent.
    const std::vector<uint8_t> clear(4 * 4 * 4, 0);
    const std::vector<uint8_t> png = eng::PngWriter::encode(clear.data(), 4, 4);
    // emplace() leaves an existing key alone, which is what lets a real texture in the folder win
    // over the clear one.
    for (const std::string& t : textures) files.emplace(t, std::string(png.begin(), png.end()));
    // Assignment, unlike the emplace() above, replaces a version store the folder may hold, so the
    // archive records kStartPackVersion in any case.
    files[kVersionStore] = versionStore(kPackName, kStartPackVersion);
    return makeArchive(files, password);
}

std::map<std::string, std::string> packFiles(const std::string& assets) {
    // The folder is read first, so the generated switch table set below replaces a file of the
    // same stored name.
    std::map<std::string, std::string> files = readFolder(assets + "/pack");
    // The server switches, scrambled as the game reads them: the players' own pictures are shown.
    files[CUtility::tranToMd5Str(PlatformAPI::getSCCFileName())] = switchFile({{"isShowPlayerInfo", "1"}});
    return files;
}

std::string headPicture(uint32_t userId) {
    const int size = 64;
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4));
    // Each channel lies in 40..239, so it fits a byte. User 7 gets red 40 + 469 % 200 = 109, green
    // 40 + 917 % 200 = 157 and blue 40 + 203 % 200 = 43. The result depends on the id alone, so a
    // test can call this function again and compare bytes; ids 200 apart, such as 7 and 207, share
    // a colour.
    const uint8_t r = static_cast<uint8_t>(40 + (userId * 67) % 200);
    const uint8_t g = static_cast<uint8_t>(40 + (userId * 131) % 200);
    const uint8_t b = static_cast<uint8_t>(40 + (userId * 29) % 200);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            // A round face on a clear ground.
            const int dx = x - size / 2, dy = y - size / 2;
            // The radius is 64 / 2 - 2 = 30, compared squared. The corner (0, 0) has dx = dy =
            // -32, and 2048 > 900 makes it transparent; the centre gives 0 and is opaque.
            const bool inside = dx * dx + dy * dy <= (size / 2 - 2) * (size / 2 - 2);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = inside ? 255 : 0;
        }
    }
    const std::vector<uint8_t> png = eng::PngWriter::encode(rgba.data(), size, size);
    return std::string(png.begin(), png.end());
}

// ---- the server ----------------------------------------------------------------------------------

DevHttp::DevHttp(const DevHttpOptions& options) : options_(options), server_(std::make_unique<httplib::Server>()) {
    pack_ = makeArchive(packFiles(options_.assets), options_.archivePassword);
    // The same files under a different password: the zip itself is well formed, and only opening
    // its entries with the expected password goes wrong.
    badPack_ = makeArchive(packFiles(options_.assets), options_.archivePassword + "-not-this-one");
    // Built only on demand, as the entry is held in memory at full size first: 400 MiB with the
    // default hugeBytes.
    if (options_.fault == HttpFault::BigEntry) {
        bigEntryPack_ = makeArchive({{"oversize.bin", std::string(options_.hugeBytes, '\0')}},
                                    options_.archivePassword);
    }
    // Each list below assets/sg/DIR/ becomes the pack DIR/NAME.zip.
    const std::string sg = options_.assets + "/sg";
    for (const auto& list : readFolder(sg)) {
        const std::string& name = list.first;
        // The length test comes first because name.size() - 5 would wrap around for shorter names.
        // Other files below sg/ are ignored.
        if (name.size() < 6 || name.compare(name.size() - 5, 5, ".list") != 0) continue;
        std::map<std::string, std::string> files;
        std::istringstream lines(list.second);
        for (std::string line; std::getline(lines, line);) {
            const std::string file = trimmed(line);
            // Blank lines and lines starting with "#" name no file. A name listed twice ends up as
            // one entry, since the map holds it once.
            if (file.empty() || file[0] == '#') continue;
            const bool sheet = file.size() > 6 && file.compare(file.size() - 6, 6, ".plist") == 0;
            files[file] = sheet ? std::string(kEmptySheet) : "placeholder " + file + "\n";
        }
        // The key is the full request path, so the route can look it up directly:
        // "bj/zip_bj_android_jianti.list" becomes "/sg/bj/zip_bj_android_jianti.zip".
        miniGamePacks_["/sg/" + name.substr(0, name.size() - 5) + ".zip"] = makeArchive(files, "");
    }
    // The pictures the start archive's exchange table names (its "ResName" cells), which the title
    // fetches: each a small picture of its own colour.
    const auto start = readFolder(options_.assets + "/start");
    // The table is looked up under its stored name, the one tranToMd5Str() gives. Without the
    // table there are no prize pictures and their route answers 404.
    if (const auto table = start.find(CUtility::tranToMd5Str("exchangeConfigGP.txt")); table != start.end()) {
        std::istringstream lines(table->second);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream cells(line);
            // Cells are separated by tabs, and any cell ending in ".png" counts, whatever its
            // column. The right side of the assignment below is evaluated first, so the first
            // picture is made with number 1, before its key enters the map.
            for (std::string cell; std::getline(cells, cell, '\t');) {
                cell = trimmed(cell);
                if (cell.size() > 4 && cell.compare(cell.size() - 4, 4, ".png") == 0)
                    prizePictures_[cell] = headPicture(static_cast<uint32_t>(prizePictures_.size() + 1));
            }
        }
    }
    // Handlers are registered before the thread starts, so no request can meet a half-filled
    // routing table.
    route();
    server_->set_read_timeout(5, 0);
    server_->set_write_timeout(5, 0);
    // One request per connection: an idle client cannot keep a worker of the library busy between
    // its requests.
    server_->set_keep_alive_max_count(1);
    // Binding happens here and not in the thread, so port_ and url() are valid as soon as the
    // constructor returns.
    if (options_.port > 0) {
        if (server_->bind_to_port("127.0.0.1", options_.port)) port_ = options_.port;
    } else {
        port_ = server_->bind_to_any_port("127.0.0.1");
    }
    // A failed bind leaves port_ at 0, or a negative value from the library, which becomes 0 here.
    // No thread is started then and listening() reports false; callers must check it.
    if (port_ <= 0) {
        port_ = 0;
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

DevHttp::~DevHttp() {
    {
        // The flag is set under the mutex so that a pause() between testing it and going to sleep
        // cannot miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Wakes handlers waiting in a stall or between paced pieces; otherwise the join below could
    // last as long as their remaining wait.
    stopCv_.notify_all();
    // There is no thread to stop when the bind failed.
    if (thread_.joinable()) {
        // stop() before the listening loop started would be lost: wait (bounded) for it first.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!server_->is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        server_->stop();
        // The handlers hold `this`, so the thread must have ended before the members are
        // destroyed.
        thread_.join();
    }
}

std::string DevHttp::url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

std::vector<std::string> DevHttp::requests() const {
    // Returns a copy made under the lock, as handlers may append at any moment.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t DevHttp::count(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(), [&](const std::string& r) {
        // A request counts with or without a query: "/cfginfo.php" matches "/cfginfo.php?userId=0"
        // but not "/cfginfo.php2".
        return r == path || r.compare(0, path.size() + 1, path + "?") == 0;
    }));
}

void DevHttp::say(const std::string& line) const {
    if (!options_.log) return;
    // The callback runs with the mutex held, which keeps lines from different workers apart. It
    // must therefore not call requests() or count(), and say() must not be called with the mutex
    // held: the mutex is not recursive.
    std::lock_guard<std::mutex> lock(mutex_);
    options_.log("http: " + line);
}

void DevHttp::record(const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The path is taken as the library decoded it, the query as it was sent, so tests compare
    // against plain path names.
    std::string target = req.path;
    const size_t query = req.target.find('?');
    if (query != std::string::npos) target += req.target.substr(query);
    requests_.push_back(target);
}

// The result of pause() is not needed: the stalled answer ends the same way after the full time or
// a stop.
void DevHttp::stall(int seconds) { pause(seconds * 1000); }

bool DevHttp::pause(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for() returns the predicate's value, true when stopping, hence the negation. The mutex
    // is released during the wait, so other requests go on; once the server is stopping this
    // returns false at once.
    return !stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void DevHttp::servePack(const httplib::Request& req, httplib::Response& res, const std::vector<uint8_t>& bytes,
                        const std::string& what) {
    const std::string head = requestLine(req) + " -> ";
    // Faults come before range and pace handling, so a Range header has no effect while one is
    // set.
    switch (options_.fault) {
    case HttpFault::NotFound:
    case HttpFault::ServerError:
        res.status = options_.fault == HttpFault::NotFound ? 404 : 500;
        res.set_content("status " + std::to_string(res.status) + "\n", "text/plain");
        say(head + std::to_string(res.status) + " (fault " + httpFaultName(options_.fault) + ")");
        return;
    case HttpFault::Stall:
        // Logged before the wait, so the line shows up when the stall begins and not when it ends.
        say(head + "stalled (fault stall)");
        stall(options_.stallSeconds);
        res.status = 503;
        res.set_content("stalled\n", "text/plain");
        return;
    case HttpFault::Cut: {
        // The library calls the provider after this function has returned, so the body is shared
        // with the lambda and lives as long as it does.
        auto body = std::make_shared<std::string>(bytes.begin(), bytes.end());
        const size_t half = body->size() / 2;
        res.status = 200;
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                     // For 1000 bytes the first call, at offset 0, sends 500 and
                                     // returns true. The next, at offset 500, sends nothing and
                                     // returns false, while the header has announced 1000.
                                     if (offset < half) sink.write(body->data() + offset, half - offset);
                                     // Ending the provider here closes the connection short.
                                     return offset < half;
                                 });
        say(head + "200, " + std::to_string(half) + " of " + std::to_string(body->size()) +
            " bytes, then the connection is closed (fault cut)");
        return;
    }
    case HttpFault::BadZip:
        res.status = 200;
        // `bytes` is not used here: a mini-game download also gets this spoiled resource pack.
        res.set_content(std::string(badPack_.begin(), badPack_.end()), "application/octet-stream");
        say(head + "200, " + std::to_string(badPack_.size()) + " bytes sealed with another password (fault badzip)");
        return;
    case HttpFault::Huge: {
        // Made as it goes, in pieces of 64 KiB, with no length: the client learns the size only by
        // taking it.
        const size_t total = options_.hugeBytes;
        res.status = 200;
        res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
            static const std::string piece(64 * 1024, 'h');
            // With the default 400 MiB the offset gets here after 6400 full pieces. For a total
            // that is no multiple of 64 KiB, the min() below shortens the last one.
            if (offset >= total) {
                sink.done();
                return true;
            }
            return sink.write(piece.data(), std::min(piece.size(), total - offset));
        });
        say(head + "200, " + std::to_string(total) + " bytes with no length announced (fault huge)");
        return;
    }
    case HttpFault::BigEntry:
        res.status = 200;
        res.set_content(std::string(bigEntryPack_.begin(), bigEntryPack_.end()), "application/octet-stream");
        say(head + "200, " + std::to_string(bigEntryPack_.size()) + " bytes whose one entry inflates to " +
            std::to_string(options_.hugeBytes) + " (fault bigentry)");
        return;
    case HttpFault::None: break;
    }
    // A range of the pack: the server's library answers 206 with its Content-Range when the status
    // is left to it; an unsatisfiable one is 416 with the whole length. A Range header it could not
    // read asks for nothing, and the whole pack follows.
    if (req.has_header("Range") && !req.ranges.empty()) {
        // Signed, because the library marks an absent end of a range with -1 and the tests below
        // compare with it.
        const auto size = static_cast<ssize_t>(bytes.size());
        const bool one = req.ranges.size() == 1;
        const ssize_t first = req.ranges.front().first;
        const ssize_t last = req.ranges.front().second;
        // For 1000 bytes: "100-" arrives as (100, -1) and fits; "1000-" fails, as the last byte is
        // 999; "-5" arrives as (-1, 5) and asks for the last five bytes; "-0" asks for none and
        // fails.
        const bool satisfiable = first >= 0 ? first < size && (last < 0 || last >= first) : last > 0 && size > 0;
        if (one && !satisfiable) {
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(bytes.size()));
            res.set_content("", "text/plain");
            say(head + "416, the range " + req.get_header_value("Range") + " is outside the " +
                std::to_string(bytes.size()) + " bytes of the " + what);
            return;
        }
        // The full body is handed over and the status left unset on purpose; setting 200 here
        // would take the choice of a partial answer from the library.
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
        say(head + "206, " + req.get_header_value("Range") + " of the " + what + ", " + std::to_string(bytes.size()) +
            " bytes");
        return;
    }
    res.status = 200;
    if (options_.paceMs <= 0) {
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
        say(head + "200, " + what + ", " + std::to_string(bytes.size()) + " bytes");
        return;
    }
    // A tenth of the pack at a time, so that the client's progress shows.
    auto body = std::make_shared<std::string>(bytes.begin(), bytes.end());
    // Rounded up so that ten pieces are always enough: 1005 bytes go out as nine pieces of 101 and
    // one of 96. A very small body needs fewer, 15 bytes making eight pieces. The minimum of 1
    // keeps the size from being 0.
    const size_t piece = std::max<size_t>(1, (body->size() + 9) / 10);
    res.set_content_provider(body->size(), "application/octet-stream",
                             [this, body, piece](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The first piece goes out at once, so ten pieces have nine
                                 // pauses. When the server stops during a pause, false breaks off
                                 // the download instead of holding up the destructor.
                                 if (offset > 0 && !pause(options_.paceMs)) return false;
                                 return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
                             });
    say(head + "200, " + what + ", " + std::to_string(bytes.size()) + " bytes in ten pieces " +
        std::to_string(options_.paceMs) + " ms apart");
}

void DevHttp::route() {
    httplib::Server& s = *server_;
    // Handlers capture this text by value, since they outlive the call to route().
    const std::string version = std::to_string(options_.resourceVersion);

    s.Get("/cfginfo.php", [this, version](const httplib::Request& req, httplib::Response& res) {
        record(req);
        std::ostringstream json;
        // The addresses are made inside the handler because route() runs before the port is bound;
        // built outside, they would carry port 0.
        json << "{\"httpServer\":\"" << url("/rira/") << "\",\"smallGameDataUrl\":\"" << url("/sg/")
             << "\",\"resourceVersion\":" << version << "}";
        res.set_content(json.str(), "application/json");
        say(requestLine(req) + " -> 200, configuration, resource version " + version);
    });

    s.Get(std::string("/rira/") + kPackName, [this, version](const httplib::Request& req, httplib::Response& res) {
        record(req);
        // The quotes belong to the tag: version 2 is sent as "2" with them, and If-None-Match must
        // repeat it exactly to get the 304.
        const std::string etag = "\"" + version + "\"";
        res.set_header("ETag", etag);
        // With a fault set the 304 is skipped, so a device that is already up to date still meets
        // the fault.
        if (options_.fault == HttpFault::None && req.get_header_value("If-None-Match") == etag) {
            res.status = 304;
            say(requestLine(req) + " -> 304, the device has version " + version);
            return;
        }
        servePack(req, res, pack_, "resource pack version " + version);
    });

    s.Get("/ig/f.php", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        // The body is empty on purpose: the empty text is the answer itself.
        res.set_content("", "text/plain");
        say(requestLine(req) + " -> 200, not a regional player");
    });

    s.Get(R"(/hi/(\d{3})/(\d+)(_sm)?\.png)", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        const std::string folder = req.matches[1];
        const std::string id = req.matches[2];
        const bool small = req.matches[3].matched;
        char expected[8];
        // At most nine digits are converted, so stoul() cannot overflow and the id fits 32 bits.
        // Anything longer becomes 0, which is refused below like the id 0 itself.
        const unsigned long userId = allDigits(id) && id.size() < 10 ? std::stoul(id) : 0;
        // User 1234 belongs in folder 1234 / 10 = 123, user 7 in 000, and user 987654321 in 4321 /
        // 10 = 432. The result is at most 999, three digits.
        std::snprintf(expected, sizeof expected, "%03lu", (userId % 10000) / 10);
        if (userId == 0 || folder != expected) {
            res.status = 404;
            res.set_content("no such picture\n", "text/plain");
            say(requestLine(req) + " -> 404, no such picture");
            return;
        }
        // Both sizes get the same picture; `small` changes only the log line.
        res.set_content(headPicture(static_cast<uint32_t>(userId)), "image/png");
        say(requestLine(req) + " -> 200, " + (small ? "small" : "large") + " head picture of user " + id);
    });

    // The exchange prizes' pictures, asked for by screen-size folder and picture kind 1100.
    s.Get(R"(/rira/[^/]*/(1080|1200|1280)/1100/([A-Za-z0-9_.-]+))",
          [this](const httplib::Request& req, httplib::Response& res) {
              record(req);
              // Only the file name decides: the folders before it must fit the pattern but do not
              // change the picture.
              const auto found = prizePictures_.find(req.matches[2]);
              if (found == prizePictures_.end()) {
                  res.status = 404;
                  res.set_content("no such picture\n", "text/plain");
                  say(requestLine(req) + " -> 404, no such prize picture");
                  return;
              }
              res.set_content(found->second, "image/png");
              say(requestLine(req) + " -> 200, exchange prize picture " + found->first);
          });

    const auto page = [this](const std::string& title) {
        // The inner lambda copies the title, because the handler is called long after page() has
        // returned.
        return [this, title](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
                                "</title></head><body><h1>" + title + "</h1></body></html>\n",
                            "text/html; charset=utf-8");
            say(requestLine(req) + " -> 200, " + title + " page");
        };
    };
    s.Get("/like/", page("like us"));
    s.Get("/client/", page("newest client"));

    s.Get(R"(/sg/.+)", [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        // req.path carries no query, so it equals the key made in the constructor. An unknown name
        // is answered here, before servePack(), and so gets 404 even when another fault is set.
        const auto found = miniGamePacks_.find(req.path);
        if (found == miniGamePacks_.end()) {
            res.status = 404;
            res.set_content("no such pack\n", "text/plain");
            say(requestLine(req) + " -> 404, no such mini-game pack");
            return;
        }
        servePack(req, res, found->second, "mini-game pack");
    });

    // Only GET (and HEAD, which the library answers from it) is served.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "GET" || req.method == "HEAD") return httplib::Server::HandlerResponse::Unhandled;
        // Recorded here because returning Handled keeps the request from reaching a route that
        // would do it.
        record(req);
        res.status = 405;
        res.set_header("Allow", "GET, HEAD");
        res.set_content("method not allowed\n", "text/plain");
        say(requestLine(req) + " -> 405, only GET and HEAD are served");
        return httplib::Server::HandlerResponse::Handled;
    });
    // A 304 has no body and names no length (the library would add a length of 0).
    s.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        // Runs after the handler and before the headers are sent, the last point where they can
        // still be taken out.
        if (res.status != 304) return;
        for (const char* name : {"Content-Length", "Content-Type"}) {
            const auto found = res.headers.find(name);
            if (found != res.headers.end()) res.headers.erase(found);
        }
    });

    s.set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Every route answers with a body of its own; an empty one is a path nothing serves.
        if (res.status != 404 || !res.body.empty()) return;
        // No route has seen this request, so it is recorded here. Other failures leave above,
        // having been recorded by their own handler: a second call would make count() too high.
        record(req);
        res.set_content("nothing here\n", "text/plain");
        say(requestLine(req) + " -> 404, nothing here");
    });
}

} // namespace fh_test::fake
