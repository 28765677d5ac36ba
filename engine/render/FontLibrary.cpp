/*
 * Opens fonts with FreeType and turns code points into coverage bitmaps, which are cached. A face
 * is known by its place in faces_; defaultFace and faceFor hand that number out, and metrics and
 * glyph take it back. The public calls take the lock from lockIfShared once, and the Locked
 * methods, setSize and render run under it. A glyph missing from the cache goes to render, which
 * may come back through glyphLocked for the plain form of an outlined glyph.
 */
#include "engine/render/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {
// More glyphs than a few screens of text; past it the cache starts again.
constexpr size_t kMaxCachedGlyphs = 16384;
// Has to fit the 6 bits that glyphKey gives the outline, so at most 63.
constexpr int kMaxOutline = 32;

// face 8 bits | pixel size 10 | outline 6 | squeeze 8 | code point 21.
uint64_t glyphKey(int face, uint32_t codePoint, int pixelSize, int outline, int squeeze) {
    // A value too large for its field is cut, so pixel sizes 20 and 1044 would share an entry;
    // callers clamp first. The code point is not masked and relies on glyphLocked keeping it
    // within 21 bits.
    return (static_cast<uint64_t>(face & 0xFF) << 45) | (static_cast<uint64_t>(pixelSize & 0x3FF) << 35) |
           (static_cast<uint64_t>(outline & 0x3F) << 29) | (static_cast<uint64_t>(squeeze & 0xFF) << 21) | codePoint;
}
} // namespace

// A pixelSize of 0 means no size was set yet; requests are clamped to at least 1, so the first one
// always reaches FreeType.
struct FontLibrary::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
    std::string path;
};

FontLibrary::FontLibrary() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        log("FontLibrary: FreeType did not start; text is not drawn");
        lib = nullptr;
    }
    library_ = lib;
}

FontLibrary::~FontLibrary() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces still open in
    // it.
    for (auto& f : faces_)
        if (f->face) FT_Done_Face(f->face);
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

int FontLibrary::defaultFace() {
    auto lock = lockIfShared();
    return defaultFaceLocked();
}

int FontLibrary::defaultFaceLocked() {
    // -2 means not tried yet and -1 tried without success. Storing -1 before the attempt makes a
    // failure final, so the font is opened and the message logged only once.
    if (defaultFace_ != -2) return defaultFace_;
    defaultFace_ = -1;
    if (!library_) return defaultFace_;
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), kDefaultFont, 0, &face) != 0) {
        log("FontLibrary: no default font %s; text is not drawn", kDefaultFont);
        return defaultFace_;
    }
    auto f = std::make_unique<Face>();
    f->face = face;
    f->path = kDefaultFont;
    faces_.push_back(std::move(f));
    defaultFace_ = static_cast<int>(faces_.size()) - 1;
    faceByPath_[kDefaultFont] = defaultFace_;
    return defaultFace_;
}

int FontLibrary::faceFor(const std::string& fontPath) {
    auto lock = lockIfShared();
    if (fontPath.empty() || !library_) return defaultFaceLocked();
    auto it = faceByPath_.find(fontPath);
    if (it != faceByPath_.end()) return it->second;
    // The key holds 8 bits of face number; a screen never names that many fonts.
    if (faces_.size() >= 250) return defaultFaceLocked();
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), fontPath.c_str(), 0, &face) != 0) {
        log("FontLibrary: %s is not a font; the default font draws it", fontPath.c_str());
        int d = defaultFaceLocked();
        // The failed path is remembered with the default's number, so later calls neither reopen
        // the file nor log again.
        faceByPath_[fontPath] = d;
        return d;
    }
    auto f = std::make_unique<Face>();
    f->face = face;
    f->path = fontPath;
    faces_.push_back(std::move(f));
    int id = static_cast<int>(faces_.size()) - 1;
    faceByPath_[fontPath] = id;
    return id;
}

// The size is state of the FreeType face, shared by metrics and render, so each sets it before
// reading anything. After a failure the old pixelSize stands and the next call tries again.
bool FontLibrary::setSize(Face& f, int pixelSize) {
    if (f.pixelSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    f.pixelSize = pixelSize;
    return true;
}

FontLibrary::VerticalMetrics FontLibrary::metrics(int face, int pixelSize) {
    auto lock = lockIfShared();
    VerticalMetrics m;
    if (face < 0 || face >= static_cast<int>(faces_.size())) return m;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Face& f = *faces_[static_cast<size_t>(face)];
    if (!setSize(f, pixelSize)) return m;
    // FreeType gives these in 1/64 pixel: 1216 becomes 19.
    m.ascender = static_cast<float>(f.face->size->metrics.ascender) / 64.f;
    m.descender = static_cast<float>(f.face->size->metrics.descender) / 64.f;
    return m;
}

// The bitmap belongs to the cache. Unless the cache is shared, a later call that has to render may
// empty it, so the pointer must not be kept across calls.
const GlyphBitmap* FontLibrary::glyph(int face, uint32_t codePoint, int pixelSize, int outline, int squeeze) {
    auto lock = lockIfShared();
    return glyphLocked(face, codePoint, pixelSize, outline, squeeze);
}

const GlyphBitmap* FontLibrary::glyphLocked(int face, uint32_t codePoint, int pixelSize, int outline, int squeeze) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    squeeze = std::clamp(squeeze, 1, kSqueezeSteps);
    // Everything is brought into range before the key is built, so requests that draw alike share
    // one entry.
    if (codePoint > 0x10FFFF) codePoint = 0xFFFD;
    uint64_t key = glyphKey(face, codePoint, pixelSize, outline, squeeze);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second.get();
    return render(face, codePoint, pixelSize, outline, squeeze);
}

