/*
 * Plays the lobby's reward animations through action sequences that remove their nodes at the end.
 * Coins and opened-box icons hang on one node outside the lobby, which flyingNode() makes or hangs
 * up again on demand; goldInFlight_ grows when coins start and shrinks as each one lands. The
 * prize, newbie and pack shows follow another path: take off an earlier show of their kind, raise
 * the mask, add their nodes to the lobby, then add a collect button. Pressing it sends the nodes
 * away, removes the button and hides the mask, after which each show may do its own follow-up.
 */
#include "lobby/LobbyRewardShows.h"

#include <cmath>
#include <string>

#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "lobby/ChooseRoomLayer.h"
#include "lobby/GiftBoxShow.h"
#include "net/COnlineServer.h"
#include "net/msg/RewardMsgs.h"
#include "shell/BackpackIcon.h"
#include "shell/CannonPreview.h"
#include "shell/CrabScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "shell/WealthScreen.h"

namespace {

// The coins' picture: eleven frames side by side.
constexpr int kCoinFrames = 11;
// The width is a fraction because the frames divide one picture evenly: frame 10, the last, starts
// at 905 and ends at 995.5.
constexpr float kCoinFrameW = 90.5f;
constexpr float kCoinFrameH = 112;
constexpr float kCoinFrameDelay = 0.06f;
constexpr float kCoinsY = 300;
constexpr int kShowZ = 10;
constexpr float kCollectY = 200;
constexpr int kCollectTextId = 1072;
// Where the shows' icons stand, and the icons' count label.
constexpr float kShowIconY = 400;
// Counted from a quarter of the lobby's width: with a width of 1280 the first four icons stand at
// 320, 500, 680 and 860.
constexpr float kNewbieIconStep = 180;
constexpr float kCountFontSize = 30;
// The opened-box icons' row.
constexpr float kBoxRowStep = 160;
constexpr float kBoxJump = 120;
// The diamonds' item id: a box whose first pair is diamonds counts its next three pairs.
constexpr int kDiamondItem = 103;
// Pack types 1..5 of the bought new-player pack and their cannon items.
constexpr int kPackCannons[] = {3, 5, 7, 8, 9};
// The newbie gift's collect takes its first four icons.
constexpr int kNewbieIconsCollected = 4;

// addTitleLetters walks this list with a fixed count of five and centres it on the third letter,
// so a title of another length needs that loop and its offset changed too.
const char* const kTitleLetters[] = {"newPlayer_font_gong.png", "newPlayer_font_xi.png", "newPlayer_font_nin.png",
                                     "newPlayer_font_huo.png", "newPlayer_font_de.png"};

UICtr* ctr() { return UICtr::shareUICtr(); }
eng::Size screen() { return ctr()->getMyScreenSize(); }

// The prize pops in from nothing.
eng::Action* popIn() {
    // Overshoots to 1.1 in 0.1 s and settles at 1.0 in 0.02 s. The node has to stand at scale 0
    // beforehand, which both callers see to.
    return eng::EaseInOut::create(
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.02f, 1.0f), nullptr), 1.0f);
}

// The count of pair `pair` of a box's (item, count) list, 0 past its end.
int countOfPair(const std::vector<int>& pairs, size_t pair) {
    // With six values, pair 2 reads index 5, while pair 3 would need index 7 and gives 0. An item
    // left without a count at the end of an odd list gives 0 as well.
    return 2 * pair + 1 < pairs.size() ? pairs[2 * pair + 1] : 0;
}

} // namespace

// The coins' sequences call back into this object through a plain pointer, and their node hangs on
// a layer that does not belong to the lobby. Taking the node out stops them before the members
// they use are gone.
LobbyRewardShows::~LobbyRewardShows() {
    if (flying_ && flying_->getParent()) flying_->removeFromParent();
}

