#pragma once
// Unpacks a zip archive into a folder, overwriting what is there: the start archive, the
// downloaded resource pack and the mini-game packs. minizip reads the format and inflates;
// ZipEntryReader decrypts entries under the archive password (the setting
// "update.archivePassword") and checks every entry whole; this class drives both.
//
// Every entry lands below the target folder or nowhere: names with a ".." part, absolute names,
// backslashes or a drive letter are refused and reported. Each file is streamed through one 4 KiB
// buffer into a temporary file beside its target, which replaces the target only when the entry
// read back whole and its checksum held, so a wrong password or a damaged archive never leaves a
// half-written or garbled file over a good one.
//
// Three choices differ on purpose from a plain copy of each entry, so that the result can be
// trusted and no pack is left half-applied without being told:
// - an entry whose file cannot be written makes the result false (it is not skipped silently);
// - an entry that reads back damaged keeps the old file (not the bytes written before the error);
// - the folders above an entry are created when the archive lists a file before its folder.
#include <string>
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
    // Creates one folder with permissions 0777 (the file-creation mask cleared for the call);
    // true when it was created or already existed.
    static bool createDirectory(const char* path);

    // The entry names refused by the last extraction because they would leave the target folder.
    const std::vector<std::string>& getRefusedEntries() const { return refused_; }

    // One extractor for one archive, extracted over the writable folder: what the UI controller's
    // unZIPFile does. The result is logged and returned.
    static bool unzipToWritablePath(const std::string& path, bool usePassword);

private:
    void close();
    // Creates `path` and every missing folder above it.
    static bool createDirectories(const std::string& path);
    // Streams the open entry into `target` and closes it; false when anything failed, and the
    // target is then left as it was.
    bool extractCurrentFile(ZipEntryReader& entry, const std::string& target, std::vector<char>& buffer);

    void* archive_ = nullptr;  // minizip's unzFile
    std::string password_;
    bool usePassword_ = true;
    std::vector<std::string> refused_;
};
