/*
 * Shows the outcome of a match (score, best score, rank) under a shower of coins, and offers the
 * way back to the match hall or another round. refreshUI writes the match state into the texts and
 * keeps the match id and entry costs, which playAgain needs after the state is gone. activate
 * starts a timer and listens for hall messages; the timer throws the coins and counts down to
 * backGame. playAgain leaves the table and asks to join the same match, and joinSent_ ties the
 * reply to that request. An accepted join closes the panel before the player is seated.
 */
#include "match/QMPWSaiShiOverPanel.h"

#include "data/ItemConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Layout.h"
#include "match/MatchJoin.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/TableMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/MatchHallScreen.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdio>
#include <string>

namespace {

// The content is laid out on 1080 by 720, centre (540, 360). Many positions below are plain
// numbers on this area, such as the buttons at x 340 and 738, and do not move when these constants
// change.
constexpr float kW = 1080;
constexpr float kH = 720;

UICtr* ctr() { return UICtr::shareUICtr(); }

// Gives null for a null parent, a missing child and a child of another type, so lookups can be
// nested and one check of the result is enough.
template <class T = eng::Node>
T* child(eng::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

} // namespace

QMPWSaiShiOverPanel* QMPWSaiShiOverPanel::create() { return eng::createNode<QMPWSaiShiOverPanel>(); }

QMPWSaiShiOverPanel::~QMPWSaiShiOverPanel() = default;

bool QMPWSaiShiOverPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    eng::Node* c = getContentNode();
    const float cx = kW / 2;
    const float cy = kH / 2;
    // No touch reaches the table under the panel.
    auto* shield = eng::ui::Layout::create();
    // Sized by the screen, not by the panel, so that it also covers what lies outside the 1080 by
    // 720 content.
    shield->setContentSize(ctr()->getMyScreenSize());
    shield->setTouchEnabled(true);
    shield->setName("touch_shield");
    c->addChild(shield, -10);
    // The rays turn and flicker behind everything, the stars sparkle.
    eng::Sprite* rays = ScreenArt::sprite("byfish_bsjs_light_001.png");
    rays->setName("rays_sprite");
    rays->setPosition(cx, cy);
    rays->setScale(3.2f);
    c->addChild(rays);
    ScreenArt::runIf(rays, ScreenArt::loopedFrames("byfish_bsjs_light_%03d.png", 0, 3, 1.0f / 6));
    rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(12.0f, 360)));
    // The particle effects are optional: when the plist gives no system the panel opens without
    // it, and without the frame the system keeps its own picture.
    if (eng::ParticleSystemQuad* stars = eng::ParticleSystemQuad::create("lz_byfish_pwsjs_star.plist")) {
        if (eng::SpriteFrame* f = MediaKit::getSpriteFrameByName("lz_byfish_pwsjs_star.png")) stars->setDisplayFrame(f);
        stars->setName("star_particles");
        stars->setPosition(cx, cy);
        c->addChild(stars);
    }
    eng::Node* bar = ScreenArt::nine("byfish_pwsjs_jst.png", eng::Rect(50, 15, 108, 54), eng::Size(920, 84));
    bar->setPosition(cx, 171);
    c->addChild(bar);
    // The banner and its two ornaments.
    if (eng::ArmatureDisplay* banner = match::skeleton("db_pwsjs", -1)) {
        banner->setName("bg_dragon_bone_node");
        banner->setPosition(cx, cy);
        c->addChild(banner);
    }
    // The two halves meet in the middle: the mirrored one has its right edge at x 557, the plain
    // one its left edge at 556. They overlap by one unit, so no gap opens between them.
    for (bool mirrored : {true, false}) {
        eng::Sprite* ornament = ScreenArt::sprite("byfish_pwsjs_qpcd.png");
        ornament->setName("ornament_sprite");
        ornament->setFlippedX(mirrored);
        ornament->setAnchorPoint({mirrored ? 1.0f : 0.0f, 0.5f});
        ornament->setPosition(cx + (mirrored ? 17 : 16), cy - 76);
        c->addChild(ornament, 1);
    }
    // The score in the digit atlas (in the game's face while the atlas is not on the device).
    const char* atlas = "byfish_pwsjs_shuzi.png";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    eng::Label* score = files->isFileExist(files->getWritablePath() + atlas)
                            ? ScreenArt::digits(atlas, 55, 80, "155946822")
                            : ScreenArt::ttf("155946822", 80);
    score->setName("text_atlas_score");
    score->setPosition(cx + 12, 276);
    c->addChild(score, 1);
    eng::Label* bestTitle = ScreenArt::label(UICtr::getMLWById(10049), 27);
    bestTitle->setAnchorPoint({1, 0.5f});
    bestTitle->setPosition(385, 169);
    c->addChild(bestTitle);
    eng::Label* best = ScreenArt::ttf("0", 27);
    best->setName("max_score_text");
    best->setAnchorPoint({0, 0.5f});
    best->setTextColor(eng::Color4B(255, 255, 0, 255));
    best->setPosition(414, 169);
    c->addChild(best);
    eng::Label* rankTitle = ScreenArt::label(UICtr::getMLWById(1019), 27);
    rankTitle->setAnchorPoint({1, 0.5f});
    rankTitle->setPosition(647, 169);
    c->addChild(rankTitle);
    eng::Label* rank = ScreenArt::ttf("0/0", 27);
    rank->setName("rank_value_text");
    rank->setAnchorPoint({0, 0.5f});
    rank->setTextColor(eng::Color4B(255, 255, 0, 255));
    rank->setPosition(687, 169);
    c->addChild(rank);

    // refreshUI, placeButtons and tick find the menu, the buttons and their captions by name. A
    // name changed here but not there makes the lookup give null, and the update is then skipped
    // silently.
    auto* menu = eng::Menu::create();
    menu->setName("menu_container");
    menu->setPosition(0, 0);
    c->addChild(menu, 1);
    match::addButton(menu, "byfish_bisaizjm_bluebtn1.png", "byfish_bisaizjm_bluebtn2.png",
                     UICtr::getMLWById(10050) + "(10)", "btn_back", eng::Vec2(340, 65), [this] { backGame(); });
    eng::MenuItemSprite* again = match::addButton(menu, "byfish_bisai_jinbtn1.png", "byfish_bisai_jinbtn2.png",
                                                  match::fillIn(10031, 0LL), "btn_again", eng::Vec2(738, 65),
                                                  [this] { playAgain(); });
    // The again caption carries the next round's cost even when its first text is empty.
    if (!again->getChildByName("btn_again_caption")) {
        eng::Label* caption = ScreenArt::ttf("", 28);
        caption->setName("btn_again_caption");
        caption->setPosition(again->getContentSize().width / 2, again->getContentSize().height / 2 + 2);
        again->addChild(caption, 2);
    }
    // The ribbons falling from the top.
    if (eng::ParticleSystemQuad* ribbons = eng::ParticleSystemQuad::create("lz_byfish_pwsjs_js_caidai2.plist")) {
        if (eng::SpriteFrame* f = MediaKit::getSpriteFrameByName("lz_byfish_pwsjs_js_caidai2.png"))
            ribbons->setDisplayFrame(f);
        ribbons->setName("ribbon_particles");
        ribbons->setBlendFunc(eng::BlendFunc::ADDITIVE);
        ribbons->setPosition(cx, kH + 20);
        c->addChild(ribbons, 2);
    }
    // One burst is four coins and each tick of 0.1 s spends one: 48 bursts are 192 coins in about
    // 4.8 s. refreshUI lowers this to 6 bursts, 24 coins. The 30 falling coins start one per tick
    // and are then reused without end.
    bonusBursts_ = 48;
    fallingCoins_ = 30;
    return true;
}

