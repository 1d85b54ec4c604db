/*
 * Halts a car and brings out a pooled robot at its place when the driver is told to drop its
 * passengers. The car is stopped first, then the robot is placed, given a death listener and told
 * to change form, and last the driver itself goes back to its pool. The robot's traffic slot is
 * tied to its own return to the pool, so it outlasts this driver's use. A reported death only sets
 * a flag here.
 */
#include "vehicles/drivers/transformer_autopilot.h"

#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "frontend/transformer/car_transformer.h"
#include "frontend/transformer/transformer.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    if (engine::Rigidbody* body = Root()) body->SetVelocity({0, 0, 0});
    isWorking = false;
    HoldStill();

    DrivableVehicle* car = Vehicle();
    // mark can be set only when car is, so the check on mark below also covers the later use of
    // car.
    const frontend::CarTransformer* mark =
        car != nullptr ? car->GetGameObject().GetComponentInChildren<frontend::CarTransformer>(true) : nullptr;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (mark == nullptr || !mark->NPCRobotPrefab.IsSet() || pools == nullptr) {
        // The car just waits; its own return frees its slot.
        engine::Log::Error("TransformerAutopilot: no robot template or pools for " +
                           (car != nullptr ? car->Name() : std::string("the car")));
        return;
    }
    engine::GameObject& robot = pools->GetFromPool(mark->NPCRobotPrefab);
    transformer.Reset(&robot);
    engine::Ref<engine::GameObject> robotRef(&robot);
    // The callback holds the robot, not this driver, because the driver goes back to its pool at
    // the end of this method while the robot plays on. It frees the slot taken below, so the two
    // calls must stay paired.
    pools->AddBeforeReturnEvent(&robot, core::PoolEvent([robotRef](engine::GameObject&) {
        if (city::TrafficManager* traffic = city::TrafficManager::Instance()) traffic->FreeTransformerVehicleSlot();
        engine::GameObject* r = robotRef.Get();
        if (frontend::Transformer* form =
                r != nullptr ? r->GetComponentInChildren<frontend::Transformer>(true) : nullptr)
            form->DeInit();
    }));
    if (const engine::Transform* parent = GetTransform().Parent()) robot.GetTransform().SetPosition(parent->Position());
    if (player::HitEntity* entity = robot.GetComponentInChildren<player::HitEntity>(true)) ListenForDeath(*entity);
    if (auto* sensor = robot.GetComponentInChildren<player::WaterSensor>(true)) sensor->Reset();
    if (auto* form = robot.GetComponentInChildren<frontend::Transformer>(true)) {
        form->currentForm = frontend::TransformerForm::Car;
        player::PlayerManager* players = player::PlayerManager::Instance();
        player::HitEntity* player = players != nullptr ? players->Player.Get() : nullptr;
        form->Transform(&car->GetGameObject(), player);
    }
    // Reached only with a robot out: the early return above takes no slot, as no callback would
    // free it.
    if (city::TrafficManager* traffic = city::TrafficManager::Instance()) traffic->TakeTransformerVehicleSlot();
    // Last, because the steps above still use this driver's parent and its death listener.
    pools->ReturnToPool(this);
}

void TransformerAutopilot::DropedCopKillEvent() {
    DriverWasKilled = true;
}

void TransformerAutopilot::ChangeDropedCopKillEvent() {
    StopListeningForDeath();
}

}  // namespace game::vehicles
