// The PNG decoder against one small picture of each kind (tests/support/fixtures/png, written by
// make.py there and checked against Pillow): every pixel as Pillow reads it, 16-bit samples by
// their high byte, interlaced rows in their places and no gamma conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace {

// Must match the fixtures: the samples are computed from x and y, so another size would need other
// files.
constexpr int kWidth = 9;
constexpr int kHeight = 7;

// The samples make.py writes.
int sample16(int x, int y, int c) { return (x * 4099 + y * 7919 + c * 1237) & 0xFFFF; }
// The mask wraps the sum into a byte: for the last pixel's fourth channel, (8, 6, 3), 296 + 546 +
// 159 = 1001 becomes 233.
int sample8(int x, int y, int c) { return (x * 37 + y * 91 + c * 53) & 0xFF; }
const uint8_t kPalette[5][3] = {{250, 10, 20}, {5, 200, 60}, {30, 40, 222}, {128, 128, 128}, {0, 0, 0}};
// Shorter than the palette, as PNG allows: entries past its end are opaque.
const uint8_t kPaletteAlpha[3] = {0, 128, 255};

// The values are the colour type numbers of the PNG format.
enum Kind { kGrey = 0, kRgb = 2, kPalette8 = 3, kGreyAlpha = 4, kRgba = 6 };

// Computes the RGBA bytes a correct decoder gives for one pixel, without touching the file.
std::vector<uint8_t> expectedPixel(Kind kind, int depth, int x, int y) {
    if (kind == kPalette8) {
        // At (8, 6) the index is 26 % 5 = 1, which gives (5, 200, 60) with alpha 128.
        const int i = (x + y * 3) % 5;
        // The typed 255 keeps the whole expression a byte; a plain int would be a narrowing error
        // inside the braces.
        return {kPalette[i][0], kPalette[i][1], kPalette[i][2], i < 3 ? kPaletteAlpha[i] : uint8_t{255}};
    }
    // A 16-bit sample is cut to its high byte, not rounded: 4099 at (1, 0) is 0x1003 and gives 16.
    auto s = [&](int c) { return static_cast<uint8_t>(depth == 16 ? sample16(x, y, c) >> 8 : sample8(x, y, c)); };
    switch (kind) {
    case kGrey: return {s(0), s(0), s(0), 255};
    case kRgb: return {s(0), s(1), s(2), 255};
    // The second sample is the alpha; the first fills all three colours.
    case kGreyAlpha: return {s(0), s(0), s(0), s(1)};
    default: return {s(0), s(1), s(2), s(3)};
    }
}

std::vector<uint8_t> readFixture(const std::string& name) {
    // Without the variable the path is taken from the working directory. A file that cannot be
    // opened gives an empty vector, which callers have to check.
    const char* root = std::getenv("FISHHALL_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/tests/support/fixtures/png/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PngKinds, EveryKindDecodesToThePixelsPillowReads) {
    const struct {
        const char* file;
        Kind kind;
        int depth;
    } kinds[] = {
        {"rgb8.png", kRgb, 8},
        {"rgba8_adam7.png", kRgba, 8},
        {"grey8.png", kGrey, 8},
        {"greyalpha8_adam7.png", kGreyAlpha, 8},
        {"palette8_trns.png", kPalette8, 8},
        {"rgb8_gama100000.png", kRgb, 8},
        {"grey8_gama45455.png", kGrey, 8},
        {"rgb16.png", kRgb, 16},
        {"rgba16_adam7.png", kRgba, 16},
        {"grey16.png", kGrey, 16},
        {"greyalpha16_adam7.png", kGreyAlpha, 16},
    };
    for (const auto& k : kinds) {
        // Adds the file's name to any failure below, as the loop runs the same checks for each
        // fixture.
        SCOPED_TRACE(k.file);
        const std::vector<uint8_t> png = readFixture(k.file);
        ASSERT_FALSE(png.empty());
        eng::ImageData image;
        std::string why;
        ASSERT_TRUE(eng::Texture2D::decodePng(png.data(), png.size(), image, &why)) << why;
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        ASSERT_EQ(image.rgba.size(), static_cast<size_t>(kWidth * kHeight * 4));
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Rows follow each other without padding, so the last pixel, (8, 6), starts at (6
                // x 9 + 8) x 4 = 248 of 252 bytes.
                const uint8_t* got = &image.rgba[static_cast<size_t>((y * kWidth + x) * 4)];
                const std::vector<uint8_t> want = expectedPixel(k.kind, k.depth, x, y);
                if (std::vector<uint8_t>(got, got + 4) == want) continue;
                // Only the first three wrong pixels are printed, but all are counted for the check
                // after the loops.
                if (++wrong <= 3) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got[0]) << " " << int(got[1]) << " "
                                  << int(got[2]) << " " << int(got[3]) << ", Pillow reads " << int(want[0]) << " "
                                  << int(want[1]) << " " << int(want[2]) << " " << int(want[3]);
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PngKinds, DamagedPicturesAreRefusedWithTheirReason) {
    std::vector<uint8_t> png = readFixture("rgb8.png");
    // Guards the two damages below, which reach up to byte 50.
    ASSERT_GT(png.size(), 60u);
    eng::ImageData image;
    std::string why;
    const std::vector<uint8_t> cut(png.begin(), png.begin() + 50);
    EXPECT_FALSE(eng::Texture2D::decodePng(cut.data(), cut.size(), image, &why));
    EXPECT_FALSE(why.empty());
    png[40] ^= 0xff; // inside the image data: its checksum fails
    // Cleared so that the reason found next belongs to this failure and is not left over from the
    // one before.
    why.clear();
    EXPECT_FALSE(eng::Texture2D::decodePng(png.data(), png.size(), image, &why));
    EXPECT_FALSE(why.empty());
    const uint8_t notPng[] = "GIF89a and more";
    EXPECT_FALSE(eng::Texture2D::decodePng(notPng, sizeof notPng, image, &why));
    EXPECT_EQ(why, "not a PNG file");
}

} // namespace
