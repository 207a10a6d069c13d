#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/core/data/CSVReader.h"
#include "framework/core/data/TextResource.h"

namespace Zentri {

// A table whose line 0 names the columns. Every line must end with CR LF, the last one too: without the carriage
// returns the last column has no name, and without the final line end the last line is not counted.
//
// A table that fails to load has no lines, and a cell that fails to parse gives the default. Only a cell outside the
// grid throws, with std::out_of_range.
class CSVData {
public:
    // A column's number or name. An unknown name reads column 0.
    using Column = std::variant<int, std::string_view>;

    CSVData() = default;
    explicit CSVData(const std::string& szTablePath);
    explicit CSVData(const TextResource* resource);

    // Once for each table. False for an empty text, and for a header with a repeated or missing name.
    bool ParseCSV(std::string_view szCSV);

    // The header included.
    int GetLineCount() const { return m_iLineCount; }
    int GetColumnIndex(std::string_view szColName) const;
    bool TryParseColumnIndex(std::string_view szColName, int& index) const;

    // None beyond the end of a short line.
    std::optional<std::string> GetString(int iLineIndex, Column column) const;
    // With `bPassEmpty` an empty cell is not logged as an error. The decimal point is '.' on every device.
    int GetInt(int iLineIndex, Column column, int defaultValue, bool bPassEmpty) const;
    std::int64_t GetLong(int iLineIndex, Column column, std::int64_t defaultValue, bool bPassEmpty) const;
    float GetFloat(int iLineIndex, Column column, float defaultValue, bool bPassEmpty) const;
    double GetDouble(int iLineIndex, Column column, double defaultValue, bool bPassEmpty) const;
    // True for the word "true" in any case.
    bool GetBool(int iLineIndex, std::string_view szColName) const;

private:
    void Load(const std::string& name, std::string_view text);
    int IndexOf(Column column) const;
    template <class Number>
    Number GetNumber(const char* getter, int line, Column column, Number defaultValue, bool passEmpty) const;

    std::map<std::string, int, std::less<>> m_dicColIndex;
    CSVGrid m_szGrid;
    std::string m_szTablePath;
    int m_iLineCount = 0;
};

}  // namespace Zentri
