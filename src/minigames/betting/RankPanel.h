#pragma once
// The ranking of a betting game, as the hall keeps it (44502, 44503, 44506 on the hall whatever
// game is open): up to three tabs and two periods, the top three on tiles, ranks 4 and below in a
// list, the player's own line at the bottom and the claim of the prize. Rows are copied out of
// each reply: no cell keeps a pointer into a reply.
#include <array>
#include <string>

#include "engine/base/Types.h"
#include "engine/menu/MenuItem.h"
#include "minigames/betting/BettingGame.h"
#include "net/CDrenakServerDelg.h"
#include "net/msg/BettingMsgs.h"
#include "shell/BaseTouchPanel.h"
#include "shell/SessionSubscription.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class ListView;
}
} // namespace eng

class PlayerHeadItem;

namespace betting {

enum RANKCELL_TYPE { RANKCELL_TOP = 0, RANKCELL_ROW = 1, RANKCELL_OWN = 2 };

class RankCell : public eng::MenuItem {
public:
    static RankCell* createByType(RANKCELL_TYPE type, int rank, const SGRankItem* item);
    bool initByType(RANKCELL_TYPE type, int rank, const SGRankItem* item);

    void updateCellInfo(const SGRankItem* item);
    void resetData();
    void clearPrize();
    void beTouched(eng::Ref* sender);

    eng::Label* getDeFenL() const { return score_; }
    eng::Label* getPrizeL() const { return prize_; }
    eng::Label* getIndexL() const { return index_; }
    eng::Label* getNameL() const { return name_; }
    PlayerHeadItem* getPlayerHI() const { return head_; }
    int getRankIndex() const { return rankIndex_; }
    // The row shown last (a copy).
    const SGRankItem& getItem() const { return item_; }

    const char* typeName() const override { return "betting::RankCell"; }

private:
    RANKCELL_TYPE type_ = RANKCELL_ROW;
    int rankIndex_ = 0;
    SGRankItem item_;
    eng::Label* score_ = nullptr;
    eng::Label* prize_ = nullptr;
    eng::Label* index_ = nullptr;
    eng::Label* name_ = nullptr;
    eng::Sprite* sex_ = nullptr;
    eng::Node* vip_ = nullptr;
    eng::Node* prizeIcon_ = nullptr;
    PlayerHeadItem* head_ = nullptr;
};

class RankPanel : public BaseTouchPanel, public CDrenakServerDelg {
public:
    static constexpr int TAG_RankCell = 888;

    // A game's pictures and places (birdsAndBeastsLook() when none is given).
    struct Look {
        const char* bg;
        const char* tabN;
        const char* tabS;
        const char* tabD;
        eng::Vec2 tabAt[3];
        const char* periodN;
        const char* periodD;
        eng::Vec2 periodAt[2]; // periods 1 and 2
        const char* closeN;
        const char* closeS;
        eng::Vec2 closeAt;
        const char* frame;
        eng::Rect frameInsets;
        eng::Vec2 frameAt;
        eng::Size listSize;
        eng::Vec2 tileAt[3];
        eng::Vec2 claimAt;
    };
    static const Look& birdsAndBeastsLook();

    static RankPanel* create(const GameValues& game);
    bool initWithGame(const GameValues& game);
    bool initWithGame(const GameValues& game, const Look& look);

    void activate() override;
    void afterScale() override;
    bool onMessage(int id, MsgParam& param) override;
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    void askRankData();
    void askDaoJiShi();
    void updateDaoJiShi(float dt);
    void tabTouched(int tab);
    void periodTouched(int period);
    void claimTouched(eng::Ref* sender);
    void closeTouched(eng::Ref* sender);

    int getTab() const { return tab_; }
    int getPeriod() const { return period_; }
    int getCountdown() const { return countdown_; }
    RankCell* getCell(int index) const { return cells_[static_cast<size_t>(index)]; }
    // The list rows (ranks 4 and below), in order.
    std::vector<RankCell*> listCells() const;
    eng::MenuItem* getClaimBtn() const { return claim_; }
    eng::Label* getCountdownLabel() const { return countdownL_; }
    eng::Label* getEmptyLabel() const { return emptyL_; }

    const char* typeName() const override { return "betting::RankPanel"; }

protected:
    RankPanel() : session_(this, &SessionSubscription::hall) {}

private:
    // The list and the countdown are refused silently: the panel keeps what it shows.
    bool quietRefusal(uint32_t) { return true; }
    void onList(const NetCmd_SGRankListReply& reply);
    void onPrize(const NetCmd_SGRankPrizeReply& reply);
    void onCountdown(const NetCmd_SGRankCountdownReply& reply);
    void showOwnRank(int rank);

    const GameValues* game_ = nullptr;
    int tab_ = 1;
    int period_ = 2;
    int countdown_ = 0;
    std::array<eng::MenuItem*, 3> tabs_{};
    std::array<eng::MenuItem*, 2> periods_{};
    eng::MenuItem* claim_ = nullptr;
    std::array<RankCell*, 4> cells_{};
    eng::ui::ListView* list_ = nullptr;
    eng::Label* countdownL_ = nullptr;
    eng::Label* periodL_ = nullptr;
    eng::Label* emptyL_ = nullptr;
    SessionSubscription session_;
};

} // namespace betting
