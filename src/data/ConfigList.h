#pragma once
// Storage shared by the table list singletons. A list is a vector of row pointers in table order,
// which callers walk and index directly. The rows a list made itself are owned by it; the lists of
// the binary-cache kinds also hold pointers borrowed from the configuration manager's maps.
#include <functional>
#include <memory>
#include <vector>

// Every list registers how to empty itself, so that a test (or a fresh load) can start from
// empty tables with CConfigDataMgr::resetAll().
class ConfigListRegistry {
public:
    static void add(std::function<void()> reset);
    static void resetAll();
};

template <class Row>
class ConfigRowList : public std::vector<Row*> {
public:
    ConfigRowList() {
        ConfigListRegistry::add([this] { reset(); });
    }
    ConfigRowList(const ConfigRowList&) = delete;
    ConfigRowList& operator=(const ConfigRowList&) = delete;
    virtual ~ConfigRowList() = default;

    // Takes ownership of a row and appends it.
    Row* adopt(Row* row) {
        owned_.emplace_back(row);
        this->push_back(row);
        return row;
    }
    // Empties the list without deleting its rows: a reload then refills it, and whatever still
    // points at an old row stays valid.
    void dropPointers() { this->clear(); }

protected:
    virtual void reset() {
        this->clear();
        owned_.clear();
    }

private:
    std::vector<std::unique_ptr<Row>> owned_;
};
