#pragma once
// Captures the screen into a picture file and reports the outcome to a completion, at the start of
// the next frame. Capturing needs a drawing backend; without one every capture reports failure.
#include <functional>
#include <string>

namespace eng {

class ScreenCapture {
public:
    // Writes the current screen to the given full path; true when the file was written. The
    // drawing backend installs it; an empty function removes it.
    using Backend = std::function<bool(const std::string& path)>;
    static void setCaptureBackend(Backend backend);
    static bool hasCaptureBackend();

    // `filename` relative to the writable folder unless absolute. The completion gets whether
    // the picture was written and its full path.
    static void captureScreen(std::function<void(bool succeeded, const std::string& path)> completion,
                              const std::string& filename);
};

} // namespace eng
