#pragma once
// Everything the game asks of the device: identifiers, versions, storage paths, clipboard, URLs,
// sharing, purchases, analytics, notifications, pack downloads, the date picker and the head-picture
// chooser, and the per-platform names of some tables. Most operations forward to AndroidWrapper;
// results the Java layer produces later come back through the native entry points.
#include <functional>
#include <string>

#include "data/CConfigDataMgr.h"

class PlatformAPI {
public:
    // ---- device and app ----
    static void SaveUDID();
    static std::string GetUDID();
    // The version name a.b.c ("1.0.0" when the Java layer cannot tell).
    static std::string GetSourVersion();
    // The version packed as a << 20 + b << 10 + c; further parts add nothing.
    static int GetVersion();
    // The first two parts of the version joined ("1.3.5" gives "13").
    static std::string GetTopTwoVersion();
    static int getSystemVersion() { return 0; }
    static int isDeviceGood() { return 1; }
    static int checkNetType();
    // Battery charge 0..1, or -1 when unknown.
    static float getBatterLevel();
    static void setStorePath(const std::string& path);
    static std::string getStorePath();
    static std::string getSDCardPath();
    static std::string getMacString();
    static std::string getADIDString();
    static std::string getSerialString();
    static std::string getDeviceName();
    static std::string getImeiString();
    // The same text as getImeiString: no call asks for the subscriber id.
    static std::string getImsiString();
    static std::string getProductString();
    static std::string getModelString();
    static std::string getHardwareString();
    static std::string getDeviceString();
    static std::string getBrandString();
    static std::string getBootloaderString();
    static std::string getBOARDString();
    static std::string getLinenumberString();
    static std::string getDeviceidStrString();
    static std::string getSubscribidStrString();
    static std::string getApnToken() { return std::string(); }
    static void setScreenStayeOn(bool on);
    static void setMultiTouchEnabled(bool on);
    static bool containsEmoji(const std::string& text);
    static void vibratePhone() {}
    static void speakWords(const std::string&, int) {}
    static void removeNoRubbish() {}
    static void setStatusBarHidden() {}
    // Ends the engine's director.
    static void leftGame();

    // A system key store this platform does not offer.
    static int insertOrUpdataValueInSystem(const std::string&, const std::string&) { return 0; }
    static int deleteValueByKeyInSystem(const std::string&) { return 0; }
    static const char* searchValueByKeyInSystem(const std::string&) { return nullptr; }

    // ---- clipboard, calls, links, sharing ----
    // Copies the text and tells the player so.
    static void pasteStringToBoard(const std::string& text);
    // Asks for the clipboard text, which arrives later through the native callback; "" at once.
    static std::string getBoardString();
    static void callTelphone(const std::string& number);
    // Only http and https links are opened; anything else is refused with one log line.
    static void openUrl(const std::string& url);
    static void openUrlInApp(const std::string& url);
    static bool isWXAppInstalled();
    // Shares through WeChat when it is installed, else tells the player to install it.
    static void wxShareLink(const std::string& text, int scene);
    static void facebookShare(const std::string& text);
    // Saves the current screen picture to the photo album (the path is not passed on).
    static void saveImageToPhotoAlbum(const std::string& path);
    static void showChoosePhoto();
    // Opens the date picker preset to the profile's birthday text, or "1988-01-01".
    static void showDatePickerView();
    static void showUMFeedback(const std::string& text);
    // Downloads a mini-game pack (http or https only) into the writable folder.
    static void urlDown(const std::string& url);
    static void addLocalNoti(const std::string& text, int seconds);
    static void cancelLocalNoti(const std::string&) {}

    // ---- purchases and analytics ----
    static void tpBuyItem(const std::string& params);
    static void onTPLogout();
    static void showTPLogin() {}
    static void showTPAccountLogin() {}
    static void chooseCardOrSMS(const std::string& text);
    static bool isAdPlayAble();
    static void PlayAds() {}
    static void umengExtraBonus(const std::string& text);
    static void umengRealPay(const std::string& text);
    static void UMEvent(const std::string&) {}
    static void setTDGAccount(int accountId, int level);
    static void setTDGSex(int accountId, int sex);
    static void setTDGAge(int accountId, int age);
    static void onChargeRequstByTDGA(int orderId, const std::string& text, int amount);
    static void onChargeSuccessByTDGA(int orderId);
    // An analytics event with the local player's user id, level and user type.
    static void talkingDataStatisticsEvent(const std::string& event, const std::string& label, int value);
    // An event sent on every call; its value is 1 on the player's first call of the day, else 0
    // (key "%d-%s" of user id and event in the key-value store holds the last day).
    static void TDSDEvent(const std::string& event);

    // ---- table file names of this platform ----
    static const char* getSCCFileName() { return "scConfigANDROIDGP.txt"; }
    static const char* getSpreadFileName() { return "spreadConfigANDROIDGP.txt"; }
    static const char* getChangeLanguageFileName() { return "changeLanguage.txt"; }
    static const char* getAnnouncementFileName() { return "announcementANDROIDGP.txt"; }
    // Those names and the version name, as start-up hands them to the configuration tables.
    static CConfigDataMgr::PlatformTables getPlatformTables();

    // ---- hooks of the screens above this layer ----
    // Shows a message box with a text (the UI controller installs it); without one the text is logged.
    static void setTipHandler(std::function<void(const std::string&)> handler);
    // The birthday text of the open profile panel, "" when it is not open (installed by the UI
    // controller).
    static void setBirthdayTextProvider(std::function<std::string()> provider);

    static const char* const kBirthdayHint;    // "请输入您的生日"
    static const char* const kDefaultBirthday; // "1988-01-01"
};
