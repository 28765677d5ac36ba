/*
 * Builds the table's sliding side panel and its column of buttons, places them by the side my
 * cannon is on, and handles their touches. The build methods come first, the column before the
 * treasure and crab buttons, which join its menu; layOutFor then replaces the provisional
 * positions. The panel's open or closed state is read from exact x positions, so the values in
 * layOutFor, sideArrowTouched and closeSidePanel have to agree. Most touches call the table's
 * ssdwMenuBeTouched(true) before they open a panel or pass the request on to the table.
 */
#include "fishing/table/TableMenus.h"

#include "data/CUtility.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "fishing/fish/SwimFish.h"
#include "fishing/table/HelpPanel.h"
#include "platform/PlatformAPI.h"
#include "shell/CrabScreen.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerCardScreen.h"
#include "shell/SceneZ.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/ShopScreen.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdlib>

namespace {

// My side of the table: the side panel and the column at the edge away from my cannon.
struct SideLayout {
    // Rotations are in degrees. The panel position given here is the closed one, outside the
    // screen.
    float panelRotation, panelX, panelY; // the side panel
    float menuRotation, menuX, menuY;    // its button menu
    float arrowRotation;
    bool columnAtRight;       // the arrow, shop, chat and auto-fire buttons at W - 45, else at 45
    // The narrow value is for the 1080-wide screen, where the button has to sit further left.
    float bcjbX, bcjbXNarrow; // the top-up button
    bool boxesAtLeft;         // the treasure and crab buttons at the left edge
};

SideLayout layoutFor(bool myCannonAtLeft, float W) {
    // With my cannon at the left and W = 1280 the panel waits at x 1380 and the column stands at
    // 1235. The panel is turned by 180 degrees and its menu by another 180, so the buttons stay
    // upright; the menu origin moves to (100, 425), the panel's opposite corner, to make up for
    // the turn.
    if (myCannonAtLeft) return {180, W + 100, 577, 180, 100, 425, 0, true, 265, 225, true};
    return {0, -100, 152, 0, 0, 0, 180, false, 1015, 845, false};
}

// The server switch exists in the switch table (a lookup would add an empty row for a missing one).
const SCConfig* findSwitch(const char* name) {
    // The first row of that name wins. A missing switch gives null, and each caller decides what
    // that means.
    for (const SCConfig* row : *SCList::SharedSCList()) {
        if (row->scName == name) return row;
    }
    return nullptr;
}

void playOpen() { UICtr::playEffect("open_wnd.mp3", false, false); }

} // namespace

// --- construction ------------------------------------------------------------------------------

void TableMenus::buildSidePanel() {
    // The four side buttons: background, icon and caption; pressed is the background enlarged.
    struct SideButton {
        const char* name;
        const char* bg;
        const char* icon;
        const char* caption;
        float y;
        // A member function pointer, so that one loop can build all the buttons and still give
        // each its own handler.
        Handler handler;
    };
    static const SideButton kSide[] = {
        {"HelpBtn", "game_candanBg.png", "game_yuzhong.png", "gamg_yuzhongfont.png", 375, &TableMenus::helpTouched},
        {"InfoBtn", "game_candanBg.png", "game_grxx.png", "game_grxxfont.png", 275, &TableMenus::infoTouched},
        {"SetBtn", "game_candanBg.png", "game_shezhi.png", "game_shezhifont.png", 175, &TableMenus::settingsTouched},
        {"BackBtn", "game_tuichubg.png", "game_back.png", "game_backfont.png", 75, &TableMenus::backTouched},
    };
    SideMenu = eng::Menu::create();
    SideMenu->setPosition(0, 0);
    for (const SideButton& b : kSide) {
        // The lambda keeps this copy together with a plain this pointer, so the TableMenus object
        // has to outlive the buttons it builds.
        const Handler handler = b.handler;
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(TableArt::sprite(b.bg),
                                                                TableArt::pressedCopy(b.bg, 1.1f, -0.05f, -0.05f),
                                                                [this, handler](eng::Ref* s) { (this->*handler)(s); });
        item->setName(b.name);
        item->setAnchorPoint({0.5f, 0.5f});
        // The x is provisional; layOutFor moves the buttons to 50, the middle of the 100-wide
        // panel. The y values are 100 apart within its height of 425.
        item->setPosition(-10, b.y);
        eng::Sprite* icon = TableArt::sprite(b.icon);
        icon->setPosition(TableArt::middleOf(item));
        item->addChild(icon, 1);
        eng::Sprite* caption = TableArt::sprite(b.caption);
        caption->setPosition(item->getContentSize().width / 2, 0);
        item->addChild(caption, 1);
        SideMenu->addChild(item);
        // Kept in a list because layOutFor has to move the buttons later.
        sideButtons.push_back(item);
    }
    // The panel starts outside the screen, at the left.
    SidePanelBg = TableArt::nine("game_9ggbg.png", eng::Rect(27, 30, 6, 60), eng::Size(100, 425));
    SidePanelBg->setPosition(-100, 152);
    SidePanelBg->addChild(SideMenu);
    table_.getTableNode()->addChild(SidePanelBg, 9);
}

