/*
 * Gives each test a scene in which real fish code runs against recorded answers instead of a game.
 * SetUp builds the table, puts it in the scene and registers it as the open table, so fish reach
 * it through FishTableDelegate. A test then adds config rows and frames, creates fish or bare
 * nodes on the table, and advances time with run(). Afterwards it reads the table's and cannon's
 * records, the audio calls or the nodes themselves. Rows must exist before the fish or motion that
 * looks them up, and TearDown empties the shared config lists again.
 */
#pragma once
// Fixtures of the fish tests: a fresh engine with a running scene, empty tables, a stand-in fishing
// table that records what the fish ask of it, a stand-in seat cannon, and builders of table rows
// and picture frames.
#include "support/EngineFixture.h"

#include "data/CConfigDataMgr.h"
#include "data/FishTypeConfig.h"
#include "data/Player.h"
#include "data/SwimActionConfig.h"
#include "data/SwimLine2Config.h"
#include "data/SwimLineConfig.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/services/AudioEngine.h"
#include "fishing/fish/FishCannonDelegate.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/fish/FishTableDelegate.h"
#include "shell/UICtr.h"

#include <string>
#include <utility>
#include <vector>

namespace fh_test {

// The fishing table as the fish see it; every request is recorded.
class FakeTable : public eng::Layer, public FishTableDelegate {
public:
    static FakeTable* create() { return eng::createNode<FakeTable>(); }

    // The table is its own node, so what the fish put on the table node shows up among this
    // object's children.
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return active; }
    bool isTableTurned() const override { return turned; }
    eng::Size getTableScreenSize() const override { return {1280, 720}; }
    int currentRoomBelongToRoomType() const override { return roomClass; }
    // The ID is read before the fish is detached, because dropping the parent's reference may
    // destroy a fish that nobody else holds.
    void removeFish(FishSprite* fish) override {
        removed.push_back(fish->getFishID());
        fish->removeFromParent();
    }
    void showFishDieRippleTx(const eng::Vec2&) override { calls.push_back("ripple"); }
    void showFishDieRedLightTx(const eng::Vec2&) override { calls.push_back("redLight"); }
    void showJBBombAnimation(const eng::Vec2&) override { calls.push_back("goldBurst"); }
    void shakeScreen() override { calls.push_back("shake"); }
    void showExplosionEffect() override { calls.push_back("explosion"); }
    // Only the gold amount goes into the record, so a call with 500 gold reads "banner 500"
    // whatever the positions and other numbers were.
    void showMiddeFishStatisticTXByParameter(int, int, const eng::Vec2&, const eng::Vec2&, int gold, float) override {
        calls.push_back("banner " + std::to_string(gold));
    }
    void showGoldNumRollTx(int gold, const eng::Vec2&, const eng::Vec2&, float, int) override {
        calls.push_back("roll " + std::to_string(gold));
    }
    void showGoldTx2(int tag) override { calls.push_back("goldTx2 " + std::to_string(tag)); }

    bool active = true;
    bool turned = false;
    int roomClass = 1;
    // IDs in order of removal; a fish removed twice would appear twice, which is why tests check
    // the size as well as the entry.
    std::vector<int> removed;
    // All effects share one list, so a test can check their order across kinds and not just that
    // each one came.
    std::vector<std::string> calls;
};

// Keeps the last silver and ticket values it was given, but counts or lists the shows, so repeated
// shows stay visible to a test.
class FakeCannon : public FishCannonDelegate {
public:
    eng::Vec2 getCannonPosition() const override { return position; }
    PlayerPos getTypeByPos() const override { return static_cast<PlayerPos>(seat); }
    eng::Vec2 getItemUseTouch() const override { return itemTouch; }
    int getSilverCoinNum() const override { return silver; }
    void setSilverCoinNum(int count) override { silver = count; }
    void updateJQ(int t) override { tickets = t; }
    void showJiangquanDead(const eng::Vec2&) override { ticketShows++; }
    void showGoldsEndTx(int g, int s) override { showers.emplace_back(g, s); }

    eng::Vec2 position{640, 0};
    int seat = 3;
    eng::Vec2 itemTouch{600, 300};
    int silver = 0;
    // Starts at -1 so that an update to 0 tickets can be told from no update at all.
    int tickets = -1;
    int ticketShows = 0;
    std::vector<std::pair<int, int>> showers;
};

class FishTest : public fh_test::EngineTest {
protected:
    // The base set-up comes first because it provides the scene the table is added to. Rows and
    // audio calls left from earlier work are cleared before the test adds its own.
    void SetUp() override {
        fh_test::EngineTest::SetUp();
        UICtr::shareUICtr()->setScreenSize(); // the content box, as start-up sets it
        CConfigDataMgr::resetAll();
        eng::AudioEngine::getInstance()->clearCalls();
        table = FakeTable::create();
        scene->addChild(table);
        FishTableDelegate::setOpenTable(table);
    }
    // Kept fish are released first, while the engine still runs, and the open table is unset
    // before the base tear-down so that the shared pointer does not outlive the table.
    void TearDown() override {
        kept.clear();
        FishTableDelegate::setOpenTable(nullptr);
        CConfigDataMgr::resetAll();
        // A test may switch the picture mode; it is global, so it is put back for the next test.
        eng::SpriteFrameCache::setPictureMode(eng::PictureMode::PLACEHOLDER);
        fh_test::EngineTest::TearDown();
    }

