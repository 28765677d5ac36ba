/*
 * Shows one seat of a betting table and keeps its bets per slot. Whole bet lists arrive through
 * updateYaFenVec, which compares them with yaFenVec and passes only the change to the board; the
 * player's own bets are written by updateYaFenByIndex as they are placed. beginRound moves the
 * bets to lastYaFenVec, from which xuya can repeat them. After a round showWinInfo rolls the
 * figures and sends chips to the seat, all on named timers that stopShowAddGolds ends.
 */
#include "minigames/betting/PlayerFrame.h"

#include "data/FaceConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RichText.h"
#include "minigames/betting/BetBoard.h"
#include "minigames/betting/BettingGameLayer.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "minigames/station/FaceSprite.h"
#include "shell/ChouMaSprite.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cmath>
#include <string>

namespace betting {

namespace {

const eng::Color4B kGreen(0, 255, 0, 255);
const eng::Color4B kLoss(255, 48, 48, 255);

// The pointer leads into the item row's own string, so it is good only as long as that row stays
// loaded. Without the row the name is empty.
const char* goldPicture() {
    const ItemConfig* gold = ItemList::getItemById(102);
    return gold ? gold->ResName.c_str() : "";
}

// Anchored at the left, so a rolling number grows to the right and its start stays in place.
eng::Label* figureLabel() {
    eng::Label* l = ScreenArt::label("", 30);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

} // namespace

PlayerFrame* PlayerFrame::createWithPos(const GameValues& game, const Look& look, int pos) {
    return eng::initNode(new PlayerFrame(), [&](PlayerFrame* frame) { return frame->initWithPos(game, look, pos); });
}

// Accepts seats 1 to 6. Only the address of game is kept, so it must outlive the frame, while look
// is copied.
bool PlayerFrame::initWithPos(const GameValues& game, const Look& look, int pos) {
    if (pos < 1 || pos > 6 || !eng::Node::init()) return false;
    game_ = &game;
    look_ = look;
    pos_ = pos;
    // One entry per bet slot in each: the bets as they stand, those of the last round played, and
    // the values last passed to updateYaFenVec.
    yaFenVec.assign(game.bets, 0);
    lastYaFenVec.assign(game.bets, 0);
    lastUpdateYFVec.assign(game.bets, 0);
    setName("seat" + std::to_string(pos));

    bg_ = ScreenArt::sprite(look.otherBg);
    // The frame takes the size of its background, and the bubble, avatar and figures are placed
    // from that size.
    const eng::Size size = bg_->getContentSize();
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg_->setPosition(size.width / 2, size.height / 2);
    addChild(bg_);
    const float w = size.width, h = size.height;

    male_ = ScreenArt::sprite("room_nan.png");
    female_ = ScreenArt::sprite("roon_nv.png");
    // Both signs start hidden; updatePlayer shows the one for the player's sex.
    for (eng::Sprite* sign : {male_, female_}) {
        sign->setPosition(look.sexSign);
        sign->setScale(0.7f);
        sign->setVisible(false);
        addChild(sign);
    }
    nameL_ = eng::Label::createWithSystemFont("", "Helvetica", 22, eng::Size(95, 28), eng::TextHAlignment::CENTER);
    nameL_->setName("seatName");
    nameL_->setPosition(look.name);
    addChild(nameL_);

    playerItem_ = PlayerHeadItem::createWithPlayer(nullptr, nullptr, true, true);
    // Without a head item the seat still works as a picture, but getPlayer returns null and
    // updateGolds does nothing.
    if (playerItem_) {
        playerItem_->setScale(look.avatarScale);
        // The avatar's place is an offset from the middle of the frame, unlike the name, sign and
        // gold places, which count from its corner.
        playerItem_->setPosition(w / 2 + look.avatar.x, h / 2 + look.avatar.y);
        addChild(playerItem_);
    }
    goldIcon_ = ScreenArt::sprite(goldPicture());
    goldIcon_->setScale(look.goldIconScale);
    goldIcon_->setPosition(look.goldIcon);
    goldIcon_->setVisible(false);
    addChild(goldIcon_);
    goldL_ = ScreenArt::label("", 20);
    goldL_->setName("seatGold");
    goldL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    goldL_->setPosition(look.goldLabel);
    addChild(goldL_);

    winIcon_ = ScreenArt::sprite(goldPicture());
    ticketIcon_ = ScreenArt::sprite("jqSmallIcon.png");
    expIcon_ = ScreenArt::sprite("expIcon.png");
    winL_ = figureLabel();
    ticketL_ = figureLabel();
    expL_ = figureLabel();
    winL_->setName("seatWin");
    ticketL_->setName("seatTickets");
    expL_->setName("seatExp");
    eng::Sprite* icons[] = {winIcon_, ticketIcon_, expIcon_};
    eng::Label* labels[] = {winL_, ticketL_, expL_};
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 at = figurePlace(i);
        icons[i]->setPosition(at);
        icons[i]->setVisible(false);
        addChild(icons[i]);
        labels[i]->setPosition(at.x + 30, at.y);
        addChild(labels[i], 2);
    }

