#pragma once
// The seat frame of a betting table: the seated player's avatar, name, sex sign and gold, the
// seat's bet vectors of the running round, the chips and ticket that fly to it when a round pays,
// the last round's win, ticket and experience figures, a chat bubble and a face. The three games
// share it; each game's frame gives its pictures and places (Look).
//
// Bet vectors, one entry per bet target of the game: yaFenVec (this round's bets), lastYaFenVec
// (the previous round's, placed again by xuya) and lastUpdateYFVec (last sent to or confirmed by
// the server; the table sends yaFenVec only when it differs).
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "minigames/betting/BettingGame.h"

namespace eng {
class ClippingNode;
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class RichText;
}
} // namespace eng

class Player;
class PlayerHeadItem;

namespace betting {

class BetBoard;

class PlayerFrame : public eng::Node {
public:
    // Pictures and places of a game's frame.
    struct Look {
        const char* otherBg;
        const char* ownBg;
        eng::Vec2 sexSign;
        eng::Vec2 name;
        eng::Vec2 avatar; // from the frame's centre
        float avatarScale;
        eng::Vec2 goldIcon;
        float goldIconScale;
        eng::Vec2 goldLabel;
        const char* chipSound;
        int chipZ;
        float faceScale;
        int faceZ;
    };
    static constexpr float kFiguresSeconds = 7.0f;
    static constexpr float kFaceSeconds = 4.0f;

    // A frame of `game` for seat `pos` (1..6); null for another seat.
    static PlayerFrame* createWithPos(const GameValues& game, const Look& look, int pos);
    bool initWithPos(const GameValues& game, const Look& look, int pos);

    virtual PlayerHeadItem* getPlayerItem() const { return playerItem_; }
    virtual void setPlayerItem(PlayerHeadItem* item) { playerItem_ = item; }
    // The seated player, or null.
    Player* getPlayer() const;
    int getPos() const { return pos_; }

    virtual void updatePlayer(Player* player);
    void updateGolds(int gold);
    // The server's view of this seat's bets (as many as the game has).
    void updateYaFenVec(const std::vector<uint32_t>& bets);
    void updateYaFenByIndex(int value, int index);
    void xuya();
    void qingling();
    void initYafenData();
    // A new betting phase: the seat starts from no bets. Bets of a round whose end never came
    // become the ones the repeat button brings back, as a settled round's do.
    void beginRound();
    void updateLastYaFen() { lastYaFenVec = yaFenVec; }
    void updateLastUpdateYFVec() { lastUpdateYFVec = yaFenVec; }
    bool isNeedUpdateYaFenVec() const { return yaFenVec != lastUpdateYFVec; }
    bool isCanQingLing() const;
    int getHaveYaZhuNum() const;
    bool isCanXuYa() const;
    bool isCanBack() const;

    void showWinInfo(int win, int tickets, int exp);
    void stopShowAddGolds(float dt);
    void showTalkInfo(const std::string& text);
    void showFace(const std::string& faceId);
    void deleteFaceS();
    void addChouMaAnimByValue(int value);
    void addChouMaAnimByType(int type);
    void addJQ();
    void playChouMaEffect();

    const std::vector<int>& getYaFenVec() const { return yaFenVec; }
    const std::vector<int>& getLastYaFenVec() const { return lastYaFenVec; }
    const std::vector<int>& getLastUpdateYFVec() const { return lastUpdateYFVec; }
    eng::Label* getNameLabel() const { return nameL_; }
    eng::Label* getGoldLabel() const { return goldL_; }
    eng::Label* getWinLabel() const { return winL_; }
    eng::Label* getTicketLabel() const { return ticketL_; }
    eng::Label* getExpLabel() const { return expL_; }
    eng::Scale9Sprite* getTalkBubble() const { return talkBubble_; }
    eng::ui::RichText* getTalkRichText() const { return talkRichText_; }
    eng::Node* getFaceSprite() const { return faceSprite_; }
    int getChoumaIndex() const { return choumaIndex_; }

    const char* typeName() const override { return "betting::PlayerFrame"; }

protected:
    // Where the icon of result figure `row` (0 win, 1 tickets, 2 experience) stands; its label
    // follows 30 to the right. Beside the frame, away from the table's middle.
    virtual eng::Vec2 figurePlace(int row) const;
    // The frame's background picture (the frame's own coordinates: it covers the frame).
    eng::Sprite* background() const { return bg_; }
    // The game's board, when it exists.
    BetBoard* board() const;
    bool isBoardActive() const;
    bool isOwnSeat() const;

    const GameValues* game_ = nullptr;
    Look look_{};
    std::vector<int> yaFenVec, lastYaFenVec, lastUpdateYFVec;

private:
    void rollTo(eng::Label* label, const std::string& prefix, int target, const std::string& key);
    void flyToSeat(eng::Node* flyer, float wait);

    int pos_ = 0;
    PlayerHeadItem* playerItem_ = nullptr;
    eng::Sprite* bg_ = nullptr;
    eng::Sprite* male_ = nullptr;
    eng::Sprite* female_ = nullptr;
    eng::Sprite* goldIcon_ = nullptr;
    eng::Label* nameL_ = nullptr;
    eng::Label* goldL_ = nullptr;
    eng::Sprite* winIcon_ = nullptr;
    eng::Sprite* ticketIcon_ = nullptr;
    eng::Sprite* expIcon_ = nullptr;
    eng::Label* winL_ = nullptr;
    eng::Label* ticketL_ = nullptr;
    eng::Label* expL_ = nullptr;
    eng::Scale9Sprite* talkBubble_ = nullptr;
    eng::ClippingNode* talkClip_ = nullptr;
    eng::ui::RichText* talkRichText_ = nullptr;
    eng::Node* faceSprite_ = nullptr;
    int choumaIndex_ = 0;
};

} // namespace betting
