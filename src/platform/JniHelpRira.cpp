/*
 * Carries calls from the Java layer to the game's screens and handlers. A call enters through an
 * exported function, which converts its Java strings and hands them to the class method of the
 * same name; that method asks an installed finder for the listener and calls it, or does nothing
 * when there is none. A new head picture and a finished pack go to installed handlers instead.
 * Finders and handlers sit in one shared record without a lock, so installing them and receiving
 * calls belong on one thread. registerNatives binds the same exported functions through a table.
 */
#include "platform/JniHelpRira.h"

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformAPI.h"

#include <iterator>
#include <utility>

namespace {

// An empty slot is a valid state: every use tests the function first, because calling an empty
// std::function throws.
struct Routes {
    JniHelpRira::StoreFinder store;
    JniHelpRira::DateFinder profile;
    JniHelpRira::FreeGoldFinder freeGold;
    JniHelpRira::PackFinder station;
    std::function<void()> headPicture;
    std::function<void(const std::string&)> packLoaded;
};

// The record is built on first use, so a setter may run during static initialisation of another
// file without depending on the order.
Routes& routes() {
    static Routes r;
    return r;
}

// The trailing decltype gives the null result the finder's own pointer type, so one template
// serves the four listener types.
template <class Finder>
auto found(const Finder& f) -> decltype(f()) {
    return f ? f() : nullptr;
}

std::string text(JNIEnv* env, jstring s) { return eng::JniHelper::jstringToString(env, s); }

} // namespace

// Installing replaces the earlier function, and an empty one switches the route off. Two slots are
// named after the screen and not the setter: setDateFinder fills profile and setPackFinder fills
// station.
void JniHelpRira::setStoreFinder(StoreFinder f) { routes().store = std::move(f); }
void JniHelpRira::setDateFinder(DateFinder f) { routes().profile = std::move(f); }
void JniHelpRira::setFreeGoldFinder(FreeGoldFinder f) { routes().freeGold = std::move(f); }
void JniHelpRira::setPackFinder(PackFinder f) { routes().station = std::move(f); }
void JniHelpRira::setHeadPictureHandler(std::function<void()> h) { routes().headPicture = std::move(h); }
void JniHelpRira::setPackLoadedHandler(std::function<void(const std::string&)> h) {
    routes().packLoaded = std::move(h);
}

// The finder runs again at every call and its pointer is not kept, so callers get the current
// answer and not a pointer to a screen that may have gone.
JavaStoreListener* JniHelpRira::store() { return found(routes().store); }
JavaDateListener* JniHelpRira::profile() { return found(routes().profile); }
JavaFreeGoldListener* JniHelpRira::freeGold() { return found(routes().freeGold); }
JavaPackListener* JniHelpRira::station() { return found(routes().station); }

// Commands are compared exactly, case included: "payError" reaches the store listener's
// payError(), while "PayError" matches no branch and is dropped.
void JniHelpRira::noParamFun(const std::string& command) {
    if (command == "setHeadIcon") {
        // The Java layer has stored the chosen picture.
        eng::FileUtils::getInstance()->purgeCachedEntries();
        // Runs after the purge, so that the handler's file look-ups do not rest on entries cached
        // before the picture was stored.
        if (routes().headPicture) routes().headPicture();
    } else if (command == "exit") {
        PlatformAPI::leftGame();
    } else if (command == "paySuccess" || command == "payError" || command == "payCancel") {
        JavaStoreListener* shop = store();
        if (!shop) return;
        if (command == "paySuccess") {
            shop->paySuccess();
        } else if (command == "payError") {
            shop->payError();
        } else {
            // The outer condition admits three commands, so this branch can only be "payCancel". A
            // command added to the outer condition needs its own test here, or it would count as a
            // cancel.
            shop->payCancel();
        }
    } else if (command == "wxShareSuccess" || command == "nothingOnBoard") {
        JavaFreeGoldListener* panel = freeGold();
        if (!panel) return;
        if (command == "wxShareSuccess") {
            panel->wxShareSuccess();
        } else {
            panel->nothingOnBoard();
        }
    }
}

// The screen is looked up here as well as in the exported function, so a direct C++ call also does
// nothing without one. The forwarding methods below follow the same pattern.
void JniHelpRira::onGetDateInfo(const std::string& date) {
    if (JavaDateListener* p = profile()) p->setShengriLabel(date);
}

void JniHelpRira::onQLTMError(const std::string& t) {
    if (JavaStoreListener* shop = store()) shop->onQLTMError(t);
}

void JniHelpRira::onGetBoardInfo(const std::string& t) {
    if (JavaFreeGoldListener* panel = freeGold()) panel->onGetBoardInfo(t);
}

void JniHelpRira::receiveGMType(const std::string& payType, const std::string& productId) {
    if (JavaStoreListener* shop = store()) shop->receiveGMType(payType, productId);
}

void JniHelpRira::recordGooglePay(const std::string& purchaseData, const std::string& signature) {
    if (JavaStoreListener* shop = store()) shop->recordGooglePay(purchaseData, signature);
}

void JniHelpRira::onGooglePaySuccess(const std::string& purchaseData, const std::string& signature) {
    if (JavaStoreListener* shop = store()) shop->onGooglePaySuccess(purchaseData, signature);
}

// The percentage is passed on as received, with no range check.
void JniHelpRira::updateDownFilePro(int percent, const std::string& packName) {
    if (JavaPackListener* s = station()) s->showZIPLoadPercent(percent, packName);
}

