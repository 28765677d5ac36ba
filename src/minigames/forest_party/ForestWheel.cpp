/*
 * Draws the wheel and runs its spins: a ring of animal figures, a ring of coloured arrows, a
 * pointer, lamps and lights. build must come first, as the rest works on its nodes; setRing then
 * sets the figure and pointer rotation from which the next spin is planned. A spin turns ring and
 * pointer by separate action chains and reports back through the host when the pointer stops, the
 * ring settles and the spin ends. currentFigure_ carries the result from one spin to the next, so
 * spins can follow one another without a new setRing.
 */
#include "minigames/forest_party/ForestWheel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "fishing/fish/CircleMove.h"
#include "minigames/forest_party/SLWHWheel.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace slwh {

namespace {

const eng::Color3B kLightColours[3] = {{240, 0, 5}, {90, 210, 5}, {250, 175, 3}};
constexpr const char* kRevealKey = "showArrowColor";

// A colour outside 0 to 2 gives white, which leaves the light's picture untinted.
eng::Color3B lightColour(int colour) {
    return colour >= 0 && colour <= 2 ? kLightColours[colour] : eng::Color3B(255, 255, 255);
}

eng::CallFunc* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

bool validIndex(int i) { return i >= 0 && i < kRingSize; }

} // namespace

void ForestWheel::build(eng::Node& table) {
    const eng::Size size = table.getContentSize();
    // The picture is the left half of the dish. Its right edge stands on the table's middle, and
    // the flipped copy hangs on that edge as its child, so both move together.
    dish_ = ScreenArt::sprite("slwh_glDiPan.png");
    dish_->setAnchorPoint(eng::Vec2(1, 0.5f));
    dish_->setPosition(size.width / 2, size.height / 2);
    table.addChild(dish_, 2);
    eng::Sprite* mirror = ScreenArt::sprite("slwh_glDiPan.png");
    mirror->setFlippedX(true);
    mirror->setAnchorPoint(eng::Vec2(0, 0.5f));
    mirror->setPosition(dish_->getContentSize().width, dish_->getContentSize().height / 2);
    dish_->addChild(mirror);
    const eng::Vec2 c = ringCentre();

    // The first five places are on the left half, the last five on the flipped one in its own
    // coordinates. They mirror each other across a half 640 wide: 640 - 408 = 232.
    const eng::Vec2 lamps[kLampCount] = {{408, 591}, {325, 470}, {305, 350}, {325, 230}, {407, 112},
                                         {232, 591}, {315, 470}, {335, 350}, {315, 230}, {233, 112}};
    for (int i = 0; i < kLampCount; ++i) {
        DengPaoSprite* lamp = DengPaoSprite::createWithColor(AC_Grey);
        if (!lamp) continue;
        lamp->setPosition(lamps[i]);
        (i < 5 ? dish_ : mirror)->addChild(lamp);
        lamps_.pushBack(lamp);
    }
    whiteCircle_ = ScreenArt::sprite("slwh_whiteCircle.png");
    whiteCircle_->setPosition(c);
    whiteCircle_->setOpacity(0);
    whiteCircle_->setTag(0);
    dish_->addChild(whiteCircle_);
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* light = ScreenArt::sprite("slwh_whiteLight.png");
        light->setAnchorPoint(eng::Vec2(i == 0 ? 1.0f : 0.0f, 0.5f));
        light->setFlippedX(i == 1);
        light->setPosition(i == 0 ? 303.0f : 977.0f, 350);
        light->setOpacity(0);
        dish_->addChild(light);
        whiteLights_[static_cast<size_t>(i)] = light;
    }
    // The arrows go in by ring position, so an index into arrows_ is also an index into
    // arrowColours_. A failed arrow would shift those after it, which is why showArrowColor paints
    // only when the list is full.
    for (int p = 0; p < kRingSize; ++p) {
        ColorArrowSprite* arrow = ColorArrowSprite::createWithColor(AC_Grey);
        if (!arrow) continue;
        arrow->setAnchorPoint(eng::Vec2(0.5f, 0));
        arrow->setRotation(arrowRotation(p));
        arrow->setPosition(arrowPlace(c, p));
        dish_->addChild(arrow);
        arrows_.pushBack(arrow);
    }
    eng::Sprite* track = ScreenArt::sprite("slwh_animalCircle.png");
    track->setAnchorPoint(eng::Vec2(1, 0.5f));
    track->setPosition(c);
    dish_->addChild(track);
    eng::Sprite* trackMirror = ScreenArt::sprite("slwh_animalCircle.png");
    trackMirror->setFlippedX(true);
    trackMirror->setAnchorPoint(eng::Vec2(0, 0.5f));
    trackMirror->setPosition(track->getContentSize().width, track->getContentSize().height / 2);
    track->addChild(trackMirror);
    blueCircle_ = ScreenArt::sprite("slwh_blueCircle.png");
    blueCircle_->setPosition(c);
    dish_->addChild(blueCircle_);
    for (const char* name : {"slwh_centerBlueCircle.png", "blueRectCircleLight.png"}) {
        eng::Sprite* s = ScreenArt::sprite(name);
        s->setPosition(c);
        dish_->addChild(s);
    }
    darkRing_ = ScreenArt::sprite("blueRectCircleDark.png");
    darkRing_->setPosition(c);
    dish_->addChild(darkRing_);
    // The pointer turns about a point 28 percent up its picture, which lies on the ring's centre.
    // Its order 1 keeps it above the discs, and the figures' order 2 keeps them above the pointer.
    pointer_ = ScreenArt::sprite("slwh_centerArrow.png");
    pointer_->setAnchorPoint(eng::Vec2(0.5f, 0.28f));
    pointer_->setPosition(c);
    pointer_->setName("slwhPointer");
    dish_->addChild(pointer_, 1);
}

