// A frame drawn by several threads: the same bytes as on one, every band drawn once, painters that
// must stay on one thread kept there, and the worker pool under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "engine/base/Clock.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/render/WorkerPool.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

using namespace eng;

namespace {

// The renderer tests draw one scene graph with different thread counts and compare the canvases
// byte for byte, or register a painter for Marker that records which thread drew which band.
// busyScene fills the graph from a fixed seed, and drawOn sets the thread count and renders into a
// new canvas. The remaining tests take the parts underneath on their own: the worker pool must run
// each piece once and finish a job even when a piece throws, and a canvas view must write into its
// frame while a copy must not.
class ThreadsTest : public fh_test::RenderTest {
protected:
    // A soft-edged oval picture, as the game's fish are.
    static Texture2D* ovalTexture(int w, int h, uint8_t hue) {
        return makeTexture(w, h, [=](int x, int y) {
            // d is the squared distance from the centre, scaled so that it is 1 on the oval's rim.
            const float dx = (x - w / 2.f) / (w / 2.f), dy = (y - h / 2.f) / (h / 2.f), d = dx * dx + dy * dy;
            // Alpha falls from 255 at d = 0.8 to 0 at d = 1; at 0.9 it is about 127. The partly
            // transparent rim makes the result depend on what was drawn beneath.
            const uint8_t a = d < 0.8f ? 255 : (d < 1 ? static_cast<uint8_t>((1 - d) * 5 * 255) : 0);
            return Color4B(hue, static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h), a);
        });
    }

    // Sprites turned, scaled, mirrored, additive, half opaque and tinted, some from a quarter-turned
    // atlas frame; labels in Latin and Chinese, some outlined; shapes, a progress sweep and a
    // missing picture (a box with its name written in it), under `parent`.
    void busyScene(Node* parent) {
        // The fixed seed gives every case the same sequence of positions and angles, so a failure
        // can be repeated. Adding or moving a Random call shifts everything after it.
        Random::seed(11);
        parent->addChild(LayerColor::create(Color4B(10, 40, 90, 255)));
        Texture2D* small = ovalTexture(48, 32, 200);
        Texture2D* large = ovalTexture(96, 64, 90);
        // The frame is 64 x 96 upright but lies turned in the atlas, where it takes up 96 x 64,
        // exactly the size of the large texture.
        SpriteFrame* turned = SpriteFrame::createWithTexture(large, Rect(0, 0, 64, 96), true, Vec2::ZERO, Size(64, 96));
        for (int i = 0; i < 120; ++i) {
            Sprite* s = i % 3 == 0   ? Sprite::createWithTexture(small)
                        : i % 3 == 1 ? Sprite::createWithTexture(large)
                                     : Sprite::createWithSpriteFrame(turned);
            s->setPosition(static_cast<float>(Random::range(0, 1280)), static_cast<float>(Random::range(0, 720)));
            s->setRotation(static_cast<float>(Random::range(0, 359)));
            s->setScale(0.6f + Random::unit());
            // The steps 7, 5, 11 and 13 share no factor, so the settings also meet on one sprite:
            // number 35 is both additive and half opaque.
            if (i % 7 == 0) s->setBlendFunc(BlendFunc::ADDITIVE);
            if (i % 5 == 0) s->setOpacity(128);
            if (i % 11 == 0) s->setFlippedX(true);
            if (i % 13 == 0) s->setColor(Color3B(255, 120, 40));
            // Only four z orders for 120 sprites, so many overlapping sprites share one and their
            // order among equals has to be the same in every band.
            parent->addChild(s, i % 4);
        }
        for (int i = 0; i < 16; ++i) {
            const std::string text = i % 2 ? "金币 " + std::to_string(100000 + i * 37) : "Player " + std::to_string(i);
            // Four font sizes, 18, 24, 30 and 36, so that glyphs of one text kind are needed at
            // several sizes.
            auto* label = Label::createWithSystemFont(text, "", 18.f + static_cast<float>(i % 4) * 6);
            label->setPosition(static_cast<float>(Random::range(100, 1180)),
                               static_cast<float>(Random::range(30, 690)));
            if (i % 3 == 0) label->enableOutline(Color4B(0, 0, 0, 255), 2);
            if (i % 4 == 1) label->setRotation(20);
            parent->addChild(label, 10);
        }
        auto* shapes = DrawNode::create();
        shapes->drawDot(Vec2(200, 500), 40, Color4F(1, 1, 0, 0.5f));
        shapes->drawSegment(Vec2(100, 100), Vec2(1100, 650), 6, Color4F(0, 1, 0, 1));
        parent->addChild(shapes, 5);
        auto* sweep = ProgressTimer::create(Sprite::createWithTexture(large));
        sweep->setType(ProgressTimer::Type::RADIAL);
        sweep->setPercentage(60);
        sweep->setPosition(900, 200);
        parent->addChild(sweep, 5);
        if (Sprite* missing = Sprite::create("hall/btn_start.png")) {
            missing->setPosition(600, 330);
            missing->setScale(1.5f);
            parent->addChild(missing, 6);
        }
    }

