/*
 * Draws one blackjack seat and turns its cards into positions, point values, badges and voices.
 * initWithPos builds the fixed parts once, and updatePlayer fills or blanks them. Cards arrive all
 * at once through createHandPokers or one by one through addHandPoker; both take their places from
 * slotOf, in table coordinates, while badges, bid word and bubble are placed in the frame's own
 * coordinates. showPokerResult either takes a given code or works the value out from the hand,
 * then swaps the badge through placeBadge and times the voices with delayed actions on the frame.
 * An empty second hand is what marks the seat as unsplit throughout.
 */
#include "minigames/station/PlayerInfoFrame.h"

#include <string>
#include <vector>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RichText.h"
#include "minigames/station/ChatText.h"
#include "minigames/station/FaceIcon.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace {

// Item id whose config names the picture shown beside the gold amount.
constexpr int kGoldItem = 102;
// Stretch insets shared by the name box, the gold box and the yellow frame of the stood and points
// badges.
const eng::Rect kYellowFrameInsets(10, 10, 55, 10);

// P1 and P2 get a wide 260x110 frame with the avatar beside the text; the other seats get a tall
// 160x200 one with the avatar above it.
bool topSeat(BJ::PlayerPos p) { return p == BJ::PlayerPos::P1 || p == BJ::PlayerPos::P2; }

void playAtWritePath(const std::string& name) { UICtr::playEffectAtWritePath(name.c_str(), false, false); }

// The sum of a hand: a face-down card 200, pictures 10, others their rank; whether it holds an ace.
struct HandSum {
    // Aces are added as 1 here; the value functions below decide whether one of them may count 11.
    int sum = 0;
    // One flag is enough for several aces, because two of them at 11 would already make 22.
    bool ace = false;
};

// Works on ranks only, so suits play no part. King, ace and 5 give 10 + 1 + 5 = 16 with the ace
// flag set.
HandSum sumOf(const eng::Vector<PokerSprite*>& hand) {
    HandSum h;
    for (PokerSprite* card : hand) {
        const int n = card->getNumValue();
        // Has to come before the picture rule, which would otherwise turn the large face-down
        // number into 10. One hidden card thus lifts the sum beyond what five open cards can reach
        // (50), and callers can detect it from the sum alone.
        if (n == PokerSprite::kFaceDown) {
            h.sum += PokerSprite::kFaceDown;
        } else {
            h.sum += n > 10 ? 10 : n;
        }
        if (n == 1) h.ace = true;
    }
    return h;
}

// Ace and king sum to 11 with an ace: two cards give kBlackJack, while ace, 4 and 6, also 11, give
// a plain 21. Ace and 6 sum to 7 and become 17. Ace, 6 and 8 sum to 15 and stay there, since 25
// would be over.
int firstHandValue(const eng::Vector<PokerSprite*>& hand) {
    const HandSum h = sumOf(hand);
    if (h.sum == 21 || (h.ace && h.sum == 11)) return hand.size() == 2 ? PlayerInfoFrame::kBlackJack : 21;
    if (h.ace && h.sum <= 10) return h.sum + 10;
    return h.sum;
}

// Differs from the first hand in one point: a two-card 21 is an ordinary 21 here, so kBlackJack
// never comes from the second hand.
int secondHandValue(const eng::Vector<PokerSprite*>& hand) {
    const HandSum h = sumOf(hand);
    if (h.ace && h.sum == 11) return 21;
    if (h.ace && h.sum <= 10) return h.sum + 10;
    return h.sum;
}

} // namespace

