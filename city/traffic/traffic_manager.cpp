/*
 * Keeps the area around the viewer stocked with pooled cars and pedestrians, at most one new one
 * of either kind per slow update. Awake sorts the points of both road maps by sector; SpawnTraffic
 * walks the points of the active sectors and offers them to a spawn function until one succeeds.
 * SlowUpdate raises the counts by what was spawned, hooks run by the pool lower them, and
 * ForgetDestroyed does so for destroyed objects. takeRefused, set when the pool gives nothing,
 * ends a sweep early. The lane geometry and route choice also serve TrafficDriver.
 */
#include "city/traffic/traffic_manager.h"

#include <algorithm>
#include <array>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/driver_status.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/traffic/civilian_weight_object.h"
#include "city/traffic/fast_spawn_area.h"
#include "city/traffic/node.h"
#include "city/traffic/sector_pedestrian_distribution.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/vehicle_drivers_weight.h"
#include "core/pools/pool_manager.h"
#include "core/utilities/slow_update_proc.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "frontend/transformer/car_transformer.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/drivers/transformer_autopilot.h"

namespace game::city {

namespace {

const engine::Vector3 kUp{0, 1, 0};

// Two points at the same place give a zero direction instead of a division by zero.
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
        // Squared distances order the points just as real ones do, without a square root.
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

TrafficManager::TrafficManager(engine::GameObject& owner) : Behaviour(owner) {}
TrafficManager::~TrafficManager() = default;

// Without a manager the draws come from the world's own generator, so TrafficDriver can use this
// in either case.
engine::Random& TrafficManager::RandomSource() {
    if (TrafficManager* traffic = Instance()) return traffic->trafficRandom;
    return engine::World::Current().random;
}

void TrafficManager::Awake() {
    engine::Instance<TrafficManager>::ClaimFirst(*this);
    // Its own stream from the game's seed: how much traffic runs leaves the rest of the game's
    // random numbers as they were.
    trafficRandom.SetSeed(engine::World::Current().random.Seed() ^ 0x13579Bu);
    // The sector tables hold pointers to the maps' points, so a map has to live as long as its
    // table.
    if (m_RoadMapCars)
        AddPoints(sectorToRoadPoints, *m_RoadMapCars);
    else
        engine::Log::Error("Missing SerializedMapForVehicle");
    if (m_RoadMapPedestrian)
        AddPoints(sectorToSidewalkPoints, *m_RoadMapPedestrian);
    else
        engine::Log::Error("Missing SerializedMapForPedestrian");
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, 0.5f);
    if (engine::GameObject* points = CiviliansWeightPoints.Get()) {
        for (const CivilianWeightObject* weight : points->GetComponentsInChildren<CivilianWeightObject>(true))
            civilianWeightObjects.push_back(weight);
    }
    // The distribution is built from the weights and the sidewalk table, so it has to wait until
    // both are filled.
    InitDistribution();
    // UpdateTransformerSpawnRate overwrites TransformerSpawnCooldown, so its starting value is
    // kept here to be restored later.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    // Integer division rounds this down to a multiple of three: 10 becomes 9, and 2 becomes 0.
    TransformersMaxCountOnHighLevel = TransformersMaxCountOnHighLevel / 3 * 3;
    awaked = true;
}

void TrafficManager::InitDistribution() {
    sectorToPedestrianDestribution =
        SectorPedestrianDistribution::Build(civilianWeightObjects, sectorToSidewalkPoints, DebugShowLines);
}

void TrafficManager::FixedUpdate() {
    if (awaked && slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

int TrafficManager::VehicleLimit() const {
    // A negative setting counts as 0, and MaxTrafficLimit caps a large one.
    return std::clamp(MaxCountVehicles, 0, MaxTrafficLimit);
}
int TrafficManager::PedestrianLimit() const {
    return std::clamp(MaxCountPedestrians, 0, MaxTrafficLimit);
}

void TrafficManager::SlowUpdate() {
    // Slots of destroyed objects are freed first, so that the limits below are compared with
    // current counts.
    ForgetDestroyed();
    // A count below zero would let more pedestrians in than the limit allows.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    // Asking for one car per pass fills the streets gradually: 5 missing cars take at least 5
    // passes.
    if (VehicleLimit() - currentVehicleCount > 0)
        currentVehicleCount +=
            SpawnTraffic(1, sectorToRoadPoints, [this](const RoadMapPoint& p) { return SpawnVehicleAtPoint(p); });
    if (PedestrianLimit() - currentPedestrianCount > 0)
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints,
                                               [this](const RoadMapPoint& p) { return SpawnPedestrtianAtPoint(p); });
    UpdateTransformerSpawnRate();
}

void TrafficManager::ForgetHeldSlot(const engine::Ref<vehicles::DrivableVehicle>& car) {
    vehicles::DrivableVehicle* held = car.Get();
    // The null test matters: once a car is gone its reference reads null, and comparing null with
    // null would drop the slots of other destroyed cars before ForgetDestroyed could free them.
    std::erase_if(heldSlots, [&](const HeldSlot& slot) { return held != nullptr && slot.car.Get() == held; });
}

void TrafficManager::ForgetDestroyed() {
    // Return hooks never run for an object destroyed outside the pools: its slot is freed here.
    currentVehicleCount -= static_cast<int>(std::erase_if(spawnedVehicle, [](const auto& v) { return !v; }));
    // A slot whose car is still there stays. For a car that is gone the police or transformer
    // count it held is given back, and the record is dropped.
    std::erase_if(heldSlots, [this](const HeldSlot& held) {
        if (held.car) return false;
        if (held.police) FreeCopVehicleSlot();
        if (held.transformer) FreeTransformerVehicleSlot();
        return true;
    });
    // A reference to a destroyed NPC tests false, so the number of erased entries is the number of
    // pedestrians lost.
    currentPedestrianCount -= static_cast<int>(std::erase_if(spawnedNpcs, [](const auto& n) { return !n; }));
}

// Offers the points of the active sectors to visit until it returns false. Sector and point order
// both start at a random place and wrap round, so no point is offered twice and spawning does not
// favour the front of the lists.
void TrafficManager::WalkActivePoints(SectorPoints& table, bool includeEdge,
                                      const std::function<bool(const RoadMapPoint&)>& visit) {
    core::SectorManager* sectors = core::SectorManager::InstanceOrNull();
    if (sectors == nullptr) return;
    // The list is a member reused from walk to walk, so visit must not start another walk while
    // this one runs.
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    // The viewer's sector comes last and is often among the active ones already: each once.
    auto kept = currentActiveSectors.begin();
    // Entries not seen before move to the front and the rest is cut off: 4, 7, 4 becomes 4, 7.
    for (auto it = currentActiveSectors.begin(); it != currentActiveSectors.end(); ++it)
        if (std::find(currentActiveSectors.begin(), kept, *it) == kept) *kept++ = *it;
    currentActiveSectors.erase(kept, currentActiveSectors.end());
    const engine::Vector3 centre = sectors->DynamicWorldCenter();
    const float sectorSize = sectors->DynamicSectorSize();
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    // With no sector the draw below would have an empty range and the remainder a zero divisor.
    if (sectorCount == 0) return;
    const int firstSector = RandomSource().Range(0, sectorCount);
    for (int s = 0; s < sectorCount; ++s) {
        // With 4 sectors and a first of 2 the order is 2, 3, 0, 1.
        auto bucket = table.find(currentActiveSectors[(firstSector + s) % sectorCount]);
        if (bucket == table.end() || bucket->second.empty()) continue;
        const std::vector<const RoadMapPoint*>& points = bucket->second;
        const int pointCount = static_cast<int>(points.size());
        const int firstPoint = RandomSource().Range(0, pointCount);
        for (int k = 0; k < pointCount; ++k) {
            const RoadMapPoint& point = *points[(firstPoint + k) % pointCount];
            const float distance = glm::distance(point.Point, centre);
            // Points closer to the centre than one sector size are left out, which keeps spawns
            // away from the viewer. With a size of 50, a point at 30 is skipped and one at exactly
            // 50 passes only with includeEdge.
            if (distance < sectorSize || (distance == sectorSize && !includeEdge)) continue;
            if (!visit(point)) return;
        }
    }
}

// Returns how many spawns succeeded, which is less than count when the free points run out or the
// pool refuses.
int TrafficManager::SpawnTraffic(int count, SectorPoints& table, const SpawnAtPoint& spawn) {
    if (count <= 0) return 0;
    // The sweep's state in one place, so that the visitor holds a single reference and its
    // std::function needs no heap.
    struct Sweep {
        TrafficManager& manager;
        const SpawnAtPoint& spawn;
        int count;
        int spawned = 0;
    } sweep{*this, spawn, count};
    // Left over from an earlier sweep, the flag would end this one after its first point.
    takeRefused = false;
    WalkActivePoints(table, false, [&sweep](const RoadMapPoint& point) {
        if (sweep.spawn(point)) ++sweep.spawned;
        // A pool at its maximum would refuse every further point too: the sweep ends here.
        return sweep.spawned < sweep.count && !sweep.manager.takeRefused;
    });
    return sweep.spawned;
}

int TrafficManager::SpawnTrafficWithMethod(int count, SectorPoints& table, const SpawnMethod& method) {
    return SpawnTraffic(count, table,
                        [&](const RoadMapPoint& point) { return SpawnEnemyAtPointWithMethod(point, method); });
}

int TrafficManager::ToiletSpawn(const SpawnMethod& method, int amount) {
    return SpawnTrafficWithMethod(amount, sectorToSidewalkPoints, method);
}

bool TrafficManager::SidewalkStart(const RoadMapPoint& point, engine::Vector3& start,
                                   const RoadMapPoint** destination) const {
    // BestDestinationPoint draws among the links and needs at least one, so a point without links
    // is refused before the call.
    if (point.LinkCount() == 0 || !m_RoadMapPedestrian) return false;
    const RoadMapPoint& to = BestDestinationPoint(*m_RoadMapPedestrian, point);
    engine::Vector3 end;
    CalcTargetSidewalkPoint(*m_RoadMapPedestrian, point, to, 1, start, end);
    // The caller gets the link's far end because start lies on that link; a second random draw
    // could send the pedestrian along another one.
    if (destination != nullptr) *destination = &to;
    return true;
}

bool TrafficManager::Occupied(const engine::Vector3& position, float radius) const {
    return engine::Physics::CheckSphere(position, radius, CollisionDetectionLayes);
}

bool TrafficManager::SpawnEnemyAtPointWithMethod(const RoadMapPoint& point, const SpawnMethod& method) {
    engine::Vector3 start;
    if (!SidewalkStart(point, start) || Occupied(start, 2)) return false;
    method(start);
    // True means that method was called with a free position; what it did there is not known here.
    return true;
}

std::vector<engine::Vector3> TrafficManager::GetGeneratePositions(int require) {
    return GetGeneratePositions(require, sectorToSidewalkPoints);
}

std::vector<engine::Vector3> TrafficManager::GetGeneratePositions(int require, SectorPoints& table) {
    std::vector<engine::Vector3> positions;
    if (require <= 0) return positions;
    // Unlike the spawn sweeps this takes points exactly on the edge too. The list comes back
    // shorter than require when too few free positions exist.
    WalkActivePoints(table, true, [&](const RoadMapPoint& point) {
        engine::Vector3 start;
        if (SidewalkStart(point, start) && !Occupied(start, 2)) positions.push_back(start);
        return static_cast<int>(positions.size()) < require;
    });
    return positions;
}

void TrafficManager::AddPoints(SectorPoints& table, const RoadMap& map) const {
    const core::SectorManager* sectors = core::SectorManager::InstanceOrNull();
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
    // A point with more than two links is a crossing, and lanes stop short of its middle. Bends
    // and dead ends get no shift.
    return atPoint.LinkCount() > 2 ? lineDirection * shiftValue : engine::Vector3{0};
}

// Gives the sideways direction at normalPoint, and in turnRadius the factor by which lane offsets
// grow in a bend. At a point with two links it uses the mean of the directions in and out, so
// lanes of neighbouring segments meet.
engine::Vector3 TrafficManager::LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                           const RoadMapPoint& oppositePoint, float& turnRadius) {
    const engine::Vector3 a = Normalise(normalPoint.Point - oppositePoint.Point);
    if (normalPoint.LinkCount() != 2) {
        turnRadius = 1;
        return glm::cross(a, kUp);
    }
    const RoadMapPoint& first = map.Linked(normalPoint, 0);
    // Of the two neighbours the one that is not oppositePoint is wanted; the points are compared
    // by address.
    const RoadMapPoint& other = &first == &oppositePoint ? map.Linked(normalPoint, 1) : first;
    const engine::Vector3 d = Normalise(other.Point - normalPoint.Point);
    // On a straight road a equals d, the difference is 0 and the factor stays 1. In a right-angled
    // bend it is about 1.41, which keeps the lane its full width from both roads.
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
    // The far end is pulled back and the near end pushed forward along the link, so at crossings
    // the segment shrinks from both sides.
    const engine::Vector3 e = CrossRoadShift(to, d, shift);
    const engine::Vector3 b = CrossRoadShift(from, d, shift);
    float kTo = 1;
    float kFrom = 1;
    const engine::Vector3 nTo = LineNormal(map, to, from, kTo);
    const engine::Vector3 nFrom = LineNormal(map, from, to, kFrom);
    // Lanes are counted from 1 and measured to their middle: with a width of 3, lane 1 lies 1.5
    // from the road's centre and lane 2 lies 4.5.
    const float f = static_cast<float>(line) - 0.5f;
    // LineNormal looks along the link at one end and against it at the other, so the normals point
    // opposite ways. Minus here and plus below bring both ends to the same side of the road.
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
    // Without a link to follow the route stays as it is.
    if (to == nullptr || to->LinkCount() == 0) return;
    const int n = to->LinkCount();
    const int i = RandomSource().Range(0, n);
    const RoadMapPoint* next = &map.Linked(*to, i);
    // Never straight back, except out of a dead end; so the link after the way back in the list
    // is taken twice as often as each other one.
    if (next == from && n > 1) next = &map.Linked(*to, (i + 1) % n);
    // from has to take the old to before to moves on.
    from = to;
    to = next;
    line = from->LinkCount() == 2 ? std::min(line, 1) : 1;
}

// The point must have at least one link; the spawn code checks this before calling.
const RoadMapPoint& TrafficManager::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point) {
    return map.Linked(point, RandomSource().Range(0, point.LinkCount()));
}