// --- the coin shower -----------------------------------------------------------------------------

namespace {

// The size of one frame in a coin sheet. The 11 frames stand side by side: the last begins at 10 *
// 90.5 = 905 and ends at 995.5, so a sheet must be at least that wide.
constexpr float kCoinW = 90.5f;
constexpr float kCoinH = 112;
constexpr int kCoinFrames = 11;

// A random fraction in steps of 1/10000: a draw of 5000 gives 0.5.
float chance() { return static_cast<float>(ScreenArt::rnd(10000)) / 10000.0f; }

// A coin of one of the six coin sheets, spinning.
eng::Sprite* spinningCoin() {
    const std::string sheet = "goldAnimation_" + std::to_string(ScreenArt::rnd(6) + 1) + ".png";
    eng::Texture2D* picture = ctr()->getTextureByFileName(sheet.c_str());
    // Without the texture no frames can be cut, so the caller gets a plain sprite that does not
    // spin but is thrown or dropped like the others.
    if (!picture) return ScreenArt::sprite(sheet.c_str());
    eng::Vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < kCoinFrames; ++i)
        frames.pushBack(
            eng::SpriteFrame::createWithTexture(picture, eng::Rect(kCoinW * static_cast<float>(i), 0, kCoinW, kCoinH)));
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrame(frames.at(0));
    // One turn takes 11 * 0.04 = 0.44 s and repeats for as long as the coin exists, independent of
    // the move the caller adds.
    coin->runAction(
        eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.04f))));
    return coin;
}

} // namespace

