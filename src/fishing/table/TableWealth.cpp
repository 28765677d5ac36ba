/*
 * Carries the hall's messages about my wealth into the player model first and then into whatever
 * the table shows of it. In the handlers that take a raw message, a refusal, an empty payload or
 * an unreadable body ends the work before anything is stored. My cannon, the offer screen and the
 * treasure bubble may be absent, and then just their part is skipped.
 */
#include "fishing/table/TableWealth.h"

#include "data/LotteryConfig.h"
#include "data/Player.h"
#include "data/Saturate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "fishing/cannon/CannonSprite.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "net/msg/TableMsgs.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/RechargeOfferScreen.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdint>
#include <string>

namespace {

constexpr uint32_t kTooRichForFreeGold = 9115;

// The number is widened to 64 bits before it is narrowed: 3 000 000 000 fits uint32_t but not int.
int asInt(uint32_t n) { return saturateToInt(static_cast<int64_t>(n)); }

// The treasure chests from the best down: the lottery row of each tier and its name in the bubble.
struct Chest {
    int tier;
    const char* name;
};
// The order matters: chestReached() returns the first row whose two needs are met, so the best
// tier has to stand first.
constexpr Chest kChests[] = {{5, "[金箱]"}, {4, "[银箱]"}, {3, "[铜箱]"}, {2, "[铁箱]"}, {1, "[木箱]"}};

// The fish and gold a lottery row asks for, false when the row or its two numbers are missing.
bool needs(int row, int64_t& fish, int64_t& gold) {
    const LotteryConfig* config = LotteryList::getLotteryById(row);
    if (!config || config->NeedItemNums.size() < 2) return false;
    fish = config->NeedItemNums[0];
    gold = config->NeedItemNums[1];
    return true;
}

// The best chest the counters reach, or null.
const Chest* chestReached(int64_t fish, int64_t gold) {
    for (const Chest& c : kChests) {
        int64_t needFish = 0;
        int64_t needGold = 0;
        if (needs(c.tier, needFish, needGold) && fish >= needFish && gold >= needGold) return &c;
    }
    return nullptr;
}

} // namespace

void TableWealth::onWealthUpdate(const NetCmd_WealthUpdate& money) {
    Player* me = Player::currentPlayer();
    // The model is written first and the cannon's counters are read back from it, so both show the
    // same amounts.
    me->setWealth(money.gold, money.rechargeFen, money.diamonds);
    if (CannonSprite* mine = table_.getMyCannon()) {
        mine->updateGold(me->getGameGold());
        mine->updateZS(me->getDimondNum());
    }
    table_.updateBcjbBtnVisible();
}

void TableWealth::onReliefGold(MsgParam& param) {
    if (param.status != 0) {
        if (param.status == kTooRichForFreeGold) {
            TipPanel::showTipPanel("对不起，您已经有很多金币了，不能再领取免费金币。", nullptr, nullptr,
                                   static_cast<TipPanelType>(0));
        }
        return;
    }
    if (param.payloadLen <= 0) return;
    NetCmd_GetFreeGold reply;
    if (!readMessage(param, reply)) return;
    // The balance and the countdown are taken over even when nothing was granted; the cannon's
    // counter and the closing of the offer wait for a real grant.
    Player::currentPlayer()->setGameGold(asInt(reply.goldAfter));
    UICtr* ctr = UICtr::shareUICtr();
    // The open offer counts down to the next relief gold.
    if (ctr->isLayerActive(UILK_RechargeTipPanel)) {
        if (auto* offer = ctr->find<RechargeOfferScreen>(UILK_RechargeTipPanel)) {
            offer->setTimeLVisible(true);
            offer->setTimeToRecGold(asInt(reply.secondsToNext));
        }
    }
    if (reply.granted == 0) return;
    if (CannonSprite* mine = table_.getMyCannon()) mine->updateGold(asInt(reply.goldAfter));
    if (ctr->isLayerActive(UILK_RechargeTipPanel)) {
        if (auto* offer = ctr->find<DRBasePanelDelegate>(UILK_RechargeTipPanel)) offer->deactivate();
    }
}

void TableWealth::onCheckBulletNum(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_CheckBulletNumReply reply;
    if (!readMessage(param, reply)) return;
    table_.setBulletNum(reply.shotsLeft);
    table_.setMaxBulletNum(reply.shotsAllowed);
    table_.updateBulletNum();
    if (reply.shotsLeft <= 0) table_.stopBulletCheck();
}

bool TableWealth::onTreasureProgress(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return true;
    // The payload is still unread here, and false tells the caller that the push was not used.
    // Every other way out returns true, a refused or unreadable push included.
    if (UICtr::shareUICtr()->isLayerActive(UILK_LuckyDrawPanel)) return false;
    NetCmd_TreasureProgress push;
    if (!readMessage(param, push)) return true;
    Player* me = Player::currentPlayer();
    // The needs are compared in 64 bits with the full counters; the model gets the gold narrowed
    // to int.
    const int64_t fish = push.fish;
    const int64_t gold = push.gold;
    me->setJinxingFishNum(push.fish);
    me->setJinxingGoldNum(asInt(push.gold));
    const LotteryConfig* first = LotteryList::getLotteryById(1);
    if (first && first->NeedItemNums.size() == 2) {
        me->setIsJinxingFishCondition(fish >= first->NeedItemNums[0]);
        me->setIsJinxingGoldCondition(gold >= first->NeedItemNums[1]);
    }
    table_.changeHaidaoshaItemStatus();
    const Chest* chest = chestReached(fish, gold);
    me->setGameTipIndex(chest ? chest->tier : 0);

    eng::Scale9Sprite* bubble = table_.getLuckyBoxTipBg();
    eng::Label* name = table_.getLuckyBoxTipL();
    if (!bubble || !name) return true;
    // The label keeps the last name after the bubble hides, so the same chest is not announced
    // twice in a row. A different chest reached while the bubble is up gets its turn with a push
    // that comes after it has hidden.
    if (!bubble->isVisible() && chest && name->getString() != chest->name) {
        name->setString(chest->name);
        bubble->setVisible(true);
    }
    if (bubble->isVisible()) {
        // Each push restarts the wait while the bubble is up: shown at second 0 and pushed again
        // at second 3, it hides at second 8. Without the stop the older action would hide it at
        // second 5.
        bubble->stopActionByTag(kTreasureBubbleHideTag);
        eng::Action* hide = eng::Sequence::create(eng::DelayTime::create(kTreasureBubbleSeconds), TableArt::hideIt(),
                                                  nullptr);
        hide->setTag(kTreasureBubbleHideTag);
        bubble->runAction(hide);
    }
    return true;
}
