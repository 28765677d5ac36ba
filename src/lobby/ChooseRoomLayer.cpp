#include "lobby/ChooseRoomLayer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "lobby/RoomSprite.h"
#include "net/COnlineServer.h"
#include "net/msg/HallMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/ScreenInterfaces.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

constexpr int kTooRichTextId = 7016;
constexpr int kTooPoorTextId = 1003;
const char* const kVipRefusedText = "VIP%d(含)以上才能进入，现在就去升级VIP么？";

// A card in the side look is touchable from within this distance of the centre line; beyond
// the second distance it is at its smallest.
constexpr float kTouchableDistance = 60;
constexpr float kShrinkDistance = 100;
constexpr float kSideScale = 0.8f;
// A card beyond these x positions jumps round the ring.
constexpr float kRingLeft = -140;
constexpr float kRingRight = 1365;
// The snap after a drag takes the first card within this distance of the centre line.
constexpr float kSnapDistance = 153;
constexpr float kSlideSeconds = 0.3f;

struct RoomKind {
    RoomType type;
    const char* centredSound;
};
const RoomKind kKinds[5] = {{NewbeeRoom, "room_shark.mp3"},
                            {BeginnerRoom, "room_toad.mp3"},
                            {MiddleRoom, "room_likui.mp3"},
                            {ExpertRoom, "room_goku.mp3"},
                            {VipRoom, "room_nezha.mp3"}};

void showText(const std::string& text, eng::Ref* target, SEL_CallFuncO selector, TipPanelType type) {
    TipPanel::showTipPanel(text.c_str(), target, selector, type);
}

} // namespace

ChooseRoomLayer* ChooseRoomLayer::create() { return eng::createNode<ChooseRoomLayer>(); }

