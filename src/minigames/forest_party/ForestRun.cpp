/*
 * Spins the wheel for the entries of the current result and celebrates each stop. spinNext starts
 * one spin and advances lampRunStep_, so onSpinEnd finds the entry just spun at lampRunStep_ - 1
 * and picks the celebration by kind. In a lamp run it schedules spinNext again until the last
 * entry; the other kinds celebrate after one spin. The celebration hands the winner to the host's
 * showWinner. Timers hang on the table under fixed keys, which lets stopTimers cancel them.
 */
#include "minigames/forest_party/ForestRun.h"

#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/services/FileUtils.h"
#include "minigames/forest_party/ForestWheel.h"
#include "minigames/forest_party/SLWHTypes.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace slwh {

namespace {

constexpr const char* kNextKey = "runCircle";
constexpr const char* kCounterKey = "setCaiDengRandomValue";
constexpr const char* kFinalCountKey = "showCaiDengFinalValue";
// Parts of the sound file names, indexed by animal and colour number, so their order has to follow
// those numbers.
const char* const kAnimalNames[4] = {"rabbit", "monkey", "panda", "lion"};
const char* const kColourLetters[3] = {"r", "g", "y"};

eng::CallFunc* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

void effect(const char* sound) { UICtr::playEffectAtWritePath(sound, false, false); }

eng::Label* bigDigits(const std::string& text) { return ScreenArt::digits("goldNumInSL.png", 27, 47, text); }

} // namespace

void ForestRun::scheduleNext(float delay) {
    host_.runTable().scheduleOnce([this](float) { spinNext(); }, delay, kNextKey);
}

// Cancels a waiting next spin and both counter timers. Actions already running on figures are not
// touched.
void ForestRun::stopTimers() {
    eng::Node& table = host_.runTable();
    for (const char* key : {kNextKey, kCounterKey, kFinalCountKey}) table.unschedule(key);
}

void ForestRun::clearCollected() {
    for (AnimalSprite* f : lampRunFigures_) f->removeFromParent();
    lampRunFigures_.clear();
}

void ForestRun::spinNext() {
    ForestWheel& wheel = host_.runWheel();
    const SLWHResult& res = host_.runResult();
    const int kind = res.kind;
    const int c = static_cast<int>(res.entries.size());
    // Covers a result without entries and one whose entries have all been spun, so a late timer
    // starts nothing.
    if (lampRunStep_ >= c) return;
    eng::Node& table = host_.runTable();
    const float w = table.getContentSize().width;
    host_.onSpinStarts();
    UICtr* ctr = UICtr::shareUICtr();
    const std::string dir = eng::FileUtils::getInstance()->getWritablePath();
    if (kind == SK_None) {
        ctr->playBackgroundMusic((dir + "slwh_rotate_Loop.mp3").c_str(), true);
    } else if (kind >= SK_Lightning && kind <= SK_FourAnimals) {
        ctr->playBackgroundMusic((dir + "slwh_bp_bg_s14.mp3").c_str(), true);
    } else if (kind == SK_Jackpot) {
        ctr->playBackgroundMusic((dir + "slwh_bp_bg_s32.mp3").c_str(), true);
    } else if (kind == SK_LampRun && lampRunStep_ == 0) {
        if (AnimalSprite* icon = AnimalSprite::createWithType(AT_LampRun)) {
            icon->setPosition(w / 2, 350);
            table.addChild(icon, 3, kLampRunIconTag);
        }
        // Set up in the first spin only and kept for the following ones. It is added after the
        // icon at the same depth and place, so the number is drawn over the figure.
        eng::Label* counter = bigDigits("");
        counter->setPosition(w / 2, 350);
        counter->setScale(1.5f);
        counter->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        table.addChild(counter, 3, kCounterTag);
        // The number changes every half second until the timer below stops it at 15 s and writes
        // the real count.
        table.schedule([this](float) { setCaiDengRandomValue(); }, 0.5f, kCounterKey);
        table.scheduleOnce([this](float) { showCaiDengFinalValue(); }, 15.0f, kFinalCountKey);
        ctr->playBackgroundMusic((dir + "slwh_bp_bg_s32.mp3").c_str(), true);
    }

    const SLWHResultEntry& entry = res.entries[static_cast<size_t>(lampRunStep_)];
    ++lampRunStep_;
    ForestWheel::Spin spin;
    spin.figure = entry.figure;
    spin.arrow = entry.arrow;
    // The step has been advanced by now: the first spin of a lamp run, seen as 0 above, is 1 here.
    // Later spins of the run do not start the lights again.
    spin.lightsStart = !(kind == SK_LampRun && lampRunStep_ > 1);
    spin.lightStep = kind == SK_None ? 0.6f : 0.5f;
    spin.lampsRun = kind == SK_ThreeColours || (kind == SK_LampRun && lampRunStep_ == 1);
    spin.settleVoice = kind == SK_ThreeColours || kind == SK_FourAnimals;
    spin.pointerStopCall = kind == SK_Jackpot;
    wheel.spin(spin);
}

