#include "fishing/table/TableSeatItems.h"

#include "data/GlobalParamConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonMessages.h"
#include "fishing/cannon/CannonSprite.h"
#include "fishing/fish/FishSprite.h"
#include "fishing/table/TableItemButton.h"
#include "net/msg/TableMsgs.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <vector>

namespace {

void showBox(const char* text) { TipPanel::showTipPanel(text, nullptr, nullptr, static_cast<TipPanelType>(0)); }

// A null button is skipped, so callers can pass on whatever the table returns.
void refresh(TableItemButton* button) {
    if (button) button->updateCount();
}

// The vortex of the alloy drill and of the seven warheads, by item id or bullet kind.
struct Vortex {
    // Either number finds the row. The item ids (204 to 217) and the bullet kinds (50 to 58) must
    // not overlap, or a lookup would stop at the wrong row.
    int item, bullet;
    const char* frames; // null: the first picture stays
    int first, last;
    float scale;
    int z;
    float seconds;
};

// The first row with a matching number wins, so 213 and 54 both give the row with scale 3.0. The
// result refers to static data and stays valid after the call.
const Vortex& vortexOf(int itemOrBulletType) {
    static const Vortex kVortices[] = {
        {204, 50, "ssdw_%d.png", 1, 14, 2.0f, 0, 1.2f},
        {211, 52, "hjdt_show_hbao_%d.png", 0, 22, 3.5f, 6, 1.38f},
        {212, 53, "hjdt_show_hlie_%d.png", 0, 22, 3.3f, 6, 1.38f},
        {213, 54, "hjdt_show_hzh_%d.png", 0, 22, 3.0f, 6, 1.38f},
        {214, 55, "hjdt_show_hbian_%d.png", 0, 22, 2.8f, 6, 1.38f},
        {215, 56, "hjdt_show_hju_%d.png", 0, 22, 2.5f, 6, 1.38f},
        {216, 57, "hjdt_show_hne_%d.png", 0, 22, 2.3f, 6, 1.38f},
        {217, 58, "hjdt_show_hci_%d.png", 0, 22, 2.0f, 6, 1.38f},
    };
    // Numbers without a row, such as 205 to 210, get a still picture at scale 1 for 1.38 seconds.
    static const Vortex kOther = {0, 0, nullptr, 0, 0, 1.0f, 6, 1.38f};
    for (const Vortex& v : kVortices) {
        if (v.item == itemOrBulletType || v.bullet == itemOrBulletType) return v;
    }
    return kOther;
}

// My reply's items by their ids.
enum class ItemUse { FREEZE_BOMB, PRECISE_AIM, CONCH, DRILL_SHOT, SKILL_CANNON, ITEM_PACK, NOTHING };

// Both ends of a range belong to it: 204 and 217 are drill shots, 218 is NOTHING. The ranges do
// not overlap, so their order does not matter.
ItemUse useOf(int itemId) {
    static const struct {
        int first, last;
        ItemUse use;
    } kItems[] = {
        {201, 201, ItemUse::FREEZE_BOMB}, {202, 202, ItemUse::PRECISE_AIM},  {203, 203, ItemUse::CONCH},
        {204, 217, ItemUse::DRILL_SHOT},  {501, 535, ItemUse::SKILL_CANNON}, {901, 915, ItemUse::ITEM_PACK},
    };
    for (const auto& k : kItems) {
        if (itemId >= k.first && itemId <= k.last) return k.use;
    }
    return ItemUse::NOTHING;
}

} // namespace

// --- 45005 and 44006 -----------------------------------------------------------------------------

void TableSeatItems::onOtherCannonLevel(const NetCmd_OtherCannonLevel& rec) {
    if (CannonSprite* c = table_.getCannonByPos(table_.getGamePosByServerPos(rec.seat))) {
        c->setLevel(static_cast<int>(rec.level));
    }
}

void TableSeatItems::stopMyFiring() {
    if (CannonSprite* mine = table_.getMyCannon()) mine->endShot();
    table_.closeTuoguan();
}

void TableSeatItems::onChangeCannonLevel(const NetCmd_ChangeCannonLevel& rec) {
    CannonSprite* mine = table_.getMyCannon();
    if (!mine) return;
    const int level = static_cast<int>(rec.level);
    // A level that differs from the one shown is just logged; the server's level is set in either
    // case.
    if (mine->getLevel() != level) UICtr::MyLog("NetCmd_ChangeCannonLevel level error");
    mine->setLevel(level);
}

// --- 44057 ---------------------------------------------------------------------------------------

