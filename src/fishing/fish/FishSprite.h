#pragma once
// One fish on the fishing table: its identity (server fish id, fish type, attach type), its hit
// rectangle, the state that hit effects and the death show need, and its animated body. The swim
// paths move this node while the body animates in place inside it. Every path runs inside one
// speed wrapper tagged kPathTag so that freezes and speed changes reach it.
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "fishing/fish/FishKinds.h"

#include <string>

class FishCannonDelegate;
class FishTableDelegate;
class FishTypeConfig;
class SwimFish;

namespace eng {
class FiniteTimeAction;
class ParticleSystem;
class Sprite;
class Sequence;
}

class FishSprite : public eng::Node {
public:
    // The path wrapper on the fish node.
    static constexpr int kPathTag = 889;
    // Sprites that the death show adds to the table and spins to the cannon.
    static constexpr int kDeathCopyTag = 20002;
    // The one combo banner on the table.
    static constexpr int kComboBannerTag = 20001;
    // The bomb icon on the table.
    static constexpr int kBombIconTag = 1112;

    // Null when no body can be built for the pair.
    static FishSprite* createFish(int fishType, int attachType, int fishId);
    ~FishSprite() override;

    using eng::Node::init;
    virtual bool init(int fishType, int attachType, int fishId);
    virtual int getFishID() const { return fishId_; }
    virtual void setFishID(int id) { fishId_ = id; }
    virtual int getFishType() const { return fishType_; }
    virtual void setFishType(int type) { fishType_ = type; }
    virtual int getAttachFishType() const { return attachType_; }
    virtual void setAttachFishType(int type) { attachType_ = type; }
    virtual BarrelNum getKillBulletType() const { return killBulletType_; }
    virtual void setKillBulletType(BarrelNum type) { killBulletType_ = type; }
    virtual int getKillBulletTypeLevel() const { return killBulletTypeLevel_; }
    virtual void setKillBulletTypeLevel(int level) { killBulletTypeLevel_ = level; }
    virtual float getKillBulletRotation() const { return killBulletRotation_; }
    virtual void setKillBulletRotation(float degrees) { killBulletRotation_ = degrees; }
    virtual bool getIsBoss() const { return isBoss_; }
    virtual void setIsBoss(bool boss) { isBoss_ = boss; }
    virtual bool getIsCallFish() const { return isCallFish_; }
    virtual void setIsCallFish(bool called) { isCallFish_ = called; }
    virtual eng::Sprite* getGenzhongS() const { return genzhongS_; }
    virtual void setGenzhongS(eng::Sprite* mark) { genzhongS_ = mark; }
    virtual eng::Sprite* getGenzhongSByItem() const { return genzhongSByItem_; }
    virtual void setGenzhongSByItem(eng::Sprite* mark) { genzhongSByItem_ = mark; }
    virtual float getFishScaleX() const { return fishScaleX_; }
    virtual void setFishScaleX(float s) { fishScaleX_ = s; }
    virtual float getFishScaleY() const { return fishScaleY_; }
    virtual void setFishScaleY(float s) { fishScaleY_ = s; }

    SwimFish* getBody() const { return body_; }
    const eng::Rect& getCrashRect() const { return crashRect_; }
    eng::Sprite* getIceOverlay() const { return iceS_; }
    eng::ParticleSystem* getIceParticles() const { return iceParticles_; }
    int getIceLevel() const { return iceLevel_; }

    // --- removal and node callbacks ------------------------------------------------------------
    // Asks the table to remove the fish when the table is its parent; otherwise leaves the parent.
    void removeSelf(float dt);
    void removeMySelf(eng::Node* node);
    void deleteNode(eng::Node* node);
    void showNode(eng::Node* node);
    void showCoin(eng::Node* node);
    void showGoldNumL(eng::Node* node);
    // Hides the item lock mark.
    void hideNodeBySche(float dt);
    void playFlyCoinEffect();
    void playAddCoinEffect();

