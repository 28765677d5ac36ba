#pragma once
// A scratch folder for one test: made fresh under $TMPDIR (or /tmp), removed with everything in
// it when the fixture goes away. path() ends in "/", ready to prefix file names.
#include <string>

namespace fh_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + name.
    std::string file(const std::string& name) const { return path_ + name; }
    // Writes `content` to path() + name (creating sub-folders); returns the full path.
    std::string write(const std::string& name, const std::string& content) const;
    // The content of path() + name, "" when missing.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

// Acts like a nearly full disk for this process while it lives: writes that would make a file
// larger than `bytes` fail (EFBIG) instead of succeeding.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long oldSoft_ = 0;
    unsigned long oldHard_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

} // namespace fh_test