const RoadMapPoint* TrafficManager::FindClosestRoadPointFullSearch(const engine::Vector3& pos) const {
    return ClosestOfMap(m_RoadMapCars.get(), pos);
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPointFullSearch(const engine::Vector3& pos) const {
    return ClosestOfMap(m_RoadMapPedestrian.get(), pos);
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPoint(const engine::Vector3& pos, bool mustReturn) const {
    if (const core::SectorManager* sectors = core::SectorManager::InstanceOrNull()) {
        // Only the sector that holds pos is searched, so the answer is the nearest point of that
        // sector. An empty sector gives null, or a search of the whole map with mustReturn.
        const auto bucket = sectorToSidewalkPoints.find(sectors->GetSector(pos));
        if (bucket != sectorToSidewalkPoints.end() && !bucket->second.empty())
            return Closest(static_cast<int>(bucket->second.size()), pos,
                           [&bucket](int i) -> const RoadMapPoint& { return *bucket->second[static_cast<size_t>(i)]; });
    }
    return mustReturn ? FindClosestPedestrianPointFullSearch(pos) : nullptr;
}

void TrafficManager::ProblemFixer() {
    for (Node* node : GetGameObject().GetComponentsInChildren<Node>(true)) {
        // Links are appended to what NodeLinks already holds, so a second run would add them
        // again.
        for (const engine::Ref<Node>& link : node->Links) node->NodeLinks.push_back({link, 0});
    }
}

void TrafficManager::TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver*) {
    if (vehicle == nullptr) return;
    // No count is changed here: the hooks placed on the car at spawn do that while the pool takes
    // it back.
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&vehicle->GetGameObject());
}

