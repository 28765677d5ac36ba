/*
 * Turns a fish's death into short-lived nodes on the table: banner, rolling gold number, coin
 * rains, bomb blasts and flashes. A show method builds its nodes, gives them timed actions that
 * end in their removal, and hands nothing back to the caller. Pictures and animations come through
 * lookups that remember what they found, so a big catch does not search by name again. Two action
 * classes defined here, for the lamps and the flashes, do in one update what a chain of engine
 * actions would. The counting number lives in its label's text, which the count-up timer reads
 * back at each tick.
 */
#include "fishing/table/TableDeathEffects.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Director.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/fish/FishAnim.h"
#include "fishing/fish/FlyingCoins.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

unsigned rnd(unsigned n) { return TableArt::rnd(n); }

// The icon of each fish type that shows a mid-size banner.
const char* midFishIcon(int fishType) {
    switch (fishType) {
    case 9: return "fishIcon_lx.png";
    case 11: return "fishIcon_dly.png";
    case 12: return "fishIcon_zy.png";
    case 13: return "fishIcon_hg.png";
    case 14: return "fishIcon_jy.png";
    case 15: return "fishIcon_ys.png";
    case 16: return "fishIcon_js.png";
    case 18: return "fishIcon_pfy.png";
    // Types in the gaps, such as 10 and 17, land here too; showMidFishBanner takes the null as its
    // sign to build nothing.
    default: return nullptr;
    }
}

// The coins of a mid-size banner: each flies out from the gold plate after a wait of up to 0.9 s,
// shrinking or growing to a scale of its own, and goes. Each is made when its wait ends.
void addBannerCoins(eng::Node* banner, const TableDeathEffects::GoldSheets& sheets) {
    const float w = banner->getContentSize().width;
    CoinRain* rain = CoinRain::create();
    FlyingCoin::Flight flight;
    flight.path = FlyingCoin::Path::kThrow;
    flight.from = eng::Vec2(w / 2, 30);
    for (int i = 0; i < TableDeathEffects::kBannerCoins; ++i) {
        const float a = static_cast<float>(rnd(320));
        // The sign is drawn apart from the size, so x runs from -319 to 319; y is 200 plus or
        // minus up to 199, so it stays between 1 and 399.
        const float x = rnd(2) == 1 ? a : -a;
        const float b = static_cast<float>(rnd(200));
        const float y = rnd(2) == 1 ? 200 + b : 200 - b;
        for (int skip = 0; skip < 4; ++skip) rnd(2);
        // Ten of the fifteen draws are raised to 9, so about two thirds of the coins start at 0.9
        // and the rest at 1.0 to 1.4. The end scale stays below 0.5, so a coin shrinks on its way.
        flight.scale = static_cast<float>(std::max(rnd(15), 9u)) * 0.1f;
        flight.endScale = static_cast<float>(rnd(50)) * 0.01f;
        flight.to = eng::Vec2(x, y);
        const float extra = static_cast<float>(rnd(10)) * 0.1f;
        const size_t sheet = rnd(6);
        rain->add(extra, flight, *sheets[sheet]);
    }
    // At z -1 the coins lie under the banner's ring and lamps (0) and its fish and plate (2).
    rain->start(banner, -1);
}

// The banner's 16 lamps as one action: lamp k waits k * 0.1 s, then plays the lamp frames 50
// times; the steps of a wait and a repeated animation on each lamp, without those actions.
class LampChase : public eng::ActionInterval {
public:
    static constexpr int kLamps = 16;
    static constexpr unsigned kLoops = 50;
    static constexpr float kStagger = 0.1f;

