#pragma once

#include <map>
#include <memory>
#include <vector>

#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::city {

class BaseNPC;
class TrafficDriver;

// The traffic director of the city. It holds the lane and sidewalk maps, their points bucketed by
// sector, and the geometry and route choice that cars and walkers follow on them; the quality
// settings write how many pedestrians and vehicles it keeps around the player.
class TrafficManager : public engine::Behaviour {
public:
    // Sector number -> the map points in it, in map order (-1 holds the points off the grid).
    using SectorPoints = std::map<int, std::vector<const RoadMapPoint*>>;

    // Height added to lane end points, metres.
    static constexpr float LinePointUpShift = 0.5f;

    using Behaviour::Behaviour;

    // The live traffic director, or null.
    static TrafficManager* Instance() { return engine::Instance<TrafficManager>::Get(); }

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

    float RoadLineSize = 3;
    float OffsetFromCrossRoadPoint = 0;
    int MaxCountVehicles = 10;
    int MaxCountPedestrians = 8;
    float SideWalkLineSize = 0.3f;
    bool DebugShowLines = false;
    std::shared_ptr<const RoadMap> m_RoadMapCars;
    std::shared_ptr<const RoadMap> m_RoadMapPedestrian;

    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    int currentPedestrianCount = 0;
    std::vector<engine::Ref<BaseNPC>> spawnedNpcs;

protected:
    void Awake() override;

private:
    // Both segment kinds: the lane offsets of `width` and the crossing set-back `shift`.
    void CalcSegment(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
                     float shift, float lift, engine::Vector3& startLine, engine::Vector3& endLine) const;
};

}  // namespace game::city
