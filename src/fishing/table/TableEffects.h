#pragma once
// The table-wide shows: the overlay that covers the screen while a cannon skill runs, the shakes
// of big catches and of the freeze bomb, the new background wiping in at a scene change, the boss
// warning with its caption, the background with its animated sea grass and starfish, and the
// bubbles that rise all the time. Every node is a child of the table; the shows that pass remove
// themselves, the background, the boss warning's red overlay and the bubble emitters (which leave
// once their particles are done) stay.
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
namespace eng {
class Node;
class Sprite;
} // namespace eng

// What the screen effects use of the table.
class TableEffectsHost {
public:
    virtual eng::Node* getTableNode() = 0;
    virtual eng::Size getTableScreenSize() const = 0;
    virtual void deleteNode(eng::Node* node) = 0;
    virtual unsigned getSoundId() const = 0;
    virtual void setSoundId(unsigned id) = 0;
    virtual void changeBg(eng::Node* node) = 0;
    virtual void showBossFont(eng::Node* banner) = 0;
    virtual void endShowBossCome(eng::Node* banner) = 0;

protected:
    ~TableEffectsHost() = default;
};

class TableEffects {
public:
    // The tag of a running shake on the table.
    static constexpr int kShakeTag = 999;
    // The scene-change wave crosses the screen at this many points a second.
    static constexpr float kWaveSpeed = 350;

    explicit TableEffects(TableEffectsHost& table) : table_(table) {}

    // The skill overlay: two mirrored halves pulsing over the screen; closing fades them out.
    void showSkillOverlay();
    void closeSkillOverlay();
    // A shake of the whole table; a new one stops the running one and starts from the centre.
    void shake();
    // The freeze bomb's smaller shake, with its sound.
    void shakeForFreeze();
    // The table back at the window's centre.
    void resetPosition();

    // The new background's two halves wiping in while the wave of `waveWidth` crosses the screen;
    // firing is allowed again when they are in (GameFishingLayer::changeBg).
    void revealNewBackground(float waveWidth);
    // The boss warning: its sound, the red overlay for 4.1 s and the banner sliding in, which
    // shows the boss's name and leaves after 4.1 s.
    void showBossWarning(int fishType);
    // The banner's caption: the two side pictures and the name of the boss of the banner's tag.
    void showBossFont(eng::Node* banner);
    // The banner's end: the warning sound stops and the banner goes.
    void endBossWarning(eng::Node* banner);

    // The table's background and its decorations, built anew.
    void changeBackground();
    // One more bubble emitter at a random point, turned towards the screen's centre.
    void addBubbles();

    eng::Sprite* getSkillOverlayLeft() const { return skillOverlayLeft; }
    eng::Sprite* getSkillOverlayRight() const { return skillOverlayRight; }
    eng::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    eng::Sprite* getBossWarningOverlay() const { return bossWarningOverlay; }

private:
    // Moves by (0, first), six squares of `big`, three of `mid`, back to the centre, two squares
    // of `small`, the centre, one square of `small`, (0, -last), the centre; 0.03 s a move.
    eng::ActionInterval* shakeSteps(float first, float big, float mid, float small, float last);
    // Stops the running shake and runs these steps from the centre instead.
    void startShake(eng::ActionInterval* steps);

    TableEffectsHost& table_;
    // The two shakes, built on first use and run again for every later one: a catch of many big
    // fish shakes the table once per fish, each shake stopping the one before.
    eng::RefPtr<eng::ActionInterval> shake_;
    eng::RefPtr<eng::ActionInterval> freezeShake_;
    eng::Sprite* skillOverlayLeft = nullptr;
    eng::Sprite* skillOverlayRight = nullptr;
    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* bossWarningOverlay = nullptr;
};
