#pragma once

#include <vector>

#include "content/prefabs/city_car.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "player/interactions/player_interactions_manager.h"
#include "tests/player/hero_world.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/car_controller.h"
#include "vehicles/models/drivable_car.h"

namespace game::vehicles::testing {

// The hero's test ground (a wall to the south at z = -10, water to the east past x = 50) with
// the interactions manager's buttons, where pooled city cars can be placed and driven.
struct CarWorld : player::testing::HeroWorld {
    player::PlayerInteractionsManager* interactions = nullptr;

    CarWorld() {
        content::RegisterCityCarPrefabs(world);
        body->DriverStatusPrefab = engine::Prefab{content::kPlayerDriverBoxTemplate};
        interactions = player::PlayerInteractionsManager::Instance();
        engine::GameObject& getIn = engine::GameObject::Create("GetInButton");
        engine::GameObject& getOut = engine::GameObject::Create("GetOutButton");
        getIn.SetActive(false);
        getOut.SetActive(false);
        interactions->GetInVehicleButton.Reset(&getIn);
        interactions->GetOutVehicleButton.Reset(&getOut);
    }

    DrivableCar* Car(engine::Vector3 at, float yaw = 0) {
        return content::PlaceCityCar(at, yaw).GetComponent<DrivableCar>();
    }
    // The hero sits in the car at once and drives it.
    CarController* Enter(DrivableCar& car) {
        interactions->InstantEnterVehicle(car, false);
        return dynamic_cast<CarController*>(car.controller.Get());
    }
    static bool Pooled(const engine::GameObject* g) {
        return g != nullptr && core::PoolManager::Instance()->IsTaken(g);
    }
    static bool Pooled(const engine::Component* c) { return c != nullptr && Pooled(&c->GetGameObject()); }

    // A contact report as the engine gives it: the other side, one point, the relative velocity.
    static engine::Collision Contact(engine::GameObject& other, engine::Vector3 point, engine::Vector3 normal,
                                     engine::Vector3 relativeVelocity) {
        engine::Collision c;
        c.gameObject = &other;
        // The main box when the other side has one (wheels are colliders too).
        c.collider = other.GetComponentInChildren<engine::BoxCollider>(true);
        c.rigidbody = other.GetComponentInParent<engine::Rigidbody>(true);
        c.transform = &other.GetTransform();
        c.contacts.push_back({point, normal, 0});
        c.relativeVelocity = relativeVelocity;
        return c;
    }
};

}  // namespace game::vehicles::testing
