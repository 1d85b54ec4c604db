#pragma once

#include "engine/core/behaviour.h"

namespace game::missions {

// Tries now and then to start a spontaneous quest, until one attempt is over for good; then it
// removes itself, so at most one spontaneous branch starts per scene load.
class questTimer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Copied from the spontaneous quest component at start.
    float probability = 0;
    float timeBeforQuestRun = 0;
    float timerTime = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game::missions