    static LampChase* create(eng::Animation* frames) {
        auto* a = new LampChase();
        a->frames_ = frames;
        a->loop_ = frames->getDuration();
        // The last lamp starts 15 * 0.1 = 1.5 s late and still gets its 50 rounds. With four
        // frames of 0.1 s a round is 0.4 s, so the whole action lasts 1.5 + 20 = 21.5 s.
        a->initWithDuration(kStagger * (kLamps - 1) + a->loop_ * kLoops);
        float units = 0;
        for (eng::AnimationFrame* f : frames->getFrames()) {
            // Stores where in a round each frame begins, as a share of 0 to 1: four equal frames
            // give 0, 0.25, 0.5 and 0.75. An animation without delay units gives 0 throughout
            // instead of dividing by zero.
            a->splits_.push_back(frames->getTotalDelayUnits() > 0 ? units / frames->getTotalDelayUnits() : 0);
            units += f->getDelayUnits();
        }
        a->autorelease();
        return a;
    }
    void add(eng::Sprite* lamp) {
        lamps_.pushBack(lamp);
        // Runs in step with lamps_: entry k is the frame lamp k shows, and -1 means that none has
        // been set yet.
        shown_.push_back(-1);
    }
    void startWithTarget(eng::Node* target) override {
        eng::ActionInterval::startWithTarget(target);
        std::fill(shown_.begin(), shown_.end(), -1);
    }
    void update(float t) override {
        const float now = t * duration_;
        const float playing = loop_ * kLoops;
        for (size_t k = 0; k < lamps_.size(); ++k) {
            const float wait = kStagger * static_cast<float>(k);
            // A lamp whose wait is not over keeps the picture it was made with. At t = 1 the test
            // is skipped, so that a long last step still brings every lamp to its final frame.
            if (t < 1 && now + timeSlack(wait) < wait) continue;
            const float local = now - wait;
            long index;
            // A lamp that has played its rounds stays on the last frame. The test for a round of
            // no length also protects the division below.
            if (t >= 1 || local + timeSlack(playing) >= playing || loop_ <= 0) {
                index = static_cast<long>(splits_.size()) - 1;
            } else {
                // Example with frames of 0.1 s: lamp 3 waits 0.3 s, so at 0.85 s it has played
                // 0.55 s, which is 1.375 rounds. The 0.375 left over lies past the split at 0.25
                // but before 0.5, so frame 1 shows.
                const float position = std::max(0.0f, local) / loop_;
                const float within = position - std::floor(position);
                index = 0;
                for (size_t i = 1; i < splits_.size() && splits_[i] <= within + 1e-5f; ++i)
                    index = static_cast<long>(i);
            }
            // An animation without frames gives index -1 and is skipped. A frame already on show
            // is not set again, which spares most updates any work on the sprite.
            if (index < 0 || index == shown_[k]) continue;
            shown_[k] = index;
            lamps_.at(k)->setSpriteFrame(frames_->getFrames().at(static_cast<size_t>(index))->getSpriteFrame());
        }
    }
    LampChase* clone() const override {
        LampChase* a = create(frames_.get());
        // The copy drives the same lamp sprites, not new ones, and starts with no frame recorded
        // for them.
        for (eng::Sprite* lamp : lamps_) a->add(lamp);
        return a;
    }
    const char* typeName() const override { return "LampChase"; }

private:
    eng::RefPtr<eng::Animation> frames_;
    float loop_ = 0;
    std::vector<float> splits_;
    eng::Vector<eng::Sprite*> lamps_;
    std::vector<long> shown_;
};

