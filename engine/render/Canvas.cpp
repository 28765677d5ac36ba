/*
 * Keeps a canvas's pixels, clip masks and stencil targets in step through construction, copies,
 * moves and nesting. Drawing reads the raw pointers px_, clip_ and stencil_, so code here that
 * changes the vectors behind them sets them anew. Clips and stencils are stacks: each pop or end
 * puts the outer one back in force. clear multiplies colours by their alpha, and pixel, which
 * pixelAt and straightRgba go through, divides it out again.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

BlendMode blendModeFor(const BlendFunc& f) {
    // The order decides: a destination factor of ONE wins even when the source is DST_COLOR, and a
    // pair that matches nothing becomes NORMAL.
    if (f.dst == blend::ONE) return BlendMode::ADDITIVE;
    if (f.src == blend::DST_COLOR) return BlendMode::MULTIPLY;
    if (f.dst == blend::ZERO && (f.src == blend::ONE || f.src == blend::SRC_ALPHA)) return BlendMode::REPLACE;
    return BlendMode::NORMAL;
}

Canvas::Canvas(int width, int height, const Color4B& background)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4),
      px_(pixels_.data()),
      rowEnd_(height_) {
    clear(background);
}

Canvas::Canvas(Canvas& frame, ViewTag)
    : width_(frame.width_), height_(frame.height_), px_(frame.px_), view_(true), rowEnd_(frame.height_) {}

Canvas Canvas::viewOf(Canvas& frame) { return Canvas(frame, ViewTag{}); }

// Copies and moves keep the pixel pointer on the pixels they now hold (a view's on its frame's),
// and the clip in force on their own copy of the masks.
Canvas::Canvas(const Canvas& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      px_(other.view_ ? other.px_ : pixels_.data()),
      view_(other.view_),
      rowBegin_(other.rowBegin_),
      rowEnd_(other.rowEnd_),
      clips_(other.clips_),
      stencils_(other.stencils_),
      stencil_(other.stencil_),
      stencilMinAlpha_(other.stencilMinAlpha_) {
    // The copied masks lie in new buffers, so other's clip_ would point into masks this canvas
    // does not own. Stencil masks belong to the caller, so both canvases mark the same one.
    repointClip();
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      px_(other.view_ ? other.px_ : pixels_.data()),
      view_(other.view_),
      rowBegin_(other.rowBegin_),
      rowEnd_(other.rowEnd_),
      clips_(std::move(other.clips_)),
      stencils_(std::move(other.stencils_)),
      stencil_(other.stencil_),
      stencilMinAlpha_(other.stencilMinAlpha_) {
    repointClip();
    // The sizes and raw pointers were only copied; without this the source would still reach
    // pixels that now belong here.
    other.leaveEmpty();
}

// What a canvas moved from holds: no pixels, rows, masks or stencil.
void Canvas::leaveEmpty() {
    width_ = height_ = rowBegin_ = rowEnd_ = 0;
    px_ = nullptr;
    view_ = false;
    clips_.clear();
    clip_ = nullptr;
    stencils_.clear();
    stencil_ = nullptr;
}

Canvas& Canvas::operator=(const Canvas& other) {
    if (this != &other) *this = Canvas(other);
    return *this;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    view_ = other.view_;
    px_ = view_ ? other.px_ : pixels_.data();
    rowBegin_ = other.rowBegin_;
    rowEnd_ = other.rowEnd_;
    clips_ = std::move(other.clips_);
    repointClip();
    stencils_ = std::move(other.stencils_);
    stencil_ = other.stencil_;
    stencilMinAlpha_ = other.stencilMinAlpha_;
    other.leaveEmpty();
    return *this;
}

void Canvas::setRowWindow(int begin, int end) {
    rowBegin_ = std::clamp(begin, 0, height_);
    // Clamping from the new rowBegin_ turns a reversed range into an empty one: with height 100,
    // (80, 20) gives [80, 80).
    rowEnd_ = std::clamp(end, rowBegin_, height_);
}

void Canvas::clear(const Color4B& c) {
    const uint8_t px[4] = {static_cast<uint8_t>(mul255(c.r, c.a)), static_cast<uint8_t>(mul255(c.g, c.a)),
                           static_cast<uint8_t>(mul255(c.b, c.a)), c.a};
    uint32_t word;
    std::memcpy(&word, px, 4);
    // A word at a time (the compiler makes wide stores of it).
    uint8_t* p = px_;
    const size_t n = pixelCount();
    for (size_t i = 0; i < n; ++i) std::memcpy(p + i * 4, &word, 4);
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = px_ + (static_cast<size_t>(y) * width_ + x) * 4;
    if (p[3] == 0) return Color4B(0, 0, 0, 0);
    if (p[3] == 255) return Color4B(p[0], p[1], p[2], 255);
    // Half the alpha is added to round to nearest. Clearing to red 200 at alpha 128 stores 100,
    // which reads back as (25500 + 64) / 128 = 199, so a round trip can lose a step.
    auto un = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255u, (v * 255u + p[3] / 2) / p[3])); };
    return Color4B(un(p[0]), un(p[1]), un(p[2]), p[3]);
}

Color4B Canvas::pixelAt(const Vec2& point) const {
    // floor comes first because clampedInt truncates towards zero and would take x = -0.5 for
    // column 0. Points off the canvas clamp to coordinates where pixel returns zero.
    return pixel(clampedInt(std::floor(point.x), -1, width_), clampedInt(std::floor(height_ - point.y), -1, height_));
}

std::vector<uint8_t> Canvas::straightRgba() const {
    std::vector<uint8_t> out(pixelCount() * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color4B c = pixel(x, y);
            uint8_t* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
            o[0] = c.r;
            o[1] = c.g;
            o[2] = c.b;
            o[3] = c.a;
        }
    return out;
}

void Canvas::pushClip(std::vector<uint8_t> mask) {
    // A short mask is padded with zeros, so nothing is drawn where it had no bytes. Only the top
    // mask is consulted; it is not combined with those below.
    mask.resize(static_cast<size_t>(width_) * height_, 0);
    clips_.push_back(std::move(mask));
    clip_ = clips_.back().data();
}

void Canvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    clip_ = clips_.empty() ? nullptr : clips_.back().data();
}

void Canvas::beginStencil(std::vector<uint8_t>* mask, int minAlpha) {
    // The mask's address is kept, so the caller must neither free nor resize it before endStencil.
    // Marks already in it survive, so recordings add up.
    mask->resize(static_cast<size_t>(width_) * height_, 0);
    stencils_.push_back({mask->data(), minAlpha});
    stencil_ = mask->data();
    stencilMinAlpha_ = minAlpha;
}

void Canvas::endStencil() {
    if (!stencils_.empty()) stencils_.pop_back();
    stencil_ = stencils_.empty() ? nullptr : stencils_.back().mask;
    stencilMinAlpha_ = stencils_.empty() ? -1 : stencils_.back().minAlpha;
}

} // namespace eng
