#pragma once

#include <memory>

namespace engine {
class World;
}

namespace game::core {
class PdoConfiguration;
}
namespace game::player {
class UpgradeList;
}

namespace content {

// The front end's loading panel: built with the menu, it survives into the city, whose scene
// switcher loads through it.
inline constexpr const char* kLoadingCanvas = "LoadingCanvas";

class SceneParts;

// Each subsystem adds the parts it places in the scenes, from its own file.
// Core: the scenes' own managers and loaders ("Game", "Menu", "PerformanceDetecting",
// "VuvuzoRazuder"), quality.
void RegisterCoreParts(SceneParts& parts);
void RegisterGameSceneParts(SceneParts& parts);
void RegisterMenuParts(SceneParts& parts);
void RegisterPerformanceDetectingParts(SceneParts& parts);
void RegisterMiniGameParts(SceneParts& parts);
// Core world: pools and their templates, explosions, the props' manager, sectors and the stash.
void RegisterWorldParts(SceneParts& parts);
// Core audio: sound tables, radio, ambient zones, the underwater effect, the menu's music.
void RegisterAudioParts(SceneParts& parts);
// Player: the wallet (in every scene, kept across them), levels, the upgrade table, the water
// along the north edge and the hero at its start point.
void RegisterPlayerParts(SceneParts& parts);
// City: factions and the entity registry, the streets, the props and respawn points along them.
void RegisterCityParts(SceneParts& parts);
// Interface: the HUD canvas and its panels.
void RegisterInterfaceParts(SceneParts& parts);
// Controls: cameras, the camera and input managers, the on-foot controls, the blood overlay.
void RegisterControlsParts(SceneParts& parts);
// The weapons' managers, catalogue and HUD, the hero's weapon links and the practice dummies.
void RegisterCombatParts(SceneParts& parts);

// Data assets the parts share, made once per World.
std::shared_ptr<game::core::PdoConfiguration> PropConfiguration(engine::World& world);
std::shared_ptr<game::player::UpgradeList> UpgradeTable(engine::World& world);

}  // namespace content
