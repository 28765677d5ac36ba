/*
 * Loads a JSON file into one tree and answers typed queries by dotted path. Every getter goes
 * through find, which walks the tree part by part and gives null when the path breaks off, and
 * then checks the type before converting. A load replaces the whole tree, while set changes one
 * value in it, so values set earlier are lost when a file is loaded after them.
 */
#include "data/Settings.h"

#include "engine/base/Log.h"

#include <json/reader.h>

#include <climits>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Cuts at every dot and keeps empty parts: "net.loginPort" gives "net" and "loginPort", "a..b"
// gives "a", "" and "b". Even an empty key gives one part, so the result is never empty and set
// can call parts.back().
std::vector<std::string> splitKey(const std::string& dottedKey) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type dot = dottedKey.find('.', start);
        parts.push_back(dottedKey.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// The parser's first complaint on one line: "* Line 4, Column 1\n  Missing '}'..." becomes
// "line 4, column 1: Missing '}'...".
std::string firstParseError(const std::string& errors) {
    std::string where, what;
    std::istringstream lines(errors);
    std::string line;
    while (std::getline(lines, line)) {
        // Drops the bullet and the indentation; a line with nothing else is skipped.
        const size_t text = line.find_first_not_of("* ");
        if (text == std::string::npos) continue;
        line = line.substr(text);
        // The first "Line " line fixes the place, and the next line with text is taken as the
        // message and ends the loop, so later errors are ignored.
        if (where.empty() && line.compare(0, 5, "Line ") == 0) {
            where = line;
            where[0] = 'l';
            const size_t column = where.find("Column");
            if (column != std::string::npos) where[column] = 'c';
        } else if (!where.empty()) {
            what = line;
            break;
        }
    }
    // A text without a "Line " entry is passed on unchanged rather than lost.
    if (where.empty()) return errors;
    return what.empty() ? where : where + ": " + what;
}

} // namespace

Settings* Settings::shared() {
    static Settings instance;
    return &instance;
}

bool Settings::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::log("settings: cannot open %s, keeping defaults", path.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    Json::Value parsed;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(content.data(), content.data() + content.size(), &parsed, &errors)) {
        eng::log("settings: %s does not parse at %s, keeping defaults", path.c_str(), firstParseError(errors).c_str());
        return false;
    }
    if (!parsed.isObject()) {
        eng::log("settings: %s is not a JSON object, keeping defaults", path.c_str());
        return false;
    }
    // Assigned only after both checks, so a failed load leaves the old tree intact. Keys of an
    // earlier file are not merged into the new one.
    root_ = parsed;
    return true;
}

// The pointer leads into root_, so it holds only until the tree is next changed; the getters copy
// the value out at once.
const Json::Value* Settings::find(const std::string& dottedKey) const {
    const Json::Value* node = &root_;
    for (const std::string& part : splitKey(dottedKey)) {
        // JsonCpp's find accepts only an object or null, so a path that runs through a number or
        // text has to end here.
        if (!node->isObject()) return nullptr;
        node = node->find(part.data(), part.data() + part.size());
        if (!node) return nullptr;
    }
    return node;
}

std::string Settings::getString(const std::string& dottedKey, const std::string& def) const {
    const Json::Value* v = find(dottedKey);
    return (v && v->isString()) ? v->asString() : def;
}

// Accepts whole numbers in int range and truncates fractions toward zero: 2.9 gives 2, while
// 3000000000 gives the default.
int Settings::getInt(const std::string& dottedKey, int def) const {
    const Json::Value* v = find(dottedKey);
    if (!v) return def;
    if (v->isInt()) return v->asInt();
    if (v->isDouble()) {
        double d = v->asDouble();
        // Converting a double outside the range of int is undefined behaviour, so the range is
        // checked before the cast.
        if (d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
    }
    return def;
}

double Settings::getDouble(const std::string& dottedKey, double def) const {
    const Json::Value* v = find(dottedKey);
    return (v && v->isNumeric()) ? v->asDouble() : def;
}

bool Settings::getBool(const std::string& dottedKey, bool def) const {
    const Json::Value* v = find(dottedKey);
    return (v && v->isBool()) ? v->asBool() : def;
}

std::vector<std::string> Settings::getStrings(const std::string& dottedKey) const {
    std::vector<std::string> out;
    const Json::Value* v = find(dottedKey);
    if (!v) return out;
    if (v->isString()) {
        out.push_back(v->asString());
    } else if (v->isArray()) {
        for (const Json::Value& item : *v) {
            // Entries that are not texts are skipped, so the result can be shorter than the array
            // and positions can shift.
            if (item.isString()) out.push_back(item.asString());
        }
    }
    return out;
}

void Settings::set(const std::string& dottedKey, const Json::Value& value) {
    Json::Value* node = &root_;
    const std::vector<std::string> parts = splitKey(dottedKey);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        Json::Value& child = (*node)[parts[i]];
        // Whatever is not an object on the way is replaced: setting "net.loginPort" while "net"
        // holds a number discards that number. A member that operator[] has just created is null
        // and becomes an object here too.
        if (!child.isObject()) child = Json::Value(Json::objectValue);
        node = &child;
    }
    (*node)[parts.back()] = value;
}

void Settings::clear() { root_ = Json::Value(Json::objectValue); }
