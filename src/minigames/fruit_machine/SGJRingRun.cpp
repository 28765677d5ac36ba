/*
 * Runs one draw on the ring of cells: the light circles and slows down onto the first lamp, then
 * the prize part lights the further lamps, and last the result is recorded and shown. takeResult
 * must come before runCircle, which builds the whole run as one tagged action chain on the show
 * node. Step counts and cells are fixed while building, but the callbacks read result_ and lamps_
 * when they fire, so neither may change during a run. litCell_ carries the light's position from
 * one step, lamp and round to the next.
 */
#include "minigames/fruit_machine/SGJRingRun.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "minigames/fruit_machine/SGJBoard.h"
#include "minigames/fruit_machine/SGJPrizeShows.h"
#include "minigames/fruit_machine/SGJSGItem.h"
#include "minigames/fruit_machine/SGJSeats.h"
#include "minigames/fruit_machine/SGJXiaZhuItem.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

using Steps = eng::Vector<eng::FiniteTimeAction*>;

eng::FiniteTimeAction* wait(float s) { return eng::DelayTime::create(s); }
eng::FiniteTimeAction* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }
void effect(const char* name) { UICtr::playEffectAtWritePath(name, false, false); }

// `n` repetitions of (wait `each`, step), or a zero wait for none.
eng::FiniteTimeAction* steps(unsigned n, float each, std::function<void()> step) {
    // Two lamps on the same cell give zero steps; the zero wait keeps the caller's sequence
    // filled.
    if (n == 0) return wait(0);
    // The wait comes first, so the light moves only after the first `each` seconds, and the whole
    // takes n * each.
    return eng::Repeat::create(eng::Sequence::create(wait(each), call(std::move(step)), nullptr), n);
}

// How many further lamps a prize kind runs (kind 5: the corner and the side run come from lamp 1).
int furtherLamps(int kind) {
    // Counts the lamps after the first landing, so a kind needs one lamp more than this number.
    // Kinds 11 and 12 fall to 0, as they light no lamps one by one.
    switch (kind) {
    case 1:
    case 5:
    case 10: return 1;
    case 2:
    case 3: return 3;
    case 4: return 4;
    case 6:
    case 7:
    case 8:
    case 9: return kind;
    default: return 0;
    }
}

// The grid places of the copies of kinds 6..9 and of the cross-the-four-seas side run.
eng::Vec2 gridPlace(int m) {
    // Five to a row, counted from 0, with rows going down. Place 7 is column 2, row 1: (503, 270).
    return {315.0f + 94.0f * static_cast<float>(m % 5), 350.0f - 80.0f * static_cast<float>(m / 5)};
}

// The result pictures and sounds of an ordinary draw, by cell.
const char* resultSound(int cell) {
    // Null for a cell whose bet index is outside 0 to 7; the caller then plays nothing.
    switch (SGJSGItem::betIndexOfCell(cell)) {
    case 0: return "sgj_result_apple.mp3";
    case 1: return "sgj_result_orange.mp3";
    case 2: return "sgj_result_pawpaw.mp3";
    case 3: return "sgj_result_bell.mp3";
    case 4: return "sgj_result_melon.mp3";
    case 5: return "sgj_result_star.mp3";
    case 6: return "sgj_result_seven.mp3";
    case 7: return "sgj_result_bar.mp3";
    default: return nullptr;
    }
}

// Indexed by ring cell, so the order must follow the ring. The two good luck pictures sit at 0 and
// 12, half a ring apart, the same distance luckyFlash uses.
const char* const kResultPictures[SGJSGItem::kRingCells] = {
    "sgj_jx_goodLuckBlue.png", "sgj_jx_pingguo.png", "sgj_jx_cengzi.png",   "sgj_jx_cengzi.png",
    "sgj_jx_lingdang.png",     "sgj_jx_77.png",      "sgj_jx_77.png",       "sgj_jx_pingguo.png",
    "sgj_jx_mugua.png",        "sgj_jx_mugua.png",   "sgj_jx_xingxing.png", "sgj_jx_xingxing.png",
    "sgj_jx_goodLuckRed.png",  "sgj_jx_pingguo.png", "sgj_jx_lingdang.png", "sgj_jx_cengzi.png",
    "sgj_jx_lingdang.png",     "sgj_jx_bar50.png",   "sgj_jx_bar100.png",   "sgj_jx_pingguo.png",
    "sgj_jx_pingguo.png",      "sgj_jx_mugua.png",   "sgj_jx_xigua.png",    "sgj_jx_xigua.png",
};

