/*
 * Gates offline transformations through one shared flag, IsFree, driven by two events. TurnOffAds
 * spends a free transformation or, once none remain, opens a timed window; TurnOnAds, raised when
 * the free ones run out or the window ends, closes the gate.
 */
#include "frontend/transformer/transformer_transform_ads.h"

#include "engine/time/time.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::frontend {

void TransformerTransformAds::Awake() {
    freeTransforms = items_shop::ABTestConfigure::StartFreeTransforms();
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
        // With 2 free, the first press leaves 1 and the gate open; the second reaches 0 and closes
        // it.
        if (freeTransforms == 0) TurnOnAds().Invoke();
        return;
    }
    IsFree() = true;
    // A press while the window runs does not extend it.
    if (countdownTurnOnAds <= 0) {
        countdownTurnOnAds = static_cast<float>(items_shop::ABTestConfigure::AdsTransformDelay());
    }
}

void TransformerTransformAds::Update() {
    if (countdownTurnOnAds <= 0) return;
    countdownTurnOnAds -= engine::Time::DeltaTime();
    if (countdownTurnOnAds <= 0) TurnOnAds().Invoke();
}

}  // namespace game::frontend
