/*
 * Describes the cannon kinds in one constant table and answers questions about kinds and items
 * from it. A row is a chain of Kind setters; the animation tables it names are lists of Step
 * chains, shared by the kinds of a family, for the idle loop and for the recoil. rows() builds the
 * table on its first call and findRow() scans it from the top, so the first matching row wins.
 * Searches without a match end in a default kind, item or row, never in a null result for the
 * caller. firingInterval() stands apart and reads a global parameter.
 */
#include "data/CannonTypes.h"

#include "data/GlobalParamConfig.h"
#include "engine/base/Log.h"

namespace {

using F = CannonFamily;
using G = CannonGroup;

// A row written as a sentence: Kind(type, family, group).barrel(...).sound(...) ...
struct Kind : CannonTypeRow {
    // The three values that every row must state. The setters below write plain fields and return
    // *this, so they can follow in any order; where two of them write the same field, the later
    // call wins. Kind adds no data members of its own, because the finished chain is copied into a
    // plain CannonTypeRow and anything extra would be cut off there.
    Kind(int t, F f, G g) {
        type = t;
        family = f;
        group = g;
    }
    // The anchor height and position belong to the kind rather than the family: the two hurricane
    // rows share one picture but use 0.26 at {90, 37} and 0.3 at {90, 35}.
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
    // Sets the hidden flag on every call, false unless asked for. The tracking kinds pass true,
    // which fits their idle table: it hides the barrel too.
    Kind& barrelLoop(const char* pattern, int first, int last, float delay, bool hidden = false) {
        node.barrelLoop = {pattern, first, last, delay};
        node.barrelHidden = hidden;
        return *this;
    }
    // The flag and the three button positions are set together, so a row cannot switch the menu on
    // and forget where its buttons go.
    Kind& levelMenu(eng::Vec2 add, eng::Vec2 minus, eng::Vec2 sw) {
        node.levelMenu = true;
        node.add = add;
        node.minus = minus;
        node.sw = sw;
        return *this;
    }
    // Without a second argument the plate is null; the two drill rows are the ones that name a
    // plate picture.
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
    // The first value is for the player's own shots and the second for replayed ones. They may
    // differ, as in the fire rows with 10 and kTop.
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
        // One id feeds two lookups: item(3, true) makes typeOfItem(3) and typeGrantedByItem(3)
        // both answer CANNON_ICE. A grantedBy() later in the same chain would replace the second
        // half only.
        cannonItem = grantItem = id;
        itemExpires = expires;
        return *this;
    }
    // A backpack item that grants the kind without being its cannon item.
    Kind& grantedBy(int id) {
        // Leaves cannonItem alone, so the item grants the kind but does not stand for it:
        // typeGrantedByItem(1) is CANNON_SCATTER, while typeOfItem(1) falls back to CANNON_NORMAL.
        grantItem = id;
        return *this;
    }
    Kind& skillItems(int first, int last) {
        // Both ends belong to the range; a single item is written with the same id twice, as in
        // skillItems(204, 204). Ranges of different rows must not overlap, or the upper row takes
        // the shared items.
        firstSkillItem = first;
        lastSkillItem = last;
        return *this;
    }
    Kind& switches(const char* name, const char* icon, bool locked, bool inMatches, bool equipsByKind) {
        // Filled by position, so the order here has to follow the members of the entry.
        switchEntry = {name, icon, locked, inMatches, equipsByKind};
        return *this;
    }
    Kind& offers(CannonOffer o, const char* productId = "105") {
        // The rows that offer the STORE name their own product, "101" to "104". The VIP_PANEL and
        // UPGRADE_PANEL rows pass none and carry the default.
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
    // The family's idle loop and recoil.
    template <size_t I, size_t R>
    Kind& moves(const CannonStep (&idleSteps)[I], const CannonStep (&recoilSteps)[R]) {
        idleLoop = {idleSteps, I};
        return recoils(recoilSteps);
    }
    // Used alone by kinds that have a recoil but no idle table: normal, fire, vortex and the laser
    // beam.
    template <size_t R>
    Kind& recoils(const CannonStep (&recoilSteps)[R]) {
        recoil = {recoilSteps, R};
        return *this;
    }
    Kind& gauge(const char* bar) {
        gaugeBar = bar;
        return *this;
    }
    Kind& endsTracking() {
        idleEndsTracking = true;
        return *this;
    }
    Kind& reloads() {
        reloadsAfterRecoil = true;
        return *this;
    }
};

using P = CannonPush;
using O = CannonOffer;

constexpr float kTop = CannonTypeRow::kAtBarrelTop;
// The level buttons of most owned cannons.
const eng::Vec2 kAdd(157, 37), kMinus(25, 37), kSwitch(90, 33);

// --- the idle loops and recoils of the cannon families ----------------------------------------------

using M = CannonMove;
using On = CannonSlotOn;

// A step written as a sentence: Step(piece, move, frames).levels(4, 6).frames(0, 4, 0.05f) ...
struct Step : CannonStep {
    // A step addresses one piece by number. Without levels(), from(), upTo() or at() it keeps the
    // level range CannonStep starts with, and without span() or five() its default frames. Like
    // Kind, this type must not add data members, since the tables store plain CannonStep values.
    Step(int p, M m, const char* f = nullptr) {
        piece = p;
        move = m;
        frames = f;
    }
    // Both ends are included. Neighbouring bands of one piece therefore read upTo(3), levels(4,
    // 6), from(7), with no level named twice.
    Step& levels(int lo, int hi) {
        minLevel = lo;
        maxLevel = hi;
        return *this;
    }
    // The limits of a million on either side stand for "no limit"; they only need to lie beyond
    // any level in use.
    Step& from(int lo) { return levels(lo, 1000000); }
    Step& upTo(int hi) { return levels(-1000000, hi); }
    // This method hides the inherited position of the same name, which is why make() and to()
    // write CannonStep::at in full.
    Step& at(int lv) { return levels(lv, lv); }
    // The last frame is included: span(0, 5) covers six pictures. The parameter `each` is stored
    // in delay, not in the member `each`, which bob() uses.
    Step& span(int firstFrame, int lastFrame, float each = 0.1f) {
        first = firstFrame;
        last = lastFrame;
        delay = each;
        return *this;
    }
    // The five-frame plays of the recoils.
    Step& five(float each = 0.1f) { return span(0, 4, each); }
    Step& by(float a) {
        amount = a;
        return *this;
    }
    // The horizontal position goes into amount, the field by() also writes, so the two cannot be
    // combined in one step.
    Step& bob(float x, float high, float low, float seconds) {
        amount = x;
        up = high;
        down = low;
        each = seconds;
        return *this;
    }
    // Gives a step the picture and place from which its piece is created. Recoil tables have no
    // make() at all: they move pieces the idle table has set up. The slot number matters where the
    // place is On::SLOT_CENTRE.
    Step& make(const char* pic, On where, int depth, eng::Vec2 point = {}, int slot = 0) {
        picture = pic;
        on = where;
        z = depth;
        CannonStep::at = point;
        onSlot = slot;
        return *this;
    }
    // Writes the same field as the point of make(); it serves steps that need a target without
    // creating a piece.
    Step& to(eng::Vec2 point) {
        CannonStep::at = point;
        return *this;
    }
    Step& flipped() {
        flippedX = true;
        return *this;
    }
    Step& scaled(float s) {
        scale = s;
        return *this;
    }
};

constexpr int B = PIECE_BARREL;
constexpr int PED = PIECE_PEDESTAL;

// The centre pieces of the energy cannons' gauge (slots 4 and 5).
Step gaugeCentre(int n, const char* picture) { return Step(n, M::NONE).make(picture, On::BARREL_CENTRE, 2, {0, -36}); }

// The pedestal and the barrel run as two separate steps, so each has its own series of pictures.
// The crab and the skill kind of the scatter cannon share this table.
const CannonStep kScatterIdle[] = {
    Step(PED, M::LOOP, "sdps_w_%d.png"),
    Step(B, M::LOOP, "sdpg_w_%d.png"),
};
const CannonStep kScatterRecoil[] = {
    Step(PED, M::ONCE, "sdps_s_%d.png").five(0.05f),
    Step(B, M::ONCE, "sdpg_s_%d.png").five(0.05f),
};

// The pedestal frames are those of the scatter cannon, matching the platform picture
// "sdps_w_0.png" in both fire rows. Changing that art affects both families.
const CannonStep kFireRecoil[] = {
    Step(PED, M::ONCE, "sdps_s_%d.png").five(0.05f),
    Step(B, M::ONCE, "hyp_ps_faShe_%d.png").five(0.05f),
};

// Wheels 2 and 4 stand before the pieces placed on them: 3 and 10 name slot 2, 5 and 11 name slot
// 4. Keep this order, so that a wheel comes before whatever sits at its centre. At level 5 the
// pieces 1 to 5, 7, 10, 11 and the barrel apply; 6 and 8 join from level 7, and 9 at level 10
// only.
const CannonStep kIceIdle[] = {
    Step(1, M::NONE).make("hbp_w_2_0.png", On::BARREL_MIDDLE, 2, {0, 45}),
    // Two wheels bob beside the barrel, each spinning with its glow.
    Step(2, M::BOB).bob(30, 45, 35, 0.65f).make("hbp_w4_0.png", On::BASE, -1, {30, 40}),
    Step(3, M::SPIN).by(-180).make("hbp_w4_1_0.png", On::SLOT_CENTRE, -1, {}, 2),
    Step(10, M::LOOP, "hbp_w4_2_%d.png").span(0, 5).scaled(1.3f).make("hbp_w4_2_0.png", On::SLOT_CENTRE, 0, {}, 2),
    Step(4, M::BOB).bob(150, 45, 35, 0.65f).make("hbp_w4_0.png", On::BASE, -1, {150, 45}),
    Step(5, M::SPIN).by(180).make("hbp_w4_1_0.png", On::SLOT_CENTRE, -1, {}, 4),
    Step(11, M::LOOP, "hbp_w4_2_%d.png").span(0, 5).scaled(1.3f).make("hbp_w4_2_0.png", On::SLOT_CENTRE, 0, {}, 4),
    Step(9, M::LOOP, "hbp_w3_1_%d.png").at(10).make("hbp_w3_1_0.png", On::BARREL_CENTRE, -1),
    Step(8, M::LOOP, "hbp_w3_2_%d.png").from(7).make("hbp_w3_2_0.png", On::BARREL_CENTRE, -1),
    Step(7, M::LOOP, "hbp_w1_2_%d.png").from(4).make("hbp_w1_2_0.png", On::BARREL_CENTRE, 2),
    Step(6, M::LOOP, "hbp_w1_1_%d.png").from(7).make("hbp_w1_1_0.png", On::BARREL_CENTRE, -2),
    Step(B, M::LOOP, "hbp_w1_%d.png"),
};
// The wheels keep their places at 30 and 150 but bob in a narrower range, 37 to 43 instead of 35
// to 45, and faster, 0.2 against 0.65, while spinning twice as far. The level bands of pieces 6 to
// 9 repeat those of the idle table, so a recoil step never addresses a piece its level has not
// created; change both tables together.
const CannonStep kIceRecoil[] = {
    Step(2, M::BOB).bob(30, 43, 37, 0.2f),
    Step(3, M::SPIN).by(-360),
    Step(4, M::BOB).bob(150, 43, 37, 0.2f),
    Step(5, M::SPIN).by(360),
    Step(7, M::LOOP, "hbp_g1_2_%d.png").five().from(4),
    Step(6, M::LOOP, "hbp_w1_1_%d.png").five().from(7),
    Step(8, M::LOOP, "hbp_g3_2_%d.png").five().from(7),
    Step(9, M::LOOP, "hbp_g3_1_%d.png").five().at(10),
    Step(B, M::ONCE, "hbp_g1_%d.png").five(0.05f),
};

// Piece 2 is created for all levels by a step without movement, and then exactly one of three
// loops takes it over: up to 3, 4 to 6, or from 7. At level 5 that is the "dcpg_w3_2_%d.png"
// series. Closing the bands without gaps keeps the piece from standing still at some level.
const CannonStep kElectroIdle[] = {
    Step(1, M::LOOP, "dcpg_w2_%d.png").make("dcpg_w2_0.png", On::BARREL_CENTRE, 2),
    gaugeCentre(4, "dcp_zhongxin.png"),
    gaugeCentre(5, "dcp_zhongxin2.png"),
    Step(2, M::NONE).make("dcpg_w3_1_0.png", On::BARREL_CENTRE, 0),
    Step(2, M::LOOP, "dcpg_w3_1_%d.png").upTo(3),
    Step(2, M::PICTURE_LOOP, "dcpg_w3_2_%d.png").levels(4, 6),
    Step(2, M::PICTURE_LOOP, "dcpg_w3_3_%d.png").from(7),
    Step(3, M::LOOP, "dcpg_w3_4_%d.png").at(10).make("dcpg_w3_4_0.png", On::BARREL_CENTRE, 0),
    Step(B, M::LOOP, "dcpg_w_%d.png"),
};
// Follows the level bands of the idle table piece by piece. The decorations loop while the barrel
// plays its five frames once, at half the delay of the others.
const CannonStep kElectroRecoil[] = {
    Step(1, M::LOOP, "dcpg_g2_%d.png").five(),
    Step(2, M::LOOP, "dcpg_g3_1_%d.png").five().upTo(3),
    Step(2, M::LOOP, "dcpg_g3_2_%d.png").five().levels(4, 6),
    Step(2, M::LOOP, "dcpg_g3_3_%d.png").five().from(7),
    Step(3, M::LOOP, "dcpg_g3_4_%d.png").five().at(10),
    Step(B, M::ONCE, "dcpg_g_%d.png").five(0.05f),
};

// The still pieces 1, 2 and 4 come first, and the later steps choose their pictures by level.
// Piece 4 has four bands: up to 6, 7 to 9, 10, and from 11, where the 7 to 9 series returns. At
// level 10 piece 4 plays "ljp_w5_10_%d.png", piece 2 "ljp_w3_3_4_%d.png" and the barrel
// "ljp_w1_4_%d.png". The spirals 5 and 6 lie 65 to either side of x = 90 and turn in opposite
// directions, one of them mirrored.
const CannonStep kComboIdle[] = {
    Step(1, M::NONE).make("ljp_w2_0.png", On::BARREL_MIDDLE, 2, {0, 50}),
    Step(2, M::NONE).make("ljp_w3_1_0.png", On::BARREL_CENTRE, -1),
    Step(4, M::NONE).make("ljp_w5_1_6_0.png", On::BARREL_CENTRE, 0),
    Step(5, M::SPIN).by(-180).flipped().make("ztp_luoXuanJiang.png", On::BASE, -1, {25, 33}),
    Step(6, M::SPIN).by(180).make("ztp_luoXuanJiang.png", On::BASE, -1, {155, 33}),
    Step(3, M::LOOP, "ljp_w4_1_%d.png").upTo(3).make("ljp_w4_1_0.png", On::BARREL_CENTRE, -1),
    Step(4, M::PICTURE_LOOP, "ljp_w5_1_6_%d.png").upTo(6),
    Step(2, M::PICTURE_LOOP, "ljp_w3_1_%d.png").upTo(3),
    Step(2, M::PICTURE_LOOP, "ljp_w3_2_%d.png").levels(4, 6),
    Step(4, M::PICTURE_LOOP, "ljp_w5_7_9_%d.png").levels(7, 9),
    Step(4, M::PICTURE_LOOP, "ljp_w5_10_%d.png").at(10),
    Step(4, M::PICTURE_LOOP, "ljp_w5_7_9_%d.png").from(11),
    Step(2, M::PICTURE_LOOP, "ljp_w3_3_4_%d.png").from(7),
    Step(B, M::LOOP, "ljp_w1_1_2_3_%d.png").upTo(6),
    Step(B, M::LOOP, "ljp_w1_4_%d.png").from(7),
};
// The barrel has its own bands here: up to 9, 10, and from 11, whereas its idle loop changes
// between 6 and 7. When a level band moves, check each table by itself instead of copying the
// numbers across.
const CannonStep kComboRecoil[] = {
    Step(5, M::TURN).by(-360),
    Step(6, M::TURN).by(360),
    Step(1, M::PICTURE_LOOP, "ljp_g2_%d.png").span(0, 1),
    Step(3, M::LOOP, "ljp_g4_1_%d.png").five().at(1),
    Step(4, M::PICTURE_LOOP, "ljp_g5_1_6_%d.png").five().upTo(6),
    Step(2, M::PICTURE_LOOP, "ljp_g3_1_%d.png").five().upTo(3),
    Step(2, M::PICTURE_LOOP, "ljp_g3_2_%d.png").five().levels(4, 6),
    Step(4, M::PICTURE_LOOP, "ljp_g5_7_9_%d.png").five().levels(7, 9),
    Step(4, M::PICTURE_LOOP, "ljp_g5_10_%d.png").five().at(10),
    Step(4, M::PICTURE_LOOP, "ljp_g5_7_9_%d.png").five().from(11),
    Step(2, M::PICTURE_LOOP, "ljp_g3_3_%d.png").five().from(7),
    Step(B, M::PICTURE_ONCE, "ljp_g1_1_2_3_%d.png").five().upTo(9),
    Step(B, M::PICTURE_ONCE, "ljp_g1_4_%d.png").five().at(10),
    Step(B, M::PICTURE_ONCE, "ljp_g1_1_2_3_%d.png").five().from(11),
};

// Spirals 7 and 8 mirror each other around x = 90. Piece 9 has several steps whose order counts:
// it is reset first, then set spinning, and then given the one picture of its level, for instance
// "jfp_w4_2_2.png" at level 5.
const CannonStep kHurricaneIdle[] = {
    gaugeCentre(4, "dcp_zhongxin.png"),
    gaugeCentre(5, "dcp_zhongxin2.png"),
    Step(2, M::NONE).make("jfp_w2_1_3_0.png", On::BARREL_CENTRE, 0),
    Step(7, M::SPIN).by(180).flipped().make("jfp_luoXuanJiang.png", On::BASE, 0, {155, 33}),
    Step(8, M::SPIN).by(-180).make("jfp_luoXuanJiang.png", On::BASE, 0, {25, 33}),
    // The whirl over the barrel comes back from its last blow and spins.
    Step(9, M::RESET).make("jfp_w4_1_1.png", On::BARREL_MIDDLE, 0, {0, 115}),
    Step(9, M::SPIN).by(720),
    Step(2, M::LOOP, "jfp_w2_1_3_%d.png").upTo(3),
    Step(2, M::LOOP, "jfp_w2_4_10_%d.png").from(4),
    Step(9, M::PICTURE, "jfp_w4_1_1.png").upTo(3),
    Step(9, M::PICTURE, "jfp_w4_2_2.png").levels(4, 6),
    Step(9, M::PICTURE, "jfp_w4_3_4_3.png").from(7),
    Step(1, M::LOOP, "jfp_w3_%d.png").from(7).make("jfp_w3_0.png", On::BARREL_CENTRE, 0),
    Step(3, M::LOOP, "jfp_w4_%d.png").at(10).make("jfp_w4_0.png", On::BARREL_CENTRE, -1),
    Step(B, M::LOOP, "jfp_w1_%d.png"),
};
// The blow of piece 9 carries the point {0, 115}, the same as its place in the idle table, whose
// RESET brings it back afterwards. If one of the two points changes, the other has to follow.
const CannonStep kHurricaneRecoil[] = {
    Step(7, M::TURN).by(360),
    Step(8, M::TURN).by(-360),
    Step(9, M::BLOW).by(175).to({0, 115}),
    Step(B, M::ONCE, "jfp_g1_%d.png").five(),
    Step(2, M::ONCE, "jfp_g2_1_3_%d.png").five().upTo(3),
    Step(2, M::ONCE, "jfp_g2_4_10_%d.png").five().from(4),
    Step(1, M::ONCE, "jfp_g3_%d.png").five().from(7),
    Step(3, M::ONCE, "jfp_g4_%d.png").five().at(10),
};

// Piece 3 is hidden up to level 3 and shown from level 4. Both steps are listed because the piece
// outlives a level change: showing it alone would leave it visible after a drop from 4 to 3. Piece
// 9 appears three times with the same frames only to change its depth, which is -1 at level 10 and
// 0 at levels 7 to 9 and from 11.
const CannonStep kLaserIdle[] = {
    Step(1, M::LOOP, "lsp_w3_%d.png").make("lsp_w3_0.png", On::BARREL_CENTRE, -1),
    Step(2, M::LOOP, "lsp_w4_%d.png").make("lsp_w4_0.png", On::BARREL_CENTRE, 0),
    Step(11, M::NONE).make("lsp_g9_0.png", On::BARREL_CENTRE, 2),
    gaugeCentre(4, "dcp_zhongxin.png"),
    gaugeCentre(5, "dcp_zhongxin2.png"),
    Step(3, M::NONE).make("lsp_w4_0.png", On::BARREL_CENTRE, 0),
    Step(7, M::LOOP, "lsp_w3_1_%d.png").make("lsp_w3_1_0.png", On::BARREL_CENTRE, -1),
    Step(8, M::LOOP, "lsp_w6_%d.png").make("lsp_w6_0.png", On::BARREL_CENTRE, 1),
    Step(3, M::HIDE).upTo(3),
    Step(3, M::SHOW).from(4),
    Step(3, M::PICTURE_LOOP, "lsp_w8_%d.png").levels(4, 6),
    Step(3, M::PICTURE_LOOP, "lsp_w5_%d.png").from(7),
    Step(9, M::LOOP, "lsp_w4_1_%d.png").levels(7, 9).make("lsp_w4_1_0.png", On::BARREL_CENTRE, 0),
    Step(9, M::LOOP, "lsp_w4_1_%d.png").at(10).make("lsp_w4_1_0.png", On::BARREL_CENTRE, -1),
    Step(9, M::LOOP, "lsp_w4_1_%d.png").from(11).make("lsp_w4_1_0.png", On::BARREL_CENTRE, 0),
    Step(10, M::LOOP, "lsp_w7_%d.png").at(10).make("lsp_w7_0.png", On::BARREL_CENTRE, 0),
    Step(B, M::LOOP, "lsp_w1_%d.png"),
};
// For piece 3 the still picture comes before the loop, so that the loop starts from the art of the
// current level: at level 8 "lsp_w5_0.png" is set and then "lsp_g5_%d.png" runs. Visibility is
// decided again here by the same bands as in the idle table.
const CannonStep kLaserRecoil[] = {
    Step(1, M::ONCE, "lsp_g3_%d.png").five(0.05f),
    Step(2, M::ONCE, "lsp_g4_%d.png").five(0.05f),
    Step(7, M::ONCE, "lsp_g3_1_%d.png").five(0.05f),
    Step(8, M::ONCE, "lsp_g6_%d.png").five(0.05f),
    Step(3, M::HIDE).upTo(3),
    Step(3, M::SHOW).from(4),
    Step(3, M::PICTURE, "lsp_w8_0.png").levels(4, 6),
    Step(3, M::LOOP, "lsp_g8_%d.png").five().levels(4, 6),
    Step(3, M::PICTURE, "lsp_w5_0.png").from(7),
    Step(3, M::LOOP, "lsp_g5_%d.png").five().from(7),
    Step(9, M::LOOP, "lsp_g4_1_%d.png").five().from(7),
    Step(10, M::LOOP, "lsp_g7_%d.png").five().at(10),
    Step(B, M::ONCE, "lsp_g1_%d.png").five(0.05f),
};

// Four frames, 0 to 3, at 0.16 each, so one pass takes 0.64. Only the barrel moves; the beam's row
// has no idle table, and its art is the laser barrel's.
const CannonStep kLaserBeamRecoil[] = {
    Step(B, M::ONCE, "lsplzp_w_%d.png").span(0, 3, 0.16f),
};

// The barrel is stopped first and gets its idle loop back in the last step, so the two do not run
// over each other. Piece 1 has exactly one loop at each level: up to 0, 1, 2, 3 to 6, 7, and from
// 8. Levels up to 0 and from 8 reuse the 3 to 6 series, so a level outside 1 to 7 still shows a
// moving piece. The other pieces join one by one: 2 from level 4, 5 from 5, 3 from 6 and 4 from 7.
const CannonStep kSakuraIdle[] = {
    Step(B, M::STOP),
    Step(PIECE_MARK, M::NONE).make("yhp_w2.png", On::BARREL, 0, {109, 47}),
    Step(1, M::NONE).make("yhp_w3_1_0.png", On::BARREL_CENTRE, 2),
    Step(1, M::PICTURE, "yhp_w3_2_0.png").upTo(0),
    Step(1, M::LOOP, "yhp_w3_3_4_5_6_%d.png").upTo(0),
    Step(1, M::LOOP, "yhp_w3_1_%d.png").at(1),
    Step(1, M::PICTURE_LOOP, "yhp_w3_2_%d.png").at(2),
    Step(1, M::PICTURE, "yhp_w3_2_0.png").from(3),
    Step(1, M::LOOP, "yhp_w3_3_4_5_6_%d.png").levels(3, 6),
    Step(1, M::LOOP, "yhp_w3_7_%d.png").at(7),
    Step(1, M::LOOP, "yhp_w3_3_4_5_6_%d.png").from(8),
    Step(2, M::LOOP, "yhp_w4_4_5_6_7_%d.png").from(4).make("yhp_w4_4_5_6_7_0.png", On::BARREL_CENTRE, 2),
    Step(3, M::LOOP, "yhp_w5_6_7_%d.png").from(6).make("yhp_w5_6_7_0.png", On::BARREL_CENTRE, 2),
    Step(4, M::LOOP, "yhp_w6_7_%d.png").from(7).make("yhp_w6_7_0.png", On::BARREL_CENTRE, 2),
    Step(5, M::LOOP, "yhp_w7_5_6_7_%d.png").from(5).make("yhp_w7_5_6_7_0.png", On::BARREL_CENTRE, 2),
    Step(B, M::LOOP, "yhp_w1_%d.png"),
};
// Uses the same six bands for piece 1 and the same starting levels for pieces 2 to 5 as the idle
// table. At level 6 the pieces 1, 2, 3 and 5 play along with the barrel, and 4 does not exist yet.
const CannonStep kSakuraRecoil[] = {
    Step(1, M::LOOP, "yhp_g3_3_4_5_6_%d.png").five().upTo(0),
    Step(1, M::LOOP, "yhp_g3_1_%d.png").five().at(1),
    Step(1, M::LOOP, "yhp_g3_3_%d.png").five().at(2),
    Step(1, M::LOOP, "yhp_g3_3_4_5_6_%d.png").five().levels(3, 6),
    Step(1, M::LOOP, "yhp_g3_7_%d.png").five().at(7),
    Step(1, M::LOOP, "yhp_g3_3_4_5_6_%d.png").five().from(8),
    Step(2, M::LOOP, "yhp_g4_4_5_6_7_%d.png").five().from(4),
    Step(3, M::LOOP, "yhp_g5_6_7_%d.png").five().from(6),
    Step(4, M::LOOP, "yhp_g6_7_%d.png").five().from(7),
    Step(5, M::LOOP, "yhp_g7_5_6_7_%d.png").five().from(5),
    Step(B, M::ONCE, "yhp_g1_%d.png").five(),
};

// At rest only the pedestal moves and the barrel is out of sight. This pairs with the recoil
// below, whose single step shows the barrel again; without the HIDE it would stay visible after
// the first shot.
const CannonStep kTrackingIdle[] = {
    Step(B, M::STOP),
    Step(PED, M::LOOP, "gzpg_%d.png"),
    Step(B, M::HIDE),
};
const CannonStep kTrackingRecoil[] = {
    Step(B, M::SHOW),
};

// The kick uses no pictures: span(0, 0, 0.05f) is there to set the delay. The amount is 8, and the
// point {90, 35} travels with the step.
const CannonStep kNormalRecoil[] = {
    Step(B, M::KICK).by(8).span(0, 0, 0.05f).to({90, 35}),
};

// Both vortex rows ask for spirals() and have no idle table, so the first step addresses the slots
// as a whole instead of naming pieces. The barrel then plays its five frames at 0.03 each.
const CannonStep kVortexRecoil[] = {
    Step(PIECE_EVERY_SLOT, M::SPEED).by(3),
    Step(B, M::ONCE, "wlp_ps_faShe_%d.png").five(0.03f),
};

// Repeats the barrelLoop() values of the bomb row: frames 0 to 12 at 0.06, thirteen pictures in
// 0.78. Keep the two equal, or the barrel changes its pace once the idle table takes over from the
// loop the node is built with.
const CannonStep kBombIdle[] = {
    Step(B, M::LOOP, "zdp_pg_w_%d.png").span(0, 12, 0.06f),
};
const CannonStep kBombRecoil[] = {
    Step(B, M::ONCE, "zdp_pg_s_%d.png").five(0.03f),
};

// Hands out the table and its length. It is built once, on the first call, and never changes
// afterwards, so pointers and references to its rows stay valid until the program ends.
const CannonTypeRow* rows(size_t& count) {
    // Each chain is copied into the array as a plain row. A family can have several kinds, for
    // example a timed and an owned one, which share step tables but state their own buttons,
    // items, offers and positions; a change to one row does not reach its siblings. Rows are
    // searched by type and by item, so a new row needs a type and item ids that no earlier row
    // uses.
    static const CannonTypeRow kRows[] = {
        Kind(CANNON_NORMAL, F::NORMAL, G::NORMAL)
            .platform("PaoTai.png", {90, 0})
            .levelMenu({165, 43}, {17, 43}, kSwitch)
            .switches("font_putongpao.png", "putongpaoIcon.png", false, true, true)
            .pushedAs(P::PLAIN)
            .recoils(kNormalRecoil),
        Kind(CANNON_SCATTER_CRAB, F::SCATTER, G::CRAB_TIMED)
            .art(BARREL_SCATTER, "sdpg_w_0.png", 0.23f, {90, 25})
            .platform("sdps_w_0.png", {90, -30})
            .label({91, 23})
            .sound("sandan.mp3")
            .idle(true, true, true)
            .muzzleAt(75, 75)
            .pushedAs(P::PLAIN)
            .moves(kScatterIdle, kScatterRecoil),
        Kind(CANNON_ICE_TIMED, F::ICE, G::TIMED)
            .art(BARREL_ICE, "hbp_w1_0.png", 0.26f, {90, 37})
            .label({91, 35})
            .sound("shoot_ice_%d.mp3")
            .idle(true, true, false)
            .muzzleAt(70, 70)
            .pushedAs(P::PLAIN)
            .moves(kIceIdle, kIceRecoil),
        Kind(CANNON_SAKURA_TIMED, F::SAKURA, G::TIMED)
            .art(BARREL_SAKURA, "yhp_w1_0.png", 0.42f, {90, 34})
            .label({91, 35})
            .sound("shoot_sakura_%d.mp3")
            .idle(true, true, true)
            .muzzleAt(70, 70)
            .pushedAs(P::PLAIN)
            .moves(kSakuraIdle, kSakuraRecoil),
        Kind(CANNON_SAKURA, F::SAKURA, G::OWNED)
            .art(BARREL_SAKURA, "yhp_w1_0.png", 0.27f, {90, 33})
            .levelMenu({165, 43}, {17, 43}, kSwitch)
            .label({91, 32})
            .sound("shoot_sakura_%d.mp3")
            .idle(true, true, true)
            .muzzleAt(70, 70)
            .item(2, false)
            .moves(kSakuraIdle, kSakuraRecoil)
            .switches("font_yinghuapao.png", "yinghuapaoIcon.png", false, true, true)
            .offers(O::VIP_PANEL)
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_SCATTER, F::SCATTER, G::SKILL_TIMED)
            .art(BARREL_SCATTER, "sdpg_w_0.png", 0.23f, {90, 25})
            .platform("sdps_w_0.png", {90, -30})
            .label({91, 23})
            .sound("sandan.mp3")
            .idle(true, true, true)
            .muzzleAt(75, 75)
            .grantedBy(1)
            .skillItems(501, 517)
            .moves(kScatterIdle, kScatterRecoil)
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_ICE, F::ICE, G::OWNED)
            .art(BARREL_ICE, "hbp_w1_0.png", 0.26f, {90, 37})
            .levelMenu(kAdd, kMinus, kSwitch)
            .label({91, 35})
            .sound("shoot_ice_%d.mp3")
            .idle(true, true, false)
            .muzzleAt(70, 70)
            .item(3, true)
            .moves(kIceIdle, kIceRecoil)
            .switches("font_hanbingpao.png", "hanbingpaoIcon.png", true, true, true)
            .offers(O::STORE, "101")
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_TRACKING_FIXED, F::TRACKING, G::FIXED)
            .art(BARREL_TRACKING, "shandianqiu_1.png", 0.5f, {90, 115})
            .platform("gzpg_0.png", {90, -5})
            .barrelLoop("shandianqiu_%d.png", 1, 8, 0.1f, true)
            .label({90, 53})
            .moves(kTrackingIdle, kTrackingRecoil)
            .endsTracking()
            .idle(true, false, true)
            .muzzleAt(70, 70),
        Kind(CANNON_TRACKING, F::TRACKING, G::OWNED)
            .art(BARREL_TRACKING, "shandianqiu_1.png", 0.5f, {90, 115})
            .platform("gzpg_0.png", {90, -5})
            .barrelLoop("shandianqiu_%d.png", 1, 8, 0.1f, true)
            .levelMenu({157, 20}, {23, 20}, kSwitch)
            .label({90, 53})
            .moves(kTrackingIdle, kTrackingRecoil)
            .endsTracking()
            .idle(true, false, true)
            .muzzleAt(70, 70)
            .grantedBy(4)
            .switches("font_genzhongpao.png", "genzhongpaoIcon.png", true, true, false),
        Kind(CANNON_ELECTRO_TIMED, F::ELECTRO, G::TIMED)
            .art(BARREL_ELECTRO, "dcpg_w_0.png", 0.3f, {90, 37})
            .platform("dcp_di.png", {90, -20})
            .label({91, 35})
            .sound("shoot_rail_%d.mp3")
            .idle(true, true, true)
            .pushedAs(P::PLAIN)
            .moves(kElectroIdle, kElectroRecoil)
            .gauge("dcp_jinduT.png"),
        Kind(CANNON_ELECTRO, F::ELECTRO, G::OWNED)
            .art(BARREL_ELECTRO, "dcpg_w_0.png", 0.3f, {90, 35})
            .platform("dcp_di.png", {90, -5})
            .levelMenu(kAdd, kMinus, kSwitch)
            .label({91, 35})
            .energy("Dcp_Tb_5.png", 1)
            .sound("shoot_rail_%d.mp3")
            .idle(true, true, true)
            .item(5, true)
            .moves(kElectroIdle, kElectroRecoil)
            .gauge("dcp_jinduT.png")
            .switches("font_dcp.png", "dcp_Icon.png", true, true, true)
            .offers(O::STORE, "102")
            .pushedAs(P::AT_ITEM_LEVEL),
        // Two kinds the seat has no node for; their bullets leave closer to the cannon.
        Kind(11, F::NONE, G::NONE).muzzleAt(50, 50),
        Kind(12, F::NONE, G::NONE).muzzleAt(50, 50).grantedBy(6),
        Kind(CANNON_LASER_TIMED, F::LASER, G::TIMED)
            .art(BARREL_LASER, "lsp_w1_0.png", 0.286f, {90, 35})
            .label({91, 35})
            .sound("shoot_ray_%d.mp3")
            .idle(true, true, true)
            .moves(kLaserIdle, kLaserRecoil)
            .gauge("lsp_jinduT.png"),
        Kind(CANNON_LASER, F::LASER, G::OWNED)
            .art(BARREL_LASER, "lsp_w1_0.png", 0.286f, {90, 35})
            .levelMenu(kAdd, kMinus, {90, 25})
            .label({91, 35})
            .energy("Lsp_tb_10.png", 3)
            .sound("shoot_ray_%d.mp3")
            .idle(true, true, true)
            .lift(-5)
            .item(7, true)
            .moves(kLaserIdle, kLaserRecoil)
            .gauge("lsp_jinduT.png")
            .switches("font_lsp.png", "lsp_Icon.png", true, true, true)
            .offers(O::STORE, "103")
            .pushedAs(P::AT_ITEM_LEVEL),
        // While its beam fires the laser cannon keeps the laser barrel and art, without buttons.
        Kind(CANNON_LASER_BEAM, F::LASER_BEAM, G::BEAM)
            .art(BARREL_NONE, "lsp_w1_0.png", 0.286f, {90, 35})
            .label({91, 35})
            .sound(nullptr)
            .muzzleAt(-10, -10)
            .fires(CannonFiring::ONCE_HOLDING_TOUCH)
            .recoils(kLaserBeamRecoil),
        Kind(CANNON_COMBO_TIMED, F::COMBO, G::TIMED)
            .art(BARREL_COMBO, "ljp_w1_1_2_3_0.png", 0.232f, {90, 37})
            .platform("ljp_di.png", {90, -20})
            .label({91, 35})
            .sound("shoot_bow_1.mp3")
            .idle(true, true, true)
            .moves(kComboIdle, kComboRecoil),
        Kind(CANNON_COMBO, F::COMBO, G::OWNED)
            .art(BARREL_COMBO, "ljp_w1_1_2_3_0.png", 0.29f, {90, 35})
            .platform("ljp_di.png", {90, -5})
            .levelMenu(kAdd, kMinus, kSwitch)
            .label({91, 35})
            .sound("shoot_bow_1.mp3")
            .idle(true, true, true)
            .muzzleAt(5, 5)
            .lift(-5)
            .moves(kComboIdle, kComboRecoil)
            .fires(CannonFiring::EVERY_UPGRADE_INTERVAL)
            .item(9, true)
            .switches("font_ljp.png", "ljp_Icon.png", true, false, true)
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_HURRICANE_TIMED, F::HURRICANE, G::TIMED)
            .art(BARREL_HURRICANE, "jfp_w1_0.png", 0.26f, {90, 37})
            .platform("dcp_di.png", {90, -20})
            .label({91, 35})
            .sound("shoot_wind_%d.mp3")
            .idle(true, true, true)
            .muzzleAt(60, 60)
            .moves(kHurricaneIdle, kHurricaneRecoil)
            .gauge("jfp_jinduT.png"),
        Kind(CANNON_HURRICANE, F::HURRICANE, G::OWNED)
            .art(BARREL_HURRICANE, "jfp_w1_0.png", 0.3f, {90, 35})
            .platform("dcp_di.png", {90, -5})
            .levelMenu(kAdd, kMinus, kSwitch)
            .label({91, 35})
            .energy("jfpEnergyIcon.png", 2)
            .sound("shoot_wind_%d.mp3")
            .idle(true, true, true)
            .muzzleAt(60, 60)
            .item(8, true)
            .moves(kHurricaneIdle, kHurricaneRecoil)
            .gauge("jfp_jinduT.png")
            .switches("font_jfp.png", "jfp_Icon.png", true, true, true)
            .offers(O::STORE, "104")
            .pushedAs(P::AT_ITEM_LEVEL),
        Kind(CANNON_DRILL, F::DRILL, G::SKILL_SHOT)
            .art(BARREL_DRILL, "ztp_pg_0.png", 0.23f, {90, 23})
            .platform("ztp_ps_0.png", {90, -30})
            .spirals()
            .label({91, 23}, "ztp_levelBg.png")
            .sound("cast_drill.mp3")
            .fires(CannonFiring::ONCE)
            .flight(2.5f)
            .gold(true, true)
            .skillItems(537, 553)
            .pushedAs(P::AT_ITEM_LEVEL)
            .hidesAim(),
        Kind(CANNON_DRILL_CRAB, F::DRILL, G::CRAB_SHOT)
            .art(BARREL_DRILL, "ztp_pg_0.png", 0.23f, {90, 23})
            .platform("ztp_ps_0.png", {90, -30})
            .spirals()
            .label({91, 23}, "ztp_levelBg.png")
            .sound("cast_drill.mp3")
            .fires(CannonFiring::ONCE)
            .flight(2.5f),
        Kind(CANNON_FIRE, F::FIRE, G::SKILL_TIMED)
            .art(BARREL_FIRE, "hyp_ps_daiJi_0.png", 0.23f, {90, 25})
            .platform("sdps_w_0.png", {90, -5})
            .label({91, 35})
            .sound("shoot_fire_%d.mp3")
            .idle(true, true, false)
            .muzzleAt(10, kTop)
            .recoils(kFireRecoil)
            .fires(CannonFiring::EVERY_HALF_INTERVAL)
            .gold(true, true)
            .skillItems(519, 535),
        Kind(CANNON_FIRE_CRAB, F::FIRE, G::CRAB_TIMED)
            .art(BARREL_FIRE, "hyp_ps_daiJi_0.png", 0.23f, {90, 25})
            .platform("sdps_w_0.png", {90, -5})
            .label({91, 35})
            .sound("shoot_fire_%d.mp3")
            .idle(true, true, false)
            .muzzleAt(10, kTop)
            .recoils(kFireRecoil),
        Kind(CANNON_VORTEX, F::VORTEX, G::SKILL_SHOT)
            .art(BARREL_VORTEX, "wlp_ps_daiJi_0.png", 0.23f, {90, 25})
            .platform("ztp_ps_0.png", {90, -30})
            .spirals()
            .label({90, 23})
            .sound("cast_vortex.mp3")
            .muzzleAt(40, 10)
            .recoils(kVortexRecoil)
            .fires(CannonFiring::ONCE_HOLDING_TOUCH)
            .gold(true, true)
            .skillItems(555, 571)
            .hidesAim(),
        Kind(CANNON_VORTEX_CRAB, F::VORTEX, G::CRAB_SHOT)
            .art(BARREL_VORTEX, "wlp_ps_daiJi_0.png", 0.23f, {90, 25})
            .platform("ztp_ps_0.png", {90, -30})
            .spirals()
            .label({90, 23})
            .sound("cast_vortex.mp3")
            .muzzleAt(40, 10)
            .recoils(kVortexRecoil)
            .fires(CannonFiring::ONCE_HOLDING_TOUCH)
            .gold(false, true),
        Kind(CANNON_BOMB, F::BOMB, G::OWNED)
            .art(BARREL_BOMB, "zdp_pg_w_0.png", 0.23f, {90, 23})
            .barrelLoop("zdp_pg_w_%d.png", 0, 12, 0.06f)
            .levelMenu(kAdd, kMinus, kSwitch)
            .label({91, 23})
            .sound("shoot_bomb_1.mp3")
            .idle(true, false, false)
            .muzzleAt(70, kTop)
            .moves(kBombIdle, kBombRecoil)
            .reloads()
            .fires(CannonFiring::BOMB_TIMER)
            .item(13, false)
            .switches("font_zhaDanPao.png", "zhaDanPaoIcon.png", true, false, false)
            .offers(O::UPGRADE_PANEL)
            .pushedAs(P::AT_ITEM_LEVEL)
            .hidesAim(),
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
    // Taken from the array itself, so adding a row needs no other edit.
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

