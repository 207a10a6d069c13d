#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentri {

// The fields of a table. It is as wide as its longest line.
class CSVGrid {
public:
    void AddLine(std::vector<std::string> fields);

    int Width() const { return m_Width; }
    int Height() const { return static_cast<int>(m_Lines.size()); }
    // None beyond the end of a short line. Throws std::out_of_range outside the grid.
    std::optional<std::string> At(int column, int line) const;

private:
    std::vector<std::vector<std::string>> m_Lines;
    int m_Width = 0;
};

class CSVReader {
public:
    // Lines end at line feeds, inside quotes too, so a text that ends with one has a last line without fields.
    // A carriage return is an empty field of its own.
    static CSVGrid SplitCsvGrid(std::string_view csvText);
};

}  // namespace Zentri
