#pragma once

#include <utility>

namespace Zentri {

// Lets a range-for walk an enumerator, which is anything with MoveNext and Current. Each walk begins afresh.
template <class Enumerator>
class Sequence {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(Enumerator enumerator) : m_Enumerator(std::move(enumerator)) { ++*this; }

        decltype(auto) operator*() const { return m_Enumerator.Current(); }
        void operator++() { m_HasCurrent = m_Enumerator.MoveNext(); }
        bool operator==(End) const { return !m_HasCurrent; }

    private:
        Enumerator m_Enumerator;
        bool m_HasCurrent = false;
    };

    explicit Sequence(Enumerator unstarted) : m_Unstarted(std::move(unstarted)) {}

    Enumerator GetEnumerator() const { return m_Unstarted; }
    Iterator begin() const { return Iterator(m_Unstarted); }
    End end() const { return {}; }

private:
    Enumerator m_Unstarted;
};

}  // namespace Zentri
