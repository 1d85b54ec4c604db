/*
 * Follows the spawn director and its registry of enemies frame by frame and keeps the latest
 * state, the counts placed and the peaks. Figures of an extra mission go to their own fields, and
 * two early returns keep a later director from overwriting what was already recorded. Write stores
 * both sets side by side under "invasion", and Lines turns that section into one line of text.
 */
#include "app/recorders/invasion_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/json/fields.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace app {

void InvasionRecorder::AfterFrame(RecorderContext&) {
    using game::missions::ToiletSpawnerManager;
    const ToiletSpawnerManager* director = ToiletSpawnerManager::Instance();
    if (director == nullptr) return;
    // Copies the director's counts into the recorder's own struct, so Write can report them
    // without a director.
    const auto placed = [](const ToiletSpawnerManager::Placed& counts) {
        return Placed{counts.enemies, counts.bosses, counts.allies, counts.refusedBosses};
    };
    const game::missions::AIController* registry = director->aiController.Get();
    // The mission's figures are refreshed on each frame its director is in place, whether or not
    // another director was seen before.
    if (director->spawnType == ToiletSpawnerManager::SpawnType::ExtraMission) {
        missionPlaced_ = placed(director->PlacedCounts());
        if (registry != nullptr)
            mostMissionEnemies_ = std::max(mostMissionEnemies_, static_cast<int>(registry->listEnemies.size()));
        // With free play already recorded, the rest is skipped so that its figures stay. If the
        // mission's director is the first one seen, the code goes on and records the state as
        // "mission".
        if (present_) return;
    }
    // A later city's director that has not started an invasion keeps the one already seen.
    if (present_ && state_ == std::string("invasion") &&
        director->spawnType != ToiletSpawnerManager::SpawnType::Invasion)
        return;
    present_ = true;
    static constexpr const char* kStates[] = {"waves", "mission", "invasion"};
    // The spawn type is used directly as an index, so the order of these names must match the
    // enum's values, and a new spawn type needs a name here.
    state_ = kStates[static_cast<int>(director->spawnType)];
    level_ = ToiletSpawnerManager::GetLevel();
    seconds_ = director->invasionSpawnState.timeCountTenMinutes;
    placed_ = placed(director->PlacedCounts());
    if (registry != nullptr) {
        // The two peaks only grow, while bossesAlive_ below is simply the size of the boss list in
        // the last frame recorded.
        mostEnemies_ = std::max(mostEnemies_, static_cast<int>(registry->listEnemies.size()));
        mostAllies_ = std::max(mostAllies_, static_cast<int>(registry->listCameraMan.size()));
        bossesAlive_ = static_cast<int>(registry->listBoss.size());
        // Bosses that are gone or have no maximum health are passed over, which also avoids
        // dividing by zero. A boss at 250 of 1000 gives 0.25, and a later recovery does not raise
        // the figure again.
        for (const auto& boss : registry->listBoss)
            if (const game::missions::ToiletEnemy* b = boss.Get(); b != nullptr && b->Health.Max > 0)
                bossLowestHealth_ = std::min(bossLowestHealth_, b->Health.Current / b->Health.Max);
    }
}

void InvasionRecorder::Write(const RecorderContext&, engine::Json& s) const {
    // Without a director the state is written as "none" and the lowest boss health keeps its
    // starting value of 1.
    s["invasion"] = {{"state", present_ ? state_ : std::string("none")},
                     {"level", level_},
                     {"enemies", placed_.enemies},
                     {"bosses", placed_.bosses},
                     {"bossesRefused", placed_.refusedBosses},
                     {"allies", placed_.allies},
                     {"mostEnemiesAtOnce", mostEnemies_},
                     {"mostAlliesAtOnce", mostAllies_},
                     {"bossesAlive", bossesAlive_},
                     {"bossLowestHealth", std::round(static_cast<double>(bossLowestHealth_) * 1000) / 1000},
                     {"seconds", std::round(static_cast<double>(seconds_) * 10) / 10},
                     {"missionEnemies", missionPlaced_.enemies},
                     {"missionBosses", missionPlaced_.bosses},
                     {"missionBossesRefused", missionPlaced_.refusedBosses},
                     {"missionAllies", missionPlaced_.allies},
                     {"mostMissionEnemiesAtOnce", mostMissionEnemies_}};
}

void InvasionRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& iv = s["invasion"];
    out << "  invasion: " << iv["state"].get<std::string>() << " at level " << iv["level"] << " after " << iv["seconds"]
        << " s; placed " << iv["enemies"] << " enemies (up to " << iv["mostEnemiesAtOnce"] << " at once), "
        << iv["bosses"] << " bosses (" << iv["bossesRefused"] << " refused beyond 50 m, " << iv["bossesAlive"]
        << " alive, down to " << iv["bossLowestHealth"] << " of their health), " << iv["allies"] << " allies (up to "
        << iv["mostAlliesAtOnce"] << " at once); an extra mission's director placed " << iv["missionEnemies"]
        << " enemies (up to " << iv["mostMissionEnemiesAtOnce"] << " at once), " << iv["missionBosses"] << " bosses ("
        << iv["missionBossesRefused"] << " refused), " << iv["missionAllies"] << " allies\n";
}

}  // namespace app
