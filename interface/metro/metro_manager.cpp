/*
 * Registers the scene's manager when it awakes and hands it out three ways: Instance raises an
 * error without one, InstanceOrNull gives null, InstanceExists only asks.
 */
#include "interface/metro/metro_manager.h"

#include "engine/core/instance.h"

namespace game::interface {

MetroManager& MetroManager::Instance() {
    return engine::Instance<MetroManager>::Require("Metro Manager not find");
}

MetroManager* MetroManager::InstanceOrNull() {
    return engine::Instance<MetroManager>::Get();
}

bool MetroManager::InstanceExists() {
    return engine::Instance<MetroManager>::Exists();
}

void MetroManager::Awake() {
    engine::Instance<MetroManager>::Claim(*this);
}

}  // namespace game::interface
