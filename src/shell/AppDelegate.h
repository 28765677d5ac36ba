#pragma once
// The application object: what happens from the moment the platform hands over control until the
// loading screen runs, and on each move to the background and back.
#include <cstdint>

class AppDelegate {
public:
    // Frame interval: 40 frames a second.
    static constexpr double kFrameInterval = 0.025;

    // Once: engine settings, the start archive "h" unpacked on first run (and on each launch
    // until it unpacks), the scene, the language table and the update check. Returns true.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The texture-archive key handed to the engine (a setting of the build).
    const uint32_t* getTextureKey() const { return textureKey_; }

private:
    // Wires the hooks the data, network and platform layers leave for the controller.
    void installHooks();

    uint32_t textureKey_[4] = {};
};
