/*
 * Draws one row of a ranking and runs the touches on it. The row is built with everything at its
 * right end hidden, and setRandGoldCellStatus then picks what shows there: a button, the vote
 * count, the votes left or a notice. updateCellInfo refills an existing row, going through the
 * same helpers as the first build. Votes and claims are sent by the open RankLayer, while a touch
 * on the row opens the player's card and asks the server for the details. votes_ holds the count
 * between these steps and reaches its label when a status that shows votes is set.
 */
#include "social/RankGoldsCell.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "net/COnlineServer.h"
#include "shell/MyMenuItemSprite.h"
#include "shell/PlayerCardScreen.h"
#include "shell/PlayerHeadItem.h"
#include "shell/ScreenArt.h"
#include "shell/Selectors.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"
#include "social/RankLayer.h"
#include "social/SocialSession.h"

#include <cstdio>

namespace {

constexpr float kMid = RankGoldsCell::kHeight / 2;
// Both buttons and two of the labels are stacked on this x, which works because a status shows at
// most one of them.
constexpr float kRightEnd = 1100;
const char* const kVipTip = "成为VIP，即刻畅享专属特权，是否现在开启特权";
// Indexed by rank - 1, so rank 2 takes yajun.png.
const char* const kMedals[3] = {"guanjunIcon.png", "yajun.png", "jijunIcon.png"};
const char* const kTopVipPictures[3] = {"vipLevel_s.png", "vipLevel_ss.png", "vipLevel_sss.png"};
constexpr int kVipBadgeContentTag = 1;

// The value column's icon of a tab and its scale; none for other tabs.
struct ValueIcon {
    std::string picture;
    float scale;
};
// An empty picture means no icon, and the caller then adds none. That happens for an unlisted tab,
// and for tab 1 when the item row is missing.
ValueIcon valueIconOf(int tab) {
    switch (tab) {
    case 1: {
        const ItemConfig* gold = ItemList::getItemById(102);
        return {gold ? gold->ResName : std::string(), 1.2f};
    }
    case 2: return {"jiangquanFishIcon.png", 0.6f};
    case 3: return {"info_mlh.png", 1.2f};
    case 4: return {"rank_rmbIcon.png", 1.2f};
    case 5: return {"rank_pxIcon.png", 1.2f};
    default: return {std::string(), 1};
    }
}

// Starts hidden, like the buttons below, so a new row shows nothing at its right end before it is
// given a status.
eng::Label* rightEndLabel(const std::string& text) {
    eng::Label* l = ScreenArt::label(text, 38);
    l->setTextColor(eng::Color4B(255, 255, 0, 255));
    l->enableOutline(eng::Color4B(239, 253, 0, 255), 1);
    l->setPosition(kRightEnd, kMid);
    l->setVisible(false);
    return l;
}

// A vote or claim button: the large red look with an icon and a label on it.
eng::MenuItem* rightEndButton(const char* icon, const char* text, float labelX, float labelDy,
                              const eng::MenuItem::Callback& callback) {
    MyMenuItemSprite* b = MyMenuItemSprite::createByType(MMIS_LARGE_RED, nullptr, nullptr, callback);
    if (!b) return nullptr;
    const eng::Size bs = b->getContentSize();
    eng::Sprite* s = ScreenArt::sprite(icon);
    // Icon and label are placed in the button's own coordinates and grow with its scale of 1.25.
    // For a button 80 high the icon stands at 80 * 0.625 - 3 = 47.
    s->setPosition(35, bs.height * 0.625f - 3);
    b->addChild(s);
    eng::Label* l = ScreenArt::ttf(text, 30);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(labelX, bs.height * 0.625f + labelDy);
    b->addChild(l);
    b->setPosition(kRightEnd, 34);
    b->setScale(1.25f);
    b->setVisible(false);
    return b;
}

} // namespace

RankGoldsCell* RankGoldsCell::createWithRGI(const PlayerItemInfo& record, int rank) {
    return eng::initNode(new RankGoldsCell(), [&](RankGoldsCell* cell) { return cell->initWithRGI(record, rank); });
}

// Ranks 1 to 100 show as numbers; 0, negative ranks and 101 upwards show as "未上榜".
std::string RankGoldsCell::rankText(int rank) { return rank >= 1 && rank <= 100 ? std::to_string(rank) : "未上榜"; }