void ForestRun::setAnimalBeSelected(eng::Node* node) {
    if (auto* f = dynamic_cast<AnimalSprite*>(node)) f->showFace(AnimalSprite::FaceHappy, -1);
}

void ForestRun::setAnimalNormal(eng::Node* node) {
    if (auto* f = dynamic_cast<AnimalSprite*>(node)) {
        f->showFace(AnimalSprite::FaceNormal, -1);
        f->setScale(1);
    }
}

// After the wait the figure looks happy, grows, sounds its name and shrinks back, 0.9 s in all.
// after follows once it looks normal again and may be null; a wait of zero adds no delay step.
void ForestRun::highlight(eng::Node* node, float wait, eng::FiniteTimeAction* after) {
    eng::ActionInterval* s = ScreenArt::sequence(
        {wait > 0 ? eng::DelayTime::create(wait) : nullptr, call([node] { setAnimalBeSelected(node); }),
         eng::ScaleTo::create(0.2f, 1.3f), call([node] { playResultAnimalEffect(node); }), eng::DelayTime::create(0.5f),
         eng::ScaleTo::create(0.2f, 1), call([node] { setAnimalNormal(node); }), after});
    s->setTag(kHighlightTag);
    node->runAction(s);
}

// Highlights the winner and then, one by one round the ring, the others that share in the result:
// the same animal, or with byColour the plain animals whose arrow has the winning colour.
void ForestRun::walkWinners(const SLWHResultEntry& winner, bool byColour) {
    ForestWheel& wheel = host_.runWheel();
    AnimalSprite* w = wheel.ringFigure(wheel.currentFigure());
    if (!w) return;
    int n = 1;
    for (int j = 1; j < kRingSize; ++j) {
        AnimalSprite* other = wheel.ringFigure((wheel.currentFigure() + j) % kRingSize);
        // Figure and arrow advance by the same j from the winning pair, so this is the colour now
        // facing that figure. The modulo carries both past the end of the ring.
        const AnimalColor arrowColour = wheel.arrowColourOf((winner.arrow + j) % kRingSize);
        const bool matches = byColour ? (arrowColour == winner.colour && other->getType() >= AT_Rabbit &&
                                         other->getType() <= AT_Lion)
                                      : other->getType() == w->getType();
        if (!matches) continue;
        other->setDiZhuo(arrowColour);
        other->setAnimalColor(arrowColour);
        // The winner starts at 1 s, so the first match waits 2 s, the next 3 s and so on; n ends
        // as the last wait used.
        n = n == 1 ? 2 : n + 1;
        highlight(other, static_cast<float>(n), nullptr);
    }
    w->setDiZhuo(static_cast<AnimalColor>(winner.colour));
    w->setAnimalColor(static_cast<AnimalColor>(winner.colour));
    // With two other matches n is 3: the last of them is done at 3 + 0.9 = 3.9 s, and showWinner
    // comes at 1 + 0.9 + 3 = 4.9 s, one second after it.
    highlight(w, 1.0f,
              eng::Sequence::create(eng::DelayTime::create(static_cast<float>(n)),
                                    call([this, w] { host_.showWinner(w); }), nullptr));
}

