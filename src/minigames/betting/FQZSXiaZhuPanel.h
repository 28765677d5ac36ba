#pragma once
// The birds-and-beasts bet board (layer key 202): twelve bet items (one per kind 0..11, in the
// order of the bet vector), four chips of the room's denominations, repeat, clear and close
// buttons and the countdown. A held item bets at once, then every 0.1 s after 0.5 s until the
// finger lifts, within the room's cap per slot and the player's gold.
#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "minigames/betting/BetBoard.h"
#include "minigames/betting/BetCell.h"
#include "minigames/betting/FQZSAnimal.h"
#include "shell/DRBasePanelDelegate.h"

namespace eng {
class EventListenerTouchAllAtOnce;
class Label;
class Menu;
class Sprite;
} // namespace eng

namespace fqzs {

class FQZSXiaZhuPanel;

// A bet item of the board: the betting games' bet cell with the birds-and-beasts look. A refused
// bet returns it to normal; a bet plays "fqzs_yafenItem.mp3" and pulses the slot picture.
class YaZhuMenuItem : public betting::BetCell {
public:
    // The item of slot `index` (0..11); null for another index.
    static YaZhuMenuItem* createWithInfo(int index);
    bool initWithInfo(int index);

    const char* typeName() const override { return "fqzs::YaZhuMenuItem"; }
};

class FQZSXiaZhuPanel : public eng::LayerColor, public DRBasePanelDelegate, public betting::BetBoard {
public:
    static constexpr int kItems = 12;

    static FQZSXiaZhuPanel* create();
    bool init() override;
    ~FQZSXiaZhuPanel() override;

    void activate() override;
    void deactivate() override;
    void afterScale();

    virtual int getAddYaZhuNum() const { return chip_; }
    virtual void setAddYaZhuNum(int value) { chip_ = value; }
    virtual eng::Label* getDaojishiL() const { return countdown_; }
    virtual eng::MenuItem* getXuyaBtn() const { return xuya_; }
    virtual eng::MenuItem* getQinglingBtn() const { return qingling_; }
    virtual eng::Menu* getYfBoardMenu() const { return itemMenu_; }

    void closeBtnTouched(eng::Ref* sender);
    void setRoomType(int roomType);
    int getRoomType() const { return roomType_; }
    void chipTouched(int roomType, int slot);
    void xuyaTouched(eng::Ref* sender);
    void qinglingTouched(eng::Ref* sender);
    void resetData();
    void updateAllYaZhu(const std::vector<uint32_t>& totals);
    void setJinShaBeiLv(int odds);
    int getBeiLvByType(AnimalType kind) const;
    void throwChoumaByType(int seat, int chip, int index);

    // betting::BetBoard
    bool isBoardUp() const override { return active_; }
    void throwChoumaByValue(int seat, int amount, int index) override;
    void addYaFen(int seat, int amount, int index) override;
    void qingling() override;

    YaZhuMenuItem* getItem(int index) const;
    eng::Node* getContent() const { return content_; }

    const char* typeName() const override { return "fqzs::FQZSXiaZhuPanel"; }

private:
    void onTouchesBegan(const std::vector<eng::Touch*>& touches);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches);
    void setHistoryTouch(bool enabled);

    int roomType_ = 0;
    int chip_ = 0;
    eng::Vector<YaZhuMenuItem*> items_;
    eng::Sprite* content_ = nullptr;
    std::array<eng::MenuItemSprite*, 16> chips_{};
    eng::MenuItem* xuya_ = nullptr;
    eng::MenuItem* qingling_ = nullptr;
    eng::Menu* itemMenu_ = nullptr;
    eng::Label* countdown_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchAllAtOnce> listener_;
    eng::Vec2 lastBegan_;
};

// The chip denominations of a room type, smallest first (room 3's for another type).
const std::array<int, 4>& chipsOfRoom(int roomType);

} // namespace fqzs
