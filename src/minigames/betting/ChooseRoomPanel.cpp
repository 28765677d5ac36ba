/*
 * Shows the choice of four rooms for a betting game and starts the way into the chosen one. Tiles
 * take their limits from the game's room settings and their state from the current player's gold,
 * so a money push is written to the player first and the tiles then read it back. While the panel
 * is open it is connected to the hall. Picking a room stores its type, closes the online
 * connection and goes to the login server. Opening adds the message subscriptions and closing
 * removes them.
 */
#include "minigames/betting/ChooseRoomPanel.h"

#include "data/ItemConfig.h"
#include "data/MiniGameRoomCfg.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/Saturate.h"
#include "data/VipLevel.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "net/CLoginServer.h"
#include "net/COnlineServer.h"
#include "net/MsgParam.h"
#include "net/OnlineSession.h"
#include "net/msg/PlayerMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace betting {

// At most one mark shows, as all three are hidden before one is chosen. Both limits are inclusive:
// with limits of 1000 and 50000, gold 999 shows the lock, 1000 and 50000 show the open mark, and
// 50001 shows bao. A top limit of 0 or less means no ceiling here. A mark the tile lacks is
// skipped.
void RoomSprite::updateBaoOrLock() {
    const BettingRoomCfg* room = game_ ? game_->room(roomType_) : nullptr;
    if (!room) return;
    const int gold = Player::currentPlayer()->getGameGold();
    if (bao_) bao_->setVisible(false);
    if (lock_) lock_->setVisible(false);
    if (open_) open_->setVisible(false);
    if (room->RoomTopLim > 0 && gold > room->RoomTopLim) {
        if (bao_) bao_->setVisible(true);
    } else if (gold >= room->RoomBtmLim) {
        if (open_) open_->setVisible(true);
    } else if (lock_) {
        lock_->setVisible(true);
    }
}

// Room type 1 gets no ticket, and the others get one only while the setting reads "1"; otherwise
// ticket_ is left untouched.
void RoomSprite::addTicketIcon(const eng::Vec2& at, float rotation) {
    if (roomType_ < 2 || SCList::getConfigByName("isOpenDuiHuan")->scValue != "1") return;
    eng::Sprite* ticket = ScreenArt::sprite("jiangquanIcon.png");
    ticket->setName("roomTicket");
    ticket->setPosition(at);
    ticket->setRotation(rotation);
    addChild(ticket);
    ticket_ = ticket;
}

// The holder's size is the given one, whatever the art measures. Anchoring the sprite at its lower
// left corner keeps that corner on the given point at any scale.
eng::Node* RoomSprite::iconPicture(const char* icon, const eng::Size& size, const eng::Vec2& at, float scale) {
    eng::Node* picture = eng::Node::create();
    picture->setContentSize(size);
    eng::Sprite* s = ScreenArt::sprite(icon);
    s->setAnchorPoint(eng::Vec2(0, 0));
    if (scale != 1) s->setScale(scale);
    s->setPosition(at);
    picture->addChild(s);
    return picture;
}

// Must succeed before the labels and marks are added, since they read room_ and roomType_. The
// tile keeps only pointers to the game's values and its room, so both must outlive it.
bool RoomSprite::initFrame(const GameValues& game, int roomType, eng::Node* normal, eng::Node* selected) {
    const BettingRoomCfg* room = game.room(roomType);
    if (roomType < 1 || roomType > 4 || !room) return false;
    if (!initWithNormalSprite(normal, selected, nullptr, nullptr)) return false;
    game_ = &game;
    room_ = room;
    roomType_ = roomType;
    return true;
}

eng::Label* RoomSprite::addBonusLabel(eng::Node* parent, float fontSize, const eng::Vec2& at) {
    const std::string text = UICtr::getMLWById(3008) + "X " + std::to_string(room_ ? room_->BonusRate : 0);
    eng::Label* bonus = ScreenArt::ttf(text, fontSize);
    bonus->setName("roomBonus");
    bonus->setTextColor(eng::Color4B(255, 238, 71, 255));
    bonus->setPosition(at);
    parent->addChild(bonus);
    return bonus;
}