void TableSeatItems::onChangeCannonType(MsgParam& param) {
    // Status 0 confirms a switch the cannon already shows, so energy and the player's cannon type
    // are all that is updated. Any other status undoes the switch with the data of the record.
    CannonSprite* mine = table_.getMyCannon();
    Player* me = Player::currentPlayer();
    NetCmd_ChangeCannonTypeReply rec;
    if (param.status == 0) {
        // A confirmation without a readable record changes nothing.
        if (param.payloadLen <= 0 || !readMessage(param, rec)) return;
        // A confirmation of another cannon than mine is an old one: nothing changes.
        if (!mine || mine->getCannonType() != rec.cannonType) return;
        mine->setCannonEnergyPro(rec.extra, true);
        me->setUseCannonType(static_cast<CANNOT_TYPE>(rec.cannonType));
        return;
    }
    // The text comes before the record is read, so the player sees it even when the refusal
    // carries no usable data.
    showBox("背包异常或尚未获得此炮台，请返回游戏大厅，打开背包查看此炮台。");
    if (!mine) return;
    // A crab's cannon that the server refuses is gone from my cannons.
    if (CannonTypes::isCrab(mine->getCannonType())) CannonSprite::removeOwnedType(mine->getCannonType());
    // The refusal names the cannon I hold at the server: mine becomes that one.
    if (!readMessage(param, rec)) return;
    const auto type = static_cast<CANNOT_TYPE>(rec.cannonType);
    // This call comes while the cannon still has its old type and level; after setCannonType it
    // would meet the new ones.
    mine->setLevelBeforeCannonSwitch();
    mine->setCannonType(type, rec.itemLevel, true, rec.extra);
    mine->setCannonEnergyPro(rec.extra, true);
    me->setUseCannonType(type);
}

// --- 45013 ---------------------------------------------------------------------------------------

void TableSeatItems::onOtherCannonChange(MsgParam& param) {
    // A failed or empty message is dropped before anything is read from it.
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_OtherCannonChange rec;
    if (!readMessage(param, rec)) return;
    const int seat = table_.getGamePosByServerPos(rec.seat);
    CannonSprite* c = table_.getCannonByPos(seat);
    if (!c) return;
    const int kind = rec.kind;
    // The freeze bomb and the conch share the kind field with the cannon types but are no cannons,
    // so they are handled before the cast and the row lookup below.
    if (kind == NetCmd_OtherCannonChange::kKindFreezeBomb) {
        showDPZD(seat);
        return;
    }
    if (kind == NetCmd_OtherCannonChange::kKindConch) {
        throwConch(c, seat, rec.conch.data(), rec.conch.size());
        return;
    }
    const auto type = static_cast<CANNOT_TYPE>(kind);
    // The type's row decides what the message may set: PLAIN switches at level 1 with no energy,
    // AT_ITEM_LEVEL takes level and energy from the record, and NONE does not switch by itself but
    // starts a skill item if the kind is one.
    switch (CannonTypes::row(kind).pushed) {
    case CannonPush::PLAIN: c->setCannonType(type, 1, true, 0); break;
    case CannonPush::AT_ITEM_LEVEL: c->setCannonType(type, rec.itemLevel, true, rec.energy); break;
    case CannonPush::NONE:
        if (CannonTypes::isSkillItem(kind)) c->usePangXieItemById(kind);
        break;
    }
}

bool TableSeatItems::throwConch(CannonSprite* cannon, int screenSeat, const uint8_t* data, size_t len) {
    // The cannon must accept the data first; the throw animation starts only after that, so
    // rejected data shows nothing.
    if (!cannon->setConchPayload(data, len)) return false;
    cannon->throwHailuoAni(static_cast<PlayerPos>(screenSeat));
    return true;
}

// --- 44073 ---------------------------------------------------------------------------------------

bool TableSeatItems::refusesItemUse(uint32_t status) {
    // True means the status is one of the two item refusals, and one of them also shows its text
    // here. For any other status the result is false and no box appears, which leaves the answer
    // to the caller.
    if (status == kWrongItemUse) showBox("道具使用异常！");
    return status == kQuietItemRefusal || status == kWrongItemUse;
}

