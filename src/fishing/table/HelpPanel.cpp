/*
 * Fills a scrolling list with one cell for each fish kind or special kill, chosen by the room type
 * of the open table. HelpPanel::init lays out the fixed kinds first, then the bosses read from the
 * lobby's room cards, the bomb and the other special kills. addCell turns a place number into a
 * position and asks FishHelpSprite for the cell, which pairs a scaled body or spinning rings with
 * a caption. A cell that cannot be made is left out, and only the fixed part keeps a gap for it.
 * The list height is a constant, so it has to fit the number of cells the room type gives.
 */
#include "fishing/table/HelpPanel.h"

#include "data/FishTypeConfig.h"
#include "data/RoomConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "fishing/fish/SwimFish.h"
#include "fishing/table/GameFishingLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <cstdio>
#include <initializer_list>

namespace {

// The list's window and its rows.
constexpr float kListWidth = 930;
constexpr float kViewWidth = 1000;
constexpr float kViewHeight = 480;
// Cells are 132 wide, so a step of 148 leaves 16 between them. The six centres run from 148 to
// 888.
constexpr float kCellStepX = 148;
// Cells are 106 high, which leaves 14 between rows.
constexpr float kRowHeight = 120;
constexpr int kCellsPerRow = 6;

bool among(int v, std::initializer_list<int> values) {
    for (int x : values) {
        if (v == x) return true;
    }
    return false;
}

// The cells that always stand in the same places, 0 to 27: fish types 0 to 14, 18, 15 to 17,
// 19, 20 and 47 to 53, all plain.
const int kFixedTypes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                           14, 18, 15, 16, 17, 19, 20, 47, 48, 49, 50, 51, 52, 53};

// The room cards (beginner 1, middle 2, expert 3, VIP 4) whose bosses a room type shows after the
// newbie room's.
std::vector<int> bossCardsOf(int roomType) {
    // The lists add up: type 3 shows cards 1 and 2 on top of card 0, three bosses in all. A type
    // without a case shows the boss of card 0 alone.
    switch (roomType) {
    case 2: return {1};
    case 3: return {1, 2};
    case 4: return {1, 2, 3};
    case 13: return {1, 2, 3, 4};
    default: return {};
    }
}

// The full-screen bomb kind of a room type (attach type 100), 0 for none.
int bombTypeOf(int roomType) {
    switch (roomType) {
    case 1: return 26;
    case 2: return 23;
    case 3: return 24;
    case 4:
    case 13: return 27;
    default: return 0;
    }
}

// The first boss type of the room a lobby card shows; -1 when there is none.
int firstBossOf(const LobbyScreen* lobby, int card) {
    // Without a lobby the search runs with room 0. A missing row and an empty boss list both end
    // in -1, which HelpPanel::init skips, so the list closes up with no gap.
    const unsigned roomId = lobby ? lobby->getRoomCardId(card) : 0;
    const RoomConfig* row = RoomList::getCfgByRoomIdOnlineId(static_cast<int>(roomId),
                                                             UICtr::shareUICtr()->getOnLineId());
    if (!row || row->bossType.empty()) {
        eng::log("HelpPanel: no boss for room card %d (room %u)", card, roomId);
        return -1;
    }
    return row->bossType.front();
}

// 80 points high by the fish's crash rectangle, unchanged without one.
float crashScale(const FishTypeConfig* row) {
    // A crash height of 160 gives 0.5 and one of 40 gives 2. Zero or negative heights are caught
    // first, as they would divide by zero or flip the picture.
    const short h = row ? row->fishCrashRect[3] : 0;
    if (h <= 0) {
        eng::log("HelpPanel: fish type %d has no crash height; its picture is not scaled", row ? row->fishType : -1);
        return 1;
    }
    return 80.0f / h;
}

void spinForever(eng::Node* node) { node->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, -360))); }

} // namespace

// --- one cell ------------------------------------------------------------------------------------

FishHelpSprite* FishHelpSprite::createWithType(int fishType, int attachType) {
    return eng::initNode(new FishHelpSprite(),
                         [&](FishHelpSprite* cell) { return cell->initWithType(fishType, attachType); });
}

