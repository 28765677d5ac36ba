#pragma once
// The one settings file of the program ("config/fishhall.json"): host names, ports, keys, salts and
// the other values that differ between builds or test set-ups. Keys are dotted paths into the JSON
// object, grouped by subsystem ("data.xorKey", "net.loginPort", "platform.activityClass" ...).
// Every getter takes the default that applies when the key is absent or of another type.
#include <json/value.h>

#include <string>
#include <vector>

class Settings {
public:
    static Settings* shared();

    // Reads a settings file. A missing or malformed file keeps the values held so far (one log
    // line) and returns false.
    bool loadFile(const std::string& path);

    std::string getString(const std::string& dottedKey, const std::string& def) const;
    int getInt(const std::string& dottedKey, int def) const;
    double getDouble(const std::string& dottedKey, double def) const;
    bool getBool(const std::string& dottedKey, bool def) const;
    // An array of texts; a single text gives one entry; anything else gives none.
    std::vector<std::string> getStrings(const std::string& dottedKey) const;

    // Puts a value under a dotted key, creating the objects on the way (tests and hosts).
    void set(const std::string& dottedKey, const Json::Value& value);
    // Forgets every value, so that only the getters' defaults apply.
    void clear();

private:
    Settings() = default;
    const Json::Value* find(const std::string& dottedKey) const;

    Json::Value root_{Json::objectValue};
};
