/*
 * Forwards the game's requests to the device through AndroidWrapper and adds the few decisions
 * taken on the C++ side: packing the version, refusing links that are not http(s), choosing the
 * date picker's preset and marking an event's first call of the day. The only state kept in memory
 * here is two callbacks, the tip handler and the birthday provider. Both may be absent: messages
 * then go to the log and the picker opens on the default date. The version helpers start from
 * GetSourVersion on every call and cache nothing. The two event calls at the end read the current
 * player, so there must be one before they are used.
 */
#include "platform/PlatformAPI.h"

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/SafePath.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "platform/AndroidWrapper.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// Besides being a hint, this text counts as "no birthday entered" in showDatePickerView, which
// compares it with the provider's text as a whole; a change of wording has to reach both sides.
const char* const PlatformAPI::kBirthdayHint = "请输入您的生日";
const char* const PlatformAPI::kDefaultBirthday = "1988-01-01";

namespace {

// A function-local static is built on first use, so setTipHandler works even when called while
// other files' globals are still being initialised. The returned reference is the one stored
// handler: the setter assigns through it and showTip calls through it.
std::function<void(const std::string&)>& tipHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

// Kept the same way as the tip handler. An empty function means that nobody has installed a
// provider, which showDatePickerView tests before calling it.
std::function<std::string()>& birthdayProvider() {
    static std::function<std::string()> provider;
    return provider;
}

// An empty std::function throws when called, hence the test first; a tip raised before the UI
// installs its handler is logged and not shown later.
void showTip(const std::string& text) {
    if (tipHandler()) {
        tipHandler()(text);
    } else {
        eng::log("tip: %s", text.c_str());
    }
}

// Splits the version name afresh for each caller. The number of parts is whatever the name holds,
// so callers check the size before they index.
std::vector<std::string> versionParts() {
    std::vector<std::string> parts;
    CUtility::strSplitByStr(PlatformAPI::GetSourVersion(), ".", parts);
    return parts;
}

} // namespace

void PlatformAPI::setTipHandler(std::function<void(const std::string&)> handler) { tipHandler() = std::move(handler); }

void PlatformAPI::setBirthdayTextProvider(std::function<std::string()> provider) {
    birthdayProvider() = std::move(provider);
}

// ---- device and app ----

void PlatformAPI::SaveUDID() { AndroidWrapper::saveUDID(); }

std::string PlatformAPI::GetUDID() { return AndroidWrapper::getUDID(); }

std::string PlatformAPI::GetSourVersion() { return AndroidWrapper::getAppVersionName(); }

CConfigDataMgr::PlatformTables PlatformAPI::getPlatformTables() {
    // The values are positional and must follow the member order of PlatformTables; two file names
    // swapped here would still compile and load the wrong tables.
    return {getSCCFileName(), getSpreadFileName(), getChangeLanguageFileName(), getAnnouncementFileName(),
            GetSourVersion()};
}

// Example: "1.3.5" gives 1048576 + 3072 + 5 = 1051653. Packed values order like the versions
// themselves as long as the second and third parts stay below 1024.
int PlatformAPI::GetVersion() {
    const std::vector<std::string> parts = versionParts();
    static const int shifts[3] = {20, 10, 0};
    // Unsigned, so that a part above 1023 carries into the next field instead of overflowing.
    uint32_t packed = 0;
    // Missing parts count as 0, so "2.1" packs like "2.1.0" to 2098176, and an empty list gives 0.
    // atoi stops at the first character that is not a digit: "5b" counts as 5 and a part with no
    // leading digits as 0.
    for (size_t i = 0; i < parts.size() && i < 3; ++i) {
        packed += static_cast<uint32_t>(std::atoi(parts[i].c_str())) << shifts[i];
    }
    return static_cast<int>(packed);
}

// The parts are joined as text with no separator, so "1.10.2" gives "110". A one-part name is
// returned alone and an empty list gives "".
std::string PlatformAPI::GetTopTwoVersion() {
    const std::vector<std::string> parts = versionParts();
    if (parts.empty()) return std::string();
    return parts.size() == 1 ? parts[0] : parts[0] + parts[1];
}

int PlatformAPI::checkNetType() { return AndroidWrapper::getNetType(); }

