#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_fwd.h"

namespace game::services {

// One special condition of the interstitials: while a counter stands in [startCon, endCon) the
// interval between interstitials is deltal4Show ms, and step texts may stand in for the
// profile's. Read from a JSON object with the members "start", "end", "delta", "full" and
// "gift" in any order (an absent one keeps its default).
struct SpecialConditionShow {
    int32_t startCon = 0;
    int32_t endCon = 0;
    int32_t deltal4Show = 0;
    std::string stepFull;
    std::string stepGift;

    SpecialConditionShow() = default;
    // Reads the members; one of the wrong kind is logged and ends the reading.
    explicit SpecialConditionShow(const engine::Json& dicdata);

    // The stored form: "start", "end" and "delta" in that order, then "full" and "gift" only
    // when their texts are longer than 3 characters.
    std::string toJsonOb() const;
};

}  // namespace game::services
