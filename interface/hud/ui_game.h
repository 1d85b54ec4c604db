#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::camera_controls {
class BloodSplash;
}

namespace game::missions {
class Warning;
}

namespace game::interface {

// The in-game HUD root of the city scene (the parts the wallet and the damage model use).
class UIGame : public engine::Behaviour {
public:
    explicit UIGame(engine::GameObject& owner);

    // The live HUD, or null.
    static UIGame* Instance() { return engine::Instance<UIGame>::Get(); }
    static UIGame* InstanceOrNull() { return engine::Instance<UIGame>::Get(); }
    static bool InstanceExists() { return engine::Instance<UIGame>::Exists(); }

    // Raised by Pause before play stops.
    engine::Event<> OnPausePanelOpen;
    // Raised when the player leaves the game scene for the menu.
    engine::Event<> OnExitInMenu;

    // Announces the pause panel, then pauses play (time and game sounds).
    void Pause();
    // Resumes play.
    void Resume();
    // Leaves the city for the menu, once per scene: the "exit_game" interstitial, the exit
    // notification, running time, the play log stored and the menu loaded.
    void ExitInMenu();
    // The player's health is below a fifth of its maximum (each physics step): the blood
    // overlay's injured swing starts or ends with it.
    void OnInjured(bool value);
    // Restarts the free-gift offer's countdown at the stored "cf_time_show_ads" (180 s).
    void ResetTimeShowAds();

    // Opens the buy-ammunition panel for the gun in hand, at most once per 5 s.
    void ShowBuyAmmoPanel();

    engine::Ref<camera_controls::BloodSplash> bloodSplash;
    // Seconds left until the free-gift offer.
    float timeShowAds = 0;
    // The buy-ammunition panel (its offers come with the panel itself).
    engine::Ref<engine::GameObject> buyAmmoPanel;
    // The invasion's wave banners.
    engine::Ref<missions::Warning> warning;

protected:
    void Awake() override;

private:
    float lastBuyAmmoPanelTime = -1000;
    bool isClickExit = false;
};

}  // namespace game::interface
