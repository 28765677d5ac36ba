#pragma once
// Static calls into the application's Java activity (class path: setting "platform.activityClass",
// "com/tavek/quobrix/AppActivity" by default) through the engine's JNI helper. A method that is
// missing is skipped and its default returned; numbers the Java side takes as texts go as "%d".
#include <string>

class AndroidWrapper {
public:
    static std::string activityClass();

    static void saveUDID();
    static void showGITView();
    static void setStorePath(const std::string& path);
    static int getNetType(); // 0 when missing
    // The battery percent from Java divided by 100; -1 when the method is missing.
    static float getBatteryLevel();
    static void pasteStringToBoard(const std::string& text);
    static void callTelphone(const std::string& number);
    static void setScreenOn(bool on);
    static void openUrl(const std::string& url);
    static void openUrlInApp(const std::string& url);
    static void umcExtraBonus(const std::string& text);
    static void umfcFB(const std::string& text);
    static void getBoardInfo();
    static bool isWXAppInstalled(); // false when missing
    // One text "%s,%d" of at most 99 bytes.
    static void wxShareLink(const std::string& text, int scene);
    static void screenShot();
    static void tpBuyItem(const std::string& params);
    static void onTPLogout();
    static void shareOnFB(const std::string& text);
    static void setTalkingDataAccountIDAndLevel(int accountId, int level);
    static void setTalkingDataAccountIDAndSex(int accountId, int sex);
    static void setTalkingDataAccountIDAndAge(int accountId, int age);
    // The text is cut to 99 bytes.
    static void onChargeRequstByTDGA(int orderId, const std::string& text, int amount);
    static void onChargeSuccessByTDGA(int orderId);
    static bool isAdPlayAble(); // false when missing
    static void chooseCardOrSMS(const std::string& text);
    static bool containsEmoji(const std::string& text); // false when missing
    static void urlDownZip(const std::string& url, const std::string& writablePath);
    static void setMultiTouched(bool on);
    static void talkingDataStatisticsEvent(const std::string& event, int userId, int level, int userType,
                                           const std::string& label, int value);
    static void addLocalNoti(const std::string& text, int seconds);
    static void umcRealPay(const std::string& text);
    static std::string getUDID();           // "" when missing
    static std::string getAppVersionName(); // "1.0.0" when missing
    // False when the Java method is missing (nothing was shown).
    static bool showDataPicker(const std::string& presetDate);
    static std::string pelkStorePath(); // "" when missing
    // A device text by its Java method name (getMacString, getSerialString ...); "" when missing.
    static std::string deviceString(const char* method);
    // Empty on this platform.
    static void showTPLogin() {}
    static void showTPAccountLogin() {}
};
