// The draw of the fruit machine, from the result the table keeps: the lamp runs round the ring and
// stops on the server's cell; a special prize runs further lamps, each with its banner, copy on the
// grid or kitten roll; every landed lamp updates the seats' win figures; at the end the result
// picture and sound show and the history strip gets its entry. It is one chain of engine actions
// on the table (tag 888), stopped at every status change.
#include <string>

#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "minigames/fruit_machine/SGJGameLayer.h"
#include "minigames/fruit_machine/SGJPlayerFrame.h"
#include "minigames/fruit_machine/SGJSGItem.h"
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
    // Callers can ask for no repetition at all: lampPhase does so when two lamps in a row stop on
    // the same cell.
    if (n == 0) return wait(0);
    return eng::Repeat::create(eng::Sequence::create(wait(each), call(std::move(step)), nullptr), n);
}

// How many further lamps a prize kind runs (kind 5: the corner and the side run come from lamp 1).
int furtherLamps(int kind) {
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
    // These kinds run as many further lamps as their number, so with the first lamp the result
    // must hold one more: kind 9 needs ten entries in lamps_. Kinds that fall to the default get
    // by with the first lamp.
    case 9: return kind;
    default: return 0;
    }
}

// The grid places of the copies of kinds 6..9 and of the cross-the-four-seas side run.
eng::Vec2 gridPlace(int m) {
    // Five places to a row, rows going down: place 7 is column 2 of row 1, at x 315 + 188 = 503
    // and y 350 - 80 = 270.
    return {315.0f + 94.0f * static_cast<float>(m % 5), 350.0f - 80.0f * static_cast<float>(m / 5)};
}

