/*
 * Runs a whole hero with the city's camera rig and checks what passes between them: aiming and the
 * field of view, the stick and the view direction, shots and attack clips and the effects they
 * start. HeroCamera holds null pointers until Build runs, and HeroWorld gets Build as a callback,
 * so that the objects are made in the hero's world. The tests then let a second or so of play
 * pass, so that the camera has settled before they press a control or raise an event.
 */
#include <gtest/gtest.h>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/collision_config.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/fire_kick.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_config.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"
#include "player/movement/animation_controller.h"
#include "tests/player/doubles.h"
#include "tests/player/hero_world.h"

namespace game::camera_controls {
namespace {

using player::testing::HeroWorld;

// The city's camera rig around the test hero: the third-person mode beside the manager, the
// collision service and the effects.
struct HeroCamera {
    // The components belong to the world, so both pointers are good only while the HeroWorld
    // lives.
    ThirdPersonCameraMode* mode = nullptr;
    engine::Camera* camera = nullptr;
    void Build() {
        engine::GameObject& root = engine::GameObject::Create("GameCamera");
        const auto child = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(name);
            g.GetTransform().SetParent(&root.GetTransform());
            return g;
        };
        engine::GameObject& third = child("ThirdPerson");
        third.AddComponent<ThirdPersonConfig>();
        mode = &third.AddComponent<ThirdPersonCameraMode>();
        engine::GameObject& collision = child("CameraCollision");
        collision.AddComponent<CollisionConfig>();
        collision.AddComponent<CameraCollision>();
        child("Effects").AddComponent<EffectManager>();
        camera = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        // The manager's links are set in the callback, while it is being created, so that they are
        // there when it starts.
        child("CameraManager").AddComponentWith<CameraManager>([&](CameraManager& m) {
            m.ActivateModeOnStart = mode;
            m.MainCamera = camera;
        });
    }
};

TEST(HeroCamera, AimingWithAGunBlendsTheCameraToItsAimPreset) {
    HeroCamera rig;
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] { rig.Build(); });
    engine::GameObject& gunObject = engine::GameObject::Create("Pistol");
    gunObject.GetTransform().SetParent(&hero.body->GetTransform());
    auto& gun = gunObject.AddComponent<player::testing::TestGun>();
    hero.body->WeaponController()->WeaponSet.Slots[2].WeaponInstance = &gun;
    hero.body->WeaponController()->ChooseSlot(2);
    hero.Seconds(1);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 60);
    hero.Press("Fire");  // the fire control holds aim and fire together
    hero.Press("Aim");
    // Three frames blended twice make 0.1 s of the 0.25 s, so the field of view is on its way and
    // still above 40.
    hero.Seconds(0.05f);
    EXPECT_EQ(rig.mode->config->GetCurrentMode(), "Aim");
    EXPECT_GT(rig.camera->fieldOfView, 40);
    hero.Seconds(0.1f);  // a 0.25 s switch blended twice a frame
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 40);
    hero.Release("Fire");
    hero.Release("Aim");
    hero.Seconds(0.3f);
    EXPECT_EQ(rig.mode->config->GetCurrentMode(), "Default");
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 60);
}

TEST(HeroCamera, TheStickMovesTheHeroAlongTheCamerasView) {
    HeroCamera rig;
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] { rig.Build(); });
    hero.Seconds(1.2f);
    EXPECT_LT(rig.camera->GetTransform().Position().z, -1);  // behind the hero, who faces north
    // The look pad turns the camera a quarter to the right: east.
    const float quarter = engine::Pi / 2 / 8;  // "RotationSpeedX" 8 per unit of pad
    // About 0.196 on the pad times 8 is 1.571 rad, a quarter turn. The axis is held for exactly
    // one frame; left in place, it would turn the camera as much again in each further one.
    engine::VirtualInput::Current().SetAxis("Horizontal_R", quarter);
    hero.world.Step();
    engine::VirtualInput::Current().SetAxis("Horizontal_R", 0);
    EXPECT_NEAR(camera_angles::Flat(rig.camera->GetTransform().Forward()).x, 1, 1e-3f);
    const engine::Vector3 start = hero.Position();
    hero.Stick(0, 1);
    hero.Seconds(2);
    const engine::Vector3 moved = hero.Position() - start;
    // Forward on the stick means along the camera's view, now east, so the hero must go along x
    // although he started out facing north.
    EXPECT_GT(moved.x, 3);
    EXPECT_LT(std::fabs(moved.z), 0.3f * moved.x);
}

