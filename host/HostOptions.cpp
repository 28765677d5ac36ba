#include "HostOptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* hostUsage() {
    return "usage: fishhall [--frames N] [--fast] [--settings FILE] [--writable DIR] [--resources DIR]...\n"
           "                [--frame WxH] [--tree] [--screenshot FILE@SECONDS]...\n"
           "  --screenshot writes the screen as a PNG once SECONDS of game time have run; without\n"
           "  --frames the host stops after the last screenshot.\n";
}

HostOptions parseHostOptions(int argc, char** argv) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                o.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--frames") {
            if (const char* v = value("--frames")) o.frames = std::strtol(v, nullptr, 10);
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--settings") {
            if (const char* v = value("--settings")) o.settingsPath = v;
        } else if (a == "--writable") {
            if (const char* v = value("--writable")) o.writablePath = v;
        } else if (a == "--resources") {
            if (const char* v = value("--resources")) o.resourcePaths.push_back(v);
        } else if (a == "--frame") {
            if (const char* v = value("--frame")) {
                float w = 0, h = 0;
                if (std::sscanf(v, "%fx%f", &w, &h) == 2 && w > 0 && h > 0) {
                    o.frameWidth = w;
                    o.frameHeight = h;
                } else {
                    o.error = "--frame wants WIDTHxHEIGHT";
                }
            }
        } else if (a == "--screenshot") {
            if (const char* v = value("--screenshot")) {
                std::string arg = v;
                size_t at = arg.rfind('@');
                char* end = nullptr;
                float seconds = at == std::string::npos ? -1 : std::strtof(arg.c_str() + at + 1, &end);
                if (at == std::string::npos || at == 0 || end == arg.c_str() + at + 1 || *end != '\0' ||
                    !std::isfinite(seconds) || seconds < 0) {
                    o.error = "--screenshot wants FILE@SECONDS";
                } else {
                    o.screenshots.push_back({arg.substr(0, at), seconds});
                }
            }
        } else if (a == "--tree") {
            o.showTree = true;
        } else if (a == "--help" || a == "-h") {
            o.error = "help";
        } else {
            o.error = "unknown option " + a;
        }
        if (!o.error.empty()) break;
    }
    return o;
}