// Calls `match` on every row until it returns true; the row it stopped at, or null.
template <class Match>
const CannonTypeRow* findRow(Match match) {
    // The scan is linear, which also makes the order of rows the tie-break.
    size_t n = 0;
    const CannonTypeRow* all = rows(n);
    for (size_t i = 0; i < n; ++i) {
        if (match(all[i])) return &all[i];
    }
    return nullptr;
}

} // namespace

const CannonTypeRow& CannonTypes::row(int type) {
    // Stands in for types the table does not list. Callers always get a valid reference with the
    // default values of CannonTypeRow, so they need no null check, but they cannot tell an unknown
    // type by the reference alone.
    static const CannonTypeRow kNone;
    const CannonTypeRow* r = findRow([type](const CannonTypeRow& k) { return k.type == type; });
    return r ? *r : kNone;
}

int CannonTypes::typeOfItem(int itemId) {
    const CannonTypeRow* r = findRow([itemId](const CannonTypeRow& k) {
        // A row answers for its cannon item or for any item in its skill range: 3 gives CANNON_ICE
        // and 505 lies in 501 to 517, giving CANNON_SCATTER. The test against 0 keeps item 0 from
        // matching the rows that have no cannon item.
        return (k.cannonItem != 0 && k.cannonItem == itemId) ||
               (itemId >= k.firstSkillItem && itemId <= k.lastSkillItem);
    });
    return r ? r->type : CANNON_NORMAL;
}

