/*
 * Holds the wheel's fixed tables, which turn a ring index into a kind and a place and a kind into
 * its pictures and win sound, and builds the two sprites that use them. A ring cell looks up its
 * kind and pictures at creation and then switches between lamp, bouncing picture and dancer. The
 * dancer is made on the first showDancer(true) and kept as a child, so later calls just toggle it.
 * Lamp and picture run timed actions, so beSelected and the lamp calls stop the old action before
 * starting their own.
 */
#include "minigames/betting/FQZSAnimal.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/services/FileUtils.h"
#include "shell/ScreenArt.h"

#include <algorithm>

namespace fqzs {

namespace {

// The row number is the AnimalType value, so rows and enum must keep the same order. The group
// rows 1 and 2 have a picture alone, and the all-null row 12 answers for NoAnimal.
const AnimalLook kLooks[] = {
    {"fqzs_jinsha.png", "fqzs_shayuDeng.png", "fqzs_jinsha_", "fqzs_jinshawin.mp3"},
    {"fqzs_feiqinIcon.png", nullptr, nullptr, nullptr},
    {"fqzs_xzItemZouSouIcon.png", nullptr, nullptr, nullptr},
    {"fqzs_yinsha.png", "fqzs_shayuDeng.png", "fqzs_yinsha_", "fqzs_yinshawin.mp3"},
    {"fqzs_laoying.png", "fqzs_feiqinDeng.png", "fqzs_ly_", "fqzs_laoyingwin.mp3"},
    {"fqzs_kongque.png", "fqzs_feiqinDeng.png", "fqzs_kq_", "fqzs_kongquewin.mp3"},
    {"fqzs_gezi.png", "fqzs_feiqinDeng.png", "fqzs_gz_", "fqzs_geziwin.mp3"},
    {"fqzs_yanzi.png", "fqzs_feiqinDeng.png", "fqzs_yanzi_", "fqzs_yanziwin.mp3"},
    {"fqzs_shizi.png", "fqzs_zousouDeng.png", "fqzs_shizi_", "fqzs_shiziwin.mp3"},
    {"fqzs_panda.png", "fqzs_zousouDeng.png", "fqzs_panda_", "fqzs_pandawin.mp3"},
    {"fqzs_houzi.png", "fqzs_zousouDeng.png", "fqzs_hz_", "fqzs_houziwin.mp3"},
    {"fqzs_tuzi.png", "fqzs_zousouDeng.png", "fqzs_tuzi_", "fqzs_tuziwin.mp3"},
    {nullptr, nullptr, nullptr, nullptr},
};

// The kind of each ring index.
constexpr AnimalType kRing[kRingCells] = {GoldShark, Lion,    Lion,    Lion,        SilverShark, Panda,  Panda,
                                          GoldShark, Monkey,  Monkey,  SilverShark, Rabbit,      Rabbit, Rabbit,
                                          GoldShark, Swallow, Swallow, Swallow,     SilverShark, Pigeon, Pigeon,
                                          GoldShark, Peacock, Peacock, SilverShark, Eagle,       Eagle,  Eagle};

} // namespace

// A kind outside 0..11 gets row 12, so the reference is valid for a bad value too, and callers
// test the fields they need for null.
const AnimalLook& lookOf(AnimalType kind) { return kLooks[kind >= GoldShark && kind <= Rabbit ? kind : NoAnimal]; }

AnimalType kindOfIndex(int index) { return index >= 0 && index < kRingCells ? kRing[index] : NoAnimal; }

// Walks the ring in steps of 76 from the middle of the row at y 606, through the column at x 944,
// the row at y 150 and the column at x 336. Index 5 gives k = 1020 and so (944, 530); index 27
// gives k = 2692 and so (564, 606), one step before index 0 at x 640. The index is not checked
// here.
eng::Vec2 ringPosition(int index) {
    const float k = 640 + 76.0f * static_cast<float>(index);
    if (index <= 4) return eng::Vec2(k, 606);
    if (index <= 10) return eng::Vec2(944, 1550 - k);
    if (index <= 18) return eng::Vec2(2344 - k, 150);
    if (index <= 24) return eng::Vec2(336, k - 1858);
    return eng::Vec2(k - 2128, 606);
}

bool isBird(AnimalType kind) { return kind >= Eagle && kind <= Swallow; }
bool isBeast(AnimalType kind) { return kind >= Lion && kind <= Rabbit; }
bool isShark(AnimalType kind) { return kind == GoldShark || kind == SilverShark; }

// --- the dancing animal --------------------------------------------------------------------------

DancingAnimal* DancingAnimal::createByType(AnimalType kind) {
    return eng::initNode(new DancingAnimal(), [&](DancingAnimal* dancer) { return dancer->initWithType(kind); });
}

DancingAnimal::~DancingAnimal() {
    // The matching release for the retain in showShuiHua; the pointer is null for a dancer that
    // has not splashed.
    if (splashAnimation_) splashAnimation_->release();
}

bool DancingAnimal::initWithType(AnimalType kind) {
    const AnimalLook& look = lookOf(kind);
    // The two groups and NoAnimal have no dancer prefix and fail here, which is why callers of
    // createByType test for null.
    if (!look.dancer || !eng::Sprite::init()) return false;
    type_ = kind;
    const std::string prefix = look.dancer;
    const std::string first = prefix + "1.png";
    if (eng::Sprite* picture = ScreenArt::sprite(first.c_str())) {
        if (eng::SpriteFrame* frame = picture->getSpriteFrame()) setSpriteFrame(frame);
    }
    const bool shark = isShark(kind);
    // Both loops last nearly the same time: 12 frames of 0.13 s make 1.56 s, 31 frames of 0.05 s
    // make 1.55 s.
    ScreenArt::runIf(this,
                     ScreenArt::loopedFrames((prefix + "%d.png").c_str(), 1, shark ? 12 : 31, shark ? 0.13f : 0.05f));
    if (shark) {
        // A splash has 7 frames of 0.072 s, about 0.5 s, so it has ended and hidden itself before
        // the next call 1.02 s later.
        runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(1.02f), eng::CallFunc::create([this] { showShuiHua(); }), nullptr)));
    }
    return true;
}

