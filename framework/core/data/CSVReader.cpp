/*
 * Cuts a text into lines and each line into fields, and stores them as a grid of uneven lines.
 * SplitCsvGrid calls TakeField until the line is used up, and HalveQuotes then turns doubled
 * quotes into single ones.
 */
#include "framework/core/data/CSVReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Zentri {
namespace {

constexpr std::string_view QuotePair = "\"\"";

// The place of the last quote that can close a field opened at the start of `text`. A quoted field is never empty.
std::optional<std::size_t> FindClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return std::nullopt;
    std::optional<std::size_t> closing;
    // A doubled quote may be content, so the search goes on behind it, yet its place is kept in
    // case no later quote follows. In "a""b",c with its quotes, places 2 and 5 are found, and 5 is
    // returned.
    for (std::size_t at = text.find('"', 1); at != std::string_view::npos; at = text.find('"', at + QuotePair.size())) {
        if (at > 1) closing = at;
        if (!text.substr(at).starts_with(QuotePair)) break;
    }
    return closing;
}

// Removes the first field from `line`, with the comma after it.
std::string_view TakeField(std::string_view& line) {
    if (line.starts_with('\r')) {
        line.remove_prefix(1);
        return {};
    }
    const std::optional<std::size_t> closing = FindClosingQuote(line);
    const std::string_view field = closing ? line.substr(1, *closing - 1) : line.substr(0, line.find_first_of(",\r"));
    // Each call takes at least one character, be it a comma, a carriage return or part of a field,
    // which is what ends the caller's loop.
    line.remove_prefix(closing ? *closing + 1 : field.size());
    if (line.starts_with(',')) line.remove_prefix(1);
    return field;
}

std::string HalveQuotes(std::string_view field) {
    std::string text;
    while (!field.empty()) {
        text += field[0];
        // The first quote of a pair has just been copied, so both are skipped: a""b becomes a"b.
        field.remove_prefix(field.starts_with(QuotePair) ? QuotePair.size() : 1);
    }
    return text;
}

}  // namespace

void CSVGrid::AddLine(std::vector<std::string> fields) {
    m_Width = std::max(m_Width, static_cast<int>(fields.size()));
    m_Lines.push_back(std::move(fields));
}

std::optional<std::string> CSVGrid::At(int column, int line) const {
    if (column < 0 || column >= Width() || line < 0 || line >= Height()) {
        throw std::out_of_range(
            fmt::format("column {}, line {} is outside a table of {} by {}", column, line, Width(), Height()));
    }
    const std::vector<std::string>& fields = m_Lines[static_cast<std::size_t>(line)];
    // The grid is as wide as its longest line, so a column inside it can still lie beyond this
    // line.
    if (column >= std::ssize(fields)) return std::nullopt;
    return fields[static_cast<std::size_t>(column)];
}

CSVGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    CSVGrid grid;
    // The comparison includes the text's size, so the empty line after a final line feed is added,
    // and an empty text gives one line.
    for (std::size_t start = 0; start <= csvText.size();) {
        const std::size_t end = std::min(csvText.find('\n', start), csvText.size());
        std::vector<std::string> fields;
        for (std::string_view line = csvText.substr(start, end - start); !line.empty();) {
            fields.push_back(HalveQuotes(TakeField(line)));
        }
        grid.AddLine(std::move(fields));
        start = end + 1;
    }
    return grid;
}

}  // namespace Zentri
