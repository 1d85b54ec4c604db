#pragma once

#include "core/persistence/base_profile.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace game::city {

// The settings' traffic-density slider. (So far: showing the stored pedestrian count.)
class TrafficSlider {
public:
    // The slider of the open settings, when there is one.
    static inline engine::Ref<engine::Slider> DensitySlider;

    // Sets the slider, when it exists, to the stored pedestrian count.
    static void UpdteValue() {
        if (engine::Slider* slider = DensitySlider.Get())
            slider->SetValue(static_cast<float>(core::BaseProfile::ResolveValue<int32_t>("MaxCountPedestrians", 8)));
    }
};

}  // namespace game::city
