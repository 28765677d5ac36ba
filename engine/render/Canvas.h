#pragma once
// A frame of RGBA pixels that the software renderer draws into: rows from the top, colours kept
// premultiplied by their alpha. Every pixel a painter puts goes through put(), which applies the
// clip mask of the clipping nodes around what is drawn, and, while a stencil is being recorded,
// marks the stencil mask instead of touching the colours.
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__) && !defined(FISHHALL_NO_SIMD)
#define FISHHALL_RENDER_SSE2 1
#include <emmintrin.h>
#else
#define FISHHALL_RENDER_SSE2 0
#endif

#include "engine/base/Types.h"
#include "engine/graphics/BlendFunc.h"

namespace eng {

enum class BlendMode {
    NORMAL,   // source over destination
    ADDITIVE, // source added onto the destination
    REPLACE,  // source replaces the destination
    MULTIPLY, // destination darkened by the source colour
};

// The blend mode that a node's source/destination factors stand for. Textures are kept with
// straight alpha and turned premultiplied when drawn, so "one" and "source alpha" as the source
// factor mean the same here.
BlendMode blendModeFor(const BlendFunc& f);

// `v` truncated to an int in [lo, hi]; NaN gives lo. Screen coordinates from a wild transform
// never overflow the conversion.
inline int clampedInt(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

// x * y / 255, rounded.
inline uint32_t mul255(uint32_t x, uint32_t y) {
    uint32_t p = x * y + 128;
    return (p + (p >> 8)) >> 8;
}

class Canvas {
public:
    Canvas(int width, int height, const Color4B& background = Color4B::BLACK);
    Canvas(const Canvas& other);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(const Canvas& other);
    Canvas& operator=(Canvas&& other) noexcept;
    ~Canvas() = default;

    // Another way onto `frame`'s pixels, for drawing some of its rows on another thread: the same
    // memory, with a row window, clip masks and stencil of its own (none to begin with). It must
    // not outlive `frame`, and threads drawing through views at once must keep to rows of their
    // own.
    static Canvas viewOf(Canvas& frame);
    bool isView() const { return view_; }

    int width() const { return width_; }
    int height() const { return height_; }
    void clear(const Color4B& color);

    // The straight-alpha colour of a pixel (x from the left, y from the top); zero outside.
    Color4B pixel(int x, int y) const;
    // The pixel under a point of the design space (origin bottom-left, y up).
    Color4B pixelAt(const Vec2& point) const;
    Color4B pixelAt(float x, float y) const { return pixelAt(Vec2(x, y)); }
    // All pixels with straight alpha, rows from the top (what a PNG holds).
    std::vector<uint8_t> straightRgba() const;
    // The premultiplied pixels themselves (of a canvas that owns them; a view holds none).
    const std::vector<uint8_t>& data() const { return pixels_; }
    uint8_t* pixelData() { return px_; }
    // Whether a pixel may be written straight, with no clip mask or stencil in the way (painters
    // use it for their fast paths; everything else goes through put).
    bool writesStraight() const { return !clip_ && !stencil_; }

    // Puts one premultiplied source pixel at `index` (y * width + x).
    void put(size_t index, uint32_t r, uint32_t g, uint32_t b, uint32_t a, BlendMode mode) {
        if (clip_ && !clip_[index]) return;
        if (stencil_) {
            if (static_cast<int>(a) > stencilMinAlpha_) stencil_[index] = 255;
            return;
        }
        uint8_t* d = px_ + index * 4;
        switch (mode) {
        case BlendMode::NORMAL: {
            if (a == 0) return;
            if (a == 255) {
                d[0] = static_cast<uint8_t>(r);
                d[1] = static_cast<uint8_t>(g);
                d[2] = static_cast<uint8_t>(b);
                d[3] = 255;
                return;
            }
            uint32_t k = 255 - a;
            d[0] = static_cast<uint8_t>(r + mul255(d[0], k));
            d[1] = static_cast<uint8_t>(g + mul255(d[1], k));
            d[2] = static_cast<uint8_t>(b + mul255(d[2], k));
            d[3] = static_cast<uint8_t>(a + mul255(d[3], k));
            return;
        }
        case BlendMode::ADDITIVE: {
            uint32_t v;
            v = d[0] + r;
            d[0] = static_cast<uint8_t>(v > 255 ? 255 : v);
            v = d[1] + g;
            d[1] = static_cast<uint8_t>(v > 255 ? 255 : v);
            v = d[2] + b;
            d[2] = static_cast<uint8_t>(v > 255 ? 255 : v);
            v = d[3] + a;
            d[3] = static_cast<uint8_t>(v > 255 ? 255 : v);
            return;
        }
        case BlendMode::REPLACE:
            d[0] = static_cast<uint8_t>(r);
            d[1] = static_cast<uint8_t>(g);
            d[2] = static_cast<uint8_t>(b);
            d[3] = static_cast<uint8_t>(a);
            return;
        case BlendMode::MULTIPLY: {
            // src * dst + dst * (1 - src alpha): a transparent source leaves the pixel alone.
            uint32_t k = 255 - a;
            d[0] = static_cast<uint8_t>(mul255(d[0], r) + mul255(d[0], k));
            d[1] = static_cast<uint8_t>(mul255(d[1], g) + mul255(d[1], k));
            d[2] = static_cast<uint8_t>(mul255(d[2], b) + mul255(d[2], k));
            return;
        }
        }
    }

    // --- row window -----------------------------------------------------------------------------
    // The rows [begin, end) that drawing covers (all rows unless set): the renderer draws a frame
    // band by band, so that the pixels being worked on stay in the processor's cache.
    void setRowWindow(int begin, int end);
    void resetRowWindow() { setRowWindow(0, height_); }
    int rowBegin() const { return rowBegin_; }
    int rowEnd() const { return rowEnd_; }

    // --- clip masks (one byte per pixel, non-zero where drawing is allowed) ----------------------
    // The mask in force, or null when nothing is clipped.
    const uint8_t* clipMask() const { return clip_; }
    // Makes `mask` the mask in force until the matching popClip.
    void pushClip(std::vector<uint8_t> mask);
    void popClip();

    // --- stencil recording -----------------------------------------------------------------------
    // Until endStencil, put() marks `mask` (255) where a source pixel with more alpha than
    // `minAlpha` lands (-1: wherever anything is drawn) and leaves the colours alone.
    void beginStencil(std::vector<uint8_t>* mask, int minAlpha);
    void endStencil();
    bool isRecordingStencil() const { return stencil_ != nullptr; }

private:
    struct ViewTag {};
    Canvas(Canvas& frame, ViewTag);
    size_t pixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
    // The clip in force after clips_ was copied or moved in.
    void repointClip() { clip_ = clips_.empty() ? nullptr : clips_.back().data(); }
    void leaveEmpty();

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    // Where the pixels are: pixels_ of this canvas, or of the canvas a view shows.
    uint8_t* px_ = nullptr;
    bool view_ = false;
    int rowBegin_ = 0, rowEnd_ = 0;
    std::vector<std::vector<uint8_t>> clips_;
    const uint8_t* clip_ = nullptr;
    struct StencilState {
        uint8_t* mask;
        int minAlpha;
    };
    std::vector<StencilState> stencils_;
    uint8_t* stencil_ = nullptr;
    int stencilMinAlpha_ = -1;
};

} // namespace eng
