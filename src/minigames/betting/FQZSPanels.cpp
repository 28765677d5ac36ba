/*
 * Dresses the shared betting panels in the art, sounds and layout of the birds-and-beasts table.
 * The look tables at the top are handed to the betting base classes, which get the game itself
 * from betting::birdsAndBeasts(). Each create function builds a bare object and passes it to
 * eng::initNode with a lambda that runs the real initialisation and reports its success. Only the
 * room choice adds drawing code of its own: a tile per room type, and the backdrop, title and
 * buttons around the tiles. Room types run from 1 to 4, and their order is shared by the tile art,
 * the room titles and the tile positions.
 */
#include "minigames/betting/FQZSPanels.h"

#include "data/MiniGameRoomCfg.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

namespace fqzs {

namespace {

// One look serves every seat; the pos given to createWithPos is all that differs between frames.
// Values here and in the two looks below are matched to the Look fields by position, so inserting
// or swapping one shifts the meaning of those after it.
const betting::PlayerFrame::Look kFrameLook{"fqzs_otherPFBg.png",
                                            "fqzs_myPFBg.png",
                                            {30, 152},
                                            {92, 149},
                                            {0, -8},
                                            0.6f,
                                            {25, 25},
                                            0.5f,
                                            {35, 25},
                                            "fqzs_resultGoldSound.mp3",
                                            6,
                                            1.5f,
                                            2};

const betting::TalkPanel::Look kTalkLook{{1000, 650},
                                         "s9_fqzs_talkBg.png",
                                         {94, 64, 34, 81},
                                         {1000, 655},
                                         {500, 0},
                                         "fqzs_talkPanelTitle.png",
                                         {500, 625},
                                         "fqzs_yellowbtn_n.png",
                                         "fqzs_yellowbtn_s.png",
                                         "fqzs_colorBtn_d.png",
                                         0.88f,
                                         {925, 32},
                                         {980, 327},
                                         {955, 530}};

// The four titles stand in the same order as kRooms: beasts, birds, silver shark, golden shark.
// Reordering one list without the other would put a title on the wrong room.
const betting::ChooseRoomPanel::Look kRoomsLook{{1080, 624},
                                                "fqzs_crBgMusic.mp3",
                                                "open_wnd.mp3",
                                                "fqzs_roomSprite.mp3",
                                                {"飞禽走兽-走兽", "飞禽走兽-飞禽", "飞禽走兽-银鲨", "飞禽走兽-金鲨"},
                                                {975, 470},
                                                {1080 / 2 - 4, 44}};

// The pictures that differ from tile to tile: the word on the name plate, the icon, and the board
// that carries the bonus and limit labels.
struct RoomLook {
    const char* name;
    const char* icon;
    const char* info;
};
// Indexed by room type minus one, so type 3 reads entry 2, the yinsha row.
const RoomLook kRooms[4] = {{"fqzs_zousouchang.png", "fqzs_zoushouchangIcon.png", "fqzs_zousouRoomInfoBg.png"},
                            {"fqzs_feiqinchang.png", "fqzs_feiqinChangIcon.png", "fqzs_feiqinRoomInfoBg.png"},
                            {"fqzs_yinshachang.png", "fqzs_yinshaChangIcon.png", "fqzs_yinshaRoomInfoBg.png"},
                            {"fqzs_jinshachang.png", "fqzs_jinshachangIcon.png", "fqzs_jinshaRoomInfoBg.png"}};

// Loads the effect from the writable directory, not from the packaged resources. If it can't be
// created, an empty node takes its place, so callers can scale, place and add the result without a
// null check and the tile merely lacks the effect.
eng::Node* particles(const char* file) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + file;
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(path);
    return p ? static_cast<eng::Node*>(p) : eng::Node::create();
}

} // namespace

// The lambda borrows pos by reference, so it is valid only while this call runs and must not be
// stored for later.
FQZSPlayerFrame* FQZSPlayerFrame::createWithPos(int pos) {
    return eng::initNode(new FQZSPlayerFrame(), [&](FQZSPlayerFrame* frame) {
        return frame->initWithPos(betting::birdsAndBeasts(), kFrameLook, pos);
    });
}

FQZSTalkPanel* FQZSTalkPanel::create() {
    return eng::initNode(new FQZSTalkPanel(), [&](FQZSTalkPanel* panel) {
        return panel->initWithLook(betting::birdsAndBeasts(), kTalkLook);
    });
}

FQZSRankPanel* FQZSRankPanel::create() {
    return eng::initNode(new FQZSRankPanel(),
                         [&](FQZSRankPanel* panel) { return panel->initWithGame(betting::birdsAndBeasts()); });
}

// --- the room choice -----------------------------------------------------------------------------

FQZSRoomSprite* FQZSRoomSprite::createWithInfo(int roomType) {
    return eng::initNode(new FQZSRoomSprite(), [&](FQZSRoomSprite* tile) { return tile->initWithInfo(roomType); });
}

