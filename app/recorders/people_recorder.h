#pragma once

#include <vector>

#include "app/recorders/pool_copies.h"
#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace game::city {
class BaseControllerNPC;
class BaseNPC;
class BaseStatusNPC;
class HumanoidStatusNPC;
class SmartHumanoidController;
}  // namespace game::city

namespace app {

// The city's people: the pedestrians out on the sidewalks (the traffic's pedestrian slots), the
// metres they walked on their sidewalk paths, knock-downs and get-ups, the seated drivers who got
// out of their car, and those alarmed into a fight with how many went for a target, ran away or
// calmed down.
class PeopleRecorder final : public Recorder {
public:
    PeopleRecorder();

    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    struct Walker {
        engine::Ref<game::city::BaseNPC> body;
        engine::Vector3 last{0, 0, 0};
        bool walking = false;
        bool down = false;
        CastOnce<game::city::HumanoidStatusNPC, game::city::BaseStatusNPC> humanoid{};
    };
    // Anyone who took up the fighting brain, and what it last did.
    struct Fighter {
        engine::Ref<game::city::BaseNPC> body;
        bool smart = false;
        int state = 0;
        CastOnce<game::city::SmartHumanoidController, game::city::BaseControllerNPC> brain{};
    };
    void FollowFighters(const RecorderContext& context);
    // Every fighting brain made. A body's controller is always a copy it takes from the pools and
    // hands back when it changes controller (BaseNPC::InitController), so the brains lead to every
    // body running one.
    std::vector<engine::Ref<game::city::SmartHumanoidController>> brains_;
    PoolCopies brainsMade_;

    std::vector<Fighter> fighters_;
    std::vector<Walker> walkers_;
    double metresWalked_ = 0;
    int knockedOver_ = 0;
    int gotUp_ = 0;
    int driversSeated_ = 0;
    int driversOut_ = 0;
    // Turned to the fighting brain; of those the times they went for a target or ran, and the
    // times they went back to their quiet walk.
    int alarmed_ = 0;
    int fought_ = 0;
    int fled_ = 0;
    int calmedDown_ = 0;
    bool driversFound_ = false;
    std::vector<engine::Subscription> driverExits_;
};

}  // namespace app
