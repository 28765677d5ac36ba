// Every scrolled list of the game with buttons or tappable rows: a tap on a row scrolled out of the
// list's window does nothing to that row, whatever lies under the finger; a tap on a row in the
// window acts. Each case opens its screen over the real dispatch, fills its list from a reply and
// names the row buttons; the test picks the hidden one nearest the window (on the screen) and a
// shown one by the view's own rectangle.
#include "support/DataFixtures.h"
#include "support/ScreenTest.h"

#include "data/ExchangeConfig.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "engine/ui/ScrollView.h"
#include "match/NBisaiPanel.h"
#include "net/msg/MatchMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "rewards/DJXQLayer.h"
#include "rewards/DuihuanLayer.h"
#include "shell/SocialHooks.h"
#include "social/ChooseItemLayer.h"
#include "social/FriendComposers.h"
#include "social/FriendLayer.h"
#include "social/NewsLayer.h"
#include "social/RankGoldsCell.h"
#include "social/RankLayer.h"
#include "social/SelectFriendPanel.h"
#include "support/Records.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A list on the screen: its view and the nodes a tap acts through (buttons, or whole rows where
// the screen picks the row).
struct Shown {
    // Null when an opener could not build its screen. The test asserts on this before it reads any
    // target.
    eng::ui::ScrollView* view = nullptr;
    // Plain pointers into the live scene, so they hold only while the screen stands. Their order
    // counts: the first target inside the window is the one tapped, and of two equally near hidden
    // ones the earlier wins.
    std::vector<eng::Node*> targets;
};

// Declared ahead because the two types need each other: the functions of a case take the fixture
// by reference, and the fixture takes the case as its parameter type.
class ScrolledLists;

struct ListCase {
    const char* what;
    // Builds the screen, fills it and, where needed, scrolls it. An opener that gets no screen
    // returns an empty Shown, which ends the test at its first assertion instead of in a null
    // access.
    std::function<Shown(ScrolledLists&)> open;
    // Whether a row acted since the list was opened.
    std::function<bool(ScrolledLists&)> acted;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name of the case
// rather than the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

class ScrolledLists : public fh_test::ScreenTest, public ::testing::WithParamInterface<ListCase> {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        connectHall();
        Player* me = Player::currentPlayer();
        me->setUserId(static_cast<int>(kUser));
        me->setUserType(1);
    }

    // The ScreenTest helpers the cases use.
    using ScreenTest::ctr;
    using ScreenTest::deliver;
    using ScreenTest::deliverTo;
    using ScreenTest::find;
    using ScreenTest::run;
    using ScreenTest::scene;
    using ScreenTest::settledCount;
    using ScreenTest::waitFor;

