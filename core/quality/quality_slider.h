#pragma once

#include "core/quality/quality_manager.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace game::core {

// The settings slider of the view distance (180 to 650 m).
class QualitySlider : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The slider's action: applies the level's clip now, or stores the value for later.
    void ChangeValue(float value);

    bool ApplyNow = false;
    engine::Ref<engine::Slider> slider;

protected:
    void Awake() override;

private:
    void Refresh();
    engine::Subscription listener;
};

}  // namespace game::core
