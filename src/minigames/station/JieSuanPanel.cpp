/*
 * Shows the result of a blackjack round as a pop-up with one row for each player. showPlayer cuts
 * the result text at "&" into rows, and each JieSuanItem cuts its row at "," into fields. Names
 * and heads are not in the text: they come from the seats of the table, so the table must exist
 * and the players must still be seated when showPlayer runs. activate and deactivate play the
 * opening and closing, and the closing ends by removing the panel.
 */
#include "minigames/station/JieSuanPanel.h"

#include <vector>

#include "data/Player.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "minigames/station/BlackJackGameLayer.h"
#include "net/msg/MiniGameMsgs.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/TextHelpers.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

namespace {

// Looked up again on each use and not kept, so no pointer to the table is held here; both callers
// test it for null.
BlackJackGameLayer* table() { return UICtr::shareUICtr()->find<BlackJackGameLayer>(UILK_BlackJackGameLayer); }

// The fields of a text between the separator, empty ones kept.
std::vector<std::string> fieldsOf(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    // The last field is added before returning, so "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty field.
    while (true) {
        const size_t at = text.find(separator, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// stoi throws on an empty, non-numeric or out-of-range field, and that becomes 0. A position read
// as 0 has no seat, so its row is dropped.
int number(const std::string& field) {
    try {
        return std::stoi(field);
    } catch (...) {
        return 0;
    }
}

// A hand value: the blackjack icon, the bust picture or the number.
eng::Node* valueNode(int value) {
    if (value == PlayerInfoFrame::kBlackJack || value >= PlayerInfoFrame::kBust) {
        // The equality test picks the picture, so kBlackJack gets its icon whatever its order
        // relative to kBust.
        eng::Sprite* s = ScreenArt::sprite(value == PlayerInfoFrame::kBlackJack ? "blackjackIcon.png" : "burst_7.png");
        s->setScale(0.6f);
        return s;
    }
    return ScreenArt::digits("num_dianshu.png", 35, 50, std::to_string(value));
}

// 1 is a draw and 3 a loss; every other code shows the win picture.
eng::Sprite* outcomeNode(int code) {
    return ScreenArt::sprite(code == 1 ? "drawInYXJS.png" : code == 3 ? "loseInYXJS.png" : "winInYXJS.png");
}

} // namespace

JieSuanItem* JieSuanItem::createWithInfo(const std::string& row) {
    auto* item = new JieSuanItem();
    if (!item->initWithInfo(row)) {
        // The item is not yet in the autorelease pool here, so it is deleted directly.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool JieSuanItem::initWithInfo(const std::string& row) {
    const std::vector<std::string> f = fieldsOf(row, ',');
    // Four fields are position, hand value, outcome and amount; a split adds the second hand's
    // value and outcome. "2,18,3,-300,19,1" is seat 2 with a lost 18, a drawn 19 and -300 in total
    // for the row.
    if (f.size() != 4 && f.size() != 6) return false;
    position_ = number(f[0]);
    BlackJackGameLayer* t = table();
    PlayerInfoFrame* seat = t ? t->getPIFByPos(BJ::posOf(position_)) : nullptr;
    Player* player = seat ? seat->getPlayer() : nullptr;
    // Covers a missing table, a position outside the seats and an empty seat alike.
    if (!player) return false;
    const bool own = position_ == BJ::toInt(BJ::PlayerPos::P4);
    const int amount = number(f[3]);
    eng::SpriteFrame* frame = UICtr::shareUICtr()->getSpriteFrameByName(own ? "myJiesuanItemBg.png"
                                                                            : "jiesuanItemBg.png");
    // Without the background picture the row is still built, on a plain sprite.
    if (!(frame ? initWithSpriteFrame(frame) : init())) return false;
    // The sound follows the sign of the own amount, not the outcome code, so a split with one win
    // and one loss plays a single sound.
    if (own) {
        UICtr::playEffectAtWritePath(amount < 0   ? "bj_lose.mp3"
                                     : amount > 0 ? "bj_win.mp3"
                                                  : "bj_draw.mp3",
                                     false, false);
    }
    const float middle = getContentSize().height / 2;
    if (PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(player, nullptr, true, false)) {
        head->setScale(0.35f);
        head->setPosition(95, middle);
        addChild(head);
    }
    if (const char* sex = player->getSex() == 1 ? "room_nan.png" : player->getSex() == 2 ? "roon_nv.png" : nullptr) {
        eng::Sprite* mark = ScreenArt::sprite(sex);
        mark->setScale(0.8f);
        mark->setPosition(150, middle);
        addChild(mark);
    }
    eng::Label* name = ScreenArt::label(player->getNickName(), 30);
    name->setDimensions(150, 35);
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(180, middle);
    addChild(name);
    const bool split = f.size() == 6;
    struct Cell {
        eng::Node* node;
        float x;
        const char* name;
    };
    // A split moves the first hand's value from 380 to 335 and its outcome from 580 to 530, which
    // makes room for the second pair at 425 and 630.
    std::vector<Cell> cells = {{valueNode(number(f[1])), split ? 335.f : 380.f, "value1"},
                               {outcomeNode(number(f[2])), split ? 530.f : 580.f, "outcome1"}};
    if (split) {
        cells.push_back({valueNode(number(f[4])), 425, "value2"});
        cells.push_back({outcomeNode(number(f[5])), 630, "outcome2"});
    }
    for (const Cell& c : cells) {
        c.node->setName(c.name);
        c.node->setPosition(c.x, middle);
        addChild(c.node);
    }
    eng::Label* gold = ScreenArt::label(std::to_string(amount), 30);
    gold->setName("amount");
    // Red marks a loss and green a gain; an amount of 0 keeps no outline.
    if (amount < 0) gold->enableOutline(eng::Color4B(255, 0, 0, 255), 2);
    if (amount > 0) gold->enableOutline(eng::Color4B(0, 255, 0, 255), 2);
    gold->setPosition(735, middle);
    addChild(gold);
    return true;
}

void JieSuanItem::addZhuangIcon() {
    eng::Sprite* mark = ScreenArt::sprite("zhuangIcon.png");
    mark->setName("bankerMark");
    mark->setScale(0.7f);
    mark->setPosition(35, getContentSize().height / 2);
    addChild(mark);
}

JieSuanPanel* JieSuanPanel::create() { return eng::createNode<JieSuanPanel>(); }

bool JieSuanPanel::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(830, 445));
    // Makes the position refer to the panel's anchor, here its middle.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_bjPanelBg.png", eng::Rect(85, 85, 70, 190), eng::Size(830, 420));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(415, 0);
    addChild(bg);
    eng::Sprite* title = ScreenArt::sprite("font_youxijiesuan.png");
    title->setPosition(415, 420);
    addChild(title, 2);
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(ScreenArt::sprite("sg_closeBtn_n.png"),
                                                             ScreenArt::sprite("sg_closeBtn_s.png"), [this](eng::Ref*) {
                                                                 UICtr::playEffect("close_wnd.mp3", false, false);
                                                                 deactivate();
                                                             });
    close->setName("CloseBtn");
    close->setPosition(825, 410);
    eng::Menu* menu = eng::Menu::create(close);
    menu->setPosition(0, 0);
    addChild(menu, 6);
    const struct {
        const char* picture;
        float x;
    } heads[] = {
        {"font_nicheng.png", 240}, {"font_dianshu.png", 400}, {"font_shengfu.png", 600}, {"font_shuying.png", 750}};
    for (const auto& h : heads) {
        eng::Sprite* s = ScreenArt::sprite(h.picture);
        s->setPosition(h.x, 355);
        addChild(s, 2);
    }
    return true;
}

void JieSuanPanel::activate() {
    active_ = true;
    setVisible(true);
    // Starts almost at nothing, overshoots to 1.1 and settles at 1; deactivate plays the same
    // steps backwards.
    setScale(0.01f);
    runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 1.1f), 2),
                                    eng::EaseInOut::create(eng::ScaleTo::create(0.02f, 1.0f), 2), nullptr));
}

