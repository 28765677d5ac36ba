#pragma once
// A downloaded mini-game pack is unpacked without a password into a staging folder of its own
// beside the target (".NAME.unpack/"), and only an archive that unpacked whole, with no entry
// refused for leaving the folder, has its files moved into the target folder, where the games
// read "writable folder + name" (the betting games share sounds across their packs). A pack that
// fails leaves nothing of itself in the target folder and the staging folder is removed.
#include <string>

class MiniGamePack {
public:
    // The four pack file names the Java layer may report; no other name is unpacked.
    static bool isKnownPack(const std::string& fileName);
    // Unpacks `archivePath` into `targetFolder` (ending in "/") through the staging folder named
    // after `packName`; true when every file of the pack is in place.
    static bool unpack(const std::string& archivePath, const std::string& targetFolder, const std::string& packName);
    // The staging folder of a pack in a target folder.
    static std::string stagingFolder(const std::string& targetFolder, const std::string& packName);
};
