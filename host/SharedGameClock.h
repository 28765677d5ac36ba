#pragma once
// The host's game clock shared with the development servers through a small file both processes
// map. A host that runs its frames as fast as it can (--fast) writes its game time before every
// frame; the servers run their timed pushes on that time, then say up to which game time they
// have run and when their next push is due. The host waits for them only when a push is due by
// its time, so every push reaches the game at the game time it was meant for, however fast the
// frames run.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <string>

class SharedGameClock {
public:
    static constexpr int64_t kNothingDue = std::numeric_limits<int64_t>::max();

    SharedGameClock() = default;
    SharedGameClock(const SharedGameClock&) = delete;
    SharedGameClock& operator=(const SharedGameClock&) = delete;
    ~SharedGameClock() { close(); }

    // Maps the file at `path`, made when missing and lengthened (with zeros) when shorter than
    // the clock; false when it cannot be opened or mapped.
    bool open(const std::string& path) {
        close();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        struct stat st {};
        bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (ok && st.st_size < static_cast<off_t>(sizeof(Slots))) ok = ::ftruncate(fd, sizeof(Slots)) == 0;
        void* mapped = ok ? ::mmap(nullptr, sizeof(Slots), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
        ::close(fd);
        if (mapped == MAP_FAILED) return false;
        slots_ = static_cast<Slots*>(mapped);
        return true;
    }
    void close() {
        if (slots_) ::munmap(slots_, sizeof(Slots));
        slots_ = nullptr;
    }
    bool isOpen() const { return slots_ != nullptr; }

    // The host's game time in milliseconds; 0 before a host has run.
    int64_t hostMillis() const { return slots_->host.load(std::memory_order_acquire); }
    void setHostMillis(int64_t ms) { slots_->host.store(ms, std::memory_order_release); }
    // The game time up to which the servers have run their pushes.
    int64_t serversMillis() const { return slots_->servers.load(std::memory_order_acquire); }
    void setServersMillis(int64_t ms) { slots_->servers.store(ms, std::memory_order_release); }
    // The game time of the servers' next push; kNothingDue when none is waiting. A file the
    // servers have not written yet reads 0: due at once, so the host waits for their first word.
    int64_t nextDueMillis() const { return slots_->nextDue.load(std::memory_order_acquire); }
    void setNextDueMillis(int64_t ms) { slots_->nextDue.store(ms, std::memory_order_release); }

    // Whether the host must wait for the servers before it runs a frame at its game time.
    bool serversBehind() const {
        const int64_t host = hostMillis();
        return nextDueMillis() <= host && serversMillis() < host;
    }

private:
    struct Slots {
        std::atomic<int64_t> host;
        std::atomic<int64_t> servers;
        std::atomic<int64_t> nextDue;
    };
    static_assert(std::atomic<int64_t>::is_always_lock_free, "the clock is shared between processes");
    Slots* slots_ = nullptr;
};
