/*
 * Sorts placed objects into sectors once and then switches them as the sector manager reports
 * changes. UpdateObjects fills ObjectsToManage beforehand; Start moves that list into objectsMap,
 * sets the first on or off state and joins both sector events, which end in ToggleSectorsObjects.
 * Switching on an object with an ObjectRespawner runs its OnEnable, so the return of a sector is
 * also what lets its spawn points refill.
 */
#include "core/world/stash_manager.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/world/object_respawner.h"
#include "core/world/pseudo_dynamic_object.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"

namespace game::core {

StashManager::StashManager(engine::GameObject& owner) : Behaviour(owner) {}

void StashManager::Awake() {
    engine::Instance<StashManager>::ClaimFirst(*this);
}

void StashManager::Start() {
    if (!SectorManager::InstanceExists()) {
        engine::Log::Error("StashManager: no sector manager in the scene");
        return;
    }
    SectorManager& sectors = SectorManager::Instance();
    const std::vector<int> active = sectors.GetAllActiveSectors();
    for (const auto& ref : ObjectsToManage) {
        engine::GameObject* object = ref.Get();
        if (object == nullptr) continue;
        const int sector = sectors.GetSector(object->GetTransform().Position());
        // The sector is taken from the position at this moment, so an object that moves later
        // keeps its old one. Objects off the grid go under -1, a key that the sector events do not
        // carry.
        objectsMap[sector].push_back(ref);
        // The sector manager does not announce its first set, so the starting state is applied
        // here.
        object->SetActive(std::find(active.begin(), active.end(), sector) != active.end());
    }
    unstashJoin = sectors.AddOnActivateListener([this](const std::vector<int>& s) { SectorsToUnstash(s); });
    stashJoin = sectors.AddOnDeactivateListener([this](const std::vector<int>& s) { SectorsToStash(s); });
    ObjectsToManage.clear();
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool state) {
    for (int sector : sectors) {
        auto found = objectsMap.find(sector);
        if (found == objectsMap.end()) continue;
        for (const auto& ref : found->second)
            if (engine::GameObject* object = ref.Get()) object->SetActive(state);
    }
}

const std::vector<engine::Ref<engine::GameObject>>& StashManager::ObjectsOf(int sector) const {
    // One shared empty list, so that a reference can be returned for an unknown sector too.
    static const std::vector<engine::Ref<engine::GameObject>> none;
    auto found = objectsMap.find(sector);
    return found == objectsMap.end() ? none : found->second;
}

void StashManager::CollectManaged(const std::function<void(engine::GameObject&)>& add, int& props) const {
    if (engine::GameObject* root = RootCity.Get()) {
        for (PseudoDynamicObject* prop : root->GetComponentsInChildren<PseudoDynamicObject>(true)) {
            ++props;
            add(prop->GetGameObject());
        }
    }
    for (ObjectRespawner* respawner : engine::FindObjectsOfType<ObjectRespawner>(true)) add(respawner->GetGameObject());
}

void StashManager::UpdateObjects() {
    std::vector<engine::Ref<engine::GameObject>> list;
    // Starts from the entries already listed and drops the dead references.
    for (const auto& ref : ObjectsToManage)
        if (ref) list.push_back(ref);
    auto listed = [&list](engine::GameObject* object) {
        return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
    };
    int added = 0;
    int props = 0;
    std::function<void(engine::GameObject&)> add = [&](engine::GameObject& object) {
        // Tested against the growing list, so an object that is both prop and respawner goes in
        // once.
        if (listed(&object)) return;
        list.emplace_back(&object);
        ++added;
    };
    CollectManaged(add, props);
    ObjectsToManage = std::move(list);
    // The first number counts new props and respawners, the second all props found: 5 props, 4 of
    // them listed already, and 3 new respawners log 4/5.
    engine::Log::Info(fmt::format("Added {0}/{1} Managing objects found. \nManaging objects: {2}", added, props,
                                  ObjectsToManage.size()));
}

void StashHelper::UpdateObjects() {
    if (StashManager* stash = GetComponent<StashManager>()) stash->UpdateObjects();
}

}  // namespace game::core
