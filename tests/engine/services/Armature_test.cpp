// Skeleton and atlas files through the factory, and the playing state and events of displays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Armature.h"
#include "engine/services/FileUtils.h"
#include "support/TempDir.h"

using eng::ArmatureDisplay;
using eng::ArmatureEvent;
using eng::ArmatureEventType;
using eng::ArmatureFactory;
using eng::Director;

namespace {

// Two armatures at 10 frames a second: "appear" lasts 0.5 s and plays once by the file's word,
// "swim" lasts 1 s and gives no play count.
const char* const kSkeleton = R"({
  "frameRate": 10, "name": "db_test", "version": "5.5",
  "armature": [
    {"name": "fish", "type": "Armature", "bone": [{"name": "root"}],
     "animation": [
       {"name": "appear", "duration": 5, "playTimes": 1},
       {"name": "swim", "duration": 10},
       {"name": "flash", "duration": 0, "playTimes": 2}
     ]},
    {"name": "boss", "frameRate": 20, "animation": [{"name": "roar", "duration": 40, "playTimes": 0}]}
  ]
})";

// One sub-texture is enough to check the fields. The picture it names is not written by the
// fixture, as the tests read only the atlas data.
const char* const kAtlas = R"({"name": "db_test", "imagePath": "db_test_tex.png", "width": 256, "height": 128,
  "SubTexture": [{"name": "fin", "x": 2, "y": 4, "width": 30, "height": 40}]})";

// Short names for the recorded events. The switch has no default, so a compiler that warns about
// unhandled enumerators points here when an event type is added.
const char* typeName(ArmatureEventType t) {
    switch (t) {
    case ArmatureEventType::START: return "start";
    case ArmatureEventType::LOOP_COMPLETE: return "loop";
    case ArmatureEventType::COMPLETE: return "complete";
    }
    return "?";
}

// Writes both files to a scratch folder and runs an empty scene. A test then builds a display,
// adds it to the scene, listens, and drives time by hand with frames, so that each event falls on
// a known frame.
class ArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scratch folder becomes the writable folder, which lets a test load a file by its
        // bare name as well as by its full path.
        eng::FileUtils::getInstance()->setWritablePath(tmp.path());
        tmp.write("db_test_ske.json", kSkeleton);
        tmp.write("db_test_tex.json", kAtlas);
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // The director goes first and takes the scene and its displays with it, while the members
        // that the listeners write to still exist.
        Director::destroyInstance();
        eng::FileUtils::destroyInstance();
    }

    // Loads the skeleton under "db_test" before building, since the display is looked up by that
    // name. Repeated calls get the data the factory already keeps. Gives null when the file does
    // not load; with no armature named, the tests expect the first one, "fish".
    ArmatureDisplay* build(const std::string& armature = "") {
        ArmatureFactory* f = ArmatureFactory::getInstance();
        if (!f->loadSkeletonData(tmp.file("db_test_ske.json"), "db_test")) return nullptr;
        return f->buildArmatureDisplay(armature, "db_test");
    }

    // Records every event of the display as "type:animation".
    void listen(ArmatureDisplay* d) {
        // One listener for each type, all appending to the same list, so the order between the
        // types can be checked and not just how many came.
        for (ArmatureEventType t :
             {ArmatureEventType::START, ArmatureEventType::LOOP_COMPLETE, ArmatureEventType::COMPLETE})
            d->addEventListener(t, [this](const ArmatureEvent& e) {
                events.push_back(std::string(typeName(e.type)) + ":" + e.animationName);
            });
    }

    // Runs n frames of dt seconds. The default of 0.1 is one frame of a file at 10 frames a
    // second, so ten frames are about one loop of "swim".
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(dt);
    }

    fh_test::TempDir tmp;
    eng::Scene* scene = nullptr;
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, FactoryKeepsDataByNameAndListsArmatures) {
    ArmatureFactory* f = ArmatureFactory::getInstance();
    const eng::SkeletonData* data = f->loadSkeletonData(tmp.file("db_test_ske.json"), "db_test");
    ASSERT_NE(data, nullptr);
    // The names come in the order of the file, not sorted.
    EXPECT_EQ(f->getArmatureNames("db_test"), (std::vector<std::string>{"fish", "boss"}));
    // 40 frames at the armature's own 20 a second make 2 seconds; the file's general rate of 10
    // would give 4.
    EXPECT_FLOAT_EQ(data->getArmature("boss")->getAnimation("roar")->duration, 2.0f); // its own frame rate

    // Kept: a second load under the name does not need the file any more.
    ASSERT_TRUE(eng::FileUtils::getInstance()->removeFile(tmp.file("db_test_ske.json")));
    EXPECT_EQ(f->loadSkeletonData(tmp.file("db_test_ske.json"), "db_test"), data);

    const eng::TextureAtlasData* atlas = f->loadTextureAtlasData("db_test_tex.json"); // found in the writable folder
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name, "db_test");
    EXPECT_EQ(atlas->imagePath, "db_test_tex.png");
    ASSERT_EQ(atlas->subTextures.size(), 1u);
    EXPECT_FLOAT_EQ(atlas->subTextures[0].height, 40);

    // An unknown armature in a known skeleton and a known armature in an unknown skeleton both
    // give null instead of some other display.
    EXPECT_EQ(f->buildArmatureDisplay("nobody", "db_test"), nullptr);
    EXPECT_EQ(f->buildArmatureDisplay("fish", "unknown"), nullptr);
    ArmatureDisplay* any = f->buildArmatureDisplay("boss"); // found in whichever skeleton has it
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->getSkeletonName(), "db_test");
}

