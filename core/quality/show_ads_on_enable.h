#pragma once

#include "engine/core/behaviour.h"

namespace game::core {

// Asks for an interstitial each time its panel opens; the ad facade's caps decide.
class ShowAdsOnEnable : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static inline bool IsShow = true;

protected:
    void OnEnable() override;
};

}  // namespace game::core
