#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace game::city {

// The settings' traffic-density slider: it shows the stored pedestrian count and stores a moved
// value as both the pedestrian and the vehicle count.
class TrafficSlider : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The slider of the open settings in the current World, when there is one.
    static engine::Ref<engine::Slider>& DensitySlider() { return engine::Instance<Shared>::Require().DensitySlider; }

    // Sets the slider, when it exists, to the stored pedestrian count.
    static void UpdteValue();
    // The slider's change handler: the whole part of the value becomes both stored counts.
    void ChangeDensity(float density);

protected:
    void Awake() override;
    void Start() override;

private:
    struct Shared {
        engine::Ref<engine::Slider> DensitySlider;
    };

    engine::Subscription onChanged;
};

}  // namespace game::city