// The result pictures and sounds of an ordinary draw, by cell.
const char* resultSound(int cell) {
    // Several cells share a bet and so a sound. A cell whose index is none of 0..7 gives null, and
    // showResultSG then plays nothing.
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

// Indexed directly by ring cell, so the order must follow the ring. The two goodLuck pictures
// stand at 0 and 12, half a ring apart.
const char* const kResultPictures[SGJSGItem::kRingCells] = {
    "sgj_jx_goodLuckBlue.png", "sgj_jx_pingguo.png", "sgj_jx_cengzi.png",   "sgj_jx_cengzi.png",
    "sgj_jx_lingdang.png",     "sgj_jx_77.png",      "sgj_jx_77.png",       "sgj_jx_pingguo.png",
    "sgj_jx_mugua.png",        "sgj_jx_mugua.png",   "sgj_jx_xingxing.png", "sgj_jx_xingxing.png",
    "sgj_jx_goodLuckRed.png",  "sgj_jx_pingguo.png", "sgj_jx_lingdang.png", "sgj_jx_cengzi.png",
    "sgj_jx_lingdang.png",     "sgj_jx_bar50.png",   "sgj_jx_bar100.png",   "sgj_jx_pingguo.png",
    "sgj_jx_pingguo.png",      "sgj_jx_mugua.png",   "sgj_jx_xigua.png",    "sgj_jx_xigua.png",
};

// The display pictures of the prize kinds 1..11 and where they stand.
struct PrizeLook {
    // Rows are found by kind - 1. Kind 12 has no row, which is why showPrize deals with it before
    // reading the table.
    const char* picture;
    float y;
};
const PrizeLook kPrizeLooks[11] = {
    {"sgj_shandianIcon.png", 405},      {"sgj_xiaosanyuan_1.png", 390},    {"sgj_dasanyuan_3.png", 390},
    {"sgj_dasixi_12.png", 390},         {"sgj_zongHengSiHai_1.png", 390},  {"sgj_liuliudashun_1.png", 390},
    {"sgj_qixinggaozhaoIcon.png", 390}, {"sgj_bafangjinbaoIcon.png", 390}, {"sgj_jiuLianBaoDengIcon.png", 300},
    {"sgj_xiaoMaoBianShen_0.png", 455}, {"sgj_damanguan_7.png", 390},
};

// The banner marks of kinds 2..4: grey and coloured pictures and places, leftmost first.
struct Mark {
    // The place in the array decides which digit of the banner's state belongs to the mark; see
    // showBannerWithState.
    const char* grey;
    const char* colour;
    float x, y;
};
const Mark kXiaoSanYuan[3] = {{"sgj_xsyLeftHui.png", "sgj_xsyLeftColor.png", 100, 206},
                              {"sgj_xsyCenterHui.png", "sgj_xsyCenterColor.png", 220, 240},
                              {"sgj_xsyRightHui.png", "sgj_xsyRightColor.png", 328, 205}};
const Mark kDaSanYuan[3] = {{"sgj_dsyLeftHui.png", "sgj_dsyLeftColor.png", 118, 192},
                            {"sgj_dsyCenterHui.png", "sgj_dsyCenterColor.png", 215, 220},
                            {"sgj_dsyRightHui.png", "sgj_dsyRightColor.png", 340, 185}};
const Mark kDaSiXi[4] = {{"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 78, 180},
                         {"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 158, 208},
                         {"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 283, 207},
                         {"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 365, 180}};

// The fourteen big-fruit cells the grand slam lights.
const int kBigFruitCells[14] = {1, 3, 4, 6, 7, 9, 10, 13, 15, 16, 18, 19, 21, 22};

eng::FiniteTimeAction* popTo(float peak, float up, float down) {
    return eng::Sequence::create(eng::ScaleTo::create(up, peak), eng::ScaleTo::create(down, 1), nullptr);
}

// The frames of `pattern` from `first` to `last` played once (null without frames).
eng::FiniteTimeAction* playOnce(const char* pattern, int first, int last, float delay) {
    return ScreenArt::once(ScreenArt::frames(pattern, first, last, delay));
}

// A particle system of the writable folder, or an empty node where it cannot be read.
eng::Node* particles(const char* file, const char* name) {
    // Callers set the position and add the node without a test, so a failed load has to give them
    // a plain node rather than null.
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(eng::FileUtils::getInstance()->getWritablePath() +
                                                                 file);
    eng::Node* node = p ? static_cast<eng::Node*>(p) : eng::Node::create();
    // Grouped particles move along with their emitter instead of staying where they were born.
    if (p) p->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
    node->setName(name);
    return node;
}

// The three letters of the banners of kinds 2, 3 and 4, leftmost first, and where they stand.
const char* const kLetters[3][3] = {{"sgj_font_greenXiao.png", "sgj_font_greenSan.png", "sgj_font_greenYuan.png"},
                                    {"sgj_font_yellowDa.png", "sgj_font_yellowSan.png", "sgj_font_yellowYuan.png"},
                                    {"sgj_font_purpleDa.png", "sgj_font_purpleSi.png", "sgj_font_purpleXi.png"}};
const float kLetterX[3][3] = {{95, 220, 345}, {100, 220, 340}, {97, 220, 340}};

} // namespace

// Null for kinds outside 1..11, and also for a kind whose picture has not been shown yet, because
// prizeNode creates the nodes on first use.
eng::Node* SGJGameLayer::getPrizeNode(int kind) const {
    return kind >= 1 && kind <= 11 ? prizeNodes_[static_cast<size_t>(kind - 1)] : nullptr;
}

void SGJGameLayer::animalBeCheck() {
    // One cell forward, with 23 followed by 0.
    litCell_ = (litCell_ + 1) % SGJSGItem::kRingCells;
    ++lampSteps_;
    getCell(litCell_)->showDeng();
}

void SGJGameLayer::nidengBeCheck() {
    // Adding 23 steps back by one without a negative remainder: cell 0 goes to 23, where a plain
    // -1 would index outside the ring.
    litCell_ = (litCell_ + SGJSGItem::kRingCells - 1) % SGJSGItem::kRingCells;
    ++lampSteps_;
    getCell(litCell_)->showDeng();
}

void SGJGameLayer::jiansuBeCheck() {
    const int target = lamps_.empty() ? litCell_ : lamps_.front().cell;
    // Past the twentieth slow step the lamp stays put once it is on the target, so calls left over
    // in the repetition do not carry it further.
    if (slowSteps_ > 20 && litCell_ == target) return;
    const int old = slowSteps_++;
    litCell_ = (litCell_ + 1) % SGJSGItem::kRingCells;
    ++lampSteps_;
    float lit = 0.15f;
    // The lamp glows longer as it slows: 0.15 seconds for the first 20 steps, then 0.25, 0.35 and
    // 0.45, and 0.8 for step 24, the one before the last. Step 25 gets (24 - 19) × 0.1 + 0.15 =
    // 0.65.
    if (slowSteps_ == 24) {
        lit = 0.8f;
    } else if (slowSteps_ > 20) {
        lit = static_cast<float>(old - 19) * 0.1f + 0.15f;
    }
    getCell(litCell_)->showDengAsTime(lit);
}

void SGJGameLayer::resumeNiDengEffect() {
    // Stops the former sound first, because lampSound_ holds a single id and overwriting it would
    // leave that sound with nobody to stop it.
    pauseNiDengEffect();
    lampSound_ = UICtr::playEffectAtWritePath(
        MediaKit::frameName("sgj_light_shot_move%d.mp3", lampSoundNumber_).c_str(), false, true);
}

void SGJGameLayer::pauseNiDengEffect() {
    if (lampSound_ != 0) eng::AudioEngine::getInstance()->stopEffect(lampSound_);
    // 0 stands for no sound, so a second pause does nothing.
    lampSound_ = 0;
}

// Builds the whole draw in advance as one chain and starts it. The step counts are fixed now, but
// landLamp, sideRun and the result read lamps_ and result_ again as the chain runs, so both must
// stay unchanged until it ends.
void SGJGameLayer::runCircle(float) {
    if (lamps_.empty()) return;
    for (SGJSGItem* c : cells_) c->beSelected(false);
    // The old chain goes before the counters are reset, or its remaining steps would go on
    // counting in the new draw.
    stopActionByTag(kRunTag);
    slowSteps_ = 0;
    lampSteps_ = 0;
    gridPlace_ = 0;
    // The mask leaves 0..7, so one of eight files numbered 1 to 8 is picked.
    effect(MediaKit::frameName("sgj_rotation_1_%d.mp3", static_cast<int>(ScreenArt::rnd(0x10000) & 7) + 1).c_str());
    Steps rotation;
    // The sounds run beside the lamp as a separate action; the last one starts after 1.6 + 7 × 0.4
    // = 4.4 seconds.
    rotation.pushBack(wait(1.6f));
    for (int i = 0; i < 7; ++i) {
        rotation.pushBack(call([] { effect("sgj_rotation_2.mp3"); }));
        rotation.pushBack(wait(0.4f));
    }
    rotation.pushBack(call([] { effect("sgj_rotation_3.mp3"); }));
    runAction(eng::Sequence::create(rotation));

    const int target = lamps_.front().cell;
    // Together with the 15 steps before and the 25 after, this makes target - litCell_ + 120, five
    // full rounds plus the distance. From cell 3 to cell 10 it is 87 steps, and 15 + 87 + 25 = 127
    // = 5 × 24 + 7. The 80 also keeps the number positive when the target lies behind the lamp, so
    // the cast to unsigned holds.
    const unsigned fast = static_cast<unsigned>(target - litCell_ + 80);
    Steps chain;
    chain.pushBack(eng::EaseCubicActionIn::create(
        static_cast<eng::ActionInterval*>(steps(15, 0.06f, [this] { animalBeCheck(); }))));
    chain.pushBack(steps(fast, 0.02f, [this] { animalBeCheck(); }));
    chain.pushBack(eng::EaseCubicActionOut::create(
        static_cast<eng::ActionInterval*>(steps(25, 0.1f, [this] { jiansuBeCheck(); }))));
    chain.pushBack(call([this] { firstLanding(); }));
    chain.pushBack(wait(2));
    // Called while the chain is being built, so the choice of prize part depends on the lamps
    // present at the start.
    chain.pushBack(prizePart(result_.kind));
    chain.pushBack(call([this] { showResultSG(); }));
    eng::Action* run = eng::Sequence::create(chain);
    run->setTag(kRunTag);
    runAction(run);
}

void SGJGameLayer::firstLanding() {
    const int cell = lamps_.front().cell;
    // Set outright, so the further lamps and the next draw start from the server's cell even if
    // the counted steps had ended elsewhere.
    litCell_ = cell;
    if (SGJSGItem::isLucky(cell)) {
        effect("sgj_rotation_stop_special.mp3");
        luckyFlash(cell);
    } else {
        effect("sgj_rotation_stop_normal.mp3");
    }
    getCell(cell)->beSelected(true);
    getCell(cell)->playEffectByDelay(1);
    // The grand slam holds its win figures back; prizePart shows them together with the banner.
    if (result_.kind != 11) showAllPlayerWinInfoByIndex(0);
}

void SGJGameLayer::luckyFlash(int cell) {
    SGJSGItem* here = getCell(cell);
    // Half a ring further on: from 0 to 12, and from 12 back to 0.
    SGJSGItem* opposite = getCell((cell + 12) % SGJSGItem::kRingCells);
    eng::RefPtr<SGJSGItem> keepHere(here), keepOpposite(opposite);
    auto swap = [here, opposite](bool toOpposite) {
        return call([here, opposite, toOpposite] {
            opposite->beSelected(toOpposite);
            here->beSelected(!toOpposite);
        });
    };
    runAction(eng::Sequence::create(
        wait(1),
        eng::Repeat::create(eng::Sequence::create(swap(true), wait(0.2f), swap(false), wait(0.2f), nullptr), 5),
        nullptr));
    runAction(eng::Sequence::create(
        wait(1),
        eng::Repeat::create(
            eng::Sequence::create(call([] { effect("sgj_light_glint_luck.mp3"); }), wait(0.2f), nullptr), 5),
        eng::Repeat::create(eng::Sequence::create(call([] { effect("sgj_light_glint_all.mp3"); }), wait(0.2f), nullptr),
                            5),
        nullptr));
}

// The way of lamp k from where lamp k - 1 stopped. Needs k from 1 up to the last index of lamps_,
// which prizePart checks before it builds any phase.
eng::FiniteTimeAction* SGJGameLayer::lampPhase(int k) {
    const int from = lamps_[static_cast<size_t>(k - 1)].cell;
    const int to = lamps_[static_cast<size_t>(k)].cell;
    // Odd lamps run backwards and even ones forwards, so the light swings to and fro.
    const bool backwards = k % 2 == 1;
    // Adding 24 before the remainder keeps the distance in 0..23 in either direction. Backwards
    // from 3 to 20 is (3 - 20 + 24) % 24 = 7 steps, by way of 0 and 23; two equal cells give 0 and
    // the lamp lands at once.
    const unsigned n = static_cast<unsigned>(backwards ? (from - to + 24) % 24 : (to - from + 24) % 24);
    return eng::Sequence::create(call([this, k, from] {
                                     resumeNiDengEffect();
                                     // Only the first stop is put out when the further lamps
                                     // begin; the cells where those land stay selected.
                                     if (k == 1) getCell(from)->beSelected(false);
                                 }),
                                 backwards ? steps(n, 0.02f, [this] { nidengBeCheck(); })
                                           : steps(n, 0.02f, [this] { animalBeCheck(); }),
                                 call([this, k] { landLamp(k); }), nullptr);
}

// The end of lamp k's run. The kinds share the landing itself and differ in what follows: banner
// marks for 2 to 4, a copy on the grid for 6 to 9, while 5 and 10 leave early because their wins
// appear later.
void SGJGameLayer::landLamp(int k) {
    pauseNiDengEffect();
    const int kind = result_.kind;
    const int cell = lamps_[static_cast<size_t>(k)].cell;
    litCell_ = cell;
    getCell(cell)->beSelected(true);
    effect(kind == 10 ? "sgj_light_shot_stop.mp3" : "sgj_reward_type.mp3");
    getCell(cell)->playEffectByDelay(1);
    // Each landing turns one more mark on, from the left: the state is a leading 1 and one digit
    // per mark, so 1110 means two of three.
    if (kind == 2 || kind == 3) showBannerWithState(kind, k == 1 ? 1100 : (k == 2 ? 1110 : 1111));
    if (kind == 4) showBannerWithState(kind, k == 1 ? 11000 : (k == 2 ? 11100 : (k == 3 ? 11110 : 11111)));
    if (kind >= 6 && kind <= 9) placeCopy(cell, k);
    if (kind == 5) {
        placeCopy(cell, 0);
        if (SGJXiaZhuItem* b = getXiaZhuItemBySGIndex(cell)) b->beSelected();
        // The win figures wait for the last cell of sideRun.
        return;
    }
    if (kind == 10) {
        kittenRoll();
        // kittenRoll writes my new figure itself, once the multiplier has stopped.
        return;
    }
    showAllPlayerWinInfoByIndex(k);
}

void SGJGameLayer::placeCopy(int cell, int place) {
    SGJSGItem* copy = SGJSGItem::createByIndex(cell);
    if (!copy) return;
    copy->setName("gridCopy");
    // In kind 5 the corner takes place 0 and the side run counts on from 1. Kinds 6 to 9 count
    // their lamps from 1 and have no corner, so lamp 1 goes to place 0 and lamp 9 to place 8.
    copy->setPosition(place == 0 ? gridPlace(0) : (result_.kind == 5 ? gridPlace(place) : gridPlace(place - 1)));
    addChild(copy, 6);
    roundSprites_.pushBack(copy);
}

// Lights the six cells after the corner one by one, wrapping from 23 to 0. It lasts 6 + 5 = 11
// seconds, as the last cell has no pause after it.
eng::FiniteTimeAction* SGJGameLayer::sideRun() {
    const int corner = lamps_[1].cell;
    Steps run;
    for (int j = 0; j < 6; ++j) {
        const int cell = (corner + 1 + j) % SGJSGItem::kRingCells;
        run.pushBack(call([this, cell] {
            getCell(cell)->beSelected(true);
            // A lucky cell gets no copy and does not advance gridPlace_, so the copies stand
            // without a gap. The count starts from the 0 that runCircle set, so the first copy
            // lands on place 1, beside the corner's.
            if (!SGJSGItem::isLucky(cell)) placeCopy(cell, ++gridPlace_);
            if (SGJXiaZhuItem* b = getXiaZhuItemBySGIndex(cell)) b->beSelected();
            getCell(cell)->playEffectByDelay(1.5f);
            effect("sgj_light_zhsh.mp3");
        }));
        run.pushBack(wait(1));
        run.pushBack(call([this, j] {
            effect("sgj_reward_type.mp3");
            // All six cells count as one lamp, so the wins of lamp 1 appear when the last has been
            // lit.
            if (j == 5) showAllPlayerWinInfoByIndex(1);
        }));
        if (j < 5) run.pushBack(wait(1));
    }
    return eng::Sequence::create(run);
}

// The numbers roll for 1.5 + 20 × 0.2 = 5.5 seconds before the real multiplier shows. prizePart
// waits 8 seconds after this lamp, so the result does not come up during the roll.
void SGJGameLayer::kittenRoll() {
    const int cell = lamps_[1].cell;
    if (SGJXiaZhuItem* b = getXiaZhuItemBySGIndex(cell)) b->beSelected();
    pauseNiDengEffect();
    effect("sgj_light_shot_stop.mp3");
    SGJSGItem* copy = SGJSGItem::createByIndex(cell);
    if (!copy) return;
    copy->setName("kittenCopy");
    copy->setPosition(450, 305);
    addChild(copy, 6);
    roundSprites_.pushBack(copy);
    eng::Label* x = ScreenArt::ttf("X", 40);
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
            number->setString(std::to_string(1 + ScreenArt::rnd(50)));
            effect("sgj_contrast_score.mp3");
        }));
        roll.pushBack(wait(0.2f));
    }
    // Taken by value now, so the number shown is that of the draw the roll was started for.
    const int multiplier = result_.multiplier;
    roll.pushBack(call([this, number, multiplier] {
        number->setString(std::to_string(multiplier));
        effect("sgj_reward_type.mp3");
        SGJPlayerFrame* mine = getPFByPos(myPos_);
        // Tested again because the callback runs seconds after the roll was set up, when the seat
        // or the lamps may have changed.
        if (!mine || lamps_.size() < 2) return;
        const int now = lamps_[1].wins[static_cast<size_t>(myPos_ - 1)];
        const int old = mine->winLabelValue();
        mine->getWinGoldsL()->setString(std::to_string(now));
        if (now != old) mine->showAddWinGolds(saturateToInt(int64_t{now} - old));
    }));
    // Runs on the label that its callbacks write to, so the steps end together with the label.
    number->runAction(eng::Sequence::create(roll));
}

void SGJGameLayer::showAllPlayerWinInfoByIndex(int k) {
    // An index beyond the lamps of this result is ignored, so no seat is touched.
    if (k < 0 || static_cast<size_t>(k) >= lamps_.size()) return;
    const SGJLamp& lamp = lamps_[static_cast<size_t>(k)];
    for (int s = 1; s <= static_cast<int>(kSeatCount); ++s) {
        SGJPlayerFrame* f = getPFByPos(s);
        Player* p = f->getPlayer();
        // The figures belong to the users who were in the draw. An empty seat, or one that has
        // changed hands since, is passed over.
        if (!p || static_cast<uint32_t>(p->getUserId()) != result_.userIds[static_cast<size_t>(s - 1)]) continue;
        const int old = f->winLabelValue();
        // wins holds the total up to this lamp, not what the lamp adds: going from 20 to 50 writes
        // 50 and floats 30.
        const int now = lamp.wins[static_cast<size_t>(s - 1)];
        f->getWinGoldsL()->setString(std::to_string(now));
        if (now != old) f->showAddWinGolds(saturateToInt(int64_t{now} - old));
    }
    // Runs even when no seat had a matching player, since the landed cell's bet lights for the
    // whole table.
    if (SGJXiaZhuItem* b = getXiaZhuItemBySGIndex(lamp.cell)) b->beSelected();
}

eng::FiniteTimeAction* SGJGameLayer::display(int kind) {
    return call([this, kind] {
        effect("sgj_reward_type.mp3");
        showPrize(kind);
    });
}

// Returns the middle piece of the chain, or a short wait where there is no prize to show, so
// runCircle can add the result in either case.
eng::FiniteTimeAction* SGJGameLayer::prizePart(int kind) {
    const int needed = furtherLamps(kind);
    // lampPhase indexes lamps_ while the chain is being built, so the count has to be checked
    // first. Kind 4 needs five lamps; with four, 4 <= 4 and the prize part is left out.
    if (kind == 0 || kind > kPrizeKinds || static_cast<int>(lamps_.size()) <= needed) {
        // Kind 0 is the ordinary draw and passes in silence as long as it has a lamp; a log line
        // is written for an unknown kind or too few lamps.
        if (kind > kPrizeKinds || static_cast<int>(lamps_.size()) <= needed) {
            UICtr::MyLog(("sgj: prize kind " + std::to_string(kind) + " with " + std::to_string(lamps_.size()) +
                          " lamps shows no prize part")
                             .c_str());
        }
        return wait(0.1f);
    }
    Steps s;
    // Appends lamps first to last, each followed by a pause of `after` seconds in which its win
    // figures can be seen.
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
        // The side run starts from lamp 1, so it makes sense only if that lamp lies on a corner;
        // otherwise the whole prize part is dropped.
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
        s.pushBack(wait(kind == 6 ? 4 : (kind == 8 ? 6 : 3)));
        lampsThen(1, kind, 2);
        break;
    case 10:
        s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(4));
        // The long pause covers the 5.5 seconds that kittenRoll takes.
        lampsThen(1, 1, 8);
        break;
    case 11:
        s.pushBack(wait(2));
        // The figures that firstLanding held back come up with the banner here, and the big-fruit
        // cells and their bets light four seconds later.
        s.pushBack(call([this] {
            effect("sgj_reward_type.mp3");
            showPrize(11);
            showAllPlayerWinInfoByIndex(0);
        }));
        s.pushBack(wait(4));
        s.pushBack(call([this] {
            for (int cell : kBigFruitCells) {
                getCell(cell)->beSelected(true);
                if (SGJXiaZhuItem* b = getXiaZhuItemBySGIndex(cell)) b->beSelected();
            }
        }));
        break;
    // The treasure box takes 0.1 + 1 + 2.6 = 3.7 seconds and removes itself within this wait.
    case 12: s.pushBack(wait(1)), s.pushBack(display(kind)), s.pushBack(wait(5)); break;
    default: return wait(0.1f);
    }
    return eng::Sequence::create(s);
}

