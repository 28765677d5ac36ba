#pragma once
// Command line of the desktop host.
#include <string>
#include <vector>

struct HostOptions {
    long frames = -1;          // -1: until the director ends or the process is stopped
    bool fast = false;         // as fast as possible instead of real time
    std::string settingsPath;  // settings file to use instead of config/fishhall.json
    std::string writablePath;  // writable folder of the device
    std::vector<std::string> resourcePaths;
    float frameWidth = 1280, frameHeight = 720;
    bool showTree = false;     // print the scene tree at the end
    // --screenshot FILE@SECONDS: the screen written as a PNG once that much game time has run.
    struct Screenshot {
        std::string file;
        float seconds = 0;
    };
    std::vector<Screenshot> screenshots;
    std::string error;         // set when the command line is wrong
};

HostOptions parseHostOptions(int argc, char** argv);
const char* hostUsage();
