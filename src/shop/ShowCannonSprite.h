#pragma once
// The self-running preview of one special cannon at one level: a few fish swim across a clipped
// window, the cannon fires bursts of bullets at them with its level's look, hit fish freeze or
// die, and the electromagnetic, laser and hurricane cannons fill an energy bar and release their
// energy skill on every fourth shot. Nothing drives it but its own actions and timers, and it
// sends nothing. The backpack's cannon cards start its waves (addRandomFish); the other panels
// that show a cannon only build it, so that it shows the idle look of the cannon at that level.
// Its random choices (chain targets, hurricane delays) come from the engine's random source.
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/fish/FishSprite.h"

namespace eng {
class ClippingNode;
class ProgressTimer;
class Sprite;
}

class ShowCannonSprite : public eng::Node {
public:
    static constexpr float kWidth = 273;
    static constexpr float kHeight = 355;
    // Children of the clip.
    static constexpr int kFirstFishTag = 1001;
    static constexpr int kFirstPieceTag = 10001;
    static constexpr int kFirstBeamTag = 10006;
    static constexpr int kLaserAuraTag = 10018;
    // Children of the cannon picture.
    static constexpr int kEnergyBarTag = 10001;
    static constexpr int kEnergyIconTag = 10002;
    static constexpr int kHandTipTag = 10003;
    static constexpr int kHandTipShowTag = 10004; // the action that shows the hand tip late
    static constexpr int kChargeFlashTag = 10005;
    static constexpr int kLaserBeamTag = 10014;
    static constexpr int kLaserParticleTag = 200;
    static constexpr int kHurricaneParticleTag = 201;
    static constexpr int kBombFireTag = 1302;
    static constexpr int kBombLevelTag = 1305;
    static constexpr int kLaserMuzzleTag = 711;
    // The speed wrapper of the fish that the ice and the laser slow.
    static constexpr int kFishSpeedTag = 889;
    static constexpr float kEnergyPerShot = 33;

    // Null when the item has no item-table row or its picture cannot be made.
    static ShowCannonSprite* createCannonSprByIdAndLevel(int itemId, int level);
    using eng::Node::init;
    bool init(int itemId, int level);

    // --- the loop -------------------------------------------------------------------------------
    // A new wave of the item's fish and its two bursts.
    void addRandomFish(float dt);
    // One burst of `count` shots, `delay` seconds between them.
    void showShotAnimaiton(int count, float delay);
    void ljpShotAnimation(float dt);
    // The collision check, every frame while a burst runs.
    void checkFishAndBulletIsCrash(float dt);
    // Starts the next wave 2.5 s after the current one is gone.
    void resetFishAnimation();
    // The idle look of the level again; the collision check stops.
    void stopShotAnimation();
    void resetEnergyBtn();

    // --- looks and skills ---------------------------------------------------------------------
    void updateCannonAnimaitonByLevel(int level);
    void freeCannonEnergyByLevel();
    // The laser cannon's firing state: 0 charging to fire, 1 back to rest.
    void setLeisheShotStats(int state);

    // --- state, for the cards and the tests ---------------------------------------------------
    int getItemId() const { return itemId_; }
    int getLevel() const { return level_; }
    int getShotCount() const { return shotCount_; }
    float getEnergy() const { return energy_; }
    bool getIsChecking() const { return checking_; }
    const eng::Vector<FishSprite*>& getFishes() const { return fishes_; }
    const eng::Vector<BulletSprite*>& getBullets() const { return bullets_; }
    eng::ClippingNode* getClip() const { return clip_; }
    eng::Sprite* getPicture() const { return picture_; }
    // The fish the last chain of lightning ran to, in the order it reached them.
    const std::vector<FishSprite*>& getLastChain() const { return lastChain_; }
    // The look part under `tag` on the picture (null before the look first needed it).
    eng::Node* getPart(int tag) const;
    bool isEnergyCannon() const { return itemId_ == 5 || itemId_ == 7 || itemId_ == 8; }

    const char* typeName() const override { return "ShowCannonSprite"; }

private:
    struct Wave;
    void startSniperSeries();
    void shot();
    void fireBomb();
    void addSideBullet(float degrees);
    void flyBullet(BulletSprite* bullet, float degrees);
    void hitFish(BulletSprite* bullet, FishSprite* fish);
    void chainFrom(FishSprite* hit);
    void killFish(FishSprite* fish);
    void killAllVisible(int lastTag);
    void buildEnergyControls();
    void energyShown();
    void electroSkill();
    void laserSkill();
    void hurricaneSkill();
    void addLaserAura();
    void runFiringLook(int count, float delay);

    eng::ClippingNode* clip_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    int itemId_ = 0;
    int level_ = 1;
    int shotCount_ = 0;
    eng::Vector<FishSprite*> fishes_;
    eng::Vector<BulletSprite*> bullets_;
    float energy_ = 0;
    bool checking_ = false;
    std::vector<FishSprite*> lastChain_;
};
