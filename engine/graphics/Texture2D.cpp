#include "engine/graphics/Texture2D.h"

#include <png.h>

#include <cstring>
#include <map>
#include <utility>

namespace eng {

bool Texture2D::decodePng(const uint8_t* data, size_t size, ImageData& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return fail("not a PNG file");

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        std::string why = image.message;
        png_image_free(&image);
        if (error) *error = why;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        png_image_free(&image);
        return fail("picture size out of range");
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        if (error) *error = why;
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    png_image_free(&image);
    return true;
}

Texture2D* Texture2D::createWithImage(ImageData image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return nullptr;
    auto* t = new Texture2D();
    t->width_ = image.width;
    t->height_ = image.height;
    t->pixels_ = std::move(image.rgba);
    t->path_ = path;
    size_t slash = path.find_last_of('/');
    t->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createPlaceholder(const std::string& name, int width, int height) {
    auto* t = new Texture2D();
    t->width_ = width > 0 ? width : kPlaceholderSide;
    t->height_ = height > 0 ? height : kPlaceholderSide;
    // Opaque magenta: unmistakable on screen once a backend draws it. A screen built without its
    // art asks for hundreds of placeholders, so one block per size serves them all while any lives.
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::weak_ptr<const std::vector<uint8_t>>> blocks;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::weak_ptr<const std::vector<uint8_t>>& slot = blocks[{t->width_, t->height_}];
        t->shared_ = slot.lock();
        if (!t->shared_) {
            auto block = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(t->width_) * t->height_ * 4);
            for (size_t i = 0; i < block->size(); i += 4) {
                (*block)[i] = 255;
                (*block)[i + 1] = 0;
                (*block)[i + 2] = 255;
                (*block)[i + 3] = 255;
            }
            t->shared_ = block;
            slot = t->shared_;
        }
    }
    t->name_ = name;
    t->placeholder_ = true;
    t->autorelease();
    return t;
}

const std::vector<uint8_t>& Texture2D::getPremultipliedPixels() const {
    std::call_once(premultipliedOnce_, [this] { makePremultiplied(); });
    return opaque_ ? getPixels() : premultiplied_;
}

void Texture2D::makePremultiplied() const {
    const std::vector<uint8_t>& pixels = getPixels();
    opaque_ = true;
    for (size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) {
            opaque_ = false;
            break;
        }
    }
    if (opaque_) return;
    premultiplied_ = pixels;
    for (size_t i = 0; i + 3 < premultiplied_.size(); i += 4) {
        const uint32_t a = premultiplied_[i + 3];
        if (a == 255) continue;
        // x * a / 255, rounded: the same product the painters took of each texel as they drew it.
        for (size_t c = 0; c < 3; ++c) {
            const uint32_t p = premultiplied_[i + c] * a + 128;
            premultiplied_[i + c] = static_cast<uint8_t>((p + (p >> 8)) >> 8);
        }
    }
}

Color4B Texture2D::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    const std::vector<uint8_t>& pixels = getPixels();
    return Color4B(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

} // namespace eng
