// The text table reader: line and cell splitting, the title index and the cell conversions.
#include <gtest/gtest.h>

#include "data/CConfigReader.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Feeds small tables as byte strings to the one shared CConfigReader and checks rows, titles and
// cell values. readRows loads the bytes, walks the rows to the end and copies their texts; tests
// then look either at the copy or at the reader, which still holds the table. The title index is a
// static member of CReaderRow, so it belongs to the last table loaded and not to a row.
// Conversions that need no table are tested on a CReaderCell built directly from text.
CConfigReader* reader() { return CConfigReader::SharedConfigReader(); }

// Loads a table from bytes and returns its rows as cell texts.
std::vector<std::vector<std::string>> readRows(const std::string& bytes) {
    // The index is static and outlives a table, so it is emptied first; otherwise a title of the
    // previous table could still give a column number.
    CReaderRow::m_vStrToIdx.clear();
    // The length is passed along with the pointer, so a zero byte inside the table reaches the
    // reader and does not end the input.
    reader()->LoadBytes(bytes.data(), bytes.size());
    std::vector<std::vector<std::string>> rows;
    // The walk ends at the first null, and that same call puts the cursor back on the first row.
    // Later tests rely on this.
    while (CReaderRow* row = reader()->EnumNextRow()) {
        std::vector<std::string> cells;
        for (short i = 0; i < row->GetCellCount(); ++i) cells.push_back(row->GetCellByIndex(i)->text());
        rows.push_back(cells);
    }
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

// The first line holds the titles and is never among the expected rows. Position matters for tabs:
// between cells they give an empty cell, but at the start of a line they are skipped, so in
// "\t\tx\ty" the x lands in column 0. The string with the zero byte is built with its length of
// 13, since a plain literal would stop at that byte.
TEST(ConfigReader, SplitsLinesAndCellsAsTheTableFormatSays) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"LF rows", "a\tb\n1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"CR LF rows", "a\tb\r\n1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"CR alone ends a line", "a\tb\r1\t2\r3\t4", {{"1", "2"}, {"3", "4"}}},
        {"blank lines between rows", "a\tb\n\n\r\n1\t2\n\n\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"two tabs give an empty cell", "a\tb\tc\n1\t\tabc\n", {{"1", "", "abc"}}},
        {"a tab at the end adds no cell", "a\tb\tc\n1\tabc\t\n", {{"1", "abc"}}},
        {"a leading tab is skipped with the white space", "a\tb\n\t\tx\ty\n", {{"x", "y"}}},
        {"leading blanks are skipped", "a\tb\n   x\ty\n", {{"x", "y"}}},
        {"the mark on a data line is dropped", "a\n\xEF\xBB\xBFx\n", {{"x"}}},
        {"title line only", "a\tb\n", {}},
        {"empty file", "", {}},
        {"no final line end", "a\n1", {{"1"}}},
        {"line ends before the title are passed over", "\r\n\na\tb\n1\t2\n", {{"1", "2"}}},
        {"a zero byte ends the line's text", std::string("a\tb\n1\t2\0\t9\n3\n", 13), {{"1", "2"}, {"3"}}},
        {"a lone mark byte", "a\n\xEF\n", {{}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readRows(c.bytes), c.rows) << c.what;
    }
}

TEST(ConfigReader, TitleIndexFindsColumnsByExactTitle) {
    // The titles get the indexes 0 to 4. The second "id" overwrites index 0 with 2, and the empty
    // title between the two tabs still takes index 3, so "value" stays at 4.
    readRows("\xEF\xBB\xBFid\tname\tid\t\tvalue\n");
    EXPECT_EQ(CReaderRow::GetIndexByTitle("name"), 1);
    EXPECT_EQ(CReaderRow::GetIndexByTitle("id"), 2) << "a repeated title names the later column";
    EXPECT_EQ(CReaderRow::GetIndexByTitle(""), 3);
    EXPECT_EQ(CReaderRow::GetIndexByTitle("value"), 4);
    EXPECT_EQ(CReaderRow::GetIndexByTitle("Name"), -1);
    EXPECT_EQ(CReaderRow::GetIndexByTitle("\xEF\xBB\xBFid"), -1) << "the mark is not part of the first title";

    // The same titles with and without the mark, and with leading white space kept on the title line.
    readRows(" id\tname\n");
    // The blank remains part of the title, unlike leading blanks on data lines, so a lookup of
    // "id" would not find this column.
    EXPECT_EQ(CReaderRow::GetIndexByTitle(" id"), 0);
}

// The only row has one cell for three titles. A missing cell and an unknown title behave alike:
// GetCellByTitle returns null, while CellOrEmpty returns an empty cell that converts to 0 or an
// empty text.
TEST(ConfigReader, ShortRowsAndUnknownTitlesReadAsEmpty) {
    readRows("id\tname\tlist\n7\n");
    CReaderRow* row = reader()->GetRowByIndex(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetCellByTitle("name"), nullptr);
    EXPECT_EQ(row->GetCellByTitle("nope"), nullptr);
    EXPECT_EQ(row->GetCellByIndex(-1), nullptr);
    EXPECT_EQ(row->CellOrEmpty("name").IntValue(), 0);
    EXPECT_EQ(row->CellOrEmpty("name").FloatValue(), 0.0f);
    EXPECT_EQ(row->CellOrEmpty("nope").StringValue(), "");
    // The list starts with a value to show that an empty cell neither clears it nor adds a 0.
    std::vector<int> list{9};
    row->CellOrEmpty("list").VecInt(list, ',');
    EXPECT_EQ(list, std::vector<int>{9});
    EXPECT_EQ(row->CellOrEmpty("id").IntValue(), 7);
}

