#pragma once
// The native methods of the Java layer's class com.tavek.quobrix.JniHelpRira that report the
// store's purchases: the Java layer calls the exported functions
// Java_com_tavek_quobrix_JniHelpRira_<method> on the frame thread, and each one finds the shop
// (which listens for the whole run, shown or hidden) and tells it. A call that finds no shop does
// nothing and reads none of its arguments.
//
// The shop is found through a finder that the layers above install (the UI controller's layer
// map), so that this layer names no screen.
#include <jni.h>

#include <functional>
#include <string>

// What the shop hears from the store, one operation per Java callback.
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

// What the own profile hears from the platform: the date picked in its date picker.
class JavaDateListener {
public:
    // Year-month-day: four digits, two and two joined by '-'.
    virtual void setShengriLabel(const std::string& date) = 0;

protected:
    ~JavaDateListener() = default;
};

class JniHelpRira {
public:
    using DateFinder = std::function<JavaDateListener*()>;
    // The open profile, or null while there is none. Null uninstalls.
    static void setDateFinder(DateFinder finder);
    // onGetDateInfo: the picked date goes to the profile when one is found.
    static void onGetDateInfo(const std::string& date);

    using StoreFinder = std::function<JavaStoreListener*()>;
    // The shop, or null while there is none. Null uninstalls.
    static void setStoreFinder(StoreFinder finder);

    // What the exported functions do once their texts are read; exact command names.
    static void noParamFun(const std::string& command);
    static void onQLTMError(const std::string& text);
    static void receiveGMType(const std::string& payType, const std::string& productId);
    static void recordGooglePay(const std::string& purchaseData, const std::string& signature);
    static void onGooglePaySuccess(const std::string& purchaseData, const std::string& signature);

    // The shop when one is found.
    static JavaStoreListener* store();
};

extern "C" {
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_noParamFun(JNIEnv* env, jclass, jstring command);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onQLTMError(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_receiveGMType(JNIEnv* env, jclass, jstring payType,
                                                                       jstring productId);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_recordGooglePay(JNIEnv* env, jclass, jstring purchaseData,
                                                                         jstring signature);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGooglePaySuccess(JNIEnv* env, jclass,
                                                                            jstring purchaseData, jstring signature);
JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGetDateInfo(JNIEnv* env, jclass, jstring date);
}