void SGJGameLayer::showGlow() { glow_->setVisible(true); }

eng::Sprite* SGJGameLayer::prizeNode(int kind, const char* picture, const eng::Vec2& at) {
    // One node for each kind, made at the first show and used again in later draws. `picture`
    // counts only at that first time; afterwards the node keeps the frame it last showed.
    eng::Node*& slot = prizeNodes_[static_cast<size_t>(kind - 1)];
    if (!slot) {
        eng::Sprite* s = ScreenArt::sprite(picture);
        s->setName("prize" + std::to_string(kind));
        addChild(s, 6);
        slot = s;
    }
    auto* s = static_cast<eng::Sprite*>(slot);
    // The node may still carry endless actions from its last show, as kinds 10 and 11 do, and
    // these would run along with the new ones.
    s->stopAllActions();
    s->setPosition(at);
    s->setVisible(true);
    // Starts at nothing, because the kinds bring the picture in by scaling it up.
    s->setScale(0);
    return s;
}

void SGJGameLayer::showPrize(int kind) {
    showGlow();
    // Has to come before the look-up: the table has eleven rows, and kind - 1 would be 11, one
    // past the end.
    if (kind == 12) {
        eng::Sprite* box = ScreenArt::sprite("sgj_el_boxClose.png");
        box->setName("treasureBox");
        box->setPosition(503, 360);
        addChild(box, 6);
        roundSprites_.pushBack(box);
        box->runAction(eng::Sequence::create(
            wait(0.1f), call([box] { box->setSpriteFrame("sgj_el_boxOpenUp.png"); }), wait(1), call([box] {
                static const char* const kChars[4] = {"sgj_el_mei.png", "sgj_el_you.png", "sgj_el_zhong.png",
                                                      "sgj_el_jiang.png"};
                for (int i = 0; i < 4; ++i) {
                    eng::Sprite* c = ScreenArt::sprite(kChars[i]);
                    // The four characters stand 70 apart, from x 60 to 270. Each starts 0.2
                    // seconds after the one before and drops from y 300 to 100, so the last is
                    // down after 0.8 seconds, well before the box goes.
                    c->setPosition(60.0f + 70.0f * i, 300);
                    c->setVisible(false);
                    box->addChild(c);
                    c->runAction(eng::Sequence::create(wait(0.2f * i), eng::Show::create(),
                                                       eng::MoveBy::create(0.2f, eng::Vec2(0, -200)), nullptr));
                }
            }),
            wait(2.6f), eng::RemoveSelf::create(), nullptr));
        return;
    }
    const PrizeLook& look = kPrizeLooks[kind - 1];
    eng::Sprite* node = prizeNode(kind, look.picture, eng::Vec2(503, look.y));
    const float peak = (kind == 1 || kind == 5 || kind == 6) ? 1.2f : 1.3f;
    const float up = (kind == 1 || kind == 5 || kind == 6) ? 0.3f : 0.15f;
    const float down = (kind == 7) ? 0.15f : 0.1f;
    switch (kind) {
    case 1:
    case 5: {
        if (kind == 1) {
            eng::Sprite* bolt = ScreenArt::sprite("sgj_shandian_2.png");
            bolt->setName("prizeFlash");
            bolt->setPosition(503, 405);
            addChild(bolt, 7);
            bolt->runAction(ScreenArt::sequence({playOnce("sgj_shandian_%d.png", 2, 10, 0.1f), ScreenArt::removeIt()}));
        }
        // playOnce gives null when there are no frames, and a null in the list below would end the
        // sequence there. The zero wait keeps the shrinking and the hiding of the glow.
        eng::FiniteTimeAction* turns = kind == 5 ? playOnce("sgj_zongHengSiHai_%d.png", 1, 18, 0.08f) : nullptr;
        node->runAction(eng::EaseBackOut::create(
            eng::Sequence::create(popTo(peak, up, down), turns ? turns : wait(0), wait(1),
                                  eng::Spawn::create(eng::MoveTo::create(0.1f, eng::Vec2(503, 500)),
                                                     eng::ScaleTo::create(0.1f, 0.6f), nullptr),
                                  call([this] { glow_->setVisible(false); }), nullptr)));
        break;
    }
    case 2:
    case 3:
    case 4: {
        static const char* const kFrames[3] = {"sgj_xiaosanyuan_%d.png", "sgj_dasanyuan_%d.png", "sgj_dasixi_%d.png"};
        const int first[3] = {1, 3, 4};
        const int last[3] = {11, 10, 11};
        const int i = kind - 2;
        // The tag is the banner's memory of its state: a leading 1, which keeps the zeros
        // countable, and one digit per mark. So 1000 is three grey marks and 10000 is four.
        node->setTag(kind == 4 ? 10000 : 1000);
        node->runAction(ScreenArt::sequence(
            {eng::ScaleTo::create(kind == 2 ? 0.2f : 0.3f, 1), playOnce(kFrames[i], first[i], last[i], 0.09f)}));
        showBannerWithState(kind, kind == 4 ? 10000 : 1000);
        dropLetters(kind, node);
        break;
    }
    case 6:
        node->runAction(ScreenArt::sequence(
            {popTo(peak, up, down),
             eng::Repeat::create(ScreenArt::sequence({playOnce("sgj_liuliudashun_%d.png", 1, 8, 0.1f), wait(0.2f)}),
                                 3)}));
        break;
    case 7:
    case 9: {
        node->runAction(kind == 7 ? ScreenArt::sequence({popTo(1.3f, 0.3f, 0.15f), wait(3)}) : popTo(peak, up, down));
        eng::Sprite* show = ScreenArt::sprite(kind == 7 ? "sgj_qixinggaozhao_1.png" : "sgj_jiulianbaodeng_1.png");
        show->setName("prizeFlash");
        show->setPosition(503, kind == 7 ? 410 : look.y);
        addChild(show, 7);
        eng::FiniteTimeAction* frames = kind == 7 ? playOnce("sgj_qixinggaozhao_%d.png", 1, 17, 0.1f)
                                                  : playOnce("sgj_jiulianbaodeng_%d.png", 1, 15, 0.1f);
        // The frames are tested before they are wrapped, because they may be null and Repeat needs
        // an action to repeat.
        show->runAction(ScreenArt::sequence(
            {frames && kind == 7 ? eng::Repeat::create(frames, 2) : frames, ScreenArt::removeIt()}));
        break;
    }
    case 10:
        ScreenArt::runIf(node, ScreenArt::loopedFrames("sgj_xiaoMaoBianShen_%d.png", 0, 10, 0.1f));
        node->runAction(ScreenArt::sequence({popTo(peak, up, down), wait(2)}));
        break;
    case 8:
        node->runAction(popTo(1.3f, 0.15f, 0.1f));
        coinRain();
        break;
    case 11: {
        // The grand slam: its frames and its confetti forever, the coin rain and the ribbons.
        if (eng::Animation* a =
                MediaKit::animationOf({"sgj_damanguan_7.png", "sgj_damanguan_8.png", "sgj_damanguan_9.png",
                                       "sgj_damanguan_1.png", "sgj_damanguan_2.png", "sgj_damanguan_3.png",
                                       "sgj_damanguan_4.png", "sgj_damanguan_5.png", "sgj_damanguan_6.png"},
                                      0.1f);
            a && !a->getFrames().empty()) {
            // The frame list begins with picture 7, the one the node is created with, so the start
            // of the loop shows no jump on a new node.
            node->runAction(
                eng::RepeatForever::create(eng::Sequence::create(eng::Animate::create(a), wait(1), nullptr)));
        }
        // An endless action never finishes, so it cannot be a step in a sequence; the frames, the
        // confetti and the pop-up run side by side on the node. New confetti comes every 0.8 + 1.1
        // = 1.9 seconds.
        node->runAction(eng::RepeatForever::create(
            eng::Sequence::create(wait(0.8f), call([this] { dmgPenCaiKuai(); }), wait(1.1f), nullptr)));
        node->runAction(popTo(1.3f, 0.15f, 0.1f));
        coinRain();
        eng::Node* ribbons = particles("sgj_piaodai.plist", "ribbons");
        ribbons->setPosition(503, 720);
        // Added to the table and not to the banner, because dmgPenCaiKuai removes all the banner's
        // children at each burst.
        addChild(ribbons, 7);
        roundSprites_.pushBack(ribbons);
        break;
    }
    default: node->runAction(popTo(peak, up, down)); break;
    }
}

