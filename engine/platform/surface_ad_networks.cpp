/*
 * Creates and keeps one SurfaceAdNetwork per name, all sharing the World's ServiceScheduler.
 * Stored scripts are applied in the constructor, before a caller can ask for a network.
 */
#include "engine/platform/surface_ad_networks.h"

#include "engine/core/log.h"
#include "engine/platform/service_scheduler.h"

namespace engine {

SurfaceAdNetworks::SurfaceAdNetworks(World& world) : world_(world) {
    world_.Module<ServiceScheduler>();
    std::string stored = world_.Settings().GetString("standin_surface_ads");
    if (!stored.empty()) {
        if (auto json = ParseJson(stored))
            LoadScripts(*json);
        else
            Log::Warning("roraz: stored surface ad script is not JSON");
    }
}

SurfaceAdNetworks::~SurfaceAdNetworks() = default;

SurfaceAdNetwork& SurfaceAdNetworks::Get(const std::string& name) {
    auto it = networks_.find(name);
    if (it != networks_.end()) return *it->second;
    // Mixing the name into the World's seed gives each network its own random sequence, which does
    // not depend on the order in which networks are created.
    uint32_t seed = world_.random.Seed() ^ StableHash("surface:" + name);
    auto network = std::make_unique<SurfaceAdNetwork>(name, world_, world_.Module<ServiceScheduler>(), seed);
    return *networks_.emplace(name, std::move(network)).first->second;
}

void SurfaceAdNetworks::LoadScripts(const Json& json) {
    if (!json.is_object()) return;
    // Naming a service in the JSON is enough to create it.
    for (const auto& [name, scripts] : json.items()) Get(name).LoadScripts(scripts);
}

SurfaceAdNetworks& SurfaceAdNetworks::Current() {
    return World::Current().Module<SurfaceAdNetworks>();
}

}  // namespace engine
