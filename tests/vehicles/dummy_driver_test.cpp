#include "vehicles/drivers/dummy_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/driver_status.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "city/npc/specific_npc_links.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "combat/weapons/weapon.h"
#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/ragdoll_prefabs.h"
#include "content/prefabs/smart_npc_prefabs.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "player/movement/water_sensor.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/body/vehicle_specific.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// The pedestrian a civilian driver becomes outside the car: a body with its skeleton, the quiet
// and fighting controllers' templates, a water sensor and the humanoid status that falls as a
// "PedestrianRagdoll".
engine::GameObject& BuildDriverNpc() {
    engine::GameObject& g = engine::GameObject::Create(content::kPedestrianTemplate);
    g.SetLayer(engine::LayerMask::NameToLayer("Character"));
    g.AddComponent<engine::Rigidbody>().SetMass(70);
    auto& capsule = g.AddComponent<engine::CapsuleCollider>();
    // A height of 1.8 centred at 0.9 spans y from 0 to 1.8, so the root lies at the feet. The exit
    // tests compare that root with the car's exit points.
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    engine::GameObject& model = engine::GameObject::Create("Model");
    model.GetTransform().SetParent(&g.GetTransform(), false);
    content::BuildHumanSkeleton(model.GetTransform());
    engine::GameObject& water = engine::GameObject::Create("Water");
    water.GetTransform().SetParent(&g.GetTransform(), false);
    water.AddComponent<player::WaterSensor>();
    auto& body = g.AddComponent<city::BaseNPC>();
    body.RootModel.Reset(&model.GetTransform());
    // Both entries are needed: a driver who has climbed out must keep Pedestrian as his quiet
    // controller while Smart is the one running.
    body.Controllers = {{city::NPCControllerType::Pedestrian, engine::Prefab{content::kPedestrianControllerTemplate}},
                        {city::NPCControllerType::Smart, engine::Prefab{content::kSmartControllerTemplate}}};
    g.AddComponentWith<city::HumanoidStatusNPC>([&](city::HumanoidStatusNPC& s) {
        s.Ragdoll = engine::Prefab{content::kPedestrianRagdollTemplate};
        s.BaseNPC.Reset(&body);
        // Civilian is the faction the relation table in DriverWorld makes friendly to the police,
        // which is what turns an attack on him into a loss of police relation.
        s.Faction = city::Faction::Civilian;
    });
    return g;
}

// The hero's test ground with the traffic director's counters, the factions (civilians and the
// police friends), and city cars with seated drivers.
struct DriverWorld : CarWorld {
    // Holds currentPedestrianCount, the number of pedestrian slots in use. A driver who leaves
    // alive takes one, and returning his NPC to the pool must free it.
    city::TrafficManager* traffic = nullptr;
    city::FactionsManager* factions = nullptr;
    // The handles of the joined exit events are kept here for as long as the world lives.
    std::vector<engine::Subscription> exits;
    int exitEvents = 0;