// Goes to the handler and not to station(), so the end of a download is delivered even while no
// station is open.
void JniHelpRira::updateDownFileComplete(const std::string& packName) {
    if (routes().packLoaded) routes().packLoaded(packName);
}

// The exported functions read their texts only when a screen will hear them; the command of
// noParamFun is read always, since it names the screen.
extern "C" {

// The JVM derives this symbol from package, class and method name, so renaming any of them on one
// side only breaks the lookup by name.
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_noParamFun(JNIEnv* env, jclass, jstring command) {
    JniHelpRira::noParamFun(text(env, command));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGetDateInfo(JNIEnv* env, jclass, jstring date) {
    // Tested before text() so that no Java string is converted for an absent screen.
    if (!JniHelpRira::profile()) return;
    JniHelpRira::onGetDateInfo(text(env, date));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onQLTMError(JNIEnv* env, jclass, jstring t) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::onQLTMError(text(env, t));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGetBoardInfo(JNIEnv* env, jclass, jstring t) {
    if (!JniHelpRira::freeGold()) return;
    JniHelpRira::onGetBoardInfo(text(env, t));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGooglePaySuccess(JNIEnv* env, jclass, jstring purchaseData,
                                                                             jstring signature) {
    if (!JniHelpRira::store()) return;
    // Both arguments are plain strings, so swapping them would still compile; the order must match
    // the Java declaration.
    JniHelpRira::onGooglePaySuccess(text(env, purchaseData), text(env, signature));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_recordGooglePay(JNIEnv* env, jclass, jstring purchaseData,
                                                                          jstring signature) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::recordGooglePay(text(env, purchaseData), text(env, signature));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_receiveGMType(JNIEnv* env, jclass, jstring payType,
                                                                        jstring productId) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::receiveGMType(text(env, payType), text(env, productId));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_updateDownFilePro(JNIEnv* env, jclass, jint percent,
                                                                            jstring packName) {
    if (!JniHelpRira::station()) return;
    JniHelpRira::updateDownFilePro(static_cast<int>(percent), text(env, packName));
}

// The purge happens here and not in the class method, so C++ code that calls
// JniHelpRira::updateDownFileComplete directly keeps the cached entries.
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_updateDownFileComplete(JNIEnv* env, jclass,
                                                                                 jstring packName) {
    // The Java layer has written the pack's file.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    JniHelpRira::updateDownFileComplete(text(env, packName));
}

// Has C linkage and no Java_ prefix, which makes it a separate symbol from the class method of
// that name; the table below does not bind it. A null argument is logged as empty text, since %s
// needs a valid string.
JNIEXPORT void noParamFun(const char* packageName) {
    eng::log(" ======111packageName: %s", packageName ? packageName : "");
}

} // extern "C"

bool JniHelpRira::registerNatives(JNIEnv* env, jclass callbacks) {
    if (!env || !callbacks) return false;
    // JNINativeMethod holds its function as void*, so each typed function pointer is cast; the
    // compiler therefore cannot check a function against its descriptor.
    auto fn = [](auto* f) { return reinterpret_cast<void*>(f); };
    // JNI descriptors list the parameter types in parentheses, then the result:
    // "(ILjava/lang/String;)V" takes an int and a String and returns void. They must match the
    // Java declarations exactly, or registration fails.
    const char* oneText = "(Ljava/lang/String;)V";
    const char* twoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
    JNINativeMethod natives[] = {
        {const_cast<char*>("noParamFun"), const_cast<char*>(oneText),
         fn(&Java_com_tavek_quobrix_JniHelpRira_noParamFun)},
        {const_cast<char*>("onGetDateInfo"), const_cast<char*>(oneText),
         fn(&Java_com_tavek_quobrix_JniHelpRira_onGetDateInfo)},
        {const_cast<char*>("onQLTMError"), const_cast<char*>(oneText),
         fn(&Java_com_tavek_quobrix_JniHelpRira_onQLTMError)},
        {const_cast<char*>("onGetBoardInfo"), const_cast<char*>(oneText),
         fn(&Java_com_tavek_quobrix_JniHelpRira_onGetBoardInfo)},
        {const_cast<char*>("onGooglePaySuccess"), const_cast<char*>(twoTexts),
         fn(&Java_com_tavek_quobrix_JniHelpRira_onGooglePaySuccess)},
        {const_cast<char*>("recordGooglePay"), const_cast<char*>(twoTexts),
         fn(&Java_com_tavek_quobrix_JniHelpRira_recordGooglePay)},
        {const_cast<char*>("receiveGMType"), const_cast<char*>(twoTexts),
         fn(&Java_com_tavek_quobrix_JniHelpRira_receiveGMType)},
        {const_cast<char*>("updateDownFilePro"), const_cast<char*>("(ILjava/lang/String;)V"),
         fn(&Java_com_tavek_quobrix_JniHelpRira_updateDownFilePro)},
        {const_cast<char*>("updateDownFileComplete"), const_cast<char*>(oneText),
         fn(&Java_com_tavek_quobrix_JniHelpRira_updateDownFileComplete)},
    };
    // The count comes from the array itself, so a new row needs no other change here.
    if (env->RegisterNatives(callbacks, natives, static_cast<jint>(std::size(natives))) == JNI_OK) return true;
    // A failed registration leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared.
    if (env->ExceptionCheck()) env->ExceptionClear();
    eng::log("JniHelpRira: the Java class lacks one of the native methods");
    return false;
}
