#pragma once
// The renewal panel of a timed special cannon (layer key 27): the cannon's card, three options
// (3, 7 or 30 days) with the diamond prices the hall server gives, and an OK button that orders
// the chosen renewal. Its code is the cannon's item id times 100 plus the level in use.
//
// While open it is a message delegate of the hall session and consumes only 44081, the price
// list it asks for when it opens and the answer to its order; every other message passes on.
// A touch outside never closes it.
#include "engine/scene/Node.h"
#include "rewards/CannonDelegatePanel.h"
#include "shell/RenewalScreen.h"

namespace eng {
class Label;
class Sprite;
}

// One cannon at one level on a plate: its live preview, name and description.
class DaoHuXuQiItem : public eng::Node {
public:
    static constexpr float kWidth = 242;
    static constexpr float kHeight = 267;
    static DaoHuXuQiItem* createXuqiItemWithId(int itemCode);
    using eng::Node::init;
    bool initXuqiItemWithId(int itemCode);
    bool init(int itemCode) { return initXuqiItemWithId(itemCode); }
    // The preview, the name and the description exist only for a code with a cannon-upgrade row.
    eng::Node* getPreview() const { return preview_; }
    const char* typeName() const override { return "DaoHuXuQiItem"; }

private:
    eng::Node* preview_ = nullptr;
};

class DaoHuXuQiPanel : public CannonDelegatePanel, public RenewalScreen {
public:
    DaoHuXuQiPanel();
    // What each option adds to the item's time, in seconds.
    static constexpr int kOptionSeconds[3] = {259200, 604800, 2592000};
    static constexpr int kOptionDays[3] = {3, 7, 30};
    static constexpr const char* kChooseText = "请选择您要续期的天数";

    static DaoHuXuQiPanel* createDaoHuXuQiPanelWith(int itemCode);
    // The panel before it is told the cannon (the layer registry builds it so).
    static DaoHuXuQiPanel* create();
    using BaseTouchPanel::init;
    bool initDaoHuXuQiPanelWith(int itemCode);
    bool init(int itemCode) { return initDaoHuXuQiPanelWith(itemCode); }
    void setItemCode(int itemCode) override;

    // Opens and asks for the item's price list.
    void activate() override;
    bool onMessage(int id, MsgParam& param) override;

    // The option rows' buttons (1, 2, 3), the OK button and the close button.
    void chooseOption(int option);
    void okBtnTouched(eng::Ref* sender);
    void closeBtnTouched(eng::Ref* sender);

    int getItemCode() const { return itemCode_; }
    int getOption() const { return option_; }
    int getPrice(int option) const { return option >= 1 && option <= 3 ? prices_[option - 1] : 0; }
    eng::Label* getOptionL(int option) const { return option >= 1 && option <= 3 ? optionL_[option - 1] : nullptr; }
    eng::Sprite* getChoiceRing() const { return ring_; }
    DaoHuXuQiItem* getCard() const { return card_; }
    const char* typeName() const override { return "DaoHuXuQiPanel"; }

private:
    void onRenewReply(MsgParam& param);
    void renewed(int itemId);

    int itemCode_ = 0;
    int option_ = 0;
    int prices_[3] = {};
    eng::Label* optionL_[3] = {};
    eng::Sprite* ring_ = nullptr;
    eng::Node* frame_ = nullptr;
    DaoHuXuQiItem* card_ = nullptr;
};
