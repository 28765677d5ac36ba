#pragma once
// A fresh engine with a scratch folder as the only search path, and helpers that write the
// pictures and property lists a test needs.
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/services/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace fh_test {

class GraphicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({tmp.path()});
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::FileUtils::destroyInstance();
    }

    // Writes a w x h PNG filled with one colour; returns its full path.
    std::string writePng(const std::string& name, int w, int h, eng::Color4B color = eng::Color4B(10, 20, 30, 255)) {
        std::string full = tmp.write(name, "");
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = color.r;
            pixels[i + 1] = color.g;
            pixels[i + 2] = color.b;
            pixels[i + 3] = color.a;
        }
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(w);
        image.height = static_cast<png_uint_32>(h);
        image.format = PNG_FORMAT_RGBA;
        EXPECT_TRUE(png_image_write_to_file(&image, full.c_str(), 0, pixels.data(), 0, nullptr)) << image.message;
        return full;
    }

    // Writes a property list whose root dictionary holds `body` (XML of keys and values).
    std::string writePlist(const std::string& name, const std::string& body) {
        return tmp.write(name,
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<plist version=\"1.0\"><dict>" +
                             body + "</dict></plist>\n");
    }

    static void strict() { eng::SpriteFrameCache::setPictureMode(eng::PictureMode::STRICT); }

    fh_test::TempDir tmp;
};

} // namespace fh_test