// The frame is handed over autoreleased, so a caller that wants to keep it must add it to a parent
// or retain it. Position None yields null.
PlayerInfoFrame* PlayerInfoFrame::createWithPos(BJ::PlayerPos pos) {
    auto* frame = new PlayerInfoFrame();
    if (!frame->initWithPos(pos)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

// Children are stacked by z order: background 0, avatar and text boxes 1, bid word 3, badges 4,
// speech bubble 5, so a message covers everything else on the seat.
bool PlayerInfoFrame::initWithPos(BJ::PlayerPos pos) {
    if (!eng::Node::init() || pos == BJ::PlayerPos::None) return false;
    position_ = pos;
    const bool top = topSeat(pos);
    const eng::Size size = top ? eng::Size(260, 110) : eng::Size(160, 200);
    // Set before anything is placed, and read again later: showInfo and placeBadge work out their
    // positions from this size.
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_blue.png", eng::Rect(20, 20, 60, 60), size);
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);

    // Built without a player; updatePlayer supplies one later. The result may be null, which is
    // why its users in this code test playerItem_ first.
    playerItem_ = PlayerHeadItem::createWithPlayer(nullptr, nullptr, true, true);
    if (playerItem_) {
        playerItem_->setScale(0.7f);
        playerItem_->setPosition(top ? eng::Vec2(55, size.height / 2) : eng::Vec2(size.width / 2, 140));
        addChild(playerItem_, 1);
    }
    const eng::Vec2 nameAt = top ? eng::Vec2(180, 75) : eng::Vec2(size.width / 2, 70);
    const eng::Vec2 goldAt = top ? eng::Vec2(180, 30) : eng::Vec2(size.width / 2, 25);
    eng::Scale9Sprite* nameBox = ScreenArt::nine("s9_noframe.png", kYellowFrameInsets, eng::Size(150, 40));
    nameBox->setPosition(nameAt);
    addChild(nameBox, 1);
    eng::Scale9Sprite* goldBox = ScreenArt::nine("s9_noframe.png", kYellowFrameInsets, eng::Size(150, 40));
    goldBox->setPosition(goldAt);
    addChild(goldBox, 1);
    nameL_ = ScreenArt::label("", 22);
    nameL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameL_->setPosition(42, 20);
    nameL_->setName("nameL");
    nameBox->addChild(nameL_);
    goldL_ = ScreenArt::label("", 22);
    goldL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    goldL_->setPosition(42, 20);
    goldL_->setName("goldL");
    goldBox->addChild(goldL_);
    femaleIcon_ = ScreenArt::sprite("roon_nv.png");
    maleIcon_ = ScreenArt::sprite("room_nan.png");
    // Both icons share one spot in the name box and start hidden; updatePlayer shows at most one
    // of them.
    for (eng::Sprite* icon : {femaleIcon_, maleIcon_}) {
        icon->setScale(0.8f);
        icon->setPosition(20, 20);
        icon->setVisible(false);
        nameBox->addChild(icon);
    }
    const ItemConfig* gold = ItemList::getItemById(kGoldItem);
    goldIcon_ = ScreenArt::sprite(gold ? gold->ResName.c_str() : "");
    goldIcon_->setScale(0.8f);
    goldIcon_->setPosition(20, 20);
    goldIcon_->setVisible(false);
    goldBox->addChild(goldIcon_);

    bubble_ = ScreenArt::nine("s9_talkBg.png", eng::Rect(14, 15, 55, 55), eng::Size(size.width - 10, size.height - 10));
    bubble_->setPosition(size.width / 2, size.height / 2);
    bubble_->setVisible(false);
    bubble_->setName("talkBubble");
    addChild(bubble_, 5);
    bubbleText_ = eng::ui::RichText::create();
    // Stops the text from sizing itself, so that the width showTalkInfo sets is used for wrapping.
    bubbleText_->ignoreContentAdaptWithSize(false);
    bubbleText_->setAnchorPoint(eng::Vec2(0.5f, 1));
    bubbleText_->setPosition(eng::Vec2((size.width - 10) / 2, (size.height - 10) / 2));
    bubble_->addChild(bubbleText_);
    eng::Sprite* face = ScreenArt::sprite("talkFaceBg.png");
    face->setAnchorPoint(eng::Vec2(0, 1));
    face->setPosition(-35, size.height - 10 + 15);
    bubble_->addChild(face);
    eng::Sprite* mouth = ScreenArt::sprite("talkFace_1.png");
    mouth->setPosition(18, face->getContentSize().height / 2);
    ScreenArt::runIf(mouth, ScreenArt::loopedFrames("talkFace_%d.png", 1, 2, 0.3f));
    face->addChild(mouth);
    eng::Sprite* voice = ScreenArt::sprite("talkVoice_1.png");
    voice->setPosition(40, face->getContentSize().height / 2);
    ScreenArt::runIf(voice, ScreenArt::loopedFrames("talkVoice_%d.png", 1, 3, 0.2f));
    face->addChild(voice);
    return true;
}

// The frame keeps no player pointer of its own; the avatar item is the one source. Without that
// item the seat reads as empty, whatever updatePlayer was given.
Player* PlayerInfoFrame::getPlayer() const { return playerItem_ ? playerItem_->getPlayer() : nullptr; }

eng::Node* PlayerInfoFrame::getTalkBubble() const { return bubble_; }

// Safe to call repeatedly for a change of player, since each label and icon is set again in either
// branch. Cards, badges and the bid word are left as they are; cleanStatus handles those.
void PlayerInfoFrame::updatePlayer(Player* player) {
    if (playerItem_) playerItem_->updatePlayer(player);
    if (!player) {
        nameL_->setString("");
        goldL_->setString("");
        femaleIcon_->setVisible(false);
        maleIcon_->setVisible(false);
        goldIcon_->setVisible(false);
        return;
    }
    nameL_->setString(player->getNickName());
    nameL_->setTextColor(chat::nameColour(player->getUserType()));
    goldL_->setString(std::to_string(player->getGameGold()));
    // Sex 2 shows the female icon and 1 the male one; with any other value both stay hidden.
    femaleIcon_->setVisible(player->getSex() == 2);
    maleIcon_->setVisible(player->getSex() == 1);
    goldIcon_->setVisible(true);
}

void PlayerInfoFrame::updatePlayerGold(int gold) {
    Player* player = getPlayer();
    if (!player) return;
    // Changes the Player object itself, not just the label, so a later updatePlayer with the same
    // object shows this amount again.
    player->setGameGold(gold);
    goldL_->setString(std::to_string(gold));
}

// The pointer is cleared along with the node, so a second call does nothing and getBidWord never
// returns a word already taken off.
void PlayerInfoFrame::removeQZResult() {
    if (bidWord_) bidWord_->removeFromParent();
    bidWord_ = nullptr;
}

void PlayerInfoFrame::showInfo(const std::string& word) {
    // Runs before the word is looked at; this is how an unknown text ends up as a plain removal.
    removeQZResult();
    const char* picture = word == "qiangzhuang" ? "font_qiangzhuang.png"
                          : word == "buqiang"   ? "font_buqiang.png"
                                                : nullptr;
    if (!picture) return;
    bidWord_ = ScreenArt::sprite(picture);
    // The node carries the word as its name, so the bid shown can be read back from getBidWord.
    bidWord_->setName(word);
    const eng::Size size = getContentSize();
    // P1 has its word to the left of the frame and P2 to the right, P4 at a fixed spot, and the
    // remaining seats centred 30 above the top edge.
    switch (position_) {
    case BJ::PlayerPos::P1:
        bidWord_->setAnchorPoint(eng::Vec2(1, 0.5f));
        bidWord_->setPosition(-20, size.height / 2);
        break;
    case BJ::PlayerPos::P2:
        bidWord_->setAnchorPoint(eng::Vec2(0, 0.5f));
        bidWord_->setPosition(size.width + 20, size.height / 2);
        break;
    case BJ::PlayerPos::P4:
        bidWord_->setAnchorPoint(eng::Vec2(0, 0.5f));
        bidWord_->setPosition(200, 175);
        break;
    default:
        bidWord_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        bidWord_->setPosition(size.width / 2, size.height + 30);
        break;
    }
    addChild(bidWord_, 3);
}

// Replaces whatever the bubble was saying; messages are not queued.
void PlayerInfoFrame::showTalkInfo(const std::string& text) {
    bubbleText_->removeAllElements();
    // Height 0 with a fixed width leaves only the width as a limit: the text wraps 10 short of the
    // bubble's width.
    bubbleText_->setContentSize(eng::Size(bubble_->getContentSize().width - 10, 0));
    const std::vector<std::string> pieces = chat::splitFaces(text);
    int tag = 1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Pieces are read by parity: even ones are text, odd ones face ids. A message that opens
        // with a face therefore needs an empty first piece. An id that yields no face is dropped
        // without using up a tag.
        if (i % 2 == 0) {
            bubbleText_->pushBackElement(
                eng::ui::RichElementText::create(tag++, eng::Color3B::WHITE, 255, pieces[i], "Helvetica", 25));
        } else if (FaceIcon* face = FaceIcon::createWithFaceId(pieces[i])) {
            face->setScale(0.5f);
            bubbleText_->pushBackElement(eng::ui::RichElementCustomNode::create(tag++, eng::Color3B::WHITE, 255, face));
        }
    }
    bubbleText_->formatText();
    // Ends the sequence of an earlier message; its pending hide would otherwise cut the new one
    // short.
    bubble_->stopAllActions();
    bubble_->setVisible(true);
    bubble_->setOpacity(0);
    bubble_->runAction(
        eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(3.0f), ScreenArt::hideIt(), nullptr));
}

