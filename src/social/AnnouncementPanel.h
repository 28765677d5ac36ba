#pragma once
// The announcement popup: the announcement table's headings and "#"-separated lines in a scrolling
// box, shown by the title screen once per run while the key-value entry "Time" does not hold
// today's day number. Ticking "今日不在提示" writes today's day number there; unticking leaves it.
// It stands in the scene without a layer key, and a touch outside it does not close it.
#include <cstdint>

#include "shell/BaseTouchPanel.h"

namespace eng {
class Sprite;
namespace ui {
class ScrollView;
}
} // namespace eng

class AnnouncementPanel : public BaseTouchPanel {
public:
    static constexpr const char* kDayKey = "Time";
    static constexpr float kViewHeight = 430;

    static AnnouncementPanel* create();
    bool init() override;
    void deactivate() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void tickTouched();
    bool getIsTicked() const { return ticked_; }
    // Today's day number: milliseconds since the epoch over 86400000.
    static int64_t today();
    eng::ui::ScrollView* getScrollView() const { return view_; }

    const char* typeName() const override { return "AnnouncementPanel"; }

private:
    eng::ui::ScrollView* view_ = nullptr;
    eng::Sprite* tick_ = nullptr;
    bool ticked_ = false;
    bool closing_ = false;
};
