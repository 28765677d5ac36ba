// The new-player pack panel as the UI controller opens it on the 44109 answer: the offer for
// sale, the daily collection with its days and its collect request, and a pack without a row.
#include "support/ScreenTest.h"

#include "data/NewbieGiftCfg.h"
#include "data/Player.h"
#include "data/VipLevelConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Texture2D.h"
#include "net/msg/RewardMsgs.h"
#include "rewards/QzlbPanel.h"
#include "shell/LoadingCircleLayer.h"
#include "shell/PlayerHeadItem.h"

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
        row->ItemUpDesc = {"w", "x", "y", "z"};
        row->ItemDownPics = {"p0.png", "p1.png", "p2.png", "p3.png"};
        NewbieGift::getInstance()->adopt(row);
        // The frame and badge of VIP 1.
        auto* vip = new VipLevelConfig();
        vip->VipLevel = 1;
        vip->Recharge = 10;
        vip->StatusPlate = "plate1.png";
        VipLevelList::getInstance()->adopt(vip);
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
    // The label directly under `node` that reads `text`.
    static eng::Label* labelReading(eng::Node* node, const std::string& text) {
        for (eng::Node* child : node->getChildren()) {
            auto* l = dynamic_cast<eng::Label*>(child);
            if (l && l->getString() == text) return l;
        }
        return nullptr;
    }
};

TEST_F(StarterPackTest, GiftIdsGiveTheirPacks) {
    for (auto [id, index] :
         {std::pair{956, 1}, std::pair{958, 3}, std::pair{960, 5}, std::pair{1000, 3}, std::pair{955, 3}})
        EXPECT_EQ(QzlbPanel::giftIndexOf(id), index) << id;
}

// A refused offer shows its code and opens no pack.
TEST_F(StarterPackTest, ARefusedOfferShowsItsCodeAndOpensNoPack) {
    EXPECT_TRUE(deliver(answer(1, 958, 7), 9001));
    EXPECT_EQ(lastBoxText(), "系统繁忙，请联系客服!(9001)");
    EXPECT_TRUE(pack() == nullptr || !pack()->isActivate());
}

// The collection: the days in the sheet's digits (";" and "<" its glyphs after the digits), today's
// part in its four slots (the cannon, the treasure box, the avatar framed as VIP 1 for a player
// without VIP, the auto-fire icon) with their texts, and the collect request.
TEST_F(StarterPackTest, TheCollectionShowsItsDaysAndItsFourSlotsAndCollects) {
    Player::currentPlayer()->setUserType(0);
    EXPECT_TRUE(deliver(answer(1, 958, 7)));
    QzlbPanel* p = pack();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isActivate());
    EXPECT_EQ(p->getMode(), 1);
    eng::Label* days = p->getDaysL();
    ASSERT_NE(days, nullptr);
    ASSERT_NE(days->getCharMapTexture(), nullptr);
    EXPECT_EQ(days->getCharMapTexture()->getName(), tmp.path() + "qzlb_remaintime_num.png");
    EXPECT_EQ(days->getCharMapCell(), eng::Size(31, 47));
    EXPECT_EQ(days->getString(), "7;<");
    const char* const texts[4] = {"w", "x", "y", "z"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        eng::Node* slot = find("qzlbSlot" + std::to_string(i), p);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(find<eng::Label>("qzlbSlotText", slot)->getString(), texts[i]);
        // The cannon's preview needs the cannon tables, which this fixture leaves out.
        if (i == 0) continue;
        eng::Node* shown = find("qzlbSlotShow", slot);
        ASSERT_NE(shown, nullptr);
        if (i == 2) {
            auto* avatar = dynamic_cast<PlayerHeadItem*>(shown);
            ASSERT_NE(avatar, nullptr);
            EXPECT_NE(avatar->getLevelBadge(), nullptr);
        }
    }
    EXPECT_FALSE(p->getSpinner()->isVisible());
    run(0.3f);
    tap("qzlbAction");
    ASSERT_TRUE(waitFor(44109, 1));
    EXPECT_EQ(sent<NetCmd_NewPlayerGiftOffer>().back().action, 1);
    run(0.5f);
    EXPECT_EQ(pack(), nullptr);
}

// The offer: the pack's pictures and texts in its four slots, the cannon text's segments (the odd
// ones yellow) and the VIP block's avatar.
TEST_F(StarterPackTest, TheOfferShowsWhatThePackHolds) {
    Player::currentPlayer()->setUserType(4);
    EXPECT_TRUE(deliver(answer(0, 1000, 0)));
    QzlbPanel* p = pack();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getMode(), 0);
    EXPECT_EQ(p->getDaysL(), nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        eng::Node* slot = find("qzlbSlot" + std::to_string(i), p);
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(labelReading(slot, std::string(1, static_cast<char>('a' + i))), nullptr);
        EXPECT_NE(find("qzlbSlotPicture", slot), nullptr);
    }
    const eng::Color3B white(255, 255, 255);
    const eng::Color3B yellow(255, 255, 0);
    for (int i = 0; i < 3; ++i) {
        auto* segment = find<eng::Label>("qzlbCannonText" + std::to_string(i), p);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->getColor(), i == 1 ? yellow : white) << i;
    }
    EXPECT_NE(find<PlayerHeadItem>("qzlbAvatar", p), nullptr);
    EXPECT_EQ(find("qzlbSlotShow", p), nullptr);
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
