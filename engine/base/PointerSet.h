#pragma once
// A set of pointers in one open-addressed array: insertion, removal and look-up take constant
// time on average, and nothing is allocated once the array has grown to the set's largest size.
#include <cstddef>
#include <vector>

namespace eng {

class PointerSet {
public:
    // True when the pointer was not in the set yet.
    bool insert(const void* p);
    // True when the pointer was in the set.
    bool erase(const void* p);
    bool contains(const void* p) const;
    size_t size() const { return size_ + (hasNull_ ? 1 : 0); }
    bool empty() const { return size() == 0; }
    // Empties the set and keeps its array.
    void clear();

private:
    // Where the search for `p` starts; the array's size is a power of two.
    size_t home(const void* p) const;
    // The slot holding `p`, or the array's size when it is not there.
    size_t find(const void* p) const;
    void grow();

    // Null marks an empty slot; a null pointer in the set is kept beside the array.
    std::vector<const void*> slots_;
    size_t size_ = 0;
    bool hasNull_ = false;
};

} // namespace eng
