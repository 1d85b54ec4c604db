/*
 * Takes the player's body through falls, hits in vehicles, item use, water, stamina, movement
 * states and input, and checks the effect on health, ragdoll, camera and panels. Each test builds
 * at least one HeroWorld, adds the managers it needs, and then calls a handler directly or holds
 * buttons and the stick while Seconds() runs frames. A knock-down swaps the body for a ragdoll:
 * the body's object goes inactive and GetCurrentRagdoll() is set, and standing up reverses both.
 * Several tests set regeneration to 0 so that passing time does not blur the amounts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/input/blood_splash.h"
#include "camera_controls/input/controls_panel_manager.h"
#include "camera_controls/input/sub_panels_controller.h"
#include "city/npc/driver_status.h"
#include "city/npc/ragdoll_drowning.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/i_initable.h"
#include "core/world/explosion.h"
#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "interface/hud/danger_indicator.h"
#include "interface/hud/ui_game.h"
#include "interface/metro/metro_manager.h"
#include "interface/panels/menu_panel_manager.h"
#include "items_shop/boosters/refill_stamina_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/character_stat_display.h"
#include "tests/player/doubles.h"
#include "tests/player/hero_world.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::player::testing {
namespace {

// ---- Falls ----

struct FallCase {
    const char* name;
    float speed;
    bool inWater, invulnerable;
    float damage;
    bool knockedDown;
};

// The damage is the square of the speed above 10, scaled by the mass over 75: at 14 that is 4 x 4
// = 16, times 80 / 75 = 17.07. At exactly 10 the square is 0 and the hero stays up. Collision
// invulnerability prevents the knock-down but not the damage, while water prevents both.
TEST(PlayerFalls, LandingsHurtByTheSquareOfTheSpeedAboveTen) {
    const FallCase cases[] = {
        {"14 m/s", 14, false, false, 16.0f * 80 / 75, true},  // 17.07
        {"exactly 10", 10, false, false, 0, false},
        {"collision invulnerable", 14, false, true, 16.0f * 80 / 75, false},
        {"into water", 14, true, false, 0, false},
    };
    for (const FallCase& c : cases) {
        HeroWorld hero;
        // The expected 80 / 75 rests on this mass, so a different body stops the test here instead
        // of showing up as a wrong damage.
        ASSERT_FLOAT_EQ(hero.body->MainRigidbody()->Mass(), 80);
        hero.body->SetRDCollInvul(c.invulnerable);
        hero.body->IsInWater = c.inWater;
        const float health = hero.body->Health.Current;
        // The handler is called directly and the health read straight after it, so no regeneration
        // comes between the two readings.
        hero.body->OnFallImpact({0, -c.speed, 0});
        EXPECT_NEAR(health - hero.body->Health.Current, c.damage, 1e-3) << c.name;
        if (c.damage > 0) {
            // Without damage the type is left from earlier, so it is looked at only where the
            // landing hurt.
            EXPECT_EQ(hero.body->LastDamageType, DamageType::Collision) << c.name;
        }
        EXPECT_EQ(!hero.body->GetGameObject().ActiveSelf(), c.knockedDown) << c.name;
        EXPECT_EQ(hero.body->GetCurrentRagdoll() != nullptr, c.knockedDown) << c.name;
    }
}

// UpdateOnFallImpact() chooses the handler from the landing flag and has to take its former one
// off first. Otherwise the two calls would raise the count to 3, and one landing would be handled
// several times.
TEST(PlayerFalls, TheBodyHearsItsControllersLandingsThroughOneHandlerItReplaces) {
    HeroWorld hero;
    engine::Event<engine::Vector3>& landings = hero.controller->OnFallImpactCallback;
    EXPECT_EQ(landings.Count(), 1);
    hero.controller->useSuperheroLandings = true;
    hero.body->UpdateOnFallImpact();
    hero.controller->useSuperheroLandings = false;
    hero.body->UpdateOnFallImpact();
    EXPECT_EQ(landings.Count(), 1);
    const float health = hero.body->Health.Current;
    landings.Invoke({0, -14, 0});  // the normal landing handler is the one joined
    EXPECT_NEAR(health - hero.body->Health.Current, 16.0f * 80 / 75, 1e-3);
}

TEST(PlayerFalls, AKnockDownLiesAsARagdollAndStandsUpWhereItFell) {
    // Declared before the hero, because the callback given to its constructor fills both
    // references.
    engine::Ref<RecordingCameraMode> mode;
    engine::Ref<camera_controls::CameraManager> cameras;
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] {
        engine::GameObject& rig = engine::GameObject::Create("GameCamera");
        engine::GameObject& third = engine::GameObject::Create("ThirdPerson");
        third.GetTransform().SetParent(&rig.GetTransform());
        mode.Reset(&third.AddComponent<RecordingCameraMode>());
        engine::GameObject& managerObject = engine::GameObject::Create("Cameras");
        managerObject.GetTransform().SetParent(&rig.GetTransform());
        // The start mode is set while the manager is being added, so it is known by the time the
        // manager starts.
        cameras.Reset(&managerObject.AddComponentWith<camera_controls::CameraManager>(
            [&](camera_controls::CameraManager& m) { m.ActivateModeOnStart = mode; }));
    });
    hero.Seconds(1);
    const float health = hero.body->Health.Current;
    hero.body->OnFallImpact({0, -14, 0});
    engine::GameObject* ragdoll = hero.body->GetCurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll, hero.manager->PlayerRagdoll());
    EXPECT_TRUE(ragdoll->ActiveSelf());
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    engine::Transform* hips = hero.body->GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(cameras->CameraTarget.Get(), &hips->GetGameObject());  // the camera follows the fallen hips
    // Whatever takes aim at the player gets the ragdoll's status while he lies, and the body again
    // once he stands.
    EXPECT_EQ(hero.manager->PlayerAsTarget(), ragdoll->GetComponentInChildren<city::RagdollStatus>(true));

    hero.Seconds(2);  // still lying
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    // Read while the ragdoll is still in use: it goes inactive when the hero gets up, and the body
    // must then appear within 0.3 of this spot in x and z.
    const engine::Vector3 lying = hips->Position();
    hero.Seconds(2);  // the get-up: 2 s wait, the blend, the get-up animation
    EXPECT_TRUE(hero.body->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ragdoll->ActiveSelf());
    EXPECT_EQ(hero.body->GetCurrentRagdoll(), nullptr);
    EXPECT_EQ(cameras->CameraTarget.Get(), &hero.body->GetGameObject());
    EXPECT_EQ(mode->configs.back(), "Default");
    EXPECT_NEAR(hero.Position().x, lying.x, 0.3f);
    EXPECT_NEAR(hero.Position().z, lying.z, 0.3f);
    EXPECT_NEAR(hero.Position().y, 0, 0.05f);
    EXPECT_GE(hero.body->Health.Current, health - 17.07f);  // the ragdoll kept the health (regeneration since)
    EXPECT_LT(hero.body->Health.Current, health);
    EXPECT_EQ(hero.manager->PlayerAsTarget(), hero.body);
    hero.Stick(0, 1);
    hero.Seconds(1);
    EXPECT_GT(hero.Position().z, lying.z + 2);  // and runs on
}

TEST(PlayerFalls, AFallThatKillsLeavesTheHeroLyingDead) {
    HeroWorld hero;
    hero.NoDeathScreen();
    hero.Seconds(1);
    hero.body->Health.RegenPerSecond = 0;
    hero.body->Health.Set(10);
    hero.body->OnFallImpact({0, -14, 0});  // 17.07 of damage
    ASSERT_TRUE(hero.body->Dead);
    engine::GameObject* ragdoll = hero.body->GetCurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->GetComponentInChildren<city::RagdollWakeUper>(true), nullptr);  // nothing to stand it up
    // Longer than the 4 s in which the surviving hero of the test above is back on his feet, so
    // lying here is not just a matter of waiting.
    hero.Seconds(5);
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    EXPECT_EQ(hero.body->GetCurrentRagdoll(), ragdoll);
}

// The death trigger the ragdoll never let the state machine take does not send the hero back
// into the death state once resurrected: he walks again.
TEST(PlayerFalls, AResurrectedHeroWalksAgain) {
    HeroWorld hero;
    hero.NoDeathScreen();
    hero.Seconds(1);
    hero.body->Health.RegenPerSecond = 0;
    hero.body->Health.Set(10);
    hero.body->OnFallImpact({0, -14, 0});
    ASSERT_TRUE(hero.body->Dead);
    hero.Seconds(5);
    // Set by hand, so that the trigger is certain to be pending when Resurrect() runs, whatever
    // the steps before did with it.
    hero.controller->MainAnimator->SetTrigger("Die");  // left set while the body lay as a ragdoll
    hero.body->Resurrect(true);
    const engine::Vector3 start = hero.body->GetTransform().Position();
    hero.Stick(0, 1);
    hero.Seconds(2);
    EXPECT_NE(hero.controller->MainAnimator->GetCurrentAnimatorStateInfo(0).name, "Death");
    // The state name alone could be right for a hero who stands still; the distance shows that the
    // stick moves him again.
    EXPECT_GT(engine::Distance(hero.body->GetTransform().Position(), start), 2);
}

// Notes where each landing blast is taken from the pool.
class BlastSpot : public engine::Behaviour, public core::IInitable {
public:
    using Behaviour::Behaviour;
    // Runs when the pool hands the object out, so the log gets one entry for a blast even if the
    // object is reused. The pointer is used unchecked: the factory below sets it as soon as the
    // component exists.
    void Init() override { log->push_back(GetTransform().Position()); }
    void DeInit() override {}
    std::vector<engine::Vector3>* log = nullptr;
};

TEST(PlayerFalls, ASuperheroLandingHurtsNothingButWhatStandsAroundIt) {
    // Away from the origin, so that a blast placed at the body cannot be mistaken for one left at
    // a default position.
    HeroWorld hero({3, 0, 4});
    std::vector<engine::Vector3> blasts;
    hero.world.prefabs.Register("LandingBlast", [&blasts]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("LandingBlast");
        g.AddComponentWith<core::Explosion>([](core::Explosion& e) { e.needEmit = false; });
        g.AddComponent<BlastSpot>().log = &blasts;
        return g;
    });
    hero.controller->useSuperheroLandings = true;
    // The flag has to be set before this call, which picks the handler by it. The prefab and the
    // ability switch may follow, since they are read at the landing; further down the switch is
    // turned off without another call.
    hero.body->UpdateOnFallImpact();
    hero.body->LandingExplosionPrefab = engine::Prefab{"LandingBlast"};
    hero.body->UseSuperLandingExplosion = true;
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    // Two units from the hero and within reach of the blast.
    crate.GetTransform().SetPosition({5, 0.5f, 4});
    crate.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    HitEntity& bystander = crate.AddComponent<HitEntity>();
    // Enough health to survive the blast, so the loss can be read from what remains.
    bystander.Health.Setup(1000, 1000);
    hero.Seconds(0.5f);
    const float health = hero.body->Health.Current;

    hero.controller->OnFallImpactCallback({0, -30, 0});  // in the first 2 s of the scene: nothing
    EXPECT_EQ(bystander.Health.Current, 1000);

    // With the half second before, 2.5 s have passed, which is beyond the opening 2 s in which
    // landings have no effect.
    hero.Seconds(2);
    hero.controller->OnFallImpactCallback({0, -4, 0});  // below the trigger speed of 5
    EXPECT_EQ(bystander.Health.Current, 1000);
    hero.controller->OnFallImpactCallback({20, -30, 0});  // only the vertical speed counts
    // With the normal handler a vertical speed of 30 would cost 20 x 20 x 80 / 75 = 426.67 and
    // knock the hero down; here he loses nothing and stays up.
    EXPECT_FLOAT_EQ(hero.body->Health.Current, health);
    EXPECT_EQ(hero.body->GetCurrentRagdoll(), nullptr);
    EXPECT_LT(bystander.Health.Current, 1000);
    EXPECT_EQ(bystander.LastDamageType, DamageType::Explosion);
    EXPECT_EQ(bystander.LastHitOwner.Get(), hero.body);
    // One entry covers all three landings so far: the early one and the slow one took nothing from
    // the pool.
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0].x, 3, 1e-3);  // under the body, just above the ground
    EXPECT_NEAR(blasts[0].y, hero.sensor->CurrGroundSurfaceHeight() + 0.03f, 1e-3);
    EXPECT_NEAR(blasts[0].z, 4, 1e-3);

    hero.body->UseSuperLandingExplosion = false;  // the ability switched off: a landing, no blast
    hero.controller->OnFallImpactCallback({0, -30, 0});
    EXPECT_EQ(blasts.size(), 1u);
    EXPECT_FLOAT_EQ(hero.body->Health.Current, health);
}

// ---- Bullets in vehicles ----

class TestVehicle : public vehicles::DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;
    // Reads the field at each call, so a case can pick its type after the component has been
    // added.
    vehicles::VehicleType GetVehicleType() const override { return type; }
    vehicles::VehicleType type = vehicles::VehicleType::Car;
};

struct ShareCase {
    const char* name;
    vehicles::VehicleType type;
    DamageType damageType;
    // Both are measured against a hit of 100, so they can be read as percentages.
    float bodyDamage, vehicleDamage;
};

// The vehicle takes the bullet in full, and its type decides how much of it also reaches the
// driver: 20 of 100 in a car, none in a tank, 85 on a motorbike. The two amounts therefore do not
// add up to the hit. An explosion passes the sharing by and goes to the body alone.
TEST(PlayerHits, BulletsWhileDrivingGoMostlyToTheVehicle) {
    using vehicles::VehicleType;
    const ShareCase cases[] = {
        {"car", VehicleType::Car, DamageType::Bullet, 20, 100},
        {"tank", VehicleType::Tank, DamageType::Bullet, 0, 100},
        {"motorbike", VehicleType::Motorbike, DamageType::Bullet, 85, 100},
        {"copter", VehicleType::Copter, DamageType::Instant, 10, 100},
        {"bicycle", VehicleType::Bicycle, DamageType::Bullet, 100, 100},
        {"an explosion is not shared", VehicleType::Car, DamageType::Explosion, 100, 0},
    };
    for (const ShareCase& c : cases) {
        HeroWorld hero;
        engine::GameObject& car = engine::GameObject::Create("Car");
        auto& vehicle = car.AddComponent<TestVehicle>();
        vehicle.type = c.type;
        engine::GameObject& part = engine::GameObject::Create("Status");
        // The status sits on a child of the car and not beside the vehicle component, so the hit
        // has to find it through the hierarchy.
        part.GetTransform().SetParent(&car.GetTransform());
        auto& status = part.AddComponent<vehicles::VehicleStatus>();
        status.Health.Setup(1000, 1000);
        auto& interactions = *PlayerInteractionsManager::Instance();
        // The flag and the vehicle pointer together make the body count as driving; no get-in is
        // played.
        interactions.inVehicle = true;
        interactions.LastDrivableVehicle = &vehicle;
        const float health = hero.body->Health.Current;
        hero.body->OnHit(c.damageType, nullptr, 100, engine::Vector3(0), engine::Vector3(0));
        EXPECT_NEAR(health - hero.body->Health.Current, c.bodyDamage, 1e-3) << c.name;
        EXPECT_NEAR(1000 - status.Health.Current, c.vehicleDamage, 1e-3) << c.name;
    }

    HeroWorld lost;  // in a vehicle that is gone, the hit is dropped
    // LastDrivableVehicle stays unset here. The body must cope with that and not fall back on
    // taking the hit itself.
    PlayerInteractionsManager::Instance()->inVehicle = true;
    const float health = lost.body->Health.Current;
    lost.body->OnHit(DamageType::Bullet, nullptr, 100, engine::Vector3(0), engine::Vector3(0));
    EXPECT_FLOAT_EQ(lost.body->Health.Current, health);
}

TEST(PlayerHits, EnemiesAimAtTheDriverHitBoxWhileDriving) {
    HeroWorld hero;
    EXPECT_EQ(hero.manager->PlayerAsTarget(), hero.body);
    engine::GameObject& car = engine::GameObject::Create("Car");
    auto& vehicle = car.AddComponent<TestVehicle>();
    auto& driver = engine::GameObject::Create("Driver").AddComponent<city::DriverStatus>();
    vehicle.CurrentDriver = &driver;
    auto& interactions = *PlayerInteractionsManager::Instance();
    interactions.inVehicle = true;
    interactions.LastDrivableVehicle = &vehicle;
    // The answer is worked out when asked: it changes from the body to the driver with the two
    // fields above, without a frame in between.
    EXPECT_EQ(hero.manager->PlayerAsTarget(), &driver);
}

// The hero starts far up at 150. On foot the height costs nothing; only when flying is he charged
// and warned, and the armour of 50 takes the whole cost, so the health does not change.
TEST(PlayerHits, FlyingAboveTheCeilingCostsInstantDamageArmourFirst) {
    HeroWorld hero({0, 150, 0});
    auto& danger = engine::GameObject::Create("Danger").AddComponent<interface::DangerIndicator>();
    hero.body->Health.RegenPerSecond = 0;
    hero.body->Armor().Setup(50, 50);
    const float health = hero.body->Health.Current;
    hero.Seconds(0.5f);  // on foot up there: no cost
    EXPECT_FLOAT_EQ(hero.body->Armor().Current, 50);
    EXPECT_FALSE(danger.IsActive());

    // Makes flight the state the body returns to by default, which stands in for using the flight
    // toggle.
    hero.body->defMoveState = Player::MoveState::Fly;
    hero.Seconds(1);  // 50 physics steps, still far above MaxHigh
    ASSERT_GT(hero.Position().y, hero.controller->MaxHigh);
    // The 50 steps together take OverHighDamagePerTic once, so a single step costs a fiftieth of
    // it.
    EXPECT_NEAR(50 - hero.body->Armor().Current, hero.controller->OverHighDamagePerTic, 0.01f);
    EXPECT_FLOAT_EQ(hero.body->Health.Current, health);
    EXPECT_EQ(hero.body->LastDamageType, DamageType::Instant);
    EXPECT_TRUE(danger.IsActive());

    hero.body->ResetMoveState();
    hero.Seconds(0.1f);
    EXPECT_FALSE(danger.IsActive());
}

// ---- Items ----

TEST(PlayerItems, HealthGoesToTheBodyAndToWhatStandsInForIt) {
    // Health from items has to reach whatever stands for the hero at the moment. The test goes
    // through three situations in one world: standing, lying as a ragdoll and driving.
    HeroWorld hero;
    hero.Seconds(0.5f);
    Player& body = *hero.body;
    body.Health.RegenPerSecond = 0;
    const float max = body.Health.Max;

    body.UseFirstAidKit();  // full: nothing
    EXPECT_FLOAT_EQ(body.Health.Current, max);
    body.Health.Set(max - 30);
    body.AddHealth(50);  // capped at the maximum
    EXPECT_FLOAT_EQ(body.Health.Current, max);
    body.Health.Set(10);
    body.UseFirstAidKit();
    // A kit gives the amount of the hero's Health stat, limited by the room left. Taking the
    // smaller of the two keeps the check right whatever the stat starts at; armour and stamina
    // below work the same way.
    EXPECT_FLOAT_EQ(body.Health.Current, std::min(max, 10 + body.stats.GetPlayerStat(StatsList::Health)));
    body.Armor().Set(0);
    body.WearArmor();
    EXPECT_FLOAT_EQ(body.Armor().Current, std::min(body.Armor().Max, body.stats.GetPlayerStat(StatsList::Armor)));
    body.stats.stamina.Set(0);
    body.UseEnergyDrink();
    EXPECT_FLOAT_EQ(body.stats.stamina.Current,
                    std::min(body.stats.stamina.Max, body.stats.GetPlayerStat(StatsList::Stamina)));

    // Knocked down: the ragdoll's status, whose health the body takes back when it stands up.
    body.Health.Set(40);
    // Just above the limit: (11 - 10) squared x 80 / 75 = 1.07, enough to knock him down but far
    // from the 40 health he has.
    body.OnFallImpact({0, -11, 0});
    ASSERT_NE(body.GetCurrentRagdoll(), nullptr);
    auto* lying = body.GetCurrentRagdoll()->GetComponentInChildren<city::RagdollStatus>(true);
    ASSERT_NE(lying, nullptr);
    const float before = lying->Health.Current;
    body.AddHealth(20);
    EXPECT_FLOAT_EQ(lying->Health.Current, before + 20);
    // Time to stand up again. The driving part needs the body itself back, hence the check that
    // the ragdoll is gone.
    hero.Seconds(4);
    ASSERT_EQ(body.GetCurrentRagdoll(), nullptr);

    // Driving: the driver hit box too; the repair kit fills the vehicle.
    engine::GameObject& car = engine::GameObject::Create("Car");
    auto& vehicle = car.AddComponent<TestVehicle>();
    auto& driver = engine::GameObject::Create("Driver").AddComponent<city::DriverStatus>();
    // The current value comes first, then the maximum: 30 + 20 = 50 stays clear of the cap, so the
    // full 20 must show.
    driver.Health.Setup(30, 100);
    vehicle.CurrentDriver = &driver;
    engine::GameObject& part = engine::GameObject::Create("Status");
    part.GetTransform().SetParent(&car.GetTransform());
    auto& status = part.AddComponent<vehicles::VehicleStatus>();
    status.Health.Setup(100, 1000);
    auto& interactions = *PlayerInteractionsManager::Instance();
    interactions.inVehicle = true;
    interactions.LastDrivableVehicle = &vehicle;
    body.AddHealth(20);
    EXPECT_FLOAT_EQ(driver.Health.Current, 50);
    body.UseRepairKit();
    EXPECT_FLOAT_EQ(status.Health.Current, 1000);
}

// ---- Water ----

TEST(PlayerWater, SwimmingDrainsStaminaAndDrownsAtNone) {
    // Starts at a depth of 2 in water whose surface is at height 0; the body then rises and floats
    // at about -1.6.
    HeroWorld hero({55, -2, 0});
    hero.Seconds(1);
    ASSERT_TRUE(hero.body->IsSwimming);
    EXPECT_NEAR(hero.Position().y, -1.6f, 0.05f);  // at the surface
    EXPECT_FALSE(hero.body->IsDrowning);
    const float stamina = hero.body->stats.stamina.Current;
    hero.Seconds(1);
    // StaminaPerSwim is the price of a whole second in the water, spread over its physics steps.
    EXPECT_NEAR(stamina - hero.body->stats.stamina.Current, hero.body->StaminaPerSwim, 0.02f);
    // No metro in this scene: the swimmer is not inside one.
    EXPECT_TRUE(hero.controller->MainAnimator->GetBool("IsOnWater"));

    // Without stamina the hero begins to drown, which costs a tenth of the maximum health per
    // second.
    hero.body->stats.stamina.Set(0);
    const float health = hero.body->Health.Current;
    hero.Seconds(1);
    EXPECT_TRUE(hero.body->IsDrowning);
    EXPECT_NEAR(health - hero.body->Health.Current, hero.body->Health.Max / 10, 0.5f);
    EXPECT_EQ(hero.body->LastDamageType, DamageType::Water);
}

TEST(PlayerWater, ADrownedHeroFloatsAsARagdollAtTheSurface) {
    HeroWorld hero({55, -2, 0});
    hero.NoDeathScreen();
    hero.Seconds(0.5f);
    // Stamina at 0 starts the drowning. With regeneration off, the 5 health left are used up
    // within the following second.
    hero.body->stats.stamina.Set(0);
    hero.body->Health.RegenPerSecond = 0;
    hero.body->Health.Set(5);
    hero.Seconds(1);
    ASSERT_TRUE(hero.body->Dead);
    engine::GameObject* ragdoll = hero.body->GetCurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    auto* drowning = ragdoll->GetComponent<city::RagdollDrowning>();
    ASSERT_NE(drowning, nullptr);
    // The ragdoll has to be told the water level, which is 0 in this scene, or it could not be
    // held at the surface.
    EXPECT_FLOAT_EQ(drowning->waterHight, 0);
    hero.Seconds(3);
    // Held near the surface, above where the swimmer was (the limbs hang below).
    EXPECT_GT(hero.body->GetRagdollHips()->Position().y, -1);
    EXPECT_LT(hero.body->GetRagdollHips()->Position().y, 0.5f);
}

TEST(PlayerWater, AFlyingBodyNeverDrownsAndTheMetroKeepsTheSwimOff) {
    // The same place and the same empty stamina as in the drowning tests; only the flight state
    // differs, and it keeps the health unchanged.
    HeroWorld flying({55, -2, 0});
    flying.body->defMoveState = Player::MoveState::Fly;
    flying.body->stats.stamina.Set(0);
    const float health = flying.body->Health.Current;
    flying.Seconds(1);
    EXPECT_FALSE(flying.body->IsDrowning);
    EXPECT_FLOAT_EQ(flying.body->Health.Current, health);

    // The first world still exists but is not stepped again; from here on only this one is used.
    HeroWorld inMetro({55, -2, 0});
    engine::GameObject::Create("Metro").AddComponent<interface::MetroManager>().InMetro = true;
    inMetro.Seconds(1);
    EXPECT_TRUE(inMetro.body->IsSwimming);
    // In the metro the body still counts as swimming. Only the animator's flag stays off, which is
    // on in the swimming test without a metro.
    EXPECT_FALSE(inMetro.controller->MainAnimator->GetBool("IsOnWater"));
}

// ---- Stamina ----

class StaminaBar : public CharacterStatDisplay {
public:
    using CharacterStatDisplay::CharacterStatDisplay;
    // Left empty so that the bar needs no interface objects; only the reported amounts are of
    // interest.
    void UpdateDisplayValue() override {}
    void OnChanged(float amount) override { changes.push_back(amount); }
    std::vector<float> changes;
};

TEST(PlayerStamina, SprintSpendsItJumpsCostItAndRestWaitsBeforeRegrowing) {
    HeroWorld hero;
    // A reference and not a copy, so later checks see what the body does to its own stat.
    CharacterStat& stamina = hero.body->stats.stamina;
    auto& bar = engine::GameObject::Create("Bar").AddComponent<StaminaBar>();
    stamina.SetStatDisplay(&bar);

    // Too little for a sprint step: the sprint is dropped and the bar told the cost.
    stamina.Set(0.3f);
    hero.Stick(0, 1);
    hero.Press("Sprint");
    hero.Seconds(0.1f);
    EXPECT_FALSE(hero.body->IsSprinting());
    EXPECT_FLOAT_EQ(stamina.Current, 0.3f);
    // Must hold before back() is used, which is undefined on an empty list.
    ASSERT_FALSE(bar.changes.empty());
    EXPECT_FLOAT_EQ(bar.changes.back(), hero.body->StaminaPerSprint);

    stamina.Set(50);
    hero.Seconds(1);  // 50 physics steps of sprinting
    EXPECT_TRUE(hero.body->IsSprinting());
    // A second of sprinting costs StaminaPerSprint once, so each of its 50 steps takes a fiftieth.
    EXPECT_NEAR(stamina.Current, 50 - hero.body->StaminaPerSprint * 1.0f, 0.02f);
    hero.Release("Sprint");
    hero.Stick(0, 0);
    hero.Seconds(1.4f);  // resting, within the 1.5 s refill delay
    EXPECT_NEAR(stamina.Current, 50 - hero.body->StaminaPerSprint, 0.02f);
    // Now 2.4 s of rest, 0.9 s past the delay, which is enough to regrow what the sprint cost and
    // more.
    hero.Seconds(1);
    EXPECT_GT(stamina.Current, 50);

    const float before = stamina.Current;
    hero.Press("Jump");
    hero.Seconds(0.05f);
    hero.Release("Jump");
    EXPECT_NEAR(stamina.Current, before - hero.body->StaminaPerJump, 0.1f);  // a regrowth step may come first
    // The jump starts the refill delay again at 1.5 s. The tolerance of 0.06 covers the 0.05 s
    // that have passed since the button went down.
    EXPECT_NEAR(hero.body->StaminaRefillDelay, 1.5f, 0.06f);

    hero.body->RefillStamina();
    EXPECT_FLOAT_EQ(stamina.Current, stamina.Max);
}

TEST(PlayerStamina, TheRefillOfferIsAskedEveryStepUntilItsQuietTimeStopsIt) {
    HeroWorld hero;
    auto& refill = engine::GameObject::Create("Refill").AddComponent<items_shop::RefillStaminaManager>();
    // Without regrowth the stamina stays at 3, so the reason for the offer is still there when the
    // quiet time ends.
    hero.body->stats.stamina.RegenPerSecond = 0;
    hero.body->stats.stamina.Set(3);  // below a jump's cost
    hero.Seconds(0.1f);
    EXPECT_TRUE(refill.IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 0);  // play is paused while the offer shows
    refill.SkipDeal();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Still quiet after 7 s and showing again after 8, so the quiet time ends somewhere in
    // between, without a new jump or any other input.
    hero.Seconds(7);
    EXPECT_FALSE(refill.IsShowing());
    hero.Seconds(1);
    EXPECT_TRUE(refill.IsShowing());
}

// ---- Move states, camera configurations and panels ----

struct CameraRig {
    engine::Ref<RecordingCameraMode> mode;
    // Called from the callback passed to HeroWorld, which captures the rig by reference, so the
    // rig has to be declared before the hero.
    void Build() {
        engine::GameObject& rig = engine::GameObject::Create("GameCamera");
        engine::GameObject& third = engine::GameObject::Create("ThirdPerson");
        third.GetTransform().SetParent(&rig.GetTransform());
        mode.Reset(&third.AddComponent<RecordingCameraMode>());
        engine::GameObject& managerObject = engine::GameObject::Create("Cameras");
        managerObject.GetTransform().SetParent(&rig.GetTransform());
        auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        // The start mode and the main camera are set while the component is being added, before
        // the manager starts.
        managerObject.AddComponentWith<camera_controls::CameraManager>([&](camera_controls::CameraManager& m) {
            m.ActivateModeOnStart = mode;
            m.MainCamera = &camera;
        });
        // The sprint shake is an effect, and the test that looks at it asks this manager for it.
        engine::GameObject::Create("Effects").AddComponent<camera_controls::EffectManager>();
    }
};

// A gun in slot 2 of the hero's set, in hand.
TestGun& ArmWithGun(HeroWorld& hero) {
    engine::GameObject& gunObject = engine::GameObject::Create("Pistol");
    gunObject.GetTransform().SetParent(&hero.body->GetTransform());
    TestGun& gun = gunObject.AddComponent<TestGun>();
    combat::WeaponController& weapons = *hero.body->WeaponController();
    // The slot is filled first, because ChooseSlot() takes the weapon in hand from there.
    weapons.WeaponSet.Slots[2].WeaponInstance = &gun;
    weapons.ChooseSlot(2);
    return gun;
}

// State and configuration are checked apart because they do not map one to one: with a gun, Aim
// and Fire both lead to the Aim state, but aiming selects MeleeAim and firing selects Aim.
TEST(PlayerMoveState, EachStateSelectsItsCameraConfiguration) {
    struct Case {
        const char* name;
        std::vector<const char*> held;
        bool gun;
        Player::MoveState state;
        const char* config;
    };
    const Case cases[] = {
        {"crouching", {"Crouch"}, false, Player::MoveState::Crouch, "Crouch"},
        {"sprinting", {"Sprint"}, false, Player::MoveState::Sprint, "Sprint"},
        {"aiming a gun", {"Aim"}, true, Player::MoveState::Aim, "MeleeAim"},
        {"firing a gun", {"Fire"}, true, Player::MoveState::Aim, "Aim"},
    };
    for (const Case& c : cases) {
        CameraRig camera;
        HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] { camera.Build(); });
        if (c.gun) ArmWithGun(hero);
        hero.Seconds(0.5f);
        for (const char* button : c.held) hero.Press(button);
        hero.Seconds(0.1f);
        EXPECT_EQ(hero.body->state, c.state) << c.name;
        // The list must have an entry before back() is read; its last entry is the configuration
        // now in force.
        ASSERT_FALSE(camera.mode->configs.empty()) << c.name;
        EXPECT_EQ(camera.mode->configs.back(), c.config) << c.name;
        for (const char* button : c.held) hero.Release(button);
        // Letting go must undo both: a state that returns to Default while the camera keeps the
        // old configuration fails here.
        hero.Seconds(0.1f);
        EXPECT_EQ(hero.body->state, Player::MoveState::Default) << c.name;
        EXPECT_EQ(camera.mode->configs.back(), "Default") << c.name;
    }
}

TEST(PlayerMoveState, TheSprintShakeRunsWhileSprintingAndSprintInTheAirIsNone) {
    CameraRig camera;
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [&] { camera.Build(); });
    hero.Seconds(0.5f);
    hero.Stick(0, 1);
    hero.Press("Sprint");
    hero.Seconds(0.1f);
    // Create() hands back the shake the body already started and not a fresh one: it is playing
    // right after the call, and the same reference shows it stopped later on.
    auto& shake = camera_controls::EffectManager::Instance()->Create<camera_controls::SprintShake>();
    EXPECT_TRUE(shake.Playing());
    EXPECT_TRUE(shake.Loop);
    hero.Release("Sprint");
    hero.Seconds(0.1f);
    EXPECT_FALSE(shake.Playing());

    // At a height of 20 the hero is still falling after 0.1 s, so the held button finds no ground
    // to sprint on.
    HeroWorld high({0, 20, 0});
    high.Press("Sprint");
    high.Seconds(0.1f);
    EXPECT_EQ(high.body->state, Player::MoveState::Default);
}

TEST(PlayerMoveState, TheFlightToggleWaitsForTheReleaseAtMostOncePerThreeTenths) {
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 60.0, [] {
        // The on-foot panel with its ground and flight sub-panels.
        engine::GameObject& controls = engine::GameObject::Create("Controls");
        engine::GameObject& panel = engine::GameObject::Create("Character");
        panel.GetTransform().SetParent(&controls.GetTransform());
        auto& subPanels = panel.AddComponent<camera_controls::SubPanelsController>();
        subPanels.ControlsType = camera_controls::ControlsType::Character;
        // The order of the names counts: ground controls get index 0 and flight controls index 1,
        // the values checked below.
        for (const char* name : {"OnGroundControls", "FlyControls"}) {
            engine::GameObject& sub = engine::GameObject::Create(name);
            sub.GetTransform().SetParent(&panel.GetTransform());
            subPanels.ControlPanels.emplace_back(&sub);
        }
        // The HUD's switcher opens the on-foot panel first.
        auto& panelAnimator = panel.AddComponent<engine::Animator>();
        controls.AddComponentWith<interface::MenuPanelManager>(
            [&](interface::MenuPanelManager& m) { m.FirstOpen = &panelAnimator; });
        controls.AddComponent<camera_controls::ControlsPanelManager>();
    });
    auto* subPanels = engine::GameObject::Find("Character")->GetComponent<camera_controls::SubPanelsController>();
    hero.controller->UseSuperFly = true;
    hero.Seconds(0.5f);
    hero.Press("Fly");
    hero.Seconds(0.1f);
    EXPECT_TRUE(hero.body->IsFlying());                       // toggled ...
    EXPECT_EQ(hero.body->state, Player::MoveState::Default);  // ... but not before the release
    hero.Release("Fly");
    hero.Seconds(0.05f);
    EXPECT_EQ(hero.body->state, Player::MoveState::Fly);
    EXPECT_EQ(subPanels->currentPanelIndex, 1);

    // Longer than the 0.3 s between two toggles, so the next press works at once.
    hero.Seconds(0.5f);
    hero.Press("Fly");  // held 0.45 s: toggled at the press and once more 0.3 s later
    hero.Seconds(0.45f);
    hero.Release("Fly");
    hero.Seconds(0.05f);
    // The two toggles cancel each other out, so the hero is still flying after the release.
    EXPECT_EQ(hero.body->state, Player::MoveState::Fly);
    hero.Seconds(0.5f);
    hero.Press("Fly");
    // Short enough for a single toggle, which ends the flight and brings the ground panel back.
    hero.Seconds(0.1f);
    hero.Release("Fly");
    hero.Seconds(0.05f);
    EXPECT_EQ(hero.body->state, Player::MoveState::Default);
    EXPECT_EQ(subPanels->currentPanelIndex, 0);
}

// The walk button reverses WalkByDefault: if exactly one of the two is on, the move is halved, and
// with both or neither it is full. A stick at (1, 1) has a length of 1.41 and is cut to 1, while
// (0.3, 0.4) has 0.5 and is left as it is.
TEST(PlayerMoveState, TheWalkInputHalvesTheMoveAndALongStickIsCut) {
    struct Case {
        bool walkByDefault, walk;
        float x, y;
        float length;
    };
    for (const Case c :
         {Case{false, false, 0, 1, 1}, Case{false, true, 0, 1, 0.5f}, Case{true, false, 0, 1, 0.5f},
          Case{true, true, 0, 1, 1}, Case{false, false, 1, 1, 1}, Case{false, false, 0.3f, 0.4f, 0.5f}}) {
        HeroWorld hero;
        hero.body->WalkByDefault = c.walkByDefault;
        if (c.walk) hero.Press("Walk");
        hero.Stick(c.x, c.y);
        hero.Seconds(0.5f);  // the stick's smoothing settles
        EXPECT_NEAR(engine::Magnitude(hero.body->move), c.length, 1e-3)
            << c.walkByDefault << c.walk << " " << c.x << "," << c.y;
    }
}

// The limit itself does not count as injured: a share of 0.19 shows the state, exactly 0.2 does
// not.
TEST(PlayerHud, TheInjuredStateShowsBelowAFifthOfHealth) {
    for (const auto& [share, injured] : std::map<float, bool>{{0.19f, true}, {0.2f, false}}) {
        HeroWorld hero;
        engine::GameObject& hud = engine::GameObject::Create("HUD");
        auto& splash = hud.AddComponent<camera_controls::BloodSplash>();
        hud.AddComponentWith<interface::UIGame>([&](interface::UIGame& g) { g.bloodSplash = &splash; });
        // Regeneration could otherwise lift the lower case over the limit before the state is
        // read.
        hero.body->Health.RegenPerSecond = 0;
        hero.body->Health.Set(hero.body->Health.Max * share);
        hero.Seconds(0.05f);
        EXPECT_EQ(splash.BeingInjured(), injured) << share;
    }
}

TEST(PlayerReset, TheResetSlotRestoresTheBodyWhereItStands) {
    // Off the origin, so a reset that sent the hero back to a default place would show in the
    // position checks.
    HeroWorld hero({3, 0, 4});
    hero.Seconds(0.5f);
    hero.body->Health.Set(40);
    hero.body->stats.stamina.Set(10);
    hero.Press("Reset");
    hero.Seconds(0.05f);
    hero.Release("Reset");
    EXPECT_FLOAT_EQ(hero.body->Health.Current, hero.body->Health.Max);
    EXPECT_FLOAT_EQ(hero.body->stats.stamina.Current, hero.body->stats.stamina.Max);
    EXPECT_NEAR(hero.Position().x, 3, 0.01f);
    EXPECT_NEAR(hero.Position().z, 4, 0.01f);
    EXPECT_FALSE(hero.body->Dead);
    // Either outcome is right: the trigger may still be pending, or the animator has already used
    // it up and is back in Grounded.
    EXPECT_TRUE(hero.controller->MainAnimator->GetTrigger("Reset") ||
                hero.controller->MainAnimator->GetCurrentAnimatorStateInfo(0).IsName("Grounded"));
}

// ---- Input slots ----

// Turns the stick a little every frame, after the slots were filled.
class StickTurner : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    std::map<int64_t, float> slotAtEndOfFrame;

protected:
    // Goes from 0 to 0.45 in steps of 0.05 and starts over, so the axis differs from one frame to
    // the next.
    void Update() override { engine::VirtualInput::Current().SetAxis("Horizontal", 0.05f * (frame_++ % 10)); }
    // LateUpdate() comes after the frame's Update() calls, so this notes the slot as the frame
    // leaves it.
    void LateUpdate() override {
        slotAtEndOfFrame[engine::Time::FrameCount()] =
            camera_controls::InputManager::Instance().GetInput(camera_controls::InputType::Move, engine::Vector2(0)).x;
    }

private:
    int frame_ = 0;
};

class InputsRecorder : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    Player* body = nullptr;
    // One value for each physics step, under the number of its frame; a frame without a step gets
    // no entry.
    std::map<int64_t, std::vector<float>> perFrame;

protected:
    void FixedUpdate() override { perFrame[engine::Time::FrameCount()].push_back(body->inputs.moveInput.x); }
};

TEST(PlayerInput, EveryPhysicsStepReadsTheSlotsAndAllStepsOfAFrameSeeTheSameValues) {
    // At 50 physics steps a second, a frame of 1/30 s covers 1.67 steps, which is why some frames
    // have one and others two.
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 30.0);  // frames of one and two physics steps
    auto& turner = engine::GameObject::Create("Turner").AddComponent<StickTurner>();
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<InputsRecorder>();
    recorder.body = hero.body;
    hero.Seconds(1);
    int twoStepFrames = 0;
    int changes = 0;
    // Not a value the stick turner produces, so the first recorded frame counts as a change.
    float last = -1;
    for (const auto& [frame, values] : recorder.perFrame) {
        twoStepFrames += values.size() == 2;
        // front() is valid here because an entry only comes into being when a step adds a value to
        // it.
        for (float v : values) EXPECT_FLOAT_EQ(v, values.front()) << "frame " << frame;
        // The slots of a frame's steps are those the input manager filled in the frame before.
        auto before = turner.slotAtEndOfFrame.find(frame - 1);
        // The earliest recorded frame may have no predecessor to compare with and is then passed
        // over.
        if (before != turner.slotAtEndOfFrame.end()) {
            EXPECT_FLOAT_EQ(values.front(), before->second) << frame;
        }
        changes += values.front() != last;
        last = values.front();
    }
    // Keeps the comparisons above from passing for nothing: with one step per frame, or a stick
    // that never moved, they would hold anyway.
    EXPECT_GT(twoStepFrames, 5);
    EXPECT_GT(changes, 5);
}

}  // namespace
}  // namespace game::player::testing