TEST_F(ArmatureTest, PlayCountsGiveEventsInOrderAndEndTheAnimation) {
    ArmatureDisplay* d = build();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getArmatureName(), "fish");
    EXPECT_EQ(d->getAnimationNames(), (std::vector<std::string>{"appear", "swim", "flash"}));
    scene->addChild(d);
    listen(d);

    ASSERT_TRUE(d->play("swim", 2));
    EXPECT_TRUE(d->isPlaying("swim"));
    frames(15); // 1.5 s: one loop done
    EXPECT_EQ(events, (std::vector<std::string>{"start:swim", "loop:swim"}));
    EXPECT_EQ(d->getCompletedLoops(), 1);
    // Compared with a tolerance because fifteen additions of 0.1f do not give exactly 1.5. The
    // time counts within the current loop: 1.5 - 1.0 = 0.5.
    EXPECT_NEAR(d->getCurrentTime(), 0.5f, 1e-4);
    // 2.5 seconds in all, past the end of the second loop at 2.0. The last loop reports its own
    // end first and the end of the whole play after it.
    frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start:swim", "loop:swim", "loop:swim", "complete:swim"}));
    EXPECT_FALSE(d->isPlaying());
    EXPECT_TRUE(d->isCompleted());
    // Two more seconds give no further event: COMPLETE comes once and the display then rests.
    frames(20);
    EXPECT_EQ(events.size(), 4u);

    // A zero-length animation finishes a loop per frame instead of spinning.
    events.clear();
    // -1 takes the file's count of 2, so two frames are needed to end it; the third shows that
    // nothing follows.
    ASSERT_TRUE(d->play("flash", -1));
    frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start:flash", "loop:flash", "loop:flash", "complete:flash"}));

    // A failed play changes nothing: the last animation is still the one before.
    EXPECT_FALSE(d->play("nothing"));
    EXPECT_EQ(d->getLastAnimationName(), "flash");
}

