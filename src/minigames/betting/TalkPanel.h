#pragma once
// The room chat of a betting game: the last 50 lines of the table, an input with faces and a send
// button. The table hands it every line that arrives (addRecord); the panel sends the player's
// line (44204) and shows it only when the server's reply comes back. Each game gives its
// pictures and sizes (Look).
//
// A line goes out masked (sensitive words), without the faces above the player's VIP level
// (removed as whole face codes) and cut at a character boundary to the 230 bytes the request
// carries.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "minigames/betting/BettingGame.h"
#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/CloseButtonScreen.h"

namespace eng {
class Menu;
class MenuItem;
class Scale9Sprite;
} // namespace eng

class Player;
class TalkRecordNode;

namespace betting {

class TalkPanel : public BaseTouchPanel,
                  public eng::ui::ScrollViewDelegate,
                  public CDrenakServerDelg,
                  public eng::ui::EditBoxDelegate,
                  public CloseButtonScreen {
public:
    struct Look {
        eng::Size showSize;
        const char* bg;
        eng::Rect bgInsets;
        eng::Size bgSize;
        eng::Vec2 bgPos;
        const char* title;
        eng::Vec2 titlePos;
        const char* sendN;
        const char* sendS;
        const char* sendD;
        float sendScale;
        eng::Vec2 sendPos;
        eng::Vec2 barPos;
        eng::Size viewSize;
    };
    static constexpr size_t kMaxRecords = 50;
    static constexpr int kMaxInput = 70;
    static constexpr float kSendPause = 3.0f;
    static constexpr int kFaces = 20;

    static TalkPanel* create(const GameValues& game, const Look& look);
    bool initWithLook(const GameValues& game, const Look& look);

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void scrollViewDidScroll(eng::ui::ScrollView* view) override;
    void editBoxReturn(eng::ui::EditBox*) override {}
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;

    void closeBtnTouched(eng::Ref* sender) override;
    void addRecord(Player* speaker, const std::string& text);
    void clearRecords();
    void setSendBtnEnable(float dt);
    void updateScrollBarIconHeight();
    void updateScrollViewPY(float y);
    void faceBtnTouched(eng::Ref* sender);
    // A face tile: its code joins the input when there is room for it.
    void addFaceCode(const std::string& faceId);
    void sendBtnTouched(eng::Ref* sender);

    // The text that goes out for `typed`: masked, without faces above `vipLevel`, cut to the
    // request's 230 bytes.
    static std::string outgoingText(const std::string& typed, int vipLevel);

    eng::ui::EditBox* getInput() const { return input_; }
    eng::MenuItem* getSendBtn() const { return sendBtn_; }
    eng::Node* getFacePanel() const { return facePanel_; }
    eng::Node* getRecordsNode() const { return records_; }
    const std::vector<TalkRecordNode*>& getRecords() const { return lines_; }
    eng::Scale9Sprite* getThumb() const { return thumb_; }
    eng::ui::ScrollView* getRecordView() const { return view_; }
    float getNextY() const { return nextY_; }

    const char* typeName() const override { return "betting::TalkPanel"; }

protected:
    TalkPanel() = default;

private:
    void placeRecordsNode();
    float barY(eng::Touch* touch) const;

    const GameValues* game_ = nullptr;
    Look look_{};
    eng::ui::EditBox* input_ = nullptr;
    eng::MenuItem* sendBtn_ = nullptr;
    eng::Node* facePanel_ = nullptr;
    eng::Scale9Sprite* barBg_ = nullptr;
    eng::Scale9Sprite* thumb_ = nullptr;
    float thumbLow_ = 0, thumbHigh_ = 0;
    eng::ui::ScrollView* view_ = nullptr;
    eng::Node* container_ = nullptr;
    eng::Node* records_ = nullptr;
    std::vector<TalkRecordNode*> lines_;
    float nextY_ = -50;
    bool moved_ = false, onBar_ = false, dragging_ = false;
    eng::Vec2 start_;
};

} // namespace betting
