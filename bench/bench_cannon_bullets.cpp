// Bullets at play: four seats with 40 bullets each flying at 800 points a second and bouncing off
// the screen edges (the table's 0.02 s rebound check hands each bullet beyond an edge to its
// cannon), stepped at 40 frames a second for 10,000 frames. Goal: under 0.1 ms per frame.
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>

#include "data/CConfigDataMgr.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Director.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/cannon/CannonTableDelegate.h"
#include "fishing/fish/FishSprite.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Per seat, so the four seats fly 160 bullets in all.
constexpr int kBulletsPerSeat = 40;
constexpr int kFrames = 10000;
// Longer than the rebound check's 0.02 s interval, so the check falls due in each simulated frame;
// 10,000 of these frames come to 250 s of play.
constexpr float kFrame = 0.025f;
constexpr float kW = 1280, kH = 720;

// The table as far as flying bullets need it, with its rebound check.
class BenchTable : public eng::Layer, public CannonTableDelegate {
public:
    // The overrides from here on give fixed answers or do nothing, so a frame's cost comes from
    // the bullets, cannons and engine rather than from table logic. The answers have to agree with
    // each other: the player sits at seat 3 here and in getServerPostion, and the screen size is
    // the one outWall tests against.
    eng::Node* getTableNode() override { return this; }
    bool isTableActive() const override { return true; }
    bool isTableTurned() const override { return false; }
    eng::Size getTableScreenSize() const override { return {kW, kH}; }
    int currentRoomBelongToRoomType() const override { return 1; }
    void removeFish(FishSprite* fish) override { fish->removeFromParent(); }
    PlayerPos getMyPostion() const override { return static_cast<PlayerPos>(3); }
    int getRoomType() const override { return 1; }
    int getRoomId() const override { return 1; }
    int getOnLineId() const override { return 1; }
    int getBulletNum() const override { return 0; }
    void setBulletNum(int) override {}
    void updateBulletNum() override {}
    bool getIsAutoShotting() const override { return false; }
    void setIsAutoShotting(bool) override {}
    bool getIsAutoShotStats() const override { return false; }
    void setIsLSLZPCacShot(bool) override {}
    void setLastShotTime(int64_t) override {}
    bool getIsShotEnabled() const override { return true; }
    void onCannonShot(unsigned, int64_t) override {}
    // Seat and id are read from the bullet, so the map entry goes first, while the parent still
    // holds the bullet. Leaving the entry behind would keep reboundCheck handling a bullet that
    // has left the scene.
    void removeBullet(BulletSprite* bullet) override {
        if (CannonSprite* c = getCannonByPos(bullet->getPlayerPos())) c->getBullets().erase(bullet->getID());
        bullet->removeFromParent();
    }
    const eng::Vector<FishSprite*>& getFishVector() const override { return fish_; }
    void setBulletTpye(NEXTSHOT_BULEET_TYPE) override {}
    void setIsCrashCheckOn(bool) override {}
    void closeTuoguan() override {}
    void tuoguanBtnTouched(eng::Ref*) override {}
    void setTuoguanEnable(bool) override {}
    void setTuoGuanZMZXisVisible(bool, bool) override {}
    void setSightingIconVisible(bool, bool) override {}
    eng::Sprite* getStartS() override { return nullptr; }
    void closeJiNengScreenEffect() override {}
    void showdcpZMZX(BulletSprite*, FishSprite*) override {}
    void showTipPanel(const std::string&, int, std::function<void()>) override {}
    std::string getMLWById(int) override { return {}; }
    void chooseTRFromGL() override {}
    void showPlayerInfoPanel(Player*) override {}
    void setIsAutoShotStats(bool) override {}
    eng::Label* getCountdownL() const override { return nullptr; }
    bool isZmzxBtnVisible() const override { return false; }
    void setZmzxBtnVisible(bool) override {}
    void showJiNengScreenEffect() override {}
    void setMatchTime(int, bool) override {}
    void updatePlayerRankByScore(int, int) override {}
    void showAndKFSSDWS(const eng::Vec2&, int) override {}
    void justShowSSDWS(const eng::Vec2&, int) override {}
    bool setCallFishData(const uint8_t*, size_t) override { return false; }
    void showHJHLFish(eng::Node*) override {}

