// The shared chat panel and ranking of the betting games, on the birds-and-beasts members: the
// chat's 50 lines and what a sent line carries, the ranking's rows copied from each reply.
#include "minigames/betting/BirdsTest.h"

#include "data/FaceConfig.h"
#include "engine/graphics/Label.h"
#include "minigames/betting/RankPanel.h"
#include "minigames/betting/TalkPanel.h"
#include "minigames/station/ChatTalkRecordNode.h"
#include "minigames/station/ChatText.h"
#include "net/COnlineServer.h"

using namespace fh_test;

namespace {

using BettingPanels = BirdsTest;

void addFace(const std::string& id, int vip) {
    auto* row = new FaceConfig();
    row->ID = std::stoi(id);
    row->IDText = id;
    row->FrameNum = 1;
    row->VIPLevel = vip;
    FaceList::getInstance()->adopt(row);
}

SGRankItem row(int rank, int user, const std::string& name, int score) {
    SGRankItem r;
    r.rank = rank;
    r.userId = user;
    r.nickName = name;
    r.score = score;
    r.prizeId = 0;
    return r;
}

} // namespace

TEST_F(BettingPanels, TheChatKeepsTheFiftyNewestLinesInOrder) {
    auto* chat = fqzs::FQZSTalkPanel::create();
    ASSERT_NE(chat, nullptr);
    eng::RefPtr<betting::TalkPanel> keep(chat);
    eng::RefPtr<Player> other(Player::create());
    other->setUserId(7);
    other->setNickName("seven");
    for (int i = 0; i < 51; ++i) chat->addRecord(other.get(), "line " + std::to_string(i));
    chat->addRecord(nullptr, "nobody");
    chat->addRecord(other.get(), "");
    ASSERT_EQ(chat->getRecords().size(), 50u);
    const auto& lines = chat->getRecords();
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LT(lines[i]->getPositionY(), lines[i - 1]->getPositionY());
    }
    EXPECT_EQ(lines.front()->getPositionY(), -50) << "the oldest left, the rest moved up";
    chat->clearRecords();
    EXPECT_TRUE(chat->getRecords().empty());
    EXPECT_EQ(chat->getNextY(), -50);
}

TEST_F(BettingPanels, ASentLineIsMaskedLosesFacesAboveTheVipLevelAndIsCutAtACharacter) {
    addFace("001003", 0);
    addFace("001005", 1);
    const std::string free = chat::faceCode("001003"), vip = chat::faceCode("001005");
    const struct {
        std::string typed;
        int vip;
        std::string sent;
    } cases[] = {
        {"hi" + vip + "there", 0, "hithere"},
        {"hi" + vip + "there", 1, "hi" + vip + "there"},
        {free + "001005", 0, free + "001005"}, // typed digits are no face code
        {"a[f]001005", 0, "a"},                // an unclosed code goes whole too
    };
    for (const auto& c : cases) EXPECT_EQ(betting::TalkPanel::outgoingText(c.typed, c.vip), c.sent) << c.typed;
    // 80 three-byte characters: cut to 76 (228 bytes), never inside a character.
    std::string wide;
    for (int i = 0; i < 80; ++i) wide += "\xE4\xB8\xAD";
    EXPECT_EQ(betting::TalkPanel::outgoingText(wide, 0).size(), 228u);
}

TEST_F(BettingPanels, TheRankingTakesRowsByPlaceAndCopiesThem) {
    connectHall();
    auto* rank = ctr->openPanel<fqzs::FQZSRankPanel>(UILK_FQZSRankPanel);
    ASSERT_NE(rank, nullptr);
    deliverTo(rank);
    ASSERT_TRUE(waitFor(HallMsg::SGRankList, 1));
    EXPECT_EQ(sent<NetCmd_SGRankList>().back().gameId, 4);
    EXPECT_EQ(sent<NetCmd_SGRankCountdown>().size(), 1u);

    NetCmd_SGRankListReply reply;
    reply.tab = 1;
    reply.period = 2;
    reply.ownRank = 5;
    reply.ownScore = 77;
    reply.rows = {row(1, 30001, "one", 900),  row(2, 30002, "two", 800), row(3, 30003, "three", 700),
                  row(4, 30004, "four", 600), row(0, 0, "", 0),          row(6, static_cast<int>(kUser), "me", 400)};
    {
        // The reply's bytes go as soon as it is handled: every cell holds its own copy.
        fake::Bytes body = bodyOf(reply);
        MsgParam param{kUser, 0, body.data(), static_cast<int>(body.size()), hall};
        EXPECT_TRUE(rank->onMessage(HallMsg::SGRankList, param));
        std::fill(body.begin(), body.end(), 0xEE);
    }
    EXPECT_EQ(rank->getCell(1)->getItem().nickName, "one");
    EXPECT_EQ(rank->getCell(3)->getItem().score, 700);
    const std::vector<betting::RankCell*> list = rank->listCells();
    ASSERT_EQ(list.size(), 2u); // rows 4 and 6; the unused row kept its place
    EXPECT_EQ(list[0]->getItem().nickName, "four");
    EXPECT_EQ(list[1]->getItem().nickName, "me");
    EXPECT_EQ(rank->getCell(0)->getItem().score, 400) << "the own line shows the player's row";
    EXPECT_TRUE(rank->getClaimBtn()->isVisible());
    EXPECT_FALSE(rank->getEmptyLabel()->isVisible());

    // A reply to another tab is old: ignored. Fewer rows remove the surplus at the end.
    reply.tab = 2;
    reply.rows.resize(1);
    EXPECT_TRUE(deliver(reply));
    EXPECT_EQ(rank->listCells().size(), 2u);
    reply.tab = 1;
    reply.ownRank = 101;
    EXPECT_TRUE(deliver(reply));
    EXPECT_TRUE(rank->listCells().empty());
    EXPECT_TRUE(rank->getEmptyLabel()->isVisible());
    EXPECT_EQ(rank->getCell(2)->getItem().userId, 0) << "tiles above the row count are cleared";
    EXPECT_FALSE(rank->getClaimBtn()->isVisible());

    // A row stride below a row refuses the reply whole.
    fake::Bytes broken = bodyOf(reply);
    broken[15] = 0;
    broken[14] = 10;
    EXPECT_TRUE(deliver(HallMsg::SGRankList, broken));
    EXPECT_EQ(rank->getCell(1)->getItem().nickName, "one");
}
