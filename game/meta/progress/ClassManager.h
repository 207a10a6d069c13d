#pragma once

namespace Tessary {

class ClassManager {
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
        Count,
    };
};

}  // namespace Tessary