    UICtr::shareUICtr()->loadSingleTexture("s9_talkBg.png");
    talkBubble_ = ScreenArt::nine("s9_talkBg.png", eng::Rect(14, 15, 55, 55), eng::Size(w - 10, h - 20));
    talkBubble_->setName("seatBubble");
    talkBubble_->setPosition(w / 2, h / 2 - 10);
    talkBubble_->setVisible(false);
    addChild(talkBubble_, 2);
    // The stencil has the size of the bubble, so long chat text is cut off at its edges.
    const eng::Size bubble = talkBubble_->getPreferredSize();
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(bubble.width, bubble.height), eng::Color4F(1, 1, 1, 1));
    talkClip_ = eng::ClippingNode::create(stencil);
    talkClip_->setContentSize(bubble);
    talkClip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    talkClip_->setPosition(bubble.width / 2, bubble.height / 2);
    talkBubble_->addChild(talkClip_, 2);
    talkRichText_ = eng::ui::RichText::create();
    // With a fixed width and no fixed height the text wraps inside the bubble and grows downwards.
    talkRichText_->ignoreContentAdaptWithSize(false);
    talkRichText_->setContentSize(eng::Size(bubble.width - 10, 0));
    talkRichText_->setAnchorPoint(eng::Vec2(0.5f, 1));
    talkRichText_->setPosition(bubble.width / 2, bubble.height / 2);
    talkClip_->addChild(talkRichText_);
    return true;
}

// The figures stand on the side facing the table: right of the frame for seats 1 to 3, left of it
// for the others. Rows 0, 1 and 2 lie 55 above the middle, on it and 55 below.
eng::Vec2 PlayerFrame::figurePlace(int row) const {
    const eng::Size size = getContentSize();
    return eng::Vec2(pos_ <= 3 ? size.width + 30 : -150, size.height / 2 + 55 - 55.0f * static_cast<float>(row));
}

Player* PlayerFrame::getPlayer() const { return playerItem_ ? playerItem_->getPlayer() : nullptr; }

// A game without a board key of its own takes bets on the table layer, so that is looked up
// instead. Null when it is not open.
BetBoard* PlayerFrame::board() const {
    const int key = game_->boardKey ? game_->boardKey : game_->tableKey;
    return UICtr::shareUICtr()->find<BetBoard>(key);
}

bool PlayerFrame::isBoardActive() const {
    const BetBoard* b = board();
    return b && b->takesSeatBets();
}

// False also when there is no table, so a frame without one never counts as the player's own.
bool PlayerFrame::isOwnSeat() const {
    const auto* table = UICtr::shareUICtr()->find<GameLayer>(game_->tableKey);
    return table && table->getMyPos() == pos_;
}

// Seats a player, or empties the seat when given null. Both ways all bet records are cleared, so a
// newcomer cannot repeat the bets of whoever sat here before.
void PlayerFrame::updatePlayer(Player* player) {
    if (playerItem_) playerItem_->updatePlayer(player);
    if (player) {
        nameL_->setString(player->getNickName());
        nameL_->setTextColor(chat::nameColour(player->getUserType()));
        goldL_->setString(std::to_string(player->getGameGold()));
        if (player->getSex() == 2) female_->setVisible(true);
        if (player->getSex() == 1) male_->setVisible(true);
        goldIcon_->setVisible(true);
        const bool own = player->getUserId() == Player::currentPlayer()->getUserId();
        // The background changes only if the picture is loaded; otherwise the present one stays.
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(own ? look_.ownBg : look_.otherBg)) {
            bg_->setSpriteFrame(f);
        }
    } else {
        nameL_->setString("");
        goldL_->setString("");
        male_->setVisible(false);
        female_->setVisible(false);
        goldIcon_->setVisible(false);
        if (eng::SpriteFrame* f = UICtr::shareUICtr()->getSpriteFrameByName(look_.otherBg)) bg_->setSpriteFrame(f);
    }
    yaFenVec.assign(game_->bets, 0);
    lastYaFenVec.assign(game_->bets, 0);
    lastUpdateYFVec.assign(game_->bets, 0);
}

