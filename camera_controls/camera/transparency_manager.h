#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game::camera_controls {

// Fades see-through objects out while they block the camera's view and back once they no
// longer do. The alpha is the shared material's, so objects that share one fade together.
class TransparencyManager : public engine::Behaviour {
public:
    struct TransObject {
        float originalAlpha = 1;
        bool fadeIn = false;
        float fadeoutTimer = 0;
    };

    // An object not reported for this long starts to come back.
    static constexpr float fadeoutTimerMax = 0.1f;

    using Behaviour::Behaviour;

    // The live manager, made under the camera root as "TransparencyManager" when there is none.
    static TransparencyManager& Instance();
    static TransparencyManager* InstanceOrNull();
    static bool InstanceExists();

    // The object blocks the view this step.
    void UpdateObject(engine::GameObject& object);
    // The alpha of the colour of the object's mesh renderer's shared material (1 without one).
    static float GetAlpha(const engine::GameObject& object);
    static void SetAlpha(engine::GameObject& object, float alpha);
    bool IsTracked(const engine::GameObject& object) const;

    float TransparencyMax = 0.5f;
    float TransparencyFadeOut = 0.2f;
    float TransparencyFadeIn = 0.1f;
    // One smoothing velocity for every object.
    float fadeVelocity = 0;
    // In the order the objects were first reported.
    std::vector<std::pair<engine::Ref<engine::GameObject>, TransObject>> objects;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
};

}  // namespace game::camera_controls