// In the dish's coordinates, not the table's: the dish's right edge is the middle of the whole
// wheel.
eng::Vec2 ForestWheel::ringCentre() const { return eng::Vec2(dish_ ? dish_->getContentSize().width : 0, 350); }

// --- the ring and the arrows ------------------------------------------------------------------------

void ForestWheel::showArrowColor() {
    // Steps 0 to 23 turn the arrows grey from 23 down to 0, and steps 24 to 47 colour them from 0
    // up. Step 30, for example, gives arrow 6 its colour.
    const int s = revealStep_;
    if (s < kRingSize) {
        if (ColorArrowSprite* a = arrows_.size() == kRingSize ? arrows_.at(static_cast<size_t>(23 - s)) : nullptr)
            a->showColor(AC_Grey);
    } else if (s < 2 * kRingSize) {
        if (ColorArrowSprite* a = arrows_.size() == kRingSize ? arrows_.at(static_cast<size_t>(s - kRingSize))
                                                              : nullptr)
            a->showColor(static_cast<AnimalColor>(arrowColours_[static_cast<size_t>(s - kRingSize)]));
    }
    // The step advances even when nothing was painted, so the timer still comes to its end.
    ++revealStep_;
    if (revealStep_ >= 2 * kRingSize) host_.wheelTable().unschedule(kRevealKey);
}

// Answers from the stored colours, which change at once in setArrowColours, so it can be ahead of
// what the reveal has painted. An index outside the ring gives grey.
AnimalColor ForestWheel::arrowColourOf(int arrow) const {
    return validIndex(arrow) ? static_cast<AnimalColor>(arrowColours_[static_cast<size_t>(arrow)]) : AC_Grey;
}

// Reads kRingSize bytes from `colours`. The step goes back to 0 and the old timer is dropped, so a
// reveal still running starts over with the new colours. The first call and 47 repeats make the 48
// steps, about 1.5 s in all.
void ForestWheel::setArrowColours(const uint8_t* colours) {
    std::copy(colours, colours + kRingSize, arrowColours_.begin());
    revealStep_ = 0;
    eng::Node& table = host_.wheelTable();
    table.unschedule(kRevealKey);
    table.schedule([this](float) { showArrowColor(); }, 0.03f, 47, 0.1f, kRevealKey);
}

// Old figures leave the dish before the list is cleared, and each new one is named by its ring
// index.
void ForestWheel::initAnimalArray(float offset) {
    for (AnimalSprite* f : figures_) f->removeFromParent();
    figures_.clear();
    const eng::Vec2 c = ringCentre();
    for (int k = 0; k < kRingSize; ++k) {
        AnimalSprite* figure = AnimalSprite::createWithType(kRingAnimals[k]);
        if (!figure) continue;
        figure->setAnchorPoint(eng::Vec2(0.5f, 0.35f));
        figure->setPosition(figurePlace(c, k, offset));
        figure->showFace(AnimalSprite::FaceNormal, -1);
        figure->setName("slwhFigure" + std::to_string(k));
        figures_.pushBack(figure);
        dish_->addChild(figure, 2);
    }
}

