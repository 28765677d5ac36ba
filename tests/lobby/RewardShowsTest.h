#pragma once
// The lobby fixture with item rows for the reward shows: plain items, and gift boxes whose
// (item, count) pairs are given.
#include "LobbyTest.h"

#include "data/ItemConfig.h"
#include "shell/BackpackIcon.h"

namespace fh_test {

class RewardShowsTest : public LobbyTest {
protected:
    static void addItem(int id, std::vector<int> pairs = {}) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemName = "item" + std::to_string(id);
        row->ResName = "item" + std::to_string(id) + ".png";
        row->AppendageItems = std::move(pairs);
        ItemList::SharedItemList()->adopt(row);
    }
    // The opened-box icons in flight, by tag.
    BackpackIcon* boxIcon(int i) const {
        eng::Node* flying = lobby->shows().getFlyingNode();
        return flying ? dynamic_cast<BackpackIcon*>(flying->getChildByTag(LobbyRewardShows::kBoxIconTag + i)) : nullptr;
    }
    size_t boxIconCount() const {
        size_t n = 0;
        while (boxIcon(static_cast<int>(n))) ++n;
        return n;
    }
};

} // namespace fh_test
