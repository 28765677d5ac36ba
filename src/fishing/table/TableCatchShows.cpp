/*
 * Plays what the table shows after a catch, by putting sprites on the table node and giving each a
 * timed action sequence that ends in its removal. The crit badge is the exception: it is built
 * once and then only shown, moved and hidden. Drops share one DropShow, which is started per
 * record and passed through each entry so that delays and the icon limit run on. The chain link
 * does more than draw, since the end of its lines kills the fish through endChainLink. The star
 * and dust sprites are held in members that also tell whether one is in flight.
 */
#include "fishing/table/TableCatchShows.h"

#include "data/ItemConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/MenuItem.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "shell/BackpackIcon.h"
#include "shell/ScreenArt.h"
#include "shell/ScreenText.h"
#include "shell/UICtr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

unsigned rnd(unsigned n) { return TableArt::rnd(n); }

// A jump on the spot of that height, one jump in 0.3 s.
eng::FiniteTimeAction* hop(float height) { return eng::JumpBy::create(0.3f, eng::Vec2::ZERO, height, 1); }

// The game's item icon, with its count on the plate when asked; null for an item that cannot be
// shown.
BackpackIcon* itemIcon(int itemId, bool countPlate, int count) {
    BackpackIcon* icon = BackpackIcon::create(itemId, countPlate, false);
    if (icon && countPlate) icon->setItemCount(count);
    return icon;
}

// The scale of a dropped item's icon; crab items (501 to 571) carry their charm value.
float dropScale(int itemId) {
    switch (itemId) {
    case 401: return 1.0f;
    case 402: return 1.1f;
    case 403: return 1.18f;
    default: return itemId >= 501 && itemId <= 571 ? 1.18f : 0.6f;
    }
}

} // namespace

// Must run before showBaoji and hideBaoji, which use the badge without a check. The anchor at the
// bottom centre makes the positions set later the point the badge stands on.
void TableCatchShows::build() {
    BaojiS = TableArt::sprite("baojiFontIcon.png");
    BaojiS->setAnchorPoint({0.5f, 0});
    BaojiS->setVisible(false);
    table_.getTableNode()->addChild(BaojiS, 7);
}

// Without a cannon of my own the badge still appears, at the place it last had.
void TableCatchShows::showBaoji() {
    if (CannonSprite* mine = table_.getMyCannon()) BaojiS->setPosition(mine->getPosition() + eng::Vec2(0, 90));
    BaojiS->setVisible(true);
}

void TableCatchShows::hideBaoji() { BaojiS->setVisible(false); }

void TableCatchShows::jitterBaoji() {
    CannonSprite* c = table_.getMyCannon();
    if (!c || !BaojiS) return;
    // Each offset is 0 to 13, which the base of (-7, 83) turns into -7 to 6 across and 83 to 96
    // up, so the badge shakes around the point (0, 90) above the cannon where showBaoji puts it.
    const float jx = static_cast<float>(eng::Random::next() % 14);
    const float jy = static_cast<float>(eng::Random::next() % 14);
    BaojiS->setPosition(c->getPosition() + eng::Vec2(-7, 83) + eng::Vec2(jx, jy));
}

// --- drops ------------------------------------------------------------------------------------------

TableCatchShows::DropShow TableCatchShows::beginDrops(const std::vector<CatchRecord::Drop>& drops) {
    // Two entries, 30 of item 101 and 5 of another item, total 6: the tickets fly as a single icon
    // and so must not widen the scatter.
    DropShow show;
    for (const CatchRecord::Drop& d : drops) show.total += d.itemId == 101 ? 1 : d.count;
    return show;
}

