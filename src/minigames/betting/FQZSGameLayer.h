#pragma once
// The birds-and-beasts table (layer key 201): the 28-cell ring round the centre picture, six
// seats, the bet board (key 202), the room-entry snapshot (44301), the state push of a round
// (45302) with the light run, the shark warning, the celebration, the jackpot, the result show
// and the history of the last 20 results. The shared frame is betting::GameLayer.
#include <array>
#include <vector>

#include "minigames/betting/BettingGameLayer.h"
#include "minigames/betting/FQZSAnimal.h"
#include "net/msg/FQZSMsgs.h"

namespace eng {
class Label;
class Menu;
class MenuItem;
class Sprite;
namespace ui {
class ListView;
}
} // namespace eng

namespace fqzs {

class FQZSXiaZhuPanel;

class FQZSGameLayer : public betting::GameLayer {
public:
    static constexpr int kLightRunTag = 888;
    static constexpr int kOddsLabelTag = 887;
    static constexpr size_t kHistory = 20;
    static constexpr float kSharkWarning = 14.0f;
    // The step counter of the slowing phase of the light run.
    static int JIANSUSTEP;

    static FQZSGameLayer* create();
    bool init() override;

    const char* typeName() const override { return "fqzs::FQZSGameLayer"; }

    virtual eng::ui::ListView* getKjRecordListView() const { return history_; }
    virtual void setKjRecordListView(eng::ui::ListView* list) { history_ = list; }

    void runCircle(float dt);
    void animalBeCheck();
    void nidengBeCheck();
    void jiansuBeCheck();
    void showResultAnimal();
    void showNidengResultAnimal();
    void playeResultAnimalEffect();
    void showCongra();
    void showNewRecordAnimal();
    void onResultAnimalMoveEnd(eng::Node* node);
    void rstAnimStartMove(eng::Node* node);
    void showWinInfo();
    void showShaYuWillCome();
    void showCaijin(float dt);
    void showJinShaJiGuang();
    void resetCaijinLight(eng::Node* node);
    void showFeiQinAni();
    void showZouSouAni();
    void clearKJRecord();

    int getLightIndex() const { return light_; }
    // Every step the light made since the last run began (tests count the run).
    int getLightSteps() const { return lightSteps_; }
    AnimalRect* getCell(int index) const;
    FQZSXiaZhuPanel* getBoard() const { return board_; }
    eng::Label* getCountdownLabel() const { return countdownL_; }
    eng::Sprite* getCongratulation() const { return congra_; }
    const NetCmd_FQZSState& getLastDraw() const { return lastDraw_; }
    // The ring indexes shown in the history, newest first.
    std::vector<int> historyIndexes() const;

protected:
    FQZSGameLayer();

    betting::PlayerFrame* makeFrame(int seat) override;
    bool onGameMessage(int id, MsgParam& param) override;
    void showCountdown(const std::string& text) override;
    eng::Rect chatBarRect() const override;
    eng::Label* jackpotLabel() const override { return jackpotL_; }
    std::vector<std::pair<uint32_t, int>> roundWins() const override;
    void onActivated() override;
    void onDeactivated() override;
    bool isBoardShown() const override;
    void restoreResultShow() override;

private:
    void onEnterReply(const NetCmd_FQZSEnterReply& snapshot);
    void onStateMessage(const MsgParam& param);
    bool refusesState(uint32_t status, const MsgParam& param);
    void onState(const NetCmd_FQZSState& state, int status);
    void startBettingTimers();
    void playGameMusic();
    void centreBack();
    void deselectAll();
    void setOddsButtons(bool betting);
    void selectLight(int index);
    // The first result's ring index, or -1.
    int firstResult() const;
    int secondResult() const;
    void buildScene();
    eng::Node* effectAt(eng::Node* node, const eng::Vec2& at, int z);
    eng::Node* historyItem();

    int light_ = 0;
    int lightSteps_ = 0;
    NetCmd_FQZSState lastDraw_;
    std::array<AnimalRect*, kRingCells> cells_{};
    FQZSXiaZhuPanel* board_ = nullptr;
    eng::Sprite* centre_ = nullptr;
    eng::Sprite* centreFrame_ = nullptr;
    std::vector<eng::Node*> decorations_;
    eng::Label* jackpotL_ = nullptr;
    eng::Label* countdownL_ = nullptr;
    eng::Sprite* congra_ = nullptr;
    eng::Node* historyBar_ = nullptr;
    eng::ui::ListView* history_ = nullptr;
    eng::MenuItem* leftArrow_ = nullptr;
    eng::MenuItem* rightArrow_ = nullptr;
};

} // namespace fqzs
