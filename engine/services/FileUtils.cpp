/*
 * Resolves names to paths, reads and atomically writes whole files, and converts property lists
 * between XML text and Value trees. Reads go through resolve(), while file contents are written
 * only by writeAtomically(). A global epoch ties the two sides together: writes, renames, new
 * folders and changed folder lists raise it, and a remembered miss counts only under the epoch it
 * was recorded in. Parsing descends recursively through plistValue(), writing through
 * plistWrite(). readStore() combines these for a file that may be damaged: a strict parse first,
 * then an entry-by-entry salvage of the raw text and a move of the file out of the way.
 */
#include "engine/services/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <tinyxml2.h>

#include "engine/base/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so the order in which static objects of different
// files are set up does not matter. The slot has no lock of its own: whoever touches it holds
// instanceMutex().
std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

// Stored folders end in a slash so that a path is made by plain concatenation. An empty name stays
// empty, because adding the slash would turn an unset folder into the file system's root.
std::string withTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// Uses stat, which follows links: a link counts as what it points to, and a dangling one as
// missing. The empty path, which a failed look-up returns, fails here without a system call.
bool statPath(const std::string& path, struct stat& st) { return !path.empty() && ::stat(path.c_str(), &st) == 0; }

bool isRegularFile(const std::string& path) {
    struct stat st;
    return statPath(path, st) && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

// One write call may take fewer bytes than asked: if 60 of 100 go out, the pointer moves by 60 and
// the loop asks for the other 40. Size 0 succeeds without touching the pointer, so empty data may
// come with a null one.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // Interrupted before any byte was taken, so the same call is simply made again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Counts the changes that may make a missing name exist: files written, renamed, folders made,
// folders changed. A remembered miss holds only while it stays the same.
std::atomic<uint64_t> g_filesEpoch{1};
void filesChanged() { g_filesEpoch.fetch_add(1, std::memory_order_acq_rel); }

// The temporary file lies in the target's own folder because rename replaces a file in one step
// only within one file system. The order matters: write, fsync, close, rename, so that the name
// never moves to bytes that were not yet flushed.
bool writeAtomically(const uint8_t* data, size_t size, const std::string& fullPath) {
    if (fullPath.empty() || fullPath.back() == '/') return false;
    filesChanged();
    static std::atomic<unsigned> counter{0};
    // The process id keeps two programs apart and the counter two threads of this one, giving
    // names such as "save.xml.tmp412-7". isTemporaryName() recognises exactly this form, so the
    // two must change together.
    std::string temp = fullPath + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes the open fail when the name is already there, so a leftover or another writer's
    // file is not written into.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // The close stands before "&& ok" so that the descriptor is released even after a failed
    // write. An error reported only at close also keeps the old file in place.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), fullPath.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    // Raised a second time now that the target is in place: a look-up that ran between the first
    // raise and the rename may have recorded a miss under the newer epoch, and that miss would
    // hide the file.
    filesChanged();
    return ok;
}

// ---- property lists ----

Value plistValue(const tinyxml2::XMLElement* e);

// Takes the children in pairs, a key and the element right after it. When a key occurs twice, the
// later value replaces the earlier one.
Value plistDict(const tinyxml2::XMLElement* e) {
    ValueMap map;
    for (const tinyxml2::XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) continue; // stray element: skip it
        const tinyxml2::XMLElement* v = k->NextSiblingElement();
        if (!v) break;
        // The second key is not consumed, so the next turn starts with it: key a, key b, integer 1
        // gives only b = 1.
        if (std::strcmp(v->Name(), "key") == 0) continue; // a key without a value
        // GetText() gives null for an empty element, so an empty key is stored under the empty
        // string.
        const char* key = k->GetText();
        map[key ? key : ""] = plistValue(v);
        // Moves onto the value, so that the loop's own step goes on to the element after it.
        k = v;
    }
    return Value(std::move(map));
}

// Reads the leading decimal digits and ignores what follows them: "12px" gives 12, while text with
// no number at the start gives 0. The type depends on the size: 7 becomes an int, 3000000000 a
// long long.
Value plistInteger(const char* text) {
    if (!text) return Value(0);
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text) return Value(0);
    // Numbers beyond the int range (millisecond times, say) keep their whole value.
    if (v > INT_MAX || v < INT_MIN) return Value(v);
    return Value(static_cast<int>(v));
}

