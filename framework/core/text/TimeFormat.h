#pragma once

#include <algorithm>
#include <string>
#include <utility>

namespace Zentri {

// How a duration is written: a number pattern for each unit, which also holds the separators.
class TimeFormat {
public:
    enum class Unit { NONE, SECOND, MINUTE, HOUR, DAY, FULL };

    static const TimeFormat Default, DefaultHours;
    static const TimeFormat KoreanFullText, KoreanFullTextMilli, KoreanDay, KoreanDayMin;
    static const TimeFormat EnglishFullText, EnglishFullTextMilli;

    TimeFormat(std::string days, std::string hours, std::string minutes, std::string seconds, Unit unitMax,
               Unit unitMin, bool ceilSeconds)
        : m_szDays(std::move(days)),
          m_szHours(std::move(hours)),
          m_szMinutes(std::move(minutes)),
          m_szSeconds(std::move(seconds)),
          m_unitMax(unitMax),
          m_unitMin(std::min(unitMin, unitMax)),
          m_bCeilSeconds(ceilSeconds) {}

    // Korean for language 0, and English for any other.
    static const TimeFormat& GetFullFormat(int argLanguage);
    static const TimeFormat& GetFullFormatMilli(int argLanguage);
    // For the current language. The interface kit owns that, and so defines these two.
    static const TimeFormat& GetFullFormat();
    static const TimeFormat& GetFullFormatMilli();

    const std::string& days() const { return m_szDays; }
    const std::string& hours() const { return m_szHours; }
    const std::string& minutes() const { return m_szMinutes; }
    const std::string& seconds() const { return m_szSeconds; }
    // Larger units are folded into this one.
    Unit unitMax() const { return m_unitMax; }
    // This unit and the smaller ones are written even when they are zero.
    Unit unitMin() const { return m_unitMin; }
    bool ceilSeconds() const { return m_bCeilSeconds; }

private:
    std::string m_szDays;
    std::string m_szHours;
    std::string m_szMinutes;
    std::string m_szSeconds;
    Unit m_unitMax;
    Unit m_unitMin;
    bool m_bCeilSeconds;
};

// Defined here so that they are ready before any static that copies one.
inline const TimeFormat TimeFormat::Default{"0D ", "0:", "00:", "00", Unit::DAY, Unit::SECOND, true};
inline const TimeFormat TimeFormat::DefaultHours{"0D ", "0:", "00:", "00", Unit::HOUR, Unit::MINUTE, true};
inline const TimeFormat TimeFormat::KoreanFullText{"0일", " 0시간", " 0분", " 0초", Unit::FULL, Unit::NONE, true};
inline const TimeFormat TimeFormat::KoreanFullTextMilli{"0일", "0시간", "0분", "0.#초", Unit::FULL, Unit::NONE, false};
inline const TimeFormat TimeFormat::KoreanDay{"0일", "0:", "00:", "00", Unit::DAY, Unit::SECOND, true};
inline const TimeFormat TimeFormat::KoreanDayMin{"0일", "0:", "00:", "00", Unit::DAY, Unit::MINUTE, true};
inline const TimeFormat TimeFormat::EnglishFullText{"0d", " 0h", " 0m", " 0s", Unit::FULL, Unit::NONE, true};
inline const TimeFormat TimeFormat::EnglishFullTextMilli{"0d", " 0h", " 0m", " 0.#s", Unit::FULL, Unit::NONE, false};

inline const TimeFormat& TimeFormat::GetFullFormat(int argLanguage) {
    return argLanguage == 0 ? KoreanFullText : EnglishFullText;
}

inline const TimeFormat& TimeFormat::GetFullFormatMilli(int argLanguage) {
    return argLanguage == 0 ? KoreanFullTextMilli : EnglishFullTextMilli;
}

}  // namespace Zentri
