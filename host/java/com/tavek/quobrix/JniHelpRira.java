package com.tavek.quobrix;

// The application's class of native callbacks, as the phone's Java layer declares it; the host
// binds the game's exported functions to these methods.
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
