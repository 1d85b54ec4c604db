#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/pooling/spawn_pool.h"

namespace engine {

// The World's named pools ("FxSkillPool", "ToiletNodePool" ...), separate from the game's
// own pool manager. Runs delayed despawns after the frame's Update and routines.
class SpawnPools : public WorldModule {
public:
    explicit SpawnPools(World& world);
    ~SpawnPools() override;

    // The pool of the name, made on first use.
    static SpawnPool& Create(std::string_view name);
    // The pool of the name; null (logged) when there is none.
    static SpawnPool* Get(std::string_view name);
    static bool Has(std::string_view name);

    SpawnPool& Pool(std::string_view name);
    SpawnPool* Find(std::string_view name);

private:
    World& world_;
    uint64_t hook_ = 0;
    std::map<std::string, std::unique_ptr<SpawnPool>, std::less<>> pools_;
};

}  // namespace engine