// The fourteen big-fruit cells the grand slam lights.
const int kBigFruitCells[14] = {1, 3, 4, 6, 7, 9, 10, 13, 15, 16, 18, 19, 21, 22};

eng::FiniteTimeAction* popTo(float peak, float up, float down) {
    return eng::Sequence::create(eng::ScaleTo::create(up, peak), eng::ScaleTo::create(down, 1), nullptr);
}

} // namespace

void SGJRingRun::addChild(eng::Node* node, int z) { host_.showNode()->addChild(node, z); }

// Keeps its own list of lamps: the first is where the light stops, the others are used by the
// prize part in order.
void SGJRingRun::takeResult(const SGJDrawResult& draw) {
    result_ = draw;
    lamps_ = draw.lamps();
}

// Ends the main chain only. The rotation sounds and the lucky flash are separate actions without
// this tag.
void SGJRingRun::stop() { host_.showNode()->stopActionByTag(kRunTag); }

// The number stays until the next pick, so the lamp phases in between share one moving sound.
void SGJRingRun::pickLampSound() { lampSoundNumber_ = static_cast<int>(ScreenArt::rnd(3)) + 1; }

void SGJRingRun::animalBeCheck() {
    litCell_ = (litCell_ + 1) % SGJSGItem::kRingCells;
    ++lampSteps_;
    board_.cell(litCell_)->showDeng();
}

void SGJRingRun::nidengBeCheck() {
    // Adding the ring size before taking the remainder keeps cell 0 from going negative: it steps
    // back to the last cell.
    litCell_ = (litCell_ + SGJSGItem::kRingCells - 1) % SGJSGItem::kRingCells;
    ++lampSteps_;
    board_.cell(litCell_)->showDeng();
}

void SGJRingRun::jiansuBeCheck() {
    // Without lamps the target is the current cell, so the front of an empty list is never read.
    const int target = lamps_.empty() ? litCell_ : lamps_.front().cell;
    // After more than 20 slow steps the light holds once it is on the target, and further calls
    // change nothing.
    if (slowSteps_ > 20 && litCell_ == target) return;
    const int old = slowSteps_++;
    litCell_ = (litCell_ + 1) % SGJSGItem::kRingCells;
    ++lampSteps_;
    float lit = 0.15f;
    if (slowSteps_ == 24) {
        lit = 0.8f;
    } else if (slowSteps_ > 20) {
        // The last steps glow longer as the light slows: slow step 21 gets 0.25 s, 22 gets 0.35 s
        // and 23 gets 0.45 s. Step 24, handled above, gets 0.8 s.
        lit = static_cast<float>(old - 19) * 0.1f + 0.15f;
    }
    board_.cell(litCell_)->showDengAsTime(lit);
}

void SGJRingRun::resumeNiDengEffect() {
    // Stops a sound still playing first, as its id would be overwritten and it could no longer be
    // stopped.
    pauseNiDengEffect();
    lampSound_ = UICtr::playEffectAtWritePath(
        MediaKit::frameName("sgj_light_shot_move%d.mp3", lampSoundNumber_).c_str(), false, true);
}

void SGJRingRun::pauseNiDengEffect() {
    // An id of 0 means no lamp sound is on, so this may be called at any time, also twice in a
    // row.
    if (lampSound_ != 0) eng::AudioEngine::getInstance()->stopEffect(lampSound_);
    lampSound_ = 0;
}

