#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "city/traffic/cops_spawn_lists.h"
#include "city/traffic/prefab_distribution.h"
#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "city/traffic/spawn_vehicle_list.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/random.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::core {
class PoolManager;
class SlowUpdateProc;
}  // namespace game::core

namespace game::vehicles {
class Autopilot;
class DrivableVehicle;
class TransformerAutopilot;
}  // namespace game::vehicles

namespace game::city {

class BaseNPC;
class CivilianWeightObject;
class TrafficDriver;
class VehicleDriversWeight;

// The traffic director of the city. It holds the lane and sidewalk maps, their points bucketed by
// sector, and the geometry and route choice that cars and walkers follow on them; the quality
// settings write how many pedestrians and vehicles it keeps around the player.
class TrafficManager : public engine::Behaviour {
public:
    // Sector number -> the map points in it, in map order (-1 holds the points off the grid).
    using SectorPoints = std::map<int, std::vector<const RoadMapPoint*>>;

    // Height added to lane end points, metres.
    static constexpr float LinePointUpShift = 0.5f;

    // True when something was spawned at the point.
    using SpawnAtPoint = std::function<bool(const RoadMapPoint&)>;
    // Puts something at a free sidewalk position.
    using SpawnMethod = std::function<void(const engine::Vector3&)>;

    // The most of either kind the limits may ask for: a corrupt stored count cannot make the
    // director spawn without bound.
    static constexpr int MaxTrafficLimit = 30;

    explicit TrafficManager(engine::GameObject& owner);
    ~TrafficManager() override;

    // The live traffic director, or null.
    static TrafficManager* Instance() { return engine::Instance<TrafficManager>::Get(); }
    static TrafficManager* InstanceOrNull() { return engine::Instance<TrafficManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<TrafficManager>::Exists(); }
    // The random numbers of everything that moves on the maps: the live director's own stream,
    // else the World's.
    static engine::Random& RandomSource();
    bool Awaked() const { return awaked; }
    void SetAwaked(bool value) { awaked = value; }

    // Spawns up to count things at qualifying points of the active sectors' buckets.
    int SpawnTraffic(int count, SectorPoints& table, const SpawnAtPoint& spawn);
    bool SpawnVehicleAtPoint(const RoadMapPoint& point);
    bool SpawnPedestrtianAtPoint(const RoadMapPoint& point);
    // Refreshes the police maximum and stars; true when a police car may spawn now.
    bool CheckCopsSpawn();

    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }

    // Police NPCs go back to their quiet controllers; police and transformer cars go back to the
    // pool.
    void CalmDownCops();

    // Enemy positions for the spawners: up to amount free sidewalk positions, method called at each.
    int ToiletSpawn(const SpawnMethod& method, int amount);
    int SpawnTrafficWithMethod(int count, SectorPoints& table, const SpawnMethod& method);
    bool SpawnEnemyAtPointWithMethod(const RoadMapPoint& point, const SpawnMethod& method);
    std::vector<engine::Vector3> GetGeneratePositions(int require);
    std::vector<engine::Vector3> GetGeneratePositions(int require, SectorPoints& table);

    // Both limits become the value.
    void ChangeTrafficDensity(float value);
    void UpdateTransformerSpawnRate();
    void ResetTransformersSpawnTime();
    int TransformersMaxCount() const { return 3; }
    void SetTransformersMaxCount(int value) { TransformersMaxCountOnHighLevel = value / 3 * 3; }

    // The pedestrian mix of every sidewalk sector from the weight points.
    void InitDistribution();

    // The limits as spawning reads them: clamped to 0..MaxTrafficLimit.
    int VehicleLimit() const;
    int PedestrianLimit() const;

