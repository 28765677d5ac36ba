/*
 * Draws the match detail screen and takes the player from it into a match, a reservation or back
 * to the hall. The fixed art is laid out once by init; refreshUI redraws the rest from either a
 * server reply or the live state of a finished table. activate subscribes to hall messages and
 * then requests the detail or, after a table, starts a countdown; deactivate undoes this. Replies
 * arrive through onMessage and are turned into a match state by which refreshMatchState sets up
 * the entry button. The state, conditions and remaining entries it stores are what entryTouched
 * checks on a press, so display and action must stay in step.
 */
#include "match/QMSaiShiDetailPanel.h"

#include "data/ItemConfig.h"
#include "data/MatchCfg.h"
#include "data/Saturate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/Armature.h"
#include "engine/ui/ImageView.h"
#include "match/MatchJoin.h"
#include "match/NBisaiPanel.h"
#include "match/QMSaiShiDetailListItem.h"
#include "match/QMSaiShiMatchPlayerPanel.h"
#include "match/QMSaiShiRulePanel.h"
#include "net/COnlineServer.h"
#include "net/MessageRoutes.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/RoomMsgs.h"
#include "net/msg/TableMsgs.h"
#include "platform/PlatformAPI.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LoadingToGameLayer.h"
#include "shell/MatchHallScreen.h"
#include "shell/MediaKit.h"
#include "shell/ReplyRoute.h"
#include "shell/ScreenArt.h"
#include "shell/TipPanel.h"
#include "shell/UICtr.h"
#include "shell/UILayerKey.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr float kW = 1280;
constexpr float kH = 720;
// The hall mode that switches the panel to its versus form: other decorations, one number in the
// own-rank text, and matchmaking in place of a direct join.
constexpr int kHallVersus = 2;
const eng::Color4B kCyan(75, 249, 255, 255);

UICtr* ctr() { return UICtr::shareUICtr(); }

// A null parent, a missing child and a child of another type all give null, so callers need a
// single test.
template <class T = eng::Node>
T* child(eng::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void removeNamed(eng::Node* parent, const std::string& name) {
    if (eng::Node* n = parent ? parent->getChildByName(name) : nullptr) n->removeFromParent();
}

void sendEvent(int matchId, const char* before, const char* after) {
    // The match may have no event name. The test comes before the texts are joined because a null
    // pointer must not be added to a std::string.
    const char* name = match::eventName(matchId);
    PlatformAPI::TDSDEvent(name ? std::string(before) + name + after : std::string());
}

// The amount of a condition as the entry area writes it: with one decimal for the caption, whole
// for the amounts before it.
std::string costText(int amount, bool decimal) {
    if (decimal) return match::amountText(amount);
    // Whole division drops the rest: 2500000 becomes "2" with text 11029, 19999 becomes "1" with
    // text 11030, and 9999 stays as it is.
    if (amount >= 1000000) return std::to_string(amount / 1000000) + UICtr::getMLWById(11029);
    if (amount >= 10000) return std::to_string(amount / 10000) + UICtr::getMLWById(11030);
    return std::to_string(amount);
}

// A language text with its "%d"s filled in order by the values (more values than placeholders are
// left out; missing ones leave the rest of the text as it is).
std::string filled(int textId, std::initializer_list<long long> values) {
    std::string text = UICtr::getMLWById(textId);
    size_t from = 0;
    for (long long v : values) {
        const size_t at = text.find("%d", from);
        if (at == std::string::npos) break;
        const std::string value = std::to_string(v);
        text.replace(at, 2, value);
        // The search goes on behind the inserted number, so the values land in order. A text such
        // as "%d / %d" with 3 and 50 becomes "3 / 50".
        from = at + value.size();
    }
    return text;
}

// The entry button's looks by state: pictures, caption text and outline and shadow colours.
struct StateLook {
    const char* normal;
    const char* pressed;
    eng::Color4B outline;
    eng::Color4B shadow;
};
// One picture serves for both normal and pressed, so a gray button shows no change when touched.
const char* const kGray = "byfish_bisaizjm_graybtn.png";
const eng::Color4B kGrayOutline(47, 47, 47, 255);
const eng::Color4B kGrayShadow(176, 176, 176, 255);

// State 0 offers a reservation and 3 and 4 lead into the match; these get coloured buttons. The
// other states are gray.
StateLook lookOf(int state) {
    switch (state) {
    case 0:
        return {"byfish_bisaizjm_bluebtn1.png", "byfish_bisaizjm_bluebtn2.png", eng::Color4B(0, 105, 41, 255),
                eng::Color4B(115, 255, 198, 255)};
    case 3:
    case 4:
        return {"byfish_bisai_jinbtn1.png", "byfish_bisai_jinbtn2.png", eng::Color4B(151, 30, 0, 255),
                eng::Color4B(255, 244, 0, 255)};
    default: return {kGray, kGray, kGrayOutline, kGrayShadow};
    }
}

// Turns the server's phase into the state used by the button. In phase 1 a reserved match is 2;
// otherwise 301 seconds left give 0, where reserving is possible, and 300 give 1. A player who has
// joined gets 4 in phases 2 and 3. An unknown phase keeps the previous state.
int stateOfDetail(const NetCmd_GetMatchDetailReply& d, int leftSeconds, int previous) {
    switch (d.phase) {
    case 1:
        if (d.reserved == 1) return 2;
        return leftSeconds > 300 ? 0 : 1;
    case 2: return d.joined != 0 ? 4 : 3;
    case 3: return d.joined != 0 ? 4 : 5;
    case 4: return 6;
    default: return previous;
    }
}

// The time is not filled in. Rows show it only in the ranked view, and the players there come from
// a server reply.
BS_TopPlayerItem topOf(const MatchStatePlayer& p) {
    BS_TopPlayerItem t;
    t.userId = static_cast<int32_t>(p.userId);
    t.nickName = p.nickName;
    t.sexCode = p.sexCode;
    t.vipLevel = p.vipLevel;
    t.ownHead = p.ownHead;
    t.score = p.score;
    return t;
}

// A skeletal animation of the art, or an empty node of its name's place when it cannot be built.
eng::Node* skeleton(const char* base) {
    if (eng::Node* anim = match::skeleton(base, -1)) return anim;
    return eng::Node::create();
}

} // namespace

