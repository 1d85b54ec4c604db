#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scenes/prefabs.h"

namespace game::core {

// A module that places its child module templates under itself.
class InjectableModule : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Clones every template of modules under its own node, in order (their own modules are
    // not placed).
    void Initialize();

    std::vector<engine::Prefab> modules;
};

// Places one injectable module under a chosen parent.
struct MergeModule {
    engine::Prefab injectableModule;
    engine::Ref<engine::Transform> injectedParent;
    // Kept with the authored data; nothing reads it.
    engine::Ref<engine::Behaviour> triggerModule;
    bool injectedOnInitialize = false;

    // When injectedOnInitialize: clones the module under its parent and initialises the clone.
    void Initialize() const;
};

// The root of a mode's tree: installs its merge modules at its creation.
class RootModule : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Runs every merge module in list order.
    void InstallModules();

    std::vector<MergeModule> MergeModules;

protected:
    void Awake() override { InstallModules(); }
};

// Bases for module content, without behaviour of their own.
class TriggerModule : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

class ModuleController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace game::core
