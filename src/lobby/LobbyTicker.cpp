#include "lobby/LobbyTicker.h"

#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Sprite.h"
#include "fishing/table/TableArt.h"
#include "lobby/ChooseRoomLayer.h"

namespace {

constexpr float kBarY = 610;
constexpr float kWindowHeight = 60;
// The window of the line: narrower on the narrow screens.
constexpr float kWindowWidth = 870;
constexpr float kNarrowWindowWidth = 710;
// The tag of the menu of a line's button on the loudspeaker.
constexpr int kButtonMenuTag = 888;
// From this VIP level on the VIP tip is no longer repeated.
constexpr int kVipTipEndsAt = 2;

} // namespace

void LobbyTicker::build(const eng::Size& size) {
    tipBarSprite_ = TableArt::sprite("room_gg.png");
    tipBarSprite_->setName("tipBarSprite");
    tipBarSprite_->setPosition(size.width / 2, kBarY);
    tipBarSprite_->setVisible(false);
    lobby_.addChild(tipBarSprite_, 5);
    tipHornSprite_ = TableArt::sprite("room_lb.png");
    tipHornSprite_->setPosition(50, tipBarSprite_->getContentSize().height / 2);
    tipHornSprite_->setVisible(false);
    tipBarSprite_->addChild(tipHornSprite_, 2);

    const float width = size.width == ChooseRoomLayer::kNarrowWidth ? kNarrowWindowWidth : kWindowWidth;
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2::ZERO, eng::Vec2(width, kWindowHeight), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* window = eng::ClippingNode::create(stencil);
    window->setContentSize(eng::Size(width, kWindowHeight));
    window->setAnchorPoint(eng::Vec2(0, 0.5f));
    window->setPosition(30, tipHornSprite_->getContentSize().height / 2);
    tipHornSprite_->addChild(window, -1);
    tipLineNode_ = eng::Node::create();
    tipLineNode_->setContentSize(eng::Size(0, 30));
    tipLineNode_->setAnchorPoint(eng::Vec2(0, 0.5f));
    tipLineNode_->setPosition(0, 30);
    window->addChild(tipLineNode_);
}

void LobbyTicker::keepNewest(size_t n) {
    while (msgTipList_.size() > n) msgTipList_.pop_front();
}

void LobbyTicker::updateTipMsg101() {
    msgTipList_.push_front("101," + SCList::getConfigByName("CRTLIOS")->scValue);
}

void LobbyTicker::updateTipMsg102() {
    if (Player::currentPlayer()->getUserType() >= kVipTipEndsAt) lobby_.unschedule(&ChooseRoomLayer::updateTipMsg102);
    msgTipList_.push_front("102,累计充值30元就能成为VIP，专属樱花炮台，畅享自动射击！");
}

void LobbyTicker::updateTipMsg103() { msgTipList_.push_front("103,亲，记得每天登录与好友互动，丰厚金币等你来拿！"); }

void LobbyTicker::updateShowMsgTip() {
    if (msgTipList_.empty()) return;
    const std::string text = msgTipList_.front();
    msgTipList_.pop_front();
    showMsgTip(text);
}

// The texts leave the queue at the ticker's pace; their lines are not drawn yet, so the bar stays
// idle.
void LobbyTicker::showMsgTip(const std::string&) {}

void LobbyTicker::resetTip() {
    tipLineNode_->removeAllChildren();
    if (eng::Node* menu = tipHornSprite_->getChildByTag(kButtonMenuTag)) menu->removeFromParent();
    tipBarSprite_->setVisible(false);
    tipHornSprite_->setVisible(false);
}