    // Every node named `name` under `root`, in tree order.
    static void collect(eng::Node* root, const std::string& name, std::vector<eng::Node*>& out) {
        // A match does not end the descent, so a node of the same name below it is added too. The
        // vector is appended to and not cleared, which lets callers gather several rows or several
        // names into one list.
        for (eng::Node* child : root->getChildren()) {
            if (child->getName() == name) out.push_back(child);
            collect(child, name, out);
        }
    }
    template <class T>
    T* inScene() const {
        // Looks at direct children of the scene and no deeper. With several of one type the last
        // in child order is returned, and null when there is none.
        T* found = nullptr;
        for (eng::Node* child : scene->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) found = t;
        }
        return found;
    }
    // The first scroll view under `root`, depth first.
    static eng::ui::ScrollView* firstView(eng::Node* root) {
        // The root itself is not tested. A child is tested before its own subtree, so of two
        // nested views the outer one is returned.
        for (eng::Node* child : root->getChildren()) {
            if (auto* view = dynamic_cast<eng::ui::ScrollView*>(child)) return view;
            if (eng::ui::ScrollView* below = firstView(child)) return below;
        }
        return nullptr;
    }
    static eng::Vec2 middleOf(const eng::Node* node) {
        // The middle is taken in the node's own coordinates and then converted through its
        // parents, so the result already includes how far the list is scrolled.
        const eng::Size& s = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }
    // The view's window on the screen.
    static eng::Rect windowOf(const eng::ui::ScrollView* view) {
        // Two opposite corners of the view size are converted, not those of the longer content.
        // The minimum and the absolute difference keep width and height positive even if a parent
        // mirrors an axis.
        const eng::Vec2 a = view->convertToWorldSpace(eng::Vec2(0, 0));
        const eng::Vec2 b = view->convertToWorldSpace(eng::Vec2(view->getViewSize().width, view->getViewSize().height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
};

// --- the lists ---------------------------------------------------------------------------------------

FriendItem friendRecord(uint32_t record, uint32_t id) {
    FriendItem f;
    f.recordId = record;
    f.userId = id;
    f.nickName = "f" + std::to_string(id);
    return f;
}

NetCmd_FriendListReply tenFriends() {
    NetCmd_FriendListReply list;
    // Equals the number of records added below, so the reply describes a complete list. User ids
    // run from 20001 to 20010.
    list.total = 10;
    for (uint32_t r = 1; r <= 10; ++r) list.friends.push_back(friendRecord(r, 20000 + r));
    return list;
}

FriendLayer* openFriends(ScrolledLists& t) {
    auto* window = t.ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    if (!window) return nullptr;
    // The receiver is named before any reply is delivered, because the later deliver calls name
    // none themselves.
    t.deliverTo(window);
    t.run(0.5f);
    return window;
}

// Searches inside the rows of the current tab, so a button of the same name elsewhere in the
// window is not taken for a row's button. The tab must be chosen and its reply delivered before
// this is called.
Shown friendRows(ScrolledLists& t, FriendLayer* window, const char* button) {
    Shown shown{t.find<eng::ui::ScrollView>("list", window), {}};
    for (eng::Node* row : window->shownRows()) ScrolledLists::collect(row, button, shown.targets);
    return shown;
}

Shown mailbox(ScrolledLists& t) {
    auto* box = t.ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);
    if (!box) return {};
    t.deliverTo(box);
    t.run(0.5f);
    NetCmd_PrivateMessagesReply list;
    list.total = 8;
    for (uint32_t id = 1; id <= 8; ++id) {
        FriendPrivateMessage m;
        m.id = id;
        m.senderId = 20000 + id;
        m.senderName = "s" + std::to_string(id);
        m.status = 1;
        m.text = "hello";
        list.messages.push_back(m);
    }
    t.deliver(list);
    Shown shown{t.find<eng::ui::ScrollView>("list", box), {}};
    ScrolledLists::collect(box, "details", shown.targets);
    return shown;
}

Shown ranking(ScrolledLists& t) {
    // The entry must already exist in the configuration, since the result is dereferenced
    // unchecked. It is switched on before the panel opens.
    SCList::getConfigByName("isOpenBYDR")->scValue = "1";
    auto* ranks = t.ctr->openPanel<RankLayer>(UILK_RankLayer);
    if (!ranks) return {};
    t.deliverTo(ranks);
    t.run(0.5f);
    NetCmd_RankListReply reply;
    // Day 1 and tab 1 have to agree with the tab of each row and with the (1, 1) passed to list
    // and rankedRows below; otherwise the case would look at a different list from the one it
    // filled.
    reply.day = 1;
    reply.tab = 1;
    reply.ownRank = 7;
    reply.votesLeft = 5;
    for (uint32_t i = 1; i <= 9; ++i) {
        PlayerItemInfo r;
        r.userId = 30000 + i;
        r.nickName = "p" + std::to_string(i);
        r.tab = 1;
        r.state = RANKCELL_VOTE;
        reply.rows.push_back(r);
    }
    t.deliver(reply);
    // Scrolled to its end: the first rows stand above the list, under the title and the tabs.
    eng::ui::ScrollView* view = ranks->list(1, 1).view;
    if (!view) return {};
    // Scrolling belongs in the opener, because the test works out window and target positions as
    // soon as the opener returns.
    view->jumpToBottom();
    Shown shown{view, {}};
    for (RankGoldsCell* row : ranks->rankedRows(1, 1)) ScrolledLists::collect(row, "vote", shown.targets);
    return shown;
}

Shown friendsTab(ScrolledLists& t) {
    FriendLayer* window = openFriends(t);
    if (!window) return {};
    t.deliver(tenFriends());
    return friendRows(t, window, "giveGold");
}

Shown onlineTab(ScrolledLists& t) {
    FriendLayer* window = openFriends(t);
    if (!window) return {};
    // The tab is selected before its reply arrives, and friendRows then reads the rows of that
    // tab.
    window->selectTab(FriendLayer::kOnline);
    NetCmd_OnlinePlayersReply online;
    for (uint32_t i = 1; i <= 6; ++i) {
        OnlinePlayerInfo p;
        p.userId = 40000 + i;
        p.nickName = "o" + std::to_string(i);
        online.players.push_back(p);
    }
    t.deliver(online);
    return friendRows(t, window, "message");
}

Shown applicationsTab(ScrolledLists& t) {
    FriendLayer* window = openFriends(t);
    if (!window) return {};
    window->selectTab(FriendLayer::kApplies);
    NetCmd_FriendApplyListReply applies;
    applies.pending = 6;
    for (uint32_t i = 1; i <= 6; ++i) {
        FriendApplyItem a;
        a.recordId = i;
        a.userId = 50000 + i;
        a.nickName = "a" + std::to_string(i);
        applies.applies.push_back(a);
    }
    t.deliver(applies);
    return friendRows(t, window, "agree");
}

Shown picker(ScrolledLists& t) {
    // This opener hands back no panel here, so it is looked up among the scene's children by its
    // type.
    FriendPickerScreen::open(201);
    auto* panel = t.inScene<SelectFriendPanel>();
    if (!panel) return {};
    t.deliverTo(panel);
    t.run(0.5f);
    t.deliver(tenFriends());
    // Whole rows are the targets here. A pick shows in the panel closing, not in a message to the
    // server.
    return {t.find<eng::ui::ScrollView>("list", panel), panel->shownRows()};
}

Shown chooser(ScrolledLists& t) {
    // The ids 301 to 308 have to match the loop below, which finds the entries by names such as
    // "item301".
    fh_test::giftsInBackpack(301, 308);
    ChooseItemLayer* strip = ChooseItemLayer::create();
    strip->setName("strip");
    strip->setPosition(100, 100);
    t.scene->addChild(strip);
    // The list view is asked for after this touch, and a null one ends the case.
    strip->itemBoxTouched();
    if (!strip->getListView()) return {};
    // Scrolled so that the first entries stand left of the window, between it and the item box.
    strip->getListView()->setContentOffset(eng::Vec2(-200, 0));
    Shown shown{strip->getListView(), {}};
    for (int id = 301; id <= 308; ++id) ScrolledLists::collect(strip, "item" + std::to_string(id), shown.targets);
    return shown;
}

Shown matchHall(ScrolledLists& t) {
    auto* hall = t.ctr->openPanel<NBisaiPanel>(UILK_NBisaiPanel, [](NBisaiPanel* h) { h->showCurrentNode(1, 21); });
    if (!hall) return {};
    t.deliverTo(hall);
    t.run(0.5f);
    NetCmd_MatchListReply list;
    list.listType = 2;
    for (uint8_t id = 21; id <= 30; ++id) {
        MatchListRecord r;
        r.matchId = id;
        r.phase = 1; // before the start, more than 300 s ahead: reservable
        // 4000 s leaves a wide margin over the 300 s limit, so the short runs of the test cannot
        // carry a match across it.
        r.leftSeconds = 4000;
        list.matches.push_back(r);
    }
    t.deliver(list);
    Shown shown{t.find<eng::ui::ScrollView>("rows_view", hall), {}};
    // Scrolled to its end: the first rows stand above the list.
    if (shown.view) shown.view->jumpToBottom();
    // Each button carries its match id in its name, from btn_reserve_21 to btn_reserve_30, so
    // there is one search for each id.
    for (int id = 21; id <= 30; ++id) ScrolledLists::collect(hall, "btn_reserve_" + std::to_string(id), shown.targets);
    return shown;
}

Shown exchangeShop(ScrolledLists& t) {
    for (int id = 1; id <= 7; ++id) {
        auto* row = new ExchangeConfig;
        row->ExchangItemID = id;
        row->ExchangItemName = "prize" + std::to_string(id);
        row->ExchangItemType = 1;
        row->NeedPrizeNum = 10;
        row->ForSale = 1;
        row->PosID = id;
        // The row is handed over as a plain pointer and is not deleted here.
        ExchangeList::getInstance()->adopt(row);
    }
    // Sorted once all seven rows are in and before the shop opens. This case fills its list from
    // the configuration, not from a reply.
    ExchangeList::sortList();
    // 1000 covers the price of 10 set on each row, so a tap is not turned down for want of
    // currency.
    Player::currentPlayer()->setJiangquanNum(1000);
    auto* shop = t.ctr->openNewPanel<DuihuanLayer>(UILK_DuihuanLayer);
    if (!shop) return {};
    t.run(0.5f);
    // The view is found by its type, and the cells, the direct children of its container, are the
    // targets.
    Shown shown{ScrolledLists::firstView(shop), {}};
    if (shown.view) {
        for (eng::Node* cell : shown.view->getContainer()->getChildren()) shown.targets.push_back(cell);
    }
    return shown;
}

const ListCase kLists[] = {
    {"mailbox", mailbox, [](ScrolledLists& t) { return t.ctr->getLayerByKey(UILK_FriendPrivateMsgPanel) != nullptr; }},
    {"ranking", ranking, [](ScrolledLists& t) { return t.settledCount(44088) > 0; }},
    {"friends tab", friendsTab, [](ScrolledLists& t) { return t.settledCount(44026) > 0; }},
    {"online tab", onlineTab, [](ScrolledLists& t) { return t.inScene<SendFrdPriMsgPanel>() != nullptr; }},
    {"applications tab", applicationsTab, [](ScrolledLists& t) { return t.settledCount(44019) > 0; }},
    {"friend picker", picker,
     [](ScrolledLists& t) {
         // A panel that has left the scene and one that is still there but inactive both count as
         // a pick made.
         auto* panel = t.inScene<SelectFriendPanel>();
         return !panel || !panel->isActivate();
     }},
    {"gift chooser", chooser,
     [](ScrolledLists& t) { return t.find<ChooseItemLayer>("strip")->getChooseItemId() != 0; }},
    {"match hall", matchHall, [](ScrolledLists& t) { return t.settledCount(46006) > 0; }},
    {"exchange shop", exchangeShop, [](ScrolledLists& t) { return t.inScene<DJXQLayer>() != nullptr; }},
};

TEST_P(ScrolledLists, ATapOnARowOutsideTheWindowDoesNothingAndOneInsideActs) {
    const ListCase& list = GetParam();
    const Shown shown = list.open(*this);
    ASSERT_NE(shown.view, nullptr);
    const eng::Rect window = windowOf(shown.view);
    // A hidden target beyond this rectangle is skipped: no finger could reach it, so a tap there
    // would prove nothing.
    const eng::Rect screen(0, 0, 1280, 720);
    eng::Node* hidden = nullptr;
    eng::Node* inside = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (eng::Node* target : shown.targets) {
        const eng::Vec2 at = middleOf(target);
        if (window.containsPoint(at)) {
            if (!inside) inside = target;
            continue;
        }
        if (!screen.containsPoint(at)) continue;
        // The distance from the window along each axis, 0 where the point lies within its span.
        // With a window from x 300 to 900, a point at 250 gives max(50, 0, -650) = 50. The sum of
        // both axes ranks the targets.
        const float dx = std::max({window.getMinX() - at.x, 0.f, at.x - window.getMaxX()});
        const float dy = std::max({window.getMinY() - at.y, 0.f, at.y - window.getMaxY()});
        if (dx + dy < nearest) {
            nearest = dx + dy;
            hidden = target;
        }
    }
    ASSERT_NE(hidden, nullptr) << "no row out of the window on the screen";
    ASSERT_NE(inside, nullptr) << "no row in the window";

    // The hidden row goes first. A tap inside may open or close a panel, and its effect would then
    // be mistaken for that of the hidden row.
    tap(middleOf(hidden));
    run(0.3f);
    EXPECT_FALSE(list.acted(*this)) << "a hidden row acted";
    // Clears any box left by the first tap, so that it cannot lie over the second.
    dropAllBoxes();
    tap(middleOf(inside));
    run(0.3f);
    EXPECT_TRUE(list.acted(*this)) << "a shown row did not act";
}

INSTANTIATE_TEST_SUITE_P(EveryList, ScrolledLists, ::testing::ValuesIn(kLists), [](const auto& info) {
    std::string name = info.param.what;
    // GoogleTest does not accept spaces in parameter names, so "friends tab" becomes
    // "friends_tab". The names must stay distinct after this change.
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
});

} // namespace
