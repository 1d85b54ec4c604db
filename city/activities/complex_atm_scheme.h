#pragma once

#include <memory>
#include <vector>

#include "city/activities/atm_scheme.h"
#include "engine/math/types.h"

namespace game::city {

// A weighted choice of other layouts; no choice is made yet.
class ComplexAtmScheme : public AtmScheme {
public:
    struct ProbableScheme {
        std::shared_ptr<const AtmScheme> Scheme;
        float Probability = 0;
    };

    std::vector<engine::Vector2> CalculateScheme(float width, float height) const override;
    // The chance the selector gives an entry.
    static float GetProbability(const ProbableScheme&) { return 0; }

    std::vector<ProbableScheme> probableSchemes;
};

}  // namespace game::city
