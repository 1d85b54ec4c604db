#include "city/traffic/traffic_manager.h"

#include <algorithm>

#include "city/npc/base_npc.h"
#include "city/traffic/node.h"
#include "core/pools/pool_manager.h"
#include "core/utilities/slow_update_proc.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/rng.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::city {

namespace {

const engine::Vector3 kUp{0, 1, 0};

engine::Vector3 Normalise(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3{0};
}

// The nearest of count points (first on a tie), or null when there are none.
template <class PointAt>
const RoadMapPoint* Closest(int count, const engine::Vector3& pos, PointAt pointAt) {
    const RoadMapPoint* best = nullptr;
    float bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const RoadMapPoint& point = pointAt(i);
        const engine::Vector3 offset = point.Point - pos;
        const float distance = glm::dot(offset, offset);
        if (best == nullptr || distance < bestDistance) {
            best = &point;
            bestDistance = distance;
        }
    }
    return best;
}

const RoadMapPoint* ClosestOfMap(const RoadMap* map, const engine::Vector3& pos) {
    if (map == nullptr) return nullptr;
    return Closest(map->Count(), pos, [map](int i) -> const RoadMapPoint& { return map->Item(i); });
}

}  // namespace

void TrafficManager::Awake() {
    engine::Instance<TrafficManager>::ClaimFirst(*this);
    if (m_RoadMapCars)
        AddPoints(sectorToRoadPoints, *m_RoadMapCars);
    else
        engine::Log::Error("Missing SerializedMapForVehicle");
    if (m_RoadMapPedestrian)
        AddPoints(sectorToSidewalkPoints, *m_RoadMapPedestrian);
    else
        engine::Log::Error("Missing SerializedMapForPedestrian");
}

void TrafficManager::AddPoints(SectorPoints& table, const RoadMap& map) const {
    const core::SectorManager* sectors = engine::Instance<core::SectorManager>::Get();
    if (sectors == nullptr) {
        // Without the grid no point has a sector; spawning and the sector query then find nothing.
        engine::Log::Error("TrafficManager: no sector grid to bucket the map points by");
        return;
    }
    for (int i = 0; i < map.Count(); ++i) {
        const RoadMapPoint& point = map.Item(i);
        table[sectors->GetSector(point.Point)].push_back(&point);
    }
}

engine::Vector3 TrafficManager::CrossRoadShift(const RoadMapPoint& atPoint, const engine::Vector3& lineDirection,
                                               float shiftValue) {
    return atPoint.LinkCount() > 2 ? lineDirection * shiftValue : engine::Vector3{0};
}

engine::Vector3 TrafficManager::LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                           const RoadMapPoint& oppositePoint, float& turnRadius) {
    const engine::Vector3 a = Normalise(normalPoint.Point - oppositePoint.Point);
    if (normalPoint.LinkCount() != 2) {
        turnRadius = 1;
        return glm::cross(a, kUp);
    }
    const RoadMapPoint& first = map.Linked(normalPoint, 0);
    const RoadMapPoint& other = &first == &oppositePoint ? map.Linked(normalPoint, 1) : first;
    const engine::Vector3 d = Normalise(other.Point - normalPoint.Point);
    turnRadius = std::max(glm::length(a - d), 1.0f);
    return glm::cross(Normalise(a + d), kUp);
}

float TrafficManager::CalculateSpacerLineWidth(const RoadMap&, const RoadMapPoint&, const RoadMapPoint&) {
    // The widths live on the authoring links only.
    return 0;
}

void TrafficManager::CalcSegment(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 float width, float shift, float lift, engine::Vector3& startLine,
                                 engine::Vector3& endLine) const {
    const engine::Vector3 d = Normalise(to.Point - from.Point);
    CalculateSpacerLineWidth(map, from, to);
    const engine::Vector3 e = CrossRoadShift(to, d, shift);
    const engine::Vector3 b = CrossRoadShift(from, d, shift);
    float kTo = 1;
    float kFrom = 1;
    const engine::Vector3 nTo = LineNormal(map, to, from, kTo);
    const engine::Vector3 nFrom = LineNormal(map, from, to, kFrom);
    const float f = static_cast<float>(line) - 0.5f;
    endLine = to.Point - e - nTo * (width * f * kTo) + kUp * lift;
    startLine = from.Point + b + nFrom * (width * f * kFrom) + kUp * lift;
}

void TrafficManager::CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                     engine::Vector3& startLine, engine::Vector3& endLine) const {
    CalcSegment(map, from, to, line, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, LinePointUpShift, startLine,
                endLine);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to,
                                             int line, engine::Vector3& startLine, engine::Vector3& endLine) const {
    CalcSegment(map, from, to, line, SideWalkLineSize, SideWalkLineSize, 0, startLine, endLine);
}

void TrafficManager::GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line) {
    if (to == nullptr || to->LinkCount() == 0) return;
    const int n = to->LinkCount();
    const int i = engine::Rng::Range(0, n);
    const RoadMapPoint* next = &map.Linked(*to, i);
    // Never straight back, except out of a dead end; so the link after the way back in the list
    // is taken twice as often as each other one.
    if (next == from && n > 1) next = &map.Linked(*to, (i + 1) % n);
    from = to;
    to = next;
    line = from->LinkCount() == 2 ? std::min(line, 1) : 1;
}

const RoadMapPoint& TrafficManager::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point) {
    return map.Linked(point, engine::Rng::Range(0, point.LinkCount()));
}

const RoadMapPoint* TrafficManager::FindClosestRoadPointFullSearch(const engine::Vector3& pos) const {
    return ClosestOfMap(m_RoadMapCars.get(), pos);
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPointFullSearch(const engine::Vector3& pos) const {
    return ClosestOfMap(m_RoadMapPedestrian.get(), pos);
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPoint(const engine::Vector3& pos, bool mustReturn) const {
    if (const core::SectorManager* sectors = engine::Instance<core::SectorManager>::Get()) {
        const auto bucket = sectorToSidewalkPoints.find(sectors->GetSector(pos));
        if (bucket != sectorToSidewalkPoints.end() && !bucket->second.empty())
            return Closest(static_cast<int>(bucket->second.size()), pos,
                           [&bucket](int i) -> const RoadMapPoint& { return *bucket->second[static_cast<size_t>(i)]; });
    }
    return mustReturn ? FindClosestPedestrianPointFullSearch(pos) : nullptr;
}

void TrafficManager::ProblemFixer() {
    for (Node* node : GetGameObject().GetComponentsInChildren<Node>(true)) {
        for (const engine::Ref<Node>& link : node->Links) node->NodeLinks.push_back({link, 0});
    }
}

void TrafficManager::TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver*) {
    if (vehicle == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&vehicle->GetGameObject());
}

void TrafficManager::TakePedestrianSlot(BaseNPC* npc) {
    ++currentPedestrianCount;
    if (npc == nullptr) return;
    spawnedNpcs.emplace_back(npc);
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::Ref<TrafficManager> self(this);
    engine::Ref<BaseNPC> listed(npc);
    pools->AddBeforeReturnEvent(npc, core::PoolEvent([self, listed](engine::GameObject&) {
                                    if (TrafficManager* manager = self.Get()) std::erase(manager->spawnedNpcs, listed);
                                }));
}

}  // namespace game::city

namespace game::city {

TrafficManager::TrafficManager(engine::GameObject& owner) : Behaviour(owner) {}
TrafficManager::~TrafficManager() = default;

void TrafficManager::FixedUpdate() {}

}  // namespace game::city
