/*
 * Builds one list row and redraws it in place when the list is refreshed. The background and the
 * right-hand touch strip are made once by initWithInfo; updateCellInfo then rebuilds the rank, the
 * prizes and the player area from an award row and an optional player. Parts are found again by
 * node name, so the names tie the drawing code to the touch handler. The item tip hangs on the
 * container passed in and is shared by the rows that were given the same container.
 */
#include "match/QMSaiShiDetailListItem.h"

#include "data/ItemConfig.h"
#include "data/MatchCfg.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "match/BisaiAwardItem.h"
#include "net/COnlineServer.h"
#include "shell/PlayerCardScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr float kRowW = 1014;
constexpr float kRowH = 102;
// The item id is appended to this prefix and read back from the node name by showItemTip.
// onButtonClicked tests the first 16 characters, the prefix without its last underscore, so a
// change here must be made there too.
constexpr const char* kItemArea = "layout_item_desc_";
const eng::Color4B kOutline(0, 64, 129, 255);

// The label comes back without a parent, under the name that updateCellInfo removes before the
// next redraw.
eng::Label* rankStyle(const std::string& text) {
    eng::Label* label = ScreenArt::ttf(text, 44);
    label->enableOutline(kOutline, 2);
    label->setTextColor(eng::Color4B(75, 249, 255, 255));
    label->setName("text_rank");
    label->setPosition(135, 52);
    return label;
}

void removeNamed(eng::Node* parent, const char* name) {
    if (eng::Node* n = parent->getChildByName(name)) n->removeFromParent();
}

// The nick name's colours by VIP level: white with a black outline, red, orange.
void colourByVip(eng::Label* label, int vip) {
    // Level 0 is white, 10 is still red and 11 is the first orange one.
    if (vip == 0) {
        label->setTextColor(eng::Color4B(255, 255, 255, 255));
        label->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    } else if (vip <= 10) {
        label->setTextColor(eng::Color4B(255, 0, 0, 255));
        label->enableOutline(eng::Color4B(255, 0, 0, 255), 1);
    } else {
        label->setTextColor(eng::Color4B(255, 153, 0, 255));
        label->enableOutline(eng::Color4B(255, 153, 0, 255), 2);
    }
}

