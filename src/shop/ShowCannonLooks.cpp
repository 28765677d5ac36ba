// The cannon preview's looks: the parts of each cannon kind by level, the firing look, the energy
// controls, the three energy skills and the laser's firing states.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/CannonUpgradeConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/fish/FishSprite.h"
#include "shell/ScreenArt.h"
#include "shop/ShowCannonSprite.h"

namespace {

// One part of a cannon's look: the picture itself (tag 0) or a child sprite under its tag, used
// at the levels first..last with these idle frames (0: a still picture).
struct Part {
    // Tag 0 is handled apart from the children: partTags leaves it out, and callers ask partAt for
    // it and apply the result to picture_. Another tag may fill several rows as long as their
    // level ranges don't overlap.
    int tag;
    // Both ends are inclusive, so a row with 4 and 6 serves levels 4, 5 and 6.
    int first;
    int last;
    // With frames above 0 this holds "%d" for the frame number; with 0 it is the complete picture
    // name and is used unformatted.
    const char* pattern;
    // A count, not the last index: 13 plays frames 0 to 12.
    int frames;
};

// At 0.1 s a frame, one idle loop of this length takes 1.3 s.
constexpr int kIdle = 13;

// The tables are static and handed out by reference, so the Part pointers partAt takes from them
// stay valid until the program ends. An item without a table gets the empty list, and loops over
// its parts then do nothing.
const std::vector<Part>& partsOf(int itemId) {
    static const std::vector<Part> kNone;
    // These rows end at level 7, while the other tables reach 10; for a higher level partAt finds
    // nothing here, not even a body.
    static const std::vector<Part> kSakura = {
        {0, 1, 7, "yhp_w1_%d.png", kIdle},           {100, 1, 7, "yhp_w2.png", 0},
        {101, 1, 1, "yhp_w3_1_%d.png", kIdle},       {101, 2, 2, "yhp_w3_2_%d.png", kIdle},
        {101, 3, 6, "yhp_w3_3_4_5_6_%d.png", kIdle}, {101, 7, 7, "yhp_w3_7_%d.png", kIdle},
        {102, 4, 7, "yhp_w4_4_5_6_7_%d.png", kIdle}, {103, 5, 7, "yhp_w7_5_6_7_%d.png", kIdle},
        {104, 6, 7, "yhp_w5_6_7_%d.png", kIdle},     {105, 7, 7, "yhp_w6_7_%d.png", kIdle},
    };
    static const std::vector<Part> kIce = {
        {0, 1, 10, "hbp_w1_%d.png", kIdle},      {300, 1, 10, "hbp_w_2_0.png", 0},
        {301, 1, 10, "hbp_w4_0.png", 0},         {302, 1, 10, "hbp_w4_1_0.png", 0},
        {303, 1, 10, "hbp_w4_2_%d.png", 6},      {304, 4, 10, "hbp_w1_2_%d.png", kIdle},
        {305, 7, 10, "hbp_w3_2_%d.png", kIdle},  {306, 7, 10, "hbp_w1_1_%d.png", kIdle},
        {307, 10, 10, "hbp_w3_1_%d.png", kIdle},
    };
    static const std::vector<Part> kElectro = {
        {0, 1, 10, "dcpg_w_%d.png", kIdle},       {500, 1, 10, "dcp_di.png", 0},
        {501, 1, 10, "dcp_zhongxin.png", 0},      {502, 1, 10, "dcp_zhongxin2.png", 0},
        {503, 1, 10, "dcpg_w2_%d.png", kIdle},    {504, 1, 3, "dcpg_w3_1_%d.png", kIdle},
        {504, 4, 6, "dcpg_w3_2_%d.png", kIdle},   {504, 7, 10, "dcpg_w3_3_%d.png", kIdle},
        {505, 10, 10, "dcpg_w3_4_%d.png", kIdle},
    };
    // The tags 702, 708 and 710 are named again in setLeisheShotStats, which tints those parts
    // during the shot. Renumbering them here alone would leave them untinted.
    static const std::vector<Part> kLaser = {
        {0, 1, 10, "lsp_w1_%d.png", kIdle},     {702, 1, 10, "lsp_w3_%d.png", kIdle},
        {708, 1, 10, "lsp_w4_%d.png", kIdle},   {703, 1, 10, "lsp_w3_1_%d.png", kIdle},
        {710, 1, 10, "lsp_w6_%d.png", kIdle},   {711, 1, 10, "lsp_g9_0.png", 0},
        {712, 1, 10, "dcp_zhongxin.png", 0},    {713, 1, 10, "dcp_zhongxin2.png", 0},
        {704, 4, 6, "lsp_w8_%d.png", kIdle},    {705, 7, 10, "lsp_w5_%d.png", kIdle},
        {706, 7, 10, "lsp_w4_1_%d.png", kIdle}, {707, 10, 10, "lsp_w7_%d.png", kIdle},
    };
    // Tag 805 is a still picture that differs by level, so a level change has to swap the picture
    // itself; no animation would do it. Tags 802 and 803 are two separate children showing the
    // same picture.
    static const std::vector<Part> kHurricane = {
        {0, 1, 10, "jfp_w1_%d.png", kIdle},        {800, 1, 10, "dcp_zhongxin.png", 0},
        {801, 1, 10, "dcp_zhongxin2.png", 0},      {802, 1, 10, "jfp_luoXuanJiang.png", 0},
        {803, 1, 10, "jfp_luoXuanJiang.png", 0},   {804, 1, 3, "jfp_w2_1_3_%d.png", kIdle},
        {804, 4, 10, "jfp_w2_4_10_%d.png", kIdle}, {805, 1, 3, "jfp_w4_1_1.png", 0},
        {805, 4, 6, "jfp_w4_2_2.png", 0},          {805, 7, 10, "jfp_w4_3_4_3.png", 0},
        {806, 7, 10, "jfp_w3_%d.png", kIdle},      {807, 7, 10, "jfp_w4_%d.png", kIdle},
    };
    // Here the body also changes: tag 0 has one row for levels 1 to 9 and another for level 10.
    static const std::vector<Part> kSniper = {
        {0, 1, 9, "ljp_w1_1_2_3_%d.png", kIdle}, {0, 10, 10, "ljp_w1_4_%d.png", kIdle},
        {900, 1, 10, "ljp_w2_0.png", 0},         {901, 1, 10, "ztp_luoXuanJiang.png", 0},
        {902, 1, 10, "ztp_luoXuanJiang.png", 0}, {903, 1, 3, "ljp_w3_1_%d.png", kIdle},
        {903, 4, 6, "ljp_w3_2_%d.png", kIdle},   {903, 7, 10, "ljp_w3_3_4_%d.png", kIdle},
        {904, 1, 10, "ljp_w4_1_%d.png", kIdle},  {905, 1, 6, "ljp_w5_1_6_%d.png", kIdle},
        {905, 7, 9, "ljp_w5_7_9_%d.png", kIdle}, {905, 10, 10, "ljp_w5_10_%d.png", kIdle},
    };
    static const std::vector<Part> kBomb = {{0, 1, 10, "zdp_pg_w_%d.png", kIdle}};
    switch (itemId) {
    case 2: return kSakura;
    case 3: return kIce;
    case 5: return kElectro;
    case 7: return kLaser;
    case 8: return kHurricane;
    case 9: return kSniper;
    case 13: return kBomb;
    default: return kNone;
    }
}

// The part of `tag` used at `level`, or null.
const Part* partAt(int itemId, int tag, int level) {
    // The first matching row wins, so overlapping ranges for one tag would hide the later row.
    for (const Part& p : partsOf(itemId)) {
        if (p.tag == tag && level >= p.first && level <= p.last) return &p;
    }
    return nullptr;
}

// Gives each child tag once, in the order of its first row. For item 5, tag 504 has three rows but
// is listed once; otherwise one level update would handle the same child three times.
std::vector<int> partTags(int itemId) {
    std::vector<int> tags;
    for (const Part& p : partsOf(itemId)) {
        if (p.tag != 0 && std::find(tags.begin(), tags.end(), p.tag) == tags.end()) tags.push_back(p.tag);
    }
    return tags;
}

// The firing frames of an idle pattern: the letter w of the part becomes g.
std::string firingPattern(const char* idle) {
    // Only the first "_w" is changed: "yhp_w3_1_%d.png" becomes "yhp_g3_1_%d.png", and
    // "zdp_pg_w_%d.png" becomes "zdp_pg_g_%d.png". A name without "_w" comes back unchanged.
    std::string s = idle;
    const size_t at = s.find("_w");
    if (at != std::string::npos) s[at + 1] = 'g';
    return s;
}

// Levels 1-3, 4-6, 7-9 and 10 upward give 1, 2, 3 and 4. Callers subtract 1 to index arrays of
// four pictures, so the result must stay within 1 to 4.
int groupOf(int level) { return level <= 3 ? 1 : level <= 6 ? 2 : level <= 9 ? 3 : 4; }

} // namespace

