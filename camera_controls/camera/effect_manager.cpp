#include "camera_controls/camera/effect_manager.h"

#include <algorithm>

#include "engine/core/instance.h"

namespace game::camera_controls {

EffectManager* EffectManager::Instance() {
    return engine::Instance<EffectManager>::Get();
}

void EffectManager::Awake() {
    engine::Instance<EffectManager>::Claim(*this);
}

void EffectManager::Register(CameraEffect* effect) {
    if (effect != nullptr) effects.emplace_back(effect);
}

void EffectManager::Delete(CameraEffect* effect) {
    auto it = std::find_if(effects.begin(), effects.end(),
                           [effect](const engine::Ref<CameraEffect>& e) { return e.Get() == effect; });
    if (it != effects.end()) effects.erase(it);
}

void EffectManager::PostUpdate() {
    for (size_t i = 0; i < effects.size(); ++i) {
        CameraEffect* effect = effects[i].Get();
        if (effect != nullptr && effect->Playing()) effect->PostUpdate();
    }
}

void EffectManager::StopAll() {
    for (const engine::Ref<CameraEffect>& ref : effects) {
        if (CameraEffect* effect = ref.Get()) effect->Stop();
    }
}

}  // namespace game::camera_controls
