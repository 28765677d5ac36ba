/*
 * Maps a barrel art to the picture and frame names of its bullet and net, as rows of a constant
 * table whose columns are fixed names or small functions of the seat and item level. Callers fetch
 * a row with barrelLook and then ask it for names or let it decorate the bullet. The extras
 * measure the bullet, so its picture has to be in place before they run; the drill is the
 * exception and sets the size itself. An empty name means there is no such picture or no frames to
 * play.
 */
#include "fishing/cannon/BarrelLooks.h"

#include "engine/actions/Action.h"
#include "engine/graphics/Sprite.h"
#include "fishing/cannon/BulletSprite.h"
#include "fishing/cannon/CannonArt.h"

namespace {

// Seats count from 1 while the array counts from 0, so seat 3 reads index 2, "Green". A seat
// outside 1 to 4 gives null, which the callers turn into an empty name.
const char* seatColour(int seat) {
    static const char* colours[] = {"Blue", "Purple", "Green", "Brown"};
    return seat >= 1 && seat <= 4 ? colours[seat - 1] : nullptr;
}

// --- bullets ---------------------------------------------------------------------------------------

std::string normalBullet(const char* pattern, int seat) {
    // Without a colour the pattern must not be filled in. Seat 2 with the pattern of twoBarrels
    // gives "twoBulletPurple1.png".
    const char* colour = seatColour(seat);
    return colour ? CannonArt::name(pattern, colour, 1) : std::string();
}

// The picture is the same on each seat; the colour lookup only checks that the seat is one of the
// four.
std::string oneBarrel(int seat, int) { return seatColour(seat) ? "colorthreeBullet.png" : ""; }
std::string twoBarrels(int seat, int) { return normalBullet("twoBullet%s%d.png", seat); }
std::string threeBarrels(int seat, int) { return normalBullet("threeBullet%s%d.png", seat); }

// Levels 5, 6 and 7 use pictures 3, 4 and 5, and level 4 uses picture 2. Levels 1 to 3, and those
// outside 1 to 7, fall back to picture 1.
std::string sakuraBullet(int, int L) {
    if (L == 4) return "yhp_zidan_level_2.png";
    if (L >= 5 && L <= 7) return CannonArt::name("yhp_zidan_level_%d.png", L - 2);
    return "yhp_zidan_level_1.png";
}

// The picture changes every three levels: level 6 gives 2, level 7 gives 3, and from 10 on it
// stays at 4. Levels below 1 share picture 1.
std::string iceBullet(int, int L) {
    return CannonArt::name("hbp_zidan_%d.png", L <= 3 ? 1 : L <= 6 ? 2 : L <= 9 ? 3 : 4);
}

std::string electroBullet(int, int L) {
    // The pictures start again at 1 every three levels, since the number of copies marks the
    // higher tier: level 5 gives 5 - 3 = 2 and level 8 gives 8 - 6 = 2. Level 10 has picture 4 to
    // itself, and levels out of range get 1.
    const int n = L >= 1 && L <= 3 ? L : L >= 4 && L <= 6 ? L - 3 : L >= 7 && L <= 9 ? L - 6 : L == 10 ? 4 : 1;
    return CannonArt::name("dcp_zidan_%d.png", n);
}

std::string laserBullet(int, int L) {
    // Levels outside 4 to 10 get the plain picture, and laserLoop returns no frames for the same
    // levels, so that picture stays still. Keep both limits equal.
    if (L < 4 || L > 10) return "lsp_zd1.png";
    return L <= 6 ? "Lsp_zd2_0.png" : L <= 9 ? "Lsp_zd3_0.png" : "Lsp_zd4_0.png";
}

// Frame 0 of the sequence that bombLoop plays, so the loop carries on from the picture already
// shown. Level 5 gives "zdp_bullet_g_0.png".
std::string bombBullet(int, int L) { return bombBaseName("bullet", L) + "_0.png"; }

// Copies of the bullet's picture beside it, at half its height less 7.
void addCopies(BulletSprite& bullet, const std::string& picture, int count, float scale, float x1, float x2) {
    const float h = bullet.getContentSize().height / 2 - 7;
    // There are only two positions, so count must not exceed 2.
    const float xs[2] = {x1, x2};
    for (int i = 0; i < count; ++i) {
        eng::Sprite* copy = CannonArt::sprite(picture);
        // A missing picture costs one copy and leaves the rest of the bullet as it is.
        if (!copy) continue;
        copy->setScale(scale);
        copy->setPosition(xs[i], h);
        bullet.addChild(copy, 0);
    }
}

// Level 2 adds one copy at full size, levels 3 to 7 add a pair, and other levels add none. The
// picture is the one the bullet itself shows, as chosen by sakuraBullet.
void sakuraCopies(BulletSprite& bullet, int L, const std::string& picture) {
    if (L == 2) {
        if (eng::Sprite* copy = CannonArt::sprite(picture)) {
            copy->setPosition(60, bullet.getContentSize().height / 2);
            bullet.addChild(copy);
        }
    } else if (L == 3 || L == 4) {
        addCopies(bullet, picture, 2, 0.8f, 25, 50);
    } else if (L >= 5 && L <= 7) {
        // At level 5 the pair keeps its full size; at 6 and 7 it shrinks to 0.8 at the same two
        // positions.
        addCopies(bullet, picture, 2, L == 5 ? 1.0f : 0.8f, 20, 55);
    }
}

// One copy at levels 4 to 6, a pair at 7 to 10, otherwise none. Together with the repeating
// pictures of electroBullet this tells level 2 from 5 and 8, which share a picture.
void electroCopies(BulletSprite& bullet, int L, const std::string& picture) {
    if (L >= 4 && L <= 6) {
        if (eng::Sprite* copy = CannonArt::sprite(picture)) {
            copy->setPosition(50, bullet.getContentSize().height / 2);
            bullet.addChild(copy);
        }
    } else if (L >= 7 && L <= 10) {
        // A bullet 100 high puts the pair at 100 / 2 - 7 = 43. The two lean by 10 degrees in
        // opposite directions, and the left one is mirrored to match.
        const float h = bullet.getContentSize().height / 2 - 7;
        if (eng::Sprite* left = CannonArt::sprite(picture)) {
            left->setScale(0.8f);
            left->setPosition(10, h);
            left->setRotation(10);
            left->setFlippedX(true);
            bullet.addChild(left, -1);
        }
        if (eng::Sprite* right = CannonArt::sprite(picture)) {
            right->setScale(0.8f);
            right->setPosition(50, h);
            right->setRotation(-10);
            bullet.addChild(right, -1);
        }
    }
}

// The drill bullet is a spinning body with its trail inside it (both tagged as its body).
void drillBody(BulletSprite& bullet, int, const std::string&) {
    eng::Sprite* body = CannonArt::sprite("ztp_pg_0.png");
    // Without a body the bullet keeps the size it had, and the trail is dropped too, as it hangs
    // on the body.
    if (!body) return;
    if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation("ztp_pg_%d.png", 0, 12, 0.03f))) {
        body->runAction(loop);
    }
    // The drill row names no picture, so the bullet takes its size from the body. The centring
    // below and the anchor worked out after the look both depend on it.
    bullet.setContentSize(body->getContentSize());
    body->setPosition(bullet.getContentSize().width / 2, bullet.getContentSize().height / 2);
    bullet.addChild(body, 0, BulletSprite::kBodyTag);
    if (eng::Sprite* trail = CannonArt::sprite("ztp_tw_0.png")) {
        if (eng::ActionInterval* loop = CannonArt::playForever(CannonArt::animation("ztp_tw_%d.png", 0, 9, 0.03f))) {
            trail->runAction(loop);
        }
        trail->setAnchorPoint(eng::Vec2(0.5f, 1));
        trail->setPosition(90, 90);
        // As a child of the body and not of the bullet, the trail follows whatever the body does,
        // and its position counts in the body's own coordinates.
        body->addChild(trail, 6, BulletSprite::kBodyTag);
    }
}

