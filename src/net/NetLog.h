#pragma once
// Where the connections' own log lines go ("ERROR!!!  strcmd ..", "invalid length", dropped
// messages). By default each line goes to the engine's log; the UI controller may route them
// through its own log hook instead, and tests capture them.
#include <functional>
#include <string>

class NetLog {
public:
    using Hook = std::function<void(const std::string& line)>;

    // Formats one line (bounded; the format is always a literal of ours) and hands it to the hook.
    static void write(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Replaces the hook; an empty hook restores the engine's log.
    static void setHook(Hook hook);
};