QMSaiShiDetailPanel* QMSaiShiDetailPanel::create() { return eng::createNode<QMSaiShiDetailPanel>(); }

// No detail is passed, so a panel opened from the hall starts without player data and gets it from
// the request sent by activate. newState is copied by refreshUI and need not outlive this call.
QMSaiShiDetailPanel* QMSaiShiDetailPanel::createWithMatchData(int matchId, int state, int hallMode, bool fromTable,
                                                              const BS_New_State_2* newState) {
    QMSaiShiDetailPanel* panel = create();
    if (panel) panel->refreshUI(matchId, state, nullptr, hallMode, fromTable, newState);
    return panel;
}

QMSaiShiDetailPanel::~QMSaiShiDetailPanel() = default;

bool QMSaiShiDetailPanel::init() {
    if (!BaseTouchPanel::init()) return false;
    setIsCloseTouchInOutsize(false);
    setShowSize(eng::Size(kW, kH));
    // Has to be set before initStaticUIShow, which hangs its nodes on it.
    detailNode_ = getContentNode();
    initStaticUIShow();
    spinner_ = LoadingCircleLayer::createWithSize(eng::Size(kW, kH), eng::Color4B(0, 0, 0, 125));
    if (spinner_) {
        spinner_->setPosition(kW / 2, kH / 2);
        detailNode_->addChild(spinner_, 2);
        // The spinner starts switched off. It is optional, which is why its uses test it for null.
        spinner_->deactivate();
    }
    return true;
}

// Runs once from init. Several nodes get names here because later refreshes look them up to move,
// fill or hide them, so a renamed node must be renamed there too.
void QMSaiShiDetailPanel::initStaticUIShow() {
    eng::Node* d = detailNode_;
    const float w = kW;
    auto place = [d](eng::Node* n, float x, float y, int z = 0) {
        n->setPosition(x, y);
        d->addChild(n, z);
        return n;
    };
    place(ScreenArt::sprite("byfish_bisaixq_decT2.png"), w / 2, 722);
    place(ScreenArt::nine("byfish_bisai_midbg.png", eng::Rect(57, 54, 59, 58), eng::Size(1066, 603)), w / 2, 310);
    place(ScreenArt::nine("byfish_bisai_cellbg.png", eng::Rect(58, 41, 62, 43), eng::Size(1043, 500)), w / 2, 345);
    place(ScreenArt::sprite("byfish_bisai_decleft.png"), 135.15f, 314.2f);
    place(ScreenArt::sprite("byfish_bisai_decdown.png"), 643, 10.83f);
    place(ScreenArt::sprite("byfish_bisai_decright.png"), 1153, 313.83f);
    eng::Sprite* topRight = ScreenArt::sprite("byfish_bisaixq_decT.png");
    topRight->setAnchorPoint({1, 0.5f});
    place(topRight, w / 2, 564);
    eng::Sprite* topLeft = ScreenArt::sprite("byfish_bisaixq_decT.png");
    topLeft->setAnchorPoint({0, 0.5f});
    topLeft->setFlippedX(true);
    // The mirrored half starts one unit left of the centre, where the other half ends, so the two
    // overlap by one and leave no gap.
    place(topLeft, w / 2 - 1, 564);
    place(ScreenArt::sprite("byfish_bisaixq_decL.png"), 108.2f, 249.2f);
    eng::Sprite* listRight = ScreenArt::sprite("byfish_bisaixq_decL.png");
    listRight->setFlippedX(true);
    place(listRight, 1174.2f, 249.2f);

    auto* menu = eng::Menu::create();
    menu->setName("detail_menu_container");
    // With the menu at the origin, its items can be placed in the panel's own coordinates.
    menu->setPosition(0, 0);
    d->addChild(menu, 1);
    auto clicked = [this](eng::Ref* sender) { onButtonClicked(sender, true); };
    auto* rule = eng::MenuItemSprite::create(ScreenArt::sprite("byfish_bisaixq_gzbtn1.png"),
                                             ScreenArt::sprite("byfish_bisaixq_gzbtn2.png"), clicked);
    rule->setName("btn_rule");
    rule->setPosition(246, 590.5f);
    menu->addChild(rule);
    auto* close = eng::MenuItemSprite::create(ScreenArt::sprite("byfish_bisai_closebtn1.png"),
                                              ScreenArt::sprite("byfish_bisai_closebtn2.png"), clicked);
    close->setName("btn_close");
    close->setPosition(1128, 579);
    menu->addChild(close);
    for (eng::MenuItemSprite* item : {rule, close}) {
        // An item whose picture has no width would have nothing to touch, so it gets a fixed area
        // of 90 by 70.
        if (item->getContentSize().width < 1) item->setContentSize(eng::Size(90, 70));
    }
    eng::Node* ruleAnim = skeleton("db_miaoshu");
    ruleAnim->setName("db_rule_node");
    place(ruleAnim, 246, 562, 2);

    place(ScreenArt::nine("byfish_bisaixq_titlebg.png", eng::Rect(30, 10, 21, 16), eng::Size(1000, 44)), w / 2, 509);
    const struct {
        int text;
        // These are starting values: refreshUI moves the award title to suit the number of prizes,
        // and drawTitleDecorations changes the rank title's text.
        float x;
        const char* name;
    } headers[] = {{10024, 269, "text_rank_title"}, {1022, 727, "text_award_title"}, {10025, 1000, "text_score_title"}};
    for (const auto& h : headers) {
        eng::Label* label = ScreenArt::ttf(UICtr::getMLWById(h.text), 27);
        label->setTextColor(kCyan);
        label->setName(h.name);
        place(label, h.x, 509);
    }
    awardList_ = eng::Node::create();
    awardList_->setName("award_listview");
    awardList_->setContentSize(eng::Size(1014, 380));
    awardList_->setAnchorPoint({0.5f, 0.5f});
    place(awardList_, w / 2, 295);
    eng::Label* none = ScreenArt::label(UICtr::getMLWById(10130), 45);
    none->setName("text_notips");
    none->setVisible(false);
    place(none, w / 2, 295);
    // Zeros stand in the rank and score texts until refreshMineInfo gets the real numbers from a
    // reply.
    eng::Label* rank = ScreenArt::ttf(filled(10026, {0, 0}), 27);
    rank->setName("my_rank_text");
    rank->setTextColor(kCyan);
    rank->setAnchorPoint({0, 0.5f});
    place(rank, 169, 53);
    eng::Label* score = ScreenArt::ttf(filled(10027, {0}), 27);
    score->setName("my_score_text");
    score->setTextColor(kCyan);
    score->setAnchorPoint({0, 0.5f});
    place(score, 545, 53);
}

