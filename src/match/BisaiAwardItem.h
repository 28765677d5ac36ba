#pragma once
// An award icon of the match screens: the item's picture on a frame with the amount (whole units
// of ten thousand and of a million), the charm value of items 501..599, and, held for 0.2 s in the
// match hall, the item's description in the hall's bubble.
#include <string>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

class BisaiAwardItem : public eng::Node {
public:
    static BisaiAwardItem* createWithId(int itemId, int amount);
    bool initWithId(int itemId, int amount);
    ~BisaiAwardItem() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    // Shows the item's description over the icon in the match hall (when the hall is there).
    void itemClickTouched(float dt);

    // The amount as the icon writes it: 9999, 1 and text 11030, 1 and text 11029.
    static std::string amountText(int amount);
    int getItemId() const { return itemId_; }

    const char* typeName() const override { return "BisaiAwardItem"; }

private:
    bool insideIcon(eng::Touch* touch) const;
    void hideBubble();

    int itemId_ = 0;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