// Writes the gold to the seat's player as well as the label, so later reads from that player see
// it. An empty seat ignores the call.
void PlayerFrame::updateGolds(int gold) {
    Player* player = getPlayer();
    if (!player) return;
    player->setGameGold(gold);
    goldL_->setString(std::to_string(gold));
}

// Takes the seat's full bets and acts on the difference. If a slot held 100 and now has 300, chips
// for 200 fly, the board adds 200 and 300 is stored. Slots beyond the shorter list are left alone.
void PlayerFrame::updateYaFenVec(const std::vector<uint32_t>& bets) {
    const bool own = isOwnSeat();
    for (size_t i = 0; i < yaFenVec.size() && i < bets.size(); ++i) {
        const int bet = saturateToInt(int64_t{bets[i]});
        lastUpdateYFVec[i] = bet;
        // Server values may be anywhere in the int's range: the change is held to it.
        const int diff = saturateToInt(int64_t{bet} - yaFenVec[i]);
        // Chips of the own seat already flew when the bet was placed or repeated, so only other
        // seats throw here. With the board closed a coin sound takes their place.
        if (diff != 0 && !own) {
            BetBoard* b = board();
            if (b && b->isBoardUp()) {
                b->throwChoumaByValue(pos_, diff, static_cast<int>(i));
            } else {
                UICtr::playEffectAtWritePath("slwh_place_coin.mp3", false, false);
            }
        }
        yaFenVec[i] = bet;
        // For the own seat the board also takes the difference off the gold. A bet already stored
        // by updateYaFenByIndex gives a difference of 0, so it is not charged twice.
        if (isBoardActive()) board()->addYaFen(pos_, diff, static_cast<int>(i));
    }
}

// Overwrites one stored bet without chips, sound or gold. An index outside the slots is ignored.
void PlayerFrame::updateYaFenByIndex(int value, int index) {
    if (index < 0 || static_cast<size_t>(index) >= yaFenVec.size()) return;
    yaFenVec[static_cast<size_t>(index)] = value;
}

// Sets each slot of the own seat to its bet of the last round; bets already placed are replaced,
// not added to.
void PlayerFrame::xuya() {
    if (!isOwnSeat()) return;
    for (size_t i = 0; i < yaFenVec.size(); ++i) {
        const int diff = saturateToInt(int64_t{lastYaFenVec[i]} - yaFenVec[i]);
        const bool active = isBoardActive();
        // Chips fly only for an increase. If the last bet was 100 and 300 stands now, the
        // difference is -200: no chip is thrown, but addYaFen below still lowers the total and
        // returns 200 gold.
        if (diff > 0 && active) board()->throwChoumaByValue(pos_, diff, static_cast<int>(i));
        yaFenVec[i] = lastYaFenVec[i];
        if (active) board()->addYaFen(pos_, diff, static_cast<int>(i));
    }
}

// Empties the seat's record, then lets the board do the refund. The board works from its items'
// own bets, so clearing the record first loses nothing.
void PlayerFrame::qingling() {
    yaFenVec.assign(game_->bets, 0);
    if (BetBoard* b = board()) b->qingling();
}

void PlayerFrame::initYafenData() {
    // The copy must come before the clearing, or there would be nothing left to repeat.
    lastYaFenVec = yaFenVec;
    yaFenVec.assign(game_->bets, 0);
    lastUpdateYFVec.assign(game_->bets, 0);
}

// A round in which the seat placed no bet leaves the older record in place, so the repeat still
// offers the last round that had bets.
void PlayerFrame::beginRound() {
    if (isCanQingLing()) {
        initYafenData();
        return;
    }
    yaFenVec.assign(game_->bets, 0);
    lastUpdateYFVec.assign(game_->bets, 0);
}

bool PlayerFrame::isCanQingLing() const {
    for (int bet : yaFenVec) {
        if (bet > 0) return true;
    }
    return false;
}

// Summed in 64 bits and held to the largest int; negative entries are left out.
int PlayerFrame::getHaveYaZhuNum() const {
    long long sum = 0;
    for (int bet : yaFenVec) {
        if (bet > 0) sum += bet;
    }
    return sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
}

// Bets already placed count as money at hand, since a repeat replaces them. With 100 placed and
// 400 gold, a last round of 500 can be repeated; one of 501 cannot. False when there is nothing to
// repeat.
bool PlayerFrame::isCanXuYa() const {
    long long last = 0;
    for (int bet : lastYaFenVec) {
        if (bet > 0) last += bet;
    }
    if (last < 1) return false;
    return static_cast<long long>(getHaveYaZhuNum()) + Player::currentPlayer()->getGameGold() >= last;
}

