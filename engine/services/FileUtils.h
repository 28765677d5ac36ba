#pragma once
// Files of the game: the writable folder, the search paths for packaged files, whole-file reads
// and atomic writes, and property lists (the XML form) read into and written from Values.
//
// A relative name in a read call is looked up through fullPathForFilename: the writable folder
// first, then the search paths in order. Write calls take full paths. Every call is safe to make
// from the background loader threads as well as the frame thread. The folders are the host's
// settings: a fresh director (Director::destroyInstance) keeps them.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Value.h"

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The folder the game may write to; stored with a trailing "/". Empty until set.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Folders for packaged files, each stored with a trailing "/". The writable folder is always
    // searched before them and is not part of this list.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The full path of an existing file or folder: an absolute path as it is; a relative one
    // from the first search folder that holds it; "" when none does. A relative name that no
    // folder holds is remembered, so that art missing from every folder is looked up once; what
    // is remembered is forgotten when the folders change, when a file is written, renamed or a
    // folder made through this class, and at purgeCachedEntries().
    std::string fullPathForFilename(const std::string& filename) const;
    // Forgets the names found missing: for code that writes files by other means (an unpacked
    // archive, a download), once its files are in place.
    void purgeCachedEntries();
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // Size in bytes, -1 when the file is missing.
    long long getFileSize(const std::string& path) const;

    bool readFile(const std::string& path, std::vector<uint8_t>& out) const;
    std::vector<uint8_t> getDataFromFile(const std::string& path) const; // empty when missing
    std::string getStringFromFile(const std::string& path) const;        // "" when missing

    // Atomic: the bytes go to a temporary file beside the target, which then replaces it, so a
    // failed write leaves the old file whole. False when anything fails.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    // The same atomic write for any thread, without the instance (the store writer uses it).
    static bool replaceFile(const std::string& fullPath, const void* data, size_t size);

    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    bool removeFile(const std::string& fullPath) const;
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& fullPath) const;
    // Removes the folder with everything in it.
    bool removeDirectory(const std::string& fullPath) const;
    // Full paths of the entries of a folder, sorted; folders end in "/".
    std::vector<std::string> listFiles(const std::string& dir) const;
    // Removes the temporary files that an interrupted write left in the folder and, when
    // `recursive`, the folders below it ("<name>.tmp<pid>-<n>", never renamed over their file),
    // going on past what cannot be read or removed (one log line for those). Only safe before
    // anything of this run writes there, i.e. at start-up. Returns how many were removed.
    int removeStaleTemporaries(const std::string& dir, bool recursive = true) const;

    // Property lists. A missing or malformed file, or one whose root is not of the asked kind,
    // gives an empty container and one log line.
    ValueMap getValueMapFromFile(const std::string& path) const;
    ValueVector getValueVectorFromFile(const std::string& path) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    // The XML text of a property list holding `map` as its root dictionary.
    static std::string valueMapToXml(const ValueMap& map);

    // What reading a dictionary that the program keeps in its writable folder found.
    enum class StoreRead { Missing, Whole, Damaged };
    // Reads such a store. A damaged one (a broken tag, a cut, random bytes, a root that is no
    // dictionary, a folder or an unreadable file in its place) gives the top-level entries that
    // still read whole, and the damaged file is moved aside (setAside) with one log line, so that
    // the next write of the store cannot make the loss final.
    StoreRead readStore(const std::string& fullPath, ValueMap& out) const;
    // The entries of a damaged dictionary text that still read whole: every "<key>" of the root
    // dictionary followed by one complete value, each read on its own (from the first key on, so
    // a damaged root tag loses nothing).
    static ValueMap salvageValueMap(const char* data, size_t size);
    // Moves a file or folder aside as "<path>.bad-<n>" (the first n free); the new path, "" when
    // it could not be moved.
    std::string setAside(const std::string& fullPath) const;

private:
    FileUtils() = default;
    std::string resolve(const std::string& path) const;

    mutable std::mutex mutex_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    // Relative names no folder held, valid while no file was written since (missingEpoch_).
    mutable std::unordered_set<std::string> missing_;
    mutable uint64_t missingEpoch_ = 0;
};

} // namespace eng