// A picture that waits, shows, plays its frames once (when it has any) and goes: the steps of a
// sequence of those actions as one action; a catch of many fish flashes dozens of these at once.
class FlashOnce : public eng::ActionInterval {
public:
    static FlashOnce* create(float wait, eng::Animation* frames) {
        auto* a = new FlashOnce();
        a->wait_ = wait;
        a->frames_ = frames;
        // Without frames the action is just the wait, after which the picture goes.
        a->initWithDuration(wait + (frames ? frames->getDuration() : 0));
        a->autorelease();
        return a;
    }
    void startWithTarget(eng::Node* target) override {
        eng::ActionInterval::startWithTarget(target);
        // A target that is not a sprite leaves this null; it is then shown and removed on time,
        // but its frames are skipped.
        sprite_ = dynamic_cast<eng::Sprite*>(target);
        shown_ = -1;
    }
    void update(float t) override {
        if (!target_) return;
        const float now = t * duration_;
        if (t < 1 && now + timeSlack(wait_) < wait_) return;
        // shown_ stays negative until the first update after the wait, so the node is made visible
        // once and not at every step.
        if (shown_ < 0) target_->setVisible(true);
        const float playing = duration_ - wait_;
        if (frames_ && !frames_->getFrames().empty() && sprite_) {
            // The end test comes before the division by the playing time below, so frames that
            // take no time go straight to the last one.
            const bool end = t >= 1 || now - wait_ + timeSlack(playing) >= playing;
            const size_t index = end ? frames_->getFrames().size() - 1
                                     : fishanim::frameAt(*frames_, std::max(0.0f, now - wait_) / playing);
            if (static_cast<long>(index) != shown_) {
                shown_ = static_cast<long>(index);
                sprite_->setSpriteFrame(frames_->getFrames().at(index)->getSpriteFrame());
            }
        } else {
            shown_ = 0;
        }
        // This must stay the last step of the update, because the target may be gone after it.
        if (t >= 1) UICtr::shareUICtr()->deleteNode(target_);
    }
    FlashOnce* clone() const override { return create(wait_, frames_.get()); }
    bool mayRemoveTarget() const override { return true; }
    const char* typeName() const override { return "FlashOnce"; }

private:
    float wait_ = 0;
    eng::RefPtr<eng::Animation> frames_;
    eng::Sprite* sprite_ = nullptr;
    long shown_ = -1;
};

// The state of a running count-up, kept on its label.
class CountUpState : public eng::Ref {
public:
    int target = 0;
    // Signed: negative when the number counts down.
    int step = 0;
    int pulse = 0;
    // The number of whole pulses in the last number looked at, such as 3 for 350 with a pulse of
    // 100; a change of it triggers the next pulse.
    int lastPulse = 0;
};

// The last scale is the one the label keeps: 1.0 after a pulse on the way, 1.2 at the end of a
// count.
void pulseLabel(eng::Label* label, float a, float b, float c) {
    label->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, a), eng::ScaleTo::create(0.1f, b),
                                           eng::ScaleTo::create(0.1f, c), nullptr));
}

// The label's text is the only record of the current number, so it has to hold plain digits; text
// that does not start with a number reads as 0.
int shownNumber(const eng::Label* label) { return std::atoi(label->getString().c_str()); }

} // namespace

const eng::Vector<eng::Animation*>& TableDeathEffects::burstSheets() {
    if (burstSheets_.empty()) {
        for (int sheet = 1; sheet <= 6; ++sheet) {
            const std::string pattern = "jbbz_" + std::to_string(sheet) + "_%d.png";
            eng::Animation* frames = TableArt::frames(pattern.c_str(), 0, 10, 0.04f);
            // A missing sheet still takes its place as an empty animation, so the list always has
            // six entries and a draw of 0 to 5 finds its own sheet. Once filled, the list is not
            // looked up again.
            burstSheets_.pushBack(frames ? frames : eng::Animation::create());
        }
    }
    return burstSheets_;
}

eng::Sprite* TableDeathEffects::picture(const char* name) {
    // The key is the pointer and not the text, so pass a string literal. A temporary buffer could
    // later hold another name at the same address and would get the wrong picture.
    auto found = pictures_.find(name);
    if (found != pictures_.end()) return eng::Sprite::createWithSpriteFrame(found->second.get());
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(name);
    // A missing picture is looked up again next time: it may arrive with a later pack.
    if (!frame) return TableArt::sprite(name);
    pictures_.emplace(name, frame);
    return eng::Sprite::createWithSpriteFrame(frame);
}

eng::Animation* TableDeathEffects::framesOf(const char* pattern, int first, int last, float delay) {
    // Only the pattern is the key: a second call with the same pattern but another range or delay
    // gets the animation of the first call.
    eng::RefPtr<eng::Animation>& kept = frames_[pattern];
    if (!kept) {
        eng::Animation* built = TableArt::frames(pattern, first, last, delay);
        // An empty animation marks a pattern that had no frames, so the search is not repeated;
        // callers get null for it from the return below.
        kept = built ? built : eng::Animation::create();
    }
    return kept->getFrames().empty() ? nullptr : kept.get();
}