// Entry point after a table's match: versus mode, marked as coming from the table, with the live
// state as the source and no server detail.
void QMSaiShiDetailPanel::showMatchResult(int matchId, int matchState, const BS_New_State_2& state) {
    refreshUI(matchId, matchState, nullptr, kHallVersus, true, &state);
}

// May be called again at any time; existing nodes are reused or replaced. The members are stored
// first because the drawing helpers read them instead of taking parameters. detail and newState
// may both be null, which leaves the entry without data.
void QMSaiShiDetailPanel::refreshUI(int matchId, int state, const NetCmd_GetMatchDetailReply* detail, int hallMode,
                                    bool fromTable, const BS_New_State_2* newState) {
    matchId_ = matchId;
    matchState_ = state;
    hallMode_ = hallMode;
    fromTable_ = fromTable;
    // -1 means that no limit is known. refreshMatchState writes the count only in state 3, so
    // without this reset a 0 from an earlier match would keep the button closed.
    remainingEntries_ = -1;
    // The live state is kept while the panel shows it (the caller's copy may go).
    if (newState != live_.get()) live_ = newState ? std::make_unique<BS_New_State_2>(*newState) : nullptr;
    // From here on the panel's own copy is read. It is gone after a call without a state, such as
    // the one from onDetail.
    const BS_New_State_2* liveState = live_.get();
    if (!detailNode_) return;

    auto* title = child<eng::Label>(detailNode_, "match_title_text");
    if (!title) {
        title = ScreenArt::ttf("", 62);
        title->setName("match_title_text");
        title->setTextColor(eng::Color4B(255, 251, 156, 255));
        title->enableOutline(eng::Color4B(124, 7, 167, 255), 4);
        title->enableShadow(eng::Color4B(184, 78, 0, 255), eng::Size(2, -2));
        title->setPosition(kW / 2, 593);
        detailNode_->addChild(title, 3);
    }
    title->setString(match::matchName(matchId));
    const std::vector<QMMatchAwardCfg*> awards = QMMatchAwardList::getConfigListByMatchId(matchId);
    if (eng::Node* header = detailNode_->getChildByName("text_award_title")) {
        // The first award row decides for the whole column: three prizes put the title at 620, any
        // other number at 673.
        if (!awards.empty()) header->setPositionX(awards.front()->ItemID.size() == 3 ? 620 : 673);
    }
    refreshMatchState(matchState_, detail, liveState);
    drawRows(detail, liveState);
    drawTitleDecorations();
    // The player's own rank and score come with a server detail only. After a table their labels
    // are hidden by refreshMatchState.
    if (detail) refreshMineInfo(detail->myRank, detail->rankValue, detail->myScore);
}

// Gives the index of the player to show for an award row, or -1 for none. With 5 players, row 3 to
// 3 gives 2, row 6 to 6 gives -1, and row 4 to 10 gives 4, the last player.
int QMSaiShiDetailPanel::playerIndexFor(const QMMatchAwardCfg& row, size_t players, bool rankedView) {
    (void)rankedView;
    if (players == 0) return -1;
    const int end = row.EndRank;
    // A rank below 1 names no player (an end rank of 0 would index before the first).
    if (end < 1) return -1;
    if (static_cast<size_t>(end - 1) < players) return end - 1;
    if (end == row.StartRank) return -1;
    return static_cast<int>(players) - 1;
}

// Chooses the award rows for the current view, drops surplus list rows, then updates the rows that
// exist and creates the ones still needed. Row i of the list stays paired with entry i of rows_
// throughout.
void QMSaiShiDetailPanel::drawRows(const NetCmd_GetMatchDetailReply* detail, const BS_New_State_2* newState) {
    eng::Node* none = detailNode_->getChildByName("text_notips");
    if (none) none->setVisible(false);
    const std::vector<QMMatchAwardCfg*> awards = QMMatchAwardList::getConfigListByMatchId(matchId_);
    const bool rankedView = hallMode_ == kHallVersus && !fromTable_;
    std::vector<const QMMatchAwardCfg*> rows;
    if (rankedView) {
        // The winners of a versus match: one row of the first award row's prizes each.
        if (detail && !awards.empty()) rows.assign(detail->topPlayers.size(), awards.front());
        // The notice needs a reply with an empty list. Before the reply arrives the list is blank
        // without it.
        if (detail && detail->topPlayers.empty() && none) none->setVisible(true);
    } else {
        rows.assign(awards.begin(), awards.end());
        if (fromTable_) {
            const size_t c = newState ? newState->players.size() : 0;
            // There are no more rows than players: 10 award rows with 6 players leave 6. Without a
            // live state there are none, and the notice shows.
            if (rows.size() > c) rows.resize(c);
            if (rows.empty() && none) none->setVisible(true);
        }
    }
    // Surplus rows are taken from the end, so the remaining indexes still match their positions on
    // screen.
    while (rows_.size() > rows.size()) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    // Declared outside the branch because the player pointers in the loop below point into it.
    std::vector<BS_TopPlayerItem> fromState;
    if (!detail && newState) {
        for (const MatchStatePlayer& p : newState->players) fromState.push_back(topOf(p));
    }
    const std::vector<BS_TopPlayerItem>* players = detail ? &detail->topPlayers : (newState ? &fromState : nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const BS_TopPlayerItem* player = nullptr;
        if (players) {
            // In the ranked view row i simply belongs to winner i; elsewhere the award row's rank
            // selects the player. An index outside the list leaves the player null, and the row
            // then shows a tip.
            const int at = rankedView ? static_cast<int>(i < players->size() ? i : players->size())
                                      : playerIndexFor(*rows[i], players->size(), false);
            if (at >= 0 && static_cast<size_t>(at) < players->size()) player = &(*players)[static_cast<size_t>(at)];
        }
        if (i < rows_.size()) {
            if (auto* item = child<QMSaiShiDetailListItem>(rows_[i], "detail_list_item")) {
                item->updateCellInfo(player, *rows[i], detailNode_, rankedView, fromTable_);
            }
            continue;
        }
        QMSaiShiDetailListItem* item = QMSaiShiDetailListItem::createWithInfo(player, *rows[i], detailNode_, rankedView,
                                                                              fromTable_);
        // Stopping instead of skipping keeps the index in rows_ equal to the row number, on which
        // later updates rely.
        if (!item) break;
        auto* holder = eng::Node::create();
        holder->setContentSize(item->getContentSize());
        holder->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        holder->addChild(item);
        // The centres lie 104 apart, from 329 to 225 to 121, which leaves a gap of 2 between rows
        // of height 102.
        holder->setPosition(1014 / 2.0f, 380 - 51 - 104.0f * static_cast<float>(i));
        awardList_->addChild(holder);
        rows_.push_back(holder);
    }
}

