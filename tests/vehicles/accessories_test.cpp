/*
 * Exercises the garage, the police siren, contact forwarding and the wheel visuals in small worlds
 * built by fixture constructors. In the garage tests a vehicle ID goes from the stored profile or
 * an equipped item through GarageManager to GarageSensor, which has the respawner place the car
 * once the bay allows it. The tests then advance simulated time, because occupancy, waiting
 * requests and the siren's start are noticed only after a while. Each fixture creates what a
 * component refers to before the component itself.
 */
#include <gtest/gtest.h>

#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/police_prefabs.h"
#include "core/persistence/base_profile.h"
#include "core/world/controlable_object_respawner.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "items_shop/garage/garage_manager.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/body/contact_rerouting.h"
#include "vehicles/body/garage_sensor.h"
#include "vehicles/body/police_siren.h"
#include "vehicles/body/simple_wheel_controller.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// Garage positions are offsets from this point. The bay's box reaches 3 m to either side in x and
// 4 m in z, so {1, 0, 2} lies inside it and {0, 0, 15} well outside.
constexpr engine::Vector3 kBay{20, 0, 20};

// The hero's ground with a garage: its respawner and an 8 m bay around it, the city car and
// the police car as the vehicles to choose from, and a catalogue with the city car as item 40.
struct GarageWorld : CarWorld {
    core::ControlableObjectRespawner* respawner = nullptr;
    GarageSensor* bay = nullptr;
    items_shop::GarageManager* garage = nullptr;
    items_shop::GameItemVehicle* item = nullptr;

    // storedVehicle: the garage vehicle an earlier session stored (0: none).
    explicit GarageWorld(int32_t storedVehicle = 0) {
        // Stored before the GarageManager below is created, because the manager takes up the
        // stored vehicle when it starts. With 0 the key is not written at all, which gives a first
        // start.
        if (storedVehicle != 0) core::BaseProfile::StoreValue(storedVehicle, items_shop::GarageManager::VehicleKey);
        engine::GameObject& spawn = engine::GameObject::Create("GarageRespawner");
        spawn.GetTransform().SetPosition(kBay);
        respawner = &spawn.AddComponent<core::ControlableObjectRespawner>();
        engine::GameObject& area = engine::GameObject::Create("GarageBay");
        area.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
        area.GetTransform().SetPosition(kBay);
        area.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetIsTrigger(true);
            b.SetSize({6, 3, 8});
            // Half the 3 m height, so the box stands on the ground instead of reaching below it.
            b.SetCenter({0, 1.5f, 0});
        });
        bay = &area.AddComponentWith<GarageSensor>([&](GarageSensor& s) { s.GarageRespawner.Reset(respawner); });
        engine::GameObject& catalogue = engine::GameObject::Create("Items");
        engine::GameObject& car = engine::GameObject::Create("Car");
        car.GetTransform().SetParent(&catalogue.GetTransform(), false);
        item = &car.AddComponentWith<items_shop::GameItemVehicle>([](items_shop::GameItemVehicle& v) {
            v.ID = 40;
            v.VehiclePrefab = engine::Prefab{content::kCityCarTemplate};
        });
        // Init runs after the car item has become a child of the catalogue and before the garage
        // manager exists, so a stored 40 can be resolved to the item when the manager starts.
        catalogue.AddComponent<items_shop::ItemsManager>().Init();
        garage = &engine::GameObject::Create("Garage").AddComponentWith<items_shop::GarageManager>(
            [&](items_shop::GarageManager& m) {
                m.mainRespawner.Reset(respawner);
                m.GarageSensor.Reset(bay);
            });
        // One frame lets the new components start before a test looks at them.
        world.Step();
    }
    // Tells which vehicle the respawner still holds, not what physically stands in the box: a car
    // that was moved 20 m away is still returned until it goes back to the pool.
    engine::GameObject* InBay() const { return respawner->GetControlledObject(); }
    // Someone on foot: a body standing in the bay.
    engine::GameObject& Pedestrian(engine::Vector3 at) {
        engine::GameObject& g = engine::GameObject::Create("Pedestrian");
        g.SetLayer(engine::LayerMask::NameToLayer("Character"));
        g.GetTransform().SetPosition(at);
        g.AddComponentWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            c.SetHeight(1.8f);
            // Half the capsule's height, so the feet are at the given point.
            c.SetCenter({0, 0.9f, 0});
        });
        g.AddComponent<engine::Rigidbody>().SetMass(70);
        return g;
    }
};

