#pragma once
// Nodes of one kind kept for reuse: a show that ends puts its node back (off its parent) and the
// next show takes it, so that busy scenes make no new nodes for their short shows. One pool per
// kind for the run; a fresh engine (a restart) empties it while the old engine still stands.
#include <cstddef>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Ref.h"

namespace eng {

template <class T>
class NodePool {
public:
    // Enough for a busy screen; more go when they end.
    static constexpr size_t kMax = 1024;

    // A pooled node, autoreleased and in no parent; null when the pool is empty.
    static T* take() {
        std::vector<T*>& pool = nodes();
        if (pool.empty()) return nullptr;
        T* node = pool.back();
        pool.pop_back();
        node->autorelease();
        return node;
    }
    // Takes the node off its parent and keeps it (or lets it go when the pool is full).
    static void giveBack(T* node) {
        RefPtr<T> keep(node);
        node->removeFromParent();
        std::vector<T*>& pool = nodes();
        if (pool.size() < kMax) {
            node->retain();
            pool.push_back(node);
        }
    }
    static size_t size() { return nodes().size(); }
    static std::vector<T*>& nodes() {
        static std::vector<T*>* pool = [] {
            auto* p = new std::vector<T*>();
            Director::addResetHook([p] {
                std::vector<T*> old;
                old.swap(*p);
                for (T* node : old) node->release();
            });
            return p;
        }();
        return *pool;
    }
};

} // namespace eng
