#pragma once
// The connection settings, read from the settings file with the shipped defaults (every host on
// loopback, where the development servers listen; the fixed ports 8989 and 12671).
#include <string>

class NetSettings {
public:
    // "net.loginHostPattern": the login host name; "%d" in it is replaced by the host index.
    static std::string loginHostPattern();
    // "net.loginPort" (8989).
    static int loginPort();
    // "net.loginTestAddress": the numeric in-house test address of the login server.
    static std::string loginTestAddress();
    // "net.avatarHostPattern": the avatar server's host name; "%d" takes a user id's last digit.
    static std::string avatarHostPattern();
    // "net.avatarPort" (12671).
    static int avatarPort();
    // "net.ipProbeHost": the host resolved to tell an IPv4 from an IPv6 network.
    static std::string ipProbeHost();

    // `pattern` with its first "%d" replaced by `number` (the pattern is never used as a format).
    static std::string formatHost(const std::string& pattern, int number);
};
