#pragma once

#include <memory>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/tween/tween.h"
#include "missions/invasion/base_character.h"
#include "missions/invasion/toilet_enemy_state_type.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions {

class ChangeMat;
class HealthBar;
class ToiletEnemyState;
struct ToiletEnemyStates;

// The toilet-headed enemy of the invasion: it picks the player or an allied camera man, walks
// up on the navigation mesh, strikes at close range and dies into a knocked-back body or a
// broken toilet. In the invasion plain enemies patrol the sidewalks until provoked.
class ToiletEnemy : public BaseCharacter {
public:
    static constexpr float SlowUpdatePeriod = 0.5f;
    // The player this close provokes a patrolling enemy.
    static constexpr float kTriggerDistance = 25;
    // A target farther than this gives way to the player; growls are heard this near.
    static constexpr float kTargetRange = 50;
    // Plain enemies this far from the player leave when out of the live sectors.
    static constexpr float kRemoveDistance = 100;
    // Seconds a hit keeps a patrolling enemy angry.
    static constexpr float kReceiveDamageSeconds = 5;

    explicit ToiletEnemy(engine::GameObject& owner);
    ~ToiletEnemy() override;

    // Shared by all toilet enemies of the World: the director's mode and the player's body.
    static void SetSpawnType(ToiletSpawnerManager::SpawnType type);
    static ToiletSpawnerManager::SpawnType SpawnType();
    static engine::Transform* playerTransform();

    // Each time the enemy is taken from the pool (the registry's AddEnemy calls it).
    virtual void Initialize();
    // The enemy's step, every 0.5 s.
    virtual void UpdateAction();
    // The attack timer ran out: a fresh timer and target.
    virtual void ResetTimeAttack();

    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;
    // The strike of the attack animation.
    void PlayHitFx() override;

    // Picks a target: with one chance in numRand an ally, else the player; an ally beyond
    // 50 m gives way to the player.
    void SetTarget(int numRand);
    // Removal without death: back to the pool at once. The alive flag stays set.
    void Destroy();
    // The growl while chasing.
    void PlaySound();
    bool CheckTriggerAttackByDistance() const;
    bool IsTriggeredAttack() const;

    // What the states read and write.
    player::HitEntity* GetTarget() const { return target.Get(); }
    engine::Animator* GetAnimator() const { return anim.Get(); }
    engine::NavMeshAgent* GetAgent() const { return agent.Get(); }
    engine::Vector3 GetStartPosition() const { return startPosition; }
    float GetTimeAttack() const { return timeAtk; }
    void SetTimeAttack(float value) { timeAtk = value; }
    float GetStoppingDistance() const { return stoppingDistance; }
    engine::Rigidbody* GetRigidbody() const { return rig.Get(); }
    void SetStateType(ToiletEnemyStateType type) { stateType = type; }
    ToiletEnemyStateType StateType() const { return stateType; }
    bool IsTriggerAttackByReceiveDamage() const { return isTriggeredAttackByReceiveDamage; }
    bool IsTriggeredAttackByDistance() const { return isTriggeredAttackByDistance; }
    void SetTriggerAttackByDistance(bool value) { isTriggeredAttackByDistance = value; }
    void SetTriggerAttackByReceiveDamage(bool value) { isTriggeredAttackByReceiveDamage = value; }
    ToiletEnemyState* currentState() const { return currentState_; }
    ToiletEnemyStates* states() const { return states_.get(); }
    // Leaves the current state for s.
    void SwitchState(ToiletEnemyState& s);
    // Turns the body toward a point on the ground plane.
    void FaceTo(engine::Vector3 point);
    // The current level of the spawn director (0 without one).
    static int Level();

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<player::HitEntity> target;
    bool isAlive = false;
    float stoppingDistance = 0;
    float timeSound = 3;
    int damage = 3;
    int currDamage = 0;
    engine::Ref<engine::Transform> bloodPoint;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::GameObject> shadow;
    engine::Tween tween;
    bool isBoss = false;
    engine::Ref<HealthBar> healthBar;
    float timeAtk = 5;
    bool couldNotBeBroke = false;
    engine::Ref<ChangeMat> changeMat;
    engine::Vector3 startPosition{0};
    bool isTriggeredAttackByDistance = false;
    bool isTriggeredAttackByReceiveDamage = false;
    float triggerReceiveAttackedCountdown = 0;
    ToiletEnemyStateType stateType = ToiletEnemyStateType::None;
    engine::Ref<interface::MarkForMiniMap> mark;

protected:
    void Awake() override;
    void FixedUpdate() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    // The main collider, when the entity has one, is switched with the body.
    void EnableMainCollider(bool enabled);
    // The knock-back jump away from the player's body.
    static void KnockBack(engine::Transform& body, engine::Vector3 from);
    // A kill by the player reaches the running extra mission.
    static void ReportKill(bool boss);

    core::SlowUpdateProc slowUpdateProc;

private:
    ToiletEnemyState* currentState_ = nullptr;
    std::unique_ptr<ToiletEnemyStates> states_;
};

// A toilet enemy with a camera head: its strike lands 0.2 s after a muzzle flash.
class CameraToiletHead : public ToiletEnemy {
public:
    static constexpr float kShotDelay = 0.2f;

    explicit CameraToiletHead(engine::GameObject& owner) : ToiletEnemy(owner) {}

    void PlayHitFx() override;
    void UpdateAction() override;
    void ResetTimeAttack() override;

    engine::Ref<engine::GameObject> fireFx;

private:
    engine::Routine DelayedHit();
};

}  // namespace game::missions
