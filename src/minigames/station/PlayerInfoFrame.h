#pragma once
// One of the five seats of the blackjack table: the seated player (avatar, nick name, sex, gold),
// a speech bubble, the bid word, the player's one or two hands of cards laid out for the seat's
// place on the screen and the result badge of each hand, with their voices. It also holds the
// hand values the table decides its offers by.
//
// The cards are children of the frame's parent (the table); the hands own them.
#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "minigames/station/BlackJackTypes.h"
#include "minigames/station/PokerSprite.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class RichText;
}
} // namespace eng
class Player;
class PlayerHeadItem;

class PlayerInfoFrame : public eng::Node {
public:
    // A blackjack (two cards of 21 on the first hand), the stood code.
    static constexpr int kBlackJack = 100;
    static constexpr int kStood = 99;
    static constexpr int kBust = 22;
    static constexpr size_t kMaxCards = 5;

    static PlayerInfoFrame* createWithPos(BJ::PlayerPos pos);
    virtual bool initWithPos(BJ::PlayerPos pos);

    virtual PlayerHeadItem* getPlayerItem() const { return playerItem_; }
    virtual void setPlayerItem(PlayerHeadItem* item) { playerItem_ = item; }
    virtual eng::Label* getGoldL() const { return goldL_; }
    virtual void setGoldL(eng::Label* label) { goldL_ = label; }
    virtual bool getIsInGame() const { return inGame_; }
    virtual void setIsInGame(bool in) { inGame_ = in; }

    BJ::PlayerPos getPos() const { return position_; }
    // The seat's player, null for an empty seat.
    Player* getPlayer() const;

    // The player shown on the seat (null empties it).
    void updatePlayer(Player* player);
    // The seated player's gold; nothing on an empty seat.
    void updatePlayerGold(int gold);
    // The bid word: "qiangzhuang" (grabbed) or "buqiang" (passed); any other text removes it.
    void showInfo(const std::string& word);
    void removeQZResult();
    // The speech bubble for 3 s; faces written "[f]id[f]" show as faces.
    void showTalkInfo(const std::string& text);

    // Removes every card of both hands.
    void cleanHandPoker();
    // The cards, the badges and the bid word gone.
    void cleanStatus();
    // Both hands built at once from ten card bytes (0 no card): 0-4 the first, 5-9 the second.
    void createHandPokers(const uint8_t cards[10]);
    void createHandPokers(const uint8_t first[5], const uint8_t second[5]);
    // A dealt card into a hand (the first unless `secondHand`): turned after 0.1 s, moved to its
    // place; a sixth card for a hand is not taken.
    void addHandPoker(PokerSprite* card, bool faceDown, bool secondHand);
    void updateHandPokerPos();
    // The value of "left" (the single or first hand) or "right" (the second hand); 0 otherwise.
    // A face-down card counts 200, a blackjack is 100.
    int getPokersValue(const std::string& which) const;
    // The badge of a hand ("mid" an unsplit hand, "left"/"right" the hands of a split) for a code
    // (-1: worked out from the cards) after `delay` seconds.
    void showPokerResult(const std::string& which, int code, float delay);
    void showBlackJackSprite(eng::Node* node);
    void playEffectBrust();
    void playEffectBJ(float dt);
    void playEffectOr(eng::Node* node, const std::string& value);
    void showUserStatus() {}

    const eng::Vector<PokerSprite*>& getFirstHand() const { return firstHand_; }
    const eng::Vector<PokerSprite*>& getSecondHand() const { return secondHand_; }
    bool isSplit() const { return !secondHand_.empty(); }
    // The badges now shown (null: none) and the bid word.
    eng::Node* getFirstBadge() const { return firstBadge_; }
    eng::Node* getSecondBadge() const { return secondBadge_; }
    eng::Sprite* getBidWord() const { return bidWord_; }
    eng::Node* getTalkBubble() const;
    eng::Label* getNameL() const { return nameL_; }

    // Where card i of n stands in a hand (table coordinates), for a hand of an unsplit seat, or
    // the first or second hand of a split.
    enum class HandKind { Unsplit, First, Second };
    eng::Vec2 slotOf(HandKind kind, size_t i, size_t n) const;

    const char* typeName() const override { return "PlayerInfoFrame"; }

private:
    void layOut(eng::Vector<PokerSprite*>& hand, HandKind kind);
    void turnForSeat(PokerSprite* card) const;
    // The badge node placed for its hand and kind, replacing the hand's previous badge.
    enum class BadgeKind { Points, Bust, BlackJack };
    void placeBadge(eng::Node* badge, const std::string& which, BadgeKind kind);

    BJ::PlayerPos position_ = BJ::PlayerPos::None;
    eng::Vector<PokerSprite*> firstHand_;
    eng::Vector<PokerSprite*> secondHand_;
    PlayerHeadItem* playerItem_ = nullptr;
    eng::Label* nameL_ = nullptr;
    eng::Label* goldL_ = nullptr;
    eng::Sprite* femaleIcon_ = nullptr;
    eng::Sprite* maleIcon_ = nullptr;
    eng::Sprite* goldIcon_ = nullptr;
    bool inGame_ = false;
    eng::Node* firstBadge_ = nullptr;
    eng::Node* secondBadge_ = nullptr;
    eng::Sprite* bidWord_ = nullptr;
    eng::Scale9Sprite* bubble_ = nullptr;
    eng::ui::RichText* bubbleText_ = nullptr;
};
