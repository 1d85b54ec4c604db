/*
 * Runs the ally as a loop of half-second steps driven from FixedUpdate: with no target it wanders
 * and looks for one, with a target it closes in and fires. The step only starts the attack
 * animation; the shot itself comes through PlayHitFx, which shows the flash and leaves the damage
 * to a delayed routine. OnEnable rebuilds the state for each use from the pool. OnDie stops the
 * steps through isAlive and schedules RemoveCameraMan, which leaves the registry and then the
 * pool.
 */
#include "missions/invasion/camera_man.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/pools/pool_names.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/routines/routine.h"
#include "engine/tween/tweens.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::missions {

namespace {

float RandomRange(float min, float max) {
    return engine::World::Current().random.Range(min, max);
}

const player::Player* PlayerBody() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

// Null while there is no spawner manager or it has no controller; callers then drop their target
// or skip unregistering.
AIController* Registry() {
    ToiletSpawnerManager* director = ToiletSpawnerManager::Instance();
    return director != nullptr ? director->aiController.Get() : nullptr;
}

// Ends the flash and lands the shot 0.1 s after PlayHitFx. The ally is held by Ref and looked up
// again after the wait, and the target is read only then, so the hit goes to whichever enemy is
// the target at that moment.
engine::Routine HideFireAndHit(engine::Ref<CameraMan> self) {
    co_await engine::WaitForSeconds{0.1f};
    CameraMan* ally = self.Get();
    if (ally == nullptr) co_return;
    if (engine::GameObject* flash = ally->fireFx.Get()) flash->SetActive(false);
    ToiletEnemy* target = ally->toiletTarget.Get();
    if (target == nullptr) co_return;
    const engine::Vector3 at = target->GetTransform().Position();
    // The hit point takes x and z from the target and its height from the flash: a target at (4,
    // 0, 6) and a flash at height 1.5 give (4, 1.5, 6).
    const float flashY = ally->fireFx ? ally->fireFx->GetTransform().Position().y : at.y;
    // No owner: an ally's kill counts for nobody.
    target->OnHit(player::DamageType::Instant, nullptr, CameraMan::ShotDamage, {at.x, flashY, at.z}, engine::Vector3{0},
                  0);
}

}  // namespace

CameraMan::CameraMan(engine::GameObject& owner)
    : BaseCharacter(owner), slowUpdateProc([this] { UpdateAction(); }, SlowUpdatePeriod) {}

void CameraMan::Awake() {
    BaseCharacter::Awake();
    rig.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    // Invoke and CancelInvoke find the method by this text, so the same spelling must be used
    // here, in OnDisable and in OnDie.
    SetMethod("RemoveCameraMan", [this] { RemoveCameraMan(); });
}

void CameraMan::OnEnable() {
    Initialize();
}

void CameraMan::OnDisable() {
    // Returned to the pool while its removal was pending (the registry clears everyone at the
    // player's death): the removal must not reach the next use of this ally.
    CancelInvoke("RemoveCameraMan");
}

// A point up to 10 m off on both x and z, at the centre's own height. With no player the ally
// itself is the centre.
engine::Vector3 CameraMan::PointNearPlayer() {
    const player::Player* body = PlayerBody();
    const engine::Vector3 centre = body != nullptr ? body->GetTransform().Position() : GetTransform().Position();
    return centre + engine::Vector3{RandomRange(-10, 10), 0, RandomRange(-10, 10)};
}

// Undoes what OnDie left behind: the agent is enabled again, the animator leaves its dead pose,
// the body is kinematic and the shadow is back.
void CameraMan::Initialize() {
    isAlive = true;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
    if (engine::Animator* animator = anim.Get()) {
        animator->Rebind();
        animator->Play("Run");
    }
    Initialization(true, true);
    if (engine::Rigidbody* body = rig.Get()) body->SetIsKinematic(true);
    if (engine::Animator* animator = anim.Get()) {
        animator->GetTransform().SetLocalPosition(engine::Vector3{0});
        animator->GetTransform().SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
    }
    if (engine::GameObject* blob = shadow.Get()) blob->SetActive(true);
    posFree = PointNearPlayer();
    int maxHealth = items_shop::ABTestConfigure::MaxHealthCameraManSuport();
    // A setting of zero or less would bring in an ally with no health, so it is logged and
    // replaced: -1 gives 500.
    if (maxHealth <= 0) {
        engine::Log::Warning("CameraMan: \"" + std::string(MaxHealthKey) + "\" is " + std::to_string(maxHealth) +
                             "; the ally gets " + std::to_string(DefaultMaxHealth));
        maxHealth = DefaultMaxHealth;
    }
    Health.Setup(static_cast<float>(maxHealth), static_cast<float>(maxHealth));
}

// Keeps three things in step: the agent runs, the walk animation plays and the body is kinematic
// while walking; standing still reverses all three.
void CameraMan::Walk(bool walking) {
    if (engine::NavMeshAgent* a = agent.Get()) a->isStopped = !walking;
    if (engine::Animator* animator = anim.Get()) animator->SetBool("Walk", walking);
    if (engine::Rigidbody* body = rig.Get()) body->SetIsKinematic(walking);
}

void CameraMan::UpdateAction() {
    if (!isAlive) return;
    if (ToiletEnemy* target = toiletTarget.Get())
        UpdateWithTarget(*target);
    else
        UpdateWithoutTarget();
}

