/*
 * Takes a pooled pedestrian for each street spot, counts it in the traffic's slots and sets it
 * walking. PlacePedestrian checks all it needs before it takes a slot, so a failed placement
 * leaves the count as it was. The slot is freed by an event on the pedestrian's return to the
 * pool, which pairs each taking with one freeing.
 */
#include "content/scenes/street_people.h"

#include "city/npc/base_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/traffic/traffic_manager.h"
#include "content/prefabs/npc_prefabs.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace content {
using game::city::NPCControllerType;

void StreetPeople::Start() {
    game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) {
        engine::Log::Error("people: no traffic director to walk the sidewalks");
        return;
    }
    for (const engine::Vector3& spot : kStreetPedestrianSpots) PlacePedestrian(*traffic, spot);
}

game::city::BaseNPC* PlacePedestrian(game::city::TrafficManager& traffic, engine::Vector3 spot) {
    game::core::PoolManager* pools = game::core::PoolManager::Instance();
    const game::city::RoadMapPoint* point = traffic.FindClosestPedestrianPointFullSearch(spot);
    // A point without links is refused because the walk needs a linked point as its destination.
    if (pools == nullptr || !traffic.m_RoadMapPedestrian || point == nullptr || point->LinkCount() == 0) {
        engine::Log::Error("people: no linked sidewalk point for a pedestrian");
        return nullptr;
    }
    auto* npc = pools->GetFromPool<game::city::BaseNPC>(engine::Prefab{kPedestrianTemplate}, point->Point,
                                                        engine::Quaternion(1, 0, 0, 0));
    if (npc == nullptr) {
        engine::Log::Error("people: the pedestrian template has no body");
        return nullptr;
    }
    traffic.TakePedestrianSlot(npc);
    // The event can run after the traffic manager is gone; the Ref is then empty and no slot is
    // freed.
    engine::Ref<game::city::TrafficManager> counted(&traffic);
    pools->AddBeforeReturnEvent(npc, game::core::PoolEvent([counted](engine::GameObject&) {
                                    if (game::city::TrafficManager* t = counted.Get()) t->FreePedestrianSlot();
                                }));
    npc->QuietControllerType = NPCControllerType::Pedestrian;
    auto* walker =
        dynamic_cast<game::city::PedestrianHumanoidController*>(npc->ChangeController(NPCControllerType::Pedestrian));
    // If the controller is of another type, the pedestrian is still returned and counted, only
    // without a path.
    if (walker != nullptr) {
        const auto& map = traffic.m_RoadMapPedestrian;
        walker->InitPedestrianPath(map, point, &game::city::TrafficManager::BestDestinationPoint(*map, *point), 1);
    }
    return npc;
}

}  // namespace content
