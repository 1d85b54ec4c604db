/*
 * Places the toilet mode's enemies, bosses and allies and hands them to the enemy registry. Start
 * chooses one of three spawn states; once Begin has entered it, a step every 0.5 s lets that state
 * decide what to ask for. The requests go to the traffic director, which calls back with points,
 * and each callback takes a body from the pool, registers it and counts it in placed. In the wave
 * and mission modes the state's level also limits which names can be drawn.
 */
#include "missions/invasion/toilet_spawner_manager.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "city/traffic/traffic_manager.h"
#include "core/audio/audio_manager.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/settings/settings.h"
#include "interface/hud/ui_game.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/warning.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::missions {

namespace {

void PlaySound(const char* name) {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(name, 1);
}

void ShowBanner(int id) {
    interface::UIGame* hud = interface::UIGame::Instance();
    if (hud == nullptr) return;
    if (Warning* warning = hud->warning.Get()) warning->SetPanel(id);
}

}  // namespace

ToiletSpawnerManager::ToiletSpawnerManager(engine::GameObject& owner)
    : Behaviour(owner),
      nameOfToilets{"Toilet1", "Toilet2", "Toilet3", "Toilet4", "Toilet5"},
      autoSpawnState(*this),
      missionSpawnState(*this),
      invasionSpawnState(*this),
      slowUpdateProc(
          [this] {
              if (currentSpawnState != nullptr) currentSpawnState->OnUpdate();
          },
          slowUpdateTime) {}

void ToiletSpawnerManager::Awake() {
    engine::Instance<ToiletSpawnerManager>::Claim(*this);
}

void ToiletSpawnerManager::Start() {
    // Read once: a remote value arriving mid-scene must not switch a death's SetState to a
    // state that was never entered.
    useOldEnemySpawn = items_shop::ABTestConfigure::UseOldEnemySpawn();
    // A registry already set on the component wins over the global one.
    if (!aiController) aiController.Reset(AIController::Instance());
    if (!aiController) engine::Log::Warning("ToiletSpawnerManager: no enemy registry is set; nothing will spawn");
    // The choice must come before Begin, which returns at once while no state is chosen.
    SetState();
    if (startInFreePlay || ExtraMissionGamePlay::MissionType() != ExtraMissionType::None) Begin();
}

void ToiletSpawnerManager::Begin() {
    // OnEnter runs once however often this is called. A call before Start leaves begun unset, so a
    // later one still works.
    if (begun || currentSpawnState == nullptr) return;
    begun = true;
    currentSpawnState->OnEnter();
}

int ToiletSpawnerManager::GetLevel() {
    const ToiletSpawnerManager* live = Instance();
    return live != nullptr && live->currentSpawnState != nullptr ? live->currentSpawnState->GetLevel() : 0;
}

ToiletSpawnerManager::SpawnType ToiletSpawnerManager::GetSpawnType() {
    const ToiletSpawnerManager* live = Instance();
    return live != nullptr ? live->spawnType : SpawnType::Auto;
}

void ToiletSpawnerManager::SetState() {
    // A running mission outranks the flag. Only the pointer changes here: no OnExit or OnEnter
    // runs, and spawnType stays as it was.
    if (ExtraMissionGamePlay::MissionType() != ExtraMissionType::None)
        currentSpawnState = &missionSpawnState;
    else if (useOldEnemySpawn)
        currentSpawnState = &autoSpawnState;
    else
        currentSpawnState = &invasionSpawnState;
}

void ToiletSpawnerManager::ResetBoss() {
    if (currentSpawnState != nullptr) currentSpawnState->ResetBoss();
}

void ToiletSpawnerManager::ResetEnemy(bool isPlayerDie) {
    if (currentSpawnState == nullptr) return;
    if (isPlayerDie)
        currentSpawnState->OnWaveFail();
    else
        currentSpawnState->OnWaveComplete();
}

int ToiletSpawnerManager::Random(int min, int maxExclusive) {
    return engine::World::Current().random.Range(min, maxExclusive);
}

// Null when the pool is missing or gives nothing; the callers then register nothing and leave
// placed alone.
engine::Transform* ToiletSpawnerManager::TakeFromPool(const std::string& name, const engine::Vector3& p) {
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool);
    if (pool == nullptr) return nullptr;
    return pool->Spawn(name, p, engine::Quaternion{1, 0, 0, 0});
}

