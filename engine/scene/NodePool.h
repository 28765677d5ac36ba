#pragma once
// Nodes of one kind kept for reuse: a show that ends puts its node back (off its parent) and the
// next show takes it, so that busy scenes make no new nodes for their short shows. One pool per
// kind for the run; a fresh engine (a restart) empties it while the old engine still stands.
//
// ParkedPool keeps its nodes where they are instead: a show that ends parks its node, hidden, in
// its parent, and the next show under that parent shows it again. A parent that runs many short
// shows a frame then sees no child leave or enter for them (no exit, clean-up or entry walks).
#include <cstddef>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace eng {

// The retained nodes of one pool, one list per kind and pool for the run, let go when a fresh
// engine starts.
template <class T, class Pool>
class PoolStorage {
public:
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

template <class T>
class NodePool : public PoolStorage<T, NodePool<T>> {
public:
    // Enough for a busy screen; more go when they end.
    static constexpr size_t kMax = 1024;

    // A pooled node, autoreleased and in no parent; null when the pool is empty.
    static T* take() {
        std::vector<T*>& pool = PoolStorage<T, NodePool<T>>::nodes();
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
        std::vector<T*>& pool = PoolStorage<T, NodePool<T>>::nodes();
        if (pool.size() < kMax) {
            node->retain();
            pool.push_back(node);
        }
    }
};

// Nodes parked hidden in their parents. A parked node has nothing of its own running (its show
// ended); it stays a child, counted and listed with its siblings, and draws nothing while hidden.
// The pool retains what it holds, so a parent that goes away leaves its parked nodes here, out of
// any parent, for the next show anywhere.
template <class T>
class ParkedPool : public PoolStorage<T, ParkedPool<T>> {
public:
    static constexpr size_t kMax = 1024;

    // A node for a show under `parent` at `localZOrder`, shown and in place: one parked under
    // `parent` comes back with a new order of arrival (it draws above its siblings of that z, as
    // a child added now would), one parked out of any parent is added. Null when none waits.
    static T* take(Node* parent, int localZOrder) {
        std::vector<T*>& pool = PoolStorage<T, ParkedPool<T>>::nodes();
        for (size_t i = pool.size(); i-- > 0;) {
            T* node = pool[i];
            Node* at = node->getParent();
            if (at && at != parent) continue;
            pool[i] = pool.back();
            pool.pop_back();
            node->setVisible(true);
            if (at) {
                parent->reorderChild(node, localZOrder);
            } else {
                parent->addChild(node, localZOrder);
            }
            node->release();
            return node;
        }
        return nullptr;
    }
    // Hides the node and keeps it in its parent for the next show (off its parent when the pool
    // is full).
    static void park(T* node) {
        std::vector<T*>& pool = PoolStorage<T, ParkedPool<T>>::nodes();
        if (pool.size() >= kMax) {
            node->removeFromParent();
            return;
        }
        node->setVisible(false);
        node->retain();
        pool.push_back(node);
    }
};

} // namespace eng