void SGJGameLayer::dropLetters(int kind, eng::Node* banner) {
    while (eng::Node* old = banner->getChildByName("prizeLetter")) old->removeFromParent();
    // The tables hold kinds 2, 3 and 4 as rows 0, 1 and 2; another kind would read outside them.
    const int row = kind - 2;
    const float waits[3] = {0.5f, 0.7f, 0.6f};
    const float move = kind == 2 ? 0.1f : 0.2f;
    const int allGrey = kind == 4 ? 10000 : 1000;
    // The letters start hidden above their places and fall after 0.5, 0.7 and 0.6 seconds: left,
    // right, then middle.
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* letter = ScreenArt::sprite(kLetters[row][i]);
        letter->setName("prizeLetter");
        const float x = kLetterX[row][i];
        letter->setPosition(x, 510);
        letter->setVisible(false);
        banner->addChild(letter, 2);
        eng::FiniteTimeAction* after = nullptr;
        if (i == 1) {
            // The middle letter shakes, then the marks start again from all grey.
            after = eng::Sequence::create(eng::RotateBy::create(0.05f, -30), eng::RotateBy::create(0.1f, 60),
                                          eng::RotateBy::create(0.1f, -60), eng::RotateBy::create(0.1f, 60),
                                          eng::RotateBy::create(0.05f, -30), call([this, kind, banner, allGrey] {
                                              // Redraws the marks only if none has been turned on
                                              // meanwhile; once a lamp has landed the tag differs,
                                              // and a reset would wipe out its mark.
                                              if (banner->getTag() == allGrey) showBannerWithState(kind, allGrey);
                                          }),
                                          nullptr);
        } else {
            eng::Vector<eng::FiniteTimeAction*> bounce;
            // The scales swing round 1 ever more narrowly and finish on exactly 1, so the letter
            // keeps its size.
            for (float sc : {0.58f, 1.09f, 0.865f, 1.03f, 0.985f, 1.0f})
                bounce.pushBack(eng::ScaleTo::create(0.12f, sc));
            after = eng::Sequence::create(bounce);
        }
        letter->runAction(eng::Sequence::create(wait(waits[i]), eng::Show::create(),
                                                eng::MoveTo::create(move, eng::Vec2(x, i == 2 ? 38.0f : 40.0f)), after,
                                                nullptr));
    }
}