void SGJRingRun::runCircle() {
    // Without a lamp there is nowhere to stop, so nothing is touched or started.
    if (lamps_.empty()) return;
    board_.unlightCells();
    // A new run replaces one still under way, so only one chain at a time moves the light.
    host_.showNode()->stopActionByTag(kRunTag);
    slowSteps_ = 0;
    lampSteps_ = 0;
    gridPlace_ = 0;
    effect(MediaKit::frameName("sgj_rotation_1_%d.mp3", static_cast<int>(ScreenArt::rnd(0x10000) & 7) + 1).c_str());
    Steps rotation;
    rotation.pushBack(wait(1.6f));
    for (int i = 0; i < 7; ++i) {
        rotation.pushBack(call([] { effect("sgj_rotation_2.mp3"); }));
        rotation.pushBack(wait(0.4f));
    }
    rotation.pushBack(call([] { effect("sgj_rotation_3.mp3"); }));
    // The sounds run beside the light on their own clock: seven beats from 1.6 s on, the closing
    // sound at 4.4 s.
    host_.showNode()->runAction(eng::Sequence::create(rotation));

    const int target = lamps_.front().cell;
    // Together with the 15 starting and 25 slowing steps this makes 120 steps, five full turns,
    // plus the way to the target. From cell 3 to cell 10 it is 87 fast steps, 127 in all, which
    // ends 7 cells on. The smallest value is 57, so the cast never sees a negative number.
    const unsigned fast = static_cast<unsigned>(target - litCell_ + 80);
    Steps chain;
    // The ease needs an interval action. steps() returns either a repeat or a delay, and both are
    // intervals, so the cast holds.
    chain.pushBack(eng::EaseCubicActionIn::create(
        static_cast<eng::ActionInterval*>(steps(15, 0.06f, [this] { animalBeCheck(); }))));
    chain.pushBack(steps(fast, 0.02f, [this] { animalBeCheck(); }));
    chain.pushBack(eng::EaseCubicActionOut::create(
        static_cast<eng::ActionInterval*>(steps(25, 0.1f, [this] { jiansuBeCheck(); }))));
    chain.pushBack(call([this] { firstLanding(); }));
    chain.pushBack(wait(2));
    // Built now, not when the light lands, so kind and lamps must already be those of this draw.
    chain.pushBack(prizePart(result_.kind));
    chain.pushBack(call([this] { showResultSG(); }));
    eng::Action* run = eng::Sequence::create(chain);
    run->setTag(kRunTag);
    host_.showNode()->runAction(run);
}

void SGJRingRun::firstLanding() {
    const int cell = lamps_.front().cell;
    // Sets the position outright, so the lamp phases start from the exact cell whatever the steps
    // did.
    litCell_ = cell;
    if (SGJSGItem::isLucky(cell)) {
        effect("sgj_rotation_stop_special.mp3");
        luckyFlash(cell);
    } else {
        effect("sgj_rotation_stop_normal.mp3");
    }
    board_.cell(cell)->beSelected(true);
    board_.cell(cell)->playEffectByDelay(1);
    // Kind 11 shows these wins later, together with its display in prizePart.
    if (result_.kind != 11) showAllPlayerWinInfoByIndex(0);
}

void SGJRingRun::luckyFlash(int cell) {
    SGJSGItem* here = board_.cell(cell);
    // Half a ring away: cell 0 pairs with 12, and 12 with 0.
    SGJSGItem* opposite = board_.cell((cell + 12) % SGJSGItem::kRingCells);
    eng::RefPtr<SGJSGItem> keepHere(here), keepOpposite(opposite);
    // Builds a new action on each call, as the sequence below needs two separate ones.
    auto swap = [here, opposite](bool toOpposite) {
        return call([here, opposite, toOpposite] {
            opposite->beSelected(toOpposite);
            here->beSelected(!toOpposite);
        });
    };
    // Five swaps of 0.4 s after a one second pause. The last half turns the light back, so the
    // landing cell ends lit and the opposite one dark. It lasts 3 s, and the prize displays that
    // start soonest after this wait just as long, apart from kind 11.
    host_.showNode()->runAction(eng::Sequence::create(
        wait(1),
        eng::Repeat::create(eng::Sequence::create(swap(true), wait(0.2f), swap(false), wait(0.2f), nullptr), 5),
        nullptr));
    // The sounds fill the same two seconds as the swaps: five of one kind, then five of the other.
    host_.showNode()->runAction(eng::Sequence::create(
        wait(1),
        eng::Repeat::create(
            eng::Sequence::create(call([] { effect("sgj_light_glint_luck.mp3"); }), wait(0.2f), nullptr), 5),
        eng::Repeat::create(eng::Sequence::create(call([] { effect("sgj_light_glint_all.mp3"); }), wait(0.2f), nullptr),
                            5),
        nullptr));
}

