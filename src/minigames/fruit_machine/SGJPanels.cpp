/*
 * Builds the fruit machine's own pieces of the betting shell: the chat panel, the ranking panel
 * and the room choice with its tiles and bulbs. The chat panel, the ranking panel and the room
 * choice hand the shared base classes the fruit-machine game description, and the base does the
 * general work; picture names and places come from the constants at the top. The room choice fills
 * its content node with background, title, bulbs and a menu, while its tiles come through makeTile
 * and stand where tilePosition puts them. Room types run from 1 to 4 throughout, but the picture
 * tables are indexed from 0.
 */
#include "minigames/fruit_machine/SGJPanels.h"

#include "data/ItemConfig.h"
#include "data/MiniGameRoomCfg.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "shell/MediaKit.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace sgj {

namespace {

// Filled by position, so the values must keep the order of the fields in the shared Look type.
const betting::TalkPanel::Look kTalkLook{
    {1000, 690}, "s9_sgj_talkBg.png", {94, 64, 34, 81},  {1000, 655},       {500, 0}, "sgj_talkPanelIcon.png",
    {500, 650},  "bjBlueBtn_n.png",   "bjBlueBtn_s.png", "bjBlueBtn_d.png", 0.88f,    {925, 30},
    {980, 329},  {955, 535}};

// The four room names stand in the order of the room types, the same order as kRooms: apple,
// orange, bell, watermelon.
const betting::ChooseRoomPanel::Look kRoomsLook{{1052, 680},
                                                "sgj_bgm_area.mp3",
                                                "open_wnd.mp3",
                                                "fqzs_roomSprite.mp3",
                                                {"水果机-苹果场", "水果机-橙子场", "水果机-铃铛场", "水果机-西瓜场"},
                                                {1014, 522},
                                                {1052 / 2 - 8, 0}};

struct RoomLook {
    const char* fruit;
    const char* name;
};
// Indexed by room type minus 1: type 3 reads entry 2, the bell. The fruit picture serves both icon
// states of a tile, the second picture is the name plate at its top.
const RoomLook kRooms[4] = {{"sgj_jx_pingguo_b.png", "sgj_pingguoji.png"},
                            {"sgj_jx_cengzi_b.png", "sgj_font_cengziji.png"},
                            {"sgj_jx_lingdang_b.png", "sgj_lingdangji.png"},
                            {"sgj_jx_xigua_b.png", "sgj_font_xiguaji.png"}};
const char* const kBulbs[4] = {"sgj_dpRed_%d.png", "sgj_dpBlue_%d.png", "sgj_dpGreen_%d.png", "sgj_dpPurple_%d.png"};

// Loads a particle effect from the writable path, not from the packed pictures. If it can't be
// created, an empty node comes back, so callers may place, scale and add the result without a null
// check.
eng::Node* particles(const char* file) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + file;
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(path);
    return p ? static_cast<eng::Node*>(p) : eng::Node::create();
}

} // namespace

ColorDengPao* ColorDengPao::createWithColor(DengPaoColor color) {
    return eng::initNode(new ColorDengPao(), [&](ColorDengPao* bulb) { return bulb->initWithColor(color); });
}

// A colour outside 0..3 becomes 0, which keeps the index into kBulbs in range. If the first frame
// is missing, the bulb starts as a plain sprite instead of failing.
bool ColorDengPao::initWithColor(DengPaoColor color) {
    color_ = color >= 0 && color <= 3 ? color : 0;
    const char* pattern = kBulbs[color_];
    eng::SpriteFrame* first = MediaKit::getSpriteFrameByName(MediaKit::frameName(pattern, 1).c_str());
    if (!(first ? initWithSpriteFrame(first) : init())) return false;
    // The random part gives each bulb its own pace, so that neighbours don't blink in step; a roll
    // of 4 gives 0.4 + 0.15 = 0.55 s. The fixed 0.15 keeps the delay above zero when the roll is
    // 0.
    const float delay = static_cast<float>(ScreenArt::rnd(10)) / 10 + 0.15f;
    ScreenArt::runIf(this, ScreenArt::loopedFrames(pattern, 1, 2, delay));
    return true;
}

