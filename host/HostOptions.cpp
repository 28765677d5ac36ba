/*
 * Turns the command line into a HostOptions in one pass from left to right. Plain flags and values
 * set a field; taps, holds, typed text, key presses and Java callbacks are each checked and
 * appended to one list of inputs, and screenshots to another. A malformed option leaves a message
 * in the error field, which ends the pass, so a caller has to look at that field before using the
 * rest. Nothing is printed or run here. The usage text is written by hand beside the parser and
 * has to change with it.
 */
#include "HostOptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A whole number of seconds or a decimal one, finite and not negative; false otherwise.
bool parseSeconds(const std::string& text, float& seconds) {
    // Without this an empty text would pass as 0: strtof reads nothing and leaves end at the
    // start, which is also the end of an empty string.
    if (text.empty()) return false;
    char* end = nullptr;
    seconds = std::strtof(text.c_str(), &end);
    // The test of end refuses trailing text such as "1.5s". strtof also accepts "inf" and "nan"
    // and overflows to infinity, which isfinite refuses. seconds has been written even when the
    // result is false.
    return end == text.c_str() + text.size() && std::isfinite(seconds) && seconds >= 0;
}

// "X,Y" with two finite numbers.
bool parsePoint(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    // An empty number on either side of the comma is refused by itself, because strtof would read
    // it as 0 and the end test would agree. A second comma stays in the y part and fails there, so
    // "1,2,3" is refused. Negative coordinates are allowed.
    if (comma == std::string::npos || comma == 0) return false;
    const std::string xs = text.substr(0, comma), ys = text.substr(comma + 1);
    if (ys.empty()) return false;
    char* end = nullptr;
    x = std::strtof(xs.c_str(), &end);
    if (end != xs.c_str() + xs.size() || !std::isfinite(x)) return false;
    y = std::strtof(ys.c_str(), &end);
    return end == ys.c_str() + ys.size() && std::isfinite(y);
}

// "NAME[:ARG]@SECONDS" of --java: a callback name of letters, an argument of any text.
bool parseJavaCallback(const std::string& text, HostOptions::Input& input) {
    // The last '@' splits off the time and the first ':' the argument, so the argument may hold
    // both signs: "onQLTMError:a:b@c@3" gives the name onQLTMError, the argument "a:b@c" and 3
    // seconds.
    const size_t at = text.rfind('@');
    if (at == std::string::npos || !parseSeconds(text.substr(at + 1), input.seconds)) return false;
    const std::string call = text.substr(0, at);
    const size_t colon = call.find(':');
    // Without a colon the count is npos, which takes the whole call as the name and leaves the
    // argument as it was.
    input.text = call.substr(0, colon);
    if (colon != std::string::npos) input.argument = call.substr(colon + 1);
    // The callbacks the game takes from its Java layer: the commands of noParamFun and the
    // native methods with an argument.
    static const char* const kCallbacks[] = {"setHeadIcon",
                                             "exit",
                                             "paySuccess",
                                             "payError",
                                             "payCancel",
                                             "wxShareSuccess",
                                             "nothingOnBoard",
                                             "onGetDateInfo",
                                             "onQLTMError",
                                             "onGetBoardInfo",
                                             "updateDownFileComplete",
                                             "updateDownFilePro",
                                             "onGooglePaySuccess",
                                             "recordGooglePay",
                                             "receiveGMType"};
    // The name has to match exactly, case included. By now the time, name and argument are already
    // in input, so on false the caller has to drop it.
    for (const char* known : kCallbacks) {
        if (input.text == known) {
            input.kind = HostOptions::Input::Kind::JAVA;
            return true;
        }
    }
    return false;
}

} // namespace