// Adds a button to mainMenu, which therefore has to exist already. Without a pressed copy the item
// gets a null pressed picture.
eng::MenuItemSprite* TableMenus::columnButton(const char* picture, bool pressedCopy, Handler handler) {
    eng::Node* pressed = pressedCopy ? TableArt::pressedCopy(picture, 1.2f, -0.1f, 0) : nullptr;
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(TableArt::sprite(picture), pressed,
                                                            [this, handler](eng::Ref* s) { (this->*handler)(s); });
    mainMenu->addChild(item);
    return item;
}

void TableMenus::buildColumn(float, float H) {
    // Created before the first columnButton call, which adds to it. At (0, 0) its children use
    // table coordinates, which lets the purchase spinner copy a button's position directly.
    mainMenu = eng::Menu::create();
    mainMenu->setPosition(0, 0);
    table_.getTableNode()->addChild(mainMenu, 9);
    SideArrowBtn = columnButton("sanjiaoArrow.png", false, &TableMenus::sideArrowTouched);
    SideArrowBtn->setRotation(180);
    // An x of 0 is not one of the resting places sideArrowTouched knows, so the arrow opens the
    // panel only after layOutFor has placed it.
    SideArrowBtn->setPosition(0, H / 2 + 180);
    ShopBtn = columnButton("room_sc.png", true, &TableMenus::shopTouched);
    ShopBtn->setPosition(45, H / 2 + 90);
    ShopBtn->setScale(0.8f);
    TalkBtn = columnButton("talkIcon.png", true, &TableMenus::chatTouched);
    TalkBtn->setName("TalkBtn");
    TalkBtn->setPosition(45, H / 2 - 20);
    TalkBtn->setScale(0.8f);
    TuoguanBtn = columnButton("tuoguanIcon.png", true, &TableMenus::autoFireTouched);
    TuoguanBtn->setPosition(45, H / 2 - 130);
    TuoguanBtn->setScale(0.8f);
    BcjbBtn = columnButton("buchongjinbiIcon.png", false, &TableMenus::topUpTouched);
    BcjbBtn->setPosition(265, 165);
    BcjbBtn->setScale(0.8f);
}