std::string laserLoop(int L) {
    // An empty name tells chooseLook to play nothing.
    if (L < 4 || L > 10) return {};
    return L >= 7 && L <= 9 ? "Lsp_zd3_%d.png" : "Lsp_zd2_%d.png";
}

// The row's picture is the level 1 one at each level, and it is this loop that brings in the
// higher pictures: level 5 plays the level_2 set, and 7 and above share one set.
std::string hurricaneLoop(int L) {
    return L <= 3 ? "jfp_zidan_level_1_%d.png" : L <= 6 ? "jfp_zidan_level_2_%d.png" : "jfp_zidan_level_34_%d.png";
}

// Must build on the same base name as bombBullet, or the bullet would change colour when the loop
// starts.
std::string bombLoop(int L) { return bombBaseName("bullet", L) + "_%d.png"; }

// --- nets --------------------------------------------------------------------------------------------

bool electroNetFrames(int L) { return L >= 1 && L <= 10; }

// Fills both names from one base, so the still picture and the frames have the same colour. The
// bomb's row leaves its fixed net names null because this function takes their place.
void bombNet(int L, std::string& first, std::string& frames) {
    const std::string base = bombBaseName("net", L);
    first = base + "_0.png";
    frames = base + "_%d.png";
}

// Seconds per net frame for each row except the drill's, which sets a slower 0.132.
constexpr float kNetDelay = 0.04f;

