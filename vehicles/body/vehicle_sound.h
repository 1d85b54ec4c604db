#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace game::vehicles {

// A vehicle's engine and gear-change sounds; the car's brain fills it from its interior record.
class VehicleSound : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    const engine::AudioClip* GearShiftSound = nullptr;
    // One engine loop per gear.
    std::vector<const engine::AudioClip*> EngineSounds;
};

}  // namespace game::vehicles