// The old pieces are removed first because this runs on each refresh and the set differs by hall
// mode. deactivate removes them too, so they come back with the next refreshUI.
void QMSaiShiDetailPanel::drawTitleDecorations() {
    for (const char* name : {"title_dec_sprite1", "title_dec_sprite2", "title_dec_sprite3"}) {
        removeNamed(detailNode_, name);
    }
    auto add = [this](eng::Node* n, const char* name, float x, float y) {
        n->setName(name);
        n->setPosition(x, y);
        detailNode_->addChild(n, 2);
    };
    auto* rankTitle = child<eng::Label>(detailNode_, "text_rank_title");
    if (hallMode_ == kHallVersus) {
        add(ScreenArt::sprite("byfish_dkbisaixq_decL.png"), "title_dec_sprite1", 379.6f, 589);
        add(ScreenArt::sprite("byfish_dkbisaixq_decR.png"), "title_dec_sprite2", 874.9f, 589);
        // In the ranked view the first column holds the times of the wins, hence the other
        // heading.
        if (rankTitle) rankTitle->setString(UICtr::getMLWById(fromTable_ ? 10024 : 10132));
    } else {
        add(skeleton("db_chuand_01"), "title_dec_sprite1", 379.6f, 530);
        add(skeleton("db_chuand_02"), "title_dec_sprite2", 882, 535);
        add(skeleton("db_pwsshzi"), "title_dec_sprite3", 1014.75f, 545);
        // Set back explicitly, since an earlier refresh in versus mode may have changed it.
        if (rankTitle) rankTitle->setString(UICtr::getMLWById(10024));
    }
}

// A missing label is logged and skipped, so the other one is still filled.
void QMSaiShiDetailPanel::refreshMineInfo(int rank, int value, int score) {
    auto* rankText = child<eng::Label>(detailNode_, "my_rank_text");
    auto* scoreText = child<eng::Label>(detailNode_, "my_score_text");
    if (!detailNode_) UICtr::MyLog("====== QMSaiShiDetailPanel::refreshMineInfo ====, _detailNode is NULL");
    if (!rankText) UICtr::MyLog("====== QMSaiShiDetailPanel::refreshMineInfo ====, rankText is NULL");
    if (!scoreText) UICtr::MyLog("====== QMSaiShiDetailPanel::refreshMineInfo ====, scoreText is NULL");
    // In versus mode the text takes the rank alone and the second number is not used.
    if (rankText) rankText->setString(hallMode_ == kHallVersus ? filled(10131, {rank}) : filled(10026, {rank, value}));
    if (scoreText) scoreText->setString(filled(10027, {score}));
}