void SGJGameLayer::dmgPenCaiKuai() {
    // The banner exists only after showPrize(11) has made it.
    eng::Node* slam = getPrizeNode(11);
    if (!slam) return;
    // Clears the former burst, otherwise four more emitters would pile up on the banner each time.
    slam->removeAllChildren();
    const struct {
        eng::Vec2 at;
        float turn;
    } bursts[4] = {{{60, 165}, -90}, {{113, 230}, -70}, {{386, 246}, 5}, {{460, 160}, 75}};
    for (const auto& b : bursts) {
        eng::Node* confetti = particles("sgj_pencaidai.plist", "confetti");
        confetti->setPosition(b.at);
        confetti->setRotation(b.turn);
        slam->addChild(confetti);
    }
}

void SGJGameLayer::coinRain() {
    for (int col = 0; col < 8; ++col) {
        for (int i = 0; i < 6; ++i) {
            // Drops 2 and 5 of each column are diamonds, so 16 of the 48 drops; the others are
            // coins of a random group from the three.
            const bool diamond = i % 3 == 2;
            eng::Sprite* drop = diamond ? ScreenArt::sprite("sgj_zuanshi.png")
                                        : ScreenArt::sprite(MediaKit::frameName("comUI_grp%d_coinAnim00.png",
                                                                                1 + static_cast<int>(ScreenArt::rnd(3)))
                                                                .c_str());
            if (diamond) {
                drop->setScale(0.3f);
                drop->runAction(eng::RepeatForever::create(eng::RotateBy::create(2, 360)));
            }
            // The rows start 60 apart above one another and all fall 900 in 2 seconds, so they
            // keep their distance: the lowest goes from 770 to -130. Each drop removes itself at
            // the end.
            drop->setPosition(150.0f + 100.0f * col, 770.0f + 60.0f * i);
            addChild(drop, 7);
            drop->runAction(
                eng::Sequence::create(eng::MoveBy::create(2, eng::Vec2(0, -900)), eng::RemoveSelf::create(), nullptr));
        }
    }
}

