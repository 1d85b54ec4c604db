#pragma once

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::world_ads {

// One fixed ad spot of the city.
struct TransformAdMix {
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 rotation{0, 0, 0};
};

// Keeps an in-world ad surface on each fixed spot near the player and frees the far ones, at
// most once a second.
class AdmixManager : public engine::Behaviour {
public:
    static constexpr float SpotRange = 75;

    using Behaviour::Behaviour;

    static AdmixManager* Instance();
    static AdmixManager* InstanceOrNull();
    static bool InstanceExists();

    // The fixed-spot pass (the player's animation step calls it every frame).
    void CheckGenAdmix();

    std::vector<TransformAdMix> adMixTrans;
    // The surface formats a spot may ask for.
    std::vector<int> adCanvasSizes;
    engine::Ref<engine::GameObject> player;
    std::map<int, engine::Ref<engine::GameObject>> listAd;
    float lastCheck = 0;

protected:
    void Awake() override;
    // Every standing surface goes back.
    void OnDestroy() override;
};

}  // namespace game::world_ads
