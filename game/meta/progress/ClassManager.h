#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "framework/core/events/EventEx.h"

namespace Engine {
class Sprite;
}

namespace Tessary {

// The table of classes. Their levels and experience are the account's.
class ClassManager : public Zentri::SceneSingleton<ClassManager> {
public:
    // Accounts store both the numbers and the names.
    enum class Kind_Class {
        Rookie,
        Astronomer,
        Elementalist,
        Shaman,
        Warlock,
        Summoner,
        Bishop,
        Invoker,
        Druid,
        Sorcerer,
        Magician,
        Scholar,
        AuraWizard,
        SoulWizard,
        Mage,
        Warlord,
        Witch,
        Count,  // no class
    };

    using cbClass = Zentri::EventEx::On<Kind_Class>;

    struct User_Class {
        // Row n holds the price of going from level n to the next, and the texts of that next level.
        struct LevelInfo {
            int Price = 0;
            std::string Explanatoin;
            std::string Explanatoin_Eng;

            void Describe(Engine::Description& d);
        };

        // The experience that completes a level.
        static constexpr int FullProgress = 100;

        Kind_Class Class = Kind_Class::Count;
        int Level_Max = 2;
        std::string Name;
        std::string Explanation_Master;
        std::string Explanation_Master_Eng;
        const Engine::Sprite* Icon = nullptr;
        Engine::Template Model;
        std::vector<LevelInfo> LevelInfos;

        void Describe(Engine::Description& d);
        void Validate() const;

        // Within the table, whatever is stored. During a trial every class reads as level 5.
        int Level() const;
        void SetLevel(int level);
        int Progress() const;
        // Experience past a full level waits there for the level's price, and is stored as a full level.
        void SetProgress(int progress);
        bool IsLearn() const { return Level() > 0; }
        bool IsMaster() const { return Level() >= Level_Max; }

        // 0 past the table's end.
        int CurrentPrice() const;
        // Pays and saves; nothing happens at the maximum or when the points are short.
        void LevelUp();

        std::string CurrentExplanation() const { return GetExplanation(Level()); }
        // Empty past the table's ends.
        std::string GetExplanation(int level) const;
    };

    ClassManager();
    // Scene data gives each row under its class's name.
    void Describe(Engine::Description& d) override;

    // A stored selection that is no class reads as Rookie.
    Kind_Class SelectedClass() const;
    void SetSelectedClass(Kind_Class kind);
    // Null for a value that is no class.
    User_Class* GetClass(Kind_Class kind);
    User_Class* GetSelectedClass() { return GetClass(SelectedClass()); }
    // What a class bonus is reckoned from: 0 unless the class is selected and learned.
    int LevelIfSelected(Kind_Class kind) { return kind == SelectedClass() ? GetClass(kind)->Level() : 0; }

    int GetLearnClassCount() const;
    bool IsAllClassLearn() const { return GetLearnClassCount() == std::ssize(m_Classes); }
    User_Class* GetRandomNotLearnClass();

    // Raises the selected class's signature skills at the start of a run.
    void InitSkillLevel();
    void OnLoadComplete_CloudManager() {}

private:
    std::array<User_Class, static_cast<std::size_t>(Kind_Class::Count)> m_Classes;
};

}  // namespace Tessary