void ToiletSpawnerManager::AddCameraMan() {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    engine::GameObject* target = cameras != nullptr ? cameras->CameraTarget.Get() : nullptr;
    if (target == nullptr) {
        engine::Log::Warning("ToiletSpawnerManager: no camera target to call the ally to");
        return;
    }
    // The upper bound is exclusive, so the names run from CameraMan_1 to CameraMan_3.
    engine::Transform* ally =
        TakeFromPool("CameraMan_" + std::to_string(Random(1, 4)), target->GetTransform().Position());
    if (ally == nullptr) return;
    if (AIController* registry = aiController.Get()) registry->AddCameraMan(*ally);
    // countAllies is left alone, so a rewarded ally does not use up the automatic quota.
    ++placed.allies;
    PlaySound("SoliderGoGo");
    services::FIRhelper::logEvent("watch_ads_get_allies");
}

int ToiletSpawnerManager::SpawnEnemy(int amount) {
    city::TrafficManager* traffic = city::TrafficManager::Instance();
    if (traffic == nullptr) return 0;
    return traffic->ToiletSpawn([this](const engine::Vector3& p) { SpawnEnemyAtPosition(p); }, amount);
}

int ToiletSpawnerManager::SpawnBoss() {
    city::TrafficManager* traffic = city::TrafficManager::Instance();
    if (traffic == nullptr) return 0;
    // A point refused for its distance is not counted, so the states try again instead of
    // waiting for a boss that is not there.
    int bosses = 0;
    // bosses is captured by reference and read right after the call, so the callback has to run
    // before ToiletSpawn returns.
    traffic->ToiletSpawn(
        [this, &bosses](const engine::Vector3& p) {
            if (SpawnBossAtPosition(p)) ++bosses;
        },
        1);
    return bosses;
}

void ToiletSpawnerManager::SpawnAlly() {
    city::TrafficManager* traffic = city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    // A result of 0 leaves the quota open, and the base state's next step asks again.
    countAllies += traffic->ToiletSpawn([this](const engine::Vector3& p) { SpawnCameraAtPosition(p); }, 1);
}

int ToiletSpawnerManager::SpawnGroupEnemies() {
    city::TrafficManager* traffic = city::TrafficManager::Instance();
    if (traffic == nullptr) return 0;
    int placedCount = 0;
    // One point serves the whole group, so the size comes from placedCount rather than from
    // ToiletSpawn's result.
    traffic->ToiletSpawn([&](const engine::Vector3& origin) { SpawnGroupEnemyAtPosition(origin, placedCount); }, 1);
    return placedCount;
}

void ToiletSpawnerManager::SpawnEnemyAtPosition(const engine::Vector3& p) {
    engine::Transform* enemy = TakeFromPool(GetEnemyName(), p);
    if (enemy == nullptr) return;
    if (AIController* registry = aiController.Get()) registry->AddEnemy(*enemy, false);
    ++placed.enemies;
}

bool ToiletSpawnerManager::SpawnBossAtPosition(const engine::Vector3& p) {
    player::PlayerManager* players = player::PlayerManager::Instance();
    const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    // Without a player there is nothing to measure from, so the boss is refused as if too far. At
    // exactly 50 m it is still placed.
    if (body == nullptr || glm::distance(p, body->GetTransform().Position()) > BossSpawnRange) {
        ++placed.refusedBosses;
        return false;
    }
    ShowWarningBoss();
    engine::Transform* boss = TakeFromPool(GetBossName(), p);
    if (boss == nullptr) return false;
    if (AIController* registry = aiController.Get()) registry->AddEnemy(*boss, true);
    ++placed.bosses;
    return true;
}

void ToiletSpawnerManager::SpawnCameraAtPosition(const engine::Vector3& p) {
    engine::Transform* ally = TakeFromPool("CameraMan_" + std::to_string(Random(1, 4)), p);
    if (ally == nullptr) return;
    if (AIController* registry = aiController.Get()) registry->AddCameraMan(*ally);
    ++placed.allies;
}

