/*
 * Loads the text table of one language into static storage and answers lookups from it, with the
 * chosen language kept in the preferences. OnAwake loads the stored language; SetCurrentLanguage
 * loads another and then raises onLanguage, on which the widgets write their texts anew. Both CSV
 * tables go through ReadLines, which hands each line to a small function that decides what to
 * keep. Lookups need no instance, but before a load they find an empty table and give back the id.
 */
#include "framework/interface/localization/StringLocalizer.h"

#include <algorithm>

#include "engine/scene/Application.h"
#include "engine/ui/Font.h"
#include "framework/core/data/CSVData.h"
#include "framework/core/text/TimeFormat.h"
#include "framework/interface/localization/WordMask.h"
#include "platform/Preferences.h"

namespace Zentri {
namespace {

using LANGUAGE = StringLocalizer::LANGUAGE;

constexpr std::string_view IdColumn = "KEY_TEXT";

LANGUAGE StoredLanguage() {
    const int none = static_cast<int>(LANGUAGE::NONE);
    return static_cast<LANGUAGE>(Engine::Device().preferences->GetInt(StringLocalizer::PREFS_KEY_LANGUAGE, none));
}

void StoreLanguage(LANGUAGE language) {
    Engine::Device().preferences->SetInt(StringLocalizer::PREFS_KEY_LANGUAGE, static_cast<int>(language));
}

template <class Table>
const Table::value_type* EntryOf(const Table& table, LANGUAGE language) {
    // NONE is -1 and turns into the largest size_t, so the one comparison with the size rejects it
    // along with numbers past the end.
    const auto index = static_cast<std::size_t>(language);
    return index < table.size() ? &table[index] : nullptr;
}

std::string WithLineBreaks(std::string text) {
    // The search goes on at the same place, now a real line break, which cannot match again: the
    // four characters a\nb become three.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// Hands `take` the id and the text of each line below the header that has both cells.
template <class Take>
bool ReadLines(std::string_view csv, LANGUAGE language, Take take) {
    CSVData table;
    if (!table.ParseCSV(csv)) return false;
    const int idColumn = table.GetColumnIndex(IdColumn);
    const int textColumn = table.GetColumnIndex(StringLocalizer::ColName(language));
    for (int line = 1; line < table.GetLineCount(); ++line) {
        if (const std::optional<std::string> text = table.GetString(line, textColumn)) {
            take(table.GetString(line, idColumn).value_or(""), WithLineBreaks(*text));
        } else {
            // Only this line is lost, and the read still counts as a success.
            DebugEmpty::LogErrorFormat("load row failed. table = [{0}], row = [{1}]\nerror = {2}", csv, line,
                                       "a cell is missing");
        }
    }
    return true;
}

}  // namespace

void StringLocalizer::Option::Describe(Engine::Description& d) {
    d.Field("m_eLanguage", m_eLanguage);
    d.Field("m_font", m_font);
}

LANGUAGE StringLocalizer::currentLanguage() {
    if (StoredLanguage() == LANGUAGE::NONE) {
        const bool korean = Engine::Application::Language() == Engine::SystemLanguage::Korean;
        StoreLanguage(korean ? LANGUAGE::KOREAN : LANGUAGE::ENGLISH);
    }
    return StoredLanguage();
}

void StringLocalizer::SetCurrentLanguage(LANGUAGE value) {
    if (value == StoredLanguage()) return;
    StringLocalizer* localizer = Instance();
    // Loading comes before storing, and storing before the event, so listeners find the new texts
    // and read the new language from currentLanguage.
    if (!localizer || !localizer->LoadLocalString(value)) return;
    StoreLanguage(value);
    onLanguage.Call(value);
}

std::string StringLocalizer::GetLocalizedString(const std::string& szTextID) {
    const auto found = s_dicLocalStrings.find(szTextID);
    return found == s_dicLocalStrings.end() ? szTextID : found->second;
}

std::string StringLocalizer::FilterBannedWord(std::string_view szText) {
    return MaskWords(szText, s_lstBannedWords, SUBSTITION_CHAR);
}

std::string StringLocalizer::GetLanguageName(LANGUAGE eLanguage) {
    const std::string_view* name = EntryOf(LANGUAGE_NAMES, eLanguage);
    return name ? std::string(*name) : std::string();
}

std::optional<std::string_view> StringLocalizer::GetLanguageTag(LANGUAGE eLanguage) {
    const std::string_view* tag = EntryOf(LANGUAGE_TAG, eLanguage);
    return tag ? std::optional(*tag) : std::nullopt;
}

const CultureInfo* StringLocalizer::GetLanguageCultureInfo(LANGUAGE eLanguage) {
    return EntryOf(LANGUAGE_CULTURE, eLanguage);
}

bool StringLocalizer::ParseTable(std::string_view szCSV, LANGUAGE eLang) {
    s_dicLocalStrings.clear();
    return ReadLines(szCSV, eLang, [](const std::string& id, std::string text) {
        // An empty text falls back to the id. A text equal to its id is not stored, since
        // GetLocalizedString returns an unknown id anyway: the id OK without a text leaves no
        // entry, while an id with a written \n gets one that holds the real break. For a duplicate
        // id the first entry wins.
        if (text.empty()) text = WithLineBreaks(id);
        if (!id.empty() && text != id) s_dicLocalStrings.try_emplace(id, std::move(text));
    });
}

bool StringLocalizer::ParseBannedWord(std::string_view szCSV, LANGUAGE eLang) {
    s_lstBannedWords.clear();
    return ReadLines(szCSV, eLang, [](const std::string& /*id*/, std::string word) {
        if (!word.empty()) s_lstBannedWords.push_back(std::move(word));
    });
}

bool StringLocalizer::LoadLocalString(LANGUAGE newLanguage) {
    if (!m_textAsset || !ParseTable(m_textAsset->text, newLanguage)) return false;
    const auto option = std::ranges::find(m_lstLangOptions, newLanguage, &Option::language);
    // Without an option of its own the language gets null, and the widgets go back to their
    // original fonts.
    s_DefaultFont = option == m_lstLangOptions.end() ? nullptr : option->font();
    // The banned words are optional: neither a missing list nor a failed read changes the result.
    if (m_textBannedWord) ParseBannedWord(m_textBannedWord->text, newLanguage);
    return true;
}

void StringLocalizer::Describe(Engine::Description& d) {
    d.Field("m_textAsset", m_textAsset);
    d.Field("m_lstLangOptions", m_lstLangOptions);
    d.Field("m_textBannedWord", m_textBannedWord);
}

void StringLocalizer::OnAwake() {
    const LANGUAGE language = currentLanguage();
    if (LoadLocalString(language)) onLanguage.Call(language);
}

const TimeFormat& TimeFormat::GetFullFormat() {
    // TimeFormat takes the language as its enum number, and currentLanguage has replaced NONE
    // before the cast.
    return GetFullFormat(static_cast<int>(StringLocalizer::currentLanguage()));
}

const TimeFormat& TimeFormat::GetFullFormatMilli() {
    return GetFullFormatMilli(static_cast<int>(StringLocalizer::currentLanguage()));
}

}  // namespace Zentri
