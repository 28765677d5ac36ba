#pragma once
// Builds zip archives for tests with minizip, entry by entry:
//
//     fh_test::ZipBuilder()
//         .dir("a/")
//         .file("a/b.png", "png bytes")
//         .password("secret")                 // entries added from here on are encrypted
//         .file("c.txt", "hello")
//         .write(dir.file("pack.res"));
//
// Names go into the archive exactly as given, hostile ones ("../x", "/etc/x") included.
#include <cstdint>
#include <string>
#include <vector>

namespace fh_test {

class ZipBuilder {
public:
    // A file entry, deflated (or stored when `deflate` is false).
    ZipBuilder& file(const std::string& name, const std::string& content, bool deflate = true);
    // A folder entry; the name should end in "/".
    ZipBuilder& dir(const std::string& name);
    // Entries added after this call are encrypted with the password ("" turns encryption off),
    // under the traditional PKWARE encryption that standard zip tools read.
    ZipBuilder& password(const std::string& password);

    // Writes the archive (replacing the file); false when minizip fails.
    bool write(const std::string& path) const;
    // The archive's bytes.
    std::vector<uint8_t> bytes() const;

private:
    struct Entry {
        std::string name;
        std::string content;
        std::string password;
        bool deflate = true;
    };
    std::vector<Entry> entries_;
    std::string password_;
};

} // namespace fh_test
