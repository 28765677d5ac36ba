#pragma once
// The crab-catching screen over a fishing room (layer key 73): crabs walk across in three rows, the
// player slides the launcher along the bottom edge and throws the chain with its hook straight up;
// a hooked crab is pulled with the pull-back button (one press counts per 0.13 s tick) until, after
// a random time, the attempt is reported to the hall (44102) and the server's answer shows the
// crab caught (into the strip at the top) or escaped. A plain layer registered once and never
// removed: leaving only hides it. Every draw of chance goes through the engine's random source.
#include <cstdint>

#include "crab/CatchCrabItem.h"
#include "crab/CrabItem.h"
#include "engine/base/Vector.h"
#include "net/CDrenakServerDelg.h"
#include "shell/CrabScreen.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RoomScreen.h"
#include "shell/SessionSubscription.h"
#include "shell/TouchLayer.h"

struct NetCmd_CatchCrabReply;
struct NetCmd_MoneyRefresh;
namespace eng {
class Event;
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
class Touch;
namespace ui {
class ListView;
}
} // namespace eng

class CatchCrabLayer : public TouchLayer,
                       public DRBasePanelDelegate,
                       public CDrenakServerDelg,
                       public RoomScreen,
                       public CrabScreen {
public:
    // Seconds between two pull ticks.
    static constexpr float CheckInterval = 0.13f;
    // The tag of a crab's walk (and of its other moves).
    static constexpr int kWalkTag = 887;
    static constexpr int kStartId = 1000000;
    // The id given to the newest crab; counts up for the whole run.
    static uint32_t CRAB_START_ID;
    static const char* const CRAB_CATCHED_FACE_IDS[5];
    static const char* const CRAB_LEFT_FACE_IDS[5];

    static CatchCrabLayer* create();
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void activate() override;
    void deactivate() override;
    // The money push 45010 and the reply 44102 from the hall session.
    bool onMessage(int id, MsgParam& param) override;

    int getRoomType() const override { return roomType_; }
    void setRoomType(int roomType) override { roomType_ = roomType; }
    virtual bool getIsSuoLianFaShe() const { return chainOut_; }
    virtual void setIsSuoLianFaShe(bool out) { chainOut_ = out; }
    virtual const eng::Vector<CatchCrabItem*>& getUseItemArray() const { return offered_; }

    // Closes the crab screen and shows the fishing table under it again.
    void backBtnTouched(eng::Ref* sender) override;
    void updateDiamondL(int diamonds) override;
    // Step 1 of the rules' walkthrough: the launcher in the middle and every offered rope shown.
    void showStep(int step);
    // Makes a rope the chosen one (nothing while the chain is out or for the rope already chosen).
    void setSuoLianByUseItem(int itemId);

    // --- the round (public for the tests' and the fuzz target's steps) -------------------------
    // One crab of a row after `delay` seconds; null when its item row is missing.
    CrabItem* addCrab(int kind, float delay);
    void startMoveCrab();
    void addNewCrab(float dt);
    void moveCannon(float dt);
    void shotTouched(eng::Ref* sender);
    void pullBackTouched(eng::Ref* sender);
    void launcherTouched(eng::Ref* sender);
    // The hook test at height y; whether a crab was hooked.
    bool checkHook(float y);
    void crabBeCatched(CrabItem* crab);
    void checkIsPullBack(float dt);
    void showRuselt(float dt);

    // --- what the screen shows ----------------------------------------------------------------
    const eng::Vector<CrabItem*>& getCrabs() const { return crabs_; }
    CrabItem* getHookedCrab() const { return hooked_.get(); }
    eng::MenuItemSprite* getLauncher() const { return launcher_; }
    eng::MenuItemSprite* getShotBtn() const { return shotBtn_; }
    eng::MenuItemSprite* getPullBackBtn() const { return pullBackBtn_; }
    eng::MenuItemSprite* getLeftBtn() const { return leftBtn_; }
    eng::MenuItemSprite* getRightBtn() const { return rightBtn_; }
    eng::Sprite* getChain() const { return chain_; }
    eng::Sprite* getHook() const { return hook_; }
    eng::Sprite* getProgressBg() const { return progressBg_; }
    eng::ProgressTimer* getProgress() const { return progress_; }
    eng::Sprite* getHandTip() const { return handTip_; }
    eng::Label* getDiamondLabel() const { return diamondLabel_; }
    eng::Label* getRopeCountLabel() const { return ropeCountLabel_; }
    eng::Label* getRopePriceLabel() const { return ropePriceLabel_; }
    eng::Sprite* getRopeDiamondMark() const { return ropeDiamondMark_; }
    eng::ui::ListView* getCatchStrip() const { return catchStrip_; }
    CatchCrabItem* tileOf(int ropeId) const;
    int getChosenRope() const { return chosenRope_; }
    int getPullCount() const { return pullCount_; }
    int getPullTarget() const { return pullTarget_; }
    int getMoveStep() const { return moveStep_; }

    const char* typeName() const override { return "CatchCrabLayer"; }
    ~CatchCrabLayer() override;

private:
    void buildScreen();
    void buildLauncher();
    void layOutRopes();
    bool tilesShown() const;
    void showTiles(bool shown);
    // The pictures of the chosen rope on the chain and the hook, and the chain back home.
    void dressChain();
    void resetChain();
    // The launcher's rope labels for a count of the rope `ropeId`.
    void showRopeLabels(int ropeId, int count);
    // The buttons of the idle round: shot shown, moves enabled, pull-back disabled, hand hidden.
    void idleButtons();
    void stopMoving();
    void emptyReturn();
    void onMoneyRefresh(const NetCmd_MoneyRefresh& money);
    bool refusesCatch(uint32_t status);
    void onCatchReply(const NetCmd_CatchCrabReply& reply);
    void showCaught(CrabItem* crab);
    // The escape show; `escaped` runs the crab off and brings the next wave.
    void showEscape(CrabItem* crab, bool afterReply);
    void forgetCrab(CrabItem* crab);
    void stopLeaveChecks(bool stop);

    int roomType_ = 1;
    bool chainOut_ = false;
    eng::Vector<CatchCrabItem*> tiles_;
    eng::Vector<CatchCrabItem*> offered_;
    eng::Vector<CrabItem*> crabs_;
    eng::RefPtr<CrabItem> hooked_;
    eng::Label* diamondLabel_ = nullptr;
    eng::Label* ropeCountLabel_ = nullptr;
    eng::Label* ropePriceLabel_ = nullptr;
    eng::Sprite* ropeDiamondMark_ = nullptr;
    eng::Sprite* hook_ = nullptr;
    eng::Sprite* chain_ = nullptr;
    eng::Sprite* progressBg_ = nullptr;
    eng::ProgressTimer* progress_ = nullptr;
    eng::Sprite* handTip_ = nullptr;
    eng::MenuItemSprite* launcher_ = nullptr;
    eng::Menu* tileMenu_ = nullptr;
    eng::MenuItemSprite* pullBackBtn_ = nullptr;
    eng::MenuItemSprite* shotBtn_ = nullptr;
    eng::MenuItemSprite* leftBtn_ = nullptr;
    eng::MenuItemSprite* rightBtn_ = nullptr;
    eng::ui::ListView* catchStrip_ = nullptr;
    int chosenRope_ = -1;
    int pullCount_ = 0;
    int pullTarget_ = 0;
    int moveStep_ = 0;
    bool pullPressed_ = false;
    bool moveHeld_ = false;
    eng::Touch* moveTouch_ = nullptr;
    unsigned moveSound_ = 0;
    unsigned chainSound_ = 0;
    SessionSubscription hall_{this, &SessionSubscription::hall};
};
