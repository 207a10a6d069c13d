#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Description.h"
#include "engine/scene/Random.h"

namespace Zentri {

// An entry of a weighted list.
template <class T>
class ProportionalValue {
public:
    ProportionalValue() = default;
    ProportionalValue(float newProp, T newValue, std::string newName)
        : m_szName(std::move(newName)), m_fProportion(newProp), m_value(std::move(newValue)) {}

    void Describe(Engine::Description& d) {
        d.Field("m_szName", m_szName);
        d.Field("m_fProportion", m_fProportion);
        d.Field("m_value", m_value);
    }

    const std::string& name() const { return m_szName; }
    float proportion() const { return m_fProportion; }
    const T& value() const { return m_value; }
    // The sum of the weights up to and including this one.
    float accumProportion() const { return m_fAccumProportion; }
    void SetAccumProportion(float sum) { m_fAccumProportion = sum; }

private:
    std::string m_szName;
    float m_fProportion = 0;
    T m_value{};
    float m_fAccumProportion = 0;
};

// The rules of a weighted list, which the derived class supplies. The list may be missing, and may have empty slots,
// which keep their index and are otherwise skipped.
template <class T, std::derived_from<ProportionalValue<T>> TRandom>
class PropotionalValueGroup {
public:
    using Slot = std::optional<TRandom>;
    using List = std::vector<Slot>;

    virtual ~PropotionalValueGroup() = default;

    virtual List* listValues() = 0;
    virtual void SetListValues(std::optional<List> list) = 0;
    virtual std::span<Slot> GetValueEnumerator() { return Slots(); }

    // Summed once. An owner that changes the list afterwards calls Initialize.
    float totalProportion() {
        if (m_fTotalProportion < 0) Initialize();
        return m_fTotalProportion;
    }

    void Initialize() {
        m_fTotalProportion = 0;
        for (Slot& slot : GetValueEnumerator()) {
            if (slot) slot->SetAccumProportion(m_fTotalProportion += slot->proportion());
        }
    }

    // The entry that covers this share of the total weight, or -1 when the list is missing or empty.
    int GetIndex01(float fProgress) { return IndexAt(Engine::Clamp01(fProgress) * totalProportion()); }

    // Null for an empty slot and for an index outside the list.
    const TRandom* GetValueInfo(int iIndex) {
        if (iIndex < 0 || iIndex >= std::ssize(Slots())) return nullptr;
        const Slot& slot = Slots()[static_cast<std::size_t>(iIndex)];
        return slot ? &*slot : nullptr;
    }

    T GetValue(int iIndex) { return ValueOf(GetValueInfo(iIndex)); }

protected:
    // The first entry whose running sum reaches `point`, so a point on a boundary goes to the earlier one.
    static std::optional<std::size_t> Walk(std::span<const Slot> slots, float point) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] && (point -= slots[i]->proportion()) <= 0) return i;
        }
        return std::nullopt;
    }

    int IndexAt(float point) { return Slots().empty() ? -1 : static_cast<int>(Walk(Slots(), point).value_or(0)); }

    // Without an entry the value is all zeros, which a default colour is not.
    static T ValueOf(const TRandom* entry) {
        if (entry) return entry->value();
        if constexpr (std::same_as<T, Engine::Color>) return Engine::Color::Clear;
        return T{};
    }

    float m_fTotalProportion = -1;

private:
    std::span<Slot> Slots() {
        List* list = listValues();
        return list ? std::span(*list) : std::span<Slot>();
    }
};

// A weighted list to draw from.
template <class T, class TRandom>
class RandomPick : public PropotionalValueGroup<T, TRandom> {
public:
    // Null when there is nothing to draw.
    const TRandom* Pick() {
        const float point = Draw();
        const auto slots = this->GetValueEnumerator();
        const std::optional<std::size_t> index = this->Walk(slots, point);
        return index ? &*slots[*index] : nullptr;
    }

    // -1 when the list is missing or empty.
    int PickIndex() { return this->IndexAt(Draw()); }
    T PickValue() { return this->ValueOf(Pick()); }

private:
    float Draw() { return Engine::Random::Range(0.0f, this->totalProportion()); }
};

}  // namespace Zentri