    // Indexed by seat minus one and filled during set-up. reboundCheck uses each entry without a
    // null test, so all four must be set before the first frame runs.
    CannonSprite* cannons[4] = {};
    // Counts bullets handed to changeBulletDirection, including those of the warm-up frame that
    // runs before the clock starts.
    long bounces = 0;

    // The edge a point lies beyond, corners first.
    static WallSide outWall(const eng::Vec2& p) {
        // The comparisons are strict, so a point exactly on an edge is still inside. y grows
        // upwards, which makes y above 720 the top. For example (1290, 725) is beyond both right
        // and top and gives WALL_TOP_RIGHT; if the single edges were tested first it would come
        // back as WALL_TOP.
        const bool left = p.x<0, right = p.x> kW, top = p.y > kH, bottom = p.y < 0;
        if (top && left) return WALL_TOP_LEFT;
        if (top && right) return WALL_TOP_RIGHT;
        if (bottom && left) return WALL_BOTTOM_LEFT;
        if (bottom && right) return WALL_BOTTOM_RIGHT;
        if (top) return WALL_TOP;
        if (left) return WALL_LEFT;
        if (bottom) return WALL_BOTTOM;
        if (right) return WALL_RIGHT;
        return WALL_INSIDE;
    }
    // Runs as a timer on the table. It looks only at bullets registered in a cannon's map, and
    // passes each one outside the screen to the cannon that owns it, together with the edge or
    // corner it crossed.
    void reboundCheck(float) {
        for (CannonSprite* cannon : cannons) {
            // Iterates over a copy, so that a bullet added to or erased from the cannon's own map
            // while its direction is changed cannot invalidate the loop.
            const eng::Map<unsigned int, BulletSprite*> copy = cannon->getBullets();
            for (const auto& kv : copy) {
                const WallSide side = outWall(kv.second->getPosition());
                if (side == WALL_INSIDE) continue;
                cannon->changeBulletDirection(kv.second, side);
                ++bounces;
            }
        }
    }

protected:
    // Seats run from 1 to 4 and the array from 0 to 3; the seat is not range-checked, so callers
    // must keep to those four.
    CannonSprite* seatCannon(int seat) const override { return cannons[seat - 1]; }
    int getServerPostion() const override { return 3; }

private:
    eng::Vector<FishSprite*> fish_;
};

// Puts a blank picture of the given size into the frame cache under this name, with a frame
// covering the whole texture, so sprites can be built without picture files.
void addFrame(const std::string& name, int w, int h) {
    eng::Texture2D* texture = eng::Texture2D::createPlaceholder(name, w, h);
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, static_cast<float>(w),
                                                                                     static_cast<float>(h)));
    frame->setName(name);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// Carries the result from the benchmark to main. It stays 0 when the benchmark did not run, for
// instance because a command-line filter left it out, and main reports that as not measured.
double g_msPerFrame = 0;

