#include "interface/quests/direction_arrow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/tasks.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"

namespace game::interface {
namespace {

player::Player* PlayerBody() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

// The marked quest's target, or null.
engine::Transform* MarkedTarget() {
    const missions::GameEventManager* quests = missions::GameEventManager::Instance();
    const missions::Qwest* marked = quests != nullptr ? quests->MarkedQwest : nullptr;
    return marked != nullptr && marked->currentTask != nullptr ? marked->currentTask->TaskTarget() : nullptr;
}

}  // namespace

void DirectionArrow::Awake() {
    const player::Player* body = PlayerBody();
    currShift = Shift + (body != nullptr ? body->NPCShootVectorOffset() : engine::Vector3{0, 0, 0});
}

void DirectionArrow::FixedUpdate() {
    engine::Transform* target = MarkedTarget();
    if (target == nullptr) {
        // Nothing turns it on again by itself.
        GetGameObject().SetActive(false);
        return;
    }
    engine::Transform& arrow = GetTransform();
    const engine::Vector3 swing = arrow.Forward() * std::cos(animValue) * AmpValue;
    player::Player* body = PlayerBody();
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    vehicles::DrivableVehicle* vehicle = interactions != nullptr && interactions->IsDrivingAVehicle()
                                             ? interactions->LastDrivableVehicle.Get()
                                             : nullptr;
    if (vehicle != nullptr) {
        const vehicles::VehicleSpecific* model = vehicle->VehicleSpecificData();
        const engine::Vector3 offset = model != nullptr ? model->ArrowPosOffset : engine::Vector3{0, 0, 0};
        arrow.SetPosition(vehicle->GetTransform().TransformPoint(offset) + swing);
    } else if (engine::Transform* hips = body != nullptr ? body->GetRagdollHips() : nullptr) {
        const engine::Vector3 goal = hips->Position() + Shift + swing;
        const float t = engine::Clamp01(engine::Time::DeltaTime() * 5);
        arrow.SetPosition(arrow.Position() + (goal - arrow.Position()) * t);
    } else if (body != nullptr) {
        arrow.SetPosition(body->GetTransform().Position() + currShift + swing);
    }
    arrow.LookAt(*target);
    animValue += AnimSpeed;
    if (animValue > engine::Pi) animValue = -engine::Pi;
}

}  // namespace game::interface
