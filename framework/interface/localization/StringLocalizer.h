#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/components/PersistentSingleton.h"
#include "framework/core/events/EventEx.h"

namespace Engine {
class Font;
}

namespace Zentri {

struct TextResource;

// A language and a region, as "ko-KR".
struct CultureInfo {
    std::string_view name;
};

// Turns text ids into the texts of the chosen language, and masks banned words. Both come from CSV tables with the
// columns KEY_TEXT, TEXT_KOR and TEXT_ENG, in which \n stands for a line break.
class StringLocalizer : public PersistentSingleton<StringLocalizer> {
public:
    // The numbers are stored in the preferences.
    enum class LANGUAGE { NONE = -1, KOREAN, ENGLISH, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, JAPANESE };

    class Option {
    public:
        LANGUAGE language() const { return m_eLanguage; }
        Engine::Font* font() const { return m_font; }
        void Describe(Engine::Description& d);

    private:
        LANGUAGE m_eLanguage = LANGUAGE::NONE;
        Engine::Font* m_font = nullptr;
    };

    static constexpr char PREFS_KEY_LANGUAGE[] = "PREFS_KEY_LANGUAGE";
    static constexpr char KOREAN_COL_NAME[] = "TEXT_KOR";
    static constexpr char ENGLISH_COL_NAME[] = "TEXT_ENG";
    static constexpr char CHINESE_SIMPLIFIED_COL_NAME[] = "TEXT_CHI_CAN";
    static constexpr char CHINESE_TRADITIONAL_COL_NAME[] = "TEXT_CHI_BUN";
    static constexpr char JAPANESE_COL_NAME[] = "TEXT_JAP";
    static constexpr char SUBSTITION_CHAR = '*';

    static constexpr std::array<std::string_view, 5> LANGUAGE_NAMES{"한국어", "ENGLISH", "简体中文", "繁體中文",
                                                                    "日本語"};
    static constexpr std::array<std::string_view, 5> LANGUAGE_TAG{"ko-KR", "en-US", "zh-CN", "zh-TW", "ja-JP"};
    static constexpr std::array<CultureInfo, 5> LANGUAGE_CULTURE{
        {{LANGUAGE_TAG[0]}, {LANGUAGE_TAG[1]}, {LANGUAGE_TAG[2]}, {LANGUAGE_TAG[3]}, {LANGUAGE_TAG[4]}}};

    // After the load at the start, and after each change of language.
    static inline EventEx::Type<LANGUAGE> onLanguage;

    // The first read takes the system's language, and stores it.
    static LANGUAGE currentLanguage();
    // Nothing is stored or raised unless the table loads.
    static void SetCurrentLanguage(LANGUAGE value);
    static const CultureInfo* currentCultureInfo() { return GetLanguageCultureInfo(currentLanguage()); }
    // Null when the language has no font of its own.
    static Engine::Font* currentDefaultFont() { return s_DefaultFont; }

    // An id without a text is shown as it is.
    static std::string GetLocalizedString(const std::string& szTextID);
    // One '*' for each character of a banned word, in any case.
    static std::string FilterBannedWord(std::string_view szText);

    // Empty for a value outside the tables.
    static std::string GetLanguageName(LANGUAGE eLanguage);
    static std::optional<std::string_view> GetLanguageTag(LANGUAGE eLanguage);
    static const CultureInfo* GetLanguageCultureInfo(LANGUAGE eLanguage);
    // Every language but Korean reads the English column.
    static const char* ColName(LANGUAGE eLang) {
        return eLang == LANGUAGE::KOREAN ? KOREAN_COL_NAME : ENGLISH_COL_NAME;
    }

    // Both drop what was loaded before, even when they fail.
    static bool ParseTable(std::string_view szCSV, LANGUAGE eLang);
    static bool ParseBannedWord(std::string_view szCSV, LANGUAGE eLang);
    bool LoadLocalString(LANGUAGE newLanguage);

    void Describe(Engine::Description& d) override;
    void OnAwake() override;
    // Fonts end with the application.
    void OnQuit() override { s_DefaultFont = nullptr; }

private:
    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::map<std::string, std::string> s_dicLocalStrings;
    static inline std::vector<std::string> s_lstBannedWords;
    static inline Engine::Font* s_DefaultFont = nullptr;

    const TextResource* m_textAsset = nullptr;
    std::vector<Option> m_lstLangOptions;
    const TextResource* m_textBannedWord = nullptr;
};

}  // namespace Zentri
