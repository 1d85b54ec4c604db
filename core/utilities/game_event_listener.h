#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace game::core {

class GameEvent;

// Responds to a game event while enabled.
class GameEventListener : public engine::Behaviour {
public:
    explicit GameEventListener(engine::GameObject& owner) : Behaviour(owner) {}

    // Invokes the response.
    void OnEventRaised() { Response.Invoke(); }

    std::shared_ptr<GameEvent> Event;
    engine::Event<> Response;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::core
