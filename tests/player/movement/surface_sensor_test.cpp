/*
 * Checks how a sensor finds the ground and water heights around a body, and what follows when that
 * body is in water. Slab and SensorAt build a small scene inside a World that must already exist.
 * The tests then report triggers by calling the sensor directly and let CheckSurface cast its ray.
 * The character test goes one layer up and counts the drowning calls that reach an entity, while
 * the last test walks a whole hero from dry ground into the sea.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_entity.h"
#include "player/movement/character_water_sensor.h"
#include "player/movement/surface_sensor.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

// Must match the layer the sensor takes for water: the slabs on layer 0 count as ground.
constexpr int kWaterLayer = 4;

// Builds a thin 4 by 4 slab whose upper face lies exactly at top. The box is 0.1 thick and centred
// 0.05 below the origin, so a top of 2.5 fills the heights 2.4 to 2.5. The water flag picks both
// the layer and the trigger setting, which have to agree.
engine::BoxCollider& Slab(const std::string& name, float top, bool water) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.SetLayer(water ? kWaterLayer : 0);
    // Water volumes stand with their origin at the surface.
    g.GetTransform().SetPosition({0, top, 0});
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.SetCenter({0, -0.05f, 0});
    box.SetSize({4, 0.1f, 4});
    box.SetIsTrigger(water);
    return box;
}

// The mask of -1 has all bits set, so the ray can hit ground and water layers alike.
SurfaceSensor& SensorAt(float height) {
    engine::GameObject& g = engine::GameObject::Create("Sensor");
    g.GetTransform().SetPosition({0, height, 0});
    return g.AddComponentWith<SurfaceSensor>([](SurfaceSensor& s) { s.SurfaceLayerMask = -1; });
}

TEST(WaterSensor, EnteringTheSameVolumeTwiceCountsOnceAndLeavingNeverGoesBelowZero) {
    engine::World world;
    SurfaceSensor& sensor = SensorAt(0);
    engine::BoxCollider& lake = Slab("Lake", 2.5f, true);
    engine::BoxCollider& river = Slab("River", 1, true);
    engine::BoxCollider& rock = Slab("Rock", 7, false);
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), -1000);  // no water seen yet

    // The second entry into the lake must leave the count at 1, so the sensor has to recognise a
    // volume it already holds.
    sensor.OnTriggerEnter(lake);
    sensor.OnTriggerEnter(lake);
    sensor.OnTriggerEnter(rock);  // not water
    EXPECT_EQ(sensor.WaterTriggersCount(), 1);
    EXPECT_FLOAT_EQ(sensor.CurrWaterSurfaceHeight(), 2.5f);
    sensor.OnTriggerEnter(river);
    EXPECT_EQ(sensor.WaterTriggersCount(), 2);
    EXPECT_FLOAT_EQ(sensor.CurrWaterSurfaceHeight(), 1);  // the last volume entered
    // Two volumes were entered and three exits follow, so the count must stop at 0 and not reach
    // -1.
    for (int i = 0; i < 3; ++i) sensor.OnTriggerExit(river);
    EXPECT_EQ(sensor.WaterTriggersCount(), 0);
    sensor.CheckSurface();
    EXPECT_FALSE(sensor.InWater());
    // The last water height outlives the exits until Reset puts back -1000, the value that stands
    // for no surface.
    sensor.Reset();
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), -1000);
}

// One scene below a sensor at height 0, with the results expected of it. Tops are negative because
// they are world heights, and -1000 in ground or water means none was found.
struct RayCase {
    const char* name;
    std::vector<std::pair<float, bool>> slabs;  // top and whether it is water, below a sensor at 0
    bool inWater;
    bool aboveGround, aboveWater;
    float ground, water;
};

TEST(SurfaceSensor, TheRayKeepsTheHighestGroundAndWaterAmongItsFirstTenHits) {
    const RayCase cases[] = {
        {"nothing below", {}, false, false, false, -1000, -1000},
        {"ground and water", {{-2, false}, {-0.5f, true}, {-2.5f, false}}, false, true, true, -2, -0.5f},
        {"beyond the ray's 3 m", {{-3.5f, false}}, false, false, false, -1000, -1000},
        // Inside water the ray never moves the surface, and the body is in, not above, water.
        {"in water", {{-1, true}, {-2, false}}, true, true, false, -2, 9},
        // Ten slabs of water first: the ground beneath them is never seen.
        {"more than ten hits",
         {{-0.1f, true},
          {-0.3f, true},
          {-0.5f, true},
          {-0.7f, true},
          {-0.9f, true},
          {-1.1f, true},
          {-1.3f, true},
          {-1.5f, true},
          {-1.7f, true},
          {-1.9f, true},
          {-2.5f, false}},
         false,
         false,
         true,
         -1000,
         -0.1f},
    };
    for (const RayCase& c : cases) {
        // A fresh world for each case keeps the slabs of one case out of the next one's ray.
        engine::World world;
        SurfaceSensor& sensor = SensorAt(0);
        int i = 0;
        for (const auto& [top, water] : c.slabs) Slab("Slab" + std::to_string(i++), top, water);
        // The pond lies 50 units to the side, out of the ray's reach, with its origin at height 9.
        // In the "in water" case the expected surface is therefore 9, from the trigger, and not -1
        // from the slab under the sensor.
        engine::GameObject& pond = engine::GameObject::Create("Pond");
        pond.SetLayer(kWaterLayer);
        pond.GetTransform().SetPosition({50, 9, 0});
        auto& pondBox = pond.AddComponent<engine::BoxCollider>();
        if (c.inWater) sensor.OnTriggerEnter(pondBox);
        // No step runs between placing the colliders and casting the ray, so their positions are
        // handed to physics here.
        engine::Physics::SyncTransforms();
        sensor.CheckSurface();
        EXPECT_EQ(sensor.AboveGround(), c.aboveGround) << c.name;
        EXPECT_EQ(sensor.AboveWater(), c.aboveWater) << c.name;
        EXPECT_EQ(sensor.InWater(), c.inWater) << c.name;
        EXPECT_NEAR(sensor.CurrGroundSurfaceHeight(), c.ground, 1e-4) << c.name;
        EXPECT_NEAR(sensor.CurrWaterSurfaceHeight(), c.water, 1e-4) << c.name;
    }
}

// An entity that notes its drowning steps.
class Swimmer : public HitEntity {
public:
    using HitEntity::HitEntity;
    // The first argument is kept so the test can check which height the sensor passes on.
    void Drowning(float waterHeight, float) override {
        ++drowned;
        surface = waterHeight;
    }
    int drowned = 0;
    float surface = 0;
};

TEST(CharacterWaterSensor, DrownsItsEntityFromOnePointSixBelowAndSplashesFromPointTwo) {
    struct Case {
        float depth;  // of the entity below the surface
        bool drowns, splashes;
    };
    // The three depths fall on either side of both limits: 1.6 drowns and splashes, 1.0 splashes
    // without drowning, and 0.1 does neither.
    for (const Case c : {Case{1.6f, true, true}, Case{1.0f, false, true}, Case{0.1f, false, false}}) {
        engine::World world;
        engine::GameObject& npc = engine::GameObject::Create("Npc");
        // The sea's surface is at 0, so a height of -depth puts the entity that far under it.
        npc.GetTransform().SetPosition({0, -c.depth, 0});
        Swimmer& entity = npc.AddComponent<Swimmer>();
        engine::GameObject& splashObject = engine::GameObject::Create("Splash");
        auto& splash = splashObject.AddComponent<engine::ParticleSystem>();
        CharacterWaterSensor& sensor =
            npc.AddComponentWith<CharacterWaterSensor>([&](CharacterWaterSensor& s) { s.WaterEffect = &splash; });
        sensor.Init(&entity);
        sensor.OnTriggerEnter(Slab("Sea", 0, true));
        // Set by hand so that the check below can tell a cleared flag from one that was never set.
        entity.IsInWater = true;
        world.Step(20);                                          // a third of a second
        EXPECT_EQ(entity.drowned, c.drowns ? 2 : 0) << c.depth;  // at once, then a quarter second later
        // At depth 1.6 the height passed on is -1.6, not the surface at 0. Without drowning the
        // field keeps its initial 0.
        EXPECT_FLOAT_EQ(entity.surface, c.drowns ? -1.6f : 0) << c.depth;
        EXPECT_EQ(entity.IsInWater, c.drowns) << c.depth;  // cleared when not deep enough
        EXPECT_EQ(splash.emission.enabled, c.splashes) << c.depth;
        if (c.splashes) {
            // The splash sits at the water's surface, not at the depth of the entity.
            EXPECT_FLOAT_EQ(splashObject.GetTransform().Position().y, 0);
        }
    }
}

// ---- The player's sensor in the test ground's water ----

TEST(PlayerSurfaceSensor, SeesTheSeaFromTheQuayAndTheWaterFromInside) {
    // The hero starts on the quay, over ground and out of the water, so the later checks show a
    // real change.
    HeroWorld hero({49.5f, 0, 0}, 90);
    EXPECT_TRUE(hero.sensor->AboveGround());
    EXPECT_FALSE(hero.sensor->InWater());
    hero.Stick(1, 0);
    hero.Seconds(2);
    EXPECT_TRUE(hero.sensor->InWater());
    // Being in water excludes being above it, just as in the ray cases.
    EXPECT_FALSE(hero.sensor->AboveWater());
    EXPECT_FLOAT_EQ(hero.sensor->CurrWaterSurfaceHeight(), 0);
    EXPECT_TRUE(hero.body->IsInWater);
}

}  // namespace
}  // namespace game::player::testing