// `show` carries over from one entry to the next, so the limit and the growing delay hold for the
// whole record. Once no icons are left, further entries show nothing.
void TableCatchShows::showDropIcons(FishSprite* from, int itemId, int count, CannonSprite* seat, DropShow& show) {
    if (!from || !seat || show.iconsLeft <= 0) return;
    const eng::Vec2 f = from->getPosition();
    const eng::Vec2 to = seat->getPosition();
    // Icons fly at 700 units a second, so a seat 1400 units away is reached in 2 s. The time is
    // worked out from the fish's position, not from each icon's scattered start, so all icons of
    // an entry fly equally long.
    const float flight = f.distance(to) / 700;
    if (itemId == 101) {
        BackpackIcon* icon = itemIcon(101, true, count);
        if (!icon) return;
        --show.iconsLeft;
        icon->setScale(0.8f);
        icon->setPosition(f);
        icon->runAction(eng::Sequence::create(hop(120), eng::DelayTime::create(1.0f), hop(65),
                                              eng::MoveTo::create(flight, to), TableArt::removeIt(), nullptr));
        table_.getTableNode()->addChild(icon, 7);
        return;
    }
    // Chosen by the whole record's total, so every entry of a large catch scatters widely, even
    // one with a single unit.
    const bool wide = show.total > 20;
    for (int i = 0; i < count && show.iconsLeft > 0; ++i) {
        BackpackIcon* icon = itemIcon(itemId, false, 0);
        if (!icon) return;
        --show.iconsLeft;
        icon->setScale(dropScale(itemId));
        if (itemId >= 501 && itemId <= 571) {
            icon->setPXPItemStopAllActions();
            const ItemConfig* row = ItemList::getItemById(itemId);
            // An item without a row in the list shows a charm of 0 and still flies.
            eng::Label* charm = TableArt::ttf(std::to_string(row ? row->CharmValue : 0), 25);
            charm->setTextColor(eng::Color4B(255, 255, 0, 255));
            charm->enableOutline(eng::Color4B(5, 99, 173, 255), 1);
            charm->setPosition(TableArt::middleOf(icon));
            icon->addChild(charm);
        }
        // In steps of 30 the wide scatter covers -200 to 310 across and -200 to 70 up, the narrow
        // one -114 to 66 and -114 to 156. The steps keep icons that land in different cells
        // visibly apart.
        const float dx = wide ? 30.0f * static_cast<float>(rnd(18)) - 200 : 30.0f * static_cast<float>(rnd(7)) - 114;
        const float dy = wide ? 30.0f * static_cast<float>(rnd(10)) - 200 : 30.0f * static_cast<float>(rnd(10)) - 114;
        icon->setPosition(f + eng::Vec2(dx, dy));
        icon->runAction(eng::Sequence::create(hop(120), eng::DelayTime::create(show.delay), hop(65),
                                              eng::MoveTo::create(flight, to), TableArt::sound("item_goPlayIcon.mp3"),
                                              TableArt::removeIt(), nullptr));
        table_.getTableNode()->addChild(icon, 7);
        // The first icon waits 1.0 s between its jumps, the second 1.1 s, the third 1.2 s, so they
        // leave for the seat one after another instead of as one heap.
        show.delay += 0.1f;
    }
}

// --- chain links ------------------------------------------------------------------------------------

void TableCatchShows::showChainLink(FishSprite* chainFish, const std::vector<FishSprite*>& linked,
                                    const std::vector<int>& indices, int level, CannonSprite* seat, int ratio, int kind,
                                    bool mine) {
    if (!chainFish || !seat) return;
    const float strikeWait = mine ? 3.03f : 2.03f;
    const float holdLine = mine ? 3.2f : 2.2f;
    const eng::Vec2 chainFishAt = chainFish->getPosition();
    // The line ends run seconds later, when the fish or the cannon may be gone, so they are given
    // ids and the seat number to look up again instead of pointers.
    const int chainFishId = chainFish->getFishID();
    const int seatNo = static_cast<int>(seat->getTypeByPos());
    eng::Animation* strikeFrames = TableArt::frames("Tly_SJ_%d.png", 0, 9, 0.08f);
    eng::Animation* lineFrames = TableArt::frames("Tly_lx_%d.png", 0, 9, 0.05f);
    eng::Vec2 p = chainFishAt;
    for (size_t k = 0; k < linked.size(); ++k) {
        FishSprite* y = linked[k];
        // The fish list index sets the pace, not the place in `linked`: indices 2 and 5 start
        // their lines at 0.2 s and 0.5 s. Where `indices` is too short, the place in `linked` is
        // used.
        const float i = static_cast<float>(k < indices.size() ? indices[k] : static_cast<int>(k));
        const eng::Vec2 q = y->getPosition();
        // The line, its length and the strike are all computed from where the fish is now, so it
        // has to stand still until they have played.
        y->setFishMoveSpeed(0);
        const float a = static_cast<float>(std::atan2(p.x - q.x, p.y - q.y) * 180 / 3.14);
        const float len = p.distance(q);

        eng::Sprite* strike = TableArt::sprite("Tly_SJ_0.png");
        strike->setPosition(q);
        strike->setVisible(false);
        strike->runAction(TableArt::sequence({eng::DelayTime::create(strikeWait), TableArt::showIt(),
                                              TableArt::once(strikeFrames), TableArt::removeIt()}));
        table_.getTableNode()->addChild(strike, 3);

        eng::Sprite* ball = TableArt::sprite("Tly_q_0.png");
        ball->setPosition(TableArt::middleOf(y));
        ball->setVisible(false);
        ball->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, -120)));
        // The ball appears the moment its line has finished growing: the line starts at 0.1 * i
        // and takes 0.03 s.
        ball->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * i + 0.03f), eng::Show::create(), nullptr));
        y->addChild(ball, -1);

        eng::Sprite* line = TableArt::sprite("Tly_lx_0.png");
        // `a` is the bearing from the linked fish back to the line's start, measured clockwise
        // from straight up. For a fish directly to the right of the start it is -90, so the
        // rotation is 0 and the line, anchored at its left end, grows to the right onto the fish.
        line->setRotation(a + 90);
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(p);
        line->setScaleX(0);
        TableArt::runIf(line, TableArt::forever(lineFrames));
        const float width = line->getContentSize().width;
        const float stretch = width > 0 ? len / width : 1;
        // Shortening the hold by the start delay makes the lines end together: 0.1 * i + 0.03 +
        // hold is 3.23 s for my catch and 2.23 s for another seat's, 0.2 s after the strikes
        // begin. For a large index the hold is no longer positive and is left out; at i = 40 the
        // line of my catch ends at 4.03 s.
        const float hold = holdLine - 0.1f * i;
        const int linkedId = y->getFishID();
        line->runAction(TableArt::sequence(
            {eng::DelayTime::create(0.1f * i),
             eng::Spawn::create(eng::ScaleTo::create(0.03f, stretch, 1), TableArt::sound("line_connect.mp3"), nullptr),
             hold > 0 ? eng::DelayTime::create(hold) : nullptr, eng::CallFuncN::create([=](eng::Node* n) {
                 endChainLink(n, chainFishId, linkedId, chainFishAt, level, seatNo, ratio, kind, mine);
             }),
             TableArt::removeIt()}));
        table_.getTableNode()->addChild(line, 3);
        // The next line starts at this fish, which is what makes a chain and not a star.
        p = q;
    }
}