// Throws one coin from (540, 300), to the right when `flip` is set and otherwise to the left. It
// travels 100 to 750 sideways and ends 500 lower, at y -200, below the panel, where it removes
// itself. With a draw of 0.5 for the distance it covers 425 and ends at x 965 or 115.
void QMPWSaiShiOverPanel::generateOneBonus(bool flip) {
    eng::Sprite* coin = spinningCoin();
    coin->setName("bonus_coin");
    coin->setFlippedX(flip);
    getContentNode()->addChild(coin, 0);
    // Thrown from the middle to one side, mirrored on the way.
    coin->setPosition(kW / 2, kH / 2 - 60);
    // The side is read before the picture is turned over; swapping these two lines would send the
    // coins the other way.
    const float side = coin->isFlippedX() ? 1.0f : -1.0f;
    coin->setFlippedX(!coin->isFlippedX());
    const float height = static_cast<float>(ScreenArt::rnd(400) + 300);
    auto* jump = eng::JumpBy::create(0.5f + 0.5f * chance(), eng::Vec2(side * (100 + 650 * chance()), -500), height, 1);
    coin->runAction(eng::Sequence::create(eng::EaseOut::create(jump, 0.6f), eng::RemoveSelf::create(), nullptr));
}

// Adds a coin that stays for the life of the panel, since runFallAction keeps sending it down
// again. At depth -1 it falls behind the rays, the bar and the texts but above the touch shield.
void QMPWSaiShiOverPanel::showFallCoin() {
    eng::Sprite* coin = spinningCoin();
    coin->setName("falling_coin");
    getContentNode()->addChild(coin, -1);
    runFallAction(coin);
}

// Puts the coin above the panel and drops it to y -80, then calls itself for the same coin, so no
// new sprites are made. From y 1070 the drop is 1150, which at a speed of 1000 takes 1.15 s.
void QMPWSaiShiOverPanel::runFallAction(eng::Node* coin) {
    // Six columns about 156 apart (1080 * 0.85 * 0.17), starting at x 100, with up to 100 of
    // scatter: a draw of 2 gives about 412 to 512.
    const float x = 100 + kW * 0.85f * static_cast<float>(ScreenArt::rnd(6)) * 0.17f + 100 * chance();
    const float y = kH + 350 + (chance() - 0.5f) * 500;
    coin->setPosition(x, y);
    const float drop = y + 80;
    const float seconds = drop / static_cast<float>(ScreenArt::rnd(200) + 900);
    coin->runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveBy::create(seconds, eng::Vec2(0, -drop)), 0.6f),
                                          eng::CallFuncN::create([this](eng::Node* n) { runFallAction(n); }), nullptr));
}

void QMPWSaiShiOverPanel::showMatchResult(int matchId, int, const BS_New_State_2& state) { refreshUI(matchId, &state); }