const char* hostUsage() {
    // The callback names repeat kCallbacks, and the 2.5 ms repeats FrameStats::kSlowMs; a change
    // to either has to be made here as well.
    return "usage: fishhall [--frames N] [--fast] [--settings FILE] [--writable DIR] [--resources DIR]...\n"
           "                [--frame WxH] [--tree] [--frame-stats] [--screenshot FILE@SECONDS]...\n"
           "                [--tap X,Y@SECONDS]... [--hold X,Y@SECONDS+DURATION]...\n"
           "                [--back@SECONDS]... [--background@SECONDS]... [--foreground@SECONDS]...\n"
           "                [--type TEXT@SECONDS]... [--java NAME[:ARG]@SECONDS]... [--store ANSWER]\n"
           "                [--game-clock FILE] [--until-last-shot] [--check-options]\n"
           "The game needs its tables: give the resource folder with --resources (devassets/ of the\n"
           "source tree). scripts/run.sh builds the host, starts the development servers and plays a\n"
           "road with the right folders: it is the way in (scripts/run.sh --help).\n"
           "  --frames      runs N frames of 0.025 s of game time, then stops\n"
           "  --fast        runs frames as fast as it can on game time: the game's clock counts frames, and\n"
           "                game time stands while a server is still to answer\n"
           "  --settings    the settings file; default: config/fishhall.json of the working folder, else of\n"
           "                the source folder\n"
           "  --writable    the device's writable folder (made when missing); default: a fresh folder\n"
           "                under /tmp, left there at the end\n"
           "  --resources   a folder the game's files are looked up in, in the order given\n"
           "  --frame       the window's size in pixels (default 1280x720)\n"
           "  --tree        prints the scene tree at the end\n"
           "  --frame-stats prints the frames' mean, p99 and worst time at the end, overall and for each\n"
           "                scripted input's frames, with the frame and input of the worst, then\n"
           "                every frame over 2.5 ms and the game's heap at its peak\n"
           "  --screenshot  writes the screen as a PNG once SECONDS of game time have run\n"
           "  --tap         touches the screen at X,Y (design points, y up) at that game time\n"
           "  --hold        touches X,Y at that game time and lifts the finger DURATION seconds later\n"
           "  --back        presses the back key at that game time\n"
           "  --background  sends the game to the background at that game time (no frames run there)\n"
           "  --foreground  brings the game back to the foreground at that game time\n"
           "  --type        types TEXT into the edit box that has the keyboard at that game time\n"
           "  --java        the phone's Java layer calls back at that game time: a command of noParamFun\n"
           "                (setHeadIcon stores a new head picture first; exit, paySuccess, payError,\n"
           "                payCancel, wxShareSuccess, nothingOnBoard) or a native method with ARG\n"
           "                (onGetDateInfo, onQLTMError, onGetBoardInfo, updateDownFileComplete, and\n"
           "                updateDownFilePro, onGooglePaySuccess, recordGooglePay, receiveGMType with two\n"
           "                arguments split at ARG's last comma)\n"
           "  --store       how the Java layer's store answers a purchase: purchase (default), cancel, error\n"
           "  --game-clock  with --fast: shares the game time with the development servers started with the\n"
           "                same --game-clock FILE, so their timed pushes follow the game's clock\n"
           "  --until-last-shot  ends the run once the last screenshot is written\n"
           "  --check-options  reads the command line, says what is wrong with it, and runs nothing\n"
           "  Without --frames the host stops after the last screenshot and the last scripted input, if\n"
           "  any, or when stopped.\n";
}