// The hour follows the device's time zone: a value of 0 reads 00:00:00 in UTC but 08:00:00 at
// UTC+8. The eight characters and the terminator fit the 16-byte buffer.
std::string clockOf(int32_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

// A row whose init fails is deleted here and null is returned. A good row is autoreleased, so the
// caller has to add it to a parent to keep it.
QMSaiShiDetailListItem* QMSaiShiDetailListItem::createWithInfo(const BS_TopPlayerItem* player,
                                                               const QMMatchAwardCfg& award, eng::Node* container,
                                                               bool rankedView, bool fromTable) {
    auto* row = new QMSaiShiDetailListItem();
    if (!row->initWithInfo(player, award, container, rankedView, fromTable)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool QMSaiShiDetailListItem::initWithInfo(const BS_TopPlayerItem* player, const QMMatchAwardCfg& award,
                                          eng::Node* container, bool rankedView, bool fromTable) {
    if (!eng::Node::init()) return false;
    touchValid_ = true;
    matchId_ = award.MatchId;
    container_ = container;
    setContentSize(eng::Size(kRowW, kRowH));
    setAnchorPoint({0.5f, 0.5f});
    setName("detail_list_item");
    auto* bg = eng::ui::ImageView::create("byfish_bisaixq_cellbg.png", eng::ui::TextureResType::PLIST);
    bg->setScale9Enabled(true);
    bg->setCapInsets(eng::Rect(38, 25, 40, 28));
    bg->setContentSize(eng::Size(1006, 98));
    bg->setPosition(kRowW / 2, kRowH / 2);
    bg->setName("imgview_cell_bg");
    // Depth -1 keeps the background and the strip behind the children that updateCellInfo adds
    // later at depth 0 or above.
    addChild(bg, -1);
    // Anchored at its right edge, the strip covers x from 724 to 1004, the part where the head,
    // the name and the score are drawn.
    auto* strip = eng::ui::Layout::create();
    strip->setAnchorPoint({1, 0.5f});
    strip->setPosition(1004, 51);
    strip->setContentSize(eng::Size(280, kRowH));
    strip->setTouchEnabled(true);
    // The touch is not swallowed, so nodes underneath can still receive it.
    strip->setSwallowTouches(false);
    strip->setName("layout_info_touch");
    strip->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { onButtonClicked(s, t); });
    addChild(strip, -1);
    updateCellInfo(player, award, container, rankedView, fromTable);
    return true;
}

// Works on a new row and on one that showed something else before, so whatever depends on the case
// is either removed or set again. The order is rank, prizes, player area; the player branch
// returns early and the tip branch follows it.
void QMSaiShiDetailListItem::updateCellInfo(const BS_TopPlayerItem* player, const QMMatchAwardCfg& award,
                                            eng::Node* container, bool rankedView, bool fromTable) {
    matchId_ = award.MatchId;
    container_ = container;
    // These nodes exist in some cases only. Without the removal a reused row would keep, say, its
    // old badge beside a new rank text.
    for (const char* name : {"spr_rank_top", "text_rank", "sprite_blink_star", "sprite_rank_anim", "no_award_text"}) {
        removeNamed(this, name);
    }
    bool noAward = false;

    // The rank area.
    if (fromTable && player && player->score == 0) {
        // After a table, a score of 0 replaces the rank by a text and also suppresses the prizes
        // below.
        addChild(rankStyle(UICtr::getMLWById(10136)));
        noAward = true;
    } else if (rankedView && !fromTable && player) {
        addChild(rankStyle(clockOf(player->time)));
    } else if (rankedView && !player) {
        // A fixed text is used here because clockOf(0) would show the time zone's offset.
        addChild(rankStyle("00:00:00"));
    } else if (award.StartRank >= 1 && award.StartRank <= 3) {
        // The start rank alone picks the badge. Ranks outside 1 to 3 become text: 4 to 4 reads
        // "4", 4 to 10 reads "4-10".
        showRankBadge(award.StartRank);
    } else {
        const std::string text = award.StartRank == award.EndRank
                                     ? std::to_string(award.StartRank)
                                     : std::to_string(award.StartRank) + "-" + std::to_string(award.EndRank);
        addChild(rankStyle(text));
    }

    // The prizes, the last item rightmost.
    eng::Node* items = getChildByName("item_node_container");
    if (!items) {
        items = eng::Node::create();
        items->setName("item_node_container");
        items->setPosition(595, 51);
        addChild(items);
    }
    // Cleared before the branch, so a row that has just lost its award shows no icons from the
    // last draw.
    items->removeAllChildren();
    if (noAward) {
        eng::Label* none = ScreenArt::ttf(UICtr::getMLWById(10137), 27);
        none->enableOutline(kOutline, 2);
        none->setName("no_award_text");
        none->setPosition(484, 51);
        addChild(none);
    } else {
        const std::vector<QMMatchAwardCfg*> rows = QMMatchAwardList::getConfigListByMatchId(award.MatchId);
        // The shift comes from the match's first award row, not from this one, so the prize
        // columns of the match's rows line up.
        const float shift = !rows.empty() && rows.front()->ItemID.size() == 1 ? 48.5f : 0.0f;
        const size_t n = award.ItemID.size();
        for (size_t i = 0; i < n; ++i) {
            // i counts places from the right and k counts items from the end. With three items and
            // no shift, item 2 sits at x -10, item 1 at -111 and item 0 at -212.
            const size_t k = n - 1 - i;
            const int itemId = award.ItemID[k];
            // An item without a matching amount gets 0 instead of a read past the end of the
            // shorter list.
            const int amount = k < award.ItemNum.size() ? award.ItemNum[k] : 0;
            const float fi = static_cast<float>(i);
            auto* area = eng::ui::Layout::create();
            area->setName(kItemArea + std::to_string(itemId));
            area->setContentSize(eng::Size(95, 95));
            area->setAnchorPoint({0.5f, 0.5f});
            area->setTouchEnabled(true);
            area->setSwallowTouches(false);
            area->setPosition(-101 * fi - 10 - shift, 0);
            area->addTouchEventListener(
                [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { onButtonClicked(s, t); });
            items->addChild(area, 5);
            // When no icon can be built, the touch area stays, so the description can still be
            // opened.
            if (BisaiAwardItem* icon = BisaiAwardItem::createWithId(itemId, amount)) {
                icon->setName("sprite_icon_" + std::to_string(i + 1));
                icon->setPosition(-101 * fi - 50 - shift, -41);
                icon->setAnchorPoint({0, 0});
                items->addChild(icon);
            }
        }
    }

    // The player area.
    auto* tips = dynamic_cast<eng::Label*>(getChildByName("tips_text"));
    if (playerHI_) {
        playerHI_->removeFromParent();
        // The pointer is cleared with the removal because the head may be freed by it, and the tap
        // handler takes a null head as "no player in this row".
        playerHI_ = nullptr;
    }
    // A player is shown only for a single rank. A range that has a player falls through to the
    // tip, which uses that player's score.
    if (player && award.StartRank == award.EndRank) {
        if (tips) tips->setVisible(false);
        Player* p = Player::create();
        p->setUserId(player->userId);
        p->setNickName(player->nickName);
        p->setSexByNew(player->sexCode);
        p->setIsSetHeadIcon(player->ownHead);
        p->setUserType(player->vipLevel);
        // If the head cannot be built, name and score still appear, but a tap on the strip does
        // nothing because playerHI_ stays null.
        if (PlayerHeadItem* head = PlayerHeadItem::createWithPlayer(nullptr, nullptr, true, true)) {
            head->setPosition(785, 51);
            head->setScale(0.6f);
            head->setName("player_head_item");
            head->updatePlayer(p);
            addChild(head);
            playerHI_ = head;
        }
        auto* nick = dynamic_cast<eng::Label*>(getChildByName("player_nick_text"));
        if (!nick) {
            nick = ScreenArt::label("", 24);
            nick->setName("player_nick_text");
            nick->setPosition(kRowW / 2 + 344, kRowH * 0.65f);
            nick->setDimensions(150, 0);
            nick->setAnchorPoint({0, 0.5f});
            addChild(nick);
        }
        // Set on each update, since the label is reused and may carry the colours of the player
        // shown before.
        colourByVip(nick, player->vipLevel);
        nick->setString(player->nickName);
        auto* score = dynamic_cast<eng::Label*>(getChildByName("player_score_text"));
        if (!score) {
            score = ScreenArt::ttf("", 24);
            score->setName("player_score_text");
            score->setPosition(kRowW / 2 + 344, kRowH * 0.35f);
            score->setAnchorPoint({0, 0.5f});
            score->enableOutline(kOutline, 2);
            addChild(score);
        }
        score->setString(std::to_string(player->score));
        return;
    }
    // Reached when the row shows no player, so the labels of an earlier one must go. The tip
    // label, in contrast, is just hidden while a player is shown.
    removeNamed(this, "player_nick_text");
    removeNamed(this, "player_score_text");
    if (!tips) {
        tips = ScreenArt::ttf("", 27);
        tips->setName("tips_text");
        tips->setAnchorPoint({0, 0.5f});
        tips->setPosition(740, 51);
        tips->enableOutline(kOutline, 2);
        addChild(tips);
    }
    tips->setVisible(true);
    if (award.StartRank == award.EndRank) {
        tips->setString(UICtr::getMLWById(10045));
    } else {
        std::string text = UICtr::getMLWById(10046);
        // For a range the panel passes the player at its end rank, or the last player when the
        // list is shorter, so that score fills the text. Without a player it is 0, and a text
        // without "%d" gets the number appended.
        const std::string value = std::to_string(player ? player->score : 0);
        const size_t at = text.find("%d");
        if (at != std::string::npos) {
            text.replace(at, 2, value);
        } else {
            text += value;
        }
        tips->setString(text);
    }
}

// Expects a rank from 1 to 3, which names the picture and picks the slot in the shine cycle. The
// nodes' names are the ones updateCellInfo removes, and removing them ends their endless actions.
void QMSaiShiDetailListItem::showRankBadge(int rank) {
    const std::string name = "byfish_bisaixq_rank" + std::to_string(rank) + ".png";
    eng::Sprite* badge = ScreenArt::sprite(name.c_str());
    badge->setName("spr_rank_top");
    badge->setPosition(135, 52);
    addChild(badge);
    eng::Sprite* star = ScreenArt::sprite("byfish_bisaixq_starA_0.png");
    star->setName("sprite_blink_star");
    addChild(star, 1);
    // The first call sets the opacity to 0, so the fade has something to fade in from. After that
    // the star jumps to a new spot each second.
    changePosition(star);
    star->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeIn::create(1.0f), eng::CallFunc::create([this, star] { changePosition(star); }), nullptr)));
    eng::Sprite* shine = ScreenArt::sprite("byfish_bisaixq_rank_0.png");
    shine->setName("sprite_rank_anim");
    shine->setPosition(135, 52);
    addChild(shine, 1);
    // The three badges shine one after another in a 3 s cycle.
    eng::FiniteTimeAction* play = ScreenArt::once(ScreenArt::frames("byfish_bisaixq_rank_%d.png", 0, 5, 1.0f / 6));
    // The argument list of a sequence ends at its first null. The one-second delay stands in for a
    // missing animation so that the cycle is not cut short there.
    if (!play) play = eng::DelayTime::create(1.0f);
    eng::ActionInterval* cycle = nullptr;
    if (rank == 1) {
        cycle = eng::Sequence::create(play, eng::DelayTime::create(1.0f), eng::DelayTime::create(1.0f), nullptr);
    } else if (rank == 2) {
        cycle = eng::Sequence::create(eng::DelayTime::create(1.0f), play, eng::DelayTime::create(1.0f), nullptr);
    } else {
        cycle = eng::Sequence::create(eng::DelayTime::create(1.0f), eng::DelayTime::create(1.0f), play, nullptr);
    }
    // A row's cycle starts when its badge is built, so the badges take turns as long as their rows
    // are refreshed together.
    shine->runAction(eng::RepeatForever::create(cycle));
}

