/*
 * Loads a small word table into a scene with a localizer and one label, switches languages, and
 * checks what the label, the stored preference and the static lookups give. Start builds that
 * scene, so anything it depends on, such as the device language or a font resource, has to be set
 * before it is called. The last test works on banned words and needs neither scene nor table.
 */
#include "framework/core/text/TimeFormat.h"
#include "framework/interface/localization/UILocalizedText.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "tests/framework/interface/InterfaceTest.h"

namespace Zentri {
namespace {

using enum StringLocalizer::LANGUAGE;

class Localization : public Testing::InterfaceTest {
protected:
    // The resource has to exist before Load, because the scene refers to it by name. The table
    // holds its awkward cases on purpose: the key column in the middle, HELLO twice, where the
    // first row wins, an empty English cell, and a row without its Korean cell. Extra fields are
    // placed inside the localizer's braces.
    Engine::Text& Start(const std::string& moreFields = "") {
        AddResource("Table.csv",
                    "TEXT_ENG,KEY_TEXT,TEXT_KOR\r\n"
                    "Hello,HELLO,안녕\r\n"
                    "Again,HELLO,또\r\n"
                    ",BLANK,빈칸\r\n"
                    "Short,SHORT\r\n"
                    "two\\nlines,LINES,두\\n줄\r\n"
                    "Said: {0},SAID,말: {0}\r\n");
        Load("- {name: Localizer, StringLocalizer: {m_textAsset: Table, " + moreFields +
             "}}\n"
             "- {name: Label, Text: {Text: HELLO}, UILocalizedText: {}}");
        RunFrames();
        return Get<Engine::Text>("Label");
    }

    // Gives -1 as long as no language has been stored.
    static int Stored() { return Engine::Device().preferences->GetInt("PREFS_KEY_LANGUAGE", -1); }
};

TEST_F(Localization, TheSystemsLanguageIsTheFirstAndWidgetsFollowAChange) {
    Engine::Device().language = "ko";
    const Engine::Text& label = Start();
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(label.GetText(), "안녕");
    EXPECT_EQ(&TimeFormat::GetFullFormat(), &TimeFormat::KoreanFullText);
    // The Korean cell is missing, so the key itself is returned.
    EXPECT_EQ(StringLocalizer::GetLocalizedString("SHORT"), "SHORT");

    StringLocalizer::onLanguage.Add(
        [this](auto language) { m_Heard.push_back(StringLocalizer::GetLanguageName(language)); });
    // Korean is already current, so this raises no event and only the Japanese name is heard
    // below.
    StringLocalizer::SetCurrentLanguage(KOREAN);
    StringLocalizer::SetCurrentLanguage(JAPANESE);
    EXPECT_THAT(m_Heard, testing::ElementsAre("日本語"));
    EXPECT_EQ(Stored(), 4);
    // The table has no Japanese column, so English steps in, for the duration texts as well. BLANK
    // is empty in English too and comes back as its key.
    EXPECT_EQ(label.GetText(), "Hello");
    EXPECT_EQ(StringLocalizer::GetLocalizedString("BLANK"), "BLANK");
    EXPECT_EQ(&TimeFormat::GetFullFormatMilli(), &TimeFormat::EnglishFullTextMilli);
}

TEST_F(Localization, WithoutATableOrBeyondTheKnownLanguagesNothingBreaks) {
    // Without a loaded table the change is not carried out.
    StringLocalizer::SetCurrentLanguage(KOREAN);
    EXPECT_EQ(StringLocalizer::currentLanguage(), ENGLISH);
    EXPECT_FALSE(StringLocalizer::ParseTable("KEY_TEXT,KEY_TEXT\r\n", KOREAN));
    // One value below the languages and one just above Japanese, which is 4.
    for (const auto language : {NONE, static_cast<StringLocalizer::LANGUAGE>(5)}) {
        EXPECT_EQ(StringLocalizer::GetLanguageName(language), "");
        EXPECT_EQ(StringLocalizer::GetLanguageTag(language), std::nullopt);
    }
}

TEST_F(Localization, AFormatLastsForOneTextAndOneLineForGood) {
    Engine::Text& label = Start();
    // The translated LINES becomes the argument of the translated SAID. The format is gone with
    // the next text, while the one-line setting stays: the later LINES loses its break and reads
    // "twolines".
    TextEx::SetLocalizedTextFormat(&label, "LINES", "SAID");
    EXPECT_EQ(label.GetText(), "Said: two\nlines");
    TextEx::SetLocalizedTextOneLine(&label, "HELLO");
    EXPECT_EQ(label.GetText(), "Hello");
    TextEx::SetLocalizedText(&label, "LINES");
    EXPECT_EQ(label.GetText(), "twolines");
    TextEx::ClearText(&label);
    // A cleared label must forget its key, or this change would fill it again.
    StringLocalizer::SetCurrentLanguage(KOREAN);
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(Localization, ALanguageMayBringItsOwnFont) {
    const Platform::Files& files = *Engine::Device().files;
    // Registers one of the platform's own fonts under another name. The test recognises the font
    // by the width it gives the same text, so the two fonts must differ in width.
    AddResource("Heavy.ttf", *files.Read(files.FontFile(true)));
    Engine::Text& label = Start("m_lstLangOptions: [{m_eLanguage: JAPANESE, m_font: Heavy}]");
    const float width = label.PreferredSize().x;
    StringLocalizer::SetCurrentLanguage(JAPANESE);
    EXPECT_NE(label.PreferredSize().x, width);
    StringLocalizer::SetCurrentLanguage(ENGLISH);
    EXPECT_EQ(label.PreferredSize().x, width);
}

// One star replaces one character, not one byte, so the two Korean syllables give two stars.
// Matching ignores case, also for é, and reaches into longer words such as badge. Bytes that are
// not valid UTF-8 pass through unchanged.
TEST_F(Localization, BannedWordsAreMaskedCharacterByCharacter) {
    ASSERT_TRUE(StringLocalizer::ParseBannedWord("TEXT_ENG\r\nbad\r\n바보\r\n**\r\nx*\r\ncafé\r\n", ENGLISH));
    const std::pair<std::string, std::string> cases[] = {
        {"Bad badge, Good", "*** ***ge, Good"},
        {"너 바보야", "너 **야"},
        {"xxx*", "****"},
        {"CAFÉ", "****"},
        {"\xff bad \xea", "\xff *** \xea"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(StringLocalizer::FilterBannedWord(text), masked);
}

}  // namespace
}  // namespace Zentri