// True when the record of the last round holds no bet.
bool PlayerFrame::isCanBack() const {
    for (int bet : lastYaFenVec) {
        if (bet > 0) return false;
    }
    return true;
}

// Rolls a label towards the target every 0.05 s. The current number is read back from the label's
// text, so the label must hold the prefix and a number, or nothing.
void PlayerFrame::rollTo(eng::Label* label, const std::string& prefix, int target, const std::string& key) {
    // Ends an earlier roll under the same key, so two targets never pull at one label.
    unschedule(key);
    schedule(
        [this, label, prefix, target, key](float) {
            std::string shown = label->getString();
            if (shown.compare(0, prefix.size(), prefix) == 0) shown = shown.substr(prefix.size());
            long long now = shown.empty() ? 0 : std::atoll(shown.c_str());
            const long long diff = static_cast<long long>(target) - now;
            if (diff == 0) {
                unschedule(key);
                return;
            }
            // A thirtieth of what is left, at least 1, so the roll slows towards the end. From 0
            // to 3000 the first steps are 100 and 96; below 31 it counts by ones and hits the
            // target exactly.
            const long long stepBy = std::llabs(diff) < 31 ? 1 : std::llabs(diff) / 30;
            now += diff > 0 ? stepBy : -stepBy;
            label->setString(prefix + std::to_string(now));
        },
        0.05f, key);
}

// Shows the result in three stages: the win rolls at once, tickets start after 1.5 s and
// experience after 3 s. A win of 0 counts as a gain and shows "+0". A loss appears at once in
// full, while negative tickets or experience show just "0" in the loss colour.
void PlayerFrame::showWinInfo(int win, int tickets, int exp) {
    winIcon_->setVisible(true);
    if (win >= 0) {
        winL_->setTextColor(kGreen);
        winL_->setString("+0");
        rollTo(winL_, "+", win, "rollWin");
        showFace("001002");
    } else {
        winL_->setTextColor(kLoss);
        winL_->setString(std::to_string(win));
        showFace("001008");
    }
    ticketIcon_->setVisible(true);
    if (tickets >= 0) {
        ticketL_->setTextColor(kGreen);
        ticketL_->setString("+0");
        scheduleOnce([this, tickets](float) { rollTo(ticketL_, "+", tickets, "rollTickets"); }, 1.5f, "ticketsLater");
    } else {
        ticketL_->setTextColor(kLoss);
        ticketL_->setString("0");
    }
    expIcon_->setVisible(true);
    if (exp >= 0) {
        expL_->setTextColor(kGreen);
        expL_->setString("+0");
        scheduleOnce([this, exp](float) { rollTo(expL_, "+", exp, "rollExp"); }, 3.0f, "expLater");
    } else {
        expL_->setTextColor(kLoss);
        expL_->setString("0");
    }
    addChouMaAnimByValue(win);
    if (tickets > 0) addJQ();
    scheduleOnce([this](float dt) { stopShowAddGolds(dt); }, kFiguresSeconds, "stopShowAddGolds");
}

// Stops the delayed starts as well as the running rolls before the labels are emptied; one left
// over would write a number into a cleared label.
void PlayerFrame::stopShowAddGolds(float) {
    for (const char* key : {"rollWin", "rollTickets", "rollExp", "ticketsLater", "expLater"}) unschedule(key);
    winIcon_->setVisible(false);
    ticketIcon_->setVisible(false);
    expIcon_->setVisible(false);
    winL_->setString("");
    ticketL_->setString("");
    expL_->setString("");
    // The first chip of the next payout waits the basic 2 s again.
    choumaIndex_ = 0;
}