    // cityPeople: the drivers become the shipped NPC templates, not the bare test pedestrian.
    explicit DriverWorld(bool cityPeople = false) {
        if (!cityPeople) {
            // Registered under the shipped pedestrian's own name, so the ordinary dummy template,
            // whose DriverNPC has that name, gets this body without being changed.
            world.prefabs.Register(content::kPedestrianTemplate,
                                   []() -> engine::GameObject& { return BuildDriverNpc(); });
        }
        // A dummy with no driver model at all, for checking that seating it leaves the car without
        // a driver.
        world.prefabs.Register("ModellessDummy", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("ModellessDummy");
            g.AddComponent<DummyDriver>();
            return g;
        });
        traffic = &engine::GameObject::Create("Traffic").AddComponent<city::TrafficManager>();
        factions = &engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
        // The player starts at 0 with the police, so an expected -0.5 is exactly one counted
        // crime. Gang is left out of the friendships, which is why pushing a gang driver can leave
        // the value at 0.
        factions->m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, 0}},
            std::vector<city::NpcRelations>{{city::Faction::Civilian, city::Faction::Police, city::Relations::Friendly},
                                            {city::Faction::Police, city::Faction::Police, city::Relations::Friendly}});
        world.Step();
    }

    struct Seated {
        DrivableCar* car = nullptr;
        DummyDriver* dummy = nullptr;
    };
    // Seats a driver and counts his exit events. The callback captures this, so the world must
    // stay where it is once a car has been seated. The dummy may be null, hence the guard; tests
    // that depend on it assert it first.
    Seated SeatedCar(engine::Vector3 at, const char* dummyTemplate = content::kDummyDriverTemplate) {
        Seated s;
        s.car = Car(at);
        s.dummy = content::SeatDummyDriver(*s.car, dummyTemplate);
        if (s.dummy != nullptr) exits.push_back(s.dummy->DummyExitEvent.Join([this] { ++exitEvents; }));
        return s;
    }
    float Police() { return factions->GetPlayerRelationsValue(city::Faction::Police); }
    // Shot dead in the seat by nobody in particular.
    static void ShootDead(DummyDriver& dummy) {
        // One hit of 10000 is far above the 100 and 150 maximum health of the shipped drivers. It
        // needs the hit box, which leaves the dummy when the driver dies, so call it once per
        // driver. With no attacker given, the police relation stays as it was.
        dummy.DriverStatus->OnHit(player::DamageType::Bullet, nullptr, 10000, {0, 0, 0}, {1, 0, 0});
    }
    // A ragdoll that will get up has its blender bound; one that will not has its hips marked.
    static void ExpectGetsUp(const city::HumanoidStatusNPC& npc, bool getsUp) {
        // The two checks are opposites: a ragdoll must have either the blender or the mark, not
        // both and not neither. The ASSERT leaves only this helper when it fails; the calling test
        // runs on.
        const engine::Transform* hips = npc.GetRagdollHips();
        ASSERT_NE(hips, nullptr);
        EXPECT_EQ(npc.currentWakeUper.Get() != nullptr, getsUp);
        EXPECT_EQ(hips->GetGameObject().GetComponent<city::RagdollMark>() != nullptr, !getsUp);
    }
    // Takes a bone path relative to the hips, so "thigh.L" looks up "metarig/hips/thigh.L". A null
    // skeleton gives null, but the callers use the result unchecked, so they need a seat that has
    // the bone.
    static engine::Transform* Pose(engine::Transform* skeleton, const char* bone) {
        return skeleton != nullptr ? skeleton->Find(std::string("metarig/hips/") + bone) : nullptr;
    }
};

TEST(DummyDriver, ACityCarGetsADriverPosedInTheSeatWithAHitBoxAtHisHips) {
    DriverWorld w;
    auto [car, dummy] = w.SeatedCar({10, 0, 10});
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(dummy->HaveDriver());
    EXPECT_TRUE(dummy->driverOnVehicle);
    EXPECT_EQ(car->DummyDriver.Get(), dummy);
    ASSERT_NE(dummy->DriverStatus.Get(), nullptr);
    // The car's current driver is the hit box's status, not the dummy, so damage and faction are
    // read from the same object the car points to.
    EXPECT_EQ(car->CurrentDriver.Get(), dummy->DriverStatus.Get());
    engine::GameObject* model = dummy->initedDriverModel.Get();
    engine::Transform* hips = model->GetTransform().Find("metarig/hips");
    EXPECT_EQ(dummy->DriverStatus->GetTransform().Parent(), hips);
    const VehicleSpecific* specific = car->VehicleSpecificData();
    EXPECT_EQ(dummy->DriverStatus->GetTransform().LocalPosition(), specific->DriverStatusPosition);
    engine::Transform* seat = specific->Skeleton.Get();
    // The model copies the seat skeleton's local position, and below one thigh stands in for the
    // copied pose.
    EXPECT_EQ(model->GetTransform().LocalPosition(), seat->LocalPosition());
    const engine::Quaternion thigh = DriverWorld::Pose(seat, "thigh.L")->LocalRotation();
    EXPECT_LT(engine::Angle(model->GetTransform().Find("metarig/hips/thigh.L")->LocalRotation(), thigh), 0.01f);
    // Shot through the window: the hit box takes it.
    EXPECT_FALSE(dummy->DriverStatus->Dead);

    // A template without a model seats nobody.
    auto [bare, nobody] = w.SeatedCar({10, 0, 20}, "ModellessDummy");
    // The dummy is still handed back when it has no model; what shows that nobody sits there is
    // HaveDriver and the car's two empty links.
    ASSERT_NE(nobody, nullptr);
    EXPECT_FALSE(nobody->HaveDriver());
    EXPECT_EQ(bare->DummyDriver.Get(), nullptr);
    EXPECT_EQ(bare->CurrentDriver.Get(), nullptr);
}