// Builds the row from the record but does not apply record.state, so the right end stays hidden
// until a status is set. It fails when either button cannot be made, since the status code uses
// both unchecked.
bool RankGoldsCell::initWithRGI(const PlayerItemInfo& record, int rank) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    record_ = record;
    eng::Scale9Sprite* bg = ScreenArt::nine("s9_fontBg.png", eng::Rect(14, 14, 32, 26), eng::Size(1270, 85));
    bg->setPosition(583, kMid);
    addChild(bg);
    votes_ = static_cast<int>(record.votes);
    // All three medals lie on one spot, and showRank shows at most one. The rank label is added
    // later at the same place and order, so for ranks 1 to 3 the number is drawn over the medal.
    for (int i = 0; i < 3; ++i) {
        medals_[i] = ScreenArt::sprite(kMedals[i]);
        medals_[i]->setPosition(40, kMid);
        addChild(medals_[i], 2);
    }
    rankL_ = ScreenArt::ttf("", 45);
    rankL_->setName("rank");
    rankL_->setTextColor(eng::Color4B(255, 238, 71, 255));
    rankL_->enableOutline(eng::Color4B(153, 0, 0, 255), 2);
    rankL_->setPosition(40, kMid);
    addChild(rankL_, 2);
    showRank(rank);

    // Has to come before the head, the sex sign, the badge and the name, which all read player_.
    bindPlayer(record, true);
    head_ = PlayerHeadItem::createWithPlayer(player_.get(), nullptr, false, false);
    if (head_) {
        head_->setScale(0.5f);
        head_->setPosition(150, kMid);
        addChild(head_);
    }
    male_ = ScreenArt::sprite("room_nan.png");
    female_ = ScreenArt::sprite("roon_nv.png");
    for (eng::Sprite* s : {male_, female_}) {
        s->setPosition(245, kMid);
        addChild(s);
    }
    showSex();

    nameL_ = ScreenArt::label("", 35);
    nameL_->setName("name");
    // Keeps a long name within 280 to 460, clear of the VIP badge that starts at 470.
    nameL_->setDimensions(180, 40);
    nameL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameL_->setPosition(280, kMid);
    addChild(nameL_);
    valueL_ = ScreenArt::label("", 38);
    valueL_->setName("value");
    valueL_->enableShadow(eng::Color4B(0, 0, 0, 150), eng::Size(2, -2));
    valueL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    valueL_->setPosition(710, kMid);
    addChild(valueL_);
    // Chosen at build time only. updateCellInfo leaves the icon as it is, so a row should be
    // refilled with records of the tab it was made for.
    const ValueIcon icon = valueIconOf(record.tab);
    if (!icon.picture.empty()) {
        eng::Sprite* s = ScreenArt::sprite(icon.picture.c_str());
        s->setName("valueIcon");
        s->setScale(icon.scale);
        s->setPosition(660, kMid);
        addChild(s);
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    voteBtn_ = rightEndButton("rank_dianzan.png", "给他投票", 48, -3, [this](eng::Ref*) { voteTouched(); });
    claimBtn_ = rightEndButton("rank_lqjlIcon.png", "领取奖励", 52, -4, [this](eng::Ref*) { claimTouched(); });
    if (!voteBtn_ || !claimBtn_) return false;
    voteBtn_->setName("vote");
    claimBtn_->setName("claim");
    menu->addChild(voteBtn_);
    menu->addChild(claimBtn_);
    votesLeftL_ = rightEndLabel("");
    votesLeftL_->setName("votesLeft");
    addChild(votesLeftL_, 3);
    preparingL_ = rightEndLabel("发奖准备中...");
    preparingL_->setName("preparing");
    addChild(preparingL_);
    thumbs_ = ScreenArt::sprite("rank_dianzan.png");
    thumbs_->setName("thumbs");
    thumbs_->setScale(1.3f);
    thumbs_->setPosition(1000, kMid);
    thumbs_->setVisible(false);
    addChild(thumbs_, 3);
    votesL_ = ScreenArt::label(std::to_string(votes_), 38);
    votesL_->setName("votes");
    votesL_->setAnchorPoint(eng::Vec2(0, 0.5f));
    // The count is a child of the thumb, so it is placed in the thumb's coordinates and is shown,
    // hidden and scaled together with it.
    const eng::Size ts = thumbs_->getContentSize();
    votesL_->setPosition(ts.width + 5, ts.height / 2);
    thumbs_->addChild(votesL_);

    showVipBadge();
    showNameValueAndVotes();
    return true;
}

