/*
 * Builds the side board and rolls its three words through a clipped window. The words move as
 * separate sprites, each with its own sequence, and look like one reel only because their speeds
 * and distances match. build must come first, since the other methods use its sprites without a
 * check. run sets every start place itself, so it can follow clear, hideWords or an unfinished
 * roll.
 */
#include "minigames/forest_party/ForestSideReel.h"

#include <functional>

#include "engine/actions/Actions.h"
#include "engine/base/Vector.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/forest_party/SLWHTypes.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace slwh {

namespace {

eng::CallFunc* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

void effect(const char* sound) { UICtr::playEffectAtWritePath(sound, false, false); }

} // namespace

// The index is the side number, and words_ is filled in the same order.
const char* const ForestSideReel::kWords[3] = {"slwh_font_zhuang.png", "slwh_font_xian.png", "slwh_font_he.png"};

void ForestSideReel::build(eng::Node& table) {
    const float w = table.getContentSize().width;
    board_ = ScreenArt::sprite("zhuangHeXianBg.png");
    board_->setAnchorPoint(eng::Vec2(0.5f, 1));
    board_->setPosition(w / 2, 682);
    table.addChild(board_, 3);
    const float bw = board_->getContentSize().width;
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* lamps = ScreenArt::sprite("caideng_1.png");
        lamps->setFlippedX(i == 1);
        lamps->setPosition(i == 0 ? 75 : bw - 75, 38);
        board_->addChild(lamps);
        ScreenArt::runIf(lamps, ScreenArt::loopedFrames("caideng_%d.png", 1, 4, 0.2f));
    }
    // Only what lies inside the 165 by 44 rectangle is drawn. A word at y 22 fills the middle of
    // the window, while 72 and 122 wait above it.
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(165, 44), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* window = eng::ClippingNode::create(stencil);
    window->setContentSize(eng::Size(165, 44));
    window->setAnchorPoint(eng::Vec2(0.5f, 0));
    window->setPosition(bw / 2, 18);
    board_->addChild(window);
    const float ys[3] = {22, 122, 72};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* word = ScreenArt::sprite(kWords[i]);
        word->setPosition(82.5f, ys[i]);
        word->setVisible(false);
        window->addChild(word);
        words_[static_cast<size_t>(i)] = word;
    }
    // The digits stand over the window, which spans y 18 to 62 on the board, so run blanks them
    // before the words roll.
    countdown_ = ScreenArt::digits("num_daojishi.png", 45, 65, "");
    countdown_->setScale(0.65f);
    countdown_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    countdown_->setPosition(bw / 2, 39);
    countdown_->setName("slwhCountdown");
    board_->addChild(countdown_, 1);
}

void ForestSideReel::clear() {
    for (eng::Sprite* word : words_) {
        word->stopAllActions();
        word->setVisible(false);
    }
}

// Leaves the words' actions running; clear also ends them.
void ForestSideReel::hideWords() {
    for (eng::Sprite* word : words_) word->setVisible(false);
}

void ForestSideReel::run(int side, int delay) {
    countdown_->setString("");
    // Also drops the closing sound of an earlier roll, which hangs on the banker's sequence.
    for (eng::Sprite* w : words_) w->stopAllActions();
    auto reset = [](eng::Sprite* w) { return call([w] { w->setPositionY(142); }); };
    auto down = [](float t) { return eng::MoveTo::create(t, eng::Vec2(82.5f, -38)); };
    // Four passes from 142 down to -38: 180 units in 1.5 s, or 120 units a second, the speed of
    // every other move here.
    auto cycle = [&](eng::Sprite* w) {
        eng::Vector<eng::FiniteTimeAction*> steps;
        for (int i = 0; i < 4; ++i) {
            steps.pushBack(reset(w));
            steps.pushBack(down(1.5f));
        }
        return eng::Sequence::create(steps);
    };
    // After the common part the words stand at 22, 82 and 142 for banker, tie and player. All
    // three take the same last move, so the player's -120 brings its word from 142 to 22 and
    // pushes the banker to -98.
    auto last = [side]() -> eng::FiniteTimeAction* {
        if (side == ZHX_Player) return eng::MoveBy::create(1.0f, eng::Vec2(0, -120));
        if (side == ZHX_Tie) return eng::MoveBy::create(0.5f, eng::Vec2(0, -60));
        return eng::MoveBy::create(0, eng::Vec2(0, 0));
    };
    const float wait = static_cast<float>(delay);
    eng::Sprite* banker = words_[0];
    eng::Sprite* player = words_[1];
    eng::Sprite* tie = words_[2];
    banker->setPosition(82.5f, 22);
    banker->setVisible(true);
    // Each word's common part lasts 7.5 s after the wait: here 0.5 + 4 x 1.5 + 1.0, for the tie
    // 1.0 + 6 + 0.5, for the player 1.5 + 6. Changing one time alone would break the spacing. The
    // sound hangs on this sequence only, so it plays once, after the last move.
    banker->runAction(eng::Sequence::create(eng::DelayTime::create(wait), down(0.5f), cycle(banker), reset(banker),
                                            eng::MoveTo::create(1.0f, eng::Vec2(82.5f, 22)), last(), call([side] {
                                                if (side >= 0 && side <= 2)
                                                    effect(side == 0   ? "slwh_zhuang.mp3"
                                                           : side == 1 ? "slwh_xian.mp3"
                                                                       : "slwh_he.mp3");
                                            }),
                                            nullptr));
    tie->setPosition(82.5f, 82);
    tie->setVisible(true);
    tie->runAction(eng::Sequence::create(eng::DelayTime::create(wait), down(1.0f), cycle(tie), reset(tie),
                                         eng::MoveTo::create(0.5f, eng::Vec2(82.5f, 82)), last(), nullptr));
    player->setPosition(82.5f, 142);
    player->setVisible(true);
    player->runAction(eng::Sequence::create(eng::DelayTime::create(wait), down(1.5f), reset(player), cycle(player),
                                            reset(player), last(), nullptr));
}

} // namespace slwh
