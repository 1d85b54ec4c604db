#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "missions/extra/extra_mission_game_play.h"

namespace game::core {

// The city scene's own start-up: it clears the front end's screens, starts the running extra
// mission and the play log, and carries two global switches.
class GameManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    ~GameManager() override;

    // The cached manager, else the first active one in the scenes; null when there is none.
    static GameManager* Instance();

    // Stores the play log and closes its section (the player leaves the city for the menu).
    void StoreLog();

    // Switches on the diagnostic log lines of many components; a developer switch for the whole
    // run, not game state.
    static inline bool ShowDebugs = false;
    // Transformer-mode behaviour of drops and the free-gifts panel (scene data).
    bool IsTransformersGame = false;
    engine::Ref<engine::Behaviour> transformerModeIntializer;
    // The running extra mission of this scene; the live one when unset.
    engine::Ref<missions::ExtraMissionGamePlay> extraMissionGamePlay;

protected:
    void Awake() override;

private:
    static inline GameManager* instance = nullptr;
};

}  // namespace game::core