// A bottom limit of 1000 reads "≥ 1000"; 0 or less, or no room, gives the caller's own wording.
// The left-middle anchor makes the label's x its left edge, which addLimitWithGoldIcon counts on.
eng::Label* RoomSprite::limitLabel(float fontSize, const std::string& noLimit) const {
    const int bottom = room_ ? room_->RoomBtmLim : 0;
    eng::Label* limit = ScreenArt::label(bottom > 0 ? "≥ " + std::to_string(bottom) : noLimit, fontSize);
    limit->setName("roomLimit");
    limit->setTextColor(eng::Color4B(146, 255, 255, 255));
    limit->setAnchorPoint(eng::Vec2(0, 0.5f));
    return limit;
}

void RoomSprite::addLimitWithGoldIcon(eng::Node* parent, float fontSize, const std::string& noLimit,
                                      const eng::Vec2& centre) {
    eng::Label* limit = limitLabel(fontSize, noLimit);
    const ItemConfig* gold = ItemList::getItemById(102);
    eng::Sprite* goldIcon = ScreenArt::sprite(gold ? gold->ResName.c_str() : "");
    goldIcon->setScale(0.7f);
    // The label's width is needed first, so icon and text move together as the number grows. With
    // centre x 200 and a label 100 wide, the icon stands at 124 and the text runs from 144 to 244.
    const float x = centre.x - 26 - limit->getContentSize().width / 2;
    goldIcon->setPosition(x, centre.y);
    limit->setPosition(x + 20, centre.y);
    parent->addChild(goldIcon);
    parent->addChild(limit);
}

void RoomSprite::finishFrame(const Marks& marks) {
    bao_ = ScreenArt::sprite(marks.bao);
    bao_->setPosition(marks.at);
    addChild(bao_);
    lock_ = ScreenArt::sprite(marks.lock);
    lock_->setScale(0.7272727f);
    lock_->setPosition(marks.at);
    addChild(lock_);
    addTicketIcon(marks.ticketAt, marks.ticketRotation);
    // Comes last because the bao and lock sprites stand on the same point and would otherwise both
    // be visible.
    updateBaoOrLock();
}

ChooseRoomPanel::ChooseRoomPanel(const GameValues& game, const Look& look)
    : game_(&game), look_(look), hall_(this, &SessionSubscription::hall), session_(this, game.connection) {}

bool ChooseRoomPanel::initPanel() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(look_.showSize);
    chooseType_ = 1;
    eng::Node* content = getContentNode();
    buildContent(content);
    eng::Menu* tiles = eng::Menu::create();
    tiles->setPosition(0, 0);
    for (int type = 1; type <= 4; ++type) {
        RoomSprite* tile = makeTile(type);
        tiles_[static_cast<size_t>(type - 1)] = tile;
        // A game may give no tile for a type; its slot stays null, so every loop over the tiles
        // checks for that.
        if (!tile) continue;
        tile->setName("room" + std::to_string(type));
        tile->setPosition(tilePosition(type));
        tile->setCallback([this, type](eng::Ref*) { tileTapped(type, true); });
        tiles->addChild(tile);
    }
    content->addChild(tiles, 2);
    spinner_ = LoadingCircleLayer::createWithSize(look_.spinnerSize, eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setAnchorPoint(eng::Vec2(0.5f, 0));
        spinner_->setPosition(look_.spinnerPos);
        content->addChild(spinner_, 2);
        spinner_->deactivate();
    }
    return true;
}

RoomSprite* ChooseRoomPanel::getTile(int roomType) const {
    return roomType >= 1 && roomType <= 4 ? tiles_[static_cast<size_t>(roomType - 1)] : nullptr;
}

// Does nothing when the hall is already the connected game, so both opening and closing the panel
// can call it freely. Otherwise the game's own session is closed before the hall is connected.
void ChooseRoomPanel::backToHall() {
    UICtr* ctr = UICtr::shareUICtr();
    if (ctr->getConnectGameId() == GAME_ID_HALL) return;
    if (OnlineSession* s = game_->session()) s->closeConnect();
    ctr->connectGameOnline(GAME_ID_HALL);
}

void ChooseRoomPanel::activate() {
    UICtr* ctr = UICtr::shareUICtr();
    const std::string music = eng::FileUtils::getInstance()->getWritablePath() + look_.music;
    ctr->playBackgroundMusic(music.c_str(), true);
    // Subscribing comes before backToHall, so the panel is already listening when the hall
    // connection starts.
    hall_.add();
    session_.add();
    runOpening();
    for (RoomSprite* tile : tiles_) {
        if (tile) tile->updateBaoOrLock();
    }
    backToHall();
}