const TableDeathEffects::GoldSheets& TableDeathEffects::goldSheets() {
    // A sheet still missing (no frames) is looked for again: it may arrive with a later pack.
    for (size_t sheet = 0; sheet < goldSheets_.size(); ++sheet) {
        if (goldSheets_[sheet] && !goldSheets_[sheet]->empty()) continue;
        const std::string file = CannonArt::name("goldAnimation_%d.png", static_cast<int>(sheet) + 1);
        // Keeps the address of the list that CoinRain hands out, not a copy, so that list has to
        // stay in place. After the loop no entry is null, and callers use the pointers without a
        // test.
        goldSheets_[sheet] = &CoinRain::sheetFrames(UICtr::shareUICtr()->getTextureByFileName(file.c_str()));
    }
    return goldSheets_;
}

// --- the mid-size banner ------------------------------------------------------------------------

void TableDeathEffects::showMidFishBanner(int fishType, int attachType, const eng::Vec2& position,
                                          const eng::Vec2& target, int gold, float delay) {
    const char* icon = attachType == 0 ? midFishIcon(fishType) : nullptr;
    if (!icon) return;
    const eng::Size screen = UICtr::shareUICtr()->getMyScreenSize();
    eng::Sprite* banner = picture("fishDieMedium_bg.png");
    const eng::Size b = banner->getContentSize();
    const float w = b.width, h = b.height;
    // No margin at the top: the banner's top edge may meet the screen's.
    banner->setPosition(TableArt::keepOnScreen(position, w, h, screen, 70, 70, 0));
    banner->setVisible(false);
    // Hidden and at scale 0 until the delay is over; Show and popIn in the sequence below bring it
    // up. The ring, lamp and plate animations do not wait for that and run from the start.
    banner->setScale(0);
    table_.getTableNode()->addChild(banner, 7);

    eng::Sprite* ring = picture("JS_midFishBg_0.png");
    ring->setPosition(w / 2, h / 2);
    TableArt::runIf(ring, TableArt::forever(framesOf("JS_midFishBg_%d.png", 0, 2, 0.1f)));
    banner->addChild(ring);
    eng::Animation* lampFrames = framesOf("JS_midFishBg_deng_%d.png", 0, 3, 0.1f);
    LampChase* chase = lampFrames ? LampChase::create(lampFrames) : nullptr;
    for (int k = 0; k < LampChase::kLamps; ++k) {
        eng::Sprite* lamp = picture("JS_midFishBg_deng_0.png");
        // Sixteen steps of 0.3925 rad, about 22.5 degrees, close a circle of radius 104 around the
        // banner's middle: lamp 0 sits on the right and lamp 4 (1.57 rad) at the top.
        lamp->setPosition(w / 2 + 104 * std::cos(k * 0.3925f), h / 2 + 104 * std::sin(k * 0.3925f));
        if (chase) chase->add(lamp);
        banner->addChild(lamp);
    }
    if (chase) banner->runAction(chase);
    eng::Sprite* fish = picture(icon);
    fish->setAnchorPoint({0.5f, 0});
    fish->setPosition(w / 2, 0);
    banner->addChild(fish, 2);
    eng::Sprite* plate = picture("JS_midFishJB_Bg_0.png");
    plate->setAnchorPoint({0.5f, 0.5f});
    plate->setPosition(w / 2, 30);
    TableArt::runIf(plate, TableArt::forever(framesOf("JS_midFishJB_Bg_%d.png", 0, 6, 0.1f)));
    eng::Label* number = TableArt::digits("staticGoldNum.png", 43, 70, std::to_string(gold));
    number->setScale(0.55f);
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(plate->getContentSize().width / 2, 82);
    plate->addChild(number);
    banner->addChild(plate, 2);

    // The coins burst out when the banner shows, each made when its own wait ends.
    // The banner is the table's child: the table and its effects are there when it shows.
    auto coins = eng::CallFuncN::create([this](eng::Node* n) { addBannerCoins(n, goldSheets()); });

    // The flight time is measured from the table node's position and not from the banner: a target
    // 640 points from there takes 0.64 s wherever the banner stands.
    const float flight = table_.getTableNode()->getPosition().distance(target) / 1000;
    banner->runAction(
        TableArt::sequence({eng::DelayTime::create(delay), eng::Show::create(), coins,
                            TableArt::sound("dongdongdong.mp3"), TableArt::popIn(), eng::DelayTime::create(1.0f),
                            eng::EaseIn::create(eng::MoveTo::create(flight, target), 3), TableArt::removeIt()}));
}