void TrafficManager::TakePedestrianSlot(BaseNPC* npc) {
    ++currentPedestrianCount;
    if (npc == nullptr) return;
    spawnedNpcs.emplace_back(npc);
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    // The hook may run after the manager or the NPC is gone, so it holds references that turn null
    // instead of raw pointers.
    engine::Ref<TrafficManager> self(this);
    engine::Ref<BaseNPC> listed(npc);
    pools->AddBeforeReturnEvent(npc, core::PoolEvent([self, listed](engine::GameObject&) {
                                    // This takes the NPC off the list and leaves the count alone,
                                    // unlike the hook SpawnPedestrtianAtPoint adds.
                                    if (TrafficManager* manager = self.Get()) std::erase(manager->spawnedNpcs, listed);
                                }));
}

namespace {

core::PoolManager* Pools() {
    return core::PoolManager::Instance();
}

float Now() {
    return engine::Time::ScaledTime();
}

// A vacant pooled copy of the template, to read its values off.
const engine::GameObject* SampleOf(const engine::Prefab& prefab) {
    core::PoolManager* pools = Pools();
    return pools != nullptr ? pools->VacantSample(prefab) : nullptr;
}

// The robot's full health, which a transformer car takes as its own.
float RobotHealth(vehicles::DrivableVehicle& vehicle) {
    const auto* marker = vehicle.GetGameObject().GetComponentInChildren<frontend::CarTransformer>(true);
    const engine::GameObject* robot = marker != nullptr ? SampleOf(marker->NPCRobotPrefab) : nullptr;
    const auto* status = robot != nullptr ? robot->GetComponentInChildren<HumanoidStatusNPC>(true) : nullptr;
    return status != nullptr ? status->Health.Max : -1;
}

}  // namespace

