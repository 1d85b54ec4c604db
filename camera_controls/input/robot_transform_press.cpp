/*
 * Handles the transform-to-robot press along two paths, immediate or after a rewarded ad, each
 * logging its own click event. The ad path finishes later in a callback, so this function can
 * return before "Action" is pressed.
 */
#include "camera_controls/input/robot_transform_press.h"

#include "ads/mediation/rewarded_ad_gate.h"
#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/transformation_press.h"
#include "engine/core/ref.h"
#include "engine/input/network_reachability.h"
#include "frontend/transformer/transformer_transform_ads.h"
#include "missions/extra/transformer_log_helpler.h"
#include "services/analytics/fir_helper.h"

namespace game::camera_controls {

void PressTransformToRobot(ButtonHandler* handler) {
    const bool offline = engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable;
    if (TransformationPressesAtOnce()) {
        services::FIRhelper::logEvent("click_transform_to_robot");
        if (handler != nullptr) handler->SetDownState("Action");
    } else {
        // The callback keeps a Ref and checks it when the reward comes, as the handler may be gone
        // by then.
        engine::Ref<ButtonHandler> held(handler);
        // The gate pauses play only while the ad is on screen and restores it on its end.
        ads::RewardedAdGate::Request(99, "use_transformation_to_robot", [held] {
            services::FIRhelper::logEvent("click_ads_transform_to_robot");
            if (ButtonHandler* h = held.Get()) h->SetDownState("Action");
            missions::TransformerLogHelpler::LogTransformToRobot();
        });
    }
    // Runs on both paths, after the press or the ad request; PlaneControlPanel answers this signal
    // by hiding its ad icon.
    if (offline) frontend::TransformerTransformAds::TurnOffAds().Invoke();
}

}  // namespace game::camera_controls
