#pragma once

#include "core/audio/audio_playback.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

// The names of the combat templates.
inline constexpr const char* kGlockPrefab = "Glock";
inline constexpr const char* kLauncherPrefab = "Launcher";
inline constexpr const char* kRocketPrefab = "Rocket";
inline constexpr const char* kTracerPrefab = "Tracer";
inline constexpr const char* kLaserBeamPrefab = "LaserBeam";
inline constexpr const char* kTargetDummyPrefab = "TargetDummy";
inline constexpr const char* kMinigunPrefab = "Minigun";
inline constexpr const char* kBlasterPrefab = "Blaster";
inline constexpr const char* kHomingLauncherPrefab = "HomingLauncher";
inline constexpr const char* kHomingRocketPrefab = "HomingRocket";

// The guns, projectiles, tracer and beam effects and the target dummy, as templates.
void RegisterWeaponPrefabs(engine::World& world);

// A vehicle's rocket launcher that never runs dry (the shop's launcher draws on the player's
// rockets), as its gun controller takes it from the pool.
struct MountedLauncher {
    const char* name;
    float damage;
    float attackDelay;
    float attackDistance;
    int cartridge;
    float rechargeDelay;
    float speedRate;
    game::core::AudioClip shot;
    game::core::AudioClip reload;
    bool muzzle = true;  // an empty "Muzzle" child at its origin
};
engine::GameObject& BuildMountedLauncher(const MountedLauncher& spec);

// The hero model's own weapons under its holders: bare fists and laser eyes.
engine::GameObject& BuildFists(engine::Transform& holder);
engine::GameObject& BuildLaserEyes(engine::Transform& holder);

}  // namespace content
