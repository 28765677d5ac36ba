/*
 * Carries a match entry from the cost check to the seat at the table. A panel first runs the
 * condition check, then asks for the join, which waits for the table's resources before the
 * request goes out. The reply takes one of two ways: a refusal is turned into a message box with a
 * follow-up for its OK button, or a success body is decoded and its players are put at the fishing
 * table. The id of an unfinished match is the state kept between a refusal and the next join. The
 * rest builds shared buttons, frames and texts.
 */
#include "match/MatchJoin.h"

#include "data/NewRoomConfig.h"
#include "data/Player.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "net/COnlineServer.h"
#include "net/msg/MiniGameMsgs.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/MatchTableScreen.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/TableScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdio>

namespace match {

namespace {

UICtr* ctr() { return UICtr::shareUICtr(); }

// The callback is copied into the box's handler, so it outlives this call. An empty one makes OK
// do nothing further here.
void showBox(const std::string& text, TipPanelType type, const std::function<void()>& onOk = nullptr) {
    TipPanel::showTPNew(
        text.c_str(),
        [onOk](eng::Ref*) {
            if (onOk) onOk();
        },
        type);
}

int32_t holding(int32_t kind) {
    const Player* me = Player::currentPlayer();
    if (kind == BS_ConditionItem::kGold) return me->getGameGold();
    if (kind == BS_ConditionItem::kDiamonds) return me->getDimondNum();
    if (kind == BS_ConditionItem::kTrophies) return me->getJiangBeiNum();
    return 0;
}

} // namespace

// Starts at 0 and changes through the returned reference; joinRefusalOf writes it when a 9156
// reply names a match.
int& notOverMatchId() {
    static int id = 0;
    return id;
}

std::string fillIn(int textId, const std::string& value) {
    std::string text = UICtr::getMLWById(textId);
    const size_t d = text.find("%d");
    const size_t s = text.find("%s");
    // A placeholder that is not found gives npos, the largest size_t, so the smaller value is the
    // earlier placeholder, and npos remains only when both are missing. In "Need %d gold" the
    // position is 5, and the two characters there give way to the value.
    const size_t at = d < s ? d : s;
    if (at == std::string::npos) return text;
    return text.substr(0, at) + value + text.substr(at + 2);
}

std::string fillIn(int textId, long long value) { return fillIn(textId, std::to_string(value)); }

// The texts are literals, so the pointer stays valid for the whole run. Callers have to handle
// null for other ids.
const char* eventName(int matchId) {
    switch (matchId) {
    case 21: return "沉船宝藏争夺赛";
    case 22: return "聚能射击技巧赛";
    case 23: return "核金弹头挑战赛";
    case 24: return "京东购物狂欢赛";
    case 31: return "30万金币争夺赛";
    case 32: return "50万金币争夺赛";
    case 33: return "100万金币争夺赛";
    case 34: return "300万金币争夺赛";
    case 61: return "3万金币独揽赛";
    case 62: return "15万金币独揽赛";
    case 63: return "古玩秘宝发掘赛";
    case 64: return "超级炮台扫荡赛";
    default: return nullptr;
    }
}

std::string matchName(int matchId) {
    const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(matchId, 1);
    return row ? row->Name : std::string();
}

bool entryCheckPasses(const std::vector<BS_ConditionItem>& conditions, const EntryTexts& texts) {
    for (const BS_ConditionItem& c : conditions) {
        const int32_t amount = c.amount < 0 ? 0 : c.amount;
        // Holding exactly the amount is enough: 500 against 500 passes, 499 does not.
        if (holding(c.kind) >= amount) continue;
        if (c.kind == BS_ConditionItem::kGold) {
            // Gold and diamonds lead on from the box to their own "not enough" prompt. Trophies
            // below get a plain message with no follow-up.
            showBox(UICtr::getMLWById(texts.gold), TipPanelType_OKAtOnce, [] { ctr()->tipGoldNoEnough(nullptr); });
            return false;
        }
        if (c.kind == BS_ConditionItem::kDiamonds) {
            showBox(UICtr::getMLWById(texts.diamonds), TipPanelType_OKAtOnce,
                    [] { ctr()->tipDiamondNoEnough(nullptr); });
            return false;
        }
        if (c.kind == BS_ConditionItem::kTrophies) {
            showBox(UICtr::getMLWById(texts.trophies), TipPanelType_OK);
            return false;
        }
    }
    return true;
}

void sendJoin(int matchId) {
    NetCmd_JoinMatch join;
    // The id travels as a single byte, so it has to lie within 0..255.
    join.value = static_cast<uint8_t>(matchId);
    COnlineServer* hall = COnlineServer::sharedOnlineServer();
    hall->sendOnlineRecord(join);
    hall->sendOnlineRecord(NetCmd_BackpackList());
}

// The spinner goes up before either path, so it covers the resource load as well as the wait for
// the reply. The match id is captured by value because the load ends after this call has returned.
void joinWhenLoaded(int matchId) {
    if (LoadingCircleLayer* spinner = ctr()->getLoadingCircleLayer()) {
        spinner->activateWithTip(UICtr::getMLWById(10126).c_str());
    }
    if (ctr()->getIsLoadGLRes() != 0) {
        sendJoin(matchId);
        return;
    }
    auto* loading = ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    if (!loading) return; // the spinner's own time-out ends the wait
    // The callback is set before the load starts, so its end cannot be missed. It marks the
    // resources as loaded before sending, which lets later joins take the direct path above.
    loading->setLoadDoneGameLayerCallback([matchId] {
        ctr()->setIsLoadGLRes(1);
        sendJoin(matchId);
    });
    loading->startAsynLoadGameLayer();
}

void closeMatchTable() {
    UICtr* c = ctr();
    auto* table = c->find<TableScreen>(UILK_GameFishingLayer);
    // With no table there is nothing to undo, so the music and the panels stay as they are.
    if (!table) return;
    table->deactivate();
    c->playBackgroundMusic("music_chooseRoom.mp3", true);
    if (auto* lobby = c->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) lobby->activate();
    if (auto* hall = c->find<DRBasePanelDelegate>(UILK_NBisaiPanel)) hall->activate();
}

JoinRefusal joinRefusalOf(uint32_t status, const MsgParam& param, int matchId) {
    // A negative length becomes 0 before the conversion; as a size_t, -1 would turn into a huge
    // length and let the reader run past the payload.
    const size_t length = param.payloadLen > 0 ? static_cast<size_t>(param.payloadLen) : 0;
    // Reads the number that some codes carry at the start of their body. A body shorter than four
    // bytes gives 0, and the box still shows.
    auto firstI32 = [&]() -> long long {
        PayloadReader r(param.payload, length);
        const int32_t v = r.i32();
        return r.ok() ? v : 0;
    };
    auto own = [](std::string text, TipPanelType type) { return JoinRefusal{std::move(text), type, true}; };
    switch (status) {
    case 9101: return own(UICtr::getMLWById(7017), TipPanelType_OK);
    case 9105: return own(fillIn(7015, firstI32()), TipPanelType_OKAtOnce);
    // Here the entry cost comes from the match's room row and not from the reply as for 9105;
    // without a row the text shows 0.
    case 9113: {
        const NewRoomConfig* row = NewRoomList::getConfigByRoomIdOnlineId(matchId, 1);
        return own(fillIn(7015, static_cast<long long>(row ? row->EntryCoins : 0)), TipPanelType_OKAtOnce);
    }
    case 9114: return own(UICtr::getMLWById(7016), TipPanelType_OK);
    case 9124: return own(fillIn(7018, firstI32()), TipPanelType_OKAtOnce);
    case 9144: return own(UICtr::getMLWById(10135), TipPanelType_OK);
    case 9156: {
        PayloadReader body(param.payload, length);
        const uint8_t unfinished = body.u8();
        // Without the byte the code drops to the fallback text, and the stored id keeps its old
        // value.
        if (!body.ok()) break;
        notOverMatchId() = unfinished;
        // The box names the unfinished match from the reply, not the one the player just tried to
        // join.
        return own(fillIn(10133, matchName(unfinished)), TipPanelType_OKAtOnce);
    }
    case 9158:
    case 9175: return own(fillIn(10168, matchName(matchId)), TipPanelType_OK);
    case 9159: return own(UICtr::getMLWById(1053), TipPanelType_OK);
    case 9177: return own(UICtr::getMLWById(11047), TipPanelType_OK);
    default: break;
    }
    return JoinRefusal{UICtr::getMLWById(7019), TipPanelType_OK, false};
}

bool refreshesHall(uint32_t status) { return status == 9158 || status == 9159 || status == 9175 || status == 9177; }

void showJoinRefusal(uint32_t status, const MsgParam& param, int matchId, const std::function<void()>& joinNotOver,
                     const std::function<void()>& refreshHall) {
    // This runs before the box is built, so for 9156 the unfinished match's id is already stored
    // when OK calls joinNotOver.
    const JoinRefusal refusal = joinRefusalOf(status, param, matchId);
    std::function<void()> onOk;
    // A 9156 without its byte has no row of its own, so its OK gets no action and cannot join a
    // match from an older id.
    if (refusal.ownRow) {
        if (status == 9105 || status == 9113) onOk = [] { ctr()->tipGoldNoEnough(nullptr); };
        if (status == 9124) onOk = [] { ctr()->tipDiamondNoEnough(nullptr); };
        if (status == 9156) onOk = joinNotOver;
    }
    showBox(refusal.text, refusal.type, onOk);
    // The refresh is started from here and not from the OK handler, so it does not depend on the
    // player's answer.
    if (refreshHall && refreshesHall(status)) refreshHall();
}

bool seatAtMatchTable(const MsgParam& param) {
    MatchJoinBody join;
    // The body is decoded before any screen is touched, so an unreadable reply leaves the table,
    // the lobby and the hall unchanged.
    if (param.payloadLen <= 0 || !wire::readBody(param.payload, static_cast<size_t>(param.payloadLen), join)) {
        UICtr::MyLog("match: a join body that cannot be read seats nobody");
        return false;
    }
    UICtr* c = ctr();
    auto* table = c->find<TableScreen>(UILK_GameFishingLayer);
    // Remembered now because the pointer is filled in either way below, and a reused table needs
    // other steps than a new one.
    const bool existing = table != nullptr;
    if (!existing) table = c->panelAt<TableScreen>(UILK_GameFishingLayer);
    if (!table) return false;
    table->setRoomType(join.roomType);
    table->setServerPostion(join.mySeat);
    table->setSceneID(0);
    // A reused table may still show cannons from before, so they are hidden before the new players
    // come in.
    if (existing) table->hideAllCannons();
    for (const MatchSeatRecord& s : join.seats) {
        // Only seats 1 to 4 exist at the table; a record with another number is skipped and the
        // others are still seated.
        if (s.seat < 1 || s.seat > 4) continue;
        Player* p = Player::create();
        p->setUserId(static_cast<int>(s.userId));
        p->setSexByNew(s.sexCode);
        p->setIsSetHeadIcon(s.ownHead);
        p->setGameGold(static_cast<int>(s.gold));
        p->setUserType(s.vipLevel);
        p->setLevel(s.level);
        p->setLevelRatio(s.levelRatio);
        p->setNickName(s.nickName);
        table->playerComeIn(p, s.seat, static_cast<int>(s.cannonLevel), static_cast<CANNOT_TYPE>(s.cannonType),
                            s.itemLevel, s.extra);
    }
    // A reused table only ends the player's current shot. A new one is activated here, once its
    // room type and players are set.
    if (existing) {
        table->endMyShot();
    } else {
        table->activate();
    }
    if (auto* lobby = c->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) {
        if (lobby->isActivate()) lobby->deactivate();
    }
    if (auto* hall = c->find<DRBasePanelDelegate>(UILK_NBisaiPanel)) {
        if (hall->isActivate()) hall->deactivate();
    }
    // Handed over last, when the players are seated and the table is up. A table of another type
    // does not get the body.
    if (auto* matchTable = dynamic_cast<MatchTableScreen*>(table)) matchTable->onMatchJoined(param);
    return true;
}

eng::MenuItemSprite* addButton(eng::Menu* menu, const char* normal, const char* pressed, const std::string& caption,
                               const std::string& name, const eng::Vec2& at, const std::function<void()>& onTap) {
    eng::Sprite* up = ScreenArt::sprite(normal);
    eng::Sprite* down = ScreenArt::sprite(pressed);
    // The tap handler is copied into the button, and the click sound plays before it runs.
    auto* item = eng::MenuItemSprite::create(up, down, [onTap](eng::Ref*) {
        UICtr::playEffect("close_wnd.mp3", false, false);
        if (onTap) onTap();
    });
    item->setName(name);
    item->setPosition(at);
    // Art without a size would leave no area to tap and no centre for the caption, so 200 x 70
    // stands in.
    if (item->getContentSize().width < 1) item->setContentSize(eng::Size(200, 70));
    if (!caption.empty()) {
        eng::Label* text = ScreenArt::ttf(caption, 28);
        text->setName(name + "_caption");
        text->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2 + 2);
        item->addChild(text, 2);
    }
    menu->addChild(item);
    return item;
}