// Needs mainMenu and the top-up button from buildColumn. The treasure and crab buttons have to
// exist before their extras are built, since those are sized from them and attached to them.
void TableMenus::buildTreasureAndCrab(float W, bool narrow) {
    LuckyBoxBtn = eng::MenuItemSprite::create(TableArt::sprite("LuckyBox_haishadao.png"),
                                              TableArt::pressedCopy("LuckyBox_haishadao.png", 1.1f, -0.05f, -0.05f),
                                              [this](eng::Ref* s) { treasureTouched(s); });
    LuckyBoxBtn->setPosition(W - 52, 620);
    LuckyBoxBtn->setScale(0.95f);
    mainMenu->addChild(LuckyBoxBtn);
    // The second picture, for the pressed state, is left null; the third is the grey frame.
    CrabBtn = eng::MenuItemSprite::create(TableArt::sprite("itemBlueBgInGL.png"), nullptr,
                                          TableArt::sprite("itemGrayFrameInGL.png"),
                                          [this](eng::Ref* s) { crabTouched(s); });
    CrabBtn->setPosition(W - 52, 530);
    CrabBtn->setScale(0.95f);
    mainMenu->addChild(CrabBtn);

    // The top-up button pulses while it shows.
    BcjbBtn->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.6f, 1.1f), eng::ScaleTo::create(0.6f, 0.9f), nullptr)));
    // Hidden until showTopUp finds the player short of gold.
    BcjbBtn->setVisible(false);
    buildTreasureExtras();
    buildCrabBody();
    // A 1080-wide screen lowers the top-up button (the cannons were placed with their seats).
    if (narrow) BcjbBtn->setPositionY(150);

    // The top-up purchase spinner on the top-up button.
    BcjbLoading = LoadingCircleLayer::createWithSize(eng::Size(180, 180), eng::Color4B(0, 0, 0, 0));
    // The spinner is optional, and the other methods also test for it before use.
    if (BcjbLoading) {
        BcjbLoading->setMsgTimeOut(90);
        if (eng::Sprite* circle = BcjbLoading->getCircleS()) circle->setPositionY(circle->getPositionY() + 15);
        if (eng::Label* info = BcjbLoading->getInfoL()) info->setSystemFontSize(25);
        BcjbLoading->setIgnoreAnchorPointForPosition(false);
        BcjbLoading->setAnchorPoint({0.5f, 0.5f});
        // Copied after the narrow-screen y has been set. The copy does not follow the button, so
        // layOutFor repeats it after moving the button sideways.
        BcjbLoading->setPosition(BcjbBtn->getPosition());
        table_.getTableNode()->addChild(BcjbLoading, 6);
        BcjbLoading->setVisible(false);
    }
}

void TableMenus::buildTreasureExtras() {
    // The treasure button's glow, its flashing ring and its bubble.
    const eng::Size lb = LuckyBoxBtn->getContentSize();
    LuckyBoxBackS = TableArt::sprite("LuckyBox_haishdaod.png");
    LuckyBoxBackS->setName("LuckyBoxBackS");
    LuckyBoxBackS->setPosition(lb.width / 2, lb.height / 2);
    LuckyBoxBackS->setVisible(false);
    // The negative z-order puts the glow behind the button's own picture, while the flashing ring
    // lies in front.
    LuckyBoxBtn->addChild(LuckyBoxBackS, -1);
    LuckyBoxFlashS = TableArt::sprite("LuckyBox_haishadaotx1.png");
    LuckyBoxFlashS->setName("LuckyBoxFlashS");
    LuckyBoxFlashS->setPosition(lb.width / 2 - 9, lb.height / 2 - 9);
    // Ten frames of 0.1 seconds make a loop of one second.
    TableArt::runIf(LuckyBoxFlashS, TableArt::loopedFrames("LuckyBox_haishadaotx%d.png", 1, 10, 0.1f));
    LuckyBoxFlashS->setVisible(false);
    LuckyBoxBtn->addChild(LuckyBoxFlashS);
    LuckyBoxTipBg = TableArt::nine("talkInfoDownBg.png", eng::Rect(65, 20, 10, 10), eng::Size(120, 80));
    LuckyBoxTipBg->setAnchorPoint({0.5f, 0});
    LuckyBoxTipBg->setPosition(35, lb.height - 20);
    const eng::Size tb = LuckyBoxTipBg->getContentSize();
    // The run of blanks in the black text leaves room for the red label below, which starts empty
    // and lies over the gap. Changing the wording, font size or line width moves the gap, and the
    // label's offset has to move with it.
    eng::Label* tip = TableArt::ttf("现在可以打开          了哦", 18);
    tip->setTextColor(eng::Color4B(0, 0, 0, 255));
    tip->setMaxLineWidth(105);
    tip->setPosition(tb.width / 2, tb.height / 2 + 13);
    LuckyBoxTipBg->addChild(tip);
    LuckyBoxTipL = TableArt::ttf("", 18);
    LuckyBoxTipL->setTextColor(eng::Color4B(255, 0, 0, 255));
    LuckyBoxTipL->setPosition(tb.width / 2 - 10, tb.height / 2 + 3);
    LuckyBoxTipBg->addChild(LuckyBoxTipL);
    LuckyBoxTipBg->setVisible(false);
    LuckyBoxBtn->addChild(LuckyBoxTipBg);
    if (const SCConfig* hds = findSwitch("isOpenHDS")) {
        // Only a switch that exists and reads 0 hides the button; a missing switch leaves it
        // visible.
        if (CUtility::parseInt(hds->scValue) == 0) LuckyBoxBtn->setVisible(false);
    }
}