void TableCatchShows::endChainLink(eng::Node* line, int chainFishId, int linkedFishId, const eng::Vec2& chainFishAt,
                                   int level, int seat, int ratio, int kind, bool mine) {
    // A line still in the scene hangs on the table node, so the table and its shows are alive.
    eng::Node* parent = line->getParent();
    if (!parent || parent != table_.getTableNode()) return;
    CannonSprite* cannon = table_.getCannonByPos(seat);
    // Without a cannon at the seat there is nobody to credit, so neither fish is killed here.
    if (!cannon) return;
    // Every line of the link comes through here, but the gold is paid and the bubble shown only
    // while the lookup still finds the chain fish. The linked fish dies with ratio 0, so the catch
    // isn't paid again for each line.
    if (FishSprite* x = table_.getFishById(chainFishId)) {
        const int gold = x->dead(level, cannon, ratio, kind);
        showSameFishBubble(chainFishAt, gold, cannon, mine);
    }
    if (FishSprite* y = table_.getFishById(linkedFishId)) y->dead(level, cannon, 0, kind);
}

void TableCatchShows::showSameFishBubble(const eng::Vec2& at, int gold, CannonSprite* seat, bool mine) {
    eng::Sprite* bubble = TableArt::sprite("JS_bg_0.png");
    bubble->setName("SameFishBubble");
    bubble->setAnchorPoint({0.5f, 0.5f});
    bubble->setVisible(false);
    TableArt::runIf(bubble, TableArt::loopedFrames("JS_bg_%d.png", 0, 3, 0.1f));
    const float w = bubble->getContentSize().width;
    eng::Sprite* halo = TableArt::sprite("SameFish_Bg.png");
    halo->setAnchorPoint({0.5f, 0.5f});
    halo->setPosition(w / 2, 100);
    halo->runAction(eng::Speed::create(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 400)), 1));
    bubble->addChild(halo, -1);
    const eng::Size h = halo->getContentSize();
    // Kept on screen by the size of the halo, not of the bubble picture, with room of 70 at the
    // sides and 30 above and below.
    bubble->setPosition(
        TableArt::keepOnScreen(at, h.width, h.height, UICtr::shareUICtr()->getMyScreenSize(), 70, 30, 30));
    eng::Sprite* font = TableArt::sprite("SameFish_font.png");
    font->setAnchorPoint({0.5f, 0});
    font->setPosition(w / 2, 35);
    bubble->addChild(font);
    eng::Label* number = TableArt::digits("staticGoldNum.png", 43, 70, std::to_string(gold));
    number->setScale(0.5f);
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(w / 2, 25);
    // Runs beside the bubble's own sequence: the bubble pops in for 0.9 s and rests for 3 s, so
    // the number's pulse at 2.5 s falls within the rest, before the flight to the seat.
    number->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::ScaleTo::create(0.1f, 0.4f),
                                            eng::ScaleTo::create(0.1f, 0.7f), eng::ScaleTo::create(0.1f, 0.5f),
                                            nullptr));
    bubble->addChild(number);
    const eng::Vec2 to = seat->getPosition();
    bubble->runAction(TableArt::sequence(
        {eng::Show::create(), mine ? TableArt::sound("dongdongdong.mp3") : nullptr, TableArt::popIn(),
         eng::DelayTime::create(3),
         eng::EaseIn::create(eng::MoveTo::create(table_.getTableNode()->getPosition().distance(to) / 1000, to), 3),
         TableArt::removeIt()}));
    table_.getTableNode()->addChild(bubble, 7);
}