// A node still in the scene is handed back untouched, so a second show flies beside the first and
// adds its gold to the same sum.
eng::Node* LobbyRewardShows::flyingNode() {
    if (!flying_) flying_ = eng::Node::create();
    if (!flying_->getParent()) {
        // Taken out of the scene, what flew there stopped for good.
        flying_->removeAllChildren();
        // The coins just removed will never reach deleteCoin, so their gold has to leave the sum
        // here; otherwise the gold counter would stay short by that amount.
        goldInFlight_ = 0;
        // flying_ holds its own reference, so the node survives the loss of its parent and can be
        // hung up again here. Without a screen frame layer it goes onto the UI scene, at that
        // scene's own z for flying things.
        if (eng::Node* frame = ctr()->getLayerByKey(UILK_ScreenFrameLayer)) {
            frame->addChild(flying_.get(), kShowZ);
        } else {
            ctr()->getUIScene()->addChild(flying_.get(), SceneZ::kFlying);
        }
    }
    return flying_.get();
}

// --- flying gold ---------------------------------------------------------------------------------

void LobbyRewardShows::addFlyGoldA(int gold, int coins, const eng::Vec2& target) {
    // A count of zero or less would break the division below and leave no coin to carry the gold.
    if (coins < 1) coins = 1;
    UICtr::playEffect("coinsHuahua.mp3", false, false);
    eng::Vector<eng::SpriteFrame*> frames;
    if (eng::Texture2D* picture = ctr()->getTextureByFileName("goldAnimation_3.png")) {
        for (int i = 0; i < kCoinFrames; ++i)
            frames.pushBack(
                eng::SpriteFrame::createWithTexture(picture, eng::Rect(i * kCoinFrameW, 0, kCoinFrameW, kCoinFrameH)));
    }
    // This call has to come before the addition to goldInFlight_, because it may set that sum back
    // to 0.
    eng::Node* parent = flyingNode();
    const int share = gold / coins;
    const float w = screen().width;
    // Added up in 64 bits and then clamped, so that several large rewards in flight at once cannot
    // overflow the int.
    goldInFlight_ = saturateToInt(static_cast<int64_t>(goldInFlight_) + gold);
    for (int i = 0; i < coins; ++i) {
        eng::Sprite* coin = frames.empty() ? eng::Sprite::create() : eng::Sprite::createWithSpriteFrame(frames.at(0));
        // The tag carries the coin's share, and the last coin also takes the remainder, so the
        // tags add up to exactly `gold`. For 100 gold on 7 coins six carry 14 and the last 16; for
        // 3 gold on 5 coins the last carries all 3.
        coin->setTag(i + 1 < coins ? share : gold - (coins - 1) * share);
        const float r = 20.0f + 15.0f * static_cast<float>(ScreenArt::rnd(8));
        const float a = 15.0f * static_cast<float>(ScreenArt::rnd(24));
        const eng::Vec2 at(w / 2 + r * std::sin(a), kCoinsY + r * std::cos(a));
        coin->setPosition(at);
        // Hidden until its own delay has run out; showCoin then reveals it, so the coins appear
        // group by group.
        coin->setVisible(false);
        parent->addChild(coin);
        if (!frames.empty())
            coin->runAction(eng::RepeatForever::create(
                eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, kCoinFrameDelay))));
        // Coins set off in threes, 0.1 s apart: coin 7 waits 7 / 3 = 2 steps, which is 0.2 s. Both
        // jumps land where they began, so the distance measured from `at` still holds when the
        // flight starts; 350 points at 700 a second take 0.5 s.
        coin->runAction(eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(i / 3) * 0.1f),
            eng::CallFuncN::create([this](eng::Node* n) { showCoin(n); }),
            eng::JumpBy::create(0.3f, eng::Vec2::ZERO, 160, 1), eng::JumpBy::create(0.2f, eng::Vec2::ZERO, 65, 1),
            eng::DelayTime::create(0.5f), eng::MoveTo::create(at.distance(target) / kCoinSpeed, target),
            eng::CallFuncN::create([this](eng::Node* n) { deleteCoin(n); }), nullptr));
    }
}

void LobbyRewardShows::showCoin(eng::Node* coin) {
    if (coin) coin->setVisible(true);
}

// The share leaves the sum before the lobby redraws its counter, so the redraw already includes
// this coin. The coin goes last, since its tag is read first.
void LobbyRewardShows::deleteCoin(eng::Node* coin) {
    if (!coin) return;
    UICtr::playEffect("Hit0.mp3", false, false);
    goldInFlight_ = saturateToInt(static_cast<int64_t>(goldInFlight_) - coin->getTag());
    lobby_.showGoldLessInFlight();
    coin->removeFromParent();
}

