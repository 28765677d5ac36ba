// The checks made on names and links from tables, servers and the Java layer.
#include <gtest/gtest.h>

#include "data/SafePath.h"

#include <string>

namespace {

// Runs three text checks over tables of accepted and refused inputs: a single file name, a
// relative path below a folder, and a web link. The checks look at the text only and need no
// files, so plain TEST cases without a fixture are enough.
struct Case {
    std::string text;
    bool safe;
};

// Only the exact names "." and ".." are refused for their dots, so "..." passes. The string with
// the zero byte is given its length of 10, so that the part after the zero is examined too.
TEST(SafePath, BareNamesAreOneFileInsideTheFolder) {
    const Case cases[] = {
        {"giftConfig.txt", true},
        {"A-z_0.9.png", true},
        {".hidden", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"pics/a.png", false},
        {"../a.png", false},
        {"/etc/passwd", false},
        {"pics\\a.png", false},
        {"C:a.png", false},
        {"a b.png", false},
        {"a.png?v=3", false},
        {std::string("a.png\0.txt", 10), false},
        {"图.png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isBareName(c.text), c.safe) << '"' << c.text << '"';
}

// Slashes are allowed here, but each part between them must pass as a name. An empty part, as in
// "sheets//a.plist" or after a closing slash, is refused.
TEST(SafePath, InsidePathsAreBareNamesBelowTheFolder) {
    const Case cases[] = {
        {"newRes.plist", true},
        {"sheets/fish_1.plist", true},
        {"a/b/c.png", true},
        {"", false},
        {"/sheets/a.plist", false},
        {"sheets/", false},
        {"sheets//a.plist", false},
        {"../a.plist", false},
        {"sheets/../../a.plist", false},
        {"sheets/./a.plist", false},
        {"sheets\\a.plist", false},
        {"C:/a.plist", false},
        {std::string("a/b\0.plist", 9), false},
    };
    for (const Case& c : cases) EXPECT_EQ(isInsidePath(c.text), c.safe) << '"' << c.text << '"';
}

// The scheme is compared without regard to case and must stand at the very start, with both
// slashes after the colon.
TEST(SafePath, OnlyWebAddressesAreLinks) {
    const Case cases[] = {
        {"http://127.0.0.1:8090/client/", true},
        {"https://example.com/a?b=c", true},
        {"HTTP://EXAMPLE.COM", true},
        {"hTtPs://example.com", true},
        {"", false},
        {"http", false},
        {"http:/example.com", false},
        {"https:example.com", false},
        {" http://example.com", false},
        {"ftp://example.com", false},
        {"file:///data/a.zip", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebUrl(c.text), c.safe) << '"' << c.text << '"';
}

} // namespace