TEST(GarageSensor, TheChosenVehicleStandsInTheBayOnceNothingBlocksIt) {
    struct Case {
        const char* name;
        bool parkedCar;
        bool pedestrian;
    };
    const Case cases[] = {{"empty bay", false, false}, {"parked car", true, false}, {"pedestrian", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarageWorld w;
        DrivableCar* parked = c.parkedCar ? w.Car(kBay + engine::Vector3{0, 0, 1}) : nullptr;
        engine::GameObject* walker = c.pedestrian ? &w.Pedestrian(kBay + engine::Vector3{1, 0, 2}) : nullptr;
        // The sensor needs some simulated time to register who is in the box. Without this wait
        // the request below could find the bay seemingly empty.
        w.Seconds(0.5f);
        // Another template than the parked car's, so that the pool cannot hand the same car back.
        w.bay->SpawnNewVehicle(engine::Prefab{content::kPoliceCarTemplate});
        if (walker != nullptr) {
            // Nobody is run over: the request waits while he stands there.
            EXPECT_EQ(w.InBay(), nullptr);
            EXPECT_TRUE(w.bay->SpawnRequested());
            w.Seconds(1.5f);
            EXPECT_EQ(w.InBay(), nullptr);
            walker->GetTransform().SetPosition(kBay + engine::Vector3{0, 0, 15});
            // The walker is now 11 m beyond the edge of the box. The request made earlier must be
            // served within this time, without a second SpawnNewVehicle call.
            w.Seconds(2.1f);
        }
        // For the empty bay and the parked car no time has passed since the request, so the
        // vehicle must be placed within SpawnNewVehicle itself.
        ASSERT_NE(w.InBay(), nullptr);
        EXPECT_FALSE(w.bay->SpawnRequested());
        EXPECT_LT(engine::Distance(w.InBay()->GetTransform().Position(), kBay), 0.5f);
        if (parked != nullptr) {
            // The parked car had to make room, and Pooled answers false for it. The equipping test
            // expects true for a car that was left standing.
            EXPECT_FALSE(CarWorld::Pooled(parked));
        }
    }
}

TEST(GarageSensor, ANewChoiceWaitsWhileTheHeroDrivesTheOldOneUntilItIsGone) {
    GarageWorld w;
    w.bay->SpawnNewVehicle(engine::Prefab{content::kCityCarTemplate});
    engine::GameObject* old = w.InBay();
    ASSERT_NE(old, nullptr);
    auto* car = old->GetComponent<DrivableCar>();
    w.Seconds(0.5f);
    ASSERT_EQ(w.bay->EnteredVehicles().size(), 1u);
    // The hero has to be in the car before the new choice is made. A car that merely stands in the
    // bay would be cleared away for the police car at once.
    w.Enter(*car);
    w.bay->SpawnNewVehicle(engine::Prefab{content::kPoliceCarTemplate});
    w.Seconds(2);
    EXPECT_EQ(w.InBay(), old);
    EXPECT_TRUE(w.bay->SpawnRequested());
    // Driven out of the bay and left there: still the garage's vehicle, so still no room.
    car->GetTransform().SetPosition(kBay + engine::Vector3{0, 0, 20});
    w.Seconds(0.5f);
    w.interactions->GetOutFromVehicle(false);
    // Getting out takes time. The assertion below makes sure that the hero has really left, so
    // that what still blocks the request is the respawner's hold on the old car and not its
    // driver.
    w.Seconds(4);
    ASSERT_FALSE(w.interactions->inVehicle);
    EXPECT_EQ(w.InBay(), old);
    EXPECT_TRUE(w.bay->SpawnRequested());
    core::PoolManager::Instance()->ReturnToPool(old);
    // Only the return to the pool frees the respawner. The waiting request then has to fill the
    // bay by itself, and the clone's name shows that it was the police car's template.
    w.Seconds(1.1f);
    ASSERT_NE(w.InBay(), nullptr);
    EXPECT_EQ(w.InBay()->Name(), std::string(content::kPoliceCarTemplate) + "(Clone)");
    EXPECT_FALSE(w.bay->SpawnRequested());
}

TEST(GarageManager, EquippingStoresTheItemAndFillsTheBayOnce) {
    GarageWorld w;
    // First start: nothing stored, nothing placed.
    EXPECT_EQ(core::BaseProfile::ResolveValue<int32_t>(items_shop::GarageManager::VehicleKey, -1), 0);
    EXPECT_EQ(w.InBay(), nullptr);
    w.garage->SetVehicle(*w.item);
    EXPECT_EQ(core::BaseProfile::ResolveValue<int32_t>(items_shop::GarageManager::VehicleKey, 0), 40);
    engine::GameObject* first = w.InBay();
    ASSERT_NE(first, nullptr);
    // Equipping the same item again must keep the car that stands there, hence the comparison with
    // the first pointer.
    w.garage->SetVehicle(*w.item);
    EXPECT_EQ(w.InBay(), first);
    // The reset button while someone stands in the bay changes nothing.
    w.Seconds(0.5f);
    w.Pedestrian(kBay + engine::Vector3{1, 0, 2});
    // Gives the sensor time to notice the pedestrian. A reset before that would be tried on a bay
    // that still seems free of people.
    w.Seconds(0.5f);
    w.garage->ResetVehicle();
    EXPECT_EQ(w.InBay(), first);
    EXPECT_TRUE(CarWorld::Pooled(first));
}

// The garage vehicle is kept: the next start puts the stored one back in the bay, and the
// player's call brings it out; a stored ID that is no vehicle item places nothing.
TEST(GarageManager, TheStoredVehicleStandsInTheBayAtTheNextStartAndComesOnCall) {
    struct Case {
        const char* name;
        int32_t stored;
        bool placed;
    };
    // The catalogue holds only item 40, so 41 is an ID that finds nothing. Like 0 it must leave
    // the bay empty and the respawner without the city car's template.
    const Case cases[] = {
        {"nothing stored", 0, false},
        {"the city car", 40, true},
        {"an id that is no vehicle", 41, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarageWorld w(c.stored);
        w.Seconds(0.5f);
        EXPECT_EQ(w.garage->RespawnerTemplate() == w.item->VehiclePrefab, c.placed);
        EXPECT_EQ(w.InBay() != nullptr, c.placed);
        engine::GameObject* called = w.garage->SpawnVehicle(c.stored);
        // InBay is read after the call, so one comparison covers both outcomes: the car that was
        // brought out, or null on both sides.
        EXPECT_EQ(called, w.InBay());
        if (c.placed) {
            ASSERT_NE(called, nullptr);
            EXPECT_EQ(called->Name(), std::string(content::kCityCarTemplate) + "(Clone)");
        }
    }
}

// A police car out of the pool with its officer seated, as the traffic gives it.
struct SirenWorld : CarWorld {
    DrivableVehicle* car = nullptr;
    PoliceSiren* siren = nullptr;
    // Stays null when the world is built with seated false.
    DummyDriver* officer = nullptr;

    explicit SirenWorld(bool seated = true) {
        car = core::PoolManager::Instance()->GetFromPool<DrivableVehicle>(engine::Prefab{content::kPoliceCarTemplate},
                                                                          {10, 0, 10}, engine::Quaternion(1, 0, 0, 0));
        siren = car->GetGameObject().GetComponent<PoliceSiren>();
        if (seated) officer = content::SeatDummyDriver(*car, content::kDummyDriverTemplate);
    }
    bool Shown(const engine::Ref<engine::GameObject>& g) const { return g->ActiveSelf(); }
    bool Sounding() const { return siren->SirenAudioSource->IsPlaying(); }
};

TEST(PoliceSiren, SoundsAndFlashesOnlyWhileTheOfficerSitsIn) {
    {
        // The braces end this world before the next one is built. Calls such as
        // PoolManager::Instance name no world, so the two must not exist side by side.
        SirenWorld w(false);
        ASSERT_NE(w.siren, nullptr);
        w.Seconds(1);
        EXPECT_FALSE(w.siren->Working());
        EXPECT_FALSE(w.Sounding());
        EXPECT_FALSE(w.Shown(w.siren->RedLight) || w.Shown(w.siren->BlueLight));
    }
    SirenWorld w;
    ASSERT_NE(w.officer, nullptr);
    // The siren does not start at the moment the officer is seated: it is still off after 0.1 s
    // and must be on by 0.3 s.
    w.Seconds(0.1f);
    EXPECT_FALSE(w.siren->Working());
    w.Seconds(0.2f);
    ASSERT_TRUE(w.siren->Working());
    EXPECT_TRUE(w.Sounding());
    // One lamp and one mark at a time, each pair alternating at its own pace.
    int lightChanges = 0, markChanges = 0;
    bool red = w.Shown(w.siren->RedLight), redMark = w.Shown(w.siren->RedMark);
    // Sixty frames last one second, which gives 1 / 0.5 = 2 lamp changes and 60 / 15 = 4 mark
    // changes.
    for (int frame = 0; frame < 60; ++frame) {
        w.world.Step();
        EXPECT_NE(w.Shown(w.siren->RedLight), w.Shown(w.siren->BlueLight));
        EXPECT_NE(w.Shown(w.siren->RedMark), w.Shown(w.siren->BlueMark));
        // A true comparison adds 1, so the sum counts the frames whose state differs from the
        // frame before. That is why red and redMark are updated at the end of each pass.
        lightChanges += w.Shown(w.siren->RedLight) != red;
        markChanges += w.Shown(w.siren->RedMark) != redMark;
        red = w.Shown(w.siren->RedLight);
        redMark = w.Shown(w.siren->RedMark);
    }
    EXPECT_EQ(lightChanges, 2);  // every 0.5 s
    EXPECT_EQ(markChanges, 4);   // every 15 frames
    // The officer has finished getting out.
    w.officer->DummyExitEvent.Invoke();
    EXPECT_FALSE(w.siren->Working());
    EXPECT_FALSE(w.Sounding());
    for (const auto* part : {&w.siren->RedLight, &w.siren->BlueLight, &w.siren->RedMark, &w.siren->BlueMark})
        EXPECT_FALSE(w.Shown(*part));
    // The lamps changed several times in between, but the siren as a whole was switched on and off
    // once each.
    EXPECT_EQ(w.siren->switchedOn, 1);
    EXPECT_EQ(w.siren->switchedOff, 1);
}

// A vehicle kind that only records the contacts it is told of.
class ContactCounter : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;
    // Does not call the base version, so a contact changes nothing but the count.
    void OnContact(const engine::Collision&) override { ++contacts; }
    int contacts = 0;
};

TEST(ContactRerouting, ANewContactOfTheChildReachesTheVehicle) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("Vehicle");
    auto& vehicle = root.AddComponent<ContactCounter>();
    engine::GameObject& part = engine::GameObject::Create("Turret");
    part.GetTransform().SetParent(&root.GetTransform(), false);
    auto& rerouting = part.AddComponent<ContactRerouting>();
    engine::Collision hit;
    // The hook is called by hand, without physics. No receiver is set yet, so the contact is
    // dropped: the vehicle on the parent object is not looked up on its own.
    rerouting.OnCollisionEnter(hit);
    EXPECT_EQ(vehicle.contacts, 0);
    rerouting.Reciever.Reset(&vehicle);
    rerouting.OnCollisionEnter(hit);
    EXPECT_EQ(vehicle.contacts, 1);
}

