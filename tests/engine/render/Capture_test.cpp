// Pictures of the screen: PNG files, the engine's screen capture, and screenshots at a game time.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Layer.h"
#include "engine/services/FileUtils.h"
#include "engine/services/ScreenCapture.h"
#include "support/TempDir.h"

using namespace eng;
using fh_test::near;

namespace {

// Each test starts with one green square on the screen and a writable folder of its own, so a
// picture can be checked by one pixel inside the square and one outside it.
class CaptureTest : public fh_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        FileUtils::getInstance()->setWritablePath(tmp.path());
        // The y axis runs up and the screen is 720 high, so a 100-high layer at y = 620 ends
        // exactly at the top edge and fills picture rows 0 to 99.
        auto* layer = LayerColor::create(Color4B(10, 200, 30, 255), 100, 100);
        layer->setPosition(0, 620); // the top-left corner of the screen
        scene->addChild(layer);
    }
    void TearDown() override {
        // The backend is static and would outlive the test;
        // ScreenCaptureWritesTheDrawnScreenOnceWired counts on starting without one.
        ScreenCapture::setCaptureBackend(nullptr);
        RenderTest::TearDown();
        FileUtils::destroyInstance();
    }
    // The PNG at `path`, decoded.
    static ImageData readPng(const std::string& path) {
        std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
        ImageData img;
        std::string why;
        // EXPECT rather than ASSERT, because gtest's fatal checks can only return from a void
        // function.
        EXPECT_TRUE(Texture2D::decodePng(bytes.data(), bytes.size(), img, &why)) << path << ": " << why;
        return img;
    }
    // `y` counts rows from the top and there is no bounds check, so `x` and `y` must lie within
    // the picture. In a 1280-wide one, (5, 105) starts at byte (105 * 1280 + 5) * 4 = 537620.
    static Color4B at(const ImageData& img, int x, int y) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }

    fh_test::TempDir tmp;
};

TEST_F(CaptureTest, PngKeepsEveryPixelIncludingTranslucentOnes) {
    // Six pixels with alphas 255, 128 and 0. The exact comparison below would fail if colours were
    // multiplied by alpha on the way: the clear blue pixel would come back as 0, 0, 0, 0.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0,   0,   255, 0,
                                 9,   8, 7, 255, 1, 2,   3, 255, 200, 100, 50,  255};
    std::vector<uint8_t> png = PngWriter::encode(rgba.data(), 3, 2);
    ASSERT_FALSE(png.empty());
    ImageData img;
    ASSERT_TRUE(Texture2D::decodePng(png.data(), png.size(), img));
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.rgba, rgba);
    EXPECT_TRUE(PngWriter::encode(rgba.data(), 0, 2).empty());
    EXPECT_TRUE(PngWriter::encode(nullptr, 3, 2).empty());
}

TEST_F(CaptureTest, ScreenCaptureWritesTheDrawnScreenOnceWired) {
    bool called = false, written = false;
    std::string where;
    auto done = [&](bool ok, const std::string& path) {
        called = true;
        written = ok;
        where = path;
    };
    // Without a backend the capture reports failure.
    ScreenCapture::captureScreen(done, "shot.png");
    step();
    ASSERT_TRUE(called);
    EXPECT_FALSE(written);

    FrameCapture::installCaptureBackend();
    // Reset so that the next ASSERT proves a second callback, not the one from the failed capture.
    called = false;
    ScreenCapture::captureScreen(done, "shots/hall.png");
    step();
    ASSERT_TRUE(called);
    EXPECT_TRUE(written);
    EXPECT_EQ(where, tmp.path() + "shots/hall.png");
    ImageData img = readPng(where);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    EXPECT_TRUE(near(at(img, 5, 5), Color4B(10, 200, 30, 255))); // PNG rows run from the top
    // Row 105 lies just under the square, whose last row is 99.
    EXPECT_TRUE(near(at(img, 5, 105), Color4B::BLACK));
}

TEST_F(CaptureTest, WriteFailureIsReported) {
    FrameCapture::installCaptureBackend();
    // A plain file takes the folder's name, so "blocker/shot.png" cannot be created.
    tmp.write("blocker", "a file where a folder should be");
    // `written` starts out true, so only the callback can turn it false.
    bool called = false, written = true;
    ScreenCapture::captureScreen(
        [&](bool ok, const std::string&) {
            called = true;
            written = ok;
        },
        "blocker/shot.png");
    step();
    ASSERT_TRUE(called);
    EXPECT_FALSE(written);
}

TEST_F(CaptureTest, ScheduledScreenshotsAreTakenAtTheirGameTime) {
    const std::string early = tmp.file("early.png"), late = tmp.file("late.png");
    std::vector<std::string> done;
    // The later picture is scheduled first, so the order in `done` shows that time decides, not
    // the order of the requests.
    FrameCapture::scheduleScreenshot(late, 0.1f, [&](bool ok, const std::string& p) {
        EXPECT_TRUE(ok);
        done.push_back(p);
    });
    FrameCapture::scheduleScreenshot(early, 0, [&](bool ok, const std::string& p) {
        EXPECT_TRUE(ok);
        done.push_back(p);
    });
    EXPECT_EQ(FrameCapture::pendingScreenshots(), 2u);
    step(); // 0.025 s
    EXPECT_EQ(done, std::vector<std::string>{early});
    step(2); // 0.075 s: not yet
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(late));
    // What the screen shows at the time is what the picture holds.
    scene->removeAllChildren();
    step(); // 0.1 s
    EXPECT_EQ(done, (std::vector<std::string>{early, late}));
    EXPECT_EQ(FrameCapture::pendingScreenshots(), 0u);
    // The early picture still shows the square, as it was taken before the children were removed.
    EXPECT_TRUE(near(at(readPng(early), 5, 5), Color4B(10, 200, 30, 255)));
    EXPECT_TRUE(near(at(readPng(late), 5, 5), Color4B::BLACK));
}

TEST_F(CaptureTest, DirectorResetDropsPendingScreenshots) {
    FrameCapture::scheduleScreenshot(tmp.file("never.png"), 1);
    eng::Director::destroyInstance();
    // Checked before a new director exists, so the reset itself must have emptied the queue.
    EXPECT_EQ(FrameCapture::pendingScreenshots(), 0u);
    // The fixture's pointer refers to the destroyed director and has to be replaced before it is
    // used again.
    director = eng::Director::getInstance();
    director->runWithScene(Scene::create());
    // 50 frames of 0.025 s make 1.25 s, past the 1 s at which the dropped screenshot was due.
    for (int i = 0; i < 50; ++i) director->mainLoop(0.025f);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(tmp.file("never.png")));
}

} // namespace
