#include "platform/DJZipArchive.h"

#include "data/Settings.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "platform/ZipEntryReader.h"

#include <unzip.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// Entries are read and written in chunks of this size.
constexpr size_t kChunkSize = 1 << 20;

// Writes all of `n` bytes to `fd`.
bool writeAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The archive read from memory: the file is mapped once, so that minizip's many small seeks and
// reads of the directory and of each entry cost no system call.
struct MappedArchive {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    bool failed = false;
};

voidpf ZCALLBACK mappedOpen(voidpf, const void* path, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ || !path) return nullptr;
    const int fd = ::open(static_cast<const char*>(path), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return nullptr;
    auto* archive = new MappedArchive();
    archive->data = static_cast<const uint8_t*>(map);
    archive->size = static_cast<size_t>(st.st_size);
    return archive;
}

uLong ZCALLBACK mappedRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* a = static_cast<MappedArchive*>(stream);
    const size_t n = std::min(static_cast<size_t>(size), a->size - std::min(a->pos, a->size));
    if (n) std::memcpy(buf, a->data + a->pos, n);
    a->pos += n;
    return static_cast<uLong>(n);
}

uLong ZCALLBACK mappedWrite(voidpf, voidpf stream, const void*, uLong) {
    static_cast<MappedArchive*>(stream)->failed = true;
    return 0;
}

ZPOS64_T ZCALLBACK mappedTell(voidpf, voidpf stream) { return static_cast<MappedArchive*>(stream)->pos; }

long ZCALLBACK mappedSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* a = static_cast<MappedArchive*>(stream);
    // A relative seek may go back: minizip passes a negative step as its two's complement (it
    // does so after reading an entry's extra field, to read it again).
    int64_t target = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: target = static_cast<int64_t>(offset); break;
    case ZLIB_FILEFUNC_SEEK_CUR: target = static_cast<int64_t>(a->pos) + static_cast<int64_t>(offset); break;
    case ZLIB_FILEFUNC_SEEK_END: target = static_cast<int64_t>(a->size) + static_cast<int64_t>(offset); break;
    default: return -1;
    }
    if (target < 0 || static_cast<uint64_t>(target) > a->size) return -1;
    a->pos = static_cast<size_t>(target);
    return 0;
}

int ZCALLBACK mappedClose(voidpf, voidpf stream) {
    auto* a = static_cast<MappedArchive*>(stream);
    munmap(const_cast<uint8_t*>(a->data), a->size);
    delete a;
    return 0;
}

int ZCALLBACK mappedError(voidpf, voidpf stream) { return static_cast<MappedArchive*>(stream)->failed ? 1 : 0; }

// Files and folders are made owner-writable and readable by all, under the process's mask, as a
// standard unzip tool makes them: never writable by others.
constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;

constexpr uint64_t kZip64Marker = 0xffffffffu;

// minizip leaves an entry's sizes at the ZIP64 marker when the archive keeps them in the entry's
// ZIP64 extra field (as zip tools forcing ZIP64 write them): they are read from that field here.
// The field holds, in order, only the values whose 32-bit field holds the marker.
void readZip64Sizes(unzFile zip, unz_file_info64& info) {
    if (info.uncompressed_size != kZip64Marker && info.compressed_size != kZip64Marker) return;
    std::vector<unsigned char> extra(info.size_file_extra);
    if (extra.empty() || unzGetCurrentFileInfo64(zip, nullptr, nullptr, 0, extra.data(),
                                                 static_cast<uLong>(extra.size()), nullptr, 0) != UNZ_OK)
        return;
    auto u16 = [&extra](size_t at) { return static_cast<size_t>(extra[at] | extra[at + 1] << 8); };
    auto u64 = [&extra](size_t at) {
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | extra[at + static_cast<size_t>(i)];
        return v;
    };
    for (size_t at = 0; at + 4 <= extra.size();) {
        const size_t id = u16(at);
        const size_t size = u16(at + 2);
        const size_t data = at + 4;
        if (size > extra.size() - data) return;
        if (id == 0x0001) {
            size_t field = data;
            if (info.uncompressed_size == kZip64Marker && field + 8 <= data + size) {
                info.uncompressed_size = u64(field);
                field += 8;
            }
            if (info.compressed_size == kZip64Marker && field + 8 <= data + size) info.compressed_size = u64(field);
            return;
        }
        at = data + size;
    }
}