// Moves the light from lamp k - 1 to lamp k. `k` starts at 1 and must be below the number of
// lamps, which prizePart checks beforehand.
eng::FiniteTimeAction* SGJRingRun::lampPhase(int k) {
    const int from = lamps_[static_cast<size_t>(k - 1)].cell;
    const int to = lamps_[static_cast<size_t>(k)].cell;
    // The direction alternates, with odd lamps run backwards and even ones forwards.
    const bool backwards = k % 2 == 1;
    // Steps in the chosen direction, with 24 added to avoid a negative remainder. Backwards from 5
    // to 20 is (5 - 20 + 24) % 24 = 9; forwards from 20 to 3 is 7.
    const unsigned n = static_cast<unsigned>(backwards ? (from - to + 24) % 24 : (to - from + 24) % 24);
    return eng::Sequence::create(call([this, k, from] {
                                     resumeNiDengEffect();
                                     // Only the first landing's cell is darkened as the light
                                     // leaves it. Cells reached later stay lit, so the won lamps
                                     // gather on the ring.
                                     if (k == 1) board_.cell(from)->beSelected(false);
                                 }),
                                 backwards ? steps(n, 0.02f, [this] { nidengBeCheck(); })
                                           : steps(n, 0.02f, [this] { animalBeCheck(); }),
                                 call([this, k] { landLamp(k); }), nullptr);
}

void SGJRingRun::landLamp(int k) {
    pauseNiDengEffect();
    const int kind = result_.kind;
    const int cell = lamps_[static_cast<size_t>(k)].cell;
    // The next phase counts its steps from this cell.
    litCell_ = cell;
    board_.cell(cell)->beSelected(true);
    effect(kind == 10 ? "sgj_light_shot_stop.mp3" : "sgj_reward_type.mp3");
    board_.cell(cell)->playEffectByDelay(1);
    // Each lamp turns one more digit to 1 from the left, so the banner flips exactly one new mark
    // per landing.
    if (kind == 2 || kind == 3) prizes_.showBannerWithState(kind, k == 1 ? 1100 : (k == 2 ? 1110 : 1111));
    if (kind == 4) prizes_.showBannerWithState(kind, k == 1 ? 11000 : (k == 2 ? 11100 : (k == 3 ? 11110 : 11111)));
    if (kind >= 6 && kind <= 9) placeCopy(cell, k);
    if (kind == 5) {
        // The corner's copy takes place 0 and the side run fills the places after it. Its wins
        // wait until the side run has finished.
        placeCopy(cell, 0);
        if (SGJXiaZhuItem* b = board_.betButtonOfCell(cell)) b->beSelected();
        return;
    }
    if (kind == 10) {
        // The wins of this kind appear when the rolling number stops, so the common call below is
        // skipped.
        kittenRoll();
        return;
    }
    showAllPlayerWinInfoByIndex(k);
}

void SGJRingRun::placeCopy(int cell, int place) {
    SGJSGItem* copy = SGJSGItem::createByIndex(cell);
    if (!copy) return;
    copy->setName("gridCopy");
    // Kinds 6 to 9 pass the lamp number, which starts at 1, and so move back one to fill the grid
    // from 0. Kind 5 has its corner at 0 and uses the place as it is.
    copy->setPosition(place == 0 ? gridPlace(0) : (result_.kind == 5 ? gridPlace(place) : gridPlace(place - 1)));
    addChild(copy, 6);
    host_.keepForRound(copy);
}

// Lights the six cells after the corner, one every two seconds. It takes 11 s, as the last cell
// has no closing wait.
eng::FiniteTimeAction* SGJRingRun::sideRun() {
    const int corner = lamps_[1].cell;
    Steps run;
    for (int j = 0; j < 6; ++j) {
        // The remainder carries the run past the end of the ring to cell 0.
        const int cell = (corner + 1 + j) % SGJSGItem::kRingCells;
        run.pushBack(call([this, cell] {
            board_.cell(cell)->beSelected(true);
            // The counter grows only when a copy is placed, so a lucky cell leaves no gap in the
            // grid. runCircle sets it back to 0.
            if (!SGJSGItem::isLucky(cell)) placeCopy(cell, ++gridPlace_);
            if (SGJXiaZhuItem* b = board_.betButtonOfCell(cell)) b->beSelected();
            board_.cell(cell)->playEffectByDelay(1.5f);
            effect("sgj_light_zhsh.mp3");
        }));
        run.pushBack(wait(1));
        run.pushBack(call([this, j] {
            effect("sgj_reward_type.mp3");
            // The whole side shares the wins of lamp 1, shown once after the sixth cell.
            if (j == 5) showAllPlayerWinInfoByIndex(1);
        }));
        if (j < 5) run.pushBack(wait(1));
    }
    return eng::Sequence::create(run);
}

