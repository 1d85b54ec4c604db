/*
 * Builds a mode's module tree: RootModule runs its merge modules, each of which may clone an
 * injectable module, and that clone then adds its own child templates.
 */
#include "core/scenes/root_module.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::core {

void InjectableModule::Initialize() {
    for (const engine::Prefab& module : modules) {
        // A missing template is only logged, so the remaining modules are still placed.
        if (engine::Instantiate(module, &GetTransform()) == nullptr)
            engine::Log::Warning("InjectableModule: no module template " + module.name);
    }
}

void MergeModule::Initialize() const {
    if (!injectedOnInitialize) return;
    engine::GameObject* clone = engine::Instantiate(injectableModule, injectedParent.Get());
    if (clone == nullptr) {
        engine::Log::Warning("MergeModule: no module template " + injectableModule.name);
        return;
    }
    // A clone without an InjectableModule stays in place but gets no children here.
    if (InjectableModule* module = clone->GetComponent<InjectableModule>()) module->Initialize();
}

void RootModule::InstallModules() {
    for (const MergeModule& merge : MergeModules) merge.Initialize();
}

}  // namespace game::core