    // A traffic car that left the live sectors goes back to its pool.
    void TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver* driver);

    // Appends every point of the map, in map order, to the bucket of its sector.
    void AddPoints(SectorPoints& table, const RoadMap& map) const;

    // The lane segment a car follows along the link from -> to in lane `line` (1 right of the
    // centre line in the direction of travel, 0 left of it).
    void CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         engine::Vector3& startLine, engine::Vector3& endLine) const;
    // The same on a sidewalk, with the sidewalk line width and no lift.
    void CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 engine::Vector3& startLine, engine::Vector3& endLine) const;
    // The set-back of a segment end at a crossing: lineDirection * shiftValue there, else zero.
    static engine::Vector3 CrossRoadShift(const RoadMapPoint& atPoint, const engine::Vector3& lineDirection,
                                          float shiftValue);
    // The sideways direction at normalPoint on its link toward oppositePoint, and how much a bend
    // there widens the offset (1 on a straight piece, up to 2 on a turn back).
    static engine::Vector3 LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                      const RoadMapPoint& oppositePoint, float& turnRadius);
    // The run-time maps carry no spacer lines: always 0.
    static float CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint);

    // Moves a walker on by one link: from becomes to, to a random link of it (never straight back
    // unless it is a dead end); inside a street the line is kept but at most 1, elsewhere it
    // becomes 1. Nothing changes when to is null or has no links.
    static void GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line);
    // A uniformly random point that `point` links to; `point` must have links (std::out_of_range
    // otherwise).
    static const RoadMapPoint& BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point);

    // The nearest lane point of the whole lane map (first on a tie); null without a map.
    const RoadMapPoint* FindClosestRoadPointFullSearch(const engine::Vector3& pos) const;
    // The nearest sidewalk point of the whole sidewalk map (first on a tie); null without a map.
    const RoadMapPoint* FindClosestPedestrianPointFullSearch(const engine::Vector3& pos) const;
    // The nearest sidewalk point of pos's sector; when that sector has none, the whole map's with
    // mustReturn, else null.
    const RoadMapPoint* FindClosestPedestrianPoint(const engine::Vector3& pos, bool mustReturn = false) const;

    // Maintenance of the authoring graph: every Node under the manager gets a link entry
    // (spacer width 0) for each node in its Links.
    void ProblemFixer();

    // Counts one more pedestrian; a given NPC is listed until it goes back to its pool (the
    // caller frees the slot itself).
    void TakePedestrianSlot(BaseNPC* npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }

    int32_t CollisionDetectionLayes = 0;
    float RoadLineSize = 3;
    float OffsetFromCrossRoadPoint = 0;
    engine::Prefab TransformerAutopilotPrefab;
    SpawnVehicleList m_CitizenSpawnVehicles;
    CopsSpawnLists m_CopsSpawnList;
    std::vector<engine::Prefab> TransformerVehiclesPrefab;
    engine::Ref<game::city::VehicleDriversWeight> VehicleDriversWeight;
    int MaxCountVehicles = 10;
    int MaxCountPedestrians = 8;
    float SideWalkLineSize = 0.3f;
    bool DebugShowLines = false;
    std::shared_ptr<const RoadMap> m_RoadMapCars;
    std::shared_ptr<const RoadMap> m_RoadMapPedestrian;
    engine::Ref<engine::GameObject> CiviliansWeightPoints;
    float CopsSpawnCooldown = 1;
    int CopsPerStar = 1;
    float TransformerSpawnCooldown = 0;
    int TransformersMaxCountOnHighLevel = 3;

    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int currentTransformersCount = 0;
    int currentPedestrianCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastCopsSpawnTime = 0;
    float lastTransformerSpawnTime = 0;
    float deffTransformerSpawnTime = 0;
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    std::map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<const CivilianWeightObject*> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<engine::Ref<BaseNPC>> spawnedNpcs;
    std::vector<engine::Ref<vehicles::DrivableVehicle>> spawnedVehicle;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SlowUpdate();
    // Frees the slots of listed objects that were destroyed instead of going back to the pools.
    void ForgetDestroyed();
    // The walk of the sweep: from a random active sector and a random point in each, cyclically,
    // it visits the points farther than a dynamic sector size from the camera (or as far, with
    // includeEdge) until visit says stop.
    void WalkActivePoints(SectorPoints& table, bool includeEdge, const std::function<bool(const RoadMapPoint&)>& visit);
    // The sidewalk start of the point's segment toward a random link; false without links.
    bool SidewalkStart(const RoadMapPoint& point, engine::Vector3& start,
                       const RoadMapPoint** destination = nullptr) const;
    // Whether a collider of CollisionDetectionLayes lies within radius of the position.
    bool Occupied(const engine::Vector3& position, float radius) const;
    // The MaxLength of the template's vehicle record, read once per template.
    float TemplateMaxLength(const engine::Prefab& vehicleTemplate);

    std::map<std::string, float> maxLengthOfTemplate;

    // The police or transformer slot a spawned car's driver holds, until the driver's return hook
    // frees it; a car destroyed outside the pools gets it freed by ForgetDestroyed.
    struct HeldSlot {
        engine::Ref<vehicles::DrivableVehicle> car;
        bool police = false;
        bool transformer = false;
    };
    std::vector<HeldSlot> heldSlots;
    void ForgetHeldSlot(const engine::Ref<vehicles::DrivableVehicle>& car);

    // The steps of a vehicle spawn, in their order.
    enum class SpawnKind { Civilian, Police, Transformer };
    struct VehicleChoice {
        SpawnKind kind = SpawnKind::Civilian;
        engine::Prefab vehicle;
        engine::Prefab driver;
        bool copsPass = false;  // the police check of this spawn passed
    };
    // The driver taken into a car: one of its three kinds (or none of them, logged).
    struct SeatedDriver {
        engine::GameObject* object = nullptr;  // null when the driver's pool was full
        vehicles::TransformerAutopilot* transformer = nullptr;
        vehicles::Autopilot* police = nullptr;
        TrafficDriver* traffic = nullptr;
        engine::Transform* seat = nullptr;  // the car's traffic driver point
    };
    // The kind and the templates by the transformer turn and the police check.
    VehicleChoice ChooseVehicle();
    // Both templates given and registered (a missing one is logged).
    bool HasTemplates(const VehicleChoice& choice) const;
    // The car from its pool under the director, facing world forward and listed; null when its
    // pool is full or it is no vehicle.
    vehicles::DrivableVehicle* TakeVehicle(core::PoolManager& pools, const engine::Prefab& vehicleTemplate,
                                           const engine::Vector3& start);
    // The driver from its pool at the car's driver point, holding its slot with its return hook;
    // with the driver's pool full the car goes back and the driver's object is null.
    SeatedDriver TakeDriver(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle,
                            const engine::Prefab& driverTemplate, const engine::Vector3& start);
    void HookTransformerPilot(core::PoolManager& pools, engine::GameObject& driverObject,
                              vehicles::TransformerAutopilot& transformerPilot,
                              const engine::Ref<vehicles::DrivableVehicle>& listed);
    void HookPolicePilot(core::PoolManager& pools, engine::GameObject& driverObject, vehicles::Autopilot& copPilot,
                         const engine::Ref<vehicles::DrivableVehicle>& listed);
    static void HookTrafficDriver(core::PoolManager& pools, engine::GameObject& driverObject,
                                  TrafficDriver& trafficDriver);
    // The car leaves the list and its slot when it goes back.
    void HookVehicleListed(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle);
    // The seated dummy driver by the car's template; the car takes his side.
    void SeatDummyDriver(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle,
                         const engine::Prefab& vehicleTemplate);
    // A driver still in the car goes back with it; a car nobody drives loses its side.
    static void HookDriverLeftInVehicle(core::PoolManager& pools, vehicles::DrivableVehicle& vehicle,
                                        engine::GameObject& driverObject);
    // Sets the driver going: a chase for the autopilots, the lane for a traffic driver.
    void StartDriver(const SeatedDriver& driver, vehicles::DrivableVehicle& vehicle, const VehicleChoice& choice,
                     const RoadMapPoint& from, const RoadMapPoint& to);

    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    bool awaked = false;
    // Set by a spawn whose take found its pool at the maximum; it ends the sweep.
    bool takeRefused = false;
    engine::Random trafficRandom;

    // Both segment kinds: the lane offsets of `width` and the crossing set-back `shift`.
    void CalcSegment(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
                     float shift, float lift, engine::Vector3& startLine, engine::Vector3& endLine) const;
};

}  // namespace game::city
