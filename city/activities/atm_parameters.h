#pragma once

#include <memory>
#include <vector>

#include "city/activities/atm_scheme.h"
#include "engine/math/types.h"

namespace game::city {

// An ATM's hacking settings as authored; hacking is not played yet, so the queries are neutral.
struct AtmParameters {
    float Time() const { return 0; }
    float CriticalDistance() const { return 0; }
    float CalculateScore(float timePercent) const;
    const AtmScheme* GetScheme(float width, float height) const;

    float time = 0;
    // The score curve's keys (time, value).
    std::vector<engine::Vector2> score;
    float criticalDistance = 0;
    std::shared_ptr<const AtmScheme> scheme;
};

}  // namespace game::city
