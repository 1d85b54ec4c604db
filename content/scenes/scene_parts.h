#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
class Scene;
}

namespace content {

// Where a part stands in its scene's build; parts of one rank build in the order they were added.
enum class PartOrder : int {
    Managers = 100,   // the scene's own managers (game manager and master, loaders)
    Interface = 150,  // the HUD canvas and its panels, so later parts can wire to them
    Overlays = 160,   // what covers the whole HUD
    Player = 200,     // wallet, levels, upgrade data
    Factions = 250,   // factions and the entity registry
    Camera = 300,     // cameras, camera manager, input manager
    Audio = 350,      // sound tables, radio, music
    Pools = 400,      // the pool manager, its templates, explosions
    City = 500,       // streets and buildings, then what stands along them
    Dressing = 550,
    Sectors = 600,  // sector streaming and the stash, after everything it manages
    Traffic = 650,  // the traffic director, which buckets its maps by the sector grid
    Quality = 700,
};

// What each scene is made of: named parts that each subsystem registers from its own file for
// a scene name, built in a fixed order when the scene loads. Later work adds a part instead of
// editing one long builder.
class SceneParts : public engine::WorldModule {
public:
    using Build = std::function<void(engine::Scene&)>;

    explicit SceneParts(engine::World& world);

    static SceneParts& Of(engine::World& world) { return world.Module<SceneParts>(); }

    // Adds a part to a scene and registers the scene's builder on the first part. A second part
    // of one name in one scene is refused with an error.
    void Add(const std::string& scene, PartOrder order, std::string name, Build build);
    // The scene's part names in build order.
    std::vector<std::string> PartNames(const std::string& scene) const;

private:
    struct Part {
        int order;
        uint64_t index;
        std::string name;
        Build build;
    };

    void BuildScene(const std::string& scene, engine::Scene& built) const;

    engine::World& world_;
    std::map<std::string, std::vector<Part>> scenes_;
    uint64_t next_ = 0;
};

}  // namespace content
