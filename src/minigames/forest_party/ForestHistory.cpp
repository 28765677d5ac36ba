/*
 * Keeps the forest party's past results as figures in a box that slides open and shut on a tap.
 * fill turns stored entries into figures and hands each to add, which keeps the newest first and
 * lays the grid out again. build must come first, since the box holds the figures.
 */
#include "minigames/forest_party/ForestHistory.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "minigames/forest_party/SLWHTypes.h"
#include "shell/ScreenArt.h"

namespace slwh {

void ForestHistory::build(eng::Node& table) {
    eng::Scale9Sprite* box = ScreenArt::nine("s9_slwh_kjjl.png", eng::Rect(23, 23, 62, 48), eng::Size(720, 380));
    box->setAnchorPoint(eng::Vec2(0.5f, 0));
    box->setPosition(table.getContentSize().width / 2, kClosedY);
    box->setName("slwhHistoryBox");
    box_ = box;
    table.addChild(box_, 7);
}

void ForestHistory::add(AnimalSprite* figure) {
    if (!figure) return;
    // Room is made before the insert, so the count does not pass kHistoryCap.
    while (records_.size() >= static_cast<size_t>(kHistoryCap)) {
        records_.back()->removeFromParent();
        records_.popBack();
    }
    records_.insert(0, figure);
    if (figure->getParent() != box_) box_->addChild(figure, 2);
    // Every figure moves one place on, eight to a row: index 9 is column 1 of row 1, at (142,
    // 250).
    for (size_t i = 0; i < records_.size(); ++i) {
        records_.at(i)->setPosition(static_cast<float>(i % 8) * 85.5f + 56.5f,
                                    340.0f - static_cast<float>(i / 8) * 90.0f);
    }
}

void ForestHistory::clear() {
    for (AnimalSprite* f : records_) f->removeFromParent();
    records_.clear();
}

// Entries are expected oldest first, because the last one added ends up in front.
void ForestHistory::fill(const std::vector<SLWHHistoryEntry>& entries) {
    for (const SLWHHistoryEntry& e : entries) {
        int kind = e.animal;
        // Special rounds have figure types of their own: animal 2 in a three-colour round gives
        // 10, while a four-animal round goes by colour, so colour 1 gives 13.
        if (e.kind == SK_ThreeColours) kind = e.animal + 8;
        if (e.kind == SK_FourAnimals) kind = e.colour + 12;
        if (e.kind == SK_LampRun) kind = AT_LampRun;
        AnimalSprite* record = AnimalSprite::createWithType(static_cast<AnimalType>(kind));
        if (!record) continue;
        if (e.kind == SK_Lightning) record->addShanDian();
        if (e.kind == SK_Jackpot) record->addCaiJin();
        if (kind == AT_LampRun) {
            record->setScale(0.65f);
            // The label shows one less than the stored count: 5 is shown as 4.
            eng::Label* count = ScreenArt::digits("goldNumInSL.png", 27, 47,
                                                  std::to_string(static_cast<int>(e.lampCount) - 1));
            count->setScale(1.5f);
            count->setPosition(ScreenArt::middleOf(record));
            record->addChild(count);
        }
        record->setDiZhuo(static_cast<AnimalColor>(e.colour));
        record->showZhuangHeXian(static_cast<ZHUANGHEXIAN>(e.side));
        add(record);
    }
}

bool ForestHistory::touched(const eng::Vec2& at) {
    if (!box_->getBoundingBox().containsPoint(at)) return false;
    // A running slide is stopped first, so the new one starts from wherever the box is. That
    // height picks the direction: at -148 or above it closes, below that it opens.
    box_->stopAllActions();
    const float y = box_->getPositionY() >= -148 ? kClosedY : kOpenY;
    box_->runAction(eng::MoveTo::create(0.1f, eng::Vec2(box_->getPositionX(), y)));
    return true;
}

} // namespace slwh
