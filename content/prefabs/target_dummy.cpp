/*
 * Waits for its status to report death, then tips the dummy over and turns its collider off.
 */
#include "content/prefabs/target_dummy.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "player/body/hit_entity.h"

namespace content {

void TargetDummy::Start() {
    if (game::player::HitEntity* entity = status.Get()) died = entity->DiedEvent.Join([this] { LieDown(); });
}

void TargetDummy::LieDown() {
    // A second death must not tilt and raise it again.
    if (down) return;
    down = true;
    engine::Transform& t = GetTransform();
    // Multiplied on the right, the turn is about the dummy's own x axis, whatever its yaw.
    t.SetRotation(t.Rotation() * engine::Euler(-90, 0, 0));
    t.SetPosition(t.Position() + engine::Vector3(0, 0.35f, 0));
    // A fallen dummy is no obstacle.
    if (auto* collider = GetGameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace content