// Both halves of the wheel are set to agree: the ring is offset for `current` to stand at
// `pointerArrow`, and the pointer rests there. A pointer action left running would turn it away
// again and spoil the start of the next plan.
void ForestWheel::setRing(int current, int pointerArrow) {
    currentFigure_ = current;
    initAnimalArray(ringOffset(pointerArrow, current));
    pointer_->stopAllActions();
    pointer_->setRotation(restingPointer(pointerArrow));
}

// A ring short of a figure returns null for every index, because the places in the list would no
// longer match the ring.
AnimalSprite* ForestWheel::ringFigure(int index) const {
    return validIndex(index) && figures_.size() == kRingSize ? figures_.at(static_cast<size_t>(index)) : nullptr;
}

// --- the spin ---------------------------------------------------------------------------------------

void ForestWheel::spin(const Spin& s) {
    const int f = s.figure;
    // The plan needs the figure where the last spin ended, so currentFigure_ may change only after
    // this call.
    const SpinPlan plan = planSpin(pointer_->getRotation(), s.arrow, currentFigure_, f);
    currentFigure_ = f;

    blueCircle_->stopAllActions();
    blueCircle_->runAction(eng::RepeatForever::create(eng::RotateBy::create(6.0f, -360)));
    darkRing_->stopAllActions();
    darkRing_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(1.5f), eng::DelayTime::create(0.5f), eng::FadeOut::create(1.5f),
                              eng::DelayTime::create(0.5f), nullptr)));

    const eng::Vec2 centre = ringCentre();
    for (int i = 0; i < static_cast<int>(figures_.size()); ++i) {
        AnimalSprite* figure = figures_.at(static_cast<size_t>(i));
        // Only the run is stopped by its tag; a highlight on the figure goes on until clear is
        // given its tag.
        figure->stopActionByTag(kRunTag);
        eng::FiniteTimeAction* beat = eng::DelayTime::create(1.0f);
        // The last figure alone carries the host's calls. All figures run in step, so the host
        // hears of each event once instead of once per figure.
        if (i == kRingSize - 1 && s.settleVoice)
            beat = eng::Sequence::create(eng::DelayTime::create(1.0f), call([this] { host_.onRingSettles(); }),
                                         nullptr);
        eng::FiniteTimeAction* pulse = nullptr;
        // The winning figure swells twice in 0.6 s, ends at its normal scale and then sounds,
        // ahead of the settling voice at 1.0 s.
        if (i == f) {
            pulse = eng::Sequence::create(eng::ScaleTo::create(0.15f, 2), eng::ScaleTo::create(0.15f, 1),
                                          eng::ScaleTo::create(0.15f, 2), eng::ScaleTo::create(0.15f, 1),
                                          call([] { UICtr::playEffectAtWritePath("slwh_poniter.mp3", false, false); }),
                                          nullptr);
        }
        // The branches run side by side and the longest sets the length, so the spin ends at least
        // 1 s after the ring stops, later if the plan asks for more.
        eng::FiniteTimeAction* settle =
            pulse ? static_cast<eng::FiniteTimeAction*>(
                        eng::Spawn::create(eng::DelayTime::create(plan.settleSeconds()), beat, pulse, nullptr))
                  : eng::Spawn::create(eng::DelayTime::create(plan.settleSeconds()), beat, nullptr);
        // The eased start of 3 s and the eased stop of 5 s are full turns of -360, so the plan's
        // turn between them alone decides where the ring comes to rest.
        eng::ActionInterval* run = ScreenArt::sequence(
            {eng::EaseQuadraticActionIn::create(CircleMove::create(3.0f, centre, 0, -360)),
             CircleMove::create(plan.ringTurnSeconds(), centre, 0, plan.ringTurn()),
             eng::EaseCubicActionOut::create(CircleMove::create(5.0f, centre, 0, -360)), settle,
             i == kRingSize - 1 ? call([this] { host_.onSpinEnd(); }) : nullptr});
        run->setTag(kRunTag);
        figure->runAction(run);
    }

    if (s.lightsStart) {
        // The three lights are made opaque and their old blinking ends, since a fade left over
        // from lightsTake would dim them during the spin.
        for (eng::Sprite* light : {whiteCircle_, whiteLights_[0], whiteLights_[1]}) {
            light->setOpacity(255);
            light->stopAllActions();
        }
        // The colour steps run on the white circle but paint all three lights, so stopping the
        // circle's actions stops the change everywhere.
        whiteCircle_->runAction(eng::RepeatForever::create(
            eng::Sequence::create(call([this] { lightYQRunColor(); }), eng::DelayTime::create(s.lightStep), nullptr)));
    }

    pointer_->stopAllActions();
    // Built like the ring's run, with whole turns around the planned one. It has its own times,
    // 2.5 s and 4 s, so the pointer's stop is reported apart from the spin's end.
    pointer_->runAction(ScreenArt::sequence({eng::EaseQuadraticActionIn::create(eng::RotateBy::create(2.5f, -360)),
                                             eng::RotateBy::create(plan.pointerTurnSeconds(), plan.pointerTurn()),
                                             eng::EaseCubicActionOut::create(eng::RotateBy::create(4.0f, -360)),
                                             s.pointerStopCall ? call([this] { host_.onPointerStops(); }) : nullptr}));

    if (s.lampsRun) runLamps();
}

