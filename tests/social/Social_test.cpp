// The social screens over their real dispatch: the player card, the composers and the session
// they send on, the mailbox and its message view, the friends window, the friend rows' gold and
// the friend picker; and the hostile bodies of their replies.
#include "support/DataFixtures.h"
#include "support/ScreenTest.h"

#include "data/CUtility.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "data/SCConfig.h"
#include "data/SensitiveWordsConfig.h"
#include "data/VipLevelConfig.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "net/SLWHOnline.h"
#include "net/msg/HallIds.h"
#include "net/msg/PlayerMsgs.h"
#include "net/msg/ShopMsgs.h"
#include "net/msg/SocialMsgs.h"
#include "shell/DRBasePanelDelegate.h"
#include "shell/DRInputFrame.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/LobbyScreen.h"
#include "shell/MailBadgeScreen.h"
#include "shell/PlayerCardScreen.h"
#include "shell/SocialHooks.h"
#include "social/ChooseItemLayer.h"
#include "social/FriendComposers.h"
#include "social/FriendLayer.h"
#include "social/FriendPrivateMsgPanel.h"
#include "social/FriendRows.h"
#include "social/NewsLayer.h"
#include "social/PlayerInfoPanel_2.h"
#include "social/SelectFriendPanel.h"
#include "support/Records.h"

#include <climits>
#include <cstdint>
#include <ctime>
#include <tuple>

