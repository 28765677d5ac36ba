// Textures, sprite frames, atlases and the missing-picture rule.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GraphicsFixture.h"
#include "engine/base/Director.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/NodeDump.h"

using namespace eng;

namespace {

// Counts overlapping matches too: the search resumes one character after the last hit, so "aa" is
// found twice in "aaa".
size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Adds nothing to the shared graphics fixture; a type of its own gives these tests a suite name
// apart from AsyncLoadTest.
class PicturesTest : public fh_test::GraphicsTest {};

// --- missing pictures ------------------------------------------------------------------------

TEST_F(PicturesTest, StrictModeGivesNullForEveryKindOfMissingPicture) {
    strict();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("nope.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(Sprite::create("nope.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create("nope.png", Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage("nope.png"), nullptr);

    // Changing a sprite's frame to a missing one keeps what it shows.
    SpriteFrame* real = SpriteFrame::createWithTexture(Texture2D::createPlaceholder("x"), Rect(0, 0, 8, 8));
    // A frame has to be registered under a name before a sprite can be made from that name; in
    // strict mode the creation below would otherwise give null.
    SpriteFrameCache::getInstance()->addSpriteFrame(real, "real.png");
    Sprite* s = Sprite::createWithSpriteFrameName("real.png");
    ASSERT_NE(s, nullptr);
    // The name resolves to no frame in strict mode, so the sprite must treat the failed lookup as
    // "change nothing" rather than drop its current frame.
    s->setSpriteFrame("nope.png");
    // Name and frame are checked apart: a sprite that took over the new name but kept the old
    // frame would pass the second check and fail this one.
    EXPECT_EQ(s->getPictureName(), "real.png");
    EXPECT_TRUE(s->isFrameDisplayed(real));
}

// Four requests for two missing names: three for the frame, by two routes, and one for a file. The
// pointers show what is shared, the captured log shows how often each name was reported, and the
// second half follows the placeholder as it enters and leaves the frame cache.
TEST_F(PicturesTest, PlaceholderModeGivesOneNamedPlaceholderPerNameLoggedOnce) {
    // The fixture has to start in placeholder mode. If it did not, every lookup below would give
    // null, so the test stops here with the real cause.
    ASSERT_EQ(SpriteFrameCache::getPictureMode(), PictureMode::PLACEHOLDER);
    // Capturing starts before the first lookup, since that is the one expected to log; started
    // later, the counts below would be 0.
    testing::internal::CaptureStderr();
    SpriteFrame* a = SpriteFrameCache::getInstance()->getSpriteFrameByName("fish_9_0.png");
    SpriteFrame* again = SpriteFrameCache::getInstance()->getSpriteFrameByName("fish_9_0.png");
    Sprite* s = Sprite::createWithSpriteFrameName("fish_9_0.png");
    Sprite* file = Sprite::create("bg/missing.png");
    std::string logged = testing::internal::GetCapturedStderr();

    ASSERT_NE(a, nullptr);
    // Same pointer, not just an equal frame: the placeholder is kept by name and handed out again.
    EXPECT_EQ(a, again);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->getName(), "fish_9_0.png");
    EXPECT_EQ(a->getTexture()->getName(), "fish_9_0.png");
    // 64x64 is the size a placeholder gets when nothing tells how large the real picture is.
    EXPECT_EQ(a->getOriginalSize(), Size(64, 64));
    // Placeholders of one size share their opaque magenta pixels; another size has its own.
    EXPECT_EQ(s->getSpriteFrame()->getTexture()->getPixels().data(), a->getTexture()->getPixels().data());
    // The file's placeholder is a texture of its own, because it carries its own name, yet the
    // next check finds it using the same pixel storage.
    EXPECT_NE(file->getTexture(), a->getTexture());
    EXPECT_EQ(file->getTexture()->getPixels().data(), a->getTexture()->getPixels().data());
    Texture2D* small = Texture2D::createPlaceholder("small.png", 4, 2);
    EXPECT_NE(small->getPixels().data(), a->getTexture()->getPixels().data());
    // Four bytes a pixel: 4 x 2 x 4 = 32. The last pixel is then read at (3, 1), as both
    // coordinates count from 0.
    ASSERT_EQ(small->getPixels().size(), 4u * 2 * 4);
    EXPECT_EQ(small->getPixel(3, 1), Color4B(255, 0, 255, 255));
    // Compares the addresses of the two vectors, not their contents, so an equal copy would fail.
    EXPECT_EQ(&small->getPremultipliedPixels(), &small->getPixels()) << "opaque: no copy";
    // One line for three requests: the two direct lookups and the sprite's creation.
    EXPECT_EQ(countOf(logged, "fish_9_0.png"), 1u) << logged;
    EXPECT_EQ(countOf(logged, "bg/missing.png"), 1u) << logged;
    // Handing out a placeholder does not register it. Code that asks hasSpriteFrame() still learns
    // that the picture is missing, until adoptPlaceholders() is called.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("fish_9_0.png"));

    ASSERT_NE(s, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    EXPECT_EQ(file->getPictureName(), "bg/missing.png");
    scene->addChild(s);
    EXPECT_NE(dumpNodeTree(scene).find("Sprite tag=-1 z=0 pos=(0,0) size=64x64 \"fish_9_0.png\" [placeholder]"),
              std::string::npos)
        << dumpNodeTree(scene);

    // Adopted, the placeholder is the cache's frame of that name; dropped from the frames, a lookup
    // finds the same placeholder again, and nothing more is logged.
    testing::internal::CaptureStderr();
    SpriteFrameCache::getInstance()->adoptPlaceholders();
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("fish_9_0.png"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("fish_9_0.png"), a);
    // Removal takes away the registered frame only. The placeholder itself is kept elsewhere,
    // which is why the lookup after it returns the same pointer instead of making and logging a
    // new one.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("fish_9_0.png");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("fish_9_0.png"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("fish_9_0.png"), a);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Pictures and the picture mode are global state, so a test that changes them would leak into the
// next one if the director's reset did not clear both.
TEST_F(PicturesTest, TheResetRestoresPlaceholderModeAndDropsTheCaches) {
    // Moves the mode away from its default and, below, puts a frame in the cache, so that the
    // reset has something to undo in both places.
    strict();
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(Texture2D::createPlaceholder("x"), Rect(0, 0, 2, 2)), "kept.png");
    Director::destroyInstance();
    EXPECT_EQ(SpriteFrameCache::getPictureMode(), PictureMode::PLACEHOLDER);
    // The cache is fetched anew here instead of through a pointer taken before the reset, which
    // need not be valid any more.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("kept.png"));
}

// --- textures --------------------------------------------------------------------------------

TEST_F(PicturesTest, LoadsPngPixelsOnceAndRefusesWhatIsNotAPicture) {
    // The alpha of 128 matters: if the loader multiplied colours by alpha, the pixel read back
    // below would no longer be (200, 100, 50).
    writePng("pics/a.png", 3, 2, Color4B(200, 100, 50, 128));
    // Begins with the eight-byte PNG signature, so a check of the signature alone would accept it;
    // the failure has to come from what follows.
    tmp.write("broken.png", "\x89PNG\r\n\x1a\n but then nothing of a picture");
    // No signature at all, the other way for a file to fail.
    tmp.write("text.png", "hello");
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* t = cache->addImage("pics/a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 3);
    EXPECT_EQ(t->getPixelsHigh(), 2);
    EXPECT_EQ(t->getPixels().size(), 3u * 2 * 4);
    // The last pixel of a 3x2 picture; a swapped width and height or a wrong row length would show
    // here.
    EXPECT_EQ(t->getPixel(2, 1), Color4B(200, 100, 50, 128));
    EXPECT_EQ(t->getPath(), tmp.file("pics/a.png"));
    // The relative name, the absolute path and the key lookup all lead to one texture, so a file
    // is not decoded again because it is spelled differently.
    EXPECT_EQ(cache->addImage("pics/a.png"), t);
    EXPECT_EQ(cache->addImage(tmp.file("pics/a.png")), t);
    EXPECT_EQ(cache->getTextureForKey("pics/a.png"), t);

    testing::internal::CaptureStderr();
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache->addImage("text.png"), nullptr);
    testing::internal::GetCapturedStderr();
    // Still one entry: neither the second spelling nor the two refused files left anything in the
    // cache.
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

// The premultiplied texels are made when first asked for: an opaque picture's are its own pixels
// (no copy), a translucent one's are multiplied by their alpha.
TEST_F(PicturesTest, PremultipliedTexelsAreMadeOnlyForPicturesThatNeedThem) {
    // One pixel wide and two high, four bytes to a pixel, both with alpha 255.
    ImageData opaque{1, 2, {10, 20, 30, 255, 40, 50, 60, 255}};
    Texture2D* solid = Texture2D::createWithImage(opaque, "/a/solid.png");
    ASSERT_NE(solid, nullptr);
    // Equal data pointers prove that no second buffer was made.
    EXPECT_EQ(solid->getPremultipliedPixels().data(), solid->getPixels().data());

    ImageData half{2, 1, {200, 100, 0, 128, 9, 9, 9, 0}};
    Texture2D* glass = Texture2D::createWithImage(half, "/a/glass.png");
    ASSERT_NE(glass, nullptr);
    // Each colour becomes colour x alpha / 255: 200 x 128 / 255 is about 100.4 and gives 100, and
    // 100 gives 50. Alpha itself stays 128. The second pixel has alpha 0, so its 9s vanish.
    EXPECT_EQ(glass->getPremultipliedPixels(), (std::vector<uint8_t>{100, 50, 0, 128, 0, 0, 0, 0}));
    // The straight pixels must survive the multiplication, because getPixels() goes on giving the
    // colours as they were loaded.
    EXPECT_EQ(glass->getPixels(), half.rgba);
}

TEST_F(PicturesTest, RemoveUnusedTexturesKeepsThoseASpriteHolds) {
    writePng("held.png", 4, 4);
    writePng("loose.png", 4, 4);
    TextureCache* cache = TextureCache::getInstance();
    Sprite* s = Sprite::create("held.png");
    // The scene keeps the sprite alive through the step below, and the sprite in turn keeps
    // held.png in use.
    scene->addChild(s);
    // Nothing takes hold of this texture, so after the step the cache is its last owner.
    cache->addImage("loose.png");
    step(); // the pool lets go of its references
    cache->removeUnusedTextures();
    EXPECT_NE(cache->getTextureForKey("held.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("loose.png"), nullptr);
    // An explicit removal, unlike the sweep above, drops the entry even though a sprite still uses
    // the texture. Only the cache's own hold ends.
    cache->removeTexture(s->getTexture());
    EXPECT_EQ(cache->getTextureForKey("held.png"), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 4); // the sprite still holds it
}

// --- async loading ---------------------------------------------------------------------------

class AsyncLoadTest : public fh_test::GraphicsTest {
protected:
    // Steps frames until `count` completions arrived (bounded: the loader works on its own thread).
    template <typename C>
    void waitFor(const C& answers, size_t count) {
        // A steady clock does not jump when the system time is set, so the limit is ten real
        // seconds.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answers.size() < count && std::chrono::steady_clock::now() < until) {
            // Completions are handed over during a frame, so waiting without stepping would never
            // see one.
            step(1, 0);
            // Leaves the processor to the loader thread between frames instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Exact equality: a completion that ran twice, or one that should not have run at all,
        // fails here as well as one that never came.
        ASSERT_EQ(answers.size(), count) << "the background loader did not answer in time";
    }
};

// Five requests whose outcomes differ: a good picture, an absent file, a file that is no picture,
// a second good one and a repeat of the first. The two failures sit in the middle, so an answer
// that skipped the queue because it failed early would show in the order.
TEST_F(AsyncLoadTest, CompletionsRunOnTheFrameLoopInRequestOrderWithNullForFailures) {
    writePng("a.png", 5, 5);
    writePng("b.png", 6, 6);
    tmp.write("bad.png", "not a picture");
    std::vector<std::string> order;
    std::vector<Texture2D*> got;
    // Filled side by side with the two lists above, one entry for each completion, so the same
    // index in all three speaks of the same answer.
    std::vector<std::thread::id> threads;
    auto record = [&](const char* name) {
        // The name is captured by value because it is a parameter of record() and is gone once
        // that returns; the three lists outlive the callbacks' use and are captured by reference.
        return [&, name](Texture2D* t) {
            order.push_back(name);
            got.push_back(t);
            threads.push_back(std::this_thread::get_id());
        };
    };
    TextureCache* cache = TextureCache::getInstance();
    cache->addImageAsync("a.png", record("a"));
    cache->addImageAsync("missing.png", record("missing"));
    cache->addImageAsync("bad.png", record("bad"));
    cache->addImageAsync("b.png", record("b"));
    cache->addImageAsync("a.png", record("a again"));
    // Nothing arrives outside a frame, however long the loader has had.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The callbacks are held back until a frame runs, so game code need not expect one in the
    // middle of its own work.
    EXPECT_TRUE(order.empty());

    // Swallows the messages about the two failing files.
    testing::internal::CaptureStderr();
    waitFor(order, 5);
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(order, (std::vector<std::string>{"a", "missing", "bad", "b", "a again"}));
    // Asserted before the pointer is used; a null here would otherwise crash the run instead of
    // failing one test.
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->getPixelsWide(), 5);
    EXPECT_EQ(got[1], nullptr);
    EXPECT_EQ(got[2], nullptr);
    ASSERT_NE(got[3], nullptr);
    EXPECT_EQ(got[3]->getPixelsWide(), 6);
    // The repeat gets the very texture of the first request, not a second decoding of the file.
    EXPECT_EQ(got[4], got[0]);
    EXPECT_EQ(cache->getTextureForKey("a.png"), got[0]);
    // The thread that steps the frames is the test's own. Callbacks may therefore touch the scene
    // without locks, though the decoding is done elsewhere.
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// A picture named by a path that cannot be read (the game asks for files of its writable folder
// that are not there) is logged once however often it is asked for, sync or async, and counted.
TEST_F(AsyncLoadTest, AnUnreadablePictureIsLoggedOnceAndCounted) {
    TextureCache* cache = TextureCache::getInstance();
    // The counter is static and may already have been raised, so the test compares against this
    // starting value and not against 0.
    const size_t before = TextureCache::unreadablePictureCount();
    // Neither file is ever written, and they are first asked for by different routes: the one
    // synchronously, the other asynchronously.
    const std::string gone = tmp.file("writable/goldNum.png"), other = tmp.file("writable/other.png");
    std::vector<std::string> order;
    testing::internal::CaptureStderr();
    EXPECT_EQ(cache->addImage(gone), nullptr);
    EXPECT_EQ(cache->addImage(gone), nullptr);
    cache->addImageAsync(gone, [&](Texture2D* t) { order.push_back(t ? "picture" : "none"); });
    cache->addImageAsync(other, [&](Texture2D* t) { order.push_back(t ? "picture" : "none"); });
    waitFor(order, 2);
    // The reverse of the case above: the asynchronous request has logged this path already, and
    // the synchronous one must respect that.
    EXPECT_EQ(cache->addImage(other), nullptr);
    // The placeholder drawn for it says nothing more; nor does a missing particle description
    // asked for again.
    ASSERT_NE(Sprite::create(gone), nullptr);
    const std::string bubbles = tmp.file("writable/bubbles.plist");
    ParticleSystemQuad::create(bubbles);
    ParticleSystemQuad::create(bubbles);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(order, (std::vector<std::string>{"none", "none"}));
    auto count = [&log](const std::string& text) {
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    };
    // The whole message is counted here, while the check of the bare path below covers any other
    // wording. Together they show that the placeholder's creation did not mention the path again.
    EXPECT_EQ(count("cannot read " + gone), 1u) << log;
    EXPECT_EQ(count("cannot read " + other), 1u) << log;
    // One line for each of the two paths, and no further message from the cache under its own
    // prefix.
    EXPECT_EQ(count("TextureCache:"), 2u) << log;
    EXPECT_EQ(count(gone), 1u) << log;
    EXPECT_EQ(count(bubbles), 1u) << log;
    // Counts distinct paths, not requests: several failed attempts on two files add 2.
    EXPECT_EQ(TextureCache::unreadablePictureCount(), before + 2);
    // Silence in the log does not lose the information: the placeholder made for the sprite is
    // still recorded under its path.
    EXPECT_EQ(SpriteFrameCache::getInstance()->missingPictures().count(gone), 1u);
}

// A cached picture could be answered at once, but that would overtake requests made earlier. It
// has to queue behind them.
TEST_F(AsyncLoadTest, AnAlreadyCachedPictureStillAnswersInOrderOnTheFrameLoop) {
    writePng("a.png", 2, 2);
    writePng("b.png", 3, 3);
    TextureCache* cache = TextureCache::getInstance();
    // Loaded synchronously first, so the later asynchronous request for it finds it in the cache.
    Texture2D* a = cache->addImage("a.png");
    std::vector<Texture2D*> got;
    cache->addImageAsync("b.png", [&](Texture2D* t) { got.push_back(t); });
    cache->addImageAsync("a.png", [&](Texture2D* t) { got.push_back(t); });
    // An immediate answer for a.png would already be in the list here, ahead of b.png.
    EXPECT_TRUE(got.empty());
    waitFor(got, 2);
    EXPECT_EQ(got[0]->getPixelsWide(), 3);
    EXPECT_EQ(got[1], a);
}

// finishAsyncLoads() keeps the loader in step with frames: once it returns, every picture asked
// for is decoded and the next frame runs all their completions.
TEST_F(AsyncLoadTest, FinishAsyncLoadsHandsEveryPictureOverBeforeTheNextFrame) {
    writePng("a.png", 4, 4);
    writePng("b.png", 7, 7);
    TextureCache* cache = TextureCache::getInstance();
    std::vector<Texture2D*> got;
    cache->addImageAsync("a.png", [&](Texture2D* t) { got.push_back(t); });
    cache->addImageAsync("b.png", [&](Texture2D* t) { got.push_back(t); });
    TextureCache::finishAsyncLoads();
    EXPECT_TRUE(got.empty()); // nothing runs outside a frame
    // A single frame has to do, where the other tests poll through waitFor(): the decoding is
    // already finished, so only the delivery is left.
    step(1, 0);
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->getPixelsWide(), 4);
    ASSERT_NE(got[1], nullptr);
    EXPECT_EQ(got[1]->getPixelsWide(), 7);
    TextureCache::finishAsyncLoads(); // nothing left: returns at once
}

// The reset comes straight after the requests, with no frame between them, so none of the eight
// completions can have run before it.
TEST_F(AsyncLoadTest, AResetDropsCompletionsStillOnTheirWay) {
    for (int i = 0; i < 8; ++i) writePng("p" + std::to_string(i) + ".png", 64, 64);
    int called = 0;
    for (int i = 0; i < 8; ++i)
        TextureCache::getInstance()->addImageAsync("p" + std::to_string(i) + ".png", [&](Texture2D*) { ++called; });
    Director::destroyInstance();
    // Runs a frame on the director made anew after the reset; a completion that survived would be
    // called here.
    Director::getInstance()->mainLoop(0);
    // The callbacks refer to a local variable, so one running after the test's end would write to
    // memory that is gone. Owners of such callbacks rely on the reset dropping them.
    EXPECT_EQ(called, 0);
    // The decoded pictures do not slip into the new cache either.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(AsyncLoadTest, UnboundCompletionsDoNotRunButThePictureIsCached) {
    writePng("a.png", 2, 2);
    writePng("b.png", 2, 2);
    TextureCache* cache = TextureCache::getInstance();
    std::vector<std::string> got;
    cache->addImageAsync("a.png", [&](Texture2D*) { got.push_back("a"); });
    cache->addImageAsync("b.png", [&](Texture2D*) { got.push_back("b"); });
    // Unbinding goes by the name used in the request and must happen before the frame that would
    // deliver the answer.
    cache->unbindImageAsync("a.png");
    // Waiting for one answer is enough. Completions keep the order of the requests, so once b.png
    // has answered, a.png has had its turn and was silent.
    waitFor(got, 1);
    EXPECT_EQ(got, std::vector<std::string>{"b"});
    // Only the callback was cancelled; the loading went on and its result can be used.
    EXPECT_NE(cache->getTextureForKey("a.png"), nullptr);
}

// --- atlases ---------------------------------------------------------------------------------

const char* kAtlasFormat2 = R"(
<key>frames</key><dict>
  <key>fish_1.png</key><dict>
    <key>frame</key><string>{{2,4},{30,40}}</string>
    <key>offset</key><string>{3,-2}</string>
    <key>rotated</key><true/>
    <key>sourceColorRect</key><string>{{8,2},{30,40}}</string>
    <key>sourceSize</key><string>{40,48}</string>
  </dict>
  <key>fish_2.png</key><dict>
    <key>frame</key><string>{{40,0},{10,12}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/>
    <key>sourceSize</key><string>{10,12}</string>
  </dict>
  <key>broken.png</key><dict>
    <key>frame</key><string>{{1,2}}</string>
  </dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>textureFileName</key><string>fish.png</string>
</dict>)";

// Format 3 keeps the size apart from the place in the sheet. The frame is 20x10 by spriteSize, but
// lies rotated, so textureRect gives its extent there as 10x20. Only the origin (5, 6) of that
// rectangle ends up in the frame.
const char* kAtlasFormat3 = R"(
<key>frames</key><dict>
  <key>btn_ok.png</key><dict>
    <key>aliases</key><array><string>btn_yes.png</string></array>
    <key>spriteOffset</key><string>{-1,2}</string>
    <key>spriteSize</key><string>{20,10}</string>
    <key>spriteSourceSize</key><string>{24,16}</string>
    <key>textureRect</key><string>{{5,6},{10,20}}</string>
    <key>textureRotated</key><true/>
  </dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>3</integer>
  <key>textureFileName</key><string>ui.png</string>
</dict>)";

TEST_F(PicturesTest, ReadsFormatTwoAtlasFramesWithRotationOffsetAndSourceSize) {
    // In strict mode a texture that is not found makes the atlas fail, so a wrong search for
    // fish.png cannot hide behind a placeholder.
    strict();
    // The texture sits beside the atlas, in a folder that is not a search path.
    writePng("sheets/fish.png", 64, 64);
    writePlist("sheets/fish.plist", kAtlasFormat2);
    testing::internal::CaptureStderr();
    // Succeeds although one entry cannot be read: broken.png has a rectangle without a size, and
    // it is skipped and logged while its neighbours load.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/fish.plist"));
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("broken.png"), std::string::npos);

    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    SpriteFrame* f = cache->getSpriteFrameByName("fish_1.png");
    ASSERT_NE(f, nullptr);
    // Format 2 already states the size before rotation, so it is taken as written, also for a
    // rotated frame.
    EXPECT_EQ(f->getRect(), Rect(2, 4, 30, 40));
    EXPECT_TRUE(f->isRotated());
    EXPECT_EQ(f->getOffset(), Vec2(3, -2));
    EXPECT_EQ(f->getOriginalSize(), Size(40, 48));
    EXPECT_EQ(f->getTexture()->getPath(), tmp.file("sheets/fish.png"));
    EXPECT_FALSE(cache->getSpriteFrameByName("fish_2.png")->isRotated());
    EXPECT_FALSE(cache->hasSpriteFrame("broken.png"));

    Sprite* s = Sprite::createWithSpriteFrameName("fish_1.png");
    ASSERT_NE(s, nullptr);
    // The sprite takes the untrimmed source size, 40x48, and not the 30x40 cut from the sheet, so
    // trimming a picture does not shift a layout built on its size.
    EXPECT_EQ(s->getContentSize(), Size(40, 48));
    EXPECT_EQ(s->getTextureRect(), Rect(2, 4, 30, 40));
    EXPECT_TRUE(s->isTextureRectRotated());
    // The offset comes through as stored. Adding half of the trimmed margin, (40-30)/2 = 5 and
    // (48-40)/2 = 4, would give (8, 2) instead.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(3, -2));
}

TEST_F(PicturesTest, ReadsFormatThreeAtlasFramesAndTheirAliases) {
    strict();
    writePng("ui.png", 32, 32);
    writePlist("ui.plist", kAtlasFormat3);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui.plist"));
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_ok.png");
    ASSERT_NE(f, nullptr);
    // Origin from textureRect, size from spriteSize; taking the size from textureRect would give
    // 10x20.
    EXPECT_EQ(f->getRect(), Rect(5, 6, 20, 10));
    EXPECT_TRUE(f->isRotated());
    EXPECT_EQ(f->getOffset(), Vec2(-1, 2));
    EXPECT_EQ(f->getOriginalSize(), Size(24, 16));
    // An alias is a second name for the same frame object, not a copy of it.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_yes.png"), f);
}

TEST_F(PicturesTest, RemovingAnAtlasDropsOnlyItsFrames) {
    writePng("sheets/fish.png", 64, 64);
    writePlist("sheets/fish.plist", kAtlasFormat2);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The unreadable entry of this atlas logs a message that this test has no interest in.
    testing::internal::CaptureStderr();
    cache->addSpriteFramesWithFile("sheets/fish.plist");
    testing::internal::GetCapturedStderr();
    Texture2D* t = TextureCache::getInstance()->addImage("sheets/fish.png");
    // A frame cut by hand from the very sheet the atlas uses. Removal therefore has to go by the
    // names the atlas brought in, not by the texture they share.
    cache->addSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, 8, 8)), "cut.png");
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheets/fish.plist"));

    cache->removeSpriteFramesFromFile("sheets/fish.plist");
    EXPECT_FALSE(cache->hasSpriteFrame("fish_1.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("fish_2.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("cut.png"));
    // The loaded mark goes with the frames; left behind, it would claim frames that are no longer
    // there.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheets/fish.plist"));
    EXPECT_EQ(cache->getSpriteFrameByName("cut.png")->getRect(), Rect(0, 0, 8, 8));
}