// Turns one element into a Value, calling itself for the contents of arrays and, through
// plistDict(), of dictionaries. The depth of the recursion is that of the nesting. An element name
// it does not know gives NONE.
Value plistValue(const tinyxml2::XMLElement* e) {
    const char* name = e->Name();
    const char* text = e->GetText();
    if (std::strcmp(name, "dict") == 0) return plistDict(e);
    if (std::strcmp(name, "array") == 0) {
        ValueVector vec;
        // An unknown element still takes its place as NONE, so the items after it keep their
        // index.
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            vec.push_back(plistValue(c));
        return Value(std::move(vec));
    }
    // Dates and data stay the text that stands in the file; nothing is decoded here.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
        return Value(text ? text : "");
    if (std::strcmp(name, "integer") == 0) return plistInteger(text);
    if (std::strcmp(name, "real") == 0) return Value(text ? std::strtod(text, nullptr) : 0.0);
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    return Value();
}

// The root value of a property list, or NONE (with one log line) when the text is not one.
Value parsePlist(const char* data, size_t size, const std::string& where) {
    if (!data || size == 0) {
        log("FileUtils: property list %s is missing or empty", where.c_str());
        return Value();
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        log("FileUtils: property list %s is malformed: %s", where.c_str(), doc.ErrorStr());
        return Value();
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The outer plist element is optional: a text whose root is a bare dict reads the same way.
    // Inside a plist element only the first child counts.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) {
        log("FileUtils: property list %s holds no value", where.c_str());
        return Value();
    }
    return plistValue(root);
}

void plistWrite(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, const Value& v);

// The text without the characters XML 1.0 cannot hold at all, not even as a reference (the
// control characters other than tab, line feed and carriage return): they are dropped, so that
// every XML reader reads the file, and reads the same text as this one.
std::string xmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The comparison needs the unsigned value: where char is signed, the bytes of multi-byte
        // UTF-8 characters are negative and would be dropped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        out.push_back(c);
    }
    return out;
}

// Key and value go in one right after the other, since plistDict() pairs them by position alone.
// The null test comes before the key is inserted, so no key is left standing without a value.
void plistWriteDictEntry(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* dict, const std::string& key,
                         const Value& v) {
    if (v.isNull()) return; // a property list has no null: the key is left out
    dict->InsertNewChildElement("key")->SetText(xmlText(key).c_str());
    plistWrite(doc, dict, v);
}

// Appends the element for v to parent and descends into containers. It mirrors plistValue(),
// though not every type survives the round trip: a FLOAT is written as a real and comes back as a
// double.
void plistWrite(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, const Value& v) {
    switch (v.getType()) {
    case Value::Type::NONE: break;
    case Value::Type::BOOLEAN: parent->InsertNewChildElement(v.asBool() ? "true" : "false"); break;
    case Value::Type::INTEGER:
        // The cast selects the int64_t overload of SetText: on some platforms long long is a
        // different type of the same size, and the call would be ambiguous.
        parent->InsertNewChildElement("integer")->SetText(static_cast<int64_t>(v.asInt64()));
        break;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE: parent->InsertNewChildElement("real")->SetText(v.asString().c_str()); break;
    case Value::Type::STRING: parent->InsertNewChildElement("string")->SetText(xmlText(v.asString()).c_str()); break;
    case Value::Type::VECTOR: {
        tinyxml2::XMLElement* array = parent->InsertNewChildElement("array");
        // Null items are left out, so those after them move up: 1, null, 3 reads back as 1, 3.
        for (const Value& item : v.asValueVector())
            if (!item.isNull()) plistWrite(doc, array, item);
        break;
    }
    case Value::Type::MAP: {
        tinyxml2::XMLElement* dict = parent->InsertNewChildElement("dict");
        for (const auto& [key, item] : v.asValueMap()) plistWriteDictEntry(doc, dict, key, item);
        break;
    }
    // Read back, this is a MAP with text keys: the key 7 returns as "7". The sort is on the
    // numbers, so 2 stands before 10, which sorting the texts would reverse.
    case Value::Type::INT_KEY_MAP: {
        // Keys become decimal texts, written in ascending order so the file is stable.
        std::vector<int> keys;
        for (const auto& entry : v.asIntKeyMap()) keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        tinyxml2::XMLElement* dict = parent->InsertNewChildElement("dict");
        for (int key : keys) plistWriteDictEntry(doc, dict, std::to_string(key), v.asIntKeyMap().at(key));
        break;
    }
    }
}

} // namespace