namespace {

using fh_test::bodyOf;

// Some tests write this id as a plain 20001, for instance through friendRecord(r, 20000 + r) with
// r = 1, so a change here has to be carried over to those numbers by hand.
constexpr uint32_t kFriendId = 20001;
// The generic box of a refused request with status 9001.
const char* const kRefused = "系统繁忙，请联系客服!(9001)";

// One reply delivered to a screen: its id, body and status, and the box text it must leave
// (empty: none).
struct ReplyCase {
    // Goes to SCOPED_TRACE, so a failing check inside the shared loop names the reply that caused
    // it.
    const char* what;
    int id;
    fh_test::fake::Bytes body;
    // Handed to deliver() beside the body. 0 is an accepted reply, so a case with status 0 and a
    // cut body tests the reader, while 9001 with a whole body tests that a refused body is not
    // used.
    uint32_t status;
    std::string shown;
};

// The record id and the user id are kept apart on purpose: the window pages by record ids and
// deletes by user ids. friendRecord(1, 20001) gives record 1, user 20001, name "f20001", and the
// other fields keep their defaults.
FriendItem friendRecord(uint32_t record, uint32_t id) {
    FriendItem f;
    f.recordId = record;
    f.userId = id;
    f.nickName = "f" + std::to_string(id);
    return f;
}

// Status 1 is an unread mail and 2 a read one. mail(7) comes from sender 20007 named "s7" and
// carries no attachment; a test that needs one fills itemIds, counts and attachState itself.
FriendPrivateMessage mail(uint32_t id, uint8_t status = 1) {
    FriendPrivateMessage m;
    m.id = id;
    m.senderId = 20000 + id;
    m.senderName = "s" + std::to_string(id);
    m.status = status;
    m.text = "hello";
    return m;
}

// The values are chosen to be recognised on the labels: 19950612 must read 1995-06-12 and the gold
// 777. The user type is left at its default, so these details carry no VIP level unless a test
// sets one.
NetCmd_GetPlayerInfoReply card(uint32_t id) {
    NetCmd_GetPlayerInfoReply r;
    r.userId = id;
    r.nickName = "card" + std::to_string(id);
    r.sex = 2;
    r.gold = 777;
    r.birthday = 19950612;
    r.badges = 101010;
    return r;
}

// A betting-game table screen that is open, under its key.
class OpenTable : public eng::Node, public DRBasePanelDelegate {
public:
    // The picker test registers this same class under the backpack's key, because all it needs
    // there is a panel that counts as open.
    static OpenTable* create() { return eng::createNode<OpenTable>(); }
    // Sets the inherited flag at once, without animation or request. Inserting the node under a
    // key is a separate step, so a test does both before it expects the screen to be found open.
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
};

// The lobby's unread counts and badge redraws.
class CountingLobby : public LobbyScreen {
public:
    static CountingLobby* create() { return eng::createNode<CountingLobby>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    // This and the other empty overrides let the screens call the lobby freely without any effect
    // that a test would have to undo.
    void loadRoomView(int, unsigned, unsigned short) override {}
    unsigned getRoomCardId(int) const override { return 0; }
    void updateHeadItem() override {}
    // Stores the last value handed over rather than a sum, so a test sees the exact count the
    // friends window announced.
    void updateFriendApplyNum(int count) override { applies = count; }
    void setUndelSysMsgNum(int count) override { system = count; }
    void setUndelFriPriMsgNum(int count) override { unread = count; }
    int getUndelSysMsgNum() const override { return system; }
    // Returns what the setter stored, so code that reads the count, takes one off and writes it
    // back works as it would on a real lobby: 3 becomes 2.
    int getUndelFriPriMsgNum() const override { return unread; }
    void updateNewMsgNum() override { ++badgeRedraws; }
    void updateLibaoNum(int) override {}
    void setLHLBBtnVisible(bool) override {}
    void stopChestCountdown() override {}
    void resetChest() override {}
    void updateView() override {}
    void confirmRSByGolds() override {}
    void quickStartGame() override {}
    void chooseTRFromGL(eng::Ref*) override {}
    void showBuyNewPlayerGift(int) override {}
    void showGetNewPlayerGift(const std::vector<int>&, const std::vector<int>&) override {}
    void showGotZLPrise(int, int, int) override {}
    // Keeps each call with its start point instead of animating, so a test can check both that a
    // gift flew coins and that a refused one added no entry.
    void addFlyGoldA(int gold, int coins, const eng::Vec2& from) override { flights.push_back({gold, coins, from}); }
    struct Flight {
        int gold, coins;
        eng::Vec2 from;
    };
    // Public so that a test can preset them, as with unread = 3 before a mail is read.
    int system = 0, unread = 0, applies = 0, badgeRedraws = 0;
    std::vector<Flight> flights;
};

// A match panel with its mail badge (keys 510 and 511).
class MatchBadge : public eng::Node, public DRBasePanelDelegate, public MailBadgeScreen {
public:
    static MatchBadge* create() { return eng::createNode<MatchBadge>(); }
    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    // Counts calls, because what matters is that the panel was told to redraw; the number itself
    // is kept by the lobby.
    void updateNewMsgNum() override { ++redraws; }
    int redraws = 0;
};

// Shared by the screen tests below. The usual course of a test is to open a screen, name it with
// deliverTo(), feed it replies with deliver(), and then check its labels, its records and the
// requests that reached the server.
class SocialTest : public fh_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        connectHall();
        // The own id decides several results: the search refuses it as adding oneself, and the
        // date of a gold ask is stored under a key made from it and the friend's id.
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
    }
    std::string label(const char* name) {
        auto* l = find<eng::Label>(name);
        return l ? l->getString() : std::string("<none>");
    }
    // The mail view of `message`, registered, open and taking the hall's replies (null when it
    // cannot be made).
    FriendPrivateMsgPanel* openMail(const std::shared_ptr<FriendPrivateMessage>& message) {
        FriendPrivateMsgPanel* view = FriendPrivateMsgPanel::createWithFPMI(message);
        if (!view) return nullptr;
        // Registered under its key before it is activated, so the view can already be found
        // through the controller while it opens.
        ctr->insertLayerToScene(UILK_FriendPrivateMsgPanel, view, 2);
        view->activate();
        return view;
    }
    // A tap on the middle of the node named `name` inside `root`.
    void tapIn(eng::Node* root, const char* name) {
        // The search starts at `root` because several rows or composers can be on the scene
        // together, and their buttons share names such as "agree" or "send".
        eng::Node* node = find(name, root);
        // A fatal check in a helper leaves the helper and not the test: after a failure here the
        // test goes on without the tap.
        ASSERT_NE(node, nullptr) << name;
        const eng::Size& size = node->getContentSize();
        // The middle is taken in the node's own space and then converted, so the position of its
        // parents, such as a row inside a list, is accounted for before the touch is sent.
        tap(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }
};

// --- records ------------------------------------------------------------------------------------

TEST(SocialRecordsTest, HostileBodiesAreRefusedAndLongTextsKeepTheirPlace) {
    // A mail text past 1023 bytes keeps its first 1023 and the next record is read at its place.
    NetCmd_PrivateMessagesReply list;
    list.total = 2;
    list.messages = {mail(1), mail(2)};
    list.messages[0].text = std::string(1500, 'a');
    NetCmd_PrivateMessagesReply read;
    const auto body = bodyOf(list);
    ASSERT_TRUE(wire::readBody(body.data(), body.size(), read));
    ASSERT_EQ(read.messages.size(), 2u);
    EXPECT_EQ(read.messages[0].text.size(), 1023u);
    // Shows that the second record was found where it starts. The first text is 1500 bytes long,
    // and the 477 past the limit have to be skipped, or its letters would be taken for the next
    // id.
    EXPECT_EQ(read.messages[1].id, 2u);

    struct Case {
        const char* what;
        std::vector<uint8_t> body;
    };
    // Takes the body by value, so the caller's copy stays whole. `drop` must not exceed the size:
    // the subtraction is unsigned and would wrap to a huge length.
    auto cut = [](std::vector<uint8_t> b, size_t drop) {
        b.resize(b.size() - drop);
        return b;
    };
    NetCmd_FriendListReply friends;
    friends.total = 1;
    friends.friends = {friendRecord(1, 2)};
    auto shortStride = bodyOf(friends);
    shortStride[5] = 62; // a record size below the 63 bytes of a friend
    auto card14 = bodyOf(card(5));
    card14[108] = 0xFF; // a signature longer than the body
    const Case cases[] = {
        {"44120 last text past the end", cut(bodyOf(list), 1)},
        {"44075 record size 62", shortStride},
        {"44075 count past the end", cut(bodyOf(friends), 1)},
        {"44014 signature past the end", card14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true, so a case whose body was never read would fail the check below rather
        // than pass by accident.
        bool ok = true;
        // The fourth character of the title picks the record type: '2' in 44120 is the mail list,
        // '7' in 44075 the friend list, and anything else, here the '1' of 44014, the player's
        // details. A new case needs a title that follows this.
        if (c.what[3] == '2') {
            NetCmd_PrivateMessagesReply r;
            ok = wire::readBody(c.body.data(), c.body.size(), r);
        } else if (c.what[3] == '7') {
            NetCmd_FriendListReply r;
            ok = wire::readBody(c.body.data(), c.body.size(), r);
        } else {
            NetCmd_GetPlayerInfoReply r;
            ok = wire::readBody(c.body.data(), c.body.size(), r);
        }
        EXPECT_FALSE(ok);
    }
}

// --- the player card ----------------------------------------------------------------------------

TEST_F(SocialTest, TheCardTakesOnlyTheDetailsOfItsPlayerAndOpensOnce) {
    // Without a name, birthday or city the card has to fall back on its placeholder texts, which
    // the labels below check before any details arrive.
    Player* sparse = Player::create();
    sparse->setUserId(20001);
    sparse->setUserType(11);
    PlayerInfoPanel_2* shown = PlayerInfoPanel_2::activateWithPlayer(sparse);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ctr->getLayerByKey(UILK_PlayerInfoPanel_2), shown);
    // A null player yields null and leaves the open card alone: the labels read next are still
    // those of the first player.
    EXPECT_EQ(PlayerInfoPanel_2::activateWithPlayer(nullptr), nullptr);
    EXPECT_EQ(label("nameLabel"), "无名小生");
    EXPECT_EQ(label("birthdayLabel"), "保密");
    EXPECT_EQ(label("cityLabel"), "保密");
    EXPECT_TRUE(find<eng::Label>("nameLabel")->isOutlineEnabled()) << "VIP 11: orange with its outline";
    // From here deliver() gives replies to this card. Its result tells whether the card took the
    // reply: true ends it there, false lets it pass on to other listeners.
    deliverTo(shown);
    // Another player's details (the friends window's search) pass on; a broken body is dropped.
    EXPECT_FALSE(deliver(card(30000)));
    EXPECT_EQ(label("idLabel"), "20001");
    auto broken = bodyOf(card(20001));
    broken.resize(50);
    // True although the body is useless: the reply is used up here, and the name below shows that
    // nothing of it was copied to the card.
    EXPECT_TRUE(deliver(44014, broken));
    EXPECT_EQ(label("nameLabel"), "无名小生");
    EXPECT_TRUE(deliver(card(20001)));
    EXPECT_EQ(label("nameLabel"), "card20001");
    EXPECT_FALSE(find<eng::Label>("nameLabel")->isOutlineEnabled()) << "no VIP level in the details: white, plain";
    EXPECT_EQ(label("goldLabel"), "777");
    EXPECT_EQ(label("birthdayLabel"), "1995-06-12");
    // The same number that card() sends as its badges. Three equal digit pairs give three
    // different pictures, so the result depends on the place of a pair as well as on its value.
    EXPECT_EQ(PlayerInfoPanel_2::badgePictures(101010),
              (std::vector<std::string>{"dj_qcsh.png", "info_haixing.png", "dj_hzz.png"}));
    EXPECT_TRUE(deliver(44014, fh_test::fake::Bytes{}, PlayerInfoPanel_2::kPlayerMissing));
    EXPECT_EQ(boxText(), "您要添加的玩家不存在。");
    // The card never asks for the details itself.
    EXPECT_EQ(settledCount(44014), 0);
    // A deletion answer nobody asked for is not the card's.
    EXPECT_FALSE(deliver(44020, fh_test::fake::Bytes{}));
}

// Covers two ways in which an open card changes state outside itself: a deletion also shortens the
// friends window's list, and the money push also updates the current player.
TEST_F(SocialTest, AFriendDeletedFromTheCardLeavesTheFriendsWindowAndThePushSetsTheWealth) {
    auto* window = ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    ASSERT_NE(window, nullptr);
    deliverTo(window);
    NetCmd_FriendListReply list;
    list.total = 2;
    list.friends = {friendRecord(1, kFriendId), friendRecord(2, kFriendId + 1)};
    EXPECT_TRUE(deliver(list));
    // The reference held here keeps the player alive through the whole test, whatever the card
    // itself does with it when it closes.
    eng::RefPtr<Player> friendOf(Player::create());
    friendOf->setUserId(static_cast<int>(kFriendId));
    friendOf->setNickName("pal");
    // This flag chooses between the two buttons: a friend can be deleted but not added, so
    // "addFriend" is hidden below.
    friendOf->setIsMyFriend(1);
    PlayerInfoPanel_2* shown = PlayerInfoPanel_2::activateWithPlayer(friendOf.get());
    ASSERT_NE(shown, nullptr);
    deliverTo(shown);
    EXPECT_FALSE(find("addFriend", shown)->isVisible());
    tap("deleteFriend");
    EXPECT_EQ(boxText(), "您确定要删除好友[pal]吗？");
    // The tap only opened the question. The request goes out once the box is confirmed, which is
    // why the wait for 44020 follows this call.
    messageBox()->okTouched(nullptr);
    ASSERT_TRUE(waitFor(44020, 1));
    EXPECT_EQ(sent<NetCmd_DeleteFriend>().back().userId, kFriendId);
    dropMessageBox();
    // Refused: the card stays; then deleted: the window loses the friend and the card closes.
    EXPECT_TRUE(deliver(44020, fh_test::fake::Bytes{}, PlayerInfoPanel_2::kNotAFriend));
    EXPECT_EQ(boxText(), "对不起，对方不是您的好友。");
    dropMessageBox();
    tap("deleteFriend");
    ASSERT_NE(openBox(), nullptr);
    openBox()->okTouched(nullptr);
    // The number waited for is the total since the start of the test, so the second deletion waits
    // for 2.
    ASSERT_TRUE(waitFor(44020, 2));
    // The confirmed question is cleared away first, so that the text read after the answer can
    // only be that of the success box.
    dropAllBoxes();
    EXPECT_TRUE(deliver(44020, fh_test::fake::Bytes{}));
    EXPECT_EQ(boxText(), "删除好友成功！");
    // The reply was given to the card, so the window's list became shorter through the card's
    // handling and not through a reply of its own.
    ASSERT_EQ(window->getFriends().size(), 1u);
    EXPECT_EQ(window->getFriends()[0]->userId, kFriendId + 1);
    // Gives the closing card time to finish; its key is free only after that.
    run(0.3f);
    EXPECT_EQ(ctr->getLayerByKey(UILK_PlayerInfoPanel_2), nullptr);

    // 45010 on an open card sets the player's money and VIP level and passes on.
    auto addVipRow = [](int level, int recharge) {
        // The row is handed over to the list by adopt() and is not deleted here.
        auto* row = new VipLevelConfig();
        row->VipLevel = level;
        row->Recharge = recharge;
        VipLevelList::getInstance()->adopt(row);
    };
    addVipRow(1, 10);
    addVipRow(2, 100);
    Player* me = Player::currentPlayer();
    // Starts at level 0 so that the level 2 checked below can only come from the push. Its second
    // figure, 15000, is enough for both rows, and the higher one wins.
    me->setUserType(0);
    shown = PlayerInfoPanel_2::activateWithPlayer(me);
    ASSERT_NE(shown, nullptr);
    deliverTo(shown);
    // False although the card used the push, because other screens show the same money and must
    // receive it too.
    EXPECT_FALSE(deliver(NetCmd_MoneyRefresh{9000, 15000, 40}));
    EXPECT_EQ(me->getGameGold(), 9000);
    EXPECT_EQ(me->getDimondNum(), 40);
    EXPECT_EQ(me->getUserType(), 2);
    EXPECT_EQ(label("goldLabel"), "9000");
    // A refused push shows its code and a short one nothing; both pass on and set no money.
    auto shortPush = bodyOf(NetCmd_MoneyRefresh{1, 1, 1});
    shortPush.resize(5);
    // Both tuples in the braces must have the same type for the list to deduce, hence 0u beside
    // 9001u and a character pointer in both third places. The name `shown` hides the card of the
    // outer scope inside this loop.
    for (auto [status, body, shown] :
         {std::tuple{9001u, bodyOf(NetCmd_MoneyRefresh{1, 1, 1}), kRefused}, std::tuple{0u, shortPush, ""}}) {
        SCOPED_TRACE(status);
        EXPECT_FALSE(deliver(45010, body, status));
        // Both bodies were built with a gold of 1, so 9000 proves that neither of them was
        // applied.
        EXPECT_EQ(me->getGameGold(), 9000);
        EXPECT_EQ(lastBoxText(), shown);
        dropAllBoxes();
    }
}

// The buttons make no sense for oneself, so their common parent is checked: hiding it hides the
// whole group, whatever each button's own visibility says.
TEST_F(SocialTest, TheOwnCardHidesTheFriendshipButtons) {
    Player* me = Player::currentPlayer();
    me->setNickName("me");
    // Opened through the general hook and then looked up under the panel's key, which shows that
    // both ways lead to the same card.
    ASSERT_NE(openPlayerCard(me), nullptr);
    EXPECT_FALSE(find("addFriend")->getParent()->isVisible());
    auto* shown = ctr->find<PlayerInfoPanel_2>(UILK_PlayerInfoPanel_2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getShownPlayer(), me);
}

// Replies with changing levels go to one open card, so each case also checks that the decoration
// of the level before it was taken away.
TEST_F(SocialTest, TheCardFramesTheHeadByVipLevelWithItsGlintsAndPlate) {
    auto addVipRow = [](int level, std::vector<std::string> frames) {
        auto* row = new VipLevelConfig();
        row->VipLevel = level;
        // Three pictures are expected in a row, and the card uses the second, the "big" one. Level
        // 6 below gets two and therefore counts as having no usable frame.
        row->PhotoFrame = std::move(frames);
        row->StatusPlate = "vipPlate" + std::to_string(level) + ".png";
        VipLevelList::getInstance()->adopt(row);
    };
    for (int level : {5, 11, 12, 13}) {
        const std::string l = std::to_string(level);
        addVipRow(level, {"own" + l + ".png", "big" + l + ".png", "small" + l + ".png"});
    }
    addVipRow(6, {"own6.png", "big6.png"}); // without the third picture: nothing changes
    Player* shownPlayer = Player::create();
    shownPlayer->setUserId(20001);
    PlayerInfoPanel_2* shown = PlayerInfoPanel_2::activateWithPlayer(shownPlayer);
    ASSERT_NE(shown, nullptr);
    deliverTo(shown);
    // Fetched once and used for every case, which relies on the card changing the picture of this
    // sprite rather than replacing the sprite.
    eng::Sprite* frame = shown->getHeadFrame();
    // Counts the direct children that carry the glint tag, so other decoration on the frame does
    // not disturb the number.
    auto glints = [&] {
        std::vector<eng::Node*> out;
        for (eng::Node* child : frame->getChildren()) {
            if (child->getTag() == PlayerInfoPanel_2::kGlintTag) out.push_back(child);
        }
        return out;
    };
    // The order matters: the glints go 8, 0, 6, 4, 0, 0. Glints left over from the level before
    // would show up as a wrong count, for example 8 instead of 0 at level 5.
    const struct {
        int level;
        const char* frame; // the female player's frames without a usable row
        size_t glints;
        const char* stars;
    } cases[] = {
        {12, "big12.png", 8, "vipLevel_ss.png"},  {5, "big5.png", 0, nullptr},
        {13, "big13.png", 6, "vipLevel_sss.png"}, {11, "big11.png", 4, "vipLevel_s.png"},
        {6, "bigHIBgPnv.png", 0, nullptr},        {0, "bigHIBgPnv.png", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        NetCmd_GetPlayerInfoReply reply = card(20001);
        reply.userType = static_cast<int8_t>(c.level);
        EXPECT_TRUE(deliver(reply));
        EXPECT_EQ(frame->getPictureName(), c.frame);
        EXPECT_EQ(glints().size(), c.glints);
        // Level 0 has no row and level 6 has a row with too few pictures; both fall back to the
        // plain frame without a sparkle.
        const bool framed = c.level != 0 && c.level != 6;
        // The sparkle may not have been made yet or may be hidden after an earlier level; both
        // count as not shown.
        ASSERT_EQ(shown->getFrameSparkle() != nullptr && shown->getFrameSparkle()->isVisible(), framed);
        eng::Sprite* plate = shown->getLevelPlate();
        // The plate depends on the level alone, so level 6 still shows its plate although its
        // frame is unusable.
        ASSERT_EQ(plate != nullptr && plate->isVisible(), c.level != 0);
        // At level 0 the plate may be null, so the checks that read it must be left out.
        if (c.level == 0) continue;
        EXPECT_EQ(plate->getPictureName(), "vipPlate" + std::to_string(c.level) + ".png");
        EXPECT_EQ(plate->getAnchorPoint(), eng::Vec2(0, 0.5f));
        // With its anchor at the middle of its left edge, the plate starts 62 points before the
        // frame's right edge and is centred at height 45.
        EXPECT_EQ(plate->getPosition(), eng::Vec2(frame->getContentSize().width - 62, 45));
        // Stays empty when the plate has no sprite child, which is what the levels without stars,
        // 5 and 6, must give.
        std::string stars;
        for (eng::Node* child : plate->getChildren()) {
            if (auto* s = dynamic_cast<eng::Sprite*>(child)) stars = s->getPictureName();
        }
        EXPECT_EQ(stars, c.stars ? c.stars : "");
    }
    // Level 11's glints blink: the first triangle dims after its 0.8 s wait and 0.3 s fade,
    // and is back 1 s later.
    NetCmd_GetPlayerInfoReply reply = card(20001);
    reply.userType = 11;
    EXPECT_TRUE(deliver(reply));
    eng::Node* top = glints().at(0);
    EXPECT_EQ(top->getOpacity(), 255);
    // The dimming ends at 0.8 + 0.3 = 1.1 s, so 1.15 s lies just past it.
    run(1.15f);
    EXPECT_EQ(top->getOpacity(), 30);
    // Brings the total to 2.5 s, past the 2.1 s at which the glint is fully lit again.
    run(1.35f);
    EXPECT_EQ(top->getOpacity(), 255);
}

// Two servers run at once: the fixture's hall and a second one for the betting game. The composer
// has to choose the session of the table that is open, and the hall must see nothing.
TEST_F(SocialTest, AFriendRequestFromABettingTableGoesOutOnThatGamesSession) {
    fh_test::fake::FakeServer forest;
    SLWHOnline* slwh = SLWHOnline::getInstance();
    slwh->connect("127.0.0.1", forest.port(), false);
    // Waits for both ends, the client's connected state and the server's accepted count, within
    // 400 frames. This session is driven by hand through updateOnlineEvent(), which the later wait
    // has to do as well.
    ASSERT_TRUE(fh_test::fake::runFrames([&] { return slwh->isConnected() && forest.accepted() >= 1; }, 400,
                                         [&] { slwh->updateOnlineEvent(); }));
    OpenTable* table = OpenTable::create();
    ctr->insertLayerToMap(UILK_SLWHGameLayer, table);
    // Activated before the composer is made and used, since an open table is what turns the
    // request away from the hall.
    table->activate();

    Player* other = Player::create();
    other->setUserId(static_cast<int>(kFriendId));
    AddFrdMsgPanel* composer = AddFrdMsgPanel::createWithPlayer(other);
    ASSERT_NE(composer, nullptr);
    scene->addChild(composer, 2);
    composer->activate();
    // Neither a note nor a gift: nothing goes out.
    tap("send");
    EXPECT_EQ(boxText(), "发送失败，附言内容和附件不能都为空。");
    dropMessageBox();
    composer->getTextFrame()->setText("hi");
    tap("send");
    ASSERT_TRUE(
        fh_test::fake::runFrames([&] { return forest.count(44018) >= 1; }, 400, [&] { slwh->updateOnlineEvent(); }));
    const std::vector<uint16_t> ids = forest.receivedIds();
    // Guards the index below: with fewer than two ids, size() - 2 would wrap around and read
    // outside the vector.
    ASSERT_GE(ids.size(), 2u);
    // The private message first, then the request, both on the forest party's session.
    EXPECT_EQ(ids[ids.size() - 2], 44047);
    EXPECT_EQ(ids.back(), 44018);
    // Counted on the hall's server, unlike the ids above, so the request was not sent on both
    // sessions.
    EXPECT_EQ(settledCount(44018), 0);
    // The button stays off while the answer is awaited, which keeps a second tap from sending the
    // request twice.
    EXPECT_FALSE(composer->getSendButton()->isEnabled());
    // No answer: the composer gives the screen back at its time-out.
    run(LoadingCircleLayer::kDefaultTimeOut + 1);
    EXPECT_TRUE(composer->getSendButton()->isEnabled());
    // The session object is a single instance shared by the whole program and would otherwise stay
    // connected in the tests that follow.
    slwh->closeConnect();
    table->deactivate();
}

// Follows one friend request through its checks in order, first the VIP level and then the words,
// and after that through its answers. The private message composer is put to the same two checks,
// with other texts and another ending.
TEST_F(SocialTest, TheComposersRefuseByVipLevelAndWordsAndTheRequestSaysEachRefusal) {
    SCList::getConfigByName("socialLimitByVipLevel")->scValue = "3";
    SCList::getConfigByName("isOpenBlockWord")->scValue = "1";
    auto* word = new SensitiveWordsConfig();
    word->ID = 1;
    word->Words = "bad";
    SensitiveWordsList::getInstance()->adopt(word);
    // One below the switch's 3, so that the level check is the first to refuse. Raising it to 3
    // further down lets the same panel reach the word check.
    Player::currentPlayer()->setUserType(2);
    eng::RefPtr<Player> to(Player::create());
    to->setUserId(static_cast<int>(kFriendId));

    // The friend request.
    AddFrdMsgPanel* request = AddFrdMsgPanel::createWithPlayer(to.get());
    ASSERT_NE(request, nullptr);
    // The panel leaves the scene when it closes, and the test still asks it whether it is active
    // after that.
    eng::RefPtr<AddFrdMsgPanel> keepRequest(request);
    scene->addChild(request, 2);
    request->activate();
    deliverTo(request);
    // A private message's answer before this panel sent one is another composer's.
    EXPECT_FALSE(deliver(44047, fh_test::fake::Bytes{}));
    request->getTextFrame()->setText("hi");
    tapIn(request, "send");
    EXPECT_EQ(boxText(), "请添加一个传达心意的礼物给对方~") << "VIP 2 below the switch's 3, no gift";
    dropMessageBox();
    Player::currentPlayer()->setUserType(3);
    request->getTextFrame()->setText("a bad note");
    tapIn(request, "send");
    EXPECT_EQ(boxText(), "\"附言\"中包含非法字符，请重新输入");
    EXPECT_EQ(request->getTextFrame()->getLabelText(), "");
    dropMessageBox();
    // Neither of the two refused taps may have sent anything; the first request of this test is
    // the one waited for below.
    EXPECT_EQ(settledCount(44018), 0);
    request->getTextFrame()->setText("hi");
    tapIn(request, "send");
    ASSERT_TRUE(waitFor(44018, 1));
    // The request went out together with a private message, so now one such answer belongs to this
    // panel. It takes exactly that one and lets the next pass on.
    EXPECT_TRUE(deliver(44047, fh_test::fake::Bytes{}));
    EXPECT_FALSE(deliver(44047, fh_test::fake::Bytes{})) << "one answer for the one message sent";
    struct Refusal {
        uint32_t status;
        const char* text;
    };
    const Refusal refusals[] = {{5005, "您要添加的好友不存在。"},
                                {9112, "该玩家已经是您的好友，无需添加。"},
                                {9116, "对不起，您的好友数量已经达到上限。"},
                                {9118, "对不起，对方的好友数量已经达到上限。"},
                                {9001, kRefused}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.status);
        EXPECT_TRUE(deliver(44018, fh_test::fake::Bytes{}, r.status));
        EXPECT_EQ(lastBoxText(), r.text);
        EXPECT_TRUE(request->isActivate());
        // A refusal leaves the panel open with its button still off, so the same panel can take
        // the five refusals and then the success in one go.
        EXPECT_FALSE(request->getSendButton()->isEnabled());
        dropAllBoxes();
    }
    EXPECT_TRUE(deliver(44018, fh_test::fake::Bytes{}));
    EXPECT_EQ(boxText(), "好友申请已成功发送，请等待对方处理。");
    dropMessageBox();
    run(0.3f);
    EXPECT_FALSE(request->isActivate());

    // The private message: below the VIP level the box offers the VIP panel and the composer
    // closes; a sensitive word empties the frame.
    Player::currentPlayer()->setUserType(2);
    SendFrdPriMsgPanel* message = SendFrdPriMsgPanel::createWithPlayer(to.get());
    ASSERT_NE(message, nullptr);
    // Held because the panel closes after the box and is still asked for its state.
    eng::RefPtr<SendFrdPriMsgPanel> keep(message);
    scene->addChild(message, 2);
    message->activate();
    message->getTextFrame()->setText("hi");
    tapIn(message, "send");
    EXPECT_EQ(boxText(), "VIP3(含)以上才能使用私信功能，现在就去升级VIP么？");
    dropMessageBox();
    run(0.3f);
    EXPECT_FALSE(message->isActivate());
    Player::currentPlayer()->setUserType(3);
    SendFrdPriMsgPanel* second = SendFrdPriMsgPanel::createWithPlayer(to.get());
    ASSERT_NE(second, nullptr);
    scene->addChild(second, 2);
    second->activate();
    second->getTextFrame()->setText("so bad");
    tapIn(second, "send");
    EXPECT_EQ(boxText(), " 私信 中包含非法字符，请重新输入");
    EXPECT_EQ(second->getTextFrame()->getLabelText(), "");
    // The count runs over the whole test: the one message belongs to the friend request, and both
    // private message composers were stopped before sending.
    EXPECT_EQ(settledCount(44047), 1) << "only the friend request's message went out";
}

// --- the mailbox and its view -------------------------------------------------------------------

TEST_F(SocialTest, TheMailboxPagesByTheIdsItHoldsAndTheClaimAddsCharm) {
    auto* box = ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);
    ASSERT_NE(box, nullptr);
    deliverTo(box);
    NetCmd_PrivateMessagesReply first;
    // With ten mails to a page, 25 mails make three pages, the last one half full. The ten ids
    // start at 11, so the bounds asked for next cannot be confused with positions in the list.
    first.total = 25;
    for (uint32_t id = 11; id <= 20; ++id) first.messages.push_back(mail(id));
    EXPECT_TRUE(deliver(first));
    EXPECT_EQ(box->getPageLabel()->getString(), "1/3页");
    // The second page is not held yet, so this asks for it and stays on page 1 until the answer
    // arrives; the label is checked both before and after.
    box->nextPage();
    ASSERT_TRUE(waitFor(44120, 1));
    const auto asked = sent<NetCmd_PrivateMessages>().back();
    EXPECT_EQ(asked.lowestHeld, 11u);
    EXPECT_EQ(asked.highestHeld, 20u);
    EXPECT_EQ(box->getPageLabel()->getString(), "1/3页");
    NetCmd_PrivateMessagesReply second;
    second.total = 25;
    for (uint32_t id = 21; id <= 30; ++id) second.messages.push_back(mail(id));
    EXPECT_TRUE(deliver(second));
    EXPECT_EQ(box->getPageLabel()->getString(), "2/3页");
    // A hostile list changes nothing; a negative total counts as none.
    auto broken = bodyOf(second);
    broken.resize(broken.size() - 3);
    EXPECT_TRUE(deliver(44120, broken));
    // The ids 11 to 20 and 21 to 30 are held together: a new page is added to the list, and the
    // broken one neither adds nor removes a mail.
    EXPECT_EQ(box->getMessages().size(), 20u);

