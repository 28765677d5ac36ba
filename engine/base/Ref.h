#pragma once
// Intrusive reference counting and the autorelease pool drained at the end of every frame.
#include <cassert>
#include <cstddef>
#include <vector>

namespace eng {

class Ref {
public:
    // Inline: every container, pointer and action step retains and releases, thousands of times
    // a frame.
    void retain() {
        assert(referenceCount_ > 0 && "retain of a released object");
        ++referenceCount_;
    }
    // Drops one reference; the object deletes itself when none is left.
    void release() {
        assert(referenceCount_ > 0 && "release of a released object");
        if (--referenceCount_ == 0) delete this;
    }
    // Hands one reference to the current autorelease pool, which releases it at frame end.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

public:
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool* current();
    void addObject(Ref* object);
    // Releases every pooled object once. Objects autoreleased while draining go to the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool clearing_ = false;
};

// The usual ending of a create function: autoreleases the new object when its initialisation
// succeeded, deletes it and returns null otherwise.
template <typename T>
T* autoreleased(T* object, bool initialised = true) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Keeps a Ref alive for a scope, or as a member: `RefPtr<Node> keep(node);`
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (p_) p_->release();
            p_ = o.p_;
            o.p_ = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

private:
    T* p_ = nullptr;
};

} // namespace eng
