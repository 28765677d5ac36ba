#pragma once
// The loaded pictures, keyed by full path. Pictures are found through the file search paths.
//
// addImageAsync decodes on one background thread, in request order, and hands each completion to
// the frame loop, so the callbacks run inside mainLoop in the order they were asked for, each
// with the texture or null when the picture could not be read. The director's reset drops the
// cache and any completion still on its way.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/base/Map.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

class Scheduler;

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();
    // The pictures (full paths) that could not be read so far in this process; each is logged once.
    static std::set<std::string> unreadablePictures();
    static size_t unreadablePictureCount() { return unreadablePictures().size(); }
    static bool isUnreadable(const std::string& fullPath);

    // The texture of a picture file, loaded on first use; null when it is missing or unreadable.
    Texture2D* addImage(const std::string& path);
    // Loads in the background; `done` runs on the frame loop with the texture or null.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> done);
    // Drops the completions still on their way for `path` (their callbacks never run).
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();
    // Blocks until the background thread has decoded every picture asked for so far and handed
    // its completion to the frame loop (where it runs at the start of the next frame); nothing
    // when there is no cache. For code that steps frames itself and wants the loader in step.
    static void finishAsyncLoads();
    // Background loads whose completion has not run yet (frame thread).
    size_t getPendingAsyncCount() const { return waiting_.size(); }

    // The cached texture for a picture name or full path, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key of a cached texture ("" when it is not cached).
    std::string getTextureKey(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache();
    ~TextureCache();
    std::string keyFor(const std::string& path) const;
    void workerLoop();

    struct Job {
        uint64_t id = 0;
        std::string requested; // the name as asked
        std::string fullPath;  // "" when the file was not found
        bool cached = false;   // already in the cache when asked: nothing to decode
        Scheduler* scheduler = nullptr;
    };
    struct Waiting {
        uint64_t id;
        std::string requested;
        std::function<void(Texture2D*)> done;
    };
    struct Result {
        uint64_t id = 0;
        std::string requested;
        std::string fullPath;
        bool cached = false;
        bool decoded = false;
        ImageData image;
        std::string error;
        bool unreadable = false; // the file could not be read (logged once per picture)
    };
    void finish(Result& result);

    HashMap<std::string, Texture2D*> textures_;

    // Frame-thread side of the async loads, in request order.
    std::deque<Waiting> waiting_;
    uint64_t nextJobId_ = 1;
    uint64_t generation_;

    // Worker side.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool decoding_ = false;        // the worker holds a job whose completion is not handed over
    std::condition_variable idle_; // no job waits and none is being decoded
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace eng
