// Row parsing details of single tables that the start-up test does not reach.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/CConfigReader.h"
#include "data/MatchCfg.h"
#include "data/SwimLine2Config.h"

#include <climits>
#include <memory>

namespace {

// Checks how table text turns into typed row fields, and how prize rows are then found by match id
// and rank. Each test builds a small table as text; parse() loads it into the shared reader and
// fills a new row object from the first data row. The caller has to take charge of that object:
// the tests put it in a unique_ptr or hand it to the list with adopt().
class TableRows : public fh_test::DataTest {
protected:
    // Parses the first data row of a table into a new row object.
    template <class Row>
    Row* parse(const std::string& table) {
        CConfigReader::SharedConfigReader()->LoadBytes(table.data(), table.size());
        auto* row = new Row;
        // The table needs at least one data row, because the returned row is dereferenced.
        row->ParseItem(*CConfigReader::SharedConfigReader()->EnumNextRow());
        return row;
    }
};

TEST_F(TableRows, CurveFormulasAreKeptAsTextsForTypes9And10Only) {
    const std::vector<std::string> titles = {"coe1", "lineType", "coe0", "lineId", "changeVCount"};
    std::unique_ptr<SwimLine2Config> formula(
        parse<SwimLine2Config>(fh_test::TableBuilder(titles).row({"paramT*2", "10", "3+paramT", "8", "-1.5"}).text()));
    EXPECT_EQ(formula->coe0Text, "3+paramT");
    EXPECT_EQ(formula->coe1Text, "paramT*2");
    // The fraction is cut toward zero: -1.5 gives -1, not -2.
    EXPECT_EQ(formula->changeVCount, -1);
    std::unique_ptr<SwimLine2Config> numbers(
        parse<SwimLine2Config>(fh_test::TableBuilder(titles).row({"2.5", "11", "3+paramT", "8", "1e12"}).text()));
    // For type 11 the leading number of the text counts, so "3+paramT" reads as 3.
    EXPECT_FLOAT_EQ(numbers->coe0, 3.0f);
    EXPECT_FLOAT_EQ(numbers->coe1, 2.5f);
    EXPECT_EQ(numbers->coe0Text, "");
    // A value too large for an int is held at INT_MAX.
    EXPECT_EQ(numbers->changeVCount, INT_MAX);
}

TEST_F(TableRows, MatchPrizesByRankAndIndex) {
    const std::vector<std::string> titles = {"MatchId", "FirstRank", "LastRank", "ItemID1", "ItemNum1", "ItemID5"};
    MatchPrizeList::getInstance()->adopt(
        parse<MatchPrizeCfg>(fh_test::TableBuilder(titles).row({"5", "1", "3", "102,103", "100,1", "9"}).text()));
    MatchPrizeList::getInstance()->adopt(
        parse<MatchPrizeCfg>(fh_test::TableBuilder(titles).row({"5", "4", "10", "102", "10", ""}).text()));
    // Both bounds belong to the range: rank 3 still finds 1 to 3, rank 4 finds 4 to 10.
    EXPECT_EQ(MatchPrizeList::getConfigByIdAndRank(5, 3)->FirstRank, 1);
    EXPECT_EQ(MatchPrizeList::getConfigByIdAndRank(5, 4)->FirstRank, 4);
    EXPECT_EQ(MatchPrizeList::getConfigByIdAndRank(5, 11), nullptr);
    EXPECT_EQ(MatchPrizeList::getConfigByIdAndRank(6, 1), nullptr);
    MatchPrizeCfg* first = MatchPrizeList::getConfigByIdAndRank(5, 1);
    EXPECT_EQ(first->getItemIdsByIndex(1), (std::vector<int>{102, 103}));
    EXPECT_EQ(first->getItemCountsByIndex(1), (std::vector<int>{100, 1}));
    EXPECT_EQ(first->getItemIdsByIndex(5), std::vector<int>{9});
    // Indexes outside 1 to 5 give an empty list.
    EXPECT_TRUE(first->getItemIdsByIndex(0).empty());
    EXPECT_TRUE(first->getItemIdsByIndex(6).empty());
}

} // namespace
