#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace game::items_shop {

// The kinds of sub-mission progress the game reports.
enum class ESubMission : int32_t { StealCar = 6, Die = 7 };

// The sub-missions' progress entry. (So far the report every sub-mission listens to; the
// sub-missions themselves come with the shop.)
class SubMissionsManager {
public:
    // Raised with a kind and an amount; held by the World, not by the class.
    static engine::Event<ESubMission, int>& AddMission() { return engine::Instance<Signals>::Require().AddMission; }

private:
    struct Signals {
        engine::Event<ESubMission, int> AddMission;
    };
};

}  // namespace game::items_shop