void RankGoldsCell::showRank(int rank) {
    for (int i = 0; i < 3; ++i) medals_[i]->setVisible(rank == i + 1);
    rankL_->setString(rankText(rank));
}

// Makes a new Player on each call and does not alter the old one. Masking works on a copy of the
// name, so the record keeps the name as it came.
void RankGoldsCell::bindPlayer(const PlayerItemInfo& record, bool masked) {
    Player* p = Player::create();
    p->setUserId(static_cast<int>(record.userId));
    std::string name = record.nickName;
    if (masked) CUtility::filterString(name, false);
    p->setNickName(name);
    p->setSexByNew(record.sexCode);
    p->setIsSetHeadIcon(record.hasHeadPicture);
    player_ = p;
}

void RankGoldsCell::showSex() {
    male_->setVisible(player_->getSex() == 1);
    female_->setVisible(player_->getSex() == 2);
}

// Returns false only for a level above 0 that has no row. Level 0 and below hides an existing
// badge and counts as success.
bool RankGoldsCell::showVipBadge() {
    const int level = player_->getUserType();
    if (level <= 0) {
        if (vipBadge_) vipBadge_->setVisible(false);
        return true;
    }
    const VipLevelConfig* row = VipLevelList::getVipLevelConfigById(level);
    if (!row) {
        UICtr::MyLog("玩家等级错误！");
        return false;
    }
    eng::Sprite* plate = ScreenArt::sprite(row->StatusPlate.c_str());
    plate->setName("vipBadge");
    plate->setAnchorPoint(eng::Vec2(0, 0.5f));
    plate->setPosition(470, kMid);
    // The new plate is made first and the old one then removed, so a refilled row does not collect
    // badges.
    if (vipBadge_) vipBadge_->removeFromParent();
    vipBadge_ = plate;
    addChild(plate);
    const eng::Size ps = plate->getContentSize();
    eng::Node* content = nullptr;
    // Levels 11 to 13 have pictures of their own, picked by level - 11: level 12 takes index 1,
    // vipLevel_ss.png. Other levels are written in digits.
    if (level >= 11 && level <= 13) {
        content = ScreenArt::sprite(kTopVipPictures[level - 11]);
    } else {
        content = ScreenArt::digits("vipLevel.png", 24, 35, std::to_string(level));
    }
    if (content) {
        content->setName(level >= 11 ? "vipPicture" : "vipDigits");
        content->setTag(kVipBadgeContentTag);
        content->setPosition(ps.width / 2, ps.height / 2 + 5);
        plate->addChild(content);
    }
    return true;
}

// Writes the name and the value; the votes are written by setRandGoldCellStatus. The value comes
// from record_, which must be set before the call. The name has three looks: level 0 and below, 1
// to 10, and 11 upwards.
void RankGoldsCell::showNameValueAndVotes() {
    const int level = player_->getUserType();
    nameL_->setString(player_->getPlayName());
    if (level <= 0) {
        nameL_->setTextColor(eng::Color4B(255, 255, 255, 255));
        nameL_->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    } else if (level <= 10) {
        nameL_->setTextColor(eng::Color4B(255, 0, 0, 255));
        nameL_->enableOutline(eng::Color4B(255, 0, 0, 255), 1);
    } else {
        nameL_->setTextColor(eng::Color4B(255, 153, 0, 255));
        nameL_->enableOutline(eng::Color4B(255, 153, 0, 255), 1);
    }
    valueL_->setString(std::to_string(record_.value));
}

void RankGoldsCell::updateCellInfo(const PlayerItemInfo& record, int rank) {
    showRank(rank);
    bindPlayer(record, false);
    if (head_) head_->updatePlayer(player_.get());
    showSex();
    if (!showVipBadge()) return;
    record_ = record;
    showNameValueAndVotes();
    // Set before the status, which copies votes_ into the label. The 5 passed along is read only
    // when the state shows the votes left.
    votes_ = static_cast<int>(record.votes);
    setRandGoldCellStatus(record.state, 5);
}