TEST_F(PicturesTest, AnAtlasWithoutItsTextureFollowsThePictureMode) {
    // Only the description is written; the fish.png it names does not exist.
    writePlist("fish.plist", kAtlasFormat2);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    testing::internal::CaptureStderr();
    strict();
    // In strict mode the whole atlas is refused, and no frame is left behind without a texture.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("fish.plist"));
    EXPECT_FALSE(cache->hasSpriteFrame("fish_1.png"));

    SpriteFrameCache::setPictureMode(PictureMode::PLACEHOLDER);
    // The same file is tried again, so the refusal above must not have marked it as loaded.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("fish.plist"));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(cache->hasSpriteFrame("fish_1.png"));
    SpriteFrame* f = cache->getSpriteFrameByName("fish_1.png");
    EXPECT_TRUE(f->isPlaceholder());
    // One placeholder stands for the missing sheet and is named after it, not after the frames cut
    // from it.
    EXPECT_EQ(f->getTexture()->getName(), "fish.png");
    EXPECT_EQ(f->getOriginalSize(), Size(40, 48)); // the layout keeps the real sizes
    // Placeholders replace pictures, not descriptions: without the plist there are no frame names
    // or sizes to build from, so this fails in both modes.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.plist"));
}

// --- sprites ---------------------------------------------------------------------------------

