#pragma once

#include "core/persistence/base_profile.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace game::city {

// The settings' traffic-density slider. (So far: showing the stored pedestrian count.)
class TrafficSlider {
public:
    // The slider of the open settings in the current World, when there is one.
    static engine::Ref<engine::Slider>& DensitySlider() { return engine::Instance<Shared>::Require().DensitySlider; }

    // Sets the slider, when it exists, to the stored pedestrian count.
    static void UpdteValue() {
        if (engine::Slider* slider = DensitySlider().Get())
            slider->SetValue(static_cast<float>(core::BaseProfile::ResolveValue<int32_t>("MaxCountPedestrians", 8)));
    }

private:
    struct Shared {
        engine::Ref<engine::Slider> DensitySlider;
    };
};

}  // namespace game::city
