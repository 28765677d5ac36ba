#include "fishing/table/TableNewsBanner.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/msg/LobbyMsgs.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/CrabScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr float kPieceFontSize = 30;
constexpr float kPieceY = 15;
const eng::Color4B kYellow(255, 255, 0, 255);

// Where a piece's text comes from: a fixed text, a field of the broadcast, the room name or the
// fish name of a field's number, an item's name by a field's id, or an item's name and a count.
enum class From { Text, Field, Room, Fish, Item, ItemTimesCount };

struct Piece {
    From from;
    const char* text; // the fixed text, or what follows the field's text
    int field;        // the field read (the item id for the two item forms)
    bool yellow;
    int countField; // ItemTimesCount: the field of the count
};

constexpr Piece text(const char* t) { return {From::Text, t, 0, false, 0}; }
constexpr Piece yellowText(const char* t) { return {From::Text, t, 0, true, 0}; }
constexpr Piece field(int f, const char* suffix = "") { return {From::Field, suffix, f, true, 0}; }
constexpr Piece room(int f) { return {From::Room, "", f, true, 0}; }
constexpr Piece fish(int f) { return {From::Fish, "", f, true, 0}; }
constexpr Piece item(int f) { return {From::Item, "", f, true, 0}; }
constexpr Piece itemTimes(int itemField, int countField) {
    return {From::ItemTimesCount, "", itemField, true, countField};
}

// One broadcast kind: the field counts it comes with, its pieces, whether the prize pairs from
// field 4 on follow them, and its button (none without a title).
struct KindRow {
    int kind;
    std::vector<int> fieldCounts;
    std::vector<Piece> pieces;
    bool prizePairs;
    const char* buttonTitle;
    int buttonTextId; // a language text instead of the title
};

const std::vector<KindRow>& kinds() {
    static const std::vector<KindRow> rows = {
        {1,
         {5},
         {text("恭喜"), field(1), text("在"), room(2), text("击败"), fish(3), text("狂赚"), field(4, "金币")},
         false,
         nullptr,
         0},
        {2, {4}, {text("恭喜"), field(1), text("在"), room(2), text("中击败"), fish(3)}, false, nullptr, 0},
        {3, {4}, {text("恭喜"), field(1), text("在"), room(2), text("中获得"), field(3, "奖券！")}, false, nullptr, 0},
        {4, {3}, {text("恭喜"), field(1), text("成功兑换"), field(2, "话费！")}, false, nullptr, 0},
        {5, {2}, {text("恭喜"), field(1), text("开通VIP，永久享受特权福利！")}, false, "开启VIP", 0},
        {6,
         {5},
         {text("太令人羡慕了，"), field(1), text("给"), field(2), text("赠送了"), itemTimes(4, 3)},
         false,
         nullptr,
         0},
        {7, {3}, {text("太厉害了，"), field(1), text("在礼品商城成功兑换了"), field(2, "！")}, false, "查看礼品", 0},
        // The yellow piece after "在" stays empty: this kind's room is not looked up.
        {8,
         {6, 8, 10, 12, 14, 16},
         {field(1), text("人品爆炸，在"), yellowText(""), text("击败"), field(3), text("获得了")},
         true,
         nullptr,
         0},
        {9,
         {4},
         {text("恭喜"), field(1), text("打开“海盗鲨的秘宝”获得了"), field(2), text("×"), field(3)},
         false,
         nullptr,
         0},
        {11, {5}, {text("恭喜"), field(1), text("在"), room(2), text("渔场捕获了"), item(3)}, false, nullptr, 1038},
    };
    return rows;
}

const KindRow* rowOf(int kind) {
    for (const KindRow& r : kinds()) {
        if (r.kind == kind) return &r;
    }
    return nullptr;
}