TEST(HeroCamera, TheHerosShotsKickTheCameraAndAnotherOwnersDoNot) {
    HeroCamera rig;
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] { rig.Build(); });
    engine::GameObject& gunObject = engine::GameObject::Create("Pistol");
    gunObject.GetTransform().SetParent(&hero.body->GetTransform());
    auto& gun = gunObject.AddComponentWith<player::testing::TestGun>([](auto& g) { g.FireKickPower = 2; });
    combat::WeaponController& weapons = *hero.body->WeaponController();
    weapons.WeaponSet.Slots[2].WeaponInstance = &gun;
    weapons.ChooseSlot(2);
    hero.Seconds(1);
    // Create gives the same FireKick that the shot plays, which is how the test can watch it.
    auto& kick = EffectManager::Instance()->Create<FireKick>();
    ASSERT_FALSE(kick.Playing());
    ASSERT_TRUE(gun.PerformAttackEvent);
    // Raised directly, so no fire control has to be pressed. The gun's FireKickPower of 2 arrives
    // as the kick angle.
    gun.PerformAttackEvent(gun);
    EXPECT_TRUE(kick.Playing());
    EXPECT_FLOAT_EQ(kick.KickAngle, 2);
    EXPECT_FLOAT_EQ(kick.timeout, 0);
    // Stopped first, so that a kick playing after the next shot could only come from that shot.
    kick.Stop();
    player::HitEntity& other = engine::GameObject::Create("Other").AddComponent<player::HitEntity>();
    weapons.Owner.Reset(&other);
    gun.PerformAttackEvent(gun);
    EXPECT_FALSE(kick.Playing());
}

TEST(HeroCamera, AttackClipEventsShakeTheCameraAndAskForSlowMotion) {
    struct Case {
        const char* event;
        // Expected fields of the SkillShake. Size is ten times the strength of the event, so 75
        // comes from a strength of 7.5.
        float length, fadeIn, fadeOut, size, speed;
    };
    // The light shake lasts 0.2 s, and its fade-out is 0.2 where the others have 0.5, so that the
    // fade does not outlast the shake.
    const Case cases[] = {
        {"StartShakeCamSkill1", 1, 0, 0.5f, 75, 2},     {"StartShakeCamSkill2", 1, 0, 0.5f, 75, 3},
        {"StartShakeCamSkill3", 8, 0.5f, 0.5f, 10, 5},  {"StartShakeCamSkill4", 1.35f, 0.25f, 0.5f, 50, 3},
        {"StartShakeCamSkill5", 3, 0.25f, 0.5f, 20, 3}, {"StartShakeCamLight", 0.2f, 0, 0.2f, 10, 1},
    };
    HeroCamera rig;
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] { rig.Build(); });
    hero.Seconds(1);
    player::AnimationController& clips = *hero.body->animController;
    auto& shake = EffectManager::Instance()->Create<SkillShake>();
    for (const Case& c : cases) {
        // One effect object serves all these events, so it is stopped before each one for Playing
        // to speak of that event alone.
        shake.Stop();
        ASSERT_TRUE(clips.CallMethod(c.event)) << c.event;
        EXPECT_TRUE(shake.Playing()) << c.event;
        EXPECT_FLOAT_EQ(shake.Length, c.length) << c.event;
        EXPECT_FLOAT_EQ(shake.FadeIn, c.fadeIn) << c.event;
        EXPECT_FLOAT_EQ(shake.FadeOut, c.fadeOut) << c.event;  // held within the length
        EXPECT_FLOAT_EQ(shake.Size, c.size) << c.event;        // ten times the strength
        EXPECT_FLOAT_EQ(shake.Speed, c.speed) << c.event;
    }
    // This shake has its 8 s still to run, so only the end event can have stopped it.
    ASSERT_TRUE(clips.CallMethod("StartShakeCamSkill3"));
    ASSERT_TRUE(clips.CallMethod("EndShakeCamSkill3"));
    EXPECT_FALSE(shake.Playing());
    // The camera takes the slow motion and leaves the time as it runs.
    ASSERT_TRUE(clips.CallMethod("StartSlowMotion"));
    hero.Seconds(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace game::camera_controls
