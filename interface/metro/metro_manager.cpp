#include "interface/metro/metro_manager.h"

#include "engine/core/instance.h"

namespace game::interface {

MetroManager& MetroManager::Instance() {
    MetroManager* metro = engine::Instance<MetroManager>::Get();
    if (metro == nullptr) throw engine::InstanceMissing("Metro Manager not find");
    return *metro;
}

bool MetroManager::InstanceExists() {
    return engine::Instance<MetroManager>::Exists();
}

void MetroManager::Awake() {
    engine::Instance<MetroManager>::Claim(*this);
}

}  // namespace game::interface
