// Widgets: what the renderer adds to their picture and label children — a layout's background
// picture and a held button's zoom.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/PngWriter.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "support/TempDir.h"

using namespace eng;
using fh_test::near;

namespace {

const Color4B kRed(255, 0, 0, 255);

class WidgetsTest : public fh_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({tmp.path()});
    }
    void TearDown() override {
        RenderTest::TearDown();
        FileUtils::destroyInstance();
    }
    // A picture file `name` of w x h pixels coloured by colour(x, y) (y from the top).
    void writePicture(const std::string& name, int w, int h, const std::function<Color4B(int, int)>& colour) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color4B p = colour(x, y);
                rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
            }
        std::vector<uint8_t> png = PngWriter::encode(rgba.data(), w, h);
        ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png, tmp.file(name)));
    }
    fh_test::TempDir tmp;
};

TEST_F(WidgetsTest, LayoutBackgroundPictureIsCentredOrNineSliced) {
    // 30 x 30: a red 10-pixel border around a blue centre.
    writePicture("panel.png", 30, 30, [](int x, int y) {
        bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
        return border ? kRed : Color4B(0, 0, 255, 255);
    });
    auto* layout = ui::Layout::create();
    layout->setContentSize(Size(200, 100));
    layout->setPosition(Vec2(100, 100));
    layout->setBackGroundImage("panel.png");
    scene->addChild(layout);

    Canvas frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(200, 150), Color4B(0, 0, 255, 255))); // centred at its own size
    EXPECT_TRUE(near(frame.pixelAt(186, 150), kRed));
    EXPECT_TRUE(near(frame.pixelAt(150, 150), Color4B::BLACK));

    layout->setBackGroundImageScale9Enabled(true);
    layout->setBackGroundImageCapInsets(Rect(10, 10, 10, 10));
    frame = draw();
    EXPECT_TRUE(near(frame.pixelAt(105, 150), kRed)); // the border reaches the layout's edges
    EXPECT_TRUE(near(frame.pixelAt(150, 150), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(frame.pixelAt(295, 195), kRed));
    EXPECT_TRUE(near(frame.pixelAt(301, 150), Color4B::BLACK));
}

TEST_F(WidgetsTest, HeldButtonWithoutPressedPictureZooms) {
    writePicture("btn.png", 100, 40, [](int, int) { return kRed; });
    auto* button = ui::Button::create("btn.png");
    ASSERT_NE(button, nullptr);
    button->setPosition(Vec2(400, 300));
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.2f);
    scene->addChild(button);
    // 100 x 40 about (400, 300): the edge at 450; zoomed by 1.2 it reaches 460.
    EXPECT_TRUE(near(draw().pixelAt(455, 300), Color4B::BLACK));
    button->setHighlighted(true);
    EXPECT_TRUE(near(draw().pixelAt(455, 300), kRed));
    button->setPressedActionEnabled(false);
    EXPECT_TRUE(near(draw().pixelAt(455, 300), Color4B::BLACK));
}

} // namespace