// The count given to play wins when it is 0 or more; -1 asks for the count in the file, and a file
// without one means for ever. "appear" has 1 in the file, so -1 gives 1, while 0 loops it and 3
// plays it three times.
TEST_F(ArmatureTest, NegativeCountTakesTheFilesCountAndLoopsWhenItGivesNone) {
    ArmatureDisplay* d = build();
    scene->addChild(d);
    struct Case {
        const char* animation;
        int playTimes;
        int expected; // 0: for ever
    } cases[] = {{"appear", -1, 1}, {"swim", -1, 0}, {"appear", 0, 0}, {"appear", 3, 3}, {"", -1, 1}};
    // All cases share one display, so each play must fully replace the former one, including an
    // endless one that is still going.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.playTimes));
        ASSERT_TRUE(d->play(c.animation, c.playTimes));
        EXPECT_EQ(d->getPlayTimes(), c.expected);
        // 10 seconds are far beyond the longest play that ends, 3 * 0.5 = 1.5 seconds, so whatever
        // still plays then is endless.
        frames(100);
        EXPECT_EQ(d->isPlaying(), c.expected == 0);
    }
}

TEST_F(ArmatureTest, TimeStandsStillOutsideTheRunningScene) {
    eng::RefPtr<ArmatureDisplay> d(build()); // held by the test only, not by a scene
    listen(d);
    d->play("appear", 1);
    // Two seconds pass, four times the animation's length. Not even START is sent, because it
    // comes with the display's first advance and not from play itself.
    frames(20);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(d->getCurrentTime(), 0);
    scene->addChild(d);
    // 0.6 seconds for an animation of 0.5. The full list of events shows that playing began only
    // when the display joined the scene.
    frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"start:appear", "loop:appear", "complete:appear"}));
}

TEST_F(ArmatureTest, ListenerMayStartAnotherAnimationAndStopListening) {
    // The match panel's opening: play "appear" once, then "swim" for ever from time 0.
    ArmatureDisplay* d = build();
    scene->addChild(d);
    int loopListener = d->addEventListener(ArmatureEventType::LOOP_COMPLETE, [&](const ArmatureEvent& e) {
        events.push_back("loop:" + e.animationName);
        if (e.animationName == "appear") {
            // Starts another animation while the display is still sending the event of the old
            // one, so the display has to go on from the new state and not from what it held before
            // the call.
            e.display->gotoAndPlayByTime("swim", 0, 0);
            // Removes the listener that is running at this moment. It is the last step, so the
            // lambda touches none of its captures after that.
            e.display->removeEventListeners(ArmatureEventType::LOOP_COMPLETE);
        }
    });
    (void)loopListener;
    d->addEventListener(ArmatureEventType::START,
                        [&](const ArmatureEvent& e) { events.push_back("start:" + e.animationName); });
    d->play("appear", 1);
    frames(40);
    // In 4 seconds "swim" ends three loops after the 0.5 of "appear"; none is listed, because the
    // loop listener is gone by then.
    EXPECT_EQ(events, (std::vector<std::string>{"start:appear", "loop:appear", "start:swim"}));
    EXPECT_TRUE(d->isPlaying("swim"));
    EXPECT_FALSE(d->hasEventListener(ArmatureEventType::LOOP_COMPLETE));

    // A display removed from inside its own listener is not touched afterwards.
    d->addEventListener(ArmatureEventType::START, [&](const ArmatureEvent& e) { e.display->removeFromParent(); });
    // The removal happens in the first of the two frames. d is not used after this, since leaving
    // the scene may have ended it.
    d->play("appear", 1);
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 1u); // only the camera is left
}

