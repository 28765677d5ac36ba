// The death and payout show of a caught fish: the dying copy of its body, coins, the gold number,
// combo banners, bursts and shakes for big fish, lottery tickets, and the death sound. Every effect
// lives on the table (the fish's parent) and removes itself; the fish is removed at the end.
#include "fishing/fish/FishSprite.h"

#include "data/FishTypeConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "fishing/fish/FishAnim.h"
#include "fishing/fish/FishCannonDelegate.h"
#include "fishing/fish/FishShell.h"
#include "fishing/fish/FishTableDelegate.h"
#include "fishing/fish/FlyingCoins.h"
#include "fishing/fish/SwimFish.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Gives 0 to n - 1; n must not be 0, since it is the divisor.
unsigned rnd(unsigned n) { return eng::Random::next() % n; }

// Fits formats with a single int; a result longer than 63 characters is cut.
std::string formatted(const char* fmt, int a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

// Makes a new action on each call, meant as the last step of a sequence: the callback receives the
// node that ran it and takes that node off its parent.
eng::CallFuncN* removal() {
    return eng::CallFuncN::create([](eng::Node* n) { FishShell::deleteNode(n); });
}

eng::CallFunc* sound(const char* file) {
    // The lambda keeps the pointer, not the text, so the name must outlive the action. String
    // literals do.
    return eng::CallFunc::create([file] { FishShell::playEffect(file); });
}

// The same five types that get a second animated part in FishSprite::init. They take the burst in
// step 6 and never the spin to the cannon or the gold number.
bool isBigFish(int type) { return type == 21 || type == 22 || type == 25 || type == 28 || type == 54; }

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Attach types whose catch is counted by combo shows instead of a gold number.
bool isComboGoldAttach(int attach) {
    // Attach types 105 to 107 and 117 lie between these ranges and are not included. For the
    // included ones dead applies the gold factor and leaves the gold number out.
    return inRange(attach, 102, 104) || inRange(attach, 108, 116) || inRange(attach, 118, 120);
}

// The table of a node that lives on it: its parent, or the open table whose node that is.
FishTableDelegate* tableOf(eng::Node* parent) {
    // The rule of FishSprite::tableParent, usable for nodes that are not fish. Delayed callbacks
    // call it again with the node's current parent, so they do not hold on to a table pointer from
    // the time of the catch.
    if (!parent) return nullptr;
    if (auto* table = dynamic_cast<FishTableDelegate*>(parent)) return table;
    FishTableDelegate* open = FishTableDelegate::getOpenTable();
    return open && open->getTableNode() == parent ? open : nullptr;
}

bool isTopSeat(const FishCannonDelegate* cannon) {
    // No cannon gives seat 0, which counts as a bottom seat.
    const int seat = cannon ? static_cast<int>(cannon->getTypeByPos()) : 0;
    return seat == 1 || seat == 2;
}

eng::ParticleSystem* burst(const char* plist, const char* frame, float scale) {
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(plist);
    // Callers must test for null before placing the burst. A missing frame is no failure: the
    // particle system then keeps the picture it has.
    if (!p) return nullptr;
    if (eng::SpriteFrame* f = FishShell::getSpriteFrameByName(frame)) p->setDisplayFrame(f);
    p->setAutoRemoveOnFinish(true);
    p->setScale(scale);
    return p;
}

// The sound of a dying fish.
const char* deathSound(int type, int attach, int gold) {
    // Crabs are settled before the gold test, so they sound even when the catch pays nothing; the
    // other kinds stay silent at gold 0 or less.
    if (SwimFish::isCrabType(type) || SwimFish::isTableCrabAttach(attach)) return "crabDie.mp3";
    if (gold <= 0) return nullptr;
    if (attach == 0 || SwimFish::isFlowerAttach(attach)) {
        static const char* const byType[] = {
            "fish36.mp3", "fish36.mp3", "fish36.mp3", "fish36.mp3", "fish36.mp3", // 0..4
            "fish6.mp3",  "fish7.mp3",  "fish37.mp3", "fish10.mp3", "fish12.mp3", // 5..9
            "fish36.mp3", "fish11.mp3", "fish17.mp3", "fish15.mp3", "fish16.mp3", // 10..14
            "fish38.mp3", "fish31.mp3", "fish19.mp3", "fish36.mp3", "fish34.mp3", // 15..19
            "fish35.mp3", nullptr,      "fish33.mp3",                             // 20..22
        };
        // The table has 23 entries, so the range check keeps higher types from reading past its
        // end. They get no sound, as does type 21 through its null entry.
        return inRange(type, 0, 22) ? byType[type] : nullptr;
    }
    if (attach == 103 || inRange(attach, 111, 113)) {
        return type == 5 ? "fish8.mp3" : type == 7 ? "fish9.mp3" : type == 10 ? "fish36.mp3" : nullptr;
    }
    if (attach == 104 || inRange(attach, 114, 116)) {
        return type == 9 ? "fish32.mp3" : type == 17 ? "fish11.mp3" : type == 12 ? "fish24.mp3" : nullptr;
    }
    // One draw decides between two sounds with equal chance, so two such catches can sound
    // different.
    if (attach == 100) return rnd(2) == 0 ? "fish20.mp3" : "fish19.mp3";
    if (attach == 102 || inRange(attach, 108, 110)) return "fish18.mp3";
    return nullptr;
}

// The gold number of a catch as one action: after its wait it shows, scales to 0.8 in 0.1 s and
// to 0.6 in 0.2 s, rests 0.2 s, shakes by 12 (up, a square, down; 0.07 s a move), rests 0.5 s,
// fades out in 0.5 s and goes. The same steps as a sequence of those actions, each starting from
// where the one before left the label; a catch of many fish shows dozens of these in one frame.
class GoldNumberShow : public eng::ActionInterval {
public:
    static GoldNumberShow* create(float wait) {
        auto* a = new GoldNumberShow();
        a->wait_ = wait;
        // The steps of the table add up to 1.92 s, so a wait of 0.3 s gives a duration of 2.22 s.
        // The total has to match the table, because update turns its 0 to 1 progress back into
        // seconds with it.
        float total = wait;
        for (const Step& s : kSteps) total += s.seconds;
        a->initWithDuration(total);
        a->autorelease();
        return a;
    }
    void startWithTarget(eng::Node* target) override {
        eng::ActionInterval::startWithTarget(target);
        // Progress is reset here and not in create, so the action starts from its wait whenever it
        // is given a target.
        step_ = 0;
        stepStart_ = 0;
        begun_ = false;
    }
    void update(float t) override {
        if (!target_) return;
        const float now = t * duration_;
        // One frame may pass several steps, so the loop finishes each in turn. With a wait of 0.3
        // s and now at 0.45 s, the wait, the show and the first scale (ending at 0.4 s) are
        // completed, and the second scale is applied at 0.05 / 0.2 = 0.25, giving 0.8 - 0.2 * 0.25
        // = 0.75.
        while (step_ <= kCount) {
            // Step 0 is the wait, then the steps of the table.
            const float d = step_ == 0 ? wait_ : kSteps[step_ - 1].seconds;
            if (!begun_) begin();
            if (d <= 0 || t >= 1 || now + timeSlack(d) >= stepStart_ + d) {
                // A finished step is applied at exactly 1 before the next begins, so a long frame
                // cannot leave it halfway. False means the last step took the label off its
                // parent; the function returns at once because the label may no longer exist.
                if (!apply(1)) return;
                // The start moves on by the planned length, not to the current time, so late
                // frames do not add up to a drift.
                stepStart_ += d;
                ++step_;
                // Makes the next round call begin, which reads the start values for the new step
                // after this one has set its end values.
                begun_ = false;
                continue;
            }
            apply((now - stepStart_) / d);
            return;
        }
    }
    // Only the wait is copied; the clone starts from the beginning whatever the progress here.
    GoldNumberShow* clone() const override { return create(wait_); }
    // The go step removes the target in the middle of an update, which is why this answers true.
    bool mayRemoveTarget() const override { return true; }
    const char* typeName() const override { return "GoldNumberShow"; }

private:
    enum class Kind { kRest, kShow, kScale, kMove, kFade, kGo };
    struct Step {
        Kind kind;
        float seconds;
        float x, y; // the scale to (x), or the move by (x, y)
    };
    // The six moves sum to (0, 0), so the shake leaves the label where it began: x runs 0, 12, 0,
    // -12, 0, 0 and y runs 12, 0, -12, 0, 12, 0. A changed move needs its counterpart changed as
    // well. The go entry must stay last.
    static constexpr Step kSteps[] = {
        {Kind::kShow, 0, 0, 0},         {Kind::kScale, 0.1f, 0.8f, 0}, {Kind::kScale, 0.2f, 0.6f, 0},
        {Kind::kRest, 0.2f, 0, 0},      {Kind::kMove, 0.07f, 0, 12},   {Kind::kMove, 0.07f, 12, -12},
        {Kind::kMove, 0.07f, -12, -12}, {Kind::kMove, 0.07f, -12, 12}, {Kind::kMove, 0.07f, 12, 12},
        {Kind::kMove, 0.07f, 0, -12},   {Kind::kRest, 0.5f, 0, 0},     {Kind::kFade, 0.5f, 0, 0},
        {Kind::kGo, 0, 0, 0},
    };
    // Step numbers run from 0 for the wait to kCount for the last entry, hence the "<=" in update
    // and the "- 1" when the table is indexed.
    static constexpr int kCount = static_cast<int>(sizeof kSteps / sizeof kSteps[0]);

    // Each step starts from where the one before left the label.
    void begin() {
        begun_ = true;
        // One scale value stands for both axes, as the label is scaled evenly.
        fromScale_ = target_->getScaleX();
        fromOpacity_ = target_->getOpacity();
        fromPosition_ = target_->getPosition();
        // Equal to the start position, so the first update of a move sees no outside shift.
        lastPosition_ = fromPosition_;
    }
    // The step at `t` (0 to 1); false once the label is gone.
    bool apply(float t) {
        if (step_ == 0) return true;
        const Step& s = kSteps[step_ - 1];
        switch (s.kind) {
        case Kind::kRest: break;
        case Kind::kShow: target_->setVisible(true); break;
        // At the end the table's value is set directly, so rounding in the interpolation cannot
        // leave the scale slightly off.
        case Kind::kScale: target_->setScale(t == 1 ? s.x : fromScale_ + (s.x - fromScale_) * t); break;
        // If something else shifted the label by 5 to the right since the last update, the
        // difference is (5, 0). It is added to the start, and the shake continues around the new
        // place instead of pulling the label back.
        case Kind::kMove: {
            // Moves stack on whatever else moved the label meanwhile.
            fromPosition_ += target_->getPosition() - lastPosition_;
            lastPosition_ = fromPosition_ + eng::Vec2(s.x, s.y) * t;
            target_->setPosition(lastPosition_);
            break;
        }
        // Opacity is rounded and held within 0 to 255 before the narrowing cast. From 255, half
        // way through gives 127.5, stored as 128.
        case Kind::kFade: {
            const float from = static_cast<float>(fromOpacity_);
            const float v = std::round(from + (0.0f - from) * t);
            target_->setOpacity(static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v))));
            break;
        }
        case Kind::kGo: FishShell::deleteNode(target_); return false;
        }
        return true;
    }

    float wait_ = 0;
    int step_ = 0;
    // Seconds from the start of the action to the start of the current step, the wait included.
    float stepStart_ = 0;
    // Whether begin has read the start values for the current step.
    bool begun_ = false;
    float fromScale_ = 1;
    uint8_t fromOpacity_ = 255;
    // The start of the current move, outside shifts included, and the position this action set
    // last.
    eng::Vec2 fromPosition_, lastPosition_;
};