void TableSeatItems::onUseItem(const NetCmd_UseItemReply& rec) {
    const int itemId = static_cast<int>(rec.itemId);
    Player* me = Player::currentPlayer();
    // One piece leaves the backpack before the switch, so it is taken for ids without a use too,
    // and the button refreshes below come after the change.
    me->deleteBackpackNewsFromItemsID(itemId, 1);
    CannonSprite* mine = table_.getMyCannon();
    const int seat = static_cast<int>(table_.getMyPostion());
    switch (useOf(itemId)) {
    case ItemUse::FREEZE_BOMB:
        showDPZD(seat);
        refresh(table_.getJmzbBtn());
        break;
    case ItemUse::CONCH:
        if (mine) throwConch(mine, seat, rec.data.data(), rec.data.size());
        refresh(table_.getHjhlBtn());
        break;
    case ItemUse::PRECISE_AIM: {
        // Without my cannon there is nothing to aim, and the button is not refreshed either.
        if (!mine) break;
        mine->setIsJihuoGZItem(true);
        mine->showZMZX(false);
        // The aim mode set above is temporary: resetGZItem is scheduled once, 10 seconds later.
        mine->scheduleOnce(&CannonSprite::resetGZItem, 10);
        refresh(table_.getZmzxBtn());
        // The fish last aimed at is aimed at again while it is on the screen.
        const eng::Size screen = table_.getTableScreenSize();
        for (FishSprite* f : table_.getFishVector()) {
            const eng::Vec2 p = f->getPosition();
            // Both tests must hold: the fish has the remembered id, and its position lies strictly
            // inside the screen. A fish exactly on the edge, at x = 0 for example, is passed over.
            if (f->getFishID() != mine->getZmzxFishId() || p.x <= 0 || p.x >= screen.width || p.y <= 0 ||
                p.y >= screen.height) {
                continue;
            }
            mine->setGoalFish(f);
            // The goal is set before the shooting starts, so the first shot already has its fish.
            // The break then ends the search, as one goal is enough.
            mine->startShot(UICtr::getBulletTimInterval());
            break;
        }
        break;
    }
    case ItemUse::DRILL_SHOT:
        // The warhead's button is released: the column's next choice fires that one.
        if (eng::Menu* column = table_.getSsdwMenu()) {
            // The column's children carry their item id as tag. The cast gives null for a missing
            // child or one of another class, and the button step is then left out.
            if (auto* button = dynamic_cast<TableItemButton*>(column->getChildByTag(itemId))) {
                button->setIsBeTouched(false);
                button->updateCount();
            }
        }
        if (mine) mine->shotHJDTByItemIdOrBulletTyoe(true, itemId);
        break;
    case ItemUse::SKILL_CANNON:
        if (mine) mine->usePangXieItemById(itemId);
        break;
    case ItemUse::ITEM_PACK: {
        // The pack's last two (item, count) pairs go into the backpack.
        const ItemConfig* row = ItemList::getItemById(itemId);
        const std::vector<int>* list = row ? &row->AppendageItems : nullptr;
        // Two pairs need four numbers. A missing row or a shorter list is logged and adds nothing,
        // which also keeps n - 4 below from wrapping under zero.
        if (!list || list->size() < 4) {
            eng::log("TableSeatItems: item pack %d lists no two items", itemId);
            break;
        }
        const size_t n = list->size();
        // With six numbers in the list, n is 6: the first call takes entries 2 and 3, the second
        // takes 4 and 5, and entries 0 and 1 are passed over.
        me->addBackpackNewsToVec((*list)[n - 4], (*list)[n - 3], 0, 1, 1);
        me->addBackpackNewsToVec((*list)[n - 2], (*list)[n - 1], 0, 1, 1);
        refresh(table_.getJmzbBtn());
        refresh(table_.getZmzxBtn());
        break;
    }
    case ItemUse::NOTHING: break;
    }
}

// --- the freeze bomb -----------------------------------------------------------------------------

