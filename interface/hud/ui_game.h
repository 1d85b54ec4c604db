#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::camera_controls {
class BloodSplash;
}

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
    // The player's health is below a fifth of its maximum (each physics step): the blood
    // overlay's injured swing starts or ends with it.
    void OnInjured(bool value);

    engine::Ref<camera_controls::BloodSplash> bloodSplash;

protected:
    void Awake() override;
};

}  // namespace game::interface
