/*
 * Builds the forest party's room choice, chat and ranking panels by giving the shared betting
 * panels this game's pictures, sizes and places. Each create() allocates, runs the inherited or
 * own init and passes the outcome to made(), so a caller gets either a finished autoreleased
 * object or null. A room tile first lets the base set up its frame and then layers its pictures on
 * top. The room choice keeps the base's logic but supplies the content, the tile places and the
 * slides, which move the content node rather than the panel itself.
 */
#include "minigames/forest_party/SLWHPanels.h"

#include <string>

#include "data/MiniGameRoomCfg.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/ScreenArt.h"
#include "shell/SessionSubscription.h"
#include "shell/UICtr.h"

namespace slwh {

namespace {

// The values are matched to the fields of Look by position alone. Two neighbours of the same type,
// such as two picture names, can be swapped without the compiler noticing, so keep the order when
// editing.
const betting::TalkPanel::Look kTalkLook{{1000, 650},
                                         "s9_slwh_tp_bg.png",
                                         {73, 64, 51, 115},
                                         {1012, 662},
                                         {500, -6},
                                         "slwh_tp_title.png",
                                         {500, 640},
                                         "xzp_greenBtn_n.png",
                                         "xzp_greenBtn_s.png",
                                         "xzp_colorBtn_d.png",
                                         1.0f,
                                         {925, 30},
                                         {980, 327},
                                         {955, 530}};

const betting::ChooseRoomPanel::Look kRoomsLook{{960, 610},
                                                "slwh_bgm_area.mp3",
                                                "close_wnd.mp3",
                                                "slwh_button.mp3",
                                                {"森林舞会-兔子", "森林舞会-猴子", "森林舞会-熊猫", "森林舞会-狮子"},
                                                {914, 435},
                                                {960 / 2, 25}};

// The animal of each room, its two frames and its shift from the tile's middle.
const float kAnimalShift[4] = {0, 7, -15, 24};

// The argument `ok` comes from an init call on the same pointer, so init has already finished
// here. A failed object was never autoreleased and is deleted directly; a good one goes to the
// pool, and the caller must retain it or add it to a parent to keep it.
template <class T, class... A>
T* made(T* object, bool ok) {
    if (!ok) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace

SLWHTalkPanel* SLWHTalkPanel::create() {
    auto* panel = new SLWHTalkPanel();
    return made(panel, panel->initWithLook(betting::forestParty(), kTalkLook));
}

SLWHRankPanel* SLWHRankPanel::create() {
    auto* panel = new SLWHRankPanel();
    return made(panel, panel->initWithGame(betting::forestParty()));
}

// --- the room choice -----------------------------------------------------------------------------

SLWHRoomSprite* SLWHRoomSprite::createWithInfo(int roomType) {
    auto* tile = new SLWHRoomSprite();
    return made(tile, tile->initWithInfo(roomType));
}

bool SLWHRoomSprite::initWithInfo(int roomType) {
    // This must run first and its refusal must end the method: the room type indexes kAnimalShift
    // below as roomType - 1, which only fits for 1 to 4.
    if (!initFrame(betting::forestParty(), roomType, ScreenArt::sprite("slwh_rsBtn_n.png"),
                   ScreenArt::sprite("slwh_rsBtn_s.png")))
        return false;
    const eng::Size size = getContentSize();
    const std::string n = std::to_string(roomType);
    eng::Sprite* name = ScreenArt::sprite(("slwh_roomName_" + n + ".png").c_str());
    name->setAnchorPoint(eng::Vec2(0.5f, 1));
    name->setPosition(size.width / 2, size.height + 110);
    addChild(name);
    eng::Sprite* animal = ScreenArt::sprite(("slwh_rsa_" + n + "_1.png").c_str());
    animal->setAnchorPoint(eng::Vec2(0.5f, 0));
    // The shift moves the picture sideways from the tile's middle: room 3 reads entry 2, -15, and
    // stands 15 to the left.
    animal->setPosition(size.width / 2 + kAnimalShift[roomType - 1], 30);
    addChild(animal);
    if (eng::Animation* frames = ScreenArt::frames(("slwh_rsa_" + n + "_%d.png").c_str(), 1, 2, 0.1f)) {
        // The pause is drawn once per tile and then repeats unchanged, so neighbouring animals
        // tend not to move in step. A draw of 4 gives 4 / 10 + 0.5 = 0.9 seconds. Without the
        // animation frames the still picture simply stays.
        const float rest = static_cast<float>(ScreenArt::rnd(10)) / 10.0f + 0.5f;
        animal->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Repeat::create(ScreenArt::once(frames), 2), eng::DelayTime::create(rest), nullptr)));
    }
    addBonusLabel(this, 30, eng::Vec2(size.width / 2, -30));
    eng::Sprite* gold = ScreenArt::sprite("jb.png");
    gold->setPosition(45, -75);
    addChild(gold);
    eng::Label* limitL = limitLabel(30, UICtr::getMLWById(4004));
    limitL->setPosition(80, -75);
    addChild(limitL);
    eng::Sprite* open = ScreenArt::sprite("slwh_roomSpriteAni_0.png");
    open->setPosition(size.width / 2, 130);
    open->setName("roomOpen");
    ScreenArt::runIf(open, ScreenArt::loopedFrames("slwh_roomSpriteAni_%d.png", 0, 17, 0.083f));
    addChild(open, -1);
    // Kept so that updateBaoOrLock can hide the picture; the null test there covers a call that
    // comes before this line.
    open_ = open;
    finishFrame({"slwh_roomBao.png", "slwh_roomLock.png", eng::Vec2(175, 210), eng::Vec2(190, 290), 0});
    return true;
}

