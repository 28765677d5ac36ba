#pragma once
// The fishing table (layer key 5). What the shell reads and changes of it: its room type, its
// auto-fire state and the time of the last return to the foreground.
#include <cstdint>

#include "engine/scene/Layer.h"
#include "shell/DRBasePanelDelegate.h"

// The room kind of a fishing table (1-4 and 13 ordinary rooms, 21-24 and 31-34 the other classes).
enum RoomType : int;

class GameFishingLayer : public eng::Layer, public DRBasePanelDelegate {
public:
    GameFishingLayer() = default;
    bool init() override;

    void activate() override;
    void deactivate() override;

    virtual RoomType getRoomType() const { return m_RoomType; }
    virtual void setRoomType(RoomType type) { m_RoomType = type; }
    virtual bool getIsAutoShotting() const { return m_IsAutoShotting; }
    virtual void setIsAutoShotting(bool on) { m_IsAutoShotting = on; }
    // The auto-fire state taken when auto-fire is toggled.
    virtual bool getIsAutoShotStats() const { return m_IsAutoShotStats; }
    virtual void setIsAutoShotStats(bool on) { m_IsAutoShotStats = on; }
    // Milliseconds of the last return to the foreground, -1 when none is pending.
    virtual int64_t getWaitSitDownTime() const { return m_WaitSitDownTime; }
    virtual void setWaitSitDownTime(int64_t ms) { m_WaitSitDownTime = ms; }

    // Turns auto-fire off.
    void closeTuoguan();

    const char* typeName() const override { return "GameFishingLayer"; }

protected:
    RoomType m_RoomType = static_cast<RoomType>(1);
    bool m_IsAutoShotting = false;
    bool m_IsAutoShotStats = false;
    int64_t m_WaitSitDownTime = -1;
};
