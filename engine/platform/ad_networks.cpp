/*
 * Keeps a world's simulated ad networks by name and creates each one the first time Get asks for
 * it. Scripts stored in the settings are applied during construction through LoadScripts, which
 * goes through Get as well.
 */
#include "engine/platform/ad_networks.h"

#include "engine/core/log.h"
#include "engine/platform/service_scheduler.h"

namespace engine {

AdNetworks::AdNetworks(World& world) : world_(world) {
    world_.Module<ServiceScheduler>();
    // A script left in the settings store plays from the start (the program's options write it).
    std::string stored = world_.Settings().GetString("standin_ads");
    if (!stored.empty()) {
        if (auto json = ParseJson(stored))
            LoadScripts(*json);
        else
            Log::Warning("roraz: stored ad script is not JSON");
    }
}

AdNetworks::~AdNetworks() = default;

AdNetwork& AdNetworks::Get(const std::string& name) {
    auto it = networks_.find(name);
    if (it != networks_.end()) return *it->second;
    // Mixing the name's hash into the world's seed gives networks different draws, and the order
    // in which they are created plays no part in it.
    uint32_t seed = world_.random.Seed() ^ StableHash(name);
    auto network = std::make_unique<AdNetwork>(name, world_.Module<ServiceScheduler>(), seed);
    return *networks_.emplace(name, std::move(network)).first->second;
}

std::vector<std::string> AdNetworks::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, network] : networks_) names.push_back(name);
    return names;
}

void AdNetworks::LoadScripts(const Json& json) {
    if (!json.is_object()) return;
    // Naming a network here is enough to create it, even if its value is not an object and sets no
    // scripts.
    for (const auto& [name, scripts] : json.items()) Get(name).LoadScripts(scripts);
}

AdNetworks& AdNetworks::Current() {
    return World::Current().Module<AdNetworks>();
}

}  // namespace engine