// --- cards -------------------------------------------------------------------------------------------

void PlayerInfoFrame::cleanHandPoker() {
    for (eng::Vector<PokerSprite*>* hand : {&firstHand_, &secondHand_}) {
        // The cards are children of the table, so emptying the vector alone would leave them on
        // screen. They are detached first, while the hand still holds them.
        for (PokerSprite* card : *hand) card->removeFromParent();
        hand->clear();
    }
}

// Resets the seat between rounds but keeps the player, the gold and any speech bubble.
void PlayerInfoFrame::cleanStatus() {
    cleanHandPoker();
    for (eng::Node** badge : {&firstBadge_, &secondBadge_}) {
        if (*badge) (*badge)->removeFromParent();
        *badge = nullptr;
    }
    removeQZResult();
}

void PlayerInfoFrame::createHandPokers(const uint8_t cards[10]) { createHandPokers(cards, cards + 5); }

void PlayerInfoFrame::createHandPokers(const uint8_t first[5], const uint8_t second[5]) {
    // The new hands replace the old ones instead of adding to them; badges are not touched.
    cleanHandPoker();
    // The frame should already be on the table: with no parent, the cards enter the hands but are
    // added to no node and so are not drawn.
    eng::Node* table = getParent();
    for (int h = 0; h < 2; ++h) {
        const uint8_t* cards = h == 0 ? first : second;
        eng::Vector<PokerSprite*>& hand = h == 0 ? firstHand_ : secondHand_;
        for (int i = 0; i < 5; ++i) {
            // Empty bytes are skipped, not kept as gaps: a card, 0, a card, 0, 0 makes a hand of
            // two standing at places 0 and 1.
            if (cards[i] == 0) continue;
            PokerSprite* card = PokerSprite::createWithValue(cards[i]);
            if (!card) continue;
            if (table) table->addChild(card, 2);
            hand.pushBack(card);
        }
    }
    updateHandPokerPos();
}

