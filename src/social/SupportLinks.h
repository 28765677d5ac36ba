#pragma once
// What the customer-service panel and the review reward share: the context text handed to the
// platform's feedback screen, and the addresses from switches and settings that they open.
#include <string>

namespace social {

// The channel id that ends the feedback context.
constexpr int kChannelId = 118;

// "nick,account,user id,version.118" of the local player.
std::string feedbackContext();
// Opens `address` in the browser when it is an http(s) address; false (one log line) otherwise.
bool openWebAddress(const std::string& address);
// The value of switch `name` when it is not empty, else the setting `setting` (or `fallback`).
std::string switchOrSetting(const char* name, const char* setting, const char* fallback);

} // namespace social