void QMSaiShiDetailListItem::changePosition(eng::Node* star) {
    static const eng::Vec2 kSpots[] = {{132.4f, 89.6f}, {68.1f, 70.2f}, {199.1f, 70.8f}};
    star->setPosition(kSpots[ScreenArt::rnd(3)]);
    star->setOpacity(0);
    star->setScale(0.1f);
    // The target scale runs from 0.2 to just under 0.8; a draw of 500 gives 0.5. The 0.6 s growth
    // ends before the next jump, which comes after 1 s.
    star->runAction(eng::ScaleTo::create(0.6f, 0.2f + 0.6f * static_cast<float>(ScreenArt::rnd(1000)) / 1000.0f));
    star->setRotation(static_cast<float>(ScreenArt::rnd(90)));
}

// The tip is hidden and kept, and showItemTip finds it again by name.
void QMSaiShiDetailListItem::hideItemTip() {
    if (container_) {
        if (eng::Node* tip = container_->getChildByName("touch_item_tips_imgview")) tip->setVisible(false);
    }
}

// Creates the tip on first use and afterwards moves and refills the same node, so one tip at a
// time shows in the container.
void QMSaiShiDetailListItem::showItemTip(eng::ui::Widget* area) {
    if (!container_) return;
    auto* tip = dynamic_cast<eng::ui::ImageView*>(container_->getChildByName("touch_item_tips_imgview"));
    if (!tip) {
        tip = eng::ui::ImageView::create("paotai_yjsjBg.png", eng::ui::TextureResType::PLIST);
        tip->setScale9Enabled(true);
        tip->setCapInsets(eng::Rect(15, 27, 28, 19));
        tip->setAnchorPoint({1, 0});
        tip->setName("touch_item_tips_imgview");
        container_->addChild(tip, 100);
    }
    tip->setVisible(true);
    // The area's position is in its parent's space, so the conversion to world space has to go
    // through the parent. The tip is anchored at its bottom right corner and therefore grows up
    // and to the left from this point.
    eng::Vec2 at = container_->convertToNodeSpace(area->getParent()->convertToWorldSpace(area->getPosition()));
    at.y += area->getContentSize().height / 2;
    at.x += 50;
    tip->setPosition(at);
    // "layout_item_desc_25" gives 25.
    const int itemId = std::atoi(area->getName().substr(std::string(kItemArea).size()).c_str());
    auto* text = dynamic_cast<eng::Label*>(tip->getChildByName("item_tips_text"));
    if (!text) {
        text = ScreenArt::label("", 27);
        text->setName("item_tips_text");
        text->setAnchorPoint({0, 1});
        tip->addChild(text);
    }
    const ItemConfig* row = ItemList::getItemById(itemId);
    text->setString(row ? row->ItemDesc : std::string());
    // The size is read after the text is set because the frame is fitted to it. A text of 200 by
    // 30 gets a frame of 220 by 44, with 10 left at either side, 12 below and 2 above.
    const eng::Size size = text->getContentSize();
    tip->setContentSize(eng::Size(size.width + 20, size.height + 14));
    text->setPosition(10, size.height + 12);
}

