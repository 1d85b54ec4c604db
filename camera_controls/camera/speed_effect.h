#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game::camera_controls {

// Streaks in front of the camera while the hero moves fast: shown above 5 m/s, nearest to the
// camera from 20 m/s on, each frame a little rolled and jittered.
class SpeedEffect : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The lines for the player's squared speed: shown while the player is active and faster than
    // the enabling speed, nearer the camera the faster it goes.
    void Apply(float sqrSpeed, bool playerActive);

    engine::Ref<engine::Camera> speedLinesCamera;
    engine::Ref<engine::GameObject> linesRoot;
    std::vector<engine::Ref<engine::GameObject>> lines;
    float minZPos = -8;
    float maxZPos = -4;
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;
    float deltaRot = 0.5f;
    float velocityForMaxEffect = 20;
    float velocityForEnableEffect = 5;
    float sqrVelocityForMaxEffect = 0;
    float sqrVelocityForEnableEffect = 0;
    float sqrPlayerVelocity = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool shown);
};

}  // namespace game::camera_controls