    // The thread count stays set on the renderer afterwards, so each call passes the one it needs.
    Canvas drawOn(Renderer& by, int threads, int width = 1280, int height = 720) {
        by.setThreads(threads);
        // A new canvas for each frame keeps pixels of an earlier frame out of the comparison.
        Canvas canvas(width, height);
        by.render(scene, canvas);
        return canvas;
    }
    Canvas drawOn(int threads, int width = 1280, int height = 720) { return drawOn(renderer, threads, width, height); }
};

// The first row where two frames differ, for the failure message.
std::string firstDifference(const Canvas& a, const Canvas& b) {
    // Comparing the sizes first keeps the loop within both buffers.
    if (a.data().size() != b.data().size()) return "sizes differ";
    // Four bytes make a pixel: in a frame 1280 wide, byte 5124 belongs to pixel 1281, which is row
    // 1, column 1.
    for (size_t i = 0; i < a.data().size(); ++i)
        if (a.data()[i] != b.data()[i])
            return "row " + std::to_string(i / 4 / static_cast<size_t>(a.width())) + ", column " +
                   std::to_string(i / 4 % static_cast<size_t>(a.width()));
    return "none";
}

TEST_F(ThreadsTest, SeveralThreadsDrawTheBytesOneThreadDraws) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing and receive the test as a
        // parameter. Null adds nothing to the busy scene.
        void (*wrap)(ThreadsTest&, Node* content); // puts extra structure around or beside it
        int width, height;
    };
    const Case cases[] = {
        {"busy scene", nullptr, 1280, 720},
        {"rows not a whole number of bands, narrow", nullptr, 333, 250},
        {"too small for more than one replayed band", nullptr, 1280, 100},
        {"a clipping node (every band walks the graph)",
         [](ThreadsTest&, Node* content) {
             auto* stencil = DrawNode::create();
             stencil->drawSolidCircle(Vec2(0, 0), 200, 0, 40, Color4F(1, 1, 1, 1));
             auto* clip = ClippingNode::create(stencil);
             clip->setPosition(640, 360);
             auto* inside = Sprite::createWithTexture(ovalTexture(300, 300, 30));
             clip->addChild(inside);
             content->addChild(clip, 20);
         },
         1280, 720},
        {"a layout that clips its children",
         [](ThreadsTest& t, Node* content) {
             auto* layout = ui::Layout::create();
             layout->setContentSize(Size(400, 300));
             layout->setPosition(Vec2(300, 200));
             layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
             layout->setBackGroundColor(Color3B(60, 60, 60));
             layout->setClippingEnabled(true);
             // Centred at (200, 150), the 600 x 500 picture runs from -100 to 500 across and -100
             // to 400 up, past all four sides of the 400 x 300 layout, so clipping has something
             // to cut off.
             auto* child = Sprite::createWithTexture(t.ovalTexture(600, 500, 160));
             child->setPosition(200, 150);
             layout->addChild(child);
             content->addChild(layout, 20);
         },
         1280, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        busyScene(scene);
        if (c.wrap) c.wrap(*this, scene);
        // The frame of one thread is the reference. It is drawn once the graph is complete, and
        // the graph must not change until the last comparison.
        const Canvas one = drawOn(1, c.width, c.height);
        for (int threads : {2, 4}) {
            // Twice with a renderer of its own: the first frame renders its glyphs on the workers,
            // the second finds them cached and its workers parked.
            Renderer own;
            for (int frame = 0; frame < 2; ++frame) {
                const Canvas several = drawOn(own, threads, c.width, c.height);
                // No tolerance: a single differing byte fails. The message, and with it the search
                // for the difference, is evaluated only on failure.
                ASSERT_TRUE(one.data() == several.data()) << threads << " threads, frame " << frame
                                                          << ": first difference at " << firstDifference(one, several);
            }
        }
    }
}

