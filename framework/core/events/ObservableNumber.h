#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/Math.h"
#include "framework/core/events/Decimal.h"
#include "framework/core/events/Observable.h"

namespace Zentri {
inline namespace ObservableType {

template <class T>
class IObservableType {
public:
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    // The value before the last change; zero at first, whatever the initial value.
    virtual T PreValue() const = 0;
    virtual void ResetPrevalue() = 0;

protected:
    ~IObservableType() = default;
};

// The default text of a value of any observable kind.
template <class T>
std::string NumberText(T value);

// A number that tells its observers of each real change. Only SetValue is safe from other threads.
template <class T>
class ObservableNumber final : public Observable<ObservableNumber<T>>, public IObservableType<T> {
    static constexpr bool Counts = !std::is_same_v<T, bool>;

public:
    constexpr ObservableNumber() = default;
    constexpr explicit ObservableNumber(T initValue) : curValue(initValue) {}

    T Value() const override { return curValue; }
    operator T() const { return curValue; }
    T PreValue() const override { return preValue; }
    void ResetPrevalue() override { preValue = curValue; }
    bool Equals(T newValue) const { return newValue == curValue; }
    std::string ToString() const { return NumberText(curValue); }

    // The observers run inside the lock, and may set the value again.
    void SetValue(T value) override {
        const std::lock_guard lock(thisLock);
        if (Equals(value)) return;
        preValue = std::exchange(curValue, value);
        this->OnChanged();
    }

    // Integers wrap.
    ObservableNumber& operator++() requires Counts { return Step(1); }
    ObservableNumber& operator--() requires Counts { return Step(-1); }

    // A fraction is dropped, and an integer target keeps the low bits.
    template <class To>
    requires(Counts&& std::is_arithmetic_v<To> && !std::is_same_v<To, bool>) explicit operator To() const {
        if constexpr (std::is_same_v<T, Decimal>) {
            return std::is_integral_v<To> ? static_cast<To>(curValue.Truncated())
                                          : static_cast<To>(curValue.ToDouble());
        } else if constexpr (std::is_floating_point_v<T> && std::is_integral_v<To>) {
            const auto value = static_cast<double>(curValue);
            return value < 0 ? static_cast<To>(Engine::Truncate<std::int64_t>(value))
                             : static_cast<To>(Engine::Truncate<std::uint64_t>(value));
        } else {
            return static_cast<To>(curValue);
        }
    }

    // For a serializer, before it writes the value and after it has filled it.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() { this->OnChanged(); }

private:
    ObservableNumber& Step(int step) requires Counts {
        if constexpr (std::is_integral_v<T>) {
            SetValue(static_cast<T>(static_cast<std::uint64_t>(curValue) + static_cast<std::uint64_t>(step)));
        } else {
            SetValue(curValue + step);
        }
        return *this;
    }

    T preValue{};
    T curValue{};
    std::recursive_mutex thisLock;
};

using ObBool = ObservableNumber<bool>;
using ObByte = ObservableNumber<std::uint8_t>;
using ObSByte = ObservableNumber<std::int8_t>;
using ObChar = ObservableNumber<char16_t>;
using ObShort = ObservableNumber<std::int16_t>;
using ObUShort = ObservableNumber<std::uint16_t>;
using ObInt = ObservableNumber<std::int32_t>;
using ObUInt = ObservableNumber<std::uint32_t>;
using ObLong = ObservableNumber<std::int64_t>;
using ObULong = ObservableNumber<std::uint64_t>;
using ObFloat = ObservableNumber<float>;
using ObDouble = ObservableNumber<double>;
using ObDecimal = ObservableNumber<Decimal>;

// The names for the values of an account or a run. They hold the plain value, so they are the same types.
using ObEncBool = ObBool;
using ObEncByte = ObByte;
using ObEncSByte = ObSByte;
using ObEncChar = ObChar;
using ObEncShort = ObShort;
using ObEncUShort = ObUShort;
using ObEncInt = ObInt;
using ObEncUInt = ObUInt;
using ObEncLong = ObLong;
using ObEncULong = ObULong;
using ObEncFloat = ObFloat;
using ObEncDouble = ObDouble;
using ObEncDecimal = ObDecimal;

}  // namespace ObservableType
}  // namespace Zentri