// Sets up the entry button, its caption, the cost icons and the back button for a state. Besides
// refreshUI, onReserved and onEntryConditions call it directly; these calls keep the remaining
// count that was set before unless state 3 brings a new one.
void QMSaiShiDetailPanel::refreshMatchState(int state, const NetCmd_GetMatchDetailReply* detail,
                                            const BS_New_State_2* newState) {
    matchState_ = state;
    hasEntryData_ = detail || newState;
    auto* menu = child<eng::Menu>(detailNode_, "detail_menu_container2");
    const bool newMenu = !menu;
    // Emptied for every state and filled again in state 3 only, so a press in state 4 is checked
    // against an empty list.
    conditions_.clear();
    if (state == 3) {
        if (detail) {
            if (detail->entryLimit != -1) {
                // Both counts are the server's: their difference may not fit an int.
                const int64_t left = int64_t{detail->entryLimit} - detail->entriesUsed;
                // A limit of 3 with 1 used leaves 2; with 5 used the difference is -2 and counts
                // as 0. A limit of -1 skips this and leaves the stored count alone.
                remainingEntries_ = std::max(0, saturateToInt(left));
            }
            conditions_ = detail->conditions;
        } else if (newState) {
            // -1 means no count was sent; other negative numbers are treated as none left.
            if (newState->entriesLeft != -1) remainingEntries_ = newState->entriesLeft < 0 ? 0 : newState->entriesLeft;
            conditions_ = newState->conditions;
        }
    }
    StateLook look = lookOf(state);
    std::string caption;
    switch (state) {
    case 0:
    case 1: caption = UICtr::getMLWById(10029); break;
    case 2: caption = UICtr::getMLWById(10033); break;
    // The caption carries the last condition's amount. The amounts before it are drawn beside
    // their icons further down.
    case 3: caption = conditions_.empty() ? UICtr::getMLWById(1018) : costText(conditions_.back().amount, true); break;
    case 4: caption = UICtr::getMLWById(1050); break;
    default: caption = UICtr::getMLWById(10032); break;
    }
    // No entries left overrides the look and the caption of any state. entryTouched tests for the
    // same 0 and ignores the press.
    if (remainingEntries_ == 0) {
        look = {kGray, kGray, kGrayOutline, kGrayShadow};
        caption = UICtr::getMLWById(10134);
    }

    eng::MenuItemSprite* entry = menu ? child<eng::MenuItemSprite>(menu, "option_menu_item") : nullptr;
    if (!entry) {
        entry = eng::MenuItemSprite::create(ScreenArt::sprite(look.normal), ScreenArt::sprite(look.pressed),
                                            [this](eng::Ref* sender) { onButtonClicked(sender, true); });
        entry->setName("option_menu_item");
        entry->setPosition(991, 55);
        if (entry->getContentSize().width < 1) entry->setContentSize(eng::Size(200, 70));
    } else {
        entry->setNormalImage(ScreenArt::sprite(look.normal));
        entry->setSelectedImage(ScreenArt::sprite(look.pressed));
    }

    // The caption is made anew because its font size and effects depend on the state. The old one
    // must go first, or two nodes would share the name.
    removeNamed(detailNode_, "option_menu_title_text");
    const bool hiddenButton = state == 5 || state == 6 || remainingEntries_ == 0;
    eng::Label* title = ScreenArt::ttf(caption, hiddenButton ? 40 : 28);
    title->setName("option_menu_title_text");
    title->setPosition(991, 57);
    if (hiddenButton) {
        // Scale 0 takes the button away while the caption stays as a plain, larger status text.
        // Visibility is left alone here because it is set below by another rule.
        entry->setScale(0);
        title->enableOutline(eng::Color4B(8, 77, 144, 255), 2);
    } else {
        entry->setScale(1);
        title->enableOutline(look.outline, 2);
        title->enableShadow(look.shadow, eng::Size(2, -2), 2);
    }
    detailNode_->addChild(title, 2);

    for (const char* name : {"spr_cond_icon1", "spr_cond_icon2", "spr_cond_icon3", "text_condition1", "text_condition2",
                             "text_condition3", "text_state_name"}) {
        removeNamed(detailNode_, name);
    }
    if (!conditions_.empty() && remainingEntries_ != 0) {
        // x is the left edge of the next piece. With icons 40 wide and an amount 30 wide, the
        // first icon takes 891 to 931, the amount runs to 961, the second icon to 1001, and the
        // caption starts there as the last amount.
        float x = 891;
        for (size_t i = 0; i < conditions_.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            const ItemConfig* item = ItemList::getItemById(conditions_[i].kind);
            // An unknown item or a missing picture is left out without moving x, so no hole
            // appears in the line.
            if (item) {
                if (eng::Sprite* icon = MediaKit::createSpriteByName(item->ResName.c_str())) {
                    icon->setName("spr_cond_icon" + n);
                    icon->setPosition(x + icon->getContentSize().width / 2, 57);
                    detailNode_->addChild(icon, 2);
                    x += icon->getContentSize().width;
                }
            }
            if (i + 1 < conditions_.size()) {
                eng::Label* amount = ScreenArt::ttf(costText(conditions_[i].amount, false), 28);
                amount->setName("text_condition" + n);
                amount->enableOutline(look.outline, 2);
                amount->enableShadow(look.shadow, eng::Size(2, -2));
                amount->setPosition(x + amount->getContentSize().width / 2, 57);
                detailNode_->addChild(amount, 2);
                x += amount->getContentSize().width;
            }
        }
        title->setPositionX(x + title->getContentSize().width / 2);
        eng::Label* name = ScreenArt::ttf(UICtr::getMLWById(fromTable_ ? 1033 : 10152), 28);
        name->setName("text_state_name");
        name->setAnchorPoint({1, 0.5f});
        name->setPosition(1084, 57);
        name->enableOutline(look.outline, 2);
        name->enableShadow(look.shadow, eng::Size(2, -2));
        detailNode_->addChild(name, 2);
    }

    eng::MenuItemSprite* back = menu ? child<eng::MenuItemSprite>(menu, "btn_back") : nullptr;
    eng::Node* rankText = detailNode_->getChildByName("my_rank_text");
    eng::Node* scoreText = detailNode_->getChildByName("my_score_text");
    if (fromTable_) {
        if (rankText) rankText->setVisible(false);
        if (scoreText) scoreText->setVisible(false);
        if (!back) {
            back = eng::MenuItemSprite::create(ScreenArt::sprite("byfish_bisaizjm_bluebtn1.png"),
                                               ScreenArt::sprite("byfish_bisaizjm_bluebtn2.png"),
                                               [this](eng::Ref* sender) { onButtonClicked(sender, true); });
            back->setName("btn_back");
            back->setPosition(280, 55);
            if (back->getContentSize().width < 1) back->setContentSize(eng::Size(200, 70));
            // Kept in a member because the countdown rewrites this text on every tick.
            backLabel_ = ScreenArt::ttf(UICtr::getMLWById(10050), 28);
            backLabel_->setName("back_menu_title_text");
            backLabel_->enableOutline(eng::Color4B(0, 105, 41, 255), 2);
            backLabel_->enableShadow(eng::Color4B(115, 255, 198, 255), eng::Size(2, -2));
            backLabel_->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2 + 2);
            back->addChild(backLabel_, 1);
            // With an existing menu the button is added here. On the first call the menu is made
            // at the end of the method and takes it then.
            if (menu) menu->addChild(back);
        }
        back->setVisible(true);
    } else {
        if (rankText) rankText->setVisible(true);
        if (scoreText) scoreText->setVisible(hallMode_ != kHallVersus);
        if (back) back->setVisible(false);
        // Outside a table's result, button and caption stay hidden until a reply has brought data,
        // so nothing can be pressed on a guessed state.
        entry->setVisible(hasEntryData_);
        title->setVisible(hasEntryData_);
    }
    if (newMenu) {
        menu = eng::Menu::create();
        menu->setName("detail_menu_container2");
        menu->setPosition(0, 0);
        menu->addChild(entry);
        if (back) menu->addChild(back);
        detailNode_->addChild(menu, 1);
    } else if (!entry->getParent()) {
        // Covers a menu that exists without an entry button: the one made above has no parent yet.
        menu->addChild(entry);
    }
}