// A wheel collider in the air with its visible model as first child.
struct WheelRig {
    // Must stay the first member. The initialisers below create game objects and need a world that
    // already exists, and members are destroyed in reverse order, so it also outlasts them.
    engine::World world;
    engine::GameObject& car = engine::GameObject::Create("Car");
    engine::GameObject& wheelObject = engine::GameObject::Create("Wheel");
    engine::GameObject& model = engine::GameObject::Create("Model");
    engine::WheelCollider* wheel = nullptr;
    engine::MeshRenderer* render = nullptr;

    WheelRig() {
        car.GetTransform().SetPosition({0, 5, 0});
        // Without gravity the car stays at height 5, which keeps the wheel off the ground for as
        // long as a test runs.
        car.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        wheelObject.GetTransform().SetParent(&car.GetTransform(), false);
        wheelObject.GetTransform().SetLocalPosition({1, 0, 1});
        wheel = &wheelObject.AddComponent<engine::WheelCollider>();
        wheel->SetRadius(0.4f);
        model.GetTransform().SetParent(&wheelObject.GetTransform(), false);
        // Starts the model 3 m above its wheel, far enough that a model which was never moved is
        // clearly told from one placed at the wheel's pose.
        model.GetTransform().SetLocalPosition({0, 3, 0});
        render = &model.AddComponent<engine::MeshRenderer>();
    }
};