// The largest entry an archive may unpack, in bytes: a few hundred compressed bytes may inflate
// to any size.
uint64_t maxEntryBytes() {
    const int bound = Settings::shared()->getInt("update.maxPackBytes", 64 * 1024 * 1024);
    return bound > 0 ? static_cast<uint64_t>(bound) : UINT64_MAX;
}

// Whether an entry name stays below the folder it is joined to: relative, forward slashes only,
// no drive letter, no ".." part and no byte that would cut the path short.
bool staysInsideFolder(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0) return false;
        start = slash + 1;
    }
    return true;
}

std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

DJZipArchive::DJZipArchive()
    : password_(Settings::shared()->getString("update.archivePassword", "")), maxEntry_(maxEntryBytes()) {}

DJZipArchive::~DJZipArchive() { close(); }

void DJZipArchive::close() {
    if (archive_) {
        unzClose(static_cast<unzFile>(archive_));
        archive_ = nullptr;
    }
}

bool DJZipArchive::unzipOpenFile(const char* path, bool usePassword) {
    usePassword_ = usePassword;
    close();
    if (!path) return false;
    zlib_filefunc64_def mapped{mappedOpen, mappedRead,  mappedWrite, mappedTell,
                               mappedSeek, mappedClose, mappedError, nullptr};
    archive_ = unzOpen2_64(path, &mapped);
    if (!archive_) return false;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(static_cast<unzFile>(archive_), &global) == UNZ_OK) {
        eng::log("%lu  entries in the zip file", static_cast<unsigned long>(global.number_entry));
    }
    return true;
}

bool DJZipArchive::createDirectory(const char* path) {
    if (!path || !*path) return false;
    if (mkdir(path, kFolderMode) == 0) return true;
    struct stat st;
    return errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool DJZipArchive::makeFolders(const std::string& path) {
    // The folders of one extraction are made once each.
    std::string folder = path;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.empty() || madeFolders_.count(folder)) return true;
    size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
    if (mkdir(folder.c_str(), kFolderMode) != 0) {
        struct stat st;
        if (errno != EEXIST || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    } else {
        createdFolders_.push_back(folder);
    }
    madeFolders_.insert(folder);
    return true;
}

bool DJZipArchive::extractCurrentFile(ZipEntryReader& entry, const std::string& target, std::vector<char>& buffer) {
    const std::string temp = target + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        entry.close();
        eng::log("unzip: cannot write %s", target.c_str());
        return false;
    }
    bool readOk = true;
    bool writeOk = true;
    while (true) {
        int n = entry.read(buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            readOk = false;
            break;
        }
        if (n == 0) break;
        if (!writeAll(fd, buffer.data(), static_cast<size_t>(n))) {
            writeOk = false;
            break;
        }
    }
    if (::close(fd) != 0) writeOk = false;
    // Closing checks the entry's size and CRC: damaged data shows here when inflating did not
    // already refuse it.
    if (!entry.close()) readOk = false;
    if (readOk && writeOk && stageWhole_) {
        // A name the archive lists again was staged in the same temporary file, which now holds
        // the later entry: it is moved in once.
        if (stagedTargets_.insert(target).second) staged_.emplace_back(temp, target);
        return true;
    }
    // The old file is unlinked before the new one takes its name: renaming over it makes the file
    // system write the new file out at once, which costs far more than the write itself.
    if (readOk && writeOk && (::unlink(target.c_str()) == 0 || errno == ENOENT) &&
        std::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    eng::log(readOk ? "unzip: cannot write %s" : "unzip: damaged entry for %s", target.c_str());
    return false;
}

bool DJZipArchive::commitStaged() {
    bool ok = true;
    for (const auto& file : staged_) {
        if (!ok) {
            std::remove(file.first.c_str());
            continue;
        }
        if (::unlink(file.second.c_str()) != 0 && errno != ENOENT) ok = false;
        if (ok && std::rename(file.first.c_str(), file.second.c_str()) != 0) ok = false;
        if (!ok) {
            std::remove(file.first.c_str());
            eng::log("unzip: cannot write %s", file.second.c_str());
        }
    }
    staged_.clear();
    stagedTargets_.clear();
    createdFolders_.clear();
    return ok;
}

void DJZipArchive::discardStaged() {
    for (const auto& file : staged_) std::remove(file.first.c_str());
    staged_.clear();
    stagedTargets_.clear();
    // Newest first, so that a folder goes after the folders inside it; one that is not empty stays.
    for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it) ::rmdir(it->c_str());
    createdFolders_.clear();
}

