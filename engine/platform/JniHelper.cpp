/*
 * Calls static Java methods from C++ and converts strings between UTF-8 and the UTF-16 that Java
 * uses. setJavaVM() has to run first; until then getEnv() returns null and calls report false. A
 * call checks its signature against the arguments, gets the thread's JNIEnv (attaching the thread
 * if needed), looks up class and method, converts the arguments, invokes the method and releases
 * its local references. Java exceptions are cleared on the way, so C++ callers see only a false
 * result and a log line.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Atomic because any thread may ask for the JVM while another one stores it.
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that we attached, when that thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
// One per thread. vm stays null unless getEnv() attached this thread, so threads attached by the
// JVM or by other code are not detached here.
thread_local AttachedThread t_attached;

// Returns whether an exception was pending. Most JNI functions must not be called while one is, so
// it has to be cleared before normal work goes on.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe(); // the Java stack trace goes to stderr
    env->ExceptionClear();
    return true;
}

// Parameter kinds and result kind of a signature such as "(Ljava/lang/String;IZ)V"; false when
// it holds a type that calls through this helper cannot carry.
bool parseSignature(const std::string& sig, std::vector<JniArg::Kind>& params, char& result) {
    static const std::string kString = "Ljava/lang/String;";
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        if (sig[i] == 'I') {
            params.push_back(JniArg::Kind::INT);
            ++i;
        } else if (sig[i] == 'Z') {
            params.push_back(JniArg::Kind::BOOLEAN);
            ++i;
        } else if (sig.compare(i, kString.size(), kString) == 0) {
            params.push_back(JniArg::Kind::STRING);
            i += kString.size();
        } else {
            return false;
        }
    }
    // Reached with i at the closing parenthesis, or at the end of the text if there is none, which
    // is an error.
    if (i >= sig.size()) return false;
    std::string ret = sig.substr(i + 1);
    if (ret == "V" || ret == "I" || ret == "Z") {
        result = ret[0];
        return true;
    }
    if (ret == kString) {
        // 'S' is this helper's own mark for a String result, as JNI has no one-letter code for it.
        // For "(Ljava/lang/String;IZ)V" the outcome is STRING, INT, BOOLEAN and 'V'.
        result = 'S';
        return true;
    }
    return false;
}

// The lead byte tells the length and each following byte carries six bits. U+20AC takes the
// three-byte branch and becomes E2 82 AC. The caller must already have replaced lone surrogates,
// which are not checked here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    // JNI_EDETACHED just means this thread is not known to the JVM yet, which attaching cures;
    // other codes are real failures.
    if (rc != JNI_EDETACHED) {
        log("JniHelper: GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JniHelper: cannot attach the thread to the JVM");
        return nullptr;
    }
    // Arms the thread-local destructor, so the thread is detached when it ends. Later calls on
    // this thread get JNI_OK from GetEnv and do not attach again.
    t_attached.vm = vm;
    return env;
}

// On success info.classID is a local reference that the caller must delete, as call() does. On
// failure info is left in its default state and no exception stays pending.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                                    const std::string& signature) {
    info = JniMethodInfo();
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        env->ExceptionClear(); // NoClassDefFoundError: expected when the class is absent
        log("JniHelper: class %s not found", className.c_str());
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName.c_str(), signature.c_str());
    if (!method) {
        env->ExceptionClear(); // NoSuchMethodError
        env->DeleteLocalRef(cls);
        log("JniHelper: static method %s.%s%s not found", className.c_str(), methodName.c_str(), signature.c_str());
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

bool JniHelper::call(const std::string& className, const std::string& methodName, const std::string& signature,
                     char resultKind, const std::vector<JniArg>& args, Result& out) {
    if (!g_vm.load()) return false; // no Java layer here: the caller's default applies

    std::vector<JniArg::Kind> params;
    char declaredResult = 0;
    // The A-suffixed call functions take untyped jvalue unions and trust the caller, so count,
    // kinds and result are compared here. A mismatch would otherwise make Java read the wrong
    // union member.
    bool matches = parseSignature(signature, params, declaredResult) && declaredResult == resultKind &&
                   params.size() == args.size();
    for (size_t i = 0; matches && i < params.size(); ++i) matches = params[i] == args[i].kind();
    if (!matches) {
        log("JniHelper: signature %s of %s.%s does not fit the call", signature.c_str(), className.c_str(),
            methodName.c_str());
        return false;
    }

    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return false;
    JNIEnv* env = info.env;

    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    bool ok = true;
    for (size_t i = 0; i < args.size(); ++i) {
        switch (args[i].kind()) {
        case JniArg::Kind::INT: values[i].i = args[i].intValue(); break;
        case JniArg::Kind::BOOLEAN: values[i].z = args[i].boolValue() ? JNI_TRUE : JNI_FALSE; break;
        case JniArg::Kind::STRING: {
            jstring s = newString(env, args[i].text());
            // After a failed conversion the loop still finishes, but the Java method is not
            // called. The null is stored in locals too, which is why the clean-up tests each
            // entry.
            if (!s) ok = false;
            values[i].l = s;
            locals.push_back(s);
            break;
        }
        }
    }

    if (ok) {
        const jvalue* a = values.empty() ? nullptr : values.data();
        switch (resultKind) {
        case 'V': env->CallStaticVoidMethodA(info.classID, info.methodID, a); break;
        case 'I': out.i = env->CallStaticIntMethodA(info.classID, info.methodID, a); break;
        case 'Z': out.z = env->CallStaticBooleanMethodA(info.classID, info.methodID, a) == JNI_TRUE; break;
        case 'S': {
            jobject r = env->CallStaticObjectMethodA(info.classID, info.methodID, a);
            // With an exception pending there is no usable result, and the string functions must
            // not be called.
            if (!env->ExceptionCheck()) out.s = jstringToString(env, static_cast<jstring>(r));
            if (r) env->DeleteLocalRef(r);
            break;
        }
        }
    }
    // Has to come after the invocation and before the return, or the exception would surface in
    // some later, unrelated JNI call.
    if (clearException(env)) {
        log("JniHelper: %s.%s threw", className.c_str(), methodName.c_str());
        ok = false;
    }
    // Local references are otherwise freed only when control returns to Java or the thread
    // detaches, so a long-lived native thread would pile them up.
    for (jobject l : locals)
        if (l) env->DeleteLocalRef(l);
    env->DeleteLocalRef(info.classID);
    // A failed call leaves no half-filled result behind.
    if (!ok) out = Result();
    return ok;
}

// Null input or a failed GetStringChars gives an empty string, which callers cannot tell from an
// empty Java string. The characters are released once they have been converted.
std::string JniHelper::jstringToString(JNIEnv* env, jstring s) {
    if (!env || !s) return std::string();
    jsize length = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return std::string();
    }
    std::string result = utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    env->ReleaseStringChars(s, chars);
    return result;
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    std::u16string u = utf8ToUtf16(utf8);
    // NewString takes UTF-16 with an explicit length, so embedded zeros and characters beyond
    // U+FFFF survive. NewStringUTF would expect JNI's modified UTF-8 instead.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
    if (!s) clearException(env); // OutOfMemoryError
    return s;
}

// Never fails: bytes that do not form a character become U+FFFD. min is the smallest value that
// needs the sequence's length, which is how overlong forms are caught: C0 80 decodes to 0, below
// 0x80.
std::u16string JniHelper::utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    // Enough for the whole result, since no sequence gives more units than it has bytes; four
    // bytes give two.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        char32_t c;
        size_t len;
        char32_t min;
        if (b < 0x80) {
            c = b, len = 1, min = 0;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F, len = 2, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, len = 3, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07, len = 4, min = 0x10000;
        } else {
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        // Checks that the whole sequence fits before the loop reads its continuation bytes.
        bool valid = i + len <= n;
        for (size_t k = 1; valid && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, encoded surrogates and values past U+10FFFF are not characters.
        if (!valid || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(static_cast<char16_t>(kReplacement));
            // Skips only the lead byte, so a valid character right after a broken sequence is
            // still found. A cut-off E2 82 gives two replacements, one per byte.
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // Splits the remaining 20 bits into a surrogate pair: U+1F600 leaves F600, whose upper
            // part 3D gives D83D and lower part 200 gives DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += len;
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const char16_t* s, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t c = s[i];
        // Checks i + 1 before looking at the second half, so a high surrogate at the very end
        // falls through to the replacement.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Reverses the split in utf8ToUtf16: D83D DE00 gives 10000 + F400 + 200 = 1F600 in
            // hex. The extra ++i then consumes the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement; // a lone surrogate
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace eng