// Whole numbers stop at the first character that is no digit, so "2.75" gives 2 and "1e3" gives 1,
// while the decimal reading takes the exponent and gives 1000. A value beyond the range of float
// becomes infinity.
TEST(ConfigReader, CellConversionsReadTheLeadingPart) {
    struct Case {
        const char* text;
        int i;
        float f;
    } cases[] = {
        {"12abc", 12, 12.0f}, {"abc", 0, 0.0f},    {" -7", -7, -7.0f}, {"+3", 3, 3.0f},
        {"2.75", 2, 2.75f},   {"1e3", 1, 1000.0f}, {"", 0, 0.0f},      {"1e400", 1, HUGE_VALF},
    };
    for (const Case& c : cases) {
        CReaderCell cell(c.text);
        EXPECT_EQ(cell.IntValue(), c.i) << c.text;
        EXPECT_EQ(cell.FloatValue(), c.f) << c.text;
    }
    EXPECT_EQ(ConfigText::realToInt(2.9), 2);
    EXPECT_EQ(ConfigText::realToInt(-2.9), -2);
    // A plain cast from double to int is undefined for values out of range and for NaN, so both
    // need a fixed result: the largest int and 0.
    EXPECT_EQ(ConfigText::realToInt(1e30), INT_MAX);
    EXPECT_EQ(ConfigText::realToInt(std::nan("")), 0);
}

TEST(ConfigReader, ListCellsDropBlanksAndEmptyItemsAndAppend) {
    // Without its blanks the text is ",3,,4,,5". The empty items are dropped, and 3, 4 and 5 are
    // appended behind the 1 already in the list.
    CReaderCell cell(",3, ,4,,5 ");
    std::vector<int> ints{1};
    cell.VecInt(ints, ',');
    EXPECT_EQ(ints, (std::vector<int>{1, 3, 4, 5}));

    std::vector<std::string> texts;
    // Blanks inside an item go too, so "a b" becomes "ab". The comma stays because this call
    // splits at '#'.
    CReaderCell("a b#c,d\t#").VecString(texts, '#');
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "c,d"}));

    std::vector<short> shorts;
    // 70000 does not fit into 16 bits and wraps to 70000 - 65536 = 4464.
    CReaderCell("70000,-2").VecInt16(shorts, ',');
    EXPECT_EQ(shorts, (std::vector<short>{static_cast<short>(70000), -2}));

    std::vector<float> floats;
    // An item that is not a number is kept as 0, unlike an empty item, so the values after it keep
    // their positions.
    CReaderCell("0.5,x,2").VecFloat(floats, ',');
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 0.0f, 2.0f}));
}

TEST(ConfigReader, EnumerationStartsOverAfterItsEnd) {
    readRows("a\n1\n2\n");
    // readRows walked to the end once; the cursor is back on the first row.
    EXPECT_EQ(reader()->EnumNextRow()->GetCellByIndex(0)->text(), "1");
    EXPECT_EQ(reader()->EnumNextRow()->GetCellByIndex(0)->text(), "2");
    EXPECT_EQ(reader()->EnumNextRow(), nullptr);
    EXPECT_EQ(reader()->EnumNextRow()->GetCellByIndex(0)->text(), "1");
    EXPECT_EQ(reader()->GetRowCount(), 2);
    EXPECT_EQ(reader()->GetRowByIndex(2), nullptr);
    // The enumeration stands on the second row at this point. If random access left the cursor
    // alone, the next call would return "2" and not "1".
    EXPECT_EQ(reader()->GetRowByIndex(1)->GetCellByIndex(0)->text(), "2");
    EXPECT_EQ(reader()->EnumNextRow()->GetCellByIndex(0)->text(), "1")
        << "random access puts the cursor on the first row";
}

// Both the cell and the line are longer than the limits. The excess is dropped up to the next tab
// or line end, so "z" is still the second cell and "1" still a row of its own.
TEST(ConfigReader, OverlongLinesAndCellsAreCutNotOverrun) {
    const std::string longCell(5000, 'x');
    const std::string longLine = std::string(12000, 'y');
    Rows rows = readRows("a\tb\n" + longCell + "\tz\n" + longLine + "\n1\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].size(), CReaderRow::kMaxCellBytes);
    EXPECT_EQ(rows[0][1], "z");
    EXPECT_EQ(rows[1].size(), 1u);
    EXPECT_EQ(rows[1][0].size(), CReaderRow::kMaxCellBytes) << "the line is cut first, then its one cell";
    EXPECT_EQ(rows[2], std::vector<std::string>{"1"}) << "the rest of a cut line is not read as a new row";
}

// A failed load does not fall back to the old table: the row count is 0 and the enumeration ends
// at once.
TEST(ConfigReader, MissingFileIsRefusedAndUnloadsThePreviousOne) {
    readRows("a\n1\n");
    EXPECT_EQ(reader()->LoadFile("/nonexistent/table.txt"), 0);
    EXPECT_EQ(reader()->GetRowCount(), 0);
    EXPECT_EQ(reader()->EnumNextRow(), nullptr);
}

} // namespace
