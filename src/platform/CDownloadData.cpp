/*
 * Downloads resources over HTTP into the writable directory and remembers which version of each is
 * there. At start-up CheckUpdate finishes an interrupted unpack, asks the configuration server,
 * then fetches the pack, unpacks it and announces that loading may start. A second route,
 * RequestUpdateFile, reads a list of files and fetches those newer than the recorded ones. All
 * requests pass through send, whose tag tells the reply handler which file came. The map versions_
 * is loaded in init and written back after a versioned download is stored, so a version is
 * recorded after its data.
 */
#include "platform/CDownloadData.h"

#include "data/CConfigDataMgr.h"
#include "data/SafePath.h"
#include "data/Settings.h"
#include "data/UpdateFileListConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "platform/DJZipArchive.h"
#include "platform/PlatformAPI.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

// Listeners get no data with the start event, a pointer to an int percent with the progress event,
// and the requested file name as a C string with the file event.
const char* const CDownloadData::kStartLoadingEvent = "start loading resources";
const char* const CDownloadData::kFileLoadedEvent = "config file load complete";
const char* const CDownloadData::kDownloadProgressEvent = "resource download progress";
const char* const CDownloadData::kVersionStoreFile = "allFiles.aps";
// The UserDefault key that holds the name of the pack being unpacked; an empty value means that no
// unpack was cut off.
const char* const CDownloadData::kUnfinishedUnpackKey = "packUnpacking";
const char* const CDownloadData::kPackName = "data_androidGP.res";

namespace {

const char* const kUpdateListFile = "updateFileListConfig.aps";
const int kChannelId = 118;

// Created at first use and dropped by the Director's reset hook, after which the next use creates
// a new one.
CDownloadData* g_instance = nullptr;
// Without a provider the width counts as 0, which selects the 1280 folder.
std::function<float()> g_screenWidth;

std::string setting(const char* key, const char* def) { return Settings::shared()->getString(key, def); }

// Paths are appended to this text directly, so a configured value must end with a slash.
std::string resourceServer() { return setting("update.httpServer", "http://127.0.0.1:8090/rira/"); }

int configTimeout() { return Settings::shared()->getInt("update.configTimeoutSeconds", 5); }

int downloadTimeout() { return Settings::shared()->getInt("update.downloadTimeoutSeconds", 10); }

// The largest pack the device takes, in bytes (the station's packs are about 5 MB).
int64_t maxPackBytes() { return Settings::shared()->getInt("update.maxPackBytes", 64 * 1024 * 1024); }

// The value of the answer's header `wanted` (lower case), trimmed; "" without one.
std::string headerValue(eng::HttpResponse* response, const char* wanted) {
    // Walks the raw header block line by line and returns the first match. Lines without a colon,
    // such as the status line, are skipped.
    const std::vector<char>* header = response->getResponseHeader();
    const std::string text(header->begin(), header->end());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // The last line may lack its line feed; it then runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // Header names are case-insensitive in HTTP, so the name is lowered before it is compared;
        // wanted must already be in lower case.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != wanted) continue;
        const size_t b = line.find_first_not_of(" \t", colon + 1);
        // The search from the end also drops the carriage return. For "ETag: \r" the colon is at
        // 4, b finds the carriage return at 6 and e falls back to the colon at 4, so e < b marks
        // an empty value.
        const size_t e = line.find_last_not_of(" \t\r");
        return b == std::string::npos || e < b ? std::string() : line.substr(b, e - b + 1);
    }
    return std::string();
}

// The name without its cache-busting suffix.
std::string withoutVersionSuffix(const std::string& name) {
    // "list.aps?v=1700" gives "list.aps"; a name without the suffix comes back unchanged.
    const size_t at = name.find("?v=");
    return at == std::string::npos ? name : name.substr(0, at);
}

// A file requested as name.ext.version is stored as name.ext.
std::string storedNameOf(const std::string& fileName) {
    // Cuts at the second dot: "fish.aps.12" has dots at 4 and 8 and gives "fish.aps". A stored
    // name therefore holds at most one dot.
    const size_t first = fileName.find('.');
    if (first == std::string::npos) return fileName;
    const size_t second = fileName.find('.', first + 1);
    return second == std::string::npos ? fileName : fileName.substr(0, second);
}

