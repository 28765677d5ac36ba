/*
 * Turns RGBA pixels into PNG bytes in memory and can store them in a file. A canvas is first read
 * out as straight-alpha pixels, which then go through the raw-pixel encode. Failure travels as an
 * empty vector, which writeFile turns into a log line and false.
 */
#include "engine/render/PngWriter.h"

#include <png.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/services/FileUtils.h"

namespace eng {

std::vector<uint8_t> PngWriter::encode(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    png_image image;
    // libpng's simplified API needs the struct zeroed, its opaque pointer above all, and the
    // version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // First ask for the size, then write into a buffer of that size.
    png_alloc_size_t size = 0;
    // A null buffer asks only for the size. Row stride 0 means tightly packed rows, width * 4
    // bytes each.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr) || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> PngWriter::encode(const Canvas& canvas) {
    std::vector<uint8_t> rgba = canvas.straightRgba();
    return encode(rgba.data(), canvas.width(), canvas.height());
}

bool PngWriter::writeFile(const Canvas& canvas, const std::string& fullPath) {
    std::vector<uint8_t> png = encode(canvas);
    if (png.empty()) {
        log("PngWriter: could not encode %s", fullPath.c_str());
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    size_t slash = fullPath.find_last_of('/');
    // "out/a.png" gives the folder "out"; "a.png" and "/a.png" name none to create.
    if (slash != std::string::npos && slash > 0) {
        std::string dir = fullPath.substr(0, slash);
        if (!files->isDirectoryExist(dir)) files->createDirectory(dir);
    }
    if (!files->writeDataToFile(png, fullPath)) {
        log("PngWriter: could not write %s", fullPath.c_str());
        return false;
    }
    return true;
}

} // namespace eng
