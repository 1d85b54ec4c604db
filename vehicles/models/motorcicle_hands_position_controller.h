#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::vehicles {

// Holds a motorcycle rider's arms, spine and chest on the handlebar: three recorded poses
// (turned left, middle, turned right) between which the arms blend with the steering. The
// model's animation events and the editor call it; the riding model only binds the bones.
class MotorcicleHandsPositionController : public engine::Behaviour {
public:
    // One recorded local rotation, as Euler angles, turned into a quaternion once.
    struct BoneState {
        engine::Vector3 rotation{0, 0, 0};
        engine::Quaternion _QRotation{1, 0, 0, 0};
        bool rotInit = false;
        const engine::Quaternion& QRotation();
    };
    struct BoneHandler {
        BoneState* curState = nullptr;
        engine::Ref<engine::Transform> bone;
        BoneState TurnLeftState;
        BoneState MiddleState;
        BoneState TurnRightState;
        // Toward the right pose for t >= 0, the left one below, by |t| from the middle.
        void Lerp(float t);
    };
    struct Arm {
        BoneHandler Upperarm;
        BoneHandler Forearm;
        void Lerp(float t) {
            Upperarm.Lerp(t);
            Forearm.Lerp(t);
        }
    };
    struct Spine {
        engine::Ref<engine::Transform> spineTransform;
        engine::Vector3 maxSpinePosition{0, 0, 0};
        engine::Vector3 zeroSpinePosition{0, 0, 0};
        engine::Ref<engine::Transform> chestTransform;
        engine::Vector3 maxChestPosition{0, 0, 0};
        engine::Vector3 zeroChestPosition{0, 0, 0};
    };

    using Behaviour::Behaviour;

    void SetArms(engine::Transform* leftUpperarm, engine::Transform* leftForearm, engine::Transform* rightUpperarm,
                 engine::Transform* rightForearm);
    // Record the arm bones' current poses (and the spine's and chest's).
    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();
    // Put the arms, the handlebar and the spine into a recorded pose.
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();

    Spine spine;
    Arm LeftArm;
    Arm RightArm;
    engine::Ref<engine::Transform> SteeringWheel;
    float MaxSteeringAngle = 30;
    float ZeroSteeringAngle = 0;

private:
    enum class Pose { Left, Middle, Right };
    void Record(Pose pose);
    void Apply(Pose pose);
};

}  // namespace game::vehicles
