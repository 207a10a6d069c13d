/*
 * Splits one line of text into words and hands them out from left to right, checking and
 * converting each as it is taken. The readers share the index m_Next, which moves past what was
 * read, and a missing or unfit argument throws std::runtime_error. The words are views into the
 * given line, so its text must outlive the object.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace Playtest {
namespace {

constexpr std::string_view Spaces = " \t\r";
constexpr double LongestWait = 10 * 24 * 3600;

template <class T>
T Parse(const std::string& word, T min, T max, std::string_view what) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails. So does "nan", as its comparisons with the
    // limits are false.
    if (error == std::errc() && end == word.data() + word.size() && value >= min && value <= max) return value;
    throw std::runtime_error(fmt::format("expected {} from {} to {}, not '{}'", what, min, max, word));
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    line = line.substr(0, line.find('#'));
    for (std::size_t begin = line.find_first_not_of(Spaces); begin != line.npos;) {
        const std::size_t end = line.find_first_of(Spaces, begin);
        m_Words.push_back(line.substr(begin, end - begin));
        begin = line.find_first_not_of(Spaces, end);
    }
}

bool Arguments::Take(std::string_view words) {
    const Arguments wanted(words);
    // Keeps the comparison below from running past the last word. On a mismatch nothing is taken,
    // so the caller can try other words.
    if (wanted.Remaining() > Remaining()) return false;
    if (!std::equal(wanted.m_Words.begin(), wanted.m_Words.end(), m_Words.begin() + m_Next)) return false;
    m_Next += wanted.Remaining();
    return true;
}

std::string Arguments::Word() {
    if (Remaining() == 0) throw std::runtime_error("an argument is missing");
    return std::string(m_Words[m_Next++]);
}

std::string Arguments::Rest() {
    if (Remaining() == 0) return {};
    const std::string_view first = m_Words[m_Next];
    m_Next = m_Words.size();
    // Spans the line itself, so the spacing between words is kept: "a  b # c" gives "a  b".
    return {first.data(), m_Words.back().data() + m_Words.back().size()};
}

double Arguments::Number(double min, double max) {
    return Parse(Word(), min, max, "a number");
}

double Arguments::Seconds() {
    return Number(0, LongestWait);
}

long long Arguments::Integer(long long min, long long max) {
    return Parse(Word(), min, max, "a whole number");
}

int Arguments::Count() {
    return static_cast<int>(Integer(0, std::numeric_limits<int>::max()));
}

int Arguments::EnumeratorOf(std::span<const Engine::Enumerator> members) {
    const std::string word = Word();
    std::string names;
    for (const Engine::Enumerator& member : members) {
        if (member.name == word) return member.value;
        names += fmt::format("{}{}", names.empty() ? "" : ", ", member.name);
    }
    throw std::runtime_error(fmt::format("expected one of {}, not '{}'", names, word));
}

}  // namespace Playtest