// Gives cards the final scale and rotation of their seat without animation. addHandPoker reaches
// the same values through actions, so a change here has to be made there too. P4 keeps cards at
// full size and upright.
void PlayerInfoFrame::turnForSeat(PokerSprite* card) const {
    switch (position_) {
    case BJ::PlayerPos::P1:
    case BJ::PlayerPos::P2: card->setScale(0.5f); break;
    case BJ::PlayerPos::P3:
        card->setScale(0.5f);
        card->setRotation(-90);
        break;
    case BJ::PlayerPos::P5:
        card->setScale(0.5f);
        card->setRotation(90);
        break;
    default: break;
    }
}

eng::Vec2 PlayerInfoFrame::slotOf(HandKind kind, size_t i, size_t n) const {
    // Distance from the middle of the hand, counted in cards: -0.5 and 0.5 for two, -1, 0 and 1
    // for three. An unsplit P4 hand of three thus stands at x 530, 640 and 750.
    const float offset = static_cast<float>(i) - (static_cast<float>(n) - 1) / 2;
    struct Row {
        float centre, y, step;
    };
    auto row = [&](Row r) { return eng::Vec2(r.centre + offset * r.step, r.y); };
    switch (position_) {
    case BJ::PlayerPos::P1:
        return row(kind == HandKind::Unsplit ? Row{470, 505, 40}
                   : kind == HandKind::First ? Row{500, 505, 40}
                                             : Row{240, 505, 40});
    case BJ::PlayerPos::P2:
        return row(kind == HandKind::Unsplit ? Row{810, 505, 40}
                   : kind == HandKind::First ? Row{780, 505, 40}
                                             : Row{1040, 505, 40});
    case BJ::PlayerPos::P4:
        return row(kind == HandKind::Unsplit ? Row{640, 80, 110}
                   : kind == HandKind::First ? Row{480, 80, 50}
                                             : Row{820, 80, 50});
    // The side seats run along y instead of x. P3 and P5 are turned opposite ways, so their cards
    // also advance in opposite directions.
    case BJ::PlayerPos::P3: return eng::Vec2(kind == HandKind::Second ? 870.f : 965.f, 350 + offset * 30);
    case BJ::PlayerPos::P5: return eng::Vec2(kind == HandKind::Second ? 410.f : 315.f, 350 - offset * 30);
    default: return eng::Vec2();
    }
}