// Finds how long a template's vehicle is, which SpawnVehicleAtPoint uses as the radius of the
// space that must be free. The answer is remembered by template name, as reading it means creating
// an object.
float TrafficManager::TemplateMaxLength(const engine::Prefab& vehicleTemplate) {
    auto known = maxLengthOfTemplate.find(vehicleTemplate.name);
    if (known != maxLengthOfTemplate.end()) return known->second;
    float length = 3;  // the record's own default
    // Any copy names the record: a vacant one, else one that is out.
    const vehicles::DrivableVehicle* vehicle = nullptr;
    if (const engine::GameObject* sample = SampleOf(vehicleTemplate))
        vehicle = sample->GetComponent<vehicles::DrivableVehicle>();
    // When the pool has no vacant copy, up to 64 objects in use are searched for one made from the
    // same template.
    if (core::PoolManager* pools = Pools(); vehicle == nullptr && pools != nullptr) {
        std::array<vehicles::DrivableVehicle*, 64> taken{};
        const int count = pools->GetItemInUse(taken.data(), static_cast<int>(taken.size()));
        for (int i = 0; i < count && vehicle == nullptr; ++i)
            if (pools->PrefabOf(&taken[i]->GetGameObject()) == vehicleTemplate) vehicle = taken[i];
    }
    // The length lives on a separate record prefab, so one is created, read and destroyed again
    // straight away.
    engine::GameObject* record = vehicle != nullptr
                                     ? engine::World::Current().prefabs.Instantiate(vehicle->VehicleSpecificPrefab.name)
                                     : nullptr;
    if (record != nullptr) {
        if (const auto* specific = record->GetComponent<vehicles::VehicleSpecific>()) {
            length = specific->MaxLength;
            // Kept only once read: with nothing to read it off, the next spawn tries again.
            maxLengthOfTemplate[vehicleTemplate.name] = length;
        }
        engine::DestroyImmediate(record);
    }
    return length;
}

void TrafficManager::UpdateTransformerSpawnRate() {
    // While the player is in a fast spawn area the cooldown is 1; outside it returns to the value
    // saved in Awake.
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? 1 : deffTransformerSpawnTime;
}

void TrafficManager::ResetTransformersSpawnTime() {
    lastTransformerSpawnTime = Now();
}

void TrafficManager::ChangeTrafficDensity(float value) {
    // The cast cuts off fractions, 12.9 becomes 12, and both kinds get the same number.
    // VehicleLimit and PedestrianLimit still clamp it when it is used.
    MaxCountPedestrians = static_cast<int>(value);
    MaxCountVehicles = static_cast<int>(value);
}

// Besides answering whether a police car is due, this refreshes maxCopsVehicle and currStarsCount,
// which ChooseVehicle and StartDriver read afterwards.
bool TrafficManager::CheckCopsSpawn() {
    const float value =
        FactionsManager::InstanceExists() ? FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police) : 0;
    // Half the size of the relation, rounded down: -5 gives 2.5 and so 2 stars. A relation of +5
    // gives 2 as well, but the test below asks for -2 or less.
    const int stars = static_cast<int>(std::abs(value) * 0.5f);
    maxCopsVehicle = CopsPerStar * stars;
    currStarsCount = stars;
    return value <= -2 && Now() - lastCopsSpawnTime >= CopsSpawnCooldown && currentCopsVehicleCount < maxCopsVehicle &&
           currentTransformersCount < 3;
}

