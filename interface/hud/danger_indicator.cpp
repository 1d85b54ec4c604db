#include "interface/hud/danger_indicator.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"

namespace game::interface {

DangerIndicator* DangerIndicator::Instance() {
    return engine::Instance<DangerIndicator>::Get();
}

DangerIndicator* DangerIndicator::InstanceOrNull() {
    return engine::Instance<DangerIndicator>::Get();
}

bool DangerIndicator::InstanceExists() {
    return engine::Instance<DangerIndicator>::Exists();
}

void DangerIndicator::Awake() {
    engine::Instance<DangerIndicator>::Claim(*this);
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}

void DangerIndicator::Activate() {
    if (active) return;
    active = true;
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (!active) return;
    active = false;
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}

}  // namespace game::interface