TEST(DummyDriver, ADriverShotInTheSeatSlumpsThereAndHisHitBoxGoesBack) {
    DriverWorld w;
    auto [car, dummy] = w.SeatedCar({10, 0, 10});
    w.world.prefabs.Register("TestTrafficDriver", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("TestTrafficDriver");
        g.AddComponent<city::TrafficDriver>();
        return g;
    });
    auto* traffic =
        core::PoolManager::Instance()->GetFromPool<city::TrafficDriver>(engine::Prefab{"TestTrafficDriver"});
    // The traffic driver has to hang under the car, as this is the only link the test makes
    // between the two before the shot.
    traffic->GetTransform().SetParent(&car->GetTransform(), false);
    // Fetched before the shot, because driverStatusGO is null afterwards and the returned box
    // could no longer be reached through the dummy.
    engine::GameObject* box = dummy->driverStatusGO.Get();
    DriverWorld::ShootDead(*dummy);
    // Nobody drives the car any more.
    EXPECT_FALSE(CarWorld::Pooled(traffic));
    EXPECT_TRUE(dummy->DriverDead);
    EXPECT_TRUE(dummy->HaveDriver());
    EXPECT_EQ(dummy->driverStatusGO.Get(), nullptr);
    // CarWorld::Pooled is true while a pooled object is out in use and false once it has gone
    // back, so this line checks that the box was returned.
    EXPECT_FALSE(CarWorld::Pooled(box));
    // Death switches the model from the seat's living pose to the one in SkeletonDead; the spine
    // is the bone compared. The dummy itself stays linked to the car.
    engine::Transform* dead = car->VehicleSpecificData()->SkeletonDead.Get();
    engine::Transform* spine = dummy->initedDriverModel->GetTransform().Find("metarig/hips/spine");
    EXPECT_LT(engine::Angle(spine->LocalRotation(), DriverWorld::Pose(dead, "spine")->LocalRotation()), 0.01f);
    EXPECT_EQ(car->DummyDriver.Get(), dummy);
    w.Seconds(2);
    EXPECT_TRUE(dummy->HaveDriver());  // stays until the car is taken or returned
}

