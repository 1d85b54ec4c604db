/*
 * Creates a station's enemies up front and releases them sub-wave by sub-wave. Initialize fills
 * listObject in spawn order, and currentIndex runs through that list across all sub-waves while
 * waveIndex picks the size from wavesCount. SpawnWave sets waveEnemyCount, and each onEnemyDie
 * lowers it through OnEnemyDie. At zero either the next sub-wave starts or the level object is
 * told to move on.
 */
#include "minigame/levels/zavere_der_wave_enemy.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/json/enum_names.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/levels/zavere_der_level_object.h"

namespace game::minigame {

bool ZavereDerWaveEnemy::Initialize(ZavereDerLevelObject& level, ZavereDerLevelManager& manager) {
    levelObject = &level;
    listObject.clear();
    deaths_.clear();
    waveIndex = 0;
    currentIndex = 0;
    const std::vector<EnemyTemplate>& templates = manager.enemyPrefabs;
    const int count = static_cast<int>(templates.size());
    const bool typed = typeEnemy != TypeEnemy::All;
    // This check is what lets the redraw loop below end: a typed station needs at least one
    // template of its type, or the loop would spin forever.
    const bool found = std::any_of(templates.begin(), templates.end(),
                                   [&](const EnemyTemplate& t) { return !typed || t.typeEnemy == typeEnemy; });
    if (count == 0 || !found) {
        engine::Log::Error(std::string("mini-game: station ") + GetGameObject().Name() + " takes " +
                           engine::NameOf(typeEnemy) + " enemies, which no enemy template is; the level is not loaded");
        return false;
    }
    engine::Random& random = engine::World::Current().random;
    for (int wave : wavesCount) {
        for (int i = 0; i < wave; ++i) {
            // The level limits the first draw to the early templates: at level 2 with 5 templates
            // r is 0 or 1. If a typed station rejects that draw, it redraws from all 5, so a kind
            // that stands later in the list can still be found.
            const int n = std::min(ZavereDerGameManager::Level(), count);
            int r = random.Range(0, n);
            while (typed && templates[r].typeEnemy != typeEnemy) r = random.Range(0, count);
            engine::GameObject* made = engine::Instantiate(templates[r].prefab, &GetTransform());
            ZavereDerEnemy* enemy = made != nullptr ? made->GetComponent<ZavereDerEnemy>() : nullptr;
            if (enemy == nullptr) {
                engine::Log::Error("mini-game: enemy template " + templates[r].prefab.name + " makes no enemy");
                return false;
            }
            deaths_.push_back(enemy->onEnemyDie.Join([this] { OnEnemyDie(); }));
            // Has to run before the size factor is applied, as it computes hp, currentHp and gold
            // from the level.
            enemy->Initialize(manager);
            listObject.emplace_back(enemy);
            // The index counts over the whole station, not per sub-wave: with wavesCount 3 and 2,
            // the second sub-wave's first enemy has index 3. The first matching entry wins, and no
            // match leaves the factor at 1.
            const float index = static_cast<float>(listObject.size() - 1);
            float s = 1;
            for (const engine::Vector3& entry : sizeEnemy) {
                if (entry.x == index) {
                    s = entry.z;
                    break;
                }
            }
            enemy->size = s;
            enemy->hp *= s;
            enemy->currentHp *= s;
            // Small enemies keep their full gold, while large ones pay more, rounded down: 5 gold
            // at factor 1.5 gives 7.
            if (s >= 1) enemy->gold = static_cast<int>(static_cast<float>(enemy->gold) * s);
        }
    }
    return true;
}

void ZavereDerWaveEnemy::ActiveCurrentWave(float delay) {
    StartRoutine(SpawnWave(delay));
}

engine::Routine ZavereDerWaveEnemy::SpawnWave(float delay) {
    if (waveIndex >= static_cast<int>(wavesCount.size())) co_return;
    waveEnemyCount = wavesCount[waveIndex];
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    const int points = static_cast<int>(spawnPoint.size());
    int point = engine::World::Current().random.Range(0, points);
    // A copy, because deaths lower waveEnemyCount during the 0.2 s waits: if the first of 3 dies
    // early, the count drops to 2 but all 3 must still appear.
    const int spawning = waveEnemyCount;
    for (int i = 0; i < spawning; ++i) {
        if (currentIndex >= static_cast<int>(listObject.size())) co_return;
        if (ZavereDerEnemy* enemy = listObject[currentIndex].Get()) {
            if (points > 0)
                if (engine::Transform* at = spawnPoint[point].Get()) enemy->GetTransform().SetPosition(at->Position());
            enemy->Active();
        }
        // Enemies take the points in turn from a random start: with 3 points and start 2 the order
        // is 2, 0, 1.
        if (points > 0) point = (point + 1) % points;
        ++currentIndex;
        AudioController::Instance().PlayOneShot("etfx_explosion_flash", 1);
        co_await engine::WaitForSeconds{0.2f};
    }
}

void ZavereDerWaveEnemy::OnEnemyDie() {
    --waveEnemyCount;
    // Enemies still to be spawned are part of the count, so a sub-wave can't end while some of
    // them are due.
    if (waveEnemyCount > 0) return;
    ++waveIndex;
    if (waveIndex < static_cast<int>(wavesCount.size())) {
        ActiveCurrentWave(engine::World::Current().random.Range(0.1f, 0.2f));
        return;
    }
    ZavereDerLevelObject* level = levelObject.Get();
    if (level == nullptr) return;
    const bool last = level->indexWave + 1 >= static_cast<int>(level->waves.size());
    if (!last)
        AudioController::Instance().PlayOneShot(fmt::format("LetGo{}", engine::World::Current().random.Range(1, 4)), 1);
    // Raised before StartMove, since Move reads it as the station to walk to.
    ++level->indexWave;
    level->StartMove();
}

void ZavereDerWaveEnemy::Clear() {
    for (engine::Ref<ZavereDerEnemy>& ref : listObject)
        if (ZavereDerEnemy* enemy = ref.Get()) enemy->GetGameObject().SetActive(false);
}

}  // namespace game::minigame
