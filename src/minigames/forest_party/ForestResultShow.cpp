/*
 * Takes a result from its winner to its place in the history as one chain of actions. congratulate
 * plays the banner and ends in showResultAnimal, which builds the figures and gives the main one
 * an action that calls rstAnimStartMove, flies, and calls onResultAnimalMoveEnd; the side word's
 * own action then ends in endShow. sideMarker_ links these steps, moving from the banner to the
 * history box. build has to come first, because congratulate and clear work on the banner it
 * makes.
 */
#include "minigames/forest_party/ForestResultShow.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/forest_party/ForestSideReel.h"
#include "minigames/forest_party/SLWHTypes.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace slwh {

namespace {

eng::CallFunc* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

void effect(const char* sound) { UICtr::playEffectAtWritePath(sound, false, false); }

eng::Label* bigDigits(const std::string& text) { return ScreenArt::digits("goldNumInSL.png", 27, 47, text); }

} // namespace

void ForestResultShow::build(eng::Node& table) {
    banner_ = ScreenArt::sprite("slwh_congratulation.png");
    banner_->setScale(0);
    banner_->setPosition(table.getContentSize().width / 2, 400);
    table.addChild(banner_, 5);
}

// Only the scale changes: a banner sequence that is already running goes on and can bring the
// banner back, which clear prevents.
void ForestResultShow::hideBanner() { banner_->setScale(0); }

// The side word is removed separately because it may have left the banner for the history box.
// Stopping the banner also cancels a showResultAnimal that its sequence has not reached yet.
void ForestResultShow::clear() {
    if (sideMarker_) {
        sideMarker_->removeFromParent();
        sideMarker_ = nullptr;
    }
    banner_->stopAllActions();
    banner_->setScale(0);
}

// The side travels as the sprite's tag and is read before the sprite goes. The pointer is null
// before the host is told, so one side word leads to one onShowEnd.
void ForestResultShow::endShow() {
    if (!sideMarker_) return;
    if (AnimalSprite* newest = host_.newestRecord())
        newest->showZhuangHeXian(static_cast<ZHUANGHEXIAN>(sideMarker_->getTag()));
    sideMarker_->removeFromParent();
    sideMarker_ = nullptr;
    host_.onShowEnd();
}

void ForestResultShow::congratulate(eng::Node* node) {
    const float w = host_.resultTable().getContentSize().width;
    host_.onCongratulation(node);
    banner_->stopAllActions();
    banner_->setPosition(w / 2, 400);
    banner_->setScale(0);
    if (sideMarker_) {
        sideMarker_->removeFromParent();
        sideMarker_ = nullptr;
    }
    const int side = host_.shownResult().side;
    // Only sides 0 to 2 have a word. For another value none is made, and as the word's action is
    // what calls endShow, the chain then stops when the figure lands.
    if (side >= 0 && side <= 2) {
        sideMarker_ = ScreenArt::sprite(ForestSideReel::kWords[side]);
        sideMarker_->setTag(side);
        sideMarker_->setPosition(banner_->getContentSize().width / 2, 83);
        // The word scales with the banner: once that has shrunk to 0.5 it shows at 1.5 * 0.5 =
        // 0.75, the scale it is given when it moves to the history box.
        sideMarker_->setScale(1.5f);
        banner_->addChild(sideMarker_);
    }
    // The steps add up to 1.0 + 0.3 + 3.0 + 0.5 + 0.5 + 1.0 = 6.3 s before the figures come out.
    banner_->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.0f), eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 1)), call([this, w] {
            effect("slwh_stars.mp3");
            host_.burst("point_con.plist", eng::Vec2(w / 2, 350));
            host_.burst("star_con.plist", eng::Vec2(w / 2, 350));
        }),
        eng::DelayTime::create(3.0f),
        eng::Spawn::create(eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.5f)),
                           eng::MoveTo::create(0.5f, eng::Vec2(w / 2, 580)), nullptr),
        eng::DelayTime::create(0.5f), call([this] {
            eng::Sprite* words = ScreenArt::sprite("congratulation_00001.png");
            words->setPosition(banner_->getContentSize().width / 2, 190);
            words->setScale(1.65f);
            banner_->addChild(words);
            words->runAction(ScreenArt::sequence(
                {ScreenArt::once(ScreenArt::frames("congratulation_%05d.png", 1, 7, 0.1f)), ScreenArt::removeIt()}));
        }),
        eng::DelayTime::create(1.0f), call([this] { showResultAnimal(); }), nullptr));
}