eng::Node* ShowCannonSprite::getPart(int tag) const { return picture_->getChildByTag(tag); }

// Brings the body and the children to the idle look of a level. Children are made on first need,
// then reused or hidden, never removed, so the method can run again for any level. The firing look
// and the skills read level_ afterwards.
void ShowCannonSprite::updateCannonAnimaitonByLevel(int level) {
    if (level <= 0) level = 1;
    level_ = level;
    // The key is the item followed by two digits of level: item 5 at level 7 is 507, item 13 at
    // level 10 is 1310. Without such a row the picture and its parts keep their present look,
    // although level_ already holds the new value.
    if (!CannonUpgradeList::getCannonById(itemId_ * 100 + level)) return;
    // Ends the body's old loop before a new one starts. This reaches only picture_ itself; each
    // child's actions are stopped separately below.
    picture_->stopAllActions();
    const eng::Size size = picture_->getContentSize();
    for (int tag : partTags(itemId_)) {
        const Part* part = partAt(itemId_, tag, level);
        eng::Node* node = picture_->getChildByTag(tag);
        // A part not used at this level is only hidden, so going back to a level that has it finds
        // the same child again.
        if (!part) {
            if (node) node->setVisible(false);
            continue;
        }
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        // An animated part starts on its frame 0, so it has a picture before its loop runs.
        const std::string first = part->frames > 0 ? CannonArt::name(part->pattern, 0) : part->pattern;
        if (!sprite) {
            sprite = ScreenArt::sprite(first.c_str());
            sprite->setTag(tag);
            sprite->setPosition(size.width / 2, size.height / 2);
            picture_->addChild(sprite, 1);
        } else {
            // A reused child may still show another level's picture. Going from level 3 to 4 on
            // item 8, tag 805 must change from "jfp_w4_1_1.png" to "jfp_w4_2_2.png", and as a
            // still part it gets no loop that would replace it.
            CannonArt::show(sprite, first);
        }
        sprite->stopAllActions();
        sprite->setVisible(true);
        if (part->frames > 0) {
            ScreenArt::runIf(sprite, ScreenArt::forever(ScreenArt::frames(part->pattern, 0, part->frames - 1, 0.1f)));
        }
    }
    // Every tag 0 row is animated, so frames - 1 is used without testing for a still picture. Item
    // 13 runs its 13 frames in 0.78 s, the others in 1.3 s.
    if (const Part* body = partAt(itemId_, 0, level)) {
        const float delay = itemId_ == 13 ? 0.06f : 0.1f;
        ScreenArt::runIf(picture_, ScreenArt::forever(ScreenArt::frames(body->pattern, 0, body->frames - 1, delay)));
    }
    // What follows belongs to item 13 alone: the fire at the muzzle and the level label, both made
    // once and then updated in place.
    if (itemId_ != 13) return;
    static const char* const kFire[] = {"zdp_paoKouFire_y_%d.png", "zdp_paoKouFire_g_%d.png", "zdp_paoKouFire_b_%d.png",
                                        "zdp_paoKouFire_p_%d.png"};
    // Level 5 is in group 2, so index 1 picks the "_g_" frames.
    const char* fire = kFire[groupOf(level) - 1];
    eng::Node* fireNode = picture_->getChildByTag(kBombFireTag);
    if (!fireNode) {
        fireNode = ScreenArt::sprite(CannonArt::name(fire, 0).c_str());
        fireNode->setTag(kBombFireTag);
        fireNode->setPosition(90, 150);
        picture_->addChild(fireNode, 4);
    }
    // The fire's frame set depends on the level group, so the running loop has to end before the
    // new set starts on the same node.
    fireNode->stopAllActions();
    fireNode->setVisible(true);
    ScreenArt::runIf(fireNode, ScreenArt::forever(ScreenArt::frames(fire, 0, 11, 0.1f)));
    auto* label = dynamic_cast<eng::Label*>(picture_->getChildByTag(kBombLevelTag));
    if (!label) {
        label = ScreenArt::ttf("", 20);
        label->setColor(eng::Color3B(255, 255, 0));
        label->enableOutline(eng::Color4B(155, 0, 0, 255), 1);
        label->setTag(kBombLevelTag);
        label->setPosition(91, 39);
        picture_->addChild(label, 4);
    }
    label->setString("Lv." + std::to_string(level));
}