bool CannonTypes::isTimed(int type) {
    const CannonGroup g = groupOf(type);
    // The groups overlap on purpose across the three questions: CANNON_SCATTER is timed and a
    // skill, CANNON_SCATTER_CRAB timed and a crab kind, and CANNON_DRILL a skill without being
    // timed.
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
    // The range is tested again because typeOfItem() also matches by cannon item and falls back to
    // CANNON_NORMAL. Item 520 passes through CANNON_FIRE; item 204 finds a launcher, whose group
    // is no skill, and gives false.
    return isSkill(r.type) && itemId >= r.firstSkillItem && itemId <= r.lastSkillItem;
}

int CannonTypes::itemOfType(int type) {
    const int item = row(type).cannonItem;
    // Kinds without a cannon item, such as CANNON_NORMAL or CANNON_DRILL, answer 2, the item of
    // CANNON_SAKURA. The result is therefore no proof that the kind has an item of its own, and
    // typeOfItem() need not lead back to the same type.
    return item != 0 ? item : 2;
}

int CannonTypes::typeGrantedByItem(uint32_t itemId) {
    // The sign is checked before the cast, so a negative id cannot turn into a large unsigned one
    // and match. Item 0 matches no row. Unlike typeOfItem(), a miss gives 0 here rather than
    // CANNON_NORMAL.
    const CannonTypeRow* r = findRow(
        [itemId](const CannonTypeRow& k) { return k.grantItem > 0 && static_cast<uint32_t>(k.grantItem) == itemId; });
    return r ? r->type : 0;
}

float CannonTypes::firingInterval() {
    const GlobalParamConfig* param = GlobalParamList::getConfigByName("bulletTimeInterval");
    // The parameter is looked up on each call, so a missing one is logged each time and the fixed
    // interval is used.
    if (!param) {
        // The cannons' usual firing interval.
        eng::log("no global parameter bulletTimeInterval: 0.33 s between shots");
        return 0.33f;
    }
    // The parameter is in milliseconds and the result in seconds: 250 becomes 0.25. Dividing by
    // 1000.0 rather than 1000 keeps the fraction.
    return static_cast<float>(param->paramValue / 1000.0);
}
