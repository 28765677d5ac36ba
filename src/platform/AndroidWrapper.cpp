/*
 * Turns typed C++ calls into static JNI calls on one Java activity class. The void wrappers go
 * through callVoid and the text getters through callString; both build the JNI signature with sig
 * from short letter codes. Calls that need an int or bool back, or need to know whether the call
 * was made, go to the JNI helper directly. No state is kept here: the class path is read from the
 * settings at each call, and an empty result from the helper becomes a default value.
 */
#include "platform/AndroidWrapper.h"

#include "data/Settings.h"
#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

#include <cstdio>

namespace {

// The JNI descriptor of a Java String, which the letter S stands for in the codes given to sig.
const char* const kS = "Ljava/lang/String;";

// Expands the letter code into a JNI method descriptor: S becomes the String descriptor and any
// other letter is copied as it is. "SI" with result "V" gives "(Ljava/lang/String;I)V", and an
// empty code gives "()V".
std::string sig(const std::string& params, const std::string& result) {
    std::string out = "(";
    for (char c : params) out += c == 'S' ? kS : std::string(1, c);
    out += ")";
    out += result == "S" ? kS : result;
    return out;
}

// An int takes at most 11 characters and the terminating zero, so the buffer never cuts the
// number.
std::string num(int value) {
    char buf[100];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

// A text as a 100-byte C buffer of the Java bridge holds it: at most 99 bytes.
std::string cut99(const std::string& text) { return text.substr(0, 99); }

// The letters in params must match the arguments in number, order and type, because JNI looks a
// method up by its name and its exact signature.
template <typename... Args>
void callVoid(const char* method, const char* params, const Args&... args) {
    eng::JniHelper::callStaticVoidMethod(AndroidWrapper::activityClass(), method, sig(params, "V"), args...);
}

// Every argument counts as a text: the signature gets one S per argument, so two arguments give
// "SS" and none gives an empty list. Passing a number here would not fit that signature; convert
// it with num first.
template <typename... Args>
std::string callString(const char* method, const std::string& def, const Args&... args) {
    std::string params(sizeof...(Args), 'S');
    auto r = eng::JniHelper::callStaticStringMethod(AndroidWrapper::activityClass(), method, sig(params, "S"), args...);
    return r ? *r : def;
}

} // namespace

std::string AndroidWrapper::activityClass() {
    return Settings::shared()->getString("platform.activityClass", "com/tavek/quobrix/AppActivity");
}

void AndroidWrapper::saveUDID() { callVoid("saveUDID", ""); }

void AndroidWrapper::showGITView() { callVoid("showGITView", ""); }

void AndroidWrapper::setStorePath(const std::string& path) { callVoid("setStorePath", "S", path); }

int AndroidWrapper::getNetType() {
    // The helper's result is optional; an empty one is told apart from a real value before it is
    // read.
    auto r = eng::JniHelper::callStaticIntMethod(activityClass(), "getNetType", sig("", "I"));
    return r ? *r : 0;
}

float AndroidWrapper::getBatteryLevel() {
    // Java gives a whole percent, so 85 becomes 0.85. The negative default cannot be mistaken for
    // an empty battery, which is 0.
    auto r = eng::JniHelper::callStaticIntMethod(activityClass(), "getBatteryPercent", sig("", "I"));
    return r ? static_cast<float>(*r) / 100.0f : -1.0f;
}

void AndroidWrapper::pasteStringToBoard(const std::string& text) { callVoid("pasteStringToBoard", "S", text); }

void AndroidWrapper::callTelphone(const std::string& number) { callVoid("callTelphone", "S", number); }

// Z is JNI's code for a boolean, so the argument has to stay a bool and not become a text.
void AndroidWrapper::setScreenOn(bool on) { callVoid("setScreenOn", "Z", on); }

void AndroidWrapper::openUrl(const std::string& url) { callVoid("openUrl", "S", url); }

void AndroidWrapper::openUrlInApp(const std::string& url) { callVoid("openUrlInApp", "S", url); }

void AndroidWrapper::umcExtraBonus(const std::string& text) { callVoid("umcExtraBonus", "S", text); }

void AndroidWrapper::umfcFB(const std::string& text) { callVoid("umfcFB", "S", text); }

void AndroidWrapper::getBoardInfo() { callVoid("getBoardInfo", ""); }

bool AndroidWrapper::isWXAppInstalled() {
    auto r = eng::JniHelper::callStaticBooleanMethod(activityClass(), "isWXAppInstalled", sig("", "Z"));
    return r ? *r : false;
}

void AndroidWrapper::wxShareLink(const std::string& text, int scene) {
    // The cut comes after the joining, so the text, the comma and the scene number share the 99
    // bytes. "abc" with scene 1 goes as "abc,1".
    callVoid("wxShareLink", "S", cut99(text + "," + num(scene)));
}

void AndroidWrapper::screenShot() { callVoid("screenShot", ""); }

void AndroidWrapper::tpBuyItem(const std::string& params) { callVoid("tpBuyItem", "S", params); }

void AndroidWrapper::onTPLogout() { callVoid("onTPLogout", ""); }

void AndroidWrapper::shareOnFB(const std::string& text) { callVoid("shareOnFB", "S", text); }

void AndroidWrapper::setTalkingDataAccountIDAndLevel(int accountId, int level) {
    // Both numbers travel as texts, hence two S codes and not I.
    callVoid("setTalkingDataAccountIDAndLevel", "SS", num(accountId), num(level));
}

void AndroidWrapper::setTalkingDataAccountIDAndSex(int accountId, int sex) {
    callVoid("setTalkingDataAccountIDAndSex", "SS", num(accountId), num(sex));
}

void AndroidWrapper::setTalkingDataAccountIDAndAge(int accountId, int age) {
    callVoid("setTalkingDataAccountIDAndAge", "SS", num(accountId), num(age));
}

void AndroidWrapper::onChargeRequstByTDGA(int orderId, const std::string& text, int amount) {
    // The middle text is the one argument of free length, so it alone is cut.
    callVoid("onChargeRequstByTDGA", "SSS", num(orderId), cut99(text), num(amount));
}

void AndroidWrapper::onChargeSuccessByTDGA(int orderId) { callVoid("onChargeSuccessByTDGA", "S", num(orderId)); }

bool AndroidWrapper::isAdPlayAble() {
    auto r = eng::JniHelper::callStaticBooleanMethod(activityClass(), "isAdPlayAble", sig("", "Z"));
    return r ? *r : false;
}

void AndroidWrapper::chooseCardOrSMS(const std::string& text) { callVoid("chooseCardOrSMS", "S", text); }

bool AndroidWrapper::containsEmoji(const std::string& text) {
    auto r = eng::JniHelper::callStaticBooleanMethod(activityClass(), "containsEmoji", sig("S", "Z"), text);
    return r ? *r : false;
}

void AndroidWrapper::urlDownZip(const std::string& url, const std::string& writablePath) {
    callVoid("urlDownZip", "SS", url, writablePath);
}

void AndroidWrapper::setMultiTouched(bool on) { callVoid("setMultiTouched", "Z", on); }

void AndroidWrapper::talkingDataStatisticsEvent(const std::string& event, int userId, int level, int userType,
                                                const std::string& label, int value) {
    // Six texts in the order the Java method takes them; a new argument needs another S here and
    // the same change on the Java side.
    callVoid("talkingDataStatisticsEvent", "SSSSSS", event, num(userId), num(level), num(userType), label, num(value));
}

void AndroidWrapper::addLocalNoti(const std::string& text, int seconds) {
    eng::log("=======adroidW====addLoca");
    // The delay goes as a real Java int (I), unlike the numbers passed through num.
    callVoid("addLocalNoti", "SI", text, seconds);
}

void AndroidWrapper::umcRealPay(const std::string& text) { callVoid("umcRealPay", "S", text); }

std::string AndroidWrapper::getUDID() { return callString("getUDID", ""); }

std::string AndroidWrapper::getAppVersionName() { return callString("getAppVersionName", "1.0.0"); }

bool AndroidWrapper::showDataPicker(const std::string& presetDate) {
    // Calls the helper directly because callVoid drops the result that this method returns.
    return eng::JniHelper::callStaticVoidMethod(activityClass(), "showDataPicker", sig("S", "V"), presetDate);
}

std::string AndroidWrapper::pelkStorePath() { return callString("pelkStorePath", ""); }

// The name must be that of a static Java method that takes nothing and returns a String, since the
// signature is fixed by callString.
std::string AndroidWrapper::deviceString(const char* method) { return callString(method, ""); }
