#pragma once
// Checks on names and links that come from tables, servers or the Java layer, made before a name
// is joined to a folder or a link is opened.
#include <string>
#include <strings.h>

// A name that may be joined to a folder as one file: letters, digits, '.', '_' and '-' only, and
// not "." or "..", so it can name neither another folder nor a place above this one.
inline bool isBareName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A path below a folder that stays inside it, as a table that keeps files in sub-folders names
// them: bare names joined by single '/' ("sheets/fish.plist"), never absolute, never "..".
inline bool isInsidePath(const std::string& path) {
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        if (!isBareName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start)))
            return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// A link that may be opened or downloaded from: a web address, "http://" or "https://" in any case.
inline bool isWebUrl(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}