// The side pieces sit at -1, so middleZ should be lower than that to keep the plate beneath them.
// The side offset of 540 is 7 more than half the plate's width of 1066, and the upper piece is
// centred on the plate's top edge at 611.5.
eng::Sprite* addMiddleFrame(eng::Node* content, float width, int middleZ) {
    eng::Node* middle = ScreenArt::nine("byfish_bisai_midbg.png", eng::Rect(57, 54, 59, 58), eng::Size(1066, 603));
    middle->setPosition(width / 2, 310);
    content->addChild(middle, middleZ);
    eng::Sprite* down = ScreenArt::sprite("byfish_bisai_decdown.png");
    down->setPosition(width / 2, down->getContentSize().height / 2);
    down->setName("frame_down");
    content->addChild(down, -1);
    eng::Sprite* left = ScreenArt::sprite("byfish_bisai_decleft.png");
    left->setPosition(width / 2 - 540, 310);
    left->setName("frame_left");
    content->addChild(left, -1);
    eng::Sprite* right = ScreenArt::sprite("byfish_bisai_decright.png");
    right->setPosition(width / 2 + 540, 310);
    right->setName("frame_right");
    content->addChild(right, -1);
    eng::Sprite* up = ScreenArt::sprite("byfish_bisai_decup.png");
    up->setPosition(width / 2, 310 + 603.0f / 2);
    up->setName("frame_up");
    content->addChild(up, -1);
    return down;
}