TEST_F(PicturesTest, SpriteFollowsItsFrameTextureAndRectangle) {
    writePng("big.png", 100, 50);
    Texture2D* big = TextureCache::getInstance()->addImage("big.png");
    // A trimmed frame: 20x20 in the sheet, not rotated, moved by (1, 1), from a source of 30x30.
    SpriteFrame* trimmed = SpriteFrame::createWithTexture(big, Rect(10, 10, 20, 20), false, Vec2(1, 1), Size(30, 30));
    SpriteFrameCache::getInstance()->addSpriteFrame(trimmed, "trimmed.png");

    Sprite* s = Sprite::create("big.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(100, 50));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getPictureName(), "big.png");

    s->setTextureRect(Rect(0, 0, 40, 10));
    // Setting the rectangle by hand also sets the content size, since there is no source size to
    // go by.
    EXPECT_EQ(s->getContentSize(), Size(40, 10));
    s->setSpriteFrame("trimmed.png");
    // 30x30 is the frame's source size; its rectangle is only 20x20.
    EXPECT_EQ(s->getContentSize(), Size(30, 30));
    EXPECT_EQ(s->getPictureName(), "trimmed.png");
    EXPECT_EQ(s->getSpriteFrame(), trimmed);
    EXPECT_TRUE(s->isFrameDisplayed(trimmed));

    // A new texture keeps the rectangle; a new picture file shows all of itself.
    writePng("small.png", 8, 6);
    s->setTexture(TextureCache::getInstance()->addImage("small.png"));
    // The rectangle is kept as it is, even though it lies outside the 8x6 picture; it is not
    // fitted to the new texture.
    EXPECT_EQ(s->getTextureRect(), Rect(10, 10, 20, 20));
    // The rectangle still matches the frame, so it is the texture that makes the difference: both
    // have to agree.
    EXPECT_FALSE(s->isFrameDisplayed(trimmed));
    s->setTexture("big.png");
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 100, 50));
    EXPECT_EQ(s->getContentSize(), Size(100, 50));

    Sprite* part = Sprite::createWithTexture(big, Rect(5, 5, 10, 20));
    EXPECT_EQ(part->getContentSize(), Size(10, 20));
    part->setBlendFunc({blend::ONE, blend::ONE});
    part->setFlippedX(true);
    EXPECT_TRUE(part->isBlendAdditive());
    // The description lists the picture's name and then the settings that were changed, here the
    // flip and the additive blending.
    EXPECT_EQ(part->describe(), "\"big.png\" flipX additive");
}

} // namespace