// Redraws the marks for `state` and lets those turn over that were off in the state before. From
// 1100 to 1110 the left mark is coloured at once, the middle one starts grey and changes, and the
// right one stays grey.
void SGJGameLayer::showBannerWithState(int kind, int state) {
    eng::Node* banner = getPrizeNode(kind);
    if (!banner || kind < 2 || kind > 4) return;
    const Mark* marks = kind == 2 ? kXiaoSanYuan : (kind == 3 ? kDaSanYuan : kDaSiXi);
    const int count = kind == 4 ? 4 : 3;
    // Has to be read before the tag is overwritten at the end, as it is the only record of the
    // former state.
    const int previous = banner->getTag();
    // Covers four marks; kinds 2 and 3 use just 884 to 886. The letters carry no such tag and
    // stay.
    for (int tag = 883; tag <= 886; ++tag) banner->removeChildByTag(tag);
    int digitsNow = state, digitsBefore = previous;
    // Digits from the right: the rightmost mark first.
    for (int i = count - 1; i >= 0; --i) {
        const bool on = digitsNow % 10 == 1;
        const bool was = digitsBefore % 10 == 1;
        digitsNow /= 10;
        digitsBefore /= 10;
        const Mark& m = marks[i];
        // A mark that has just come on begins in grey, so that the frames below can turn it into
        // colour.
        eng::Sprite* mark = ScreenArt::sprite(on && was ? m.colour : m.grey);
        mark->setPosition(m.x, m.y);
        mark->setTag(886 - i);
        mark->setName(on ? "markOn" : "markOff");
        banner->addChild(mark);
        if (on && !was) {
            // Copied into a string of its own for the callback, which runs only after the eleven
            // frames, about 0.55 seconds later.
            const std::string colour = m.colour;
            mark->runAction(ScreenArt::sequence({ScreenArt::once(ScreenArt::frames("sgj_tihuan_%d.png", 2, 12, 0.05f)),
                                                 call([mark, colour] { mark->setSpriteFrame(colour); })}));
        }
    }
    banner->setTag(state);
}

