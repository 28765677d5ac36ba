/*
 * Loads PNG files into textures and keeps them by resolved path, either at once or through a
 * worker thread. An asynchronous request leaves a callback in waiting_ and a job in jobs_; the
 * worker reads and decodes the job, then posts a result that finish turns into a texture on the
 * frame thread. The texture map and waiting_ are touched without a lock, so they belong to the
 * frame thread, while mutex_ guards the job queue and its flags.
 */
#include "engine/graphics/TextureCache.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/services/FileUtils.h"

namespace eng {

namespace {
TextureCache* g_cache = nullptr;
// Bumped for every new cache, so that a completion queued for a cache that has since been reset
// finds out and does nothing.
uint64_t g_generation = 0;

// An empty file still counts as read; decodePng then refuses it for being shorter than a PNG
// signature.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The pictures that could not be read, over the whole process: each is logged the first time
// only, however often it is asked for, and the count is kept for a summary.
std::mutex g_unreadableMutex;
// Callers must hold g_unreadableMutex while they use the returned set.
std::set<std::string>& unreadable() {
    static std::set<std::string> paths;
    return paths;
}

void noteUnreadable(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(g_unreadableMutex);
    if (unreadable().insert(fullPath).second) log("TextureCache: cannot read %s", fullPath.c_str());
}

Texture2D* decodeFile(const std::string& fullPath, ImageData& image) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readWholeFile(fullPath, bytes)) {
        noteUnreadable(fullPath);
        return nullptr;
    }
    if (!Texture2D::decodePng(bytes.data(), bytes.size(), image, &why)) {
        log("TextureCache: cannot decode %s: %s", fullPath.c_str(), why.c_str());
        return nullptr;
    }
    return Texture2D::createWithImage(std::move(image), fullPath);
}
} // namespace

std::set<std::string> TextureCache::unreadablePictures() {
    std::lock_guard<std::mutex> lock(g_unreadableMutex);
    return unreadable();
}

bool TextureCache::isUnreadable(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(g_unreadableMutex);
    return unreadable().count(fullPath) != 0;
}

// The reset hook is added once per process, not once per cache, because a new cache is made here
// after each reset.
TextureCache* TextureCache::getInstance() {
    if (!g_cache) {
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Director::addResetHook([] { TextureCache::destroyInstance(); });
        }
        g_cache = new TextureCache();
    }
    return g_cache;
}

// g_cache is cleared before the delete, so nothing that runs during destruction can reach the
// dying cache through it.
void TextureCache::destroyInstance() {
    TextureCache* cache = g_cache;
    g_cache = nullptr;
    delete cache;
}

TextureCache::TextureCache() : generation_(++g_generation) {}

// Queued jobs are dropped, but a decode already under way runs to its end before join returns. The
// flag is set under the mutex so the worker cannot miss it between testing its condition and going
// to sleep.
TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

// A failure is not cached, so the next call for the same path tries the file again.
Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = keyFor(path);
    // A missing file is the caller's to report (the frame cache logs each missing name once).
    if (full.empty()) return nullptr;
    if (Texture2D* cached = textures_.at(full)) return cached;
    ImageData image;
    Texture2D* texture = decodeFile(full, image);
    if (texture) textures_.insert(full, texture);
    return texture;
}