void PlayerInfoFrame::layOut(eng::Vector<PokerSprite*>& hand, HandKind kind) {
    for (size_t i = 0; i < hand.size(); ++i) hand.at(i)->setPosition(slotOf(kind, i, hand.size()));
}

// Turns every card but moves only hands of two or more. While the second hand has exactly one
// card, neither hand is moved.
void PlayerInfoFrame::updateHandPokerPos() {
    for (eng::Vector<PokerSprite*>* hand : {&firstHand_, &secondHand_}) {
        for (PokerSprite* card : *hand) turnForSeat(card);
    }
    if (secondHand_.empty()) {
        if (firstHand_.size() >= 2) layOut(firstHand_, HandKind::Unsplit);
        return;
    }
    if (secondHand_.size() < 2) return;
    if (firstHand_.size() >= 2) layOut(firstHand_, HandKind::First);
    layOut(secondHand_, HandKind::Second);
}

void PlayerInfoFrame::addHandPoker(PokerSprite* card, bool faceDown, bool secondHand) {
    if (!card) return;
    for (eng::Vector<PokerSprite*>* hand : {&firstHand_, &secondHand_}) {
        // A move still running would pull a card away from the place set for it below, so the
        // earlier moves are ended first.
        for (PokerSprite* c : *hand) c->stopAllActions();
    }
    // A refused card gets no action and does not enter the hand. An accepted one is not given a
    // parent here, unlike in createHandPokers, and its target is in table coordinates.
    eng::Vector<PokerSprite*>& hand = secondHand ? secondHand_ : firstHand_;
    if (hand.size() >= kMaxCards) return;
    card->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                          eng::CallFuncN::create([faceDown](eng::Node* n) {
                                              static_cast<PokerSprite*>(n)->setBackSpriteVisible(faceDown);
                                          }),
                                          nullptr));
    // Decided before the card is added: the first hand uses the split layout only once the second
    // hand holds something.
    const HandKind kind = secondHand ? HandKind::Second : (secondHand_.empty() ? HandKind::Unsplit : HandKind::First);
    // Counts the new card too, so the older ones move aside for it at once. With one card on an
    // unsplit P4 hand, that card jumps to x 585 and the new one glides to 695.
    const size_t n = hand.size() + 1;
    for (size_t i = 0; i < hand.size(); ++i) hand.at(i)->setPosition(slotOf(kind, i, n));
    const eng::Vec2 slot = slotOf(kind, n - 1, n);
    switch (position_) {
    case BJ::PlayerPos::P1:
    case BJ::PlayerPos::P2:
        card->runAction(eng::Spawn::create(eng::MoveTo::create(0.1f, slot), eng::ScaleTo::create(0.1f, 0.5f), nullptr));
        break;
    case BJ::PlayerPos::P3:
    case BJ::PlayerPos::P5:
        card->runAction(eng::Spawn::create(eng::MoveTo::create(0.1f, slot), eng::ScaleTo::create(0.1f, 0.5f),
                                           eng::RotateTo::create(0.1f, position_ == BJ::PlayerPos::P3 ? -90.f : 90.f),
                                           nullptr));
        break;
    default: card->runAction(eng::MoveTo::create(0.1f, slot)); break;
    }
    hand.pushBack(card);
    // Only P4 refreshes its badge by itself after a deal; for the other seats showPokerResult has
    // to be called from outside.
    if (position_ != BJ::PlayerPos::P4) return;
    const char* which = nullptr;
    if (secondHand) {
        which = "right";
    } else if (!secondHand_.empty()) {
        which = "left";
    } else if (firstHand_.size() >= 2) {
        // A lone first card gets no badge; the hand is judged from its second card on.
        which = "mid";
    }
    if (!which) return;
    const std::string hand4 = which;
    // The value is worked out when the second has passed, from the cards held then. A hand cleared
    // in the meantime, or one with a face-down card, shows nothing.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                    eng::CallFunc::create([this, hand4] { showPokerResult(hand4, -1, 0); }), nullptr));
}