// The attach type is tested before the fish type, since a special kill decides the look whatever
// fish carries it. The plate is as large as the cell and centred in it, so a body keeps the same
// position whether the plate or the cell becomes its parent.
bool FishHelpSprite::initWithType(int t, int a) {
    if (!eng::Node::init()) return false;
    fishType_ = t;
    attachType_ = a;
    const float w = 132, h = 106;
    setContentSize(eng::Size(w, h));
    setAnchorPoint({0.5f, 0.5f});
    eng::Scale9Sprite* plate = TableArt::nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), eng::Size(w, h));
    plate->setPosition(w / 2, h / 2);
    addChild(plate);

    fishBody = SwimFish::createWithType(t, a);
    if (!fishBody) return false;
    // The row may be null: crashScale then answers 1 and the caption stays empty.
    const FishTypeConfig* row = FishList::getFishConfigByTypeAndAFType(t, a);
    fishBody->setAnchorPoint({0.5f, 0.5f});
    fishBody->setPosition(w / 2, 70);
    // A quarter turn is the default for every body; types 28 and 55 replace it further down.
    fishBody->setRotation(90);
    if (a == 102 || a == 103 || a == 104) {
        // The rings of a ring kill instead of a body.
        struct Ring {
            const char* picture;
            eng::Vec2 at;
            float scale;
        };
        // Type 102 gets one larger ring, 103 a triangle with one ring above two, and 104 a square
        // of four.
        std::vector<Ring> rings;
        if (a == 102) rings = {{"dasixi.png", {w / 2, 70}, 0.5f}};
        if (a == 103)
            rings = {{"dasanyuan.png", {w / 2, 80}, 0.4f},
                     {"dasanyuan.png", {83, 50}, 0.4f},
                     {"dasanyuan.png", {43, 50}, 0.4f}};
        if (a == 104) {
            rings = {{"dasanyuan.png", {43, 80}, 0.4f},
                     {"dasanyuan.png", {83, 80}, 0.4f},
                     {"dasanyuan.png", {43, 50}, 0.4f},
                     {"dasanyuan.png", {83, 50}, 0.4f}};
        }
        for (const Ring& r : rings) {
            eng::Sprite* ring = TableArt::sprite(r.picture);
            ring->setPosition(r.at);
            ring->setScale(r.scale);
            spinForever(ring);
            addChild(ring);
        }
        // getFishBody therefore returns null for ring cells, and callers have to expect that.
        fishBody = nullptr; // made only to know the kind has a body
    } else if (SwimFish::isFlowerAttach(a) || a == 117) {
        fishBody->setScale(0.8f);
        plate->addChild(fishBody, 3);
    } else if (a == 100) {
        fishBody->setScale(0.6f);
        plate->addChild(fishBody, 3);
    } else if (a == 0 && t == 0) {
        fishBody->setScale(1.2f);
        plate->addChild(fishBody, 3);
    } else if (a == 0 && among(t, {2, 5, 6, 7, 9, 10})) {
        fishBody->setScale(crashScale(row));
        plate->addChild(fishBody, 3);
    } else if (a == 0 && t == 8) {
        fishBody->setScale(0.7f);
        plate->addChild(fishBody, 3);
    } else {
        // The crash scale is the starting value. Some kinds enlarge it, so a crash height of 160
        // gives 0.5 and then 0.65, while others replace it with a fixed scale.
        float scale = crashScale(row);
        if (t == 28) {
            fishBody->setRotation(-90);
            scale = 0.4f;
        } else if (among(t, {14, 15, 16, 19, 20, 21, 22, 50})) {
            scale *= 1.3f;
        } else if (t == 18) {
            scale = 0.5f;
        } else if (t == 51) {
            scale = 0.67f;
        } else if (t == 54) {
            scale = 0.4f;
        } else if (t == 55) {
            fishBody->setRotation(0);
            scale = 0.7f;
        }
        fishBody->setScale(scale);
        addChild(fishBody);
    }

    static const char* const kKillNames[] = {"全屏炸弹", "随机鱼", "同类鱼", "3环", "4环"};
    std::string text;
    // Special kills show a name instead of a multiplier. The attach type less 100 is the index, so
    // 103 takes entry 3; a new kind needs both a wider range here and a name in the table.
    if (a >= 100 && a <= 104) {
        text = kKillNames[a - 100];
    } else if (row) {
        char buf[32];
        // Equal limits are shown as one number: 20 and 20 give "20", while 40 and 120 give
        // "40~120".
        if (row->fishRatioMin == row->fishRatioMax) {
            std::snprintf(buf, sizeof buf, "%d", row->fishRatioMin);
        } else {
            std::snprintf(buf, sizeof buf, "%d~%d", row->fishRatioMin, row->fishRatioMax);
        }
        text = buf;
    }
    ratioL = TableArt::label(text, 20);
    ratioL->setTextColor(eng::Color4B(255, 255, 0, 255));
    // Anchored at its right edge, 6 points inside the cell, the caption grows to the left as the
    // number gets longer.
    ratioL->setAnchorPoint({1, 0.5f});
    ratioL->setPosition(w / 2 + 60, 15);
    addChild(ratioL, 4);
    return true;
}