    // Reading: 44048 marks the row read; the claim of the view adds the charm and the row loses
    // its attachment mark.
    NewsLayer::Message withGift = box->getMessages()[10];
    withGift->itemIds[0] = 301;
    withGift->counts[0] = 2;
    // 1 means that the attachment waits to be claimed and 2 that it has been; the claim below
    // turns the one into the other.
    withGift->attachState = 1;
    withGift->charm = 20;
    box->openMessage(withGift);
    ASSERT_TRUE(waitFor(44048, 1));
    EXPECT_EQ(sent<NetCmd_PrivateMessageRead>().back().messageId, withGift->id);
    EXPECT_TRUE(deliver(NetCmd_PrivateMessageRead{withGift->id}));
    EXPECT_EQ(withGift->status, 2);
    auto* view = ctr->find<FriendPrivateMsgPanel>(UILK_FriendPrivateMsgPanel);
    ASSERT_NE(view, nullptr);
    // The claim is answered to the view and not to the mailbox, so the replies are sent there from
    // now on.
    deliverTo(view);
    const int charm = Player::currentPlayer()->getMeiliNum();
    NetCmd_ClaimAttachmentReply got;
    got.itemIds[0] = 301;
    got.counts[0] = 2;
    got.charm = 20;
    EXPECT_TRUE(deliver(got));
    EXPECT_EQ(Player::currentPlayer()->getMeiliNum(), charm + 20);
    EXPECT_EQ(withGift->attachState, 2);
    // A second claim answered 9137 repairs the record and adds nothing.
    EXPECT_TRUE(deliver(44121, fh_test::fake::Bytes{}, FriendPrivateMsgPanel::kAlreadyClaimed));
    EXPECT_EQ(Player::currentPlayer()->getMeiliNum(), charm + 20);
    // A charm past what the count holds stops it at its top.
    got.charm = UINT32_MAX;
    EXPECT_TRUE(deliver(got));
    EXPECT_EQ(Player::currentPlayer()->getMeiliNum(), INT_MAX);
}

