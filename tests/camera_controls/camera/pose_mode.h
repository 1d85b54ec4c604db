#pragma once

#include <string>
#include <vector>

#include "camera_controls/camera/camera_mode.h"
#include "engine/core/game_object.h"
#include "engine/math/types.h"

namespace game::camera_controls::testing {

// A camera mode that puts the camera at a fixed pose after all updates and counts the calls the
// manager makes.
class PoseMode : public CameraMode {
public:
    using CameraMode::CameraMode;

    Modes2::Type Type() const override { return type; }
    void Init() override {
        CameraMode::Init();
        calls.push_back("Init");
    }
    void OnActivate() override { calls.push_back("OnActivate"); }
    void OnDeactivate() override { calls.push_back("OnDeactivate"); }
    void Reset() override { calls.push_back("Reset"); }
    void GameUpdate() override { ++frames; }
    void FixedStepUpdate() override { ++steps; }
    void PostUpdate() override {
        ++placements;
        if (engine::Transform* camera = cameraTransform.Get()) camera->SetPositionAndRotation(position, rotation);
    }

    Modes2::Type type = Modes2::Type::ThirdPerson;
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    std::vector<std::string> calls;
    int frames = 0;
    int steps = 0;
    int placements = 0;
};

}  // namespace game::camera_controls::testing
