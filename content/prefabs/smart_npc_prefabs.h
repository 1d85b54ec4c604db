#pragma once

namespace engine {
class World;
}

namespace content {

// The fighting NPC's controller template with its animator and weapon handler, and the weapon
// sets NPCs carry into a fight (named by their links' UsingWeapons).
inline constexpr const char* kArmedSmartControllerTemplate = "ArmedSmartHumanoidController";
inline constexpr const char* kNpcPistolWeaponsTemplate = "NpcPistolWeapons";
inline constexpr const char* kNpcKnifeWeaponsTemplate = "NpcKnifeWeapons";
inline constexpr const char* kNpcPistolFistsWeaponsTemplate = "NpcPistolFistsWeapons";
inline constexpr const char* kNpcFistsWeaponsTemplate = "NpcFistsWeapons";
inline constexpr const char* kSmartNpcAnimator = "animators/smart_npc";
// The layer of a fighting NPC's sight: it meets bodies, people and cars, never other sensors.
inline constexpr const char* kNpcSightLayer = "NpcSight";

void RegisterSmartNpcPrefabs(engine::World& world);
// Lets the sight layer meet only what an NPC can take for a target.
void ConfigureNpcSightLayer();

}  // namespace content