// The same mail is shown unclaimed and claimed. The item of type 12 with its charm stays in view
// as a record, while the gift of type 13 disappears once it is taken.
TEST_F(SocialTest, TheMailViewShowsCharmItemsAlwaysAndGiftsOnlyUntilClaimed) {
    for (auto [id, type] : {std::pair{301, 12}, std::pair{421, 13}}) {
        auto* row = new ItemConfig();
        row->ItemID = id;
        row->ItemType = type;
        row->ResName = "item_" + std::to_string(id) + ".png";
        ItemList::SharedItemList()->adopt(row);
    }
    for (uint8_t state : {1, 2}) {
        SCOPED_TRACE(state);
        // A fresh mail for each state, so that nothing the first view might change reaches the
        // second.
        auto message = std::make_shared<FriendPrivateMessage>(mail(4, 2));
        message->itemIds[0] = 301;
        message->itemIds[1] = 421;
        message->counts[0] = 2;
        message->counts[1] = 3;
        message->charm = 20;
        message->attachState = state;
        FriendPrivateMsgPanel* view = FriendPrivateMsgPanel::createWithFPMI(message);
        ASSERT_NE(view, nullptr);
        scene->addChild(view, 2);
        EXPECT_NE(find("slot0", view), nullptr);
        EXPECT_EQ(label("charmGain"), "+ 20");
        eng::Node* gift = find("slot1", view);
        EXPECT_EQ(gift != nullptr, state == 1);
        // Delete and claim exclude each other: an unclaimed mail offers the claim, and only a
        // claimed one can be deleted, so an attachment is not thrown away unseen.
        EXPECT_EQ(view->getDeleteButton()->isVisible(), state == 2);
        // The claim button may not exist at all on a claimed mail, so null counts as hidden.
        EXPECT_EQ(view->getClaimButton() != nullptr && view->getClaimButton()->isVisible(), state == 1);
        if (gift) {
            // The gift starts where the charm item's count ends.
            auto* count = find<eng::Label>("count0", view);
            ASSERT_NE(count, nullptr);
            EXPECT_FLOAT_EQ(gift->getPositionX(), count->getPositionX() + count->getContentSize().width);
        }
        // The label "charmGain" is searched over the whole scene, so the first view must be gone
        // before the second is checked.
        view->removeFromParent();
    }
}

// An accepted claim whose first item id is 0 has brought nothing. The view must not stay stuck on
// its claim button, but the record and the player may not be credited either.
TEST_F(SocialTest, AClaimAnsweredWithoutItemsEndsTheClaimAndKeepsTheMail) {
    auto* gift = new ItemConfig();
    gift->ItemID = 421;
    gift->ItemType = 13;
    gift->ResName = "item_421.png";
    ItemList::SharedItemList()->adopt(gift);
    auto message = std::make_shared<FriendPrivateMessage>(mail(4, 2));
    message->itemIds[0] = 421;
    message->counts[0] = 3;
    message->attachState = 1;
    FriendPrivateMsgPanel* view = openMail(message);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->getClaimButton() && view->getClaimButton()->isVisible());
    EXPECT_FALSE(view->getDeleteButton()->isVisible());
    deliverTo(view);
    const int charm = Player::currentPlayer()->getMeiliNum();
    NetCmd_ClaimAttachmentReply nothing; // status 0, first item id 0
    // Set on purpose, so that a view which credited the charm without looking at the items would
    // be caught by the last check.
    nothing.charm = 20;
    EXPECT_TRUE(deliver(nothing));
    EXPECT_FALSE(view->getClaimButton()->isVisible());
    EXPECT_TRUE(view->getDeleteButton()->isVisible());
    EXPECT_EQ(message->attachState, 1);
    EXPECT_EQ(Player::currentPlayer()->getMeiliNum(), charm);
}