// The blue circle and the dark ring repeat without end, and neither the end of a spin nor clear
// stops them; this call does.
void ForestWheel::stopCentre() {
    blueCircle_->stopAllActions();
    darkRing_->stopAllActions();
}

// The tag runs 0, 1, 2 and back to 0, and each value picks the light colour of the same index. It
// is also set on the white circle, where it can be read from the node.
void ForestWheel::lightYQRunColor() {
    lightTag_ = (lightTag_ + 1) % 3;
    whiteCircle_->setTag(lightTag_);
    const eng::Color3B colour = lightTag_ == 1 ? kLightColours[1]
                                               : (lightTag_ == 2 ? kLightColours[2] : kLightColours[0]);
    for (eng::Sprite* light : {whiteCircle_, whiteLights_[0], whiteLights_[1]}) light->setColor(colour);
}

void ForestWheel::lightsTake(int colour, bool plain, bool keepColour) {
    const float in = plain ? 0.25f : 0.2f;
    for (eng::Sprite* light : {whiteCircle_, whiteLights_[0], whiteLights_[1]}) {
        // With keepColour the lights' actions stay, so a running colour change goes on under the
        // blinking. Without it the change ends first, or its next step would paint over the chosen
        // colour.
        if (!keepColour) {
            light->stopAllActions();
            light->setColor(lightColour(colour));
        }
        // One blink lasts 0.6 s when plain (0.25 + 0.1 + 0.25) and 0.5 s otherwise. It repeats
        // until the next spin with lightsStart, a call without keepColour, or clear.
        light->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeIn::create(in), eng::DelayTime::create(0.1f), eng::FadeOut::create(in), nullptr)));
    }
}

void ForestWheel::showLamps(AnimalColor colour) {
    for (DengPaoSprite* lamp : lamps_) {
        // A lamp's running action ends first, so that it cannot change the fixed colour
        // afterwards.
        lamp->stopAllActions();
        lamp->showColor(colour);
    }
}

void ForestWheel::runLamps() {
    for (DengPaoSprite* lamp : lamps_) lamp->runColorAnim();
}

// Figures stay where the stopped run left them until setRing builds the ring anew. The highlight's
// tag comes from the caller, and other actions on a figure are left alone. currentFigure_, the
// arrows, the pointer and the centre discs are not touched.
void ForestWheel::clear(int highlightTag) {
    for (AnimalSprite* f : figures_) {
        f->stopActionByTag(kRunTag);
        f->stopActionByTag(highlightTag);
    }
    showLamps(AC_Grey);
    for (eng::Sprite* light : {whiteCircle_, whiteLights_[0], whiteLights_[1]}) {
        // The actions end before the opacity is set, or a running fade would bring the lights
        // back.
        light->stopAllActions();
        light->setOpacity(0);
        light->setColor(eng::Color3B::WHITE);
    }
}

} // namespace slwh
