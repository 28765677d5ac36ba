#pragma once
// The phone's Java layer on the desktop: a real JVM holding the host's stand-in classes
// (host/java), with the game's native entry points bound to the Java class JniHelpRira. The game
// reaches it through the engine's JNI helper as it reaches the phone's; the stand-in answers the
// store's purchases after a short wait and makes the callbacks the host is asked for, each on
// the frame thread.
#include <string>

class HostJava {
public:
    // How the stand-in store answers a purchase.
    static bool isStoreAnswer(const std::string& answer);

    // Starts the JVM with the classes of `classPath`, binds the natives and sets the store's
    // answer ("purchase", "cancel" or "error"); false, with a line on stderr, when no JVM could be
    // started (the game then runs without a Java layer and takes its defaults).
    static bool start(const std::string& classPath, const std::string& storeAnswer);
    static bool isStarted();
    // How many times the game has called the store so far.
    static long storeCalls();
    // The frame's game time: the stand-in's answers due by now reach the game.
    static void advance(float seconds);
    // One callback of the Java layer by name ("setHeadIcon", "payCancel", "onGetDateInfo", ...)
    // with its argument; false when there is no Java layer or the stand-in cannot make it.
    static bool deliver(const std::string& name, const std::string& argument);
    // The JVM and the engine's link to it go (the JVM itself stays until the process ends: a
    // process can create only one).
    static void detach();
};