void TableMenus::buildCrabBody() {
    // The crab bounty button carries a walking crab.
    const eng::Size cb = CrabBtn->getContentSize();
    crabBody = SwimFish::createWithType(41, 122);
    // If the crab cannot be created, the button still works and simply stays without it.
    if (crabBody) {
        crabBody->setScale(0.5f);
        crabBody->setRotation(-90);
        if (eng::Sprite* shadow = crabBody->getFishShadow()) shadow->setVisible(false);
        crabBody->setPosition(cb.width / 2, cb.height / 2 + 10);
        CrabBtn->addChild(crabBody);
        // The callbacks hold a plain pointer to the crab. That holds because the action runs on
        // the crab itself and does not outlast it.
        SwimFish* body = crabBody;
        auto speed = [body](float s) { return eng::CallFunc::create([body, s] { body->setSwimSpeed(s); }); };
        // One round takes 7.38 seconds: 5 at speed 0.1, then three short stretches. In each of
        // these speed times duration is 0.28 (0.5 x 0.56, 0.4 x 0.7, 0.25 x 1.12), so the crab
        // bursts forward and slows down by steps.
        crabBody->runAction(eng::RepeatForever::create(eng::Sequence::create(
            speed(0.1f), eng::DelayTime::create(5), speed(0.5f), eng::DelayTime::create(0.56f), speed(0.4f),
            eng::DelayTime::create(0.7f), speed(0.25f), eng::DelayTime::create(1.12f), nullptr)));
    }
    // Stays hidden until showCrabEntry is called.
    CrabBtn->setVisible(false);
}

// --- layout and state ----------------------------------------------------------------------------

void TableMenus::layOutFor(bool myCannonAtLeft, float W, bool narrow) {
    // Everything placed below has to be built already. The panel goes back to its closed position
    // at once, without sliding.
    const SideLayout l = layoutFor(myCannonAtLeft, W);
    SidePanelBg->setRotation(l.panelRotation);
    SidePanelBg->setPosition(l.panelX, l.panelY);
    SideMenu->setRotation(l.menuRotation);
    SideMenu->setPosition(l.menuX, l.menuY);
    SideArrowBtn->setRotation(l.arrowRotation);
    // With W = 1280 the column stands at 1235 or at 45, the same values that sideArrowTouched
    // compares against.
    const float columnX = l.columnAtRight ? W - 45 : 45;
    for (eng::Node* n : {static_cast<eng::Node*>(SideArrowBtn), static_cast<eng::Node*>(ShopBtn),
                         static_cast<eng::Node*>(TalkBtn), static_cast<eng::Node*>(TuoguanBtn)}) {
        n->setPositionX(columnX);
    }
    for (eng::MenuItemSprite* b : sideButtons) b->setPositionX(50);
    BcjbBtn->setPositionX(narrow ? l.bcjbXNarrow : l.bcjbX);
    const float boxX = l.boxesAtLeft ? 52 : W - 52;
    LuckyBoxBtn->setPosition(boxX, 540);
    CrabBtn->setPosition(boxX, 430);
    // At the left edge the 120-wide bubble moves from its built x of 35 to 60, further in from the
    // edge of the screen.
    if (l.boxesAtLeft) LuckyBoxTipBg->setPosition(60, LuckyBoxBtn->getContentSize().height - 20);
    // Has to come after the top-up button has moved, or the spinner would appear at the old place.
    if (BcjbLoading) BcjbLoading->setPosition(BcjbBtn->getPosition());
}