// An unsplit hand is asked for as "left"; the badge name "mid" gives 0 here.
int PlayerInfoFrame::getPokersValue(const std::string& which) const {
    if (which == "left") return firstHandValue(firstHand_);
    if (which == "right") return secondHandValue(secondHand_);
    return 0;
}

// --- badges ------------------------------------------------------------------------------------------

void PlayerInfoFrame::placeBadge(eng::Node* badge, const std::string& which, BadgeKind kind) {
    const eng::Size s = getContentSize();
    const float w = s.width;
    const float h = s.height;
    const bool right = which == "right";
    const bool left = which == "left";
    badge->setAnchorPoint(eng::Vec2(0.5f, 0));
    switch (position_) {
    case BJ::PlayerPos::P4: {
        // Points badges spread to 370 and 710 for a split and stand at 540 for a single hand.
        const float x = kind == BadgeKind::BlackJack ? 540 : (right ? 710 : left ? 370 : 540);
        badge->setPosition(x, kind == BadgeKind::Bust ? -15 : 0);
        break;
    }
    case BJ::PlayerPos::P5: {
        badge->setRotation(90);
        float x = w;
        if (kind == BadgeKind::Points) x = right ? w + 95 : w;
        if (kind == BadgeKind::Bust) x = right ? w + 70 : w - 25;
        badge->setPosition(x, h / 2);
        break;
    }
    // Mirror image of P5: 0 here matches the width there, -95 matches width + 95, and 25 matches
    // width - 25.
    case BJ::PlayerPos::P3: {
        badge->setRotation(-90);
        float x = 0;
        if (kind == BadgeKind::Points) x = right ? -95 : 0;
        if (kind == BadgeKind::Bust) x = right ? -70 : 25;
        badge->setPosition(x, h / 2);
        break;
    }
    case BJ::PlayerPos::P1:
    case BJ::PlayerPos::P2: {
        // Top seats hang the badge below the frame, so it is anchored by its upper edge instead of
        // its lower one.
        badge->setAnchorPoint(eng::Vec2(0.5f, 1));
        if (kind == BadgeKind::BlackJack) {
            badge->setPosition(w / 2, 0);
            break;
        }
        // The two top seats mirror each other, and the shifts follow the hand centres in slotOf:
        // for P1, 500 - 470 = 30 and 240 - 470 = -230.
        const float sign = position_ == BJ::PlayerPos::P1 ? 1.f : -1.f;
        const float x = right ? w / 2 - sign * 230 : left ? w / 2 + sign * 30 : w / 2;
        badge->setPosition(x, kind == BadgeKind::Bust ? -10 : -30);
        break;
    }
    default: break;
    }
    // "mid" and "left" share the first slot, so the left badge of a split takes the place of the
    // one shown before the split. The reference lets the assignment below update the member
    // itself.
    eng::Node*& slot = right ? secondBadge_ : firstBadge_;
    if (slot) slot->removeFromParent();
    slot = badge;
    addChild(badge, 4);
}

