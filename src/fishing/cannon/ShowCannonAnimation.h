#pragma once
// The skill banner (layer key 78): when a skill or a skill item takes the local seat's cannon,
// a lightning strip crosses the middle of the screen, the skill's name shakes in the centre, a
// charge burst rises above it and, for some skills, two background halves flash. It plays about
// 2.5 s and closes itself; a touch never closes it. A new skill while it plays starts it again.
#include "fishing/cannon/CannonKinds.h"
#include "shell/BaseTouchPanel.h"

class ShowCannonAnimation : public BaseTouchPanel {
public:
    static constexpr int kLayerKey = 78;
    // Seconds from the start to the banner's close.
    static constexpr float kSeconds = 2.0f;

    // A banner of a kind; null only when the panel base cannot be made.
    static ShowCannonAnimation* createCannonAnimationWithType(CANNOT_TYPE type, bool showBackground);
    // An empty banner, as the layer registry makes it; playType fills it.
    static ShowCannonAnimation* create();
    virtual bool initCannonAnimationWithType(CANNOT_TYPE type, bool showBackground);
    bool init() override { return BaseTouchPanel::init(); }

    // Builds the banner of a kind afresh (what a banner showed before goes).
    void playType(CANNOT_TYPE type, bool showBackground);

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Out of the scene and the layer map at once, without a closing animation.
    void deactivate() override;

    const char* typeName() const override { return "ShowCannonAnimation"; }
};