// A query value with everything but the unreserved characters percent-encoded, so that a value
// from the device cannot change the query's shape.
std::string queryValue(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 positive, so both hex indexes lie in 0..15. The byte
    // 0xE9 becomes "%E9" and a space becomes "%20".
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Joins without adding a separator. Names that come from a request are checked with isBareName
// before they get here.
std::string writablePath(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

bool writeBody(eng::HttpResponse* response, const std::string& fullPath) {
    const std::vector<char>* body = response->getResponseData();
    const std::vector<uint8_t> bytes(body->begin(), body->end());
    return eng::FileUtils::getInstance()->writeDataToFile(bytes, fullPath);
}

// A missing answer counts as a failure, and so does any status but 200. A 304 is therefore not a
// success here and has to be tested before this.
bool succeeded(eng::HttpResponse* response) {
    return response && response->isSucceed() && response->getResponseCode() == 200;
}

// The version in an answer's ETag header: a quoted (or bare) decimal number, weak ("W/") or
// strong; -1 without one. Only the last answer's headers count, not a redirect's.
int etagVersion(eng::HttpResponse* response) {
    std::string value = headerValue(response, "etag");
    // A weak tag W/"37" becomes "37" in quotes here, then 37 once the quotes are taken off.
    if (value.compare(0, 2, "W/") == 0) value.erase(0, 2);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow.
    if (value.empty() || value.size() > 9) return -1;
    for (char c : value) {
        // A minus sign is refused too, so -1 can mean nothing but "no version".
        if (c < '0' || c > '9') return -1;
    }
    return std::atoi(value.c_str());
}

// Low byte first, as LoadFromBinary reads it: 300 is written as 2C 01.
void putU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

// Low byte first as well: 300 is written as 2C 01 00 00.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((v >> shift) & 0xff));
}

} // namespace

CDownloadData* CDownloadData::ShareCDownloadData() {
    if (!g_instance) {
        static bool hookInstalled = false;
        // The hook outlives the instance it releases, so it is added once, however often the
        // instance is created again.
        if (!hookInstalled) {
            hookInstalled = true;
            eng::Director::addResetHook([] {
                if (g_instance) g_instance->release();
                g_instance = nullptr;
            });
        }
        g_instance = new CDownloadData();
        g_instance->init();
    }
    return g_instance;
}

bool CDownloadData::init() {
    if (!Node::init()) return false;
    updateList_.clear();
    versions_.clear();
    // Must run before any request: the recorded versions decide what is asked for and what counts
    // as newer.
    LoadFromBinary();
    return true;
}

void CDownloadData::setScreenWidthProvider(std::function<float()> provider) { g_screenWidth = std::move(provider); }

std::string CDownloadData::getScreenSizeFolder() const {
    const float width = g_screenWidth ? g_screenWidth() : 0.f;
    // The widths are compared exactly; any other width, 1079 included, uses the 1280 folder.
    if (width == 1080.f) return "1080";
    if (width == 1200.f) return "1200";
    return "1280";
}

std::string CDownloadData::GetHttpServerPath(const std::string& path) const {
    // Gives server base, application version, slash, path. The pack download does not use this; it
    // appends its name to the base directly.
    return resourceServer() + PlatformAPI::GetTopTwoVersion() + "/" + path;
}

std::string CDownloadData::addNameWithV(const std::string& name) const {
    // The changing seconds make the address a new one for caches on the way. The suffix belongs to
    // the request alone and is taken off before a name is used for a file or as a key in
    // versions_.
    return name + "?v=" + std::to_string(static_cast<long>(eng::Clock::nowSeconds()));
}

