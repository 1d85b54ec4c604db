#include "frontend/transformer/transformer_transform_ads.h"

#include "engine/settings/settings.h"
#include "engine/time/time.h"

namespace game::frontend {

void TransformerTransformAds::Awake() {
    // The remote A/B values as the remote configuration stores them.
    freeTransforms = engine::Settings::GetInt("start_free_transforms", 1);
    IsFree() = true;
    countdownTurnOnAds = -1;
}

void TransformerTransformAds::OnEnable() {
    turnOffJoin_ = TurnOffAds().Join([this] { StartCountdownTurnOnAds(); });
    turnOnJoin_ = TurnOnAds().Join([this] { OnTurnOnAds(); });
}

void TransformerTransformAds::OnDisable() {
    turnOffJoin_ = engine::Subscription();
    turnOnJoin_ = engine::Subscription();
}

void TransformerTransformAds::StartCountdownTurnOnAds() {
    if (freeTransforms > 0) {
        --freeTransforms;
        if (freeTransforms == 0) TurnOnAds().Invoke();
        return;
    }
    IsFree() = true;
    if (countdownTurnOnAds <= 0) {
        countdownTurnOnAds = static_cast<float>(engine::Settings::GetInt("ads_transform_delay", 15));
    }
}

void TransformerTransformAds::Update() {
    if (countdownTurnOnAds <= 0) return;
    countdownTurnOnAds -= engine::Time::DeltaTime();
    if (countdownTurnOnAds <= 0) TurnOnAds().Invoke();
}

}  // namespace game::frontend
