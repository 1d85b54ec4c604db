#pragma once

#include "engine/core/behaviour.h"

namespace game::city {

// The obstacle trigger in front of a walking NPC: it may walk once nothing has stood in the
// trigger for a second.
class DummyNPCSensor : public engine::Behaviour {
public:
    static constexpr float BlockTime = 1;

    using Behaviour::Behaviour;

    bool CanMove() const { return counter <= 0; }

    void OnTriggerStay(engine::Collider& other) override;

    float counter = 0;

protected:
    void Update() override;
};

}  // namespace game::city