// --- the gold number --------------------------------------------------------------------------------

void TableDeathEffects::showGoldNumberRoll(int gold, const eng::Vec2& from, const eng::Vec2& to, float seconds,
                                           int pulse) {
    // Builds new actions at every call, because the glow and the number each need their own; one
    // action cannot run on two nodes at once.
    auto move = [&] { return eng::EaseInOut::create(eng::MoveTo::create(seconds, to), 2); };
    auto end = [] {
        return eng::Sequence::create(
            eng::ScaleTo::create(0.1f, 0.7f),
            eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.3f), eng::FadeOut::create(0.1f), nullptr), nullptr);
    };
    eng::Sprite* glow = picture("font_light_0.png");
    glow->setPosition(from);
    glow->setAnchorPoint({0.5f, 0.5f});
    glow->setScaleX(1.2f);
    TableArt::runIf(glow, TableArt::forever(framesOf("font_light_%d.png", 0, 3, 0.05f)));
    // The glow outlives the number by 0.3 s: after the same 1 s wait and the same move it stays
    // 7.5 s, the number 0.5 + 6.7 = 7.2 s. They must start and move alike to stay together.
    glow->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), move(), eng::DelayTime::create(7.5f), end(),
                                          TableArt::removeIt(), nullptr));
    table_.getTableNode()->addChild(glow, 8);

    eng::Label* number = TableArt::digits("fishDieNum.png", 38, 60, "0");
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(from);
    number->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), move(), eng::DelayTime::create(0.5f),
                                            eng::DelayTime::create(6.7f), end(), TableArt::removeIt(), nullptr));
    table_.getTableNode()->addChild(number, 8);
    // The count starts at once, while the number still waits its first second. With `seconds` = 1
    // the number arrives at 2 s, the count is planned to end at 4.5 s, and the fade starts at 9.2
    // s.
    countUp(number, gold, seconds + 3.5f, pulse);
}

void TableDeathEffects::countUp(eng::Label* label, int target, float seconds, int pulse) {
    if (!label) return;
    if (auto* running = dynamic_cast<CountUpState*>(label->getUserObject())) {
        // The state object stays on the label after its count has ended, so the timer tells
        // whether one is running. A count from 0 to 200 cut off at 120 jumps to 200, and the new
        // one starts there.
        if (label->isScheduled(kCountUpKey)) label->setString(std::to_string(running->target));
        label->unschedule(kCountUpKey);
    }
    const int steps = static_cast<int>(seconds * 30);
    const int shown = shownNumber(label);
    const int diff = std::abs(target - shown);
    if (diff == 0) return;
    // Rounded down, so a count can run longer than asked: 0 to 1000 in 4.5 s has 135 steps of 7
    // and takes 143 ticks of 1/30 s, about 4.8 s.
    const int step = steps > 0 ? diff / steps : 0;
    // Fewer units than steps, or no time at all: the number is set at once, without a pulse. This
    // also keeps zero steps away from the division in the timer's interval.
    if (step == 0) {
        label->setString(std::to_string(target));
        return;
    }
    auto* state = new CountUpState();
    state->autorelease();
    state->target = target;
    state->step = target > shown ? step : -step;
    state->pulse = pulse;
    state->lastPulse = pulse >= 1 ? shown / pulse : 0;
    label->setUserObject(state);
    // The timer holds bare pointers. The state is kept by being the label's user object, so
    // nothing else may replace that object while a count runs; that is why a running timer is
    // stopped before the new state is set.
    label->schedule(
        [label, state](float) {
            const int now = shownNumber(label);
            // Goes on only while more than one step is left, so the number never passes its
            // target; the last tick writes the target itself.
            if (std::abs(state->target - now) > std::abs(state->step)) {
                const int next = now + state->step;
                label->setString(std::to_string(next));
                // With a pulse of 100 and steps of 7, going from 98 to 105 changes the quotient
                // from 0 to 1 and pulses. A step across several multiples gives one pulse, and a
                // pulse below 1 gives none.
                if (state->pulse >= 1 && next / state->pulse != state->lastPulse) {
                    state->lastPulse = next / state->pulse;
                    pulseLabel(label, 0.5f, 1.5f, 1.0f);
                }
                return;
            }
            label->setString(std::to_string(state->target));
            label->unschedule(kCountUpKey);
            pulseLabel(label, 0.4f, 1.6f, 1.2f);
        },
        seconds / static_cast<float>(steps), kCountUpKey);
}

