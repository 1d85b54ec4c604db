#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/surface_ad_network.h"

namespace engine {

// The stand-in in-world surface ad services of a World, by name, made on first use; scripts
// are read from the "standin_surface_ads" setting when present.
class SurfaceAdNetworks : public WorldModule {
public:
    explicit SurfaceAdNetworks(World& world);
    ~SurfaceAdNetworks() override;

    SurfaceAdNetwork& Get(const std::string& name);
    // Reads {"serviceName": {"sessionFails": ..., "default": {...}, "units": {...}}, ...}.
    void LoadScripts(const Json& json);

    static SurfaceAdNetworks& Current();

private:
    World& world_;
    std::map<std::string, std::unique_ptr<SurfaceAdNetwork>> networks_;
};

}  // namespace engine