// The room names by the number of a broadcast's room field; another number has none.
std::string roomName(int number) {
    static const char* const kRooms[] = {"深海狂鲨", "金蟾戏鱼", "李逵探海", "大圣闹海", "哪吒闹海"};
    return number >= 1 && number <= 5 ? kRooms[number - 1] : "";
}

// The fish names by fish type; another type has none.
std::string fishName(int type) {
    static const char* const kFish[] = {
        "飞鱼",     "小草鱼",     "小黄鱼",     "金鱼",       "热带鱼",     "小丑鱼",     "刺豚",       "水母",
        "灯笼鱼",   "神仙鱼",     "海龟",       "海马",       "八爪鱼",     "剑鱼",       "蝙蝠鱼",     "大白鲨",
        "大金鲨",   "蜻蜓鱼",     "龙虾",       "海豚",       "金龙",       "绿蟾",       "黄金鲨",     "水雷",
        "水雷",     "李逵",       "水雷",       "水雷",       "孙悟空",     "话费券1",    "话费券2",    "话费券3",
        "话费券4",  "话费券5",    "话费券6",    "话费券7",    "话费券8",    "水雷",       "水雷",       "螃蟹宝箱",
        "螃蟹转盘", "螃蟹散弹炮", "螃蟹激光炮", "螃蟹跟踪炮", "螃蟹闪电炮", "螃蟹寒冰炮", "螃蟹钻头炮", "金蝠鱼",
        "金灯笼鱼", "金蟾",       "银龙",       "金鱼",       "金鲤鱼",     "锯齿鱼",     "哪吒",       "羽翼宝箱"};
    constexpr int kCount = static_cast<int>(sizeof kFish / sizeof kFish[0]);
    return type >= 0 && type < kCount ? kFish[type] : "";
}

// An item's name, empty when the item table has no row for it.
std::string itemName(int id) {
    const ItemConfig* row = ItemList::getItemById(id);
    return row ? row->ItemName : "";
}

std::string pieceText(const Piece& p, const std::vector<std::string>& fields) {
    const std::string& f = fields[static_cast<size_t>(p.field)];
    switch (p.from) {
    case From::Text: return p.text;
    case From::Field: return f + p.text;
    case From::Room: return roomName(CUtility::parseInt(f));
    case From::Fish: return fishName(CUtility::parseInt(f));
    case From::Item: return itemName(CUtility::parseInt(f));
    case From::ItemTimesCount: return itemName(CUtility::parseInt(f)) + "x" + fields[static_cast<size_t>(p.countField)];
    }
    return "";
}

// The panel a broadcast's button opens: the VIP panel, a new gift exchange, the crab bounty list.
void openFromButton(int kind) {
    UICtr::playEffect("open_wnd.mp3", false, false);
    UICtr* ctr = UICtr::shareUICtr();
    if (kind == 5) ctr->openPanel(UILK_VipLayer);
    if (kind == 7) ctr->openNewPanel(UILK_DuihuanLayer);
    if (kind == 11) CrabScreen::openBounty();
}

} // namespace

void TableNewsBanner::build(eng::Node* table, float W) {
    NewsTipBg = TableArt::sprite("newsTipBg_l.png");
    NewsTipBg->setPosition(W / 2, 545);
    NewsTipBg->setVisible(false);
    table->addChild(NewsTipBg, 8);
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(880, 60), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setContentSize(eng::Size(880, 60));
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setPosition(TableArt::middleOf(NewsTipBg));
    NewsTipBg->addChild(clip);
    NewsTextNode = eng::Node::create();
    NewsTextNode->setContentSize(eng::Size(0, 30));
    NewsTextNode->setAnchorPoint({0, 0.5f});
    NewsTextNode->setPosition(0, 30);
    clip->addChild(NewsTextNode);
}

// --- the queue -----------------------------------------------------------------------------------