void SLWHRoomSprite::updateBaoOrLock() {
    // The forest party also hides its open-room picture before the marks are set again.
    if (open_) open_->setVisible(false);
    // The base call comes last, because hiding the picture after it would undo whatever visibility
    // the base gives it.
    betting::RoomSprite::updateBaoOrLock();
}

SLWHChooseRoomPanel::SLWHChooseRoomPanel() : betting::ChooseRoomPanel(betting::forestParty(), kRoomsLook) {}

SLWHChooseRoomPanel* SLWHChooseRoomPanel::create() {
    auto* panel = new SLWHChooseRoomPanel();
    return made(panel, panel->initPanel());
}

eng::Vec2 SLWHChooseRoomPanel::tilePosition(int roomType) const {
    // Tiles stand 220 apart on one row: types 1 to 4 get x 150, 370, 590 and 810.
    return eng::Vec2(150 + 220.0f * static_cast<float>(roomType - 1), 230);
}

void SLWHChooseRoomPanel::runOpening() {
    // The base panel's listener and flags, then the slide in place of its scale-in.
    BaseTouchPanel::activate();
    eng::Node* content = getContentNode();
    const float screen = UICtr::shareUICtr()->getMyScreenSize().height;
    const float half = content->getContentSize().height / 2;
    // Ends a closing slide that may still be running, together with its final callback; otherwise
    // afterScale could close the panel that is just being opened.
    content->stopAllActions();
    content->setScale(1);
    content->setPositionY(screen + half);
    const float x = content->getPositionX();
    // The content drops 40 too far and then springs back to rest 5 above the flush position. With
    // a screen 720 high and content 610 high, y goes from 1025 to 375 and settles at 420, in 0.23
    // seconds.
    content->runAction(eng::EaseInOut::create(
        eng::Sequence::create(eng::MoveTo::create(0.15f, eng::Vec2(x, screen - half - 40)),
                              eng::MoveTo::create(0.08f, eng::Vec2(x, screen - half + 5)), nullptr),
        1.0f));
}

