#pragma once
// Calls into the Java layer of the application through real JNI: static methods of a Java class,
// found by class path ("com/example/App"), method name and JNI signature ("(Ljava/lang/String;I)Z").
//
// Arguments may be texts (std::string or const char*), ints and bools; results void, int,
// boolean or String. The signature is checked against the arguments and the asked result before
// anything reaches the JVM, since a mismatch there would corrupt its stack.
//
// Every call says whether it reached the method: with no JVM attached, an unknown class or
// method, a mismatched signature or a Java exception (which is cleared), the call reports the
// method missing (false / an empty optional) and the caller applies its default.
//
// Texts cross the boundary as real UTF-8 on our side and UTF-16 on Java's, so characters beyond
// the basic plane (emoji) survive both ways; JNI's own "modified UTF-8" functions are not used.
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

// One argument of a Java call: a text, an int or a bool.
class JniArg {
public:
    enum class Kind { STRING, INT, BOOLEAN };
    JniArg(const std::string& s) : kind_(Kind::STRING), text_(s) {}
    JniArg(const char* s) : kind_(Kind::STRING), text_(s ? s : "") {}
    JniArg(int i) : kind_(Kind::INT), int_(i) {}
    JniArg(bool b) : kind_(Kind::BOOLEAN), bool_(b) {}

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    int intValue() const { return int_; }
    bool boolValue() const { return bool_; }

private:
    Kind kind_;
    std::string text_;
    int int_ = 0;
    bool bool_ = false;
};

class JniHelper {
public:
    // The JVM the calls go to; nullptr detaches (every call then reports the method missing).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's JNIEnv, attaching the thread to the JVM when it is not yet (it is
    // detached again when the thread ends). nullptr without a JVM.
    static JNIEnv* getEnv();

    // Looks a static method up; false (with any Java exception cleared) when it is not there.
    static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                                    const std::string& signature);

    template <typename... Args>
    static bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const Args&... args) {
        Result r;
        return call(className, methodName, signature, 'V', {JniArg(args)...}, r);
    }

    template <typename... Args>
    static std::optional<int> callStaticIntMethod(const std::string& className, const std::string& methodName,
                                                  const std::string& signature, const Args&... args) {
        Result r;
        if (!call(className, methodName, signature, 'I', {JniArg(args)...}, r)) return std::nullopt;
        return r.i;
    }

    template <typename... Args>
    static std::optional<bool> callStaticBooleanMethod(const std::string& className, const std::string& methodName,
                                                       const std::string& signature, const Args&... args) {
        Result r;
        if (!call(className, methodName, signature, 'Z', {JniArg(args)...}, r)) return std::nullopt;
        return r.z;
    }

    // A null String from Java arrives as "".
    template <typename... Args>
    static std::optional<std::string> callStaticStringMethod(const std::string& className,
                                                             const std::string& methodName,
                                                             const std::string& signature, const Args&... args) {
        Result r;
        if (!call(className, methodName, signature, 'S', {JniArg(args)...}, r)) return std::nullopt;
        return r.s;
    }

    // Text conversions for native entry points: a Java String as UTF-8 ("" for null), and a new
    // Java String (a local reference) from UTF-8; invalid bytes become U+FFFD.
    static std::string jstringToString(JNIEnv* env, jstring s);
    static jstring newString(JNIEnv* env, const std::string& utf8);

    static std::u16string utf8ToUtf16(const std::string& utf8);
    static std::string utf16ToUtf8(const char16_t* s, size_t length);

private:
    struct Result {
        int i = 0;
        bool z = false;
        std::string s;
    };
    // resultKind: 'V', 'I', 'Z' or 'S' (java.lang.String).
    static bool call(const std::string& className, const std::string& methodName, const std::string& signature,
                     char resultKind, const std::vector<JniArg>& args, Result& out);
};

} // namespace eng
