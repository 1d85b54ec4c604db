#pragma once

#include <string>

#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/collision_config.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"

namespace game::camera_controls::testing {

// A camera rig as the city has it, without the city: the main camera, modes beside the camera
// manager under "GameCamera", the collision service with its preset, the effect manager and the
// input manager, and a target. Everything added between construction and Start is built in one
// scope, as a scene is.
class CameraRig {
public:
    explicit CameraRig(double frameStep = 1.0 / 60.0, bool developmentBuild = false)
        : world(Options(frameStep, developmentBuild)) {
        world.BeginBuild();
        engine::GameObject& main = engine::GameObject::Create("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        root = &engine::GameObject::Create("GameCamera");
        managerObject = &Child("CameraManager");
        engine::GameObject& collisionObject = Child("CameraCollision");
        collisionConfig = &collisionObject.AddComponent<CollisionConfig>();
        collision = &collisionObject.AddComponent<CameraCollision>();
        effects = &Child("Effects").AddComponent<EffectManager>();
        engine::GameObject& inputObject = Child("CameraInput");
        inputObject.AddComponent<ThirdPersonInput>();
        input = &inputObject.AddComponent<InputManager>();
        target = &engine::GameObject::Create("Target");
        target->SetTag("Player");
    }

    static engine::WorldOptions Options(double frameStep, bool developmentBuild) {
        engine::WorldOptions options;
        options.frameStep = frameStep;
        options.developmentBuild = developmentBuild;
        return options;
    }

    engine::GameObject& Child(const std::string& name) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetParent(&root->GetTransform(), false);
        return g;
    }

    // A mode object with its preset beside the manager.
    template <class Mode, class Preset>
    Mode& Add(const std::string& name) {
        engine::GameObject& g = Child(name);
        g.AddComponent<Preset>();
        return g.AddComponent<Mode>();
    }

    // Ends the build: the manager registers the modes and makes the first current.
    CameraManager& Start(CameraMode* first) {
        manager = &managerObject->AddComponentWith<CameraManager>([&](CameraManager& m) {
            m.MainCamera = camera;
            m.ActivateModeOnStart = first;
            m.CameraTarget = target;
        });
        world.EndBuild();
        return *manager;
    }

    static engine::GameObject& Box(const std::string& name, engine::Vector3 centre, engine::Vector3 size) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetPosition(centre);
        g.AddComponent<engine::BoxCollider>().SetSize(size);
        return g;
    }

    void Pad(float x, float y) {
        engine::VirtualInput::Current().SetAxis("Horizontal_R", x);
        engine::VirtualInput::Current().SetAxis("Vertical_R", y);
    }
    void Stick(float x, float y) {
        engine::VirtualInput::Current().SetAxis("Horizontal", x);
        engine::VirtualInput::Current().SetAxis("Vertical", y);
    }
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds / world.time.frameStep + 0.5)); }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* managerObject = nullptr;
    CollisionConfig* collisionConfig = nullptr;
    CameraCollision* collision = nullptr;
    EffectManager* effects = nullptr;
    InputManager* input = nullptr;
    engine::GameObject* target = nullptr;
    CameraManager* manager = nullptr;
};

}  // namespace game::camera_controls::testing