void TableNewsBanner::onBroadcasts(MsgParam& param) {
    if (param.status != 0 || param.payloadLen <= 0) return;
    NetCmd_GlobalMsgListReply reply;
    if (!readMessage(param, reply)) return;
    UICtr* ctr = UICtr::shareUICtr();
    for (size_t i = 0; i < reply.broadcasts.size(); ++i) {
        queue(reply.broadcasts[i].textToZero());
        const int64_t id = reply.idAfter(i);
        if (id > ctr->getMaxRGMId() && id <= INT32_MAX) ctr->setMaxRGMId(static_cast<int>(id));
    }
}

void TableNewsBanner::queue(const std::string& text) {
    queue_.push_back(text);
    while (queue_.size() > kMaxQueued) queue_.pop_front();
}

void TableNewsBanner::showNext() {
    if (queue_.empty()) {
        NewsTipBg->setVisible(false);
        return;
    }
    const std::string text = queue_.front();
    queue_.pop_front();
    showMsgTip(text);
}

// --- one broadcast -------------------------------------------------------------------------------

void TableNewsBanner::showMsgTip(const std::string& text) {
    // A broadcast that cuts off the one scrolling takes its button away with its text.
    resetTip();
    NewsTipBg->setVisible(true);
    std::vector<std::string> fields;
    CUtility::StringSplit(text.c_str(), ',', fields, true);
    if (!layOut(fields)) {
        showNext();
        return;
    }
    float width = 0;
    for (eng::Node* piece : NewsTextNode->getChildren()) width += piece->getContentSize().width;
    NewsTextNode->stopAllActions();
    NewsTextNode->setPositionX(kStartX);
    NewsTextNode->runAction(
        eng::Sequence::create(eng::MoveBy::create((width + kStartX) / kScrollSpeed, eng::Vec2(-kStartX - width, 0)),
                              eng::CallFunc::create([this] { resetTip(); }), nullptr));
}

bool TableNewsBanner::layOut(const std::vector<std::string>& fields) {
    if (fields.empty()) return false;
    const int kind = CUtility::parseInt(fields[0]);
    const KindRow* row = rowOf(kind);
    const int n = static_cast<int>(fields.size());
    if (!row || std::find(row->fieldCounts.begin(), row->fieldCounts.end(), n) == row->fieldCounts.end()) return false;
    // The VIP offer is not for players who are VIP already.
    if (kind == 5 && Player::currentPlayer()->getUserType() > 0) return false;
    float x = 0;
    for (const Piece& p : row->pieces) addPiece(pieceText(p, fields), p.yellow, x);
    if (row->prizePairs) {
        const int pairs = (n - 4) / 2;
        for (int j = 0; j < pairs; ++j) {
            addPiece(fields[static_cast<size_t>(4 + 2 * j)], true, x);
            addPiece("×", false, x);
            addPiece(fields[static_cast<size_t>(5 + 2 * j)], false, x);
            addPiece(j + 1 < pairs ? "、" : "。", false, x);
        }
    }
    if (row->buttonTitle) addButton(kind, row->buttonTitle);
    if (row->buttonTextId) addButton(kind, UICtr::getMLWById(row->buttonTextId));
    return true;
}

void TableNewsBanner::addPiece(const std::string& text, bool yellow, float& x) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", kPieceFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, kPieceY);
    if (yellow) label->setTextColor(kYellow);
    NewsTextNode->addChild(label);
    x += label->getContentSize().width;
}

void TableNewsBanner::addButton(int kind, const std::string& title) {
    MyMenuItemSprite* button = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, title.c_str(), nullptr,
                                                              [kind](eng::Ref*) { openFromButton(kind); });
    if (!button) return;
    button->setScale(0.7f);
    button->setPosition(0, 0);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(855, 20);
    menu->setTag(kButtonTag);
    menu->addChild(button);
    NewsTipBg->addChild(menu);
}

void TableNewsBanner::resetTip() {
    NewsTextNode->removeAllChildren();
    while (eng::Node* button = NewsTipBg->getChildByTag(kButtonTag)) button->removeFromParent();
    NewsTipBg->setVisible(false);
}