    // A cached frame of the given size.
    static void addFrame(const std::string& name, float w, float h) {
        // The texture size is cut to whole pixels while the frame rectangle keeps the fraction, so
        // whole sizes keep the two equal.
        eng::Texture2D* texture = eng::Texture2D::createPlaceholder(name, static_cast<int>(w), static_cast<int>(h));
        eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, w, h));
        frame->setName(name);
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }

    // Minimum and maximum ratio get the same value, which leaves no range to draw from. A crash
    // list shorter than four leaves the remaining entries at the row's defaults, and extra entries
    // are ignored.
    static FishTypeConfig* addFishRow(int type, int attach, int frames, std::vector<short> crash,
                                      std::vector<short> deadFrames = {}, int ratioMin = 2) {
        auto* row = new FishTypeConfig();
        row->fishType = type;
        row->attachFishType = static_cast<short>(attach);
        row->fishFrameNum = static_cast<short>(frames);
        row->fishRatioMin = static_cast<short>(ratioMin);
        row->fishRatioMax = static_cast<short>(ratioMin);
        for (size_t i = 0; i < 4 && i < crash.size(); ++i) row->fishCrashRect[i] = crash[i];
        row->fishDeadFrameNum = std::move(deadFrames);
        FishList::SharedFishList()->adopt(row);
        return row;
    }

    // The returned row is the one in the list, so a test fills in coefficients after this call but
    // before a motion uses the line.
    static SwimLine2Config* addCurve(int lineId, int type) {
        auto* row = new SwimLine2Config();
        row->lineId = lineId;
        row->lineType = type;
        SwimLine2List::SharedSwimLine2List()->adopt(row);
        return row;
    }

    static void addSwimAction(int id, int kind, std::vector<short> p, int repeatTime, int swimTime) {
        auto* row = new SwimActionConfig();
        row->swimActionId = id;
        row->actionType = static_cast<short>(kind);
        // Padding with zeros makes the six reads below valid: {3, 4} gives p1 = (3, 4) and p2 = p3
        // = (0, 0). Values past the sixth are dropped.
        p.resize(6, 0);
        row->p1_x = p[0];
        row->p1_y = p[1];
        row->p2_x = p[2];
        row->p2_y = p[3];
        row->p3_x = p[4];
        row->p3_y = p[5];
        row->repeatTime = repeatTime;
        row->swimTime = swimTime;
        SwimActionList::SharedSwimActionList()->adopt(row);
    }

    static void addSwimLine(int lineId, std::vector<int> actions, int startTime = 0) {
        auto* row = new SwimLineConfig();
        row->swimLineId = lineId;
        row->swimActions = std::move(actions);
        row->startTime = startTime;
        SwimLineList::SharedSwimLineList()->adopt(row);
    }

    // A fish of a plain type (5, attach 0) with a 100 x 60 first frame and a centred crash
    // rectangle of 80 x 40, on the table.
    FishSprite* plainFish(int id = 1, const eng::Vec2& at = {400, 300}) {
        // The row and frame are added once per test, however many fish are made. The crash centre
        // is (10 + 80/2, 10 + 40/2) = (50, 30), the middle of the 100 x 60 frame.
        if (!FishList::getFishConfigByTypeAndAFType(5, 0)) {
            addFishRow(5, 0, 4, {10, 10, 80, 40}, {4, 5});
            addFrame("fish_5_0.png", 100, 60);
        }
        FishSprite* fish = FishSprite::createFish(5, 0, id);
        fish->setPosition(at);
        table->addChild(fish, 3);
        kept.emplace_back(fish); // tests read a fish after the table removed it
        return fish;
    }

    // A bare node on the table, for motions that need no fish.
    eng::Node* node(const eng::Vec2& at) {
        eng::Node* n = eng::Node::create();
        n->setPosition(at);
        table->addChild(n);
        return n;
    }

    // Steps frames of 0.025 s until `seconds` have passed since the call.
    void run(float seconds) { step(static_cast<int>(seconds / 0.025f + 0.5f)); }

    // Paths in the order they were played, since SetUp cleared the call list or the test last did.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : eng::AudioEngine::getInstance()->getCalls("playEffect")) out.push_back(c.path);
        return out;
    }

    // Not owned here: the scene holds the table, so the pointer is good only between SetUp and
    // TearDown.
    FakeTable* table = nullptr;
    std::vector<eng::RefPtr<eng::Node>> kept;
};

} // namespace fh_test