// Tries to put a car with its driver on the link from this point to a random neighbour. The checks
// that need no pooled object come first, so a refusal there leaves nothing to undo.
bool TrafficManager::SpawnVehicleAtPoint(const RoadMapPoint& point) {
    core::PoolManager* pools = Pools();
    if (pools == nullptr || !m_RoadMapCars || point.LinkCount() == 0) return false;
    const RoadMapPoint& to = BestDestinationPoint(*m_RoadMapCars, point);
    const VehicleChoice choice = ChooseVehicle();
    if (!HasTemplates(choice)) return false;

    engine::Vector3 start;
    engine::Vector3 end;
    CalcTargetPoint(*m_RoadMapCars, point, to, 1, start, end);
    // The start must be free before a car is taken, or the new car's own colliders could be in the
    // way of the test.
    if (Occupied(start, TemplateMaxLength(choice.vehicle))) return false;

    vehicles::DrivableVehicle* vehicle = TakeVehicle(*pools, choice.vehicle, start);
    if (vehicle == nullptr) return false;
    const SeatedDriver driver = TakeDriver(*pools, *vehicle, choice.driver, start);
    // TakeDriver has already put the car back when it finds no driver.
    if (driver.object == nullptr) return false;
    engine::GameObject& car = vehicle->GetGameObject();
    // From here on the spawn no longer fails. The hook lowers currentVehicleCount by one on
    // return, which matches the one the sweep adds for a true result.
    HookVehicleListed(*pools, *vehicle);
    // The driver becomes a child of the car before the return hooks are needed, as they send back
    // only a driver who is still below the car.
    driver.object->GetTransform().SetParent(&car.GetTransform(), true);
    if (driver.transformer == nullptr) SeatDummyDriver(*pools, *vehicle, choice.vehicle);
    HookDriverLeftInVehicle(*pools, *vehicle, *driver.object);

    const engine::Vector3 heading = Normalise(end - start);
    // Turning the car after the driver is seated turns both together. Coinciding ends give no
    // heading, and the rotation stays.
    if (glm::length(heading) > 0) car.GetTransform().SetRotation(engine::LookRotation(heading));
    // Starting comes last, because TrafficDriver::Init copies the seat's position and rotation and
    // these must already match the lane.
    StartDriver(driver, *vehicle, choice, point, to);
    return true;
}

// Picks a vehicle template and its driver in a fixed order: transformer, police, citizen. When
// none fits the templates stay unset and HasTemplates refuses the choice.
TrafficManager::VehicleChoice TrafficManager::ChooseVehicle() {
    engine::Random& random = trafficRandom;
    // The transformer turn; with no transformer templates there is nothing to take it with.
    const bool transformerTurn =
        !TransformerVehiclesPrefab.empty() &&
        (FastSpawnArea::PlayerInArea() ||
         (deffTransformerSpawnTime >= 1 && Now() - lastTransformerSpawnTime > TransformerSpawnCooldown));
    VehicleChoice choice;
    // Asked even on a transformer's turn, because StartDriver uses the answer to decide that
    // transformer's faction.
    choice.copsPass = CheckCopsSpawn();
    const SpawnVehicleList* cops = choice.copsPass ? m_CopsSpawnList.GetListByStar(currStarsCount) : nullptr;
    // Two transformers may be out already; the one chosen now would be the third at most.
    if (transformerTurn && currentTransformersCount <= 2) {
        choice.kind = SpawnKind::Transformer;
        choice.vehicle = TransformerVehiclesPrefab[random.Range(0, static_cast<int>(TransformerVehiclesPrefab.size()))];
        choice.driver = TransformerAutopilotPrefab;
    } else if (choice.copsPass && cops != nullptr && cops->m_VehicleList) {
        choice.kind = SpawnKind::Police;
        choice.vehicle = cops->m_VehicleList->GetRandomVehicle(random);
        choice.driver = cops->m_AutoPilotPrefab;
    } else if (m_CitizenSpawnVehicles.m_VehicleList) {
        choice.vehicle = m_CitizenSpawnVehicles.m_VehicleList->GetRandomVehicle(random);
        choice.driver = m_CitizenSpawnVehicles.m_AutoPilotPrefab;
    }
    return choice;
}

bool TrafficManager::HasTemplates(const VehicleChoice& choice) const {
    // An unset template is refused without a message; only a name that is missing from the
    // registry is logged.
    if (!choice.vehicle.IsSet() || !choice.driver.IsSet()) return false;
    const engine::PrefabRegistry& templates = engine::World::Current().prefabs;
    if (!templates.Has(choice.vehicle.name) || !templates.Has(choice.driver.name)) {
        engine::Log::Error("TrafficManager: no template '" +
                           (templates.Has(choice.vehicle.name) ? choice.driver.name : choice.vehicle.name) + "'");
        return false;
    }
    return true;
}

vehicles::DrivableVehicle* TrafficManager::TakeVehicle(core::PoolManager& pools, const engine::Prefab& vehicleTemplate,
                                                       const engine::Vector3& start) {
    // A full pool is a normal case for the traffic: the spawn is skipped (the pool warns).
    engine::GameObject* takenCar = pools.TryGetFromPool(vehicleTemplate, start, engine::Quaternion(1, 0, 0, 0));
    if (takenCar == nullptr) {
        // Tells SpawnTraffic to stop offering points in this sweep.
        takeRefused = true;
        return nullptr;
    }
    auto* vehicle = takenCar->GetComponent<vehicles::DrivableVehicle>();
    if (vehicle == nullptr) {
        engine::Log::Error("TrafficManager: '" + vehicleTemplate.name + "' is no vehicle");
        // A template of the wrong kind goes back without setting takeRefused, so the sweep tries
        // its next point.
        pools.ReturnToPool(takenCar);
        return nullptr;
    }
    engine::GameObject& car = vehicle->GetGameObject();
    car.GetTransform().SetParent(&GetTransform(), true);
    car.GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));
    // This fills the list only; currentVehicleCount rises later, when SlowUpdate adds the sweep's
    // result.
    spawnedVehicle.emplace_back(vehicle);
    return vehicle;
}