// The dying copy of a fish's body: its first picture, or an empty sprite when that is missing.
eng::Sprite* dyingCopy(int type) {
    // The caller uses the result without a null test, so a missing picture ends in an empty sprite
    // that can still be placed and moved.
    if (eng::SpriteFrame* frame = fishanim::picture("fish_%d_0.png", type))
        return eng::Sprite::createWithSpriteFrame(frame);
    eng::Sprite* copy = FishShell::createSpriteByName(formatted("fish_%d_0.png", type));
    return copy ? copy : eng::Sprite::create();
}

// The fin part under a dying copy of fish type 0.
void addDyingFin(eng::Sprite* copy) {
    eng::Sprite* fin = FishShell::createSpriteByName("fish_0_cb_0.png");
    if (!fin) return;
    fin->setPosition(28, 27);
    static const std::vector<int> kFinFrames = {2, 6, 12};
    // The Speed wrapper plays the finite loop 20 times faster than the animation's own timing.
    fin->runAction(eng::Speed::create(
        eng::RepeatForever::create(eng::Animate::create(fishanim::shared("fish_0_cb_%d.png", kFinFrames, 0.1f))), 20));
    // The fin fades on its own and is gone after 1.5 s, before the copy it hangs on leaves at 2 s.
    fin->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::FadeOut::create(0.5f), removal()));
    copy->addChild(fin, -1);
}

