/*
 * Creates camera effects on demand as components of the manager's own object and drives those that
 * are playing. Both Create forms end in the template, which reuses an existing component or adds,
 * registers and initializes a new one. PostUpdate and StopAll then work through the shared effects
 * list, whose refs may be empty and are checked before use.
 */
#include "camera_controls/camera/effect_manager.h"

#include <algorithm>

#include "camera_controls/camera/earthquake.h"
#include "camera_controls/camera/explosion_cfx.h"
#include "camera_controls/camera/fire_kick.h"
#include "camera_controls/camera/no.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/camera/stomp.h"
#include "camera_controls/camera/yes.h"
#include "engine/core/instance.h"

namespace game::camera_controls {

EffectManager* EffectManager::Instance() {
    return engine::Instance<EffectManager>::Get();
}

EffectManager* EffectManager::InstanceOrNull() {
    return engine::Instance<EffectManager>::Get();
}

bool EffectManager::InstanceExists() {
    return engine::Instance<EffectManager>::Exists();
}

void EffectManager::Awake() {
    // Instance and InstanceExists look up the same engine slot that is claimed here.
    engine::Instance<EffectManager>::Claim(*this);
}

CameraEffect* EffectManager::Create(CameraEffects::Type type) {
    switch (type) {
        case CameraEffects::Type::Explosion:
            return &Create<ExplosionCFX>();
        case CameraEffects::Type::Stomp:
            return &Create<Stomp>();
        case CameraEffects::Type::Earthquake:
            return &Create<Earthquake>();
        case CameraEffects::Type::Yes:
            return &Create<Yes>();
        case CameraEffects::Type::No:
            return &Create<No>();
        case CameraEffects::Type::FireKick:
            return &Create<FireKick>();
        case CameraEffects::Type::SprintShake:
            return &Create<SprintShake>();
        case CameraEffects::Type::Skill:
            return &Create<SkillShake>();
    }
    // Reached only by a value that matches no case, such as a bad cast from an integer.
    return nullptr;
}

void EffectManager::Register(CameraEffect* effect) {
    // Null is ignored. The template Create calls this only for a component it has just added, so
    // repeated requests do not list an effect twice.
    if (effect != nullptr) effects.emplace_back(effect);
}

void EffectManager::Delete(CameraEffect* effect) {
    auto it = std::find_if(effects.begin(), effects.end(),
                           [effect](const engine::Ref<CameraEffect>& e) { return e.Get() == effect; });
    // Removes the first match from the list only; the component itself is not destroyed here.
    if (it != effects.end()) effects.erase(it);
}

void EffectManager::PostUpdate() {
    // Goes by index and reads the size on each pass, so an effect that registers another while
    // running does not invalidate the loop.
    for (size_t i = 0; i < effects.size(); ++i) {
        CameraEffect* effect = effects[i].Get();
        if (effect != nullptr && effect->Playing()) effect->PostUpdate();
    }
}

void EffectManager::StopAll() {
    // Iterators are held here, so Stop must not add or remove entries.
    for (const engine::Ref<CameraEffect>& ref : effects) {
        if (CameraEffect* effect = ref.Get()) effect->Stop();
    }
}

}  // namespace game::camera_controls