// --- electromagnetic lightning ------------------------------------------------------------------------

void TableCatchShows::drawChainLightning(FishSprite* from, std::vector<FishSprite*>& chain, bool hopping) {
    eng::Animation* flash = TableArt::frames("dcp_zd_tt%d.png", 0, 4, 0.04f);
    eng::Vec2 origin = from->getPosition();
    float delay = 0;
    while (!chain.empty()) {
        size_t far = 0;
        for (size_t i = 1; i < chain.size(); ++i) {
            // Measured from the current origin, so hopping changes the order. With `from` at 0 and
            // fish at 100, 300 and 200 on one line, fixed bolts go to 300, 200, 100, while hopping
            // ones go to 300, then 100, then 200. Of equally distant fish the earlier in the list
            // wins.
            if (chain[i]->getPosition().distance(origin) > chain[far]->getPosition().distance(origin)) far = i;
        }
        const eng::Vec2 to = chain[far]->getPosition();
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(far));
        eng::Sprite* bolt = TableArt::sprite("dcp_zd_tt0.png");
        const eng::Vec2 d = to - origin;
        // The bolt is centred between its two ends and stretched to their distance, unlike a chain
        // link's line, which is anchored at its start.
        bolt->setPosition((origin + to) * 0.5f);
        bolt->setRotation(static_cast<float>(std::atan2(d.x, d.y) * 180 / 3.14 + 90));
        const float width = bolt->getContentSize().width;
        if (width > 0) {
            bolt->setScaleX(origin.distance(to) / width);
        } else {
            eng::log("GameFishingLayer: chain bolt picture has no width; drawn unscaled");
        }
        if (!hopping) bolt->setScaleY(1.5f);
        table_.getTableNode()->addChild(bolt, 3);
        bolt->runAction(
            TableArt::sequence({eng::DelayTime::create(delay), TableArt::once(flash), TableArt::removeIt()}));
        delay += 0.1f;
        if (hopping) origin = to;
    }
}

// --- the lucky-box star ---------------------------------------------------------------------------------

void TableCatchShows::showLuckyStar(FishSprite* from) {
    eng::MenuItemSprite* box = table_.getLuckyBoxBtn();
    if (!from || !box) return;
    const eng::Vec2 f = from->getPosition();
    const eng::Vec2 to = box->getPosition();
    const float flight = f.distance(to) / 700;
    struct Flier {
        // A pointer to member lets one loop serve both sprites: `slot` is the member itself, so
        // setting it marks that sprite as flying.
        eng::Sprite* TableCatchShows::*member;
        const char* picture;
        float wait;
    };
    for (const Flier& flier : {Flier{&TableCatchShows::LuckyStarS, "LuckyBox_5jiaojinxing.png", 1.0f},
                               Flier{&TableCatchShows::LuckyDustS, "LuckyBox_xingjinsha.png", 1.5f}}) {
        eng::Sprite*& slot = this->*flier.member;
        // Each slot is tested by itself. The dust waits 0.5 s longer and lands later, so a catch
        // in between can send a new star while the old dust is still on its way.
        if (slot) continue;
        slot = TableArt::sprite(flier.picture);
        const float dx = 20.0f * static_cast<float>(rnd(5)) - 40;
        const float dy = 15.0f * static_cast<float>(rnd(5)) - 30;
        slot->setPosition(f + eng::Vec2(dx, dy));
        eng::Sprite** held = &slot;
        slot->runAction(eng::Sequence::create(hop(120), eng::DelayTime::create(flier.wait), hop(65),
                                              eng::MoveTo::create(flight, to),
                                              eng::CallFuncN::create([held](eng::Node* n) {
                                                  *held = nullptr;
                                                  // The member is cleared before the sprite goes, so
                                                  // the getters don't return a removed node and the
                                                  // next catch can launch a new one.
                                                  n->removeFromParent();
                                              }),
                                              nullptr));
        table_.getTableNode()->addChild(slot, 9);
    }
}

void TableCatchShows::showTicketCircle(CannonSprite* c, int count, float extraDelay) {
    const float wait = table_.getTableNode()->getPosition().distance(c->getPosition()) / 720.0f + extraDelay;
    // The callback holds a reference of its own, which keeps the text alive through the wait; the
    // extra retain inside is the one handed to the circle.
    eng::RefPtr<TableText> text(TableText::create(std::to_string(count)));
    c->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([c, text] {
                                           text->retain(); // released by the circle
                                           c->showJiangquanCircle(c, text.get());
                                       }),
                                       nullptr));
}
