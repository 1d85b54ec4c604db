#pragma once

#include <vector>

#include "camera_controls/camera/camera_effect.h"
#include "camera_controls/camera/camera_effects.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// Keeps one effect of each kind and runs the playing ones after the camera is placed.
class EffectManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static EffectManager* Instance();
    static EffectManager* InstanceOrNull();
    static bool InstanceExists();

    // The effect of the class on the manager's object, or a new one added, registered and set up.
    template <class T>
    T& Create() {
        if (T* existing = GetGameObject().GetComponent<T>()) return *existing;
        T& effect = GetGameObject().AddComponent<T>();
        Register(&effect);
        effect.Init();
        return effect;
    }
    // The effect of the kind, made as the class form does; null for a value outside the kinds.
    CameraEffect* Create(CameraEffects::Type type);
    // Appends the effect (no duplicate check).
    void Register(CameraEffect* effect);
    void Delete(CameraEffect* effect);
    // Runs the envelope of every playing effect, in list order.
    void PostUpdate();
    // Stops every effect where it is.
    void StopAll();

    std::vector<engine::Ref<CameraEffect>> effects;

protected:
    void Awake() override;
};

}  // namespace game::camera_controls
