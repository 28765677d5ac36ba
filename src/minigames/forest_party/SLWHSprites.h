#pragma once
// The forest party's small pieces: the animal figure of the ring, the history, the bet board and the
// result shows (AnimalSprite); the lamp of the dish and of the lamp-run icon (DengPaoSprite); the
// arrow under each ring place (ColorArrowSprite). Each knows its kind or colour and swaps its
// picture when that changes. The lamp's and the arrow's picture change is `showColor`: the engine's
// own setColor (the tint of a node) stays as it is.
#include "engine/graphics/Sprite.h"
#include "minigames/forest_party/SLWHTypes.h"

namespace slwh {

class AnimalSprite : public eng::Sprite {
public:
    // The tag of the face animation.
    static constexpr int kFaceTag = 888;
    enum Face { FaceNormal = 1, FaceHappy = 2 };

    // Null for a kind without a picture (above 15) or a picture that is not loaded.
    static AnimalSprite* createWithType(AnimalType kind);
    bool initWithType(AnimalType kind);

    virtual AnimalType getType() const { return kind_; }
    virtual void setType(AnimalType kind) { kind_ = kind; }
    virtual AnimalColor getAnimalColor() const { return colour_; }
    virtual void setAnimalColor(AnimalColor colour) { colour_ = colour; }

    // The coloured base under the figure (red, green, yellow); any other colour removes it. Nothing
    // for the three-colour figures and the lamp-run icon.
    void setDiZhuo(AnimalColor colour);
    eng::Sprite* getDiZhuo() const { return base_; }
    // The banker, player or tie word on the figure; any other value removes it.
    void showZhuangHeXian(ZHUANGHEXIAN side);
    eng::Sprite* getZhuangHeXian() const { return sideWord_; }
    void addShanDian();
    void addCaiJin();
    // Plays the normal (1) or happy (2) face of the figure's animal: forever for repeats -1, else
    // that many times and then back to the first normal frame. Golden and icon figures stay still.
    void showFace(int face, int repeats);
    // Stops every action and shows the first normal frame of the animal.
    void beNormal();

    const char* typeName() const override { return "slwh::AnimalSprite"; }

private:
    AnimalType kind_ = AT_Rabbit;
    AnimalColor colour_ = AC_Grey;
    eng::Sprite* base_ = nullptr;
    eng::Sprite* sideWord_ = nullptr;
};

class DengPaoSprite : public eng::Sprite {
public:
    static DengPaoSprite* createWithColor(AnimalColor colour);
    bool initWithColor(AnimalColor colour);

    virtual AnimalColor getDengPaoColor() const { return colour_; }
    virtual void setDengPaoColor(AnimalColor colour) { colour_ = colour; }
    // Stores the colour and shows its picture (grey for a value outside 0..2).
    void showColor(AnimalColor colour);
    // Cycles red, green, yellow forever, 0.6 s a frame (0.5 s while the table's last result is a
    // special one); the stored colour stays. stopAllActions and showColor end it.
    void runColorAnim();

    const char* typeName() const override { return "slwh::DengPaoSprite"; }

private:
    AnimalColor colour_ = AC_Grey;
};

class ColorArrowSprite : public eng::Sprite {
public:
    static ColorArrowSprite* createWithColor(AnimalColor colour);
    bool initWithColor(AnimalColor colour);

    virtual AnimalColor getArrowColor() const { return colour_; }
    virtual void setArrowColor(AnimalColor colour) { colour_ = colour; }
    // Stores the colour and shows its picture (grey for a value outside 0..2).
    void showColor(AnimalColor colour);

    const char* typeName() const override { return "slwh::ColorArrowSprite"; }

private:
    AnimalColor colour_ = AC_Grey;
};

} // namespace slwh
