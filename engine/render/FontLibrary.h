#pragma once
// Fonts for drawing text, through FreeType: the default face (Debian's WenQuanYi Micro Hei, which
// covers Chinese as well as Latin text) and any TrueType file a label names. Glyphs are rendered
// once per face, pixel size and outline width and kept as coverage bitmaps.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;                  // from the pen position to the bitmap's left edge, pixels
    int top = 0;                   // from the baseline up to the bitmap's top row, pixels
    float advance = 0;             // the font's own advance, pixels
    std::vector<uint8_t> coverage; // width * height, rows from the top
};

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr int kMaxPixelSize = 512;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of a font file (a full path); the default face when the path is empty or the file
    // cannot be read as a font. -1 when there is no font at all.
    int faceFor(const std::string& fontPath);
    int defaultFace();

    // Horizontal squeezes come in steps of 1/kSqueezeSteps; kSqueezeSteps is none.
    static constexpr int kSqueezeSteps = 128;

    // The glyph of a character at a pixel size, narrowed to squeeze / kSqueezeSteps of its width
    // (outline and advance too) and widened by `outline` pixels on every side (0: the plain
    // glyph). A character the face lacks comes from the default face. Null when no face can draw
    // it.
    const GlyphBitmap* glyph(int face, uint32_t codePoint, int pixelSize, int outline = 0, int squeeze = kSqueezeSteps);

    // The face's ascender and descender (negative, below the baseline) at a pixel size.
    struct VerticalMetrics {
        float ascender = 0;
        float descender = 0;
    };
    VerticalMetrics metrics(int face, int pixelSize);

    size_t cachedGlyphCount() const { return glyphs_.size(); }

    // While shared, several threads may draw text at once: every look-up goes through a lock, and
    // the cache keeps every glyph it hands out (it starts again, if full, once no longer shared).
    // Switched on and off by the thread that owns the library while no other uses it.
    void setShared(bool shared) { shared_ = shared; }
    bool isShared() const { return shared_; }

private:
    struct Face;
    std::unique_lock<std::mutex> lockIfShared() {
        return shared_ ? std::unique_lock<std::mutex>(mutex_) : std::unique_lock<std::mutex>();
    }
    int defaultFaceLocked();
    const GlyphBitmap* glyphLocked(int face, uint32_t codePoint, int pixelSize, int outline, int squeeze);
    const GlyphBitmap* render(int face, uint32_t codePoint, int pixelSize, int outline, int squeeze);
    bool setSize(Face& f, int pixelSize);

    std::mutex mutex_;
    bool shared_ = false;

    void* library_ = nullptr; // FT_Library
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::string, int> faceByPath_;
    int defaultFace_ = -2; // -2: not tried yet
    std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> glyphs_;
};

} // namespace eng