    // --- hit tests, in the parent's space ----------------------------------------------------
    // The point inside the fish's turned crash rectangle, or an edge of the rectangle crossing an
    // edge of the quadrilateral c1-c2-c3-c4.
    bool isIntersectCrashRect(const eng::Vec2& point, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& c3,
                              const eng::Vec2& c4) const;
    // The same test on the corners getCrashCorners gave, for a check that tests one fish against
    // many bullets while nothing moves it.
    bool isIntersectCrashRect(const eng::Vec2 corners[4], const eng::Vec2& point, const eng::Vec2& c1,
                              const eng::Vec2& c2, const eng::Vec2& c3, const eng::Vec2& c4) const;
    // The point nearer to the fish than half the diagonal of its unscaled crash rectangle.
    bool isContainsPoint(const eng::Vec2& point) const;
    // The corners A, B, C, D of the turned crash rectangle, in order around it.
    void getCrashCorners(eng::Vec2 corners[4]) const;

    // --- hit and lock effects ----------------------------------------------------------------
    void beShotAni(int itemLevel);
    void beIceShot(int iceLevel);
    void beIceShotForBackpack(int iceLevel);
    void beGenzhong(PlayerPos seat);
    void beGenzhongByItem(PlayerPos seat);
    void beDCPShot();
    void showBeShotEnergyAniByTime(float seconds);

    // --- death -------------------------------------------------------------------------------
    // Plays the death and payout show for the seat of `cannon`, removes the fish and returns the
    // gold it showed.
    int dead(int level, FishCannonDelegate* cannon, int ratio, int killKind);
    void showDeadAnimateForBackpack(float scale);
    // The most coins one small fish sprays, whatever ratio the server gives.
    static constexpr int kMaxCoins = 60;

    // --- paths -------------------------------------------------------------------------------
    // Runs the configured swim line from the scene's clock (ms) and schedules the removal.
    void swimAsLineCfg(int lineId, int repeat, int startMs, int nowMs);
    // Three points, a duration and a delay from the server, or a curve line.
    void swimByPosition(const eng::Vec2& p0, const eng::Vec2& p1, const eng::Vec2& p2, float duration, float delay,
                        int lineId);
    // One crab leg from `from` to `to`.
    eng::Sequence* getPangxieMove(const eng::Vec2& from, const eng::Vec2& to);

    // Body animation and path wrapper at `speed`.
    void setFishMoveSpeed(float speed);
    // Body animation at |v| times the body's speed factor.
    void setSwimSpeed(float v);
    void stopByDPZD();
    void resumeFromDPZD();
    void setMoveSwimNormal(float dt);

    const char* typeName() const override { return "FishSprite"; }
    std::string describe() const override;

    // Crab types 39 to 46, or attach types 128 to 131.
    bool isCrab() const;

private:
    // The table that is this fish's parent, or null.
    FishTableDelegate* tableParent() const;
    // Runs `path` inside a new path wrapper.
    void runPath(eng::FiniteTimeAction* path);
    void flashBody(int times);
    void ensureIceOverlay();

    eng::Rect crashRect_;
    int fishId_ = 0;
    int fishType_ = 0;
    int attachType_ = 0;
    BarrelNum killBulletType_ = static_cast<BarrelNum>(0);
    int killBulletTypeLevel_ = 0;
    float killBulletRotation_ = 0;
    bool isBoss_ = false;
    bool isCallFish_ = false;
    eng::Sprite* genzhongS_ = nullptr;
    eng::Sprite* genzhongSByItem_ = nullptr;
    SwimFish* body_ = nullptr;
    eng::Sprite* iceS_ = nullptr;
    eng::ParticleSystem* iceParticles_ = nullptr;
    int iceLevel_ = 0;
    float fishScaleX_ = 1;
    float fishScaleY_ = 1;
};
