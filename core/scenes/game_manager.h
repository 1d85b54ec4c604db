#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace game::missions {
class ExtraMissionGamePlay;
}

namespace game::core {

// The city scene's own start-up: it clears the front end's screens, starts the running extra
// mission and the play log, and carries two global switches.
class GameManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The manager found before, else the first active one in the scenes; null when there is none.
    static GameManager* Instance() { return engine::Instance<GameManager>::Find(); }
    static GameManager* InstanceOrNull() { return engine::Instance<GameManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<GameManager>::Exists(); }

    // Stores the play log and closes its section (the player leaves the city for the menu).
    void StoreLog();

    // Switches on the diagnostic log lines of many components; a developer switch for the whole
    // run (its World), not game state. The log keeps it, so base code reads it there.
    static void SetShowDebugs(bool show) { engine::Log::SetShowDebugs(show); }
    static bool ShowDebugs() { return engine::Log::ShowDebugs(); }
    // Transformer-mode behaviour of drops and the free-gifts panel (scene data).
    bool IsTransformersGame = false;
    engine::Ref<engine::Behaviour> transformerModeIntializer;
    // The running extra mission of this scene; the live one when unset.
    engine::Ref<missions::ExtraMissionGamePlay> extraMissionGamePlay;

protected:
    void Awake() override;
};

}  // namespace game::core
