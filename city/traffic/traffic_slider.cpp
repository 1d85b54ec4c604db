/*
 * Ties the density slider to the stored traffic counts: Awake publishes it, Start gives it a range
 * and the stored value before listening, and a change writes one whole number to both counts.
 */
#include "city/traffic/traffic_slider.h"

#include "core/persistence/base_profile.h"
#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"

namespace game::city {

void TrafficSlider::UpdteValue() {
    if (engine::Slider* slider = DensitySlider().Get())
        slider->SetValue(static_cast<float>(core::BaseProfile::ResolveValue<int32_t>("MaxCountPedestrians", 8)));
}

void TrafficSlider::Awake() {
    DensitySlider().Reset(GetGameObject().GetComponent<engine::Slider>());
}

void TrafficSlider::Start() {
    engine::Slider* slider = DensitySlider().Get();
    if (slider == nullptr) return;
    slider->SetMinValue(3);
    slider->SetMaxValue(8);
    UpdteValue();
    // Joined after the range and the value are set, so this setup does not itself reach
    // ChangeDensity.
    onChanged = slider->onValueChanged.Join([this](float value) { ChangeDensity(value); });
}

void TrafficSlider::ChangeDensity(float density) {
    const int count = static_cast<int>(density);
    core::QualityManager::SetCountPedestrians(count);
    core::QualityManager::SetCountVehicles(count);
}

}  // namespace game::city