// Subscribes before anything is requested, so the reply finds a listener. Countdown and pending
// join start fresh because a panel can be activated more than once.
void QMSaiShiDetailPanel::activate() {
    hallMessages_.add();
    BaseTouchPanel::activate();
    restSeconds_ = 10.0f;
    joinPending_ = false;
    if (!fromTable_ && hallMode_ == kHallVersus && spinner_) spinner_->activateWithTip(UICtr::getMLWById(133).c_str());
    if (fromTable_) {
        if (backLabel_) backLabel_->setString(UICtr::getMLWById(10050) + "(10)");
        schedule([this](float dt) { scheduleRestTime(dt); }, 1.0f, "scheduleRestTime");
    } else {
        // The request waits 0.2 s as an action of this panel. deactivate stops its actions, so a
        // panel closed sooner sends nothing.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                        eng::CallFunc::create([this] { sendDetailRequest(); }), nullptr));
    }
    // The cast fails for the empty node that stands in for a missing animation, and then nothing
    // is played.
    if (auto* anim = child<eng::ArmatureDisplay>(detailNode_, "db_rule_node")) {
        if (!anim->isPlaying()) anim->play("", -1);
    }
}

// Takes back what activate started: the spinner, the subscription, the pending request and the
// countdown. Calling it from a tick or a reply is normal here.
void QMSaiShiDetailPanel::deactivate() {
    if (spinner_) spinner_->deactivate();
    hallMessages_.remove();
    stopAllActions();
    BaseTouchPanel::deactivate();
    if (auto* anim = child<eng::ArmatureDisplay>(detailNode_, "db_rule_node")) anim->stop();
    for (const char* name : {"title_dec_sprite1", "title_dec_sprite2", "title_dec_sprite3"}) {
        removeNamed(detailNode_, name);
    }
    unschedule("scheduleRestTime");
}

void QMSaiShiDetailPanel::afterScale() {
    BaseTouchPanel::afterScale();
    setVisible(false);
    // Held across the removal because the parent may own the last reference, and this object is
    // still used below. The autorelease at the end gives the reference back later.
    retain();
    removeFromParent();
    // The key is freed only while it still points to this panel, so a newer panel registered under
    // it is not thrown out.
    if (ctr()->getLayerByKey(UILK_QMSaiShiDetailPanel) == this)
        ctr()->deleteLayerFromMapByKey(UILK_QMSaiShiDetailPanel);
    autorelease();
}

void QMSaiShiDetailPanel::sendDetailRequest() {
    NetCmd_GetMatchDetail request;
    // The id travels as one byte, so only 0 to 255 arrive unchanged.
    request.matchId = static_cast<uint8_t>(matchId_);
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
}

// Subtracts the real time passed, not a fixed second. Ticks of exactly 1 s show 9 down to 0 and
// leave on the eleventh; slightly longer ticks can leave on the tenth. The cast cuts decimals, so
// 8.9 reads 8.
void QMSaiShiDetailPanel::scheduleRestTime(float dt) {
    restSeconds_ -= dt;
    if (restSeconds_ < 0) {
        // Stopped before leaving, so the way back is taken once.
        unschedule("scheduleRestTime");
        backDksListPanel();
        return;
    }
    if (backLabel_) {
        backLabel_->setString(UICtr::getMLWById(10050) + "(" + std::to_string(static_cast<int>(restSeconds_)) + ")");
    }
}

// The way back after a table, shared by the countdown, the back button and the close button. It
// reports the leave to the server, brings up the lobby and the hall, and then switches off this
// panel and the table.
void QMSaiShiDetailPanel::backDksListPanel() {
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable());
    if (auto* lobby = ctr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) {
        if (!lobby->isActivate()) lobby->activate();
    }
    ctr()->playBackgroundMusic("music_chooseRoom.mp3", true);
    // The hall is opened with these fixed values, whatever match the panel was showing.
    ctr()->openPanel<MatchHallScreen>(UILK_NBisaiPanel, [](MatchHallScreen* hall) { hall->showCurrentNode(2, 61); });
    // The close button has already deactivated the panel when it gets here, hence the test.
    if (isActivate()) deactivate();
    if (auto* table = ctr()->find<DRBasePanelDelegate>(UILK_GameFishingLayer)) {
        if (table->isActivate()) table->deactivate();
    }
}

bool QMSaiShiDetailPanel::onMessage(int id, MsgParam& param) {
    using T = QMSaiShiDetailPanel;
    using Route = ScreenRoute<T>;
    // The table is built once and shared by the panel's instances. The first two routes hand over
    // a decoded message; handlers that take MsgParam read status and body themselves, because they
    // also deal with refusals.
    static const Route kRoutes[] = {
        Route::reply<&T::onDetail, &T::hideSpinner>(HallMsg::GetMatchDetail),
        Route::reply<&T::onReserved>(),
        {HallMsg::JoinMatch, &T::onJoinReply},
        {HallMsg::EnterMatching, &T::onEnterMatchingReply},
        {HallMsg::MatchEntryConditions, &T::onEntryConditions},
    };
    return routeMessage(*this, kRoutes, id, param);
}

void QMSaiShiDetailPanel::hideSpinner() {
    if (spinner_) spinner_->deactivate();
}

void QMSaiShiDetailPanel::onDetail(const NetCmd_GetMatchDetailReply& detail) {
    // A server detail turns the panel into the hall's form: fromTable becomes false and the stored
    // live state is dropped.
    refreshUI(matchId_, stateOfDetail(detail, leftSeconds_, matchState_), &detail, hallMode_, false, nullptr);
}

