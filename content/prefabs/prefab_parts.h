#pragma once

#include <cstdint>
#include <string>

#include "engine/math/types.h"

namespace engine {
struct AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace game::city {
class RagdollWakeUper;
}

namespace game::player {
class CharacterWaterSensor;
}

namespace content {

// The pieces the body prefabs (the hero, the city's people, their ragdolls and seated drivers)
// are put together from.

// The number of the named layer; 0 for a name the layer table does not hold.
int LayerOf(const char* name);
// What bodies stand on, climb against and look for the ground in.
int32_t GroundLayers();
// An empty child at the local position.
engine::GameObject& Child(engine::Transform& parent, const std::string& name, engine::Vector3 local);
// An empty child at the local position, turned by the yaw (degrees).
engine::GameObject& Under(engine::GameObject& parent, const std::string& name, engine::Vector3 local, float yaw = 0);
// The mixer's clip of that name, added with the length when it has none yet.
const engine::AudioClip* Clip(const std::string& name, float length);
// A small water trigger at the local position; deep water drowns whoever it reports to.
game::player::CharacterWaterSensor& AddWaterSensor(engine::Transform& parent, engine::Vector3 local);
// The get-up blender of a ragdoll on the human skeleton: the get-up clips and their lengths,
// and the ground it stands the body on.
game::city::RagdollWakeUper& AddWakeUper(engine::GameObject& object);

// The get-up clips' lengths, from the back and from the chest (seconds).
inline constexpr float kGetUpFromBackLength = 1.2f;
inline constexpr float kGetUpFromChestLength = 1.0f;

}  // namespace content
