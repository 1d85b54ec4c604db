#pragma once

#include <functional>
#include <string>

#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "content/content.h"
#include "content/prefabs/player_rig.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "player/movement/player_surface_sensor.h"
#include "tests/camera_controls/slot_driver.h"

namespace game::player::testing {

inline engine::WorldOptions HeroOptions(double frameStep) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    options.frameStep = frameStep;
    return options;
}

// A flat test ground with water to the east (x > 50, surface at 0, sea bed at -8), three steps
// of 0.15 m to the north (z 10 to 11.2 at x -30 to -20) and a wall to the south (z = -10), with
// the hero's rig standing at the start point, its input slots filled from the virtual input
// each frame.
struct HeroWorld {
    engine::World world;
    Player* body = nullptr;
    AnimationController* controller = nullptr;
    PlayerSurfaceSensor* sensor = nullptr;
    PlayerManager* manager = nullptr;

    // beforeRig places what must stand before the player manager sets the body up (a camera).
    explicit HeroWorld(engine::Vector3 start = {0, 0, 0}, float yaw = 0, double frameStep = 1.0 / 60.0,
                       const std::function<void()>& beforeRig = {})
        : world(HeroOptions(frameStep)) {
        content::Register(world);
        const int ground = engine::LayerMask::NameToLayer("ComplexStaticObject");
        Box("Ground", {-5, -0.5f, 0}, {110, 1, 120}, ground);
        Box("SeaBed", {75, -8.5f, 0}, {50, 1, 120}, ground);
        Box("Wall", {0, 2, -10.5f}, {40, 4, 1}, ground);
        for (int i = 0; i < 3; ++i) {
            const float top = 0.15f * static_cast<float>(i + 1);
            Box("Step" + std::to_string(i), {-25, top / 2, 10.6f + 0.4f * static_cast<float>(i)}, {10, top, 0.4f},
                ground);
        }
        engine::GameObject& water = engine::GameObject::Create("Water");
        water.SetLayer(engine::LayerMask::NameToLayer("Water"));
        water.GetTransform().SetPosition({75, 0, 0});
        auto& volume = water.AddComponent<engine::BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetCenter({0, -4, 0});
        volume.SetSize({50, 8, 120});

        engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::GameObject& input = engine::GameObject::Create("CameraInput");
        input.AddComponent<camera_controls::ThirdPersonInput>();
        input.AddComponent<camera_controls::InputManager>();
        input.AddComponent<camera_controls::SlotDriver>();

        if (beforeRig) beforeRig();
        engine::GameObject& rig = content::BuildPlayer(start, yaw);
        body = rig.GetComponent<Player>();
        controller = rig.GetComponent<AnimationController>();
        sensor = rig.GetComponentInChildren<PlayerSurfaceSensor>(true);
        manager = PlayerManager::Instance();
        world.Step();
    }

    static void Box(const std::string& name, engine::Vector3 centre, engine::Vector3 size, int layer) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.SetLayer(layer);
        g.GetTransform().SetPosition(centre);
        g.AddComponent<engine::BoxCollider>().SetSize(size);
    }

    // The movement stick, x right and y forward.
    void Stick(float x, float y) {
        engine::VirtualInput::Current().SetAxis("Horizontal", x);
        engine::VirtualInput::Current().SetAxis("Vertical", y);
    }
    void Press(const char* button) { engine::VirtualInput::Current().SetButtonDown(button); }
    void Release(const char* button) { engine::VirtualInput::Current().SetButtonUp(button); }
    // Takes the death screen away, so that nothing resurrects a dead hero.
    void NoDeathScreen() {
        if (PlayerDieManager* deaths = PlayerDieManager::Instance()) engine::DestroyImmediate(deaths);
    }
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds / world.time.frameStep + 0.5)); }
    engine::Vector3 Position() const { return body->GetTransform().Position(); }
};

}  // namespace game::player::testing
