/*
 * Start records the parent and the rest distance to it; Update then first limits the speed
 * relative to the main body and afterwards the distance to the parent.
 */
#include "city/activities/rigid_body_slow_down.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game::city {

void RigidBodySlowDown::Start() {
    rigidbody = GetComponent<engine::Rigidbody>();
    parrantTransform = GetTransform().Parent();
    if (auto* parent = parrantTransform.Get())
        StartDistanceToParant = glm::distance(GetTransform().Position(), parent->Position());
}

void RigidBodySlowDown::Update() {
    auto* body = rigidbody.Get();
    auto* main = MainRigidbody.Get();
    // Past the limit the main velocity is taken over whole, not clamped: with MaxSpeed 3, a
    // difference of 4 drops to 0.
    if (body != nullptr && main != nullptr && glm::length(main->Velocity() - body->Velocity()) > MaxSpeed)
        body->SetVelocity(main->Velocity());

    auto* parent = parrantTransform.Get();
    if (parent == nullptr) return;
    const engine::Vector3 from = parent->Position();
    const engine::Vector3 at = GetTransform().Position();
    distanceToParrant = glm::distance(at, from);
    if (distanceToParrant <= 1.5f * StartDistanceToParant) return;
    if (body != nullptr) body->Sleep();
    const engine::Vector3 offset = at - from;
    const float length = glm::length(offset);
    // With a rest distance of 2, an offset of 4 passes the limit of 3 and is shortened to 2.
    GetTransform().SetPosition(length > 0 ? from + offset / length * StartDistanceToParant : from);
    if (body != nullptr) body->WakeUp();
}

}  // namespace game::city