TEST(DummyDriver, GettingOutPlaysAtTheExitPointForItsLengthThenTheDummyGoesBack) {
    // exit indexes the car's EnterFromPositions, length is the animation time in seconds, and
    // pedestrians and police are the values expected once he is out.
    struct Case {
        const char* name;
        bool force;
        bool dead;
        bool byPlayer;
        bool thrown;
        size_t exit;
        float length;
        int pedestrians;
        float police;
    };
    // A forced exit uses point 2, a corpse point 4 and an unforced living driver point 0. Pulling
    // a living driver out costs the player 0.5 with the police; pulling out a corpse costs nothing
    // and takes no pedestrian slot.
    const Case cases[] = {
        {"pulled out", true, false, true, false, 2, 3.0f, 1, -0.5f},
        {"corpse", false, true, true, false, 4, DummyDriver::CorpseFallAnimationLength, 0, 0},
        {"officer", false, false, false, false, 0, 2.8f, 1, 0},
        {"rider pulled off", true, false, true, true, 2, 3.0f, 1, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverWorld w;
        auto [car, dummy] = w.SeatedCar({10, 0, 10});
        if (c.dead) DriverWorld::ShootDead(*dummy);
        dummy->InitOutOfVehicle(c.force, c.byPlayer ? w.body : nullptr, c.thrown);
        w.world.Step();
        city::HumanoidStatusNPC* npc = dummy->InitedStatusNPC();
        ASSERT_NE(npc, nullptr);
        const engine::Vector3 exit = car->VehiclePoints.EnterFromPositions[c.exit]->Position();
        EXPECT_LT(engine::Distance(npc->GetTransform().Position(), exit), 0.01f);
        // The seat is empty as soon as the NPC is out, although the dummy stays in use until the
        // animation has run.
        EXPECT_FALSE(dummy->HaveDriver());
        auto* capsule = npc->GetGameObject().GetComponent<engine::CapsuleCollider>();
        auto* rigidbody = npc->GetGameObject().GetComponent<engine::Rigidbody>();
        // While he climbs out the capsule is a trigger and the body kinematic, so physics neither
        // blocks him against the car nor moves him. Both must be undone at the end, or he could
        // not collide or fall.
        EXPECT_TRUE(capsule->IsTrigger());
        EXPECT_TRUE(rigidbody->IsKinematic());
        // A second request while he climbs out changes nothing.
        dummy->InitOutOfVehicle(true, w.body, false);
        // Had either repeated call taken effect, it would show below as a second exit event, an
        // early return of the dummy or a further drop in the police value.
        dummy->DropRagdoll(w.body, {1, 0, 0}, false, false, 0);

        // The two waits bracket the end of the animation: for a length of 3.0 he must still be
        // climbing after 2.9 seconds and be done by 3.2.
        w.Seconds(c.length - 0.1f);
        EXPECT_EQ(w.exitEvents, 0);
        EXPECT_TRUE(CarWorld::Pooled(dummy));
        w.Seconds(0.3f);
        EXPECT_EQ(w.exitEvents, 1);
        EXPECT_FALSE(CarWorld::Pooled(dummy));
        EXPECT_FALSE(capsule->IsTrigger());
        EXPECT_FALSE(rigidbody->IsKinematic());
        // He must be detached from the car by now, or he would be carried along when it drives
        // off.
        EXPECT_NE(npc->GetTransform().Parent(), &car->GetTransform());
        if (c.dead) {
            ASSERT_NE(npc->currentRagdoll.Get(), nullptr);
            DriverWorld::ExpectGetsUp(*npc, false);
        } else if (c.thrown) {
            // He falls backwards out of the seat and will get up.
            ASSERT_NE(npc->currentRagdoll.Get(), nullptr);
            DriverWorld::ExpectGetsUp(*npc, true);
            const engine::Vector3 fall =
                npc->GetRagdollHips()->GetGameObject().GetComponent<engine::Rigidbody>()->Velocity();
            // The dot product is the part of his velocity along the car's nose, so a value below
            // -0.5 means he moves towards its rear.
            EXPECT_LT(engine::Dot(fall, car->GetTransform().Forward()), -0.5f);
        } else {
            EXPECT_EQ(npc->currentRagdoll.Get(), nullptr);
            const engine::Vector3 up = npc->GetTransform().Up();
            EXPECT_NEAR(up.y, 1, 1e-4f);
            EXPECT_EQ(npc->BaseNPC->QuietControllerType, city::NPCControllerType::Pedestrian);
            EXPECT_EQ(npc->BaseNPC->CurrentControllerType(), city::NPCControllerType::Smart);
        }
        EXPECT_EQ(w.traffic->currentPedestrianCount, c.pedestrians);
        EXPECT_FLOAT_EQ(w.Police(), c.police);
        // The slot goes with the NPC, and only a slot that was taken.
        core::PoolManager::Instance()->ReturnToPool(&npc->GetGameObject());
        // For a living driver the count goes from 1 to 0. For the corpse it must stay at 0 and not
        // sink to -1.
        EXPECT_EQ(w.traffic->currentPedestrianCount, 0);
    }
}

TEST(DummyDriver, ADriverThrownOutFallsAsARagdollPushedOutOfTheCar) {
    // canWakeUp is passed on to DropRagdoll, and driver is the faction written on the hit box
    // before the push.
    struct Case {
        const char* name;
        bool byPlayer;
        bool canWakeUp;
        city::Faction driver;
        bool diedFirst;
        float police;
        int pedestrians;
    };
    // A kick out is a crime whoever the driver is; a push he can get up from is an attack, a
    // crime only on a friend of the police.
    const Case cases[] = {
        {"kicked out", true, false, city::Faction::Gang, false, -0.5f, 1},
        {"pushed, gang", true, true, city::Faction::Gang, false, 0, 1},
        {"pushed, civilian", true, true, city::Faction::Civilian, false, -0.5f, 1},
        {"by nobody", false, false, city::Faction::Civilian, false, 0, 1},
        {"already dead", true, false, city::Faction::Civilian, true, -0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverWorld w;
        auto [car, dummy] = w.SeatedCar({10, 0, 10});
        // Read before the drop, since the fall has to start where the model sat and the model is
        // no longer in the seat afterwards.
        const engine::Vector3 seat = dummy->initedDriverModel->GetTransform().Position();
        if (c.diedFirst) DriverWorld::ShootDead(*dummy);
        // The box is null when he was shot first, so the faction is set only on a living driver.
        if (city::DriverStatus* box = dummy->DriverStatus.Get()) box->Faction = c.driver;
        dummy->DropRagdoll(c.byPlayer ? w.body : nullptr, {1, 0, 0}, c.canWakeUp, false, 0);
        // Unlike climbing out, a drop has no animation to wait for: the dummy is back in its pool
        // and the car's link cleared before any time passes.
        EXPECT_FALSE(CarWorld::Pooled(dummy));
        EXPECT_EQ(car->DummyDriver.Get(), nullptr);
        EXPECT_FLOAT_EQ(w.Police(), c.police);
        EXPECT_EQ(w.traffic->currentPedestrianCount, c.pedestrians);
        city::HumanoidStatusNPC* npc = nullptr;
        // The NPC is found by its ragdoll. One driver is dropped per world, so one match is
        // expected.
        for (city::HumanoidStatusNPC* s : engine::FindObjectsOfType<city::HumanoidStatusNPC>(true)) {
            if (s->currentRagdoll) npc = s;
        }
        ASSERT_NE(npc, nullptr);
        DriverWorld::ExpectGetsUp(*npc, c.canWakeUp);
        EXPECT_LT(engine::Distance(npc->GetTransform().Position(), seat), 0.01f);
        // Only the player's attack starts a fight, one that ends back on the quiet controller.
        auto* brain = dynamic_cast<city::SmartHumanoidController*>(npc->BaseNPC->CurrentController());
        // The cast gives null when the running controller is not a smart one, which counts as no
        // fight. That is the expected result when nobody pushed him.
        EXPECT_EQ(brain != nullptr && brain->changeOnDummy, c.byPlayer);
        engine::Transform* hips = npc->GetRagdollHips();
        // He falls as he sat.
        const engine::Quaternion seated =
            DriverWorld::Pose(car->VehicleSpecificData()->Skeleton.Get(), "thigh.L")->LocalRotation();
        // The thigh is compared with the living seat's pose even in the case where he was already
        // dead.
        EXPECT_LT(engine::Angle(hips->Find("thigh.L")->LocalRotation(), seated), 0.01f);
        // The push needs a physics step before it shows. It was aimed along x, so the hips' x
        // velocity is the one to read.
        w.world.Step();
        EXPECT_GT(hips->GetGameObject().GetComponent<engine::Rigidbody>()->Velocity().x, 2);
        // Once only.
        dummy->DropRagdoll(w.body, {1, 0, 0}, false, false, 0);
        // Repeating the drop on a returned dummy must not count a second crime: after a kick the
        // value stays at -0.5.
        EXPECT_FLOAT_EQ(w.Police(), c.police);
        core::PoolManager::Instance()->ReturnToPool(&npc->GetGameObject());
        EXPECT_EQ(w.traffic->currentPedestrianCount, 0);
    }
}

TEST(DummyDriver, TheCitysSeatedDriversAreItsPeopleAndGetUpAfterAFall) {
    struct Case {
        const char* dummy;
        const char* npc;
        city::Faction faction;
        float health;
    };
    const Case cases[] = {{content::kDummyDriverTemplate, content::kPedestrianTemplate, city::Faction::Civilian, 100},
                          {content::kCopDummyDriverTemplate, content::kCopTemplate, city::Faction::Police, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dummy);
        // With true the bare test pedestrian is not registered, so the faction and health come
        // from the shipped templates.
        DriverWorld w(true);
        auto [car, dummy] = w.SeatedCar({10, 0, 10}, c.dummy);
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(dummy->DriverNPC.name, c.npc);
        ASSERT_NE(dummy->DriverStatus.Get(), nullptr);
        EXPECT_EQ(dummy->DriverStatus->Faction, c.faction);
        EXPECT_FLOAT_EQ(dummy->DriverStatus->Health.Max, c.health);
        // Nobody is named as the attacker and getting up is allowed, so he falls and recovers
        // without a fight with the player.
        dummy->DropRagdoll(nullptr, {1, 0, 0}, true, false, 0);
        city::HumanoidStatusNPC* npc = nullptr;
        for (city::HumanoidStatusNPC* s : engine::FindObjectsOfType<city::HumanoidStatusNPC>(true)) {
            if (s->currentRagdoll) npc = s;
        }
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->Faction, c.faction);
        DriverWorld::ExpectGetsUp(*npc, true);
        // Six seconds cover both the fall and getting up; after them the ragdoll must be gone and
        // the NPC alive.
        w.Seconds(6);
        EXPECT_TRUE(npc->GetGameObject().ActiveSelf()) << "up again";
        EXPECT_EQ(npc->currentRagdoll.Get(), nullptr);
        EXPECT_FALSE(npc->Dead);
    }
}

// The city's people start their get-out animation when they leave a car: forced when pulled
// out, dead when they died in the seat.
TEST(DummyDriver, TheCitysDriversStartTheirGetOutAnimationAsTheyLeave) {
    for (const bool force : {true, false}) {
        DriverWorld w(true);
        auto [car, dummy] = w.SeatedCar({10, 0, 10}, content::kDummyDriverTemplate);
        ASSERT_NE(dummy, nullptr);
        // The player is named only in the forced run. Both drivers are alive, so DeadInCar must be
        // false each time.
        dummy->InitOutOfVehicle(force, force ? w.body : nullptr, false);
        w.world.Step();
        city::HumanoidStatusNPC* npc = dummy->InitedStatusNPC();
        ASSERT_NE(npc, nullptr);
        const engine::Animator* animator = npc->BaseNPC->NPCAnimator.Get();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetBool("ForceGet"), force);
        EXPECT_FALSE(animator->GetBool("DeadInCar"));
    }
}

