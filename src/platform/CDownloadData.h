#pragma once
// The download manager. At start-up it sends the configuration query, downloads the resource
// pack "data_androidGP.res", unpacks it over the writable folder with the archive password and
// then announces "start loading resources" -- exactly once per update check, whatever failed on
// the way. At any time it fetches single files and pictures from the resource server into the
// writable folder, and it keeps the versions of downloaded files in "allFiles.aps".
//
// It is an engine node that is never shown, so that it can be the target of HTTP completions
// (which arrive on the frame thread) and dispatch the engine's custom events.
//
// The pack's version is the number in the ETag the resource server gives it. Once a pack of a
// version is unpacked whole, the version store keeps it under the pack's name and the next
// start-up asks for the pack with If-None-Match: a server with nothing newer answers 304 and
// loading starts with what the device has, without a download. A server that ignores the question
// answers the pack as before. While the pack downloads, "resource download progress" carries the
// percent received (an int) as user data.
//
// The pack streams into its file as it arrives and is refused past "update.maxPackBytes"
// (64 MB by default); a pack refused, damaged or failed leaves no file of itself.
//
// Addresses, the archive password and the time-outs are settings ("update.*"). Every name that
// is joined to the writable folder is a bare file name ([A-Za-z0-9._-]); others are refused.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class HttpClient;
class HttpResponse;
} // namespace eng

class CDownloadData : public eng::Node {
public:
    // Custom events. The second carries the downloaded file's name (a C string) as user data.
    static const char* const kStartLoadingEvent;     // "start loading resources"
    static const char* const kFileLoadedEvent;       // "config file load complete"
    static const char* const kDownloadProgressEvent; // "resource download progress"
    static const char* const kVersionStoreFile;      // "allFiles.aps"
    static const char* const kPackName;              // "data_androidGP.res"
    // The device-local entry naming a downloaded pack whose unpack has not finished whole.
    static const char* const kUnfinishedUnpackKey; // "packUnpacking"

    // The manager, created on first use with its version store loaded; kept for the whole run
    // (a fresh engine in tests drops it).
    static CDownloadData* ShareCDownloadData();

    // The start-up update: a pack left half unpacked by the last run is unpacked again first; then
    // the configuration query, the pack, and "start loading resources".
    void CheckUpdate();
    // Downloads <screen folder>/name from the resource server into the writable folder and
    // announces it with "config file load complete"; name.ext.version is stored as name.ext.
    void GetDataByFileName(const std::string& name);
    // Downloads the picture <screen folder>/<kind>/name into the writable folder.
    void GetPicFromNet(int kind, const std::string& name);
    // The resource server's base, the first two version parts, "/" and path.
    std::string GetHttpServerPath(const std::string& path) const;
    // name?v=<seconds now>: defeats caches on the way.
    std::string addNameWithV(const std::string& name) const;
    // Downloads a pack (from the mini-game base when fromMiniGameBase) and unpacks it with the
    // archive password over the writable folder, then announces "start loading resources".
    void getSGRes(const std::string& name, bool fromMiniGameBase);
    void downloadConfig();

    // The version store "allFiles.aps": u32 count, then per entry u16 name length, the name and
    // a u32 version, little-endian, in name order.
    void LoadFromBinary();
    void SaveToBinary();

    // The update-list pass: fetches the list of files with versions and downloads those newer
    // than the version store. Nothing at start-up runs it.
    void RequestUpdateFile();
    void GetDataByIndex(int index);

    const std::map<std::string, int>& getUpdateList() const { return updateList_; }
    const std::map<std::string, int>& getVersionStore() const { return versions_; }
    bool isUpdateListDone() const { return updateListDone_; }

    // "1080" or "1200" when the UI controller's content width is exactly that, else "1280".
    std::string getScreenSizeFolder() const;
    // The UI controller installs the source of its content width; without one the folder is "1280".
    static void setScreenWidthProvider(std::function<float()> provider);

    const char* typeName() const override { return "CDownloadData"; }

private:
    CDownloadData() = default;
    bool init() override;

    void send(const std::string& url, const std::string& name, int timeoutSeconds,
              void (CDownloadData::*handler)(eng::HttpClient*, eng::HttpResponse*),
              const std::vector<std::string>& headers = {},
              std::function<void(int64_t received, int64_t total)> progress = {},
              const std::string& intoFile = std::string());
    void onConfigReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onPackReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onFileReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onPictureReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onUpdateListReply(eng::HttpClient* client, eng::HttpResponse* response);
    void announceStartLoading();
    // Unpacks the downloaded pack `fileName` over the writable folder. Until the whole pack is
    // unpacked the device remembers it, so that a kill or a failure half-way never leaves two
    // versions of the files to load: the next start unpacks it again.
    bool unpackPack(const std::string& fileName);
    void resumeUnfinishedUnpack();
    // The pack request's progress, as the event above.
    void onPackProgress(const std::string& fileName, int64_t received, int64_t total);

    std::map<std::string, int> updateList_;
    std::map<std::string, int> versions_;
    bool updateListDone_ = false;
};
