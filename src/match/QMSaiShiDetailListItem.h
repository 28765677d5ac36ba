#pragma once
// One row of the match detail's list: an award row of the match (a rank or a range of ranks with
// its prizes) or, in the versus match's winner list, one winner. It shows a rank badge, a rank
// text or the time of a win, the prizes as icons that show their item's description while pressed,
// and either the player who holds that rank (avatar, nick name, score) or a tip. A tap on the right
// part of a row with a player opens that player's card (44014).
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "net/msg/MatchMsgs.h"

class PlayerHeadItem;
class QMMatchAwardCfg;

class QMSaiShiDetailListItem : public eng::Node {
public:
    // `player` may be null; `container` is the detail panel's content node, where the item tip
    // shows.
    static QMSaiShiDetailListItem* createWithInfo(const BS_TopPlayerItem* player, const QMMatchAwardCfg& award,
                                                  eng::Node* container, bool rankedView, bool fromTable);
    bool initWithInfo(const BS_TopPlayerItem* player, const QMMatchAwardCfg& award, eng::Node* container,
                      bool rankedView, bool fromTable);
    void updateCellInfo(const BS_TopPlayerItem* player, const QMMatchAwardCfg& award, eng::Node* container,
                        bool rankedView, bool fromTable);
    void onButtonClicked(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    eng::Node* getContainerNd() const { return container_; }
    PlayerHeadItem* getPlayerHI() const { return playerHI_; }
    int getMatchId() const { return matchId_; }

    const char* typeName() const override { return "QMSaiShiDetailListItem"; }

private:
    void showRankBadge(int rank);
    void changePosition(eng::Node* star);
    void showItemTip(eng::ui::Widget* area);
    void hideItemTip();

    int matchId_ = 0;
    eng::Node* container_ = nullptr;
    PlayerHeadItem* playerHI_ = nullptr;
    bool touchValid_ = true;
    eng::Vec2 touchStart_;
};