// Serves both the prize areas and the strip and tells them apart by name. A press stays valid
// until the finger has moved too far, which keeps a drag over the list from counting as a tap.
void QMSaiShiDetailListItem::onButtonClicked(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    using T = eng::ui::Widget::TouchEventType;
    auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
    if (!widget) return;
    if (type == T::BEGAN) {
        touchStart_ = widget->getTouchBeganPosition();
        touchValid_ = true;
    } else if (type == T::MOVED) {
        const eng::Vec2 d = widget->getTouchMovePosition() - touchStart_;
        // The limit is the straight distance from the start: a move of 9 and 12 is exactly 15 and
        // still counts, 12 and 10 is about 15.6 and does not. The tip is hidden here because the
        // later end event is dropped by the validity test.
        if (std::sqrt(d.x * d.x + d.y * d.y) > 15) {
            touchValid_ = false;
            hideItemTip();
        }
    }
    if (!touchValid_) return;
    const std::string& name = widget->getName();
    const bool itemArea = name.size() >= 16 && name.find("layout_item_desc") != std::string::npos;
    if (itemArea) {
        // A cancelled touch hides the tip as well, or it would stay on screen with no finger down.
        if (type == T::ENDED || type == T::CANCELED) {
            hideItemTip();
        } else if (type == T::BEGAN) {
            showItemTip(widget);
        }
        return;
    }
    if (type != T::ENDED || name != "layout_info_touch" || !playerHI_) return;
    Player* p = playerHI_->getPlayer();
    if (!p) return;
    UICtr::playEffect("open_wnd.mp3", false, false);
    // The card opens with the data the row already has and does not wait for the reply to the
    // request sent next.
    openPlayerCard(p);
    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(p->getUserId());
}