// The figure is already on the table as a show node, but position and scale are left to the
// caller; null when the type gives no figure. The odds label is tagged so that rstAnimStartMove
// can take it off before the figure becomes a record.
AnimalSprite* ForestResultShow::resultFigure(int kind, int colour, bool withOdds) {
    AnimalSprite* f = AnimalSprite::createWithType(static_cast<AnimalType>(kind));
    if (!f) return nullptr;
    f->setDiZhuo(static_cast<AnimalColor>(colour));
    f->setAnimalColor(static_cast<AnimalColor>(colour));
    host_.addShowNode(f, 5);
    host_.burst("showAnimal.plist", eng::Vec2(f->getContentSize().width / 2, 0.3f * f->getContentSize().height));
    const int value = withOdds ? host_.oddsOf(kind, colour) : -1;
    if (value >= 0) {
        eng::Label* odds = bigDigits(":" + std::to_string(value));
        odds->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        odds->setPosition(f->getContentSize().width / 2, -20);
        f->addChild(odds, 1, kLabelTag);
    }
    return f;
}

void ForestResultShow::showResultAnimal() {
    // A newer result that does not run (one without entries) may have replaced the one this show
    // was for: there is no figure to bring out.
    if (host_.shownResult().entries.empty()) return;
    effect("slwh_matchOver.mp3");
    const float w = host_.resultTable().getContentSize().width;
    const SLWHResult& res = host_.shownResult();
    const int kind = res.kind;
    const SLWHResultEntry& first = res.entries.front();
    // A companion figure looks after itself: it pops up, stands for 5 s and removes itself. Null
    // is let through, so a figure that was not made leaves a gap in its row.
    auto side = [](AnimalSprite* f, const eng::Vec2& at) {
        if (!f) return;
        f->setPosition(at);
        f->setScale(0);
        f->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::DelayTime::create(5.0f),
                                           eng::RemoveSelf::create(), nullptr));
    };
    AnimalSprite* main = nullptr;
    float mainScale = 1;
    float wait = 4;
    if (kind == SK_LampRun) {
        const int c = static_cast<int>(res.entries.size());
        for (int i = 0; i < c; ++i) {
            const SLWHResultEntry& e = res.entries[static_cast<size_t>(i)];
            // The first row holds up to eight figures, 140 apart and centred on w / 2: three stand
            // at offsets -140, 0 and 140. The second row is centred on its own count, so with ten
            // entries the last two stand at -70 and 70.
            const float x =
                i < 8 ? w / 2 + 140.0f * static_cast<float>(i) - 70.0f * static_cast<float>(std::min(c, 8)) + 70
                      : w / 2 + 140.0f * static_cast<float>(i - 8) - (70.0f * static_cast<float>(c) - 560) + 70;
            const float y = i < 8 ? (c > 8 ? 335.0f : 300.0f) : 205.0f;
            side(resultFigure(e.animal, e.colour, true), eng::Vec2(x, y));
        }
        main = resultFigure(AT_LampRun, 3, false);
        if (main) {
            main->setPosition(w / 2, 430);
            main->setScale(0);
            // Counts the results after the first, so seven entries show 6. Without a tag the label
            // stays on the figure in the history, unlike the odds.
            eng::Label* count = bigDigits(std::to_string(c - 1));
            count->setScale(1.5f);
            count->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            count->setPosition(ScreenArt::middleOf(main));
            main->addChild(count);
        }
        mainScale = 0.65f;
        wait = 4.5f;
        if (main) main->runAction(eng::ScaleTo::create(0.2f, 0.8f));
    } else if (kind == SK_ThreeColours) {
        // The main figure's type lies 8 above the plain animal's: animal 2 gives type 10. The row
        // below shows the plain animal in the three colours.
        main = resultFigure(first.animal + 8, first.colour, false);
        if (main) main->setPosition(w / 2, 430);
        for (int k = 0; k < 3; ++k)
            side(resultFigure(first.animal, k, true),
                 eng::Vec2(w / 2 + 140.0f * static_cast<float>(k) - 210 + 70, 300));
    } else if (kind == SK_FourAnimals) {
        main = resultFigure(AT_FourAnimals, first.colour, false);
        if (main) main->setPosition(w / 2, 430);
        for (int k = 0; k < 4; ++k)
            side(resultFigure(k, first.colour, true),
                 eng::Vec2(w / 2 + 140.0f * static_cast<float>(k) - 280 + 70, 300));
    } else {
        main = resultFigure(first.animal, first.colour, true);
        // A plain result stands alone at 400; lightning and jackpot stand lower to leave room for
        // their badge at 430.
        if (main) main->setPosition(w / 2, kind == SK_None ? 400.0f : 270.0f);
        if (kind == SK_Lightning || kind == SK_Jackpot) {
            eng::Sprite* badge = ScreenArt::sprite(kind == SK_Lightning ? "slwh_shandianIcon.png"
                                                                        : "slwh_caijinIcon.png");
            badge->setPosition(w / 2, 430);
            badge->setScale(1.2f);
            eng::Label* value = bigDigits(kind == SK_Lightning ? ":2" : std::to_string(res.jackpot));
            value->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            value->setPosition(badge->getContentSize().width / 2, -25);
            badge->addChild(value, 1, kLabelTag);
            host_.resultTable().addChild(badge, 5, kBadgeTag);
        }
    }
    if (!main) return;
    if (kind != SK_LampRun) main->setScale(1.2f);
    // The target (56.5, 340) is in the history box's coordinates. That works because the callback
    // before the flight changes the figure's parent, and the move starts from the position set
    // there.
    main->runAction(eng::Sequence::create(eng::DelayTime::create(wait), call([this, main] { rstAnimStartMove(main); }),
                                          eng::Spawn::create(eng::MoveTo::create(0.5f, eng::Vec2(56.5f, 340)),
                                                             eng::ScaleTo::create(0.5f, mainScale), nullptr),
                                          call([this, main] { onResultAnimalMoveEnd(main); }), nullptr));
}

