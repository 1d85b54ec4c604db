#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/city/faction.h"

namespace engine {
class Animator;
class AnimatorController;
class Transform;
}  // namespace engine

namespace game::player {
class Defence;
class HitEntity;
class Human;
}  // namespace game::player

namespace game::city {

class HumanoidStatusNPC;
class RagdollStatus;

enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

// Binds a knocked-down body to its ragdoll and owns the ragdoll's life: after a pause it blends
// the ragdoll into a get-up animation and hands control back to the body, or finishes the body
// as dead. A pooled component under the ragdoll's hips, next to the ragdoll's status.
class RagdollWakeUper : public engine::Behaviour {
public:
    static constexpr float getUpTransTime = 0.05f;
    static constexpr float ForceWakeupTime = 10;
    static constexpr float PushRigidbodiesRadius = 10;
    static constexpr float PushForce = 500;
    static constexpr float PeriodicDamage = 10;
    static constexpr float ResistTimeout = 3;

    // A bone of the ragdoll and its pose when the blend began, with the local pose the get-up
    // animation gives it (headless, the pose the ragdoll was laid out in at the binding).
    struct BodyPart {
        engine::Ref<engine::Transform> Transform;
        engine::Vector3 StoredPosition{0, 0, 0};
        engine::Quaternion StoredRotation{1, 0, 0, 0};
        engine::Vector3 AnimatedLocalPosition{0, 0, 0};
        engine::Quaternion AnimatedLocalRotation{1, 0, 0, 0};
    };

    using Behaviour::Behaviour;

    // Binds the knocked-down body: the ragdoll's status takes its health, defence and faction,
    // and 2 s later the ragdoll starts getting up.
    void Init(engine::GameObject& rootObject, float maxHp, float currentHp, const player::Defence& newDefence,
              Faction newFaction);
    // False: knocked down again (only while the get-up animation plays). True: starts getting up
    // (only while lying).
    void SetRagdollWakeUpStatus(bool wakeUp);
    // Takes the ragdoll down; with mainObjectDead the body is finished as dead (its death step
    // run when callOnDieEvent), else it stands up with the ragdoll's health. Nothing unbound.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);
    // The ragdoll was hurt: the player's body loses as much, anyone else is knocked down again.
    void OnHealthChange(float amount);
    // Deep water: an NPC's ragdoll floats at the height; the ragdoll dies and stops.
    void Drowning(float waterDepth);
    // The player's ragdoll stuck for over 10 s: pushes big objects off it, hurts it, and every
    // 3 s straightens its limbs halfway.
    void TryWakeup();
    // The owner stands where the ragdoll's hips lie.
    void PlaceEntityToRagdollPlace();
    // Marks the object as a ragdoll for explosions, once.
    static void SetupRagdollMark(engine::GameObject& object);
    // The blender the ragdoll carries, else one of the template from the pools placed under parent;
    // null when it carries none and there is no template or parent.
    static RagdollWakeUper* TakeFor(engine::GameObject& ragdoll, engine::Transform* parent,
                                    const engine::Prefab& wakeUperTemplate);

    player::HitEntity* OriginHitEntity() const { return mainHitEntity.Get(); }
    bool IsPlayer() const { return static_cast<bool>(mainHuman); }

    float BlendTime = 0.5f;
    int32_t RayLayerMask = 1;
    std::shared_ptr<const engine::AnimatorController> WakeUpAnimController;
    float WakeUpFromChestAnimLength = 1;
    float WakeUpFromBackAnimationLength = 1;

    RagdollState CurrentState = RagdollState::Ragdolled;
    float rdEndTime = -100;
    engine::Vector3 rdHipPosition{0, 0, 0};
    engine::Vector3 rdHeadPosition{0, 0, 0};
    engine::Vector3 rdFeetPosition{0, 0, 0};
    std::vector<BodyPart> bodyParts;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> rootTransform;
    engine::Ref<engine::GameObject> mainObject;
    engine::Ref<player::HitEntity> mainHitEntity;
    engine::Ref<player::Human> mainHuman;
    engine::Ref<HumanoidStatusNPC> humanoidNPC;
    float currentReplaceTime = 0;
    engine::Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
    // The number of the "BigDynamic" layer, looked up when a blender is created.
    int BigDynamicLayerNumber = -1;

protected:
    void Awake() override;
    // The blend into the get-up animation, after all updates.
    void LateUpdate() override;

private:
    engine::Routine ReplaceOnNpcWithDelay(float time);
    // The get-up animation takes the bones: each part back in its animated local pose.
    void PoseAnimated();
    void AlignRoot();
    engine::Transform* Bone(int bone) const;

    // The bones still to list at a knock-down, kept so that each knock-down lists into the room
    // of the last.
    std::vector<engine::Transform*> pendingBones;
};

}  // namespace game::city
