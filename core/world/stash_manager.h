#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {

// Switches placed city objects (props, respawn points, traffic lights) on and off with the
// sectors they stand in.
class StashManager : public engine::Behaviour {
public:
    explicit StashManager(engine::GameObject& owner);

    // The manager found before, else the first active one in the scenes; null when there is none.
    static StashManager* Instance() { return engine::Instance<StashManager>::Find(); }
    static StashManager* InstanceOrNull() { return engine::Instance<StashManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<StashManager>::Exists(); }

    // Authoring step: adds every prop under RootCity and every respawner of the scene that is
    // not listed yet to ObjectsToManage.
    void UpdateObjects();
    // Activation and deactivation listeners of the sector manager.
    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }

    // The managed objects of a sector (empty when none).
    const std::vector<engine::Ref<engine::GameObject>>& ObjectsOf(int sector) const;

    engine::Ref<engine::GameObject> RootCity;
    // Prepared by the authoring step; released once the stash has started.
    std::vector<engine::Ref<engine::GameObject>> ObjectsToManage;

protected:
    // Takes the instance (the first one stays), so that a search that found none before the
    // scene had a manager does not hide this one.
    void Awake() override;
    void Start() override;

private:
    // Every prop under RootCity (counted in props) and every respawner of the scene (traffic
    // lights join once the traffic system has them).
    void CollectManaged(const std::function<void(engine::GameObject&)>& add, int& props) const;
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool state);

    std::map<int, std::vector<engine::Ref<engine::GameObject>>> objectsMap;
    engine::Subscription unstashJoin;
    engine::Subscription stashJoin;
};

// Offers the authoring step on the stash's own object.
class StashHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Runs UpdateObjects of the stash on the same object.
    void UpdateObjects();
};

}  // namespace game::core
