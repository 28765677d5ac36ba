/*
 * Dresses the shared betting seat frame for the fruit machine and adds what this game shows on
 * top: name and gold plates, a win plate that takes the gold plate's place, and a dimming mask.
 * Creation runs the shared set-up first, then moves its labels onto the new plates. Binding a
 * player picks the plates' pictures and puts the gold plate back, and a result swaps the two
 * plates by a change of height. Those height actions share one tag, so a new swap or a new player
 * can stop the ones still running.
 */
#include "minigames/fruit_machine/SGJPlayerFrame.h"

#include <cstdlib>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "minigames/betting/BettingGame.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"

namespace sgj {

namespace {

constexpr int kGoldItem = 102;
// Tag of the grow and shrink actions on the gold and win plates, by which a running one is found
// and stopped.
constexpr int kHeightTag = 41;

// The picture's name comes from the item table; the check avoids reading through a null row when
// the item isn't there.
eng::Sprite* goldIcon() {
    const ItemConfig* row = ItemList::getItemById(kGoldItem);
    return ScreenArt::sprite(row ? row->ResName.c_str() : "");
}

// The fruit machine's pictures and places on the shared seat frame. The name and gold plates
// stand at (145, 58) and (145, 22); the sex sign and the gold icon at their left ends.
const betting::PlayerFrame::Look kLook{"sgj_pfOther.png",
                                       "sgj_pfSelf.png",
                                       eng::Vec2(90, 58),
                                       eng::Vec2(152, 58),
                                       eng::Vec2(0, 0),
                                       0.5f,
                                       eng::Vec2(85, 22),
                                       0.5f,
                                       eng::Vec2(25, 16),
                                       "fqzs_resultGoldSound.mp3",
                                       8,
                                       0.5f,
                                       4};

// The shared frame takes a vector of uint32_t, so the message's bets are copied into one.
std::vector<uint32_t> asVector(const BetVector& bets) { return std::vector<uint32_t>(bets.begin(), bets.end()); }

} // namespace

SGJPlayerFrame* SGJPlayerFrame::createWithPos(int pos) {
    auto* frame = new SGJPlayerFrame();
    // The order matters: initFruitLook uses the background, the labels and the avatar that
    // initWithPos sets up. If either fails, the frame is deleted here, as it hasn't been
    // autoreleased yet.
    if (!frame->initWithPos(betting::fruitMachine(), kLook, pos) || !frame->initFruitLook()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool SGJPlayerFrame::initFruitLook() {
    const eng::Size size = getContentSize();
    if (PlayerHeadItem* head = getPlayerItem()) head->setPosition(42, size.height / 2);
    // The plates lie on the background, under the frame's labels and signs.
    eng::Sprite* bg = background();
    namePlate_ = ScreenArt::sprite("sgj_pfOtherFrame.png");
    namePlate_->setPosition(145, 58);
    namePlate_->setVisible(false);
    bg->addChild(namePlate_);
    // The name plate is added later than the label, so the label is raised to order 1 to stay
    // readable on top of it.
    getNameLabel()->setLocalZOrder(1);

    goldPlate_ = ScreenArt::sprite("sgj_pfOtherFrame.png");
    goldPlate_->setPosition(145, 22);
    goldPlate_->setVisible(false);
    bg->addChild(goldPlate_);
    // The gold figure lives on its plate: it grows and shrinks with it.
    eng::RefPtr<eng::Label> gold(getGoldLabel());
    gold->removeFromParent();
    goldPlate_->addChild(gold.get());

    // Stands at the same place as the gold plate, (145, 22), since only one of the two is meant to
    // be seen outside a swap.
    winPlate_ = ScreenArt::sprite("sgj_pfOtherWinGoldsFrame.png");
    winPlate_->setPosition(145, 22);
    winPlate_->setVisible(false);
    bg->addChild(winPlate_);
    eng::Sprite* winPlateIcon = goldIcon();
    winPlateIcon->setScale(0.5f);
    winPlateIcon->setPosition(15, 16);
    winPlate_->addChild(winPlateIcon);
    winGoldsL_ = ScreenArt::label("", 20);
    winGoldsL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    winGoldsL_->setPosition(25, 16);
    winGoldsL_->setName("winGolds");
    winPlate_->addChild(winGoldsL_);

    blackMask_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 128), size.width, size.height);
    blackMask_->setPosition(0, 0);
    blackMask_->setName("blackMask");
    // Order 5 lies above the rising win figures, which are added at order 4.
    addChild(blackMask_, 5);
    return true;
}

// The x values are negative because they count from the frame's own left edge. The row is clamped
// to the table: -1 gives -180 and 5 gives -550.
eng::Vec2 SGJPlayerFrame::figurePlace(int row) const {
    // In one row left of the frame: the seats stand at the table's right edge.
    static const float xs[] = {-180, -350, -550};
    return eng::Vec2(xs[row < 0 ? 0 : (row > 2 ? 2 : row)], getContentSize().height / 2);
}

// Changes only the pictures; visibility and height stay as they are.
void SGJPlayerFrame::showPlates(bool mine) {
    namePlate_->setSpriteFrame(mine ? "sgj_pfSelfFrame.png" : "sgj_pfOtherFrame.png");
    goldPlate_->setSpriteFrame(mine ? "sgj_pfSelfFrame.png" : "sgj_pfOtherFrame.png");
    winPlate_->setSpriteFrame(mine ? "sgj_pfSelfWinGoldsFrame.png" : "sgj_pfOtherWinGoldsFrame.png");
}

void SGJPlayerFrame::updatePlayer(Player* player) {
    betting::PlayerFrame::updatePlayer(player);
    showPlates(player && player->getUserId() == Player::currentPlayer()->getUserId());
    namePlate_->setVisible(player != nullptr);
    goldPlate_->setVisible(player != nullptr);
    // A player may change in the middle of a swap. The height action is stopped and the full
    // height set again, or the new player's gold could stay on a flattened plate or be hidden by
    // an old shrink.
    goldPlate_->stopActionByTag(kHeightTag);
    goldPlate_->setScaleY(1);
    winPlate_->stopActionByTag(kHeightTag);
    winPlate_->setVisible(false);
    if (!player) winGoldsL_->setString("");
}

void SGJPlayerFrame::updateYaFenVec(const BetVector& bets) { betting::PlayerFrame::updateYaFenVec(asVector(bets)); }

void SGJPlayerFrame::setYaFenVec(const BetVector& bets) {
    // Bounded by both sizes, so a shorter yaFenVec is never overrun. The values go through
    // saturateToInt, as unsigned bets can be larger than an int.
    for (size_t i = 0; i < kBetCount && i < yaFenVec.size(); ++i) yaFenVec[i] = saturateToInt(bets[i]);
}

// Reads the text on show and not a stored sum, so during a count-up it gives the figure displayed
// at that moment. Text without a leading number gives 0.
int SGJPlayerFrame::winLabelValue() const { return std::atoi(winGoldsL_->getString().c_str()); }

// Swaps the plates like a turning card. For type 1 the gold plate flattens during the first 0.2 s,
// then the win plate appears and reaches full height at 0.4 s. Nothing happens on an empty seat,
// for another type, or when the wanted plate is already visible.
void SGJPlayerFrame::showGoldsInfoByType(int type) {
    if (!getPlayer() || (type != 0 && type != 1)) return;
    eng::Sprite* show = type == 0 ? goldPlate_ : winPlate_;
    eng::Sprite* hide = type == 0 ? winPlate_ : goldPlate_;
    if (show->isVisible()) return;
    // A grow still waiting in its delay would otherwise run beside the new one, and an unfinished
    // grow on the other plate would work against its shrink.
    show->stopActionByTag(kHeightTag);
    hide->stopActionByTag(kHeightTag);
    show->setScaleY(0);
    eng::Action* grow = eng::Sequence::create(eng::DelayTime::create(0.2f), eng::Show::create(),
                                              eng::ScaleTo::create(0.2f, 1, 1), nullptr);
    grow->setTag(kHeightTag);
    show->runAction(grow);
    // Starts the outgoing plate at full height and visible, whatever state an interrupted swap
    // left it in.
    hide->setScaleY(1);
    hide->setVisible(true);
    eng::Action* shrink = eng::Sequence::create(eng::ScaleTo::create(0.2f, 1, 0), eng::Hide::create(), nullptr);
    shrink->setTag(kHeightTag);
    hide->runAction(shrink);
}

// The colour carries the sign: -250 shows ":250" in the red digits, while 0 and gains use the
// green ones. The value is widened before abs, because the lowest int has no positive counterpart
// in int.
void SGJPlayerFrame::showAddWinGolds(int value) {
    if (!getPlayer()) return;
    eng::Label* figure = ScreenArt::digits(value >= 0 ? "sgj_greenNum.png" : "sgj_redNum.png", 23, 35,
                                           ":" + std::to_string(std::abs(static_cast<long long>(value))));
    if (!figure) return;
    figure->setName("addWinGolds");
    figure->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    figure->setPosition(getContentSize().width / 2, 20);
    addChild(figure, 4);
    // Rises from y = 20 to 70 in half a second and then removes itself, so nobody has to keep
    // track of the figure and several may be on their way at once.
    figure->runAction(
        eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 50)), eng::RemoveSelf::create(), nullptr));
}

} // namespace sgj
