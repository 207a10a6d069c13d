#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zentri {

// Shortens a large number with a unit word: 1234 is "1.23K".
class TextFormat {
public:
    struct Unit {
        double size = 0;
        std::string text;
    };

    static const std::vector<Unit> englishShortUnits, englishUnits, koreanUnits;
    static const TextFormat EnglishShort, English, EnglishNoFloat, Korean;

    // The units ascend by size. `precision` decimals are kept, rounding down unless `ceil`.
    TextFormat(std::vector<Unit> units, int precision, bool ceil)
        : m_arrUnits(std::move(units)), m_iPrecision(precision), m_bCeil(ceil) {}

    std::string ToString(double argValue) const;
    // Grouped, with up to that many decimals.
    static std::string ToStringWithComma(double argValue, int argPrecision);

private:
    std::vector<Unit> m_arrUnits;
    int m_iPrecision;
    bool m_bCeil;
};

// Defined here so that they are ready before any static that copies one.
inline const std::vector<TextFormat::Unit> TextFormat::englishShortUnits{
    {1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "Trillion"}, {1e15, "Quadrillion"}};
inline const std::vector<TextFormat::Unit> TextFormat::englishUnits{{1e6, "M"}, {1e12, "Trillion"}};
inline const std::vector<TextFormat::Unit> TextFormat::koreanUnits{
    {1e4, "만"}, {1e8, "억"}, {1e12, "조"}, {1e16, "경"}};

inline const TextFormat TextFormat::EnglishShort{englishShortUnits, 2, false};
inline const TextFormat TextFormat::English{englishUnits, 2, false};
inline const TextFormat TextFormat::EnglishNoFloat{englishUnits, 0, false};
inline const TextFormat TextFormat::Korean{koreanUnits, 1, false};

}  // namespace Zentri