// A driver with a gun keeps it out of sight while he climbs out, and draws it when he stands.
TEST(DummyDriver, TheGunIsHiddenWhileTheDriverClimbsOut) {
    DriverWorld w(true);
    auto [car, dummy] = w.SeatedCar({10, 0, 10}, content::kDummyDriverTemplate);
    ASSERT_NE(dummy, nullptr);
    // The pool hands this armed pedestrian to the driver.
    core::PoolManager& pools = *core::PoolManager::Instance();
    // Takes an NPC out far below the ground, arms it and puts it back, so that the driver's own
    // request draws this copy. It has to be returned before InitOutOfVehicle, or the pool would
    // have to supply another one.
    engine::GameObject& armed = pools.GetFromPool(dummy->DriverNPC, {0, -50, 0}, {1, 0, 0, 0});
    auto& body = *armed.GetComponent<city::BaseNPC>();
    body.SpecificNpcLinks->UsingWeapons = engine::Prefab{content::kNpcPistolWeaponsTemplate};
    // Iterates by reference, because the new controller has to land in the NPC's own list and not
    // in a copy of the entry.
    for (auto& link : body.Controllers) {
        if (link.ControllerType == city::NPCControllerType::Smart)
            link.Controller = engine::Prefab{content::kArmedSmartControllerTemplate};
    }
    pools.ReturnToPool(&armed);

    dummy->InitOutOfVehicle(false, nullptr, false);
    w.world.Step();
    // Proves that the pool did hand out the prepared copy; without this the gun checks below would
    // be about the wrong NPC.
    ASSERT_EQ(dummy->InitedStatusNPC(), armed.GetComponent<city::HumanoidStatusNPC>());
    auto* smart = dynamic_cast<city::SmartHumanoidController*>(body.CurrentController());
    ASSERT_NE(smart, nullptr);
    combat::Weapon* gun = smart->WeaponController->CurrentWeapon();
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->GetGameObject().ActiveSelf());
    // An unforced exit takes 2.8 seconds in the table above, so after 3 he stands and the gun must
    // be active.
    w.Seconds(3);
    EXPECT_TRUE(gun->GetGameObject().ActiveSelf());
}