// Any body means the reserve is made.
void QMSaiShiDetailPanel::onReserved(const NetCmd_ReserveMatch&) {
    // Passing no data clears hasEntryData_, which hides the button and its caption outside a
    // table's result. The lines below show both again for the reserved state.
    refreshMatchState(2, nullptr, nullptr);
    auto* menu = child<eng::Menu>(detailNode_, "detail_menu_container2");
    if (eng::Node* entry = child(menu, "option_menu_item")) entry->setVisible(true);
    if (eng::Node* title = detailNode_->getChildByName("option_menu_title_text")) title->setVisible(true);
}

// A refusal closes the match table if the fishing layer exists, then shows a reason or the offer
// to return to an unfinished match. On success the player is seated and the panel closes.
void QMSaiShiDetailPanel::onJoinReply(MsgParam& param) {
    if (spinner_) spinner_->deactivate();
    if (LoadingCircleLayer* shared = ctr()->getLoadingCircleLayer()) shared->deactivate();
    const uint32_t status = param.status;
    if (status != 0) {
        if (ctr()->find<DRBasePanelDelegate>(UILK_GameFishingLayer)) match::closeMatchTable();
        if (status == 9156) {
            // A negative length becomes 0 before the cast, which would otherwise turn it into a
            // huge size. The first byte is the id of the unfinished match; without it the refusal
            // is handled like the others below.
            PayloadReader body(param.payload, param.payloadLen > 0 ? static_cast<size_t>(param.payloadLen) : 0);
            const uint8_t unfinished = body.u8();
            if (body.ok()) {
                tipHaveNotOverMatch(unfinished);
                return;
            }
        }
        // 9175 and 9177 take the fallback text here; the others the shared table's.
        const bool ownText = status == 9101 || status == 9105 || status == 9113 || status == 9114 || status == 9124 ||
                             status == 9144 || status == 9159 || status == 9158;
        match::showJoinRefusal(ownText ? status : 0, param, matchId_, nullptr, nullptr);
        // Refusals that use the fallback text, and 9159, also fetch the detail again so that the
        // panel shows the current state. 9101, for example, shows its text without a request.
        if (!ownText || status == 9159) sendDetailRequest();
        return;
    }
    // A success without a body holds nothing to seat the player with, so the panel stays open, as
    // it does when seating fails.
    if (param.payloadLen <= 0) return;
    if (!match::seatAtMatchTable(param)) return;
    if (isActivate()) deactivate();
}

// Answers the versus entry request. On success the match player panel is filled and opened, and
// this panel closes last; a missing or unreadable body leaves this one open.
void QMSaiShiDetailPanel::onEnterMatchingReply(MsgParam& param) {
    if (spinner_) spinner_->deactivate();
    const uint32_t status = param.status;
    if (status == 0) {
        if (param.payloadLen <= 0) {
            UICtr::MyLog("param.bodyLength == 0");
            return;
        }
        NetCmd_EnterMatchingReply reply;
        if (!readMessage(param, reply)) return;
        auto* room = ctr()->panelAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
        if (!room) return;
        room->refreshUI(matchId_, UILK_QMSaiShiDetailPanel);
        room->setMatchState(matchState_);
        ctr()->openPanel(UILK_QMSaiShiMatchPlayerPanel);
        // Handed over after the panel is open, while match id and state are set before that.
        room->showEnterInfo(reply);
        if (isActivate()) deactivate();
        return;
    }
    if (status == 9156) {
        // As in onJoinReply, one byte names the unfinished match, but the table is closed here
        // without looking for the fishing layer first.
        match::closeMatchTable();
        PayloadReader body(param.payload, param.payloadLen > 0 ? static_cast<size_t>(param.payloadLen) : 0);
        const uint8_t unfinished = body.u8();
        if (body.ok()) {
            tipHaveNotOverMatch(unfinished);
        } else {
            match::showJoinRefusal(0, param, matchId_, nullptr, nullptr);
        }
        return;
    }
    // The other refusals also withdraw from matching on the server before the player is told.
    COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_CancelMatching());
    if (status == 9175) {
        // 9175 is shown with the text of 9158.
        match::showJoinRefusal(9158, param, matchId_, nullptr, nullptr);
        return;
    }
    TipPanel::showTPWithErrNo(static_cast<int>(status), nullptr, nullptr, TipPanelType_OK);
}

void QMSaiShiDetailPanel::onEntryConditions(MsgParam& param) {
    UICtr::MyLog("ON MATCH OVER");
    // entryTouched sets this flag when a join starts. The next message of this kind is then
    // dropped whatever its status, so the button is not redrawn in the middle of the join; the one
    // after it counts again.
    if (joinPending_) {
        joinPending_ = false;
        return;
    }
    if (fromTable_) return;
    // refusal by hand: a pending join swallows the reply first
    if (param.status != 0) {
        TipPanel::showTPWithErrNo(static_cast<int>(param.status), nullptr, nullptr, TipPanelType_OK);
        return;
    }
    if (param.payloadLen <= 0) {
        UICtr::MyLog("param.bodyLength == 0");
        return;
    }
    NetCmd_MatchEntryConditions push;
    if (!readMessage(param, push)) return;
    NetCmd_GetMatchDetailReply record;
    // The push is put into the form of a detail so that refreshMatchState can work as usual. With
    // 0 used and the remaining count as the limit, 2 left comes out as 2 - 0, and -1 still means
    // no count.
    record.entriesUsed = 0;
    record.entryLimit = push.entriesLeft;
    record.conditions = push.conditions;
    // The record is local, which is enough because its conditions are copied and no pointer to it
    // is kept.
    refreshMatchState(push.phase == 2 ? 3 : 5, &record, nullptr);
}

void QMSaiShiDetailPanel::tipHaveNotOverMatch(int unfinished) {
    // The callback reads this member when the button is pressed, so the match reported last is the
    // one joined.
    pendingMatchId_ = unfinished;
    const std::string text = match::fillIn(10133, match::matchName(unfinished));
    TipPanel::showTPNew(
        text.c_str(), [this](eng::Ref*) { joinWhenLoaded(pendingMatchId_); }, TipPanelType_OKAtOnce);
}

