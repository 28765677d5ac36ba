#pragma once
// The launch gift pack (layer key 56), opened from the lobby's launch-pack button: three reward
// items with their counts, the price, a rich-text description, a buy button for store product
// "19" and its decoration. Holding an item shows its description in a bubble. The panel sends
// and reads no hall message; a touch outside never closes it.
#include <string>

#include "engine/ui/Widget.h"
#include "shell/BaseTouchPanel.h"

namespace eng {
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace eng

class QiHangLiBaoPanel : public BaseTouchPanel {
public:
    static constexpr const char* kProduct = "19";
    static constexpr const char* kTipName = "touch_item_tips_imgview";

    static QiHangLiBaoPanel* create();
    bool init() override;
    void deactivate() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The listener of the three items' touch areas.
    void onButtonClicked(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void buyTouched();

    // The item id a touch area stands for ("layout_item_desc_202" gives 202); 0 for other names.
    static int itemOfArea(const std::string& name);

    const char* typeName() const override { return "QiHangLiBaoPanel"; }

private:
    void addDecoration(float w, float h);
    void addItems(float w, float h);
    eng::ui::ImageView* tipBubble();
};