void JieSuanPanel::deactivate() {
    // active_ stays true until the closing has finished, so another call in the meantime stops the
    // running animation and starts the closing again.
    if (!active_) return;
    stopAllActions();
    runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.02f, 1.1f), 2),
                                    eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 0.01f), 2),
                                    eng::CallFunc::create([this] {
                                        // Removal can drop the last reference while this callback
                                        // is still running. The extra reference, handed to the
                                        // autorelease pool, keeps the panel alive until the pool
                                        // is drained.
                                        retain();
                                        autorelease();
                                        active_ = false;
                                        removeFromParent();
                                    }),
                                    nullptr));
}

void JieSuanPanel::showPlayer(const std::string& text) {
    BlackJackGameLayer* t = table();
    // 0 stands for no table or no banker and matches no row, since a row needs a real seat.
    const int banker = t ? BJ::toInt(t->getZhuangPos()) : 0;
    int d = 0;
    for (const std::string& row : fieldsOf(text, '&')) {
        JieSuanItem* item = JieSuanItem::createWithInfo(row);
        if (!item) continue;
        item->setName("row" + std::to_string(item->getClientPos()));
        item->setPosition(415, 300);
        // The banker's row stays at the top, above the others in z-order, and does not advance d.
        if (item->getClientPos() == banker) {
            addChild(item, 5);
            item->addZhuangIcon();
            continue;
        }
        // Later rows lie beneath earlier ones, so they slide out from under them. With d from 0 to
        // 3 the z-order runs from 4 to 1.
        addChild(item, 4 - d);
        item->setOpacity(0);
        // Lets the head, labels and pictures fade in together with the row's background.
        item->setCascadeOpacityEnabled(true);
        const float dd = static_cast<float>(d);
        // Rows end 65 apart, at 235, 170, 105 and 40, and take 0.2 s longer for each step down.
        // The fade lasts 0.7 s, so the first row arrives after 0.2 s of movement while still
        // fading in.
        item->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                              eng::Spawn::create(eng::MoveTo::create(0.2f * (dd + 1),
                                                                                     eng::Vec2(415, 235 - 65 * dd)),
                                                                 eng::FadeIn::create(0.7f), nullptr),
                                              nullptr));
        ++d;
    }
}
