#pragma once
// The lobby's reward shows, which other screens call when the player receives something: gold
// coins that fly to the gold counter, gift boxes whose items jump out and fly to the backpack
// button, the prize wheel's prize, the new-player gift and the cannon of a bought new-player pack.
// The last three wait under a dimmed mask (made on first use, kept) for their collect button.
//
// Coins and opened-box icons fly above every screen: they live in one node of the screen frame
// layer (key 7) that this part owns, so that nothing of a show outlives the lobby.
//
// The gold counter and the player model: the model follows the server (callers set it before
// the coins start); the coins move only the counter, which shows the model less the gold still in
// flight, so a coin landing after a refresh of the view never counts twice.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

class ChooseRoomLayer;

namespace eng {
class LayerColor;
}

class LobbyRewardShows {
public:
    // Tags of the shows' nodes on the lobby, and of the opened-box icons.
    static constexpr int kNewbieCollectTag = 882;
    static constexpr int kPackCollectTag = 884;
    static constexpr int kWheelCollectTag = 887;
    static constexpr int kNewbieIconTag = 888;
    static constexpr int kBoxIconTag = 100;
    // The prize wheel's code: its prize asks for the wheel's state and refreshes the counters.
    static constexpr int kWheelSource = 76;
    // The box of level 15, the last: it shows every pair it holds.
    static constexpr int kLastLevelBox = 915;
    // Coins fly at this speed, in points per second.
    static constexpr float kCoinSpeed = 700;

    explicit LobbyRewardShows(ChooseRoomLayer& lobby) : lobby_(lobby) {}
    ~LobbyRewardShows();
    LobbyRewardShows(const LobbyRewardShows&) = delete;
    LobbyRewardShows& operator=(const LobbyRewardShows&) = delete;

    // `gold` shared over `coins` coins (at least one) that fly from the middle of the screen to
    // `target`; each landing counts its share onto the gold counter.
    void addFlyGoldA(int gold, int coins, const eng::Vec2& target);
    // The items of the boxes `boxIds` jump from `from` to a row and on to `to`; their counts add up
    // over all the boxes, and the diamonds among them go onto the diamond counter.
    void openLiBaoAnimate(const eng::Vec2& from, const eng::Vec2& to, const std::vector<int>& boxIds);
    void showGotZLPrise(int itemId, int count, int source);
    void showGetNewPlayerGift(const std::vector<int>& itemIds, const std::vector<int>& counts);
    void showBuyNewPlayerGift(int packType);

    // Ends of the coins' sequences: shown; landed (its share, in its tag, onto the counter).
    void showCoin(eng::Node* coin);
    void deleteCoin(eng::Node* coin);

    // The gold of the coins still on their way (none once their node was taken out of the scene,
    // which stops them).
    int getGoldInFlight() const { return flying_ && flying_->getParent() ? goldInFlight_ : 0; }
    // The node the coins and box icons fly in, null before the first show.
    eng::Node* getFlyingNode() const { return flying_.get(); }
    eng::LayerColor* getZheZhaoLayer() const { return mask_; }

private:
    eng::Node* flyingNode();
    void showMask();
    void hideMask();
    // The collect button under `tag` on the lobby; `collect` runs on its press (at once when no
    // button can be built, so that the mask never stays for good).
    void addCollectButton(int tag, const std::function<void()>& collect);
    // Takes off what an earlier show of the same kind left on the lobby while it waited for its
    // collect (its button under `collectTag` and the nodes `ofShow` names): a show asked for again
    // (a reply the server sent twice) replaces it, so that no second button and no show that
    // nothing takes off stay behind.
    void takeOffEarlierShow(int collectTag, const std::function<bool(const eng::Node*)>& ofShow);
    // Fades `node` out in a jump to `to` and removes it.
    static void flyAway(eng::Node* node, const eng::Vec2& to);
    // The five letters of the congratulation title, centred at y.
    static void addTitleLetters(eng::Node* parent, float y, const std::function<void(eng::Node*, int)>& run);

    ChooseRoomLayer& lobby_;
    eng::RefPtr<eng::Node> flying_;
    eng::LayerColor* mask_ = nullptr;
    int goldInFlight_ = 0;
};