// Fills the bubble with a chat line and shows it for about three seconds.
void PlayerFrame::showTalkInfo(const std::string& text) {
    talkRichText_->removeAllElements();
    talkRichText_->setContentSize(eng::Size(talkBubble_->getPreferredSize().width - 10, 0));
    const std::vector<std::string> pieces = chat::splitFaces(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int tag = static_cast<int>(i) + 1;
        // The pieces alternate: even places are plain text, odd places are face ids. An id without
        // a picture is left out.
        if (i % 2 == 0) {
            talkRichText_->pushBackElement(
                eng::ui::RichElementText::create(tag, eng::Color3B::WHITE, 255, pieces[i], "Helvetica", 25));
        } else if (FaceIcon* face = FaceIcon::createWithFaceId(pieces[i])) {
            face->setScale(0.5f);
            // Scaling does not change the content size, and the text layout goes by that size, so
            // it is halved to match.
            const eng::Size full = face->getContentSize();
            face->setContentSize(eng::Size(full.width / 2, full.height / 2));
            talkRichText_->pushBackElement(eng::ui::RichElementCustomNode::create(tag, eng::Color3B::WHITE, 255, face));
        }
    }
    talkRichText_->formatText();
    const float clipH = talkClip_->getContentSize().height;
    // The text is anchored at its top, so this puts the first line at the upper edge of the
    // bubble.
    talkRichText_->setPosition(talkRichText_->getPositionX(), clipH);
    // Drops the running fade of an earlier message, whose hiding step would cut the new one short.
    talkBubble_->stopAllActions();
    talkBubble_->setVisible(true);
    talkBubble_->setOpacity(0);
    talkBubble_->runAction(
        eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(3.0f), eng::Hide::create(), nullptr));
}

void PlayerFrame::showFace(const std::string& faceId) {
    // Tested before the old face is removed, so an unknown id leaves the present face standing.
    if (!FaceList::getFaceConfigById(faceId)) return;
    deleteFaceS();
    FaceSprite* face = FaceSprite::createWithFaceId(faceId);
    if (!face) return;
    face->setBgVisible(false);
    face->setFontVisible(false);
    face->setScale(look_.faceScale);
    face->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(face, look_.faceZ);
    faceSprite_ = face;
    scheduleOnce([this](float) { deleteFaceS(); }, kFaceSeconds, "deleteFaceS");
}

// Serves both the timer and showFace. Dropping the timer here keeps an old one from taking away a
// newer face early.
void PlayerFrame::deleteFaceS() {
    unschedule("deleteFaceS");
    if (faceSprite_) faceSprite_->removeFromParent();
    faceSprite_ = nullptr;
}

void PlayerFrame::addChouMaAnimByValue(int value) {
    if (value < 1) return;
    for (int chip : splitIntoChips(value)) addChouMaAnimByType(chip);
}

// Starts the flyer at a random point around the middle of the table and moves it to this seat
// after the wait. Does nothing while the frame has no parent.
void PlayerFrame::flyToSeat(eng::Node* flyer, float wait) {
    eng::Node* table = getParent();
    if (!table) return;
    const float w = table->getContentSize().width;
    const unsigned r = ScreenArt::rnd(0xFFFFFFFFu);
    const unsigned r2 = ScreenArt::rnd(0xFFFFFFFFu);
    const unsigned r3 = ScreenArt::rnd(0xFFFFFFFFu);
    // One of 21 columns, 15 apart, from 150 left of the middle to 150 right of it.
    const float x = w / 2 - 150 + 15.0f * static_cast<float>(r % 21);
    const float dx = w / 2 - x;
    // Half the height of a circle of radius 150 at this column. For a column 90 from the middle it
    // is 120, so dy goes up to 80 above or below y 350. The max keeps rounding at the rim from
    // giving a negative root.
    const float c = std::sqrt(std::max(0.0f, 22500 - dx * dx));
    const float dy = (2 * c / 3) * static_cast<float>(r2 % 11) / 10;
    flyer->setPosition(x, (r3 & 1u) ? 350 - dy : 350 + dy);
    table->addChild(flyer, look_.chipZ);
    // Flyer and frame share a parent, so the frame's position can be the target as it is. The
    // callback plays the sound through this frame, which therefore has to exist until the flyer
    // lands.
    flyer->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::MoveTo::create(0.4f, getPosition()),
                                           eng::CallFunc::create([this] { playChouMaEffect(); }),
                                           eng::RemoveSelf::create(), nullptr));
}

void PlayerFrame::addChouMaAnimByType(int type) {
    ChouMaSprite* chip = ChouMaSprite::createWithType(static_cast<CHOU_MA_TYPE>(type));
    if (!chip) return;
    // Chips leave one after another: the first after 2.0 s, the sixth after 2.5 s. A value without
    // a sprite returns above and takes no turn.
    flyToSeat(chip, 2.0f + 0.1f * static_cast<float>(choumaIndex_));
    ++choumaIndex_;
}

// Flies once, however many tickets were won, and leaves along with the first chip.
void PlayerFrame::addJQ() { flyToSeat(ScreenArt::sprite("jiangquanFishIcon.png"), 2.0f); }

void PlayerFrame::playChouMaEffect() { UICtr::playEffectAtWritePath(look_.chipSound, false, false); }

} // namespace betting
