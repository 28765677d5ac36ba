package com.tavek.quobrix;

import fishhall.host.JavaLayer;

// The phone's activity as the desktop host plays it: the store and the head-picture chooser,
// which answer through JniHelpRira as the phone's do, and the device queries the game makes at
// launch and at the table, answered with empty texts and harmless values.
public final class AppActivity {
    private AppActivity() {}

    // The folder the head-picture chooser stores its cut pictures in.
    public static void setStorePath(String path) { JavaLayer.chooser().setFolder(path); }

    // The head-picture chooser opens; its picture comes back when the host is asked for
    // "setHeadIcon" (--java setHeadIcon@SECONDS), as a player would pick one.
    public static void showGITView() { JavaLayer.log("the head-picture chooser is open"); }

    // The mini-game packs: downloaded from the address into the game's folder, with progress and
    // completion reported through JniHelpRira as the phone's download reports them.
    public static void urlDownZip(String url, String path) { JavaLayer.downloads().start(url, path); }

    // The desktop's network counts as the phone's Wi-Fi: the station downloads without asking.
    public static int getNetType() { return 2; }

    // The store: the purchase of a pre-ordered product, answered after a short wait.
    public static void tpBuyItem(String params) { JavaLayer.store().buy(params); }

    // A desktop has no device identifiers and no analytics: the answers the game takes anyway
    // when a method is missing, given here so that the log stays readable.
    public static String getAppVersionName() { return "1.0.0"; }
    public static String getUDID() { return ""; }
    public static String getDeviceName() { return ""; }
    public static String getMacString() { return ""; }
    public static String getADIDString() { return ""; }
    public static String getSerialString() { return ""; }
    public static String getImeiString() { return ""; }
    public static String getProductString() { return ""; }
    public static String getModelString() { return ""; }
    public static String getHardwareString() { return ""; }
    public static String getDeviceString() { return ""; }
    public static String getBrandString() { return ""; }
    public static String getBootloaderString() { return ""; }
    public static String getBOARDString() { return ""; }
    public static String getLinenumberString() { return ""; }
    public static String getDeviceidStrString() { return ""; }
    public static String getSubscribidStrString() { return ""; }
    public static void setTalkingDataAccountIDAndLevel(String id, String level) {}
    public static void setTalkingDataAccountIDAndSex(String id, String sex) {}
    public static void setTalkingDataAccountIDAndAge(String id, String age) {}
    public static void talkingDataStatisticsEvent(String event, String user, String level, String type, String label,
                                                  String value) {}
    public static void onChargeRequstByTDGA(String order, String text, String amount) {}
    public static void onChargeSuccessByTDGA(String order) {}
    public static void umcRealPay(String text) {}
    public static void umcExtraBonus(String text) {}
    // The desktop's window neither dims nor limits touches, and it runs on mains: the table's
    // battery bar shows full.
    public static void setScreenOn(boolean on) {}
    public static void setMultiTouched(boolean on) {}
    public static int getBatteryPercent() { return 100; }
}
