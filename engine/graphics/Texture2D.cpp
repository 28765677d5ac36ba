#include "engine/graphics/Texture2D.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

namespace eng {

namespace {

// The bytes libpng reads from, and the first error it reported.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
    char error[200];
};

void readPngBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (n > source->size - source->pos) png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->pos, n);
    source->pos += n;
}

void pngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message ? message : "damaged PNG");
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Runs one step of the decoding under libpng's error jump, in a frame of its own that holds no
// object with a destructor; false when libpng reported an error.
bool guarded(png_structp png, png_infop info, void* arg, void (*step)(png_structp, png_infop, void*)) {
    if (setjmp(png_jmpbuf(png))) return false;
    step(png, info, arg);
    return true;
}

// The samples as the file holds them, as image viewers and Pillow read them: palettes and low bit
// depths expanded, transparency made alpha, grey made RGB, 16-bit samples cut to their high byte
// and no gamma conversion (the file's gAMA chunk is not applied).
void readHeader(png_structp png, png_infop info, void*) {
    png_read_info(png, info);
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

void readRows(png_structp png, png_infop, void* rows) {
    png_read_image(png, static_cast<png_bytepp>(rows));
    png_read_end(png, nullptr);
}

} // namespace

bool Texture2D::decodePng(const uint8_t* data, size_t size, ImageData& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return fail("not a PNG file");

    PngSource source{data, size, 0, {0}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("cannot start the PNG decoder");
    }
    png_set_read_fn(png, &source, readPngBytes);
    const char* why = nullptr;
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    if (!guarded(png, info, nullptr, readHeader)) {
        why = "damaged PNG";
    } else {
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        if (width == 0 || height == 0 || width > static_cast<png_uint_32>(kMaxSide) ||
            height > static_cast<png_uint_32>(kMaxSide)) {
            why = "picture size out of range";
        } else if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) {
            why = "unsupported PNG layout";
        } else {
            pixels.resize(static_cast<size_t>(width) * height * 4);
            rows.resize(height);
            for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * width * 4;
            if (!guarded(png, info, rows.data(), readRows)) why = "damaged PNG";
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (why) {
        if (error) *error = source.error[0] ? source.error : why;
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba = std::move(pixels);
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