// Three numbers steer the result: value picks the badge, hard is the number spoken first, and
// soft, if not 0, is the second reading with an ace as 11. Given a code other than -1, the cards
// are not read and soft stays 0.
void PlayerInfoFrame::showPokerResult(const std::string& which, int code, float delay) {
    const bool right = which == "right";
    int value = code;
    int hard = code;
    int soft = 0;
    if (code == -1) {
        const eng::Vector<PokerSprite*>& hand = right ? secondHand_ : firstHand_;
        if (hand.empty()) return;
        const HandSum h = sumOf(hand);
        // A hand with a hidden card is not announced, since its real value is not known yet.
        if (h.sum >= PokerSprite::kFaceDown) return;
        hard = h.sum;
        if (h.ace && h.sum <= 10) soft = h.sum + 10;
        value = right ? secondHandValue(hand) : firstHandValue(hand);
    }
    // The codes 100 and 99 are both above kBust, so they must be tested before the bust check or
    // they would show as busts.
    if (value == kBlackJack) {
        if (which != "mid") return;
        eng::Sprite* badge = ScreenArt::sprite("blackjackYellowBg.png");
        badge->setName("blackjackBadge");
        badge->setOpacity(0);
        badge->setScale(0);
        placeBadge(badge, which, BadgeKind::BlackJack);
        // The badge grows in with its first picture and changes to the final one when the growth
        // is done.
        badge->runAction(
            eng::Sequence::create(eng::DelayTime::create(delay),
                                  eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1), nullptr),
                                  eng::CallFuncN::create([this](eng::Node* n) { showBlackJackSprite(n); }), nullptr));
        const eng::Size bs = badge->getContentSize();
        // Sparks at random spots on the badge, lit 0.05 s apart: the first at delay + 0.2 s, the
        // twentieth 0.95 s later.
        for (int i = 0; i < 20; ++i) {
            eng::Sprite* shine = ScreenArt::sprite("shinelight.png");
            shine->setPosition(static_cast<float>(ScreenArt::rnd(static_cast<unsigned>(bs.width) + 1)),
                               static_cast<float>(ScreenArt::rnd(static_cast<unsigned>(bs.height) + 1)));
            shine->setOpacity(0);
            shine->runAction(eng::Sequence::create(eng::DelayTime::create(delay + 0.2f + 0.05f * static_cast<float>(i)),
                                                   eng::FadeIn::create(0.2f), eng::FadeOut::create(0.3f), nullptr));
            badge->addChild(shine);
        }
        // Sideways landing points of eight stars, four to each side. All start from the badge's
        // centre, jump 60 high and come down 20 lower.
        const float xs[] = {-115, -90, -65, -40, 40, 65, 90, 115};
        for (float x : xs) {
            eng::Sprite* star = ScreenArt::sprite("bj_a_star.png");
            star->setPosition(bs.width / 2, bs.height / 2);
            star->setOpacity(0);
            star->runAction(
                eng::Sequence::create(eng::DelayTime::create(delay + 0.2f),
                                      eng::Spawn::create(eng::FadeIn::create(0.1f),
                                                         eng::JumpBy::create(0.5f, eng::Vec2(x, -20), 60, 1), nullptr),
                                      eng::FadeOut::create(0.2f), nullptr));
            badge->addChild(star);
        }
        runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                        eng::CallFunc::create([this] { playEffectBJ(0); }), nullptr));
        return;
    }
    // Reached only through a given code: open cards cannot add up to 99 in a hand of five.
    if (value == kStood) {
        eng::Scale9Sprite* badge = ScreenArt::nine("s9_yellowFrame.png", kYellowFrameInsets, eng::Size(150, 65));
        badge->setName("stoodBadge");
        eng::Sprite* done = ScreenArt::sprite("font_wancheng.png");
        done->setPosition(75, 32.5f);
        badge->addChild(done);
        // Lets the picture inside fade together with its frame; otherwise it would be visible from
        // the start, before the delay is over.
        badge->setCascadeOpacityEnabled(true);
        badge->setOpacity(0);
        placeBadge(badge, which, BadgeKind::Points);
        badge->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(0.2f), nullptr));
        return;
    }
    if (value >= kBust) {
        eng::Sprite* badge = ScreenArt::sprite("burst_1.png");
        badge->setName("bustBadge");
        badge->setOpacity(0);
        placeBadge(badge, which, BadgeKind::Bust);
        badge->runAction(ScreenArt::sequence({eng::DelayTime::create(delay), eng::FadeIn::create(0.2f),
                                              ScreenArt::once(ScreenArt::frames("burst_%d.png", 1, 7, 0.05f))}));
        runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                        eng::CallFunc::create([this] { playEffectBrust(); }), nullptr));
        return;
    }
    eng::Scale9Sprite* badge = ScreenArt::nine("s9_yellowFrame.png", kYellowFrameInsets, eng::Size(150, 65));
    badge->setName("pointsBadge");
    // Ace and 6 give hard 7 and soft 17: the badge shows 17, while the voice says 7 first and 17
    // afterwards.
    eng::Label* digits = ScreenArt::digits("num_dianshu.png", 35, 50, std::to_string(soft ? soft : value));
    digits->setName("points");
    digits->setPosition(75, 32.5f);
    badge->addChild(digits);
    badge->setCascadeOpacityEnabled(true);
    badge->setOpacity(0);
    placeBadge(badge, which, BadgeKind::Points);
    badge->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(0.2f), nullptr));
    playAtWritePath("bj_card_" + std::to_string(hard) + ".mp3");
    if (soft) {
        const std::string softText = std::to_string(soft);
        // Waits 1.2 s so that the first number can be heard before the "or" clip starts.
        runAction(eng::Sequence::create(eng::DelayTime::create(delay + 1.2f),
                                        eng::CallFunc::create([this, softText] { playEffectOr(this, softText); }),
                                        nullptr));
    }
}

// Called at the end of the blackjack badge's growth. A node that is not a sprite, or a missing
// frame, leaves the picture unchanged.
void PlayerInfoFrame::showBlackJackSprite(eng::Node* node) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return;
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("blackjackIcon.png")) {
        sprite->setSpriteFrame(frame);
    }
}

void PlayerInfoFrame::playEffectBrust() { playAtWritePath("bj_bust.mp3"); }

void PlayerInfoFrame::playEffectBJ(float) { playAtWritePath("bj_blackjack.mp3"); }

// Plays the "or" clip and, one second later, the number. The text is captured by value because the
// caller's string may be gone by then.
void PlayerInfoFrame::playEffectOr(eng::Node*, const std::string& value) {
    playAtWritePath("bj_or.mp3");
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                    eng::CallFunc::create([value] { playAtWritePath("bj_card_" + value + ".mp3"); }),
                                    nullptr));
}
