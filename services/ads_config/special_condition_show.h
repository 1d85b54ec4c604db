#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_fwd.h"

namespace game::services {

// A special ad condition of the mediation profile: a range, a count and the step texts of
// interstitials and rewarded ads, read from a JSON object and written back in its stored form.
class SpecialConditionShow {
public:
    explicit SpecialConditionShow(const engine::Json& dicdata);

    // Reads "start", "end", "delta" (integers or integer texts), "full" and "gift" (texts); an
    // absent member keeps its default, a member of the wrong kind is logged and ends the read.
    void fromStringData(const engine::Json& dicdata);
    // {"start":..,"end":..,"delta":..} then "full" and "gift" only when longer than 3 characters.
    std::string toJsonOb() const;

    int32_t startCon = 0;
    int32_t endCon = 0;
    int32_t deltal4Show = 0;
    std::string stepFull;
    std::string stepGift;
};

}  // namespace game::services