void ChooseRoomPanel::runOpening() { BaseTouchPanel::activate(); }

void ChooseRoomPanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect(look_.closeSound, false, false);
    deactivate();
    UICtr* ctr = UICtr::shareUICtr();
    ctr->playBackgroundMusic("music_chooseRoom.mp3", true);
    if (auto* station = ctr->find<DRBasePanelDelegate>(UILK_TolvaneYiZhanPanel)) {
        if (!station->isActivate()) station->activate();
    }
    backToHall();
}

// Undoes what opening set up. Resetting the touch listener after its removal lets a second call
// pass over it.
void ChooseRoomPanel::afterScale() {
    hall_.remove();
    session_.remove();
    if (spinner_) spinner_->deactivate();
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    setVisible(false);
}

void ChooseRoomPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void ChooseRoomPanel::closeSpinner() {
    if (spinner_) spinner_->deactivate();
}

void ChooseRoomPanel::tileTapped(int roomType, bool withEvent) {
    // The range check guards the array index: type 1 reads entry 0 and type 4 reads entry 3.
    if (withEvent && roomType >= 1 && roomType <= 4) PlatformAPI::TDSDEvent(look_.tapEvents[roomType - 1]);
    UICtr::playEffectAtWritePath(look_.tapSound, false, false);
    UICtr* ctr = UICtr::shareUICtr();
    // The event and the sound have already gone out here; only the connection work is held back
    // when this panel is not the one registered under the game's key or is not active.
    if (ctr->getLayerByKey(game_->roomsKey) != this || !isActivate()) return;
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(1005).c_str());
    // The choice is stored before the connections change, so it is in place when login starts.
    setChooseType(roomType);
    COnlineServer::sharedOnlineServer()->closeConnect();
    CLoginServer::sharedLoginServer()->connectToLoginServer();
}

// Takes the lowest room that fits: with rooms of 0 to 1000 and 1000 to 5000, gold 1000 picks the
// first. Types without settings are skipped, and room 4 is the fallback, taken without comparing
// its limits.
void ChooseRoomPanel::chooseFitRoom(eng::Ref*) {
    const long long gold = Player::currentPlayer()->getGameGold();
    int choice = 4;
    for (int type = 1; type <= 3; ++type) {
        const BettingRoomCfg* room = game_->room(type);
        if (!room) continue;
        if (room->RoomTopLim < 0 || (room->RoomBtmLim <= gold && gold <= room->RoomTopLim)) {
            choice = type;
            break;
        }
    }
    setChooseType(choice);
    COnlineServer::sharedOnlineServer()->closeConnect();
    CLoginServer::sharedLoginServer()->connectToLoginServer();
}

void ChooseRoomPanel::rankBtnTouched(eng::Ref*) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr::shareUICtr()->openPanel(game_->rankKey);
}

// Later listeners read the money push too.
bool ChooseRoomPanel::onMessage(int id, MsgParam& param) {
    using Route = ScreenRoute<ChooseRoomPanel>;
    // Built once and shared by all panels, so the route names a method and the panel itself is
    // passed in on each call.
    static const Route kRoutes[] = {
        Route::reply<&ChooseRoomPanel::onMoneyRefresh>(HallMsg::MoneyRefresh, Route::kPassOn),
    };
    return routeMessage(*this, kRoutes, id, param);
}

void ChooseRoomPanel::onMoneyRefresh(const NetCmd_MoneyRefresh& money) {
    Player* me = Player::currentPlayer();
    me->setGameGold(saturateToInt(money.gold));
    me->setRechargeCom(saturateToInt(money.rechargeFen));
    me->setDimondNum(saturateToInt(money.diamonds));
    // The level is worked out from the recharge sum as received, not from the narrowed int,
    // together with the player's present type.
    me->setUserType(VipLevel::fromRecharge(money.rechargeFen, me->getUserType()));
    for (RoomSprite* tile : tiles_) {
        if (tile) tile->updateBaoOrLock();
    }
    UICtr* ctr = UICtr::shareUICtr();
    // The lobby is redrawn only while it is active, and after the player's values are set.
    if (ctr->isLayerActive(UILK_ChooseRoomLayer)) {
        if (auto* lobby = ctr->find<LobbyScreen>(UILK_ChooseRoomLayer)) lobby->updateView();
    }
}

} // namespace betting
