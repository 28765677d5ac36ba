/*
 * Shows the choice of the blackjack banker as a reel of player rows that spins and stops on a
 * banker already decided by the caller. updateXuanZhuangNode fills the reel and works out
 * reelDistance_ and stopOffset_, which runXuanzhuangAniamtion later turns into movement, so it has
 * to run before the reel starts. activate pops the panel in and starts the reel a second later; at
 * the end the panel closes and the table shows its banker. The chosen row turns red on a timer of
 * its own, tuned to the same timeline, so a change to one duration affects the other.
 */
#include "minigames/station/XuanzhuangPanel.h"

#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Pop-in and pop-out of the blackjack panels.
eng::FiniteTimeAction* popIn() {
    // The panel overshoots to 1.1 and settles at 1.0, which takes 0.12 seconds together.
    return eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 1.1f), 2),
                                 eng::EaseInOut::create(eng::ScaleTo::create(0.02f, 1.0f), 2), nullptr);
}

} // namespace

// --- a reel row ---------------------------------------------------------------------------------------

XuanZhuangItem* XuanZhuangItem::createWithPlayer(Player* player) {
    auto* item = new XuanZhuangItem();
    if (!item->initWithPlayer(player)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool XuanZhuangItem::initWithPlayer(Player* player) {
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("xzItemBlutBg.png");
    // Without the background frame the row is still built as a plain sprite. A null player makes
    // the creation fail, and updateXuanZhuangNode then leaves that row out.
    if (!(frame ? initWithSpriteFrame(frame) : init()) || !player) return false;
    userId_ = player->getUserId();
    const float middle = getContentSize().height / 2;
    if (PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(player, nullptr, true, false)) {
        head->setScale(0.3f);
        head->setPosition(50, middle);
        addChild(head);
    }
    // A value other than 1 or 2 shows no mark.
    const char* sex = player->getSex() == 1 ? "room_nan.png" : player->getSex() == 2 ? "roon_nv.png" : nullptr;
    if (sex) {
        eng::Sprite* mark = ScreenArt::sprite(sex);
        mark->setScale(0.8f);
        mark->setPosition(120, middle);
        addChild(mark);
    }
    eng::Label* name = ScreenArt::label(player->getNickName(), 30);
    name->setName("name");
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(150, middle);
    addChild(name);
    return true;
}

void XuanZhuangItem::beXuanZhong() {
    // Set even when the red frame is not found, so the state does not depend on the picture.
    chosen_ = true;
    if (eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName("xzItemRedBg.png")) setSpriteFrame(frame);
}

// --- the panel ----------------------------------------------------------------------------------------

XuanzhuangPanel* XuanzhuangPanel::create() { return eng::createNode<XuanzhuangPanel>(); }

bool XuanzhuangPanel::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(564, 380));
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_bjPanelBg.png", eng::Rect(85, 85, 70, 190), eng::Size(564, 361));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(282, 0);
    addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("font_bj_xuanzhuang.png");
    title->setPosition(282, 361);
    addChild(title, 2);
    eng::DrawNode* stencil = eng::DrawNode::create();
    // The stencil limits the reel to a window of 380 by 300, so rows entering and leaving are cut
    // at its edges.
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(380, 300), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* window = eng::ClippingNode::create(stencil);
    window->setContentSize(eng::Size(380, 300));
    window->setAnchorPoint(eng::Vec2(0.5f, 0));
    window->setPosition(282, 20);
    addChild(window, 1);
    reel_ = eng::Node::create();
    reel_->setName("reel");
    reel_->setContentSize(eng::Size(370, 960));
    reel_->setAnchorPoint(eng::Vec2(0.5f, 0));
    reel_->setPosition(190, 0);
    window->addChild(reel_);
    // The two lines frame the resting place: a row stopped at y 150 in the window, which starts at
    // y 20, is centred at 170 in the panel.
    for (float y : {196.f, 138.f}) {
        eng::Sprite* line = ScreenArt::sprite("bj_goldLine.png");
        if (line->getContentSize().width > 0) line->setScaleX(380 / line->getContentSize().width);
        line->setPosition(282, y);
        addChild(line, 2);
    }
    for (float x : {70.f, 494.f}) {
        eng::Sprite* mark = ScreenArt::sprite("zhuangIcon.png");
        mark->setPosition(x, 168);
        addChild(mark, 2);
    }
    return true;
}

