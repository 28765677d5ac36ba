#pragma once
// The native methods of the Java layer's class com.tavek.quobrix.JniHelpRira, through which the
// Java layer reports what it did for the game: store payments, the date picker, the head-picture
// chooser, clipboard reads, sharing and mini-game pack downloads. The Java layer calls the
// exported functions Java_com_tavek_quobrix_JniHelpRira_<method> on the frame thread; each one
// finds the screen that asked for the result under its layer key and tells it. A call whose
// screen is not there does nothing and reads none of its arguments.
//
// The screens are found through finders that the composition root installs (the UI controller's
// layer map), and the two calls that need no screen (a new head picture, a finished pack
// download) go to handlers it installs, so that this layer names no screen.
//
// A phone's JVM finds the exported functions by their names in the loaded library; a JVM started
// on the desktop (the host, the tests) is given them with registerNatives.
#include <jni.h>

#include <functional>
#include <string>

// What the shop (layer key 8) hears from the store, one operation per Java callback.
class JavaStoreListener {
public:
    // The commands of noParamFun: the store took the payment, refused it, or the player
    // cancelled it.
    virtual void paySuccess() = 0;
    virtual void payError() = 0;
    virtual void payCancel() = 0;
    // The payment partner's error text.
    virtual void onQLTMError(const std::string& text) = 0;
    // The payment channel chosen for a product.
    virtual void receiveGMType(const std::string& payType, const std::string& productId) = 0;
    // A purchase to keep until the hall server confirms it, and a purchase to have checked.
    virtual void recordGooglePay(const std::string& purchaseData, const std::string& signature) = 0;
    virtual void onGooglePaySuccess(const std::string& purchaseData, const std::string& signature) = 0;

protected:
    ~JavaStoreListener() = default;
};

// What the own profile (layer key 10) hears from the platform: the date picked in its date picker.
class JavaDateListener {
public:
    // Year-month-day: four digits, two and two joined by '-'.
    virtual void setShengriLabel(const std::string& date) = 0;

protected:
    ~JavaDateListener() = default;
};

// What the free-gold panel (layer key 20) hears: the clipboard's text, a finished share, and an
// empty clipboard (whose notice the panel shows 0.2 s later).
class JavaFreeGoldListener {
public:
    virtual void onGetBoardInfo(const std::string& text) = 0;
    virtual void wxShareSuccess() = 0;
    virtual void nothingOnBoard() = 0;

protected:
    ~JavaFreeGoldListener() = default;
};

// What the mini-game station (layer key 49) hears of its packs: the Java layer's download
// progress, and (from the UI controller, once a finished pack is unpacked) which pack is ready.
class JavaPackListener {
public:
    virtual void showZIPLoadPercent(int percent, const std::string& packName) = 0;
    virtual void onBJResUnZIP() = 0;
    virtual void onSLWHResUnZIP() = 0;
    virtual void onFQZSResUnZIP() = 0;
    virtual void onSGJResUnZIP() = 0;
    // The finished pack could not be unpacked whole: nothing of it was kept.
    virtual void onPackFailed(const std::string& packName) { (void)packName; }

protected:
    ~JavaPackListener() = default;
};

class JniHelpRira {
public:
    // Finders of the screens: the screen registered under its key, or null while there is none.
    // Null uninstalls.
    using StoreFinder = std::function<JavaStoreListener*()>;
    using DateFinder = std::function<JavaDateListener*()>;
    using FreeGoldFinder = std::function<JavaFreeGoldListener*()>;
    using PackFinder = std::function<JavaPackListener*()>;
    static void setStoreFinder(StoreFinder finder);
    static void setDateFinder(DateFinder finder);
    static void setFreeGoldFinder(FreeGoldFinder finder);
    static void setPackFinder(PackFinder finder);
    // The head-picture chooser stored a new picture ("setHeadIcon"): the upload starts.
    static void setHeadPictureHandler(std::function<void()> handler);
    // A pack download finished (updateDownFileComplete): the pack is unpacked, open station or not.
    static void setPackLoadedHandler(std::function<void(const std::string& packName)> handler);

    // What the exported functions do once their texts are read. Commands are exact names;
    // any other command does nothing.
    static void noParamFun(const std::string& command);
    static void onGetDateInfo(const std::string& date);
    static void onQLTMError(const std::string& text);
    static void onGetBoardInfo(const std::string& text);
    static void receiveGMType(const std::string& payType, const std::string& productId);
    static void recordGooglePay(const std::string& purchaseData, const std::string& signature);
    static void onGooglePaySuccess(const std::string& purchaseData, const std::string& signature);
    static void updateDownFilePro(int percent, const std::string& packName);
    static void updateDownFileComplete(const std::string& packName);

    // The screens when they are found.
    static JavaStoreListener* store();
    static JavaDateListener* profile();
    static JavaFreeGoldListener* freeGold();
    static JavaPackListener* station();

    // Binds every native method of the Java class `callbacks` (com.tavek.quobrix.JniHelpRira) to
    // its exported function; false (with the Java exception cleared) when the class lacks one.
    static bool registerNatives(JNIEnv* env, jclass callbacks);
};

extern "C" {
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_noParamFun(JNIEnv* env, jclass, jstring command);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGetDateInfo(JNIEnv* env, jclass, jstring date);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onQLTMError(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGetBoardInfo(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGooglePaySuccess(JNIEnv* env, jclass, jstring purchaseData,
                                                                             jstring signature);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_recordGooglePay(JNIEnv* env, jclass, jstring purchaseData,
                                                                          jstring signature);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_receiveGMType(JNIEnv* env, jclass, jstring payType,
                                                                        jstring productId);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_updateDownFilePro(JNIEnv* env, jclass, jint percent,
                                                                            jstring packName);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_updateDownFileComplete(JNIEnv* env, jclass, jstring packName);
// A plain export that only logs its argument; nothing calls it.
JNIEXPORT void noParamFun(const char* packageName);
}