eng::ArmatureDisplay* skeleton(const char* base, int playTimes) {
    const std::string ske = std::string(base) + "_ske.json";
    const std::string tex = std::string(base) + "_tex.json";
    return MediaKit::getNormalDBAnimation(ske.c_str(), tex.c_str(), "", "", playTimes);
}

std::string timeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // The hours are not wrapped at a day: 3725 gives 01:02:05 and 90000 gives 25:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string amountText(int v) {
    char text[64];
    if (v < 10000) {
        std::snprintf(text, sizeof text, "%d", v);
        return text;
    }
    const bool millions = v >= 1000000;
    const int unit = millions ? 1000000 : 10000;
    const int a = v / unit;
    // One decimal, cut and not rounded: 15900 gives a = 1 and b = 5900 / 1000 = 5, so "1.5" and
    // text 11030. For 20300 b is 0 and the decimal is left out, giving "2". Amounts below 10000,
    // negatives included, returned above as plain digits.
    const int b = (v % unit) / (unit / 10);
    const std::string suffix = UICtr::getMLWById(millions ? 11029 : 11030);
    if (b == 0) {
        std::snprintf(text, sizeof text, "%d", a);
    } else {
        std::snprintf(text, sizeof text, "%d.%d", a, b);
    }
    return text + suffix;
}

} // namespace match
