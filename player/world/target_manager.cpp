#include "player/world/target_manager.h"

#include "core/persistence/base_profile.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "engine/settings/settings.h"

namespace game::player {

TargetManager* TargetManager::Instance() {
    return engine::Instance<TargetManager>::Get();
}

void TargetManager::Awake() {
    engine::Instance<TargetManager>::Claim(*this);
}

void TargetManager::LoadAutoAim() {
    const bool remote = engine::Settings::GetInt("cf_auto_aim", 0) == 1;
    UseAutoAim = core::BaseProfile::ResolveValue<bool>(AutoAimKey, remote);
}

engine::Vector3 TargetManager::TargetLocalOffset() const {
    const engine::Transform* target = AutoAimTarget.Get();
    if (target == nullptr) return engine::Vector3(0);
    return target->Right() * autoAimOffset.x + target->Up() * autoAimOffset.y + target->Forward() * autoAimOffset.z;
}

}  // namespace game::player
