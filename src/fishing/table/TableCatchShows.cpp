#include "fishing/table/TableCatchShows.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/CannonArt.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/GameFishingLayer.h"
#include "fishing/table/TableArt.h"
#include "fishing/table/TableText.h"
#include "shell/UICtr.h"

#include <cmath>
#include <string>

void TableCatchShows::build() {
    BaojiS = TableArt::sprite("baojiFontIcon.png");
    BaojiS->setAnchorPoint({0.5f, 0});
    BaojiS->setVisible(false);
    table_.addChild(BaojiS, 7);
}

void TableCatchShows::showBaoji() {
    if (CannonSprite* mine = table_.getMyCannon()) BaojiS->setPosition(mine->getPosition() + eng::Vec2(0, 90));
    BaojiS->setVisible(true);
}

void TableCatchShows::hideBaoji() { BaojiS->setVisible(false); }

void TableCatchShows::jitterBaoji() {
    CannonSprite* c = table_.getMyCannon();
    if (!c || !BaojiS) return;
    const float jx = static_cast<float>(eng::Random::next() % 14);
    const float jy = static_cast<float>(eng::Random::next() % 14);
    BaojiS->setPosition(c->getPosition() + eng::Vec2(-7, 83) + eng::Vec2(jx, jy));
}

// Here only the sound each icon makes when it reaches the seat (two 0.3 s jumps around its wait,
// then the flight). Every icon but a ticket icon waits 0.1 s longer than the one before.
void TableCatchShows::showDropIcons(FishSprite* from, int itemId, int count, CannonSprite* seat, float& delay) {
    if (itemId == 101) return;
    const float flight = from->getPosition().distance(seat->getPosition()) / 700.0f;
    for (int i = 0; i < count; ++i) {
        table_.runAction(eng::Sequence::create(eng::DelayTime::create(0.6f + delay + flight), eng::CallFunc::create([] {
                                                   UICtr::playEffect("item_goPlayIcon.mp3", false, false);
                                               }),
                                               nullptr));
        delay += 0.1f;
    }
}

// Here the chain settles at once with the sounds of its lines and of my banner: the chain fish
// pays its multiplier and every victim dies without gold.
void TableCatchShows::showChainLink(FishSprite* source, const std::vector<FishSprite*>& victims, int, int level,
                                    CannonSprite* seat, int ratio, int kind, bool mine) {
    for (FishSprite* v : victims) {
        v->setFishMoveSpeed(0);
        UICtr::playEffect("line_connect.mp3", false, false);
    }
    if (mine) UICtr::playEffect("dongdongdong.mp3", false, false);
    const eng::Vector<FishSprite*>& fish = table_.getFishVector();
    if (source && fish.contains(source)) source->dead(level, seat, ratio, kind);
    for (FishSprite* v : victims) {
        if (fish.contains(v)) v->dead(level, seat, 0, kind);
    }
}

void TableCatchShows::drawChainLightning(FishSprite* from, std::vector<FishSprite*>& chain) {
    // Each bolt runs from the hit fish to one chained fish, the farthest first, a tenth of a
    // second after the one before; using the list up means one drawing per run.
    eng::Animation* flash = CannonArt::animation("dcp_zd_tt%d.png", 0, 4, 0.04f);
    const eng::Vec2 origin = from->getPosition();
    float delay = 0;
    while (!chain.empty()) {
        size_t far = 0;
        for (size_t i = 1; i < chain.size(); ++i) {
            if (chain[i]->getPosition().distance(origin) > chain[far]->getPosition().distance(origin)) far = i;
        }
        const eng::Vec2 to = chain[far]->getPosition();
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(far));
        eng::Sprite* bolt = CannonArt::sprite("dcp_zd_tt0.png");
        if (!bolt) continue;
        const eng::Vec2 d = to - origin;
        bolt->setPosition((origin + to) * 0.5f);
        bolt->setRotation(static_cast<float>(std::atan2(d.x, d.y) * 180 / 3.14 + 90));
        const float width = bolt->getContentSize().width;
        if (width > 0) {
            bolt->setScaleX(origin.distance(to) / width);
        } else {
            eng::log("GameFishingLayer: chain bolt picture has no width; drawn unscaled");
        }
        bolt->setScaleY(1.5f);
        table_.addChild(bolt, 3);
        eng::FiniteTimeAction* play = flash ? CannonArt::playOnce(flash->clone()) : nullptr;
        GameFishingLayer* table = &table_;
        auto remove = eng::CallFuncN::create([table](eng::Node* n) { table->deleteNode(n); });
        if (play) {
            bolt->runAction(eng::Sequence::create(eng::DelayTime::create(delay), play, remove, nullptr));
        } else {
            bolt->runAction(eng::Sequence::create(eng::DelayTime::create(delay), remove, nullptr));
        }
        delay += 0.1f;
    }
}

void TableCatchShows::showTicketCircle(CannonSprite* c, int count, float extraDelay) {
    const float wait = table_.getPosition().distance(c->getPosition()) / 720.0f + extraDelay;
    eng::RefPtr<TableText> text(TableText::create(std::to_string(count)));
    c->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([c, text] {
                                           text->retain(); // released by the circle
                                           c->showJiangquanCircle(c, text.get());
                                       }),
                                       nullptr));
}