// clang-format off
const BarrelLook kLooks[] = {
    // barrels          bullet                   bulletOf       extras         trail plist / frame / dy                             loop           loopOf         to  delay   scale  net              netFrames           from to delay       scale netFramesAt        netOf
    {BARREL_ONE,        nullptr,                 oneBarrel,     nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1,     nullptr,         nullptr,            0, 0,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_TWO,        nullptr,                 twoBarrels,    nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1,     "putong_net.png", nullptr,           0, 0,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_THREE,      nullptr,                 threeBarrels,  nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1,     "putong_net.png", nullptr,           0, 0,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_SCATTER,    "sdp_b_0.png",           nullptr,       nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1,     "sdbn_0.png",    "sdbn_%d.png",      0, 7,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_SAKURA,     nullptr,                 sakuraBullet,  sakuraCopies,  "yinghuapao_tuowei.plist", "yinghuapao_tuowei.png", 0, nullptr,     nullptr,        0, 0,      1.5f,  "Yhp_sj_0.png",  "Yhp_sj_%d.png",    0, 11, kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_ICE,        nullptr,                 iceBullet,     nullptr,       "hanbingpao_tuowei.plist", "hanbingpao_tuowei.png", -10, nullptr,   nullptr,        0, 0,      1,     "hbpb_n_1.png",  "hbpb_n_%d.png",    1, 7,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_ELECTRO,    nullptr,                 electroBullet, electroCopies, "diancipaotuowei.plist", "diancipaotuowei.png", -10,   nullptr,       nullptr,        0, 0,      1,     "dcp_yu_tx0.png", "dcp_yu_tx%d.png",  0, 11, kNetDelay,  1,   electroNetFrames,  nullptr},
    {BARREL_LASER,      nullptr,                 laserBullet,   nullptr,       nullptr, nullptr, 0,                                 nullptr,       laserLoop,      3, 0.01f,  1,     "Lsp_sj_0.png",  "Lsp_sj_%d.png",    0, 7,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_LASER_BEAM, nullptr,                 nullptr,       nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1,     nullptr,         "Lsp_sj_%d.png",    0, 7,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_COMBO,      "ljp_zidan.png",         nullptr,       nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1,     "ljp_sj_0.png",  "ljp_sj_%d.png",    0, 3,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_HURRICANE,  "jfp_zidan_level_1_0.png", nullptr,     nullptr,       nullptr, nullptr, 0,                                 nullptr,       hurricaneLoop,  3, 0.01f,  1,     "Jfp_sj_0.png",  "Jfp_sj_%d.png",    0, 10, kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_FIRE,       "hyp_b_0.png",           nullptr,       nullptr,       nullptr, nullptr, 0,                                 "hyp_b_%d.png", nullptr,       5, 0.03f,  1,     "hyp_n_0.png",   "hyp_n_%d.png",     0, 7,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_DRILL,      nullptr,                 nullptr,       drillBody,     nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      1.5f,  nullptr,         "Ztp_sj_%d.png",    0, 21, 0.132f,     3,   nullptr,           nullptr},
    {BARREL_VORTEX,     "wlp_bullet_0.png",      nullptr,       nullptr,       nullptr, nullptr, 0,                                 nullptr,       nullptr,        0, 0,      2,     nullptr,         nullptr,            0, 0,  kNetDelay,  1,   nullptr,           nullptr},
    {BARREL_BOMB,       nullptr,                 bombBullet,    nullptr,       nullptr, nullptr, 0,                                 nullptr,       bombLoop,       5, 0.042f, 2,     nullptr,         nullptr,            0, 10, kNetDelay,  1,   nullptr,           bombNet},
};
// clang-format on

} // namespace

std::string bombBaseName(const char* kind, int itemLevel) {
    // There is no lower or upper limit: level 0 counts as y and level 12 as p. The net cache
    // groups levels by the same bounds 3, 6 and 9, so a change here must be made there as well.
    const char colour = itemLevel <= 3 ? 'y' : itemLevel <= 6 ? 'g' : itemLevel <= 9 ? 'b' : 'p';
    return std::string("zdp_") + kind + "_" + colour;
}

// A plain search, so the order of the rows doesn't matter and the first match wins. The pointer
// leads into the constant table; it stays valid for the whole run and isn't the caller's to free.
const BarrelLook* barrelLook(BarrelNum barrels) {
    for (const BarrelLook& look : kLooks) {
        if (look.barrels == barrels) return &look;
    }
    return nullptr;
}

// Both strings are overwritten whatever they held, with null names turned into empty ones. The
// electro row at level 11 gives "dcp_yu_tx0.png" and no frames.
void BarrelLook::netNames(int level, std::string& first, std::string& frames) const {
    // A level function takes precedence over the row's fixed names.
    if (netOf) {
        netOf(level, first, frames);
        return;
    }
    first = net ? net : "";
    frames = netFrames && (!netFramesAt || netFramesAt(level)) ? netFrames : "";
}
