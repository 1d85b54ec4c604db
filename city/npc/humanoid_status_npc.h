#pragma once

#include "city/npc/base_status_npc.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::city {

class RagdollStatus;

// The damageable status of a humanoid NPC, which can be knocked down as a ragdoll.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    using BaseStatusNPC::BaseStatusNPC;

    // Replaces the NPC by a pooled ragdoll at its pose whose hips are thrown with the force;
    // nothing without a ragdoll template or while it already lies as one.
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::Vector3 forceVector);
    // Knocks the NPC down as a ragdoll that may stand up, with that health; gives the ragdoll out
    // (null when none was made).
    virtual void ReplaceOnRagdoll(float health, engine::GameObject*& initedRagdoll);
    // The child "metarig/hips" of the current ragdoll, or null.
    engine::Transform* GetRagdollHips() const;

    bool Ragdollable = true;
    // The ragdoll template taken from the pools.
    engine::Prefab RagdollPrefab;
    // How long a lifeless ragdoll lies before it goes back (0: until something else returns it).
    float RagdollDestroyTime = 0;
    engine::Ref<engine::GameObject> currentRagdoll;
    bool canWakeUp = true;
    // The water surface the body last drowned under.
    float LastWaterHeight = 0;
};

}  // namespace game::city
