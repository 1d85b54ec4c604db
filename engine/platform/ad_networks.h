#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/ad_network.h"

namespace engine {

// The stand-in ad networks of a World, by name, made on first use; scripts are read from the
// "standin_ads" setting when present.
class AdNetworks : public WorldModule {
public:
    explicit AdNetworks(World& world);
    ~AdNetworks() override;

    // The network of that name (made with the default script when new).
    AdNetwork& Get(const std::string& name);
    bool Has(const std::string& name) const { return networks_.count(name) > 0; }
    // Names in order.
    std::vector<std::string> Names() const;
    // Reads {"networkName": {"default": {...}, "units": {...}}, ...}, the shape the program's
    // ad script file and the "standin_ads" setting hold.
    void LoadScripts(const Json& json);

    static AdNetworks& Current();

private:
    World& world_;
    std::map<std::string, std::unique_ptr<AdNetwork>> networks_;
};

}  // namespace engine