bool FQZSRoomSprite::initWithInfo(int roomType) {
    // Rejects a type outside 1 to 4 before it is used as an index; type 0 would otherwise read
    // kRooms[-1].
    if (roomType < 1 || roomType > 4) return false;
    const RoomLook& look = kRooms[roomType - 1];
    const eng::Size size(200, 418);
    // Two pictures are made from the same icon file, the second at 1.2 scale and shifted 26
    // further left. The frame must accept them before any child is added, so a failure here leaves
    // none of the decoration below behind.
    if (!initFrame(betting::birdsAndBeasts(), roomType, iconPicture(look.icon, size, eng::Vec2(-30, 125), 1),
                   iconPicture(look.icon, size, eng::Vec2(-56, 125), 1.2f)))
        return false;
    const float w = size.width;
    eng::Sprite* plate = ScreenArt::sprite("fqzs_roomTypeNameBg.png");
    plate->setPosition(w / 2, 378);
    eng::Sprite* name = ScreenArt::sprite(look.name);
    name->setPosition(ScreenArt::middleOf(plate));
    plate->addChild(name);
    addChild(plate, -1);
    eng::Sprite* post = ScreenArt::sprite("fqzs_roomMuzhuang.png");
    // Anchoring at the lower left corner puts the post's origin on the tile's origin.
    post->setAnchorPoint(eng::Vec2(0, 0));
    addChild(post, -1);
    eng::Sprite* info = ScreenArt::sprite(look.info);
    // Measured in the post's own space, as the board is its child; the two labels below are in
    // turn placed in the board's space, though their x comes from the tile width (200 / 2 - 24 =
    // 76).
    info->setPosition(post->getContentSize().width / 2 - 3, 77);
    post->addChild(info);
    addBonusLabel(info, 28, eng::Vec2(w / 2 - 24, 55))->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    addLimitWithGoldIcon(info, 25, "无限制", eng::Vec2(w / 2, 20));
    // Both effects hang under one node, so they can be shown, hidden or found by name together. It
    // shares z -1 with the plate and post but is added after them, so it is drawn over them and
    // still behind children at z 0.
    open_ = eng::Node::create();
    open_->setName("roomOpen");
    eng::Node* light = particles("fqzs_fenqu_guangxian.plist");
    // The two axes are scaled separately to flatten the glow: nearly full width, under a quarter
    // of its height.
    light->setScaleX(0.92f);
    light->setScaleY(0.23f);
    light->setPosition(w / 2 - 5, 138);
    open_->addChild(light);
    eng::Node* spray = particles("fqzs_fenqu_penlizi3.plist");
    spray->setPosition(w / 2, 142);
    open_->addChild(spray);
    addChild(open_, -1);
    // Comes last, once the decoration and open_ exist.
    finishFrame({"fqzs_rsBao.png", "fqzs_rsSuo.png", eng::Vec2(15, 400), eng::Vec2(w - 30, 410), 0});
    return true;
}

// The game and look go in through the constructor, and initPanel runs afterwards from create. That
// order matters because virtual calls made inside a base constructor would not reach this class.
FQZSChooseRoomPanel::FQZSChooseRoomPanel() : betting::ChooseRoomPanel(betting::birdsAndBeasts(), kRoomsLook) {}

FQZSChooseRoomPanel* FQZSChooseRoomPanel::create() {
    return eng::initNode(new FQZSChooseRoomPanel(), [&](FQZSChooseRoomPanel* panel) { return panel->initPanel(); });
}

eng::Vec2 FQZSChooseRoomPanel::tilePosition(int roomType) const {
    // Tiles are spaced 220 apart for a width of 200, leaving a gap of 20: types 1 to 4 land at x
    // 208, 428, 648 and 868.
    return eng::Vec2(208 + 220.0f * static_cast<float>(roomType - 1), 270);
}

void FQZSChooseRoomPanel::buildContent(eng::Node* content) {
    const eng::Size size = look_.showSize;
    eng::Sprite* bg = ScreenArt::sprite("fqzs_chooseRoomBg.png");
    bg->setScale(1.08f);
    bg->setPosition(size.width / 2, size.height / 2);
    content->addChild(bg);
    // The same picture heads the talk panel through kTalkLook, so changing the file alters both.
    eng::Sprite* title = ScreenArt::sprite("fqzs_talkPanelTitle.png");
    title->setPosition(size.width / 2, 550);
    content->addChild(title);
    eng::Menu* menu = eng::Menu::create();
    // With the menu at the origin, the button positions below read directly in the content's
    // coordinates.
    menu->setPosition(0, 0);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("fqzs_BCBI_n.png"),
                                                             ScreenArt::sprite("fqzs_BCBI_s.png"),
                                                             [this](eng::Ref* s) { closeBtnTouched(s); });
    close->setName("roomsClose");
    eng::Sprite* cross = ScreenArt::sprite("fqzs_BCBI_close.png");
    cross->setPosition(ScreenArt::middleOf(close));
    close->addChild(cross);
    close->setPosition(1010, 500);
    eng::MenuItemSprite* rank = eng::MenuItemSprite::create(ScreenArt::sprite("fqzs_rankFontBg1.png"),
                                                            ScreenArt::sprite("fqzs_rankFontBg2.png"),
                                                            [this](eng::Ref* s) { rankBtnTouched(s); });
    rank->setName("roomsRank");
    eng::Sprite* rankWord = ScreenArt::sprite("slwh_fontPaiHangBang.png");
    rankWord->setPosition(165, 62);
    rank->addChild(rankWord);
    rank->setPosition(855, 575);
    menu->addChild(close);
    menu->addChild(rank);
    // At z 3 the buttons stay above the backdrop and title, which are added at the default depth.
    content->addChild(menu, 3);
}

} // namespace fqzs