void CDownloadData::send(const std::string& url, const std::string& name, int timeoutSeconds,
                         void (CDownloadData::*handler)(eng::HttpClient*, eng::HttpResponse*),
                         const std::vector<std::string>& headers,
                         std::function<void(int64_t received, int64_t total)> progress, const std::string& intoFile) {
    eng::HttpClient* client = eng::HttpClient::getInstance();
    // The time-outs are set on the shared client, not on the request, so they stay in force for
    // later requests that pass 0.
    if (timeoutSeconds > 0) {
        client->setTimeoutForConnect(timeoutSeconds);
        client->setTimeoutForRead(timeoutSeconds);
    }
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUrl(url);
    // The reply handlers get their file name back from this tag, so it must be the name they
    // expect, not the whole address.
    request->setTag(name);
    request->setResponseCallback(this, handler);
    if (!headers.empty()) request->setHeaders(headers);
    if (progress) request->setProgressCallback(std::move(progress));
    // With a file named, the body goes there and its size is limited; without one the handler
    // takes the body from the response.
    if (!intoFile.empty()) {
        request->setResponseFile(intoFile);
        request->setMaxResponseBytes(maxPackBytes());
    }
    client->send(request);
}

// The pack route ends here whatever happened to the pack, so a dead server or a bad pack does not
// keep loading from starting.
void CDownloadData::announceStartLoading() {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kStartLoadingEvent);
}

// ---- start-up update ---------------------------------------------------------------------------

void CDownloadData::CheckUpdate() {
    // Goes first because the download that follows can write to the same pack file and sets the
    // same mark.
    resumeUnfinishedUnpack();
    const int userId = eng::UserDefault::getInstance()->getIntegerForKey("UserId", 0);
    const std::string url = setting("update.configServer", "http://127.0.0.1:8090") +
                            "/cfginfo.php?userId=" + std::to_string(userId) +
                            "&ud=" + queryValue(PlatformAPI::GetUDID()) + "&channelId=" + std::to_string(kChannelId) +
                            "&mac=&adid=&serial=";
    eng::log("getConfigUrl：%s", url.c_str());
    // The pack request waits for this reply, so the configuration time-out limits how long a
    // silent server can delay it.
    send(url, "cfginfo", configTimeout(), &CDownloadData::onConfigReply);
}

void CDownloadData::onConfigReply(eng::HttpClient*, eng::HttpResponse*) {
    // The answer is not used: whatever came back, the pack download follows.
    downloadConfig();
}

// The fixed pack name is checked and recorded without the time suffix, so every start finds the
// same entry in versions_.
void CDownloadData::downloadConfig() { getSGRes(addNameWithV(kPackName), false); }

void CDownloadData::getSGRes(const std::string& name, bool fromMiniGameBase) {
    const std::string base = fromMiniGameBase ? setting("update.smallGameDataUrl", "http://127.0.0.1:8090/sg/")
                                              : resourceServer();
    // The address keeps any folder in the name, while the file on the device takes the last part:
    // "sub/fish.res?v=9" is requested whole and stored as "fish.res".
    const size_t slash = name.find_last_of('/');
    const std::string requestName = slash == std::string::npos ? name : name.substr(slash + 1);
    // The name becomes a path in the writable directory, so it is checked in the form in which it
    // is stored.
    if (!isBareName(withoutVersionSuffix(requestName))) {
        eng::log("download: refused the pack name %s", requestName.c_str());
        announceStartLoading();
        return;
    }
    // The version unpacked last is named, so that a server with nothing newer need not send it again.
    std::vector<std::string> headers;
    // The key must be the one onPackReply records under. With version 37 recorded the header reads
    // If-None-Match: "37", and a 304 answer means that nothing newer is there.
    const auto known = versions_.find(withoutVersionSuffix(requestName));
    if (known != versions_.end()) headers.push_back("If-None-Match: \"" + std::to_string(known->second) + "\"");
    // The request holds this manager until its completion, which follows its last progress.
    const std::string fileName = withoutVersionSuffix(requestName);
    // The pack streams to its file (never held whole in memory), within the bound.
    send(
        base + name, requestName, downloadTimeout(), &CDownloadData::onPackReply, headers,
        [this, fileName](int64_t received, int64_t total) { onPackProgress(fileName, received, total); },
        writablePath(fileName));
}