const GlyphBitmap* FontLibrary::render(int face, uint32_t codePoint, int pixelSize, int outline, int squeeze) {
    // A shared cache never lets go of a glyph: another thread may be drawing it.
    if (glyphs_.size() >= kMaxCachedGlyphs && !shared_) glyphs_.clear();
    auto out = std::make_unique<GlyphBitmap>();
    if (outline > 0) {
        // The plain glyph widened by the outline: each pixel takes the strongest coverage
        // within `outline` pixels of it.
        const GlyphBitmap* plain = glyphLocked(face, codePoint, pixelSize, 0, squeeze);
        // The plain glyph gets a cache entry of its own, and nothing clears the cache between here
        // and the end, so the pointer stays good.
        if (!plain) return nullptr;
        const int n = outline;
        // A 10 by 12 glyph with outline 2 becomes 14 by 16. The advance stays as it was, so
        // outlined text keeps the spacing of plain text.
        out->width = plain->width + 2 * n;
        out->height = plain->height + 2 * n;
        out->left = plain->left - n;
        out->top = plain->top + n;
        out->advance = plain->advance;
        out->coverage.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
        for (int y = 0; y < plain->height; ++y)
            for (int x = 0; x < plain->width; ++x) {
                uint8_t c = plain->coverage[static_cast<size_t>(y) * plain->width + x];
                if (!c) continue;
                for (int dy = -n; dy <= n; ++dy)
                    for (int dx = -n; dx <= n; ++dx) {
                        // Keeps a round brush of radius about n + 0.5. For n = 2 the limit is 6,
                        // so offset (2, 1) with 5 is in and the corner (2, 2) with 8 is out.
                        if (dx * dx + dy * dy > n * n + n) continue;
                        uint8_t& d = out->coverage[static_cast<size_t>(y + n + dy) * out->width + (x + n + dx)];
                        if (c > d) d = c;
                    }
            }
    } else {
        Face* f = faces_[static_cast<size_t>(face)].get();
        // Index 0 means the font lacks the character. The default font then draws it, but the
        // result is cached under the face asked for.
        if (FT_Get_Char_Index(f->face, codePoint) == 0) {
            int d = defaultFaceLocked();
            if (d >= 0) f = faces_[static_cast<size_t>(d)].get();
        }
        if (!setSize(*f, pixelSize)) return nullptr;
        // A narrowed glyph is drawn narrow by FreeType itself, so that it stays smooth.
        FT_Matrix narrow{static_cast<FT_Fixed>(0x10000L * squeeze / kSqueezeSteps), 0, 0, 0x10000L};
        FT_Set_Transform(f->face, squeeze < kSqueezeSteps ? &narrow : nullptr, nullptr);
        FT_Error failed = FT_Load_Char(f->face, codePoint, FT_LOAD_RENDER);
        // The transform stays on the face until replaced, so it is reset before the error check,
        // or a failed load would leave later glyphs narrow.
        FT_Set_Transform(f->face, nullptr, nullptr);
        if (failed) return nullptr;
        FT_GlyphSlot slot = f->face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        out->width = static_cast<int>(bm.width);
        out->height = static_cast<int>(bm.rows);
        out->left = slot->bitmap_left;
        out->top = slot->bitmap_top;
        // FreeType applies the transform to the advance too, so a narrowed glyph also moves the
        // pen less.
        out->advance = static_cast<float>(slot->advance.x) / 64.f;
        out->coverage.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer) {
            for (int y = 0; y < out->height; ++y) {
                // pitch is the step between rows in bytes; it can exceed the width or be negative,
                // hence the signed offset.
                const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
                std::copy(src, src + out->width, &out->coverage[static_cast<size_t>(y) * out->width]);
            }
        } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO && bm.buffer) {
            for (int y = 0; y < out->height; ++y) {
                const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
                // One bit per pixel, leftmost in the high bit: x = 10 reads byte 1 with mask 0x20.
                for (int x = 0; x < out->width; ++x)
                    out->coverage[static_cast<size_t>(y) * out->width + x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255
                                                                                                               : 0;
            }
        }
    }
    // Taken before the move, which leaves out null.
    const GlyphBitmap* result = out.get();
    glyphs_[glyphKey(face, codePoint, pixelSize, outline, squeeze)] = std::move(out);
    return result;
}

} // namespace eng
