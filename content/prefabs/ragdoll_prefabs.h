#pragma once

namespace engine {
class World;
}

namespace content {

// The NPC ragdolls: "PedestrianRagdoll", "CopRagdoll" and "GangRagdoll" (a human skeleton with
// bodies and joints, its animator for the get-up clips, and under its hips the get-up blender
// with the ragdoll's status and water sensor), the blender alone as "NpcRagdollWakeUper" (for
// ragdolls without their own), and the chest sensor "RagdollChestSensor" that lets fighters see
// a lying body.
inline constexpr const char* kPedestrianRagdollTemplate = "PedestrianRagdoll";
inline constexpr const char* kCopRagdollTemplate = "CopRagdoll";
inline constexpr const char* kGangRagdollTemplate = "GangRagdoll";
inline constexpr const char* kNpcRagdollWakeUperTemplate = "NpcRagdollWakeUper";
inline constexpr const char* kRagdollChestSensorTemplate = "RagdollChestSensor";

void RegisterRagdollPrefabs(engine::World& world);

}  // namespace content
