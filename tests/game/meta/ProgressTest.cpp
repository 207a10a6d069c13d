/*
 * Checks the rules of progress without any window: buying levels, reading stored values, lending a
 * class for a trial, and drawing and adding up artifacts. The tests write straight into the
 * account and the manager tables, then read the result through the managers' own getters. Those
 * that start a run go through Play(), and returning to the lobby is what ends a trial and takes
 * the artifacts off again.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/battle/flow/StageManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/progress/ArtifactManager.h"
#include "game/meta/progress/ResearchManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Tessary;
using Kind_Class = ClassManager::Kind_Class;
using Effect_Kind = ArtifactManager::Effect_Kind;
using ResearchKind = ResearchManager::ResearchKind;

class Progress : public Testing::GameTest {
protected:
    static AccountManager& Account() { return *AccountManager::instance(); }
    static ClassManager& Classes() { return *ClassManager::instance(); }
    static ArtifactManager& Artifacts() { return *ArtifactManager::instance(); }
};

TEST_F(Progress, ALevelIsBoughtOnlyWithEnoughPointsAndBelowTheMaximum) {
    // Classes and research share Level, SetLevel and LevelUp but name their price and maximum
    // differently, so those two are passed in. The price is read before the call, while the row is
    // still at level 0.
    const auto check = [](auto& row, std::int64_t price, int highest) {
        Account().SetPoint(price - 1);
        row.LevelUp();
        EXPECT_EQ(row.Level(), 0);
        Account().SetPoint(price);
        row.LevelUp();
        EXPECT_EQ(row.Level(), 1);
        EXPECT_EQ(Account().Point(), 0);

        // At the maximum even a million points must stay untouched: a purchase that is refused may
        // not take the money.
        row.SetLevel(highest);
        Account().SetPoint(1'000'000);
        row.LevelUp();
        EXPECT_EQ(Account().Point(), 1'000'000);
    };
    auto& witch = *Classes().GetClass(Kind_Class::Witch);
    auto& health = *ResearchManager::instance()->GetResearchInfo(ResearchKind::HPMax);
    check(witch, witch.CurrentPrice(), witch.Level_Max);
    check(health, health.NeedPrice(), health.MaxLevel);
    // The check left the row at its maximum, so the rate is one level's value times the number of
    // levels. The two learned classes are Rookie and the witch.
    EXPECT_FLOAT_EQ(ResearchManager::instance()->GetMaxHPRate(), health.UseValue * health.MaxLevel);
    EXPECT_EQ(Classes().GetLearnClassCount(), 2);
}

TEST_F(Progress, StoredValuesOutsideTheTablesFallBack) {
    // Neither -7 nor 99 has a row, so reading them back gives the first class and the first stage.
    AccountManager::SetSelectedClassKind(static_cast<Kind_Class>(-7));
    AccountManager::SetSelectedStageID(99);
    EXPECT_EQ(Classes().SelectedClass(), Kind_Class::Rookie);
    EXPECT_EQ(StageManager::instance()->SelectedStageID(), 1);

    auto& rookie = *Classes().GetSelectedClass();
    auto& health = *ResearchManager::instance()->GetResearchInfo(ResearchKind::HPMax);
    // The two extremes of int must read as 0 and as the top level. The explanation must not be
    // empty even at level 0, which has no level row of its own to index.
    for (const int stored : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        rookie.SetLevel(stored);
        health.SetLevel(stored);
        EXPECT_EQ(rookie.Level(), stored < 0 ? 0 : rookie.Level_Max);
        EXPECT_EQ(health.Level(), stored < 0 ? 0 : health.MaxLevel);
        EXPECT_NE(rookie.CurrentExplanation(), "");
    }
    // A stage without a row starts no run, and the game stays in the lobby.
    Play().EnterGame(99, false, Kind_Class::Count);
    EXPECT_EQ(Play().CurrentStep(), PlayManager::STEP::LOBBY);
}

TEST_F(Progress, ATrialLendsTheClassAndItsSkillsForOneRun) {
    Classes().SetSelectedClass(Kind_Class::Elementalist);
    // The last argument is the class to go back to. It is stored at once, while the run itself
    // plays Elementalist at level 5 with both of its skills.
    Play().EnterGame(1, true, Kind_Class::Rookie);
    EXPECT_EQ(AccountManager::SelectedClassKind(), Kind_Class::Rookie) << "an end of the game would keep the trial's";
    EXPECT_EQ(Classes().GetSelectedClass()->Level(), 5);
    EXPECT_EQ(Battle().GetSkill(Skill_Kind::Incinerate)->Level, 1);
    EXPECT_EQ(Battle().GetSkill(Skill_Kind::FrostNova)->Level, 1);

    Play().EnterLobby(0, false);
    EXPECT_EQ(Classes().SelectedClass(), Kind_Class::Rookie);
    // The loan leaves no trace: after the run the class is as unlearned as before.
    EXPECT_FALSE(Classes().GetClass(Kind_Class::Elementalist)->IsLearn());
}

TEST_F(Progress, ArtifactsComeByGradeAndNeverTwice) {
    std::map<ArtifactManager::ArtifactGrade, int> counts;
    // The rates are weights: 3 against 1 gives Unique a quarter of 2000 draws, about 500. The
    // spread is the root of 2000 * 0.25 * 0.75, near 19, so 80 allows some four deviations. A
    // grade with rate 0 must not turn up.
    Artifacts().Rate_Normal = 3;
    Artifacts().Rate_Magic = Artifacts().Rate_Rare = 0;
    Artifacts().Rate_Unique = 1;
    for (int draw = 0; draw < 2000; ++draw) ++counts[Artifacts().GetRandomGrade()];
    // The size is read before the lookup below, since indexing a map adds a missing key.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[ArtifactManager::ArtifactGrade::Unique], 500, 80);

    const auto all = Artifacts().GetRandomArtifactInfoList(1000);
    // TestID makes a draw of one return the named artifact. Once that is equipped it drops out of
    // the draws, although TestID still names it.
    Artifacts().TestID = all.back()->ID;
    EXPECT_EQ(Artifacts().GetRandomArtifactInfoList(1).front(), all.back());
    Artifacts().EquipArtifact(all.back()->ID, 1);
    EXPECT_THAT(Artifacts().GetRandomArtifactInfoList(1000),
                testing::UnorderedElementsAreArray(all.begin(), all.end() - 1));
}

TEST_F(Progress, AnEffectAimedAtNoSkillCountsOnlyWhenItIsWhole) {
    // Count stands for no particular skill. The whole number 1 then goes to every skill asked
    // about, so Laser has 1 + 2 = 3 and Meteor 1. The fraction 0.2 goes to none, so Laser keeps
    // 0.5 and not 0.7.
    Artifacts().ArtifactInfos[0].Effects = {{Skill_Kind::Count, Effect_Kind::FireCount, 1, 0},
                                            {Skill_Kind::Laser, Effect_Kind::FireCount, 2, 0},
                                            {Skill_Kind::Count, Effect_Kind::DamageRate, 0, 0.2f},
                                            {Skill_Kind::Laser, Effect_Kind::DamageRate, 0, 0.5f},
                                            {Skill_Kind::Laser, Effect_Kind::Special, 1, 0}};
    Artifacts().EquipArtifact(Artifacts().ArtifactInfos[0].ID, 2);
    EXPECT_EQ(Artifacts().GetFireCount(Skill_Kind::Meteor), 1);
    EXPECT_EQ(Artifacts().GetFireCount(Skill_Kind::Laser), 3);
    EXPECT_EQ(Artifacts().GetDamageRate(Skill_Kind::Laser), 0.5f);
    EXPECT_EQ(Artifacts().GetDamageRate(Skill_Kind::Count), 0);
    EXPECT_TRUE(Artifacts().GetEffectValue_Special(Skill_Kind::Laser, 1));
    EXPECT_FALSE(Artifacts().GetEffectValue_Special(Skill_Kind::Meteor, 1));

    Play().EnterLobby(0, false);
    EXPECT_EQ(Artifacts().GetFireCount(Skill_Kind::Laser), 0);
}

}  // namespace
