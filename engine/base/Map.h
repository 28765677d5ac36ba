#pragma once
// A map from keys to Ref objects that retains its values. `Map` keeps its keys in order;
// `HashMap` is the same map over a hash table, for caches that are only looked up by key (a
// picture name costs one hash and one comparison there instead of a dozen comparisons).
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

template <typename K, typename V, typename Table = std::map<K, V>>
class Map {
    static_assert(std::is_convertible<V, Ref*>::value, "Map holds Ref pointers");

public:
    using const_iterator = typename Table::const_iterator;

    Map() = default;
    Map(const Map& o) : data_(o.data_) {
        for (auto& kv : data_) kv.second->retain();
    }
    ~Map() { clear(); }
    Map& operator=(const Map& o) {
        if (this != &o) {
            Map copy(o);
            data_.swap(copy.data_);
        }
        return *this;
    }

    size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    // The value for a key, or null.
    V at(const K& key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return data_.count(key) != 0; }
    void insert(const K& key, V value) {
        value->retain();
        auto it = data_.find(key);
        if (it != data_.end()) {
            V old = it->second;
            it->second = value;
            old->release();
        } else {
            data_.emplace(key, value);
        }
    }
    bool erase(const K& key) {
        auto it = data_.find(key);
        if (it == data_.end()) return false;
        V old = it->second;
        data_.erase(it);
        old->release();
        return true;
    }
    // Releases the values only after the map is empty, so a value's destructor that looks at the
    // map sees it cleared.
    void clear() {
        std::vector<V> released;
        released.reserve(data_.size());
        for (auto& kv : data_) released.push_back(kv.second);
        data_.clear();
        for (V value : released) value->release();
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& kv : data_) out.push_back(kv.first);
        return out;
    }
    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }

private:
    Table data_;
};

template <typename K, typename V>
using HashMap = Map<K, V, std::unordered_map<K, V>>;

} // namespace eng