// Can be called again on an open panel, so marks and costs of the last call are removed before new
// ones are added. A null `state` or one without players leaves score, best and rank as they stand.
// The steps are ordered: the state and entries left decide `again`, which decides the costs and
// the button places.
void QMPWSaiShiOverPanel::refreshUI(int matchId, const BS_New_State_2* state) {
    matchId_ = matchId;
    // Phase 2, or no state at all, gives 3, the value that offers another round; a state in any
    // other phase gives 5, which leaves only the back button.
    matchState_ = state && state->phase != 2 ? 5 : 3;
    // -1 means the number of entries is not known: the counter stays hidden and another round is
    // not ruled out.
    remainingEntries_ = -1;
    bonusBursts_ = 6;
    conditions_.clear();
    eng::Node* c = getContentNode();
    if (state && !state->players.empty()) {
        const MatchStatePlayer& first = state->players.front();
        if (auto* score = child<eng::Label>(c, "text_atlas_score")) score->setString(std::to_string(first.score));
        auto* best = child<eng::Label>(c, "max_score_text");
        if (best) best->setString(std::to_string(first.bestScore));
        // Removed before the test, so a mark from an earlier call does not stay beside a lower
        // score.
        if (eng::Node* old = c->getChildByName("sprite_delta")) old->removeFromParent();
        // Equalling the best counts: 500 against 500 gets the mark. A best of 0 gets none.
        if (best && static_cast<uint32_t>(first.score) >= first.bestScore && first.bestScore != 0) {
            eng::Sprite* mark = ScreenArt::sprite("byfish_pwsjs_mcss.png");
            mark->setName("sprite_delta");
            mark->setAnchorPoint({0, 0.5f});
            // Placed by the width of the text set just above, so the label must get its string
            // first.
            mark->setPosition(best->getPositionX() + best->getContentSize().width + 5, best->getPositionY());
            c->addChild(mark);
        }
        auto* rank = child<eng::Label>(c, "rank_value_text");
        if (rank) rank->setString(std::to_string(first.rank) + "/" + std::to_string(state->participants));
        if (eng::Node* old = c->getChildByName("sprite_rank_delta")) old->removeFromParent();
        if (rank && first.rankChange == 2) {
            eng::Sprite* mark = ScreenArt::sprite("byfish_pwsjs_mcss.png");
            mark->setName("sprite_rank_delta");
            mark->setAnchorPoint({0, 0.5f});
            mark->setPosition(rank->getPositionX() + rank->getContentSize().width + 5, rank->getPositionY());
            c->addChild(mark);
        }
    }
    bool again = matchState_ == 3;
    eng::Node* menu = c->getChildByName("menu_container");
    // Cleared whatever the state holds, so that a refresh that shows no costs does not keep the
    // old ones.
    for (const char* name : {"spr_cond_icon1", "spr_cond_icon2", "spr_cond_icon3", "text_condition1", "text_condition2",
                             "text_condition3", "text_state_name"}) {
        if (eng::Node* old = c->getChildByName(name)) old->removeFromParent();
    }
    if (state && again && menu) {
        remainingEntries_ = state->entriesLeft;
        // With 0 entries left the button goes and the costs are not drawn, but the counter further
        // down still shows the 0.
        if (remainingEntries_ == 0) again = false;
    }
    if (state && again && menu && !state->conditions.empty()) {
        // Icon, amount, icon, amount ... from x 638; the last amount is the again caption.
        auto* caption = child<eng::Label>(child(menu, "btn_again"), "btn_again_caption");
        // `x` is the right edge of the row so far; each piece is centred half its width beyond it.
        // An icon 40 wide sits at 658 and moves `x` to 678, and an amount 60 wide then sits at 708
        // and moves it to 738.
        float x = 638;
        const size_t n = state->conditions.size();
        for (size_t i = 0; i < n; ++i) {
            const BS_ConditionItem& cond = state->conditions[i];
            const std::string k = std::to_string(i + 1);
            const ItemConfig* item = ItemList::getItemById(cond.kind);
            // An unknown item or a missing picture takes no room in the row, but its amount is
            // still shown and its cost still kept.
            if (eng::Sprite* icon = item ? MediaKit::createSpriteByName(item->ResName.c_str()) : nullptr) {
                icon->setName("spr_cond_icon" + k);
                icon->setPosition(x + icon->getContentSize().width / 2, 68);
                c->addChild(icon, 2);
                x += icon->getContentSize().width;
            }
            // Copied for playAgain, which checks the costs later, when the caller's state may be
            // gone.
            conditions_.push_back(cond);
            const std::string amount = match::amountText(cond.amount);
            if (i + 1 == n) {
                if (caption) caption->setString(amount);
                break;
            }
            eng::Label* label = ScreenArt::ttf(amount, 28);
            label->setName("text_condition" + k);
            label->enableOutline(eng::Color4B(151, 30, 0, 255), 2);
            label->enableShadow(eng::Color4B(255, 244, 0, 255), eng::Size(2, -2));
            label->setPosition(x + label->getContentSize().width / 2, 67);
            c->addChild(label, 2);
            x += label->getContentSize().width;
        }
        // Done after the loop, because both `x` and the width of the caption depend on the amounts
        // just set.
        if (caption) {
            // The caption is the button's child: its place follows the row of costs on the panel.
            eng::Node* button = caption->getParent();
            const eng::Vec2 inButton = button->convertToNodeSpace(
                c->convertToWorldSpace(eng::Vec2(x + caption->getContentSize().width / 2, 67)));
            caption->setPositionX(inButton.x);
        }
        eng::Label* name = ScreenArt::ttf(UICtr::getMLWById(1033), 28);
        name->setName("text_state_name");
        name->setAnchorPoint({1, 0.5f});
        name->setPosition(831, 67);
        name->enableOutline(eng::Color4B(151, 30, 0, 255), 2);
        name->enableShadow(eng::Color4B(255, 244, 0, 255), eng::Size(2, -2));
        c->addChild(name, 2);
    }
    placeButtons(again);
    auto* leftTitle = child<eng::Label>(c, "sycs_text1");
    auto* leftValue = child<eng::Label>(c, "sycs_text2");
    // The two counter labels are made at first need and later only shown, hidden or rewritten,
    // unlike the costs, which are built anew.
    if (state && matchState_ == 3 && remainingEntries_ >= 0) {
        if (!leftTitle) {
            leftTitle = ScreenArt::label(UICtr::getMLWById(10129), 24);
            leftTitle->setName("sycs_text1");
            leftTitle->setPosition(450, 20);
            c->addChild(leftTitle);
        }
        if (!leftValue) {
            leftValue = ScreenArt::label("", 24);
            leftValue->setName("sycs_text2");
            leftValue->setAnchorPoint({0, 0.5f});
            leftValue->setTextColor(eng::Color4B(255, 244, 0, 255));
            leftValue->setPosition(leftTitle->getPositionX() + leftTitle->getContentSize().width / 2, 20);
            c->addChild(leftValue);
        }
        leftTitle->setVisible(true);
        leftValue->setVisible(true);
        leftValue->setString(std::to_string(remainingEntries_));
    } else {
        if (leftTitle) leftTitle->setVisible(false);
        if (leftValue) leftValue->setVisible(false);
    }
}

