package com.tavek.quobrix;

// A stand-in for the application's class of native callbacks: the test binds the game's exported
// functions to these methods and calls them as the Java layer would.
public final class JniHelpRira {
    private JniHelpRira() {}

    public static native void noParamFun(String command);
    public static native void onGetDateInfo(String date);
    public static native void onQLTMError(String text);
    public static native void onGetBoardInfo(String text);
    public static native void onGooglePaySuccess(String purchaseData, String signature);
    public static native void recordGooglePay(String purchaseData, String signature);
    public static native void receiveGMType(String payType, String productId);
    public static native void updateDownFilePro(int percent, String packName);
    public static native void updateDownFileComplete(String packName);
}