HostOptions parseHostOptions(int argc, char** argv) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so that the loop does not read it as an
        // option. It is taken whatever it looks like, which lets "--tap -5,10@1" pass a negative
        // coordinate. On null the error is already set, so the branches below just skip their
        // work.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                o.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // The "--name@SECONDS" options.
        auto timed = [&](const char* name, HostOptions::Input::Kind kind) -> bool {
            // The '@' belongs to the prefix, so a bare "--back" matches nothing here and ends as
            // an unknown option.
            const std::string prefix = std::string(name) + "@";
            if (a.compare(0, prefix.size(), prefix) != 0) return false;
            HostOptions::Input input;
            input.kind = kind;
            // A bad time still returns true: the option was recognised, and going on down the
            // chain would replace this message with "unknown option". The branch that calls timed
            // has an empty body because the input is stored here.
            if (!parseSeconds(a.substr(prefix.size()), input.seconds)) {
                o.error = std::string(name) + " wants " + name + "@SECONDS";
            } else {
                o.inputs.push_back(input);
            }
            return true;
        };
        if (a == "--frames") {
            if (const char* v = value("--frames")) {
                char* end = nullptr;
                o.frames = std::strtol(v, &end, 10);
                // The test of *v catches an empty value, for which strtol leaves end on the
                // closing zero just as after a good number. "40x" stops at the x and is refused; 0
                // is a valid count.
                if (*v == '\0' || *end != '\0' || o.frames < 0) o.error = "--frames wants a count";
            }
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--settings") {
            if (const char* v = value("--settings")) o.settingsPath = v;
        } else if (a == "--writable") {
            if (const char* v = value("--writable")) o.writablePath = v;
        } else if (a == "--resources") {
            // Repeating this option adds a folder, and the order is kept because it is the lookup
            // order. Options with a single value, such as --writable, keep the last one given.
            if (const char* v = value("--resources")) o.resourcePaths.push_back(v);
        } else if (a == "--frame") {
            if (const char* v = value("--frame")) {
                float w = 0, h = 0;
                // Both sizes are read into locals first, so that o keeps its own width and height
                // unless the two are good together. The comparisons also refuse NaN.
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
                float seconds = 0;
                if (at == std::string::npos || at == 0 || !parseSeconds(arg.substr(at + 1), seconds)) {
                    o.error = "--screenshot wants FILE@SECONDS";
                } else {
                    o.screenshots.push_back({arg.substr(0, at), seconds});
                }
            }
        } else if (a == "--tap") {
            if (const char* v = value("--tap")) {
                std::string arg = v;
                size_t at = arg.rfind('@');
                // The kind is not set here, so a tap relies on the default kind of Input; changing
                // that default would change what --tap does.
                HostOptions::Input tap;
                if (at == std::string::npos || !parsePoint(arg.substr(0, at), tap.x, tap.y) ||
                    !parseSeconds(arg.substr(at + 1), tap.seconds)) {
                    o.error = "--tap wants X,Y@SECONDS";
                } else {
                    o.inputs.push_back(tap);
                }
            }
        } else if (a == "--hold") {
            if (const char* v = value("--hold")) {
                std::string arg = v;
                const size_t at = arg.rfind('@');
                // The '+' is looked for only after the '@', so a sign in the point, as in
                // "+5,10@1+2", is not taken for the start of the duration.
                const size_t plus = at == std::string::npos ? std::string::npos : arg.find('+', at);
                HostOptions::Input hold;
                hold.kind = HostOptions::Input::Kind::HOLD;
                if (at == std::string::npos || plus == std::string::npos ||
                    !parsePoint(arg.substr(0, at), hold.x, hold.y) ||
                    !parseSeconds(arg.substr(at + 1, plus - at - 1), hold.seconds) ||
                    !parseSeconds(arg.substr(plus + 1), hold.duration)) {
                    o.error = "--hold wants X,Y@SECONDS+DURATION";
                } else {
                    o.inputs.push_back(hold);
                }
            }
        } else if (a == "--type") {
            if (const char* v = value("--type")) {
                std::string arg = v;
                const size_t at = arg.rfind('@');
                HostOptions::Input typed;
                typed.kind = HostOptions::Input::Kind::TYPE;
                // The text may hold an '@', as only the last one starts the time: "me@home@2"
                // types "me@home". Empty text is refused.
                if (at == std::string::npos || at == 0 || !parseSeconds(arg.substr(at + 1), typed.seconds)) {
                    o.error = "--type wants TEXT@SECONDS";
                } else {
                    typed.text = arg.substr(0, at);
                    o.inputs.push_back(typed);
                }
            }
        } else if (a == "--java") {
            if (const char* v = value("--java")) {
                HostOptions::Input call;
                if (parseJavaCallback(v, call)) {
                    o.inputs.push_back(call);
                } else {
                    o.error = std::string("--java wants NAME[:ARG]@SECONDS with a callback the game takes (") + v +
                              "; see --help)";
                }
            }
        } else if (a == "--store") {
            if (const char* v = value("--store")) {
                o.storeAnswer = v;
                // The same three words as in HostJava::isStoreAnswer, listed here again: a new
                // answer has to go into both.
                if (o.storeAnswer != "purchase" && o.storeAnswer != "cancel" && o.storeAnswer != "error")
                    o.error = "--store wants purchase, cancel or error";
            }
        } else if (timed("--back", HostOptions::Input::Kind::BACK) ||
                   timed("--background", HostOptions::Input::Kind::BACKGROUND) ||
                   timed("--foreground", HostOptions::Input::Kind::FOREGROUND)) {
        } else if (a == "--game-clock") {
            if (const char* v = value("--game-clock")) o.gameClockPath = v;
        } else if (a == "--until-last-shot") {
            o.untilLastShot = true;
        } else if (a == "--check-options") {
            // Only sets a flag: the remaining options are still read, so a mistake after this one
            // is found too.
            o.checkOnly = true;
        } else if (a == "--tree") {
            o.showTree = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--help" || a == "-h") {
            // Help travels as an error with this fixed word, which ends the pass at once. A caller
            // can tell it from a mistake only by the word, so the two have to agree.
            o.error = "help";
        } else {
            // Bare words land here too, as the host takes no arguments without an option name.
            o.error = "unknown option " + a;
        }
        // The first mistake wins, and a later option cannot overwrite its message. What was read
        // before it stays in o.
        if (!o.error.empty()) break;
    }
    // The inputs are in command-line order, not sorted by time: "--tap 1,1@5 --back@2" gives the
    // tap first.
    return o;
}
