#pragma once
// The chat panel of the blackjack table (layer key 47). It talks to no server: a line the player
// sends is added to the panel's own list and shown in the bubble over the own seat. The input shows
// faces as animations while the player types; the face picker offers the twenty faces. Closing it
// unregisters it, so the next opening starts with an empty list.
#include <string>

#include "engine/ui/ScrollView.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/DRInputFrame.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Scale9Sprite;
namespace ui {
class RichText;
}
} // namespace eng

class BJTalkPanel : public BaseTouchPanel,
                    public eng::ui::ScrollViewDelegate,
                    public CDrenakServerDelg,
                    public DRInputDelegate {
public:
    static constexpr int kMaxInputBytes = 150;
    static constexpr float kRecordViewW = 955;
    static constexpr float kRecordViewH = 530;

    static BJTalkPanel* create();
    bool init() override;
    ~BJTalkPanel() override;

    void activate() override;
    void afterScale() override;
    // The panel has no messages of its own: it consumes none.
    bool onMessage(int id, MsgParam& param) override;

    // The local player's line appended to the list.
    void addRecord(const std::string& text);
    // The input line redrawn for a text, faces as animations.
    void updateInputRT(const std::string& text);
    // The send button.
    void sendTouched(eng::Ref* sender);
    // A face tile: its code typed into the input.
    void faceTouched(const std::string& faceId);

    bool onTextInserted(DRInputFrame* frame, const char* text, int length) override;
    bool onDeleted(DRInputFrame* frame) override;
    bool detachWithIME(DRInputFrame* frame, eng::Touch* touch) override;
    // A touch on the scroll bar moves the thumb there; a drag that starts on the thumb moves it
    // along, and the list with it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void scrollViewDidScroll(eng::ui::ScrollView* view) override;

    DRInputFrame* getInputFrame() const { return input_; }
    eng::ui::RichText* getInputRichText() const { return inputText_; }
    eng::Node* getFacePanel() const { return facePanel_; }
    eng::Node* getRecords() const { return records_; }
    eng::Node* getScrollBar() const { return scrollBar_; }
    eng::Node* getThumb() const;
    eng::ui::ScrollView* getRecordView() const { return recordView_; }
    eng::Node* getContainer() const { return container_; }
    float getYCursor() const { return yCursor_; }

    const char* typeName() const override { return "BJTalkPanel"; }

private:
    void updateScrollBarIconHeight();
    void updateScrollViewPY(float thumbY);
    // The touch's y in the scroll bar, kept within the thumb's travel.
    float barY(eng::Touch* touch) const;

    DRInputFrame* input_ = nullptr;
    eng::ui::RichText* inputText_ = nullptr;
    eng::Node* facePanel_ = nullptr;
    eng::ui::ScrollView* recordView_ = nullptr;
    eng::Node* container_ = nullptr;
    eng::Node* records_ = nullptr;
    eng::Node* scrollBar_ = nullptr;
    eng::Scale9Sprite* thumb_ = nullptr;
    float thumbLowest_ = 0;
    float thumbHighest_ = 0;
    float yCursor_ = -50;
    bool onBar_ = false;
    bool dragging_ = false;
    SessionSubscription session_{this, &SessionSubscription::blackjack};
};