// --- gift boxes ----------------------------------------------------------------------------------

void LobbyRewardShows::addTitleLetters(eng::Node* parent, float y, const std::function<void(eng::Node*, int)>& run) {
    const float w = screen().width;
    // Letters stand 100 points apart around the middle: with a width of 1280 at 440, 540, 640, 740
    // and 840.
    for (int k = 0; k < 5; ++k) {
        eng::Sprite* letter = ScreenArt::sprite(kTitleLetters[k]);
        letter->setPosition(w / 2 + 100.0f * static_cast<float>(k - 2), y);
        parent->addChild(letter);
        // `run` may be empty: the mask passes none, and its letters then stand still and stay with
        // it.
        if (run) run(letter, k);
    }
}

// The first box alone decides which icons appear, while the counts are summed over all the boxes.
// An empty list, or a first box the item table does not know, shows nothing and leaves the
// counters as they are.
void LobbyRewardShows::openLiBaoAnimate(const eng::Vec2& from, const eng::Vec2& to, const std::vector<int>& boxIds) {
    if (boxIds.empty()) return;
    const ItemConfig* first = ItemList::getItemById(boxIds[0]);
    if (!first) {
        eng::log("ChooseRoomLayer: box %d has no row in the item table; nothing to open", boxIds[0]);
        return;
    }
    const std::vector<int>& pairs = first->AppendageItems;
    const size_t skipped = boxIds[0] == kLastLevelBox ? 0 : 1;
    const size_t total = pairs.size() / 2;
    // The sizes are unsigned, so a box with no pair beyond the skipped one has to give 0 here
    // instead of wrapping round to a huge count.
    const size_t n = total > skipped ? total - skipped : 0;
    const eng::Size size = screen();
    eng::Node* parent = flyingNode();
    std::vector<BackpackIcon*> icons;
    for (size_t i = 0; i < n; ++i) {
        BackpackIcon* icon = BackpackIcon::create(pairs[2 * (i + skipped)], true, false);
        if (!icon) {
            // The empty slot keeps the later icons at their own index, by which the totals are
            // handed out below.
            icons.push_back(nullptr);
            continue;
        }
        icons.push_back(icon);
        icon->setTag(kBoxIconTag + static_cast<int>(i));
        icon->setPosition(from);
        icon->setScale(0);
        parent->addChild(icon, kShowZ);
        const float fi = static_cast<float>(i);
        // Centres the row for odd and even counts alike. With a width of 1280, three icons stand
        // at 480, 640 and 800; four get the extra half step and stand at 400, 560, 720 and 880.
        const eng::Vec2 row(size.width / 2 - static_cast<float>(n / 2) * kBoxRowStep + fi * kBoxRowStep +
                                (n % 2 == 0 ? kBoxRowStep / 2 : 0),
                            size.height / 3);
        // Icon i reaches the row at 0.1 * i + 0.5 s and leaves it at 0.2 * i + 3.5 s, so the icons
        // leave twice as far apart as they came: icon 2 lands at 0.7 s and goes at 3.9 s.
        icon->runAction(eng::Sequence::create(
            eng::DelayTime::create(fi * 0.1f),
            eng::Spawn::create(eng::ScaleTo::create(0.5f, 1), eng::JumpTo::create(0.5f, row, kBoxJump, 1), nullptr),
            eng::DelayTime::create(fi * 0.1f + 3),
            eng::Spawn::create(eng::ScaleTo::create(0.5f, 0), eng::JumpTo::create(0.5f, to, kBoxJump, 1),
                               ScreenArt::sound("item_jinBackp.mp3"), nullptr),
            ScreenArt::removeIt(), nullptr));
    }
    // The totals over every box: from the pair after the diamonds, or from the third pair.
    int totals[3] = {0, 0, 0};
    for (int id : boxIds) {
        const ItemConfig* box = ItemList::getItemById(id);
        // An unknown box after the first is left out of the totals without ending the show.
        if (!box) continue;
        const std::vector<int>& p = box->AppendageItems;
        const size_t start = !p.empty() && p[0] == kDiamondItem ? 1 : 2;
        for (size_t k = 0; k < 3; ++k)
            totals[k] = saturateToInt(static_cast<int64_t>(totals[k]) + countOfPair(p, start + k));
    }
    // A first box with fewer than three icons ends the loop early, and icons past the third get no
    // total.
    for (size_t k = 0; k < 3 && k < icons.size(); ++k) {
        if (icons[k]) icons[k]->setItemCount(totals[k]);
    }
    // The title starts just after the last icon has landed: with three icons that one is in place
    // at 0.7 s and the first letter grows from 0.8 s, to shrink again from 3.6 s.
    const float wait = static_cast<float>(n) * 0.1f + 0.5f;
    addTitleLetters(parent, size.height / 2 + 60, [wait](eng::Node* letter, int k) {
        letter->setScale(0);
        const float step = 0.1f * static_cast<float>(k);
        letter->runAction(eng::Sequence::create(eng::DelayTime::create(wait + step), eng::ScaleTo::create(0.2f, 1),
                                                eng::DelayTime::create(2.6f + step), eng::ScaleTo::create(0.2f, 0),
                                                ScreenArt::removeIt(), nullptr));
    });
    lobby_.updateDiamondNumL(saturateToInt(static_cast<int64_t>(lobby_.header().shownDiamonds()) + totals[0]));
    // The open fishing table shows the new wealth, and so does the crab game's diamond label.
    if (ctr()->isLayerActive(UILK_GameFishingLayer)) {
        if (auto* table = ctr()->find<WealthScreen>(UILK_GameFishingLayer)) table->showPlayerWealth();
    }
    if (ctr()->isLayerActive(UILK_CatchCrabLayer)) {
        if (auto* crab = ctr()->find<CrabScreen>(UILK_CatchCrabLayer))
            crab->updateDiamondL(Player::currentPlayer()->getDimondNum());
    }
}

