/*
 * Looks up each connection setting on every call, with a fallback for a missing key, and builds
 * numbered host names from patterns.
 */
#include "net/NetSettings.h"

#include "data/Settings.h"

std::string NetSettings::loginHostPattern() {
    return Settings::shared()->getString("net.loginHostPattern", "127.0.0.1");
}

int NetSettings::loginPort() { return Settings::shared()->getInt("net.loginPort", 8989); }

std::string NetSettings::loginTestAddress() {
    return Settings::shared()->getString("net.loginTestAddress", "127.0.0.1");
}

std::string NetSettings::avatarHostPattern() {
    return Settings::shared()->getString("net.avatarHostPattern", "127.0.0.1");
}

int NetSettings::avatarPort() { return Settings::shared()->getInt("net.avatarPort", 12671); }

std::string NetSettings::ipProbeHost() { return Settings::shared()->getString("net.ipProbeHost", "127.0.0.1"); }

std::string NetSettings::formatHost(const std::string& pattern, int number) {
    const std::string::size_type at = pattern.find("%d");
    // The loopback default has no "%d", so every index then gives the same host.
    if (at == std::string::npos) return pattern;
    // Skips the two characters of "%d": "host%d" with 3 becomes "host3".
    return pattern.substr(0, at) + std::to_string(number) + pattern.substr(at + 2);
}