float PlatformAPI::getBatterLevel() { return AndroidWrapper::getBatteryLevel(); }

void PlatformAPI::setStorePath(const std::string& path) { AndroidWrapper::setStorePath(path); }

std::string PlatformAPI::getStorePath() { return AndroidWrapper::pelkStorePath(); }

// Each of these getters names its value by a plain string, which the compiler cannot check: a
// misspelt one still builds. Note that this first name has no "get" in front, unlike the others.
std::string PlatformAPI::getSDCardPath() { return AndroidWrapper::deviceString("sdCardPath"); }
std::string PlatformAPI::getMacString() { return AndroidWrapper::deviceString("getMacString"); }
std::string PlatformAPI::getADIDString() { return AndroidWrapper::deviceString("getADIDString"); }
std::string PlatformAPI::getSerialString() { return AndroidWrapper::deviceString("getSerialString"); }
std::string PlatformAPI::getDeviceName() { return AndroidWrapper::deviceString("getDeviceName"); }
std::string PlatformAPI::getImeiString() { return AndroidWrapper::deviceString("getImeiString"); }
std::string PlatformAPI::getImsiString() { return AndroidWrapper::deviceString("getImeiString"); }
std::string PlatformAPI::getProductString() { return AndroidWrapper::deviceString("getProductString"); }
std::string PlatformAPI::getModelString() { return AndroidWrapper::deviceString("getModelString"); }
std::string PlatformAPI::getHardwareString() { return AndroidWrapper::deviceString("getHardwareString"); }
std::string PlatformAPI::getDeviceString() { return AndroidWrapper::deviceString("getDeviceString"); }
std::string PlatformAPI::getBrandString() { return AndroidWrapper::deviceString("getBrandString"); }
std::string PlatformAPI::getBootloaderString() { return AndroidWrapper::deviceString("getBootloaderString"); }
std::string PlatformAPI::getBOARDString() { return AndroidWrapper::deviceString("getBOARDString"); }
std::string PlatformAPI::getLinenumberString() { return AndroidWrapper::deviceString("getLinenumberString"); }
std::string PlatformAPI::getDeviceidStrString() { return AndroidWrapper::deviceString("getDeviceidStrString"); }
std::string PlatformAPI::getSubscribidStrString() { return AndroidWrapper::deviceString("getSubscribidStrString"); }

void PlatformAPI::setScreenStayeOn(bool on) { AndroidWrapper::setScreenOn(on); }

void PlatformAPI::setMultiTouchEnabled(bool on) { AndroidWrapper::setMultiTouched(on); }

bool PlatformAPI::containsEmoji(const std::string& text) { return AndroidWrapper::containsEmoji(text); }

void PlatformAPI::leftGame() { eng::Director::getInstance()->end(); }

// ---- clipboard, calls, links, sharing ----

void PlatformAPI::pasteStringToBoard(const std::string& text) {
    // The text is handed over before the tip is shown, since the tip tells the player that the
    // copy is done.
    AndroidWrapper::pasteStringToBoard(text);
    showTip("信息已经复制到粘贴板。");
}

std::string PlatformAPI::getBoardString() {
    AndroidWrapper::getBoardInfo();
    return std::string();
}

void PlatformAPI::callTelphone(const std::string& number) { AndroidWrapper::callTelphone(number); }

// The link is tested before anything reaches the Java layer. A refusal is silent for the caller,
// as nothing is returned, and the log line leaves out the link itself.
void PlatformAPI::openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        eng::log("platform: not opening a link that is not http(s)");
        return;
    }
    AndroidWrapper::openUrl(url);
}

void PlatformAPI::openUrlInApp(const std::string& url) {
    if (!isWebUrl(url)) {
        eng::log("platform: not opening a link that is not http(s)");
        return;
    }
    AndroidWrapper::openUrlInApp(url);
}

bool PlatformAPI::isWXAppInstalled() { return AndroidWrapper::isWXAppInstalled(); }

void PlatformAPI::wxShareLink(const std::string& text, int scene) {
    // Asked again on every share, so installing WeChat while the game runs takes effect at the
    // next attempt.
    if (isWXAppInstalled()) {
        AndroidWrapper::wxShareLink(text, scene);
    } else {
        showTip("检测到您的设备还没有安装微信，请安装后再进行好友互动。");
    }
}