// With one button left, back moves from x 340 to the middle, 540; it returns to 340 when another
// round is offered.
void QMPWSaiShiOverPanel::placeButtons(bool again) {
    eng::Node* menu = getContentNode()->getChildByName("menu_container");
    if (!menu) return;
    if (eng::Node* back = menu->getChildByName("btn_back")) back->setPositionX(again ? 340 : kW / 2);
    if (eng::Node* more = menu->getChildByName("btn_again")) more->setVisible(again);
}

// Each opening starts with a full 10 s and no join waiting, so a reply to a request from an
// earlier opening is ignored.
void QMPWSaiShiOverPanel::activate() {
    hallMessages_.add();
    BaseTouchPanel::activate();
    backCountdown_ = 10.0f;
    joinSent_ = false;
    schedule([this](float dt) { tick(dt); }, 0.1f, "updateSelf");
    if (auto* banner = dynamic_cast<eng::ArmatureDisplay*>(getContentNode()->getChildByName("bg_dragon_bone_node"))) {
        if (!banner->isPlaying()) banner->play("", 0);
    }
}

void QMPWSaiShiOverPanel::deactivate() {
    unschedule("updateSelf");
    if (auto* banner = dynamic_cast<eng::ArmatureDisplay*>(getContentNode()->getChildByName("bg_dragon_bone_node"))) {
        banner->stop();
    }
    hallMessages_.remove();
    BaseTouchPanel::deactivate();
}

// Takes the closed panel out of the scene and the layer map. The retain keeps it alive when its
// parent lets go, and the autorelease gives that reference back later, so a caller such as
// onJoinReply can still finish.
void QMPWSaiShiOverPanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    retain();
    removeFromParent();
    // Erased only while the key still points at this panel, so another one registered under it
    // keeps its entry.
    if (ctr()->getLayerByKey(UILK_QMPWSaiShiOverPanel) == this)
        ctr()->deleteLayerFromMapByKey(UILK_QMPWSaiShiOverPanel);
    autorelease();
}

void QMPWSaiShiOverPanel::tick(float dt) {
    if (bonusBursts_ > 0) {
        --bonusBursts_;
        for (bool flip : {false, true, false, true}) generateOneBonus(flip);
    }
    if (fallingCoins_ > 0) {
        --fallingCoins_;
        showFallCoin();
    }
    backCountdown_ -= dt;
    // The timer is dropped first, so the way back is taken once.
    if (backCountdown_ <= 0) {
        unschedule("updateSelf");
        backGame();
        return;
    }
    eng::Node* menu = getContentNode()->getChildByName("menu_container");
    auto* caption = menu ? child<eng::Label>(child(menu, "btn_back"), "btn_back_caption") : nullptr;
    // The seconds are cut, not rounded: 9.9 shows 9, and during the last second the caption reads
    // 0.
    if (caption)
        caption->setString(UICtr::getMLWById(10050) + "(" + std::to_string(static_cast<int>(backCountdown_)) + ")");
}

