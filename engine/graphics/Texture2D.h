#pragma once
// A picture in memory: its size in pixels and its RGBA pixels (straight alpha, rows from the top),
// kept for a drawing backend, with a copy of them premultiplied by their alpha (what the painters
// blend from; the pixels never change after), made when a painter first asks for it: most pictures
// are never drawn by a headless run, and an opaque one needs no copy at all. A placeholder texture
// stands in for a picture that is missing and remembers the name that was asked for; the
// placeholders of one size share one block of pixels.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

// Pixels decoded from a file, before they become a texture (the background loader fills one).
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
};

class Texture2D : public Ref {
public:
    // Larger pictures are refused: no device draws them, and a forged header must not make the
    // decoder allocate gigabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr int kPlaceholderSide = 64;

    // Decodes PNG bytes into RGBA. False (with a reason in `error`) for anything that is not a
    // whole, sane PNG.
    static bool decodePng(const uint8_t* data, size_t size, ImageData& out, std::string* error = nullptr);

    // A texture from decoded pixels; `path` is the full path it was read from.
    static Texture2D* createWithImage(ImageData image, const std::string& path);
    // A plain-coloured stand-in of the given size for the missing picture `name`.
    static Texture2D* createPlaceholder(const std::string& name, int width = kPlaceholderSide,
                                        int height = kPlaceholderSide);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In points, which are pixels here.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::vector<uint8_t>& getPixels() const { return shared_ ? *shared_ : pixels_; }
    // The same pixels with each colour multiplied by its alpha (x * a / 255, rounded), the same
    // size and order: made at the first call (safe from several drawing threads at once); an
    // opaque picture gives its own pixels.
    const std::vector<uint8_t>& getPremultipliedPixels() const;
    // The RGBA of one pixel (x from the left, y from the top); zero outside the picture.
    Color4B getPixel(int x, int y) const;

    // The full path the picture came from ("" for a placeholder).
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    // The picture's name: the missing name for a placeholder, the file name otherwise.
    const std::string& getName() const { return name_; }

private:
    Texture2D() = default;
    void makePremultiplied() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    // The pixels of a placeholder, shared with the placeholders of its size (pixels_ stays empty).
    std::shared_ptr<const std::vector<uint8_t>> shared_;
    mutable std::once_flag premultipliedOnce_;
    mutable std::vector<uint8_t> premultiplied_;
    mutable bool opaque_ = false;
    std::string path_;
    std::string name_;
    bool placeholder_ = false;
};

} // namespace eng