// Votes left with none remaining turns into the plain vote count. A state outside the range is
// ignored and the row keeps what it showed, so a new state has to lie between RANKCELL_VOTES and
// RANKCELL_VOTES_LEFT to have an effect.
void RankGoldsCell::setRandGoldCellStatus(int state, int n) {
    if (state == RANKCELL_VOTES_LEFT && n <= 0) {
        state = RANKCELL_VOTES_SHOWN;
        n = 5;
    }
    if (state < RANKCELL_VOTES || state > RANKCELL_VOTES_LEFT) return;
    state_ = state;
    const bool showsVotes = state == RANKCELL_VOTES || state == RANKCELL_VOTES_SHOWN || state == RANKCELL_VOTES_ONLY;
    voteBtn_->setVisible(state == RANKCELL_VOTE);
    claimBtn_->setVisible(state == RANKCELL_CLAIM);
    preparingL_->setVisible(state == RANKCELL_PRIZE_PREPARING);
    votesLeftL_->setVisible(state == RANKCELL_VOTES_LEFT);
    thumbs_->setVisible(showsVotes);
    if (showsVotes) votesL_->setString(std::to_string(votes_));
    if (state == RANKCELL_VOTES_LEFT) {
        char text[48];
        std::snprintf(text, sizeof text, "剩余票数:%d", n);
        votesLeftL_->setString(text);
    }
}

void RankGoldsCell::setRandGoldCellBtnEnable(bool enabled) {
    voteBtn_->setEnabled(enabled);
    claimBtn_->setEnabled(enabled);
}

void RankGoldsCell::beTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Prefers the player held by the head and falls back to the row's own when there is no head or
    // it holds none.
    Player* shown = head_ && head_->getPlayer() ? head_->getPlayer() : player_.get();
    // The card is opened before the request goes out, since it takes the reply only while it is
    // open on that player. When no card opens, nothing is asked.
    if (!openPlayerCard(shown)) return;
    COnlineServer::sharedOnlineServer()->sendMsg_GetPlayerInfo(shown->getUserId());
}

void RankGoldsCell::voteTouched() {
    UICtr::playEffect("open_wnd.mp3", false, false);
    // Voting needs a VIP level; others get an offer to open the VIP panel and no vote is sent.
    if (Player::currentPlayer()->getUserType() <= 0) {
        TipPanel::showTipPanel(kVipTip, UICtr::shareUICtr(), callfuncO_selector(&UICtr::openTXLBPanel),
                               TipPanelType_OKAtOnce);
        return;
    }
    // The vote counts only when it went out: no "+1" for a vote the panel did not send.
    auto* panel = UICtr::shareUICtr()->find<RankLayer>(UILK_RankLayer);
    if (!panel || !panel->isActivate() || !panel->sendVotedMsgAndSetPlayerCellStatus(record_)) return;
    // Hidden at once, so the button cannot be touched again while the "+1" is still moving.
    voteBtn_->setVisible(false);
    thumbs_->setVisible(true);
    eng::Label* plus = ScreenArt::label("+1", 40);
    plus->setName("plusOne");
    plus->setTextColor(eng::Color4B(255, 0, 0, 255));
    const eng::Size ts = thumbs_->getContentSize();
    plus->setPosition(ts.width + votesL_->getContentSize().width / 2, ts.height / 2);
    thumbs_->addChild(plus);
    // The callbacks below change the row after this method has returned, so the captured reference
    // keeps the row alive until the action is gone.
    eng::RefPtr<RankGoldsCell> self(this);
    // The "+1" rises by 30 in 0.6 seconds, then hides while votes_ goes up, and 0.2 seconds later
    // the status writes the new count. With 41 votes the label reads 41 until about 0.8 seconds
    // and then 42.
    plus->runAction(eng::Sequence::create(eng::MoveBy::create(0.6f, eng::Vec2(0, 30)),
                                          eng::CallFuncN::create([self](eng::Node* n) {
                                              n->setVisible(false);
                                              ++self->votes_;
                                          }),
                                          eng::DelayTime::create(0.2f), eng::CallFuncN::create([self](eng::Node* n) {
                                              self->setRandGoldCellStatus(RANKCELL_VOTES_SHOWN, 5);
                                              n->removeFromParent();
                                          }),
                                          nullptr));
}

void RankGoldsCell::claimTouched() {
    UICtr* ctr = UICtr::shareUICtr();
    if (auto* panel = ctr->find<RankLayer>(UILK_RankLayer); panel && panel->isActivate())
        panel->sendMsg_LingQuJiangli();
    // Switching to the vote count hides the claim button, so the row offers no second claim until
    // it is given that status again.
    setRandGoldCellStatus(RANKCELL_VOTES_SHOWN, 5);
}
