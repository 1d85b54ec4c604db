/*
 * Implements what boss weapons spawn. Start schedules the removal of each shot, and Init sets it
 * going: a smash checks the player at once, a rocket flies in FixedUpdate until it bursts, and a
 * laser ring runs a routine that spawns further shots and calls their Init. Damage goes through
 * HitPlayer, which looks up the current player at that moment.
 */
#include "missions/bosses/boss_shots.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/boss_state_controller.h"
#include "player/body/hit_entity.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {

float BossCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    // The first key at or past the time closes the segment, so keys must be in ascending time.
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (time <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            // Keys (0, 0) and (1, 4) at time 0.25 give 0 + 4 * 0.25 / 1 = 1.
            return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

void ShotWeapon::Start() {
    // Removal is timed from the start whether or not the shot hit, so a burst rocket's explosion
    // object stays until then.
    engine::Destroy(&GetGameObject(), MaxLifeTime());
}

bool ShotWeapon::PlayerPosition(engine::Vector3& position) {
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (interactions == nullptr || interactions->Player() == nullptr) return false;
    position = interactions->GetPlayerPosition();
    return true;
}

void ShotWeapon::HitPlayer(player::DamageType type, float damage) {
    player::PlayerManager* players = player::PlayerManager::Instance();
    engine::Vector3 at{0};
    if (players == nullptr || !PlayerPosition(at)) return;
    if (player::HitEntity* target = players->PlayerAsTarget())
        target->OnHit(type, nullptr, damage, at, engine::Vector3(0), 0);
}

void SmashShot::Init(float damageMul, BossManager*) {
    // Scales the stored damage in place, so Init should run once per shot: 100 with a multiplier
    // of 2 becomes 200, and a second call would make it 400.
    m_Damage *= damageMul;
    engine::Vector3 playerAt{0};
    if (PlayerPosition(playerAt) && engine::Distance(playerAt, GetTransform().Position()) < m_ExplosionRadius)
        HitPlayer(dmgType, m_Damage);
}

void RocketShot::Init(float damageMul, BossManager*) {
    m_Damage *= damageMul;
    startPosition = currentPosition = GetTransform().Position();
    // Without a player the rocket flies nowhere and bursts where it is.
    endPosition = startPosition;
    // Leaves endPosition untouched when there is no player, so the start position set above
    // remains.
    PlayerPosition(endPosition);
    if (endPosition != startPosition) GetTransform().LookAt(endPosition);
    distance = engine::Distance(startPosition, endPosition);
    active = true;
    // Start and end in one place: no flight to measure the path's bend by.
    if (distance <= 0) Explode();
}

void RocketShot::FixedUpdate() {
    if (!active) return;
    currentPosition = engine::MoveTowards(currentPosition, endPosition, m_FlySpeed * engine::Time::FixedDeltaTime());
    // Share of the flight covered: with 15 of 20 units left, t is 1 - 15 / 20 = 0.25. The distance
    // is above 0 here, because Init explodes a rocket without a flight and that clears active.
    const float t = 1 - engine::Distance(currentPosition, endPosition) / distance;
    // The bend is added only to the visible position; currentPosition stays on the straight line,
    // so offsets never pile up.
    GetTransform().SetPosition(currentPosition +
                               engine::Vector3(m_Xoffset.Evaluate(t), m_Yoffset.Evaluate(t), m_Zoffset.Evaluate(t)));
    engine::Vector3 playerAt{0};
    const bool hasPlayer = PlayerPosition(playerAt);
    // Arrival is tested on the straight line, nearness to the player on the bent path.
    if (engine::Distance(currentPosition, endPosition) < 0.5f ||
        (hasPlayer && engine::Distance(playerAt, GetTransform().Position()) < m_DetectionRadius))
        Explode();
}

void RocketShot::Explode() {
    // Cleared so that later FixedUpdate calls return early and the burst does its damage once.
    active = false;
    exploded = true;
    if (m_Explotion) m_Explotion->SetActive(true);
    if (m_Model) m_Model->SetActive(false);
    engine::Vector3 playerAt{0};
    if (PlayerPosition(playerAt) && engine::Distance(playerAt, GetTransform().Position()) < m_ExplosionRadius)
        HitPlayer(dmgType, m_Damage);
}

void LaserRingShot::Init(float damageMul, BossManager* manager) {
    // The routine outlives this call, so it holds a Ref it can test after each wait rather than
    // the raw pointer.
    StartRoutine(Casting(damageMul, engine::Ref<BossManager>(manager)));
}

engine::Routine LaserRingShot::Casting(float damageMul, engine::Ref<BossManager> manager) {
    while (manager && countShot > 0) {
        const StateController* controller = manager->m_StateController.Get();
        // Read again for each shot, so the ring follows a moving boss; without eyes it starts from
        // the boss's own position.
        const engine::Vector3 at = controller != nullptr && controller->eyes ? controller->eyes->Position()
                                                                             : manager->GetTransform().Position();
        engine::GameObject* shot = engine::Instantiate(m_ShotPrefab, at, engine::Identity(), &GetTransform().Root());
        if (shot != nullptr) {
            if (auto* weapon = shot->GetComponent<ShotWeapon>()) weapon->Init(damageMul, manager.Get());
        }
        // Counted even when nothing was spawned, so the loop ends. Five shots leave at 0, 0.5, 1,
        // 1.5 and 2 seconds.
        countShot -= 1;
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace game::missions