// The lock covers both the test and the creation, so two threads asking first cannot make two
// instances. The slot keeps ownership; callers must not delete the pointer.
FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new FileUtils());
    return slot.get();
}

// Pointers handed out earlier dangle after this call. The epoch is global and goes on counting,
// and a new instance starts with missingEpoch_ 0, below the epoch's first value of 1, so its first
// look-up synchronises it.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withTrailingSlash(dir);
    // Misses recorded for the old folder say nothing about the new one.
    filesChanged();
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces the whole list. Empty entries are skipped, since joining a name to one would search
    // the process's current folder.
    searchPaths_.clear();
    for (const std::string& p : paths)
        if (!p.empty()) searchPaths_.push_back(withTrailingSlash(p));
    filesChanged();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (path.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    std::string dir = withTrailingSlash(path);
    // Compared after the slash is added, so "art" and "art/" are the same folder. One already
    // listed keeps its position, even when front is asked for.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), dir) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), dir);
    else
        searchPaths_.push_back(dir);
    filesChanged();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return filename;
    // The folders are copied under the lock and searched without it, so that slow disk calls do
    // not hold up other threads.
    std::vector<std::string> dirs;
    // Read before the look-up: a file written while it runs makes its miss stale at once.
    const uint64_t epoch = g_filesEpoch.load(std::memory_order_acquire);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The remembered names all belong to one epoch. The first look-up that sees a different
        // epoch empties the set, which is why filesChanged() need not reach into any instance.
        if (missingEpoch_ != epoch) {
            missing_.clear();
            missingEpoch_ = epoch;
        } else if (missing_.count(filename)) {
            return std::string();
        }
        if (!writablePath_.empty()) dirs.push_back(writablePath_);
        dirs.insert(dirs.end(), searchPaths_.begin(), searchPaths_.end());
    }
    struct stat st;
    for (const std::string& dir : dirs) {
        std::string candidate = dir + filename;
        // Files and folders both match here; callers that need one kind test for it afterwards.
        if (statPath(candidate, st)) return candidate;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The miss is kept only if nothing changed during the search. If the epoch was 5 at the start
    // and a write made it 7 meanwhile, the name may exist by now, so nothing is recorded.
    if (missingEpoch_ == epoch && g_filesEpoch.load(std::memory_order_acquire) == epoch) missing_.insert(filename);
    return std::string();
}

void FileUtils::purgeCachedEntries() { filesChanged(); }

bool FileUtils::replaceFile(const std::string& fullPath, const void* data, size_t size) {
    return writeAtomically(static_cast<const uint8_t*>(data), size, fullPath);
}

// An absolute path is passed on without a test, and a relative one not found becomes "", which the
// stat helpers reject.
std::string FileUtils::resolve(const std::string& path) const {
    return isAbsolutePath(path) ? path : fullPathForFilename(path);
}

bool FileUtils::isFileExist(const std::string& path) const { return isRegularFile(resolve(path)); }

bool FileUtils::isDirectoryExist(const std::string& path) const { return isDirectory(resolve(path)); }