// A refused deletion shows its code and keeps the mail open; an empty answer changes nothing; a
// deletion answered closes it.
TEST_F(SocialTest, ADeletionRefusedShowsItsCodeAndOneAnsweredClosesTheMail) {
    auto message = std::make_shared<FriendPrivateMessage>(mail(4, 2));
    // Already claimed, the state in which the view offers deletion.
    message->attachState = 2;
    FriendPrivateMsgPanel* view = openMail(message);
    ASSERT_NE(view, nullptr);
    eng::RefPtr<FriendPrivateMsgPanel> keep(view); // a closed panel leaves the scene
    deliverTo(view);
    EXPECT_TRUE(deliver(HallMsg::DeletePrivateMessage, fh_test::fake::Bytes{}, 9001));
    EXPECT_EQ(lastBoxText(), kRefused);
    EXPECT_TRUE(view->isActivate());
    // Clears the refusal's box before the next answers, which are judged by whether the mail stays
    // open.
    closeOpenBoxes();
    EXPECT_TRUE(deliver(HallMsg::DeletePrivateMessage, fh_test::fake::Bytes{}));
    EXPECT_TRUE(view->isActivate());
    EXPECT_TRUE(deliver(HallMsg::DeletePrivateMessage, fh_test::fake::Bytes{0, 0, 0, 4}));
    // Closing takes some frames; the view gives up its active state by the end of them.
    run(0.5f);
    EXPECT_FALSE(view->isActivate());
}

// Three failed claims on the same mail. The credit must be missing in each, and the record changes
// only where the status says that there is no attachment.
TEST_F(SocialTest, AClaimRefusedOrShortSaysWhyAndRepairsOnlyWhatItsCodeNames) {
    auto message = std::make_shared<FriendPrivateMessage>(mail(4, 2));
    message->itemIds[0] = 301;
    message->counts[0] = 2;
    message->attachState = 1;
    FriendPrivateMsgPanel* view = openMail(message);
    ASSERT_NE(view, nullptr);
    deliverTo(view);
    NetCmd_ClaimAttachmentReply got;
    got.itemIds[0] = 301;
    got.counts[0] = 2;
    got.charm = 20;
    auto shortBody = bodyOf(got);
    shortBody.resize(10);
    const int charm = Player::currentPlayer()->getMeiliNum();
    struct Case {
        fh_test::fake::Bytes body;
        uint32_t status;
        std::string shown;
        // The first item id expected in the mail after the reply. It is 0 in the last case alone,
        // which therefore has to stay last: it empties the record that the cases before it rely
        // on.
        uint16_t itemLeft;
    };
    const Case cases[] = {
        {bodyOf(got), 9001, kRefused, 301},
        {shortBody, 0, "", 301},
        {{}, FriendPrivateMsgPanel::kNoAttachment, "该消息没有附件", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_TRUE(deliver(44121, c.body, c.status));
        EXPECT_EQ(lastBoxText(), c.shown);
        EXPECT_EQ(message->itemIds[0], c.itemLeft);
        // Stays unclaimed even where the item was removed, because no claim succeeded.
        EXPECT_EQ(message->attachState, 1);
        EXPECT_EQ(Player::currentPlayer()->getMeiliNum(), charm);
        dropAllBoxes();
    }
}

// Deleting the read mails works on the list held here, as the reply has no body: the window itself
// must decide which mails go, and its total has to follow.
TEST_F(SocialTest, DeleteReadKeepsUnclaimedMailAndATotalOfNoneShowsOnePage) {
    auto* box = ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);
    ASSERT_NE(box, nullptr);
    deliverTo(box);
    NetCmd_PrivateMessagesReply none;
    // A negative total must not reach the page count; the window still shows page 1 of 1 and the
    // text for an empty mailbox.
    none.total = -4;
    EXPECT_TRUE(deliver(none));
    EXPECT_EQ(box->getPageLabel()->getString(), "1/1页");
    EXPECT_TRUE(box->getEmptyText()->isVisible());
    NetCmd_PrivateMessagesReply some;
    some.total = 3;
    // One of each kind: 1 is read and plain, 2 is read with an unclaimed gift, 3 is unread. Only 1
    // may go, so two are left, 2 comes first, and the total falls from 3 to 2.
    some.messages = {mail(1, 2), mail(2, 2), mail(3, 1)};
    some.messages[1].itemIds[0] = 301;
    some.messages[1].counts[0] = 1;
    some.messages[1].attachState = 1;
    EXPECT_TRUE(deliver(some));
    EXPECT_TRUE(deliver(44036, fh_test::fake::Bytes{}));
    ASSERT_EQ(box->getMessages().size(), 2u);
    EXPECT_EQ(box->getMessages()[0]->id, 2u);
    EXPECT_EQ(box->pages().total, 2);
}

// Each reply is taken by the mailbox and stops the waiting circle, yet the two mails held keep
// their order and their read state.
TEST_F(SocialTest, TheMailboxsRefusedAndShortRepliesEndTheWaitAndChangeNoMail) {
    auto* box = ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);
    ASSERT_NE(box, nullptr);
    deliverTo(box);
    NetCmd_PrivateMessagesReply held;
    held.total = 2;
    held.messages = {mail(1, 2), mail(2, 1)};
    ASSERT_TRUE(deliver(held));
    // A valid list sent along with a refusal. If its body were used despite the status, the
    // mailbox would hold three mails.
    NetCmd_PrivateMessagesReply more;
    more.total = 3;
    more.messages = {mail(3)};
    const ReplyCase cases[] = {
        {"refused list", 44120, bodyOf(more), 9001, kRefused},
        {"refused all read", 44035, {}, 9001, kRefused},
        {"refused delete read", 44036, {}, 9001, kRefused},
        {"refused read", 44048, bodyOf(NetCmd_PrivateMessageRead{2}), 9001, kRefused},
        {"short list", 44120, {3, 0}, 0, ""},
        {"empty read", 44048, {}, 0, ""},
        {"short read", 44048, {2, 0}, 0, ""},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Started anew in each pass, since otherwise only the first reply could show that it ends
        // the wait.
        box->getLoadingLayer()->activateWithTip("");
        EXPECT_TRUE(deliver(c.id, c.body, c.status));
        EXPECT_FALSE(box->getLoadingLayer()->isActivate());
        ASSERT_EQ(box->getMessages().size(), 2u);
        EXPECT_EQ(box->getMessages()[0]->id, 1u);
        // The refused read names mail 2, so its status would become 2 if the body were followed in
        // spite of the refusal.
        EXPECT_EQ(box->getMessages()[1]->status, 1);
        EXPECT_EQ(lastBoxText(), c.shown);
        dropAllBoxes();
    }
}

// The unread number lives in the lobby and is shown in three places, so a change has to lower the
// one number and redraw the two match panels as well.
TEST_F(SocialTest, ReadingAMailLowersTheLobbyAndTheMatchPanelsBadges) {
    CountingLobby* lobby = CountingLobby::create();
    ctr->insertLayerToMap(UILK_ChooseRoomLayer, lobby);
    // Set higher than the two mails listed below, so that the window is seen to lower the lobby's
    // number by one rather than replace it with a count of its own.
    lobby->unread = 3;
    MatchBadge* hallBadge = MatchBadge::create();
    MatchBadge* choiceBadge = MatchBadge::create();
    ctr->insertLayerToMap(UILK_NBisaiPanel, hallBadge);
    ctr->insertLayerToMap(UILK_BiSaiChooseRoomPanel, choiceBadge);
    hallBadge->activate();
    choiceBadge->activate();
    auto* box = ctr->openNewPanel<NewsLayer>(UILK_NewsLayer);
    ASSERT_NE(box, nullptr);
    deliverTo(box);
    NetCmd_PrivateMessagesReply list;
    list.total = 2;
    list.messages = {mail(7), mail(8)};
    EXPECT_TRUE(deliver(list));
    EXPECT_TRUE(deliver(NetCmd_PrivateMessageRead{7}));
    EXPECT_EQ(lobby->unread, 2);
    EXPECT_EQ(hallBadge->redraws, 1);
    EXPECT_EQ(choiceBadge->redraws, 1);
    // The system count the opener hands over redraws the same three badges.
    box->updateNewXTXXNum(4);
    EXPECT_EQ(lobby->system, 4);
    EXPECT_EQ(hallBadge->redraws, 2);
    EXPECT_EQ(choiceBadge->redraws, 2);
    // The same read again, or one of a message not held, lowers nothing.
    EXPECT_TRUE(deliver(NetCmd_PrivateMessageRead{7}));
    EXPECT_TRUE(deliver(NetCmd_PrivateMessageRead{99}));
    EXPECT_EQ(lobby->unread, 2);
    EXPECT_TRUE(deliver(44035, fh_test::fake::Bytes{}));
    // The number goes from 2 straight to 0 although just one unread mail was held: reading
    // everything covers mails on pages not loaded as well.
    EXPECT_EQ(lobby->unread, 0);
    EXPECT_EQ(box->getMessages()[1]->status, 2);
}

// The item is taken when the answer accepts it and not when the message is sent, so a refused
// message costs nothing.
TEST_F(SocialTest, APrivateMessageWithAGiftTakesItFromTheBackpackOnlyOnSuccess) {
    Player* me = Player::currentPlayer();
    me->clearBackpack();
    auto* pearl = new ItemConfig();
    pearl->ItemID = 421;
    pearl->ItemType = 13;
    pearl->ResName = "item_421.png";
    ItemList::SharedItemList()->adopt(pearl);
    me->addBackpackNewsToVec(421, 3, 0, 0, 0);
    eng::RefPtr<Player> to(Player::create());
    to->setUserId(static_cast<int>(kFriendId));
    // The three refusals come first and must leave all 3 items. The success stands last, because
    // it lowers the count to 2 for whatever would follow.
    const std::pair<uint32_t, std::string> answers[] = {
        {9117, "对不起，对方不是您的好友。"}, {9144, "发送失败，道具异常！"}, {9001, kRefused}, {0, "私信发送成功。"}};
    int messages = 0;
    for (const auto& [status, text] : answers) {
        SCOPED_TRACE(status);
        SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(to.get());
        ASSERT_NE(composer, nullptr);
        eng::RefPtr<SendFrdPriMsgPanel> keep(composer);
        scene->addChild(composer, 2);
        composer->activate();
        // The gift alone is enough for sending, so the text frame can stay empty.
        composer->setDefaultItem(421, 1);
        tap("send");
        // Raised before the wait: the server's count runs over the whole test, so the fourth
        // composer waits for the fourth message.
        ASSERT_TRUE(waitFor(44047, ++messages));
        const NetCmd_PrivateMessage sentMessage = sent<NetCmd_PrivateMessage>().back();
        EXPECT_EQ(sentMessage.toUserId, kFriendId);
        EXPECT_EQ(sentMessage.itemId, 421);
        EXPECT_EQ(sentMessage.count, 1u);
        deliverTo(composer);
        EXPECT_TRUE(deliver(44047, fh_test::fake::Bytes{}, status));
        EXPECT_EQ(me->getNumfromBackpackById(421), status == 0 ? 2 : 3);
        EXPECT_EQ(lastBoxText(), text);
        dropAllBoxes();
        run(0.3f);
        // This composer closes on refusals too, unlike the friend request, so each pass needs a
        // new one, held by `keep` until this check.
        EXPECT_FALSE(composer->isActivate());
    }
}

