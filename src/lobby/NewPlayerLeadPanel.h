#pragma once
// The new-player guide (layer key 36), one of the panels due after login: a submarine crosses the
// screen and launches a gift box that falls into the middle and waits with a pointing hand. A touch
// on the box opens it: the hall is asked to use each level gift box from the first one the player
// owns up to the player's level (one 44073 a frame), their contents fly to the lobby's backpack
// button, and the panel closes, handing the chain of panels on.
//
// It loads its four sheets when it opens and waits for the player's item list before the show
// starts; the music is off while it is open.
#include <vector>

#include "lobby/GiftBoxShow.h"
#include "shell/BaseTouchPanel.h"

class NewPlayerLeadPanel : public BaseTouchPanel {
public:
    // The level gift boxes: item 900 + L for level L, up to level 15.
    static constexpr int kFirstBox = 901;
    static constexpr int kLastLevel = 15;
    // The chain's digit of this panel.
    static constexpr size_t kChainPosition = 2;
    // The show's tick while it waits for the item list.
    static constexpr float kWaitTick = 0.15f;

    static NewPlayerLeadPanel* createNewPlayerLeadPanel();
    static NewPlayerLeadPanel* create() { return createNewPlayerLeadPanel(); }
    bool init() override;
    ~NewPlayerLeadPanel() override;

    // The first level gift box in the player's backpack, or the first box when there is none.
    static int checkPlayerHaveLibaoLevel();
    // The boxes a touch opens: the first box to use up to the player's level (at most 15).
    std::vector<int> boxesToOpen() const;

    void activate() override;
    void deactivate() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The use request of the next box.
    void sendMsg_UseItem(float dt);
    // The show's start once the sheets are in and the item list has arrived.
    void scheduleBeginAnimation(float dt);
    void addAnimationToPanel();

    int getFirstBoxId() const { return firstBoxId_; }
    const GiftSheets& sheets() const { return sheets_; }
    const GiftBox& box() const { return box_; }
    eng::Sprite* getHandSprite() const { return handSprite_; }
    bool getIsShowing() const { return showing_; }
    const char* typeName() const override { return "NewPlayerLeadPanel"; }

private:
    void openBox();

    GiftSheets sheets_;
    GiftBox box_;
    int firstBoxId_ = kFirstBox;
    eng::Sprite* handSprite_ = nullptr;
    eng::Sprite* openHintSprite_ = nullptr;
    bool showing_ = false;
    bool closing_ = false;
};
