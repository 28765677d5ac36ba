#pragma once
// One treasure chest of the lucky draw: a magic circle with the chest in its middle and six prize
// rings around it, each showing one possible prize of the chest's lottery row. After a draw the
// chest plays its opening show (six closed chests fly out onto the rings), the player picks a
// ring, the chest there opens on the prize the server decided and the items-received panel lists
// it. A chest is used once: the draw panel replaces it with a fresh one afterwards.
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"
#include "shell/BaseTouchPanel.h"

namespace eng {
class Animation;
class Label;
class Menu;
class MenuItemSprite;
} // namespace eng

class LuchyBoxSprite : public eng::Node {
public:
    static constexpr int kRings = 6;
    // From the start of the show until the rings can be chosen, and from a pick until the
    // items-received panel opens.
    static constexpr float kShowSeconds = 2.4f;
    static constexpr float kRevealSeconds = 4.8f;

    static LuchyBoxSprite* createSprWithBoxId(int chestId);
    using eng::Node::init;
    bool initSprWithBoxId(int chestId);
    bool init(int chestId) { return initSprWithBoxId(chestId); }

    // Starts the opening show.
    void makeBoxAnimation();
    // Records the prize and prepares its (hidden) icon.
    void setGainIconDisPlayFrameByItemId(int itemId, int count);
    // The ring menu as a whole.
    void setMenuEnable(bool enabled);
    // The callback of ring k (0..5).
    void ringTouched(int ring);

    // n up to 9999 as it is; else in ten-thousands ("万") with the thousands ("千") when there are any.
    static std::string getStringByNum(int n);
    // The picture index into the row's ItemShowPics for a prize on the chest of that index; -1
    // for a prize outside the picture table.
    static int prizePictureIndex(int chestIndex, int itemId, int count);
    // The prize sound of an item, or null.
    static const char* prizeSound(int itemId);

    int getChestId() const { return chestId_; }
    int getPrizeItemId() const { return prizeItem_; }
    int getPrizeCount() const { return prizeCount_; }
    bool isOpened() const { return opened_; }
    bool isRevealed() const { return revealed_; }
    const std::string& getPrizePicture() const { return prizePicture_; }
    eng::Label* getPrizeCountL() const { return prizeCountL_; }
    eng::Sprite* getPrizeIcon() const { return prizeIcon_; }
    eng::MenuItemSprite* getRing(int k) const { return k >= 0 && k < kRings ? rings_[k] : nullptr; }
    eng::Menu* getRingMenu() const { return ringMenu_; }
    eng::Sprite* getDisc(int k) const { return k >= 0 && k < kRings ? discs_[k] : nullptr; }
    eng::Sprite* getBeam(int k) const { return k >= 0 && k < kRings ? beams_[k] : nullptr; }
    eng::Sprite* getCentreChest() const { return centreChest_; }
    eng::Sprite* getCentreGlow() const { return centreGlow_; }
    eng::Sprite* getRingIcon(int k) const { return k >= 0 && k < kRings ? icons_[k] : nullptr; }
    const char* typeName() const override { return "LuchyBoxSprite"; }

private:
    void addRingParts(int k);
    void addChestLook();
    // Shows the beam of ring k turned by `angle` and plays the beam frames once, then hides it.
    void fireBeam(int k, float angle);
    void setRingsEnabled(bool enabled);
    void showEnded();
    void setKaiXiangDisplayFrameByIdAndBoxIndex(int chestId, int ring);
    void setGainIconStatus(bool on);
    void itemTipPanel(int itemId, int count);
    void playItemEffect();

    int chestId_ = 0;
    int prizeItem_ = 0;
    int prizeCount_ = 0;
    bool opened_ = false;
    bool picked_ = false;
    bool revealed_ = false;
    std::string closedPicture_;
    std::string prizePicture_;
    std::string openedPicture_;
    eng::Sprite* circle_ = nullptr;
    eng::Menu* ringMenu_ = nullptr;
    eng::MenuItemSprite* rings_[kRings] = {};
    eng::Sprite* icons_[kRings] = {};
    eng::Label* countLs_[kRings] = {};
    eng::Sprite* discs_[kRings] = {};
    eng::Sprite* beams_[kRings] = {};
    eng::Sprite* centreChest_ = nullptr;
    eng::Sprite* centreDisc_ = nullptr;
    eng::Sprite* centreGlow_ = nullptr;
    eng::Sprite* prizeIcon_ = nullptr;
    eng::Label* prizeCountL_ = nullptr;
    // The beam frames, kept for the chest's life and played by every beam.
    eng::RefPtr<eng::Animation> beamFrames_;
};

// A twinkling star on the three better chests: it waits 0 to 3 s (drawn once), grows and
// shrinks, for ever.
class XingSprite : public eng::Sprite {
public:
    // Null without the star's picture.
    static XingSprite* CreateXingSprite();
    const char* typeName() const override { return "XingSprite"; }
};

// A string of lamps on the draw machine's frame. Kinds 1 and 2 chase along the frame (2 mirrored);
// kinds 3 and 4 blink and add their rows of lamps; any other kind stays dark.
class BianKuangSprite : public eng::Sprite {
public:
    enum DENG_TYPE { DENG_CHASE = 1, DENG_CHASE_MIRRORED = 2, DENG_SIDE = 3, DENG_ROWS = 4 };
    // Null when no picture of that name exists.
    static BianKuangSprite* createWithPicName(const std::string& picture, int type);
    bool initWithPicName(const std::string& picture, int type);
    int getType() const { return type_; }
    // The lamps added for kinds 3 and 4.
    int getLampCount() const { return lamps_; }
    const char* typeName() const override { return "BianKuangSprite"; }

private:
    void addLamp(const char* picture, eng::Vec2 at, bool blinkA);

    int type_ = 0;
    int lamps_ = 0;
    eng::RefPtr<eng::Animation> chaser_;
};

// The description of an item that the chest's bottom ring opens before a draw. Not in the layer
// map; a release outside its frame closes it.
class BoxSpriteTip : public BaseTouchPanel {
public:
    static BoxSpriteTip* createBoxSpriteTipWithid(int itemId);
    using BaseTouchPanel::init;
    bool initBoxSpriteTipWithid(int itemId);
    bool init(int itemId) { return initBoxSpriteTipWithid(itemId); }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "BoxSpriteTip"; }

private:
    eng::Node* frame_ = nullptr;
};
