#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "missions/extra/extra_mission_game_play.h"

namespace game::missions {

// The generated extra missions of a run started from the front end. (So far: the selected
// level and the kind of mission it runs.)
class ExtraMissionsManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live manager; null outside a run started from the front end.
    static ExtraMissionsManager* Instance() { return engine::Instance<ExtraMissionsManager>::Get(); }

    // The kind of mission of the current run (None in free play).
    ExtraMissionType GetCurrentGameMode() const {
        return selectedLevel == -1 ? ExtraMissionType::None : currentMissionType;
    }

    // -1 for free play, else the chosen extra-mission level.
    int selectedLevel = -1;
    ExtraMissionType currentMissionType = ExtraMissionType::None;

protected:
    void Awake() override { engine::Instance<ExtraMissionsManager>::ClaimFirst(*this); }
};

}  // namespace game::missions
