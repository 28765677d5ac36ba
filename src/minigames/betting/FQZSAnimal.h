#pragma once
// The birds-and-beasts wheel's vocabulary: the kinds of cells and bet slots, the 28-cell ring
// (kind and place of each index), a ring cell (AnimalRect) and the dancing animal of the result
// show (DancingAnimal).
#include <string>

#include "engine/base/Types.h"
#include "engine/graphics/Sprite.h"

namespace eng {
class Animation;
class ParticleSystemQuad;
} // namespace eng

namespace fqzs {

enum AnimalType : int {
    GoldShark = 0,
    Birds = 1,  // the group of kinds 4..7 (bet slot and icon only)
    Beasts = 2, // the group of kinds 8..11
    SilverShark = 3,
    Eagle = 4,
    Peacock = 5,
    Pigeon = 6,
    Swallow = 7,
    Lion = 8,
    Panda = 9,
    Monkey = 10,
    Rabbit = 11,
    NoAnimal = 12,
};

constexpr int kRingCells = 28;

// The look and sound of a kind (null fields: none).
struct AnimalLook {
    const char* picture;
    const char* lamp;
    const char* dancer; // frame prefix of the dancing animal
    const char* winSound;
};
const AnimalLook& lookOf(AnimalType kind);
// The kind of ring cell `index`; NoAnimal outside 0..27.
AnimalType kindOfIndex(int index);
// Where ring cell `index` stands on the 1280 x 720 table.
eng::Vec2 ringPosition(int index);
bool isBird(AnimalType kind);
bool isBeast(AnimalType kind);
bool isShark(AnimalType kind);

class DancingAnimal : public eng::Sprite {
public:
    static DancingAnimal* createByType(AnimalType kind);
    bool initWithType(AnimalType kind);
    ~DancingAnimal() override;
    virtual AnimalType getType() const { return type_; }
    virtual void setType(AnimalType type) { type_ = type; }
    void showShuiHua();

    const char* typeName() const override { return "fqzs::DancingAnimal"; }

private:
    AnimalType type_ = NoAnimal;
    eng::Sprite* splash_ = nullptr;
    eng::Animation* splashAnimation_ = nullptr;
};

class AnimalRect : public eng::Sprite {
public:
    // A ring cell; null outside the ring.
    static AnimalRect* createByIndex(int index);
    // A group icon (Birds or Beasts); null for other kinds.
    static AnimalRect* createByType(AnimalType kind);
    virtual AnimalType getType() const { return type_; }
    virtual void setType(AnimalType type) { type_ = type; }
    int getIndex() const { return index_; }

    void beSelected(bool selected);
    void showDeng();
    void showDengAsTime(float seconds);
    void showDancer(bool show);

    eng::Sprite* getLamp() const { return lamp_; }
    eng::Sprite* getPicture() const { return picture_; }
    DancingAnimal* getDancer() const { return dancer_; }
    bool isSelected() const { return selected_; }

    const char* typeName() const override { return "fqzs::AnimalRect"; }

private:
    bool initCell(int index, AnimalType kind, const char* background);

    int index_ = -1;
    AnimalType type_ = NoAnimal;
    bool selected_ = false;
    eng::Sprite* lamp_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    DancingAnimal* dancer_ = nullptr;
    eng::Node* particle_ = nullptr;
};

} // namespace fqzs
