#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "game/meta/progress/ClassManager.h"
#include "game/meta/progress/ResearchManager.h"
#include "tests/game/battle/skills/SkillTest.h"

namespace Tessary {
namespace {

using Kind = Skill_Kind;

// A text in one language, and the skills it speaks of.
struct Said {
    std::string text;
    std::vector<const SkillBase*> about;
};

struct Language {
    std::vector<Said> texts;
    // Counts of something other than a skill's own shots or companions.
    std::set<std::string> otherCounts;
};

std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find_first_of(separators, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Trimmed(std::string text) {
    const auto isSpace = [](char c) { return c == ' '; };
    while (!text.empty() && isSpace(text.front())) text.erase(0, 1);
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The word before each whole count such as "Meteors +2", as opposed to a rate, a time or a flat amount.
std::vector<std::string> CountedWords(const std::string& text) {
    static const std::regex Count("^(.+)(?: |\u00A0)\\+\\d+$");
    std::vector<std::string> words;
    // Sentences end in ". ", and a point between digits is a decimal one.
    const std::string entries = std::regex_replace(text, std::regex("\\. "), "\n");
    for (const std::string& part : Split(entries, ",:\n")) {
        std::smatch match;
        std::string entry = Trimmed(part);
        if (entry.ends_with('.')) entry.pop_back();
        if (std::regex_match(entry, match, Count)) words.push_back(match[1]);
    }
    return words;
}

class SkillWords : public Testing::SkillTest {
protected:
    // Every text of the skills, artifacts, classes and research, by language.
    static std::pair<Language, Language> Texts() {
        Language korean{
            {}, {"관통", "연쇄", "최대 충전", "발사 수", "얼음 조각", "시작 스킬 선택", "레벨 업 카드", "타격당 피해"}};
        Language english{{},
                         {"pierce", "jumps", "max charges", "shots", "shards", "beams", "starting picks",
                          "level-up cards", "damage per hit"}};
        const auto add = [&](const std::string& ko, const std::string& en, std::vector<const SkillBase*> about) {
            korean.texts.push_back({ko, about});
            english.texts.push_back({en, about});
        };
        for (const SkillBase& skill : Battle().Skills()) {
            add(skill.Explanation, skill.Explanation_Eng, {&skill});
            add(skill.Explanation_LevelUp, skill.Explanation_LevelUp_Eng, {&skill});
            for (const SkillProperty& property : skill.Properties) {
                add(property.Explanation, property.Explanation_Eng, {&skill});
            }
        }
        for (const auto& artifact : Artifacts().ArtifactInfos) {
            std::set<Kind> targets;
            for (const auto& effect : artifact.Effects) targets.insert(effect.TargetSkill);
            const SkillBase* target = targets.size() == 1 ? Battle().GetSkill(*targets.begin()) : nullptr;
            add(artifact.Explanation, artifact.Explanation_Eng,
                target ? std::vector{target} : std::vector<const SkillBase*>{});
        }
        // A class's first line names the skills that it starts with.
        for (int kind = 0;
             const auto* row = ClassManager::instance()->GetClass(static_cast<ClassManager::Kind_Class>(kind));
             ++kind) {
            for (const auto& level : row->LevelInfos) {
                std::vector<const SkillBase*> about;
                const std::string first = Split(level.Explanatoin, "\n").front();
                for (const SkillBase& skill : Battle().Skills()) {
                    if (first.find(skill.Name) != std::string::npos) about.push_back(&skill);
                }
                add(level.Explanatoin, level.Explanatoin_Eng, about);
            }
            add(row->Explanation_Master, row->Explanation_Master_Eng, {});
        }
        for (const auto& row : ResearchManager::instance()->ResearchInfos)
            add(row.Explanation, row.Explanation_Eng, {});
        return {korean, english};
    }
};

// A plain space before a number, or between a number and its unit, lets a line break leave the number alone.
TEST_F(SkillWords, EveryNumberHoldsToItsWord) {
    static const std::regex Loose(R"( [+-]?(\d|\{0\})|\d s\b)");
    const auto [korean, english] = Texts();
    for (const Language* language : {&korean, &english}) {
        for (const Said& said : language->texts) {
            EXPECT_FALSE(std::regex_search(said.text, Loose)) << said.text;
        }
    }
}

// A skill is called by its card's name wherever it is counted or named before a colon, in both languages.
TEST_F(SkillWords, EachSkillGoesByTheNameOnItsCard) {
    const auto [korean, english] = Texts();
    const auto check = [](const Language& language, auto nameOf, auto isNamedBy) {
        for (const Said& said : language.texts) {
            const std::size_t colon = said.text.find(": ");
            if (colon != std::string::npos && said.about.size() == 1) {
                EXPECT_EQ(said.text.substr(0, colon), nameOf(*said.about.front())) << said.text;
            }
            for (const std::string& word : CountedWords(said.text)) {
                bool named = language.otherCounts.contains(Lower(word));
                for (const SkillBase* skill : said.about) named |= isNamedBy(*skill, word);
                EXPECT_TRUE(named) << "\"" << word << "\" in: " << said.text;
            }
        }
    };
    // The name, or one of its words: "미사일" counts the shots of "매직 미사일".
    check(
        korean, [](const SkillBase& skill) { return skill.Name; },
        [](const SkillBase& skill, const std::string& word) {
            const std::vector<std::string> words = Split(skill.Name, " ");
            return word == skill.Name || std::ranges::find(words, word) != words.end();
        });
    // In English a plural of the name or of one of its words: "Tornadoes", "missiles".
    check(
        english, [](const SkillBase& skill) { return skill.Name_Eng; },
        [](const SkillBase& skill, const std::string& word) {
            for (const std::string& part : Split(Lower(skill.Name_Eng), " ")) {
                if (Lower(word).starts_with(part)) return true;
            }
            return false;
        });
}

}  // namespace
}  // namespace Tessary
