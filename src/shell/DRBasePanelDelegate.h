#pragma once
// The show/hide protocol of every screen and panel: activate() opens it, deactivate() closes it,
// isActivate() tells whether it is open. The UI controller closes everything through it.
class DRBasePanelDelegate {
public:
    virtual int getOpenActionType() const { return openActionType_; }
    virtual void setOpenActionType(int type) { openActionType_ = type; }
    virtual bool isActivate() const { return active_; }
    virtual void activate() = 0;
    virtual void deactivate() = 0;

protected:
    DRBasePanelDelegate() = default;
    // Screens are engine nodes and are destroyed as such, never through this interface.
    ~DRBasePanelDelegate() = default;

    bool active_ = false;
    // 1: the bouncing open animation of BaseTouchPanel; anything else: the short pop.
    int openActionType_ = 0;
};
