/*
 * Plays the show of a drawn special prize on the table's show node: a glow, a picture that pops
 * up, and the frames, particles, coins or banner marks of that kind. showPrize picks the show;
 * kinds 1 to 11 reuse one cached node per kind, while kind 12 builds a box that removes itself.
 * buildGlow must run first, because showing and hiding use the glow unchecked. For the banner
 * kinds the node's tag holds the state of the marks, so showBannerWithState can tell a newly lit
 * mark from one already lit.
 */
#include "minigames/fruit_machine/SGJPrizeShows.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/FileUtils.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"

namespace sgj {

namespace {

eng::FiniteTimeAction* wait(float s) { return eng::DelayTime::create(s); }
// Takes no time in a sequence. The function runs later, so whatever it captures must still exist
// when the step is reached.
eng::FiniteTimeAction* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

// The display pictures of the prize kinds 1..11 and where they stand.
struct PrizeLook {
    const char* picture;
    float y;
};
// Indexed by kind - 1. Kind 12 has no entry, since showPrize handles its box before reading this
// table.
const PrizeLook kPrizeLooks[11] = {
    {"sgj_shandianIcon.png", 405},      {"sgj_xiaosanyuan_1.png", 390},    {"sgj_dasanyuan_3.png", 390},
    {"sgj_dasixi_12.png", 390},         {"sgj_zongHengSiHai_1.png", 390},  {"sgj_liuliudashun_1.png", 390},
    {"sgj_qixinggaozhaoIcon.png", 390}, {"sgj_bafangjinbaoIcon.png", 390}, {"sgj_jiuLianBaoDengIcon.png", 300},
    {"sgj_xiaoMaoBianShen_0.png", 455}, {"sgj_damanguan_7.png", 390},
};

// The banner marks of kinds 2..4: grey and coloured pictures and places, leftmost first.
struct Mark {
    // Shown for an unlit mark, and also as the starting picture of a mark that is about to flip.
    const char* grey;
    const char* colour;
    // Place inside the banner's picture, not on the show node, because marks are children of the
    // banner.
    float x, y;
};
// Entry 0 is the leftmost mark and belongs to the highest digit read from a state, the last entry
// to the units digit.
const Mark kXiaoSanYuan[3] = {{"sgj_xsyLeftHui.png", "sgj_xsyLeftColor.png", 100, 206},
                              {"sgj_xsyCenterHui.png", "sgj_xsyCenterColor.png", 220, 240},
                              {"sgj_xsyRightHui.png", "sgj_xsyRightColor.png", 328, 205}};
const Mark kDaSanYuan[3] = {{"sgj_dsyLeftHui.png", "sgj_dsyLeftColor.png", 118, 192},
                            {"sgj_dsyCenterHui.png", "sgj_dsyCenterColor.png", 215, 220},
                            {"sgj_dsyRightHui.png", "sgj_dsyRightColor.png", 340, 185}};
// The four marks share one pair of pictures and differ only in place.
const Mark kDaSiXi[4] = {{"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 78, 180},
                         {"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 158, 208},
                         {"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 283, 207},
                         {"sgj_dsxAppleHui.png", "sgj_dsxAppleColor.png", 365, 180}};

// Grows to `peak`, then settles at normal size, taking up + down seconds. It starts from the
// current scale, which prizeNode has set to 0.
eng::FiniteTimeAction* popTo(float peak, float up, float down) {
    return eng::Sequence::create(eng::ScaleTo::create(up, peak), eng::ScaleTo::create(down, 1), nullptr);
}

// The frames of `pattern` from `first` to `last` played once (null without frames).
eng::FiniteTimeAction* playOnce(const char* pattern, int first, int last, float delay) {
    return ScreenArt::once(ScreenArt::frames(pattern, first, last, delay));
}

// A particle system of the writable folder, or an empty node where it cannot be read.
eng::Node* particles(const char* file, const char* name) {
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(eng::FileUtils::getInstance()->getWritablePath() +
                                                                 file);
    eng::Node* node = p ? static_cast<eng::Node*>(p) : eng::Node::create();
    // Grouped particles travel with their emitter, so the confetti stays with the picture it is
    // attached to.
    if (p) p->setPositionType(eng::ParticleSystem::PositionType::GROUPED);
    node->setName(name);
    return node;
}

// The three letters of the banners of kinds 2, 3 and 4, leftmost first, and where they stand.
const char* const kLetters[3][3] = {{"sgj_font_greenXiao.png", "sgj_font_greenSan.png", "sgj_font_greenYuan.png"},
                                    {"sgj_font_yellowDa.png", "sgj_font_yellowSan.png", "sgj_font_yellowYuan.png"},
                                    {"sgj_font_purpleDa.png", "sgj_font_purpleSi.png", "sgj_font_purpleXi.png"}};
// Same rows and columns as kLetters: row kind - 2, then the letter from the left.
const float kLetterX[3][3] = {{95, 220, 345}, {100, 220, 340}, {97, 220, 340}};

} // namespace

void SGJPrizeShows::addChild(eng::Node* node, int z) { host_.showNode()->addChild(node, z); }

// Call this before the first showPrize or hideAll. The prize pictures also use z 6, and equal z
// draws in order of adding, so a glow added first stays behind them.
void SGJPrizeShows::buildGlow() {
    glow_ = ScreenArt::sprite("sgj_tyxgLiZi_1.png");
    glow_->setPosition(503, 390);
    glow_->setVisible(false);
    glow_->setName("glow");
    eng::Sprite* behind = ScreenArt::sprite("sgj_tongYongXiaoGuo.png");
    behind->setPosition(ScreenArt::middleOf(glow_));
    behind->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 360)));
    // As a child at z -1 the turning picture is drawn behind the glow and is hidden and shown
    // along with it.
    glow_->addChild(behind, -1);
    ScreenArt::runIf(glow_, ScreenArt::loopedFrames("sgj_tyxgLiZi_%d.png", 1, 7, 0.1f));
    addChild(glow_, 6);
}

eng::Node* SGJPrizeShows::getPrizeNode(int kind) const {
    return kind >= 1 && kind <= 11 ? prizeNodes_[static_cast<size_t>(kind - 1)] : nullptr;
}

// Changes the scale and nothing else: tags, children and places stay, and kinds that never showed
// have no node to shrink.
void SGJPrizeShows::shrinkAll() {
    for (eng::Node* n : prizeNodes_) {
        if (n) n->setScale(0);
    }
}

void SGJPrizeShows::hideAll() {
    glow_->setVisible(false);
    for (eng::Node* n : prizeNodes_) {
        if (!n) continue;
        // Stopping comes before shrinking, as a pop still under way would set the scale again on
        // the next frame. This also ends the endless loops of kinds 10 and 11. Actions on child
        // nodes, such as the letters, are not touched.
        n->stopAllActions();
        n->setScale(0);
    }
}

void SGJPrizeShows::showGlow() { glow_->setVisible(true); }

eng::Sprite* SGJPrizeShows::prizeNode(int kind, const char* picture, const eng::Vec2& at) {
    // A reference into the array, so the assignment below fills the cache. `kind` must be 1 to 11.
    eng::Node*& slot = prizeNodes_[static_cast<size_t>(kind - 1)];
    if (!slot) {
        eng::Sprite* s = ScreenArt::sprite(picture);
        s->setName("prize" + std::to_string(kind));
        addChild(s, 6);
        slot = s;
    }
    auto* s = static_cast<eng::Sprite*>(slot);
    // A kept node may still carry the last show's actions, and kinds 1 and 5 leave it moved to y
    // 500 at scale 0.6. Actions, place and scale are therefore reset on each show.
    s->stopAllActions();
    s->setPosition(at);
    s->setVisible(true);
    // Starts from nothing, so the caller has to run a scale action or the picture stays unseen.
    s->setScale(0);
    return s;
}

// Expects 1 to 12. Kind 12 returns early, and the others index the eleven-entry tables with kind -
// 1. The actions only start here; the caller has to leave time for them to finish.
void SGJPrizeShows::showPrize(int kind) {
    showGlow();
    if (kind == 12) {
        eng::Sprite* box = ScreenArt::sprite("sgj_el_boxClose.png");
        box->setName("treasureBox");
        box->setPosition(503, 360);
        addChild(box, 6);
        // The box is not in prizeNodes_, so hideAll does not reach it; the round's list gets it
        // instead.
        host_.keepForRound(box);
        // The lambdas may hold the bare box pointer because the box itself runs them. It opens
        // after 0.1 s, drops the characters after 1.1 s and removes itself after 3.7 s.
        box->runAction(eng::Sequence::create(
            wait(0.1f), call([box] { box->setSpriteFrame("sgj_el_boxOpenUp.png"); }), wait(1), call([box] {
                static const char* const kChars[4] = {"sgj_el_mei.png", "sgj_el_you.png", "sgj_el_zhong.png",
                                                      "sgj_el_jiang.png"};
                for (int i = 0; i < 4; ++i) {
                    eng::Sprite* c = ScreenArt::sprite(kChars[i]);
                    // The four stand at x 60, 130, 200 and 270 in the box's own coordinates.
                    c->setPosition(60.0f + 70.0f * i, 300);
                    c->setVisible(false);
                    box->addChild(c);
                    // Each character starts 0.2 s after the one before it. The last starts at 0.6
                    // s and lands at 0.8 s, well inside the 2.6 s before the box goes and takes
                    // them with it.
                    c->runAction(eng::Sequence::create(wait(0.2f * i), eng::Show::create(),
                                                       eng::MoveBy::create(0.2f, eng::Vec2(0, -200)), nullptr));
                }
            }),
            wait(2.6f), eng::RemoveSelf::create(), nullptr));
        return;
    }
    const PrizeLook& look = kPrizeLooks[kind - 1];
    eng::Sprite* node = prizeNode(kind, look.picture, eng::Vec2(503, look.y));
    // Kinds 1, 5 and 6 rise more slowly and overshoot less than the rest.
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
            // The flash lies at z 7 over the picture, plays nine frames in 0.9 s and then removes
            // itself, so nothing has to keep track of it.
            bolt->runAction(ScreenArt::sequence({playOnce("sgj_shandian_%d.png", 2, 10, 0.1f), ScreenArt::removeIt()}));
        }
        // Null for kind 1, and also for kind 5 when its frames are missing. The sequence below
        // puts a zero wait in its place, because a null in the argument list would end the
        // sequence there and drop the later steps.
        eng::FiniteTimeAction* turns = kind == 5 ? playOnce("sgj_zongHengSiHai_%d.png", 1, 18, 0.08f) : nullptr;
        // The easing bends time over the whole chain, not just the pop. At the end the picture
        // sits small at y 500 and the glow is off.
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
        // The tag is the banner's remembered state. A kept banner still has the last round's
        // value, say 1111, so it is set back to all grey before the marks are drawn.
        node->setTag(kind == 4 ? 10000 : 1000);
        // These banners grow straight to size 1 without the overshoot of popTo.
        node->runAction(ScreenArt::sequence(
            {eng::ScaleTo::create(kind == 2 ? 0.2f : 0.3f, 1), playOnce(kFrames[i], first[i], last[i], 0.09f)}));
        showBannerWithState(kind, kind == 4 ? 10000 : 1000);
        dropLetters(kind, node);
        break;
    }
    case 6:
        // After the 0.4 s pop come three rounds of eight frames and a 0.2 s rest, one second each,
        // 3.4 s in all.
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
        // Repeat is built only around real frames, so a missing animation is passed on as null and
        // not wrapped. Kind 7 plays 17 frames twice, 3.4 s; kind 9 plays 15 frames once, 1.5 s.
        show->runAction(ScreenArt::sequence(
            {frames && kind == 7 ? eng::Repeat::create(frames, 2) : frames, ScreenArt::removeIt()}));
        break;
    }
    case 10:
        // The frame loop and the pop are separate actions on one node and run side by side. The
        // loop goes on until hideAll or the next show of this kind stops it.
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
            // Nine frames and a one second rest make a cycle of 1.9 s. The list starts with frame
            // 7, the picture the node already shows, so the loop begins without a jump.
            node->runAction(
                eng::RepeatForever::create(eng::Sequence::create(eng::Animate::create(a), wait(1), nullptr)));
        }
        // 0.8 s and 1.1 s add up to the same 1.9 s as the frame cycle, so the confetti bursts at
        // the same point of each loop.
        node->runAction(eng::RepeatForever::create(
            eng::Sequence::create(wait(0.8f), call([this] { dmgPenCaiKuai(); }), wait(1.1f), nullptr)));
        node->runAction(popTo(1.3f, 0.15f, 0.1f));
        coinRain();
        eng::Node* ribbons = particles("sgj_piaodai.plist", "ribbons");
        ribbons->setPosition(503, 720);
        addChild(ribbons, 7);
        // Nothing here removes the ribbons, so they go on the round's list.
        host_.keepForRound(ribbons);
        break;
    }
    default: node->runAction(popTo(peak, up, down)); break;
    }
}

