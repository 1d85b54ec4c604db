#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::core {

// Asks for an interstitial each time its panel opens; the ad facade's caps decide.
class ShowAdsOnEnable : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Whether panels ask for their ad; kept by the current World (true in a new one).
    static bool& IsShow() { return engine::Instance<Switch>::Require().isShow; }

protected:
    void OnEnable() override;

private:
    struct Switch {
        bool isShow = true;
    };
};

}  // namespace game::core
