#pragma once
// The reader of the text configuration tables: UTF-8 files with a title line of column names and
// tab-separated cells. Rows find their cells by title through the title index of the file loaded
// most recently, so each table is parsed whole before the next one is loaded.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One cell's bytes, without separators. Every accessor is also defined on a missing cell (a null
// pointer, as GetCellByTitle returns for an unknown column), so lookups and conversions chain.
class CReaderCell {
public:
    explicit CReaderCell(std::string text) : text_(std::move(text)) {}

    int IntValue() const;
    long LongValue() const;
    float FloatValue() const;
    std::string StringValue() const;
    const std::string& text() const { return text_; }

    // The list accessors append the items of the cell split at sep; they never clear the vector.
    void VecString(std::vector<std::string>& out, char sep) const;
    void VecInt(std::vector<int>& out, char sep) const;
    void VecInt16(std::vector<short>& out, char sep) const;
    void VecFloat(std::vector<float>& out, char sep) const;

private:
    std::string text_;
};

class CReaderRow {
public:
    // Longest cell kept; the rest of a longer cell is dropped.
    static constexpr size_t kMaxCellBytes = 4095;

    // Parses a data line into cells, or the title line when no title index exists yet.
    explicit CReaderRow(const char* line);

    // Rebuilds the title index from a title line.
    static void PaseRowForIndex(const char* line);
    // Column number of a title (exact bytes), -1 when absent.
    static int GetIndexByTitle(const char* title);

    const CReaderCell* GetCellByIndex(short i) const;
    const CReaderCell* GetCellByTitle(const char* title) const;
    // The cell of a title, or an empty cell when the column is unknown or the row too short: it
    // reads as 0, an empty text or an empty list, as a missing cell must.
    const CReaderCell& CellOrEmpty(const char* title) const;
    int GetCellCount() const { return static_cast<int>(cells_.size()); }

    // Title text -> column number of the title line parsed most recently. Not cleared by unloading.
    static std::map<std::string, int16_t> m_vStrToIdx;

private:
    void PaseRow(const char* line);

    std::vector<CReaderCell> cells_;
};

class CConfigReader {
public:
    // Longest line kept; the rest of a longer line is dropped.
    static constexpr size_t kMaxLineBytes = 10239;
    // Lines skipped before the title line.
    static int s_SkillRow;

    static CConfigReader* SharedConfigReader();

    // 1 when the file was read (also with no rows), 0 when it cannot be opened. Always unloads first.
    int LoadFile(const char* path);
    // Reads a table held in memory, as LoadFile reads a file's bytes.
    void LoadBytes(const char* data, size_t size);
    // The row under the cursor, advancing it; at the end null once, and the cursor starts over.
    CReaderRow* EnumNextRow();
    void UnLoadFile();
    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    // The row at 0-based position i, null outside 0..count-1; the cursor goes back to the first row.
    CReaderRow* GetRowByIndex(int i);

private:
    CConfigReader() = default;

    std::vector<CReaderRow> rows_;
    size_t cursor_ = 0;
};

// Conversions shared by the readers: atoi/atol/strtod of the leading part of a text.
namespace ConfigText {
int toInt(const char* text);
long toLong(const char* text);
float toFloat(const char* text);
// A real read from a cell and truncated to int, limited to the int range (NaN gives 0).
int realToInt(double value);
} // namespace ConfigText