// --- the mask and its shows ----------------------------------------------------------------------

void LobbyRewardShows::showMask() {
    // Built once, with the lobby's size at that moment, its touch listener and its title; later
    // calls merely make it visible again.
    if (!mask_) {
        const eng::Size size = lobby_.getContentSize();
        mask_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 128), size.width, size.height);
        mask_->setName("zheZhaoLayer");
        mask_->setPosition(0, 0);
        // The mask shares its z with the nodes of the shows, so those added later lie above it.
        // That is why each show calls showMask() before it adds its icons and button.
        lobby_.addChild(mask_, kShowZ);
        eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // A touch is claimed, and thereby swallowed, while the mask is visible. Hidden, it lets
        // touches through to the lobby although the listener stays registered.
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) { return mask_->isVisible(); };
        mask_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mask_);
        addTitleLetters(mask_, screen().height - 150, nullptr);
    }
    mask_->setVisible(true);
}

void LobbyRewardShows::hideMask() {
    if (mask_) mask_->setVisible(false);
}

void LobbyRewardShows::addCollectButton(int tag, const std::function<void()>& collect) {
    MyMenuItemSprite* item = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, UICtr::getMLWById(kCollectTextId).c_str(),
                                                            nullptr, [collect](eng::Ref*) { collect(); });
    // `collect` may therefore run before the show's function has returned and with no menu under
    // `tag`, which is why each collect looks its menu up and tests it before removing it.
    if (!item) {
        collect();
        return;
    }
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setTag(tag);
    menu->setPosition(lobby_.getContentSize().width / 2, kCollectY);
    lobby_.addChild(menu, kShowZ);
}

void LobbyRewardShows::takeOffEarlierShow(int collectTag, const std::function<bool(const eng::Node*)>& ofShow) {
    // Works on a copy of the list, because removeFromParent() changes the lobby's own children
    // during the walk.
    eng::Vector<eng::Node*> children(lobby_.getChildren());
    for (eng::Node* child : children) {
        if (child->getTag() == collectTag || ofShow(child)) child->removeFromParent();
    }
}

