#include "data/CannonTypes.h"

#include "data/GlobalParamConfig.h"
#include "engine/base/Log.h"

namespace {

using F = CannonFamily;
using G = CannonGroup;

// A row written as a sentence: Kind(type, family, group).barrel(...).sound(...) ...
struct Kind : CannonTypeRow {
    Kind(int t, F f, G g) {
        type = t;
        family = f;
        group = g;
    }
    Kind& art(BarrelNum b, const char* picture, float anchorY, eng::Vec2 at) {
        barrel = b;
        node.barrel = picture;
        node.barrelAnchorY = anchorY;
        node.barrelAt = at;
        return *this;
    }
    Kind& platform(const char* picture, eng::Vec2 at) {
        node.platform = picture;
        node.platformAt = at;
        return *this;
    }
    Kind& spirals() {
        node.spirals = true;
        return *this;
    }
    Kind& barrelLoop(const char* pattern, int first, int last, float delay, bool hidden = false) {
        node.barrelLoop = {pattern, first, last, delay};
        node.barrelHidden = hidden;
        return *this;
    }
    Kind& levelMenu(eng::Vec2 add, eng::Vec2 minus, eng::Vec2 sw) {
        node.levelMenu = true;
        node.add = add;
        node.minus = minus;
        node.sw = sw;
        return *this;
    }
    Kind& label(eng::Vec2 at, const char* plate = nullptr) {
        node.label = at;
        node.labelPlate = plate;
        return *this;
    }
    Kind& energy(const char* button, int release) {
        energyButton = button;
        energyRelease = release;
        return *this;
    }
    Kind& sound(const char* s) {
        fireSound = s;
        return *this;
    }
    Kind& idle(bool onBuild, bool afterShot, bool afterReplay) {
        idleOnBuild = onBuild;
        idleAfterShot = afterShot;
        idleAfterReplay = afterReplay;
        return *this;
    }
    Kind& muzzleAt(float own, float replay) {
        muzzle = own;
        replayMuzzle = replay;
        return *this;
    }
    Kind& lift(float dy) {
        muzzleLift = dy;
        return *this;
    }
    Kind& fires(CannonFiring f) {
        firing = f;
        return *this;
    }
    Kind& flight(float seconds) {
        flightSeconds = seconds;
        return *this;
    }
    Kind& gold(bool needsNone, bool costsNone) {
        needsNoGold = needsNone;
        costsNoGold = costsNone;
        return *this;
    }
    // The kind's cannon item, which also grants it from the backpack.
    Kind& item(int id, bool expires) {
        cannonItem = grantItem = id;
        itemExpires = expires;
        return *this;
    }
    // A backpack item that grants the kind without being its cannon item.
    Kind& grantedBy(int id) {
        grantItem = id;
        return *this;
    }
    Kind& skillItems(int first, int last) {
        firstSkillItem = first;
        lastSkillItem = last;
        return *this;
    }
    Kind& switches(const char* name, const char* icon, bool locked, bool inMatches, bool equipsByKind) {
        switchEntry = {name, icon, locked, inMatches, equipsByKind};
        return *this;
    }
    Kind& offers(CannonOffer o, const char* productId = "105") {
        offer = o;
        product = productId;
        return *this;
    }
    Kind& pushedAs(CannonPush p) {
        pushed = p;
        return *this;
    }
    Kind& hidesAim() {
        hidesPreciseAim = true;
        return *this;
    }
};

using P = CannonPush;
using O = CannonOffer;

constexpr float kTop = CannonTypeRow::kAtBarrelTop;
// The level buttons of most owned cannons.
const eng::Vec2 kAdd(157, 37), kMinus(25, 37), kSwitch(90, 33);

const CannonTypeRow* rows(size_t& count) {
    static const CannonTypeRow kRows[] = {
        Kind(CANNON_NORMAL, F::NORMAL, G::NORMAL).platform("PaoTai.png", {90, 0}).levelMenu({165, 43}, {17, 43}, kSwitch)
            .switches("font_putongpao.png", "putongpaoIcon.png", false, true, true).pushedAs(P::PLAIN),
        Kind(CANNON_SCATTER_CRAB, F::SCATTER, G::CRAB_TIMED)
            .art(BARREL_SCATTER, "sdpg_w_0.png", 0.23f, {90, 25}).platform("sdps_w_0.png", {90, -30}).label({91, 23})
            .sound("sandan.mp3").idle(true, true, true).muzzleAt(75, 75).pushedAs(P::PLAIN),
        Kind(CANNON_ICE_TIMED, F::ICE, G::TIMED)
            .art(BARREL_ICE, "hbp_w1_0.png", 0.26f, {90, 37}).label({91, 35})
            .sound("shoot_ice_%d.mp3").idle(true, true, false).muzzleAt(70, 70).pushedAs(P::PLAIN),
        Kind(CANNON_SAKURA_TIMED, F::SAKURA, G::TIMED)
            .art(BARREL_SAKURA, "yhp_w1_0.png", 0.42f, {90, 34}).label({91, 35})
            .sound("shoot_sakura_%d.mp3").idle(true, true, true).muzzleAt(70, 70).pushedAs(P::PLAIN),
        Kind(CANNON_SAKURA, F::SAKURA, G::OWNED)
            .art(BARREL_SAKURA, "yhp_w1_0.png", 0.27f, {90, 33}).levelMenu({165, 43}, {17, 43}, kSwitch).label({91, 32})
            .sound("shoot_sakura_%d.mp3").idle(true, true, true).muzzleAt(70, 70).item(2, false)
            .switches("font_yinghuapao.png", "yinghuapaoIcon.png", false, true, true).offers(O::VIP_PANEL)
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_SCATTER, F::SCATTER, G::SKILL_TIMED)
            .art(BARREL_SCATTER, "sdpg_w_0.png", 0.23f, {90, 25}).platform("sdps_w_0.png", {90, -30}).label({91, 23})
            .sound("sandan.mp3").idle(true, true, true).muzzleAt(75, 75).grantedBy(1).skillItems(501, 517)
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_ICE, F::ICE, G::OWNED)
            .art(BARREL_ICE, "hbp_w1_0.png", 0.26f, {90, 37}).levelMenu(kAdd, kMinus, kSwitch).label({91, 35})
            .sound("shoot_ice_%d.mp3").idle(true, true, false).muzzleAt(70, 70).item(3, true)
            .switches("font_hanbingpao.png", "hanbingpaoIcon.png", true, true, true).offers(O::STORE, "101")
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_TRACKING_FIXED, F::TRACKING, G::FIXED)
            .art(BARREL_TRACKING, "shandianqiu_1.png", 0.5f, {90, 115}).platform("gzpg_0.png", {90, -5})
            .barrelLoop("shandianqiu_%d.png", 1, 8, 0.1f, true).label({90, 53})
            .idle(true, false, true).muzzleAt(70, 70),
        Kind(CANNON_TRACKING, F::TRACKING, G::OWNED)
            .art(BARREL_TRACKING, "shandianqiu_1.png", 0.5f, {90, 115}).platform("gzpg_0.png", {90, -5})
            .barrelLoop("shandianqiu_%d.png", 1, 8, 0.1f, true).levelMenu({157, 20}, {23, 20}, kSwitch).label({90, 53})
            .idle(true, false, true).muzzleAt(70, 70).grantedBy(4)
            .switches("font_genzhongpao.png", "genzhongpaoIcon.png", true, true, false),
        Kind(CANNON_ELECTRO_TIMED, F::ELECTRO, G::TIMED)
            .art(BARREL_ELECTRO, "dcpg_w_0.png", 0.3f, {90, 37}).platform("dcp_di.png", {90, -20}).label({91, 35})
            .sound("shoot_rail_%d.mp3").idle(true, true, true).pushedAs(P::PLAIN),
        Kind(CANNON_ELECTRO, F::ELECTRO, G::OWNED)
            .art(BARREL_ELECTRO, "dcpg_w_0.png", 0.3f, {90, 35}).platform("dcp_di.png", {90, -5})
            .levelMenu(kAdd, kMinus, kSwitch).label({91, 35}).energy("Dcp_Tb_5.png", 1)
            .sound("shoot_rail_%d.mp3").idle(true, true, true).item(5, true)
            .switches("font_dcp.png", "dcp_Icon.png", true, true, true).offers(O::STORE, "102")
            .pushedAs(P::AT_ITEM_LEVEL),
        // Two kinds the seat has no node for; their bullets leave closer to the cannon.
        Kind(11, F::NONE, G::NONE).muzzleAt(50, 50),
        Kind(12, F::NONE, G::NONE).muzzleAt(50, 50).grantedBy(6),
        Kind(CANNON_LASER_TIMED, F::LASER, G::TIMED)
            .art(BARREL_LASER, "lsp_w1_0.png", 0.286f, {90, 35}).label({91, 35})
            .sound("shoot_ray_%d.mp3").idle(true, true, true),
        Kind(CANNON_LASER, F::LASER, G::OWNED)
            .art(BARREL_LASER, "lsp_w1_0.png", 0.286f, {90, 35}).levelMenu(kAdd, kMinus, {90, 25}).label({91, 35})
            .energy("Lsp_tb_10.png", 3).sound("shoot_ray_%d.mp3").idle(true, true, true).lift(-5).item(7, true)
            .switches("font_lsp.png", "lsp_Icon.png", true, true, true).offers(O::STORE, "103")
            .pushedAs(P::AT_ITEM_LEVEL),
        // While its beam fires the laser cannon keeps the laser barrel and art, without buttons.
        Kind(CANNON_LASER_BEAM, F::LASER_BEAM, G::BEAM)
            .art(BARREL_NONE, "lsp_w1_0.png", 0.286f, {90, 35}).label({91, 35})
            .sound(nullptr).muzzleAt(-10, -10).fires(CannonFiring::ONCE_HOLDING_TOUCH),
        Kind(CANNON_COMBO_TIMED, F::COMBO, G::TIMED)
            .art(BARREL_COMBO, "ljp_w1_1_2_3_0.png", 0.232f, {90, 37}).platform("ljp_di.png", {90, -20}).label({91, 35})
            .sound("shoot_bow_1.mp3").idle(true, true, true),
        Kind(CANNON_COMBO, F::COMBO, G::OWNED)
            .art(BARREL_COMBO, "ljp_w1_1_2_3_0.png", 0.29f, {90, 35}).platform("ljp_di.png", {90, -5})
            .levelMenu(kAdd, kMinus, kSwitch).label({91, 35})
            .sound("shoot_bow_1.mp3").idle(true, true, true).muzzleAt(5, 5).lift(-5)
            .fires(CannonFiring::EVERY_UPGRADE_INTERVAL).item(9, true)
            .switches("font_ljp.png", "ljp_Icon.png", true, false, true).pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_HURRICANE_TIMED, F::HURRICANE, G::TIMED)
            .art(BARREL_HURRICANE, "jfp_w1_0.png", 0.26f, {90, 37}).platform("dcp_di.png", {90, -20}).label({91, 35})
            .sound("shoot_wind_%d.mp3").idle(true, true, true).muzzleAt(60, 60),
        Kind(CANNON_HURRICANE, F::HURRICANE, G::OWNED)
            .art(BARREL_HURRICANE, "jfp_w1_0.png", 0.3f, {90, 35}).platform("dcp_di.png", {90, -5})
            .levelMenu(kAdd, kMinus, kSwitch).label({91, 35}).energy("jfpEnergyIcon.png", 2)
            .sound("shoot_wind_%d.mp3").idle(true, true, true).muzzleAt(60, 60).item(8, true)
            .switches("font_jfp.png", "jfp_Icon.png", true, true, true).offers(O::STORE, "104")
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_DRILL, F::DRILL, G::SKILL_SHOT)
            .art(BARREL_DRILL, "ztp_pg_0.png", 0.23f, {90, 23}).platform("ztp_ps_0.png", {90, -30}).spirals()
            .label({91, 23}, "ztp_levelBg.png").sound("cast_drill.mp3")
            .fires(CannonFiring::ONCE).flight(2.5f).gold(true, true).skillItems(537, 553)
            .pushedAs(P::AT_ITEM_LEVEL).hidesAim(),
        Kind(CANNON_DRILL_CRAB, F::DRILL, G::CRAB_SHOT)
            .art(BARREL_DRILL, "ztp_pg_0.png", 0.23f, {90, 23}).platform("ztp_ps_0.png", {90, -30}).spirals()
            .label({91, 23}, "ztp_levelBg.png").sound("cast_drill.mp3")
            .fires(CannonFiring::ONCE).flight(2.5f),
        Kind(CANNON_FIRE, F::FIRE, G::SKILL_TIMED)
            .art(BARREL_FIRE, "hyp_ps_daiJi_0.png", 0.23f, {90, 25}).platform("sdps_w_0.png", {90, -5}).label({91, 35})
            .sound("shoot_fire_%d.mp3").idle(true, true, false).muzzleAt(10, kTop)
            .fires(CannonFiring::EVERY_HALF_INTERVAL).gold(true, true).skillItems(519, 535),
        Kind(CANNON_FIRE_CRAB, F::FIRE, G::CRAB_TIMED)
            .art(BARREL_FIRE, "hyp_ps_daiJi_0.png", 0.23f, {90, 25}).platform("sdps_w_0.png", {90, -5}).label({91, 35})
            .sound("shoot_fire_%d.mp3").idle(true, true, false).muzzleAt(10, kTop),
        Kind(CANNON_VORTEX, F::VORTEX, G::SKILL_SHOT)
            .art(BARREL_VORTEX, "wlp_ps_daiJi_0.png", 0.23f, {90, 25}).platform("ztp_ps_0.png", {90, -30}).spirals()
            .label({90, 23}).sound("cast_vortex.mp3").muzzleAt(40, 10)
            .fires(CannonFiring::ONCE_HOLDING_TOUCH).gold(true, true).skillItems(555, 571).hidesAim(),
        Kind(CANNON_VORTEX_CRAB, F::VORTEX, G::CRAB_SHOT)
            .art(BARREL_VORTEX, "wlp_ps_daiJi_0.png", 0.23f, {90, 25}).platform("ztp_ps_0.png", {90, -30}).spirals()
            .label({90, 23}).sound("cast_vortex.mp3").muzzleAt(40, 10)
            .fires(CannonFiring::ONCE_HOLDING_TOUCH).gold(false, true),
        Kind(CANNON_BOMB, F::BOMB, G::OWNED)
            .art(BARREL_BOMB, "zdp_pg_w_0.png", 0.23f, {90, 23}).barrelLoop("zdp_pg_w_%d.png", 0, 12, 0.06f)
            .levelMenu(kAdd, kMinus, kSwitch).label({91, 23})
            .sound("shoot_bomb_1.mp3").idle(true, false, false).muzzleAt(70, kTop)
            .fires(CannonFiring::BOMB_TIMER).item(13, false)
            .switches("font_zhaDanPao.png", "zhaDanPaoIcon.png", true, false, false).offers(O::UPGRADE_PANEL)
            .pushedAs(P::AT_ITEM_LEVEL).hidesAim(),
        // The crab-catching launchers, by the crab items that give them.
        Kind(50, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(204, 204),
        Kind(52, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(211, 211),
        Kind(53, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(212, 212),
        Kind(54, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(213, 213),
        Kind(55, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(214, 214),
        Kind(56, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(215, 215),
        Kind(57, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(216, 216),
        Kind(58, F::CRAB_LAUNCHER, G::LAUNCHER).skillItems(217, 217),
    };
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

// Calls `match` on every row until it returns true; the row it stopped at, or null.
template <class Match>
const CannonTypeRow* findRow(Match match) {
    size_t n = 0;
    const CannonTypeRow* all = rows(n);
    for (size_t i = 0; i < n; ++i) {
        if (match(all[i])) return &all[i];
    }
    return nullptr;
}

} // namespace

const CannonTypeRow& CannonTypes::row(int type) {
    static const CannonTypeRow kNone;
    const CannonTypeRow* r = findRow([type](const CannonTypeRow& k) { return k.type == type; });
    return r ? *r : kNone;
}

int CannonTypes::typeOfItem(int itemId) {
    const CannonTypeRow* r = findRow([itemId](const CannonTypeRow& k) {
        return (k.cannonItem != 0 && k.cannonItem == itemId) || (itemId >= k.firstSkillItem && itemId <= k.lastSkillItem);
    });
    return r ? r->type : CANNON_NORMAL;
}

bool CannonTypes::isTimed(int type) {
    const CannonGroup g = groupOf(type);
    return g == CannonGroup::TIMED || g == CannonGroup::SKILL_TIMED || g == CannonGroup::CRAB_TIMED;
}

bool CannonTypes::isSkill(int type) {
    const CannonGroup g = groupOf(type);
    return g == CannonGroup::SKILL_TIMED || g == CannonGroup::SKILL_SHOT;
}

bool CannonTypes::isCrab(int type) {
    const CannonGroup g = groupOf(type);
    return g == CannonGroup::CRAB_TIMED || g == CannonGroup::CRAB_SHOT;
}

bool CannonTypes::isSkillItem(int itemId) {
    const CannonTypeRow& r = row(typeOfItem(itemId));
    return isSkill(r.type) && itemId >= r.firstSkillItem && itemId <= r.lastSkillItem;
}

int CannonTypes::itemOfType(int type) {
    const int item = row(type).cannonItem;
    return item != 0 ? item : 2;
}

int CannonTypes::typeGrantedByItem(uint32_t itemId) {
    const CannonTypeRow* r = findRow([itemId](const CannonTypeRow& k) {
        return k.grantItem > 0 && static_cast<uint32_t>(k.grantItem) == itemId;
    });
    return r ? r->type : 0;
}

float CannonTypes::firingInterval() {
    const GlobalParamConfig* param = GlobalParamList::getConfigByName("bulletTimeInterval");
    if (!param) {
        // The cannons' usual firing interval.
        eng::log("no global parameter bulletTimeInterval: 0.33 s between shots");
        return 0.33f;
    }
    return static_cast<float>(param->paramValue / 1000.0);
}