void PlatformAPI::facebookShare(const std::string& text) { AndroidWrapper::shareOnFB(text); }

void PlatformAPI::saveImageToPhotoAlbum(const std::string&) { AndroidWrapper::screenShot(); }

void PlatformAPI::showChoosePhoto() { AndroidWrapper::showGITView(); }

void PlatformAPI::showDatePickerView() {
    // The provider is called at the moment the picker opens, so the preset follows what the panel
    // shows then.
    std::string preset = birthdayProvider() ? birthdayProvider()() : std::string();
    // No provider, an empty text and the untouched hint all end in the default, so the picker is
    // never handed an empty preset or the hint.
    if (preset.empty() || preset == kBirthdayHint) preset = kDefaultBirthday;
    AndroidWrapper::showDataPicker(preset);
}

void PlatformAPI::showUMFeedback(const std::string& text) { AndroidWrapper::umfcFB(text); }

void PlatformAPI::urlDown(const std::string& url) {
    if (!isWebUrl(url)) {
        eng::log("platform: not downloading from a link that is not http(s)");
        return;
    }
    // The target is the writable folder, the same place from which the games read their unpacked
    // files.
    AndroidWrapper::urlDownZip(url, eng::FileUtils::getInstance()->getWritablePath());
}

void PlatformAPI::addLocalNoti(const std::string& text, int seconds) { AndroidWrapper::addLocalNoti(text, seconds); }

// ---- purchases and analytics ----

void PlatformAPI::tpBuyItem(const std::string& params) { AndroidWrapper::tpBuyItem(params); }

void PlatformAPI::onTPLogout() { AndroidWrapper::onTPLogout(); }

void PlatformAPI::chooseCardOrSMS(const std::string& text) { AndroidWrapper::chooseCardOrSMS(text); }

bool PlatformAPI::isAdPlayAble() { return AndroidWrapper::isAdPlayAble(); }

void PlatformAPI::umengExtraBonus(const std::string& text) { AndroidWrapper::umcExtraBonus(text); }

void PlatformAPI::umengRealPay(const std::string& text) { AndroidWrapper::umcRealPay(text); }

void PlatformAPI::setTDGAccount(int accountId, int level) {
    AndroidWrapper::setTalkingDataAccountIDAndLevel(accountId, level);
}

void PlatformAPI::setTDGSex(int accountId, int sex) { AndroidWrapper::setTalkingDataAccountIDAndSex(accountId, sex); }

void PlatformAPI::setTDGAge(int accountId, int age) { AndroidWrapper::setTalkingDataAccountIDAndAge(accountId, age); }

void PlatformAPI::onChargeRequstByTDGA(int orderId, const std::string& text, int amount) {
    AndroidWrapper::onChargeRequstByTDGA(orderId, text, amount);
}

void PlatformAPI::onChargeSuccessByTDGA(int orderId) { AndroidWrapper::onChargeSuccessByTDGA(orderId); }

void PlatformAPI::talkingDataStatisticsEvent(const std::string& event, const std::string& label, int value) {
    Player* player = Player::currentPlayer();
    AndroidWrapper::talkingDataStatisticsEvent(event, player->getUserId(), player->getLevel(), player->getUserType(),
                                               label, value);
}

// The day is remembered per player and event: user 42 and event "login" use the key "42-login", so
// two accounts on one device each get their own first call.
void PlatformAPI::TDSDEvent(const std::string& event) {
    Player* player = Player::currentPlayer();
    const std::string key = std::to_string(player->getUserId()) + "-" + event;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    const std::string today = CUtility::getTodayDate();
    int first = 0;
    // "neverTouch" stands in when the key has no entry; it differs from any date, so the very
    // first call counts as the first of its day. Only equality is tested, so a device clock set
    // back also starts a new day.
    if (store->getStringForKey(key, "neverTouch") != today) {
        // Stored and flushed before the event is sent, so that a game ending right after it does
        // not report a second first call that day.
        store->setStringForKey(key, today);
        store->flush();
        first = 1;
    }
    AndroidWrapper::talkingDataStatisticsEvent(event, player->getUserId(), player->getLevel(), player->getUserType(),
                                               "触发人数", first);
}
