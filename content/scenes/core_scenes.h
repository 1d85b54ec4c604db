#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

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

// Objects one part builds and others find by name.
// The city's root: the streets' parts place everything of the city under it.
inline constexpr const char* kCity = "City";
// The city's ground, under kCity: its size is the city's.
inline constexpr const char* kCityGround = "Ground";
// The camera the player sees through.
inline constexpr const char* kMainCamera = "Main Camera";
// The HUD's in-game panel and its on-foot controls, where the controls' parts put theirs.
inline constexpr const char* kHudGame = "Game";
inline constexpr const char* kOnGroundControls = "OnGroundControls";
inline constexpr const char* kOnFlyControls = "OnFlyControls";

// Templates of the pools, registered with the pools' part and named by the parts that use them.
inline constexpr const char* kExplosionTemplate = "Explosion";
inline constexpr const char* kExplosionFxTemplate = "ExplosionFx";
inline constexpr const char* kMoneyPickupTemplate = "MoneyPickup";
inline constexpr const char* kEnergyPickupTemplate = "EnergyPickup";
// One ammunition pickup per type, named this followed by the type's name ("BulletsPickup_mm9").
inline constexpr const char* kBulletsPickupTemplatePrefix = "BulletsPickup_";
inline constexpr const char* kPointSoundTemplate = "PointSound";
inline constexpr const char* kPointSound3DTemplate = "PointSound3D";
inline constexpr const char* kAmbientPointTemplate = "AmbientPoint";

class SceneParts;

// An object of the city's HUD by its path under the HUD's game area ("RadioPanel",
// "RadioPanel/RadioLogo"), found also while hidden; null before the HUD is built.
engine::GameObject* HudObject(std::string_view path);

// Each subsystem adds the parts it places in the scenes, from its own file.
// Core: the scenes' own managers and loaders ("Game", "Menu", "PerformanceDetecting",
// "VuvuzoRazuder"), the main-thread queue kept across them, quality.
void RegisterCoreParts(SceneParts& parts);
void RegisterGameSceneParts(SceneParts& parts);
void RegisterMenuParts(SceneParts& parts);
void RegisterPerformanceDetectingParts(SceneParts& parts);
void RegisterMiniGameParts(SceneParts& parts);
// Core world: pools and their templates, explosions, the props' manager, sectors and the stash.
void RegisterWorldParts(SceneParts& parts);
// Core audio: sound tables, radio, ambient zones, the underwater effect, the menu's music.
void RegisterAudioParts(SceneParts& parts);
// Player: the wallet (in every scene, kept across them), levels with their panel and effect, the
// upgrade table, the water along the north edge and the hero at its start point.
void RegisterPlayerParts(SceneParts& parts);
// City: factions and the entity registry, the streets, the props and respawn points along them.
void RegisterCityParts(SceneParts& parts);
// Interface: the HUD canvas and its panels, the teleport cover over them.
void RegisterInterfaceParts(SceneParts& parts);
// Controls: cameras, the camera and input managers, the on-foot controls, the blood overlay.
void RegisterControlsParts(SceneParts& parts);
// The weapons' managers, catalogue and HUD, the hero's weapon links and the practice dummies.
void RegisterCombatParts(SceneParts& parts);
// Vehicles: the controls area's panels with the get-in, get-out and metro buttons, the parked
// car and the low wall up the street, the interactions manager wired to the HUD.
void RegisterVehicleParts(SceneParts& parts);
// The helicopter panel's controls and the helicopter parked by the third port.
void RegisterAircraftParts(SceneParts& parts);
// The garage by the quay: its manager, the respawner of the player's garage vehicle and the bay
// it stands in; and the tank parked up the street from it.
void RegisterGarageParts(SceneParts& parts);
// People: the pedestrians walking the sidewalks of the hero's street.
void RegisterPeopleParts(SceneParts& parts);
void RegisterTrafficParts(SceneParts& parts);
// Ads: the ad facade, its networks, hubs and callback queue, kept from the first scene on.
void RegisterAdsParts(SceneParts& parts);
// Heroes: the ability items, the skill and kick buttons, the skills' effect pool.
void RegisterHeroParts(SceneParts& parts);
// Quests: the quest hub with the city's quest text, its start and task points, the container of
// the quests' map marks, the countdown and the combo meter.
void RegisterQuestParts(SceneParts& parts);
// The quests' interface: the countdown's text, the quest panel with the arrow setting, the reward
// and offer panel, the time help, the direction arrow, and the spontaneous quests with their timer.
void RegisterQuestInterfaceParts(SceneParts& parts);
// The item catalogue with the shop, equipment and sales managers, and the shop's HUD widgets.
void RegisterShopParts(SceneParts& parts);
// Invasion: the toilet-enemy mode's spawn director (installed by the mode root as
// kToiletSpawnerModule), the allies' templates in "ToiletNodePool" and the allies button.
inline constexpr const char* kToiletSpawnerModule = "ToiletSpawnerModule";
void RegisterInvasionDirectorParts(SceneParts& parts);
// Extra missions: the ladder of levels and the play log (menu, kept across scenes), the in-run
// panel and the result layer of the city.
void RegisterExtraMissionParts(SceneParts& parts);
// Missions: the manager with the city's missions, their start triggers and map marks, the
// mission windows and boss bar on the HUD, and the roof arena scene loaded over the city.
void RegisterMissionParts(SceneParts& parts);
// Invasion: the enemy, boss, rocket and effect templates of "ToiletNodePool", and the HUD's wave
// banners.
void RegisterInvasionEnemyParts(SceneParts& parts);

// Data assets the parts share, made once per World.
std::shared_ptr<game::core::PdoConfiguration> PropConfiguration(engine::World& world);
std::shared_ptr<game::player::UpgradeList> UpgradeTable(engine::World& world);

}  // namespace content