void ToiletSpawnerManager::SpawnGroupEnemyAtPosition(const engine::Vector3& origin, int& placedCount) {
    // Rolls 2 to 4, then cuts the roll to the room left under 18 ordinary enemies: with 16
    // registered a roll of 4 becomes 2. At 18 or more the count is zero or negative and the loop
    // does not run.
    const int count = std::min(Random(2, 5), 18 - CountEnemies());
    for (int i = 0; i < count; ++i) {
        // Quarter turns around the origin: body 0 lands at z -1.5, body 1 at x -1.5, body 2 at z
        // +1.5, body 3 at x +1.5. A roll gives at most four, so no two share a spot.
        const float theta = glm::radians(90.0f * static_cast<float>(i));
        const engine::Vector3 at = origin + engine::Vector3{-1.5f * std::sin(theta), 0, -1.5f * std::cos(theta)};
        engine::Transform* enemy = TakeFromPool(GetEnemyName(), at);
        if (enemy == nullptr) continue;
        enemy->LookAt(origin);
        if (AIController* registry = aiController.Get()) registry->AddEnemy(*enemy, false);
        ++placed.enemies;
        ++placedCount;
    }
}

// Read from the registry's list rather than from placed, which only grows.
int ToiletSpawnerManager::CountEnemies() const {
    const AIController* registry = aiController.Get();
    return registry != nullptr ? static_cast<int>(registry->listEnemies.size()) : 0;
}

int ToiletSpawnerManager::CountBosses() const {
    const AIController* registry = aiController.Get();
    return registry != nullptr ? static_cast<int>(registry->listBoss.size()) : 0;
}

void ToiletSpawnerManager::ShowBeginWave() {
    ShowBanner(0);
    PlaySound("SoliderGoGo");
}

void ToiletSpawnerManager::ShowWarningBoss() {
    ShowBanner(1);
    PlaySound("Alert_warning");
}

void ToiletSpawnerManager::ShowCompleteWave() {
    ShowBanner(3);
}

std::string ToiletSpawnerManager::GetEnemyName() {
    switch (spawnType) {
        case SpawnType::ExtraMission:
            return GetEnemyNameForExtraMission();
        case SpawnType::Auto:
            return GetEnemyNameForAutoSpawn();
        case SpawnType::Invasion:
            break;
    }
    // The invasion draws Toilet1 to Toilet4 whatever the level.
    return "Toilet" + std::to_string(Random(1, 5));
}

std::string ToiletSpawnerManager::GetEnemyNameForAutoSpawn() {
    const int level = StateLevel();
    const int a = Random(0, 4);
    int kind = 1;
    // The range widens with the level: level 3 draws kinds 1 and 2, level 5 draws 1 to 4. Above 5,
    // kind 5 can come up only when a is 0, one value in four.
    if (level <= 5)
        kind = Random(1, level);  // 1 at level 1
    else
        kind = a == 0 ? Random(1, 6) : Random(1, 5);
    return "Toilet" + std::to_string(kind);
}

std::string ToiletSpawnerManager::GetEnemyNameForExtraMission() {
    const int level = StateLevel();
    // Levels up to 2 draw Toilet1 or Toilet2; up to 4 Toilet3 joins, up to 6 Toilet4.
    if (level <= 2) return "Toilet" + std::to_string(Random(1, 3));
    if (level <= 4) return "Toilet" + std::to_string(Random(1, 4));
    if (level <= 6) return "Toilet" + std::to_string(Random(1, 5));
    // From level 7 the index covers the whole list, 0 to 4 with the constructor's five names,
    // which brings in Toilet5.
    return nameOfToilets[static_cast<size_t>(Random(0, static_cast<int>(nameOfToilets.size())))];
}

std::string ToiletSpawnerManager::GetBossName() {
    if (spawnType == SpawnType::Invasion) return "ToiletBoss1";
    const int level = StateLevel();
    // Below level 5 bosses 1 and 2 can come, at 5 to 8 also 3, from 9 also 4; the + 1 below makes
    // top itself reachable.
    const int top = level < 5 ? 2 : level < 9 ? 3 : 4;
    return "ToiletBoss" + std::to_string(Random(1, top + 1));
}

}  // namespace game::missions
