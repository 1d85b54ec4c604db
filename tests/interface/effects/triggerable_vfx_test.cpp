/*
 * Checks that the trails follow the hero's super flight, both when they are made in the middle of
 * one and when they hear it start or stop. TrailsWorld wires the controller into the player
 * manager before the trails exist, and the tests then raise the controller's events by hand and
 * read the particle system.
 */
#include "interface/effects/triggerable_vfx.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::interface {
namespace {

// The player manager's default animation controller, and trails made while the hero flies.
struct TrailsWorld {
    engine::World world;
    player::AnimationController* controller = nullptr;
    engine::ParticleSystem* trail = nullptr;
    VFXTriggerableOnFly* trails = nullptr;

    explicit TrailsWorld(bool flying) {
        controller = &engine::GameObject::Create("Controller").AddComponent<player::AnimationController>();
        // Set before the trails exist: the first test raises no start event before its first
        // check, so the trails have to pick up a flight already under way.
        controller->IsSuperFlying = flying;
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [this](player::PlayerManager& m) { m.DefaultAnimationController = controller; });
        engine::GameObject& object = engine::GameObject::Create("Trails");
        // With playOnAwake off, a playing trail can't be the particle system starting itself.
        trail = &object.AddComponentWith<engine::ParticleSystem>(
            [](engine::ParticleSystem& p) { p.main.playOnAwake = false; });
        trails = &object.AddComponentWith<VFXTriggerableOnFly>(
            [this](VFXTriggerableOnFly& v) { v.ParticleSystems = {engine::Ref<engine::ParticleSystem>(trail)}; });
        world.Step();
    }
};

TEST(TriggerableVFXTest, TrailsMadeInFlightPlayUntilTheFlightEnds) {
    TrailsWorld w(true);
    EXPECT_TRUE(w.trail->IsPlaying());
    w.controller->StopSuperFlyEvent.Invoke();
    EXPECT_FALSE(w.trail->IsPlaying());
    w.controller->StartSuperFlyEvent.Invoke();
    EXPECT_TRUE(w.trail->IsPlaying());
}

TEST(TriggerableVFXTest, DestroyedTrailsNoLongerHearTheFlight) {
    TrailsWorld w(false);
    EXPECT_FALSE(w.trail->IsPlaying());
    // Destroys the component alone; its object and particle system stay, so the trail can still be
    // read after the event.
    engine::DestroyImmediate(w.trails);
    w.controller->StartSuperFlyEvent.Invoke();
    EXPECT_FALSE(w.trail->IsPlaying());
}

}  // namespace
}  // namespace game::interface