bool DJZipArchive::unzipFileToAndOverWrite(const std::string& directory) {
    refused_.clear();
    staged_.clear();
    stagedTargets_.clear();
    createdFolders_.clear();
    if (!archive_) {
        eng::log("unzip: no archive is open");
        return false;
    }
    unzFile zip = static_cast<unzFile>(archive_);
    const char* password = (usePassword_ && !password_.empty()) ? password_.c_str() : nullptr;
    std::vector<char> buffer(kChunkSize);
    const uint64_t maxEntry = maxEntry_;
    madeFolders_.clear();
    bool result = true;
    bool folderReady = false;
    bool sawEntry = false;

    // An empty archive has no first entry, which counts as an entry that cannot be opened.
    for (int step = unzGoToFirstFile(zip);; step = unzGoToNextFile(zip)) {
        if (step != UNZ_OK) {
            if (step != UNZ_END_OF_LIST_OF_FILE || !sawEntry) result = false;
            break;
        }
        sawEntry = true;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            result = false;
            continue;
        }
        std::vector<char> nameBuffer(info.size_filename + 1, '\0');
        unzGetCurrentFileInfo64(zip, &info, nameBuffer.data(), static_cast<uLong>(nameBuffer.size()), nullptr, 0,
                                nullptr, 0);
        const std::string name(nameBuffer.data(), info.size_filename);
        eng::log("filename = %s", name.c_str());
        if (!folderReady) folderReady = makeFolders(directory);

        const std::string target = directory + name;
        // An entry that would leave the folder is skipped and reported; the rest still unpacks.
        if (!staysInsideFolder(name)) {
            eng::log("unzip: skipped the entry %s, it would leave the target folder", name.c_str());
            refused_.push_back(name);
            continue;
        }
        if (name.back() == '/') {
            if (!makeFolders(target)) {
                eng::log("unzip: cannot create the folder %s", target.c_str());
                result = false;
            }
            continue;
        }
        readZip64Sizes(zip, info);
        if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) {
            eng::log("unzip: the entry %s uses compression method %lu, which is not supported", name.c_str(),
                     static_cast<unsigned long>(info.compression_method));
            result = false;
            continue;
        }
        if (info.uncompressed_size > maxEntry) {
            eng::log("unzip: refused the entry %s: %llu bytes, more than the %llu allowed", name.c_str(),
                     static_cast<unsigned long long>(info.uncompressed_size),
                     static_cast<unsigned long long>(maxEntry));
            result = false;
            continue;
        }
        ZipEntryReader entry(zip);
        if (!entry.open(info, password)) {
            eng::log("unzip: cannot open the entry %s", name.c_str());
            result = false;
            break;
        }
        if (!makeFolders(parentFolder(target))) {
            entry.close();
            eng::log("unzip: cannot create the folder for %s", target.c_str());
            result = false;
        } else if (!extractCurrentFile(entry, target, buffer)) {
            result = false;
        }
    }
    // A failed extraction leaves no folder of its own that stayed empty (staged files are still in
    // theirs until they are discarded).
    if (!result && !stageWhole_) {
        for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it) ::rmdir(it->c_str());
        createdFolders_.clear();
    }
    return result;
}

bool DJZipArchive::unzipToWritablePath(const std::string& path, bool usePassword) {
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    if (folder.empty()) {
        eng::log("unzip %s: no writable folder is set", path.c_str());
        return false;
    }
    // The pack is applied whole or not at all: its files wait beside their targets until every
    // entry unpacked, then are moved in.
    DJZipArchive archive;
    archive.setStageWhole(true);
    bool ok = archive.unzipOpenFile(path.c_str(), usePassword) && archive.unzipFileToAndOverWrite(folder);
    if (ok) {
        ok = archive.commitStaged();
    } else {
        archive.discardStaged();
    }
    // Art the look-ups found missing may be among the files now written.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    eng::log("unzip %s: %s", path.c_str(), ok ? "done" : "failed");
    return ok;
}