// Works for kinds 2 to 4 only, which are rows 0 to 2 of the letter tables. Letters left from an
// earlier show are removed first, since the banner is kept between rounds.
void SGJPrizeShows::dropLetters(int kind, eng::Node* banner) {
    while (eng::Node* old = banner->getChildByName("prizeLetter")) old->removeFromParent();
    const int row = kind - 2;
    // The middle letter falls last, at 0.7 s, after the left at 0.5 s and the right at 0.6 s.
    const float waits[3] = {0.5f, 0.7f, 0.6f};
    const float move = kind == 2 ? 0.1f : 0.2f;
    const int allGrey = kind == 4 ? 10000 : 1000;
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
                                              // Redraws only while no mark has been lit, so a lamp
                                              // that landed in the meantime keeps its mark. The
                                              // banner pointer is good here because the letter
                                              // running this is its child.
                                              if (banner->getTag() == allGrey) showBannerWithState(kind, allGrey);
                                          }),
                                          nullptr);
        } else {
            // Six scale steps of 0.12 s, swinging ever closer to 1 and ending exactly there.
            eng::Vector<eng::FiniteTimeAction*> bounce;
            for (float sc : {0.58f, 1.09f, 0.865f, 1.03f, 0.985f, 1.0f})
                bounce.pushBack(eng::ScaleTo::create(0.12f, sc));
            after = eng::Sequence::create(bounce);
        }
        // The letter waits unseen at y 510, then appears and falls to about y 40 before its shake
        // or bounce.
        letter->runAction(eng::Sequence::create(wait(waits[i]), eng::Show::create(),
                                                eng::MoveTo::create(move, eng::Vec2(x, i == 2 ? 38.0f : 40.0f)), after,
                                                nullptr));
    }
}