// Slides an open panel out and brings the column back once the slide has ended. With W = 1280 a
// panel at 1287 goes to 1390 and the arrow to 1235.
void TableMenus::closeSidePanel() {
    if (!SidePanelBg || !SideArrowBtn) return;
    const float W = table_.getTableScreenSize().width;
    const float x = SidePanelBg->getPositionX();
    float panelTo = 0;
    float arrowTo = 0;
    // Open means resting exactly at -7 or W + 7, the end points set by sideArrowTouched. A closed
    // or still moving panel matches neither, so the call does nothing and can be made freely.
    if (x == -7) {
        panelTo = -110, arrowTo = 45;
    } else if (x == W + 7) {
        panelTo = W + 110, arrowTo = W - 45;
    } else {
        return;
    }
    sidePanelIn = false;
    SidePanelBg->runAction(eng::MoveTo::create(0.3f, eng::Vec2(panelTo, SidePanelBg->getPositionY())));
    SideArrowBtn->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.3f, eng::Vec2(arrowTo, SideArrowBtn->getPositionY())), eng::CallFunc::create([this] {
            SideArrowBtn->setVisible(true);
            // Shop and auto-fire come back only if the table currently allows them; arrow and chat
            // always do.
            if (ShopBtn) ShopBtn->setVisible(table_.getIsSCisVisible());
            if (TalkBtn) TalkBtn->setVisible(true);
            if (TuoguanBtn) TuoguanBtn->setVisible(table_.getIsTGisVisible());
        }),
        nullptr));
}

void TableMenus::showTreasureDecorations() {
    const Player* me = Player::currentPlayer();
    // Both the fish and the gold condition have to be met. The ring's visibility set here is also
    // what backTouched later takes as the sign of a waiting draw.
    const bool on = me->getIsJinxingFishCondition() && me->getIsJinxingGoldCondition();
    if (LuckyBoxBackS) LuckyBoxBackS->setVisible(on);
    if (LuckyBoxFlashS) LuckyBoxFlashS->setVisible(on);
}

bool TableMenus::treasureDecorationsShown() const { return LuckyBoxFlashS && LuckyBoxFlashS->isVisible(); }

void TableMenus::showTopUp(bool shortOfGold) {
    if (BcjbBtn) BcjbBtn->setVisible(shortOfGold);
    // Auto-fire is disabled for as long as the top-up button is offered, and enabled again with
    // the same call.
    setAutoFireEnabled(!shortOfGold);
}

void TableMenus::stopTopUpSpinner() {
    if (BcjbLoading) BcjbLoading->deactivate();
}

void TableMenus::setAutoFireEnabled(bool enabled) {
    // The flag is stored even if the button does not exist yet.
    autoFireEnabled = enabled;
    if (TuoguanBtn) TuoguanBtn->setEnabled(enabled);
}

void TableMenus::showAutoFireButton(bool shown) {
    if (TuoguanBtn) TuoguanBtn->setVisible(shown);
}

void TableMenus::showCrabEntry() { CrabBtn->setVisible(true); }

// --- the side panel's buttons ------------------------------------------------------------------------

void TableMenus::sideArrowTouched(eng::Ref*) {
    playOpen();
    const float W = table_.getTableScreenSize().width;
    const float x = SideArrowBtn->getPositionX();
    float to = 0;
    if (x == 45 || x == 100) {
        to = -7;
    } else if (x == W - 45 || x == W - 100) {
        to = W + 7;
    } else {
        return;
    }
    sidePanelIn = true;
    SidePanelBg->runAction(eng::MoveTo::create(0.3f, eng::Vec2(to, SidePanelBg->getPositionY())));
    // Cancels a close that is still under way, whose final callback would otherwise show the arrow
    // again over the open panel.
    SideArrowBtn->stopAllActions();
    SideArrowBtn->setVisible(false);
}

// Shared start of the help, info and settings buttons: the panel slides away while the chosen one
// opens.
void TableMenus::openFromSidePanel() {
    playOpen();
    table_.ssdwMenuBeTouched(true);
    closeSidePanel();
}

void TableMenus::helpTouched(eng::Ref*) {
    openFromSidePanel();
    // Built anew each time and not entered in the layer map.
    if (HelpPanel* help = HelpPanel::create()) {
        UICtr::shareUICtr()->getUIScene()->addChild(help, SceneZ::kPanel);
        help->activate();
    }
}

void TableMenus::infoTouched(eng::Ref*) {
    openFromSidePanel();
    UICtr::shareUICtr()->openPanel<PlayerCardScreen>(UILK_PlayerInfoPanel_2, [](PlayerCardScreen* card) {
        card->setShownPlayer(Player::currentPlayer());
    });
}

