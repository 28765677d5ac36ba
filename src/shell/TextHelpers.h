#pragma once
// Texts every screen shows: language-table entries, dates and durations, and a text split into
// its pieces.
#include <string>
#include <vector>

class TextHelpers {
public:
    // The text of that id in the language table.
    static std::string getMLWById(int id);
    // Local time as "YYYY/MM/DD  HH:MM".
    static std::string timeToString(long seconds);
    // "1小时2分5秒" / "01:02:05", or below an hour "2分5秒" / "02:05".
    static std::string secondToString(int seconds, bool wordForm);
    // Appends the pieces between separators; spaces and tabs are dropped, empty pieces skipped.
    static void StringSplit(const char* text, char separator, std::vector<std::string>& out);
};
