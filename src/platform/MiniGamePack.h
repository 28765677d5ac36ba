#pragma once
// A downloaded mini-game pack is unpacked without a password with every file staged in a
// temporary file beside its target, and only an archive that unpacked whole (an entry that would
// leave the folder is skipped and reported, and fails nothing) has its files moved in, where the games read "writable
// folder + name" (the betting games share sounds across their packs). A pack that fails leaves nothing of itself: its
// temporary files and the folders it created are removed, and the files there before stay.
#include <string>

class MiniGamePack {
public:
    // The four pack file names the Java layer may report; no other name is unpacked.
    static bool isKnownPack(const std::string& fileName);
    // Unpacks `archivePath`, the pack `packName`, into `targetFolder` (ending in "/"); true when
    // every file of the pack is in place.
    static bool unpack(const std::string& archivePath, const std::string& targetFolder, const std::string& packName);
};
