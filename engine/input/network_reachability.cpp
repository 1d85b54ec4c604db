/*
 * Static calls get or set the value stored in the current World's module; the device itself is not
 * queried.
 */
#include "engine/input/network_reachability.h"

namespace engine {

Network::Network(World&) {}

NetworkReachability Network::InternetReachability() {
    return World::Current().Module<Network>().Reachability();
}

void Network::SetInternetReachability(NetworkReachability reachability) {
    World::Current().Module<Network>().SetReachability(reachability);
}

}  // namespace engine