// --- coins ------------------------------------------------------------------------------------------

void TableDeathEffects::showCoinBurst(int tag) {
    eng::Node* source = table_.getTableNode()->getChildByTag(tag);
    if (!source) return;
    const eng::Vec2 at = source->getPosition();
    // The spin frames of each sheet, listed once per sheet.
    const eng::Vector<eng::Animation*>& sheets = burstSheets();
    struct SheetFrames {
        eng::RefPtr<eng::Animation> sheet; // kept, so that no other sheet takes its place
        eng::Vector<eng::SpriteFrame*> frames;
        std::vector<eng::SpriteFrame*> list;
    };
    // Shared by all tables and emptied when the Director resets. As a std::map it does not move
    // its entries when a sheet is added, so the lists already filled stay where they are.
    static std::map<const eng::Animation*, SheetFrames>* framesOfSheet = [] {
        auto* m = new std::map<const eng::Animation*, SheetFrames>();
        eng::Director::addResetHook([m] { m->clear(); });
        return m;
    }();
    CoinRain* rain = CoinRain::create();
    // Each coin starts where the source is then: it may have moved or gone.
    rain->follow(tag);
    FlyingCoin::Flight flight;
    flight.path = FlyingCoin::Path::kBurst;
    flight.from = at;
    for (int i = 1; i <= kBurstCoins; ++i) {
        // Start scales run from 1.30 to 1.69, with most draws raised to 1.30.
        flight.scale = static_cast<float>(std::max(rnd(170), 130u)) * 0.01f;
        const size_t sheet = rnd(6);
        const float wait = static_cast<float>(rnd(150)) * 0.01f;
        // 80 steps of 0.0785 rad make one full turn, so the coins spread evenly over a circle of
        // radius 300; coin 20 (1.57 rad) goes straight up.
        const float angle = i * 0.0785f;
        flight.to = eng::Vec2(300 * std::cos(angle), 300 * std::sin(angle));
        const unsigned drawn = rnd(150);
        // Draws of 0 to 104, which is 70 percent of them, end at 0.75; the others end at 1.05 to
        // 1.49.
        flight.endScale = drawn > 104 ? static_cast<float>(drawn) * 0.01f : 0.75f;
        eng::Animation* frames = sheet < sheets.size() ? sheets.at(sheet) : nullptr;
        SheetFrames& listed = (*framesOfSheet)[frames];
        if (!listed.sheet && frames) {
            listed.sheet = frames;
            for (eng::AnimationFrame* f : frames->getFrames()) listed.frames.pushBack(f->getSpriteFrame());
            // The list holds plain pointers into `frames` beside it, which keeps the sprite frames
            // alive, so the two must be filled and dropped together.
            listed.list = listed.frames.raw();
        }
        rain->add(wait, flight, listed.list);
    }
    rain->start(table_.getTableNode(), 5);
}

void TableDeathEffects::showCoinExplosion(const eng::Vec2& point) {
    // Each coin shows after its wait of up to 0.49 s spinning through one of the six sheets, flies
    // out at its own scale and goes; it is made when its wait ends, not all in the catch's frame.
    const GoldSheets& sheets = goldSheets();
    CoinRain* rain = CoinRain::create();
    FlyingCoin::Flight flight;
    flight.path = FlyingCoin::Path::kThrow;
    flight.from = point;
    for (int i = 1; i <= kExplosionCoins; ++i) {
        flight.scale = flight.endScale = static_cast<float>(std::max(rnd(15), 5u)) * 0.1f;
        const size_t sheet = rnd(6);
        const float wait = static_cast<float>(rnd(50)) * 0.01f;
        // About half of the draws are raised to 400, so many coins form a ring at that distance
        // while the others reach up to 799.
        const float r = static_cast<float>(std::max(rnd(800), 400u));
        // 100 coins fill the circle at this step, so coins 101 to 120 go over the directions of
        // the first 20 again, with distances of their own.
        const float angle = static_cast<float>(i) * 0.0628f;
        flight.to = eng::Vec2(r * std::cos(angle), r * std::sin(angle));
        rain->add(wait, flight, *sheets[sheet]);
    }
    rain->start(table_.getTableNode(), 6);
}