// Null is accepted, so callers can pass the result of a tag lookup directly. The node stays a
// child of its parent, with its tag and name, for the half second of the flight.
void LobbyRewardShows::flyAway(eng::Node* node, const eng::Vec2& to) {
    if (!node) return;
    node->runAction(eng::Sequence::create(eng::Spawn::create(eng::FadeOut::create(0.5f),
                                                             eng::JumpTo::create(0.5f, to, 200, 1), nullptr),
                                          ScreenArt::removeIt(), nullptr));
}

void LobbyRewardShows::showGotZLPrise(int itemId, int count, int source) {
    // Built before anything else changes: for an item without an icon the function returns with an
    // earlier show still standing, no mask raised and no request sent.
    BackpackIcon* icon = BackpackIcon::create(itemId, true, false);
    if (!icon) return;
    takeOffEarlierShow(kWheelCollectTag, [](const eng::Node* n) { return n->getName() == "wheelPrize"; });
    icon->setName("wheelPrize");
    showMask();
    icon->setItemCount(count);
    if (eng::Label* cnt = icon->getCntL()) {
        cnt->setSystemFontSize(kCountFontSize);
        cnt->setPositionY(10);
    }
    icon->setScale(0);
    icon->setPosition(lobby_.getContentSize().width / 2, kShowIconY);
    lobby_.addChild(icon, kShowZ);
    icon->runAction(popIn());
    addParticlesAt(icon, "Zpx_tx_star.plist", ScreenArt::middleOf(icon), 1, 0);
    addParticlesAt(icon, "Zpx_tx.plist", ScreenArt::middleOf(icon), 1, -1);
    // The button's callback holds its own reference, so the prize stays valid until the press even
    // if something takes it off the lobby first.
    eng::RefPtr<eng::Node> prize(icon);
    addCollectButton(kWheelCollectTag, [this, prize, source] {
        flyAway(prize.get(), lobby_.getBeibaoP());
        if (eng::Node* menu = lobby_.getChildByTag(kWheelCollectTag)) menu->removeFromParent();
        hideMask();
        // The counters take the player model's numbers at the press, so a wheel prize shows up in
        // them once it has been collected.
        if (source == kWheelSource) {
            const Player* me = Player::currentPlayer();
            lobby_.updateDiamondNumL(me->getDimondNum());
            if (eng::Label* tickets = lobby_.getDjNumL()) tickets->setString(std::to_string(me->getJiangquanNum()));
        }
    });
    // Sent as soon as the prize is shown, without waiting for the collect.
    if (source == kWheelSource) COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_WheelState());
}

void LobbyRewardShows::showGetNewPlayerGift(const std::vector<int>& itemIds, const std::vector<int>& counts) {
    takeOffEarlierShow(kNewbieCollectTag, [](const eng::Node* n) {
        // The tags of the icons count up from kNewbieIconTag, so the test has no upper end; the
        // type check spares other lobby nodes whose tags are as high.
        return n->getTag() >= kNewbieIconTag && dynamic_cast<const BackpackIcon*>(n);
    });
    showMask();
    const float width = lobby_.getContentSize().width;
    // The shorter of the two lists sets the end, so an item without a count is not shown.
    for (size_t i = 0; i < itemIds.size() && i < counts.size(); ++i) {
        BackpackIcon* icon = BackpackIcon::create(itemIds[i], true, false);
        // The first item without an icon ends the row; the icons before it stay, and the button is
        // still added.
        if (!icon) break;
        icon->setItemCount(counts[i]);
        if (eng::Label* cnt = icon->getCntL()) {
            cnt->setSystemFontSize(kCountFontSize);
            cnt->setPositionY(20);
        }
        icon->setSpriteBgVisible(false);
        icon->setTag(kNewbieIconTag + static_cast<int>(i));
        icon->setScale(0);
        icon->setPosition(width * 0.25f + static_cast<float>(i) * kNewbieIconStep, kShowIconY);
        lobby_.addChild(icon, kShowZ);
        icon->runAction(popIn());
    }
    addCollectButton(kNewbieCollectTag, [this] {
        // The icons are looked up by tag at the press, and a place left empty by a short gift
        // gives null, which flyAway ignores.
        for (int k = 0; k < kNewbieIconsCollected; ++k)
            flyAway(lobby_.getChildByTag(kNewbieIconTag + k), lobby_.getBeibaoP());
        if (eng::Node* menu = lobby_.getChildByTag(kNewbieCollectTag)) menu->removeFromParent();
        hideMask();
        // The panels after login (or after a table) go on.
        ctr()->starterOfferDone();
    });
}