TEST_F(ArmatureTest, SeekAndStop) {
    ArmatureDisplay* d = build();
    scene->addChild(d);
    listen(d);
    // Sets the pose at a time without playing: no START is sent, and the 0.5 seconds of frames
    // below do not move the time.
    ASSERT_TRUE(d->gotoAndStopByTime("swim", 0.25f));
    EXPECT_FALSE(d->isPlaying());
    EXPECT_FLOAT_EQ(d->getCurrentTime(), 0.25f);
    frames(5);
    EXPECT_FLOAT_EQ(d->getCurrentTime(), 0.25f);
    EXPECT_TRUE(events.empty());

    // 0.9 + 0.1 reaches the end at 1.0 in a single frame, so all three events must come in that
    // frame and in this order.
    ASSERT_TRUE(d->gotoAndPlayByTime("swim", 0.9f, 1));
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start:swim", "loop:swim", "complete:swim"}));

    ASSERT_TRUE(d->gotoAndPlayByTime("swim", 99.f, 0)); // past the end: clamped, one loop at once
    // The clamped time can be read at once, before any frame has run.
    EXPECT_FLOAT_EQ(d->getCurrentTime(), 1.0f);

    d->play("appear", 0);
    d->stop("swim"); // not the current one: nothing happens
    EXPECT_TRUE(d->isPlaying("appear"));
    // Stopping by name works only for the animation that is playing. The last name stays readable
    // after the stop.
    d->stop("appear");
    EXPECT_FALSE(d->isPlaying());
    EXPECT_EQ(d->getLastAnimationName(), "appear");
}

TEST_F(ArmatureTest, BrokenFilesGiveNullAndOneLogLine) {
    // Text that is not JSON, JSON cut short, wrong types at the top, an empty file, and 100000
    // open brackets, which a parser that goes one call deeper for each would follow until its
    // stack ran out.
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"notjson_ske.json", "<xml/>"},
        {"truncated_ske.json", R"({"armature": [{"name": "fish", "animation": [)"},
        {"wrongtype_ske.json", R"({"armature": "fish"})"},
        {"array_ske.json", R"([1, 2, 3])"},
        {"empty_ske.json", ""},
        {"deep_ske.json", std::string(100000, '[')},
    };
    ArmatureFactory* f = ArmatureFactory::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the capture begins, so that only the load's own output is counted.
        tmp.write(c.name, c.content);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(f->loadSkeletonData(tmp.file(c.name)), nullptr);
        std::string err = ::testing::internal::GetCapturedStderr();
        // Counts line ends: a failure has to be told, but in one line, and the next check wants
        // the file's name in it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.name), std::string::npos) << err;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(f->loadSkeletonData(tmp.file("missing_ske.json")), nullptr);
    EXPECT_EQ(f->loadTextureAtlasData(tmp.file("missing_tex.json")), nullptr);
    std::string err = ::testing::internal::GetCapturedStderr();
    // Two failed loads in one capture, hence two lines, one for the skeleton and one for the
    // atlas.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;

    // Fields of unexpected types read as their defaults instead of failing the load.
    tmp.write("odd_ske.json", R"({"frameRate": "fast", "armature": [
        {"name": 5}, {"name": "a", "animation": [{"name": "x", "duration": "long", "playTimes": true},
                                                 {"duration": 3}, 7]}]})");
    const eng::SkeletonData* odd = f->loadSkeletonData(tmp.file("odd_ske.json"));
    ASSERT_NE(odd, nullptr);
    // "odd_ske.json" without its "_ske.json" ending gives "odd".
    EXPECT_EQ(odd->name, "odd"); // no name in the file: the file's own
    // The armature whose name is the number 5 has no usable name and is dropped. ASSERT is needed
    // because index 0 is read below.
    ASSERT_EQ(odd->getArmatureNames(), std::vector<std::string>{"a"});
    // Of three entries only "x" stays: one has no name and the last is not an object.
    ASSERT_EQ(odd->armatures[0].animations.size(), 1u);
    EXPECT_FLOAT_EQ(odd->armatures[0].animations[0].duration, 0);
    // -1 marks that the file gives no count, which is also what "playTimes": true comes to here; 0
    // would wrongly read as a count of for ever.
    EXPECT_EQ(odd->armatures[0].animations[0].playTimes, -1);
}

} // namespace
