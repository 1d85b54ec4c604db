/*
 * Gathers figures about the toilet enemies from two directions. Kills arrive through an event
 * joined in the constructor, while AfterFrame polls the HUD for wave banners and the enemy
 * registry for states. Kills and banners add up over the recorder's life, whereas the patrolling
 * and hunting figures are peaks of a per-frame count.
 */
#include "app/recorders/enemies_recorder.h"

#include <algorithm>
#include <ostream>

#include "engine/json/fields.h"
#include "interface/hud/ui_game.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "missions/invasion/warning.h"

namespace app {

EnemiesRecorder::EnemiesRecorder() {
    kill_ = game::missions::ExtraMissionGamePlay::OnKillEnemy().Join([this](bool isBoss) {
        ++kills_;
        if (isBoss) ++bossKills_;
        using game::missions::ToiletSpawnerManager;
        // The spawn type in force when the kill arrives decides this, not the enemy itself. A boss
        // killed during the invasion therefore raises all three counters.
        if (ToiletSpawnerManager::GetSpawnType() == ToiletSpawnerManager::SpawnType::Invasion) ++invasionKills_;
    });
}

void EnemiesRecorder::AfterFrame(RecorderContext&) {
    using game::missions::ToiletEnemyStateType;
    if (const auto* hud = game::interface::UIGame::Instance())
        if (const game::missions::Warning* banners = hud->warning.Get()) {
            if (bannersOf_.Get() != banners) {
                earlierBanners_ = banners_;
                bannersOf_.Reset(banners);
            }
            // Assigned rather than added, so reading the same HUD every frame does not inflate the
            // total. If one HUD showed 3 banners and its successor has shown 2, earlierBanners_ is
            // 3 and the total is 5.
            banners_ = earlierBanners_ + banners->shownCount;
            lastBanner_ = banners->lastPanel;
        }
    const game::missions::AIController* registry = game::missions::AIController::Instance();
    if (registry == nullptr) return;
    int patrolling = 0;
    int hunting = 0;
    for (const auto* list : {&registry->listEnemies, &registry->listBoss})
        for (const auto& r : *list) {
            const game::missions::ToiletEnemy* e = r.Get();
            if (e == nullptr) continue;
            if (e->StateType() == ToiletEnemyStateType::Patrol) ++patrolling;
            // Chasing and attacking both count as hunting; other states besides patrolling are
            // left out.
            if (e->StateType() == ToiletEnemyStateType::Chase || e->StateType() == ToiletEnemyStateType::Attack)
                ++hunting;
        }
    // The two peaks rise independently and may come from different frames: 5 patrolling with 1
    // hunting, then 2 with 4, leaves 5 and 4.
    mostPatrolling_ = std::max(mostPatrolling_, patrolling);
    mostHunting_ = std::max(mostHunting_, hunting);
}

void EnemiesRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["enemies"] = {{"kills", kills_},
                    {"invasionKills", invasionKills_},
                    {"bossKills", bossKills_},
                    {"mostPatrolling", mostPatrolling_},
                    {"mostHunting", mostHunting_},
                    {"banners", banners_},
                    {"lastBanner", lastBanner_}};
}

void EnemiesRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& en = s["enemies"];
    out << "  enemies: " << en["kills"] << " killed by the player (" << en["bossKills"] << " bosses, "
        << en["invasionKills"] << " in the invasion); up to " << en["mostPatrolling"] << " patrolling and "
        << en["mostHunting"] << " hunting at once; " << en["banners"] << " wave banners (last " << en["lastBanner"]
        << ")\n";
}

}  // namespace app
