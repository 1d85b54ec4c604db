#include "content/content.h"

#include "content/prefabs/player_rig.h"
#include "content/scenes/core_scenes.h"
#include "core/persistence/base_profile.h"
#include "engine/core/world.h"

namespace content {

const char* DataDirectory() {
    return BRANNIC_CONTENT_DIR;
}

const char* FirstScene() {
    // The first run measures the device; every later run goes straight to the menu.
    using game::core::BaseProfile;
    bool detected = BaseProfile::HasKey("PerformanceDetected") &&
                    BaseProfile::ResolveValueWitoutDefault<bool>("PerformanceDetected").value_or(false);
    return detected ? "Menu" : "PerformanceDetecting";
}

void Register(engine::World& world) {
    // The game's own layers beside the engine's fixed ones.
    const char* layers[] = {"Character",    "SimpleStaticObject", "ComplexStaticObject",
                            "SmallDynamic", "BigDynamic",         "FarCity"};
    int index = 8;
    for (const char* name : layers) world.layers.SetName(index++, name);

    RegisterPlayerPrefabs(world);
    RegisterMenuScene(world);
    RegisterGameScene(world);
    RegisterPerformanceDetectingScene(world);
    RegisterMiniGameScene(world);
}

}  // namespace content