// Replaces the idle loops with the firing frames, played count times on the body and on each
// animated part of level_. Nothing here starts the idle loops again; updateCannonAnimaitonByLevel
// does that.
void ShowCannonSprite::runFiringLook(int count, float delay) {
    picture_->stopAllActions();
    auto fire = [count, delay](eng::Node* node, const char* idle) {
        const std::string pattern = firingPattern(idle);
        // Five frames at 0.1 s make a shot of 0.5 s. With count 3 and delay 0.2 the whole look
        // lasts 3 * (0.5 + 0.2) = 2.1 s.
        eng::Animation* frames = ScreenArt::frames(pattern.c_str(), 0, 4, 0.1f);
        // A child without firing frames leaves here before its actions are stopped, so it goes on
        // with its idle loop.
        if (!frames) return;
        node->stopAllActions();
        // The pause comes after each shot, the last one included; a null entry stands for no
        // pause. count must not be negative, as the conversion to unsigned would turn it into a
        // huge number of repeats.
        node->runAction(eng::Repeat::create(ScreenArt::sequence({ScreenArt::once(frames),
                                                                 delay > 0 ? eng::DelayTime::create(delay) : nullptr}),
                                            static_cast<unsigned>(count)));
    };
    for (int tag : partTags(itemId_)) {
        const Part* part = partAt(itemId_, tag, level_);
        eng::Node* node = picture_->getChildByTag(tag);
        // Still parts have no firing frames, and a part outside its level range yields null from
        // partAt, so hidden children are left alone.
        if (part && node && part->frames > 0) fire(node, part->pattern);
    }
    if (const Part* body = partAt(itemId_, 0, level_)) fire(picture_, body->pattern);
}

