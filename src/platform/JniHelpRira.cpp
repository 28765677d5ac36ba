#include "platform/JniHelpRira.h"

#include "engine/platform/JniHelper.h"

#include <utility>

namespace {

JniHelpRira::StoreFinder& finder() {
    static JniHelpRira::StoreFinder f;
    return f;
}

JniHelpRira::DateFinder& dateFinder() {
    static JniHelpRira::DateFinder f;
    return f;
}

std::string text(JNIEnv* env, jstring s) { return eng::JniHelper::jstringToString(env, s); }

} // namespace

void JniHelpRira::setStoreFinder(StoreFinder f) { finder() = std::move(f); }

void JniHelpRira::setDateFinder(DateFinder f) { dateFinder() = std::move(f); }

void JniHelpRira::onGetDateInfo(const std::string& date) {
    if (JavaDateListener* profile = dateFinder() ? dateFinder()() : nullptr) profile->setShengriLabel(date);
}

JavaStoreListener* JniHelpRira::store() { return finder() ? finder()() : nullptr; }

void JniHelpRira::noParamFun(const std::string& command) {
    JavaStoreListener* shop = store();
    if (!shop) return;
    if (command == "paySuccess") {
        shop->paySuccess();
    } else if (command == "payError") {
        shop->payError();
    } else if (command == "payCancel") {
        shop->payCancel();
    }
}

void JniHelpRira::onQLTMError(const std::string& t) {
    if (JavaStoreListener* shop = store()) shop->onQLTMError(t);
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

// The exported functions read their texts only when a shop will hear them.
extern "C" {

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_noParamFun(JNIEnv* env, jclass, jstring command) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::noParamFun(text(env, command));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onQLTMError(JNIEnv* env, jclass, jstring t) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::onQLTMError(text(env, t));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_receiveGMType(JNIEnv* env, jclass, jstring payType,
                                                                       jstring productId) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::receiveGMType(text(env, payType), text(env, productId));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_recordGooglePay(JNIEnv* env, jclass, jstring purchaseData,
                                                                         jstring signature) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::recordGooglePay(text(env, purchaseData), text(env, signature));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGooglePaySuccess(JNIEnv* env, jclass,
                                                                            jstring purchaseData, jstring signature) {
    if (!JniHelpRira::store()) return;
    JniHelpRira::onGooglePaySuccess(text(env, purchaseData), text(env, signature));
}

JNIEXPORT void JNICALL Java_com_tavek_quobrix_JniHelpRira_onGetDateInfo(JNIEnv* env, jclass, jstring date) {
    JniHelpRira::onGetDateInfo(text(env, date));
}

} // extern "C"
