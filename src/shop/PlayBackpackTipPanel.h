#pragma once
// The items-received panel: a small box headed "恭喜获得" with the icons and counts of the items
// received and the line "已放入你的背包。". Reward, shop, draw and gift screens open it; several
// may be open at once, and each closes only by its close button. It is not in the layer map.
#include <vector>

#include "shell/BaseTouchPanel.h"
#include "shell/SceneZ.h"

namespace eng::ui {
class ScrollView;
}

class PlayBackpackTipPanel : public BaseTouchPanel {
public:
    static constexpr int kZOrder = SceneZ::kOverPanels;

    // The panel for these items (ids, counts and special-award flags, copied); null on failure.
    static PlayBackpackTipPanel* createWithItemIds(const std::vector<int>& ids, const std::vector<int>& counts,
                                                   const std::vector<int>& specialAwards);
    // The same, added to the UI scene and opened.
    static PlayBackpackTipPanel* activateWithItemIds(const std::vector<int>& ids, const std::vector<int>& counts,
                                                     const std::vector<int>& specialAwards);
    virtual bool initWithItemIds(const std::vector<int>& ids, const std::vector<int>& counts,
                                 const std::vector<int>& specialAwards);

    void activate() override;
    void afterScale() override;
    // A touch ending anywhere only ends the drag: the panel closes by its close button.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The icons shown (in the content, or in the scroll view's container with four or more).
    eng::Node* getIconParent() const { return icons_; }
    eng::ui::ScrollView* getScrollView() const { return scrollView_; }

    const char* typeName() const override { return "PlayBackpackTipPanel"; }

private:
    eng::ui::ScrollView* scrollView_ = nullptr;
    eng::Node* background_ = nullptr;
    eng::Node* icons_ = nullptr;
};
