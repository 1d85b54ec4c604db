#pragma once

#include <string>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "missions/invasion/base_character.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game::missions {

class ToiletEnemy;

// The allied soldier beside the player: wanders near the player, takes the first plain enemy
// within 10 m, walks up to it and shoots it. Its kills carry no owner, so they earn nothing.
class CameraMan : public BaseCharacter {
public:
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr const char* MaxHealthKey = "max_health_camera_man_suport";
    static constexpr int DefaultMaxHealth = 500;
    static constexpr float TargetRange = 10;
    static constexpr float ShotDamage = 10;

    explicit CameraMan(engine::GameObject& owner);

    // Each enable: alive, health from the stored setting, a wandering point near the player.
    void Initialize();
    // The ally's step, every 0.5 s.
    void UpdateAction();
    // The shot, from the attack animation's event.
    void PlayHitFx() override;
    // Seconds to the next shot: 0.5 to 2.
    virtual float GetTimeShoot();
    // Knocked back, dead animation, removed 3 s later.
    void OnDie() override;
    // Unregisters and goes back to the pool.
    void RemoveCameraMan();

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Rigidbody> rig;
    bool isAlive = false;
    engine::Ref<ToiletEnemy> toiletTarget;
    engine::Vector3 posFree{0};
    float timeFollow = 3;
    engine::Ref<engine::GameObject> fireFx;
    float timeShoot = 0;
    std::string nameSoundShoot;
    engine::Ref<engine::GameObject> shadow;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void UpdateWithoutTarget();
    void UpdateWithTarget(ToiletEnemy& target);
    void Walk(bool walking);
    engine::Vector3 PointNearPlayer();

    core::SlowUpdateProc slowUpdateProc;
};

}  // namespace game::missions
