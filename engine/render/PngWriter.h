#pragma once
// Writes RGBA pixels as PNG files with libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Canvas;

class PngWriter {
public:
    // PNG bytes of `width` x `height` straight-alpha RGBA pixels, rows from the top; empty when
    // the sizes do not match the pixels or libpng fails.
    static std::vector<uint8_t> encode(const uint8_t* rgba, int width, int height);
    static std::vector<uint8_t> encode(const Canvas& canvas);
    // Writes the canvas to `fullPath` (atomically, creating the folder); false on failure, with
    // one log line.
    static bool writeFile(const Canvas& canvas, const std::string& fullPath);
};

} // namespace eng