// The path is resolved and the cache consulted here, on the caller's thread, because the worker
// must not touch textures_. The thread itself starts with the first request.
void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> done) {
    Job job;
    job.id = nextJobId_++;
    job.requested = path;
    job.fullPath = path.empty() ? std::string() : keyFor(path);
    job.cached = !job.fullPath.empty() && textures_.contains(job.fullPath);
    job.scheduler = Director::getInstance()->getScheduler();
    waiting_.push_back(Waiting{job.id, path, std::move(done)});
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

void TextureCache::finishAsyncLoads() {
    TextureCache* cache = g_cache;
    if (!cache) return;
    std::unique_lock<std::mutex> lock(cache->mutex_);
    // An empty queue is not enough: the worker takes the last job out before decoding it, and
    // decoding_ covers that gap.
    cache->idle_.wait(lock, [cache] { return cache->stopping_ || (cache->jobs_.empty() && !cache->decoding_); });
}

void TextureCache::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            decoding_ = true;
        }
        auto result = std::make_shared<Result>();
        result->id = job.id;
        result->requested = job.requested;
        result->fullPath = job.fullPath;
        result->cached = job.cached;
        if (!job.fullPath.empty() && !job.cached) {
            std::vector<uint8_t> bytes;
            if (!readWholeFile(job.fullPath, bytes))
                result->unreadable = true;
            else
                result->decoded = Texture2D::decodePng(bytes.data(), bytes.size(), result->image, &result->error);
        }
        const uint64_t generation = generation_;
        // The closure carries the generation number instead of relying on this pointer: if cache 1
        // was replaced by cache 2 before it runs, the numbers differ and the result is dropped.
        job.scheduler->runOnFrameThread([generation, result] {
            if (g_cache && g_cache->generation_ == generation) g_cache->finish(*result);
        });
        {
            // Cleared only after the completion was posted, since finishAsyncLoads promises its
            // caller that the hand-over is done.
            std::lock_guard<std::mutex> lock(mutex_);
            decoding_ = false;
        }
        idle_.notify_all();
    }
}

// The map is searched before the decoded pixels are used. When one file is requested twice in
// quick succession, both jobs may decode it, but the second finds the first's texture and discards
// its own pixels, so both callbacks get the same object.
void TextureCache::finish(Result& result) {
    Texture2D* texture = nullptr;
    if (result.fullPath.empty()) {
        log("TextureCache: no picture %s", result.requested.c_str());
    } else if ((texture = textures_.at(result.fullPath)) != nullptr) {
        // Loaded meanwhile (or already there when asked).
    } else if (result.decoded) {
        texture = Texture2D::createWithImage(std::move(result.image), result.fullPath);
        if (texture) textures_.insert(result.fullPath, texture);
    } else if (result.cached) {
        // It was cached when asked but has been dropped since: read it again now.
        texture = addImage(result.fullPath);
    } else if (result.unreadable) {
        noteUnreadable(result.fullPath);
    } else {
        log("TextureCache: cannot load %s: %s", result.fullPath.c_str(), result.error.c_str());
    }
    // The callback is moved out and its entry erased before it runs, so it may itself request or
    // unbind pictures without upsetting this loop. An unbound entry is erased as well, which keeps
    // the pending count right.
    std::function<void(Texture2D*)> done;
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->id == result.id) {
            done = std::move(it->done);
            waiting_.erase(it);
            break;
        }
    }
    if (done) done(texture);
}

// Matches the name exactly as it was requested, not the resolved path. Only the callback goes; the
// picture is still decoded and cached.
void TextureCache::unbindImageAsync(const std::string& path) {
    for (auto& w : waiting_)
        if (w.requested == path) w.done = nullptr;
}

void TextureCache::unbindAllImageAsync() {
    for (auto& w : waiting_) w.done = nullptr;
}

// The key is tried as given first, which spares a file search when it is already a full path.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    if (Texture2D* t = textures_.at(key)) return t;
    std::string full = keyFor(key);
    return full.empty() ? nullptr : textures_.at(full);
}

std::string TextureCache::getTextureKey(const Texture2D* texture) const {
    for (auto& kv : textures_)
        if (kv.second == texture) return kv.first;
    return {};
}

// Finding the key is a linear search through the cache, and a texture that is not cached is left
// alone.
void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    std::string key = getTextureKey(texture);
    if (!key.empty()) textures_.erase(key);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key)) return;
    std::string full = keyFor(key);
    if (!full.empty()) textures_.erase(full);
}

void TextureCache::removeUnusedTextures() {
    for (const std::string& key : textures_.keys()) {
        Texture2D* t = textures_.at(key);
        // A count of 1 is the cache's own reference.
        if (t && t->getReferenceCount() == 1) textures_.erase(key);
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace eng