// Reached from the back button and from the countdown. The server is told first; then this panel
// and the table close before the lobby and the hall open, the hall on its ranked view (1) and list
// 21, the values it also starts with.
void QMPWSaiShiOverPanel::backGame() {
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable());
    if (isActivate()) deactivate();
    if (auto* table = ctr()->find<DRBasePanelDelegate>(UILK_GameFishingLayer)) {
        if (table->isActivate()) table->deactivate();
    }
    if (auto* lobby = ctr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) lobby->activate();
    ctr()->playBackgroundMusic("music_chooseRoom.mp3", true);
    ctr()->openPanel<MatchHallScreen>(UILK_NBisaiPanel, [](MatchHallScreen* hall) { hall->showCurrentNode(1, 21); });
}

void QMPWSaiShiOverPanel::playAgain() {
    match::EntryTexts texts;
    texts.gold = 108;
    texts.diamonds = 398;
    // A failed check ends here, before anything is sent: the player has not left the table and the
    // countdown runs on.
    if (!match::entryCheckPasses(conditions_, texts)) return;
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable());
    // Set before either path to the join, since onJoinReply drops replies that come while it is
    // false.
    joinSent_ = true;
    if (ctr()->getIsLoadGLRes() != 0) {
        joinMatchById(matchId_);
        return;
    }
    // The table's resources load first; the panel is looked up when they are loaded.
    auto* loading = ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    if (!loading) return;
    loading->setLoadDoneGameLayerCallback([] {
        // The callback does not hold `this`: the panel may close while the resources load, and
        // afterScale takes it out of the map. The match id is read at that moment too.
        if (auto* panel = UICtr::shareUICtr()->find<QMPWSaiShiOverPanel>(UILK_QMPWSaiShiOverPanel)) {
            panel->joinMatchById(panel->getMatchId());
        }
    });
    loading->startAsynLoadGameLayer();
}

void QMPWSaiShiOverPanel::joinMatchById(int id) {
    // Marks the table's resources as loaded, so the next playAgain joins directly instead of going
    // through the loading layer.
    ctr()->setIsLoadGLRes(1);
    match::sendJoin(id);
}

bool QMPWSaiShiOverPanel::onMessage(int id, MsgParam& param) {
    using Route = MessageRoute<QMPWSaiShiOverPanel>;
    // Built once, on the first call; handling a further hall message takes one more row and its
    // method.
    static const Route kRoutes[] = {
        {HallMsg::JoinMatch, &QMPWSaiShiOverPanel::onJoinReply},
    };
    return routeMessage(*this, kRoutes, id, param);
}

void QMPWSaiShiOverPanel::onJoinReply(MsgParam& param) {
    // Other screens send joins as well; a reply this panel did not ask for is left alone. Clearing
    // the flag next makes one request answer to one reply.
    if (!joinSent_) return;
    joinSent_ = false;
    if (LoadingCircleLayer* shared = ctr()->getLoadingCircleLayer()) shared->deactivate();
    if (param.status != 0) {
        // The table closes and the box shows; this panel stays open with its countdown, and takes
        // no further join replies until it is opened again.
        hallMessages_.remove();
        match::closeMatchTable();
        // 9175 and 9177 have no row of their own here: they take the fallback text.
        const uint32_t code = param.status == 9175 || param.status == 9177 ? 0 : param.status;
        match::showJoinRefusal(
            code, param, matchId_, [] { match::joinWhenLoaded(match::notOverMatchId()); }, nullptr);
        return;
    }
    // Accepted, but with nothing to seat the player from: the panel stays as it is, still
    // listening and counting down.
    if (param.payloadLen <= 0) return;
    // The table takes a join only while this panel is not open: it closes at once, then re-seats.
    unschedule("updateSelf");
    hallMessages_.remove();
    // Called directly, without deactivate, which is why the timer and the subscription are dropped
    // by hand above. Seating comes last, once the panel is out of the layer map.
    afterScale();
    match::seatAtMatchTable(param);
}