// A node kind of a game's own, whose painter notes the thread of every drawing.
class Marker : public Node {
public:
    static Marker* create() {
        auto* m = new Marker();
        m->init();
        // As large as the default frame, so the marker reaches into every band.
        m->setContentSize(Size(1280, 720));
        m->autorelease();
        return m;
    }
};

TEST_F(ThreadsTest, PainterOfOneThreadKeepsTheFrameOnTheCallingThread) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    int calls = 0;
    // Registered without the third argument that the next test passes, which is what ties this
    // painter to one thread. It refers to locals of this test, so the renderer must not draw a
    // Marker once the body has ended.
    renderer.painters().add<Marker>([&](Marker&, const DrawContext&) {
        // The lock keeps the record sound in the very case the test is meant to report, calls from
        // several threads.
        std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++calls;
    });
    busyScene(scene);
    scene->addChild(Marker::create(), 30);
    const Canvas one = drawOn(1);
    // Only the count starts again. The thread set keeps the entries of both frames, so the check
    // below covers both.
    calls = 0;
    const Canvas four = drawOn(4);
    // The division rounds up, so a last band with fewer rows counts too.
    EXPECT_EQ(calls, (720 + Renderer::kBandRows - 1) / Renderer::kBandRows) << "once a band";
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_TRUE(one.data() == four.data());
}

TEST_F(ThreadsTest, ReplayedBandsAreSharedOutAmongTheWorkers) {
    // The calling thread's first replayed band waits until another thread has drawn one: the
    // frame only finishes when a worker takes bands while the calling thread is busy.
    const std::thread::id caller = std::this_thread::get_id();
    // Painters on different threads read and write these two flags without the lock; the mutex
    // guards only the band list.
    std::atomic<bool> workerDrew{false};
    std::atomic<bool> waitedInVain{false};
    std::mutex mutex;
    std::vector<int> bands;
    renderer.painters().add<Marker>(
        [&](Marker&, const DrawContext& ctx) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Dividing the first row of the canvas's window by the rows per band gives the
                // band's number.
                bands.push_back(ctx.canvas.rowBegin() / Renderer::kBandRows);
            }
            // This call must not wait: it draws on the frame itself, not on a view of a replayed
            // band. Its band is already recorded above.
            if (!ctx.canvas.isView()) return; // the walk of the first band
            if (std::this_thread::get_id() != caller) {
                workerDrew = true;
                return;
            }
            // The deadline turns a frame that no worker helps with into a failed check instead of
            // a test that hangs.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!workerDrew && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            if (!workerDrew) waitedInVain = true;
        },
        NodeRenderer::always<Marker>);
    scene->addChild(Marker::create());
    renderer.setThreads(4);
    // Later frames check that the renderer still shares out its bands after finishing a frame.
    // waitedInVain is not reset, so one failure shows in the frames after it as well.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        bands.clear();
        workerDrew = false;
        Canvas canvas(1280, 720);
        renderer.render(scene, canvas);
        EXPECT_FALSE(waitedInVain) << "no worker drew a band";
        // Bands finish in no fixed order. Once sorted, a band drawn twice or left out makes the
        // list differ from 0 to 11.
        std::sort(bands.begin(), bands.end());
        std::vector<int> each(12);
        for (int i = 0; i < 12; ++i) each[static_cast<size_t>(i)] = i;
        EXPECT_EQ(bands, each) << "every band drawn once";
    }
}