void LobbyRewardShows::showBuyNewPlayerGift(int packType) {
    if (auto* offer = ctr()->find<DRBasePanelDelegate>(UILK_QzlbPanel)) offer->deactivate();
    takeOffEarlierShow(kPackCollectTag, [](const eng::Node* n) {
        return n->getName() == "packCannon" || n->getName() == "packBadge" || n->getName() == "packAutoFire";
    });
    showMask();
    const float width = lobby_.getContentSize().width;
    // Holds references to the show's nodes; the button's callback copies the list, so they stay
    // valid until the press.
    std::vector<eng::RefPtr<eng::Node>> shown;
    // Type 3, for example, takes kPackCannons[2], which is 7. Any other type shows the badge and
    // the auto-fire picture without a cannon.
    if (packType >= 1 && packType <= 5) {
        // The live preview of the pack's cannon at level 10.
        if (eng::Node* cannon = CannonPreview::create(kPackCannons[packType - 1], 10)) {
            cannon->setName("packCannon");
            cannon->setPosition(width / 2, 300);
            lobby_.addChild(cannon, kShowZ);
            shown.emplace_back(cannon);
        }
    }
    eng::Node* badge = eng::Node::create();
    badge->setName("packBadge");
    badge->setContentSize(eng::Size(180, 100));
    badge->setAnchorPoint(eng::Vec2(0.5f, 0));
    badge->setScale(0.77f);
    badge->setPosition(width / 2 - 220, 315);
    lobby_.addChild(badge, kShowZ);
    eng::Sprite* outer = ScreenArt::sprite("yhp_w1_0.png");
    outer->setAnchorPoint(eng::Vec2(0.5f, 0.27f));
    outer->setPosition(90, 33);
    badge->addChild(outer, 2);
    if (!outer->getChildByTag(100)) {
        eng::Sprite* wing = ScreenArt::sprite("yhp_w2.png");
        wing->setPosition(109, 47);
        outer->addChild(wing, 0, 100);
    }
    eng::Sprite* inner = ScreenArt::sprite("yhp_w3_1_0.png");
    inner->setPosition(ScreenArt::middleOf(outer));
    outer->addChild(inner, 2);
    ScreenArt::runIf(inner, ScreenArt::loopedFrames("yhp_w3_3_4_5_6_%d.png", 0, 12, 0.1f));
    ScreenArt::runIf(outer, ScreenArt::loopedFrames("yhp_w1_%d.png", 0, 12, 0.1f));
    shown.emplace_back(badge);
    eng::Sprite* autoFire = ScreenArt::sprite("tuoguanIcon.png");
    autoFire->setName("packAutoFire");
    autoFire->setAnchorPoint(eng::Vec2(0.5f, 0));
    autoFire->setPosition(width / 2 + 200, 300);
    lobby_.addChild(autoFire, kShowZ);
    shown.emplace_back(autoFire);
    addCollectButton(kPackCollectTag, [this, shown] {
        // Without a start button the nodes fly to the origin. The position is read at the press,
        // not when the show was built.
        const eng::Vec2 start = lobby_.getStartBtnSprite() ? lobby_.getStartBtnSprite()->getPosition() : eng::Vec2();
        for (const eng::RefPtr<eng::Node>& node : shown) flyAway(node.get(), start);
        if (eng::Node* menu = lobby_.getChildByTag(kPackCollectTag)) menu->removeFromParent();
        hideMask();
        // The 0.6 s let the half-second flight finish before the next offer is asked for. The wait
        // runs on the lobby, so it ends with the lobby and the request is then not sent.
        lobby_.runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([] {
                                                   COnlineServer::sharedOnlineServer()->sendOnlineRecord(
                                                       NetCmd_NewPlayerGiftOffer());
                                               }),
                                               nullptr));
    });
}
