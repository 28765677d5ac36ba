/*
 * Loads atlas files into named frames, hands frames out by name and decides what stands in for a
 * missing picture. Loading resolves the plist path, finds the texture and passes both to
 * addFramesFromDictionary, which reads the entries through readFrame and records their names per
 * file so that they can be removed together. A failed lookup goes to missingPicture, which the
 * sprite and frame classes also call for missing files. The picture mode lives outside the
 * instance, and a Director reset restores it along with destroying the cache.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
SpriteFrameCache* g_frameCache = nullptr;
PictureMode g_mode = PictureMode::PLACEHOLDER;

// Every number in a text such as "{{2,4},{30,40}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    // Braces, commas and spaces are skipped one character at a time, and so is a lone sign that
    // strtof cannot read. A value too large for a float is dropped, which lowers the count and
    // makes parseRect or parsePair refuse the text.
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end != p) {
                if (std::isfinite(v)) out.push_back(v);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return out;
}

bool parseRect(const Value& v, Rect& out) {
    auto n = numbersIn(v.asString());
    if (n.size() != 4) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Writes to a and b only on success, so callers can put defaults in them first.
bool parsePair(const Value& v, float& a, float& b) {
    auto n = numbersIn(v.asString());
    if (n.size() != 2) return false;
    a = n[0];
    b = n[1];
    return true;
}

// A missing key reads as Value::Null, which lets callers chain lookups without testing for the
// key. The result refers into the map, so the map must outlive it.
const Value& field(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? Value::Null : it->second;
}

// Keeps the final slash so that a file name can be appended directly: "ui/a.plist" gives "ui/",
// and "a.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One frame of an atlas in the given format, or false when its fields are unreadable.
bool readFrame(const ValueMap& f, int format, Rect& rect, bool& rotated, Vec2& offset, Size& original,
               std::vector<std::string>& aliases) {
    rotated = false;
    if (format == 0) {
        rect = Rect(field(f, "x").asFloat(), field(f, "y").asFloat(), field(f, "width").asFloat(),
                    field(f, "height").asFloat());
        offset = Vec2(field(f, "offsetX").asFloat(), field(f, "offsetY").asFloat());
        original = Size(std::fabs(field(f, "originalWidth").asFloat()),
                        std::fabs(field(f, "originalHeight").asFloat()));
        // Only a size with both sides zero counts as absent; the frame is then treated as
        // untrimmed.
        if (original.width == 0 && original.height == 0) original = rect.size;
        return true;
    }
    if (format == 1 || format == 2) {
        // The rectangle is the one required field of these formats. An unreadable offset becomes
        // zero and an unreadable source size becomes the rectangle's size. Only format 2 reads the
        // rotation.
        if (!parseRect(field(f, "frame"), rect)) return false;
        if (!parsePair(field(f, "offset"), offset.x, offset.y)) offset = Vec2::ZERO;
        if (format == 2) rotated = field(f, "rotated").asBool();
        if (!parsePair(field(f, "sourceSize"), original.width, original.height)) original = rect.size;
        return true;
    }
    if (format == 3) {
        Rect textureRect;
        if (!parseRect(field(f, "textureRect"), textureRect)) return false;
        Size spriteSize = textureRect.size;
        // spriteSize starts as the size of textureRect and keeps it when the field is absent. With
        // textureRect {{2,4},{40,30}} and spriteSize {30,40}, the result is origin (2,4) and size
        // 30x40, the unturned size that getRect promises.
        parsePair(field(f, "spriteSize"), spriteSize.width, spriteSize.height);
        rect = Rect(textureRect.origin, spriteSize);
        if (!parsePair(field(f, "spriteOffset"), offset.x, offset.y)) offset = Vec2::ZERO;
        if (!parsePair(field(f, "spriteSourceSize"), original.width, original.height)) original = spriteSize;
        rotated = field(f, "textureRotated").asBool();
        for (const Value& a : field(f, "aliases").asValueVector())
            if (!a.asString().empty()) aliases.push_back(a.asString());
        return true;
    }
    return false;
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frameCache) {
        // The flag outlives the instance, so a cache created again after a reset does not register
        // a second hook.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Director::addResetHook([] {
                SpriteFrameCache::destroyInstance();
                g_mode = PictureMode::PLACEHOLDER;
            });
        }
        g_frameCache = new SpriteFrameCache();
    }
    return g_frameCache;
}

void SpriteFrameCache::destroyInstance() {
    SpriteFrameCache* cache = g_frameCache;
    // Cleared before the delete, so that code running during destruction cannot reach the dying
    // cache through the pointer.
    g_frameCache = nullptr;
    delete cache;
}

void SpriteFrameCache::setPictureMode(PictureMode mode) {
    getInstance(); // registers the reset that restores the default
    g_mode = mode;
}

PictureMode SpriteFrameCache::getPictureMode() { return g_mode; }

// Gives the same placeholder for a name on repeated calls and logs a name at most once in the
// cache's lifetime. Strict mode is tested first, so it returns null even for a name that already
// has a placeholder. Callers must therefore be ready for null.
SpriteFrame* SpriteFrameCache::missingPicture(const std::string& name) {
    bool first = loggedMissing_.insert(name).second;
    if (g_mode == PictureMode::STRICT) {
        if (first) log("missing picture %s", name.c_str());
        return nullptr;
    }
    if (SpriteFrame* p = placeholders_.at(name)) return p;
    // A file the texture cache could not read has had its line already.
    if (first && !TextureCache::isUnreadable(name)) log("missing picture %s, showing a placeholder", name.c_str());
    Texture2D* texture = Texture2D::createPlaceholder(name);
    const float side = static_cast<float>(Texture2D::kPlaceholderSide);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, side, side));
    frame->setName(name);
    placeholders_.insert(name, frame);
    // Queued for adoptPlaceholders; until that runs, the name is not in frames_ and a lookup comes
    // back through here.
    unadopted_.push_back(name);
    return frame;
}

// Registers the waiting placeholders as ordinary frames, after which getSpriteFrameByName finds
// them without consulting the picture mode. A name that has gained a real frame in the meantime
// keeps it.
void SpriteFrameCache::adoptPlaceholders() {
    // The placeholders stay too: a picture asked for as a file still finds its own.
    for (const std::string& name : unadopted_)
        if (SpriteFrame* p = placeholders_.at(name); p && !frames_.contains(name)) frames_.insert(name, p);
    unadopted_.clear();
}

// Yields the key used in framesOfFile_, which is the full path. A name that cannot be resolved is
// returned unchanged.
std::string SpriteFrameCache::resolvePlist(const std::string& plist) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        log("SpriteFrameCache: no atlas %s", plist.c_str());
        return false;
    }
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dict.empty()) return false;

    std::string textureName;
    const ValueMap& metadata = field(dict, "metadata").asValueMap();
    textureName = field(metadata, "textureFileName").asString();
    // The second key is read only when the first is absent or empty; with neither, the texture
    // name is derived from the atlas path below.
    if (textureName.empty()) textureName = field(metadata, "realTextureFileName").asString();
    std::string texturePath;
    if (!textureName.empty()) {
        // Beside the atlas first, then through the search paths.
        std::string beside = directoryOf(full) + textureName;
        texturePath = FileUtils::getInstance()->isFileExist(beside) ? beside : textureName;
    } else {
        // The extension is replaced only when the last dot belongs to the file name.
        // "ui/buttons.plist" becomes "ui/buttons.png", while "pack.v2/icons" has its dot before
        // the slash and becomes "pack.v2/icons.png". With no slash, npos + 1 wraps to 0 and the
        // whole path is the name.
        size_t dot = full.find_last_of('.');
        size_t slash = full.find_last_of('/');
        texturePath = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                          ? full + ".png"
                          : full.substr(0, dot) + ".png";
        textureName = texturePath.substr(texturePath.find_last_of('/') + 1);
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        SpriteFrame* stand = missingPicture(textureName);
        if (!stand) return false;
        texture = stand->getTexture();
    }
    return addFramesFromDictionary(full, dict, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // The texture is looked up before the atlas, so a missing picture is reported or given a
    // placeholder even when the plist does not exist either.
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        SpriteFrame* stand = missingPicture(textureFile);
        if (!stand) return false;
        texture = stand->getTexture();
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) return false;
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        log("SpriteFrameCache: no atlas %s", plist.c_str());
        return false;
    }
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dict.empty()) return false;
    return addFramesFromDictionary(full, dict, texture);
}

// plistKey must be the resolved full path, because isSpriteFramesWithFileLoaded and
// removeSpriteFramesFromFile search by that key. The texture must not be null.
bool SpriteFrameCache::addFramesFromDictionary(const std::string& plistKey, const ValueMap& dict, Texture2D* texture) {
    const ValueMap& frames = field(dict, "frames").asValueMap();
    if (frames.empty()) {
        log("SpriteFrameCache: atlas %s has no frames", plistKey.c_str());
        return false;
    }
    int format = field(field(dict, "metadata").asValueMap(), "format").asInt();
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: atlas %s has the unknown format %d", plistKey.c_str(), format);
        return false;
    }
    // Creates the entry before any frame is read, so the file counts as loaded even if single
    // frames are skipped. Loading it again appends to the same list.
    std::vector<std::string>& names = framesOfFile_[plistKey];
    for (const auto& kv : frames) {
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        std::vector<std::string> aliases;
        if (!readFrame(kv.second.asValueMap(), format, rect, rotated, offset, original, aliases)) {
            log("SpriteFrameCache: atlas %s: unreadable frame %s", plistKey.c_str(), kv.first.c_str());
            // One unreadable frame does not stop the others, and the call still returns true.
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        frame->setName(kv.first);
        frames_.insert(kv.first, frame);
        names.push_back(kv.first);
        for (const std::string& alias : aliases) {
            // An alias maps to the same frame object, whose getName stays the main name. It is
            // listed as well, so that removing the file removes it too.
            frames_.insert(alias, frame);
            names.push_back(alias);
        }
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesOfFile_.count(resolvePlist(plist)) != 0;
}

// Renames the frame itself, which other holders will see. It is not recorded under an atlas file,
// only under its name.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    frame->setName(name);
    frames_.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (SpriteFrame* f = frames_.at(name)) return f;
    return missingPicture(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesOfFile_.find(resolvePlist(plist));
    if (it == framesOfFile_.end()) return;
    for (const std::string& name : it->second) frames_.erase(name);
    framesOfFile_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Walks the keys instead of the map because entries are erased on the way. The per-file lists
    // are left alone, so an atlas whose frames went this way is still reported as loaded.
    for (const std::string& name : frames_.keys()) {
        SpriteFrame* f = frames_.at(name);
        if (f && f->getTexture() == texture) frames_.erase(name);
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame under several names (aliases) is held once per name.
    std::map<const SpriteFrame*, unsigned> held;
    // A frame under two names with a reference count of 2 is held by nobody else and goes; with a
    // sprite holding it the count is 3 and it stays. These totals are taken before erasing: once
    // the first name is gone the count is 1, still within the 2 recorded, so the second name goes
    // too.
    for (const auto& kv : frames_) ++held[kv.second];
    for (const std::string& name : frames_.keys()) {
        SpriteFrame* f = frames_.at(name);
        if (f && f->getReferenceCount() <= held[f]) frames_.erase(name);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfFile_.clear();
}

} // namespace eng