// A folder gives -1 as well: only regular files have a size here.
long long FileUtils::getFileSize(const std::string& path) const {
    struct stat st;
    std::string full = resolve(path);
    if (!statPath(full, st) || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// A false result goes with an empty out, as it is cleared at the start and again after a read that
// broke off. getDataFromFile() relies on this when it ignores the result.
bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    std::string full = resolve(path);
    // Tested before the open, because opening a named pipe for reading would wait for a writer.
    if (!isRegularFile(full)) return false;
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t buf[64 * 1024];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // Zero bytes mark the end of the file. Reading up to there, and not up to a size asked for
        // earlier, also copes with a file whose length changes.
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

// An empty result may mean a missing file, a failed read or an empty file; readFile() tells
// success from failure.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& path) const {
    std::vector<uint8_t> data;
    readFile(path, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::vector<uint8_t> data;
    if (!readFile(path, data)) return std::string();
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeAtomically(reinterpret_cast<const uint8_t*>(text.data()), text.size(), fullPath);
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    if (oldFullPath.empty() || newFullPath.empty()) return false;
    const bool moved = ::rename(oldFullPath.c_str(), newFullPath.c_str()) == 0;
    // Raised after the rename, when the new name can be found. Raising it for a failed rename
    // costs only repeated look-ups.
    filesChanged();
    return moved;
}

// The epoch is left alone: only misses are remembered, never hits, and removing a file cannot make
// a missing name exist.
bool FileUtils::removeFile(const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    return ::unlink(fullPath.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    filesChanged();
    // The folder's presence decides, not the error code, so a folder that was already there counts
    // as success.
    return isDirectory(fullPath);
}

bool FileUtils::removeDirectory(const std::string& fullPath) const {
    if (!isDirectory(fullPath)) return false;
    std::error_code ec;
    fs::remove_all(fullPath, ec);
    return !ec;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    std::vector<std::string> result;
    std::string full = resolve(dir);
    if (!isDirectory(full)) return result;
    std::string base = withTrailingSlash(full);
    std::error_code ec;
    for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec)) {
        std::string path = base + it->path().filename().string();
        // The slash is added before the sort and takes part in it: folder "a/" comes after
        // "a.txt", because '.' sorts before '/'.
        if (isDirectory(path)) path.push_back('/');
        result.push_back(std::move(path));
    }
    std::sort(result.begin(), result.end());
    return result;
}

namespace {
// "<name>.tmp<digits>-<digits>": the temporary name writeAtomically gives a file.
bool isTemporaryName(const std::string& name) {
    // Searches from the end, since the file's own name may contain ".tmp" too. For
    // "save.xml.tmp412-7", at is 8, the digits run from 12 to 14, the dash is at 15 and the last
    // digit at 16 ends the name. "save.tmp" fails for want of digits, and a name that starts with
    // ".tmp" has no file name before it.
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    size_t i = at + 4;
    const auto digits = [&] {
        const size_t from = i;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
        return i > from;
    };
    if (!digits() || i >= name.size() || name[i] != '-') return false;
    ++i;
    return digits() && i == name.size();
}
} // namespace

int FileUtils::removeStaleTemporaries(const std::string& dir, bool recursive) const {
    const std::string full = resolve(dir);
    if (!isDirectory(full)) return 0;
    int removed = 0;
    int failed = 0;
    std::error_code ec;
    // Links are not followed: only what lies in the folder itself is cleaned. A file or folder
    // that cannot be looked at or removed is passed over; the walk goes on.
    const auto consider = [&](const fs::directory_entry& entry) {
        // Kept apart from ec, which steers the walk: trouble with one entry must not end the loop.
        std::error_code each;
        if (!entry.is_regular_file(each) || !isTemporaryName(entry.path().filename().string())) return;
        if (fs::remove(entry.path(), each)) {
            ++removed;
        } else {
            ++failed;
        }
    };
    if (recursive) {
        fs::recursive_directory_iterator it(full, fs::directory_options::skip_permission_denied, ec), end;
        while (!ec && it != end) {
            consider(*it);
            it.increment(ec);
            // A step that failed inside a subfolder is counted and its error cleared, then pop()
            // leaves that subfolder and the walk goes on in its parent. At depth 0 there is no
            // parent to return to, so the error stays set and ends the loop.
            if (ec && it != end && it.depth() > 0) {
                ++failed;
                ec.clear();
                it.pop(ec);
            }
        }
    } else {
        for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    }
    if (removed) log("FileUtils: removed %d temporary files left by an interrupted write", removed);
    // An error still held in ec means that the walk itself broke off, and it counts as one more: 2
    // failures and a broken walk are logged as 3.
    if (failed || ec)
        log("FileUtils: %d temporary files or folders in %s could not be cleaned", failed + (ec ? 1 : 0), full.c_str());
    return removed;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& path) const {
    std::vector<uint8_t> data;
    if (!readFile(path, data)) {
        log("FileUtils: property list %s not found", path.c_str());
        return ValueMap();
    }
    Value root = parsePlist(reinterpret_cast<const char*>(data.data()), data.size(), path);
    if (root.isNull()) return ValueMap();
    if (root.getType() != Value::Type::MAP) {
        log("FileUtils: property list %s does not hold a dictionary", path.c_str());
        return ValueMap();
    }
    // The local root is not used again, so its contents may be moved out.
    return std::move(root.asValueMap());
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    Value root = parsePlist(data, size, "(data)");
    if (root.isNull()) return ValueMap();
    if (root.getType() != Value::Type::MAP) {
        log("FileUtils: property list (data) does not hold a dictionary");
        return ValueMap();
    }
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& path) const {
    std::vector<uint8_t> data;
    if (!readFile(path, data)) {
        log("FileUtils: property list %s not found", path.c_str());
        return ValueVector();
    }
    Value root = parsePlist(reinterpret_cast<const char*>(data.data()), data.size(), path);
    if (root.isNull()) return ValueVector();
    if (root.getType() != Value::Type::VECTOR) {
        log("FileUtils: property list %s does not hold an array", path.c_str());
        return ValueVector();
    }
    return std::move(root.asValueVector());
}

std::string FileUtils::valueMapToXml(const ValueMap& map) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    doc.InsertEndChild(
        doc.NewUnknown("DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    Value root(map);
    plistWrite(doc, plist, root);
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize() counts the terminating zero, which must not end up in the file; the test keeps a
    // size of 0 from going below zero.
    const std::string text(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
    // A reader turns every carriage return of the text into a line feed; written as a character
    // reference, a string keeps it. The printer ends its own lines with line feeds only, so every
    // carriage return here belongs to a string.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Replaced after printing and not before: the printer would escape the ampersand of a
        // reference placed in the string, and the reader would get the characters of the reference
        // instead of a carriage return.
        if (c == '\r') {
            out += "&#13;";
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The end of the element that starts at `from` ('<' of its opening tag), one past its closing
// '>'; npos when the text ends first. Elements of the same name inside it are counted.
size_t elementEnd(const std::string& text, size_t from) {
    // Works on the raw text, since a parser refuses the whole damaged document. For a dict that
    // holds one empty dict, depth goes from 1 to 2 at the inner opening tag, back to 1 at the
    // first closing tag and to 0 at the second, whose end is returned.
    size_t nameEnd = from + 1;
    while (nameEnd < text.size() && (std::isalnum(static_cast<unsigned char>(text[nameEnd])) || text[nameEnd] == '_'))
        ++nameEnd;
    // No name follows the bracket, as with a comment or a closing tag, so there is no element to
    // measure.
    if (nameEnd == from + 1) return std::string::npos;
    const std::string name = text.substr(from + 1, nameEnd - from - 1);
    const size_t tagEnd = text.find('>', nameEnd);
    if (tagEnd == std::string::npos) return std::string::npos;
    if (text[tagEnd - 1] == '/') return tagEnd + 1; // <true/>
    const std::string open = "<" + name;
    const std::string close = "</" + name + ">";
    int depth = 1;
    size_t at = tagEnd + 1;
    while (depth > 0) {
        const size_t nextClose = text.find(close, at);
        if (nextClose == std::string::npos) return std::string::npos;
        size_t nextOpen = text.find(open, at);
        while (nextOpen != std::string::npos && nextOpen < nextClose) {
            // The search text has no closing bracket, so it also matches longer names that begin
            // the same way; the character after it tells them apart. A self-closing element opens
            // no level, as no closing tag will follow for it.
            const char after = nextOpen + open.size() < text.size() ? text[nextOpen + open.size()] : '\0';
            const size_t openEnd = text.find('>', nextOpen);
            if ((after == '>' || after == ' ' || after == '/') && openEnd != std::string::npos &&
                text[openEnd - 1] != '/')
                ++depth;
            nextOpen = text.find(open, nextOpen + open.size());
        }
        --depth;
        at = nextClose + close.size();
    }
    return at;
}

// The value of one element written out as its own text; NONE when it does not read.
Value valueOfFragment(const std::string& fragment) {
    // Parsed as a document of its own, so damage elsewhere in the text cannot make this element
    // fail.
    tinyxml2::XMLDocument doc;
    if (doc.Parse(fragment.data(), fragment.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) return Value();
    return plistValue(doc.RootElement());
}

} // namespace

ValueMap FileUtils::salvageValueMap(const char* data, size_t size) {
    ValueMap out;
    if (!data || size == 0) return out;
    const std::string text(data, size);
    // The entries are read from the first key on, so that a damaged byte in the outer
    // dictionary's own tag loses none of them.
    size_t at = 0;
    for (;;) {
        const size_t keyAt = text.find("<key>", at);
        if (keyAt == std::string::npos) break;
        const size_t keyEnd = text.find("</key>", keyAt);
        if (keyEnd == std::string::npos) break;
        at = keyEnd + 6;
        // Wrapped as a string element so that the parser decodes character references in the key,
        // just as it does in an undamaged file.
        const Value key = valueOfFragment("<string>" + text.substr(keyAt + 5, keyEnd - keyAt - 5) + "</string>");
        size_t valueAt = at;
        while (valueAt < text.size() && std::isspace(static_cast<unsigned char>(text[valueAt]))) ++valueAt;
        // No value stands here. The search resumes right after this key, so the next key is still
        // found.
        if (valueAt >= text.size() || text[valueAt] != '<' || text.compare(valueAt, 2, "</") == 0 ||
            text.compare(valueAt, 5, "<key>") == 0)
            continue;
        const bool container = text.compare(valueAt, 6, "<dict>") == 0 || text.compare(valueAt, 7, "<array>") == 0;
        const size_t valueEnd = elementEnd(text, valueAt);
        if (valueEnd == std::string::npos) {
            // A container whose end is lost stops the salvage: searching on would find the keys
            // inside it and store them as entries of the root. After a broken single value the
            // search can go on, since no keys belong inside one.
            if (container) break;
            continue;
        }
        // A container that ends but does not parse is skipped whole, again to keep its inner keys
        // out of the root. A single value may have ended at the closing tag of a later entry, so
        // the search restarts one character after its start and finds the keys in between.
        const Value value = valueOfFragment(text.substr(valueAt, valueEnd - valueAt));
        // A broken single value may have run into the entries after it: look for them again.
        at = value.isNull() && !container ? valueAt + 1 : valueEnd;
        if (key.isNull() || value.isNull()) continue;
        // A key found twice keeps its last readable value, as in plistDict().
        out[key.asString()] = value;
    }
    return out;
}

std::string FileUtils::setAside(const std::string& fullPath) const {
    struct stat st;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = fullPath + ".bad-" + std::to_string(n);
        // Uses lstat, so a dangling link with this name counts as taken; the rename would
        // otherwise replace it. Numbers run from 1 to 999, and when all are taken nothing is
        // moved.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        return ::rename(fullPath.c_str(), aside.c_str()) == 0 ? aside : std::string();
    }
    return std::string();
}

FileUtils::StoreRead FileUtils::readStore(const std::string& fullPath, ValueMap& out) const {
    out.clear();
    struct stat st;
    // Looks at the path itself without following a link, so Missing is not returned for a dangling
    // link, and whatever is there but is not a regular file goes on to the damaged branch.
    if (::lstat(fullPath.c_str(), &st) != 0) return StoreRead::Missing;
    std::vector<uint8_t> data;
    bool whole = false;
    if (S_ISREG(st.st_mode) && readFile(fullPath, data) && !data.empty()) {
        tinyxml2::XMLDocument doc;
        if (doc.Parse(reinterpret_cast<const char*>(data.data()), data.size()) == tinyxml2::XML_SUCCESS) {
            const tinyxml2::XMLElement* root = doc.RootElement();
            if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
            if (root && std::strcmp(root->Name(), "dict") == 0) {
                Value value = plistValue(root);
                out = std::move(value.asValueMap());
                // Set only after the parse succeeded and the root proved to be a dictionary. An
                // empty dictionary is therefore Whole, while a file of no bytes is Damaged.
                whole = true;
            }
        }
    }
    if (whole) return StoreRead::Whole;
    // After a failed read, or for something that is not a regular file, data is empty and the
    // salvage gives an empty map.
    out = salvageValueMap(reinterpret_cast<const char*>(data.data()), data.size());
    const std::string aside = setAside(fullPath);
    log("FileUtils: the store %s is damaged; %zu entries still read, the file is kept as %s", fullPath.c_str(),
        out.size(), aside.empty() ? "(it could not be moved)" : aside.c_str());
    return StoreRead::Damaged;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(valueMapToXml(map), fullPath);
}

} // namespace eng
