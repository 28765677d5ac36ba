#pragma once
// A downloaded mini-game pack is unpacked without a password with every file staged in a
// temporary file beside its target, and only an archive that unpacked whole (an entry that would
// leave the folder is skipped and reported, and fails nothing) has its files moved in, where the
// games read "writable folder + name" (the betting games share sounds across their packs). A pack
// that fails leaves nothing of itself: its temporary files and the folders it created are removed,
// and the files there before stay.
//
// A pack holds tens of megabytes of pictures: the game unpacks it on a worker thread of its own,
// packs one after another, and hears the result on the frame thread a frame or more later. The
// look-ups that found art missing are forgotten before it hears, since the files just moved in
// may be among them. An engine that goes while a pack unpacks waits for it and tells no one.
#include <functional>
#include <string>

class MiniGamePack {
public:
    // The four pack file names the Java layer may report; no other name is unpacked.
    static bool isKnownPack(const std::string& fileName);
    // Unpacks `archivePath`, the pack `packName`, into `targetFolder` (ending in "/") off the frame
    // thread: `done` is told on the frame thread whether every file of the pack is in place. An
    // unknown pack name or an empty folder is told false the same way.
    static void unpackInBackground(const std::string& archivePath, const std::string& targetFolder,
                                   const std::string& packName, std::function<void(bool ok)> done);
};