void ForestRun::onSpinEnd() {
    ForestWheel& wheel = host_.runWheel();
    const SLWHResult& res = host_.runResult();
    const int kind = res.kind;
    const int c = static_cast<int>(res.entries.size());
    wheel.stopCentre();
    // A newer result that does not run replaced this spin's before it ended (its steps start again
    // at 0): nothing of this spin is left to show.
    if (lampRunStep_ < 1 || lampRunStep_ > c) return;
    // A lamp run keeps its music between spins; it stops after the last one.
    if (!(kind == SK_LampRun && lampRunStep_ != c)) UICtr::stopBackgroundMusic();
    const SLWHResultEntry& first = res.entries.front();
    AnimalSprite* w = wheel.ringFigure(wheel.currentFigure());
    const eng::Vec2 centre = wheel.ringCentre();
    int colourRun = first.colour;
    if (kind == SK_ThreeColours) {
        walkWinners(first, false);
    } else if (kind == SK_FourAnimals) {
        walkWinners(first, true);
    } else if (kind == SK_LampRun) {
        const SLWHResultEntry& e = res.entries[static_cast<size_t>(lampRunStep_ - 1)];
        colourRun = e.colour;
        if (AnimalSprite* figure = wheel.ringFigure(e.figure)) {
            // The colour is set before the sequence because playResultAnimalEffect reads it from
            // the figure to choose the sound.
            figure->setDiZhuo(static_cast<AnimalColor>(e.colour));
            figure->setAnimalColor(static_cast<AnimalColor>(e.colour));
            eng::ActionInterval* s = eng::Sequence::create(
                eng::DelayTime::create(1.0f), call([figure] { playResultAnimalEffect(figure); }),
                call([figure] { setAnimalBeSelected(figure); }), call([this] {
                    // The figure of this result joins those collected at the sides (unless a newer
                    // result replaced it meanwhile).
                    if (lampRunStep_ < 1 || static_cast<size_t>(lampRunStep_) > host_.runResult().entries.size())
                        return;
                    const SLWHResultEntry& cur = host_.runResult().entries[static_cast<size_t>(lampRunStep_ - 1)];
                    AnimalSprite* collected = AnimalSprite::createWithType(static_cast<AnimalType>(cur.animal));
                    if (!collected) return;
                    collected->setDiZhuo(static_cast<AnimalColor>(cur.colour));
                    const float half = host_.runTable().getContentSize().width / 2;
                    const int step = lampRunStep_;
                    // Steps 1 to 5 fill the right side downwards from y = 635 - 85 = 550 to 210.
                    // Step 6 starts the left side at 1060 - 510 = 550 again.
                    collected->setPosition(step <= 5
                                               ? eng::Vec2(half + 325, 635.0f - 85.0f * static_cast<float>(step))
                                               : eng::Vec2(half - 325, 1060.0f - 85.0f * static_cast<float>(step)));
                    host_.runTable().addChild(collected, 3);
                    lampRunFigures_.pushBack(collected);
                }),
                eng::ScaleTo::create(0.2f, 1.3f), call([figure] { playAnimalWinEffect(figure); }),
                eng::DelayTime::create(2.0f), eng::ScaleTo::create(0.2f, 1),
                call([figure] { setAnimalNormal(figure); }), nullptr);
            s->setTag(kHighlightTag);
            figure->runAction(s);
        }
        if (host_.preludeIcon()) {
            if (auto* counter = host_.runTable().getChildByTag<eng::Label*>(kCounterTag))
                counter->setString(std::to_string(c - lampRunStep_));
            if (lampRunStep_ == c) {
                eng::Node* icon = host_.preludeIcon();
                // The parked icon is the winner of a lamp run. Its 3 s wait lets the last figure's
                // highlight play before it shrinks and is handed over.
                icon->runAction(eng::Sequence::create(eng::DelayTime::create(3.0f), eng::ScaleTo::create(0.2f, 0),
                                                      call([this, icon] { host_.showWinner(icon); }), nullptr));
            } else {
                scheduleNext(3.0f);
            }
        } else if (lampRunStep_ != c) {
            // Without a prelude icon the run keeps the same pace, but there is no counter to
            // update and the end reports no winner figure.
            scheduleNext(3.0f);
        } else {
            host_.showWinner(nullptr);
        }
    } else if (w) {
        // An earlier zoom of the dish is stopped first, or two scalings would work against each
        // other.
        wheel.dish()->stopAllActions();
        wheel.dish()->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::ScaleTo::create(2.0f, 1.5f),
                                                      eng::DelayTime::create(2.0f), eng::ScaleTo::create(2.0f, 1.0f),
                                                      nullptr));
        w->showFace(AnimalSprite::FaceHappy, -1);
        w->setAnimalColor(static_cast<AnimalColor>(first.colour));
        // The home place is noted before the figure leaves it. It reaches the centre after 2.9 s,
        // showWinner comes 2 s later at 4.9 s, and only then does it travel back, so it must stay
        // on the ring while the winner is shown.
        const eng::Vec2 place = w->getPosition();
        eng::ActionInterval* s = eng::Sequence::create(
            call([w] { playResultAnimalEffect(w); }), eng::ScaleTo::create(0.2f, 1.3f), eng::DelayTime::create(0.7f),
            eng::MoveTo::create(2.0f, centre), call([w] { playAnimalWinEffect(w); }), eng::DelayTime::create(2.0f),
            call([this, w] { host_.showWinner(w); }), eng::MoveTo::create(2.0f, place), eng::DelayTime::create(1.0f),
            nullptr);
        s->setTag(kHighlightTag);
        w->runAction(s);
        if (kind == SK_Jackpot) {
            host_.onJackpotShown(res.jackpot);
        }
    }
    // colourRun is the colour of the entry just spun, which in a lamp run changes with each step;
    // the lamps below take the first entry's colour throughout.
    wheel.lightsTake(colourRun, kind == SK_None, host_.runResult().kind == SK_ThreeColours);
    if (kind == SK_None || kind == SK_Lightning || kind == SK_FourAnimals || kind == SK_LampRun) {
        wheel.showLamps(static_cast<AnimalColor>(first.colour));
    }
}