// The limit is a text from the configuration. A level equal to it is enough, and a number too
// large for an int is held to the largest one instead of wrapping to a negative limit that
// everybody would meet.
TEST_F(SocialTest, APrivateMessageWithoutAGiftNeedsTheSwitchsVipLevelHeldToAnInt) {
    eng::RefPtr<Player> to(Player::create());
    to->setUserId(static_cast<int>(kFriendId));
    Player::currentPlayer()->setUserType(5);
    struct Case {
        const char* level;
        const char* refusal; // empty: the message goes out
    };
    // The player has level 5: the limit 5 lets the message out, 6 refuses it, and 3000000000
    // becomes 2147483647, which the box shows as the level needed.
    for (const Case& c : {Case{"5", ""}, Case{"6", "VIP6(含)以上才能使用私信功能，现在就去升级VIP么？"},
                          Case{"3000000000", "VIP2147483647(含)以上才能使用私信功能，现在就去升级VIP么？"}}) {
        SCOPED_TRACE(c.level);
        SCList::getConfigByName("socialLimitByVipLevel")->scValue = c.level;
        // Makes the server's count start at zero in each pass, so that both "one message" and "no
        // message" speak of this case alone.
        server.clearReceived();
        SendFrdPriMsgPanel* composer = SendFrdPriMsgPanel::createWithPlayer(to.get());
        ASSERT_NE(composer, nullptr);
        eng::RefPtr<SendFrdPriMsgPanel> keep(composer);
        scene->addChild(composer, 2);
        composer->activate();
        composer->getTextFrame()->setText("hello");
        tap("send");
        if (*c.refusal) {
            EXPECT_EQ(boxText(), c.refusal);
            dropMessageBox();
            // Gives a message sent by mistake time to reach the server before the count is read.
            run(0.5f);
            EXPECT_EQ(server.count(44047), 0);
        } else {
            EXPECT_TRUE(waitFor(44047, 1));
        }
        // The next pass taps the first "send" found on the scene, which must not be the button of
        // this composer.
        composer->removeFromParent();
    }
    // The player is a single shared object, so the level is set back at the end.
    Player::currentPlayer()->setUserType(0);
}

// --- the friends window and its rows ------------------------------------------------------------

TEST_F(SocialTest, TheFriendsWindowPagesAndFindsByACheckedId) {
    auto* window = ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    ASSERT_NE(window, nullptr);
    deliverTo(window);
    run(0.4f);
    ASSERT_TRUE(waitFor(44075, 1));
    // 0 stands for holding no friends yet, so the hall starts from the first page.
    EXPECT_EQ(sent<NetCmd_FriendList>().back().first, 0u);
    NetCmd_FriendListReply list;
    // At ten rows to a page, 11 friends make two pages, the second with a single row.
    list.total = 11;
    for (uint32_t r = 1; r <= 10; ++r) list.friends.push_back(friendRecord(r, 20000 + r));
    EXPECT_TRUE(deliver(list));
    EXPECT_FALSE(window->getSpinner()->isActivate());
    EXPECT_EQ(window->getPageLabel()->getString(), "1/2页");
    EXPECT_EQ(window->shownRows().size(), 10u);
    window->nextPage();
    ASSERT_TRUE(waitFor(44075, 2));
    // The request carries the lowest and highest record ids held, 1 and 10, and not the user ids
    // 20001 to 20010 of the same friends.
    EXPECT_EQ(sent<NetCmd_FriendList>().back().first, 1u);
    EXPECT_EQ(sent<NetCmd_FriendList>().back().second, 10u);
    NetCmd_FriendListReply more;
    more.total = 11;
    more.friends = {friendRecord(11, 20011)};
    EXPECT_TRUE(deliver(more));
    EXPECT_EQ(window->getPageLabel()->getString(), "2/2页");
    EXPECT_EQ(window->shownRows().size(), 1u);

    window->selectTab(FriendLayer::kAdd);
    // Reading stops at the first character that is not a digit, so the 3 behind the letter is
    // dropped and not joined on.
    EXPECT_EQ(FriendLayer::leadingDigits("12a3"), "12");
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Three inputs that are settled without asking the hall: nothing typed, the player's own id,
    // and a number past the largest 32-bit id, 4294967295, which would otherwise be cut to
    // somebody else's id.
    const Case refused[] = {{"", "请输入对方的ID号！"},
                            {"10001", "对不起，不能添加自己为好友！"},
                            {"99999999999", "您要添加的玩家不存在。"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        window->setSearchText(c.typed);
        window->findTouched();
        EXPECT_EQ(boxText(), c.shown);
        dropMessageBox();
    }
    EXPECT_EQ(settledCount(44014), 0);
    window->setSearchText("20005");
    window->findTouched();
    ASSERT_TRUE(waitFor(44014, 1));
    EXPECT_FALSE(deliver(card(20006))); // not the one asked for
    EXPECT_TRUE(deliver(card(20005)));
    auto* opened = ctr->find<PlayerInfoPanel_2>(UILK_PlayerInfoPanel_2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getShownPlayer()->getUserId(), 20005);
    // With the card open the window leaves 44014 to it; 42000 passes on to the lobby.
    EXPECT_FALSE(deliver(card(20005)));
    EXPECT_FALSE(deliver(NetCmd_FriendApplyCount{3}));
    EXPECT_EQ(window->getApplyCount(), 3);
}

// Walks through the two other tabs of one window. Filters are sent with each request, and
// applications are answered one row at a time, with the badge and the lobby following the count.
TEST_F(SocialTest, TheOnlineTabFiltersBySexAndCityAndTheApplicationsAreAnsweredRowByRow) {
    auto* window = ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    ASSERT_NE(window, nullptr);
    deliverTo(window);
    run(0.4f);
    // Online players: the tab asks with both filters off; the sex button cycles girls, boys, all.
    tap("tabOnline");
    ASSERT_TRUE(waitFor(44091, 1));
    EXPECT_EQ(sent<NetCmd_OnlinePlayers>().back().sex, 0);
    EXPECT_EQ(sent<NetCmd_OnlinePlayers>().back().city, 0);
    struct Filter {
        const char* tapped;
        uint8_t sex, city;
    };
    // Each step starts from the state the last one left: the sex goes 0, 2, 1, 0 and the city 0,
    // 1, 0. The buttons can therefore not be tapped in another order.
    const Filter cycle[] = {
        {"onlyGirls", 2, 0}, {"onlyBoys", 1, 0}, {"everyone", 0, 0}, {"sameCity", 0, 1}, {"allRegions", 0, 0}};
    int asked = 1;
    for (const Filter& f : cycle) {
        SCOPED_TRACE(f.tapped);
        ASSERT_TRUE(find(f.tapped)->isVisible());
        tap(f.tapped);
        ASSERT_TRUE(waitFor(44091, ++asked));
        EXPECT_EQ(sent<NetCmd_OnlinePlayers>().back().sex, f.sex);
        EXPECT_EQ(sent<NetCmd_OnlinePlayers>().back().city, f.city);
        // A tapped button gives its place to the next one in the cycle, so the visible button
        // names what the next tap will ask for.
        EXPECT_FALSE(find(f.tapped)->isVisible());
    }
    NetCmd_OnlinePlayersReply online;
    for (uint32_t i = 1; i <= 3; ++i) {
        OnlinePlayerInfo p;
        p.userId = 40000 + i;
        p.sameCity = i == 1;
        online.players.push_back(p);
    }
    EXPECT_TRUE(deliver(online));
    EXPECT_FALSE(window->getSpinner()->isActivate());
    EXPECT_EQ(window->shownRows().size(), 3u);
    // A refusal or an empty reply keeps the players shown.
    EXPECT_TRUE(deliver(44091, fh_test::fake::Bytes{}, 9001));
    EXPECT_TRUE(deliver(44091, fh_test::fake::Bytes{}));
    EXPECT_EQ(window->shownRows().size(), 3u);

    // Applications: the count badge follows the list and the push; an answer removes its row.
    CountingLobby* lobby = CountingLobby::create();
    // Registered before the applications arrive, since the window passes the count on at the
    // moment it learns it.
    ctr->insertLayerToMap(UILK_ChooseRoomLayer, lobby);
    tap("tabApplies");
    ASSERT_TRUE(waitFor(44021, 1));
    EXPECT_EQ(sent<NetCmd_FriendApplyList>().back().lowestHeld, 0u);
    NetCmd_FriendApplyListReply applies;
    applies.pending = 2;
    for (uint32_t i = 1; i <= 2; ++i) {
        FriendApplyItem a;
        a.recordId = i;
        a.userId = 50000 + i;
        applies.applies.push_back(a);
    }
    EXPECT_TRUE(deliver(applies));
    EXPECT_EQ(window->getApplyCount(), 2);
    EXPECT_EQ(lobby->applies, 2);
    EXPECT_EQ(label("applyBadgeCount"), "2");
    ASSERT_EQ(window->shownRows().size(), 2u);
    // Both rows have an "agree" button, so the tap is aimed inside the first row.
    tapIn(window->shownRows()[0], "agree");
    ASSERT_TRUE(waitFor(44019, 1));
    EXPECT_EQ(sent<NetCmd_AnswerFriendApply>().back().userId, 50001u);
    EXPECT_EQ(sent<NetCmd_AnswerFriendApply>().back().agree, 1);
    EXPECT_TRUE(deliver(44019, fh_test::fake::Bytes{}, 9112));
    EXPECT_EQ(boxText(), "该玩家已经是您的好友，无需添加。");
    dropMessageBox();
    EXPECT_EQ(window->shownRows().size(), 2u) << "a refused answer keeps the application";
    // The accepted answer names the applicant by user id. It finds the row with 50001, removes it
    // and takes one off the count.
    EXPECT_TRUE(deliver(NetCmd_AnswerFriendApplyReply{50001}));
    ASSERT_EQ(window->shownRows().size(), 1u);
    EXPECT_EQ(window->getApplyCount(), 1);
    tapIn(window->shownRows()[0], "refuse");
    ASSERT_TRUE(waitFor(44019, 2));
    EXPECT_EQ(sent<NetCmd_AnswerFriendApply>().back().agree, 0);
    // The count push is the lobby's too; a count below 1 hides the badge.
    EXPECT_FALSE(deliver(NetCmd_FriendApplyCount{0}));
    EXPECT_EQ(lobby->applies, 0);
    EXPECT_FALSE(find("applyBadge")->isVisible());
}

// The replies for all three lists go to one window, whichever tab is shown. Broken or refused ones
// must say the right text or none and leave one entry in each list.
TEST_F(SocialTest, TheFriendsWindowsRefusedAndShortRepliesSayTheirTextAndKeepItsLists) {
    auto* window = ctr->openNewPanel<FriendLayer>(UILK_FriendLayer);
    ASSERT_NE(window, nullptr);
    deliverTo(window);
    NetCmd_FriendListReply friends;
    friends.total = 2;
    friends.friends = {friendRecord(1, kFriendId)};
    ASSERT_TRUE(deliver(friends));
    NetCmd_FriendApplyListReply applies;
    applies.pending = 1;
    applies.applies.resize(1);
    applies.applies[0].userId = 50001;
    ASSERT_TRUE(deliver(applies));
    NetCmd_OnlinePlayersReply online;
    online.players.resize(1);
    ASSERT_TRUE(deliver(online));
    // The same valid answer is reused under several refusals: if the body were followed despite
    // the status, the one application held would vanish.
    const auto answer = bodyOf(NetCmd_AnswerFriendApplyReply{50001});
    const ReplyCase cases[] = {
        {"refused friends", 44075, bodyOf(friends), 9001, kRefused},
        {"short friends", 44075, {2, 0}, 0, ""},
        {"refused applications", 44021, bodyOf(applies), 9001, kRefused},
        {"short applications", 44021, {1}, 0, ""},
        {"refused online players", 44091, bodyOf(online), 9001, ""},
        {"short online players", 44091, {1}, 0, ""},
        {"answer of nobody", 44019, answer, 5005, "您要添加的玩家不存在。"},
        {"answer past the own limit", 44019, answer, 9116, "对不起，您的好友数量已经达到上限。"},
        {"answer of no friend", 44019, answer, 9117, "对不起，对方不是您的好友。"},
        {"answer past their limit", 44019, answer, 9118, "对不起，对方的好友数量已经达到上限。"},
        {"answer refused", 44019, answer, 9001, kRefused},
        {"short answer", 44019, {1, 0}, 0, ""},
    };
    // A refused count push shows nothing, keeps the count and passes on.
    EXPECT_FALSE(deliver(NetCmd_FriendApplyCount{5}, 9001));
    EXPECT_EQ(window->getApplyCount(), 1);
    EXPECT_EQ(lastBoxText(), "");
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Started by hand for each case, so that it can be seen which replies end the wait.
        window->getSpinner()->activateWithTip("");
        EXPECT_TRUE(deliver(c.id, c.body, c.status));
        // The three list replies stop the circle, even broken ones, while an answer to an
        // application leaves it running.
        EXPECT_EQ(window->getSpinner()->isActivate(), c.id == 44019) << "the lists end their wait";
        EXPECT_EQ(window->getFriends().size(), 1u);
        EXPECT_EQ(window->getApplies().size(), 1u);
        EXPECT_EQ(window->getOnline().size(), 1u);
        EXPECT_EQ(lastBoxText(), c.shown);
        dropAllBoxes();
        // The answers left the circle on; it is stopped here so that the next case starts it
        // afresh.
        window->getSpinner()->deactivate();
    }
}

