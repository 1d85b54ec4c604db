#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The player's prefabs: "PlayerRig" (the hero's body with its controllers, collider, surface
// sensor and hero loader, tagged "Player"), "Hero0" (the hero model the loader puts into the
// rig), "PlayerRagdoll" (the body's ragdoll) and "RagdollWakeUper" (the get-up component a
// ragdoll takes from the pools).
void RegisterPlayerPrefabs(engine::World& world);

// Places the rig at the start point, looking along yaw (degrees), with the managers that own it
// (player manager, vehicle interactions, death manager); the player manager loads the hero and
// initialises the body at once. The scene needs a pool manager for the ragdoll's get-up
// component. Returns the body.
engine::GameObject& BuildPlayer(engine::Vector3 start, float yaw);

}  // namespace content