// Takes the driver object for the car, finds out its kind, books a police or transformer slot and
// adds the matching return hook. An empty result means that the car has gone back to the pool as
// well.
TrafficManager::SeatedDriver TrafficManager::TakeDriver(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle,
                                                        const engine::Prefab& driverTemplate,
                                                        const engine::Vector3& start) {
    SeatedDriver driver;
    engine::GameObject& car = vehicle.GetGameObject();
    driver.seat = vehicle.VehiclePoints.TrafficDriverPosition.Get();
    // A vehicle without a seat point gets its driver at the spawn position.
    const engine::Vector3 seatAt = driver.seat != nullptr ? driver.seat->Position() : start;
    const engine::Quaternion seatTurn =
        driver.seat != nullptr ? driver.seat->Rotation() : engine::Quaternion(1, 0, 0, 0);
    engine::GameObject* takenDriver = pools.TryGetFromPool(driverTemplate, seatAt, seatTurn);
    if (takenDriver == nullptr) {
        // No hook is on the car yet: it goes back as it came.
        std::erase(spawnedVehicle, engine::Ref<vehicles::DrivableVehicle>(&vehicle));
        pools.ReturnToPool(&car);
        takeRefused = true;
        return driver;
    }
    driver.object = takenDriver;
    driver.transformer = takenDriver->GetComponent<vehicles::TransformerAutopilot>();
    // The transformer pilot is looked for first and rules out the police one, so a driver books
    // only one of the two slots.
    driver.police = driver.transformer == nullptr ? takenDriver->GetComponent<vehicles::Autopilot>() : nullptr;
    driver.traffic = takenDriver->GetComponent<TrafficDriver>();
    const engine::Ref<vehicles::DrivableVehicle> listed(&vehicle);
    if (driver.transformer != nullptr) {
        const float health = RobotHealth(vehicle);
        vehicles::VehicleStatus* status = vehicle.GetVehicleStatus();
        if (status != nullptr && health > 0) status->Health.Max = status->Health.Current = health;
        ++currentTransformersCount;
        // The record lets ForgetDestroyed free the slot if the car is destroyed and its return
        // hooks do not run.
        heldSlots.push_back({listed, false, true});
        HookTransformerPilot(pools, *takenDriver, *driver.transformer, listed);
    } else if (driver.police != nullptr) {
        ++currentCopsVehicleCount;
        heldSlots.push_back({listed, true, false});
        HookPolicePilot(pools, *takenDriver, *driver.police, listed);
    } else if (driver.traffic != nullptr) {
        HookTrafficDriver(pools, *takenDriver, *driver.traffic);
    } else {
        engine::Log::Error("TrafficManager: '" + driverTemplate.name + "' drives nothing");
    }
    return driver;
}

// The driver's return hooks, one by its kind: each frees the slot its car held and stops it.

void TrafficManager::HookTransformerPilot(core::PoolManager& pools, engine::GameObject& driverObject,
                                          vehicles::TransformerAutopilot& transformerPilot,
                                          const engine::Ref<vehicles::DrivableVehicle>& listed) {
    engine::Ref<TrafficManager> self(this);
    engine::Ref<vehicles::TransformerAutopilot> pilot(&transformerPilot);
    pools.AddBeforeReturnEvent(&driverObject, core::PoolEvent([self, pilot, listed](engine::GameObject&) {
        if (TrafficManager* m = self.Get()) {
            // The record goes before the slot is freed, so ForgetDestroyed cannot free the same
            // slot a second time.
            m->ForgetHeldSlot(listed);
            m->FreeTransformerVehicleSlot();
        }
        if (auto* p = pilot.Get()) p->DeInit();
    }));
}

void TrafficManager::HookPolicePilot(core::PoolManager& pools, engine::GameObject& driverObject,
                                     vehicles::Autopilot& copPilot,
                                     const engine::Ref<vehicles::DrivableVehicle>& listed) {
    engine::Ref<TrafficManager> self(this);
    engine::Ref<vehicles::Autopilot> pilot(&copPilot);
    pools.AddBeforeReturnEvent(&driverObject, core::PoolEvent([self, pilot, listed](engine::GameObject&) {
        if (TrafficManager* m = self.Get()) m->ForgetHeldSlot(listed);
        vehicles::Autopilot* p = pilot.Get();
        if (p == nullptr) return;
        // The slot is freed here only for a cop who was neither killed nor has left the car. One
        // who got out has ChangeDropedCopKillEvent called instead, and for a killed one neither
        // happens.
        if (!p->DriverWasKilled) {
            if (p->DriverExit)
                p->ChangeDropedCopKillEvent();
            else if (TrafficManager* m = self.Get())
                m->FreeCopVehicleSlot();
        }
        p->DeInit();
    }));
}