// The rules are run in the order of a day: no VIP, the free gift, the paid gifts with too few
// diamonds, the switch turned off, the limit, and at last an ask that lasts until the date
// changes.
TEST_F(SocialTest, GoldGiftsFollowTheDailyRulesAndTheAskWaitsForTheNextDay) {
    // Stored dates are compared with the current one, so a clock that stands still keeps the test
    // from changing days halfway.
    eng::Clock::setMillis(int64_t{1767225600} * 1000); // a fixed day
    Player* me = Player::currentPlayer();
    me->setUserType(0);
    auto item = std::make_shared<FriendItem>(friendRecord(1, kFriendId));
    // Lets the row offer its ask button, which is needed for the last part of the test.
    item->askFlags = 1;
    FriendCell* row = FriendCell::createWithFI(item);
    ASSERT_NE(row, nullptr);
    // The row in a list scrolled 900 points down.
    eng::Node* list = eng::Node::create();
    list->setPosition(0, -900);
    scene->addChild(list);
    row->setPosition(470, 1250);
    list->addChild(row);
    // Not a VIP: the VIP box, nothing sent.
    row->outGoldBtnTouched();
    EXPECT_EQ(boxText(), "成为VIP，即刻畅享专属特权，是否现在开启特权");
    dropMessageBox();
    me->setUserType(1);
    // The first gift of the day goes at once; its answer flies coins in the lobby from the row's
    // place in the scrolled list.
    CountingLobby* lobby = CountingLobby::create();
    ctr->insertLayerToMap(UILK_ChooseRoomLayer, lobby);
    row->outGoldBtnTouched();
    ASSERT_TRUE(waitFor(44026, 1));
    EXPECT_EQ(sent<NetCmd_GiveFriendGold>().back().friendId, kFriendId);
    deliverTo(row);
    EXPECT_TRUE(deliver(44026, fh_test::fake::Bytes{}));
    EXPECT_EQ(item->giftsToday, 1);
    ASSERT_EQ(lobby->flights.size(), 1u);
    EXPECT_EQ(lobby->flights[0].gold, 0);
    EXPECT_EQ(lobby->flights[0].coins, 10);
    // The list's offset counts: 1250 + 90 - 900 puts the start at y 440 on the screen. Without the
    // conversion the coins would start at 1340, where the row stood before scrolling.
    EXPECT_EQ(lobby->flights[0].from, eng::Vec2(220, 1250 + 90 - 900));
    EXPECT_FALSE(deliver(44026, fh_test::fake::Bytes{})); // no request waits
    // 9 diamonds: the box asks for one more for 10500 gold.
    me->setDimondNum(9);
    row->outGoldBtnTouched();
    EXPECT_EQ(boxText(), "再补充1钻石就能赠送10500金币，立即补充？");
    dropMessageBox();
    // The switch off: only the first gift.
    SCList::getConfigByName("isOpenFSDG")->scValue = "0";
    row->outGoldBtnTouched();
    EXPECT_EQ(boxText(), "对不起，今日已达赠送次数上限。");
    dropMessageBox();
    SCList::getConfigByName("isOpenFSDG")->scValue = "1";
    // 9121: the give button is disabled at once.
    row->sendOutGoldMsg();
    EXPECT_TRUE(deliver(44026, fh_test::fake::Bytes{}, FriendCell::kLimitReached));
    // Jumps from 1 to 11 on the hall's word, so the row knows its limit is used up although it
    // counted a single gift itself.
    EXPECT_EQ(item->giftsToday, 11);
    EXPECT_EQ(lobby->flights.size(), 1u); // a refused gift flies nothing
    EXPECT_FALSE(find<eng::MenuItem>("giveGold", row)->isEnabled());
    // Too few diamonds, or any other refusal: its text, and nothing is given.
    for (auto [status, shown] : {std::pair{uint32_t{FriendCell::kNoDiamonds}, "对不起，您的钻石不足，无法赠送。"},
                                 std::pair{9001u, kRefused}}) {
        SCOPED_TRACE(status);
        row->sendOutGoldMsg();
        EXPECT_TRUE(deliver(44026, fh_test::fake::Bytes{}, status));
        EXPECT_EQ(lastBoxText(), shown);
        EXPECT_EQ(item->giftsToday, 11);
        EXPECT_EQ(lobby->flights.size(), 1u);
        dropAllBoxes();
    }

    // An ask hides the ask button for this friend until the date changes, in a new row too.
    EXPECT_TRUE(find("askGold", row)->isVisible());
    row->askGoldBtnTouched();
    EXPECT_TRUE(deliver(44076, fh_test::fake::Bytes{}));
    EXPECT_FALSE(find("askGold", row)->isVisible());
    // Set again so that the flag would allow the button: the new row must hide it because of the
    // stored date alone.
    item->askFlags = 1;
    FriendCell* again = FriendCell::createWithFI(item);
    scene->addChild(again);
    EXPECT_FALSE(find("askGold", again)->isVisible());
    // The key holds both the player's and the friend's id, so an ask to one friend does not hide
    // the button for another, nor for another account on the same device.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(FriendCell::askKey(kUser, kFriendId)),
              CUtility::getTodayDate());
    // One full day, 86400 seconds, makes the stored date differ from today's, and the new row
    // offers the ask again without the entry being removed.
    eng::Clock::advanceMillis(int64_t{86400} * 1000);
    FriendCell* nextDay = FriendCell::createWithFI(item);
    scene->addChild(nextDay);
    EXPECT_TRUE(find("askGold", nextDay)->isVisible());
}

