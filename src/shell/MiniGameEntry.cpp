/*
 * Sends room-entry requests for mini-games and turns each reply into an open table or a message to
 * the player. A request takes its room type from the room choice screen, or from the open table
 * after a reconnection. The reply is matched to its game by entry id and session, then goes by
 * status: zero leads to openTable, anything else to a tip. Screens are looked up by layer key at
 * each step and none is kept, since a panel can close between request and reply.
 */
#include "shell/MiniGameEntry.h"

#include <cstdio>
#include <string>

#include "engine/base/Director.h"
#include "net/CDrenakServer.h"
#include "net/OnlineSession.h"
#include "net/PayloadReader.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "shell/BettingTableScreen.h"
#include "shell/GameRows.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/MiniGameRoomsScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Not enough gold, and gold above the room's limit.
constexpr uint32_t kGoldTooLow = 9113;
constexpr uint32_t kGoldTooHigh = 9114;

// The room type travels as one byte, so callers must pass a value from 0 to 255.
void sendEnter(const MiniGameEntry::Game& game, int roomType) {
    NetCmd_EnterGameRoom request;
    request.roomType = static_cast<uint8_t>(roomType);
    game.session()->sendOnlineRecord(game.enterId, request);
    char line[80];
    std::snprintf(line, sizeof line, "UICtr: entering mini-game %d, room type %d (%d)", static_cast<int>(game.game),
                  roomType, game.enterId);
    UICtr::MyLog(line);
}

void activateIfClosed(UICtr& ctr, int key) {
    auto* panel = ctr.find<DRBasePanelDelegate>(key);
    if (panel && !panel->isActivate()) panel->activate();
}

void deactivateIfOpen(UICtr& ctr, int key) {
    auto* panel = ctr.find<DRBasePanelDelegate>(key);
    if (panel && panel->isActivate()) panel->deactivate();
}

} // namespace

// The same key is looked up through two interfaces: the panel tells whether the table is open, the
// room screen gives its room type. If either lookup fails, no request is sent.
void MiniGameEntry::reenterTable(const Game& game) {
    auto* table = ctr_.find<DRBasePanelDelegate>(game.tableKey);
    auto* room = ctr_.find<RoomScreen>(game.tableKey);
    if (table && room && table->isActivate()) {
        sendEnter(game, room->getRoomType());
        return;
    }
    TipPanel::showTipPanel(LoadingCircleLayer::kTimeOutText, &ctr_, callfuncO_selector(&UICtr::justShowTitleLayer),
                           TipPanelType_OK);
}

void MiniGameEntry::sendEnterRequest(const Game& game) {
    auto* rooms = ctr_.find<MiniGameRoomsScreen>(game.roomsKey);
    if (!rooms || !ctr_.isLayerActive(game.roomsKey)) return;
    sendEnter(game, rooms->getChooseType());
    if (game.betting) game.session()->sendOnlineRecord(NetCmd_BackpackList());
}

// Replies with an unknown id, for the hall, or from another session are ignored without a log line
// or message.
void MiniGameEntry::onEnterReply(int id, MsgParam& param) {
    const Game* game = games::byEnterId(id);
    // A room entry counts only from its own game's session.
    if (!game || game->game == GAME_ID_HALL || param.server != game->session()) return;
    // The spinner closes before the status is examined, so an acceptance and a refusal both end
    // it.
    if (game->betting) {
        if (auto* rooms = ctr_.find<MiniGameRoomsScreen>(game->roomsKey)) rooms->closeSpinner();
    }
    if (param.status == 0) {
        if (param.payloadLen <= 0) logDroppedMessage(id, param.payloadLen);
        // An empty payload short-circuits past openTable; an unreadable head makes openTable
        // return false. Both end in dropAsAnswer.
        if (param.payloadLen <= 0 || !openTable(*game, id, param)) param.server->dropAsAnswer();
        return;
    }
    char line[80];
    std::snprintf(line, sizeof line, "UICtr: room entry %d refused with status %u", id, param.status);
    UICtr::MyLog(line);
    if (param.status == kGoldTooLow) {
        if (game->betting) restoreRoomChoice(*game);
        TipPanel::showTipPanel(UICtr::getMLWById(1003).c_str(), &ctr_, callfuncO_selector(&UICtr::tipGoldNoEnough),
                               TipPanelType_OKAtOnce);
        return;
    }
    if (param.status == kGoldTooHigh) {
        if (game->betting) restoreRoomChoice(*game);
        // Checked after restoreRoomChoice, because the offer to pick a fitting room needs an open
        // room choice. Otherwise the plain message below is shown.
        if (game->betting && ctr_.isLayerActive(game->roomsKey)) {
            const std::string text = UICtr::getMLWById(1013) + "\n" + UICtr::getMLWById(1014);
            UICtr& ctr = ctr_;
            const int roomsKey = game->roomsKey;
            // The room choice is looked up when the player confirms, not kept.
            TipPanel::showTPNew(
                text.c_str(),
                [&ctr, roomsKey](eng::Ref* sender) {
                    if (!ctr.isLayerActive(roomsKey)) return;
                    if (auto* rooms = ctr.find<MiniGameRoomsScreen>(roomsKey)) rooms->chooseFitRoom(sender);
                },
                TipPanelType_OKCancel);
            return;
        }
        TipPanel::showTipPanel(UICtr::getMLWById(1004).c_str(), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
}

// The head is read before any panel is closed, so a cut-short acceptance leaves the player's
// screens as they were. Only betting games have their head read here.
bool MiniGameEntry::openTable(const Game& game, int id, MsgParam& param) {
    NetCmd_EnterGameRoomHead head;
    if (game.betting && !readMessage(param, head, id)) return false;
    deactivateIfOpen(ctr_, UILK_ChooseRoomLayer);
    deactivateIfOpen(ctr_, game.roomsKey);
    // The table is built by its key's row; a game without one has no table to show.
    eng::Node* node = ctr_.panelAt(game.tableKey);
    auto* table = dynamic_cast<DRBasePanelDelegate*>(node);
    // Also covers a null node, since dynamic_cast of null gives null. The result is still true:
    // the reply was complete, so it counts as answered.
    if (!table) {
        char line[80];
        std::snprintf(line, sizeof line, "UICtr: no table under key %d for room entry %d", game.tableKey, id);
        UICtr::MyLog(line);
        return true;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    node->setPosition(win.width / 2, win.height / 2);
    // Seat and room type are set before activate, so the table already has them while it opens.
    if (game.betting) {
        if (auto* betting = dynamic_cast<BettingTableScreen*>(node)) {
            betting->setMyPos(head.seat);
            betting->setRoomType(head.roomType);
        }
    }
    table->activate();
    // The table may have left the map while it opened; the reply goes to what is registered now.
    if (auto* delegate = ctr_.find<CDrenakServerDelg>(game.tableKey)) delegate->onMessage(id, param);
    return true;
}

// Closes the table first, then reopens the general room layer and the game's own room choice.
// Panels already in the wanted state are left alone.
void MiniGameEntry::restoreRoomChoice(const Game& game) {
    deactivateIfOpen(ctr_, game.tableKey);
    activateIfClosed(ctr_, UILK_ChooseRoomLayer);
    activateIfClosed(ctr_, game.roomsKey);
}
