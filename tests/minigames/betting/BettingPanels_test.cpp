// The shared chat panel and ranking of the betting games, on the birds-and-beasts members: the
// chat's 50 lines and what a sent line carries, the ranking's rows copied from each reply.
#include "minigames/betting/BirdsTest.h"

#include "data/FaceConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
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

namespace {

// Typing in the chat: a face joins only while 12 characters are left, one delete of a code's
// last "]" removes the whole code, and after a send the button rests 3 s.
TEST_F(BettingPanels, TheChatInputTakesFacesWithinItsLimitDeletesThemWholeAndLocksTheSend) {
    addFace("001003", 0);
    auto* chat = ctr->openPanel<betting::TalkPanel>(UILK_FQZSTalkPanel);
    ASSERT_NE(chat, nullptr);
    eng::ui::EditBox* input = chat->getInput();
    const std::string code = chat::faceCode("001003");
    input->setText(std::string(betting::TalkPanel::kMaxInput - 12, 'a'));
    chat->addFaceCode("001003");
    EXPECT_EQ(input->getText(), std::string(betting::TalkPanel::kMaxInput - 12, 'a') + code);
    input->setText(std::string(betting::TalkPanel::kMaxInput - 11, 'a'));
    chat->addFaceCode("001003");
    EXPECT_EQ(input->getText(), std::string(betting::TalkPanel::kMaxInput - 11, 'a'));

    // The code's last "]" deleted: the whole code goes; a plain "[f" at the end stays.
    const std::string cut = "hi" + code.substr(0, code.size() - 1);
    chat->editBoxTextChanged(input, cut);
    EXPECT_EQ(input->getText(), "hi");
    input->setText("hi[f");
    chat->editBoxTextChanged(input, "hi[f");
    EXPECT_EQ(input->getText(), "hi[f");

    input->setText("hello");
    chat->getFacePanel()->setVisible(true);
    chat->sendBtnTouched(nullptr);
    EXPECT_EQ(input->getText(), "");
    EXPECT_FALSE(chat->getFacePanel()->isVisible());
    EXPECT_FALSE(chat->getSendBtn()->isEnabled());
    run(2.9f);
    EXPECT_FALSE(chat->getSendBtn()->isEnabled());
    run(0.2f);
    EXPECT_TRUE(chat->getSendBtn()->isEnabled());
}

// The chat's scroll bar: the thumb's height follows the share of the list the view shows, a drag
// of the thumb scrolls the list, and a short list starts at its top without a thumb.
TEST_F(BettingPanels, TheChatScrollBarFollowsTheListAndItsThumbScrollsIt) {
    auto* chat = ctr->openPanel<betting::TalkPanel>(UILK_FQZSTalkPanel);
    ASSERT_NE(chat, nullptr);
    run(0.5f);
    eng::RefPtr<Player> other(Player::create());
    other->setNickName("seven");
    chat->addRecord(other.get(), "one line");
    EXPECT_FALSE(chat->getThumb()->isVisible());
    for (int i = 0; i < 49; ++i) chat->addRecord(other.get(), "line " + std::to_string(i));
    ASSERT_TRUE(chat->getThumb()->isVisible());
    eng::ui::ScrollView* view = chat->getRecordView();
    const float viewH = view->getViewSize().height;
    const float listH = view->getContainer()->getContentSize().height;
    const float ratio = viewH / listH;
    EXPECT_NEAR(chat->getThumb()->getContentSize().height, ratio > 0.1f ? 466 * ratio : 70, 0.5f);
    const float low = chat->getThumb()->getPositionY();
    EXPECT_NEAR(view->getContainer()->getPositionY(), 0.0f, 0.5f); // the newest lines show

    eng::Node* bar = chat->getThumb()->getParent();
    auto world = [&](float y) { return bar->convertToWorldSpace(eng::Vec2(15.5f, y)); };
    auto* events = director->getEventDispatcher();
    events->injectTouchBegan(1, world(low));
    events->injectTouchMoved(1, world(2000));
    events->injectTouchEnded(1, world(2000));
    EXPECT_GT(chat->getThumb()->getPositionY(), low);
    EXPECT_NEAR(view->getContainer()->getPositionY(), -(listH - viewH), 0.5f); // the oldest lines show
    EXPECT_TRUE(chat->isActivate());
}

} // namespace

namespace {

// The ranking's claim (44503) goes for the game and the period shown; its reply for that period
// shows the own rank and locks the button. The countdown (44506) of the tab shown replaces the
// button while it runs and asks for the ranking again when it ends.
TEST_F(BettingPanels, TheRankingClaimsItsPrizeAndCountsItsPeriodDown) {
    connectHall();
    auto* rank = ctr->openPanel<fqzs::FQZSRankPanel>(UILK_FQZSRankPanel);
    ASSERT_NE(rank, nullptr);
    deliverTo(rank);
    ASSERT_TRUE(waitFor(HallMsg::SGRankList, 1));
    NetCmd_SGRankListReply list;
    list.tab = 1;
    list.period = 2;
    list.ownRank = 5;
    EXPECT_TRUE(deliver(list));
    ASSERT_TRUE(rank->getClaimBtn()->isVisible());
    ASSERT_TRUE(rank->getClaimBtn()->isEnabled());

    rank->claimTouched(nullptr);
    ASSERT_TRUE(waitFor(HallMsg::SGRankPrize, 1));
    EXPECT_EQ(sent<NetCmd_SGRankPrize>().back().gameId, 4);
    EXPECT_EQ(sent<NetCmd_SGRankPrize>().back().period, 2);
    NetCmd_SGRankPrizeReply prize;
    prize.period = 1; // another period's answer: old
    prize.ownRank = 7;
    EXPECT_TRUE(deliver(prize));
    EXPECT_TRUE(rank->getClaimBtn()->isEnabled());
    EXPECT_TRUE(deliver(prize, 9001));
    EXPECT_NE(openBox(), nullptr) << "a refusal shows its error";
    closeOpenBoxes();
    prize.period = 2;
    prize.ownRank = 5;
    prize.prizeId = 102;
    prize.prizeCount = 3;
    EXPECT_TRUE(deliver(prize));
    EXPECT_FALSE(rank->getClaimBtn()->isEnabled());
    EXPECT_EQ(rank->getCell(0)->getIndexL()->getString(), "5");
    closeOpenBoxes();

    // The countdown of another tab is not this one's.
    NetCmd_SGRankCountdownReply left;
    left.tab = 2;
    left.seconds = 99;
    EXPECT_TRUE(deliver(left));
    EXPECT_EQ(rank->getCountdown(), 0);
    left.tab = 1;
    left.seconds = 3;
    EXPECT_TRUE(deliver(left));
    EXPECT_EQ(rank->getCountdown(), 3);
    EXPECT_TRUE(deliver(list));
    EXPECT_FALSE(rank->getClaimBtn()->isVisible());
    EXPECT_FALSE(rank->getCountdownLabel()->getString().empty());
    const int asked = static_cast<int>(sent<NetCmd_SGRankList>().size());
    run(3.5f);
    EXPECT_TRUE(rank->getCountdownLabel()->getString().empty());
    ASSERT_TRUE(waitFor(HallMsg::SGRankList, asked + 1));
}

} // namespace