void SGJGameLayer::showResultSG() {
    addResultRecord();
    const int kind = result_.kind;
    auto prizeMusic = [] {
        UICtr::shareUICtr()->playBackgroundMusic(
            MediaKit::frameName("sgj_result_sp%d.mp3", static_cast<int>(ScreenArt::rnd(5)) + 1).c_str(), false);
    };
    if (kind == 5) {
        // The music of kind 5 is held back for ten seconds; the other prizes start theirs at once.
        runAction(eng::Sequence::create(wait(10), call(prizeMusic), nullptr));
    } else if (kind > 0 && kind <= kPrizeKinds) {
        prizeMusic();
    }
    // Prizes have had their own show. What goes on is kind 0 and unknown kinds, which prizePart
    // also treats as having no prize to show.
    if (kind != 0 && kind <= kPrizeKinds) return;
    const int cell = lamps_.front().cell;
    if (const char* sound = resultSound(cell)) UICtr::shareUICtr()->playBackgroundMusic(sound, false);
    if (SGJXiaZhuItem* b = getXiaZhuItemBySGIndex(cell)) b->beSelected();
    eng::Sprite* picture = ScreenArt::sprite(kResultPictures[cell]);
    picture->setTag(kResultPictureTag);
    picture->setName("resultPicture");
    picture->setPosition(460, 390);
    addChild(picture, 7);
    roundSprites_.pushBack(picture);
    eng::Label* odds = ScreenArt::ttf("X " + std::to_string(SGJSGItem::getBeiLvByIndex(cell)), 40);
    odds->setTextColor(eng::Color4B(255, 232, 118, 255));
    odds->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    odds->setAnchorPoint(eng::Vec2(0, 0.5f));
    odds->setPosition(picture->getContentSize().width, picture->getContentSize().height / 2);
    odds->setName("resultOdds");
    // As a child of the picture the odds grow, move and disappear with it.
    picture->addChild(odds);
    picture->setScale(0);
    picture->runAction(eng::Sequence::create(
        popTo(1.3f, 0.15f, 0.1f), wait(2), eng::MoveBy::create(0.2f, eng::Vec2(0, 120)), wait(0.5f), wait(2), nullptr));
}

