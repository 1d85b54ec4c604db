#include "content/content.h"
#include "ads/bridges/ads_admob_my_hub.h"

#include "content/picture/picture_kinds.h"
#include "content/prefabs/aircraft.h"
#include "content/prefabs/boss_prefabs.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/hero_prefabs.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/player_rig.h"
#include "content/prefabs/police_prefabs.h"
#include "content/prefabs/ragdoll_prefabs.h"
#include "content/prefabs/smart_npc_prefabs.h"
#include "content/prefabs/tank.h"
#include "content/prefabs/traffic_driver_prefabs.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/persistence/base_profile.h"
#include "core/scenes/constants.h"
#include "engine/core/world.h"
#include "engine/platform/native_ad_plugin.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "interface/minimap/mini_map.h"

namespace content {

const char* DataDirectory() {
    return BRANNIC_CONTENT_DIR;
}

const char* FirstScene() {
    // The first run measures the device; every later run goes straight to the menu.
    using game::core::BaseProfile;
    using game::core::Constants;
    bool detected = BaseProfile::HasKey("PerformanceDetected") &&
                    BaseProfile::ResolveValueWitoutDefault<bool>("PerformanceDetected").value_or(false);
    return Constants::SceneName(detected ? Constants::Scenes::Menu : Constants::Scenes::PerformanceDetecting);
}

void Register(engine::World& world) {
    // The game's own layers beside the engine's fixed ones. The vehicles read "Terrain" for their
    // impact rules; a two-wheeler's rider sensor lets what lies on "CollisionSensor" pass.
    const char* layers[] = {
        "Character", "SimpleStaticObject", "ComplexStaticObject", "SmallDynamic",           "BigDynamic",
        "FarCity",   "AmbiantSound",       kHeroTriggerLayer,     "TrafficPseudoObstacles", kNpcSightLayer,
        "Terrain",   "CollisionSensor"};
    int index = 8;
    for (const char* name : layers) world.layers.SetName(index++, name);
    // The mini-map's plane and icons, seen by its camera alone.
    world.layers.SetName(game::interface::MarkForMiniMap::MMLayer, game::interface::MiniMap::MiniMapLayerName);

    ConfigureHeroTriggerLayer();
    ConfigureNpcSightLayer();
    RegisterPlayerPrefabs(world);
    RegisterCityCarPrefabs(world);
    RegisterTankPrefabs(world);
    RegisterAircraftPrefabs(world);
    RegisterNpcPrefabs(world);
    RegisterSmartNpcPrefabs(world);
    RegisterRagdollPrefabs(world);
    RegisterDummyDriverPrefabs(world);
    RegisterTrafficDriverPrefabs(world);
    RegisterPolicePrefabs(world);
    RegisterBossPrefabs(world);
    // The phone's in-house ad plug-in, played by the stand-in ad network "main" (the stories script it).
    world.Module<engine::NativeAdPlugins>().Install(game::ads::AdsAdmobMyHub::kPluginClass, "main");
    // Each subsystem's parts of the scenes; within a scene, parts build by their order, then in
    // the order added here.
    SceneParts& parts = SceneParts::Of(world);
    RegisterCoreParts(parts);
    RegisterInterfaceParts(parts);
    RegisterPlayerParts(parts);
    RegisterCityParts(parts);
    RegisterControlsParts(parts);
    RegisterAudioParts(parts);
    RegisterWorldParts(parts);
    RegisterCombatParts(parts);
    RegisterShopParts(parts);
    RegisterVehicleParts(parts);
    RegisterAircraftParts(parts);
    RegisterGarageParts(parts);
    RegisterAdsParts(parts);
    RegisterHeroParts(parts);
    RegisterPeopleParts(parts);
    RegisterTrafficParts(parts);
    RegisterQuestParts(parts);
    RegisterQuestInterfaceParts(parts);
    RegisterInvasionDirectorParts(parts);
    RegisterExtraMissionParts(parts);
    RegisterMissionParts(parts);
    RegisterInvasionEnemyParts(parts);
    // What the top-down picture shows.
    RegisterPictureKinds(PictureKinds::Of(world));
}

}  // namespace content