// --- energy ----------------------------------------------------------------------------------------

void ShowCannonSprite::buildEnergyControls() {
    // Builds the bar, the icon and the hand tip once as children of picture_. They are found again
    // by their tags, which is how drain resets them after a shot. Items other than 5 and 7 get the
    // pictures of item 8.
    const char* bar = itemId_ == 5 ? "dcp_jinduT.png" : itemId_ == 7 ? "lsp_jinduT.png" : "jfp_jinduT.png";
    eng::ProgressTimer* timer = eng::ProgressTimer::create(ScreenArt::sprite(bar));
    timer->setType(eng::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x only make the bar fill from left to
    // right: at 50 percent its left half shows.
    timer->setMidpoint(eng::Vec2(0, 0.5f));
    timer->setBarChangeRate(eng::Vec2(1, 0));
    timer->setPercentage(0);
    timer->setTag(kEnergyBarTag);
    timer->setPosition(picture_->getContentSize().width / 2, -10);
    picture_->addChild(timer, 5);
    const char* icon = itemId_ == 5 ? "Dcp_Tb_5.png" : itemId_ == 7 ? "Lsp_tb_10.png" : "jfpEnergyIcon.png";
    eng::Sprite* iconS = ScreenArt::sprite(icon);
    iconS->setTag(kEnergyIconTag);
    iconS->setVisible(false);
    iconS->setPosition(picture_->getContentSize().width / 2, picture_->getContentSize().height + 20);
    picture_->addChild(iconS, 5);
    // Only items 5 and 7 have icon frames; item 8 keeps its still picture.
    if (itemId_ == 5) ScreenArt::runIf(iconS, ScreenArt::forever(ScreenArt::frames("Dcp_Tb_%d.png", 0, 5, 0.1f)));
    if (itemId_ == 7) ScreenArt::runIf(iconS, ScreenArt::forever(ScreenArt::frames("Lsp_tb_%d.png", 0, 10, 0.1f)));
    eng::Sprite* hand = ScreenArt::sprite("tipShouShi.png");
    hand->setTag(kHandTipTag);
    hand->setVisible(false);
    // Taken from the icon's position, so the icon must be placed first.
    hand->setPosition(iconS->getPosition() + eng::Vec2(30, -20));
    picture_->addChild(hand, 6);
}

void ShowCannonSprite::addLaserAura() {
    // The aura of the last charge has faded out after its beam: each charge shows its own.
    while (eng::Node* old = clip_->getChildByTag(kLaserAuraTag)) old->removeFromParent();
    // The aura is a child of clip_, not of picture_, so the cannon's position and rotation have to
    // be carried over by hand. They are read once, and a later turn of the picture does not move
    // the aura.
    eng::Sprite* aura = ScreenArt::sprite("Lsp_txbs_0.png");
    aura->setTag(kLaserAuraTag);
    aura->setAnchorPoint(eng::Vec2(0.5f, 0));
    // The world position of the cannon's point (90, 50) minus that of clip_'s origin gives a
    // position inside clip_. This holds while clip_ is neither scaled nor rotated.
    aura->setPosition(picture_->convertToWorldSpace(eng::Vec2(90, 50)) - clip_->convertToWorldSpace(eng::Vec2()));
    aura->setRotation(picture_->getRotation() - 90);
    const float h = aura->getContentSize().height;
    // Stretches the picture to a height of 355 whatever its own size: one 142 high gets a scale of
    // 2.5. The test keeps an empty picture from dividing by zero.
    aura->setScaleY(h > 0 ? 355 / h : 1);
    aura->setScaleX(0.7f);
    aura->setOpacity(0);
    clip_->addChild(aura, 4);
    // 3.2 s after the energy is full: 2 s to the hand tip, then 1.2 s.
    aura->runAction(ScreenArt::sequence({eng::DelayTime::create(3.2f), eng::FadeTo::create(0.2f, 120)}));
    ScreenArt::runIf(aura, ScreenArt::forever(ScreenArt::frames("Lsp_txbs_%d.png", 0, 3, 0.1f)));
}

void ShowCannonSprite::freeCannonEnergyByLevel() {
    // Set before the skill starts because laserSkill's last step reads it about 1.7 s later to
    // decide whether the fish are killed.
    checking_ = true;
    switch (itemId_) {
    case 5: electroSkill(); break;
    case 7: laserSkill(); break;
    case 8: hurricaneSkill(); break;
    default: break;
    }
}

namespace {
// Puts the energy controls back after a charge is used. Each one is looked up on its own, so a
// missing control does not keep the others from being reset.
void drain(eng::Node* picture, float seconds) {
    if (eng::Node* icon = picture->getChildByTag(ShowCannonSprite::kEnergyIconTag)) icon->setVisible(false);
    if (eng::Node* hand = picture->getChildByTag(ShowCannonSprite::kHandTipTag)) {
        // The hand tip may still have its delayed appearance pending; without this stop it could
        // show up after the energy is spent.
        hand->stopActionByTag(ShowCannonSprite::kHandTipShowTag);
        hand->setVisible(false);
    }
    if (eng::Node* bar = picture->getChildByTag(ShowCannonSprite::kEnergyBarTag)) {
        // The bar runs from 100 whatever it showed before, so it first jumps to full if it was
        // not.
        bar->runAction(eng::ProgressFromTo::create(seconds, 100, 0));
    }
}
} // namespace

void ShowCannonSprite::electroSkill() {
    // The flash plays 8 frames in 0.32 s, and only then does the bar drain for 0.84 s, so it is
    // empty about 1.16 s after the start. The beams and the kill do not wait for the flash.
    eng::Sprite* flash = ScreenArt::sprite("dcp_ks_1.png");
    flash->setTag(kChargeFlashTag);
    flash->setScale(0.8f);
    flash->setPosition(picture_->getContentSize().width / 2, picture_->getContentSize().height / 2 - 36);
    picture_->addChild(flash, 6);
    eng::Node* picture = picture_;
    flash->runAction(
        ScreenArt::sequence({ScreenArt::once(ScreenArt::frames("dcp_ks_%d.png", 1, 8, 0.04f)),
                             eng::CallFunc::create([picture] { drain(picture, 0.84f); }), ScreenArt::removeIt()}));
    // The beams: pairs from the two edges, across (at heights) and along (at offsets from the middle).
    std::vector<float> across;
    std::vector<float> along;
    // Each height or offset gives two beams, one from each edge. Level 3 has 2 beams, level 5 has
    // 4, level 8 has 4 across and 2 along, and level 10 has 4 and 4.
    if (level_ <= 3) {
        across = {230};
    } else {
        across = {280, 190};
    }
    if (level_ >= 7 && level_ <= 9) along = {0};
    if (level_ >= 10) along = {-55, 55};
    // Each beam takes the next tag, up to kFirstBeamTag + 7 at level 10, so these eight tags must
    // stay free among clip_'s children.
    int tag = kFirstBeamTag;
    auto beam = [&](const char* first, const char* pattern, int last, const eng::Vec2& at, bool flipped,
                    bool vertical) {
        eng::Sprite* b = ScreenArt::sprite(first);
        b->setTag(tag++);
        const eng::Size s = b->getContentSize();
        if (vertical) {
            // The anchor lies on the edge the beam starts from, so the stretch to the full height
            // grows inward from there. The two beams of a pair therefore cover the same strip,
            // mirrored.
            b->setAnchorPoint(eng::Vec2(0.5f, flipped ? 0.f : 1.f));
            b->setScaleY(s.height > 0 ? kHeight / s.height : 1);
            b->setFlippedY(flipped);
        } else {
            b->setAnchorPoint(eng::Vec2(flipped ? 1.f : 0.f, 0.5f));
            b->setScaleX(s.width > 0 ? kWidth / s.width : 1);
            b->setFlippedX(flipped);
        }
        b->setPosition(at);
        clip_->addChild(b, 5);
        // Twelve frames at 0.07 s take 0.84 s and the last one is held as long again, so a beam
        // removes itself after 1.68 s.
        b->runAction(ScreenArt::sequence({ScreenArt::once(ScreenArt::frames(pattern, 0, last, 0.07f)),
                                          eng::DelayTime::create(0.84f), ScreenArt::removeIt()}));
    };
    for (float y : across) {
        beam("Dcp_heng_0.png", "Dcp_heng_%d.png", 11, eng::Vec2(0, y), false, false);
        beam("Dcp_heng_0.png", "Dcp_heng_%d.png", 11, eng::Vec2(kWidth, y), true, false);
    }
    for (float dx : along) {
        beam("Dcp_shu_0.png", "Dcp_shu_%d.png", 11, eng::Vec2(kWidth / 2 + dx, kHeight), false, true);
        beam("Dcp_shu_0.png", "Dcp_shu_%d.png", 11, eng::Vec2(kWidth / 2 + dx, 0), true, true);
    }
    // Called at once, while the beams are still playing; laserSkill in contrast waits for its beam
    // to end.
    killAllVisible(kFirstFishTag + 6);
    resetFishAnimation();
}

void ShowCannonSprite::laserSkill() {
    if (eng::Node* aura = clip_->getChildByTag(kLaserAuraTag)) {
        // The aura is fully transparent after 1.4 s but stays a child of clip_ until the next
        // addLaserAura removes it.
        aura->runAction(ScreenArt::sequence({eng::DelayTime::create(0.6f), eng::FadeTo::create(0.8f, 0)}));
    }
    drain(picture_, 1.2f);
    static const char* const kBeam[] = {"Lsp_lev1_%d.png", "Lsp_lev2_%d.png", "Lsp_lev3_%d.png", "Lsp_lev4_%d.png"};
    const char* pattern = kBeam[groupOf(level_) - 1];
    eng::Sprite* beam = ScreenArt::sprite(CannonArt::name(pattern, 0).c_str());
    beam->setTag(kLaserBeamTag);
    beam->setAnchorPoint(eng::Vec2(0, 0.5f));
    beam->setPosition(90, 75);
    const float w = beam->getContentSize().width;
    // The beam's length runs along its x axis, which the rotation by -90 turns upward, so scaling
    // x sets the reach to 400: a picture 200 wide gets a scale of 2.
    beam->setScaleX(w > 0 ? 400 / w : 1);
    beam->setScaleY(0.8f);
    beam->setRotation(-90);
    picture_->addChild(beam, 6);
    // The beam's timeline is 0.6 s for the cannon to turn red, 1.1 s for the frames, and the
    // clean-up at 1.7 s. The delays inside the two spawns fix these lengths, so later steps don't
    // depend on how long the frames themselves take.
    beam->runAction(ScreenArt::sequence({
        eng::Spawn::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this] { setLeisheShotStats(0); }),
                           nullptr),
        // 22 frames in three runs at 0.05 s.
        eng::Spawn::create(eng::DelayTime::create(22 * 0.05f),
                           ScreenArt::sequence({ScreenArt::once(ScreenArt::frames(pattern, 0, 7, 0.05f)),
                                                ScreenArt::once(ScreenArt::frames(pattern, 8, 15, 0.05f)),
                                                ScreenArt::once(ScreenArt::frames(pattern, 16, 21, 0.05f))}),
                           nullptr),
        eng::CallFunc::create([this, beam] {
            beam->removeFromParent();
            // If checking_ was cleared during the shot, no fish is killed, but the fish animation
            // and the cannon's colours are still restored.
            if (checking_) killAllVisible(kFirstFishTag + 6);
            resetFishAnimation();
            setLeisheShotStats(1);
        }),
    }));
    // The fish react on the same clock as the beam: at 0.7 s they slow down and catch the effects,
    // then drift up by 10 for 1 s and finish at 1.7 s, when the beam is removed.
    for (FishSprite* fish : fishes_) {
        if (!fish->isVisible()) continue;
        const float width = fish->getContentSize().width;
        fish->runAction(ScreenArt::sequence({
            eng::DelayTime::create(0.7f),
            eng::CallFunc::create([fish, width] {
                // The speed action is looked up when the hit happens, not when the skill starts; a
                // fish without one at that moment keeps its motion.
                if (auto* speed = dynamic_cast<eng::Speed*>(fish->getActionByTag(kFishSpeedTag))) speed->setSpeed(0.2f);
                struct Effect {
                    const char* pattern;
                    int last;
                    unsigned times;
                    int tag;
                };
                for (const Effect& e :
                     {Effect{"Lsp_huo_%d.png", 4, 24, 10015}, Effect{"Lsp_qiceng_%d.png", 1, 12, 10016},
                      Effect{"Lsp_yuliang_%d.png", 7, 15, 10017}}) {
                    eng::Sprite* s = ScreenArt::sprite(CannonArt::name(e.pattern, 0).c_str());
                    s->setTag(e.tag);
                    const float sw = s->getContentSize().width;
                    // Fits the effect to the fish's width: a fish 120 wide and a picture 60 wide
                    // give a scale of 2.
                    if (sw > 0) s->setScale(width / sw);
                    s->setPosition(fish->getContentSize().width / 2, fish->getContentSize().height / 2);
                    fish->addChild(s, 5);
                    eng::Animation* frames = ScreenArt::frames(e.pattern, 0, e.last, 0.1f);
                    // With 0.1 s a frame the three effects last 5 * 24, 2 * 12 and 8 * 15 frames,
                    // that is 12, 2.4 and 12 s, longer than the shot itself. Without frames only
                    // the removal is left.
                    s->runAction(
                        ScreenArt::sequence({frames ? eng::Repeat::create(ScreenArt::once(frames), e.times) : nullptr,
                                             ScreenArt::removeIt()}));
                }
            }),
            eng::MoveBy::create(1.0f, eng::Vec2(0, 10)),
        }));
    }
}

