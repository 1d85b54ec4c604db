#include "player/world/target_manager.h"

#include "core/persistence/base_profile.h"
#include "engine/core/instance.h"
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

}  // namespace game::player
