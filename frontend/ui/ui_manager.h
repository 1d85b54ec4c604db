#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::frontend {

// The front end's interface root; it survives the load of the city. (So far: its screens and
// hiding them all.)
class UIManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live interface manager, or null.
    static UIManager* Instance() { return engine::Instance<UIManager>::Get(); }
    static UIManager* InstanceOrNull() { return engine::Instance<UIManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<UIManager>::Exists(); }

    // Hides every screen of its screen list.
    void HideAllScreens() {
        for (const auto& screen : screens)
            if (engine::GameObject* s = screen.Get()) s->SetActive(false);
    }

    // The screens of the front end (scene data).
    std::vector<engine::Ref<engine::GameObject>> screens;

protected:
    void Awake() override { engine::Instance<UIManager>::ClaimFirst(*this); }
};

}  // namespace game::frontend