void CDownloadData::onPackProgress(const std::string& fileName, int64_t received, int64_t total) {
    // The total is not positive while the size is unknown; no percentage exists then, and the
    // division below needs a total above zero.
    if (total <= 0) return;
    // The product is formed in 64 bits, so large packs do not overflow it: 30 of 120 bytes gives
    // 25.
    int percent = static_cast<int>(received * 100 / total);
    eng::log("download: %s %d%% (%lld of %lld bytes)", fileName.c_str(), percent, static_cast<long long>(received),
             static_cast<long long>(total));
    // The event carries the address of a local variable; a listener must copy the number during
    // the dispatch.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kDownloadProgressEvent, &percent);
}

void CDownloadData::onPackReply(eng::HttpClient*, eng::HttpResponse* response) {
    const std::string fileName = withoutVersionSuffix(response->getHttpRequest()->getTag());
    const std::string path = writablePath(fileName);
    const std::string encoding = headerValue(response, "content-encoding");
    // Tested first because succeeded accepts 200 alone and would report a current pack as a failed
    // one. Nothing is unpacked in this case.
    if (response->getResponseCode() == 304) {
        const auto known = versions_.find(fileName);
        eng::log("download: %s version %d is current, loading what is on the device", fileName.c_str(),
                 known == versions_.end() ? 0 : known->second);
    } else if (response->isTooLarge()) {
        eng::log("download: %s refused: larger than %lld bytes, loading what is on the device", fileName.c_str(),
                 static_cast<long long>(maxPackBytes()));
    } else if (!succeeded(response)) {
        eng::log("download: %s failed (%ld), loading what is on the device", fileName.c_str(),
                 response->getResponseCode());
    } else if (!encoding.empty() && encoding != "identity") {
        // Nothing asked for a compressed answer: its bytes are not the pack.
        std::remove(path.c_str());
        eng::log("download: %s refused: it came with Content-Encoding %s, which was not asked for", fileName.c_str(),
                 encoding.c_str());
    } else {
        // A pack that does not unpack whole is removed; loading goes on with what is on the device.
        // Its version counts as the device's only once it is unpacked whole.
        const int version = etagVersion(response);
        // The unpack stands on the left so that it runs even when the answer names no version.
        // Such a pack is used but not recorded, and the next request cannot name it as known.
        if (unpackPack(fileName) && version >= 0) {
            versions_[fileName] = version;
            SaveToBinary();
            eng::log("download: %s version %d unpacked", fileName.c_str(), version);
        }
    }
    // All the branches above meet here, and after a good pack its files are in place before
    // loading is announced.
    announceStartLoading();
}

// Returns whether the whole pack was unpacked. The order is the point: set the mark, unpack,
// remove a bad pack, clear the mark. onPackReply and resumeUnfinishedUnpack both rely on it.
bool CDownloadData::unpackPack(const std::string& fileName) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setStringForKey(kUnfinishedUnpackKey, fileName);
    // The mark above redoes an unpack killed while its files were moved in: it is on disk before
    // the first file is.
    store->flushNow();
    const bool whole = DJZipArchive::unzipToWritablePath(writablePath(fileName), true);
    // A pack that failed is not unpacked again: it would fail the same way at every start. Its
    // file goes, so that a bad pack does not keep its room on the device.
    if (!whole) std::remove(writablePath(fileName).c_str());
    // Cleared after a failure as well as a success. If the program dies before this reaches the
    // disk, the next start repeats the unpack, or drops the mark when the pack file is no longer
    // there.
    store->setStringForKey(kUnfinishedUnpackKey, "");
    store->flush();
    return whole;
}

void CDownloadData::resumeUnfinishedUnpack() {
    const std::string fileName = eng::UserDefault::getInstance()->getStringForKey(kUnfinishedUnpackKey, "");
    if (fileName.empty()) return;
    // The name comes from stored settings and is checked again before it is used as a path.
    // Without the pack file there is nothing to repeat, so the mark is dropped.
    if (!isBareName(fileName) || !eng::FileUtils::getInstance()->isFileExist(writablePath(fileName))) {
        eng::log("download: the unfinished pack %s is gone; nothing to unpack again", fileName.c_str());
        eng::UserDefault::getInstance()->setStringForKey(kUnfinishedUnpackKey, "");
        return;
    }
    eng::log("download: the last unpack of %s did not finish; unpacking it again", fileName.c_str());
    // The result is not used and no version is recorded, so the request that follows still names
    // the version known before, if there is one.
    unpackPack(fileName);
}

