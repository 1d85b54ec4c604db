/*
 * Awake collects the rigid bodies of the object and its children, inactive ones included, and each
 * enable gives those still there one downward impulse.
 */
#include "missions/invasion/ragdoll.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace game::missions {

void Ragdoll::Awake() {
    for (engine::Rigidbody* body : GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        rigidbodies.emplace_back(body);
}

void Ragdoll::OnEnable() {
    for (const engine::Ref<engine::Rigidbody>& r : rigidbodies)
        if (engine::Rigidbody* body = r.Get())
            body->AddForce(engine::Vector3(0, -kDownImpulse, 0), engine::ForceMode::Impulse);
}

}  // namespace game::missions
