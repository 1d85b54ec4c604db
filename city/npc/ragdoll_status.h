#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "player/body/defence.h"
#include "player/body/hit_entity.h"
#include "vocabulary/city/faction.h"

namespace engine {
class Rigidbody;
}

namespace game::player {
class CharacterWaterSensor;
}

namespace game::city {

class RagdollDamageReciever;
class RagdollWakeUper;

// The health of a knocked-down body while it lies as a ragdoll: it keeps the owner's health,
// takes hits through hit boxes on selected bones, and after a pause asks its wake-up component
// (on the same object, under the ragdoll's hips) to stand the body up.
class RagdollStatus : public player::HitEntity {
public:
    static constexpr float WakeUpDelay = 2;
    static constexpr float HeadDamageMultiplier = 5.0f;
    static constexpr float DefaultDamageMultiplier = 1.0f;
    static constexpr std::string_view HeadName = "head";
    static constexpr std::string_view ChestName = "chest";
    static constexpr float ToSpecificBodyForceCounter = 1.5f;
    // The bones that get hit boxes, in this order.
    static constexpr std::array<std::string_view, 7> SourcedBonesNames = {
        "hips", "head", "chest", "upper_arm.L", "upper_arm.R", "shin.L", "shin.R"};

    using HitEntity::HitEntity;

    // Takes the owner's health, defence and faction, registers as a living ragdoll and puts hit
    // boxes on the sourced bones under rootObject (the chest also gets the sensor).
    void Init(float maxHp, float currentHp, const player::Defence& defence, engine::GameObject& rootObject,
              city::Faction faction);
    // When active: 2 s later the wake-up component starts standing the body up.
    void CheckWakeUpAbility();
    // Every rigid body of the ragdoll gets force as a velocity change, 1.5 times on the one hit.
    void ApplyForce(engine::Rigidbody* appliedBodyPart, engine::Vector3 force);
    // The owner's damage rules on the ragdoll's health; the wake-up component hears of it.
    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    // The owner dies at the hands of the last attacker; a non-player ragdoll is then finished.
    void OnDie() override;
    // Deep water: the wake-up component drowns the ragdoll.
    void Drowning(float waterDepth, float drowningDamageCounter) override;
    // Takes the ragdoll down: hit boxes removed, bodies forgotten, no longer living.
    void DeInit();
    // 0.2 s later asks the wake-up component to finish the body as dead.
    engine::Routine DeInitRagdoll();
    // The ragdoll's rigid bodies gathered at the binding (empty after DeInit).
    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }
    const std::vector<engine::Ref<RagdollDamageReciever>>& DamageRecievers() const { return damageRecievers; }

    engine::Ref<RagdollWakeUper> wakeUper;
    // The sensor template put on the chest bone (may be unset).
    engine::Prefab BoneSource;
    engine::Ref<player::CharacterWaterSensor> WaterSensor;
    engine::Ref<engine::GameObject> mainRootObject;

protected:
    // Set up by its binding, not at creation.
    void Start() override {}

private:
    engine::Routine WakeUpLater();
    void SetupBones(engine::GameObject& rootObject, city::Faction faction);

    std::vector<engine::Ref<RagdollDamageReciever>> damageRecievers;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    // The bodies found at a binding, listed into the room of the last one.
    std::vector<engine::Rigidbody*> foundBodies;
};

}  // namespace game::city