void TrafficManager::HookTrafficDriver(core::PoolManager& pools, engine::GameObject& driverObject,
                                       TrafficDriver& trafficDriver) {
    engine::Ref<TrafficDriver> traffic(&trafficDriver);
    pools.AddBeforeReturnEvent(&driverObject, core::PoolEvent([traffic](engine::GameObject&) {
        // A civilian driver holds no police or transformer slot, so stopping it is enough.
        if (TrafficDriver* d = traffic.Get()) d->DeInit();
    }));
}

// The car's own return hooks; they run newest first, so a returned car lets its driver go, then
// its seated dummy, and leaves the list last.

void TrafficManager::HookVehicleListed(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle) {
    engine::Ref<TrafficManager> self(this);
    engine::Ref<vehicles::DrivableVehicle> listed(&vehicle);
    pools.AddBeforeReturnEvent(&vehicle.GetGameObject(), core::PoolEvent([self, listed](engine::GameObject&) {
        if (TrafficManager* m = self.Get()) {
            // List and count change together here, as the car was entered in both when it was
            // spawned.
            std::erase(m->spawnedVehicle, listed);
            --m->currentVehicleCount;
        }
    }));
}

void TrafficManager::SeatDummyDriver(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle,
                                     const engine::Prefab& vehicleTemplate) {
    engine::GameObject& car = vehicle.GetGameObject();
    const engine::Prefab dummyTemplate = VehicleDriversWeight
                                             ? VehicleDriversWeight->GetVehicleDriver(vehicleTemplate, trafficRandom)
                                             : engine::Prefab{};
    // Without a seated driver (none given, or its pool full) the car drives on its own.
    engine::GameObject* seatedObject =
        dummyTemplate.IsSet()
            ? pools.TryGetFromPool(dummyTemplate, car.GetTransform().Position(), car.GetTransform().Rotation())
            : nullptr;
    auto* dummy = seatedObject != nullptr ? seatedObject->GetComponent<vehicles::DummyDriver>() : nullptr;
    // An object without a DummyDriver is of no use as one and goes back at once.
    if (seatedObject != nullptr && dummy == nullptr) pools.ReturnToPool(seatedObject);
    if (dummy == nullptr) {
        // A full pool is passed over in silence; a missing template or one without a DummyDriver
        // is logged.
        if (!dummyTemplate.IsSet() || seatedObject != nullptr)
            engine::Log::Error("TrafficManager: no seated driver for '" + vehicleTemplate.name + "'");
        return;
    }
    engine::Ref<vehicles::DummyDriver> seated(dummy);
    pools.AddBeforeReturnEvent(dummy, core::PoolEvent([seated](engine::GameObject&) {
                                   if (vehicles::DummyDriver* d = seated.Get()) d->DeInitDriver();
                               }));
    // A dummy still in the car goes back with it.
    engine::Ref<engine::GameObject> carRef(&car);
    pools.AddBeforeReturnEvent(&car, core::PoolEvent([seated, carRef](engine::GameObject&) {
        vehicles::DummyDriver* d = seated.Get();
        engine::GameObject* c = carRef.Get();
        if (d == nullptr || c == nullptr) return;
        // A dummy who has left the car is no longer its child and stays where it is when the car
        // goes back.
        if (d->GetTransform().IsChildOf(c->GetTransform()))
            if (core::PoolManager* p = core::PoolManager::Instance()) p->ReturnToPool(d);
    }));
    dummy->GetTransform().SetParent(&car.GetTransform(), true);
    dummy->InitDriver(vehicle);
    vehicles::VehicleStatus* status = vehicle.GetVehicleStatus();
    // The car takes the faction of whoever visibly sits in it.
    if (status != nullptr && dummy->DriverStatus) status->Faction = dummy->DriverStatus->Faction;
}

void TrafficManager::HookDriverLeftInVehicle(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle,
                                             engine::GameObject& driverObject) {
    engine::Ref<vehicles::DrivableVehicle> listed(&vehicle);
    engine::Ref<engine::GameObject> driverRef(&driverObject);
    engine::Ref<engine::GameObject> carRef(&vehicle.GetGameObject());
    pools.AddBeforeReturnEvent(carRef.Get(), core::PoolEvent([listed, driverRef, carRef](engine::GameObject&) {
                                   vehicles::DrivableVehicle* v = listed.Get();
                                   // A car returned without a current driver loses its faction, so
                                   // that the next use of the same pooled car does not begin with
                                   // the old one.
                                   if (v != nullptr && !v->CurrentDriver)
                                       if (vehicles::VehicleStatus* st = v->GetVehicleStatus())
                                           st->Faction = Faction::NoneFaction;
                                   engine::GameObject* d = driverRef.Get();
                                   engine::GameObject* c = carRef.Get();
                                   if (d != nullptr && c != nullptr && d->GetTransform().IsChildOf(c->GetTransform()))
                                       if (core::PoolManager* p = core::PoolManager::Instance()) p->ReturnToPool(d);
                               }));
}

// Sets the seated driver going by its kind. The transformer and police counts were already raised
// in TakeDriver, so the comparisons below include this car.
void TrafficManager::StartDriver(const SeatedDriver& driver, vehicles::DrivableVehicle& vehicle,
                                 const VehicleChoice& choice, const RoadMapPoint& from, const RoadMapPoint& to) {
    engine::Rigidbody* body = vehicle.MainRigidbody();
    if (driver.transformer != nullptr) {
        if (vehicles::VehicleStatus* status = vehicle.GetVehicleStatus())
            status->Faction = choice.copsPass ? Faction::Police : Faction::Transformer;
        driver.transformer->InitChase(body);
        // The cooldown starts when this transformer makes three; up to then further ones need not
        // wait for a new period.
        if (choice.kind == SpawnKind::Transformer && currentTransformersCount > 2) lastTransformerSpawnTime = Now();
    } else if (driver.police != nullptr) {
        driver.police->InitChase(body);
        // Likewise for police: with 2 cars per star and 2 stars the clock starts at the fourth
        // car.
        if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Now();
    } else if (driver.traffic != nullptr) {
        // Without a seat point the position passed here is null, and Init logs that and leaves the
        // car undriven.
        driver.traffic->Init(m_RoadMapCars, body, driver.seat, &from, &to, 1);
    }
}

