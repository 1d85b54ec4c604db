#pragma once

#include <memory>

#include "city/npc/simple_humanoid_controller.h"
#include "core/utilities/slow_update_proc.h"

namespace game::city {

class RoadMap;
struct RoadMapPoint;

// The sidewalk follower: walks the sidewalk map link by link, takes the next route on
// arrival and turns back after standing blocked for a while.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;
    static constexpr float RouteStepPeriod = 0.5f;

    explicit PedestrianHumanoidController(engine::GameObject& owner);

    // The simple start; unless a path was given already, the nearest linked sidewalk point of
    // the NPC's sector starts the walk (none: the NPC stands).
    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    // Walks from `from` toward `to` on sidewalk line `line` of the map.
    void InitPedestrianPath(std::shared_ptr<const RoadMap> map, const RoadMapPoint* from, const RoadMapPoint* to,
                            int line);
    // The move point becomes the end of the current sidewalk segment.
    void RecalcMovePoint();

    const RoadMapPoint* CurrentFromPoint() const { return currentFromPoint; }
    const RoadMapPoint* CurrentToPoint() const { return currentToPoint; }
    int CurrentLine() const { return currentLine; }
    float StayingTime() const { return stayingTime; }

protected:
    void FixedUpdate() override;

private:
    // The route step of one slow tick.
    void RouteStep();

    core::SlowUpdateProc slowUpdateProc;
    const RoadMapPoint* currentFromPoint = nullptr;
    const RoadMapPoint* currentToPoint = nullptr;
    std::shared_ptr<const RoadMap> m_Map;
    int currentLine = 1;
    float stayingTime = 0;
};

}  // namespace game::city
