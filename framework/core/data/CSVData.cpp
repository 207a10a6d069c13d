/*
 * Loads a table from a path or a text resource and reads typed cells from it. Both constructors go
 * through Load to ParseCSV, which fills the column index from the header and sets the line count
 * as its last step. The number getters share GetNumber, which finds the column, fetches the cell
 * through GetString and parses it.
 */
#include "framework/core/data/CSVData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/core/DebugEmpty.h"
#include "framework/core/serialization/UtilFile.h"

namespace Zentri {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Spaces = " \t\n\v\f\r";
    // For a text of spaces alone the search finds nothing, and the minimum removes the whole text.
    // The next search then gives npos, which plus one is 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

// `word` is in lower case.
bool IsWord(std::string_view text, std::string_view word) {
    return std::ranges::equal(Trim(text), word, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is dropped here. "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12a" fails, as does "1.5" read as an integer.
    // from_chars accepts "inf" and "nan" for floating types, and the last test turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

CSVData::CSVData(const std::string& szTablePath) {
    try {
        Load(szTablePath, WithoutByteOrderMark(UtilFile::ReadAll(szTablePath)));
    } catch (const std::exception& error) {
        DebugEmpty::LogErrorFormat("Error :{0}, {1}", szTablePath, error.what());
    }
}

CSVData::CSVData(const TextResource* resource) {
    if (resource && !resource->text.empty()) {
        Load(resource->name, resource->text);
    } else {
        DebugEmpty::LogError("Error : textAsset null");
    }
}

void CSVData::Load(const std::string& name, std::string_view text) {
    if (ParseCSV(text)) {
        m_szTablePath = name;
    } else {
        DebugEmpty::LogErrorFormat("Error :{0}", name);
    }
}

bool CSVData::ParseCSV(std::string_view szCSV) {
    if (szCSV.empty()) return false;
    m_szGrid = CSVReader::SplitCsvGrid(szCSV);
    // The last column holds the carriage returns, and the last line is the nothing after the final line feed.
    for (int column = 0; column < m_szGrid.Width() - 1; ++column) {
        const std::optional<std::string> name = m_szGrid.At(column, 0);
        // A header shorter than the widest line gives no name, and emplace refuses a name that is
        // already taken. Either one ends the parse with the line count still at 0.
        if (!name || !m_dicColIndex.emplace(*name, column).second) {
            DebugEmpty::LogErrorFormat("CSVData ParseCSV failed. Column {0} has no name of its own", column);
            return false;
        }
    }
    // For "id,name\r\n1,Ann\r\n" the grid is 3 wide and 3 high, so columns 0 and 1 get names and
    // the count is 2.
    m_iLineCount = m_szGrid.Height() - 1;
    return true;
}

int CSVData::GetColumnIndex(std::string_view szColName) const {
    int index = 0;
    // A failed lookup leaves the index untouched, so the 0 set above is what the caller gets.
    TryParseColumnIndex(szColName, index);
    return index;
}

bool CSVData::TryParseColumnIndex(std::string_view szColName, int& index) const {
    const auto found = m_dicColIndex.find(szColName);
    if (found == m_dicColIndex.end()) {
        DebugEmpty::LogErrorFormat("CSVData GetColumnIndex failed. table = [{0}], ColName = [{1}]", m_szTablePath,
                                   szColName);
        return false;
    }
    index = found->second;
    return true;
}

int CSVData::IndexOf(Column column) const {
    const int* index = std::get_if<int>(&column);
    return index ? *index : GetColumnIndex(std::get<std::string_view>(column));
}

std::optional<std::string> CSVData::GetString(int iLineIndex, Column column) const {
    return m_szGrid.At(IndexOf(column), iLineIndex);
}

template <class Number>
Number CSVData::GetNumber(const char* getter, int line, Column column, Number defaultValue, bool passEmpty) const {
    // The column is resolved once, so an unknown name is logged once and the message below can
    // give a number.
    const int index = IndexOf(column);
    const std::string cell = GetString(line, index).value_or("");
    // A cell beyond the end of a short line counts as empty too. The test comes before trimming,
    // so a cell of spaces is still logged as a failure.
    if (passEmpty && cell.empty()) return defaultValue;
    if (const std::optional<Number> number = ParseNumber<Number>(cell)) return *number;
    DebugEmpty::LogErrorFormat("CSVData {3} failed. table = [{0}], ColIndex = [{1}], LineIndex = [{2}]", m_szTablePath,
                               index, line, getter);
    return defaultValue;
}

int CSVData::GetInt(int iLineIndex, Column column, int defaultValue, bool bPassEmpty) const {
    // The default's type selects the type that is parsed; the name serves the log message alone.
    return GetNumber("GetInt", iLineIndex, column, defaultValue, bPassEmpty);
}

std::int64_t CSVData::GetLong(int iLineIndex, Column column, std::int64_t defaultValue, bool bPassEmpty) const {
    return GetNumber("GetLong", iLineIndex, column, defaultValue, bPassEmpty);
}

float CSVData::GetFloat(int iLineIndex, Column column, float defaultValue, bool bPassEmpty) const {
    return GetNumber("GetFloat", iLineIndex, column, defaultValue, bPassEmpty);
}

double CSVData::GetDouble(int iLineIndex, Column column, double defaultValue, bool bPassEmpty) const {
    return GetNumber("GetDouble", iLineIndex, column, defaultValue, bPassEmpty);
}

bool CSVData::GetBool(int iLineIndex, std::string_view szColName) const {
    const std::string cell = GetString(iLineIndex, szColName).value_or("");
    if (IsWord(cell, "true")) return true;
    // Any other word, and an empty or absent cell, is logged and then read as false.
    if (!IsWord(cell, "false")) {
        DebugEmpty::LogErrorFormat("CSVData GetBool failed. table = [{0}], ColName = [{1}], LineIndex = [{2}]",
                                   m_szTablePath, szColName, iLineIndex);
    }
    return false;
}

}  // namespace Zentri
