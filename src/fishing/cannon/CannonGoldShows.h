#pragma once
// What a catch pays out at a seat: the coin posts beside the cannon, the lottery-ticket circle
// above it and the coin shower that ends a gold statistic. The part owns its posts; the cannon
// runs the timer that takes the oldest post away.
namespace eng {
class Node;
class Ref;
}

// What the gold shows need of their seat.
class CannonShowHost {
public:
    // The cannon: the posts stand on it, the circle shows above its position.
    virtual eng::Node* seatNode() = 0;
    // The node the barrel stands on, where the shower's coins fall.
    virtual eng::Node* showerNode() = 0;
    // The table's layer for effects (null when the cannon is on no table).
    virtual eng::Node* effectLayer() const = 0;
    virtual bool isTurnedSeat() const = 0;

protected:
    ~CannonShowHost() = default;
};

class CannonGoldShows {
public:
    // At most this many coins stand in one coin post.
    static constexpr int kCoinPostMaxCoins = 50;

    explicit CannonGoldShows(CannonShowHost& host) : host_(host) {}

    // A post of `coins` coins with the gold on its tag (three at most; a fourth first makes room);
    // false, with no post, for no gold.
    bool addCoinPost(int gold, int coins);
    // The oldest post fades away and the others move over; false when there is none.
    bool takeOldestPost();
    // The oldest post fades away.
    void fadeOldestPost();
    // The lottery-ticket circle with the number of a TableText (retained by the caller for it).
    void showJiangquanCircle(eng::Ref* data);
    void showGoldsEndTx(int goldCoins, int silverCoins);

    int postCount() const { return coinPostCount; }
    int postSerial() const { return coinPostSerial; }
    // Post slot 0..2 (0 nearest the cannon), or null.
    eng::Node* post(int slot) const { return slot >= 0 && slot < 3 ? coinPosts[slot] : nullptr; }

private:
    void placeCoinPost(int slot, int gold, int coins, bool delayed);

    CannonShowHost& host_;
    eng::Node* coinPosts[3] = {};
    int coinPostCount = 0;
    int coinPostSerial = 0;
};
