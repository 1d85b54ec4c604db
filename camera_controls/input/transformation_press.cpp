/*
 * Answers true on any reachable network, and asks whether transformations are free only when the
 * network is not reachable.
 */
#include "camera_controls/input/transformation_press.h"

#include "engine/input/network_reachability.h"
#include "frontend/transformer/transformer_transform_ads.h"

namespace game::camera_controls {

bool TransformationPressesAtOnce() {
    return engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable ||
           frontend::TransformerTransformAds::IsFree();
}

}  // namespace game::camera_controls