// Shows a copy of the landed cell with a rolling number beside it, which stops at the draw's
// multiplier. The roll takes 5.5 s, and prizePart leaves 8 s for it.
void SGJRingRun::kittenRoll() {
    const int cell = lamps_[1].cell;
    if (SGJXiaZhuItem* b = board_.betButtonOfCell(cell)) b->beSelected();
    pauseNiDengEffect();
    effect("sgj_light_shot_stop.mp3");
    SGJSGItem* copy = SGJSGItem::createByIndex(cell);
    if (!copy) return;
    copy->setName("kittenCopy");
    copy->setPosition(450, 305);
    addChild(copy, 6);
    host_.keepForRound(copy);
    eng::Label* x = ScreenArt::ttf("X", 40);
    // Placed from the copy's own size, so the text stands to its right at half height and moves
    // with it.
    x->setPosition(copy->getContentSize().width + 20, copy->getContentSize().height / 2);
    copy->addChild(x);
    eng::Label* number = ScreenArt::ttf("4", 60);
    number->setTextColor(eng::Color4B(255, 232, 118, 255));
    number->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    number->setPosition(copy->getContentSize().width + 60, copy->getContentSize().height / 2);
    number->setName("kittenNumber");
    copy->addChild(number);
    Steps roll;
    roll.pushBack(wait(1.5f));
    for (int i = 0; i < 20; ++i) {
        roll.pushBack(call([number] {
            // These numbers are only for show; the real multiplier replaces them at the end.
            number->setString(std::to_string(1 + ScreenArt::rnd(50)));
            effect("sgj_contrast_score.mp3");
        }));
        roll.pushBack(wait(0.2f));
    }
    // Taken when the roll starts, so the number shown at the end belongs to this draw.
    const int multiplier = result_.multiplier;
    roll.pushBack(call([this, number, multiplier] {
        number->setString(std::to_string(multiplier));
        effect("sgj_reward_type.mp3");
        if (lamps_.size() >= 2) seats_.showMyLampWin(lamps_[1]);
    }));
    // The label runs its own roll, so the captured pointer lasts as long as the action does.
    number->runAction(eng::Sequence::create(roll));
}

void SGJRingRun::showAllPlayerWinInfoByIndex(int k) {
    // An index without a lamp is ignored.
    if (k < 0 || static_cast<size_t>(k) >= lamps_.size()) return;
    const SGJLamp& lamp = lamps_[static_cast<size_t>(k)];
    seats_.showLampWins(lamp, result_.userIds);
    // Not every cell has a bet button, so the lookup may give null.
    if (SGJXiaZhuItem* b = board_.betButtonOfCell(lamp.cell)) b->beSelected();
}

eng::FiniteTimeAction* SGJRingRun::display(int kind) {
    // Wrapped in a call so that the prize shows when the chain gets there, not while the chain is
    // being built.
    return call([this, kind] {
        effect("sgj_reward_type.mp3");
        prizes_.showPrize(kind);
    });
}

// Puts together the steps between the first landing and the result. It returns a short wait and
// never null, so the result still follows when there is no prize part.
eng::FiniteTimeAction* SGJRingRun::prizePart(int kind) {
    const int needed = furtherLamps(kind);
    // A kind needs its further lamps plus the first one: kind 7 needs 8, and with 7 or fewer it is
    // skipped. Checking here keeps the lamp indexes below within the list.
    if (kind == 0 || kind > SGJPrizeShows::kPrizeKinds || static_cast<int>(lamps_.size()) <= needed) {
        // Kind 0 is the ordinary draw and is skipped without a log line, as runCircle has made
        // sure of one lamp.
        if (kind > SGJPrizeShows::kPrizeKinds || static_cast<int>(lamps_.size()) <= needed) {
            UICtr::MyLog(("sgj: prize kind " + std::to_string(kind) + " with " + std::to_string(lamps_.size()) +
                          " lamps shows no prize part")
                             .c_str());
        }
        return wait(0.1f);
    }
    Steps s;
    // Adds lamp phases `first` to `last`, each followed by a pause for its sound and wins.
    auto lampsThen = [&](int first, int last, float after) {
        for (int k = first; k <= last; ++k) {
            s.pushBack(lampPhase(k));
            s.pushBack(wait(after));
        }
    };
    switch (kind) {
    case 1:
        s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(4));
        lampsThen(1, 1, 2);
        break;
    case 2:
    case 3:
        s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(6));
        lampsThen(1, 3, 2);
        break;
    case 4:
        s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(4));
        lampsThen(1, 4, 2);
        break;
    case 5:
        // The side run starts from a corner, so a draw with any other second lamp gets no prize
        // part.
        if (!SGJSGItem::isCorner(lamps_[1].cell)) return wait(0.1f);
        s.pushBack(wait(1)), s.pushBack(wait(3)), s.pushBack(display(kind)), s.pushBack(wait(4));
        lampsThen(1, 1, 2);
        s.pushBack(sideRun());
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        s.pushBack(wait(1)), s.pushBack(display(kind));
        // The pauses follow the displays: kind 6, for one, needs 3.4 s for its pop and three
        // rounds of frames.
        s.pushBack(wait(kind == 6 ? 4 : (kind == 8 ? 6 : 3)));
        lampsThen(1, kind, 2);
        break;
    case 10:
        s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(4));
        lampsThen(1, 1, 8);
        break;
    case 11:
        s.pushBack(wait(2));
        s.pushBack(call([this] {
            effect("sgj_reward_type.mp3");
            prizes_.showPrize(11);
            showAllPlayerWinInfoByIndex(0);
        }));
        s.pushBack(wait(4));
        s.pushBack(call([this] {
            // Only lights cells and bet buttons; the wins were already shown with the display four
            // seconds earlier.
            for (int cell : kBigFruitCells) {
                board_.cell(cell)->beSelected(true);
                if (SGJXiaZhuItem* b = board_.betButtonOfCell(cell)) b->beSelected();
            }
        }));
        break;
    // The box takes 3.7 s to open and go, so the result comes after it has left.
    case 12: s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(5)); break;
    default: return wait(0.1f);
    }
    return eng::Sequence::create(s);
}

