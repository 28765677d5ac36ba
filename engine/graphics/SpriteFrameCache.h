#pragma once
// Sprite frames by name: frames from atlas property lists, frames added one by one, and the rule
// for a picture that is missing.
//
// Missing pictures: in strict mode a lookup of a missing picture gives null, as a phone engine
// does. In placeholder mode (the default: the desktop host builds every screen without the
// game's art) it gives a 64x64 placeholder frame that remembers the name, and logs the name once.
// The mode is one switch for the whole engine; the director's reset puts it back to placeholder.
//
// Atlases: the usual property list with "frames" (name -> frame) and "metadata" ("format",
// "textureFileName"). Formats 0 to 3 are read: format 0 with x/y/width/height/offsetX/offsetY/
// originalWidth/originalHeight numbers, formats 1 and 2 with "frame", "offset", "rotated" and
// "sourceSize" strings such as "{{2,4},{30,40}}", format 3 with "textureRect", "spriteOffset",
// "spriteSize", "spriteSourceSize", "textureRotated" and "aliases".
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Map.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrame.h"

namespace eng {

class Texture2D;

enum class PictureMode { STRICT, PLACEHOLDER };

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    static void setPictureMode(PictureMode mode);
    static PictureMode getPictureMode();

    // Adds the frames of an atlas; the texture is the metadata's file beside the property list
    // (or the property list's name with ".png"). False when the list or its texture cannot be
    // read (in placeholder mode a missing texture becomes a placeholder and the frames are added).
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name; a missing one follows the picture mode.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    // Whether a real frame of that name is cached (placeholders do not count).
    bool hasSpriteFrame(const std::string& name) const { return frames_.contains(name); }
    // The real frame of that name, or null (no placeholder, nothing logged).
    SpriteFrame* findSpriteFrame(const std::string& name) const { return frames_.at(name); }

    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames that an atlas file added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

    // What a lookup of a missing picture gives under the current mode: null when strict, else
    // the placeholder frame for `name` (one per name, the name logged once).
    SpriteFrame* missingPicture(const std::string& name);
    // The names of the pictures found missing (each logged once), placeholders or not.
    const std::set<std::string>& missingPictures() const { return loggedMissing_; }
    // Makes each placeholder handed out since the last call a frame of the cache under its name,
    // as though its picture had been found: later lookups find it at once instead of looking for
    // the file again. For a world without the game's art that stands in for the phone's, where
    // each picture is read once and then found in the cache.
    void adoptPlaceholders();

private:
    SpriteFrameCache() = default;
    bool addFramesFromDictionary(const std::string& plistKey, const ValueMap& dict, Texture2D* texture);
    std::string resolvePlist(const std::string& plist) const;

    HashMap<std::string, SpriteFrame*> frames_;
    HashMap<std::string, SpriteFrame*> placeholders_;
    // Placeholders made since the last adoptPlaceholders().
    std::vector<std::string> unadopted_;
    std::set<std::string> loggedMissing_;
    // The frame names each atlas added, by the atlas's full path.
    std::map<std::string, std::vector<std::string>> framesOfFile_;
};

} // namespace eng
