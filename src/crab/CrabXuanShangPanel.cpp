/*
 * Shows a poster board with a rolling line of recent catches under it. init builds the fixed parts
 * once, and activate subscribes to the hall and asks for the records a moment later. The reply
 * comes through onMessage to onRecords, which throws the old cells away and has createCatchCrabMsg
 * make cells from the records; rollCatchCrabMsg then moves them through a clipped window by timer.
 * afterScale undoes what activate and the reply set up, so the hidden panel holds no subscription,
 * timer or cells.
 */
#include "crab/CrabXuanShangPanel.h"

#include <cmath>
#include <string>

#include "data/FishTypeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextMetrics.h"
#include "engine/menu/Menu.h"
#include "engine/ui/ScrollView.h"
#include "fishing/fish/SwimFish.h"
#include "net/COnlineServer.h"
#include "net/msg/CrabMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/BackpackIcon.h"
#include "shell/CrabScreen.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerCardScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// roomName reads entry room - 1 and checks the range 1 to 5 itself, so a name added here needs
// that limit raised too.
const char* const kRoomNames[] = {"深海狂鲨", "金蟾戏鱼", "李逵探海", "大圣闹海", "哪吒闹海"};
constexpr float kNameWidth = 90;
constexpr float kCellWidth = 600;

eng::Label* line(const std::string& text, float size) {
    return eng::Label::createWithSystemFont(text, "Helvetica", size);
}

// The wanted posters: where, which crab, where its body stands, its shadow's offset and whether
// its cycle starts slow.
struct Poster {
    eng::Vec2 at;
    int fishType, attachType;
    float bodyDx, bodyY;
    eng::Vec2 shadow;
    bool slowFirst;
};
// The posters stand 285 apart, and the last centre, 1015, plus the first one's margin of 160 gives
// the container's width of 1175 in buildPosters; another poster needs a wider container.
const Poster kPosters[] = {
    {eng::Vec2(160, 160), 41, 122, 0, 185, eng::Vec2(6, 6), true},
    {eng::Vec2(445, 160), 42, 123, -20, 170, eng::Vec2(10, 10), false},
    {eng::Vec2(730, 160), 43, 124, -25, 170, eng::Vec2(5, 5), false},
    {eng::Vec2(1015, 160), 44, 125, -20, 175, eng::Vec2(5, 5), true},
};

// Sets the speed and then holds it for wait seconds. The callback keeps a bare pointer, so the
// step has to run on body itself, as it does in buildPosters.
eng::FiniteTimeAction* speedStep(SwimFish* body, float speed, float wait) {
    return eng::Sequence::create(eng::CallFunc::create([body, speed] { body->setSwimSpeed(speed); }),
                                 eng::DelayTime::create(wait), nullptr);
}

} // namespace

// --- the ticker's cell -----------------------------------------------------------------------------

std::string CrabXSLMsgCell::roomName(int room) { return room >= 1 && room <= 5 ? kRoomNames[room - 1] : std::string(); }

// Estimates how many characters fit from the name's average character width instead of measuring
// every prefix.
std::string CrabXSLMsgCell::fitName(const std::string& name, float width) {
    eng::Label* probe = line(name, 30);
    const float w = probe->getContentSize().width;
    // With a limit of 0 or more, a name without width leaves here, so the division by w below
    // never meets zero.
    if (w <= width) return name;
    // Whole UTF-8 characters, never a cut through one.
    const std::vector<eng::TextMetrics::Glyph> glyphs = eng::TextMetrics::decode(name);
    // Ten characters measuring 300 against a width of 90 give 10 x 90 / 300 = 3, so the first
    // three stay.
    const size_t keep = static_cast<size_t>(std::floor(static_cast<float>(glyphs.size()) * width / w));
    if (keep == 0) return std::string();
    if (keep >= glyphs.size()) return name;
    // The offset of the first dropped character is the byte length of what is kept, since one
    // character may take several bytes.
    return name.substr(0, glyphs[keep].offset);
}

