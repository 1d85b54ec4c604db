#pragma once

#include <memory>
#include <vector>

#include "city/factions/faction.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"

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

class RagdollStatus;

enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

// Binds a knocked-down body to its ragdoll: after a pause it blends the ragdoll into a get-up
// animation and hands control back to the body, or finishes the body as dead. Sits under the
// ragdoll's hips, next to the ragdoll's status.
class RagdollWakeUper : public engine::Behaviour {
public:
    static constexpr float getUpTransTime = 0.05f;

    // A bone of the ragdoll and its pose when the blend began, with the local pose the get-up
    // animation gives it (headless, the pose the ragdoll was laid out in).
    struct BodyPart {
        engine::Ref<engine::Transform> Transform;
        engine::Vector3 StoredPosition{0, 0, 0};
        engine::Quaternion StoredRotation{1, 0, 0, 0};
        engine::Vector3 AnimatedLocalPosition{0, 0, 0};
        engine::Quaternion AnimatedLocalRotation{1, 0, 0, 0};
    };

    using Behaviour::Behaviour;

    // Binds the body's entity and the ragdoll's status; the ragdoll becomes a living one.
    void Bind(player::HitEntity* body, RagdollStatus* ragdoll);
    // Binds the knocked-down body: the ragdoll's status takes its health, defence and faction,
    // and the ragdoll will stand the body up again.
    void Init(engine::GameObject& rootObject, float maxHp, float currentHp, const player::Defence& newDefence,
              Faction newFaction);
    // False: knocked down again (while the get-up animation plays). True: starts getting up.
    void SetRagdollWakeUpStatus(bool wakeUp);
    // Takes the ragdoll down; with mainObjectDead the body is finished as dead (its death step
    // run when callOnDieEvent), else it stands up with the ragdoll's health.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);
    player::HitEntity* OriginHitEntity() const { return originHitEntity.Get(); }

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
    engine::Ref<player::HitEntity> originHitEntity;
    engine::Ref<player::Human> mainHuman;
    engine::Ref<RagdollStatus> ragdollStatus;
    float currentReplaceTime = 0;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;

protected:
    // The blend into the get-up animation, after all updates.
    void LateUpdate() override;

private:
    engine::Routine ReplaceOnNpcWithDelay(float time);
    // The get-up animation takes the bones: each part back in its animated local pose.
    void PoseAnimated();
    void AlignRoot();
    engine::Transform* Bone(int bone) const;
};

}  // namespace game::city