void TableMenus::settingsTouched(eng::Ref*) {
    openFromSidePanel();
    UICtr::shareUICtr()->openPanel(UILK_SetPanel);
}

// An ordinary room goes back to the hall, by way of the reminder while a treasure draw waits
// unopened; a match room asks first and goes back to the match hall.
void TableMenus::backTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    table_.ssdwMenuBeTouched(true);
    if (table_.currentRoomBelongToRoomType() != 1) {
        // Leaving is only requested here; the selector handed to the tip panel carries it out
        // after the player confirms.
        TipPanel::showTipPanel(UICtr::getMLWById(1041).c_str(), table_.getTableNode(), table_.leaveConfirmedSelector(),
                               static_cast<TipPanelType>(1));
        return;
    }
    const SCConfig* hds = findSwitch("isOpenHDS");
    // The reminder needs the flashing ring to be visible and the switch to exist with the value 1.
    // A missing switch therefore skips the reminder, although it leaves the treasure button
    // visible.
    if (treasureDecorationsShown() && hds && CUtility::parseInt(hds->scValue) == 1) {
        UICtr::shareUICtr()->openPanel(UILK_GameOverPanel);
        return;
    }
    table_.backToHall();
}

// --- the column's buttons ----------------------------------------------------------------------------

void TableMenus::shopTouched(eng::Ref*) {
    playOpen();
    table_.ssdwMenuBeTouched(true);
    // The event is reported only when the shop really opened, unlike the chat button, which
    // reports each touch.
    if (!UICtr::shareUICtr()->openPanel(UILK_ShopPanel)) return;
    PlatformAPI::TDSDEvent("渔场-商城");
}

void TableMenus::chatTouched(eng::Ref*) {
    playOpen();
    table_.ssdwMenuBeTouched(true);
    UICtr::shareUICtr()->openPanel(UILK_TalkPanel);
    PlatformAPI::TDSDEvent("渔场-聊天");
}

void TableMenus::autoFireTouched(eng::Ref* sender) {
    playOpen();
    table_.ssdwMenuBeTouched(true);
    table_.tuoguanBtnTouched(sender);
}

void TableMenus::topUpTouched(eng::Ref*) {
    // A purchase still under way swallows the touch before any sound or change, so a second one
    // cannot be started.
    if (table_.getIsBcjbing()) return;
    UICtr::playEffect("close_wnd.mp3", false, false);
    table_.ssdwMenuBeTouched(true);
    // The shop entry of the room's top-up pack.
    const int room = table_.getRoomType();
    // Room types 1, 2 and 13 have packs of their own ("4", "5" and "7"); any other room uses "6".
    const char* product = "6";
    if (room == 1)
        product = "4";
    else if (room == 2)
        product = "5";
    else if (room == 13)
        product = "7";
    // The spinner takes the place of the hidden button until stopTopUpSpinner ends it. The button
    // itself returns only through showTopUp.
    BcjbBtn->setVisible(false);
    if (BcjbLoading) BcjbLoading->activateWithTip("正在购买...");
    if (auto* shop = UICtr::shareUICtr()->panelAt<ShopScreen>(UILK_ShopPanel)) shop->buyProduct(product);
}

void TableMenus::treasureTouched(eng::Ref*) {
    playOpen();
    table_.ssdwMenuBeTouched(true);
    UICtr* ctr = UICtr::shareUICtr();
    ctr->playBackgroundMusic("hdsBgm.mp3", true);
    ctr->openPanel(UILK_LuckyDrawPanel);
    PlatformAPI::TDSDEvent("渔场-古玩鲨秘密");
}

void TableMenus::crabTouched(eng::Ref*) {
    playOpen();
    table_.ssdwMenuBeTouched(true);
    // Compares the text itself, so only exactly "1" opens the bounty. With any other value the
    // touch ends after the sound and the call to the table.
    if (SCList::getConfigByName("isOpenCatchCrab")->scValue != "1") return;
    CrabScreen::openBounty();
    PlatformAPI::TDSDEvent("渔场-螃蟹悬赏令");
}
