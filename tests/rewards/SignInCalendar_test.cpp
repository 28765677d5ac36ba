// The sign-in calendar over the real dispatch: the day states from the state reply, a make-up
// asked first and sent with the player's group, the cumulative prize after 27 signed days, a VIP
// sign that adds gold, and replies that are cut short or name a day without a cell.
#include "support/ScreenTest.h"

#include "data/Player.h"
#include "data/QianDaoPrizeCfg.h"
#include "engine/graphics/Label.h"
#include "net/msg/GiftMsgs.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/QiHangQianDaoPanel.h"
#include "shell/ItemsReceived.h"

using namespace fh_test;

namespace {

struct Shown {
    std::vector<int> ids, counts, marks;
};
Shown* g_shown = nullptr;

class SignInCalendarTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (int group : {1, 2}) {
            for (int day = 1; day <= 31; ++day) {
                auto* row = new QianDaoPrizeCfg();
                row->Group = group;
                row->Day = day;
                row->Diamond = day == 6 ? 0 : 10 * day;
                row->ItemIDs = 211;
                row->ItemNums = day;
                QianDaoPrizeList::getInstance()->adopt(row);
            }
        }
        g_shown = &shown;
        ItemsReceived::setShow([](const std::vector<int>& i, const std::vector<int>& c, const std::vector<int>& m) {
            *g_shown = Shown{i, c, m};
            return true;
        });
        Player::currentPlayer()->setUserId(static_cast<int>(kUser));
        connectHall();
    }
    void TearDown() override {
        g_shown = nullptr;
        ScreenTest::TearDown();
    }
    QiHangQianDaoPanel* open() {
        auto* panel = ctr->openPanel<QiHangQianDaoPanel>(UILK_QiHangQianDaoPanel);
        if (panel) deliverTo(panel);
        // The opening animation ends before the test taps.
        run(0.3f);
        return panel;
    }
    static NetCmd_SignInStateReply state(int group, int today, int signedUpTo, int signedCount) {
        NetCmd_SignInStateReply r;
        r.group = static_cast<uint8_t>(group);
        r.today = static_cast<uint8_t>(today);
        for (int d = 1; d <= signedUpTo; ++d) r.dayFlags[d - 1] = 1;
        r.signedDays = static_cast<uint8_t>(signedCount);
        return r;
    }
    Shown shown;
};

TEST_F(SignInCalendarTest, TodayIsDayTenWithDayNineMissed) {
    QiHangQianDaoPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitFor(44107, 1));
    EXPECT_TRUE(deliver(state(1, 10, 8, 8)));
    for (int day = 1; day <= 30; ++day) {
        ASSERT_NE(panel->getCell(day), nullptr) << day;
        const auto want = day <= 8    ? QianDaoItem::Signed
                          : day == 9  ? QianDaoItem::MakeUp
                          : day == 10 ? QianDaoItem::Today
                                      : QianDaoItem::Later;
        EXPECT_EQ(panel->getCell(day)->getQDState(), want) << "day " << day;
    }
    EXPECT_EQ(panel->getSignedCountL()->getString(), "8");
    EXPECT_EQ(panel->getCell(31)->getQDState(), QianDaoItem::Later);
    EXPECT_NE(find("prizeNote"), nullptr);

    // Today is signed with the group; the reply marks it, shows the prize and asks again.
    server.clearReceived();
    tap("day10");
    ASSERT_TRUE(waitFor(44108, 1));
    EXPECT_EQ(sent<NetCmd_SignIn>().back().group, 1);
    EXPECT_EQ(sent<NetCmd_SignIn>().back().day, 10);
    NetCmd_SignInReply done;
    done.day = 10;
    done.signedDays = 9;
    EXPECT_TRUE(deliver(done));
    EXPECT_EQ(panel->getCell(10)->getQDState(), QianDaoItem::Signed);
    EXPECT_EQ(shown.ids, std::vector<int>{211});
    EXPECT_EQ(shown.counts, std::vector<int>{10});
    EXPECT_EQ(panel->getSignedCountL()->getString(), "9");
    EXPECT_TRUE(waitFor(44107, 1));
}

TEST_F(SignInCalendarTest, AMakeUpIsAskedFirstAndSentWithThePlayersGroup) {
    QiHangQianDaoPanel* panel = open();
    ASSERT_TRUE(waitFor(44107, 1));
    deliver(state(2, 10, 4, 4));
    ASSERT_EQ(panel->getCell(5)->getQDState(), QianDaoItem::MakeUp);
    // A make-up day whose price is below one diamond cannot be made up.
    ASSERT_EQ(panel->getCell(6)->getQDState(), QianDaoItem::MakeUp);
    tap("day6");
    EXPECT_TRUE(boxesInScene().empty());
    tap("day5");
    ASSERT_EQ(boxesInScene().size(), 1u);
    EXPECT_EQ(settledCount(44108), 0);
    boxesInScene().front()->okTouched(nullptr);
    ASSERT_TRUE(waitFor(44108, 1));
    EXPECT_EQ(sent<NetCmd_SignIn>().back().group, 2);
    EXPECT_EQ(sent<NetCmd_SignIn>().back().day, 5);
    // Group 2 has no cumulative cell.
    EXPECT_EQ(panel->getCell(31), nullptr);
    EXPECT_EQ(find("prizeNote"), nullptr);
}

TEST_F(SignInCalendarTest, TheCumulativePrizeOpensAfterTwentySevenSignedDays) {
    struct Case {
        int signedCount;
        uint8_t claimed;
        QianDaoItem::QianDaoState want;
    };
    for (const Case& c :
         {Case{27, 0, QianDaoItem::Later}, Case{28, 0, QianDaoItem::Today}, Case{28, 1, QianDaoItem::Signed}}) {
        QiHangQianDaoPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        NetCmd_SignInStateReply r = state(1, 30, 29, c.signedCount);
        r.prizeClaimed = c.claimed;
        deliver(r);
        ASSERT_NE(panel->getCell(31), nullptr);
        EXPECT_EQ(panel->getCell(31)->getQDState(), c.want) << c.signedCount << " signed";
        panel->removeFromParent();
        ctr->deleteLayerFromMapByKey(UILK_QiHangQianDaoPanel);
    }
}

TEST_F(SignInCalendarTest, AVipSignAddsGoldAndABadDayMarksNoCell) {
    Player::currentPlayer()->setUserType(3);
    QiHangQianDaoPanel* panel = open();
    deliver(state(1, 4, 3, 3));
    NetCmd_SignInReply done;
    done.day = 4;
    done.signedDays = 4;
    deliver(done);
    EXPECT_EQ(shown.ids, (std::vector<int>{211, 102}));
    EXPECT_EQ(shown.counts, (std::vector<int>{4, 20000}));
    EXPECT_EQ(shown.marks, (std::vector<int>{0, 1}));
    // A day past every cell: no cell and no day prize, the rest still follows.
    done.day = 200;
    shown = Shown{};
    EXPECT_TRUE(deliver(done));
    EXPECT_TRUE(shown.ids.empty());
    // Replies cut short are consumed and change nothing; a refusal without a text of its own shows
    // its code.
    EXPECT_TRUE(deliver(44107, fake::Bytes{1, 2}));
    EXPECT_TRUE(deliver(44108, fake::Bytes{}));
    EXPECT_EQ(panel->getToday(), 4);
    EXPECT_EQ(lastBoxText(), "");
    done.day = 5;
    EXPECT_TRUE(deliver(done, 9001));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    EXPECT_TRUE(shown.ids.empty());
    EXPECT_FALSE(deliver(44105, fake::Bytes{}));
}

} // namespace
