#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"
#include "player/body/attack_state.h"
#include "player/movement/animation_controller.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::player {
class HitEntity;
}

namespace game::city {

class BaseNPC;

// Turns the fighting NPC's wanted move and attack into motion of its body: turning, keeping it
// on the ground, friction, air control and the animator's parameters, whose root motion then
// moves the body. Also the driver's get-out animation, the head's look-at and the robots' smash.
class SmartHumanoidAnimationController : public engine::Behaviour {
public:
    // What the controller wants this frame.
    struct Input {
        engine::Vector3 CamMove{0, 0, 0};
        engine::Vector3 InputMove{0, 0, 0};
        engine::Vector3 LookPos{0, 0, 0};
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        const player::AttackState* AttackState = nullptr;
    };

    // Orders ray hits nearest first.
    struct RayHitComparer {
        bool operator()(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
            return a.distance < b.distance;
        }
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 5;
    static constexpr float AirSpeed = 6;
    static constexpr float AirControl = 2;
    static constexpr float AnimSpeedMultiplier = 1;

    explicit SmartHumanoidAnimationController(engine::GameObject& owner);

    // Takes the NPC's animator, rigid body, model collider and transform.
    void Init(BaseNPC& controlledNPC);
    // Gives gravity and root motion back to the body and forgets it.
    void DeInit();
    // The frame step; nothing without an animator.
    void Move(const Input& newInput);

    // The forced get-out pose holds the NPC in place.
    bool CantMove() const;
    // Starts the get-out animation for that vehicle kind, forced or as a corpse.
    void StartInCar(vehicles::VehicleType vehicleType, bool force, bool driverDead);
    // The robot's ground smash one metre ahead, sparing the ignored objects.
    void Smash(player::HitEntity* owner, const std::vector<engine::GameObject*>& ignored);
    // A player or robot within 5 m ahead (at 3 m height) on the target manager's shooting mask.
    bool HasRobotInFront() const;

    engine::Transform* LookTarget() const { return lookTarget.Get(); }
    void SetLookTarget(engine::Transform* target) { lookTarget.Reset(target); }

    bool OnGround() const { return onGround; }
    float TurnAmount() const { return turnAmount; }
    float ForwardAmount() const { return forwardAmount; }
    float StrafeAmount() const { return strafeAmount; }
    engine::Animator* ControlledAnimator() const { return controlledAnimator.Get(); }

    float AutoTurnThresholdAngle = 100;
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;
    float MovingTurnSpeed = 360;
    float MoveSpeedMultiplier = 1;
    int32_t GroundLayerMask = 1;
    float GroundStickyEffect = 1;
    engine::PhysicMaterial ZeroFrictionMaterial{0, 0, 0, engine::PhysicMaterialCombine::Minimum,
                                                engine::PhysicMaterialCombine::Average};
    engine::PhysicMaterial HighFrictionMaterial{1, 1, 0, engine::PhysicMaterialCombine::Maximum,
                                                engine::PhysicMaterialCombine::Average};
    float GravityMultiplier = 2;
    player::LookAtWeights LookAtWeights;
    // Raised on landing with the vertical speed (nothing in the city joins it yet).
    engine::Event<float> OnFallImpactCallback;
    engine::Prefab SmashPrefab;
    // The body's own animator, for the get-out animation before any fight took the body.
    engine::Ref<engine::Animator> NPCAnimator;

private:
    void OnAnimatorMove();
    void OnAnimatorIK();
    void ConvertInput();
    void TurnTowardsLookPos();
    void ApplyExtraTurnRotation();
    void CheckGround();
    void SetFriction();
    void HandleVelocity();
    void UpdateAnimator();
    engine::Animator* AnyAnimator() const;

    engine::Ref<engine::Animator> controlledAnimator;
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<engine::Transform> rootTransform;
    engine::Ref<engine::Transform> lookTarget;
    Input input;
    RayHitComparer rayHitComparer;
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 lookPos{0, 0, 0};
    float turnAmount = 0;
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = false;
    std::vector<engine::RaycastHit> groundHits;
    std::array<engine::RaycastHit, 5> currentHits{};

    int32_t forwardHash, turnHash, onGroundHash, strafeHash, strafeDirHash, isMovingHash, doMeleeHash, meleeHash,
        meleeWeaponTypeHash, doSmashHash, rangedWeaponTypeHash, rangedWeaponShootHash, rangedWeaponRechargeHash,
        forceGetHash, startInCarHash, deadInCarHash, vehicleTypeHash;
};

}  // namespace game::city