// --- the panel -----------------------------------------------------------------------------------

HelpPanel* HelpPanel::create() { return eng::createNode<HelpPanel>(); }

bool HelpPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    const eng::Size size(1080, 720);
    setShowSize(size);
    eng::Node* content = getContentNode();
    const float w = size.width, h = size.height;

    eng::Sprite* bg = TableArt::sprite("backp_bg.png");
    bg->setPosition(w / 2, h / 2);
    content->addChild(bg);
    addMenuWithCloseButton(eng::Vec2(1011, 603));
    eng::Sprite* title = TableArt::sprite("font_ybl.png");
    title->setPosition(172, 628);
    content->addChild(title);
    eng::Scale9Sprite* frame = TableArt::nine("s9_qingseBg.png", eng::Rect(10, 10, 70, 63), eng::Size(930, 493));
    frame->setPosition(w / 2 - 10, h / 2 - 20);
    content->addChild(frame);

    UICtr* ctr = UICtr::shareUICtr();
    const auto* table = ctr->find<GameFishingLayer>(GameFishingLayer::kLayerKey);
    const int roomType = table ? table->getRoomType() : 1;
    // The height is rows times 120 plus 3. Types 4 and 13 reach 37 and 39 cells at most (28 fixed,
    // the bosses, the bomb and four special kills), which takes seven rows, 840. Type 3 reaches 36
    // and still fits six rows, 720. One more cell there would need a taller list.
    const float listHeight = roomType == 4 || roomType == 13 ? 843 : 723;
    listNode = eng::Node::create();
    listNode->setContentSize(eng::Size(kListWidth, listHeight));

    // Fixed places first: a kind without a body leaves its place empty.
    int k = 0;
    for (int type : kFixedTypes) addCell(k++, type, 0);
    // Then each cell takes the next free place.
    const auto* lobby = ctr->find<const LobbyScreen>(UILK_ChooseRoomLayer);
    std::vector<int> bosses{firstBossOf(lobby, 0)};
    for (int card : bossCardsOf(roomType)) bosses.push_back(firstBossOf(lobby, card));
    if (roomType == 13) bosses.push_back(55);
    for (int boss : bosses) {
        if (boss >= 0 && addCell(k, boss, 0)) ++k;
    }
    if (const int bomb = bombTypeOf(roomType)) {
        if (addCell(k, bomb, 100)) ++k;
    }
    for (int attach = 101; attach <= 104; ++attach) {
        // Fish type 1 only carries these kills; the attach type chooses the picture and the name.
        if (addCell(k, 1, attach)) ++k;
    }

    listView = eng::ui::ScrollView::create(eng::Size(kViewWidth, kViewHeight), listNode);
    if (listView) {
        listView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        listView->setPosition(10, 102);
        // The list is taller than its window, so it is moved down until the tops meet: 480 - 723 =
        // -243, or -363 for the longer list. The first row is then what the player sees on
        // opening.
        listView->setContentOffset(eng::Vec2(0, kViewHeight - listHeight));
        content->addChild(listView, 1);
    }
    return true;
}

// Places count from the top left, six to a row. Place 8 is column 3 of the second row: x = 148 * 3
// = 444 and, in a list 723 high, y = 723 - 120 - 60 = 543. listNode must already have its size,
// because rows are measured down from its top.
bool HelpPanel::addCell(int k, int fishType, int attachType) {
    FishHelpSprite* cell = FishHelpSprite::createWithType(fishType, attachType);
    if (!cell) return false;
    const float listHeight = listNode->getContentSize().height;
    cell->setPosition(kCellStepX * static_cast<float>(k % kCellsPerRow + 1),
                      listHeight - kRowHeight * static_cast<float>(k / kCellsPerRow) - 60);
    listNode->addChild(cell);
    cells_.push_back(cell);
    return true;
}

void HelpPanel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    // The drag mark is cleared on both paths, so one drag does not swallow the next tap.
    if (getIsMoved()) {
        moved_ = false;
        return;
    }
    BaseTouchPanel::onTouchEnded(touch, event);
    moved_ = false;
}
