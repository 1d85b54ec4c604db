/*
 * Steers an NPC along sidewalk links by setting its MovePoint. Init or InitPedestrianPath supplies
 * a map, a pair of points and a line, and RecalcMovePoint turns them into a target. FixedUpdate
 * drives RouteStep at a slower rate, which moves on to the next link or swaps the pair to turn
 * back. stayingTime measures standing still and returns to zero when the target is recalculated.
 */
#include "city/npc/pedestrian_humanoid_controller.h"

#include <utility>

#include "city/npc/base_npc.h"
#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/transform.h"

namespace game::city {

PedestrianHumanoidController::PedestrianHumanoidController(engine::GameObject& owner)
    : SimpleHumanoidController(owner), slowUpdateProc([this] { RouteStep(); }, RouteStepPeriod) {}

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    // A path given before Init wins over the search below. DeInit clears both points, so a reused
    // NPC searches again unless it is given a new path.
    if (currentFromPoint != nullptr) return;
    const TrafficManager* traffic = TrafficManager::Instance();
    if (traffic == nullptr || !traffic->m_RoadMapPedestrian) return;
    const RoadMapPoint* start = traffic->FindClosestPedestrianPoint(controlledNPC.GetTransform().Position(), false);
    // A point nothing leaves from has no segment to walk: the NPC stands where it is.
    if (start == nullptr || start->LinkCount() == 0) return;
    m_Map = traffic->m_RoadMapPedestrian;
    currentFromPoint = start;
    currentLine = 1;
    currentToPoint = &TrafficManager::BestDestinationPoint(*m_Map, *start);
    RecalcMovePoint();
}

void PedestrianHumanoidController::DeInit() {
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(std::shared_ptr<const RoadMap> map, const RoadMapPoint* from,
                                                      const RoadMapPoint* to, int line) {
    m_Map = std::move(map);
    currentFromPoint = from;
    currentToPoint = to;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    const TrafficManager* traffic = TrafficManager::Instance();
    if (traffic != nullptr && m_Map && currentFromPoint != nullptr && currentToPoint != nullptr) {
        engine::Vector3 start{0};
        engine::Vector3 end{0};
        traffic->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine, start, end);
        MovePoint = end;
    }
    stayingTime = 0;
}

void PedestrianHumanoidController::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PedestrianHumanoidController::RouteStep() {
    if (!isInited || currentFromPoint == nullptr || !m_Map) return;
    // Standing still with a free sensor is taken as arrival. A blocked NPC fails this test and
    // gathers staying time instead.
    if (!isMoving && SensorAllowsMoving()) {
        TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // With ticks of 0.5 seconds, nine blocked ticks bring stayingTime to 4.5, and the tenth swaps
    // the points, so the NPC heads back to where it came from.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = isMoving ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace game::city