// Checks on each tick that the lamp run, its icon and the counter are still there, and ends its
// own timer when one of them is gone.
void ForestRun::setCaiDengRandomValue() {
    auto* counter = host_.runTable().getChildByTag<eng::Label*>(kCounterTag);
    if (host_.runResult().kind != SK_LampRun || !host_.preludeIcon() || !counter) {
        host_.runTable().unschedule(kCounterKey);
        return;
    }
    counter->setString(std::to_string(1 + ScreenArt::rnd(9)));
}

// The random timer is stopped first so that it cannot overwrite the number. In the first spin of
// seven entries the counter then shows 7 - 1 = 6.
void ForestRun::showCaiDengFinalValue() {
    host_.runTable().unschedule(kCounterKey);
    auto* counter = host_.runTable().getChildByTag<eng::Label*>(kCounterTag);
    if (host_.runResult().kind == SK_LampRun && host_.preludeIcon() && counter)
        counter->setString(std::to_string(static_cast<int>(host_.runResult().entries.size()) - lampRunStep_));
}

// --- sounds -------------------------------------------------------------------------------------------

void ForestRun::playResultAnimalEffect(eng::Node* node) {
    auto* f = dynamic_cast<AnimalSprite*>(node);
    if (!f) return;
    const int animal = plainAnimal(f->getType());
    const int colour = f->getAnimalColor();
    // plainAnimal can give a negative number and the colour may lie outside the three letters.
    // Both would index past the tables, so such figures make no sound. Animal 2 in colour 0 plays
    // slwh_r_panda.mp3.
    if (animal < 0 || colour < 0 || colour > 2) return;
    effect((std::string("slwh_") + kColourLetters[colour] + "_" + kAnimalNames[animal] + ".mp3").c_str());
}

// The type indexes the name table directly, so figures outside the range from rabbit to lion are
// turned away first.
void ForestRun::playAnimalWinEffect(eng::Node* node) {
    auto* f = dynamic_cast<AnimalSprite*>(node);
    if (!f || f->getType() < AT_Rabbit || f->getType() > AT_Lion) return;
    effect((std::string("slwh_") + kAnimalNames[f->getType()] + ".mp3").c_str());
}

// Only two kinds have a voice: three colours names the animal, four animals names the colour, so
// colour 1 plays the green one. The empty check comes first because front needs an entry.
void ForestRun::playModelEffect() {
    if (host_.runResult().entries.empty()) return;
    const SLWHResultEntry& e = host_.runResult().entries.front();
    if (host_.runResult().kind == SK_ThreeColours && e.animal <= 3) {
        effect((std::string("slwh_gxz_") + kAnimalNames[e.animal] + ".mp3").c_str());
    } else if (host_.runResult().kind == SK_FourAnimals && e.colour <= 2) {
        const char* const names[3] = {"slwh_gxz_color_red.mp3", "slwh_gxz_color_green.mp3",
                                      "slwh_gxz_color_yellow.mp3"};
        effect(names[e.colour]);
    }
}

} // namespace slwh