void SGJRingRun::showResultSG() {
    addResultRecord();
    const int kind = result_.kind;
    auto prizeMusic = [] {
        UICtr::shareUICtr()->playBackgroundMusic(
            MediaKit::frameName("sgj_result_sp%d.mp3", static_cast<int>(ScreenArt::rnd(5)) + 1).c_str(), false);
    };
    if (kind == 5) {
        // The music starts ten seconds later for this kind, as a separate action that does not
        // hold up the run.
        host_.showNode()->runAction(eng::Sequence::create(wait(10), call(prizeMusic), nullptr));
    } else if (kind > 0 && kind <= SGJPrizeShows::kPrizeKinds) {
        prizeMusic();
    }
    // Prize kinds have had their display and end here. Kind 0 and kinds above 12 go on to the
    // ordinary picture.
    if (kind != 0 && kind <= SGJPrizeShows::kPrizeKinds) return;
    const int cell = lamps_.front().cell;
    if (const char* sound = resultSound(cell)) UICtr::shareUICtr()->playBackgroundMusic(sound, false);
    if (SGJXiaZhuItem* b = board_.betButtonOfCell(cell)) b->beSelected();
    eng::Sprite* picture = ScreenArt::sprite(kResultPictures[cell]);
    picture->setTag(kResultPictureTag);
    picture->setName("resultPicture");
    picture->setPosition(460, 390);
    addChild(picture, 7);
    host_.keepForRound(picture);
    eng::Label* odds = ScreenArt::ttf("X " + std::to_string(SGJSGItem::getBeiLvByIndex(cell)), 40);
    odds->setTextColor(eng::Color4B(255, 232, 118, 255));
    odds->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    odds->setAnchorPoint(eng::Vec2(0, 0.5f));
    // With the anchor on its left edge the text begins exactly at the picture's right border,
    // however many digits it has.
    odds->setPosition(picture->getContentSize().width, picture->getContentSize().height / 2);
    odds->setName("resultOdds");
    // As a child the odds grow and move with the picture.
    picture->addChild(odds);
    picture->setScale(0);
    // Pops up in 0.25 s, stands for two seconds, then rises by 120. Nothing here removes it, which
    // is why it was put on the round's list.
    picture->runAction(eng::Sequence::create(
        popTo(1.3f, 0.15f, 0.1f), wait(2), eng::MoveBy::create(0.2f, eng::Vec2(0, 120)), wait(0.5f), wait(2), nullptr));
}

void SGJRingRun::addResultRecord() {
    const int kind = result_.kind;
    // One number range holds both sorts of result: cells use 0 to 23 and prize kinds 1 to 12 use
    // 24 to 35, so kind 3 is stored as 26. A kind above 12 is stored by its cell, matching the
    // picture shown for it.
    board_.addHistory((kind == 0 || kind > SGJPrizeShows::kPrizeKinds) ? lamps_.front().cell : 23 + kind);
}

} // namespace sgj