void CameraMan::UpdateWithoutTarget() {
    engine::NavMeshAgent* a = agent.Get();
    timeFollow -= SlowUpdatePeriod;
    // The timer loses 0.5 per step and must drop below zero, so from 3 it fires on the seventh
    // step, after 3.5 s. The destination moves only then, which lets the ally finish a stretch
    // before the next one.
    if (timeFollow < 0) {
        timeFollow = 3;
        AIController* registry = Registry();
        toiletTarget.Reset(registry != nullptr ? registry->GetRandomEnemyInRange(GetTransform().Position(), TargetRange)
                                               : nullptr);
        posFree = PointNearPlayer();
        if (a != nullptr && a->IsOnNavMesh()) a->SetDestination(posFree);
    }
    const bool walking = a != nullptr && a->IsOnNavMesh() && a->RemainingDistance() > a->stoppingDistance;
    Walk(walking);
}

void CameraMan::UpdateWithTarget(ToiletEnemy& target) {
    engine::NavMeshAgent* a = agent.Get();
    const engine::Vector3 at = target.GetTransform().Position();
    if (a != nullptr && a->IsOnNavMesh()) a->SetDestination(at);
    // The aim point is brought to the ally's own height so it turns without tilting. LookAt is
    // skipped when the two points almost coincide, since no direction could be taken from them.
    engine::Vector3 flat{at.x, GetTransform().Position().y, at.z};
    if (glm::distance(flat, GetTransform().Position()) > 1e-4f) GetTransform().LookAt(flat);
    AIController* registry = Registry();
    // The replacement is used from the next step on; the rest of this step still works with the
    // dead target's position.
    if (!target.isAlive) {
        timeFollow = 3;
        toiletTarget.Reset(registry != nullptr ? registry->GetRandomEnemyInRange(GetTransform().Position(), TargetRange)
                                               : nullptr);
    }
    // Out of reach the step ends here, so neither the shot timer nor the search timer runs while
    // the ally is still approaching.
    if (a != nullptr && a->IsOnNavMesh() && a->RemainingDistance() > a->stoppingDistance) {
        a->isStopped = false;
        if (engine::Rigidbody* body = rig.Get()) body->SetIsKinematic(true);
        if (engine::Animator* animator = anim.Get()) animator->SetBool("Walk", true);
        return;
    }
    // Shots fall on whole steps: a wait of 1.2 goes 0.7, 0.2, -0.3 and fires on the third step,
    // after 1.5 s. The initial 0 fires on the first step within reach.
    timeShoot -= SlowUpdatePeriod;
    if (timeShoot < 0) {
        timeShoot = GetTimeShoot();
        if (engine::Animator* animator = anim.Get()) animator->CrossFadeInFixedTime("Attack", 0.1f);
        if (a != nullptr) a->isStopped = true;
    } else if (engine::Animator* animator = anim.Get()) {
        animator->SetBool("Walk", false);
    }
    if (engine::Rigidbody* body = rig.Get()) body->SetIsKinematic(false);
    timeFollow -= SlowUpdatePeriod;
    // Even a living target is given up when this timer runs out; if the search finds nobody, the
    // next step goes back to wandering.
    if (timeFollow < 0) {
        timeFollow = 3;
        toiletTarget.Reset(registry != nullptr ? registry->GetRandomEnemyInRange(GetTransform().Position(), TargetRange)
                                               : nullptr);
    }
}

float CameraMan::GetTimeShoot() {
    return RandomRange(0.5f, 2.0f);
}

void CameraMan::PlayHitFx() {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(nameSoundShoot, 0.5f);
    if (engine::GameObject* flash = fireFx.Get()) flash->SetActive(true);
    StartRoutine(HideFireAndHit(engine::Ref<CameraMan>(this)));
}

// Clearing isAlive first makes UpdateAction return at once, and the agent is disabled before the
// jump starts moving the transform.
void CameraMan::OnDie() {
    isAlive = false;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    const engine::Vector3 own = GetTransform().Position();
    engine::Vector3 from = own;
    if (const ToiletEnemy* target = toiletTarget.Get())
        from = target->GetTransform().Position();
    else if (const player::Player* body = PlayerBody())
        from = body->GetTransform().Position();
    const engine::Vector3 away = from - own;
    const float length = glm::length(away);
    // A killer at the ally's own position leaves a zero direction instead of a division by zero,
    // and the jump then ends where it began. Otherwise an ally at the origin facing a target at
    // (0, 0, 5) lands at (0, 0, -3).
    const engine::Vector3 direction = length > 1e-6f ? away / length : engine::Vector3{0};
    engine::Tweens::Jump(GetTransform(), own - 3.0f * direction, RandomRange(1, 3), 1, 1).SetEase(engine::Ease::Linear);
    if (engine::Animator* animator = anim.Get())
        animator->Play("Dead_" + std::to_string(engine::World::Current().random.Range(1, 3)));
    if (engine::Rigidbody* body = rig.Get()) body->SetIsKinematic(true);
    BaseCharacter::OnDie();
    if (engine::GameObject* blob = shadow.Get()) blob->SetActive(false);
    Invoke("RemoveCameraMan", 3);
}

void CameraMan::RemoveCameraMan() {
    if (AIController* registry = Registry()) registry->DeleteCameraMan(this);
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool);
    // The pool is asked first, so Despawn is called only for an ally it still counts as spawned.
    if (pool != nullptr && pool->IsSpawned(&GetTransform())) pool->Despawn(&GetTransform());
}

}  // namespace game::missions