void ShowCannonSprite::hurricaneSkill() {
    drain(picture_, 0.84f);
    static const char* const kTornado[] = {"jfp_En_level_1.png", "jfp_En_level_2.png", "jfp_En_level_3.png",
                                           "jfp_En_level_4.png"};
    const char* picture = kTornado[groupOf(level_) - 1];
    // The picture's left edge after scaling; it assumes the anchor in the middle of the picture.
    const float left = picture_->getPositionX() - picture_->getContentSize().width * picture_->getScaleX() / 2;
    const eng::Vec2 from(left + 90, 115);
    const eng::Vec2 to(kWidth / 2, 245);
    // The flight time at 1600 units a second: a distance of 320 takes 0.2 s. All later times of
    // the tornado and its pieces count from this arrival.
    const float t = from.distance(to) / 1600;
    eng::Sprite* tornado = ScreenArt::sprite(picture);
    tornado->setScale(0.2f);
    tornado->setPosition(from);
    clip_->addChild(tornado, 5);
    eng::Sprite* vortex = ScreenArt::sprite("Jfp_xuanwo_0.png");
    vortex->setPosition(tornado->getContentSize().width / 2, tornado->getContentSize().height / 2);
    tornado->addChild(vortex, -1);
    ScreenArt::runIf(vortex, ScreenArt::forever(ScreenArt::frames("Jfp_xuanwo_%d.png", 0, 4, 0.04f)));
    // Flight and growth from 0.2 to 0.6 end together at t, both starting slowly. The separate
    // actions on the tornado run side by side, so the next spin already begins at arrival.
    tornado->runAction(eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(t, to), 3),
                                          eng::EaseIn::create(eng::ScaleTo::create(t, 0.6f), 3),
                                          eng::RotateBy::create(2 * t, t * 1920), nullptr));
    tornado->runAction(
        ScreenArt::sequence({eng::DelayTime::create(t), eng::EaseInOut::create(eng::RotateBy::create(3, 5880), 2)}));
    // Shrinking starts 2 s after arrival and the tornado is gone at t + 2.2, which cuts the 3 s
    // spin short.
    tornado->runAction(ScreenArt::sequence(
        {eng::DelayTime::create(t + 2), eng::ScaleTo::create(0.2f, 0), eng::CallFunc::create([this] {
             resetFishAnimation();
             if (eng::Node* p = picture_->getChildByTag(kHurricaneParticleTag)) {
                 // Giving up the tag at once keeps a later lookup from finding the particle that
                 // is fading out, so a new one can take the tag meanwhile.
                 p->setTag(-1);
                 p->runAction(ScreenArt::sequence({eng::TintTo::create(0.1f, 0, 0, 0), ScreenArt::removeIt()}));
             }
         }),
         ScreenArt::removeIt()}));
    const CannonUpgradeConfig* row = CannonUpgradeList::getCannonById(itemId_ * 100 + level_);
    // The config row's EffectType is the number of pieces. Without a row it is 0 and the loop is
    // skipped, so the division by count below never sees zero.
    const int count = row ? static_cast<int>(row->EffectType) : 0;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* piece = ScreenArt::sprite(picture);
        piece->setTag(kFirstPieceTag + i);
        piece->setPosition(to);
        // The pieces wait in the middle at scale 0, unseen until their turn comes.
        piece->setScale(0);
        clip_->addChild(piece, 5);
        piece->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 1960)));
        // Spreads the pieces evenly over a circle of about 6.28 radians: four pieces fly at 1.57,
        // 3.14, 4.71 and 6.28.
        const float a = static_cast<float>(i + 1) * 6.28f / static_cast<float>(count);
        const eng::Vec2 offset(320 * std::cos(a), 320 * std::sin(a));
        const float d = to.distance(offset);
        // Pieces leave between 1 s and just under 2 s after the arrival, so each sets off before
        // the tornado begins to shrink.
        const float wait = t + 1 + static_cast<float>(eng::Random::range(0, 99)) / 100;
        piece->runAction(ScreenArt::sequence({
            eng::DelayTime::create(wait),
            eng::Spawn::create(eng::EaseOut::create(eng::MoveBy::create(d / 1200, offset), 1.2f),
                               eng::ScaleTo::create(0.1f, 0.44f), nullptr),
            ScreenArt::removeIt(),
        }));
    }
    // Each visible fish waits up to 0.49 s, is hit four times at 0.25 s intervals and is then
    // killed, at the latest about 1.5 s after the start. That is before the tornado's end calls
    // resetFishAnimation at t + 2.2.
    for (FishSprite* fish : fishes_) {
        if (!fish->isVisible()) continue;
        const float wait = static_cast<float>(eng::Random::range(0, 49)) / 100;
        fish->runAction(ScreenArt::sequence({
            eng::DelayTime::create(wait),
            eng::Repeat::create(ScreenArt::sequence({eng::CallFunc::create([fish] { fish->beShotAni(1); }),
                                                     eng::DelayTime::create(0.25f)}),
                                4),
            eng::CallFunc::create([this, fish] { killFish(fish); }),
        }));
    }
}

