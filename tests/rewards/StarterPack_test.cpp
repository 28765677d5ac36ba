// The new-player pack panel as the UI controller opens it on the 44109 answer: the offer for
// sale, the daily collection with its days and its collect request, and a pack without a row.
#include "support/ScreenTest.h"

#include "data/NewbieGiftCfg.h"
#include "engine/graphics/Label.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/QzlbPanel.h"

using namespace fh_test;

namespace {

class StarterPackTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* row = new NewbieGiftCfg();
        row->GiftID = 3;
        row->CannonDesc = "送#镭射炮#30天";
        row->ItemDescs = {"a", "b", "c", "d"};
        row->ItemUpDesc = {"w#x#y#z"};
        NewbieGift::getInstance()->adopt(row);
        connectHall();
    }
    static NetCmd_NewPlayerGiftOfferReply answer(uint8_t state, uint32_t giftId, uint8_t days) {
        NetCmd_NewPlayerGiftOfferReply r;
        r.state = state;
        r.giftId = giftId;
        r.firstFlag = days;
        return r;
    }
    QzlbPanel* pack() { return ctr->find<QzlbPanel>(UILK_QzlbPanel); }
};

TEST_F(StarterPackTest, GiftIdsGiveTheirPacks) {
    for (auto [id, index] :
         {std::pair{956, 1}, std::pair{958, 3}, std::pair{960, 5}, std::pair{1000, 3}, std::pair{955, 3}})
        EXPECT_EQ(QzlbPanel::giftIndexOf(id), index) << id;
}

TEST_F(StarterPackTest, TheCollectionShowsItsDaysAndCollects) {
    EXPECT_TRUE(deliver(answer(1, 958, 7)));
    QzlbPanel* p = pack();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isActivate());
    EXPECT_EQ(p->getMode(), 1);
    ASSERT_NE(p->getDaysL(), nullptr);
    EXPECT_EQ(p->getDaysL()->getString(), "7;<");
    run(0.3f);
    tap("qzlbAction");
    ASSERT_TRUE(waitFor(44109, 1));
    EXPECT_EQ(sent<NetCmd_NewPlayerGiftOffer>().back().action, 1);
    run(0.5f);
    EXPECT_EQ(pack(), nullptr);
}

TEST_F(StarterPackTest, TheOfferAndAPackWithoutARow) {
    EXPECT_TRUE(deliver(answer(0, 1000, 0)));
    QzlbPanel* p = pack();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getMode(), 0);
    EXPECT_EQ(p->getGiftIndex(), 3);
    EXPECT_TRUE(p->hasRow());
    p->deactivate();
    run(0.5f);
    // Pack 1 has no row: the panel closes as it opens.
    deliver(answer(0, 956, 0));
    run(0.5f);
    EXPECT_EQ(pack(), nullptr);
}

} // namespace