void DancingAnimal::showShuiHua() {
    if (!splash_) {
        splash_ = ScreenArt::sprite("fqzs_shuihua_0.png");
        splash_->setPosition(getContentSize().width / 2 - 30, getContentSize().height / 2 - 10);
        addChild(splash_);
        splashAnimation_ = ScreenArt::frames("fqzs_shuihua_%d.png", 0, 6, 0.072f);
        if (splashAnimation_) splashAnimation_->retain();
    }
    splash_->stopAllActions();
    splash_->setVisible(true);
    splash_->runAction(ScreenArt::sequence({ScreenArt::once(splashAnimation_), ScreenArt::hideIt()}));
}

// --- a ring cell ---------------------------------------------------------------------------------

AnimalRect* AnimalRect::createByIndex(int index) {
    const AnimalType kind = kindOfIndex(index);
    if (kind == NoAnimal) return nullptr;
    auto* cell = new AnimalRect();
    // Indexes 0, 7, 14 and 21 are the gold shark cells of kRing, so the red ground marks that
    // kind.
    const bool red = index % 7 == 0;
    if (cell->initCell(index, kind, red ? "fqzs_animalBgRed.png" : "fqzs_animalBgNormal.png")) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

AnimalRect* AnimalRect::createByType(AnimalType kind) {
    if (kind != Birds && kind != Beasts) return nullptr;
    auto* cell = new AnimalRect();
    if (cell->initCell(-1, kind, "fqzs_animalBgNormal.png")) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool AnimalRect::initCell(int index, AnimalType kind, const char* background) {
    eng::Sprite* bg = ScreenArt::sprite(background);
    // A missing background picture still gives a cell, as an empty sprite; creation fails when the
    // sprite itself cannot be set up.
    if (!bg->getSpriteFrame() ? !eng::Sprite::init() : !initWithSpriteFrame(bg->getSpriteFrame())) return false;
    index_ = index;
    type_ = kind;
    const eng::Size size = getContentSize();
    const AnimalLook& look = lookOf(kind);
    if (look.lamp) {
        lamp_ = ScreenArt::sprite(look.lamp);
        lamp_->setPosition(size.width / 2, size.height / 2);
        lamp_->setVisible(false);
        eng::Sprite* light = ScreenArt::sprite("fqzs_animalItemLight.png");
        light->setPosition(ScreenArt::middleOf(lamp_));
        lamp_->addChild(light);
        addChild(lamp_, 1);
    }
    picture_ = ScreenArt::sprite(look.picture);
    // Anchored at its bottom middle, the picture bounces from its foot in beSelected; the y offset
    // centres it at scale 1.
    picture_->setAnchorPoint(eng::Vec2(0.5f, 0));
    picture_->setPosition(size.width / 2, (size.height - picture_->getContentSize().height) / 2);
    addChild(picture_, 2);
    return true;
}

void AnimalRect::beSelected(bool selected) {
    selected_ = selected;
    if (lamp_) {
        // A pending hide from showDengAsTime would otherwise switch off the lamp of a cell that
        // has just been selected.
        lamp_->stopAllActions();
        lamp_->setVisible(selected);
    }
    picture_->stopAllActions();
    if (!selected) return;
    picture_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.12f, 0.58f), eng::ScaleTo::create(0.12f, 1.09f),
                                              eng::ScaleTo::create(0.12f, 0.865f), eng::ScaleTo::create(0.12f, 1.03f),
                                              eng::ScaleTo::create(0.12f, 0.985f), eng::ScaleTo::create(0.12f, 1.0f),
                                              nullptr));
}

// The fast run moves on every 0.02 s, so a lamp time of 0.06 s leaves a tail of about three lit
// cells.
void AnimalRect::showDeng() { showDengAsTime(0.06f); }

void AnimalRect::showDengAsTime(float seconds) {
    if (!lamp_) return;
    lamp_->stopAllActions();
    lamp_->setVisible(true);
    lamp_->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::Hide::create(), nullptr));
}

void AnimalRect::showDancer(bool show) {
    if (show && !dancer_) {
        dancer_ = DancingAnimal::createByType(type_);
        if (dancer_) {
            const eng::Size cell = getContentSize(), d = dancer_->getContentSize();
            // The smaller ratio fits the whole dancer into the cell; the size test avoids a
            // division by zero when its picture is missing.
            if (d.width > 0 && d.height > 0) dancer_->setScale(std::min(cell.width / d.width, cell.height / d.height));
            dancer_->setPosition(cell.width / 2, cell.height / 2);
            addChild(dancer_, 2);
        }
        const std::string plist = eng::FileUtils::getInstance()->getWritablePath() + "fqzs_lizi_animalBeSelected.plist";
        if (eng::ParticleSystemQuad* particle = eng::ParticleSystemQuad::create(plist)) {
            particle->setScale(0.7f);
            particle->setPosition(getContentSize().width / 2, getContentSize().height / 2);
            addChild(particle, 3);
            particle_ = particle;
        }
    }
    picture_->setVisible(!show);
    if (dancer_) dancer_->setVisible(show);
    if (particle_) particle_->setVisible(show);
}

} // namespace fqzs
