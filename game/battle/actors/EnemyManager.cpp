/*
 * Spawns enemies around the player wave by wave, and picks living enemies for skills to aim at.
 * SetEnemyGenInfo chooses a wave table, CoWaves walks its steps, and a nested CoSpawn creates
 * batches for as long as a step lasts. Both routines read the step through m_CurrentGenInfo, which
 * points into the tables, so these must not be resized while waves run. CreateEnemy does not list
 * what it makes; an enemy joins the list through AddEnemy.
 */
#include "game/battle/actors/EnemyManager.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/core/text/Format.h"
#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/Player.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/RootTransformManager.h"

namespace Tessary {
namespace {

// The weight of the random part in a forward spawn. Facing (1, 0, 0) with a drawn (0, 1, 0) gives
// (1, 0.5, 0), about 27 degrees off the facing.
constexpr float ForwardSpread = 0.5f;

// Turns a null enemy into a Target that tests false. From the origin, an enemy at (3, 4, 0) gives
// a distanceSqr of 25 and the direction (0.6, 0.8, 0).
EnemyManager::Target Aim(Enemy* enemy, const Engine::Vector3& from) {
    if (!enemy) return {};
    const Engine::Vector3 offset = enemy->Position() - from;
    return {enemy, Engine::SqrLength(offset), Engine::Normalized(offset)};
}

}  // namespace

void EnemyManager::EnemyInfo::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("Name", Name);
    d.Field("GenDistance_Min", GenDistance_Min);
    d.Field("GenDistance_Max", GenDistance_Max);
}

void EnemyManager::EnemyInfo::Validate() const {
    // An empty name is allowed, and CreateEnemy spawns nothing for it.
    if (!Name.empty()) ResourcesManager::RequireTemplate(ENEMY_PATH, Name);
}

void EnemyManager::EnemyGenerateInfoRoot::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("EnemyGenerateInfo", EnemyGenerateInfo);
}

void EnemyManager::Describe(Engine::Description& d) {
    d.Field("EnemyInfos", EnemyInfos);
    d.Field("EnemyGenerateInfoRoots", EnemyGenerateInfoRoots);
}

// Catches a wrong ID here because CreateEnemy would just return null for it, and the wave would
// come out thinner without a word.
void EnemyManager::Validate() const {
    for (const EnemyGenerateInfoRoot& table : EnemyGenerateInfoRoots) {
        for (const Stage_EnemyGenerateInfo& step : table.EnemyGenerateInfo) {
            for (const EnemyGenerateInfo& entry : step.EnemyInfo) {
                Engine::Require(Util::FindByID(EnemyInfos, entry.ID),
                                Zentri::Format("wave table {0} names the unknown enemy {1}", table.ID, entry.ID));
            }
        }
    }
}

void EnemyManager::OnCreate() {
    SceneSingleton::OnCreate();
    PlayManager::ClearInLobby(*this);
}

void EnemyManager::SetEnemyGenInfo(int genInfoID) {
    m_iEnemyGenerateInfoRootID = genInfoID;
    m_EnemyGenInfo = {};
    if (const auto* table = Util::FindByID(EnemyGenerateInfoRoots, genInfoID))
        m_EnemyGenInfo = table->EnemyGenerateInfo;
    // Ends the old waves and their spawner before new ones start, or two sets would run side by
    // side. An unknown ID leaves the view empty, so spawning simply ends.
    Stop();
    if (!m_EnemyGenInfo.empty()) StartRoutine(CoWaves());
}

Engine::Routine EnemyManager::CoWaves() {
    // Stays on the last step: three steps run as 0, 1, 2, 2, 2. The view must not be empty, since
    // size() - 1 would wrap round.
    for (m_iGenStep = 0;; m_iGenStep = std::min(m_iGenStep + 1, m_EnemyGenInfo.size() - 1)) {
        m_CurrentGenInfo = &m_EnemyGenInfo[m_iGenStep];
        co_await Engine::Seconds(m_CurrentGenInfo->Delay);
        GenEnemyProcess = StartRoutine(CoSpawn());
        co_await Engine::Seconds(m_CurrentGenInfo->Duration);
        // CoSpawn does not end by itself while a step is set, so it is cut off here. With a
        // Duration of 10 and a GenerateGap of 4, batches come at 0, 4 and 8.
        GenEnemyProcess.Stop();
    }
}

