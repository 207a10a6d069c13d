/*
 * Gives each sound an explicit number, with gaps between the groups, so an entry can be added
 * without shifting the others.
 */
#pragma once

namespace Tessary {

// The numbers of the sound table in assets/scene/SoundManager.yaml. Scene data writes them by name.
enum class SoundId {
    // The one entry that may lack a clip: SoundManager::Validate demands one for each other entry,
    // so a new sound also needs a row in Clips.
    None = 0,

    BaseProjectile = 1,
    MagicMissile = 2,
    FrostNova = 3,
    ChainLightning = 4,
    Satellite = 5,
    Spirit = 6,
    DamageField = 7,
    Blizzard = 8,
    Tornado = 9,
    Incinerate = 10,
    Laser = 11,
    Meteor = 12,
    Ghost = 13,
    Shield = 14,
    FireBall = 15,

    EnemyHit = 16,
    EnemyKill = 17,
    EnemyShot = 18,
    Explosion = 19,
    MeteorImpact = 20,
    Hurt = 21,
    ShieldBreak = 22,

    Energy = 30,
    Heart = 31,
    Artifact = 32,
    LevelUp = 33,
    SkillPick = 34,
    CountDownTick = 35,
    CountDownGo = 36,
    Clear = 37,
    Defeat = 38,

    Button = 40,
    Purchase = 41,
    Refusal = 42,
    Reward = 43,
    CountUp = 44,
    Prologue = 45,

    LobbyMusic = 50,
    Stage1Music = 51,
    Stage2Music = 52,
};

}  // namespace Tessary
