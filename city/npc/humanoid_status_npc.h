#pragma once

#include <vector>

#include "city/npc/base_status_npc.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::player {
class CharacterWaterSensor;
}

namespace game::city {

class RagdollWakeUper;

// The status of a humanoid body: it drowns in deep water, turns attacks and kills by the player
// into crimes, and is replaced by a pooled ragdoll when it is knocked over or dies; a living
// ragdoll gets up again through its wake-up blender.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30;
    static constexpr float VelocityReduction = 5;
    static constexpr const char* HipsPath = "metarig/hips";

    using BaseStatusNPC::BaseStatusNPC;

    // The base set-up; the water sensor, when set, reports to this status.
    void Init() override;
    // Forgets its ragdoll and the water.
    void DeInit() override;
    void Drowning(float waterHight, float drowningDamageCounter) override;
    // An attack by the player's faction may be a crime.
    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    // A kill by the player is a crime; the body is left as a lifeless ragdoll.
    void OnDie() override;
    // Knocked over: a ragdoll that can get up while alive.
    void OnCollisionSpecific(const engine::Collision* collision) override;

    // Replaces the body by a ragdoll at its pose; nothing without a template or while one lies.
    virtual void ReplaceOnRagdoll(bool canWakeUp);
    // The same, with the impulse on the ragdoll's hips.
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::Vector3 forceVector);
    // A ragdoll that can get up when health is above 0; gives it out (null when none was made).
    virtual void ReplaceOnRagdoll(float health, engine::GameObject*& initedRagdoll);
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::GameObject*& initedRagdoll);
    // The hips of the current ragdoll, or null.
    engine::Transform* GetRagdollHips() const;

    engine::Ref<player::CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;
    engine::Prefab Ragdoll;
    float RagdollDestroyTime = 0;
    // The get-up blender's template.
    engine::Prefab RagdollWakeUper;
    bool IsTransformer = false;

    float LastWaterHeight = 0;
    engine::Ref<engine::GameObject> currentRagdoll;
    engine::Ref<city::RagdollWakeUper> currentWakeUper;
    engine::Vector3 ragdollStartVelocity{0};

protected:
    void Awake() override;

private:
    // Both main forms: the ragdoll gets up when canWakeUp.
    void MakeRagdoll(bool canWakeUp, engine::GameObject*& initedRagdoll);
    // The ragdoll takes the model's pose and layer, part by part; its bodies are gathered for the
    // start velocity.
    void CopyTransformRecurse(const engine::Transform& model, engine::GameObject& ragdoll,
                              std::vector<engine::Rigidbody*>& bodies) const;

    int smallDynamicLayerNumber = -1;
};

}  // namespace game::city
