#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::frontend {

// The front end's interface root; it survives the load of the city. (So far: its screens and
// hiding them all.)
class UIManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    ~UIManager() override {
        if (instance == this) instance = nullptr;
    }

    // The live interface manager, or null.
    static UIManager* Instance() { return instance; }

    // Hides every screen of its screen list.
    void HideAllScreens() {
        for (const auto& screen : screens)
            if (engine::GameObject* s = screen.Get()) s->SetActive(false);
    }

    // The screens of the front end (scene data).
    std::vector<engine::Ref<engine::GameObject>> screens;

protected:
    void Awake() override {
        if (instance == nullptr) instance = this;
    }

private:
    static inline UIManager* instance = nullptr;
};

}  // namespace game::frontend