void SGJPrizeShows::dmgPenCaiKuai() {
    eng::Node* slam = getPrizeNode(11);
    if (!slam) return;
    // Clears every child of the picture, not just the confetti, so anything else attached to it
    // would last only until the next burst.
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

// Drops 48 pieces, 8 columns of 6. They are not on the round's list and remove themselves after
// their two second fall.
void SGJPrizeShows::coinRain() {
    for (int col = 0; col < 8; ++col) {
        for (int i = 0; i < 6; ++i) {
            // The third and sixth piece of a column are diamonds, the other four are coins with a
            // randomly picked animation.
            const bool diamond = i % 3 == 2;
            eng::Sprite* drop = diamond ? ScreenArt::sprite("sgj_zuanshi.png")
                                        : ScreenArt::sprite(MediaKit::frameName("comUI_grp%d_coinAnim00.png",
                                                                                1 + static_cast<int>(ScreenArt::rnd(3)))
                                                                .c_str());
            if (diamond) {
                drop->setScale(0.3f);
                drop->runAction(eng::RepeatForever::create(eng::RotateBy::create(2, 360)));
            }
            // The rows start 60 apart above one another, so a column falls as a string. Column 3,
            // piece 2 starts at (450, 890) and ends at y -10.
            drop->setPosition(150.0f + 100.0f * col, 770.0f + 60.0f * i);
            addChild(drop, 7);
            drop->runAction(
                eng::Sequence::create(eng::MoveBy::create(2, eng::Vec2(0, -900)), eng::RemoveSelf::create(), nullptr));
        }
    }
}

void SGJPrizeShows::showBannerWithState(int kind, int state) {
    eng::Node* banner = getPrizeNode(kind);
    // Does nothing until showPrize has made the banner, so the show has to come before the first
    // lit mark.
    if (!banner || kind < 2 || kind > 4) return;
    const Mark* marks = kind == 2 ? kXiaoSanYuan : (kind == 3 ? kDaSanYuan : kDaSiXi);
    const int count = kind == 4 ? 4 : 3;
    // The state drawn last time. A step from 1100 to 1110 finds the left mark already lit and
    // flips only the middle one.
    const int previous = banner->getTag();
    // Marks are rebuilt on each call. Removing the old ones also ends a flip that is still playing
    // on them.
    for (int tag = 883; tag <= 886; ++tag) banner->removeChildByTag(tag);
    int digitsNow = state, digitsBefore = previous;
    // Digits from the right: the rightmost mark first.
    for (int i = count - 1; i >= 0; --i) {
        // The leading 1 of a state only keeps the zeros in place and is never read: 1100 gives 0,
        // 0, 1 from the right, so only the leftmost of three marks is on.
        const bool on = digitsNow % 10 == 1;
        const bool was = digitsBefore % 10 == 1;
        digitsNow /= 10;
        digitsBefore /= 10;
        const Mark& m = marks[i];
        // A newly lit mark starts grey and turns coloured through the flip below.
        eng::Sprite* mark = ScreenArt::sprite(on && was ? m.colour : m.grey);
        mark->setPosition(m.x, m.y);
        // Gives 886 for the leftmost mark down to 883 for a fourth one, the range cleared above.
        mark->setTag(886 - i);
        mark->setName(on ? "markOn" : "markOff");
        banner->addChild(mark);
        if (on && !was) {
            const std::string colour = m.colour;
            // Eleven frames of 0.05 s, then the coloured picture. The mark runs this action
            // itself, so the pointer is good when the call comes.
            mark->runAction(ScreenArt::sequence({ScreenArt::once(ScreenArt::frames("sgj_tihuan_%d.png", 2, 12, 0.05f)),
                                                 call([mark, colour] { mark->setSpriteFrame(colour); })}));
        }
    }
    // Stored last, because the loop compares against the old state.
    banner->setTag(state);
}

} // namespace sgj
