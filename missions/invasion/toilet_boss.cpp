/*
 * Holds two bosses that share one attack cycle: ResetTimeAttack picks a target, sets the next wait
 * and fixes a mark, the attack animation leads to PlayHitFx, and that delivers the blow. The plain
 * boss strikes the mark after a short delay, and the outcome depends on how far the target has
 * moved from it. The rocket boss launches a RocketBullet at the target itself. posPlayerTarget
 * carries the mark between these calls, so it must be set before PlayHitFx runs.
 */
#include "missions/invasion/toilet_boss.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/pools/pool_names.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/pooling/spawn_pools.h"
#include "missions/invasion/rocket_bullet.h"
#include "missions/invasion/toilet_enemy_states.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {

namespace {

engine::Random& Rng() {
    return engine::World::Current().random;
}

void PlayOneShot(const std::string& name, float volume) {
    if (name.empty()) return;
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(name, volume);
}

engine::Vector3 NearMark(engine::Vector3 at) {
    return at + engine::Vector3(Rng().Range(-2.0f, 2.0f), 0, Rng().Range(-2.0f, 2.0f));
}

}  // namespace

float ToiletBoss::MaxHealthAt(int level) {
    // Level 3 gives 11000; from level 10 on the result stays at 25000.
    return std::clamp(5000.0f + 2000.0f * static_cast<float>(level), 5000.0f, 25000.0f);
}

void ToiletBoss::Initialize() {
    const int level = Level();
    Health.Max = MaxHealthAt(level);
    ToiletEnemy::Initialize();
    // Set after the base call so that this value is the one that stands: a damage of 20 at level 4
    // becomes 32.
    currDamage = damage + 3 * level;
    ShowShootPoints(false);
}

void ToiletBoss::ShowShootPoints(bool shown) {
    for (const engine::Ref<engine::GameObject>& r : shootPoints)
        if (engine::GameObject* point = r.Get()) point->SetActive(shown);
}

void ToiletBoss::OnHit(player::DamageType damageType, player::HitEntity* owner, float damageValue,
                       engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction) {
    ToiletEnemy::OnHit(damageType, owner, damageValue, hitPos, hitVector, defenceReduction);
}

// A dead boss, or one with no state yet, does nothing in its step.
void ToiletBoss::UpdateAction() {
    if (isAlive && currentState() != nullptr) currentState()->OnUpdate();
}

// Shifts the mark by up to 2 m on x and on z, so it can lie almost 2.83 m from the target. Without
// a target it falls around the boss itself.
void ToiletBoss::MarkTarget() {
    player::HitEntity* t = target.Get();
    posPlayerTarget = NearMark(t != nullptr ? t->GetTransform().Position() : GetTransform().Position());
}

void ToiletBoss::ResetTimeAttack() {
    ToiletEnemy::ResetTimeAttack();
    SetTarget(8);
    timeAtk = Rng().Range(8.0f, 18.0f);
    player::HitEntity* t = target.Get();
    const engine::NavMeshAgent* a = agent.Get();
    // The attack animation starts only with the target within the agent's stopping distance, while
    // the mark and its marker effect are placed on every reset.
    if (t != nullptr && a != nullptr &&
        glm::distance(t->GetTransform().Position(), GetTransform().Position()) <= a->stoppingDistance)
        if (engine::Animator* animator = anim.Get()) animator->Play("Attack");
    MarkTarget();
    if (engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool))
        pool->Spawn("TargetPlayer", posPlayerTarget, engine::Quaternion(1, 0, 0, 0));
}

void ToiletBoss::PlayHitFx() {
    for (const engine::Ref<engine::GameObject>& r : shootPoints)
        if (engine::GameObject* point = r.Get()) {
            // Aimed before being shown, so the flash already points at the mark when it appears.
            point->GetTransform().LookAt(posPlayerTarget);
            point->SetActive(true);
        }
    PlayOneShot(soundAtk, 1);
    StartRoutine(Strike());
}

