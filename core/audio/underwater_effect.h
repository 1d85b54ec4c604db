#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"

namespace game::core {

// Fog colour and camera background under the water surface.
class UnderwaterEffect : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered effect, else the first in the scenes; null when there is none.
    static UnderwaterEffect* Instance() { return engine::Instance<UnderwaterEffect>::Find(); }
    static UnderwaterEffect* InstanceOrNull() { return engine::Instance<UnderwaterEffect>::Get(); }
    static bool InstanceExists() { return engine::Instance<UnderwaterEffect>::Exists(); }

    // The water surface height (written by the player's surface sensor).
    void SetDepth(float value) { depth = value; }
    bool EffectEnabled() const { return effectEnabled; }

    engine::Color FogColor{0, 0.2f, 0.3f, 1};
    float FogStartDistance = 30;
    // The camera; the camera manager's main camera when unset.
    engine::Ref<engine::Camera> gameCamera;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { TurnOff(); }

private:
    void TurnOn();
    void TurnOff();

    engine::Color noramalColor{0.5f, 0.5f, 0.5f, 1};
    float depth = -1000;
    bool effectEnabled = false;
};

}  // namespace game::core
