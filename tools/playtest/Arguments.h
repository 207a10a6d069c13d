#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Enum.h"

namespace Playtest {

// The words of a line, read from the left. Whatever does not fit throws with a message for the script's author.
class Arguments {
public:
    // Drops the comment.
    explicit Arguments(std::string_view line);

    std::size_t Remaining() const { return m_Words.size() - m_Next; }
    // Takes these words if they come next.
    bool Take(std::string_view words);

    std::string Word();
    // All that is left, with the spaces in it.
    std::string Rest();
    double Number(double min, double max);
    double Seconds();
    long long Integer(long long min, long long max);
    // From 0 to the highest int.
    int Count();

    template <class Enum>
    Enum Enumerator() {
        return static_cast<Enum>(EnumeratorOf(Engine::Enumerators<Enum>()));
    }

private:
    int EnumeratorOf(std::span<const Engine::Enumerator> members);

    std::vector<std::string_view> m_Words;  // of the line, which outlives this
    std::size_t m_Next = 0;
};

}  // namespace Playtest
