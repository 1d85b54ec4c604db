/*
 * Keeps the lists of live invasion characters and gives their bodies back to the spawn pool.
 * Characters enter through the Add methods and leave through DelEnemy or DeleteCameraMan, while
 * ClearAll empties the field at once. Entries are references that may have become null, so the
 * lookups test them before use. A dead enemy leaves its list immediately, but its body follows
 * only after a delay.
 */
#include "missions/invasion/ai_controller.h"

#include <algorithm>

#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "missions/invasion/camera_man.h"
#include "missions/invasion/toilet_enemy.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::missions {

namespace {

// Removes the first entry that points to the item and tells whether there was one. Comparing as U
// lets a BaseCharacter pointer be found in a list of ToiletEnemy; null entries are skipped and
// stay listed.
template <class T, class U>
bool Unlist(std::vector<engine::Ref<T>>& list, const U* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) {
        return r.Get() != nullptr && static_cast<const U*>(r.Get()) == item;
    });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void ReturnToPool(engine::Transform& transform) {
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool);
    // A body can be returned by more than one path, so one that is no longer spawned, or never
    // came from this pool, is left alone.
    if (pool != nullptr && pool->IsSpawned(&transform)) pool->Despawn(&transform);
}

}  // namespace

AIController::AIController(engine::GameObject& owner) : Behaviour(owner) {}

void AIController::AddEnemy(engine::Transform& transform, bool isBoss) {
    auto* enemy = transform.GetGameObject().GetComponent<ToiletEnemy>();
    if (enemy == nullptr) {
        engine::Log::Warning("AIController: " + transform.GetGameObject().Name() + " carries no toilet enemy");
        return;
    }
    // Initialised before it is listed, so a lookup in the lists does not meet an enemy that has
    // not been set up.
    enemy->Initialize();
    (isBoss ? listBoss : listEnemies).emplace_back(enemy);
}

void AIController::DelEnemy(BaseCharacter* enemy, bool isBoss, bool isDead) {
    if (enemy == nullptr) return;
    // isBoss must match the value given to AddEnemy, since only that one list is searched. The
    // body's return below does not depend on whether an entry was found.
    Unlist(isBoss ? listBoss : listEnemies, enemy);
    if (isDead) StartRoutine(ReturnDeadBody(engine::Ref<BaseCharacter>(enemy)));
}

// Holds a Ref rather than a plain pointer, because the body may be gone by the time the wait ends.
engine::Routine AIController::ReturnDeadBody(engine::Ref<BaseCharacter> body) {
    co_await engine::WaitForSeconds{kDeadBodySeconds};
    // A body already taken back and reused is alive again and stays.
    if (BaseCharacter* b = body.Get(); b != nullptr && b->IsDead()) ReturnToPool(b->GetTransform());
}

void AIController::AddCameraMan(engine::Transform& transform) {
    auto* cameraMan = transform.GetGameObject().GetComponent<CameraMan>();
    if (cameraMan == nullptr) {
        engine::Log::Warning("AIController: " + transform.GetGameObject().Name() + " carries no camera man");
        return;
    }
    listCameraMan.emplace_back(cameraMan);
}

void AIController::DeleteCameraMan(CameraMan* cameraMan) {
    if (cameraMan != nullptr) Unlist(listCameraMan, cameraMan);
}

ToiletEnemy* AIController::GetRandomEnemy() {
    if (listEnemies.empty()) return nullptr;
    // The index relies on the upper bound being exclusive: three enemies give 0, 1 or 2.
    const int i = engine::World::Current().random.Range(0, static_cast<int>(listEnemies.size()));
    return listEnemies[static_cast<size_t>(i)].Get();
}

ToiletEnemy* AIController::GetRandomEnemyInRange(engine::Vector3 position, float range) {
    for (const engine::Ref<ToiletEnemy>& r : listEnemies) {
        ToiletEnemy* enemy = r.Get();
        if (enemy != nullptr && glm::distance(enemy->GetTransform().Position(), position) <= range) return enemy;
    }
    return nullptr;
}

player::HitEntity* AIController::GetRandomAlly(int numRand) {
    engine::Random& random = engine::World::Current().random;
    // With numRand 4, one draw in four gives 0 and goes on to the camera men. If the chosen
    // reference turns out null, the choice falls through to the player.
    if (random.Range(0, numRand) == 0 && !listCameraMan.empty()) {
        const int i = random.Range(0, static_cast<int>(listCameraMan.size()));
        if (CameraMan* ally = listCameraMan[static_cast<size_t>(i)].Get()) return ally;
    }
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

void AIController::GetSpawnPosition(std::vector<engine::Vector3>& positions) {
    positions.clear();
}

void AIController::ClearAll() {
    // Taken out first: a return to the pool may call back into these lists.
    std::vector<engine::Ref<ToiletEnemy>> enemies;
    enemies.swap(listEnemies);
    std::vector<engine::Ref<ToiletEnemy>> bosses;
    bosses.swap(listBoss);
    std::vector<engine::Ref<CameraMan>> allies;
    allies.swap(listCameraMan);
    for (auto& r : enemies)
        if (ToiletEnemy* e = r.Get()) ReturnToPool(e->GetTransform());
    for (auto& r : bosses)
        if (ToiletEnemy* e = r.Get()) ReturnToPool(e->GetTransform());
    for (auto& r : allies)
        if (CameraMan* a = r.Get()) ReturnToPool(a->GetTransform());
    // Cleared again, because callbacks during the returns above may have listed something new.
    // Dead bodies already unlisted by DelEnemy are not covered here; their own routine returns
    // them.
    listEnemies.clear();
    listBoss.clear();
    listCameraMan.clear();
    listTransformerEnemies.clear();
}

bool AIController::IsValidatePositionForSpawn(engine::Vector3 position) const {
    for (const engine::Ref<BaseCharacter>& r : listTransformerEnemies) {
        const BaseCharacter* robot = r.Get();
        if (robot == nullptr) continue;
        const engine::Vector3 d = robot->GetTransform().Position() - position;
        // Compares squared distances, height included, which avoids a square root. A robot 20 m
        // away gives 400 and blocks the point; one 30 m away gives 900 and does not.
        if (glm::dot(d, d) < kRobotSpawnClearanceSqr) return false;
    }
    return true;
}

}  // namespace game::missions
