package fishhall.probe;

// A stand-in for the application's Java layer in tests of the JNI bridge: it records what the
// native side sends, answers with values derived from the arguments, and calls native methods
// that the test registers.
public final class JniProbe {
    private static final StringBuilder calls = new StringBuilder();

    private JniProbe() {}

    public static void record(String text, int number, boolean flag) {
        calls.append("record(").append(text).append(',').append(number).append(',').append(flag).append(");");
    }

    public static void noArgs() {
        calls.append("noArgs();");
    }

    public static int add(int a, int b) {
        return a + b;
    }

    public static boolean isLonger(String text, int length) {
        return text.length() > length;
    }

    // Answers with the text and its length in UTF-16 units, so that a text mangled on its way
    // in shows up in the answer.
    public static String echo(String text) {
        return "echo:" + text + ":" + text.length();
    }

    public static String nothing() {
        return null;
    }

    public static String takeCalls() {
        String s = calls.toString();
        calls.setLength(0);
        return s;
    }

    public static void fail(String why) {
        throw new IllegalStateException(why);
    }

    // Implemented by the test in C++ through RegisterNatives.
    private static native int nativeTwice(int value);
    private static native void nativeNotify(String text);

    public static int callNativeTwice(int value) {
        return nativeTwice(value) + 1;
    }

    public static void notifyNative(String text) {
        nativeNotify("from java: " + text);
    }
}
