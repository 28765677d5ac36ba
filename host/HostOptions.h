#pragma once
// Command line of the desktop host.
#include <string>
#include <vector>

struct HostOptions {
    long frames = -1;         // -1: until the director ends, the last screenshot, or a stop
    bool fast = false;        // as fast as possible instead of real time
    std::string settingsPath; // settings file to use instead of config/fishhall.json
    std::string writablePath; // writable folder of the device (a fresh one when empty)
    std::vector<std::string> resourcePaths;
    float frameWidth = 1280, frameHeight = 720;
    bool showTree = false;   // print the scene tree at the end
    bool frameStats = false; // print the frames' costs by road step at the end
    // --screenshot FILE@SECONDS: the screen written as a PNG once that much game time has run.
    struct Screenshot {
        std::string file;
        float seconds = 0;
    };
    std::vector<Screenshot> screenshots;
    // Scripted input, each at a game time: --tap X,Y@S, --hold X,Y@S+DURATION, --back@S,
    // --background@S, --foreground@S, --type TEXT@S, --java NAME[:ARG]@S.
    struct Input {
        enum class Kind { TAP, HOLD, BACK, BACKGROUND, FOREGROUND, TYPE, JAVA };
        Kind kind = Kind::TAP;
        float seconds = 0;
        float x = 0, y = 0;   // a touch's point on the screen (design coordinates, y up)
        float duration = 0;   // a hold: how long the finger stays down
        std::string text;     // typed: the keys, into the edit box that has the keyboard; Java: the callback
        std::string argument; // a Java callback's argument
    };
    std::vector<Input> inputs; // in the order given
    // --store ANSWER: how the Java layer's store answers a purchase (purchase, cancel, error).
    std::string storeAnswer = "purchase";
    // --game-clock FILE: a fast run shares its game time with the development servers there.
    std::string gameClockPath;
    // --until-last-shot: the run ends once the last screenshot is written, input still to come.
    bool untilLastShot = false;
    // --check-options: the command line is read and nothing is run (scripts check it first).
    bool checkOnly = false;
    std::string error; // set when the command line is wrong ("help" for --help)
};

HostOptions parseHostOptions(int argc, char** argv);
const char* hostUsage();