// The death frames of the copy, or a spin when there are none.
void runDyingFrames(eng::Sprite* copy, int fishType, const std::vector<short>& deadFrames, bool flash) {
    // This branch also ends the copy after 1.5 + 0.5 = 2 s. The spin branch below removes nothing,
    // so a caller must give the copy its own removal.
    if (!deadFrames.empty()) {
        const std::vector<int> numbers(deadFrames.begin(), deadFrames.end());
        copy->runAction(eng::Animate::create(fishanim::shared2("fish_%d_%d.png", fishType, numbers, 0.08f, 30)));
        copy->runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeOut::create(0.5f), removal()));
        if (fishType == 0) addDyingFin(copy);
    } else {
        // Three turns in the first second, then one more turn during the 0.4 s fade, so the copy
        // is invisible after 1.4 s.
        copy->runAction(
            eng::Sequence::create(eng::RotateBy::create(1, 1080),
                                  eng::Spawn::create(eng::FadeOut::create(0.4f), eng::RotateBy::create(0.4f, 360))));
        // The red flash is tied to the spin; with death frames the flag has no effect.
        if (flash) {
            copy->runAction(eng::Sequence::create(eng::TintTo::create(0.1f, eng::Color3B(255, 40, 40)),
                                                  eng::TintTo::create(0.1f, eng::Color3B::WHITE)));
        }
    }
}

} // namespace

