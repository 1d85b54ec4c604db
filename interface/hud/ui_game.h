#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace game::interface {

// The in-game HUD root of the city scene (the parts the wallet and the damage model use).
class UIGame : public engine::Behaviour {
public:
    explicit UIGame(engine::GameObject& owner);

    // The live HUD, or null.
    static UIGame* Instance() { return engine::Instance<UIGame>::Get(); }

    // Raised by Pause before play stops.
    engine::Event<> OnPausePanelOpen;

    // Announces the pause panel, then pauses play (time and game sounds).
    void Pause();
    // Resumes play.
    void Resume();

protected:
    void Awake() override;
};

}  // namespace game::interface
