#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::minigame {

// The camera's kick while the screen is held; it records a rest pose but never returns to it.
class CameraRecoil : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Initialize();

    float maxRecoil = 0.1f;
    float decreaseSpeed = 2;
    float recoilSpeed = 2;
    float currentRecoil = 0;
    engine::Vector3 initialPosition{0, 0, 0};
    engine::Quaternion initialRotation{1, 0, 0, 0};

protected:
    void Update() override;
};

}  // namespace game::minigame