TEST(DummyDriver, ACarThatSinksDropsItsDriverInTheWaterUnableToGetUp) {
    DriverWorld w;
    auto [car, dummy] = w.SeatedCar({10, 0, 10});
    // The fourth argument marks a fall into water, and no attacker is named, so the police value
    // stays at 0. The 2 passed last is not what the NPC ends up with: his LastWaterHeight must
    // read 0.4.
    dummy->DropRagdoll(nullptr, {0, 0, 0}, false, true, 2);
    city::HumanoidStatusNPC* npc = nullptr;
    for (city::HumanoidStatusNPC* s : engine::FindObjectsOfType<city::HumanoidStatusNPC>(true)) {
        if (s->currentRagdoll) npc = s;
    }
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->IsInWater);
    EXPECT_FLOAT_EQ(npc->LastWaterHeight, 0.4f);
    DriverWorld::ExpectGetsUp(*npc, false);
    EXPECT_FLOAT_EQ(w.Police(), 0);
}

TEST(DummyDriver, TheHeroPullsALivingDriverOutAndIsAttackedForIt) {
    DriverWorld w;
    auto [car, dummy] = w.SeatedCar({3, 0, 0});
    // Sets the car the hero would interact with by hand, so the next call starts the pull without
    // walking him up to the door.
    w.interactions->LastDrivableVehicle.Reset(car);
    w.interactions->InteractionWithVehicle();
    w.world.Step();
    city::HumanoidStatusNPC* npc = dummy->InitedStatusNPC();
    ASSERT_NE(npc, nullptr);
    EXPECT_LT(engine::Distance(npc->GetTransform().Position(), car->VehiclePoints.EnterFromPositions[2]->Position()),
              0.01f);
    // The length is read from the car, with 0.2 seconds to spare so that the last frame of the
    // animation has passed.
    w.Seconds(car->VehicleSpecificData()->forceGetOutAnimationLength + 0.2f);
    EXPECT_FALSE(CarWorld::Pooled(dummy));
    EXPECT_FLOAT_EQ(w.Police(), -0.5f);
    EXPECT_EQ(npc->BaseNPC->CurrentControllerType(), city::NPCControllerType::Smart);
    EXPECT_EQ(w.traffic->currentPedestrianCount, 1);
    // The hero who pulled him out (seated now: his driver box stands for him) is the one he goes
    // for, before anyone in sight.
    auto* smart = dynamic_cast<city::SmartHumanoidController*>(npc->BaseNPC->CurrentController());
    ASSERT_NE(smart, nullptr);
    const auto& personal = smart->personalTargets;
    // Entries may be empty, so each is tested before its faction is read.
    EXPECT_TRUE(std::any_of(personal.begin(), personal.end(),
                            [](const auto& t) { return t && t->Faction == city::Faction::Player; }));
}

