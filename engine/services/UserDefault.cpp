/*
 * Keeps typed values in a map in memory and writes the whole map as one XML text when a save is
 * due. The constructor fills values_ from the file, getters look a key up and fall back on the
 * caller's default, and setters go through set(), which raises dirty_ on a real change. flush()
 * and flushNow() write nothing while dirty_ is false, and they differ in when they clear it.
 */
#include "engine/services/UserDefault.h"

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/StoreWriter.h"

namespace eng {

namespace {
std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Looks up without inserting, so reading an absent key leaves the map as it was. The pointer goes
// straight into the map and is good until that entry is erased.
const Value* findValue(const ValueMap& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}
} // namespace

UserDefault* UserDefault::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The flag outlives the instance: a store made again after destroyInstance() finds the
        // hook registered and adds no second one.
        static bool hooked = false;
        if (!hooked) {
            // A fresh engine reads the store again, as a restarted program would.
            Director::addResetHook([] { UserDefault::destroyInstance(); });
            hooked = true;
        }
        slot.reset(new UserDefault());
    }
    return slot.get();
}

void UserDefault::destroyInstance() {
    auto& slot = instanceSlot();
    // Comes before the reset because unsaved values live in the store. The reset drops self_ too,
    // so a late completion from flush() finds nothing to touch.
    if (slot) slot->flushNow();
    slot.reset();
}

UserDefault::UserDefault() : self_(std::make_shared<UserDefault*>(this)) {
    FileUtils* files = FileUtils::getInstance();
    filePath_ = files->getWritablePath() + fileName();
    // A first run has no file yet: that is an empty store, not an error worth a log line. A
    // damaged file is moved aside with what still reads kept, and written whole at the next flush.
    if (files->readStore(filePath_, values_) == FileUtils::StoreRead::Damaged) dirty_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* v = findValue(values_, key);
    return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* v = findValue(values_, key);
    return v ? v->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* v = findValue(values_, key);
    return v ? v->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* v = findValue(values_, key);
    return v ? v->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Value* v = findValue(values_, key);
    return v ? v->asString() : defaultValue;
}

void UserDefault::set(const std::string& key, Value value) {
    Value& slot = values_[key];
    // Setting the value already held leaves dirty_ alone, so repeated identical sets cost no file
    // write.
    if (slot == value) return;
    slot = std::move(value);
    dirty_ = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

std::vector<std::string> UserDefault::keys() const {
    std::vector<std::string> list;
    list.reserve(values_.size());
    for (const auto& entry : values_) list.push_back(entry.first);
    return list;
}

Value::Type UserDefault::typeForKey(const std::string& key) const {
    const Value* v = findValue(values_, key);
    return v ? v->getType() : Value::Type::NONE;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void UserDefault::flush() {
    if (!dirty_) return;
    // Cleared before the text is handed over, so a set() made while the write is pending raises
    // the flag again and is not lost. The completion can raise the flag but does not clear it.
    dirty_ = false;
    std::weak_ptr<UserDefault*> self = self_;
    StoreWriter::getInstance()->write(filePath_, FileUtils::valueMapToXml(values_), [self](bool ok) {
        if (ok) return;
        auto store = self.lock();
        if (!store) return;
        log("UserDefault: cannot write %s", (*store)->filePath_.c_str());
        (*store)->dirty_ = true;
    });
}

bool UserDefault::flushNow() {
    StoreWriter* writer = StoreWriter::getInstance();
    // What an earlier flush() left with the writer goes first; its outcome is its own.
    writer->finish();
    // A failure reported during finish() above can have raised the flag again, so it is tested
    // after that call.
    if (!dirty_) return true;
    writer->write(filePath_, FileUtils::valueMapToXml(values_));
    if (!writer->finish()) {
        log("UserDefault: cannot write %s", filePath_.c_str());
        return false;
    }
    // Cleared after success, unlike in flush(): this call waits for the result, and the early
    // return above leaves the flag up for another try.
    dirty_ = false;
    return true;
}

} // namespace eng
