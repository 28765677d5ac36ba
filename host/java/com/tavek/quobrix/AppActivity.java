package com.tavek.quobrix;

import fishhall.host.JavaLayer;

// The phone's activity as the desktop host plays it: the store and the head-picture chooser,
// which answer through JniHelpRira as the phone's do. Every other method the game calls is missing
// here, so the game takes its defaults for them, as it does without a Java layer.
public final class AppActivity {
    private AppActivity() {}

    // The folder the head-picture chooser stores its cut pictures in.
    public static void setStorePath(String path) { JavaLayer.chooser().setFolder(path); }

    // The head-picture chooser opens; its picture comes back when the host is asked for
    // "setHeadIcon" (--java setHeadIcon@SECONDS), as a player would pick one.
    public static void showGITView() { JavaLayer.log("the head-picture chooser is open"); }

    // The store: the purchase of a pre-ordered product, answered after a short wait.
    public static void tpBuyItem(String params) { JavaLayer.store().buy(params); }
}
