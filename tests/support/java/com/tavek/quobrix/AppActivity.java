package com.tavek.quobrix;

// A stand-in for the application's activity in tests of the platform facade: every method records
// its name and arguments, and the answers come from fields the test sets.
public final class AppActivity {
    private static final StringBuilder calls = new StringBuilder();
    private static String version = "1.3.5";
    private static int battery = 55;
    private static boolean wechat = true;

    private AppActivity() {}

    private static void record(String name, Object... args) {
        calls.append(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) calls.append('|');
            calls.append(args[i]);
        }
        calls.append(");");
    }

    // Controls of the test.
    public static String takeCalls() {
        String out = calls.toString();
        calls.setLength(0);
        return out;
    }
    public static void setVersion(String v) { version = v; }
    public static void setBattery(int b) { battery = b; }
    public static void setWechat(boolean on) { wechat = on; }

    public static void saveUDID() { record("saveUDID"); }
    public static void showGITView() { record("showGITView"); }
    public static void setStorePath(String path) { record("setStorePath", path); }
    public static int getNetType() { record("getNetType"); return 2; }
    public static int getBatteryPercent() { record("getBatteryPercent"); return battery; }
    public static void pasteStringToBoard(String text) { record("pasteStringToBoard", text); }
    public static void callTelphone(String number) { record("callTelphone", number); }
    public static void setScreenOn(boolean on) { record("setScreenOn", on); }
    public static void openUrl(String url) { record("openUrl", url); }
    public static void openUrlInApp(String url) { record("openUrlInApp", url); }
    public static void getBoardInfo() { record("getBoardInfo"); }
    public static boolean isWXAppInstalled() { record("isWXAppInstalled"); return wechat; }
    public static void wxShareLink(String text) { record("wxShareLink", text); }
    public static void shareOnFB(String text) { record("shareOnFB", text); }
    public static void screenShot() { record("screenShot"); }
    public static void setTalkingDataAccountIDAndLevel(String id, String level) { record("tdLevel", id, level); }
    public static void onChargeRequstByTDGA(String order, String text, String amount) {
        record("charge", order, text.length(), amount);
    }
    public static void onChargeSuccessByTDGA(String order) { record("charged", order); }
    public static void umcRealPay(String text) { record("realPay", text); }
    // The store: the purchase's parameter text is kept for the test, which then plays the store's
    // answers through JniHelpRira.
    public static void tpBuyItem(String params) { record("tpBuyItem", params); }
    public static boolean containsEmoji(String text) { return text.codePoints().anyMatch(c -> c >= 0x1F300); }
    public static void urlDownZip(String url, String path) { record("urlDownZip", url, path); }
    public static void talkingDataStatisticsEvent(String event, String user, String level, String type, String label,
                                                  String value) {
        record("event", event, user, level, type, label, value);
    }
    public static void addLocalNoti(String text, int seconds) { record("addLocalNoti", text, seconds); }
    public static String getUDID() { return "device-42"; }
    public static String getAppVersionName() { return version; }
    public static void showDataPicker(String date) { record("showDataPicker", date); }
    public static String getMacString() { return "02:00:00:00:00:00"; }
    public static String getImeiString() { return "imei-1"; }
}