CrabXSLMsgCell* CrabXSLMsgCell::createWithInfo(const CatchCrabPlayerInfo& info) {
    auto* cell = new CrabXSLMsgCell();
    if (!cell->init() || !cell->initWithInfo(info)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Lays the cell out from left to right around its own origin: avatar, sex mark, then the text
// pieces, each starting where the one before it ended.
bool CrabXSLMsgCell::initWithInfo(const CatchCrabPlayerInfo& info) {
    setContentSize(eng::Size(kCellWidth, 80));
    player_ = Player::create();
    player_->setUserId(static_cast<int>(info.userId));
    player_->setSexByNew(info.sexCode);
    player_->setIsSetHeadIcon(info.hasHeadPicture != 0 ? 1 : 0);
    player_->setNickName(info.nickName);
    // The click handler holds its own reference, so the player outlives the cell if a new reply
    // replaces the ticker while the card is still in use.
    eng::RefPtr<Player> who(player_.get());
    PlayerHeadItem* avatar = PlayerHeadItem::createWithPlayer(
        player_.get(),
        [who](eng::Ref*) {
            UICtr::playEffect("open_wnd.mp3", false, false);
            UICtr::shareUICtr()->openPanel<PlayerCardScreen>(UILK_PlayerInfoPanel_2, [who](PlayerCardScreen* card) {
                card->setShownPlayer(who.get());
            });
            COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(who->getUserId());
        },
        true, true);
    float avatarW = 0;
    if (avatar) {
        avatar->setScale(0.5f);
        avatar->setPosition(-0.4f * kCellWidth, 0);
        // avatarW is the unscaled width: with 100 the sex mark starts at -240 + 30 = -210. Without
        // an avatar it stays 0 and the mark starts at -240.
        avatarW = avatar->getContentSize().width;
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(0, 0);
        menu->addChild(avatar);
        addChild(menu, 1);
    }
    const int sex = player_->getSex();
    if (sex == 1 || sex == 2) {
        eng::Sprite* mark = ScreenArt::sprite(sex == 1 ? "room_nan.png" : "roon_nv.png");
        mark->setAnchorPoint(eng::Vec2(0, 0.5f));
        mark->setPosition(-0.4f * kCellWidth + 0.3f * avatarW, 0);
        addChild(mark);
    }
    std::vector<std::string> pieces;
    // Splitting at # gives five pieces, with each placeholder a piece of its own, so the loop can
    // compare whole strings.
    UICtr::StringSplit("[name]#在#[room]#渔场捕获了#[item]", '#', pieces);
    // x is the left edge of the next piece: a name 80 wide moves it from -155 to -75.
    float x = -155;
    for (const std::string& piece : pieces) {
        eng::Node* node = nullptr;
        float advance = 0;
        if (piece == "[name]") {
            eng::Label* name = line(fitName(player_->getPlayName(), kNameWidth), 30);
            const int vip = player_->getUserType();
            if (vip == 0) {
                name->setTextColor(eng::Color4B::WHITE);
                name->enableOutline(eng::Color4B::BLACK, 1);
            } else if (vip <= 10) {
                name->setTextColor(eng::Color4B::RED);
                name->enableGlow(eng::Color4B::WHITE);
                name->enableOutline(eng::Color4B(235, 40, 0, 255), 1);
            } else {
                name->setTextColor(eng::Color4B(255, 153, 0, 255));
                name->enableGlow(eng::Color4B::WHITE);
                name->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
            }
            node = name;
            advance = name->getContentSize().width;
        } else if (piece == "[room]") {
            eng::Label* room = line(roomName(info.room), 30);
            room->setTextColor(eng::Color4B::YELLOW);
            node = room;
            advance = room->getContentSize().width;
        } else if (piece == "[item]") {
            BackpackIcon* icon = BackpackIcon::create(info.itemId, true, false);
            // An item without an icon leaves node null, so the piece is skipped and x does not
            // move.
            if (icon) {
                icon->setSpriteBgVisible(true);
                if (icon->getCntL()) icon->getCntL()->setVisible(false);
                icon->setScale(0.5f);
                const ItemConfig* row = ItemList::getItemById(info.itemId);
                eng::Label* value = line(std::to_string(row ? row->CharmValue : 0), 25);
                const eng::Size is = icon->getContentSize();
                const eng::Size ls = value->getContentSize();
                // Puts the value's right and upper edges on the icon's: an icon 100 wide and a
                // value 30 wide give x = 85. As a child of the icon it is drawn at half size too.
                value->setPosition(is.width - ls.width / 2, is.height - ls.height / 2);
                icon->addChild(value);
                node = icon;
                // Half the content width, since the icon is shown at scale 0.5.
                advance = is.width / 2;
            }
        } else {
            eng::Label* text = line(piece, 30);
            text->enableOutline(eng::Color4B(0, 64, 137, 255), 2);
            node = text;
            advance = text->getContentSize().width;
        }
        if (!node) continue;
        node->setAnchorPoint(eng::Vec2(0, 0.5f));
        node->setPosition(x, 0);
        addChild(node);
        x += advance;
    }
    return true;
}

// --- the panel -------------------------------------------------------------------------------------

CrabXuanShangPanel* CrabXuanShangPanel::create() { return eng::createNode<CrabXuanShangPanel>(); }

CrabXuanShangPanel::~CrabXuanShangPanel() = default;

bool CrabXuanShangPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setShowSize(eng::Size(1080, 660));
    eng::Node* content = getContentNode();
    const eng::Size size = content->getContentSize();
    eng::Sprite* bg = ScreenArt::sprite("backp_bg.png");
    bg->setPosition(size.width / 2, size.height / 2);
    content->addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("font_pxxsl.png");
    title->setPosition(160, 597);
    content->addChild(title);
    eng::Sprite* notice = ScreenArt::sprite("room_gg.png");
    notice->setPosition(size.width / 2, 530);
    content->addChild(notice);
    eng::Label* first = ScreenArt::ttf(UICtr::getMLWById(1039), 32);
    first->enableOutline(eng::Color4B::RED, 2);
    first->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    first->setPosition(size.width / 2, 530);
    content->addChild(first);
    eng::Label* second = line(UICtr::getMLWById(1040), 27);
    second->setTextColor(eng::Color4B(38, 219, 249, 255));
    second->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    second->setPosition(size.width / 2, 150);
    content->addChild(second);

    buildPosters();

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    content->addChild(menu, 2);
    if (MyMenuItemSprite* close = MyMenuItemSprite::createByType(MMIS_CLOSE, nullptr, nullptr,
                                                                 [this](eng::Ref* s) { closeBtnTouched(s); })) {
        close->setPosition(1011, 573);
        close->setName("CloseBtn");
        menu->addChild(close);
    }
    const std::string go = UICtr::getMLWById(1038);
    if (MyMenuItemSprite* goCatch = MyMenuItemSprite::createByType(MMIS_LARGE_GREEN, go.c_str(), nullptr,
                                                                   [this](eng::Ref* s) { goCatchTouched(s); })) {
        goCatch->setPosition(size.width - goCatch->getContentSize().width, 85);
        goCatch->setName("GoCatchBtn");
        menu->addChild(goCatch);
    }

    eng::DrawNode* stencil = eng::DrawNode::create();
    // The window is 80 high, the height of one cell, with its left side slanting from 0 at the
    // foot to 55 at the top. A cell at y 40 fills it; cells at -40 and 120 lie just below and
    // above it and are not drawn.
    const eng::Vec2 window[] = {eng::Vec2(0, 0), eng::Vec2(900, 0), eng::Vec2(900, 80), eng::Vec2(55, 80)};
    stencil->drawSolidPoly(window, 4, eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setPosition(size.width * 0.02f, 50);
    content->addChild(clip, 1);
    holder_ = eng::Node::create();
    holder_->setContentSize(eng::Size(900, 80));
    // Cells at x 0 of the holder start inside the window: the avatar at 350 - 240 = 110 and the
    // text at 350 - 155 = 195.
    holder_->setPosition(350, 0);
    clip->addChild(holder_);
    return true;
}

void CrabXuanShangPanel::buildPosters() {
    eng::Node* container = eng::Node::create();
    container->setContentSize(eng::Size(1175, 320));
    // The view shows 940 of the 1175, which leaves 235 to scroll before the last poster is fully
    // in.
    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create(eng::Size(940, 320), container);
    scroll->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scroll->setPosition(eng::Vec2(62, 170));
    scroll->setContentOffset(eng::Vec2(0, 0));
    getContentNode()->addChild(scroll);
    for (const Poster& p : kPosters) {
        eng::Sprite* poster = ScreenArt::sprite("xuanShangLing.png");
        poster->setPosition(p.at);
        container->addChild(poster);
        const float w = poster->getContentSize().width;
        if (SwimFish* body = SwimFish::createWithType(p.fishType, p.attachType)) {
            body->setRotation(-90);
            body->setPosition(w / 2 + p.bodyDx, p.bodyY);
            poster->addChild(body, 1);
            if (eng::Sprite* shadow = body->getFishShadow()) {
                shadow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                // Taken after the body has its place: on a poster 260 wide the first body stands
                // at (130, 185) and its shadow at (136, 191).
                shadow->setPosition(body->getPosition() + p.shadow);
            }
            // The slow stretch lasts 8.0 to 9.9 seconds and the quick one 1.6 to 2.5. Both are
            // drawn once per poster, so RepeatForever replays the same times.
            const float slow = static_cast<float>(eng::Random::next() % 20 + 80) / 10;
            const float fast = static_cast<float>(eng::Random::next() % 10 + 16) / 10;
            eng::FiniteTimeAction* a = p.slowFirst ? speedStep(body, 0.5f, slow) : speedStep(body, 1, fast);
            eng::FiniteTimeAction* b = p.slowFirst ? speedStep(body, 1, fast) : speedStep(body, 0.5f, slow);
            body->runAction(eng::RepeatForever::create(eng::Sequence::create(a, b, nullptr)));
        }
        const FishTypeConfig* fish = FishList::getFishConfigByTypeAndAFType(p.fishType, p.attachType);
        eng::Label* name = ScreenArt::ttf(fish ? fish->fishName : std::string(), 30);
        name->enableOutline(eng::Color4B(5, 99, 173, 255), 2);
        name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        name->setPosition(w / 2, 45);
        poster->addChild(name, 2);
    }
}

void CrabXuanShangPanel::activate() {
    BaseTouchPanel::activate();
    setVisible(true);
    // Subscribed before the request is sent, so that the reply finds a listener.
    hall_.add();
    // The records are asked for once the panel has popped open.
    scheduleOnce([](float) { COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CatchCrabRecords()); }, 0.12f,
                 "askRecords");
}

// A touch outside the panel does not close it.
void CrabXuanShangPanel::onTouchEnded(eng::Touch*, eng::Event*) { moved_ = false; }

void CrabXuanShangPanel::afterScale() {
    hall_.remove();
    unschedule(&CrabXuanShangPanel::rollCatchCrabMsg);
    // Closing within the 0.12 seconds before the request goes out cancels it.
    unschedule("askRecords");
    // Each cell is both a child of holder_ and an entry of cells_, so it has to leave both.
    for (CrabXSLMsgCell* cell : cells_) cell->removeFromParent();
    cells_.clear();
    if (touchListener_) {
        // The listener goes too: the panel stays in being while hidden and would otherwise go on
        // receiving touches.
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    active_ = false;
    setVisible(false);
}

void CrabXuanShangPanel::closeBtnTouched(eng::Ref*) {
    UICtr::playEffect("close_wnd.mp3", false, false);
    BaseTouchPanel::deactivate();
}

void CrabXuanShangPanel::goCatchTouched(eng::Ref*) {
    PlatformAPI::TDSDEvent("螃蟹悬赏令前往捉拿");
    UICtr::playEffect("close_wnd.mp3", false, false);
    BaseTouchPanel::deactivate();
    CrabScreen::openOverTable();
}

bool CrabXuanShangPanel::onMessage(int id, MsgParam& param) {
    // The catches are the hall's.
    if (param.server != COnlineServer::sharedOnlineServer()) return false;
    using Route = ScreenRoute<CrabXuanShangPanel>;
    static const Route kRoutes[] = {
        Route::reply<&CrabXuanShangPanel::onRecords>(HallMsg::CatchCrabRecords),
    };
    return routeMessage(*this, kRoutes, id, param);
}

// A count the body cannot hold refuses the reply (one log line): the ticker keeps what it shows.
void CrabXuanShangPanel::onRecords(const NetCmd_CatchCrabRecordsReply& reply) {
    // Stopped before the cells go; createCatchCrabMsg starts it again if the new list makes any.
    unschedule(&CrabXuanShangPanel::rollCatchCrabMsg);
    for (CrabXSLMsgCell* cell : cells_) cell->removeFromParent();
    cells_.clear();
    records_ = reply.records;
    createCatchCrabMsg();
}

void CrabXuanShangPanel::createCatchCrabMsg() {
    for (const CatchCrabPlayerInfo& record : records_) {
        CrabXSLMsgCell* cell = CrabXSLMsgCell::createWithInfo(record);
        if (!cell) continue;
        // Goes by the cells made, not by the record's index, so if the first record yields no
        // cell, the next one takes the visible place that tickerIndex_ 0 points to.
        cell->setPosition(0, cells_.empty() ? 40.f : -40.f);
        cells_.pushBack(cell);
        holder_->addChild(cell);
    }
    tickerIndex_ = 0;
    if (!cells_.empty()) schedule(&CrabXuanShangPanel::rollCatchCrabMsg, 2.0f);
}

// Moves the shown cell up and out and the next one up into the window at the same time. Each move
// takes 0.3 seconds against a timer of 2, so one roll is over before the next starts.
void CrabXuanShangPanel::rollCatchCrabMsg(float) {
    if (cells_.empty()) return;
    const size_t k = cells_.size();
    CrabXSLMsgCell* shown = cells_.at(tickerIndex_ % k);
    tickerIndex_ = static_cast<unsigned>((tickerIndex_ + 1) % k);
    CrabXSLMsgCell* next = cells_.at(tickerIndex_);
    const float parkX = static_cast<float>(tickerIndex_);
    // After leaving at the top the cell is set back below the window at y -40, where its next turn
    // starts; the move to x 0 then takes the small parkX offset out again.
    shown->runAction(eng::Sequence::create(eng::MoveTo::create(0.3f, eng::Vec2(0, 120)),
                                           eng::Place::create(eng::Vec2(parkX, -40)), nullptr));
    next->runAction(eng::MoveTo::create(0.3f, eng::Vec2(0, 40)));
}
