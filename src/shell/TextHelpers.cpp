/*
 * Turns ids, times and durations into display text without keeping any state between calls.
 */
#include "shell/TextHelpers.h"

#include <cstdio>
#include <ctime>

#include "data/CUtility.h"
#include "data/MulLanguageCfg.h"

std::string TextHelpers::getMLWById(int id) { return MulLanguageList::getConfigById(id)->SimpleChinese; }

std::string TextHelpers::timeToString(long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    // localtime_r fills this local struct, so no static buffer is shared with other callers.
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y/%m/%d  %H:%M", &local);
    return text;
}

std::string TextHelpers::secondToString(int seconds, bool wordForm) {
    char text[64];
    // Hours appear from exactly 3600 on: 3599 gives "59:59" and 3600 gives "01:00:00". For 3725
    // the hour leaves 125 seconds, hence 2 minutes and 5 seconds.
    if (seconds >= 3600) {
        const int h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
        if (wordForm)
            std::snprintf(text, sizeof text, "%d小时%d分%d秒", h, m, s);
        else
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    } else if (wordForm) {
        std::snprintf(text, sizeof text, "%d分%d秒", (seconds % 3600) / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    }
    return text;
}

void TextHelpers::StringSplit(const char* text, char separator, std::vector<std::string>& out) {
    CUtility::StringSplit(text, separator, out, false);
}