void ForestResultShow::rstAnimStartMove(eng::Node* node) {
    auto* figure = dynamic_cast<AnimalSprite*>(node);
    if (!figure) return;
    // Read while the old parent is still there, then turned into the box's coordinates below, so
    // that the figure does not jump on the screen.
    const eng::Vec2 world = figure->getParent() ? figure->getParent()->convertToWorldSpace(figure->getPosition())
                                                : eng::Vec2();
    eng::RefPtr<AnimalSprite> keep(figure);

    // Without cleanup the running sequence survives the change of parent; it still has the flight
    // and the landing call to do. keep holds the figure while it has no parent.
    figure->removeFromParentAndCleanup(false);
    figure->removeChildByTag(kLabelTag);
    host_.toHistory(figure);
    figure->setPosition(host_.historyBox()->convertToNodeSpace(world));
    if (sideMarker_) {
        const eng::Vec2 markerWorld = banner_->convertToWorldSpace(sideMarker_->getPosition());
        eng::RefPtr<eng::Sprite> marker(sideMarker_);
        sideMarker_->removeFromParentAndCleanup(false);
        host_.historyBox()->addChild(sideMarker_, 3);
        sideMarker_->setScale(0.75f);
        sideMarker_->setPosition(host_.historyBox()->convertToNodeSpace(markerWorld));
    }
}

void ForestResultShow::onResultAnimalMoveEnd(eng::Node* node) {
    if (!node) return;
    const int kind = host_.shownResult().kind;
    if (sideMarker_) {
        // Puts the word at the figure's lower right, following its scale. A figure of 100 by 100
        // at scale 1 with a centred anchor gives x = 56.5 + 38 = 94.5 and y = 340 - (50 - 15) =
        // 305. The constants 56.5 and 340 must match the flight's target.
        const float x = 56.5f + 0.38f * node->getContentSize().width * node->getScaleX();
        const float y = 340.0f - node->getScale() * (node->getContentSize().height * node->getAnchorPoint().y - 15) -
                        (kind == SK_LampRun ? 5.0f : 0.0f);
        sideMarker_->runAction(
            eng::Sequence::create(eng::DelayTime::create(1.0f), eng::MoveTo::create(0.3f, eng::Vec2(x, y)),
                                  eng::DelayTime::create(0.2f), call([this] { endShow(); }), nullptr));
    }
    if (kind == SK_Lightning || kind == SK_Jackpot) {
        if (eng::Node* badge = host_.resultTable().getChildByTag(kBadgeTag)) {
            badge->removeChildByTag(kLabelTag);
            const eng::Vec2 world = host_.resultTable().convertToWorldSpace(badge->getPosition());
            // The badge changes parents the way the figure did, keeping its place on the screen,
            // and then settles on the figure at half size, so it moves with the record from here
            // on.
            eng::RefPtr<eng::Node> keep(badge);
            badge->removeFromParentAndCleanup(false);
            node->addChild(badge, 3);
            badge->setPosition(node->convertToNodeSpace(world));
            badge->runAction(eng::Spawn::create(eng::MoveTo::create(0.2f, eng::Vec2(20, 60)),
                                                eng::ScaleTo::create(0.2f, 0.5f), nullptr));
        }
    }
    if (kind == SK_LampRun) host_.markLampRun();
}

} // namespace slwh