// --- bomb, flash and ripple ---------------------------------------------------------------------------

void TableDeathEffects::showFullScreenBomb() {
    UICtr::playEffect("bomb_screen.mp3", false, false);
    eng::Animation* frames = framesOf("fullScreenBomb_%d.png", 0, 22, 0.04f);
    const eng::Size s = table_.getTableNode()->getContentSize();
    // Where each blast stands (a share of the table, moved by up to `jitter` points the same way
    // on both axes, or not at all), its scale (`scale` plus up to 0.9 when `varied`) and its wait.
    struct Blast {
        float x, y;
        unsigned jitter;
        float scale;
        bool varied;
        float wait;
    };
    static const Blast kBlasts[] = {
        {0.25f, 0.75f, 60, 2.5f, true, 0.8f}, {0.75f, 0.75f, 60, 2.5f, true, 0.6f}, {0.5f, 0.5f, 0, 4.3f, false, 0},
        {0.25f, 0.25f, 60, 2.5f, true, 0.3f}, {0.75f, 0.25f, 60, 2.5f, true, 0.4f}, {0.2f, 0.2f, 30, 1.0f, true, 0.9f},
        {0.8f, 0.2f, 30, 1.5f, true, 1.0f},
    };
    for (const Blast& b : kBlasts) {
        // The last factor is 1, 0 or -1, so a third of the draws leave the blast in its place. The
        // draw is made an int first, because 1 - 2 in unsigned numbers would wrap around.
        const float j = b.jitter ? static_cast<float>(rnd(b.jitter)) * static_cast<float>(1 - static_cast<int>(rnd(3)))
                                 : 0;
        eng::Sprite* blast = picture("fullScreenBomb_0.png");
        blast->setPosition(s.width * b.x + j, s.height * b.y + j);
        blast->setScale(b.varied ? b.scale + static_cast<float>(rnd(10)) * 0.1f : b.scale);
        blast->setVisible(false);
        // The centre blast starts at once and the last one after 1 s; 23 frames of 0.04 s take
        // 0.92 s, so the bomb is over after about 1.9 s.
        blast->runAction(TableArt::sequence(
            {eng::DelayTime::create(b.wait), TableArt::showIt(), TableArt::once(frames), TableArt::removeIt()}));
        table_.getTableNode()->addChild(blast, 7);
    }
}

void TableDeathEffects::flashes(const char* first, const char* pattern, int last, float scale,
                                std::initializer_list<float> waits, const eng::Vec2& point) {
    eng::Animation* frames = framesOf(pattern, 0, last, 0.08f);
    for (float wait : waits) {
        eng::Sprite* s = picture(first);
        // Adds the picture's colour to what lies beneath, so flashes that overlap at the same
        // point brighten each other.
        s->setBlendFunc(eng::BlendFunc{eng::blend::ONE, eng::blend::ONE});
        s->setPosition(point);
        s->setScale(scale);
        s->runAction(FlashOnce::create(wait, frames));
        table_.getTableNode()->addChild(s, 6);
    }
}

void TableDeathEffects::showRedFlash(const eng::Vec2& point) {
    // Eleven frames of 0.08 s last 0.88 s, so the three flashes overlap and the last ends at about
    // 1.5 s.
    flashes("fishDieMediumTx_0.png", "fishDieMediumTx_%d.png", 10, 4.0f, {0, 0.3f, 0.6f}, point);
}

void TableDeathEffects::showRipple(const eng::Vec2& point) {
    // A single pass of 16 frames, about 1.3 s.
    flashes("fishDieRippleTx_0.png", "fishDieRippleTx_%d.png", 15, 2.0f, {0}, point);
}