// Plays the opening backwards: a short dip, then up until the content is 45 past its starting
// height. The base's own closing is not called, so the afterScale callback at the end of the slide
// is what finishes the close.
void SLWHChooseRoomPanel::deactivate() {
    if (spinner_) spinner_->deactivate();
    eng::Node* content = getContentNode();
    const float screen = UICtr::shareUICtr()->getMyScreenSize().height;
    const float half = content->getContentSize().height / 2;
    const float x = content->getPositionX();
    // Has to come before the new slide starts, since it would cancel that one too. A second call
    // during the slide restarts it and drops the first callback, so afterScale still runs once.
    content->stopAllActions();
    // The callback stands outside the easing, as the last step of the outer sequence, so it runs
    // after the content has left the screen. It holds a bare `this`, so the panel must live until
    // then.
    content->runAction(eng::Sequence::create(
        eng::EaseInOut::create(eng::Sequence::create(eng::MoveTo::create(0.08f, eng::Vec2(x, screen - half - 40)),
                                                     eng::MoveTo::create(0.15f, eng::Vec2(x, screen + half + 45)),
                                                     nullptr),
                               1.0f),
        eng::CallFunc::create([this] { afterScale(); }), nullptr));
}

void SLWHChooseRoomPanel::buildContent(eng::Node* content) {
    const eng::Size size = look_.showSize;
    eng::Sprite* left = ScreenArt::sprite("slwhCRPBg.png");
    left->setAnchorPoint(eng::Vec2(1, 0));
    left->setPosition(size.width / 2, 0);
    content->addChild(left);
    eng::Sprite* right = ScreenArt::sprite("slwhCRPBg.png");
    right->setFlippedX(true);
    right->setAnchorPoint(eng::Vec2(0, 0));
    // One picture serves both halves, the right one mirrored. It starts one unit left of the
    // middle, at 479 for a width of 960, so the halves overlap and no seam shows.
    right->setPosition(size.width / 2 - 1, 0);
    content->addChild(right);
    eng::Sprite* title = ScreenArt::sprite("sg_font_slwh.png");
    title->setPosition(size.width / 2, 497);
    content->addChild(title);
    eng::Menu* menu = eng::Menu::create();
    // With the menu at the origin, the button positions below are plain content coordinates.
    menu->setPosition(0, 0);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("sg_closeBtn_n.png"),
                                                             ScreenArt::sprite("sg_closeBtn_s.png"),
                                                             [this](eng::Ref* s) { closeBtnTouched(s); });
    close->setName("roomsClose");
    close->setPosition(940, 465);
    eng::MenuItemSprite* rank = eng::MenuItemSprite::create(ScreenArt::sprite("slwh_paiHangBtn_s.png"),
                                                            ScreenArt::sprite("slwh_paiHangBtn_s.png"),
                                                            [this](eng::Ref* s) { rankBtnTouched(s); });
    rank->setName("roomsRank");
    rank->setPosition(830, 530);
    const eng::Size r = rank->getContentSize();
    eng::Sprite* word = ScreenArt::sprite("slwh_fontPaiHangBang.png");
    word->setPosition(r.width / 2, r.height / 2);
    rank->addChild(word);
    for (float x : {65.0f, 145.0f}) {
        eng::Sprite* pole = ScreenArt::sprite("slwh_ganggan.png");
        pole->setAnchorPoint(eng::Vec2(0.5f, 0));
        pole->setPosition(x, 75);
        // The negative order draws the poles behind the button they seem to hold.
        rank->addChild(pole, -1);
    }
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* bulb = ScreenArt::sprite("slwh_phBulb1.png");
        bulb->setFlippedX(i == 1);
        // Both bulbs keep 20 from their edge: on a button 210 wide they stand at 20 and 190, the
        // second one mirrored.
        bulb->setPosition(i == 0 ? 20 : r.width - 20, r.height / 2);
        ScreenArt::runIf(bulb, ScreenArt::loopedFrames("slwh_phBulb%d.png", 1, 2, 0.2f));
        rank->addChild(bulb);
    }
    menu->addChild(close);
    menu->addChild(rank);
    content->addChild(menu, 3);
}

} // namespace slwh
