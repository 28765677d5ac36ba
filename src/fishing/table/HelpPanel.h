#pragma once
// The fish-kind help panel, opened from the fishing table's side panel: every fish of the room with
// its multiplier, the bosses of the rooms up to this one and the special kills (full-screen bomb,
// random fish, same-kind fish, three and four rings), six cells a row in a list that scrolls
// vertically. It is built anew each time, added to the UI scene and activated, and closes like
// any modal panel; dragging the list never closes it.
#include "shell/BaseTouchPanel.h"

#include <vector>

class SwimFish;
namespace eng {
class Label;
namespace ui {
class ScrollView;
}
} // namespace eng

// One cell of the help list: the fish's animated body (or the rings of a ring kill) on a plate,
// with its multiplier.
class FishHelpSprite : public eng::Node {
public:
    // Null when no body can be made for the pair.
    static FishHelpSprite* createWithType(int fishType, int attachType);
    virtual bool initWithType(int fishType, int attachType);

    SwimFish* getFishBody() const { return fishBody; }
    eng::Label* getRatioL() const { return ratioL; }
    int getFishType() const { return fishType_; }
    int getAttachType() const { return attachType_; }

    const char* typeName() const override { return "FishHelpSprite"; }

private:
    SwimFish* fishBody = nullptr;
    eng::Label* ratioL = nullptr;
    int fishType_ = 0;
    int attachType_ = 0;
};

class HelpPanel : public BaseTouchPanel {
public:
    static HelpPanel* create();
    bool init() override;
    // A drag of the list is not a tap: it closes nothing.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::Node* getListNode() const { return listNode; }
    eng::ui::ScrollView* getListView() const { return listView; }
    // The cells in list order.
    const std::vector<FishHelpSprite*>& getCells() const { return cells_; }

    const char* typeName() const override { return "HelpPanel"; }

private:
    // Puts a cell of that pair at place `k` of the list; false when it cannot be made.
    bool addCell(int k, int fishType, int attachType);

    eng::Node* listNode = nullptr;
    eng::ui::ScrollView* listView = nullptr;
    std::vector<FishHelpSprite*> cells_;
};