// The shoot points go dark after 0.1 s and the blast follows 0.25 s later, 0.35 s after PlayHitFx.
// The target is read only after both waits, so its position then decides the outcome.
engine::Routine ToiletBoss::Strike() {
    co_await engine::WaitForSeconds{0.1f};
    ShowShootPoints(false);
    co_await engine::WaitForSeconds{0.25f};
    PlayOneShot("APMineExp_03", 1);
    if (engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool))
        if (engine::Transform* fx =
                pool->Spawn("Expolsion_Fx", posPlayerTarget + engine::Vector3(0, 1, 0), engine::Quaternion(1, 0, 0, 0)))
            fx->SetLocalScale(engine::Vector3(2));

    player::HitEntity* t = target.Get();
    if (t == nullptr) co_return;
    const engine::Vector3 at = t->GetTransform().Position();
    const engine::Vector3 zero(0);
    // The mark stays put during the waits, so a target that has moved kStrikeRadius or more away
    // takes the plain damage, with no knockdown.
    if (glm::distance(at, posPlayerTarget) >= kStrikeRadius) {
        // Off the mark the strike still lands, at the plain damage.
        t->OnHit(player::DamageType::Instant, nullptr, static_cast<float>(currDamage), zero, zero, 0);
        co_return;
    }
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    // The player near the mark takes double damage, 64 for a currDamage of 32, and is thrown away
    // from the boss as a ragdoll and put out of any vehicle.
    if (body != nullptr && t == body) {
        body->OnHit(player::DamageType::Instant, nullptr, 2.0f * static_cast<float>(currDamage), zero, zero, 0);
        engine::Vector3 push = at - GetTransform().Position();
        // A player exactly at the boss's position gives a zero vector, which cannot be normalised;
        // the push is then zero.
        push = glm::dot(push, push) > 0 ? glm::normalize(push) : zero;
        body->ReplaceOnRagdoll(true, 200.0f * push, false);
        if (player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance())
            interactions->GetOutFromVehicle(false);
        co_return;
    }
    // Any other target near the mark takes a large random hit that does not depend on currDamage
    // or level.
    t->OnHit(player::DamageType::Instant, nullptr, static_cast<float>(Rng().Range(800, 999)), zero, zero, 0);
}

void ToiletBossRocket::Initialize() {
    // The base call comes first because the health and damage it sets are replaced below: at level
    // 10 health is 500 instead of 25000, and at level 1 the damage is the plain one.
    ToiletBoss::Initialize();
    // A random height between 1.5 and 3.5 puts rocket bosses at different levels above the ground.
    if (engine::Transform* r = root.Get()) r->SetLocalPosition(engine::Vector3(0, Rng().Range(1.5f, 3.5f), 0));
    const int level = Level();
    const float health = 350.0f + 15.0f * static_cast<float>(level);
    Health.Setup(health, health);
    currDamage = damage + level - 1;
}

void ToiletBossRocket::UpdateAction() {
    if (isAlive && currentState() != nullptr) currentState()->OnUpdate();
}

// Does not call the base version, so no marker effect is spawned, and the reach is tested against
// stoppingDistance instead of the agent's own value.
void ToiletBossRocket::ResetTimeAttack() {
    SetTarget(8);
    timeAtk = Rng().Range(4.0f, 9.0f);
    player::HitEntity* t = target.Get();
    if (t != nullptr && glm::distance(t->GetTransform().Position(), GetTransform().Position()) <= stoppingDistance)
        if (engine::Animator* animator = anim.Get()) animator->Play("Attack");
    MarkTarget();
}

void ToiletBossRocket::PlayHitFx() {
    PlayOneShot(soundAtk, 1);
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool);
    if (pool == nullptr) return;
    // Without a launch point the rocket starts from the boss's own position.
    const engine::Vector3 from = pointRocket.Get() != nullptr ? pointRocket->Position() : GetTransform().Position();
    engine::Transform* rocket = pool->Spawn("RocketBullet", from, engine::Quaternion(1, 0, 0, 0));
    if (rocket == nullptr) return;
    if (auto* bullet = rocket->GetGameObject().GetComponent<RocketBullet>())
        bullet->MoveToTarget(currDamage, target.Get());
}

}  // namespace game::missions