void QMSaiShiDetailPanel::joinMatchById(int id) {
    // Marked before the join is sent. joinWhenLoaded then finds a value other than 0 next time and
    // skips the loading.
    ctr()->setIsLoadGLRes(1);
    match::sendJoin(id);
}

// Joins at once when the table's resources are loaded, otherwise starts loading and joins from the
// callback. The spinner runs in both cases until a reply ends it.
void QMSaiShiDetailPanel::joinWhenLoaded(int id) {
    if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10126).c_str());
    if (ctr()->getIsLoadGLRes() != 0) {
        joinMatchById(id);
        return;
    }
    auto* loading = ctr()->find<LoadingToGameLayer>(UILK_LoadingToGameLayer);
    if (!loading) return; // the spinner's own time-out ends the wait
    // The callback holds the id and not this panel, which may be gone when loading ends. It looks
    // the panel up by key and, if there is none, does the same two steps itself. It is set before
    // loading starts so that the end cannot be missed.
    loading->setLoadDoneGameLayerCallback([id] {
        if (auto* panel = UICtr::shareUICtr()->find<QMSaiShiDetailPanel>(UILK_QMSaiShiDetailPanel)) {
            panel->joinMatchById(id);
        } else {
            UICtr::shareUICtr()->setIsLoadGLRes(1);
            match::sendJoin(id);
        }
    });
    loading->startAsynLoadGameLayer();
}

// Prepares the match player panel before opening it and starts the queue afterwards if asked to.
// This panel is left as it is, so closing it is up to the caller.
void QMSaiShiDetailPanel::openMatchmaking(bool enterQueue) {
    auto* room = ctr()->panelAt<QMSaiShiMatchPlayerPanel>(UILK_QMSaiShiMatchPlayerPanel);
    if (!room) return;
    room->refreshUI(matchId_, UILK_QMSaiShiDetailPanel);
    room->setMatchState(matchState_);
    ctr()->openPanel(UILK_QMSaiShiMatchPlayerPanel);
    if (enterQueue) room->enterPipei();
}

// Decides by origin, state and hall mode what a press does: a new round after a table, a
// reservation in state 0, matchmaking or a direct join in states 3 and 4. Other states are
// ignored.
void QMSaiShiDetailPanel::entryTouched() {
    UICtr::MyLog("OPTION CLICKED!!!");
    // Only a known 0 blocks the press; -1, no known limit, goes on.
    if (remainingEntries_ == 0) return;
    const match::EntryTexts texts{108, 398, 10135};
    if (fromTable_) {
        // Checked before the table is left, so a player who does not meet the conditions keeps the
        // result on screen.
        if (!match::entryCheckPasses(conditions_, texts)) return;
        if (auto* lobby = ctr()->find<DRBasePanelDelegate>(UILK_ChooseRoomLayer)) lobby->activate();
        ctr()->playBackgroundMusic("music_chooseRoom.mp3", true);
        if (auto* table = ctr()->find<DRBasePanelDelegate>(UILK_GameFishingLayer)) {
            if (table->isActivate()) table->deactivate();
        }
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(NetCmd_LeaveTable());
        // The leave request goes out first and the new queue is entered 0.05 s later. The wait is
        // an action of this panel, so the panel must stay active until it fires and is closed
        // inside it.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.05f), eng::CallFunc::create([this] {
                                            if (isActivate()) deactivate();
                                            openMatchmaking(true);
                                        }),
                                        nullptr));
        sendEvent(matchId_, "", "参赛(结算)");
        return;
    }
    if (matchState_ == 0) {
        NetCmd_ReserveMatch request;
        request.matchId = static_cast<uint8_t>(matchId_);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
        sendEvent(matchId_, "明细-", "预约");
        return;
    }
    if (matchState_ != 3 && matchState_ != 4) return;
    if (!match::entryCheckPasses(conditions_, texts)) return;
    // Set after the check has passed. Set earlier, a failed check would leave the flag up and the
    // next conditions message would be lost.
    joinPending_ = true;
    // Only a versus match in state 3 goes through matchmaking. In state 4 the player already
    // belongs to the match and joins directly, as in the other hall modes.
    if (hallMode_ == kHallVersus && matchState_ == 3) {
        NetCmd_EnterMatching request;
        request.matchId = static_cast<uint8_t>(matchId_);
        COnlineServer::sharedOnlineServer()->sendOnlineRecord(request);
        if (spinner_) spinner_->activateWithTip(UICtr::getMLWById(10126).c_str());
    } else {
        joinWhenLoaded(matchId_);
    }
    sendEvent(matchId_, "明细-", "参赛");
}

// Common target of the panel's menu items, which are told apart by node name. A name not listed
// here does nothing.
void QMSaiShiDetailPanel::onButtonClicked(eng::Ref* sender, bool) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const std::string& name = node->getName();
    if (name == "btn_close") {
        UICtr::playEffect("close_wnd.mp3", false, false);
        if (isActivate()) deactivate();
        if (fromTable_) {
            backDksListPanel();
            return;
        }
        // Mode and id are copied so that the callback does not depend on this panel, which is
        // already being closed.
        const int mode = hallMode_;
        const int id = matchId_;
        ctr()->openPanel<MatchHallScreen>(UILK_NBisaiPanel,
                                          [mode, id](MatchHallScreen* hall) { hall->showCurrentNode(mode, id); });
    } else if (name == "btn_rule") {
        auto* rules = ctr()->panelAt<QMSaiShiRulePanel>(UILK_QMSaiShiRulePanel);
        if (!rules) return;
        // The rule panel gets match and state before it opens. A missing one returns above, with
        // this panel still open.
        rules->setMatchId(matchId_);
        rules->setMatchState(matchState_);
        ctr()->openPanel(UILK_QMSaiShiRulePanel);
        if (isActivate()) deactivate();
        sendEvent(matchId_, "", "——查看规则");
    } else if (name == "option_menu_item") {
        entryTouched();
    } else if (name == "btn_back") {
        backDksListPanel();
    }
}