SGJTalkPanel* SGJTalkPanel::create() {
    return eng::initNode(new SGJTalkPanel(),
                         [&](SGJTalkPanel* panel) { return panel->initWithLook(betting::fruitMachine(), kTalkLook); });
}

SGJRankPanel* SGJRankPanel::create() {
    return eng::initNode(new SGJRankPanel(),
                         [&](SGJRankPanel* panel) { return panel->initWithGame(betting::fruitMachine()); });
}

SGJRoomSprite* SGJRoomSprite::createWithInfo(int roomType) {
    return eng::initNode(new SGJRoomSprite(), [&](SGJRoomSprite* tile) { return tile->initWithInfo(roomType); });
}

bool SGJRoomSprite::initWithInfo(int roomType) {
    // Must come before the table lookup, since type 0 or 5 would read outside kRooms.
    if (roomType < 1 || roomType > 4) return false;
    const RoomLook& look = kRooms[roomType - 1];
    const eng::Size size(206, 320);
    // The same fruit is passed twice, at scale 1 and at 1.2 with a shifted place, as the tile's
    // two icons. The base frame has to be set up before the plates below are added to it.
    if (!initFrame(betting::fruitMachine(), roomType, iconPicture(look.fruit, size, eng::Vec2(15.5f, 94), 1),
                   iconPicture(look.fruit, size, eng::Vec2(-2, 80), 1.2f)))
        return false;
    // Order -1 puts the plate behind the tile's children at order 0, such as the name and the
    // lamp.
    eng::Sprite* plate = ScreenArt::sprite("sgj_roomSpriteBg.png");
    plate->setPosition(size.width / 2, size.height / 2);
    addChild(plate, -1);
    eng::Sprite* name = ScreenArt::sprite(look.name);
    name->setAnchorPoint(eng::Vec2(0.5f, 1));
    name->setPosition(size.width / 2, size.height - 5);
    addChild(name);
    // Hung by its top edge at 320 + 35 = 355, so it sticks out above the 320 high tile.
    eng::Sprite* lamp = ScreenArt::sprite("sgj_roomSpriteDeng.png");
    lamp->setAnchorPoint(eng::Vec2(0.5f, 1));
    lamp->setPosition(size.width / 2, size.height + 35);
    addChild(lamp);
    eng::Sprite* limitPlate = ScreenArt::sprite("sgj_roomLimitBg.png");
    limitPlate->setAnchorPoint(eng::Vec2(0.5f, 0));
    limitPlate->setPosition(size.width / 2, 10);
    addChild(limitPlate);
    addLimitWithGoldIcon(limitPlate, 25, UICtr::getMLWById(4004),
                         eng::Vec2(limitPlate->getContentSize().width / 2, limitPlate->getContentSize().height / 2));
    finishFrame({"sgj_bao.png", "sgj_suo.png", eng::Vec2(35, 85), eng::Vec2(size.width / 2 + 50, 80), -30});
    // The open-room decoration comes after the marks; the marks are set again to show it.
    open_ = eng::Node::create();
    // Both effects hang under one node, so showing or hiding open_ switches them together.
    open_->setName("roomOpen");
    eng::Node* stars = particles("sgj_xingguangshan2.plist");
    stars->setPosition(105, 160);
    open_->addChild(stars);
    eng::Node* ring = particles("sgj_xuanquzhuangtai.plist");
    ring->setScaleY(0.7f);
    ring->setPosition(size.width / 2, -62);
    open_->addChild(ring);
    addChild(open_, -1);
    updateBaoOrLock();
    return true;
}

SGJChooseRoomPanel::SGJChooseRoomPanel() : betting::ChooseRoomPanel(betting::fruitMachine(), kRoomsLook) {}

SGJChooseRoomPanel* SGJChooseRoomPanel::create() {
    return eng::initNode(new SGJChooseRoomPanel(), [&](SGJChooseRoomPanel* panel) { return panel->initPanel(); });
}