void SGJGameLayer::addResultRecord() {
    // New entries go in at the front, so the last one is the oldest. Removing it before the
    // insertion keeps the strip at 20.
    if (historyList_->getItems().size() >= 20)
        historyList_->removeItem(static_cast<ssize_t>(historyList_->getItems().size()) - 1);
    const int kind = result_.kind;
    // Pictures 0 to 23 are the ring cells and the prize kinds follow on: kind 1 is 24 and kind 12
    // is 35. An unknown kind is recorded by its cell, like an ordinary draw.
    const int picture = (kind == 0 || kind > kPrizeKinds) ? lamps_.front().cell : 23 + kind;
    SGJSGItem* cell = SGJSGItem::createByIndex(picture);
    if (!cell) return;
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setContentSize(eng::Size(60, 54));
    cell->setScale(0.7f);
    cell->setPosition(30, 27);
    // Stays hidden for a second while the 19 swap frames play over it, 19 × 0.05 = 0.95 seconds,
    // and then appears in their place.
    cell->setVisible(false);
    cell->runAction(eng::Sequence::create(wait(1), eng::Show::create(), nullptr));
    item->addChild(cell);
    eng::Sprite* swap = ScreenArt::sprite("sgj_tihuanInJL_00.png");
    swap->setPosition(30, 27);
    item->addChild(swap, 1);
    swap->runAction(ScreenArt::sequence(
        {ScreenArt::once(ScreenArt::frames("sgj_tihuanInJL_%02d.png", 0, 18, 0.05f)), eng::RemoveSelf::create()}));
    historyList_->insertCustomItem(item, 0);
}

} // namespace sgj