// Every copy of the driver's NPC template is out (the city's walkers use it too): he leaves the
// car all the same, only nobody comes out (the pool warns), and nothing escapes.
TEST(DummyDriver, WithTheNpcPoolFullTheDriverLeavesAndNobodyComesOut) {
    const struct Case {
        const char* name;
        bool thrown;
    } cases[] = {{"getting out", false}, {"thrown out", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world, so it is destroyed after it and still listens while the world
        // is torn down.
        engine::LogCapture log;
        DriverWorld w;
        auto [car, dummy] = w.SeatedCar({10, 0, 10});
        ASSERT_NE(dummy, nullptr);
        core::PoolManager& pools = *core::PoolManager::Instance();
        // Thirty copies use up the limit named in the warning below. They are set 3 apart, from x
        // = 0 to 87, below the ground, and made kinematic so that they neither fall nor push each
        // other.
        for (int i = 0; i < 30; ++i) {
            engine::GameObject& out = pools.GetFromPool(dummy->DriverNPC, {3.0f * static_cast<float>(i), -50, 40},
                                                        engine::Quaternion(1, 0, 0, 0));
            out.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        }
        // Drops whatever was logged while the pool was being filled, so the warning found later
        // comes from the driver's own request.
        log.Clear();
        if (c.thrown) {
            dummy->DropRagdoll(w.body, {1, 0, 0}, true, false, 0);
        } else {
            dummy->InitOutOfVehicle(false, w.body, false);
            // Only climbing out needs a wait, as its dummy goes back when the animation ends.
            w.Seconds(dummy->getOutAnimationLength + 0.2f);
        }
        EXPECT_EQ(dummy->InitedStatusNPC(), nullptr);
        EXPECT_FALSE(dummy->HaveDriver());
        EXPECT_FALSE(CarWorld::Pooled(dummy));
        EXPECT_EQ(car->DummyDriver.Get(), nullptr);
        // The exit event belongs to the end of climbing out, so it comes once there even though
        // nobody appeared. A thrown driver raises none.
        EXPECT_EQ(w.exitEvents, c.thrown ? 0 : 1);
        EXPECT_EQ(w.traffic->currentPedestrianCount, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PoolManager: pool, named " + dummy->DriverNPC.name +
                                                                " exceed maximum object count 30"));
        // A full pool is an expected outcome that warns; an error would mean that the missing NPC
        // was not handled.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

}  // namespace
}  // namespace game::vehicles