// A row can have a gift and an ask under way together. Each answer must find its own request, and
// none may be taken twice.
TEST_F(SocialTest, EveryRequestOfAFriendRowTakesItsOwnAnswer) {
    Player::currentPlayer()->setUserType(1);
    auto item = std::make_shared<FriendItem>(friendRecord(1, kFriendId));
    item->askFlags = 1;
    FriendCell* row = FriendCell::createWithFI(item);
    ASSERT_NE(row, nullptr);
    scene->addChild(row);
    deliverTo(row);
    // A gift, then an ask before the gift's answer: both answers are the row's, in either order.
    row->outGoldBtnTouched();
    row->askGoldBtnTouched();
    ASSERT_TRUE(waitFor(44076, 1));
    EXPECT_EQ(settledCount(44026), 1);
    // The ask was sent second and is answered first. A row that remembered just its latest request
    // would lose the gift's answer that follows.
    EXPECT_TRUE(deliver(44076, fh_test::fake::Bytes{}));
    EXPECT_TRUE(deliver(44026, fh_test::fake::Bytes{}));
    EXPECT_EQ(item->giftsToday, 1) << "the free gift of the day is counted";
    EXPECT_FALSE(deliver(44026, fh_test::fake::Bytes{})) << "no third answer waits";
    // So the next gift is a paid one: its box asks for the diamonds.
    Player::currentPlayer()->setDimondNum(20);
    row->outGoldBtnTouched();
    EXPECT_EQ(boxText(), "你确定要支付10钻石赠送10500金币吗？");
}

// First a friend's waiting gold is collected, then the backpack's way of giving an item is
// followed from the picker to the composer, once with the backpack closed and once with it open.
TEST_F(SocialTest, ACollectCreditsTheGoldAndTheBackpacksGiveOpensThePicker) {
    auto item = std::make_shared<FriendItem>(friendRecord(1, kFriendId));
    // Gold that waits takes the place of the ask: the row shows the collect button and hides the
    // other.
    item->waitingGold = 5000;
    FriendCell* row = FriendCell::createWithFI(item);
    scene->addChild(row);
    EXPECT_TRUE(find("collectGold", row)->isVisible());
    EXPECT_FALSE(find("askGold", row)->isVisible());
    row->inGoldBtnTouched();
    deliverTo(row);
    EXPECT_TRUE(deliver(44025, bodyOf(NetCmd_FriendGoldReply{5000, 105000})));
    // The second figure of the reply is the new total and is set as it stands; adding the 5000 to
    // it would count the gold twice.
    EXPECT_EQ(Player::currentPlayer()->getGameGold(), 105000);
    EXPECT_EQ(item->waitingGold, 0u);
    EXPECT_FALSE(find("collectGold", row)->isVisible());

    // The picker: its rows have no buttons; a pick with the backpack closed only closes it.
    FriendPickerScreen::open(201);
    ASSERT_TRUE(waitFor(44075, 1));
    SelectFriendPanel* picker = nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* p = dynamic_cast<SelectFriendPanel*>(child)) picker = p;
    }
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getChooseItemId(), 201);
    deliverTo(picker);
    NetCmd_FriendListReply list;
    // An empty list still shows page 1 of 1, so the label never reads page 1 of 0.
    list.total = 0;
    EXPECT_TRUE(deliver(list));
    EXPECT_EQ(picker->getPageLabel()->getString(), "1/1页");
    list.total = 1;
    list.friends = {friendRecord(1, kFriendId)};
    EXPECT_TRUE(deliver(list));
    ASSERT_EQ(picker->shownRows().size(), 1u);
    EXPECT_FALSE(static_cast<FriendCell*>(picker->shownRows()[0])->getButtonMenu()->isVisible());
    picker->pick(0);
    run(0.5f);
    // No composer may be on the scene: with the backpack closed the pick had nothing to give from.
    for (eng::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<SendFrdPriMsgPanel*>(child), nullptr);

    // With the backpack open the pick opens the private message with the item as its gift.
    Player* me = Player::currentPlayer();
    auto* pearl = new ItemConfig();
    pearl->ItemID = 201;
    pearl->ItemType = 13;
    pearl->ResName = "item_201.png";
    ItemList::SharedItemList()->adopt(pearl);
    me->addBackpackNewsToVec(201, 4, 0, 0, 0);
    OpenTable* backpack = OpenTable::create();
    ctr->insertLayerToMap(UILK_PlayBackpackPanel, backpack);
    // The open state of this panel is what the pick looks at, and it is the one difference from
    // the first round.
    backpack->activate();
    FriendPickerScreen::open(201);
    ASSERT_TRUE(waitFor(44075, 2));
    picker = nullptr;
    for (eng::Node* child : scene->getChildren()) {
        // The first picker may still be on the scene, so the search takes the one that is active.
        if (auto* p = dynamic_cast<SelectFriendPanel*>(child); p && p->isActivate()) picker = p;
    }
    ASSERT_NE(picker, nullptr);
    deliverTo(picker);
    EXPECT_TRUE(deliver(list));
    picker->pick(0);
    SendFrdPriMsgPanel* composer = nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* c = dynamic_cast<SendFrdPriMsgPanel*>(child)) composer = c;
    }
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->getPlayer()->getUserId(), static_cast<int>(kFriendId));
    EXPECT_EQ(composer->getChooser()->getChooseItemId(), 201);
    // The item arrives with a count of 1 although the backpack holds 4; more is for the player to
    // choose.
    EXPECT_EQ(composer->getChooser()->getChooseItemNum(), 1);
    backpack->deactivate();
}

// Taps and drags go through the event dispatcher at screen positions, so the test covers the
// window's clipping, which a direct call would pass by.
TEST_F(SocialTest, TheGiftListScrollsPastFiveItemsAndPicksOnlyInItsWindow) {
    // Eight kinds of gift, ids 301 to 308, are more than the list's window can show and make it
    // scroll.
    fh_test::giftsInBackpack(301, 308);
    // The strip's corner at (100, 100): the item box centred at (170, 165); the list's window
    // 570 wide from x 262.5, its entries 110 apart from x 317.5, their middle at y 165.5.
    ChooseItemLayer* strip = ChooseItemLayer::create();
    ASSERT_NE(strip, nullptr);
    strip->setPosition(100, 100);
    scene->addChild(strip);
    // Includes the scroll offset, so the same entry gives another x after the drag. The list view
    // exists only once the list is open, so this must not be called earlier.
    auto entryX = [&](int i) {
        return 317.5f + 110.0f * static_cast<float>(i) + strip->getListView()->getContentOffset().x;
    };
    tap(170, 165);
    ASSERT_TRUE(strip->isListOpen());
    ASSERT_NE(strip->getListView(), nullptr);
    EXPECT_EQ(strip->getListView()->getContentOffset(), eng::Vec2(0, 0));
    // A drag along the list scrolls it to its end and picks nothing.
    director->getEventDispatcher()->injectTouchBegan(1, eng::Vec2(700, 165));
    for (int x = 650; x >= 300; x -= 50) director->getEventDispatcher()->injectTouchMoved(1, eng::Vec2(x, 165));
    director->getEventDispatcher()->injectTouchEnded(1, eng::Vec2(300, 165));
    run(0.3f);
    EXPECT_EQ(strip->getChooseItemId(), 0);
    EXPECT_TRUE(strip->isListOpen());
    // The content is 890 wide and its window 570, so -320 is as far as it goes; the longer drag of
    // 400 is held there.
    EXPECT_FLOAT_EQ(strip->getListView()->getContentOffset().x, 570 - 890);
    // The third entry now lies left of the window, between it and the item box: a tap there
    // picks nothing. The eighth is in the window.
    ASSERT_LT(entryX(2), 262.5f);
    tap(entryX(2), 165);
    EXPECT_EQ(strip->getChooseItemId(), 0);
    tap(entryX(7), 165);
    EXPECT_EQ(strip->getChooseItemId(), 308);
    EXPECT_EQ(strip->getChooseItemNum(), 1);
    // The count stands on its plate on the "-" button.
    ASSERT_NE(find("countPlate", find("minus", strip)), nullptr);
    EXPECT_EQ(find<eng::Label>("count", strip)->getString(), "1");

    // The shop's quantity box takes no touches of its own and no hold to the backpack.
    ChooseItemLayer* quantity = ChooseItemLayer::create();
    quantity->setIsNeedTouch(false);
    quantity->setPosition(100, 400);
    scene->addChild(quantity);
    // The same place relative to the strip's corner as the tap that opened the first list, 70 to
    // the right and 65 up, so only the switched-off touch can explain that nothing opens.
    tap(170, 465);
    EXPECT_FALSE(quantity->isListOpen());
    quantity->setDefaultItem(301, 50);
    EXPECT_EQ(quantity->getChooseItemNum(), 50);
}

// The count is limited by what the player owns, and a count of 0 gives the item up altogether.
TEST_F(SocialTest, TheGiftStripHoldsTheCountToTheBackpack) {
    Player* me = Player::currentPlayer();
    me->clearBackpack();
    auto* rose = new ItemConfig();
    rose->ItemID = 301;
    rose->ItemType = 12;
    rose->ResName = "item_301.png";
    ItemList::SharedItemList()->adopt(rose);
    me->addBackpackNewsToVec(301, 3, 0, 0, 0);
    ChooseItemLayer* strip = ChooseItemLayer::create();
    scene->addChild(strip);
    // Asks for 5 while 3 are owned; the strip takes the item and lowers the count to 3.
    strip->setDefaultItem(301, 5);
    EXPECT_EQ(strip->getChooseItemId(), 301);
    EXPECT_EQ(strip->getChooseItemNum(), 3);
    strip->updateChooseItemNum(1);
    // At 0 the chosen id is cleared as well and the prompt comes back, so a strip never names an
    // item with nothing to send.
    strip->updateChooseItemNum(0);
    EXPECT_EQ(strip->getChooseItemId(), 0);
    EXPECT_TRUE(find("prompt", strip)->isVisible());
}

} // namespace
