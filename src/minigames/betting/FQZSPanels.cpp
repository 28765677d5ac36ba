#include "minigames/betting/FQZSPanels.h"

#include "data/ItemConfig.h"
#include "data/MiniGameRoomCfg.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/services/FileUtils.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cstdio>

namespace fqzs {

namespace {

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

const betting::ChooseRoomPanel::Look kRoomsLook{{1080, 624},
                                                "fqzs_crBgMusic.mp3",
                                                "open_wnd.mp3",
                                                "fqzs_roomSprite.mp3",
                                                {"飞禽走兽-走兽", "飞禽走兽-飞禽", "飞禽走兽-银鲨", "飞禽走兽-金鲨"},
                                                {975, 470},
                                                {1080 / 2 - 4, 44}};

struct RoomLook {
    const char* name;
    const char* icon;
    const char* info;
};
const RoomLook kRooms[4] = {{"fqzs_zousouchang.png", "fqzs_zoushouchangIcon.png", "fqzs_zousouRoomInfoBg.png"},
                            {"fqzs_feiqinchang.png", "fqzs_feiqinChangIcon.png", "fqzs_feiqinRoomInfoBg.png"},
                            {"fqzs_yinshachang.png", "fqzs_yinshaChangIcon.png", "fqzs_yinshaRoomInfoBg.png"},
                            {"fqzs_jinshachang.png", "fqzs_jinshachangIcon.png", "fqzs_jinshaRoomInfoBg.png"}};

eng::Node* particles(const char* file) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + file;
    eng::ParticleSystemQuad* p = eng::ParticleSystemQuad::create(path);
    return p ? static_cast<eng::Node*>(p) : eng::Node::create();
}

} // namespace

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
    const BettingRoomCfg* room = FQZSRoomList::getConfigByType(roomType);
    if (roomType < 1 || roomType > 4 || !room) return false;
    const RoomLook& look = kRooms[roomType - 1];
    eng::Node* normal = eng::Node::create();
    normal->setContentSize(eng::Size(200, 418));
    eng::Sprite* icon = ScreenArt::sprite(look.icon);
    icon->setAnchorPoint(eng::Vec2(0, 0));
    icon->setPosition(-30, 125);
    normal->addChild(icon);
    eng::Node* selected = eng::Node::create();
    selected->setContentSize(eng::Size(200, 418));
    eng::Sprite* big = ScreenArt::sprite(look.icon);
    big->setAnchorPoint(eng::Vec2(0, 0));
    big->setScale(1.2f);
    big->setPosition(-56, 125);
    selected->addChild(big);
    if (!initWithNormalSprite(normal, selected, nullptr, nullptr)) return false;
    game_ = &betting::birdsAndBeasts();
    roomType_ = roomType;
    const float w = 200;
    eng::Sprite* plate = ScreenArt::sprite("fqzs_roomTypeNameBg.png");
    plate->setPosition(w / 2, 378);
    eng::Sprite* name = ScreenArt::sprite(look.name);
    name->setPosition(ScreenArt::middleOf(plate));
    plate->addChild(name);
    addChild(plate, -1);
    eng::Sprite* post = ScreenArt::sprite("fqzs_roomMuzhuang.png");
    post->setAnchorPoint(eng::Vec2(0, 0));
    addChild(post, -1);
    eng::Sprite* info = ScreenArt::sprite(look.info);
    info->setPosition(post->getContentSize().width / 2 - 3, 77);
    post->addChild(info);
    char bonus[64];
    std::snprintf(bonus, sizeof bonus, "%sX %d", UICtr::getMLWById(3008).c_str(), room->BonusRate);
    eng::Label* bonusL = ScreenArt::ttf(bonus, 28);
    bonusL->setName("roomBonus");
    bonusL->setTextColor(eng::Color4B(255, 238, 71, 255));
    bonusL->enableOutline(eng::Color4B(85, 17, 14, 255), 2);
    bonusL->setPosition(w / 2 - 24, 55);
    info->addChild(bonusL);
    const std::string limit = room->RoomBtmLim > 0 ? "≥ " + std::to_string(room->RoomBtmLim) : "无限制";
    eng::Label* limitL = ScreenArt::label(limit, 25);
    limitL->setName("roomLimit");
    limitL->setTextColor(eng::Color4B(146, 255, 255, 255));
    limitL->setAnchorPoint(eng::Vec2(0, 0.5f));
    const ItemConfig* gold = ItemList::getItemById(102);
    eng::Sprite* goldIcon = ScreenArt::sprite(gold ? gold->ResName.c_str() : "");
    goldIcon->setScale(0.7f);
    const float x = w / 2 - 26 - limitL->getContentSize().width / 2;
    goldIcon->setPosition(x, 20);
    limitL->setPosition(x + 20, 20);
    info->addChild(goldIcon);
    info->addChild(limitL);
    bao_ = ScreenArt::sprite("fqzs_rsBao.png");
    bao_->setPosition(15, 400);
    addChild(bao_);
    lock_ = ScreenArt::sprite("fqzs_rsSuo.png");
    lock_->setScale(0.7272727f);
    lock_->setPosition(15, 400);
    addChild(lock_);
    addTicketIcon(eng::Vec2(w - 30, 410), 0);
    open_ = eng::Node::create();
    open_->setName("roomOpen");
    eng::Node* light = particles("fqzs_fenqu_guangxian.plist");
    light->setScaleX(0.92f);
    light->setScaleY(0.23f);
    light->setPosition(w / 2 - 5, 138);
    open_->addChild(light);
    eng::Node* spray = particles("fqzs_fenqu_penlizi3.plist");
    spray->setPosition(w / 2, 142);
    open_->addChild(spray);
    addChild(open_, -1);
    updateBaoOrLock();
    return true;
}

FQZSChooseRoomPanel::FQZSChooseRoomPanel() : betting::ChooseRoomPanel(betting::birdsAndBeasts(), kRoomsLook) {}

FQZSChooseRoomPanel* FQZSChooseRoomPanel::create() {
    return eng::initNode(new FQZSChooseRoomPanel(), [&](FQZSChooseRoomPanel* panel) { return panel->initPanel(); });
}

eng::Vec2 FQZSChooseRoomPanel::tilePosition(int roomType) const {
    return eng::Vec2(208 + 220.0f * static_cast<float>(roomType - 1), 270);
}

void FQZSChooseRoomPanel::buildContent(eng::Node* content) {
    const eng::Size size = look_.showSize;
    eng::Sprite* bg = ScreenArt::sprite("fqzs_chooseRoomBg.png");
    bg->setScale(1.08f);
    bg->setPosition(size.width / 2, size.height / 2);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("fqzs_talkPanelTitle.png");
    title->setPosition(size.width / 2, 550);
    content->addChild(title);
    eng::Menu* menu = eng::Menu::create();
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
    content->addChild(menu, 3);
}

} // namespace fqzs
