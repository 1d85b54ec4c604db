#include "content/content.h"

#include "engine/core/world.h"

namespace content {

const char* DataDirectory() { return BRANNIC_CONTENT_DIR; }

const char* FirstScene() { return "Boot"; }

void Register(engine::World& world) {
    // The game's own layers beside the engine's fixed ones.
    const char* layers[] = {"Character", "SimpleStaticObject", "ComplexStaticObject", "SmallDynamic",
                            "BigDynamic", "FarCity"};
    int index = 8;
    for (const char* name : layers) world.layers.SetName(index++, name);

    // Start-up scene; the front end and the city fill in as they land.
    world.scenes.Register("Boot", [](engine::Scene&) {});
}

}  // namespace content
