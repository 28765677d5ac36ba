#pragma once
// The energy cannons' releases on the table: the electromagnetic beams, the hurricane's whirl
// with its satellites and the laser beam, for any seat. Every client draws a release and collects
// the fish it touches; the releasing seat's own client reports it: one shot record (44004, kind
// 102, 104 or 103) when it starts, one hit record (44005, the touched fish's ids sorted and each
// once) when it ends, and the table is ready for the next shot.
//
// Each release keeps its own hit list, nodes and timers, so that releases of several seats (or
// two of one seat) that overlap neither share nor lose what they touched.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

#include "fishing/cannon/CannonTableDelegate.h"

#include <cstdint>
#include <map>
#include <vector>

class CannonSprite;
namespace eng {
class Node;
}
class FishSprite;
enum NEXTSHOT_BULEET_TYPE : int;

// What the skill shots use of the table.
class TableSkillShotsHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual CannonSprite* getCannonByPos(int seat) const = 0;
    virtual PlayerPos getMyPostion() const = 0;
    virtual const eng::Vector<FishSprite*>& getFishVector() const = 0;
    virtual int getRoomType() const = 0;
    virtual bool getIsAutoShotting() const = 0;
    virtual void setLastShotTime(int64_t millis) = 0;
    virtual void setBulletTpye(NEXTSHOT_BULEET_TYPE type) = 0;
    virtual void setIsCrashCheckOn(bool on) = 0;
    virtual void setSightingIconVisible(bool visible, bool pulsing) = 0;
    virtual void closeJiNengScreenEffect() = 0;
    virtual void shakeScreen() = 0;
    // A screen point as the open table shows it (mirrored through the centre when turned).
    virtual eng::Vec2 shownPoint(const eng::Vec2& p) const = 0;

protected:
    ~TableSkillShotsHost() = default;
};

class TableSkillShots {
public:
    // Tags of the release nodes on the table: the hurricane's core and satellite i, the laser beam.
    static constexpr int kHurricaneCoreTag = 10000;
    static constexpr int kHurricaneSatelliteTag = 10001;
    static constexpr int kLaserBeamTag = 20000;

    explicit TableSkillShots(TableSkillShotsHost& table) : table_(table) {}

    // The release of a cannon kind (10, 14 or 19) of a screen seat towards a table point, at the
    // cannon's item level 1..10. Any other kind runs only the common start (the gauge emptied, the
    // statistic reset, the last-shot time, a new statistic bullet id).
    void release(int seat, int type, int level, const eng::Vec2& target);
    // One hit test of every running hurricane release, and of every running laser release.
    void sweepHurricanes();
    void sweepLasers();
    // The end of satellite `piece` of the hurricane release with this bullet id: only the last
    // satellite ends the release. The end of a laser release.
    void endHurricanePiece(int piece, int seat, unsigned bulletId);
    void endLaser(int seat, unsigned bulletId);
    // The release's touched fish sorted, each once, when the seat is mine.
    void sortStatFishIds(int seat, unsigned bulletId);

    // The fish ids a running release has collected; null when no release runs with that id.
    std::vector<uint32_t>* statFishIdsOf(unsigned bulletId);
    size_t runningCount() const { return releases_.size(); }
    // The hit band of the last laser beam with frames, in the beam's own coordinates.
    const eng::Rect& getLaserHitRect() const { return laserHitRect; }

private:
    struct Release {
        int seat = 0;
        int type = 0;
        int level = 0;
        unsigned bulletId = 0;
        std::vector<uint32_t> statFishIds;
        // The hurricane's satellites and its core; the electromagnetic beams with their kinds
        // (0 horizontal at mid height, 1 horizontal lower, 2 vertical); the laser beam and band.
        int statPieceCount = 0;
        eng::RefPtr<eng::Node> core;
        std::vector<eng::RefPtr<eng::Node>> satellites;
        std::vector<std::pair<eng::RefPtr<eng::Node>, int>> beams;
        eng::RefPtr<eng::Node> laserBeam;
        eng::Rect band;
    };

    Release* find(unsigned bulletId);
    bool isMine(int seat) const;
    void sendShot(CannonSprite* cannon, int kind, unsigned bulletId, const eng::Vec2& target, int level);
    void electromagnetic(Release& r, CannonSprite* cannon, const eng::Vec2& target);
    void hurricane(Release& r, CannonSprite* cannon, const eng::Vec2& target);
    void laser(Release& r, CannonSprite* cannon, const eng::Vec2& target);
    void testBeams(Release& r);
    void testWhirl(Release& r, eng::Node* whirl);
    void sweepHurricane(Release& r);
    void sweepLaser(Release& r);
    // The end of a release: for my seat the next shot, the statistic and the hit record; the
    // release is forgotten for every seat.
    void finish(unsigned bulletId, bool restartAutoFire);
    static void sortUnique(std::vector<uint32_t>& ids);

    TableSkillShotsHost& table_;
    std::map<unsigned, Release> releases_;
    eng::Rect laserHitRect;
};
