/*
 * Compares callback entries and edits the lists that hold them. Each edit changes a copy of the
 * entries and hands it to Replace, so whoever still shares the old list sees no change.
 */
#include "framework/core/events/CallbackList.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace Zentri {
namespace {

bool AreSame(const CallbackList::Entry& a, const CallbackList::Entry& b) {
    return *a == *b;
}

}  // namespace

bool CallbackEntry::operator==(const CallbackEntry& other) const {
    // The class test must come before HasFunctionOf, whose overrides may cast `other` to their own
    // class unchecked.
    return m_Target.address == other.m_Target.address && m_Target.life == other.m_Target.life &&
           typeid(*this) == typeid(other) && HasFunctionOf(other);
}

std::string CallbackEntry::TargetText() const {
    return m_Target.type ? Engine::ComponentType::NameOf(*m_Target.type) : "null";
}

std::string CallbackEntry::MethodText() const {
    return Engine::ComponentType::NameOf(m_Function);
}

CallbackList::CallbackList(Entry entry) {
    Replace({std::move(entry)});
}

bool CallbackList::operator==(const CallbackList& other) const {
    return std::ranges::equal(Entries(), other.Entries(), AreSame);
}

void CallbackList::Append(const CallbackList& other) {
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    entries.insert(entries.end(), other.Entries().begin(), other.Entries().end());
    Replace(std::move(entries));
}

void CallbackList::Remove(std::span<const Entry> run) {
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    // In A, B, A, B a run of A, B matches the second pair. A run that is empty or absent leaves
    // the list as it was.
    const auto found = std::ranges::find_end(entries, run, AreSame);
    if (found.empty()) return;
    entries.erase(found.begin(), found.end());
    Replace(std::move(entries));
}

void CallbackList::RemoveGoneTargets() {
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    if (std::erase_if(entries, [](const Entry& entry) { return entry->IsTargetGone(); })) Replace(std::move(entries));
}

void CallbackList::Replace(std::vector<Entry> entries) {
    // Null stands for the empty list. IsEmpty tests the pointer alone, so an empty vector must not
    // be stored.
    m_Entries = entries.empty() ? nullptr : std::make_shared<const std::vector<Entry>>(std::move(entries));
}

}  // namespace Zentri