Engine::Routine EnemyManager::CoSpawn() {
    while (m_CurrentGenInfo) {
        for (int i = 0; i < m_CurrentGenInfo->GenCount; ++i) CreateEnemy(*m_CurrentGenInfo);
        co_await Engine::Seconds(m_CurrentGenInfo->GenerateGap);
    }
}

void EnemyManager::CreateEnemy(const Stage_EnemyGenerateInfo& step) {
    const EnemyGenerateInfo* entry = Util::DrawWeighted(step.EnemyInfo, &EnemyGenerateInfo::Rate);
    if (entry) CreateEnemy(entry->ID, Engine::Random::Value() < entry->FowardGenRate);
}

// Returns null for an unknown ID, an empty name, a missing player or a failed creation, so callers
// must check the result.
Engine::SceneObject* EnemyManager::CreateEnemy(int id, bool forward) {
    const EnemyInfo* info = Util::FindByID(EnemyInfos, id);
    const Player* player = PlayManager::instance()->CurrentPlayer();
    if (!info || info->Name.empty() || !player) return nullptr;
    Engine::SceneObject* enemy = ResourcesManager::instance()->CreateObject(
        ENEMY_PATH, info->Name, RootTransformManager::instance()->Root_Enemy);
    if (!enemy) return nullptr;

    Engine::Vector3 direction = Util::RandomVector();
    // A zero facing has no direction to lean towards, so the plain random one stays. Normalizing
    // keeps the drawn distance exact.
    if (forward && player->Facing() != Engine::Vector3(0)) {
        direction = Engine::Normalized(player->Facing() + direction * ForwardSpread);
    }
    enemy->SetPosition(player->Position() +
                       direction * Engine::Random::Range(info->GenDistance_Min, info->GenDistance_Max));
    return enemy;
}

void EnemyManager::KillAllEnemy() {
    Stop();
    // Walks the live list, so Death must not take an enemy out of it at once. Enemies already
    // dying are called again too.
    for (Enemy* enemy : m_Enemies) enemy->Death(false);
}

void EnemyManager::RemoveAllEnemy() {
    // The list is emptied first and the loop runs over the old contents, so a RemoveEnemy call
    // during the loop cannot upset it.
    for (Enemy* enemy : std::exchange(m_Enemies, {})) enemy->Remove();
}

void EnemyManager::Clear() {
    Stop();
    m_iGenStep = 0;
    m_EnemyGenInfo = {};
    m_CurrentGenInfo = nullptr;
    RemoveAllEnemy();
}

void EnemyManager::AddEnemy(Enemy& enemy) {
    // Adding an enemy twice has no effect, so it cannot be listed, and killed, twice.
    if (std::ranges::find(m_Enemies, &enemy) == m_Enemies.end()) m_Enemies.push_back(&enemy);
}

EnemyManager::Target EnemyManager::GetClosestEnemy(Enemies enemies, const Engine::Vector3& position, float rangeSqr,
                                                   Enemies ignore) {
    Enemy* closest = nullptr;
    // Starts at the tighter of the two limits and shrinks to the best distance so far. Everything
    // stays squared, which saves the roots.
    float reachSqr = std::min(rangeSqr, BattleInfoManager::instance()->SightRange_Sqr());
    for (Enemy* enemy : enemies) {
        if (!enemy || enemy->IsDead()) continue;
        const float distanceSqr = Engine::SqrLength(enemy->Position() - position);
        // The first find may lie exactly on the limit, but later ones must be strictly nearer, so
        // a tie keeps the earlier enemy. With a limit of 25 and distances 25, 16 and 16, the
        // second wins.
        const bool nearer = closest ? distanceSqr < reachSqr : distanceSqr <= reachSqr;
        // The ignore list is searched last, for enemies near enough to matter. A skipped enemy
        // leaves the reach as it was.
        if (!nearer || std::ranges::find(ignore, enemy) != ignore.end()) continue;
        closest = enemy;
        reachSqr = distanceSqr;
    }
    return Aim(closest, position);
}

EnemyManager::Target EnemyManager::GetRandomEnemy(const Engine::Vector3& position, float rangeSqr) const {
    std::vector<Enemy*> inRange;
    for (Enemy* enemy : m_Enemies) {
        if (!enemy->IsDead() && Engine::SqrLength(enemy->Position() - position) <= rangeSqr) inRange.push_back(enemy);
    }
    return Aim(Zentri::ListExtensions::PickRandomElement(inRange), position);
}

}  // namespace Tessary