// ---- single files and pictures -----------------------------------------------------------------

void CDownloadData::GetDataByFileName(const std::string& name) {
    // The time suffix goes first, then the version: "fish.aps.12?v=9" becomes "fish.aps.12", then
    // "fish.aps".
    const std::string stored = storedNameOf(withoutVersionSuffix(name));
    if (!isBareName(stored)) {
        eng::log("download: refused the file name %s", name.c_str());
        return;
    }
    // The address and the tag carry the full name with its version; onFileReply derives the stored
    // name from the tag in the same way.
    send(GetHttpServerPath(getScreenSizeFolder() + "/" + name), name, downloadTimeout(), &CDownloadData::onFileReply);
}

void CDownloadData::onFileReply(eng::HttpClient*, eng::HttpResponse* response) {
    // Two names are in use: fileName may still end in the version and goes to the listeners, while
    // stored names the file and the entry in versions_.
    const std::string fileName = withoutVersionSuffix(response->getHttpRequest()->getTag());
    const std::string stored = storedNameOf(fileName);
    if (!succeeded(response)) {
        eng::log("download: %s failed (%ld)", fileName.c_str(), response->getResponseCode());
        return;
    }
    if (!writeBody(response, writablePath(stored))) {
        eng::log("download: cannot write %s", stored.c_str());
        return;
    }
    // A file fetched without being in the update list has no known version, so it is saved but not
    // recorded.
    auto listed = updateList_.find(stored);
    if (listed != updateList_.end()) {
        // Recorded after the write succeeded; had the write failed, the old version would stay and
        // the next list would ask for the file again.
        versions_[stored] = listed->second;
        SaveToBinary();
    }
    // The cast serves the event's untyped data pointer. Listeners must not write through it or
    // keep it, as it points into a local string.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kFileLoadedEvent,
                                                                            const_cast<char*>(fileName.c_str()));
}

void CDownloadData::GetPicFromNet(int kind, const std::string& name) {
    // The name is checked in full because onPictureReply uses the tag as the file name without any
    // change.
    if (!isBareName(name)) {
        eng::log("download: refused the picture name %s", name.c_str());
        return;
    }
    const std::string path = getScreenSizeFolder() + "/" + std::to_string(kind) + "/" + name;
    // No time-outs of its own: the client's current ones apply.
    send(GetHttpServerPath(path), name, 0, &CDownloadData::onPictureReply);
}

void CDownloadData::onPictureReply(eng::HttpClient*, eng::HttpResponse* response) {
    // A failed picture is dropped silently. Pictures record no version and send no event, even
    // when they are saved.
    if (!succeeded(response)) return;
    const std::string name = response->getHttpRequest()->getTag();
    if (!writeBody(response, writablePath(name))) eng::log("download: cannot write %s", name.c_str());
}

// ---- update list -------------------------------------------------------------------------------

void CDownloadData::RequestUpdateFile() {
    const std::string path = getScreenSizeFolder() + "/" + kUpdateListFile +
                             "?v=" + std::to_string(static_cast<long>(eng::Clock::nowSeconds()));
    send(GetHttpServerPath(path), kUpdateListFile, downloadTimeout(), &CDownloadData::onUpdateListReply);
}

