#pragma once
// The device-local key-value store: typed values with defaults, kept in memory and written to
// "UserDefault.xml" in the writable folder (a property-list dictionary) by flush(). The file is
// replaced atomically, so a failed write leaves the previous one whole; a damaged file is moved
// aside ("UserDefault.xml.bad-<n>") and the entries that still read are kept. flush() hands the
// text to the store writer, which syncs it off the frame thread; flushNow() waits for the disk.
//
// A getter returns its default only when the key is absent; a present value of another type is
// converted leniently (an int stored as text "12" reads as 12).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace eng {

class UserDefault {
public:
    // The first call after start or destroyInstance() reads the file.
    static UserDefault* getInstance();
    // Writes what is not yet flushed and forgets the store; the next getInstance() reads the
    // file again, as a restarted program would. Director::destroyInstance() does this too.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    // Every key present, in no particular order.
    std::vector<std::string> keys() const;
    // The type of the value kept under `key` as the file holds it; NONE when the key is absent.
    Value::Type typeForKey(const std::string& key) const;

    // Hands the store to the store writer when it changed since the last write and returns at
    // once; a write that fails logs one line and leaves the changes pending for the next flush.
    void flush();
    // Writes the store and waits until it is on disk, with what the writer still held before it:
    // for a mark that must be on disk before what follows it (a file replaced in place). False when
    // the write failed (the changes stay pending).
    bool flushNow();

    // The file this store reads and writes.
    const std::string& getFilePath() const { return filePath_; }
    static const char* fileName() { return "UserDefault.xml"; }

private:
    UserDefault();
    void set(const std::string& key, Value value);

    std::string filePath_;
    ValueMap values_;
    bool dirty_ = false;
    // Lives as long as the store: a write's completion that outlives it does nothing.
    std::shared_ptr<UserDefault*> self_;
};

} // namespace eng
