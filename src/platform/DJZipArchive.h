#pragma once
// Unpacks a zip archive into a folder, overwriting what is there: the start archive, the
// downloaded resource pack and the mini-game packs. minizip reads the format and inflates;
// ZipEntryReader decrypts entries under the archive password (the setting
// "update.archivePassword") and checks every entry whole; this class drives both.
//
// Every entry lands below the target folder or nowhere: names with a ".." part, absolute names,
// backslashes or a drive letter are skipped and reported, and the rest of the archive unpacks as
// if they were not there. An entry of a compression method other than stored or deflated, or
// larger than the setting "update.maxPackBytes" (64 MB by default), fails the archive with its
// reason. Files get 0644 and folders 0755, under the process's file-creation mask. Each file is
// streamed through one 1 MiB buffer into a temporary file beside its target, which replaces the
// target only when the entry read back whole and its checksum held, so a wrong password or a
// damaged archive never leaves a half-written or garbled file over a good one. Each folder is
// created once.
//
// Three choices differ on purpose from a plain copy of each entry, so that the result can be
// trusted and no pack is left half-applied without being told:
// - an entry whose file cannot be written makes the result false (it is not skipped silently);
// - an entry that reads back damaged keeps the old file (not the bytes written before the error);
// - the folders above an entry are created when the archive lists a file before its folder.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class ZipEntryReader;

class DJZipArchive {
public:
    DJZipArchive();
    ~DJZipArchive();
    DJZipArchive(const DJZipArchive&) = delete;
    DJZipArchive& operator=(const DJZipArchive&) = delete;

    // Opens the archive at `path` (closing one opened before); `usePassword` decides whether its
    // entries are opened with the archive password. Logs the number of entries.
    bool unzipOpenFile(const char* path, bool usePassword);
    // Extracts every entry of the open archive below `directory`, which is joined to the entry
    // names as it is and so ends in "/". True when every entry was opened, read and written;
    // an entry that cannot be opened stops the extraction, any other failure only marks it.
    bool unzipFileToAndOverWrite(const std::string& directory);
    // Creates one folder with permissions 0755 under the file-creation mask; true when it was
    // created or already existed.
    static bool createDirectory(const char* path);

    // The entry names skipped by the last extraction because they would leave the target folder.
    const std::vector<std::string>& getRefusedEntries() const { return refused_; }

    // Whole-archive staging: each extracted file stays in its temporary file beside its target
    // until commitStaged() moves them all in (each old file unlinked first, so that the move does
    // not make the file system write the new file out at once); discardStaged() removes them and
    // the folders the extraction created. For archives that must be applied whole or not at all.
    void setStageWhole(bool stage) { stageWhole_ = stage; }
    bool commitStaged();
    void discardStaged();

    // One extractor for one archive, extracted over the writable folder: what the UI controller's
    // unZIPFile and the resource pack's download do. The archive is applied whole or not at all:
    // its files are staged and moved in only once every entry unpacked, and a failed one leaves no
    // file or folder of its own. A run killed while it moves them in may leave a mix, which the
    // pack's download redoes from its pack at the next start. The result is logged and returned.
    static bool unzipToWritablePath(const std::string& path, bool usePassword);

private:
    void close();
    // Creates `path` and every missing folder above it, each folder once in one extraction.
    bool makeFolders(const std::string& path);
    // Streams the open entry into `target` and closes it; false when anything
    // failed, and the target is then left as it was.
    bool extractCurrentFile(ZipEntryReader& entry, const std::string& target, std::vector<char>& buffer);

    void* archive_ = nullptr; // minizip's unzFile
    // The settings are read when the extractor is made, so that it may then run on another thread.
    std::string password_;
    uint64_t maxEntry_;
    bool usePassword_ = true;
    std::vector<std::string> refused_;
    bool stageWhole_ = false;
    // Staged files (temporary, target) and the folders the extraction created, in order.
    std::vector<std::pair<std::string, std::string>> staged_;
    std::unordered_set<std::string> stagedTargets_;
    std::vector<std::string> createdFolders_;
    std::unordered_set<std::string> madeFolders_;
};