// Moves the laser cannon between its firing look (state 0) and its resting look (any other state).
// laserSkill calls it with 0 when the shot starts and with 1 when the beam is removed.
void ShowCannonSprite::setLeisheShotStats(int state) {
    if (itemId_ != 7) return;
    const eng::Color3B red(237, 65, 64);
    const eng::Color3B white(255, 255, 255);
    eng::Node* muzzle = picture_->getChildByTag(kLaserMuzzleTag);
    // Must match the tags in the laser's part table; the pairing with the waits below goes by
    // position.
    const int tinted[] = {702, 708, 710};
    if (state == 0) {
        ScreenArt::runIf(picture_, ScreenArt::once(ScreenArt::frames("lsp_g1_2_%d.png", 0, 4, 0.1f)));
        // Run apart from the frames, so the tint overlaps them instead of waiting for them to end.
        picture_->runAction(ScreenArt::sequence({eng::DelayTime::create(0.1f), eng::TintTo::create(0.3f, red)}));
        if (muzzle) {
            muzzle->runAction(
                ScreenArt::sequence({eng::DelayTime::create(0.25f),
                                     eng::Spawn::create(ScreenArt::once(ScreenArt::frames("lsp_g9_%d.png", 0, 2, 0.1f)),
                                                        eng::TintTo::create(0.3f, red), nullptr)}));
        }
        // Part 702 waits 0.2 s, 708 waits 0.15 s and 710 waits 0.25 s. With the 0.3 s tint the
        // last is red at 0.55 s, just inside the 0.6 s that laserSkill allows before the beam's
        // frames.
        const float waits[] = {0.2f, 0.15f, 0.25f};
        for (int i = 0; i < 3; ++i) {
            if (eng::Node* part = picture_->getChildByTag(tinted[i])) {
                part->runAction(
                    ScreenArt::sequence({eng::DelayTime::create(waits[i]), eng::TintTo::create(0.3f, red)}));
            }
        }
        return;
    }
    if (eng::Node* p = picture_->getChildByTag(kLaserParticleTag)) {
        p->setTag(-1);
        p->runAction(ScreenArt::sequence({eng::TintTo::create(0.1f, 0, 0, 0), ScreenArt::removeIt()}));
    }
    // The same frames as for state 0, from 4 down to 0, so the cannon closes the way it opened.
    ScreenArt::runIf(picture_, ScreenArt::once(ScreenArt::frames("lsp_g1_2_%d.png", 4, 0, 0.1f)));
    // White is the neutral tint, so this gives the picture its own colours back, 0.55 s after the
    // beam ends.
    picture_->runAction(ScreenArt::sequence({eng::DelayTime::create(0.25f), eng::TintTo::create(0.3f, white)}));
    if (muzzle) {
        muzzle->runAction(
            ScreenArt::sequence({eng::Spawn::create(ScreenArt::once(ScreenArt::frames("lsp_g9_%d.png", 2, 0, 0.1f)),
                                                    eng::TintTo::create(0.3f, white), nullptr),
                                 eng::DelayTime::create(0.4f)}));
    }
    for (int tag : tinted) {
        if (eng::Node* part = picture_->getChildByTag(tag)) {
            part->runAction(ScreenArt::sequence({eng::DelayTime::create(0.25f), eng::TintTo::create(0.3f, white)}));
        }
    }
}