void TableSeatItems::showDPZD(int screenSeat) {
    // Expects a screen seat, not a server seat. An empty seat loses just its banner; the freeze
    // and the pictures still follow.
    if (CannonSprite* c = table_.getCannonByPos(screenSeat)) c->showJMZBS();
    const GlobalParamConfig* freeze = GlobalParamList::getConfigByName("dingpingzhadanTime");
    // The fish are stopped only when the time is known, because the same value schedules their
    // release. Without it they swim on while the bomb and the marks still play.
    if (freeze) {
        for (FishSprite* f : table_.getFishVector()) f->stopByDPZD();
        // A later bomb starts the time again.
        table_.resumeFishsAfter(static_cast<float>(freeze->paramValue) / 1000);
    } else {
        eng::log("TableSeatItems: no global parameter dingpingzhadanTime: the fish are not frozen");
    }

    const eng::Size screen = table_.getTableScreenSize();
    const float cx = screen.width / 2;
    const float cy = screen.height / 2;
    eng::Sprite* bomb = TableArt::sprite("fish_37_0.png");
    bomb->setPosition(cx, 600);
    bomb->setScale(2.5f);
    table_.getTableNode()->addChild(bomb, 7);
    // The bomb shrinks into place for 0.2 seconds, sets off the table's effect, hops once on the
    // spot for 0.3 and stays 1.6, so it is gone after 2.1 seconds.
    bomb->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(0.2f, {cx, cy + 10}), eng::ScaleTo::create(0.2f, 1.3f), nullptr),
        eng::CallFunc::create([this] { table_.playDPZDEffect(); }), eng::JumpBy::create(0.3f, eng::Vec2(), 40, 1),
        eng::DelayTime::create(1.6f), eng::RemoveSelf::create(), nullptr));
    // Four rings of eight lock marks around the centre.
    static const int kDirections[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // The remainder picks the direction and the quotient the ring: i = 13 gives direction 5 (-1,
    // -1) in ring 1. On a 1280 by 720 screen dx is 320 and dy is 230, so that mark stands at (320,
    // 130).
    for (int i = 0; i < 32; ++i) {
        const int k = i % 8;
        const int ring = i / 8;
        eng::Sprite* mark = TableArt::sprite("fishDing1.png");
        const float dx = 160 + ring * screen.width / 8;
        const float dy = 140 + ring * screen.height / 8;
        mark->setPosition(cx + kDirections[k][0] * dx, cy + kDirections[k][1] * dy);
        mark->setVisible(false);
        table_.getTableNode()->addChild(mark, 7);
        TableArt::runIf(mark, TableArt::loopedFrames("fishDing%d.png", 1, 2, 0.18f));
        // The rings appear one after another from the inside, at 0.8, 0.9, 1.0 and 1.1 seconds.
        // Each mark stays 0.9 seconds, so the last ring leaves at 2.0, just before the bomb.
        mark->runAction(eng::Sequence::create(eng::DelayTime::create(0.7f + 0.1f * (ring + 1)), eng::Show::create(),
                                              eng::DelayTime::create(0.9f), eng::RemoveSelf::create(), nullptr));
    }
}

// --- the alloy drill's vortex --------------------------------------------------------------------

void TableSeatItems::justShowSSDWS(const eng::Vec2& point, int itemOrBulletType) {
    // Sound and picture only: no bullet is spent and nothing is sent, so it also suits a vortex
    // that is not mine.
    UICtr::playEffect("ssdw_xuanwo.mp3", false, false);
    eng::Sprite* vortex = TableArt::sprite("ssdw_1.png");
    const Vortex& v = vortexOf(itemOrBulletType);
    vortex->setPosition(point);
    vortex->setScale(v.scale);
    table_.getTableNode()->addChild(vortex, v.z);
    if (v.frames) TableArt::runIf(vortex, TableArt::loopedFrames(v.frames, v.first, v.last, 0.06f));
    // The frame loop has no end of its own; this second action removes the sprite after the row's
    // time.
    vortex->runAction(eng::Sequence::create(eng::DelayTime::create(v.seconds), eng::RemoveSelf::create(), nullptr));
}

void TableSeatItems::showAndKFSSDWS(const eng::Vec2& point, int itemId) {
    // The count drops before the test: with 1 left it becomes 0 and the shot still counts, while a
    // count that falls below zero stops here with no vortex and no report.
    table_.setBulletNum(table_.getBulletNum() - 1);
    if (table_.getBulletNum() < 0) return;
    table_.updateBulletNum();
    justShowSSDWS(point, itemId);

    CannonSprite* mine = table_.getMyCannon();
    const unsigned bulletId = BulletSprite::getNewBulletId();
    // The messages use the point as shownPoint gives it, while the vortex and the distance test
    // below use the point as it came.
    const eng::Vec2 at = table_.shownPoint(point);
    // The target travels as one number, x * 10000 + y with fractions cut: (640.7, 360.2) becomes
    // 6400360. Without a cannon of mine the level is sent as 0.
    CannonMessages::sendShot(mine ? static_cast<uint32_t>(mine->getLevel()) : 0,
                             static_cast<uint8_t>(CannonTypes::typeOfItem(itemId)), bulletId,
                             static_cast<int32_t>(at.x) * 10000 + static_cast<int32_t>(at.y), 1);
    std::vector<uint32_t> hit;
    for (FishSprite* f : table_.getFishVector()) {
        // The reach is measured to the fish's position, not to its hit box, and a fish exactly 250
        // away is outside it.
        if (!f->isVisible() || f->getPosition().distance(point) >= 250) continue;
        hit.push_back(static_cast<uint32_t>(f->getFishID()));
        f->beShotAni(1);
    }
    // Sent after the shot and with the same bullet id, which ties the two together. The list is
    // sent even when no fish was hit.
    CannonMessages::sendHitFish(bulletId, hit);
}
