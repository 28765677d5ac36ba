#pragma once
// The lucky draw of the fishing table (layer key 26): a treasure machine with a pirate shark, a
// row of five chests of rising value and a lever. The star goldfish the player catches fill two
// materials (stars and star sand, pushed by the hall as 45015); a chest whose needs both reach
// can be drawn with the lever (44079), and the chest plays its show on the prize the server drew.
//
// From the lever until the draw ends the panel is locked (close button and arrows hidden, no
// swiping): the items-received panel or a message box gives it back its controls when it closes.
// A reply that shows nothing (another kind, a status without a box, no reply within
// kReplySeconds) gives them back at once; a prize that comes after that wait still plays its show
// on the drawn chest, the panel locked again. While registered only its own sounds play.
#include <string>

#include "net/CDrenakServerDelg.h"
#include "shell/BaseTouchPanel.h"
#include "shell/LuckyDrawScreen.h"
#include "shell/SessionSubscription.h"

#include "engine/ui/ScrollView.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
} // namespace eng
class LuchyBoxSprite;
struct NetCmd_TreasureProgress;

class LuckyDrawPanel : public BaseTouchPanel,
                       public CDrenakServerDelg,
                       public LuckyDrawScreen,
                       public eng::ui::ScrollViewDelegate {
public:
    enum TIP_TYPE { TIP_NEEDS = 1, TIP_CHOOSE = 3, TIP_PRIZE = 4 };
    static constexpr int kChests = 5;
    static constexpr int kNoChest = 999;
    static constexpr float kReplySeconds = 10.f;
    static constexpr uint32_t kNotQualified = 9140;
    static constexpr const char* kNotQualifiedText = "抱歉，您未达到抽奖条件！";

    static LuckyDrawPanel* create();
    bool init() override;
    void activate() override;
    void deactivate() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool onMessage(int id, MsgParam& param) override;

    // Enables (true) or disables the buttons, the arrows, the swiping and the selected chest.
    void setBtnAndScrollStatus(bool enabled) override;
    bool getBtnAndScrollStatus() const { return buttonsEnabled_; }
    // Back to idle: bars, lever halo and dialogue refreshed, a drawn chest replaced by a fresh one.
    void ResetLuckyDrawPanelStatus() override;

    // What the chests call.
    void setHeiquanVisible(bool visible);
    void setTipLabelWithType(int type);
    int getBoIndex() const { return index_; }
    void setChargeEffect(unsigned effectId) { chargeEffect_ = effectId; }
    void stopChargeEffect();

    // The lever, the view and back buttons, the close button.
    void leverTouched();
    void viewTouched();
    void backTouched();
    void closeTouched();
    // Selects the chest of that index (0..4) as a swipe does.
    void selectChest(int index);

    // Whether the chest of lottery row `lotteryId` is openable on the player's live materials (never
    // without its row; a need the row lacks is 0).
    static bool isOpenable(int lotteryId);
    // Held over needed as a bar percentage; a need of 0 is a full bar.
    static float barPercent(int held, int needed);

    bool isDrawing() const { return drawing_; }
    int getOpenedIndex() const { return openedIndex_; }
    LuchyBoxSprite* getBoxSpriteByIndex(int index) const {
        return index >= 0 && index < kChests ? chests_[index] : nullptr;
    }
    eng::Label* getTipL() const { return tipL_; }
    eng::Label* getStarL() const { return starL_; }
    eng::Label* getSandL() const { return sandL_; }
    eng::ProgressTimer* getStarBar() const { return starBar_; }
    eng::Sprite* getLeverHalo() const { return halo_; }
    eng::MenuItemSprite* getCloseBtn() const { return closeBtn_; }
    eng::Menu* getLeverMenu() const { return leverMenu_; }
    eng::Node* getFishPage() const { return fishPage_; }
    eng::ui::ScrollView* getChestRow() const { return rowView_; }
    const char* typeName() const override { return "LuckyDrawPanel"; }

private:
    // The draw's reply: any reply ends the wait for it; an empty or broken one gives the controls
    // back.
    void endDrawWait();
    bool refusesDraw(uint32_t status);
    void onDrawReply(const MsgParam& param);
    bool refusesProgress(uint32_t status);
    void onProgress(const NetCmd_TreasureProgress& push);
    void unlock();
    void setIndexBoxEnable();
    void setJinxingProgressTimer();
    void setLaganTexiao();
    void ResetLuckyDrawBox();
    void switchPages();
    void scrollRowTo(int index, bool animated);
    void addfishToFishNode();
    void movePaopaoMaker();
    void makePaopao();
    void playSharkSound();
    LuchyBoxSprite* newChest(int chestId);

    int index_ = 0;
    int drawnIndex_ = 0; // the chest of the last draw sent
    int openedIndex_ = kNoChest;
    int neededStars_ = 0;
    int neededSand_ = 0;
    bool swipeAllowed_ = true;
    bool touching_ = false;
    bool savedLeverMenu_ = true;
    bool savedLeverButton_ = true;
    bool buttonsEnabled_ = true;
    bool drawing_ = false;
    bool closing_ = false;
    unsigned chargeEffect_ = 0;
    eng::Vec2 swipeStart_;
    eng::Node* drawPage_ = nullptr;
    eng::Node* fishPage_ = nullptr;
    eng::ui::ScrollView* rowView_ = nullptr;
    eng::Node* row_ = nullptr;
    float chestWidth_ = 0;
    LuchyBoxSprite* chests_[kChests] = {};
    eng::Sprite* shark_ = nullptr;
    eng::Sprite* bubble_ = nullptr;
    eng::Label* tipL_ = nullptr;
    eng::Sprite* starIcon_ = nullptr;
    eng::Sprite* sandIcon_ = nullptr;
    eng::Sprite* chestIcon_ = nullptr;
    eng::Sprite* cover_ = nullptr;
    eng::MenuItemSprite* closeBtn_ = nullptr;
    eng::MenuItemSprite* viewBtn_ = nullptr;
    eng::MenuItemSprite* backBtn_ = nullptr;
    eng::MenuItemSprite* lever_ = nullptr;
    eng::Menu* leverMenu_ = nullptr;
    eng::Sprite* halo_ = nullptr;
    eng::ProgressTimer* starBar_ = nullptr;
    eng::ProgressTimer* sandBar_ = nullptr;
    eng::Label* starL_ = nullptr;
    eng::Label* sandL_ = nullptr;
    eng::Sprite* prevArrow_ = nullptr;
    eng::Sprite* nextArrow_ = nullptr;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
