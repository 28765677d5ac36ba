#pragma once
// A vector of Ref objects that retains what it holds and releases what it drops.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

template <typename T>
class Vector {
    static_assert(std::is_convertible<T, Ref*>::value, "Vector holds Ref pointers");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& o) : data_(o.data_) { retainAll(); }
    Vector(Vector&& o) noexcept : data_(std::move(o.data_)) {}
    ~Vector() { clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            Vector copy(o);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            clear();
            data_ = std::move(o.data_);
        }
        return *this;
    }
    void swap(Vector& o) { data_.swap(o.data_); }

    size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    void reserve(size_t n) { data_.reserve(n); }
    T at(size_t i) const { return data_.at(i); }
    T operator[](size_t i) const { return data_[i]; }
    T front() const { return data_.front(); }
    T back() const { return data_.back(); }
    bool contains(T obj) const { return std::find(data_.begin(), data_.end(), obj) != data_.end(); }
    long getIndex(T obj) const {
        auto it = std::find(data_.begin(), data_.end(), obj);
        return it == data_.end() ? -1 : static_cast<long>(it - data_.begin());
    }
    // The same index, searched from the back: faster for what was added last.
    long getLastIndex(T obj) const {
        auto it = std::find(data_.rbegin(), data_.rend(), obj);
        return it == data_.rend() ? -1 : static_cast<long>(data_.rend() - it) - 1;
    }

    void pushBack(T obj) {
        obj->retain();
        data_.push_back(obj);
    }
    void insert(size_t index, T obj) {
        obj->retain();
        data_.insert(data_.begin() + index, obj);
    }
    void replace(size_t index, T obj) {
        obj->retain();
        data_[index]->release();
        data_[index] = obj;
    }
    void popBack() {
        T last = data_.back();
        data_.pop_back();
        last->release();
    }
    // Removes the first occurrence; returns whether one was found.
    bool eraseObject(T obj) {
        auto it = std::find(data_.begin(), data_.end(), obj);
        if (it == data_.end()) return false;
        data_.erase(it);
        obj->release();
        return true;
    }
    void erase(size_t index) {
        T obj = data_[index];
        data_.erase(data_.begin() + index);
        obj->release();
    }
    void clear() {
        std::vector<T> old;
        old.swap(data_);
        for (T obj : old) obj->release();
    }

    iterator begin() { return data_.begin(); }
    iterator end() { return data_.end(); }
    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }
    const std::vector<T>& raw() const { return data_; }
    // For reordering only: the element set must not change.
    std::vector<T>& rawForReorder() { return data_; }
    // Releases the element at `index` and leaves null in its place, for owners that compact
    // their slots later; nothing else of the vector may meet a null.
    void releaseToHole(size_t index) {
        T obj = data_[index];
        data_[index] = nullptr;
        obj->release();
    }
    // Drops the null slots that releaseToHole left, keeping the order of the rest.
    void dropHoles() { data_.erase(std::remove(data_.begin(), data_.end(), nullptr), data_.end()); }

private:
    void retainAll() {
        for (T obj : data_) obj->retain();
    }
    std::vector<T> data_;
};

} // namespace eng
