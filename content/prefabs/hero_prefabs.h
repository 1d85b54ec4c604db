#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "combat/heroes/player_characters.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The four heroes: their models ("HeroWeaver", "HeroVanguard", "HeroNightclaw", "HeroLadyWolf",
// each the rig's model "Hero0" with its hand mount, clothing anchors and rope hook), their
// twenty skill templates (named after the skills' classes), the skills' pooled effects and
// Weaver's clone.
void RegisterHeroPrefabs(engine::World& world);

// The hero list in both sets, heroes 0 to 3 in the order above.
game::combat::PlayerCharacters HeroCharacters();

// The skills' effects and how many of each the city's "FxSkillPool" makes ahead.
struct SkillFxEntry {
    const char* name;
    int preload;
};
std::span<const SkillFxEntry> SkillEffects();

// The layer of the hero's trigger volumes (the kick's reach, the beams, the aura); it sees
// bodies, people and props but not the city's static layers or the water.
inline constexpr const char* kHeroTriggerLayer = "HeroTrigger";
void ConfigureHeroTriggerLayer();
// What the skills' area queries see.
int32_t SkillVictimLayers();

// Adds to a rig being built: the skill root (off until the skills are made), the kick's
// trigger volume with its kick (off until the ability is equipped), the clothing anchors, and
// the hero list for the loader.
void AddHeroRigParts(engine::GameObject& body);

// Wires the HUD's five skill buttons, weapon-swap button and kick button to the rig's skill
// controller and kick (while the scene is built, before they wake).
void WireHeroHud(engine::GameObject& body);

// Names of the HUD's skill and kick controls.
inline constexpr const char* kSkillButtonPrefix = "SkillButton";  // followed by 1 to 5
inline constexpr const char* kSwapWeaponButton = "SwapWeaponButton";
inline constexpr const char* kAimIcon = "AimIcon";
inline constexpr const char* kSuperKickButton = "SuperKickButton";

// The ability items' identifiers in the catalogue.
inline constexpr int32_t kSuperFlyItem = 9001;
inline constexpr int32_t kRopeItem = 9002;
inline constexpr int32_t kSuperKickItem = 9003;
inline constexpr int32_t kWallClimbItem = 9004;
inline constexpr int32_t kSuperLandingItem = 9005;

}  // namespace content