void BM_CannonBulletsFrame(benchmark::State& state) {
    // The old engine goes before the new Director is fetched; a pointer taken earlier would refer
    // to the destroyed instance.
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    // The bullet pictures, such as twoBulletBlue1.png, are registered before any cannon or bullet
    // is created.
    for (const char* colour : {"Blue", "Purple", "Green", "Brown"}) {
        addFrame(std::string("twoBullet") + colour + "1.png", 20, 50);
    }
    auto* table = eng::createNode<BenchTable>();
    scene->addChild(table);
    // Set before the cannons and bullets exist, so code that asks for the open table finds this
    // one from the start.
    FishTableDelegate::setOpenTable(table);
    for (int seat = 1; seat <= 4; ++seat) {
        CannonSprite* cannon = CannonSprite::createCannon(static_cast<PlayerPos>(seat), 10, BARREL_TWO, CANNON_NORMAL,
                                                          1, 0);
        // Seats 1 and 2 sit along the top at (160, 670) and (480, 670), seats 3 and 4 along the
        // bottom at (800, 50) and (1120, 50).
        cannon->setPosition(160.0f + 320 * (seat - 1), seat <= 2 ? kH - 50 : 50.0f);
        table->addChild(cannon, 4);
        table->cannons[seat - 1] = cannon;
        for (int i = 0; i < kBulletsPerSeat; ++i) {
            BulletSprite* b = BulletSprite::createBullet(10, static_cast<PlayerPos>(seat), BARREL_TWO, CANNON_NORMAL,
                                                         1);
            // Fans each seat's bullets from about -80 to 80 degrees in steps of 4, shifted by the
            // seat number so that no two seats share a set of angles. Seat 1 runs from -79 to 77.
            const float rotation = -80.0f + 4 * i + seat;
            // Rotation is clockwise from straight up, while cos and sin need an angle
            // anticlockwise from the x axis. Rotation 1 becomes 89 degrees, almost straight up.
            const float a = (90 - rotation) * 3.14f / 180;
            b->setRotation(rotation);
            // Scatters the starts over x 100 to 1179 and y 100 to 619, so every bullet begins
            // inside the screen. Seat 1's first bullet starts at (311, 231).
            b->setPosition(100.0f + (i * 97 + seat * 211) % 1080, 100.0f + (i * 53 + seat * 131) % 520);
            // 4000 points in 5 s is 800 a second. Even the screen's diagonal, about 1469 points,
            // takes under 2 s, so a bullet reaches an edge well before this first move runs out.
            eng::Action* move = eng::MoveBy::create(5, eng::Vec2(4000 * std::cos(a), 4000 * std::sin(a)));
            // The tag marks this action as the bullet's flight, so it can be found among the
            // bullet's actions.
            move->setTag(BulletSprite::kFlightTag);
            b->runAction(move);
            table->addChild(b, 5);
            // Being a child of the table only makes the bullet fly; this entry is what lets
            // reboundCheck see it. Without it the bullet would leave the screen and not be turned
            // back.
            cannon->getBullets().insert(b->getID(), b);
        }
    }
    table->schedule([table](float dt) { table->reboundCheck(dt); }, 0.02f, "rebound");
    // One frame before the clock starts, to keep one-off work left by the set-up out of the mean.
    director->mainLoop(kFrame);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) director->mainLoop(kFrame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_msPerFrame = seconds * 1000.0 / static_cast<double>(state.iterations());
    // Counted after the run as a check on the load: 160 means no bullet was lost, and a lower
    // number means the frame time covers less work than the goal describes.
    size_t flying = 0;
    for (CannonSprite* c : table->cannons) flying += c->getBullets().size();
    state.counters["ms_per_frame"] = g_msPerFrame;
    state.counters["bullets"] = static_cast<double>(flying);
    state.counters["bounces"] = static_cast<double>(table->bounces);

    // The open-table pointer is cleared while the table still exists; destroying the Director
    // takes down the scene, and the pointer would be left dangling. The counters above read the
    // table for the same reason before this point.
    FishTableDelegate::setOpenTable(nullptr);
    eng::Director::destroyInstance();
    CConfigDataMgr::resetAll();
}
BENCHMARK(BM_CannonBulletsFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Chosen before any benchmark creates a sprite, so that pictures come from placeholders
    // instead of files.
    eng::SpriteFrameCache::setPictureMode(eng::PictureMode::PLACEHOLDER);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::string figure = "frame with 4 x " + std::to_string(kBulletsPerSeat) + " bullets";
    bench::reportGoal("cannon bullets", figure.c_str(), g_msPerFrame > 0, g_msPerFrame, 0.1, true, "ms");
    return 0;
}