TEST(WorkerPoolTest, EveryPieceRunsOnceWhateverTheThreads) {
    for (int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        // No piece at all, a single one, fewer pieces than four threads, and 57, which neither 2
        // nor 4 divides evenly.
        for (int count : {0, 1, 3, 57}) {
            // Many short jobs on one pool vary the timing and test the handover from one job to
            // the next.
            for (int job = 0; job < 20; ++job) {
                // The counters start at 0. Atomics can't be copied or moved, so the vector gets
                // its full size at once.
                std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
                pool.run(count, [&](int i) { runs[static_cast<size_t>(i)].fetch_add(1); });
                // Read as soon as run returns, so a piece still outstanding would show up as 0.
                for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << count << "/" << i;
            }
        }
    }
}

TEST(WorkerPoolTest, ThrowingPieceIsThrownOnceTheOthersAreDone) {
    WorkerPool pool(4);
    std::atomic<int> done{0};
    EXPECT_THROW(pool.run(40,
                          [&](int i) {
                              // Piece 7 throws before it counts itself, which leaves 39 of the 40.
                              if (i == 7) throw std::runtime_error("piece 7");
                              done.fetch_add(1);
                          }),
                 std::runtime_error);
    // An exception must not cancel the other pieces, and run must not pass it on before they are
    // done; either would leave the count short here.
    EXPECT_EQ(done.load(), 39);
    // The pool takes the next job as before.
    done = 0;
    pool.run(40, [&](int) { done.fetch_add(1); });
    EXPECT_EQ(done.load(), 40);
}

TEST(CanvasViewTest, ViewDrawsOnItsFrameAndCopiesKeepTheirOwnPixels) {
    Canvas frame(8, 8, Color4B::BLACK);
    Canvas view = Canvas::viewOf(frame);
    view.setRowWindow(4, 8);
    EXPECT_EQ(frame.rowBegin(), 0) << "a view's row window is its own";
    // The index is row * width + column: 5 * 8 + 2 is column 2 of row 5, inside the view's window
    // of rows 4 to 7.
    view.put(5 * 8 + 2, 255, 0, 0, 255, BlendMode::NORMAL);
    // Read through the frame, not the view, which shows that both share the same pixels.
    EXPECT_EQ(frame.pixel(2, 5), Color4B(255, 0, 0, 255));

    // A copy (or a moved copy) of a frame holds its own pixels: drawing on it leaves the frame alone.
    Canvas copy = frame;
    copy.put(0, 0, 255, 0, 255, BlendMode::NORMAL);
    // From here on only moved is used; copy has given up its contents.
    Canvas moved = std::move(copy);
    moved.put(1, 0, 0, 255, 255, BlendMode::NORMAL);
    EXPECT_EQ(frame.pixel(0, 0), Color4B::BLACK);
    EXPECT_EQ(frame.pixel(1, 0), Color4B::BLACK);
    EXPECT_EQ(moved.pixel(0, 0), Color4B(0, 255, 0, 255));
    EXPECT_EQ(moved.pixel(1, 0), Color4B(0, 0, 255, 255));
    // The red pixel was drawn through the view before the copy was made, so it has to have come
    // along through both the copy and the move.
    EXPECT_EQ(moved.pixel(2, 5), Color4B(255, 0, 0, 255));
}

} // namespace
