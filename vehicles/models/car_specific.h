#pragma once

#include <vector>

#include "core/pools/i_initable.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "vehicles/body/vehicle_specific.h"

namespace game::vehicles {

// A car's interior record: the door animator, the engine, gear and brake sounds, the tail
// lights lit while braking and the painted parts of the interior.
class CarSpecific : public VehicleSpecific, public core::IInitable {
public:
    using VehicleSpecific::VehicleSpecific;

    // Taken from the pools: painted in the colour of the player's last vehicle.
    void Init() override;
    // Back in the pools: the doors' bones back to the template's pose.
    void DeInit() override;

    engine::Ref<engine::Animator> CarAnimator;
    // Seconds the door animation needs.
    float GetOutAnimationTime = 3;
    // Added to every engine pitch.
    float PitchOffset = 0;
    std::vector<engine::Ref<engine::GameObject>> Taillights;
    const engine::AudioClip* GearShiftSound = nullptr;
    std::vector<const engine::AudioClip*> EngineSounds;
    const engine::AudioClip* BrakeSound = nullptr;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;

protected:
    // The doors' bones as the template has them, to go back to.
    void Awake() override;

private:
    struct BonePose {
        engine::Ref<engine::Transform> bone;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };
    std::vector<BonePose> templatePose;
};

}  // namespace game::vehicles