ChooseRoomLayer::~ChooseRoomLayer() {
    if (touchListener_) {
        if (eng::Director* d = eng::Director::getInstance()) d->getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

bool ChooseRoomLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size size = UICtr::shareUICtr()->getMyScreenSize();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(size);
    setPosition(win.width / 2, win.height / 2);

    // The carousel window shows the cards inside its 860 x 452 rectangle.
    eng::DrawNode* window = eng::DrawNode::create();
    window->drawSolidRect(eng::Vec2::ZERO, eng::Vec2(kRoomWindowWidth, kRoomWindowHeight), eng::Color4F(1, 1, 1, 1));
    roomClip_ = eng::ClippingNode::create(window);
    roomClip_->setContentSize(eng::Size(kRoomWindowWidth, kRoomWindowHeight));
    roomClip_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    roomClip_->setScale(1.05f);
    roomClip_->setPosition(size.width / 2, 350);
    addChild(roomClip_, 3);
    roomContainer_ = eng::Node::create();
    roomContainer_->setContentSize(eng::Size(kRoomWindowWidth, kRoomWindowHeight));
    roomClip_->addChild(roomContainer_);

    const float y = win.height / 2;
    for (int i = 0; i < 5; ++i) {
        rooms_[i] = RoomSprite::createWithType(kKinds[i].type);
        if (!rooms_[i]) {
            eng::log("ChooseRoomLayer: the card of room kind %d has no background picture", kKinds[i].type);
            return false;
        }
        rooms_[i]->setPosition(125 + kCardSpacing * i, y);
        rooms_[i]->setSpritePositionY(static_cast<int>(y));
        roomContainer_->addChild(rooms_[i]);
        checkRoomSpritePos(rooms_[i]);
    }
    confirmRoomSpritePos();
    return true;
}

void ChooseRoomLayer::activate() {
    active_ = true;
    setVisible(true);
    confirmRSByGolds();
    if (!touchListener_) {
        touchListener_ = eng::EventListenerTouchOneByOne::create();
        touchListener_->retain();
        touchListener_->setSwallowTouches(true);
        touchListener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
        touchListener_->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getIsLeaveFishGameRoom()) {
        ctr->setIsLeaveRoomPanelAppear(Player::currentPlayer()->getIsHaoPing() == 0 ? "01" : "00");
        ctr->leaveGameAppearPanel();
    }
    if (auto* loading = dynamic_cast<LoadingToGameLayer*>(ctr->getLayerByKey(UILK_LoadingToGameLayer))) {
        loading->startLoadResInGame();
    }
    // The store purchases the hall server has not confirmed go again at every opening.
    if (auto* shop = ctr->panelAt<ShopScreen>(UILK_ShopPanel)) shop->zzbdBtnTouched();
    eng::log("ChooseRoomLayer: the lobby is open");
}

void ChooseRoomLayer::deactivate() {
    active_ = false;
    setVisible(false);
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
    isTouchEnded_ = true;
    isDraggingRoom_ = false;
}

void ChooseRoomLayer::loadRoomView(int card, unsigned roomId, unsigned short onlineId) {
    if (card < 0 || card >= 5 || !rooms_[card]) return;
    rooms_[card]->loadView(roomId, onlineId);
}

void ChooseRoomLayer::updateHeadItem() {}

std::string ChooseRoomLayer::describe() const { return active_ ? "open" : "closed"; }

// --- carousel ---------------------------------------------------------------------------------

void ChooseRoomLayer::checkRoomSpritePos(RoomSprite* card) {
    if (!card) return;
    const float d = std::fabs(card->getPositionX() - kCentreX);
    if (d <= kTouchableDistance) {
        card->roomCanTouched();
        card->setScale(1.0f);
        return;
    }
    card->roomNotCanTouched();
    if (d <= kShrinkDistance) {
        card->setScale(1.0f - (d - kTouchableDistance) * 0.2f / 40.0f);
        return;
    }
    card->setScale(kSideScale);
    if (card->getPositionX() < kRingLeft) {
        card->setPositionX(card->getPositionX() + kRingWidth);
    } else if (card->getPositionX() > kRingRight) {
        card->setPositionX(card->getPositionX() - kRingWidth);
    }
}

void ChooseRoomLayer::confirmRoomSpritePos() {
    for (RoomSprite* card : rooms_) {
        if (std::fabs(card->getPositionX() - kCentreX) <= kSnapDistance) {
            setShowRoomSprite(card);
            return;
        }
    }
}

void ChooseRoomLayer::setShowRoomSprite(RoomSprite* card) {
    isRoomIdle_ = false;
    const float dx = kCentreX - card->getPositionX();
    const float y = eng::Director::getInstance()->getWinSize().height / 2;
    for (int i = 0; i < 5; ++i) {
        RoomSprite* r = rooms_[i];
        r->stopAllActions();
        r->setPositionY(y);
        eng::FiniteTimeAction* slide = eng::EaseInOut::create(eng::MoveBy::create(kSlideSeconds, eng::Vec2(dx, 0)), 1);
        if (r->getRoomType() == ExpertRoom) {
            r->runAction(eng::Sequence::create(slide, eng::CallFuncN::create([this](eng::Node* n) { afterRoomMove(n); })));
        } else {
            r->runAction(slide);
        }
        if (r == card) {
            const char* sound = kKinds[i].centredSound;
            r->runAction(eng::Sequence::create(eng::ScaleTo::create(kSlideSeconds, 1.0f), eng::CallFunc::create([this, sound] {
                                                   if (active_) UICtr::playEffect(sound, false, false);
                                               })));
        }
    }
}

void ChooseRoomLayer::afterRoomMove(eng::Node*) {
    isRoomIdle_ = true;
    for (RoomSprite* card : rooms_) checkRoomSpritePos(card);
}

ChooseRoomLayer::Limits ChooseRoomLayer::limitsOf(const RoomSprite* card) {
    Limits l;
    if (const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(static_cast<int>(card->getRoomId()),
                                                                          card->getOnlineId())) {
        l.entryCoins = row->EntryCoins;
        l.busrtCoins = row->BusrtCoins;
    }
    return l;
}

bool ChooseRoomLayer::fitsByGold(const RoomSprite* card, int gold) {
    const Limits l = limitsOf(card);
    return (gold < l.busrtCoins && l.busrtCoins > 0) || (l.busrtCoins < 0 && gold > l.entryCoins);
}

void ChooseRoomLayer::confirmRSByGolds() {
    const int gold = Player::currentPlayer()->getGameGold();
    for (int i = 0; i < 4; ++i) {
        if (!fitsByGold(rooms_[i], gold)) continue;
        const float dx = kCentreX - rooms_[i]->getPositionX();
        for (RoomSprite* card : rooms_) card->setPositionX(card->getPositionX() + dx);
        break;
    }
    // The cards' new looks stop any snap slide still running, and with it the slide's end that
    // would mark the carousel idle again: the carousel is at rest now, so it is idle.
    isRoomIdle_ = true;
    for (RoomSprite* card : rooms_) checkRoomSpritePos(card);
}

// --- touches ------------------------------------------------------------------------------------

bool ChooseRoomLayer::insideRoomWindow(eng::Touch* touch) const {
    const eng::Vec2 p = roomClip_->convertTouchToNodeSpace(touch);
    return eng::Rect(0, 0, kRoomWindowWidth, kRoomWindowHeight).containsPoint(p);
}

bool ChooseRoomLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    isTouchEnded_ = false;
    if (!active_) return false;
    touchInWindow_ = insideRoomWindow(touch);
    if (!(touchInWindow_ && isRoomIdle_)) return false;
    touchStart_ = roomContainer_->convertTouchToNodeSpace(touch);
    touchLast_ = touchStart_;
    isDraggingRoom_ = false;
    return true;
}

void ChooseRoomLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 p = roomContainer_->convertTouchToNodeSpace(touch);
    if (!isDraggingRoom_) {
        if (p.distance(touchStart_) < kDragThreshold || !touchInWindow_) return;
        isDraggingRoom_ = true;
    }
    const float dx = p.x - touchLast_.x;
    for (RoomSprite* card : rooms_) {
        card->setPositionX(card->getPositionX() + dx);
        checkRoomSpritePos(card);
    }
    touchLast_ = p;
}

void ChooseRoomLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    isTouchEnded_ = true;
    if (isDraggingRoom_) {
        confirmRoomSpritePos();
    } else {
        const eng::Vec2 p = roomContainer_->convertTouchToNodeSpace(touch);
        for (RoomSprite* card : rooms_) {
            if (card->getIsCanTouch() && card->getBoundingBox().containsPoint(p)) {
                runEntryHandler(card);
                break;
            }
        }
    }
    isDraggingRoom_ = false;
}

void ChooseRoomLayer::onTouchCancelled(eng::Touch*, eng::Event*) { isTouchEnded_ = true; }

// --- room entry ---------------------------------------------------------------------------------

void ChooseRoomLayer::runEntryHandler(RoomSprite* card) {
    switch (card->getRoomType()) {
    case NewbeeRoom: newbeeRoomTouched(); break;
    case BeginnerRoom: beginnerRoomTouched(); break;
    case MiddleRoom: middleRoomTouched(); break;
    case ExpertRoom: expertRoomTouched(); break;
    case VipRoom: vipRoomTouched(); break;
    }
}

void ChooseRoomLayer::sendEnterRoom(int roomKind) {
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->sendOnlineRecord(NetCmd_BackpackList());
    NetCmd_EnterRoom rec;
    rec.roomKind = static_cast<uint16_t>(roomKind);
    hall->sendOnlineRecord(rec);
    eng::log("ChooseRoomLayer: asking for a seat in room kind %d", roomKind);
}

// The gold rules of the beginner, middle and expert rooms: the lower limit, then the upper one.
void ChooseRoomLayer::enterRoom(RoomSprite* card) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const Limits l = limitsOf(card);
    const int gold = Player::currentPlayer()->getGameGold();
    if (gold < l.entryCoins) {
        UICtr* ctr = UICtr::shareUICtr();
        showText(UICtr::getMLWById(kTooPoorTextId), ctr, callfuncO_selector(&UICtr::tipGoldNoEnough),
                 TipPanelType_OKAtOnce);
        return;
    }
    if (l.busrtCoins > 0 && gold > l.busrtCoins) {
        showText(UICtr::getMLWById(kTooRichTextId), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    sendEnterRoom(card->getEnterKind());
}

void ChooseRoomLayer::newbeeRoomTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    RoomSprite* card = getNewbeeRoom();
    const Limits l = limitsOf(card);
    if (l.busrtCoins > 0 && Player::currentPlayer()->getGameGold() > l.busrtCoins) {
        showText(UICtr::getMLWById(kTooRichTextId), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    sendEnterRoom(card->getEnterKind());
}

void ChooseRoomLayer::beginnerRoomTouched() { enterRoom(getBeginnerRoom()); }
void ChooseRoomLayer::middleRoomTouched() { enterRoom(getMiddleRoom()); }
void ChooseRoomLayer::expertRoomTouched() { enterRoom(getExpertRoom()); }

void ChooseRoomLayer::vipRoomTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    const int level = RoomSprite::vipRoomLevel();
    if (Player::currentPlayer()->getUserType() < level) {
        char text[160];
        std::snprintf(text, sizeof text, kVipRefusedText, level);
        UICtr* ctr = UICtr::shareUICtr();
        showText(text, ctr, callfuncO_selector(&UICtr::tipVipLevelNoEnough), TipPanelType_OKAtOnce);
        return;
    }
    sendEnterRoom(getVipRoom()->getEnterKind());
}

void ChooseRoomLayer::quickStartGame() {
    const int gold = Player::currentPlayer()->getGameGold();
    int kind = 0;
    for (int i = 0; i < 4; ++i) {
        if (fitsByGold(rooms_[i], gold)) {
            kind = rooms_[i]->getEnterKind();
            break;
        }
    }
    sendEnterRoom(kind);
}

void ChooseRoomLayer::chooseTopperRoom(eng::Ref*) {
    const int gold = Player::currentPlayer()->getGameGold();
    for (int i = 1; i < 4; ++i) {
        const Limits l = limitsOf(rooms_[i]);
        if (l.busrtCoins >= gold || l.busrtCoins < 0) {
            runEntryHandler(rooms_[i]);
            return;
        }
    }
}

void ChooseRoomLayer::chooseTRFromGL(eng::Ref* sender) {
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* table = dynamic_cast<DRBasePanelDelegate*>(ctr->getLayerByKey(UILK_GameFishingLayer))) {
        table->deactivate();
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable());
    }
    activate();
    chooseTopperRoom(sender);
}

void ChooseRoomLayer::chooseShorterRoom(eng::Ref*) {
    const int gold = Player::currentPlayer()->getGameGold();
    for (int i = 2; i >= 0; --i) {
        if (gold >= limitsOf(rooms_[i]).entryCoins) {
            runEntryHandler(rooms_[i]);
            return;
        }
    }
}
