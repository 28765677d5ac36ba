#pragma once
// Pictures of the running screen. Nothing is drawn unless asked for: a capture through the
// engine's ScreenCapture (once installCaptureBackend has wired it here), a direct capture, or a
// screenshot scheduled at a game time, which watches the frames through the director's frame
// observer only while one is pending.
#include <functional>
#include <string>

#include "engine/render/Canvas.h"

namespace eng {

class Renderer;

class FrameCapture {
public:
    using Done = std::function<void(bool written, const std::string& path)>;

    // The renderer every capture draws with (made on first use, kept for the process: its fonts
    // and glyphs are worth keeping).
    static Renderer& renderer();

    // The running scene drawn now into a frame of the design size (the background only when
    // there is no scene).
    static Canvas captureFrame();
    // Writes captureFrame() as a PNG to `fullPath`; false when it cannot be written.
    static bool writeScreenshot(const std::string& fullPath);

    // Makes ScreenCapture::captureScreen write its pictures through writeScreenshot.
    static void installCaptureBackend();

    // Writes the screen to `fullPath` at the end of the frame in which `seconds` of game time
    // (frame steps) have passed from now; 0 means the end of the next frame. `done` gets the
    // outcome.
    static void scheduleScreenshot(const std::string& fullPath, float seconds, Done done = nullptr);
    static size_t pendingScreenshots();
    // Drops every pending screenshot (the director's reset does it too).
    static void cancelScreenshots();

private:
    static void onFrame();
};

} // namespace eng