void CDownloadData::onUpdateListReply(eng::HttpClient*, eng::HttpResponse* response) {
    // Once a list has arrived, later replies are ignored, so updateList_ is not rebuilt while its
    // files are being fetched. A failed request leaves the flag unset and may be repeated.
    if (updateListDone_) return;
    CConfigDataMgr* configs = CConfigDataMgr::SharedPetDataConfigMgr();
    if (!succeeded(response)) {
        // The result is not checked: loading is announced whether or not a list could be read.
        configs->LoadUpdateFile();
        announceStartLoading();
        return;
    }
    updateListDone_ = true;
    updateList_.clear();
    // The write must come first; if it fails, the list is not read at all.
    if (!writeBody(response, writablePath(kUpdateListFile)) || !configs->LoadUpdateFile()) {
        eng::log("download: the update list cannot be saved or read");
        announceStartLoading();
        return;
    }
    bool first = true;
    for (const auto& entry : configs->FindDataMapByType(eConfigData_UpdateFileList)) {
        if (first) {
            first = false; // the first row is not a file
            continue;
        }
        const auto* row = static_cast<const UpdateFileListConfig*>(entry.second);
        auto known = versions_.find(row->fileName);
        // With version 3 recorded, a row with version 4 is fetched and a row with 3 or less is
        // not. A file without a record is fetched whatever its row says.
        if (known == versions_.end() || known->second < row->version) updateList_[row->fileName] = row->version;
    }
    if (updateList_.empty()) {
        announceStartLoading();
        return;
    }
    // The requests are all sent without waiting for one another. The replies read updateList_ but
    // do not change it, so the indexes stay valid.
    for (int i = 0; i < static_cast<int>(updateList_.size()); ++i) GetDataByIndex(i);
}

void CDownloadData::GetDataByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(updateList_.size())) {
        eng::log("download: no update-list entry %d", index);
        return;
    }
    auto it = updateList_.begin();
    std::advance(it, index);
    // "fish.aps" at version 12 is requested as "fish.aps.12", the form that storedNameOf turns
    // back into the file's name.
    GetDataByFileName(it->first + "." + std::to_string(it->second));
}

// ---- version store -----------------------------------------------------------------------------

void CDownloadData::LoadFromBinary() {
    // The layout is a 32-bit count, then for each entry a 16-bit name length, the name and a
    // 32-bit version, low byte first. Without the file the map stays empty and everything counts
    // as unknown.
    versions_.clear();
    std::vector<uint8_t> bytes;
    if (!eng::FileUtils::getInstance()->readFile(writablePath(kVersionStoreFile), bytes)) return;
    // Does no range check of its own; four bytes from the given position must be known to exist.
    auto u32At = [&bytes](size_t at) {
        return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
               static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    };
    if (bytes.size() < 4) return;
    // Every entry is checked against the bytes that are there; a cut file keeps the entries before
    // the cut.
    const uint32_t count = u32At(0);
    size_t at = 4;
    uint32_t read = 0;
    for (; read < count; ++read) {
        // The position never passes the end of the bytes, so this unsigned subtraction cannot
        // wrap.
        if (bytes.size() - at < 2) break;
        const size_t length = static_cast<size_t>(bytes[at]) | static_cast<size_t>(bytes[at + 1]) << 8;
        // Needs room for the name and its version: a name of 8 bytes takes 12 after the length
        // field, and the position then moves on by 14.
        if (bytes.size() - at - 2 < length + 4) break;
        const std::string name(reinterpret_cast<const char*>(&bytes[at + 2]), length);
        versions_[name] = static_cast<int>(u32At(at + 2 + length));
        at += 2 + length + 4;
    }
    if (read < count) eng::log("download: %s ends after %u of %u entries", kVersionStoreFile, read, count);
}

void CDownloadData::SaveToBinary() {
    std::vector<uint8_t> bytes;
    uint32_t count = 0;
    // The number of entries is not known yet, because names too long for the length field are left
    // out below.
    putU32(bytes, 0); // the count, filled in below
    for (const auto& entry : versions_) {
        if (entry.first.size() > 0xffff) continue; // cannot be recorded with a 16-bit length
        ++count;
        putU16(bytes, static_cast<uint32_t>(entry.first.size()));
        bytes.insert(bytes.end(), entry.first.begin(), entry.first.end());
        putU32(bytes, static_cast<uint32_t>(entry.second));
    }
    // Writes the real count over the four zero bytes, in the byte order of putU32.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>((count >> (8 * i)) & 0xff);
    // A failed write is logged and nothing more: the map in memory keeps the new versions, while
    // the next start reads whatever the file then holds.
    if (!eng::FileUtils::getInstance()->writeDataToFile(bytes, writablePath(kVersionStoreFile))) {
        eng::log("download: cannot write %s", kVersionStoreFile);
    }
}