bool TrafficManager::SpawnPedestrtianAtPoint(const RoadMapPoint& point) {
    core::PoolManager* pools = Pools();
    engine::Vector3 start;
    const RoadMapPoint* destination = nullptr;
    if (pools == nullptr || !SidewalkStart(point, start, &destination) || Occupied(start, 2)) return false;
    const RoadMapPoint& to = *destination;
    const core::SectorManager* sectors = core::SectorManager::InstanceOrNull();
    // Without a sector grid the key is -1. A sector that has no mix of its own gets no
    // pedestrians.
    auto mix = sectorToPedestrianDestribution.find(sectors != nullptr ? sectors->GetSector(point.Point) : -1);
    if (mix == sectorToPedestrianDestribution.end()) return false;
    const engine::Prefab pedestrianTemplate = mix->second.GetRandomPrefab(trafficRandom);
    if (!pedestrianTemplate.IsSet()) return false;
    engine::GameObject* taken = pools->TryGetFromPool(pedestrianTemplate, start, engine::Quaternion(1, 0, 0, 0));
    if (taken == nullptr) {
        // As with cars, an empty take ends the sweep instead of trying the remaining points.
        takeRefused = true;
        return false;
    }
    auto* npc = taken->GetComponent<BaseNPC>();
    if (npc == nullptr) {
        engine::Log::Error("TrafficManager: '" + pedestrianTemplate.name + "' has no NPC body");
        pools->ReturnToPool(taken);
        return false;
    }
    engine::Ref<BaseNPC> listed(npc);
    spawnedNpcs.push_back(listed);
    engine::Ref<TrafficManager> self(this);
    pools->AddBeforeReturnEvent(npc, core::PoolEvent([self, listed](engine::GameObject&) {
                                    if (TrafficManager* m = self.Get()) {
                                        std::erase(m->spawnedNpcs, listed);
                                        // Pairs with the one SlowUpdate adds for this spawn; the
                                        // function has no failing exit after this hook is in
                                        // place.
                                        --m->currentPedestrianCount;
                                    }
                                }));
    // The body comes from a pool, so its water sensor is reset before it walks again.
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->GetTransform().SetParent(&GetTransform(), true);
    npc->GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));

    // Hostility needs both the factions manager and a status on the NPC; lacking either, it walks
    // as a normal pedestrian.
    const bool hostile = FactionsManager::InstanceExists() && npc->StatusNpc &&
                         FactionsManager::Instance().GetPlayerRelations(npc->StatusNpc->Faction) == Relations::Hostile;
    if (hostile) {
        // The cast gives null when the controller is of another type, and the set-up is then
        // skipped.
        if (auto* smart = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart))) {
            const player::PlayerManager* players = player::PlayerManager::Instance();
            smart->AddTarget(players != nullptr ? players->Player.Get() : nullptr, false);
            smart->InitBackToDummyLogic();
        }
    } else {
        // CalmDownCops later returns police NPCs to the controller type stored here.
        npc->QuietControllerType = NPCControllerType::Pedestrian;
        if (auto* walker =
                dynamic_cast<PedestrianHumanoidController*>(npc->ChangeController(NPCControllerType::Pedestrian)))
            walker->InitPedestrianPath(m_RoadMapPedestrian, &point, &to, 1);
    }
    return true;
}

void TrafficManager::CalmDownCops() {
    // The loop runs over a copy, so it stays valid if a change of controller alters the list.
    for (const engine::Ref<BaseNPC>& ref : std::vector<engine::Ref<BaseNPC>>(spawnedNpcs)) {
        BaseNPC* npc = ref.Get();
        if (npc != nullptr && npc->StatusNpc && npc->StatusNpc->Faction == Faction::Police)
            npc->ChangeController(npc->QuietControllerType);
    }
    core::PoolManager* pools = Pools();
    if (pools == nullptr) return;
    // Returning a car runs its hook, which erases it from spawnedVehicle; looping over that list
    // itself would break the iteration.
    for (const engine::Ref<vehicles::DrivableVehicle>& ref : std::vector(spawnedVehicle)) {
        vehicles::DrivableVehicle* vehicle = ref.Get();
        if (vehicle == nullptr || vehicle->controller) continue;  // the player's car stays
        auto* pilot = vehicle->GetGameObject().GetComponentInChildren<vehicles::Autopilot>(true);
        // Cars without an autopilot, such as civilian traffic, are left on the road.
        if (pilot == nullptr) continue;
        engine::Transform* parent = pilot->GetTransform().Parent();
        // The pilot's parent goes back, and when that is the car its hooks return the pilot with
        // it. A pilot without a parent falls back to the vehicle.
        pools->ReturnToPool(parent != nullptr ? &parent->GetGameObject() : &vehicle->GetGameObject());
    }
}

}  // namespace game::city
