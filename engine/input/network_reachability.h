#pragma once

#include "engine/core/world.h"

namespace engine {

// Whether the device can reach the internet, and how.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,  // wi-fi or cable
};

// The device's network state; tests and the program set it, the services read it.
class Network : public WorldModule {
public:
    explicit Network(World& world);

    // The current World's network state.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

private:
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
