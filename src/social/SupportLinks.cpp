/*
 * Builds the player's identity text and picks and opens web addresses. What switchOrSetting
 * returns is unchecked text; openWebAddress tests it before the browser gets it.
 */
#include "social/SupportLinks.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/SafePath.h"
#include "data/Settings.h"
#include "platform/PlatformAPI.h"
#include "shell/UICtr.h"

namespace social {

std::string feedbackContext() {
    Player* me = Player::currentPlayer();
    return me->getNickName() + "," + me->getAccount() + "," + std::to_string(me->getUserId()) + "," +
           PlatformAPI::GetSourVersion() + "." + std::to_string(kChannelId);
}

bool openWebAddress(const std::string& address) {
    if (!isWebUrl(address)) {
        UICtr::MyLog("not opening an address that is not http(s)");
        return false;
    }
    // True means the address was handed to the platform, not that a page has opened.
    PlatformAPI::openUrl(address);
    return true;
}

std::string switchOrSetting(const char* name, const char* setting, const char* fallback) {
    const std::string& value = SCList::getConfigByName(name)->scValue;
    return !value.empty() ? value : Settings::shared()->getString(setting, fallback);
}

} // namespace social
