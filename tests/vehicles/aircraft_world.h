/*
 * Sets up a small world for the aircraft gun tests, built on the car test world. The constructor
 * registers the aircraft templates, wires the two reload images into their panels, gives the
 * target manager its camera and runs one frame. A test then places an aircraft from the pool,
 * raises it with Lift and advances by frames or physics steps.
 */
#pragma once

#include "camera_controls/input/plane_control_panel.h"
#include "content/prefabs/aircraft.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/virtual_input.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "player/world/target_manager.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/models/helicopter_control_panel.h"

namespace game::vehicles::testing {

// The car test ground with the flying templates, both flying panels with their reload
// indicators, and a crosshair camera looking north from behind the start.
struct AircraftWorld : CarWorld {
    // Handed to the helicopter panel as its ReloadIndicator, so a test can set the fill and see
    // whether the guns changed it.
    engine::Image* copterReload = nullptr;
    engine::Image* planeReload = nullptr;
    engine::Camera* camera = nullptr;

    AircraftWorld() {
        content::RegisterAircraftPrefabs(world);
        copterReload = &engine::GameObject::Create("CopterReload").AddComponent<engine::Image>();
        planeReload = &engine::GameObject::Create("PlaneReload").AddComponent<engine::Image>();
        engine::GameObject::Create("Copter").AddComponentWith<HelicopterControlPanel>(
            [&](HelicopterControlPanel& p) { p.ReloadIndicator.Reset(copterReload); });
        engine::GameObject::Create("PlaneRobot")
            .AddComponentWith<camera_controls::PlaneControlPanel>(
                [&](camera_controls::PlaneControlPanel& p) { p.ReloadIndicator.Reset(planeReload); });
        engine::GameObject& eye = engine::GameObject::Create("Eye");
        eye.GetTransform().SetPosition({0, 5, -30});
        camera = &eye.AddComponent<engine::Camera>();
        engine::GameObject::Create("TargetManager")
            .AddComponentWith<player::TargetManager>([&](player::TargetManager& t) {
                t.Camera.Reset(camera);
                // With -1 every bit of the mask is set, so no layer is left out.
                t.ShootingLayerMask = -1;
            });
        world.Step();
    }

    template <class Body>
    Body* Place(const char* prefab, engine::Vector3 at = {0, 0, 20}) {
        // The pool may hand out an instance used before. The quaternion is written w first, so
        // this is no rotation.
        return core::PoolManager::Instance()->GetFromPool<Body>(engine::Prefab{prefab}, at,
                                                                engine::Quaternion(1, 0, 0, 0));
    }
    // Frames until one physics step has run.
    void FixedStep() {
        // A frame may run no physics step, so the loop waits for fixed time to change. It needs a
        // running clock.
        const float before = engine::Time::FixedTime();
        while (engine::Time::FixedTime() == before) world.Step();
    }
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i) FixedStep();
    }
    // Tests set the axis back to 0 after the climb.
    static void Lift(float value) { engine::VirtualInput::Current().SetAxis("Vertical_Heli", value); }
};

}  // namespace game::vehicles::testing