void XuanzhuangPanel::updateXuanZhuangNode(const std::vector<Player*>& candidates, int bankerUserId) {
    const int n = static_cast<int>(candidates.size());
    // Other counts leave the reel and its offsets as they were.
    if (n < 2 || n > 5) return;
    // The reel jumps back by this distance between turns. The jump goes unnoticed only if the
    // distance is a whole number of candidate rounds, n * kRowHeight each, so these numbers depend
    // on the row height.
    reelDistance_ = n <= 3 ? 360 : n == 4 ? 480 : 300;
    int banker = -1;
    for (int i = 0; i < n; ++i) {
        if (candidates[static_cast<size_t>(i)] && candidates[static_cast<size_t>(i)]->getUserId() == bankerUserId)
            banker = i;
    }
    if (banker >= 0) {
        const unsigned r = ScreenArt::rnd(1u << 30);
        // m adds whole rounds of the candidates, so the stopping place varies but the player there
        // does not. With 3 candidates, banker index 1 and m = 3, the reel stops 4 rows up, at k =
        // 10, and 10 % 3 is 1 again.
        int m = 0;
        if (n == 2) m = static_cast<int>(r % 3) * 2;
        if (n == 3 || n == 4) m = (r & 1) ? n : 0;
        stopOffset_ = kRowHeight * static_cast<float>(banker + m);
    }
    reel_->removeAllChildren();
    // The old rows have just been removed, so the pointer must not outlive them.
    chosenRow_ = nullptr;
    // The first row has k - 2 * n = -2, two heights below the resting place. The farthest stop is
    // 7 heights above it, for the last of 4 candidates with m = 4, so kRows has to be at least 10
    // for that row to exist.
    for (int k = 2 * (n - 1); k < 2 * (n - 1) + kRows; ++k) {
        XuanZhuangItem* row = XuanZhuangItem::createWithPlayer(candidates[static_cast<size_t>(k % n)]);
        if (!row) continue;
        const float y = static_cast<float>(k - 2 * n) * kRowHeight + 150;
        row->setPosition(reel_->getContentSize().width / 2, y);
        reel_->addChild(row);
        // The float comparison is exact as long as kRowHeight is a whole number, because both
        // sides are then small whole values.
        if (y - 150 == stopOffset_) {
            chosenRow_ = row;
            // If the panel is activated at the same moment, the reel stops after 0.12 + 1 + 1 + 2
            // * reelDistance_ / 600 + 1.5 seconds. At a distance of 360 that is 4.82 seconds, and
            // the row turns red at 4.8.
            row->runAction(eng::Sequence::create(eng::DelayTime::create(2 * reelDistance_ / 600 + 3.6f),
                                                 eng::CallFuncN::create([](eng::Node* node) {
                                                     static_cast<XuanZhuangItem*>(node)->beXuanZhong();
                                                 }),
                                                 nullptr));
        }
    }
}

void XuanzhuangPanel::activate() {
    active_ = true;
    setVisible(true);
    setScale(0.01f);
    runAction(eng::Sequence::create(popIn(), eng::DelayTime::create(1.0f),
                                    eng::CallFunc::create([this] { runXuanzhuangAniamtion(); }), nullptr));
}

void XuanzhuangPanel::runXuanzhuangAniamtion() {
    // Without a table in the layer map there is no one to show the result to, so the panel closes
    // without spinning.
    if (!UICtr::shareUICtr()->getLayerByKey(UILK_BlackJackGameLayer)) {
        deactivate();
        return;
    }
    const float d = reelDistance_;
    const eng::Vec2 down(0, -d);
    const eng::Vec2 up(0, d);
    // Each move down is followed by a jump back up of zero duration, so a short reel seems to turn
    // on. The three pairs cancel out, and the last move alone brings the chosen row to the resting
    // place.
    reel_->runAction(eng::Sequence::create(
        eng::EaseQuadraticActionIn::create(eng::MoveBy::create(1.0f, down)), eng::MoveBy::create(0, up),
        eng::MoveBy::create(d / 600, down), eng::MoveBy::create(0, up), eng::MoveBy::create(d / 600, down),
        eng::MoveBy::create(0, up),
        eng::EaseQuadraticActionOut::create(eng::MoveBy::create(1.5f, eng::Vec2(0, -stopOffset_))),
        eng::DelayTime::create(1.0f), eng::CallFunc::create([this] {
            deactivate();
            // The table is looked up now: it may have gone while the reel turned.
            auto* table = UICtr::shareUICtr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer);
            if (table && table->isActivate()) table->showZhuangJia();
        }),
        nullptr));
}

void XuanzhuangPanel::deactivate() {
    if (!active_) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    // Ends a pop-in still under way along with its delayed start of the reel, which would
    // otherwise begin during the closing.
    stopAllActions();
    runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.02f, 1.1f), 2),
                                    eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 0.01f), 2),
                                    eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void XuanzhuangPanel::afterScale() {
    // Leaving the layer map and the parent may drop the last references. The extra one keeps the
    // panel alive to the end of this method, and autorelease gives it back later.
    retain();
    autorelease();
    active_ = false;
    UICtr* ctr = UICtr::shareUICtr();
    // The entry is deleted only if it is this panel, so another one registered under the key
    // meanwhile stays.
    if (ctr->getLayerByKey(UILK_XuanzhuangPanel) == this) ctr->deleteLayerFromMapByKey(UILK_XuanzhuangPanel);
    removeFromParent();
}