// Tiles stand 210 apart: types 1 to 4 get x = 202, 412, 622 and 832. The enter buttons are placed
// from this too, so moving a tile moves its button.
eng::Vec2 SGJChooseRoomPanel::tilePosition(int roomType) const {
    return eng::Vec2(202 + 210.0f * static_cast<float>(roomType - 1), 327);
}

void SGJChooseRoomPanel::buildContent(eng::Node* content) {
    const eng::Size size = look_.showSize;
    eng::Sprite* bg = ScreenArt::sprite("sgj_chooseRoomPanelBg.png");
    bg->setScale(1.052f);
    bg->setPosition(535, 340);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("sgj_font_shuiguoji.png");
    title->setPosition(size.width / 2 - 5, 585);
    content->addChild(title);
    // Two rows of 14 bulbs, above and below the tiles, from x = 102 to 102 + 64 * 13 = 934. The
    // colours repeat every four columns, and both bulbs of a column share a colour: column 5 is
    // blue (5 % 4 = 1).
    for (int i = 0; i < 14; ++i) {
        for (float y : {498.0f, 154.0f}) {
            ColorDengPao* bulb = ColorDengPao::createWithColor(i % 4);
            bulb->setPosition(102 + 64.0f * static_cast<float>(i), y);
            content->addChild(bulb);
        }
    }
    // At the origin, so that the items' positions below are plain content coordinates.
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // Wraps the picture in an 80 by 80 node, with the picture's centre at (17.5, 17.5) in the
    // lower left part. Both button states use the same wrapper, so the picture doesn't jump when
    // pressed.
    auto closeImage = [](const char* name) {
        eng::Node* holder = eng::Node::create();
        holder->setContentSize(eng::Size(80, 80));
        eng::Sprite* s = ScreenArt::sprite(name);
        s->setPosition(17.5f, 17.5f);
        holder->addChild(s);
        return holder;
    };
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(closeImage("sgj_closeBtn_n.png"),
                                                             closeImage("sgj_closeBtn_s.png"),
                                                             [this](eng::Ref* s) { closeBtnTouched(s); });
    close->setName("roomsClose");
    close->setPosition(990, 530);
    eng::MenuItemSprite* rank = eng::MenuItemSprite::create(ScreenArt::sprite("sgj_rankBtn_n.png"),
                                                            ScreenArt::sprite("sgj_rankBtn_s.png"),
                                                            [this](eng::Ref* s) { rankBtnTouched(s); });
    rank->setName("roomsRank");
    eng::Sprite* rankWord = ScreenArt::sprite("sgj_rankBtnFont.png");
    rankWord->setPosition(170, 42);
    rank->addChild(rankWord);
    rank->setPosition(817, 590);
    menu->addChild(close);
    menu->addChild(rank);
    // An enter button under each tile takes the player into that room, as the tile does (without
    // the tile's analytics event).
    for (int type = 1; type <= 4; ++type) {
        // Makes a new word sprite for each state, because a node can have only one parent. The
        // word is at height 68 in the normal picture and 55 in the pressed one, so it sinks with
        // the button.
        auto withWord = [](const char* picture, float y) {
            eng::Sprite* s = ScreenArt::sprite(picture);
            eng::Sprite* word = ScreenArt::sprite("sgj_font_jinru.png");
            word->setPosition(s->getContentSize().width / 2, y);
            s->addChild(word);
            return s;
        };
        // The room type is captured by value: the loop variable is gone by the time the button is
        // tapped.
        eng::MenuItemSprite* enter = eng::MenuItemSprite::create(withWord("sgj_roomSpriteBgn_n.png", 68),
                                                                 withWord("sgj_roomSpriteBgn_s.png", 55),
                                                                 [this, type](eng::Ref*) { tileTapped(type, false); });
        enter->setName("roomEnter" + std::to_string(type));
        // 215 below the tile's place, which gives y = 327 - 215 = 112 for all four.
        enter->setPosition(tilePosition(type) - eng::Vec2(0, 215));
        menu->addChild(enter);
    }
    // Order 3 keeps the buttons above the background, title and bulbs, which are added at order 0.
    content->addChild(menu, 3);
}

} // namespace sgj