// Runs the show in fixed steps that share gold and ratio: the copy of the body, the gold, the
// banner, the sound, the coins, the number. Later steps read what earlier ones changed, so their
// order matters. The fish is removed last, or early for a ticket fish, and callers should not use
// it afterwards. Table, cannon and body row may each be null; the parts that need them are then
// skipped or fall back.
int FishSprite::dead(int level, FishCannonDelegate* cannon, int ratio, int killKind) {
    eng::Node* tableNode = getParent();
    FishTableDelegate* table = tableOf(tableNode);
    const eng::Vec2 fishPos = getPosition();
    // Without a cannon the fish's own place serves as the goal, so distances to it are 0.
    const eng::Vec2 cannonPos = cannon ? cannon->getCannonPosition() : fishPos;
    const bool topSeat = isTopSeat(cannon);
    const FishTypeConfig* row = body_ ? body_->getTypeRow() : nullptr;
    const int ratioMin = row ? row->fishRatioMin : 0;
    // Static so that deadFrames can be a reference to it without a copy when there is no row.
    static const std::vector<short> kNoFrames;
    const std::vector<short>& deadFrames = row ? row->fishDeadFrameNum : kNoFrames;
    const int type = fishType_, attach = attachType_;
    // The one way nodes reach the table in this function. Null nodes and a fish without a parent
    // are handled here, so the steps need not test for a table before placing something.
    auto put = [tableNode](eng::Node* node, int z, int tag = eng::NODE_TAG_INVALID) {
        if (!node || !tableNode) return false;
        tableNode->addChild(node, z, tag);
        return true;
    };

    // Step 0: kills that count toward the seat's statistics.
    static const int statKinds[] = {5, 20, 22, 24, 26, 102, 103, 104};
    // In step 6 this raises the coins' goal by 140 and adds the catch to the seat's silver coin
    // count.
    const bool statistics = std::find(std::begin(statKinds), std::end(statKinds), killKind) != std::end(statKinds);

    // Attach type 118 leaves out the ticket show and the dying copy but still goes through the
    // gold, sound and later steps.
    if (attach != 118) {
        // Step 1: the ticket fish.
        if (type == 29) {
            FishShell::playEffect("fish32.mp3");
            if (cannon) {
                cannon->showJiangquanDead(fishPos);
                // For this fish the ratio is the number of tickets won, not a multiplier: with 120
                // held and a ratio of 5, the cannon receives 125.
                cannon->updateJQ(Player::currentPlayer()->getJiangquanNum() + ratio);
            }
            if (eng::Label* tickets = eng::Label::createWithCharMap("jiangquanNum.png", 48, 54, '0')) {
                // The map starts at '0', and ':', ';', '<' and '=' follow '9' in ASCII, so they
                // pick cells 10 to 13 of the picture, right after the ten digits.
                tickets->setString(":" + std::to_string(ratio) + ";<=");
                tickets->setScale(0.6f);
                tickets->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                tickets->setPosition(fishPos);
                tickets->setVisible(false);
                tickets->runAction(eng::Sequence::create(eng::Show::create(), eng::MoveBy::create(1, eng::Vec2(0, 50)),
                                                         eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f),
                                                         removal()));
                put(tickets, 7);
            }
            removeSelf(0);
            // A ticket fish pays no gold, and steps 3 to 7 are not reached.
            return 0;
        }

        // Step 2: the dying copy of the body.
        const bool chained = inRange(attach, 122, 125) || SwimFish::isTableCrabAttach(attach);
        // Attach type 100 never gets a dying copy; only its types 23 to 27 show the explosion and
        // the icon. Chained fish show nothing in this step.
        if (attach == 100) {
            if (inRange(type, 23, 27)) {
                if (table) table->showExplosionEffect();
                // The icon of an earlier catch goes first, so no two icons share the tag.
                if (tableNode) tableNode->removeChildByTag(kBombIconTag);
                if (eng::Sprite* icon = FishShell::createSpriteByName("bobmIcon.png")) {
                    icon->setPosition(fishPos);
                    icon->setScale(0.7f);
                    if (eng::Sprite* caption = FishShell::createSpriteByName("font_qpzd.png")) {
                        const eng::Size s = icon->getContentSize();
                        caption->setPosition(s.width / 2, s.height / 2 - 20);
                        icon->addChild(caption);
                    }
                    put(icon, 7, kBombIconTag);
                }
            }
        } else if (!chained) {
            eng::Sprite* copy = dyingCopy(type);
            // The scale is the body's, saved in init, because the copy replaces the body and not
            // the fish node.
            copy->setScale(fishScaleX_, fishScaleY_);
            copy->setAnchorPoint(getAnchorPoint());
            copy->setRotation(getRotation());
            copy->setPosition(fishPos);

            if (killKind == 50) {
                // Into the point where the item was used. The copy leaves the table at the end.
                const eng::Vec2 itemPoint = cannon ? cannon->getItemUseTouch() : fishPos;
                // Shrinking, two turns and the move all take 1 s together, so the copy reaches the
                // point just as its size becomes 0.
                copy->runAction(
                    eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(1, 0), eng::RotateBy::create(1, 720),
                                                             eng::MoveTo::create(1, itemPoint)),
                                          removal()));
                put(copy, 6);
            } else if (ratio >= 100 && ratio <= 300 && !isBigFish(type)) {
                // Spin to the cannon.
                put(copy, 6, kDeathCopyTag);
                // A goal 140 in front of the cannon, toward the middle of the table: a bottom
                // cannon at y 40 gives 180, a top cannon at 680 gives 540.
                const eng::Vec2 target = cannonPos + eng::Vec2(0, topSeat ? -140.0f : 140.0f);
                // Node rotation runs clockwise from up, while atan2 runs counter-clockwise from
                // the right, hence 90 minus the angle. For a bottom seat the subtracted 140 leads
                // back to the cannon: a fish 100 right of it and 100 above gives about 45 degrees.
                float theta = static_cast<float>(90.0 - std::atan2(static_cast<double>(fishPos.y - (target.y - 140)),
                                                                   static_cast<double>(fishPos.x - target.x)) *
                                                            180.0 / 3.14);
                if (topSeat) theta -= 180;
                float rho = copy->getRotation();
                // These lines only choose the direction of the final spin; rho is a local value
                // and the copy keeps its rotation. With rho -30 and theta 80 the gap is 110, so
                // theta becomes 260, rho becomes 150, the gap is again 110 and the spin is -550.
                if (std::fabs(rho - theta) > 90) theta += 180;
                if (theta > 0 && rho < 0) rho += 180;
                if (theta <= 0 && rho > 0) rho -= 180;
                const float spinAngle = std::fabs(rho - theta) > 90 ? -550.0f : 550.0f;
                // Flight time in seconds at 100 points a second, so 500 points take 5 s. The
                // rolling gold number in step 7 uses the same formula and keeps pace with the
                // copy.
                const float d = fishPos.distance(target) / 100;

                // The spin starts on arrival at d + 1 and lasts 10 s, but the other sequence
                // removes the copy at d + 8.5, so it is seen for 7.5 s and does not reach its full
                // angle.
                copy->runAction(eng::Sequence::create(eng::DelayTime::create(d + 1),
                                                      eng::EaseIn::create(eng::RotateBy::create(10, spinAngle), 1.1f)));
                copy->runAction(
                    eng::Sequence::create(eng::DelayTime::create(1),
                                          eng::Spawn::create(eng::EaseInOut::create(eng::MoveTo::create(d, target), 2),
                                                             eng::RotateTo::create(d, theta)),
                                          eng::DelayTime::create(6.5f), eng::FadeOut::create(1),
                                          eng::CallFuncN::create([cannon](eng::Node* n) {
                                              // Has to run before the removal step: once the copy
                                              // has left its parent, no table can be found from
                                              // it.
                                              FishTableDelegate* t = tableOf(n->getParent());
                                              if (t && t->currentRoomBelongToRoomType() == 1) {
                                                  FishShell::playEffect("coins_jump_2.mp3");
                                                  if (cannon) cannon->showGoldsEndTx(100, 0);
                                              }
                                          }),
                                          removal()));
                // A flight of 5 s gives 11 bursts, one a second. They are over before the copy
                // goes at 13.5 s, so each still finds the tagged copy on the table.
                const unsigned bursts = static_cast<unsigned>(d + 6.5f);
                if (bursts > 0) {
                    copy->runAction(eng::Repeat::create(eng::Sequence::create(eng::CallFuncN::create([](eng::Node* n) {
                                                                                  if (FishTableDelegate* t = tableOf(
                                                                                          n->getParent()))
                                                                                      t->showGoldTx2(kDeathCopyTag);
                                                                              }),
                                                                              eng::DelayTime::create(1)),
                                                        bursts));
                }
                // For a 5 s flight, 11.5 * 100 / 90 gives 12 sounds; at 0.8 s apart they cover
                // about 9.6 s.
                const int springs = static_cast<int>((d + 6.5f) * 100 / 90);
                if (springs > 0) {
                    copy->runAction(
                        eng::Sequence::create(eng::DelayTime::create(0.05f),
                                              eng::Repeat::create(eng::Sequence::create(sound("coins_spring.mp3"),
                                                                                        eng::DelayTime::create(0.8f)),
                                                                  static_cast<unsigned>(springs))));
                }

                static const std::vector<int> kLightFrames = fishanim::range(0, 8);
                if (eng::Sprite* light = FishShell::createSpriteByName("fishDieBigiumTx_0.png")) {
                    light->setPosition(fishPos);
                    const float w = light->getContentSize().width;
                    // Makes the light 800 points wide whatever the size of its picture: a width of
                    // 200 gives scale 4. A picture without width keeps scale 1 and avoids a
                    // division by zero.
                    light->setScale(w > 0 ? 400 / (0.5f * w) : 1.0f);
                    // Additive blending: black parts of the picture leave the table unchanged,
                    // bright parts lighten it.
                    light->setBlendFunc(eng::BlendFunc{eng::blend::ONE, eng::blend::ONE});
                    light->setVisible(false);
                    light->runAction(eng::Sequence::create(
                        eng::DelayTime::create(0.15f), eng::Show::create(),
                        eng::Animate::create(fishanim::shared("fishDieBigiumTx_%d.png", kLightFrames, 0.05f)),
                        removal()));
                    put(light, 5);
                }
                if (table) {
                    table->showFishDieRippleTx(fishPos);
                    table->showFishDieRedLightTx(fishPos);
                    table->showJBBombAnimation(fishPos);
                    table->shakeScreen();
                }
                FishShell::playEffect("coinBomb.mp3");
                if (eng::ParticleSystem* p = burst("baozhajinb2.plist", "baozhajinb.png", 1.0f)) {
                    p->setPosition(fishPos);
                    put(p, 5);
                }
                if (eng::ParticleSystem* p = burst("dayuguang.plist", "dayuguang.png", 0.5f)) {
                    p->setPosition(fishPos);
                    put(p, 6);
                }
                // These loops have no end of their own and stop when the copy is removed. Type 19
                // with attach 0 has its own spin pictures; a fish with neither set keeps its first
                // picture.
                if (type == 19 && attach == 0) {
                    static const std::vector<int> kSpin = fishanim::range(0, 4);
                    copy->runAction(eng::RepeatForever::create(
                        eng::Animate::create(fishanim::shared("fish_19_d%d.png", kSpin, 0.08f))));
                } else if (!deadFrames.empty()) {
                    const std::vector<int> numbers(deadFrames.begin(), deadFrames.end());
                    copy->runAction(eng::RepeatForever::create(
                        eng::Animate::create(fishanim::shared2("fish_%d_%d.png", type, numbers, 0.08f))));
                }
            } else {
                // Fade in place.
                copy->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::FadeOut::create(1), removal()));
                // The fade started above takes 2 s and ends in a removal, which the copy needs
                // when there are no death frames and it merely spins.
                runDyingFrames(copy, type, deadFrames, false);
                put(copy, 6);
            }
        }
    }

    // Step 3: the gold. The product is kept within an int whatever the server sends.
    const int64_t product = static_cast<int64_t>(ratio) * level;
    // Ratio and level are multiplied in 64 bits first: 50000 * 100000 is 5000000000, beyond an
    // int, and would overflow before it could be limited.
    int gold = saturateToInt(product);
    FishTableDelegate* open = FishTableDelegate::getOpenTable();
    // The factor is 0.9 without an open table, with an inactive one or in room type 1. For the
    // kinds listed below, 1000 gold then becomes 900; other catches keep the full product.
    const float factor = (!open || !open->isTableActive() || open->currentRoomBelongToRoomType() == 1) ? 0.9f : 1.0f;
    if ((type == 20 && attach == 0) || inRange(type, 47, 49) || inRange(type, 51, 53) || isComboGoldAttach(attach)) {
        gold = static_cast<int>(static_cast<float>(gold) * factor);
    }

    // Step 4: the combo banner, one at a time.
    const bool sanyuan = attach == 103 || inRange(attach, 111, 113) || attach == 119;
    const bool sixi = attach == 104 || inRange(attach, 114, 116) || attach == 120;
    // While a banner is on the table the whole block is skipped, and gold keeps the value from
    // step 3.
    if ((sanyuan || sixi) && tableNode && !tableNode->getChildByTag(kComboBannerTag)) {
        eng::Sprite* text = FishShell::createSpriteByName(sanyuan ? "JS_font_sanH.png" : "JS_font_siH.png");
        eng::Sprite* sign = FishShell::createSpriteByName(sanyuan ? "JS_daSanY.png" : "JS_daSiY.png");
        // The background is created only when both other pictures exist, so the banner appears
        // complete or not at all.
        eng::Sprite* bg = text && sign ? FishShell::createSpriteByName("JS_bg_0.png") : nullptr;
        if (bg) {
            // The changed ratio also applies to the steps below, not just to the banner.
            if (ratio == 0) ratio = ratioMin;
            const double banner = static_cast<double>(ratio) * level * 0.9;
            // Replaces the gold of step 3, always with 0.9: ratio 30 at level 100 shows and
            // returns 2700. The limits are applied while the value is still a double, since
            // converting one outside the int range is undefined.
            gold = static_cast<int>(std::max<double>(INT_MIN, std::min<double>(INT_MAX, banner)));
            const eng::Size bs = bg->getContentSize();
            bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            bg->runAction(fishanim::forever(fishanim::names("JS_bg_%d.png", fishanim::range(0, 4)), 0.1f));
            bg->setVisible(false);
            bg->setScale(0);
            sign->setPosition(bs.width / 2, 100);
            sign->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, -120)));
            if (eng::Sprite* glow = FishShell::createSpriteByName("JS_bg.png")) {
                glow->setPosition(sign->getContentSize().width / 2, sign->getContentSize().height / 2);
                // The glow is a child of the sign and inherits its -120 degrees a second, so its
                // own 240 leaves it turning at 120 the other way.
                glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 240)));
                sign->addChild(glow, -1);
            }
            bg->addChild(sign, -1);
            text->setAnchorPoint(eng::Vec2(0.5f, 0));
            text->setPosition(bs.width / 2 + 3, 50);
            bg->addChild(text);
            if (eng::Label* number = eng::Label::createWithCharMap("staticGoldNum.png", 43, 70, '0')) {
                number->setString(std::to_string(gold));
                number->setScale(0.5f);
                number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                number->setPosition(bs.width / 2, 25);
                bg->addChild(number);
            }
            const eng::Size screen = FishShell::getMyScreenSize();
            // Keeps the banner 70 points from the sides and 30 from top and bottom. A 400 wide
            // background on a 1280 wide screen may have its centre from 270 to 1010.
            float x = fishPos.x, y = fishPos.y;
            if (x < bs.width / 2 + 70)
                x = bs.width / 2 + 70;
            else if (x + bs.width / 2 + 70 > screen.width)
                x = screen.width - bs.width / 2 - 70;
            if (y < bs.height / 2 + 30)
                y = bs.height / 2 + 30;
            else if (y + bs.height / 2 + 30 > screen.height)
                y = screen.height - bs.height / 2 - 30;
            bg->setPosition(x, y);
            // The banner starts hidden at scale 0, so it is shown first and then swings around
            // full size in six steps, 0.9 s in all. After 2 s it flies to the cannon at 1000
            // points a second on average, and its removal frees the tag for the next banner.
            eng::Vector<eng::FiniteTimeAction*> steps;
            steps.pushBack(eng::Show::create());
            steps.pushBack(sound("dongdongdong.mp3"));
            for (float s : {1.15f, 0.96f, 1.05f, 0.98f, 1.01f, 1.0f}) steps.pushBack(eng::ScaleTo::create(0.15f, s));
            steps.pushBack(eng::DelayTime::create(2));
            steps.pushBack(
                eng::EaseIn::create(eng::MoveTo::create(eng::Vec2(x, y).distance(cannonPos) / 1000, cannonPos), 3));
            steps.pushBack(removal());
            bg->runAction(eng::Sequence::create(steps));
            put(bg, 7, kComboBannerTag);
        }
    }

    // Step 5: the death sound.
    if (const char* file = deathSound(type, attach, gold)) FishShell::playEffect(file);

    // Step 6: coins, bursts and banners by size.
    const bool small = attach == 0 && (inRange(type, 0, 8) || type == 10);
    // A medium fish needs a ratio above 0, while a small one with ratio 0 falls back to the row's
    // minimum. Types 17, 19 and 20 belong to neither group and get no coins or burst here.
    const bool medium = attach == 0 && ratio > 0 && (type == 9 || inRange(type, 11, 16) || type == 18);
    if (small) {
        if (ratio == 0) ratio = ratioMin;
        // A server-given ratio never floods the table with coins.
        const int coins = std::max(0, std::min(ratio, kMaxCoins));
        const std::vector<eng::SpriteFrame*>& frames = CoinRain::sheetFrames(fishanim::sheet("silvercoin.png"));
        const eng::Vec2 target = cannonPos + (statistics ? eng::Vec2(0, 140) : eng::Vec2::ZERO);
        // A whole number from -14 to 14, shared by all coins of the catch. The draws are cast to
        // int first because 1 - 2 would wrap around in unsigned arithmetic.
        const float hop = static_cast<float>((1 - static_cast<int>(rnd(3))) * static_cast<int>(rnd(15)));
        // Every coin waits 0.1 s more than the one before, then the catch's own wait, then flies.
        const float flightWait = static_cast<float>(rnd(17)) * 0.1f + 0.8f;
        // Coins fly at 850 points a second, so 425 points take 0.5 s.
        const float travel = fishPos.distance(target) / 850;

        // Half the width of a row with one coin every 40 points: 5 coins give 80, and the columns
        // start 80 left of the fish.
        const float o = static_cast<float>(coins - 1) * 20;
        int column = 0;
        CoinRain* rain = coins > 0 && tableNode ? CoinRain::create() : nullptr;
        FlyingCoin::Flight flight;
        flight.hop = hop;
        flight.to = target;
        flight.travel = travel;
        for (int i = 0; i < coins; ++i) {
            const float x = fishPos.x + 40.0f * column - o + static_cast<float>(rnd(5)) * 5 - 10;
            const unsigned lift = rnd(5);
            float y;
            // A lift of 0 or 1 puts the coin 10 or 25 above the fish and stays in the column; 2, 3
            // or 4 puts it 0, 15 or 30 above and moves on to the next. Some coins therefore stack,
            // and the row usually ends up shorter than planned.
            if (lift <= 1) {
                y = fishPos.y + static_cast<float>(lift) * 15 + 10;
            } else {
                y = fishPos.y + static_cast<float>(lift) * 15 - 30;
                ++column;
            }
            if (!rain) continue;
            // The coin's spin has run since the catch when it shows.
            flight.from = eng::Vec2(x, y);
            // With a shared wait of 0.8 s the first coin shows after 0.9 s and the sixtieth after
            // 6.8 s. The same value is passed as the coin's delay, so the two agree.
            flight.spunFor = static_cast<float>(i) * 0.1f + 0.1f + flightWait;
            rain->add(flight.spunFor, flight, frames);
        }
        if (rain) rain->start(tableNode, 7);
        // The count rises by the full ratio, not by the coins drawn: a ratio of 80 shows 60 coins
        // and adds 80.
        if (statistics && cannon) cannon->setSilverCoinNum(cannon->getSilverCoinNum() + ratio);
    } else if (medium || isBigFish(type)) {
        if (table) {
            table->showFishDieRippleTx(fishPos);
            table->showFishDieRedLightTx(fishPos);
            table->showJBBombAnimation(fishPos);
        }
        if (eng::ParticleSystem* p = burst("baozhajinb.plist", "baozhajinb.png", 1.7f)) {
            p->setPosition(fishPos);
            put(p, 7);
        }
        if (eng::ParticleSystem* p = burst("dayubaopo9.plist", "dayubaopo9.png", 2.5f)) {
            p->setPosition(fishPos);
            put(p, 7);
        }
        if (table) table->shakeScreen();
        FishShell::playEffect("coinBomb.mp3");
        if (table) table->showMiddeFishStatisticTXByParameter(type, attach, fishPos, cannonPos, gold, 2.0f);
        if (isBigFish(type)) Player::currentPlayer()->setIsHurtBoss(true);
    }

    // Step 7: the gold number.
    if (gold > 0 && !isComboGoldAttach(attach) && !isBigFish(type) && !inRange(ratio, 11, 49)) {
        // Ratios from 11 to 49 do not get this far. From 100 to 300 the table rolls the number to
        // the cannon; 10 or less, 50 to 99 and above 300 get the label that stays near the fish.
        const eng::Vec2 target = cannonPos + eng::Vec2(0, topSeat ? -140.0f : 140.0f);
        if (ratio >= 100 && ratio <= 300) {
            if (table) table->showGoldNumRollTx(gold, fishPos, target, fishPos.distance(target) / 100, level * 40);
        } else if (eng::Label* number = eng::Label::createWithCharMap("fishDieNum.png", 38, 60, '0')) {
            number->setString(std::to_string(gold));
            number->setScale(0.5f);
            number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // Up to 29 points of height and, below, up to 0.9 s of wait are drawn at random, so
            // numbers from fish caught together overlap less.
            number->setPosition(fishPos.x, fishPos.y + static_cast<float>(rnd(30)));
            // The label stays hidden through its wait; the action's show step makes it visible and
            // its last step removes it.
            number->setVisible(false);
            number->runAction(GoldNumberShow::create(static_cast<float>(rnd(10)) * 0.1f));
            put(number, 7);
        }
    }

    // Step 8.
    removeSelf(0);
    // The fish may already be destroyed at this point, so only the local value is read.
    return gold;
}

// Shows just the dying copy, without gold or sound, and leaves the fish itself in place. Unlike
// dead, it gives up when the picture is missing, and the scale comes from the caller instead of
// the body.
void FishSprite::showDeadAnimateForBackpack(float scale) {
    eng::Node* parent = getParent();
    if (!parent) return;
    eng::Sprite* copy = FishShell::createSpriteByName(formatted("fish_%d_0.png", fishType_));
    if (!copy) return;
    copy->setScale(scale);
    copy->setAnchorPoint(getAnchorPoint());
    copy->setRotation(getRotation());
    copy->setPosition(getPosition());
    // Takes the copy away after 2 s even when the type has no death frames.
    copy->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::FadeOut::create(1), removal()));
    const FishTypeConfig* row = body_ ? body_->getTypeRow() : nullptr;
    // The temporary empty list lives until the call returns, which is enough because
    // runDyingFrames copies the numbers it needs.
    runDyingFrames(copy, fishType_, row ? row->fishDeadFrameNum : std::vector<short>(), true);
    parent->addChild(copy);
}