TEST(SimpleWheelController, TheModelFollowsTheWheelOnlyWhileSeen) {
    struct Case {
        const char* name;
        bool visible;
        bool bike;
    };
    const Case cases[] = {{"seen", true, false}, {"unseen", false, false}, {"bike wheel", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelRig r;
        engine::GameObject& point = engine::GameObject::Create("WheelPoint");
        point.GetTransform().SetPosition({3, 0, 7});
        auto& visual = r.wheelObject.AddComponentWith<SimpleWheelController>([&](SimpleWheelController& s) {
            s.IsBikeWheel = c.bike;
            s.WheelPoint.Reset(&point.GetTransform());
        });
        // The test assigned neither the model nor its renderer: the component finds them itself
        // from the wheel's first child. It also notes the collider's radius, and 0.4 gives a
        // maximum of 0.6.
        EXPECT_EQ(visual.WheelModel.Get(), &r.model.GetTransform());
        EXPECT_EQ(visual.wheelRender.Get(), r.render);
        EXPECT_FLOAT_EQ(visual.startWheelRadius, 0.4f);
        EXPECT_FLOAT_EQ(visual.maxWheelRadius, 0.6f);
        // Visibility is set by hand before the Step, since the component decides during that frame
        // whether to move the model.
        r.render->SetVisibleForRenderPass(c.visible);
        r.world.Step();
        engine::Vector3 pose;
        engine::Quaternion turn;
        r.wheel->GetWorldPose(pose, turn);
        const engine::Vector3 at = r.model.GetTransform().Position();
        if (!c.visible) {
            EXPECT_GT(engine::Distance(at, pose), 1.0f);
        } else if (c.bike) {
            // A bike wheel takes x and z from WheelPoint and only its height from the wheel's
            // pose, hence {3, pose.y, 7}.
            EXPECT_NEAR(engine::Distance(at, {3, pose.y, 7}), 0, 1e-4f);
        } else {
            EXPECT_NEAR(engine::Distance(at, pose), 0, 1e-4f);
        }
    }
}

TEST(SimpleWheelController, TheRadiusStaysAsBuiltInTheAirAndResetsToItsStart) {
    WheelRig r;
    auto& visual = r.wheelObject.AddComponent<SimpleWheelController>();
    r.world.RunFor(1);
    // The unchanged radius is expected only of a wheel in the air, so the test stops here if the
    // wheel has found ground.
    ASSERT_FALSE(r.wheel->IsGrounded());
    EXPECT_FLOAT_EQ(r.wheel->Radius(), 0.4f);
    // A value between the start radius and the maximum of 0.6. The reset must bring back the 0.4
    // noted when the component was added, not the radius set last.
    r.wheel->SetRadius(0.55f);
    visual.ResetWheelCollider();
    EXPECT_FLOAT_EQ(r.wheel->Radius(), 0.4f);
}

}  // namespace
}  // namespace game::vehicles
