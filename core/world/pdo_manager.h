/*
 * Passes each fixed step on to the listed configurations in list order; PdoConfiguration's handler
 * is empty, so the pass changes no state.
 */
#pragma once

#include <vector>

#include "core/world/pdo_configuration.h"
#include "engine/core/behaviour.h"

namespace game::core {

// Runs the prop configurations' per-step update.
class PDOManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Not owned here; null entries are skipped.
    std::vector<PdoConfiguration*> m_PdoConfigs;

protected:
    void FixedUpdate() override {
        for (PdoConfiguration* config : m_PdoConfigs)
            if (config != nullptr) config->CallOnFixedUpdate();
    }
};

}  // namespace game::core
