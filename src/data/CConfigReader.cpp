#include "data/CConfigReader.h"

#include "data/CUtility.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ConfigText {

int toInt(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

long toLong(const char* text) { return std::strtol(text, nullptr, 10); }

float toFloat(const char* text) {
    const double d = std::strtod(text, nullptr);
    if (d > FLT_MAX) return HUGE_VALF;
    if (d < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(d);
}

int realToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace ConfigText

// ---- CReaderCell ----

int CReaderCell::IntValue() const { return ConfigText::toInt(text_.c_str()); }

long CReaderCell::LongValue() const { return ConfigText::toLong(text_.c_str()); }

float CReaderCell::FloatValue() const { return ConfigText::toFloat(text_.c_str()); }

std::string CReaderCell::StringValue() const { return text_; }

void CReaderCell::VecString(std::vector<std::string>& out, char sep) const {
    CUtility::StringSplit(text_.c_str(), sep, out, false);
}

void CReaderCell::VecInt(std::vector<int>& out, char sep) const {
    std::vector<std::string> items;
    VecString(items, sep);
    for (const std::string& item : items) out.push_back(ConfigText::toInt(item.c_str()));
}

void CReaderCell::VecInt16(std::vector<short>& out, char sep) const {
    std::vector<std::string> items;
    VecString(items, sep);
    for (const std::string& item : items) out.push_back(static_cast<short>(ConfigText::toInt(item.c_str())));
}

void CReaderCell::VecFloat(std::vector<float>& out, char sep) const {
    std::vector<std::string> items;
    VecString(items, sep);
    for (const std::string& item : items) out.push_back(ConfigText::toFloat(item.c_str()));
}

// ---- CReaderRow ----

std::map<std::string, int16_t> CReaderRow::m_vStrToIdx;

namespace {

// A line that starts with the UTF-8 byte-order mark loses its three bytes.
const char* skipMark(const char* line) {
    if (static_cast<unsigned char>(line[0]) != 0xEF) return line;
    size_t n = 0;
    while (n < 3 && line[n] != '\0') ++n;
    return line + n;
}

} // namespace

CReaderRow::CReaderRow(const char* line) {
    if (m_vStrToIdx.empty()) {
        PaseRowForIndex(line);
    } else {
        PaseRow(line);
    }
}

void CReaderRow::PaseRowForIndex(const char* line) {
    m_vStrToIdx.clear();
    const char* p = skipMark(line);
    int16_t column = 0;
    while (*p != '\0') {
        const char* tab = std::strchr(p, '\t');
        const char* end = tab ? tab : p + std::strlen(p);
        m_vStrToIdx[std::string(p, end)] = column++;
        p = tab ? tab + 1 : end;
    }
}

void CReaderRow::PaseRow(const char* line) {
    cells_.reserve(m_vStrToIdx.size());
    const char* p = skipMark(line);
    while (*p != '\0') {
        const char* tab = std::strchr(p, '\t');
        const char* end = tab ? tab : p + std::strlen(p);
        const size_t length = static_cast<size_t>(end - p);
        cells_.emplace_back(std::string(p, length < kMaxCellBytes ? length : kMaxCellBytes));
        p = tab ? tab + 1 : end;
    }
}

int CReaderRow::GetIndexByTitle(const char* title) {
    if (!title) return -1;
    auto it = m_vStrToIdx.find(title);
    return it == m_vStrToIdx.end() ? -1 : it->second;
}

const CReaderCell* CReaderRow::GetCellByIndex(short i) const {
    if (i < 0 || static_cast<size_t>(i) >= cells_.size()) return nullptr;
    return &cells_[static_cast<size_t>(i)];
}

const CReaderCell* CReaderRow::GetCellByTitle(const char* title) const {
    const int index = GetIndexByTitle(title);
    if (index < 0) return nullptr;
    return GetCellByIndex(static_cast<short>(index));
}

const CReaderCell& CReaderRow::CellOrEmpty(const char* title) const {
    static const CReaderCell empty{std::string()};
    const CReaderCell* cell = GetCellByTitle(title);
    return cell ? *cell : empty;
}

// ---- CConfigReader ----

int CConfigReader::s_SkillRow = 0;

CConfigReader* CConfigReader::SharedConfigReader() {
    static CConfigReader reader;
    return &reader;
}

int CConfigReader::LoadFile(const char* path) {
    UnLoadFile();
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return 0;
    std::string bytes;
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    LoadBytes(bytes.data(), bytes.size());
    return 1;
}

void CConfigReader::LoadBytes(const char* data, size_t size) {
    UnLoadFile();
    size_t pos = 0;
    // A table must begin with its title line; line ends before it are passed over.
    while (pos < size && (data[pos] == '\r' || data[pos] == '\n')) ++pos;

    std::string line;
    int lineNumber = 0;
    while (pos < size) {
        const size_t start = pos;
        while (pos < size && data[pos] != '\r' && data[pos] != '\n') ++pos;
        const size_t length = pos - start;
        // Bytes past the longest line are dropped, up to the line end.
        line.assign(data + start, length < kMaxLineBytes ? length : kMaxLineBytes);
        // All white space after a line end goes: blank lines and the next line's leading blanks.
        while (pos < size && std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;

        ++lineNumber;
        if (lineNumber <= s_SkillRow) continue;
        if (lineNumber == s_SkillRow + 1) {
            CReaderRow::PaseRowForIndex(line.c_str());
            continue;
        }
        rows_.emplace_back(line.c_str());
    }
    cursor_ = 0;
}

CReaderRow* CConfigReader::EnumNextRow() {
    if (cursor_ < rows_.size()) return &rows_[cursor_++];
    cursor_ = 0;
    return nullptr;
}

void CConfigReader::UnLoadFile() {
    rows_.clear();
    cursor_ = 0;
}

CReaderRow* CConfigReader::GetRowByIndex(int i) {
    cursor_ = 0;
    if (i < 0 || static_cast<size_t>(i) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(i)];
}
